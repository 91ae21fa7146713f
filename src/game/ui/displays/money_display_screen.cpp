/*
 * Shortens numbers for the counters and keeps the money label and the top bar's arrangement
 * current. The money is polled every frame, and the label is written only when its text differs,
 * so an unchanged sum asks for no layout work. Messages switch between the menu and fight
 * arrangements, and Start picks the one that already applies.
 */
#include "game/ui/displays/money_display_screen.h"

#include <cmath>

#include "engine/base/format.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/core/game_level.h"
#include "game/core/messages.h"
#include "game/levels/progress/gameplay_control_service.h"
#include "game/rewards/money/money_spawner.h"
#include "game/ui/layout/layout_auto_rebuilder.h"

std::string FormatNumber(int number) {
    if (number < 10000) return fmt::format("{}", number);
    if (number < 100000) {
        // Tenths of a thousand, a half going up, and no ".0": 12345 is 12.3K, 12350 is 12.4K, 99999 is 100K.
        // Counted in whole numbers, as 12.35 has no exact double to round.
        const int tenths = (number + 50) / 100;
        return (tenths % 10 == 0 ? fmt::format("{}", tenths / 10) : fmt::format("{}.{}", tenths / 10, tenths % 10)) +
               "K";
    }
    // Each pass cuts off three digits, without rounding, and adds one K: 1234567 becomes 1234K,
    // while 12345678 passes 12345 down and comes back as 12.3KK.
    return FormatNumber(number / 1000) + "K";
}

void MoneyDisplayScreen::Start() {
    currentDisplayedValue = static_cast<float>(MoneyReceiver::CurrentMoney());
    GameLevel::Subscribe<GameMessages::ReturnToMenuIntention>(this, [this] { ApplyLayout(false); });
    GameLevel::Subscribe<GameMessages::LevelStartedNotification>(this, [this] { ApplyLayout(true); });
    ApplyLayout(GameplayControlService::IsLevelStarted());
    ShowMoney();
    StartRoutine(StartLayout());
}

Routine MoneyDisplayScreen::StartLayout() {
    co_await EndOfFrame();
    if (rebuilder) rebuilder->ScheduleRebuilding();
}

// The two gems labels are alternatives, so they take opposite states. Switching them changes the
// row's size, hence the rebuild at the end.
void MoneyDisplayScreen::ApplyLayout(bool isFight) {
    for (GameObject* icon : plusIcons)
        if (icon) icon->SetActive(!isFight);
    for (Button* button : plusButtons)
        if (button) button->SetInteractable(!isFight);
    if (gemsLabelHorizontal) gemsLabelHorizontal->SetActive(!isFight);
    if (gemsLabelVertical) gemsLabelVertical->SetActive(isFight);
    if (rebuilder) rebuilder->ScheduleRebuilding();
}

void MoneyDisplayScreen::Update() { ShowMoney(); }

void MoneyDisplayScreen::ShowMoney() {
    currentDisplayedValue = static_cast<float>(MoneyReceiver::CurrentMoney());
    const std::string number = FormatNumber(static_cast<int>(std::lround(currentDisplayedValue)));
    std::string text = format;
    // A plain search fills in the first placeholder and leaves the tags around it untouched. A
    // format without one is shown as it stands.
    if (const auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, number);
    if (moneyLabel->text != text) {
        moneyLabel->text = text;
        if (rebuilder) rebuilder->ScheduleRebuilding();
    }
}
