// Points at the bonus level's button whenever a free bonus level is on offer, and steps aside while another
// lesson has the menu, so that only one hand points at a time.
#pragma once

#include "engine/scene/component.h"

class BonusLevelService;

class TutorialBonus : public Component {
public:
    Ref<BonusLevelService> bonusLevelService;
    Ref<GameObject> screenDarkening;
    Ref<GameObject> tutorialHand;

private:
    void Wake() override;
    void Update() override;
    void Show(bool shown);
    void Apply();

    bool offered = false;
    bool hiddenForLesson = false;
};
