// Asks once for permission to notify, and keeps one repeating reminder scheduled.
#pragma once

#include "engine/scene/component.h"

class NotificationService : public Component {
private:
    void Start() override;

    void Init();
    void ScheduleNotifications();
};
