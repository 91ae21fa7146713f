// Decides when the menu offers a bonus level, shows its button free or behind a video, and starts it.
// An offer stays open, across restarts, until it is used.
#pragma once

#include "engine/scene/component.h"

class Button;
class Image;

class BonusLevelButton : public Component {
public:
    Event<> OnClickedEvent;
    Ref<Button> button;
    Ref<Image> advertisementIcon;  // the video mark

    void Show();
    void Hide();
    void SetFree(bool isFree);
    bool IsShowed() const { return isShowed; }

private:
    void Wake() override;
    void OnClicked();

    bool isShowed = false;
};

class BonusLevelService : public Component {
public:
    Ref<BonusLevelButton> bonusLevelButton;
    int freeBonusLevelIndex = 10;
    int offerPaidBonusFromIndex = 12;
    int offerPaidBonusEvery = 6;

    Event<> OnFreeBonusAvailable;
    Event<> OnBonusButtonClicked;

    // Saved at once.
    static bool IsBonusLevelAvailable();
    static bool IsFreeBonusLevelAvailable();
    static int LastOfferedBonusLevelIndex();

    // Whether an offer falls due at this level index.
    bool IsOfferDue(int levelIndex) const;
    void ShowBonusLevelButtonIfNeeded();
    void BonusLevelButton_OnClickedEvent();
    void BonusLevelRun();

private:
    void Start() override;
    void Update() override;
    void ShowButton();

    double nextRVCheckTime = 0;
};
