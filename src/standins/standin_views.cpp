#include "standins/standin_views.h"

#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

void ScreenCover::OnEnable() { Input::SetPointerCaptured(this, true); }

void ScreenCover::OnDisable() { Input::SetPointerCaptured(this, false); }

void TestAdView::Wake() {
    skipButton->OnClicked.Add(this, [this] { OnDismissed(); });
    closeButton->OnClicked.Add(this, [this] { OnDismissed(); });
    storeButton->OnClicked.Add(this, [this] { OnClicked(); });
}

void TestAdView::ShowProgress(bool isRewarded, float elapsed, float length) {
    const bool isOver = elapsed >= length;
    // The countdown is rounded up, so 2.3 seconds of 5 show 3, and it does not reach 0 before the
    // ad is over.
    if (isOver) status->text = isRewarded ? "Reward earned!" : "Thanks for watching";
    else status->text = fmt::format("{} in {}", isRewarded ? "Reward" : "Ends", std::ceil(length - elapsed));
    progress->fillAmount = Clamp01(elapsed / length);
    skipButton->object->SetActive(!isOver);
    closeButton->object->SetActive(isOver);
}

void TestBannerView::Wake() {
    button->OnClicked.Add(this, [this] { OnClicked(); });
}

void TestBannerView::Place(BannerPosition position, float height, Color backgroundColor) {
    // An adaptive banner is as wide as the screen, so only the row matters.
    const float row = position <= BannerPosition::TopRight ? 1 : position <= BannerPosition::CenterRight ? 0.5f : 0;
    // A point is 1/160 inch: 50 points at 320 dpi are 100 pixels, or 0.05 of a screen 2000 pixels
    // high. The top row then spans 0.95 to 1, the centre 0.475 to 0.525 and the bottom 0 to 0.05.
    const float share = height * Screen::Dpi() / 160 / static_cast<float>(Screen::Size().y);
    strip->SetAnchors({0, row * (1 - share)}, {1, row * (1 - share) + share});
    background->color = backgroundColor;
}

void StandInDialog::Wake() {
    for (const Ref<Button>& button : {acceptButton, declineButton}) {
        if (!button) continue;
        button->OnClicked.Add(this, [this, accepts = button == acceptButton] {
            object->SetActive(false);
            Destroy(object);
            OnAnswered(accepts);
        });
    }
}

void StandInDialog::SetTexts(const std::string& titleText, const std::string& bodyText) {
    title->text = titleText;
    body->text = bodyText;
}

void StandInDialog::SetAnswers(const std::string& accept, const std::string& decline) {
    for (const auto& [button, text] : {std::pair(acceptButton, accept), std::pair(declineButton, decline)}) {
        if (!button) continue;
        // The search includes inactive objects because an earlier call with an empty text may have
        // hidden the button.
        button->object->GetInChildren<Label>(Search::IncludeInactive)->text = text;
        button->object->SetActive(!text.empty());
    }
}
