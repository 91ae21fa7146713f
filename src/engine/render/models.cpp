/*
 * Holds one library for the whole process, made on first use, and bakes meshes from it on demand.
 * Get looks for the name and palette together among the finished meshes, and otherwise bakes each
 * joined recipe into a single new mesh. Has and CheckAll consult the same recipes without adding
 * meshes.
 */
#include "engine/render/models.h"

#include <string_view>

#include "engine/base/assets.h"
#include "engine/render/model/baker.h"

namespace {

struct Library {
    RecipeBook book{ListAssets("models", ".json"), [](const std::string& path) { return DataFile(path); }};
    Palette common;
    std::map<std::pair<std::string, Palette>, Mesh> meshes;

    Library() {
        ReadData("models/palette.json", [&](const DataNode& root) {
            for (const auto& [name, color] : root["palette"].Members()) common[name] = color.As<std::string>();
        });
    }
};

Library& GetLibrary() {
    static Library library;
    return library;
}

std::vector<std::string_view> JoinedNames(std::string_view name) {
    std::vector<std::string_view> names;
    if (name.empty()) return names;
    for (size_t start = 0;;) {
        const size_t plus = name.find('+', start);
        // The views point into `name`, which must outlive them. A trailing plus, as in "body+",
        // yields "body" and an empty name.
        names.push_back(name.substr(start, plus - start));
        if (plus == std::string_view::npos) return names;
        start = plus + 1;
    }
}

}  // namespace

const Mesh& Models::Get(std::string_view name, const Palette& palette) {
    Library& library = GetLibrary();
    std::pair key{std::string(name), palette};
    if (const auto baked = library.meshes.find(key); baked != library.meshes.end()) return baked->second;

    // An empty name splits into no recipes, and would otherwise be stored as an empty mesh.
    if (name.empty()) throw DataError("a model needs a name");
    Mesh mesh;
    for (std::string_view recipe : JoinedNames(name)) BakeModel(mesh, library.book, recipe, palette, library.common);
    mesh.vertices.shrink_to_fit();
    mesh.indices.shrink_to_fit();
    // Stored only once every part is baked, so a recipe that throws leaves no half-made mesh
    // behind.
    return library.meshes.emplace(std::move(key), std::move(mesh)).first->second;
}

bool Models::Has(std::string_view name) {
    const auto exists = [](std::string_view recipe) { return GetLibrary().book.Has(recipe); };
    // The test for an empty name is needed because all_of is true for an empty list.
    return !name.empty() && std::ranges::all_of(JoinedNames(name), exists);
}

void Models::CheckAll() {
    Library& library = GetLibrary();
    for (const std::string& name : library.book.Names()) CheckModel(library.book, name, library.common);
}

std::vector<std::string> Models::Names() { return GetLibrary().book.Names(); }
