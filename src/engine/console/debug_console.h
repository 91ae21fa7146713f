// The in-game debug console: the log, and whatever options and actions the game registers. Those
// can be used by name whether or not the console has been started, and with no window at all.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/base/object.h"

class ConsoleView;

struct ConsoleEntry {
    template <class T>
    struct Option {
        std::function<T()> get;
        std::function<void(T)> set;
    };
    using Action = std::function<void()>;

    std::string name;
    std::string category;  // empty: the default group
    std::variant<Action, Option<bool>, Option<int>, Option<float>> control;
};

class DebugConsole {
public:
    static DebugConsole& Get();
    DebugConsole();
    ~DebugConsole();

    // From now on the ` key, or three quick taps on the top left corner, open and close it.
    void Start() { isStarted = true; }
    bool IsStarted() const { return isStarted; }
    bool IsOpen() const { return isOpen; }
    void SetOpen(bool open);

    // An entry lasts for the run; a second of the same name replaces the first. T is bool, int or float.
    template <class T>
    void AddOption(std::string name, std::string category, std::function<T()> get, std::function<void(T)> set) {
        Add({std::move(name), std::move(category), ConsoleEntry::Option<T>{std::move(get), std::move(set)}});
    }
    void AddAction(std::string name, std::string category, std::function<void()> action) {
        Add({std::move(name), std::move(category), std::move(action)});
    }
    const std::vector<ConsoleEntry>& Entries() const { return entries; }

    // Sets an option from text, or runs an action. Throws std::invalid_argument for an unknown name or
    // a value that does not suit; what the option or action itself throws is logged.
    void Invoke(std::string_view name, const std::optional<std::string>& value = {});

    // For the frame loop. While open it takes all pointer input.
    void Update();
    void Draw();

private:
    void Add(ConsoleEntry entry);
    bool IsToggleGesture();

    std::vector<ConsoleEntry> entries;
    std::unique_ptr<ConsoleView> view;
    std::vector<double> cornerTaps;
    bool isStarted = false;
    bool isOpen = false;
};
