// The hero's looks. Each skin is a set of objects on the hero that are switched on together; one is
// always there, the others are unlocked by watching a number of videos for them. The worn skin and
// each skin's progress live in the "Skins" record.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "engine/ui/sprite.h"

namespace Profile {
struct PlayerSkins;
}

class SkinCard;

// A skin as the designer made it. Ids are unique, and never 0 or -1.
class SkinObject : public Object {
public:
    static inline Event<> OnAnyAvailabilityChanged;
    Event<> OnAvailabilityChanged;

    int id = 0;
    std::string name;
    Sprite skinIcon;
    bool alwaysAvailable = false;

    bool IsAvailable() const;
    // Saves the record, and raises the events when it changes.
    void SetAvailable(bool available);
};

class Skin : public Component {
public:
    const SkinObject* skinObject = nullptr;
    std::vector<Ref<GameObject>> skinObjects;
    std::function<bool()> HideCondition;

    int Id() const { return skinObject ? skinObject->id : 0; }
    bool IsAvailable() const { return skinObject && skinObject->IsAvailable(); }
    bool IsHidden() const { return HideCondition && HideCondition(); }
    void Enable();
    void Disable();
};

// How a locked skin is unlocked; it sits beside the Skin.
class SkinOpen : public Component {
public:
    Ref<Skin> skin;

    virtual void Click() = 0;
    virtual void FillInfo(SkinCard& card) = 0;

protected:
    void Wake() override;
};

class SkinOpenRV : public SkinOpen {
public:
    int targetRVCount = 1;

    int DisplayedRV() const;
    void SetDisplayedRV(int count);
    void Click() override;
    void FillInfo(SkinCard& card) override;

private:
    void OnRVSuccess();

    Ref<SkinCard> lastCard;
};

class SkinsManager : public Component {
public:
    Ref<Skin> defaultSkin;
    std::vector<Ref<Skin>> skins;  // in the order of the cards

    Skin* CurrentSkin() const { return currentSkin.Get(); }
    // Wears it whatever its availability, and saves it.
    void EnableSkin(Skin& skin);
    static int SavedSkinId();

private:
    void Start() override;

    Ref<Skin> currentSkin;
};

Profile::PlayerSkins& SkinsRecord();
void SaveSkinsRecord();
