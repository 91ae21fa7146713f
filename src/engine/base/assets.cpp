/*
 * Finds the asset folder once, from where the running program lies, and resolves, lists and reads
 * files. ListAssets returns paths relative to that folder, which AssetPath turns into full ones
 * for ReadWholeFile.
 */
#include "engine/base/assets.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/base/data.h"
#include "engine/base/format.h"

namespace fs = std::filesystem;

namespace {

const fs::path& AssetRoot() {
    static const fs::path root = [] {
        // Follows the link to the program itself, so the working directory does not matter. A
        // program in /opt/game/bin without assets beside it looks under /opt/game/share.
        const fs::path programFolder = fs::read_symlink("/proc/self/exe").parent_path();
        const fs::path beside = programFolder / "assets";
        return fs::is_directory(beside) ? beside : programFolder.parent_path() / "share/anvilroad";
    }();
    return root;
}

}  // namespace

// An absolute path would replace the root instead of being joined to it.
std::string AssetPath(std::string_view relative) { return AssetRoot() / relative; }

std::vector<std::string> ListAssets(std::string_view folder, std::string_view extension) {
    std::vector<std::string> paths;
    // With an error code, a folder that cannot be opened gives an empty list instead of an
    // exception.
    std::error_code noFolder;
    for (const auto& entry : fs::recursive_directory_iterator(AssetRoot() / folder, noFolder))
        if (entry.path().native().ends_with(extension)) paths.push_back(entry.path().lexically_relative(AssetRoot()));
    // Directories are walked in no fixed order; sorting makes the result repeatable.
    std::ranges::sort(paths);
    return paths;
}

std::string ReadWholeFile(const std::string& path, size_t largest) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error(fmt::format("cannot read {}: {}", path, std::strerror(errno)));
    std::string contents;
    std::array<char, 64 * 1024> chunk{};
    // The last read usually comes up short and fails, yet still delivers bytes, so gcount decides
    // whether there is more to append.
    while (file.read(chunk.data(), chunk.size()) || file.gcount() > 0) {
        const auto count = static_cast<size_t>(file.gcount());
        // Subtracting cannot wrap, since the contents never exceed `largest`, whereas adding the
        // two sizes could overflow.
        if (count > largest - contents.size())
            throw DataError(fmt::format("{}: more than {} bytes, far more than such a file holds", path, largest));
        contents.append(chunk.data(), count);
    }
    if (file.bad()) throw std::runtime_error(fmt::format("cannot read {}: {}", path, std::strerror(errno)));
    return contents;
}
