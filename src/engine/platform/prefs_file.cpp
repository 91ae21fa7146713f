#include "engine/platform/prefs_file.h"

#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <map>
#include <vector>

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/platform/prefs.h"

namespace fs = std::filesystem;

namespace {

constexpr int kLoadPatienceMs = 500;
// Each recovery keeps the damaged file; those of older ones go.
constexpr int kDamagedCopiesKept = 3;

struct DatabaseError : std::runtime_error {
    DatabaseError(int resultCode, const std::string& text, int systemError = 0)
        : runtime_error(text), code(resultCode), systemError(systemError) {}

    // SQLITE_ERROR is what a missing table or column gives.
    bool IsDamage() const { return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR; }

    // What a full disk, or one that can't be written to, gives.
    bool IsDiskTrouble() const { return code == SQLITE_IOERR || code == SQLITE_FULL || code == SQLITE_CANTOPEN; }

    // What keeps the file in that folder from being written, in a player's words where there are some.
    std::string Plainly(const std::string& directory) const {
        if (code == SQLITE_FULL || systemError == ENOSPC || systemError == EDQUOT) return "the disk is full";
        if (code == SQLITE_READONLY || systemError == EROFS || systemError == EACCES || systemError == EPERM ||
            access(directory.c_str(), W_OK) != 0)
            return fmt::format("the folder {} can't be written to", directory);
        return what();
    }

    int code;
    int systemError;
};

bool Exists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

std::string UriOf(const std::string& path, std::string_view query) {
    std::string uri = "file:";
    for (const char letter : path) uri += fmt::format("%{:02x}", static_cast<uint8_t>(letter));
    return fmt::format("{}?{}", uri, query);
}

std::string DamagedName(const std::string& path, int number) {
    return number == 1 ? path + ".damaged" : fmt::format("{}.damaged{}", path, number);
}

// By number: "prefs.sqlite.damaged" is 1, "prefs.sqlite.damaged7-wal" is one of 7's.
std::map<int, std::vector<fs::path>> DamagedCopies(const std::string& path) {
    std::map<int, std::vector<fs::path>> copies;
    const std::string stem = fs::path(path).filename().string() + ".damaged";
    for (const fs::directory_entry& entry : fs::directory_iterator(fs::path(path).parent_path())) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with(stem)) continue;
        const std::string_view rest = std::string_view(name).substr(stem.size());
        const std::string_view digits = rest.substr(0, rest.find_first_not_of("0123456789"));
        const std::string_view after = rest.substr(digits.size());
        if (!after.empty() && !after.starts_with('-')) continue;
        copies[digits.empty() ? 1 : ParseInt(digits).value_or(0)].push_back(entry.path());
    }
    return copies;
}

}  // namespace

class PrefsFile::Database {
public:
    using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

    Database(const std::string& path, std::string_view options) {
        sqlite3* opened = nullptr;
        const int flags = SQLITE_OPEN_URI | SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
        const int result = sqlite3_open_v2(UriOf(path, options).c_str(), &opened, flags, nullptr);
        connection.reset(opened);
        Check(result);
    }

    // Leaves the file as it finds it, and waits a moment for another program to finish with it.
    // Held alone, the log's index lives in memory rather than in a -shm file, which a full disk may not let grow;
    // but then no other program may read the file meanwhile.
    static Database ForReading(const std::string& path, bool isAlone = false) {
        // In a read-only folder SQLite can't make a log file, and needs none if told that nothing changes.
        const bool isFrozen = access(fs::path(path).parent_path().c_str(), W_OK) != 0 && !Exists(path + "-wal");
        Database database(path, isFrozen ? "mode=ro&immutable=1" : "mode=rw");
        sqlite3_db_config(database.connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        sqlite3_busy_timeout(database.connection.get(), kLoadPatienceMs);
        if (isAlone) database.Run("PRAGMA locking_mode = EXCLUSIVE");
        return database;
    }

    // Runs a statement with these parameters up to its first row.
    Statement Run(const char* sql, std::initializer_list<PrefsValue> parameters = {}) {
        sqlite3_stmt* prepared = nullptr;
        Check(sqlite3_prepare_v2(connection.get(), sql, -1, &prepared, nullptr));
        Statement statement(prepared, sqlite3_finalize);
        int index = 0;
        for (const PrefsValue& parameter : parameters) Bind(prepared, ++index, parameter);
        Check(sqlite3_step(prepared));
        return statement;
    }

    bool IsBlank() { return !sqlite3_data_count(Run("SELECT 1 FROM sqlite_schema").get()); }

    PrefsValues ReadAll() {
        const std::string verdict = Text(Run("PRAGMA integrity_check(1)").get(), 0);
        if (verdict != "ok") throw DatabaseError(SQLITE_CORRUPT, verdict);

        PrefsValues values;
        const Statement rows = Run("SELECT key, value FROM prefs");
        for (sqlite3_stmt* row = rows.get(); sqlite3_data_count(row) > 0; Check(sqlite3_step(row))) {
            const int type = sqlite3_column_type(row, 1);
            if (type == SQLITE_INTEGER) values[Text(row, 0)] = int64_t{sqlite3_column_int64(row, 1)};
            else if (type == SQLITE_FLOAT) values[Text(row, 0)] = sqlite3_column_double(row, 1);
            else if (type != SQLITE_NULL) values[Text(row, 0)] = Text(row, 1);
        }
        return values;
    }

private:
    void Check(int result) const {
        if (result != SQLITE_OK && result != SQLITE_ROW && result != SQLITE_DONE)
            throw DatabaseError(result, sqlite3_errmsg(connection.get()), sqlite3_system_errno(connection.get()));
    }

    void Bind(sqlite3_stmt* statement, int index, const PrefsValue& value) const {
        if (const auto* text = std::get_if<std::string>(&value))
            Check(sqlite3_bind_text64(statement, index, text->data(), text->size(), SQLITE_TRANSIENT, SQLITE_UTF8));
        else if (const auto* real = std::get_if<double>(&value)) Check(sqlite3_bind_double(statement, index, *real));
        else Check(sqlite3_bind_int64(statement, index, std::get<int64_t>(value)));
    }

    static std::string Text(sqlite3_stmt* row, int column) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
        return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
    }

    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> connection{nullptr, sqlite3_close};
};

