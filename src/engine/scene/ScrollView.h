#pragma once

#include <optional>

#include "engine/scene/Node.h"

namespace tunorra {

// A window onto a larger container, which the player drags, flings or turns with the wheel along one axis.
// Its own content size is the window's, and it is placed by its lower-left corner whatever its anchor.
class ScrollView : public Node {
public:
    enum class Direction { Horizontal, Vertical };

    ScrollView(Size window, Direction direction);
    bool init() override;
    void onExit() override;

    // What scrolls: add the content to it and give it the content's size. Content that is smaller than
    // the window rests at its top, or at its left.
    Node* getContainer() const { return container_; }
    // The container's position: 0 shows its bottom or left end, and it goes negative from there.
    Vec2 getContentOffset() const { return container_->getPosition(); }
    // At once, and exactly: an offset beyond the ends stays until the player next scrolls.
    void setContentOffset(Vec2 offset);
    void scrollToTop() { setContentOffset({0, height() - container_->height()}); }
    void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }

    bool letsTouchReachChildren(Vec2 world) const override;
    void visit(DrawList& list, const Affine& parentToWorld) override;

protected:
    virtual void didScroll() {}

private:
    struct Drag {
        int finger;
        float start;
        bool scrolling = false;
        float movedThisFrame = 0;
    };

    float along(Vec2 point) const { return direction_ == Direction::Vertical ? point.y : point.x; }
    float offset() const { return along(getContentOffset()); }
    float nearestRest(float offset) const;
    void scrollTo(float offset);
    bool takesInputAt(Vec2 world) const { return touchEnabled_ && isShown() && contains(world); }

    bool onTouchBegan(const Touch& touch);
    void onTouchMoved(const Touch& touch);
    bool onWheel(Vec2 location, float notches);
    void startMoving();
    void stopMoving();
    void move(float dt);
    void glide(float dt);

    Direction direction_;
    Node* container_ = nullptr;
    bool touchEnabled_ = true;
    std::optional<Drag> drag_;
    float velocity_ = 0;      // points a second
    float wheelDistance_ = 0; // points still to go
};

} // namespace tunorra
