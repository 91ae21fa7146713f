/*
 * Loads a record's text from Prefs and passes it to the caller's parser, with the backup as second
 * choice, and writes new text back. The result only says whether a record was parsed; making a
 * fresh one is left to SaveData::Load.
 */
#include "game/core/profile/save_data.h"

#include "engine/base/log.h"
#include "engine/platform/application.h"
#include "engine/platform/prefs.h"

bool SaveDataBase::Read(const std::type_info& type, const std::function<void(const Json&)>& parse) const {
    const bool isVerbose = Application::IsDevelopmentBuild();
    const std::string text = Prefs::GetString(key);
    if (text.empty()) {
        if (Prefs::HasKey(key)) Log::Warning("The saved record \"{}\" is empty", key);
        if (isVerbose && createNew) Log::Info("Create new {}", TypeName(type));
        return false;
    }
    const auto parseText = [&](const std::string& record) {
        const Json json = Json::Parse(record);
        if (!json.IsObject()) throw JsonError("a saved record must be an object");
        // SaveData's function assigns Data only after FromJson has returned, so a failed attempt
        // leaves no half-filled record behind.
        parse(json);
    };
    try {
        parseText(text);
        if (isVerbose) Log::Info("Load from json {}, json: {}", TypeName(type), text);
        return true;
    } catch (const std::exception& error) {
        // Has to come before the SetString below, which replaces the unreadable text.
        Prefs::KeepUnreadable(key);
        if (const std::optional<std::string> backup = Prefs::BackupOf(key)) {
            try {
                parseText(*backup);
                // Reached only when the backup has parsed, so a bad backup doesn't overwrite the
                // stored text.
                Prefs::SetString(key, *backup);
                Log::Warning("The saved record \"{}\" can't be read ({}); it is taken from the backup", key,
                             error.what());
                return true;
            } catch (const std::exception&) {
                // The backup's copy is no better: what follows is as if there were none.
            }
        }
        Log::Exception(error, key);
        if (isVerbose && createNew) Log::Info("Exception during deserialization {0}. Create new {0}", TypeName(type));
        return false;
    }
}

void SaveDataBase::Write(const std::string& text) const {
    Prefs::SetString(key, text);
    if (!Application::IsDevelopmentBuild()) return;
    Log::Info("Save Data {}", text);
    Log::Info(Prefs::GetString(key));
}
