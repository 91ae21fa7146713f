/*
 * Fills and fits the privacy window and stores the player's acceptance. Wake writes the texts and
 * button handlers into both variants, and FitToScreen, run at Start and on each change of
 * orientation or screen size, shows the one that suits the width. The controller never closes the
 * window: accepting only stores flags through PrivacyPolicyService, whose waiting routine sees
 * them and destroys it.
 */
#include "game/services/sdk/privacy/privacy_policy_controller.h"

#include "engine/platform/screen.h"
#include "game/services/sdk/privacy/privacy_policy_service.h"
#include "game/services/sdk/privacy/privacy_policy_texts.h"
#include "game/services/sdk/quorvale.h"
#include "game/services/sdk/settings/settings.h"
#include "game/services/sdk/utility/screen_utility.h"

namespace QuorvaleSDK {

namespace {

constexpr float kPointsPerInch = 160;
constexpr float kPhoneHeightPoints = 640;  // of a common phone, whose window the portrait layout is sized for

PrivacyPolicyService& Service() { return Quorvale::ServiceLocator().Require<PrivacyPolicyService>(); }

// Without a consent form to follow, the default text. With one, a player who accepted the window
// in the past is told why it is back, and a new player gets the plain text for the form.
const std::string& Description(const PrivacyPolicyTexts& texts) {
    if (!Service().IsTcfGdprNeeded()) return texts.DefaultDescription;
    return Service().IsGdprAccepted() ? texts.DefaultToTcfDescription : texts.TcfDescription;
}

}  // namespace

void PrivacyWindowView::UpdateViewSize() {
    Vec2 size = Frame().Size() * sizeRelativeToScreen;
    // Each axis is capped by itself. A frame of 805 by 601 at 0.9 gives 724.5 by 540.9; with a
    // maxSize of 640 by 0 that becomes 640 by 540.9, and 640 by 540 once truncated.
    for (const int axis : {0, 1})
        if (maxSize[axis] > 0) size[axis] = std::min(size[axis], maxSize[axis]);
    popupRect->SetSize(glm::trunc(size));
}

void PrivacyPolicyController::Wake() {
    auto& screen = Quorvale::ServiceLocator().Require<ScreenOrientationService>();
    screen.OnOrientationChanged.Add(this, &PrivacyPolicyController::FitToScreen);
    screen.OnScreenSizeChanged.Add(this, &PrivacyPolicyController::FitToScreen);
    // Both are filled, though one is shown, as turning the device may switch to the other.
    Fill(*portraitWindow);
    Fill(*landscapeWindow);
}

void PrivacyPolicyController::Fill(PrivacyWindowView& view) {
    const PrivacyPolicyTexts texts = PrivacyPolicyTexts::Current();
    view.headerText->text = texts.Header;
    view.descriptionText->text = Description(texts);
    view.privacyLinkText->text = texts.PrivacyPolicyLinkText;
    view.termsLinkText->text = texts.TermsOfUseLinkText;
    view.acceptButtonText->text = texts.AcceptButton;
    const Sprite appIcon(Settings::Instance().AppIconTexture);
    view.iconSource->sprite = appIcon ? appIcon : defaultIcon;

    view.acceptButton->OnClicked.Add(this, &PrivacyPolicyController::AcceptPrivatePolicy);
    view.privacyLinkButton->OnClicked.Add(this, [] { Service().OpenPrivacyPolicyLink(); });
    view.termsLinkButton->OnClicked.Add(this, [] { Service().OpenTermsOfUseLink(); });
}

void PrivacyPolicyController::FitToScreen() {
    // A portrait screen shorter than a phone's in points, as a tablet's is, shows the window smaller, with the
    // margins that it has on a phone, rather than reaching the screen's edges.
    const Vec2 screen(Screen::Size());
    float scale = Screen::Dpi() / kPointsPerInch;
    // At 320 dpi the scale is 2. A screen of 800 by 1200 allows only 1200 / 640 = 1.875 and gets
    // that; one of 1080 by 1920 would allow 3 and stays at 2.
    if (screen.y > screen.x) scale = std::min(scale, screen.y / kPhoneHeightPoints);
    canvas->fixedScale = scale;
    canvas->FitToScreen();

    const ScreenInsets insets = ScreenUtility::GetScreenInsets();
    // Pixels become fractions of the screen: a top inset of 120 on a height of 2400 puts the upper
    // anchor at 0.95. The zero offsets then leave the rect exactly on its anchors.
    safeAreaRect->SetAnchors(Vec2(insets.Left, insets.Bottom) / screen, 1.0f - Vec2(insets.Right, insets.Top) / screen);
    safeAreaRect->SetOffsets(Vec2(0), Vec2(0));

    // Measured after the canvas has its new scale, since the width is compared in points. At the
    // default limit, 480 is still portrait and 481 is landscape.
    const bool isWide = safeAreaRect->Size().x >= landscapeStartWidth;
    (isWide ? landscapeWindow : portraitWindow)->UpdateViewSize();
    portraitWindow->object->SetActive(!isWide);
    landscapeWindow->object->SetActive(isWide);
}

void PrivacyPolicyController::AcceptPrivatePolicy() {
    Service().AcceptPrivacyPolicy();
    // Stored only when the form is needed now. A player who accepts without it keeps this flag
    // unset, and so sees the window again if the form is needed later.
    if (Service().IsTcfGdprNeeded()) Service().AcceptTcfPrivacyPolicy();
}

}  // namespace QuorvaleSDK
