/*
 * Waits for the SDK, settles the permission question and then schedules the reminder. On the first
 * run scheduling follows the player's answer; on later runs Init goes straight to it.
 */
#include "game/services/notification_service.h"

#include "engine/platform/application.h"
#include "game/core/profile/profile.h"
#include "game/services/sdk/quorvale.h"
#include "game/services/vendors/mobile_kit.h"

using QuorvaleSDK::Quorvale;

void NotificationService::Start() {
    if (Quorvale::IsInitialized()) Init();
    else Quorvale::OnInitialized.Add(this, &NotificationService::Init);
}

void NotificationService::Init() {
    if (Profile::AskedForNotificationsPermissions.Get()) return ScheduleNotifications();
    // Scheduled whatever the answer: the phone decides what it shows.
    const auto onAnswered = [self = Ref(this)](NotificationPermission status) {
        Log::Info("Request for access finished.");
        Log::Info("Notification access status: {}", status);
        if (self) self->ScheduleNotifications();
    };
    Vendor<IMobileKit>().RequestNotificationPermission(IMobileKit::kBadge | IMobileKit::kSound | IMobileKit::kAlert,
                                                       true, onAnswered);
    // Set once the request is made, without waiting for the answer, so later runs do not ask
    // again.
    Profile::AskedForNotificationsPermissions.Set(true);
}

void NotificationService::ScheduleNotifications() {
    // 8 hours is 28800 seconds; development builds use 120, so the reminder can be seen within
    // minutes.
    constexpr int kIntervalSeconds = 8 * 60 * 60;
    constexpr int kDevelopmentIntervalSeconds = 120;
    const LocalNotification reminder{
        .id = "Reminder",
        .title = "Bad guys are waiting!",
        .body = "Return to fighting and merging!",
        .intervalSeconds = Application::IsDevelopmentBuild() ? kDevelopmentIntervalSeconds : kIntervalSeconds,
        .repeats = true,
    };
    // Clears the reminder of an earlier run, so the countdown begins again. A player who starts
    // the game every 7 hours keeps pushing the 8-hour reminder back.
    Vendor<IMobileKit>().CancelAllNotifications();
    Vendor<IMobileKit>().ScheduleNotification(reminder, [](std::optional<VendorError> error) {
        if (error) Log::Info("Request to schedule notification failed with error. Error: " + error->message);
        else Log::Info("Request to schedule notification finished successfully.");
    });
}
