/*
 * Shows the hand and the darkening from two flags: the service's events set the offer through
 * Show, Update polls the menu's holder, and Apply combines both.
 */
#include "game/ui/tutorials/tutorial_bonus.h"

#include "game/levels/bonus/bonus_level_service.h"
#include "game/ui/tutorials/menu_lesson.h"

void TutorialBonus::Wake() {
    Show(false);
    if (BonusLevelService* service = bonusLevelService) {
        service->OnFreeBonusAvailable.Add(this, [this] { Show(true); });
        service->OnBonusButtonClicked.Add(this, [this] { Show(false); });
    }
}

void TutorialBonus::Update() {
    const bool hide = MenuLesson::IsTakenByAnother(*this);
    // Objects are switched only on a change; the offer outlasts another's lesson and shows again
    // afterwards.
    if (hide == hiddenForLesson) return;
    hiddenForLesson = hide;
    Apply();
}

void TutorialBonus::Show(bool shown) {
    offered = shown;
    Apply();
}

void TutorialBonus::Apply() {
    const bool shown = offered && !hiddenForLesson;
    if (screenDarkening) screenDarkening->SetActive(shown);
    if (tutorialHand) tutorialHand->SetActive(shown);
}
