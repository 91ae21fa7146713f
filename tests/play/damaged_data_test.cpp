// A designer data file cut short or with a word for a number stops the start with one line that names the file,
// even where nothing reads it until deep into play: a model first built for a later location's enemy, or a
// service setting that only a debug panel shows. scripts/damage-data does the same to every file.
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <regex>

#include "engine/base/assets.h"
#include "support/engine_test.h"

namespace {

namespace fs = std::filesystem;

fs::path BuildFolder() { return fs::read_symlink("/proc/self/exe").parent_path(); }

enum class Damage { CutInHalf, JunkForTheLastNumber };

struct DamageCase {
    const char* name;
    const char* file;  // below assets/
    Damage damage;
    const char* said;  // on standard error, besides the file's name: the member, or where the text breaks off
};

std::string Damaged(const std::string& text, Damage damage) {
    if (damage == Damage::CutInHalf) return text.substr(0, text.size() / 2);
    static const std::regex number(R"([\[ ,:]-?\d+(\.\d+)?(?=[\], \n]))");
    std::smatch last;
    for (auto found = std::sregex_iterator(text.begin(), text.end(), number); found != std::sregex_iterator(); ++found)
        last = *found;
    if (last.empty()) throw std::runtime_error("the file holds no number");
    // The match keeps the sign before the number.
    return text.substr(0, last.position() + 1) + "\"junk\"" + text.substr(last.position() + last.length());
}

class DamagedDataTest : public testing::TestWithParam<DamageCase> {};

TEST_P(DamagedDataTest, StopsTheStartWithOneLineThatNamesTheFile) {
    const DamageCase& damage = GetParam();
    TemporaryDirectory folder;
    // The program finds its files beside itself: a copy of its folder in which only the damaged file is new.
    const fs::path program = fs::path(folder.path) / "anvilroad-drive";
    std::error_code otherDisk;
    fs::create_hard_link(BuildFolder() / "anvilroad-drive", program, otherDisk);
    if (otherDisk) fs::copy_file(BuildFolder() / "anvilroad-drive", program);
    const fs::path assets = fs::path(folder.path) / "assets";
    fs::create_directories(assets);
    const fs::path original = BuildFolder() / "assets";
    for (const fs::directory_entry& entry :
         fs::recursive_directory_iterator(original, fs::directory_options::follow_directory_symlink)) {
        const fs::path copy = assets / entry.path().lexically_relative(original);
        if (entry.is_directory()) fs::create_directories(copy);
        else fs::create_symlink(fs::canonical(entry.path()), copy);
    }
    const fs::path file = assets / damage.file;
    const std::string text = ReadWholeFile(file);
    fs::remove(file);
    std::ofstream(file) << Damaged(text, damage.damage);

    // Into the first level, past the privacy window: it must never get that far.
    std::ofstream(folder.path + "/script.drive")
        << "until button AcceptButton 10\ntap AcceptButton\nuntil object Services 10\nwait 3\n";
    const std::string command = fmt::format("{} --data-dir {}/data {}/script.drive >/dev/null 2>{}/stderr",
                                            program.string(), folder.path, folder.path, folder.path);
    const int status = std::system(command.c_str());
    const std::string said = ReadWholeFile(folder.path + "/stderr");
    EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 2) << said;
    EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
    EXPECT_NE(said.find(damage.file), std::string::npos) << said;
    EXPECT_NE(said.find(damage.said), std::string::npos) << said;
}

INSTANTIATE_TEST_SUITE_P(
    Programs, DamagedDataTest,
    testing::Values(
        DamageCase{"EnemyHeadModel", "models/characters/enemy_heads.json", Damage::JunkForTheLastNumber, ".parts["},
        DamageCase{"VolcanoScenery", "models/world/volcano.json", Damage::JunkForTheLastNumber, ".parts["},
        DamageCase{"ModelFileCutShort", "models/world/tundra.json", Damage::CutInHalf, "parse error"},
        DamageCase{"AdapterVersions", "data/Quorvale/AdaptersData.json", Damage::CutInHalf, "parse error"},
        DamageCase{"RemoteDefaults", "data/Quorvale/RemoteConfigDefaults.json", Damage::CutInHalf, "parse error"}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
