// The run's log: game.log in the data directory, a line an entry, and the latest entries in memory.
#pragma once

#include <deque>
#include <exception>
#include <string>
#include <string_view>

#include "engine/base/event.h"
#include "engine/base/format.h"

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
    LogLevel level = LogLevel::Info;
    std::string text;

    // As in the file: "I ", "W " or "E ", then the text on one line.
    std::string Line() const;
};

// With arguments the text is an fmt pattern; alone it is written as it stands.
namespace Log {

void Write(LogLevel level, std::string_view text);

inline void Info(std::string_view text) { Write(LogLevel::Info, text); }
inline void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
inline void Error(std::string_view text) { Write(LogLevel::Error, text); }

template <class First, class... Rest>
void Info(fmt::format_string<const First&, const Rest&...> pattern, const First& first, const Rest&... rest) {
    Info(fmt::format(pattern, first, rest...));
}
template <class First, class... Rest>
void Warning(fmt::format_string<const First&, const Rest&...> pattern, const First& first, const Rest&... rest) {
    Warning(fmt::format(pattern, first, rest...));
}
template <class First, class... Rest>
void Error(fmt::format_string<const First&, const Rest&...> pattern, const First& first, const Rest&... rest) {
    Error(fmt::format(pattern, first, rest...));
}

// An error entry with the exception's type and message, and where it was caught if that is given.
void Exception(const std::exception& exception, std::string_view place = {});

// Starts the file afresh. It is capped in size: when full, it moves to "<path>.1".
void OpenFile(const std::string& path);

const std::deque<LogEntry>& Recent();
int ErrorCount();
Event<const LogEntry&>& OnEntry();

}  // namespace Log

// Runs a callback; if it throws, logs that and goes on.
template <class Callback>
void Guarded(Callback&& callback) {
    try {
        callback();
    } catch (const std::exception& exception) {
        Log::Exception(exception);
    }
}
