// The preference store's file: an SQLite database with one table, and its backup.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <variant>

using PrefsValue = std::variant<int64_t, double, std::string>;
using PrefsValues = std::map<std::string, PrefsValue, std::less<>>;

class PrefsFile {
public:
    explicit PrefsFile(const std::string& directory);
    ~PrefsFile();

    // Reads the save, and copies it as the next backup. A damaged save is set aside, and the backup takes its
    // place.
    PrefsValues Load();
    // The copy that Load made becomes the backup: once the save's records have been read. Or it goes, where
    // one of them could not be.
    void SettleBackup(bool isGood);
    PrefsValues ReadBackup() const;
    // Stores the values of the changed keys, and deletes those that have none, in one transaction.
    // Throws if it can't; nothing is written then.
    void Write(const PrefsValues& values, const std::set<std::string>& changedKeys);
    // Carries what the write-ahead log holds into the file, and empties the log. Throws if it can't.
    void Checkpoint();

private:
    class Database;

    PrefsValues ReadAndCopy(bool isAlone) const;
    PrefsValues Recover() const;

    std::string path;
    std::string backupPath;
    std::string nextBackupPath;
    std::unique_ptr<Database> writer;
    // A save that is there but could not be read must not be written over.
    bool isOffLimits = false;
};
