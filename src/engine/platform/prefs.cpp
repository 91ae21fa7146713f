/*
 * Keeps the saved values in memory and writes the changed ones to disk in batches. The setters
 * change the map and note the key; Commit and Save hand the noted keys to PrefsFile. When a write
 * fails the keys stay noted, so a later attempt carries them along with any newer changes. Until
 * Open has made the file, values live in memory alone.
 */
#include "engine/platform/prefs.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cmath>
#include <optional>
#include <utility>

#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/platform/prefs_file.h"
#include "engine/scene/clock.h"

namespace {

constexpr double kRetrySeconds = 2;

struct Store {
    ~Store() {
        // The file object goes first, while the lock on the folder is still held; closing the
        // folder then gives up the lock.
        file.reset();
        if (lockedDirectory >= 0) close(lockedDirectory);
    }

    PrefsValues values;
    // A key listed here but absent from the values has been deleted.
    std::set<std::string> changedKeys;
    std::set<std::string, std::less<>> misreadKeys;  // reported once a run
    int lockedDirectory = -1;
    std::unique_ptr<PrefsFile> file;
    bool isFailing = false;
    std::string problem;  // while failing
    bool isCheckpointDue = false;
    bool isLogDirty = false;  // written since the last checkpoint
    // At the run's first checkpoint, when the start has read its records, the backup is renewed or not.
    bool isBackupSettled = false;
    // Set by KeepUnreadable and passed on, negated, to SettleBackup.
    bool hasUnreadable = false;
    std::optional<PrefsValues> backup;  // read when first asked for
    double nextRetry = 0;
};

const char* KindOf(const PrefsValue& value) {
    if (std::holds_alternative<int64_t>(value)) return "a whole number";
    return std::holds_alternative<double>(value) ? "a decimal" : "a text";
}

// Another program, an older game or a damaged disk may have left a value of another kind. A number in
// another form reads as that number; anything else as the fallback.
template <class T>
T Misread(std::string_view key, const PrefsValue& value, const char* wanted, std::optional<T> converted, T fallback) {
    Store& store = PerRun<Store>();
    T result = converted.value_or(fallback);
    // The insertion succeeds just once for a key, so a value read every frame warns a single time.
    if (store.misreadKeys.emplace(key).second)
        Log::Warning("The saved \"{}\" is {} where {} belongs; it reads as {}", key, KindOf(value), wanted, result);
    return result;
}

const PrefsValue* FindAny(std::string_view key) {
    const PrefsValues& values = PerRun<Store>().values;
    const auto entry = values.find(key);
    return entry == values.end() ? nullptr : &entry->second;
}

void Put(std::string_view key, const PrefsValue& value) {
    Store& store = PerRun<Store>();
    const auto [entry, isNew] = store.values.try_emplace(std::string(key), value);
    // The comparison covers the kind too: a whole 1 over a decimal 1 counts as a change, while an
    // identical value causes no write.
    if (!isNew && entry->second == value) return;
    entry->second = value;
    store.changedKeys.emplace(key);
}

// The log may be on the disk that fails, so standard error hears it too.
void Tell(LogLevel level, const std::string& text) {
    Log::Write(level, text);
    fmt::print(stderr, "{}\n", text);
}

// The marks are cleared only after the call they stand for has returned. If Write throws, the
// changed keys and the due checkpoint both remain for the next attempt.
void WriteChanges(Store& store) {
    try {
        if (store.file) store.file->Write(store.values, store.changedKeys);
        // Stays set over several writes until a checkpoint has gone through.
        store.isLogDirty = store.isLogDirty || !store.changedKeys.empty();
        store.changedKeys.clear();
        if (store.isCheckpointDue) {
            if (store.file && store.isLogDirty) store.file->Checkpoint();
            if (store.file && !std::exchange(store.isBackupSettled, true))
                store.file->SettleBackup(!store.hasUnreadable);
            store.isCheckpointDue = store.isLogDirty = false;
        }
        // Told once when saving recovers, as the failure below is told once when it starts,
        // however many attempts lie between.
        if (std::exchange(store.isFailing, false)) Tell(LogLevel::Info, "Progress is being saved again.");
    } catch (const std::runtime_error& error) {
        // Commit waits for this moment; Save does not.
        store.nextRetry = Time::UnscaledNow() + kRetrySeconds;
        store.problem = error.what();
        if (!std::exchange(store.isFailing, true))
            Tell(LogLevel::Error, fmt::format("Progress cannot be saved for now: {}", error.what()));
    }
}

// A checkpoint asked for when nothing has been written since the last one is done already.
void WriteIfAny(Store& store) {
    // The run's first checkpoint goes ahead even if nothing was written, because the backup still
    // has to be settled.
    if (!store.changedKeys.empty() || (store.isCheckpointDue && (store.isLogDirty || !store.isBackupSettled)))
        WriteChanges(store);
    else store.isCheckpointDue = false;
}

}  // namespace

