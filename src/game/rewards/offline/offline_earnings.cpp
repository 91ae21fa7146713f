/*
 * Works out once, in Start, what the time since the stored moment of leaving is worth, then offers
 * and pays that amount. The hourly rate arrives by message and has to be there before Start, or
 * the amount comes out as 0. Every way of claiming adds the money, stores a new time, hides the
 * popup and its button, and raises OnClaimed. The availability flag is static, so other code can
 * ask without holding the component.
 */
#include "game/rewards/offline/offline_earnings.h"

#include <algorithm>
#include <cmath>

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/platform/application.h"
#include "engine/scene/clock.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/core/game_level.h"
#include "game/core/messages.h"
#include "game/core/profile/profile.h"
#include "game/core/screens/screen_base.h"
#include "game/levels/upgrades/upgradable_value.h"
#include "game/rewards/money/money_spawner.h"
#include "game/rewards/shop/skip_rv_button.h"
#include "game/services/integration.h"

namespace {

void SetShown(Component* component, bool shown) {
    if (component) component->object->SetActive(shown);
}

// None when the game never left, or the stored time can't be read.
std::optional<JsonDateTime> StoredLastEntry() {
    if (!Profile::LastEntryTime.HasValue()) return std::nullopt;
    // An unreadable time counts as none stored, so the start goes on without earnings.
    try {
        const JsonDateTime stored = Profile::LastEntryTime.Get();
        if (stored.value != JsonDateTime::kMinValue) return stored;
    } catch (const std::exception& error) {
        Log::Error("The time of leaving can't be read, so nothing was earned offline: {}", error.what());
    }
    return std::nullopt;
}

}  // namespace

// Each further K comes from a recursive call on whole thousands: 123456 gives 123K, and 1250000
// becomes 1250 and then 1.3KK. The integer division drops the rest, so 100999 reads 100K.
std::string OfflineEarnings::FormatNumber(int num) {
    if (num >= 100000) return FormatNumber(num / 1000) + "K";
    // One decimal at most, a half rounding up as it is written: 1250 reads 1.3K.
    if (num >= 1000) return FormatTrimmed(num / 1000.0, 1) + "K";
    return std::to_string(num);
}

// With 150 per hour, 2.5 hours earn 375 and 12 hours with a limit of 8 earn 1200. A clock set back
// gives negative hours and so 0. Fractions of a coin are dropped, and maxHours must not be
// negative.
int OfflineEarnings::Earned(double hoursAway, int perHour, int maxHours) {
    const float clamped = std::clamp(static_cast<float>(hoursAway), 0.0f, static_cast<float>(maxHours));
    return static_cast<int>(clamped * static_cast<float>(perHour));
}

void OfflineEarnings::Wake() {
    // Subscribed in Wake so that a rate published before Start is not missed.
    GameLevel::Subscribe(this, &OfflineEarnings::OnCharacteristics);
    if (claimButton) claimButton->OnClicked.Add(this, &OfflineEarnings::Claim);
    if (doubleButton) doubleButton->OnClicked.Add(this, &OfflineEarnings::OnDoubleRequest);
    if (skipRvButton) skipRvButton->OnRvSkiped.Add(this, &OfflineEarnings::DoubleClaim);
    if (openPopupButton) openPopupButton->OnClicked.Add(this, &OfflineEarnings::OpenPopup);
    Application::OnPause().Add(this, &OfflineEarnings::OnApplicationPause);
    Application::OnQuit().Add(this, [] { Save(); });
}

// The static flag outlives the component and would otherwise go on announcing a claim nobody can
// take.
void OfflineEarnings::OnDestroy() { isClaimAvailable = false; }

void OfflineEarnings::OnCharacteristics(const GameMessages::PlayerCharacteristicsUpdate& update) {
    // An update without earnings keeps the last known rate.
    if (update.CurrentEarnings) earningsAmountPerHour = static_cast<int>(update.CurrentEarnings->Value());
}

