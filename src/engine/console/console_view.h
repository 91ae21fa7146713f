// The console's window, on Dear ImGui. It is laid out and takes input with no GL; only Draw needs that.
#pragma once

#include <array>
#include <deque>
#include <memory>
#include <vector>

#include "engine/console/debug_console.h"
#include "engine/platform/input.h"

class OverlayPainter;
class Texture;
struct ImGuiContext;

class ConsoleView {
public:
    ConsoleView();
    ~ConsoleView();

    // False once its close button is pressed. The copy lets an action add entries.
    bool Update(std::vector<ConsoleEntry> entries);
    void Draw();

private:
    void FeedInput();
    void ShowLog();

    ImGuiContext* context;
    std::unique_ptr<Texture> font;
    std::unique_ptr<OverlayPainter> painter;
    // A tap can begin and end in one frame, and the library must see both.
    std::deque<PointerEvent> pendingEvents;
    std::array<bool, 3> shownLevels{true, true, true};
    float scale = 1;
};
