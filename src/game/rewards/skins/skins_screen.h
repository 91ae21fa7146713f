// The skins tab: a card for each skin. Tapping an available skin wears it; tapping a locked one asks
// for a video towards it. A hidden skin has no card until it is available.
#pragma once

#include <string>

#include "engine/scene/template.h"
#include "game/core/screens/screen_base.h"

class Button;
class Image;
class Label;
class Skin;
class SkinsManager;
class VirtualCamera;

class SkinCard : public Component {
public:
    Event<SkinCard&> OnClicked;

    Ref<Button> button;
    Ref<Image> iconImage;
    Ref<GameObject> infoTextBackground;
    Ref<Label> infoText;
    Ref<GameObject> rvIcon;
    Ref<GameObject> selection;
    Ref<GameObject> lockedBackground;
    Color lockedIconColor{0.25f, 0.27f, 0.4f, 1};

    Skin* CurrentSkin() const { return skin.Get(); }
    void DisplaySkin(Skin& shown);
    void UpdateDisplay();
    void Select(bool selected);
    void EnableInfoText();
    void DisableInfoText();
    void SetInfoText(const std::string& text);
    void ShowVideoIcon(bool shown);

private:
    void Wake() override;
    void ButtonClicked();

    Ref<Skin> skin;
};

class SkinsScreen : public ScreenBase {
public:
    Template<SkinCard> skinCardTemplate;
    Ref<GameObject> cardsParent;
    Ref<SkinsManager> skinsManager;
    Ref<VirtualCamera> screenCam;
    int priority = 100;

    const std::vector<Ref<SkinCard>>& Cards() const { return skinCards; }
    void Show(float duration = -1, float delay = -1) override;
    void Hide(float duration = -1, float delay = -1) override;

private:
    void Wake() override;
    void Rebuild();
    void DestroyCards();
    void OnCardClicked(SkinCard& card);

    std::vector<Ref<SkinCard>> skinCards;
};
