/*
 * Keeps a used flag for each kind of item in the preferences and decides whether a kind can go up
 * a level.
 */
#include "game/items/crafting/item_object.h"

#include "engine/platform/prefs.h"
#include "game/items/crafting/item_auto_upgrade.h"

namespace {

// The key comes from the name, so a renamed kind reads as unused: "fire" is kept under
// "fire_used".
std::string UsedKey(const ItemObject& item) { return item.name + "_used"; }

}  // namespace

bool ItemObject::UsedBefore() const { return Prefs::GetInt(UsedKey(*this), 0) == 1; }

void ItemObject::SetUsedBefore(bool used) const { Prefs::SetInt(UsedKey(*this), used ? 1 : 0); }

bool ItemObject::CanLevelUp(int level) const {
    return autoUpgrade && itemAutoUpgrade && itemAutoUpgrade->CanUpgrade(level);
}
