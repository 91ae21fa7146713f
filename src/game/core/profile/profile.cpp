/*
 * Gives access to the structured records, each built from its key on the first call and then
 * handed out by reference.
 */
#include "game/core/profile/profile.h"

#include "engine/base/per_run.h"

namespace {

template <class T>
SaveData<T>& Record(const char* key, bool createIfMissing) {
    // The slot is asked for by type alone, so each record needs its own T.
    auto& record = PerRun<std::optional<SaveData<T>>>();
    return record ? *record : record.emplace(key, createIfMissing);
}

}  // namespace

namespace Profile {

SaveData<ElementsProgress>& Elements() { return Record<ElementsProgress>("Elements", true); }

SaveData<PlayerSkills>& Skills() { return Record<PlayerSkills>("Skills", true); }

SaveData<PlayerSkins>& Skins() { return Record<PlayerSkins>("Skins", true); }

SaveData<PlayerPerksFieldDataArray>& PerksFieldData() {
    return Record<PlayerPerksFieldDataArray>("Perks_Field", false);
}

void ClearLootboxesData() { Prefs::DeleteKey(kLootboxesKey); }

}  // namespace Profile
