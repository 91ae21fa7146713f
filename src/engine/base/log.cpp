#include "engine/base/log.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "engine/base/capped_file.h"
#include "engine/base/per_run.h"

namespace {

constexpr size_t kRecentEntries = 1000;

struct LogState {
    CappedFile file;
    std::deque<LogEntry> recent;
    int errors = 0;
    Event<const LogEntry&> onEntry;
    bool announcing = false;
};

}  // namespace

std::string LogEntry::Line() const {
    std::string line = fmt::format("{} {}", "IWE"[static_cast<int>(level)], text);
    std::ranges::replace_if(
        line, [](char letter) { return letter == '\n' || letter == '\r'; }, ' ');
    return line;
}

namespace Log {

void Write(LogLevel level, std::string_view text) {
    auto& state = PerRun<LogState>();
    const LogEntry entry{level, std::string(text)};
    state.errors += level == LogLevel::Error;
    state.file.WriteLine(entry.Line());
    if (state.recent.size() == kRecentEntries) state.recent.pop_front();
    state.recent.push_back(entry);

    // A listener that logs must not hear itself.
    if (state.announcing) return;
    state.announcing = true;
    state.onEntry.RaiseGuarded(entry);
    state.announcing = false;
}

void Exception(const std::exception& exception, std::string_view place) {
    Error("{}: {}{}{}", TypeName(typeid(exception)), exception.what(), place.empty() ? "" : " in ", place);
}

// Where it can't be, nothing else would say what goes wrong.
void OpenFile(const std::string& path) {
    CappedFile& file = PerRun<LogState>().file;
    file.Open(path);
    if (!file.IsOpen()) fmt::print(stderr, "The log {} can't be written: {}\n", path, std::strerror(errno));
}

const std::deque<LogEntry>& Recent() { return PerRun<LogState>().recent; }

int ErrorCount() { return PerRun<LogState>().errors; }

Event<const LogEntry&>& OnEntry() { return PerRun<LogState>().onEntry; }

}  // namespace Log
