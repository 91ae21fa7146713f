/*
 * Boots the game twice and reads the requests sent to the phone, first with notifications denied
 * and then with the default settings.
 */
#include "services_test.h"

// Asked once, on the first run; the reminder is scheduled anew on every run, whatever the answer.
TEST_F(ServicesTest, TheReminderIsScheduledEveryRunAndPermissionAskedOnce) {
    Boot(R"({"notifications": "denied"})");
    RunFrames(3);
    const auto first = CallsTo("Phone");
    const auto asked = std::ranges::find(first, "request_permission", &ServiceCall::event);
    ASSERT_NE(asked, first.end());
    EXPECT_EQ(asked->params.Dump(), R"({"options":7,"preDialog":true})");
    const auto reminder = std::ranges::find(first, "schedule_notification", &ServiceCall::event);
    ASSERT_NE(reminder, first.end());
    EXPECT_EQ(reminder->params.Dump(), R"({"id":"Reminder","title":"Bad guys are waiting!",)"
                                       R"("body":"Return to fighting and merging!","interval":28800,"repeats":true})");
    // Both iterators point into the same copy of the calls, so less means earlier. A cancel that
    // was never sent would give the end and fail here.
    EXPECT_LT(std::ranges::find(first, "cancel_notifications", &ServiceCall::event), reminder);

    Boot();
    RunFrames(3);
    EXPECT_FALSE(WasCalled("Phone", "request_permission"));
    EXPECT_TRUE(WasCalled("Phone", "schedule_notification"));
}
