// The chest of a chest stage: three items on three buttons, the first two free and the third for a
// rewarded video. The chosen item flies onto the board, the other two are discarded, and the stage ends.
// The free items complete recipes that the board's items take part in.
#pragma once

#include <array>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/sprite.h"

class Button;
class Image;
class ItemCraft;
class ItemObject;
class MultiAudioClip;
class ReceiptObject;
class SeededRandom;

class BonusChestButton : public Component {
public:
    Ref<Image> mainImage;
    Sprite defaultSprite;  // both empty: the face keeps its own
    Sprite rvSprite;
    Ref<GameObject> rvIcon;
    Ref<GameObject> blink;
    Ref<Button> uiButton;

    bool IsUsedOrDisabled = false;
    bool IsRVDispalyed = false;  // its video has been watched
    Ref<ItemCraft> Item;

    bool IsForRV() const { return isForRV; }
    void SetForRV(bool value);
    void SetInteractable(bool interactable);

private:
    bool isForRV = false;
};

class BonusChest : public Component {
public:
    Event<> OnActuallyOpened;  // the lid is up; choices count from now on

    std::array<Ref<BonusChestButton>, 3> buttons;
    std::array<Ref<GameObject>, 3> itemPlace;
    std::vector<const ItemObject*> adItems;  // at least one
    const ItemObject* medkit = nullptr;
    Ref<Button> continueButton;  // shown only when the board can take nothing and nothing merges
    const MultiAudioClip* openPrepareSFX = nullptr;
    const MultiAudioClip* openSFX = nullptr;
    Ref<GameObject> lid;  // swings open about its z axis
    float openDuration = 0.8f;
    float itemScale = 0.55f;  // of a board item's size, over the chest

    bool UseHealthKit = false;  // a fight came before this chest

    void Init(const ItemObject* item1, const ItemObject* item2, const ItemObject* item3, SeededRandom& random);
    void Open();
    void OnItemChoose(int index);
    void FinishChest();
    void MakeAllItemsForRV();
    void AnimationEvent_ActuallyOpened();

    bool IsOpened() const { return isOpened; }
    bool IsFinished() const { return isFinished; }

private:
    void Update() override;

    const ItemObject* PickFromReceipts(SeededRandom& random, bool removePicked);
    void PlaceItemToButton(int index, const ItemObject* item);
    bool TryPlaceChosen(int index);
    void Conclude(int index);
    void OnRvRewarded(int index);
    void OnRvFailed(int index);
    void BlockOthers(int index, bool blocked);

    std::vector<const ReceiptObject*> receipts;
    std::vector<const ItemObject*> playerItems;
    bool isOpened = false;
    bool isFinished = false;
};

// True when two of the board's items would merge, or one would upgrade another.
class MergeField;
bool BoardHasAnyMerge(const MergeField& field);
