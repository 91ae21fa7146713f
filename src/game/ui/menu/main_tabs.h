// The two tabs inside the main menu: the hero's upgrades and the lootbox slots.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/graphic.h"

class Button;
class Image;

class MainTab : public Component {
public:
    Event<MainTab*> OnClicked;
    Ref<Button> button;
    Ref<Image> buttonImage;
    Ref<GameObject> root;                       // the tab's content
    std::vector<Ref<GameObject>> notification;  // together, the badge

    void SetNotificationEnabled(bool enabled);

private:
    void Wake() override;
};

class MainTabs : public Component {
public:
    std::vector<Ref<MainTab>> tabs;
    UiGradient selectedColor, defaultColor;

    MainTab* CurrentTab() const { return currentTab; }

private:
    void Wake() override;
    void OnTabClicked(MainTab* clicked);

    Ref<MainTab> currentTab;
};
