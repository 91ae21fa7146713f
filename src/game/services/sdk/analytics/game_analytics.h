// Level and screen events. Each vendor has a writer that decides whether, and under what name, it
// gets one.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/services/sdk/analytics/analytics_service.h"

namespace QuorvaleSDK {

struct LevelReport {
    int level = 0;
    std::string levelId;
    EventParams data;
};

struct ScreenReport {
    std::string screenName;
    std::optional<std::string> action;  // none: the screen was shown
    std::optional<int> levelNumber;
    EventParams data;
};

class IAnalyticsGame {
public:
    virtual ~IAnalyticsGame() = default;

    virtual void NotifyLevelStart(const LevelReport&) {}
    virtual void NotifyLevelContinue(const LevelReport&) {}
    virtual void NotifyLevelCompleted(const LevelReport& report, bool completed) = 0;
    virtual void SendScreenEvent(const ScreenReport&) {}
};

class AnalyticsGameService : public IResolvable {
public:
    // After every level event.
    Event<> OnAnyEventSent;

    bool IsLegacyEventSystemEnabled = false;

    void AddAnalyticsGame(std::unique_ptr<IAnalyticsGame> writer) { writers.push_back(std::move(writer)); }
    // Saved. While a completion is being reported, this is still the level before it.
    int LastNotifiedLevelCompleteValue() const;

    void NotifyLevelStart(const LevelReport& report);
    void NotifyLevelContinue(const LevelReport& report);
    void NotifyLevelCompleted(const LevelReport& report, bool completed);
    void SendScreenEvent(const ScreenReport& report);

private:
    void ResolveDependencies(ServiceLocator& locator) override;

    std::vector<std::unique_ptr<IAnalyticsGame>> writers;
};

// Every start, continue, win and loss, with the level's number and id.
class EveryLevelAnalyticsGame : public IAnalyticsGame {
public:
    // The name is for its error lines.
    EveryLevelAnalyticsGame(IAnalytics& vendor, std::string writerName)
        : analytics(vendor), name(std::move(writerName)) {}

    void NotifyLevelStart(const LevelReport& report) override { Send("game_start_level", report); }
    void NotifyLevelContinue(const LevelReport& report) override { Send("game_continue_level", report); }
    void NotifyLevelCompleted(const LevelReport& report, bool completed) override {
        Send(completed ? "game_complete_level" : "game_fail_level", report);
    }

protected:
    IAnalytics& analytics;

private:
    void Send(const std::string& eventName, const LevelReport& report);

    std::string name;
};

// The same, and screen events.
class MivrelAnalyticsGame : public EveryLevelAnalyticsGame {
public:
    explicit MivrelAnalyticsGame(IAnalytics& vendor) : EveryLevelAnalyticsGame(vendor, "MivrelAnalyticsGame") {}

    void SendScreenEvent(const ScreenReport& report) override;
};

// Only the first win of levels 5, 10, 15 and 20; under the legacy system, every win of those.
class MilestoneAnalyticsGame : public IAnalyticsGame {
public:
    static constexpr int NotifyEveryNEvent = 5;
    static constexpr int MaxNotifyLevel = 20;

    MilestoneAnalyticsGame(const AnalyticsGameService& service, IAnalytics& vendor)
        : gameService(service), analytics(vendor) {}

    void NotifyLevelCompleted(const LevelReport& report, bool completed) override;

private:
    const AnalyticsGameService& gameService;
    IAnalytics& analytics;
};

}  // namespace QuorvaleSDK
