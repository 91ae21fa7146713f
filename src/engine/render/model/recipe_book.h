// Finds model recipes by name among a set of data files. Only the names are kept for good: a parsed file is many
// times the size of the meshes it makes, so just the last few stay open.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/data.h"

struct Recipe {
    std::shared_ptr<const DataFile> file;
    DataNode model;
};

class RecipeBook {
public:
    using Opener = std::function<DataFile(const std::string& path)>;

    // Throws for a file that is not a file of recipes, and for a name used twice.
    RecipeBook(const std::vector<std::string>& paths, Opener opener);

    const std::vector<std::string>& Names() const { return names; }
    bool Has(std::string_view name) const { return pathsByName.contains(name); }
    // Throws for an unknown name.
    Recipe Find(std::string_view name);

private:
    std::shared_ptr<const DataFile> Open(const std::string& path);

    Opener opener;
    std::vector<std::string> names;
    std::map<std::string, std::string, std::less<>> pathsByName;
    std::deque<std::pair<std::string, std::shared_ptr<const DataFile>>> openFiles;
};
