// One kind of inventory item (a key, a gem, a perk card), or a category above such kinds. What it can
// do and how it is shown comes from its list of behaviours.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/sprite.h"

class ItemArchetypeBehaviour {
public:
    virtual ~ItemArchetypeBehaviour() = default;
};

// Owned by the ItemsDatabase and compared by address.
class InventoryItemArchetype {
public:
    enum class StackType {
        SINGLE,     // every item is an entry of its own
        STACKABLE,  // one entry whose count grows
    };

    // The first behaviour that is a T, which may be an interface; null if there is none.
    template <class T>
    T* GetBehaviour() const {
        for (const auto& behaviour : behaviours)
            if (T* found = dynamic_cast<T*>(behaviour.get())) return found;
        return nullptr;
    }
    template <class T>
    T& AddBehaviour() {
        return static_cast<T&>(*behaviours.emplace_back(std::make_unique<T>()));
    }

    // Through any number of parents. Nothing is its own child.
    bool IsChildOf(const InventoryItemArchetype* parentArchetype) const;
    bool IsNew() const { return isNew && !cannotBeNew; }
    // Draws a fresh id, for a kind that no save refers to yet.
    void RebuildId();

    std::string name;
    int archetypeId = -1;  // what saves hold
    std::vector<const InventoryItemArchetype*> parentArchetypes;
    StackType stackType = StackType::SINGLE;
    bool isAbstract = false;
    bool cannotBeNew = false;
    std::vector<std::unique_ptr<ItemArchetypeBehaviour>> behaviours;

    // These two change as the game runs, and are not saved.
    mutable Sprite uiIcon;
    mutable bool isNew = false;
};

constexpr auto EnumNames(InventoryItemArchetype::StackType) { return std::array{"SINGLE", "STACKABLE"}; }
