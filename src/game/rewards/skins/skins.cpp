/*
 * Keeps the skin on the hero, the unlock progress and the saved record in step. SkinsManager puts
 * on the saved skin at the start and saves each later choice. SkinOpenRV turns a click into a
 * video request, and each success raises the saved count until it reaches the target and
 * SetAvailable unlocks the skin.
 */
#include "game/rewards/skins/skins.h"

#include <fmt/format.h>

#include "engine/scene/game_object.h"
#include "game/core/game_level.h"
#include "game/core/messages.h"
#include "game/core/profile/profile.h"
#include "game/rewards/skins/skins_screen.h"

Profile::PlayerSkins& SkinsRecord() { return *Profile::Skins().Data; }
void SaveSkinsRecord() { Profile::Skins().Save(); }

bool SkinObject::IsAvailable() const { return alwaysAvailable || SkinsRecord().GetData(id).isAvailable; }

void SkinObject::SetAvailable(bool available) {
    // Read before the write, which changes what IsAvailable returns. Setting true on an available
    // skin saves but raises nothing.
    const bool old = IsAvailable();
    SkinsRecord().GetData(id).isAvailable = available;
    SaveSkinsRecord();
    if (old == available) return;
    OnAvailabilityChanged();
    OnAnyAvailabilityChanged();
}

void Skin::Enable() {
    for (GameObject* part : skinObjects)
        if (part) part->SetActive(true);
}

void Skin::Disable() {
    for (GameObject* part : skinObjects)
        if (part) part->SetActive(false);
}

void SkinOpen::Wake() {
    if (!skin) skin = object->Get<Skin>();
}

int SkinOpenRV::DisplayedRV() const {
    return skin && skin->skinObject ? SkinsRecord().GetData(skin->Id()).rvViewed : 0;
}

void SkinOpenRV::SetDisplayedRV(int count) {
    if (!skin || !skin->skinObject) return;
    SkinsRecord().GetData(skin->Id()).rvViewed = count;
    SaveSkinsRecord();
}

void SkinOpenRV::Click() {
    if (!skin || skin->IsAvailable()) return;
    // The answer comes later, so the callback checks that this component still exists.
    Ref<SkinOpenRV> self = this;
    GameLevel::Publish(GameMessages::RequestRv{.SuccessCallback =
                                                   [self] {
                                                       if (self) self->OnRVSuccess();
                                                   },
                                               .ClosedCallback = [] {},
                                               .Placement = "Skin_" + object->name});
}

void SkinOpenRV::OnRVSuccess() {
    // Checked again, as the skin may have been unlocked between the click and the reward.
    if (!skin || skin->IsAvailable()) return;
    SetDisplayedRV(DisplayedRV() + 1);
    if (DisplayedRV() >= targetRVCount) {
        // The events raised here can make SkinsScreen rebuild its cards, and FillInfo then points
        // lastCard at the new one. Read lastCard only after this call.
        const_cast<SkinObject*>(skin->skinObject)->SetAvailable(true);
        if (lastCard) lastCard->UpdateDisplay();
    }
    if (lastCard) FillInfo(*lastCard);
}

void SkinOpenRV::FillInfo(SkinCard& card) {
    lastCard = &card;
    if (!skin || skin->IsAvailable()) {
        card.ShowVideoIcon(false);
        return;
    }
    card.ShowVideoIcon(true);
    card.EnableInfoText();
    card.SetInfoText(fmt::format("{0} / {1}", DisplayedRV(), targetRVCount));
}

int SkinsManager::SavedSkinId() { return SkinsRecord().CurrentSkinID(); }

void SkinsManager::Start() {
    const int saved = SavedSkinId();
    // 0 is also the Id() of a Skin without a skinObject, so it must not be searched for.
    if (saved != 0)
        for (Skin* skin : skins)
            if (skin && skin->Id() == saved) {
                EnableSkin(*skin);
                return;
            }
    if (defaultSkin) EnableSkin(*defaultSkin);
}

void SkinsManager::EnableSkin(Skin& skin) {
    // All go off before one goes on; the other way round, a part shared by two skins would end up
    // switched off.
    for (Skin* each : skins)
        if (each) each->Disable();
    skin.Enable();
    SkinsRecord().currentSkinID = skin.Id();
    SaveSkinsRecord();
    currentSkin = &skin;
}
