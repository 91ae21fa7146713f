// What the player watches while a lootbox opens: the chest shakes and throws its lid off, each tap
// brings one reward out as a large card, and then all of them line up as small cards.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/template.h"
#include "engine/tween/tween.h"
#include "game/core/screens/screen_base.h"
#include "game/rewards/lootboxes/lootbox_open_service.h"

class Button;
class DropItemCardSetup;
class InventoryItemInformationUI;
class Image;
class Label;
class MultiAudioClip;
class UiParticles;

class LootboxOpenScreen : public ScreenBase, public LootboxOpenView {
public:
    Ref<LootboxOpenService> service;
    Ref<Button> openButton;  // the whole screen
    Ref<Button> continueButton;
    Ref<GameObject> openingRoot;
    Ref<GameObject> totalRoot;
    Ref<GameObject> remainingItemsRoot;
    Ref<Label> remainingItemsText;
    // What a tap does next, under the chest.
    Ref<Label> tapHintText;
    std::string tapToOpenText = "TAP TO OPEN";
    std::string tapForNextText = "TAP FOR THE NEXT ONE";
    std::string tapForAllText = "TAP TO SEE THEM ALL";
    Ref<GameObject> chestTransform;  // holds the two pictures below
    Ref<Image> chestBase;
    Ref<Image> chestLid;
    Ref<GameObject> rays;
    Ref<UiParticles> burst;
    Ref<DropItemCardSetup> dropItemCardSetup;
    Ref<InventoryItemInformationUI> itemInformationUI;
    Template<DropItemCardSetup> dropItemCardSetupTotalTemplate;
    Ref<GameObject> totalCardsParent;
    Vec3 chestOpeningPosition{0, -200, 0};
    Vec3 chestTotalPosition{0, 560, 0};
    const MultiAudioClip* cardWhooshClip = nullptr;
    const MultiAudioClip* chestOpenClip = nullptr;

    void Init() override;
    void Prepare(const Lootbox& lootbox) override;
    void Reveal(const Lootbox& lootbox, int index, float delay, int remaining) override;
    void ShowTotal(const Lootbox& lootbox) override;
    void Close() override;

private:
    static void FillCard(DropItemCardSetup& card, const LootboxReward& reward);
    void ResetLid();

    std::vector<Ref<DropItemCardSetup>> createdCards;
    Tween whooshDelayTween;
};
