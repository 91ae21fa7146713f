/*
 * Runs the skills tab: each SkillCard shows one skill and turns a tap into either a selection or
 * an upgrade request, and AbilitiesScreen carries these out. Init ties card i to skill i of the
 * service, so both lists must keep the same order. Whenever levels, cards or the screen's
 * visibility change, UpdateDisplays redraws every card from the service and the inventory, and the
 * cards hold no counts of their own. Show and Hide also start and stop the showcase and raise and
 * lower its camera.
 */
#include "game/perks_skills/skills/ui/abilities_screen.h"

#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/camera/virtual_camera.h"
#include "engine/scene/container.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/core/game_exceptions.h"
#include "game/core/game_level.h"
#include "game/core/messages.h"
#include "game/core/sound/sounds.h"
#include "game/items/inventory/inventory.h"
#include "game/perks_skills/skills/player_skill_service.h"

namespace {

void Play(const MultiAudioClip* sound) {
    if (sound) sound->Play();
}

}  // namespace

void SkillCard::Start() {
    if (button) button->OnClicked.Add(this, &SkillCard::OnTap);
}

// The upgrade comes first: while the card can be upgraded a tap does not select the skill. It goes
// by the flag from the last SetCanUpgrade, so the cards must be redrawn after each change in the
// inventory.
void SkillCard::OnTap() {
    if (canUpgrade) {
        Play(Sounds::Common().upgrade);
        OnUpgradeRequested();
    } else {
        Play(Sounds::Common().buttonClick);
        OnClicked();
    }
}

// Has to come before SetCardsCount, which does nothing until the card knows its skill. The card
// keeps a pointer to the asset, so the asset must outlive it.
void SkillCard::Display(const PlayerSkillAsset& asset) {
    playerSkillAsset = &asset;
    if (icon) icon->sprite = asset.icon;
    if (titleText) titleText->text = asset.skillName;
    const int level = asset.CurrentLevel();
    // Level 0 means locked. Level 3 reads "3 LEVEL" with the default format; fmt::runtime is
    // needed because the format is a field and not a constant.
    if (levelText) levelText->text = level > 0 ? fmt::format(fmt::runtime(levelFormat), level) : lockedMesasge;
    for (const Ref<GameObject>& locked : lockedImages)
        if (locked) locked->SetActive(level == 0);
    if (cardsText && asset.IsMaxLevel()) cardsText->text = maxLevelMessage;
    if (upgradeButtonLabel) upgradeButtonLabel->text = level > 0 ? upgradeButtonText : unlockButtonText;
    UpdateButton();
}

void SkillCard::SetSelected(bool selected) {
    if (selectedImage) selectedImage->SetActive(selected);
}

// The upgrade graphics and the card count take turns: one is hidden whenever the other shows.
void SkillCard::SetCanUpgrade(bool canUpgradeNow) {
    canUpgrade = canUpgradeNow;
    for (const Ref<GameObject>& graphic : upgradeGraphics)
        if (graphic) graphic->SetActive(canUpgrade);
    if (cardsText) cardsText->object->SetActive(!canUpgrade);
    UpdateButton();
}

// Seven cards towards a step of ten read "7 / 10". At the top level the count is ignored and
// CardsToUpgrade is not asked, as no step is left.
void SkillCard::SetCardsCount(int count) {
    if (!cardsText || !playerSkillAsset) return;
    cardsText->text = playerSkillAsset->IsMaxLevel()
                          ? maxLevelMessage
                          : fmt::format(fmt::runtime(cardsTextFormat), count, playerSkillAsset->CardsToUpgrade());
}

// A locked skill cannot be used, but with enough cards its button must still take the tap that
// unlocks it.
void SkillCard::UpdateButton() {
    if (button && playerSkillAsset) button->SetInteractable(playerSkillAsset->CanBeUsed() || canUpgrade);
}

void AbilitiesScreen::Inject(const Container& container) {
    if (!playerSkillService) playerSkillService = container.Find<PlayerSkillService>();
    if (!inventory) inventory = container.Find<Inventory>();
}

