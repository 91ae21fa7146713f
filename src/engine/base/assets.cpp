#include "engine/base/assets.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/base/format.h"

namespace fs = std::filesystem;

namespace {

const fs::path& AssetRoot() {
    static const fs::path root = [] {
        const fs::path programFolder = fs::read_symlink("/proc/self/exe").parent_path();
        const fs::path beside = programFolder / "assets";
        return fs::is_directory(beside) ? beside : programFolder.parent_path() / "share/anvilroad";
    }();
    return root;
}

}  // namespace

std::string AssetPath(std::string_view relative) { return AssetRoot() / relative; }

std::vector<std::string> ListAssets(std::string_view folder, std::string_view extension) {
    std::vector<std::string> paths;
    std::error_code noFolder;
    for (const auto& entry : fs::recursive_directory_iterator(AssetRoot() / folder, noFolder))
        if (entry.path().native().ends_with(extension)) paths.push_back(entry.path().lexically_relative(AssetRoot()));
    std::ranges::sort(paths);
    return paths;
}

std::string ReadWholeFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error(fmt::format("cannot read {}: {}", path, std::strerror(errno)));
    std::ostringstream contents;
    contents << file.rdbuf();
    return std::move(contents).str();
}
