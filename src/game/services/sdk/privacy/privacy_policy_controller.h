// The privacy window. It is laid out in points, in a portrait and a landscape variant.
#pragma once

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace QuorvaleSDK {

class PrivacyWindowView : public UiComponent {
public:
    Ref<Button> acceptButton, privacyLinkButton, termsLinkButton;
    Ref<Label> headerText, descriptionText, privacyLinkText, termsLinkText, acceptButtonText;
    Ref<Image> iconSource;
    Ref<UiRect> popupRect;
    Vec2 sizeRelativeToScreen{1};
    Vec2 maxSize{0};  // 0 is no limit

    void UpdateViewSize();
};

class PrivacyPolicyController : public Component {
public:
    Ref<Canvas> canvas;
    Ref<UiRect> safeAreaRect;
    Ref<PrivacyWindowView> portraitWindow, landscapeWindow;
    float landscapeStartWidth = 481;
    Sprite defaultIcon;

    // What the accept button does.
    void AcceptPrivatePolicy();

private:
    void Wake() override;
    void Start() override { FitToScreen(); }

    void Fill(PrivacyWindowView& view);
    void FitToScreen();
};

}  // namespace QuorvaleSDK
