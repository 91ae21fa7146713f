// Opens the shop at the section that a request names: gems, cash or the top.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/core/messages/economy_messages.h"

class BottomMenuTab;
class ScrollView;
class UiRect;

class UiHelperService : public Component {
public:
    struct ShopObjectsBinding {
        ShopPosition Position = ShopPosition::TOP;
        Ref<UiRect> Rect;  // the section inside the scroll's content
    };

    Ref<BottomMenuTab> ShopTabButton;
    Ref<ScrollView> ShopScrollRect;
    std::vector<ShopObjectsBinding> objectsBindings;

    void ScrollShopToPosition();

private:
    void Start() override;
    void OnOpenShop(const GameMessages::OpenShop& message);

    Ref<UiRect> defaultScrollSnapTarget;
};

// Keeps a rectangle on one of two layouts, chosen by whether an object is switched on.
class TapToPlayDynamic : public Component {
public:
    Ref<UiRect> target1, target2;
    Ref<GameObject> signalGO;
    Ref<UiRect> rectTransform;

private:
    void Update() override;
};

// Opens the terms of use.
class TermsOfUsageButton : public Component {
public:
    void OpenTermsOfUsage();
};
