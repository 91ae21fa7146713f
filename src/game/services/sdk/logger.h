// The SDK's lines in the game's log: "Quorvale:", a letter for the level, and the text.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/maths.h"
#include "game/services/sdk/locator/service_locator.h"

namespace QuorvaleSDK {

namespace LogColor {

// Strings in the form "#RRGGBB" for the colorHex arguments below; kYellow is red 255, green 235,
// blue 4, not a full yellow.
inline constexpr std::string_view kRed = "#FF0000", kBlack = "#000000", kBlue = "#0000FF", kGreen = "#00FF00",
                                  kCyan = "#00FFFF", kGray = "#808080", kMagenta = "#FF00FF", kWhite = "#FFFFFF",
                                  kYellow = "#FFEB04";

std::string ColorToHex(Color color);

}  // namespace LogColor

class Logger : public IResolvable {
public:
    // Anything below it is dropped.
    LogLevel logLevel = LogLevel::Info;

    // LogInfo, LogWarning and LogError end here with their level filled in. Callers pass views of
    // strings that fmt::format has just built, which die at the end of the calling statement, so
    // no view may be kept after the call.
    void Log(LogLevel level, std::string_view value, std::string_view colorHex = {}) const;
    void LogInfo(std::string_view value, std::string_view colorHex = {}) const { Log(LogLevel::Info, value, colorHex); }
    void LogWarning(std::string_view value, std::string_view colorHex = {}) const {
        Log(LogLevel::Warning, value, colorHex);
    }
    void LogError(std::string_view value, std::string_view colorHex = {}) const {
        Log(LogLevel::Error, value, colorHex);
    }
    // Takes no level from the caller, and borrows the properties for the length of the call.
    void LogEvent(std::string_view serviceName, std::string_view eventName, const Json::Members& properties) const;

private:
    void ResolveDependencies(ServiceLocator& locator) override;
};

}  // namespace QuorvaleSDK
