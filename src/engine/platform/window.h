// The window with its OpenGL ES 3.0 context, and the source of real input.
#pragma once

#include <stdexcept>

#include "engine/base/maths.h"
#include "engine/base/object.h"

struct SDL_Window;
union SDL_Event;

// There is no display, or it has no OpenGL ES 3.0.
class WindowError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Window : public Object {
public:
    enum class Kind {
        Visible,    // shrunk to fit the display, and resizable
        Offscreen,  // exactly the size asked for, with no display
    };

    // Leaves the context current and tells Screen the size. The framebuffer has depth and stencil.
    Window(Kind kind, IVec2 size);
    Window(const Window&) = delete;
    ~Window() override;

    // Hands the system's events to Input, Screen and Application.
    void PumpEvents();
    // Sleeps until there is an event, or a moment has passed.
    void WaitForEvents();
    void Present();

private:
    void Open(Kind kind, IVec2 size);
    void Close();
    void Handle(const SDL_Event& event);
    void HandleWindowEvent(int change);
    void Measure();

    SDL_Window* window = nullptr;
    void* context = nullptr;
    Vec2 pixelsPerPoint{1};
};
