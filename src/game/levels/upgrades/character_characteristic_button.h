// The main menu's button for one of the hero's characteristics: shows its value, level and the next
// level's price, buys the level with money, and offers it for a video when money is short, at most three
// times a visit to the menu and never within 2 s of the last upgrade.
#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "engine/ui/graphic.h"

class Button;
class Image;
class Label;
class UpgradableValue;

namespace GameMessages {
struct SpendMoneyResult;
}

class CharacterCharacteristicButton : public Component {
public:
    Ref<Image> upgradeButton;
    UiGradient upgradeButtonDefaultColor;
    UiGradient upgradeButtonDisabledColor;
    Ref<Label> costDisplay;
    Color costColor = kWhite;
    Color costDisabledColor = kWhite;
    Ref<Label> currentDisplay;
    Ref<Label> currentLevelDisplay;
    std::string currentLevelDisplayFormat = "HEALTH Lv.{0}";
    std::string currentAmountDisplayFormat = "{0}";
    std::string currentCostDisplayFormat = "{0} <sprite=0>";
    bool displayPercent = false;
    float percentBase = 1;
    float percentFactor = 0.1f;
    Ref<GameObject> forMoneyRoot;
    Ref<GameObject> forRVRoot;
    Ref<Button> button;
    bool editorRvAvailability = false;

    // Shared by the three buttons, and begun anew with each run of the game.
    struct Shared {
        double blockRvUntillTime = -1;  // game clock
        int availableFreeUpgrades = 3;
    };
    static Shared& Statics();

    void Init();
    void Display(std::shared_ptr<UpgradableValue> currentValue, std::shared_ptr<UpgradableValue> nextValue);
    bool CanBuy() const;
    void UpdateDisplay();
    void Clicked();
    // 9999, 10K, 12.3K, 100K, 1234K: short enough for a button.
    static std::string FormatNumber(int num);

    const std::string& ShownValue() const { return shownValue; }
    const std::string& ShownCost() const { return shownCost; }
    const std::string& ShownLevel() const { return shownLevel; }

private:
    void Start() override;
    void Update() override;

    void OnSpendMoneyResult(const GameMessages::SpendMoneyResult& result);
    void OnRVSuccess();
    void UpgradeCharacteristic();
    void OnReturnToMenu();
    bool IsVideoAllowed() const;

    std::shared_ptr<UpgradableValue> currentCharacteristicLevel;
    std::shared_ptr<UpgradableValue> nextCharacteristicLevel;
    bool isInited = false;
    double lastCheckRvTime = 0;
    std::string shownValue, shownCost, shownLevel;
    bool offersVideo = false;
};
