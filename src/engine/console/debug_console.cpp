/*
 * Holds the registered entries and runs them, either by name from text or through the window.
 * Invoke needs neither Start nor a window; Update handles the opening gesture and then the view,
 * and Draw follows it. Only SetOpen changes whether the console is open, and it makes the view on
 * first use, which is why Update and Draw can use the view unchecked.
 */
#include "engine/console/debug_console.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/console/console_view.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/scene/clock.h"

namespace {

template <class T>
std::optional<T> Parse(const std::string& text) {
    if constexpr (std::is_same_v<T, int>) return ParseInt(text);
    else if constexpr (std::is_same_v<T, float>) return ParseFloat(text);
    else if (text == "1" || ToLower(text) == "true") return true;
    else if (text == "0" || ToLower(text) == "false") return false;
    else return std::nullopt;
}

void Run(const std::string& name, const ConsoleEntry::Action& action, const std::optional<std::string>& text) {
    if (text) throw std::invalid_argument(fmt::format("the action {} takes no value", name));
    Guarded(action);
}

template <class T>
void Run(const std::string& name, const ConsoleEntry::Option<T>& option, const std::optional<std::string>& text) {
    // A missing value ends up as nullopt just like an unreadable one, so both are refused. That
    // happens outside Guarded and so reaches the caller.
    const std::optional<T> value = text ? Parse<T>(*text) : std::nullopt;
    const char* kind = std::is_same_v<T, bool>  ? "true or false"
                       : std::is_same_v<T, int> ? "a whole number"
                                                : "a number";
    if (!value) throw std::invalid_argument(fmt::format("the option {} takes {}", name, kind));
    Guarded([&] { option.set(*value); });
}

}  // namespace

DebugConsole& DebugConsole::Get() { return PerRun<DebugConsole>(); }

// Defined here because the header only declares ConsoleView, and destroying its unique_ptr needs
// the full type.
DebugConsole::DebugConsole() = default;
DebugConsole::~DebugConsole() = default;

void DebugConsole::Add(ConsoleEntry entry) {
    const auto known = std::ranges::find(entries, entry.name, &ConsoleEntry::name);
    // A replacement keeps the old entry's place in the list.
    if (known == entries.end()) entries.push_back(std::move(entry));
    else *known = std::move(entry);
}

void DebugConsole::Invoke(std::string_view name, const std::optional<std::string>& value) {
    const auto found = std::ranges::find(entries, name, &ConsoleEntry::name);
    if (found == entries.end()) throw std::invalid_argument(fmt::format("there is no option or action {}", name));
    // A copy, since it may add entries.
    const ConsoleEntry entry = *found;
    std::visit([&](const auto& control) { Run(entry.name, control, value); }, entry.control);
}

void DebugConsole::SetOpen(bool open) {
    isOpen = open;
    Input::SetPointerCaptured(this, open);
    // Closing keeps the view, so its log filters survive, and an action may close the console
    // while the view is still updating.
    if (open && !view) view = std::make_unique<ConsoleView>();
}

bool DebugConsole::IsToggleGesture() {
    constexpr float kCornerShare = 0.1f;
    constexpr double kSeconds = 1;
    constexpr size_t kTaps = 3;
    const Vec2 screen(Screen::Size());
    // Pointer y grows upwards: at 1080 by 1920 the corner spans x 0 to 108 and y 1812 to 1921.
    const Rect corner{{0, screen.y - screen.x * kCornerShare}, {screen.x * kCornerShare, screen.y + 1}};
    for (const PointerEvent& event : Input::PointerEvents())
        if (event.kind == PointerEvent::Kind::Up && corner.Contains(event.position))
            cornerTaps.push_back(Time::UnscaledNow());
    // Taps at 0, 0.4 and 0.9 s toggle the console. With 0, 0.6 and 1.2 the first has expired by
    // the third.
    std::erase_if(cornerTaps, [&](double time) { return Time::UnscaledNow() - time > kSeconds; });
    if (cornerTaps.size() < kTaps) return Input::KeyPressed('`');
    // Without this, a fourth quick tap would toggle it straight back.
    cornerTaps.clear();
    return true;
}

void DebugConsole::Update() {
    if (isStarted && IsToggleGesture()) SetOpen(!isOpen);
    if (isOpen && !view->Update(entries)) SetOpen(false);
}

void DebugConsole::Draw() {
    if (isOpen) view->Draw();
}
