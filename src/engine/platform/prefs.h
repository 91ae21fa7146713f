// The preference store: integers, floats and texts by key. Reads come from memory, and each frame's
// changes reach the disk together or not at all.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

// Another copy of the game is playing on the same save.
class SaveInUseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace Prefs {

// A key that is absent reads as the fallback. An integer will do for a float. A value of another kind
// is reported once a run and reads as the fallback, unless it is a number in another form (a decimal
// or a text for an integer, a text for a float), which reads as that number.
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});
bool HasKey(std::string_view key);

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
void DeleteKey(std::string_view key);
void DeleteAll();

// For a record that its owner cannot read: copies it to "<key>.unreadable" (then ".unreadable2" and
// so on), where the owner's next save won't reach it. The backup is then left as it was in this run.
void KeepUnreadable(std::string_view key);
// The backup's text for the key, where it holds one that differs from the save's: for the owner of a
// record that it cannot read to try instead.
std::optional<std::string> BackupOf(std::string_view key);

// Claims the directory for this run, or throws SaveInUseError.
void Lock(const std::string& directory);
// Loads prefs.sqlite from it; until then, the store lives in memory only. Throws SaveInUseError if
// another program holds the file; any other trouble is logged, and play goes on.
void Open(const std::string& directory);
// The frame loop calls this. Changes that can't be written wait, and are tried again now and then.
void Commit();
// Commits without waiting for the next retry: for the last moment before a pause or an exit.
void Save();
// Why changes can't be written just now, in a player's words ("the disk is full"); none while they can.
std::optional<std::string> SavingProblem();
// Asks the next commit to carry the log into the file itself, so that prefs.sqlite alone holds
// everything until then: for a level's end. A pause and a quit do it anyway.
void Checkpoint();

}  // namespace Prefs
