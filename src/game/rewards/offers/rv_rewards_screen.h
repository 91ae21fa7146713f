// The column of offers at the side of the screen: one display per shown offer, sliding in and out,
// with the reward's icon, count and time left. A display is tappable only while a video can play.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/scene/template.h"
#include "game/core/screens/screen_base.h"
#include "game/levels/processing/rv_rewards_panel.h"
#include "game/rewards/offers/rv_rewards_offer_service.h"

class AlphaGroup;
class Button;
class Image;
class Label;
class UiRect;
class VirtualCamera;

namespace GameMessages {
struct FightingStateChange;
}

class RVRewardDisplay : public Component {
public:
    static constexpr float kSlideDuration = 0.3f;

    Event<RVRewardDisplay*> OnClicked;
    Event<RVRewardDisplay*> OnHideEnd;
    Ref<Button> button;
    Ref<UiRect> selfRect;
    Ref<UiRect> drivenRect;
    RVRewardsOfferService::RVSlot* CurrentItem = nullptr;
    bool InvertAnimation = false;

    virtual void Display(RVRewardsOfferService::RVSlot& slot) = 0;
    void DisplayReward(RVRewardsOfferService::RVSlot& slot);
    void Show();
    void Hide();
    // 0 in place, 1 slid out.
    float SlidePosition() const { return slide; }

protected:
    void Wake() override;
    void Update() override;

private:
    void ApplySlide(float t);

    float slide = 1;
    float target = 1;
    bool hideEndPending = false;
};

class RVRewardSimpleDisplay : public RVRewardDisplay {
public:
    Ref<GameObject> bottomRoot;
    std::vector<Ref<GameObject>> bottomItems;
    Ref<Label> countLabel;
    Ref<Image> icon;
    Ref<Image> timerFillImage;
    Ref<AlphaGroup> group;

    void Display(RVRewardsOfferService::RVSlot& slot) override;
    bool Interactable() const { return interactable; }

protected:
    void Update() override;

private:
    double expirationTime = 0;
    double duration = 0;
    bool interactable = false;
};

class RVRewardsScreen : public ScreenBase, public RVRewardsPanel {
public:
    Ref<GameObject> displaysRoot;
    Ref<AlphaGroup> canvasGroup;
    Ref<RVRewardsOfferService> rvRewardsOfferService;
    // By the name a reward's behaviour gives.
    std::map<std::string, Template<RVRewardDisplay>> displayTemplates;
    bool InvertAnimation = false;

    void SoftHide() override;
    void SoftShow() override;
    const std::vector<Ref<RVRewardDisplay>>& CreatedDisplays() const { return createdDisplays; }
    const std::vector<Ref<RVRewardDisplay>>& HiddenDisplays() const { return hiddenDisplays; }

private:
    void Inject(const Container& container) override;
    void Wake() override;
    void OnAdded(RVRewardsOfferService::RVSlot& slot);
    void OnRemoved(RVRewardsOfferService::RVSlot& slot);
    void OnDisplayClicked(RVRewardDisplay* display);

    std::vector<Ref<RVRewardDisplay>> createdDisplays;
    std::vector<Ref<RVRewardDisplay>> hiddenDisplays;
};

// Picks one of a few layouts for the column from the saved layout index, and moves the column aside
// while a fight is on. Each layout also sets where the board's and the fight's cameras stand, so
// that the column never sits over a fighter.
class RWRewardsOfferPositionTest : public Component {
public:
    struct Position {
        Vec2 anchorMin{1, 0.3f}, anchorMax{1, 0.7f};
        Vec2 anchorMinFight{1, 0.3f}, anchorMaxFight{1, 0.7f};
        bool invertDisplayAnimation = false;
        // World axes, as the cameras take them.
        Vec3 camMergeFollowOffset{0}, camMergeLookOffset{0};
        Vec3 camFightFollowOffset{0}, camFightLookOffset{0};
        float camFightGroupFramingSize = 0;  // share of the screen's width that the fighters fill
    };

    std::vector<Position> positions;
    Ref<RVRewardsScreen> screen;
    Ref<UiRect> screenRectTransform;
    Ref<VirtualCamera> cameraMerge;
    Ref<VirtualCamera> cameraFight;
    const Position* CurrentPosition() const { return currentPosition; }

private:
    void Wake() override;
    void Update() override;
    void OnFightingState(const GameMessages::FightingStateChange& message);

    const Position* currentPosition = nullptr;
    Vec2 fromMin{0}, fromMax{0}, toMin{0}, toMax{0};
    float moveTime = -1;  // seconds into the move; below 0 when still
};