PrefsFile::PrefsFile(const std::string& directory)
    : path(fs::absolute(directory) / "prefs.sqlite"),
      backupPath(fs::absolute(directory) / "prefs.backup.sqlite"),
      nextBackupPath(backupPath + ".new") {}

PrefsFile::~PrefsFile() = default;

PrefsValues PrefsFile::Load() {
    if (!Exists(path)) return {};
    try {
        try {
            return ReadAndCopy(false);
        } catch (const DatabaseError& error) {
            if (!error.IsDiskTrouble()) throw;
        }
        return ReadAndCopy(true);
    } catch (const DatabaseError& error) {
        if (error.code == SQLITE_BUSY) throw SaveInUseError("another program has locked the save " + path);
        Log::Error("The save {} cannot be read: {}", path, error.what());
        try {
            if (error.IsDamage()) return Recover();
        } catch (const fs::filesystem_error& failure) {
            Log::Exception(failure);
        }
    }
    isOffLimits = true;
    return ReadBackup();
}

PrefsValues PrefsFile::ReadAndCopy(bool isAlone) const {
    Database database = Database::ForReading(path, isAlone);
    // A first start that was cut short. Beside a backup, a blank file is a save that has been wiped.
    if (database.IsBlank() && !Exists(backupPath)) return {};
    PrefsValues values = database.ReadAll();
    try {
        fs::remove(nextBackupPath);
        database.Run("VACUUM INTO ?", {nextBackupPath});
    } catch (const std::runtime_error& error) {
        Log::Warning("The save's backup could not be renewed: {}", error.what());
        std::error_code ignored;  // a copy cut short by a full disk would only take more room
        fs::remove(nextBackupPath, ignored);
    }
    return values;
}

void PrefsFile::SettleBackup(bool isGood) {
    std::error_code failure;
    if (!Exists(nextBackupPath)) return;
    if (!isGood) {
        Log::Warning("The backup is kept as it was, since this start found a record that it could not read");
        fs::remove(nextBackupPath, failure);
    } else {
        fs::rename(nextBackupPath, backupPath, failure);
    }
    if (failure) Log::Warning("The save's backup could not be renewed: {}", failure.message());
}

PrefsValues PrefsFile::ReadBackup() const {
    try {
        if (Exists(backupPath)) return Database::ForReading(backupPath).ReadAll();
    } catch (const DatabaseError& error) {
        Log::Error("The backup {} cannot be read: {}", backupPath, error.what());
    }
    return {};
}

// The damaged file stays in place until the last step, so that a recovery cut short begins again.
PrefsValues PrefsFile::Recover() const {
    const std::map<int, std::vector<fs::path>> kept = DamagedCopies(path);
    const int number = kept.empty() ? 1 : kept.rbegin()->first + 1;
    const std::string aside = DamagedName(path, number);
    fs::copy_file(path, aside, fs::copy_options::overwrite_existing);
    for (const char* companion : {"-wal", "-shm", "-journal"})
        if (Exists(path + companion)) fs::rename(path + companion, aside + companion);

    PrefsValues values = ReadBackup();
    if (values.empty()) {
        if (Exists(backupPath)) fs::rename(backupPath, aside + "-backup");
        fs::remove(path);
    } else {
        fs::copy_file(backupPath, path + ".new", fs::copy_options::overwrite_existing);
        fs::rename(path + ".new", path);
    }
    Log::Warning("The damaged save is kept as {}; {}", aside,
                 values.empty() ? "starting afresh" : "going on from the backup");
    for (const auto& [older, files] : kept)
        if (older <= number - kDamagedCopiesKept)
            for (const fs::path& file : files) fs::remove(file);
    return values;
}

void PrefsFile::Write(const PrefsValues& values, const std::set<std::string>& changedKeys) {
    if (isOffLimits) throw std::runtime_error("the save could not be read, and is left as it is");
    // A failure closes the connection, which rolls back; the next try starts clean.
    std::unique_ptr<Database> database = std::move(writer);
    const std::string directory = fs::path(path).parent_path();
    try {
        if (!database) {
            std::error_code ignored;  // a folder that couldn't be made at the start may be by now
            fs::create_directories(directory, ignored);
            database = std::make_unique<Database>(path, "mode=rwc");
            database->Run("PRAGMA journal_mode = WAL");
            database->Run("PRAGMA synchronous = NORMAL");  // still atomic, with no wait for the disk in a frame
            database->Run("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)");
        }
        database->Run("BEGIN IMMEDIATE");
        for (const std::string& key : changedKeys) {
            const auto value = values.find(key);
            if (value == values.end()) database->Run("DELETE FROM prefs WHERE key = ?", {key});
            else database->Run("INSERT OR REPLACE INTO prefs(key, value) VALUES(?, ?)", {key, value->second});
        }
        database->Run("COMMIT");
    } catch (const DatabaseError& error) {
        throw std::runtime_error(error.Plainly(directory));
    }
    writer = std::move(database);
}

void PrefsFile::Checkpoint() {
    if (!writer) return;
    const auto result = writer->Run("PRAGMA wal_checkpoint(TRUNCATE)");
    if (sqlite3_column_int(result.get(), 0) != 0) throw std::runtime_error("the save is busy, and its log stays");
}
