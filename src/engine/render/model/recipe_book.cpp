/*
 * Maps each model name to the path of its file, then fetches a model by opening that file again if
 * needed. The constructor and Find both go through Open, which keeps at most six parsed files, so
 * a file read while indexing may have to be read once more by the time Find wants it.
 */
#include "engine/render/model/recipe_book.h"

namespace {
constexpr size_t kOpenFileLimit = 6;
}

RecipeBook::RecipeBook(const std::vector<std::string>& paths, Opener fileOpener) : opener(std::move(fileOpener)) {
    for (const std::string& path : paths) {
        const auto file = Open(path);
        for (const auto& [key, member] : file->Root().Members())
            member.Check(key == "models" || key == "palette" || key == "icon", "unknown member");
        const auto models = file->Root().Find("models");
        if (!models) continue;
        for (const auto& [name, model] : models->Members()) {
            const auto [entry, isNew] = pathsByName.emplace(name, path);
            if (!isNew) model.Fail(fmt::format("{} already has a model of this name", entry->second));
            names.push_back(name);
        }
    }
}

Recipe RecipeBook::Find(std::string_view name) {
    const auto entry = pathsByName.find(name);
    if (entry == pathsByName.end()) throw DataError(fmt::format("there is no model named \"{}\"", name));
    const auto file = Open(entry->second);
    return {file, file->Root()["models"][name]};
}

std::shared_ptr<const DataFile> RecipeBook::Open(const std::string& path) {
    for (const auto& [openPath, file] : openFiles) {
        if (openPath == path) return file;
    }
    // A hit does not move its file to the back, so the one opened longest ago goes first. A Recipe
    // that still holds it keeps it alive.
    if (openFiles.size() == kOpenFileLimit) openFiles.pop_front();
    return openFiles.emplace_back(path, std::make_shared<DataFile>(opener(path))).second;
}
