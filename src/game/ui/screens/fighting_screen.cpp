/*
 * Prepares the fight's HUD once: the controls are set up but left switched off.
 */
#include "game/ui/screens/fighting_screen.h"

#include "game/ui/displays/level_progress_display.h"
#include "game/ui/hud/fighting_controls.h"

void FightingScreen::Init() {
    fightingControls->Init();
    fightingControls->object->SetActive(false);
    progressDisplay->SubscribeOnEvents();
}