void OfflineEarnings::Start() {
    // Hidden and zeroed first, so that the early return below leaves nothing on offer.
    if (menu) menu->Hide();
    SetShown(openPopupButton.Get(), false);
    earnAmount = 0;
    isClaimAvailable = false;
    const std::optional<JsonDateTime> stored = StoredLastEntry();
    if (!stored) return;
    const JsonDateTime lastEntry = *stored;
    const JsonDateTime now = JsonDateTime::UtcNow();
    const double hours = now.SecondsSince(lastEntry) / 3600;
    earnAmount = Earned(hours, earningsAmountPerHour, maxHours);
    if (Application::IsDevelopmentBuild())
        Log::Info("[Offline Earnings] Earn Amount: {}, hours: {}, now: {}, lastEntry: {}", earnAmount,
                  std::clamp(static_cast<float>(hours), 0.0f, static_cast<float>(maxHours)), now.value,
                  lastEntry.value);
    // A short absence can round down to 0, and then the button stays hidden.
    isClaimAvailable = earnAmount > 0;
    SetShown(openPopupButton.Get(), isClaimAvailable);
    const std::string text = FormatNumber(earnAmount);
    if (amountLabel) amountLabel->text = text;
    if (buttonAmountText) buttonAmountText->text = text;
}

void OfflineEarnings::Update() {
    // Availability is polled once a second rather than every frame; the initial 0 lets the check
    // run as soon as the clock allows.
    if (Time::Now() < nextRVCheckTime) return;
    if (doubleButton) doubleButton->SetInteractable(Integration::IsRvAvailable());
    nextRVCheckTime = Time::Now() + 1;
}

void OfflineEarnings::OpenPopup() {
    if (menu) menu->Show();
}

// The money and the new time of leaving reach the save in the same frame's commit: a game killed after a
// claim must not find the same hours unpaid at its next start.
void OfflineEarnings::Claim() {
    // earnAmount is left standing after the payment, because the video callback in OnDoubleRequest
    // pays it a second time.
    MoneyReceiver::AddMoney(earnAmount);
    Save();
    if (menu) menu->Hide();
    SetShown(openPopupButton.Get(), false);
    isClaimAvailable = false;
    OnClaimed();
}

void OfflineEarnings::DoubleClaim() {
    MoneyReceiver::AddMoney(2 * earnAmount);
    Save();
    // With the amount at 0, a video callback that arrives later stops at its own check and pays
    // nothing more.
    earnAmount = 0;
    if (menu) menu->Hide();
    SetShown(openPopupButton.Get(), false);
    isClaimAvailable = false;
    OnClaimed();
}

void OfflineEarnings::OnDoubleRequest() {
    // Paid at once: a video that never comes back still leaves the single amount.
    Claim();
    // The callback may run after this component is destroyed, so it holds a Ref it can test
    // instead of a bare pointer.
    Ref<OfflineEarnings> self = this;
    // For 500 earned, 500 are paid before the video and 500 on success, and the zero afterwards
    // makes a repeated callback harmless. The second Claim also stores the time and raises
    // OnClaimed again, so listeners hear two claims.
    GameLevel::Publish(GameMessages::RequestRv{.SuccessCallback =
                                                   [self] {
                                                       if (!self || self->earnAmount == 0) return;
                                                       self->Claim();
                                                       self->earnAmount = 0;
                                                   },
                                               .ClosedCallback = [] {},
                                               .Placement = "OFFLINE_EARNINGS"});
}

void OfflineEarnings::OnApplicationPause(bool paused) {
    // Coming back to the foreground stores nothing and computes no new amount.
    if (paused) Save();
}

void OfflineEarnings::Save() {
    Profile::LastEntryTime.Set(JsonDateTime::UtcNow());
    if (Application::IsDevelopmentBuild()) Log::Info("[Offline Earnings] Save");
}

void OfflineEarnings::SetHours(float hours) {
    // Three hours move the stored time back by 10800 seconds. The amount changes only when Start
    // reads it, and a Save before then replaces it.
    Profile::LastEntryTime.Set(JsonDateTime::UtcNow().AddSeconds(-hours * 3600.0));
}
