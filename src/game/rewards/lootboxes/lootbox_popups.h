// The slot popup (what a lootbox can hold, and the ways to open it) and the replace popup (which lootbox
// gives way when the slots are full).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/template.h"
#include "game/core/screens/screen_base.h"

class Button;
class Image;
class Label;
class LootboxDataService;
struct LootboxData;
struct LootboxObject;
struct PossibleLoot;

namespace GameMessages {
struct LootboxReplacingUpdate;
}

// One line of the popup's list.
class LootboxInfoElementUI : public Component {
public:
    Ref<Image> icon;
    Ref<Label> title;
    Ref<Label> amount;

    void Display(const PossibleLoot& loot);
};

// Shows one lootbox at a time and redraws its buttons when that lootbox becomes ready. Opening,
// boosting and paying are left to the service. Init must run first, as it wires the buttons and
// the service's events.
class LootboxInSlotPopup : public ScreenBase {
public:
    Ref<LootboxDataService> service;
    std::vector<Ref<Button>> closeButtons;
    Template<LootboxInfoElementUI> lootboxInfoElementUITemplate;
    std::vector<Ref<GameObject>> infoLines;  // two rows of three
    Ref<Label> titleText;
    Ref<Image> lootboxImage;
    Ref<Button> startOpenButton;
    Ref<Button> openNowButton;  // the video
    // Covers the video button while the next boost isn't due; the label below counts the seconds.
    Ref<GameObject> rvButtonTimerOverlay;
    Ref<Label> rvButtonTimerText;
    Ref<Label> openNowButtonText;
    Ref<Button> openNowGemsButton;
    Ref<Label> gemsCostText;
    // The full opening time, for a lootbox not yet started.
    Ref<Label> timeText;
    Ref<Label> buttonText;
    // One large caption, used in place of buttonText and timeText.
    Ref<Label> fullSizeButtonText;
    Ref<GameObject> bigTimerRoot;
    Ref<Label> bigTimerText;

    std::string startOpenText = "START OPENING";
    std::string otherOpenText = "OTHER OPENING";
    std::string currentOpenText = "OPENING IN PROGRESS";
    std::string openNowText = "OPEN NOW";
    // {0} becomes the length of one boost, as TimespanToString writes it.
    std::string boostText = "BOOST {0}";

    // Null until the first Display and again after Hide.
    const std::shared_ptr<LootboxData>& CurrentLootbox() const { return currentLootbox; }
    void Init() override;
    void Display(const std::shared_ptr<LootboxData>& lootbox, bool canOpen);
    void Hide(float duration = -1, float delay = -1) override;
    void UpdateButtonsAndTexts();
    bool IsLootboxOpensByRV() const;

private:
    void Update() override;
    void Forget();

    std::shared_ptr<LootboxData> currentLootbox;
    // Supplies the name, model, video flag and loot list of the lootbox shown.
    std::shared_ptr<LootboxObject> currentLootboxInstance;
    std::vector<Ref<LootboxInfoElementUI>> createdElements;
    // The canOpen given to the last Display.
    bool canStart = false;
    // In seconds on the unscaled clock; 0 asks for a check at the next Update.
    double nextCheckRVTime = 0;
};

// The message sets the wording and shows the popup; Display only fills in the picture and name, so
// a full popup needs both.
class LootboxReplacePopup : public ScreenBase {
public:
    Ref<LootboxDataService> service;
    Ref<Label> titleText;
    Ref<Label> replaceInfoText;
    Ref<Label> replaceButtonText;
    Ref<Image> coloringLootboxImage;
    Ref<Button> replaceButton;
    Ref<Button> closeButton;

    std::string lootboxReplaceInfo = "CHOOSED LOOTBOX WILL BE LOST";
    std::string lootboxOpenAndReplaceInfo = "CHOOSED LOOTBOX WILL BE OPENED";
    std::string lootboxReplaceButtonInfo = "REPLACE";
    std::string lootboxOpenAndReplaceButtonInfo = "OPEN AND REPLACE";

    void Display(const LootboxData& lootbox);

private:
    void Wake() override;
    void OnReplaceUpdate(const GameMessages::LootboxReplacingUpdate& update);
};
