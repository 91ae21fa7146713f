/*
 * Draws a lootbox opening step by step, as the service asks for it. Taps on either button go to
 * the service, which answers through the view calls: Prepare once, Reveal for each reward,
 * ShowTotal, then Close. The small cards of the final line-up are built in Prepare and merely
 * animated in ShowTotal. Animations can outlive the step that began them, so a step kills the
 * chest's tweens before it places the chest again.
 */
#include "game/rewards/lootboxes/lootbox_open_screen.h"

#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_particles.h"
#include "engine/ui/ui_tweens.h"
#include "game/core/screens/drop_item_card.h"
#include "game/core/sound/multi_audio_clip.h"
#include "game/items/inventory/inventory_item.h"
#include "game/items/inventory/inventory_item_archetype.h"
#include "game/rewards/drop_item_card_setup.h"
#include "game/ui/displays/inventory_item_information_ui.h"

namespace {

// Seconds for the lid to move, turn and fade together. It equals the service's default
// firstItemDelay, so the first card starts as the lid vanishes; change one with the other.
constexpr float kLidFlight = 0.5f;

}  // namespace

void LootboxOpenScreen::Init() {
    const auto next = [this] {
        if (service) service->OpenNext();
    };
    if (openButton) openButton->OnClicked.Add(this, next);
    if (continueButton) continueButton->OnClicked.Add(this, next);
    if (service) service->view = this;
}

void LootboxOpenScreen::FillCard(DropItemCardSetup& card, const LootboxReward& reward) {
    if (reward.archetype) card.Display(InventoryItem(reward.archetype, reward.count));
}

void LootboxOpenScreen::ResetLid() {
    if (!chestLid) return;
    // The flight runs on two targets: move and turn on the game object, the fade on the image.
    // Both are killed first, or a tween still running would write over the values set below.
    GameObject* lid = chestLid->object;
    Tweens::Kill(lid);
    Tweens::Kill(chestLid.Get());
    lid->SetLocalPosition(Vec3(0));
    lid->SetLocalRotation(kNoRotation);
    chestLid->color = chestLid->color.WithAlpha(1);
}

void LootboxOpenScreen::Prepare(const Lootbox& lootbox) {
    Show();
    if (continueButton) continueButton->object->SetActive(false);
    const std::string model = lootbox.LootboxPrefab ? lootbox.LootboxPrefab->model : std::string();
    // Closed, it is the whole model; once open, the box and its lid go their own ways.
    if (!model.empty()) {
        if (chestBase) chestBase->sprite = Sprite("model:" + model);
        if (chestLid) chestLid->sprite = Sprite("model:" + model + "_lid");
    }
    if (chestLid) chestLid->object->SetActive(false);
    if (itemInformationUI) itemInformationUI->object->SetActive(false);
    if (dropItemCardSetup) dropItemCardSetup->object->SetActive(false);
    if (openingRoot) openingRoot->SetActive(true);
    if (remainingItemsRoot) remainingItemsRoot->SetActive(true);
    if (totalRoot) totalRoot->SetActive(false);
    if (rays) rays->SetActive(false);
    ResetLid();
    if (chestTransform) {
        Tweens::Kill(chestTransform.Get());
        // ShowTotal leaves the chest moved and at 0.7 of its size, so both are put back here.
        chestTransform->SetLocalPosition(chestOpeningPosition);
        chestTransform->SetLocalScale(1);
        // It waits, rocking, for the first tap.
        Tweens::ShakePosition(chestTransform.Get(), Vec3(6, 3, 0), 30, 3).SetUnscaled();
    }
    for (DropItemCardSetup* card : createdCards)
        if (card) ::Destroy(card->object);
    createdCards.clear();
    if (dropItemCardSetupTotalTemplate)
        for (const LootboxReward& reward : lootbox.Rewards) {
            DropItemCardSetup& card = dropItemCardSetupTotalTemplate.Instantiate(totalCardsParent.Get());
            FillCard(card, reward);
            createdCards.emplace_back(&card);
        }
    if (remainingItemsText) remainingItemsText->text = std::to_string(lootbox.Rewards.size());
    if (tapHintText) tapHintText->text = tapToOpenText;
}

