/*
 * Builds the cards from SkinsManager's list and passes taps back to it. Show, and a change of
 * availability while the screen is shown, throw all cards away and make new ones, so a card is not
 * kept up to date by hand. Each card draws its own lock and icon, then lets the SkinOpen beside
 * the skin fill in the progress.
 */
#include "game/rewards/skins/skins_screen.h"

#include "engine/camera/virtual_camera.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/core/sound/sounds.h"
#include "game/rewards/skins/skins.h"

void SkinCard::Wake() {
    if (button) button->OnClicked.Add(this, &SkinCard::ButtonClicked);
    // A skin with no SkinOpen never reaches FillInfo, so the icon has to start hidden.
    ShowVideoIcon(false);
}

void SkinCard::ButtonClicked() {
    Sounds::Common().buttonClick->Play();
    OnClicked(*this);
}

void SkinCard::Select(bool selected) {
    if (selection) selection->SetActive(selected);
}

void SkinCard::DisplaySkin(Skin& shown) {
    skin = &shown;
    UpdateDisplay();
}

void SkinCard::UpdateDisplay() {
    if (!skin) return;
    const bool available = skin->IsAvailable();
    if (iconImage) {
        if (skin->skinObject) iconImage->sprite = skin->skinObject->skinIcon;
        iconImage->color = available ? kWhite : lockedIconColor;
    }
    if (lockedBackground) lockedBackground->SetActive(!available);
    // Switched off first, because FillInfo turns the text on only for a locked skin. Otherwise a
    // card showing "1 / 2" would keep that text once its skin is unlocked.
    DisableInfoText();
    if (auto* open = skin->object->Get<SkinOpen>()) open->FillInfo(*this);
}

void SkinCard::EnableInfoText() {
    if (infoText) infoText->object->SetActive(true);
    if (infoTextBackground) infoTextBackground->SetActive(true);
}

void SkinCard::DisableInfoText() {
    if (infoText) infoText->object->SetActive(false);
    if (infoTextBackground) infoTextBackground->SetActive(false);
}

void SkinCard::SetInfoText(const std::string& text) {
    if (infoText) infoText->text = text;
}

void SkinCard::ShowVideoIcon(bool shown) {
    if (rvIcon) rvIcon->SetActive(shown);
}

void SkinsScreen::Wake() {
    // A hidden screen has no cards: Show builds them.
    SkinObject::OnAnyAvailabilityChanged.Add(this, [this] {
        if (IsShowed) Rebuild();
    });
}

void SkinsScreen::Show(float duration, float delay) {
    ScreenBase::Show(duration, delay);
    Rebuild();
    if (screenCam) screenCam->priority = priority;
}

void SkinsScreen::Hide(float duration, float delay) {
    ScreenBase::Hide(duration, delay);
    DestroyCards();
    if (screenCam) screenCam->priority = 0;
}

void SkinsScreen::DestroyCards() {
    for (SkinCard* card : skinCards)
        if (card) ::Destroy(card->object);
    skinCards.clear();
}

void SkinsScreen::Rebuild() {
    // Starting from an empty list keeps a second Show from doubling the cards.
    DestroyCards();
    if (!skinsManager || !skinCardTemplate) return;
    for (Skin* skin : skinsManager->skins) {
        if (!skin) continue;
        SkinCard& card = skinCardTemplate.Instantiate(cardsParent.Get());
        card.object->name = "SkinCard" + skin->object->name;
        // A hidden, locked skin still gets a card object in skinCards, but an inactive one.
        card.object->SetActive(!skin->IsHidden() || skin->IsAvailable());
        card.DisplaySkin(*skin);
        card.OnClicked.Add(this, &SkinsScreen::OnCardClicked);
        card.Select(skin == skinsManager->CurrentSkin());
        skinCards.emplace_back(&card);
    }
}

void SkinsScreen::OnCardClicked(SkinCard& card) {
    Skin* skin = card.CurrentSkin();
    if (!skin || !skinsManager) return;
    if (!skin->IsAvailable()) {
        if (auto* open = skin->object->Get<SkinOpen>()) open->Click();
        return;
    }
    // Wearing a skin raises no availability event, so nothing rebuilds the cards and the selection
    // is moved here.
    for (SkinCard* each : skinCards)
        if (each) each->Select(false);
    skinsManager->EnableSkin(*skin);
    card.Select(true);
}
