// The money counter of the top bar. In the menu it has its "+" buttons and the gems beside it; in a
// fight the gems sit below it and the buttons rest.
#pragma once

#include <string>
#include <vector>

#include "game/core/screens/screen_base.h"

class Button;
class Label;
class LayoutAutoRebuilder;

// 9999, then 12.3K up to 99999 (which reads 100K), then thousands of that: 123K, 1000K, 12.3KK.
std::string FormatNumber(int number);

class MoneyDisplayScreen : public ScreenBase {
public:
    Ref<Label> moneyLabel;
    // "{0}" is the number; its digits keep one width, so a count that runs up does not shake.
    std::string format = "<mspace=0.5em>{0}</mspace>";
    Ref<LayoutAutoRebuilder> rebuilder;
    Ref<GameObject> gemsLabelHorizontal, gemsLabelVertical;
    std::vector<Ref<Button>> plusButtons;
    std::vector<Ref<GameObject>> plusIcons;

    float CurrentDisplayedValue() const { return currentDisplayedValue; }

private:
    void Start() override;
    void Update() override;

    Routine StartLayout();
    void ApplyLayout(bool isFight);
    void ShowMoney();

    float currentDisplayedValue = 0;
};