// The index must lie within Rewards, as it is used unchecked; the service calls this only for
// rewards that exist. With three rewards, the calls carry 2, 1 and 0 as remaining.
void LootboxOpenScreen::Reveal(const Lootbox& lootbox, int index, float delay, int remaining) {
    // On quick taps the last card's whoosh may still be waiting; it is dropped so that it doesn't
    // sound over this one.
    whooshDelayTween.Kill();
    const LootboxReward& reward = lootbox.Rewards[index];
    if (index == 0 && chestTransform) {
        // The lid flies off and the light comes out.
        Tweens::Kill(chestTransform.Get());
        // A killed shake can leave the chest off its spot, so the position is set again.
        chestTransform->SetLocalPosition(chestOpeningPosition);
        if (chestOpenClip) chestOpenClip->Play();
        if (chestBase && lootbox.LootboxPrefab)
            chestBase->sprite = Sprite("model:" + lootbox.LootboxPrefab->model + "_base");
        if (chestLid) {
            GameObject* lid = chestLid->object;
            lid->SetActive(true);
            // Up and away past the corner, spinning, and gone before the first reward lands where it flew.
            Tweens::LocalMove(lid, Vec3(460, 700, 0), kLidFlight).SetEase(Ease::OutQuad).SetUnscaled();
            Tweens::LocalRotate(lid, glm::angleAxis(glm::radians(-80.0f), kForward), kLidFlight).SetUnscaled();
            Tweens::Recolor(chestLid.Get(), chestLid->color.WithAlpha(0), kLidFlight)
                .SetEase(Ease::InQuad)
                .SetUnscaled();
        }
        if (rays) rays->SetActive(true);
        if (burst) burst->Play();
    } else if (chestTransform) {
        Tweens::Kill(chestTransform.Get());
        chestTransform->SetLocalPosition(chestOpeningPosition);
        Tweens::ShakePosition(chestTransform.Get(), Vec3(14, 6, 0), 0.3f, 24).SetUnscaled();
        if (burst) burst->Play();
    }
    // Card, whoosh and item details are staggered from the same delay: for a first reward at 0.5
    // they start at 0.5, 0.7 and 0.9 seconds, for later ones at 0, 0.2 and 0.4.
    if (cardWhooshClip)
        whooshDelayTween = Tweens::DelayedCall(this, delay + 0.2f, [clip = cardWhooshClip] { clip->Play(); });
    if (itemInformationUI) itemInformationUI->object->SetActive(true);
    if (dropItemCardSetup) {
        dropItemCardSetup->object->SetActive(true);
        FillCard(*dropItemCardSetup, reward);
        dropItemCardSetup->dropItemCard->Show(delay);
    }
    if (itemInformationUI) itemInformationUI->Display(InventoryItem(reward.archetype, reward.count), delay + 0.4f);
    if (remainingItemsText) remainingItemsText->text = std::to_string(remaining);
    if (tapHintText) tapHintText->text = remaining > 0 ? tapForNextText : tapForAllText;
}

void LootboxOpenScreen::ShowTotal(const Lootbox&) {
    if (remainingItemsRoot) remainingItemsRoot->SetActive(false);
    if (openingRoot) openingRoot->SetActive(false);
    if (totalRoot) totalRoot->SetActive(true);
    if (chestTransform) {
        Tweens::Kill(chestTransform.Get());
        Tweens::LocalMove(chestTransform.Get(), chestTotalPosition, 0.5f).SetUnscaled();
        Tweens::Scale(chestTransform.Get(), 0.7f, 0.5f).SetUnscaled();
    }
    for (size_t k = 0; k < createdCards.size(); ++k) {
        if (!createdCards[k]) continue;
        DropItemCard& card = *createdCards[k]->dropItemCard;
        // Each card follows the one before by a tenth of a second, the first after 0.5, when the
        // chest has finished moving.
        const float delay = 0.5f + 0.1f * static_cast<float>(k);
        card.Hide();
        card.Show(delay);
        card.Animate(0.5f, delay);
    }
    // With four cards the last starts at 0.8 seconds and the button appears at 0.9.
    Ref<Button> next = continueButton;
    Tweens::DelayedCall(this, 0.5f + 0.1f * static_cast<float>(createdCards.size()), [next] {
        if (next) next->object->SetActive(true);
    });
}

// Chest and cards are left as they stand, for Prepare to reset. The waiting whoosh is killed, or
// it could play after the screen has gone.
void LootboxOpenScreen::Close() {
    whooshDelayTween.Kill();
    Hide();
}
