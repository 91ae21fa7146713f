/*
 * Drives one upgrade button from the two values handed to Display. UpdateDisplay then chooses
 * between the price and the video offer, again each second and after each money message. A click
 * publishes a spending request, and the answer either upgrades the current value or, if payment is
 * refused, may ask for a video. The count of free upgrades and the blocking time live in the
 * per-run Shared record, so an upgrade on one button also holds back the video offer on the
 * others.
 */
#include "game/levels/upgrades/character_characteristic_button.h"

#include <cmath>

#include "engine/base/format.h"
#include "engine/base/per_run.h"
#include "engine/platform/application.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/core/game_level.h"
#include "game/core/messages.h"
#include "game/core/profile/profile.h"
#include "game/core/sound/sound_play_service.h"
#include "game/core/sound/sounds.h"
#include "game/levels/upgrades/upgradable_value.h"
#include "game/services/integration.h"

namespace {

// The designer's formats hold "{0}"; fmt counts from 0 too.
std::string Fill(const std::string& format, const std::string& value) {
    std::string text = format;
    // The search goes on behind the inserted text, so a value that itself holds "{0}" cannot make
    // the loop endless.
    for (size_t at = text.find("{0}"); at != std::string::npos; at = text.find("{0}", at + value.size()))
        text.replace(at, 3, value);
    return text;
}

std::string Plain(float value) {
    // A value within 0.0001 of a whole number is shown without a fraction: 12.00001 gives "12",
    // while 12.5 stays "12.5".
    return std::abs(value - std::round(value)) < 1e-4f ? fmt::format("{}", static_cast<int>(std::round(value)))
                                                       : fmt::format("{}", value);
}

}  // namespace

// From 10000 to 99999 one decimal is kept and a trailing ".0" cut: 12345 gives "12.3K" and 10000
// gives "10K". Above that, integer division drops the last three digits and the rest is formatted
// again, so 1234567 gives "1234K" and 123456789 gives "123KK".
std::string CharacterCharacteristicButton::FormatNumber(int num) {
    if (num > 99999) return FormatNumber(num / 1000) + "K";
    if (num < 10000) return fmt::format("{}", num);
    std::string text = fmt::format("{:.1f}", static_cast<double>(num) / 1000);
    if (text.ends_with(".0")) text.resize(text.size() - 2);
    return text + "K";
}

void CharacterCharacteristicButton::Start() { Init(); }

void CharacterCharacteristicButton::Init() {
    // Init is public and Start calls it too; the flag keeps the handlers from being added twice.
    if (isInited) return;
    isInited = true;
    GameLevel::Subscribe<GameMessages::MoneyReceivedNotification>(this, &CharacterCharacteristicButton::UpdateDisplay);
    GameLevel::Subscribe<GameMessages::ReturnToMenuIntention>(this, &CharacterCharacteristicButton::OnReturnToMenu);
    if (Button* face = button) face->OnClicked.Add(this, &CharacterCharacteristicButton::Clicked);
}

void CharacterCharacteristicButton::Display(std::shared_ptr<UpgradableValue> currentValue,
                                            std::shared_ptr<UpgradableValue> nextValue) {
    currentCharacteristicLevel = std::move(currentValue);
    nextCharacteristicLevel = std::move(nextValue);
    // Both values are dereferenced from here on, so neither may be null.
    const UpgradableValue& current = *currentCharacteristicLevel;
    // With the default base 1 and factor 0.1, a value of 5 shows as (1 + 0.5) * 100, that is
    // "150%".
    shownValue = displayPercent ? fmt::format("{:.0f}%", (percentBase + percentFactor * current.Value()) * 100)
                                : Fill(currentAmountDisplayFormat, Plain(current.Value()));
    // The price is the next level's, while the value and level shown are the current ones.
    shownCost = Fill(currentCostDisplayFormat, FormatNumber(static_cast<int>(nextCharacteristicLevel->UpgradeCost())));
    // Levels count from 0 inside and from 1 on the label.
    shownLevel = Fill(currentLevelDisplayFormat, std::to_string(current.Level() + 1));
    if (Label* label = currentDisplay) label->text = shownValue;
    if (Label* label = costDisplay) label->text = shownCost;
    if (Label* label = currentLevelDisplay) label->text = shownLevel;
    UpdateDisplay();
}

