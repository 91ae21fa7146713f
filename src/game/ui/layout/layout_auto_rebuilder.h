// Lays out again, one frame after it is asked, what changes size with its text: the money counter's row.
#pragma once

#include <vector>

#include "engine/scene/component.h"

class UiRect;

class LayoutAutoRebuilder : public Component {
public:
    std::vector<Ref<UiRect>> targets;

    // Requests in the same frame share one rebuild.
    void ScheduleRebuilding();
    bool IsPending() const { return pending; }

private:
    void OnEnable() override { ScheduleRebuilding(); }
    void Start() override { ScheduleRebuilding(); }
    void OnDisable() override;
    Routine Rebuild();

    bool pending = false;
    RoutineHandle rebuildRoutine;
};
