// The bar of tabs under the menu. A tab opens its screen over the menu (a popup) or in its place;
// clicking the open tab, its close button or the back button closes it, and the menu and any popup
// that the bar covered come back.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/graphic.h"
#include "game/core/screens/screen_base.h"

class Button;
class Image;
class Label;

class BottomMenuTab : public Component {
public:
    Event<> OnClicked;
    Ref<Button> button;
    Ref<Image> buttonImage;
    UiGradient defaultGradient, selectedGradient;
    Ref<Image> buttonIcon;
    Ref<ScreenBase> screen;
    Ref<Button> closeButton;
    bool isPopup = false;
    std::string buttonName;
    Ref<Label> nameLabel;
    Ref<GameObject> lockIconObject;
    Color lockButtonColor = Color::Hex(0x7f86a6);
    // Locked while the level index is below it; 0 or less never locks.
    int unlockLevel = -1;
    Ref<GameObject> notificationObject;
    Ref<Label> notificationLabel;
    // A tab still to come: always locked.
    bool notImplemented = false;

    bool IsSelected() const { return isSelected; }
    bool IsLocked() const;

    void OnClick();
    void SetSelected(bool selected);
    void SetNotificationState(bool state, int count);

private:
    void Start() override;
    void OnEnable() override;
    void Update() override;

    bool isSelected = false;
};

class BottomMenuScreen : public ScreenBase {
public:
    std::vector<Ref<BottomMenuTab>> tabs;
    Ref<ScreenBase> mainMenuScreen;
    Ref<Button> backButton;
    std::vector<Ref<ScreenBase>> otherPopups;

    void Init() override;
    void OnBackClicked();
    BottomMenuTab* LastTab() const { return lastTab; }
    ScreenBase* LastPopup() const { return lastPopup; }

private:
    void OnTabClicked(int index);

    Ref<BottomMenuTab> lastTab;
    bool isMainMenuLastShowed = false;
    Ref<ScreenBase> lastPopup;
};
