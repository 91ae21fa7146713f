// Points at the bonus level's button whenever a free bonus level is on offer.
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
    void Show(bool shown);
};
