/*
 * Fits the interface to the screen's safe area, to an ad banner and to a picture's proportions.
 * The safe area, overlay and banner components remember what they last applied and touch the
 * layout again only when the watched value changes. The picture component works out its size every
 * frame. Positions are mostly anchors, fractions of the screen or parent, so pixel values are
 * divided by the screen's size first.
 */
#include "game/ui/layout/screen_fitting.h"

#include <cmath>

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/platform/application.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"
#include "game/services/integration.h"
#include "game/services/vendors/ad_mediation.h"
#include "game/services/vendors/vendor.h"

namespace {

constexpr float kAnchorTolerance = 1e-5f;
// Pixels are points times dots per inch over this: 50 points at 480 dots per inch are 150 pixels.
constexpr float kPointsPerInch = 160;

bool SameRect(const Rect& a, const Rect& b) { return a.min == b.min && a.max == b.max; }

// The ad mediation's banner for the full width, in points; what a banner usually takes without one.
float BannerHeightPoints(float fallback) {
    const IAdMediation* mediation = PerRun<VendorSlot<IAdMediation>>().installed;
    return mediation ? mediation->AdaptiveBannerHeight(-1) : fallback;
}

}  // namespace

void SafeAreaSetter::Start() { rect = &UiRect::Of(*object); }

void SafeAreaSetter::Update() {
    const Rect area = Screen::SafeArea();
    // The flag forces the first application, even if the area happens to equal the initial value
    // of lastSafeArea.
    if (!applied || !SameRect(area, lastSafeArea)) ApplySafeArea(area);
}

void SafeAreaSetter::ApplySafeArea(Rect area) {
    const Vec2 screen(Screen::Size());
    rect->SetAnchors(area.min / screen, area.max / screen);
    lastSafeArea = area;
    applied = true;
}

void OverlayAnchorsSetter::Start() {
    if (!Target) Target = &UiRect::Of(*object);
    // This holds the lower anchor, not an offset. Apply measures from this starting value each
    // time, so repeated changes do not add up.
    initialOffsetMin = Target->AnchorMin();
    Apply();
}

void OverlayAnchorsSetter::Update() {
    if (glm::distance(SafeAreaRect->AnchorMin(), prevAnchorMin) > kAnchorTolerance ||
        glm::distance(SafeAreaRect->AnchorMax(), prevAnchorMax) > kAnchorTolerance)
        Apply();
}

void OverlayAnchorsSetter::Apply() {
    // If the safe area ends at 0.95 of the height, a lower anchor of 0.9 drops to 0.85. For other
    // positions only the anchors seen are recorded.
    if (Position == OverlayPosition::TOP)
        Target->SetAnchorMin({initialOffsetMin.x, initialOffsetMin.y - (1 - SafeAreaRect->AnchorMax().y)});
    prevAnchorMin = SafeAreaRect->AnchorMin();
    prevAnchorMax = SafeAreaRect->AnchorMax();
}

void BannerOffseter::Start() {
    UpdateOffset(Integration::IsBannerShown());
    if (!Application::IsDevelopmentBuild()) return;
    const IVec2 screen = Screen::Size();
    const float bannerPixels = BannerHeightPoints(bannerHeightPoints) * Screen::Dpi() / kPointsPerInch;
    Log::Info(
        "Screen Width: {0}, Height: {1}, DPI: {2}, banner height: {3}, safe area percent: {4}, iOS scale factor: {5}",
        screen.x, screen.y, ToText(Screen::Dpi()), ToText(bannerPixels),
        ToText(Screen::SafeArea().min.y / static_cast<float>(screen.y)), 1);
}

void BannerOffseter::Update() {
    const bool shown = Integration::IsBannerShown();
    if (shown != prevBannerState) UpdateOffset(shown);
}

void BannerOffseter::UpdateOffset(bool bannerShown) {
    prevBannerState = bannerShown;
    const Vec2 screen(Screen::Size());
    const float bannerPixels = BannerHeightPoints(bannerHeightPoints) * Screen::Dpi() / kPointsPerInch;
    // On a screen 2400 pixels high, a 150 pixel banner over a 60 pixel unsafe strip gives 0.0625 +
    // 0.025 = 0.0875. Without a banner the fraction is 0, which gives the container and the camera
    // the full height back.
    const float fraction = bannerShown ? bannerPixels / screen.y + Screen::SafeArea().min.y / screen.y : 0;
    if (UiRect* background = BannerUiBackground) {
        background->object->SetActive(bannerShown);
        background->SetAnchorMax({1, fraction});
        // Zero offsets put the edges exactly on the anchors, so the background ends where the
        // container and the camera's view begin.
        background->SetOffsets(Vec2(0), Vec2(0));
    }
    if (UiRect* container = UiContainer) {
        container->SetAnchorMin({0, fraction});
        container->SetOffsets(Vec2(0), Vec2(0));
    }
    if (Camera* camera = gameCamera) camera->viewport = Rect{{0, fraction}, {1, 1}};
}

Vec2 SizeToParent(UiRect& rect, IVec2 pictureSize, float padding, float scale) {
    // The rectangle is first stretched to its anchors so that Size() below reads the room
    // available, not the result of the previous call.
    rect.SetOffsets(Vec2(0), Vec2(0));
    // An empty picture collapses the rectangle, and leaving here avoids a division by zero below.
    if (pictureSize.x <= 0 || pictureSize.y <= 0) {
        rect.SetSizeDelta(Vec2(0));
        return Vec2(0);
    }
    Vec2 area = rect.Size();
    // A quarter turn either way swaps the sides of the room: 270 degrees leaves 90, while 180
    // leaves 0 and changes nothing.
    const float turn = std::fmod(std::round(glm::degrees(glm::eulerAngles(rect.object->LocalRotation()).z)), 180.0f);
    if (std::abs(turn) == 90) std::swap(area.x, area.y);
    const Vec2 picture(pictureSize);
    // Height is tried first. A 200 by 100 picture in a 400 by 300 room without padding would be
    // 600 wide, so width is set to 400 and height to 200. The scale is applied afterwards and can
    // carry the result beyond the room.
    float height = (1 - padding) * area.y;
    float width = height * picture.x / picture.y;
    if (width > (1 - padding) * area.x) {
        width = (1 - padding) * area.x;
        height = width * picture.y / picture.x;
    }
    rect.SetSize(Vec2(width, height) * scale);
    return rect.SizeDelta();
}

// Running every frame lets the size follow a changed texture or parent without any message.
void RawImagePreserveAspectRatio::Update() {
    if (!rawImage) return;
    SizeToParent(rawImage->Frame(), IVec2(rawImage->TextureSize()), 0, scale);
}