bool CharacterCharacteristicButton::CanBuy() const {
    return nextCharacteristicLevel &&
           nextCharacteristicLevel->UpgradeCost() <= static_cast<float>(Profile::Money.Get());
}

CharacterCharacteristicButton::Shared& CharacterCharacteristicButton::Statics() { return PerRun<Shared>(); }

bool CharacterCharacteristicButton::IsVideoAllowed() const {
    if (Time::Now() < Statics().blockRvUntillTime || Statics().availableFreeUpgrades <= 0) return false;
    return Application::IsEditor() ? editorRvAvailability : true;
}

void CharacterCharacteristicButton::UpdateDisplay() {
    // Until Display has been called there is no price to judge by, so the button stays as it is.
    if (!nextCharacteristicLevel) return;
    if (Button* face = button) face->SetInteractable(true);
    const bool canPay = CanBuy();
    const bool rvAllowed = IsVideoAllowed() && (Application::IsEditor() || Integration::IsRvAvailable());
    if (Image* face = upgradeButton) face->gradient = canPay ? upgradeButtonDefaultColor : upgradeButtonDisabledColor;
    if (Label* label = costDisplay) label->color = canPay ? costColor : costDisabledColor;
    // Money comes first: the video is offered only to a player who cannot pay, and the two roots
    // are never switched on together.
    offersVideo = !canPay && rvAllowed;
    if (GameObject* money = forMoneyRoot) money->SetActive(!offersVideo);
    if (GameObject* video = forRVRoot) video->SetActive(offersVideo);
}

void CharacterCharacteristicButton::Update() {
    // The block runs out by the clock, without a message, so the state is checked again about once
    // a second.
    if (Time::Now() - lastCheckRvTime <= 1) return;
    lastCheckRvTime = Time::Now();
    UpdateDisplay();
}

void CharacterCharacteristicButton::Clicked() {
    if (!nextCharacteristicLevel) return;
    // The subscription lasts only for the Publish call. The answer must therefore arrive within
    // that call, and the results of other buttons' requests do not upgrade this one.
    GameLevel::Subscribe(this, &CharacterCharacteristicButton::OnSpendMoneyResult);
    GameLevel::Publish(
        GameMessages::SpendMoneyRequest{.amount = static_cast<int>(nextCharacteristicLevel->UpgradeCost())});
    GameLevel::Unsubscribe(this, &CharacterCharacteristicButton::OnSpendMoneyResult);
}

void CharacterCharacteristicButton::OnSpendMoneyResult(const GameMessages::SpendMoneyResult& result) {
    if (result.isValid) {
        UpgradeCharacteristic();
        return;
    }
    if (!IsVideoAllowed()) return;
    // The video may end after the button is gone, so the callback holds a Ref and tests it before
    // use.
    Ref<CharacterCharacteristicButton> self = this;
    GameLevel::Publish(GameMessages::RequestRv{
        .SuccessCallback =
            [self] {
                if (self) self->OnRVSuccess();
            },
        .ClosedCallback = {},
        .Placement = "UPGRADE",
    });
}

void CharacterCharacteristicButton::OnRVSuccess() {
    // Counted only on success, so a video that is not completed uses up no free upgrade.
    --Statics().availableFreeUpgrades;
    Statics().blockRvUntillTime = Time::Now() + 2;
    UpgradeCharacteristic();
}

void CharacterCharacteristicButton::UpgradeCharacteristic() {
    Statics().blockRvUntillTime = Time::Now() + 2;
    // The local copy keeps the value alive: its event can lead to a new Display call, which
    // replaces the member while Upgrade is still running.
    const std::shared_ptr<UpgradableValue> current = currentCharacteristicLevel;
    // Upgrade moves the level and fires the event, but leaves the number and price alone; the
    // listener saves the level and builds new values.
    current->Upgrade(current->Level() + 1);
    const CommonGameSounds& sounds = SoundPlayService::CommonGameSounds();
    if (sounds.cashPay) sounds.cashPay->Play(1);
    if (sounds.upgrade) sounds.upgrade->Play(1);
    UpdateDisplay();
}

void CharacterCharacteristicButton::OnReturnToMenu() {
    Statics().availableFreeUpgrades = 3;
    Statics().blockRvUntillTime = Time::Now() + 2;
    UpdateDisplay();
}
