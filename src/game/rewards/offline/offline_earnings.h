// Money earned while the game was closed: the hero's earnings per hour for the hours away, at most
// eight, on the UTC wall clock. At start a button offers it; the popup takes it once, twice for a
// video (half before the video, half after), or twice for gems. The time of leaving is stored whenever
// the game goes to the background or quits, and with every claim, never at start.
#pragma once

#include <string>

#include "engine/base/event.h"
#include "engine/scene/component.h"

class Button;
class Label;
class ScreenBase;
class SkipRvButton;

namespace GameMessages {
struct PlayerCharacteristicsUpdate;
}

class OfflineEarnings : public Component {
public:
    static inline Event<> OnClaimed;
    static bool IsClaimAvailable() { return isClaimAvailable; }

    int maxHours = 8;
    Ref<Button> claimButton;
    Ref<Button> doubleButton;
    Ref<SkipRvButton> skipRvButton;
    Ref<ScreenBase> menu;  // the popup
    Ref<Label> amountLabel;
    Ref<Button> openPopupButton;
    Ref<Label> buttonAmountText;

    int EarnAmount() const { return earnAmount; }

    void OpenPopup();
    void Claim();
    void DoubleClaim();
    void OnDoubleRequest();
    // For the debug tools: as if the player left that many hours ago.
    static void SetHours(float hours);
    static void Save();

    // 950, 1.2K, 100K, 1.5KK.
    static std::string FormatNumber(int num);
    static int Earned(double hoursAway, int perHour, int maxHours);

private:
    void Wake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnCharacteristics(const GameMessages::PlayerCharacteristicsUpdate& update);
    void OnApplicationPause(bool paused);

    int earningsAmountPerHour = 0;
    int earnAmount = 0;
    double nextRVCheckTime = 0;
    static inline bool isClaimAvailable = false;
};
