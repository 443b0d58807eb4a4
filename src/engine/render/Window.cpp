/*
 * Opens an SDL window with a GLES 2 context and turns SDL's events into the engine's own. The
 * constructor starts video, then sets the GL attributes, then creates the window and its context,
 * because SDL reads the attributes at creation. poll() passes SDL's events through translate(),
 * which gives nothing for those the engine has no use for. Mouse and finger positions both go
 * through shares of the window, measured from its top left, and come out as drawable pixels from
 * the bottom left.
 */
#include "engine/render/Window.h"

#include <cmath>
#include <stdexcept>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace tunorra {
namespace {

constexpr float kShareOfDisplay = 0.9f;

void startVideo() {
    // SDL would otherwise turn SIGINT and SIGTERM into quit events.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Without this, SDL also reports a touch as a mouse event, and one tap would arrive as two
    // pointers.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    // Left to itself, SDL falls back to a driver that shows nothing.
    const std::string_view driver = started ? SDL_GetCurrentVideoDriver() : "";
    // A driver without a screen is accepted when the environment names a driver, as a run without
    // a display may do.
    const bool unseen = (driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER");
    if (started && !unseen) return;
    if (started) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error("no display to open a window on: start Tunorra from a desktop, or set DISPLAY");
}

void askForGles2() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

// A 720 x 1280 window on a usable area of 1920 x 1080 has a scale of 0.9 * 0.84375, which allows a
// height of 972. That holds 60 whole steps of 16, so the result is 540 x 960. At least one step is
// taken, and the size comes back unchanged when the display's bounds are unknown.
Size fittedToDisplay(Size size) {
    SDL_Rect display{};
    if (SDL_GetDisplayUsableBounds(0, &display) != 0) return size;
    const float scale = kShareOfDisplay * std::min(display.w / size.width, display.h / size.height);
    // In steps of a 9 : 16 window that has whole sides, so that the proportions stay exact.
    return size * (std::max(1.0f, std::floor(size.height * scale / 16)) * 16 / size.height);
}

Vec2 fromShares(SDL_Window* window, float x, float y) {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window, &width, &height);
    return {x * width, (1 - y) * height};
}

// The window's size can be in coarser units than its pixels, hence the detour through shares. The
// half aims at the middle of a unit: in a window 720 wide with 1440 pixels, x = 0 gives pixel 1.
Vec2 fromMouse(SDL_Window* window, int x, int y) {
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(window, &width, &height);
    return fromShares(window, (x + 0.5f) / width, (y + 0.5f) / height);
}

// Letters go by the key's place, not by its label: on a French keyboard the key marked A sits
// where a US one has Q, and gives 'q'. Escape goes by its meaning. Repeats are dropped, so a held
// key gives a single press.
std::optional<WindowEvent> translateKey(const SDL_KeyboardEvent& event) {
    const SDL_Scancode place = event.keysym.scancode;
    const bool down = event.state == SDL_PRESSED;
    if (event.repeat) return std::nullopt;
    if (event.keysym.sym == SDLK_ESCAPE) return KeyEvent{KeyEvent::kEscape, down};
    if (place < SDL_SCANCODE_A || place > SDL_SCANCODE_Z) return std::nullopt;
    return KeyEvent{static_cast<char>('a' + (place - SDL_SCANCODE_A)), down};
}

std::optional<WindowEvent> translateWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: return FocusEvent{true};
    case SDL_WINDOWEVENT_FOCUS_LOST: return FocusEvent{false};
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN: return VisibilityEvent{false};
    // Back from the taskbar, a window that was maximised may be told only that it is maximised.
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED: return VisibilityEvent{true};
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED: return RedrawEvent{};
    default: return std::nullopt;
    }
}

std::optional<WindowEvent> translate(SDL_Window* window, const SDL_Event& event) {
    using enum PointerEvent::Phase;
    const auto mouse = [&](PointerEvent::Phase phase, int x, int y) {
        return PointerEvent{phase, PointerEvent::kMouse, fromMouse(window, x, y)};
    };
    const auto finger = [&](PointerEvent::Phase phase) {
        // SDL's finger numbers have 64 bits. Keeping the low 30 makes the result fit an int and
        // stay non-negative, so it cannot equal kMouse.
        const auto id = static_cast<int>(event.tfinger.fingerId & 0x3FFFFFFF);
        return PointerEvent{phase, id, fromShares(window, event.tfinger.x, event.tfinger.y)};
    };
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
        return mouse(event.button.state == SDL_PRESSED ? Down : Up, event.button.x, event.button.y);
    // Moves are reported whether or not a button is held.
    case SDL_MOUSEMOTION: return mouse(Move, event.motion.x, event.motion.y);
    case SDL_MOUSEWHEEL:
        return WheelEvent{fromMouse(window, event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY};
    case SDL_FINGERDOWN: return finger(Down);
    case SDL_FINGERMOTION: return finger(Move);
    case SDL_FINGERUP: return finger(Up);
    case SDL_KEYDOWN:
    case SDL_KEYUP: return translateKey(event.key);
    case SDL_WINDOWEVENT: return translateWindow(event.window);
    case SDL_QUIT: return CloseEvent{};
    default: return std::nullopt;
    }
}

} // namespace

Window::Window(const Options& options) {
    startVideo();
    askForGles2();
    const Size size = options.fitToDisplay ? fittedToDisplay(options.size) : options.size;
    const Uint32 flags = options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               static_cast<int>(std::lround(size.width)), static_cast<int>(std::lround(size.height)),
                               SDL_WINDOW_OPENGL | flags);
    context_ = window_ ? SDL_GL_CreateContext(window_) : nullptr;
    if (!context_) {
        // Read before close(), whose SDL calls could replace the message.
        const std::string reason = SDL_GetError();
        // The destructor does not run for an object whose constructor throws, so what has been
        // opened is released here.
        close();
        throw std::runtime_error(fmt::format("cannot open a window with OpenGL ES 2: {}", reason));
    }
    // Applies to the current context, which SDL_GL_CreateContext has just set. With 1, swap()
    // waits for the display's refresh; a hidden window asks for no such wait.
    SDL_GL_SetSwapInterval(options.hidden ? 0 : 1);
    // An input method would swallow the keys that press the columns.
    SDL_StopTextInput();
}

Window::~Window() { close(); }

// Also serves a half-opened window, so either pointer may be null. The context goes before the
// window it was made for.
void Window::close() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Size Window::drawableSize() const {
    // The share 1 across and 0 down is the top right corner, whose distance from the bottom left
    // is the size.
    const Vec2 topRight = fromShares(window_, 1, 0);
    return {topRight.x, topRight.y};
}

void Window::setIcon(const std::string& picture) {
    SDL_Surface* icon = IMG_Load(files::fullPath(picture).c_str());
    // A missing icon is logged and the window keeps the one it had.
    if (!icon) return logMissing("file", picture);
    SDL_SetWindowIcon(window_, icon);
    SDL_FreeSurface(icon);
}

void Window::swap() { SDL_GL_SwapWindow(window_); }

std::optional<WindowEvent> Window::poll() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        // Events without a translation are skipped here, so an empty result means that SDL's queue
        // has run dry, not that one event was ignored.
        if (auto translated = translate(window_, event)) return translated;
    }
    return std::nullopt;
}

void Window::waitForEvent(std::chrono::milliseconds limit) {
    // Given no place to store the event, SDL leaves it in the queue for poll(). The sleep ends at
    // the limit even if nothing came.
    SDL_WaitEventTimeout(nullptr, static_cast<int>(limit.count()));
}

} // namespace tunorra
