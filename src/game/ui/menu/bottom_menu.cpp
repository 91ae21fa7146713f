/*
 * Runs the tab bar. A tab works out its lock each time it is enabled, and a click on it clears its
 * badge, plays the sound and raises an event that the screen handles by index. The screen lets one
 * tab be open at a time, and before the first one opens it notes whether the menu and which popup
 * were showing. That note lasts while the player moves from tab to tab and is used when the bar
 * closes.
 */
#include "game/ui/menu/bottom_menu.h"

#include "engine/base/format.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/core/sound/sound_play_service.h"
#include "game/levels/progress/gameplay_control_service.h"

namespace {
void PlayClick() { SoundPlayService::CommonGameSounds().buttonClick->Play(); }
}  // namespace

bool BottomMenuTab::IsLocked() const {
    if (notImplemented) return true;
    if (unlockLevel <= 0) return false;
    // With unlockLevel 4, index 3 is still locked and index 4 is open; the label adds one and
    // reads "LV. 5".
    return GameplayControlService::CurrentLevelIndex() < unlockLevel;
}

void BottomMenuTab::Start() {
    if (notificationObject) notificationObject->SetActive(false);
    if (!button) button = object->Get<Button>();
    if (!notImplemented) button->OnClicked.Add(this, &BottomMenuTab::OnClick);
}

void BottomMenuTab::OnEnable() {
    // Looked up here as well as in Start, so neither depends on the other having run first.
    if (!button) button = object->Get<Button>();
    const bool locked = IsLocked();
    if (buttonIcon) buttonIcon->object->SetActive(!locked);
    if (lockIconObject) lockIconObject->SetActive(locked);
    button->SetInteractable(!locked);
    if (buttonImage) buttonImage->color = locked ? lockButtonColor : kWhite;
    if (nameLabel)
        nameLabel->text = notImplemented ? "SOON" : locked ? fmt::format("LV. {}", unlockLevel + 1) : buttonName;
}

void BottomMenuTab::Update() {
    // Runs each frame, so a badge lit from elsewhere while the tab is open goes out again.
    if (isSelected) SetNotificationState(false, 0);
}

void BottomMenuTab::OnClick() {
    SetNotificationState(false, 0);
    PlayClick();
    OnClicked();
}

void BottomMenuTab::SetSelected(bool selected) {
    isSelected = selected;
    if (buttonImage) buttonImage->gradient = selected ? selectedGradient : defaultGradient;
}

void BottomMenuTab::SetNotificationState(bool state, int count) {
    if (!notificationObject) return;
    notificationObject->SetActive(state);
    if (notificationLabel) notificationLabel->text = fmt::format("{}", count);
}

void BottomMenuScreen::Init() {
    backButton->object->SetActive(false);
    backButton->OnClicked.Add(this, &BottomMenuScreen::OnBackClicked);
    for (int i = 0; i < static_cast<int>(tabs.size()); ++i) {
        BottomMenuTab& tab = *tabs[i];
        // The index is captured by value, since the loop moves on long before a click arrives.
        tab.OnClicked.Add(this, [this, i] { OnTabClicked(i); });
        if (ScreenBase* screen = tab.screen) {
            screen->Init();
            screen->Hide();
        }
        if (Button* close = tab.closeButton) close->OnClicked.Add(this, &BottomMenuScreen::OnBackClicked);
    }
}

// Handles opening, switching and closing in one pass: the loop closes each tab but the one to
// open, and a click on a tab whose screen already shows finds none to open, which closes the bar.
void BottomMenuScreen::OnTabClicked(int index) {
    // Noted only when no tab is open. On a switch from one tab to another the menu may already be
    // hidden by the first, and noting it again would lose what to bring back.
    if (!lastTab) {
        isMainMenuLastShowed = mainMenuScreen->IsShowed;
        lastPopup = nullptr;
        for (ScreenBase* popup : otherPopups)
            if (popup && popup->IsShowed) {
                lastPopup = popup;
                break;
            }
    }
    const BottomMenuTab* previous = lastTab;
    backButton->object->SetActive(false);

    BottomMenuTab* opened = nullptr;
    for (int j = 0; j < static_cast<int>(tabs.size()); ++j) {
        BottomMenuTab& tab = *tabs[j];
        // A tab without a screen passes this test on every click, so it opens again and never
        // closes by its own button.
        if (j == index && !(tab.screen && tab.screen->IsShowed)) {
            opened = &tab;
            continue;
        }
        if (tab.screen) tab.screen->Hide();
        tab.SetSelected(false);
    }

    if (opened) {
        if (opened->screen) opened->screen->Show();
        opened->SetSelected(true);
        // The back button stands in for tabs that have no close button of their own.
        if (!opened->closeButton) backButton->object->SetActive(true);
        if (!opened->isPopup) mainMenuScreen->Hide();
        if (ScreenBase* popup = lastPopup) popup->Hide();
    } else {
        // A popup tab leaves the menu as the bar found it.
        if (!previous || !previous->isPopup || isMainMenuLastShowed) mainMenuScreen->Show();
        if (ScreenBase* popup = lastPopup) popup->Show();
        lastPopup = nullptr;
    }
    lastTab = opened;
}

void BottomMenuScreen::OnBackClicked() {
    backButton->object->SetActive(false);
    for (BottomMenuTab* tab : tabs) {
        if (tab->screen) tab->screen->Hide();
        tab->SetSelected(false);
    }
    PlayClick();
    // Shows the menu only if it was up before the bar opened and is hidden now; a menu left
    // standing behind a popup tab isn't shown a second time.
    if (!mainMenuScreen->IsShowed && isMainMenuLastShowed) mainMenuScreen->Show();
    if (ScreenBase* popup = lastPopup) popup->Show();
    lastPopup = nullptr;
    // With no last tab, the next click notes the menu and popups afresh.
    lastTab = nullptr;
}
