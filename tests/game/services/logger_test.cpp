/*
 * Checks the exact text of the SDK logger's lines, and which of them its level lets through, by
 * collecting each log entry as it is written.
 */
#include "game/services/sdk/logger.h"
#include "engine/base/log.h"
#include "support/engine_test.h"

using QuorvaleSDK::Logger;

class LoggerTest : public EngineTest {
protected:
    LoggerTest() {
        Log::OnEntry().Add(&listener, [this](const LogEntry& entry) { lines.push_back(entry.Line()); });
    }

    Object listener;
    std::vector<std::string> lines;
};

TEST_F(LoggerTest, LinesCarryThePrefixAndLevelAndLowerLevelsAreDropped) {
    Logger logger;
    logger.logLevel = LogLevel::Warning;
    logger.LogInfo("x");
    logger.LogWarning("x");
    logger.LogError("x", "#FF0000");
    logger.LogEvent("Firebase", "ad_inter_show", {});
    // At Warning, the info line and the event are dropped. A colour wraps the prefix as well as
    // the message.
    EXPECT_EQ(lines, (std::vector<std::string>{"W Quorvale:W: x", "E <color=#FF0000>Quorvale:E: x</color>"}));
    TakeErrors("Quorvale:E: x");

    lines.clear();
    logger.logLevel = LogLevel::Info;
    logger.LogEvent("Firebase", "ad_inter_show", {});
    logger.LogEvent("Mivrel", "heartbeat", {{"tc", 2}});
    // Empty parameters add nothing after the event name; others follow it as JSON.
    EXPECT_EQ(lines, (std::vector<std::string>{"I Quorvale:I: Firebase: ad_inter_show",
                                               R"(I Quorvale:I: Mivrel: heartbeat: {"tc":2})"}));
}