namespace Prefs {

int GetInt(std::string_view key, int fallback) {
    const PrefsValue* value = FindAny(key);
    if (!value) return fallback;
    // Clamped without a warning: 3000000000 reads as 2147483647.
    if (const auto* whole = std::get_if<int64_t>(value))
        return static_cast<int>(std::clamp<int64_t>(*whole, INT_MIN, INT_MAX));
    std::optional<int> converted;
    // 3.7 reads as 3 and -3.7 as -3. The clamp comes before the cast, which is undefined for a
    // number out of range; an infinity or NaN leaves the fallback.
    if (const auto* real = std::get_if<double>(value); real && std::isfinite(*real))
        converted = static_cast<int>(std::clamp<double>(std::trunc(*real), INT_MIN, INT_MAX));
    else if (const auto* text = std::get_if<std::string>(value)) converted = ParseInt(*text);
    return Misread(key, *value, "a whole number", converted, fallback);
}

float GetFloat(std::string_view key, float fallback) {
    const PrefsValue* value = FindAny(key);
    if (!value) return fallback;
    if (const auto* real = std::get_if<double>(value)) return static_cast<float>(*real);
    // A whole number is a proper float here and gives no warning.
    if (const auto* whole = std::get_if<int64_t>(value)) return static_cast<float>(*whole);
    // The two number kinds are ruled out above, so the value must be a text.
    return Misread(key, *value, "a number", ParseFloat(std::get<std::string>(*value)), fallback);
}

std::string GetString(std::string_view key, std::string_view fallback) {
    const PrefsValue* value = FindAny(key);
    if (!value) return std::string(fallback);
    if (const auto* text = std::get_if<std::string>(value)) return *text;
    // The empty optional means that a number is not turned into text: the fallback is returned.
    return Misread(key, *value, "a text", std::optional<std::string>(), std::string(fallback));
}

bool HasKey(std::string_view key) { return PerRun<Store>().values.contains(key); }

void SetInt(std::string_view key, int value) { Put(key, int64_t{value}); }
// Widening a float to a double is exact, so GetFloat returns the very same value.
void SetFloat(std::string_view key, float value) { Put(key, double{value}); }
void SetString(std::string_view key, std::string_view value) { Put(key, std::string(value)); }

void DeleteKey(std::string_view key) {
    Store& store = PerRun<Store>();
    // Deleting a key that is not there notes nothing, so it causes no write.
    if (store.values.erase(std::string(key)) > 0) store.changedKeys.emplace(key);
}

void DeleteAll() {
    Store& store = PerRun<Store>();
    // The keys are noted before the clear; afterwards nothing would tell which records have to go.
    for (const auto& [key, value] : store.values) store.changedKeys.insert(key);
    store.values.clear();
}

// Copies the record under a second name and leaves the original where it is.
void KeepUnreadable(std::string_view key) {
    Store& store = PerRun<Store>();
    const PrefsValues& values = store.values;
    const auto record = values.find(key);
    if (record == values.end()) return;
    store.hasUnreadable = true;
    // The same text, met again on the next start, needs no second copy.
    std::string aside = fmt::format("{}.unreadable", key);
    // Stops at the first name that is free or already holds this value. If "a.unreadable" holds
    // something else, "a.unreadable2" is tried next.
    for (int number = 2; values.contains(aside) && values.at(aside) != record->second; ++number)
        aside = fmt::format("{}.unreadable{}", key, number);
    Put(aside, record->second);
}

std::optional<std::string> BackupOf(std::string_view key) {
    Store& store = PerRun<Store>();
    // Read from disk once and then kept; without a file the backup counts as empty.
    if (!store.backup) store.backup = store.file ? store.file->ReadBackup() : PrefsValues();
    const auto copy = store.backup->find(key);
    if (copy == store.backup->end() || !std::holds_alternative<std::string>(copy->second)) return std::nullopt;
    const PrefsValue* current = FindAny(key);
    // A copy equal to the current value offers nothing new, so it is reported as no backup.
    if (current && *current == copy->second) return std::nullopt;
    return std::get<std::string>(copy->second);
}

// The lock is on the folder itself: that works on a read-only disk, and ends with the process.
void Lock(const std::string& directory) {
    int& handle = PerRun<Store>().lockedDirectory;
    handle = open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Does not wait for the lock. Only a lock held elsewhere stops the start; a folder that cannot
    // be opened or locked for another reason lets it go on. The handle stays open in the store, as
    // closing it would end the lock.
    if (handle >= 0 && flock(handle, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        throw SaveInUseError("another copy of the game is already running on the save in " + directory);
}

void Open(const std::string& directory) {
    Store& store = PerRun<Store>();
    store.file = std::make_unique<PrefsFile>(directory);
    store.values = store.file->Load();
    // What was just loaded is on disk already, so nothing counts as changed.
    store.changedKeys.clear();
    WriteChanges(store);  // makes the file on a first start, and shows early whether it can be written
}

void Commit() {
    Store& store = PerRun<Store>();
    // Keeps a failing disk from being tried on every call; changes pile up in memory meanwhile.
    if (store.isFailing && Time::UnscaledNow() < store.nextRetry) return;
    WriteIfAny(store);
}

void Save() {
    Store& store = PerRun<Store>();
    // Tries at once, even during the wait after a failure, and leaves the checkpoint due if it
    // fails again.
    store.isCheckpointDue = true;
    WriteIfAny(store);
}

// Just a mark: the next Commit or Save does the work.
void Checkpoint() { PerRun<Store>().isCheckpointDue = true; }

std::optional<std::string> SavingProblem() {
    const Store& store = PerRun<Store>();
    // The last problem's text is kept after recovery, so the flag decides whether it still holds.
    return store.isFailing ? std::optional(store.problem) : std::nullopt;
}

}  // namespace Prefs
