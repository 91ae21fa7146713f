// The elements in the order they unlock, and the player's saved progress towards each.
#pragma once

#include <vector>

#include "engine/base/object.h"

class ItemObject;
class SeededRandom;

// At the top level so that it can be forward-declared.
struct ElementProgressionInfo {
    float CurrentProgress() const;
    // Clamped to 0..1 and saved at once.
    void SetCurrentProgress(float progress) const;
    bool IsAvailable() const { return isAvailableAlways || CurrentProgress() >= 1; }

    const ItemObject* element = nullptr;
    float progressPerLevel = 0.5f;
    float dropRate = 1;  // a weight
    bool isAvailableAlways = false;
};

class ElementsProgression : public Object {
public:
    using ElementProgressionInfo = ::ElementProgressionInfo;

    // The run's table. It is filled as the game's data loads.
    static ElementsProgression& Instance();

    // Null for what is not an element.
    const ElementProgressionInfo* FindProgression(const ItemObject* item) const;
    // The next to unlock; null when all are open.
    const ElementProgressionInfo* GetNextItem() const;
    std::vector<const ItemObject*> GetAllAvailableObjects() const;
    // By dropRate. Exclusions that would leave nothing are ignored.
    const ItemObject* GetRandomAvailableElement(SeededRandom& rnd,
                                                const std::vector<const ItemObject*>& exlusions = {}) const;

    std::vector<ElementProgressionInfo> elementsInfos;
};
