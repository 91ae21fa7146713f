#include "game/ui/layout/layout_auto_rebuilder.h"

#include "engine/ui/ui_rect.h"

void LayoutAutoRebuilder::ScheduleRebuilding() {
    if (pending || !object->IsActiveInHierarchy()) return;
    pending = true;
    rebuildRoutine = StartRoutine(Rebuild());
}

// Switching off ends the wait; the mark goes with it, so the next request is not refused for good.
void LayoutAutoRebuilder::OnDisable() {
    rebuildRoutine.Stop();
    pending = false;
}

Routine LayoutAutoRebuilder::Rebuild() {
    co_await NextFrame();
    for (UiRect* target : targets)
        if (target) target->RebuildLayout();
    pending = false;
}
