// One structured record of the save, kept as JSON text under one key.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <typeinfo>

#include "engine/base/json.h"

// The part of SaveData that does not depend on the record.
class SaveDataBase {
protected:
    SaveDataBase(std::string storeKey, bool createIfMissing) : key(std::move(storeKey)), createNew(createIfMissing) {}

    // False if there is no record, or it can't be read; that is logged, and the text is copied aside.
    bool Read(const std::type_info& type, const std::function<void(const Json&)>& parse) const;
    void Write(const std::string& text) const;

    std::string key;
    bool createNew;
};

// T has `static T FromJson(const Json&)`, which throws on bad input, and `Json ToJson() const`.
template <class T>
class SaveData : private SaveDataBase {
public:
    // Loads at once. With `createIfMissing`, Data is never empty.
    SaveData(std::string storeKey, bool createIfMissing) : SaveDataBase(std::move(storeKey), createIfMissing) {
        Load();
    }

    void Load() {
        Data.reset();
        if (!Read(typeid(T), [this](const Json& json) { Data = T::FromJson(json); }) && createNew) Data = T();
    }
    // The owner calls this after each change.
    void Save() const { Write(GetJson()); }
    std::string GetJson() const { return (Data ? Data->ToJson() : Json()).Dump(); }

    std::optional<T> Data;
};
