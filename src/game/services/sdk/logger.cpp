/*
 * Filters messages by level, puts a prefix on them and passes them to the engine's log. The
 * threshold is read from LoggingSettings when the locator creates the logger, so a later change
 * there is not picked up.
 */
#include "game/services/sdk/logger.h"

#include "game/services/sdk/settings/settings.h"
#include "game/services/sdk/utility/values.h"

namespace QuorvaleSDK {

std::string LogColor::ColorToHex(Color color) {
    // Clamping keeps each channel to two hex digits: (1, 0.2, 0) becomes 255, 51, 0 and so
    // "#FF3300".
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    return fmt::format("#{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b));
}

void Logger::ResolveDependencies(ServiceLocator& locator) {
    // If no settings are bound, logLevel keeps its initial value.
    if (const auto* settings = locator.Resolve<LoggingSettings>()) logLevel = settings->CurrentLogLevel();
}

void Logger::Log(LogLevel level, std::string_view value, std::string_view colorHex) const {
    if (level < logLevel) return;
    const std::string text = fmt::format("Quorvale:{}: {}", ToText(level).front(), value);
    ::Log::Write(level, colorHex.empty() ? text : fmt::format("<color={0}>{1}</color>", colorHex, text));
}

void Logger::LogEvent(std::string_view serviceName, std::string_view eventName, const Json::Members& properties) const {
    // Checked here as well as in Log, to avoid building the JSON for a line that would be dropped.
    if (logLevel > LogLevel::Info) return;
    std::string text = fmt::format("{}: {}", serviceName, eventName);
    if (!properties.empty()) text += ": " + ToJson(properties).Dump();
    LogInfo(text);
}

}  // namespace QuorvaleSDK
