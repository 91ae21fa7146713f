/*
 * Takes the player to a section of the shop on request, and holds two small UI components.
 * OnOpenShop opens the tab if needed, looks up the section's rectangle and scrolls to it, at once
 * or after the new tab has had time for its layout.
 */
#include "game/ui/screens/ui_helper_service.h"

#include "engine/tween/tween.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_tweens.h"
#include "game/core/game_level.h"
#include "game/services/sdk/privacy/quorvale_privacy_policy.h"
#include "game/ui/menu/bottom_menu.h"

namespace {
// The freshly opened shop lays out its content first.
constexpr float kOpenedShopDelay = 0.1f;
constexpr float kScrollTime = 0.25f;
constexpr float kScrollDelay = 0.05f;
}  // namespace

void UiHelperService::Start() { GameLevel::Subscribe(this, &UiHelperService::OnOpenShop); }

void UiHelperService::OnOpenShop(const GameMessages::OpenShop& message) {
    // Read before the click, which changes the selection; it also decides below whether the scroll
    // has to wait.
    const bool wasOpen = ShopTabButton->IsSelected();
    // A click on the open tab would close it.
    if (!wasOpen) ShopTabButton->OnClick();
    const auto binding = std::ranges::find(objectsBindings, message.Position, &ShopObjectsBinding::Position);
    // A position without a binding still opens the shop, but does not scroll.
    if (binding == objectsBindings.end()) return;
    defaultScrollSnapTarget = binding->Rect;
    if (wasOpen) return ScrollShopToPosition();
    Tweens::DelayedCall(this, kOpenedShopDelay, [this] { ScrollShopToPosition(); });
}

void UiHelperService::ScrollShopToPosition() {
    ScrollView* view = ShopScrollRect;
    const UiRect* section = defaultScrollSnapTarget;
    if (!view || !section) return;
    // The scroll position is 1 at the top and 0 at the bottom, and y counts downwards as negative:
    // a section at -600 in content 2000 high gives 0.7.
    const float target = section->AnchoredPosition().y / view->content->Size().y + 1;
    // An earlier scroll still under way would pull against the new one.
    Tweens::Kill(view);
    Tweens::ScrollVertically(view, target, kScrollTime).SetDelay(kScrollDelay);
}

void TapToPlayDynamic::Update() {
    // Copied each frame, so the rectangle also follows a target that moves.
    const UiRect& from = signalGO->IsActive() ? *target2 : *target1;
    UiRect& rect = *rectTransform;
    rect.SetAnchoredPosition(from.AnchoredPosition());
    rect.SetSizeDelta(from.SizeDelta());
    rect.SetAnchors(from.AnchorMin(), from.AnchorMax());
    rect.SetOffsets(from.OffsetMin(), from.OffsetMax());
}

void TermsOfUsageButton::OpenTermsOfUsage() { QuorvaleSDK::QuorvalePrivacyPolicy::ShowTermsOfUse(); }
