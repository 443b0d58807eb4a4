#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <variant>

#include "engine/core/Geometry.h"

struct SDL_Window;

namespace tunorra {

// Positions are in pixels of the drawing surface, from its bottom left.
struct PointerEvent {
    enum class Phase { Down, Move, Up };
    static constexpr int kMouse = -1;

    Phase phase;
    int id; // kMouse, or a finger's number from 0
    Vec2 position;
};
struct WheelEvent {
    Vec2 position;
    float notches;
};
struct KeyEvent {
    static constexpr char kEscape = '\x1b';

    char key; // kEscape, or the lower-case letter at that place of a US keyboard
    bool down;
};
struct FocusEvent {
    bool focused;
};
// Minimised or hidden, or back on the screen.
struct VisibilityEvent {
    bool visible;
};
struct RedrawEvent {};
struct CloseEvent {};
using WindowEvent =
    std::variant<PointerEvent, WheelEvent, KeyEvent, FocusEvent, VisibilityEvent, RedrawEvent, CloseEvent>;

// A window whose GLES 2 context is current while it lives.
class Window {
public:
    struct Options {
        std::string title;
        Size size;
        // Keeps the proportions of `size`, and takes most of the display's height.
        bool fitToDisplay = false;
        bool hidden = false;
    };

    // Throws std::runtime_error when there is no display or no GLES.
    explicit Window(const Options& options);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    Size drawableSize() const;
    void setIcon(const std::string& picture);
    void swap();

    std::optional<WindowEvent> poll();
    // Sleeps until an event is there to be polled.
    void waitForEvent(std::chrono::milliseconds limit);

private:
    void close();

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
};

} // namespace tunorra
