#include "game/ui/menu/main_tabs.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"

void MainTab::Wake() {
    button->OnClicked.Add(this, [this] { OnClicked(this); });
    SetNotificationEnabled(false);
}

void MainTab::SetNotificationEnabled(bool enabled) {
    for (GameObject* part : notification)
        if (part) part->SetActive(enabled);
}

void MainTabs::Wake() {
    for (MainTab* tab : tabs) tab->OnClicked.Add(this, &MainTabs::OnTabClicked);
}

// The clicked tab's content is switched on again even when it was already the current one.
void MainTabs::OnTabClicked(MainTab* clicked) {
    for (MainTab* tab : tabs) {
        tab->root->SetActive(false);
        tab->buttonImage->gradient = defaultColor;
    }
    clicked->root->SetActive(true);
    clicked->buttonImage->gradient = selectedColor;
    currentTab = clicked;
}
