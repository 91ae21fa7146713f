/*
 * Fans level and screen reports out to the vendors' writers and remembers the last completed level
 * in the preferences. The service hands a report to its writers in the order they were added, and
 * each writer picks the event name and builds the properties. The milestone writer reads the
 * stored level back from the service, so the order of writing and saving matters.
 */
#include "game/services/sdk/analytics/game_analytics.h"

#include "engine/platform/prefs.h"
#include "game/services/sdk/quorvale.h"
#include "game/services/sdk/settings/settings.h"
#include "game/services/sdk/utility/values.h"

namespace QuorvaleSDK {

namespace {

constexpr const char* kLastCompletedKey = "CurrentNotifiedLevelCompleteKey";

}  // namespace

void AnalyticsGameService::ResolveDependencies(ServiceLocator& locator) {
    IsLegacyEventSystemEnabled = locator.Require<AnalyticsSettings>().useLegacyEventSystem;
}

// Gives 0 until a completion has been stored, which is below any level counted from 1.
int AnalyticsGameService::LastNotifiedLevelCompleteValue() const { return Prefs::GetInt(kLastCompletedKey, 0); }

void AnalyticsGameService::NotifyLevelStart(const LevelReport& report) {
    for (const auto& writer : writers) writer->NotifyLevelStart(report);
    OnAnyEventSent();
}

void AnalyticsGameService::NotifyLevelContinue(const LevelReport& report) {
    for (const auto& writer : writers) writer->NotifyLevelContinue(report);
    OnAnyEventSent();
}

void AnalyticsGameService::NotifyLevelCompleted(const LevelReport& report, bool completed) {
    for (const auto& writer : writers) writer->NotifyLevelCompleted(report, completed);
    // Saved after the loop: if level 5 were stored first, the milestone writer would compare 5 < 5
    // and drop the win.
    if (completed && report.level != LastNotifiedLevelCompleteValue()) Prefs::SetInt(kLastCompletedKey, report.level);
    OnAnyEventSent();
}

void AnalyticsGameService::SendScreenEvent(const ScreenReport& report) {
    for (const auto& writer : writers) writer->SendScreenEvent(report);
}

void EveryLevelAnalyticsGame::Send(const std::string& eventName, const LevelReport& report) {
    EventParams properties{{"level_number", report.level},
                           {"level_id", IsBlank(report.levelId) ? ToText(report.level) : report.levelId}};
    for (const Json::Member& entry : report.data) {
        // The caller's data cannot replace level_number or level_id: a key already present is
        // logged and dropped, and the event still goes out.
        if (Contains(properties, entry.first))
            Quorvale::Logger().LogError(name + " already contain key " + entry.first);
        else properties.push_back(entry);
    }
    analytics.SendEvent(eventName, properties);
}

void MivrelAnalyticsGame::SendScreenEvent(const ScreenReport& report) {
    const std::string& screen = report.screenName;
    EventParams properties{{"screen", screen}};
    if (report.action) properties.emplace_back("action", *report.action);
    Add(properties, report.data);
    if (report.levelNumber) {
        Add(properties, {{"level_number", *report.levelNumber}}, true);
    } else if (screen == "game" || screen == "win" || screen == "lose") {
        // Only a warning: the event is still sent, without a level_number.
        Quorvale::Logger().LogWarning(fmt::format("{}: Please pass level argument for {} screen!",
                                                  report.action ? "SendScreenAction" : "SendScreenShow", screen));
    }
    analytics.SendEvent(report.action ? "screen_action" : "screen_show", properties);
}

void MilestoneAnalyticsGame::NotifyLevelCompleted(const LevelReport& report, bool completed) {
    // Level 10 leaves no remainder and goes on; 12 leaves 2 and 25 is above 20, so both stop here.
    if (!completed || report.level > MaxNotifyLevel || report.level % NotifyEveryNEvent != 0) return;
    // With 9 stored, winning level 10 passes and sends "af_level_achieved10". With 10 already
    // stored, only the legacy system lets it through.
    if (gameService.IsLegacyEventSystemEnabled || gameService.LastNotifiedLevelCompleteValue() < report.level)
        analytics.SendEvent("af_level_achieved" + ToText(report.level), report.data);
}

}  // namespace QuorvaleSDK
