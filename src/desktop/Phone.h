#pragma once

#include "desktop/DesktopJava.h"
#include "desktop/VideoCard.h"
#include "engine/render/Window.h"

namespace tunorra {

// Stands between the window and the game as a phone would: it turns the mouse and the keys into fingers,
// plays the rewarded videos, and decides when the game is in the background.
//
// Each frame: passTime(), handle() for every event, step(), draw().
class Phone {
public:
    explicit Phone(DesktopJava& java) : java_(java) {}

    // The game keeps the proportions that it was launched with, in the middle of the window.
    void fitInto(Size windowPixels);
    const Rect& viewport() const { return viewport_; }

    void passTime(float seconds);
    void handle(const WindowEvent& event);
    void step();
    void draw(DrawList& list);

    // Nothing moves: the host may sleep until the next event.
    bool isIdle() const { return !isInFront() && !video_; }
    bool wasClosed() const { return closed_; }

private:
    void on(const PointerEvent& event);
    void on(const WheelEvent& event);
    void on(const KeyEvent& event);
    void on(const FocusEvent& event) { focused_ = event.focused; }
    void on(const VisibilityEvent& event) { visible_ = event.visible; }
    void on(const RedrawEvent&) {}
    void on(const CloseEvent&) { closed_ = true; }

    void pressColumn(int column, bool down);
    void endVideo(void (*report)());
    // Where the player is looking: the window is on the screen and has the keyboard.
    bool isInFront() const { return focused_ && visible_; }
    void updateBackground();
    Vec2 toWorld(Vec2 pixel) const;

    DesktopJava& java_;
    Rect viewport_;
    Handle<VideoCard> video_;
    float unplayedTime_ = 0;
    bool focused_ = true;
    bool visible_ = true;
    bool closed_ = false;
};

} // namespace tunorra
