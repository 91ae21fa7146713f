// The phone's local notifications and its store-review prompt.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "game/services/vendors/vendor.h"

enum class NotificationPermission { NotDetermined, Denied, Authorized, Provisional };
// The names stand in the order of the enumerators, so Denied, which is 1, has the second name; a
// new permission needs its name at the same place.
constexpr auto EnumNames(NotificationPermission) {
    return std::array{"NotDetermined", "Denied", "Authorized", "Provisional"};
}

struct LocalNotification {
    std::string id;
    std::string title;
    std::string body;
    int intervalSeconds = 0;
    bool repeats = false;
};

class IMobileKit : public Object {
public:
    // Each option is a bit of its own, so that a request can join them with | into the one int
    // that it takes: kBadge | kAlert is 1 + 4 = 5, and all three make 7.
    enum PermissionOption { kBadge = 1, kSound = 2, kAlert = 4 };

    virtual void RequestNotificationPermission(int options, bool showPrePermissionDialog,
                                               std::function<void(NotificationPermission)> done) = 0;
    virtual void CancelAllNotifications() = 0;
    virtual void ScheduleNotification(const LocalNotification& notification,
                                      std::function<void(std::optional<VendorError>)> done) = 0;
    virtual void RequestStoreReview() = 0;
};
