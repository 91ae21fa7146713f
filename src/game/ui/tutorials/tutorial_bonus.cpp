#include "game/ui/tutorials/tutorial_bonus.h"

#include "game/levels/bonus/bonus_level_service.h"

void TutorialBonus::Wake() {
    Show(false);
    if (BonusLevelService* service = bonusLevelService) {
        service->OnFreeBonusAvailable.Add(this, [this] { Show(true); });
        service->OnBonusButtonClicked.Add(this, [this] { Show(false); });
    }
}

void TutorialBonus::Show(bool shown) {
    if (screenDarkening) screenDarkening->SetActive(shown);
    if (tutorialHand) tutorialHand->SetActive(shown);
}