// Show calls this each time, so the flag keeps the handlers from being added twice. Without a
// service the flag stays down and a later call tries again.
void AbilitiesScreen::Init() {
    if (initialised || !playerSkillService) return;
    initialised = true;
    const auto& skills = playerSkillService->skills;
    for (size_t i = 0; i < skillCards.size() && i < skills.size(); ++i) {
        SkillCard& card = *skillCards[i];
        card.Display(*skills[i]);
        // Each handler captures its own copy of the index, as i is gone by the time a card is
        // tapped.
        const int index = static_cast<int>(i);
        card.OnClicked.Add(this, [this, index] { OnCardClicked(index); });
        card.OnUpgradeRequested.Add(this, [this, index] { OnUpgradeRequested(index); });
    }
    // -1 is a player who has not chosen yet; only an index past the cards is a fault.
    const int selected = playerSkillService->CurrentPlayerSkillIndex();
    if (selected >= 0 && selected < static_cast<int>(skillCards.size()))
        skillCards[static_cast<size_t>(selected)]->SetSelected(true);
    else if (selected != -1) Log::Warning("No skill card to mark as selected: index {}", selected);
    GameLevel::Subscribe(this, &AbilitiesScreen::OnCardsAdded);
    UpdateDisplays();
}

void AbilitiesScreen::Show(float duration, float delay) {
    ScreenBase::Show(duration, delay);
    Init();
    // Set before EnableShowcase, so that a showcase already running does not cast at once; the
    // first cast waits until Update finds the dummy in place.
    waitEnemyStaying = true;
    UpdateDisplays();
    EnableShowcase();
    if (screenCam) screenCam->priority = priority;
    OnOpen();
}

void AbilitiesScreen::Hide(float duration, float delay) {
    ScreenBase::Hide(duration, delay);
    DisableShowcase();
    // DisableShowcase leaves the pending replay alone, so it is dropped here.
    runShowcaseTween.Kill();
    if (screenCam) screenCam->priority = 0;
    OnClose();
}

void AbilitiesScreen::OnCardsAdded(const GameMessages::SkillCardsAdded&) { UpdateDisplays(); }

void AbilitiesScreen::UpdateDisplays() {
    if (!playerSkillService) return;
    const auto& skills = playerSkillService->skills;
    for (size_t i = 0; i < skillCards.size() && i < skills.size(); ++i) {
        const PlayerSkillAsset& skill = *skills[i];
        SkillCard& card = *skillCards[i];
        card.Display(skill);
        // Without an inventory the count is 0, which falls short of any step that costs a card or
        // more.
        int count = inventory ? inventory->GetItemsCount(skill.itemArchetype) : 0;
        bool canUpgrade = false;
        if (skill.IsMaxLevel()) count = 0;
        else canUpgrade = count >= skill.CardsToUpgrade();
        card.SetCanUpgrade(canUpgrade);
        card.SetCardsCount(count);
    }
    ShowDescription();
}

// Uses the service unchecked: UpdateDisplays has tested it, and the card handlers exist only once
// Init has found one.
void AbilitiesScreen::ShowDescription() {
    if (!descriptionText) return;
    const PlayerSkillAsset* skill = playerSkillService->CurrentPlayerSkill();
    descriptionText->text = skill ? skill->Description() : "ABILITIES";
}

void AbilitiesScreen::OnCardClicked(int index) {
    // Both tests are needed: the index may match a saved choice that is not in force, and then the
    // tap must go on to select it.
    if (index == playerSkillService->CurrentPlayerSkillIndex() && playerSkillService->AnySkillSelected()) return;
    try {
        playerSkillService->SetCurrentPlayerSkillIndex(index);
    } catch (const GameExceptions::PlayerSkillCannotBeUsed&) {
        // The service refused the skill, so the mark stays on the card that had it and the
        // showcase goes on as before.
        if (descriptionText) descriptionText->text = "ABILITIES";
        return;
    }
    for (size_t i = 0; i < skillCards.size(); ++i) skillCards[i]->SetSelected(static_cast<int>(i) == index);
    ShowDescription();
    // The dummy takes the new skill at once, unless it is still walking up.
    EnableShowcase();
    OnSkillSelected();
}

void AbilitiesScreen::OnUpgradeRequested(int index) {
    const PlayerSkillAsset& skill = *playerSkillService->skills.at(static_cast<size_t>(index));
    if (skill.IsMaxLevel()) return;
    // Read before Upgrade, since the next step has a cost of its own.
    const int cost = skill.CardsToUpgrade();
    if (inventory && inventory->RemoveItem(skill.itemArchetype, cost)) inventory->Save();
    else Log::Error("Cards wasn't removed during skill upgrade.");
    skill.Upgrade();
    // The selected skill's next use takes the new level; a saved choice just unlocked comes alive.
    playerSkillService->OnSkillUpgraded();
    OnSkillUpgraded();
    // Comes last, when level and inventory have both changed, so that the next tap finds a fresh
    // canUpgrade flag.
    UpdateDisplays();
}
