/*
 * Opens an SDL window with an OpenGL ES context and turns SDL's events into calls on Input, Screen
 * and Application. The constructor opens and then measures; after that PumpEvents drains the queue
 * through Handle, which passes window changes on to HandleWindowEvent. Mouse and finger positions
 * are both brought to window pixels before Screen converts them, so Measure has to run again
 * whenever the size or the display changes.
 */
#include "engine/platform/window.h"

#include <SDL.h>

#include "engine/base/format.h"
#include "engine/platform/application.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"

namespace {

constexpr int kMousePointer = -1;

// Shrinks by the tighter of the two ratios, so the shape is kept. For 1080 by 1920 in a usable
// 1920 by 1040, the height leaves 1000 / 1920, giving about 562 by 1000. If the display's bounds
// can't be had, the size stays as asked.
IVec2 FitToDisplay(IVec2 size) {
    constexpr int kTitleBar = 40;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || (size.x <= usable.w && size.y <= usable.h)) return size;
    const Vec2 room = Vec2(usable.w, usable.h - kTitleBar) / Vec2(size);
    return Vec2(size) * std::min(room.x, room.y);
}

// With no display SDL falls back on drivers that show nothing, which a player would take for a hang.
bool ShowsNothing() {
    // Needs the video subsystem running, since SDL names no driver before that. A driver chosen
    // through the environment variable is accepted, even one that shows nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return !SDL_getenv("SDL_VIDEODRIVER") && (driver == "offscreen" || driver == "dummy" || driver == "evdev");
}

void FeedPointer(PointerEvent::Kind kind, int pointer, Vec2 windowPixel) {
    Input::Feed({kind, pointer, Screen::FromWindow(windowPixel)});
}

}  // namespace

Window::Window(Kind kind, IVec2 size) {
    try {
        // A constructor that throws gets no destructor call, so what Open had made by then is
        // released here. Close copes with a window or context that is still null.
        Open(kind, size);
    } catch (const WindowError&) {
        Close();
        throw;
    }
    Measure();
    Application::OnClipboardChanged().Add(this, [](const std::string& text) { SDL_SetClipboardText(text.c_str()); });
}

Window::~Window() { Close(); }

void Window::Open(Kind kind, IVec2 size) {
    const bool visible = kind == Kind::Visible;
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Otherwise SDL would also report each touch as a mouse event, and one finger would arrive as
    // two pointers.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // The override priority is needed to win over a driver set in the environment.
    if (!visible) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw WindowError(fmt::format("no display: {}", SDL_GetError()));
    if (visible && ShowsNothing()) throw WindowError("no display: neither X11 nor Wayland answers");

    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    if (visible) size = FitToDisplay(size);
    const Uint32 flags = SDL_WINDOW_OPENGL | (visible ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : 0);
    window =
        SDL_CreateWindow(Application::kName, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
    if (window) context = SDL_GL_CreateContext(window);
    // The context also stays null when the window failed, so this one check covers both.
    if (!context) throw WindowError(fmt::format("no OpenGL ES 3.0: {}", SDL_GetError()));
    if (!visible) return;
    SDL_SetWindowMinimumSize(window, 135, 240);
    SDL_GL_SetSwapInterval(1);
}

void Window::Close() {
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::Measure() {
    IVec2 pixels, points;
    SDL_GL_GetDrawableSize(window, &pixels.x, &pixels.y);
    SDL_GetWindowSize(window, &points.x, &points.y);
    // Mouse events come in points, while Screen works in pixels. With 540 points across 1080
    // pixels the ratio is 2, and a click at 100 is fed as 200. The lower bound of 1 avoids a
    // division by zero.
    pixelsPerPoint = Vec2(pixels) / Vec2(glm::max(points, 1));
    Screen::SetWindowSize(pixels);

    SDL_DisplayMode mode;
    // SDL gives a rate of 0 when it doesn't know it; the earlier rate then stands.
    if (SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window), &mode) == 0 && mode.refresh_rate > 0)
        Screen::SetRefreshRate(mode.refresh_rate);
}

void Window::PumpEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
}

// Given no event to fill, SDL leaves the one that woke it in the queue, for PumpEvents to handle.
void Window::WaitForEvents() { SDL_WaitEventTimeout(nullptr, 100); }

void Window::Present() { SDL_GL_SwapWindow(window); }

void Window::Handle(const SDL_Event& event) {
    using enum PointerEvent::Kind;
    const auto feedFinger = [&](PointerEvent::Kind kind) {
        // Finger positions run from 0 to 1 across the window, so they scale by its pixel size and
        // not by pixelsPerPoint.
        const Vec2 at = Vec2(event.tfinger.x, event.tfinger.y) * Vec2(Screen::WindowSize());
        // The mask keeps the number from being negative, so no finger can be taken for the mouse's
        // -1.
        FeedPointer(kind, static_cast<int>(event.tfinger.fingerId & INT32_MAX), at);
    };
    switch (event.type) {
        case SDL_QUIT: return Application::RequestQuit();
        case SDL_WINDOWEVENT: return HandleWindowEvent(event.window.event);
        case SDL_FINGERDOWN: return feedFinger(Down);
        case SDL_FINGERMOTION: return feedFinger(Move);
        case SDL_FINGERUP: return feedFinger(Up);
        case SDL_MOUSEWHEEL: return Input::FeedWheel(event.wheel.preciseY);
        case SDL_MOUSEMOTION:
            return FeedPointer(Move, kMousePointer, Vec2(event.motion.x, event.motion.y) * pixelsPerPoint);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            return FeedPointer(event.button.state == SDL_PRESSED ? Down : Up, kMousePointer,
                               Vec2(event.button.x, event.button.y) * pixelsPerPoint);
        case SDL_KEYDOWN:
            // Keys without a character, such as arrows, have codes far above 127 and would be
            // mangled by the cast to char.
            if (!event.key.repeat && event.key.keysym.sym < 128)
                Input::FeedKey(static_cast<char>(event.key.keysym.sym));
            return;
        default: return;
    }
}

void Window::HandleWindowEvent(int change) {
    switch (change) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_DISPLAY_CHANGED: return Measure();
        case SDL_WINDOWEVENT_FOCUS_LOST: return Application::SetFocus(false);
        // Losing focus alone doesn't pause, but gaining it always ends a pause, before the focus
        // is reported.
        case SDL_WINDOWEVENT_FOCUS_GAINED: Application::SetPaused(false); return Application::SetFocus(true);
        case SDL_WINDOWEVENT_MINIMIZED: Application::SetFocus(false); return Application::SetPaused(true);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: return Application::SetPaused(false);
        default: return;
    }
}
