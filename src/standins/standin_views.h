// What the stand-ins put on the screen. Content builds the layouts.
#pragma once

#include <string>

#include "engine/scene/template.h"
#include "game/services/vendors/ad_mediation.h"

class Button;
class Image;
class Label;
class UiRect;

// Covers the game, and keeps the pointer from it for as long as it is up.
class ScreenCover : public Component {
    void OnEnable() override;
    void OnDisable() override;
};

// A full-screen test ad: a countdown with a skip button, then a close button.
class TestAdView : public Component {
public:
    Ref<Label> status;
    Ref<Image> progress;
    Ref<Button> skipButton;
    Ref<Button> closeButton;
    Ref<Button> storeButton;

    Event<> OnDismissed;
    Event<> OnClicked;

    void ShowProgress(bool isRewarded, float elapsed, float length);

private:
    void Wake() override;
};

class TestBannerView : public Component {
public:
    Ref<UiRect> strip;
    Ref<Image> background;
    Ref<Button> button;

    Event<> OnClicked;

    // The height is in points.
    void Place(BannerPosition position, float height, Color backgroundColor);

private:
    void Wake() override;
};

// A page of text with up to two answers. Either closes it.
class StandInDialog : public Component {
public:
    Ref<Label> title;
    Ref<Label> body;
    Ref<Button> acceptButton;
    Ref<Button> declineButton;

    Event<bool> OnAnswered;

    void SetTexts(const std::string& titleText, const std::string& bodyText);
    // An empty text hides its button.
    void SetAnswers(const std::string& accept, const std::string& decline = {});

private:
    void Wake() override;
};

struct StandInViews {
    // Shown in turn.
    std::vector<Template<TestAdView>> ads;
    Template<TestBannerView> banner;
    Template<StandInDialog> dialog;
    Template<StandInDialog> webPage;
    // Takes no input, and goes by itself.
    Template<StandInDialog> toast;
};
