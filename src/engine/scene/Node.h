#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Notifications.h"
#include "engine/core/Ref.h"
#include "engine/core/Scheduler.h"
#include "engine/scene/Touch.h"

namespace tunorra {

class DrawList;

// An element of the scene graph, made with make<T>() and owned by its parent.
//
// Its actions, timers and touch listener run only while it is in the scene. They and its observers end
// when it is removed. A removed node is destroyed later in the frame, when no callback is running, so a
// callback may remove its own node and carry on.
class Node : public Ref, public std::enable_shared_from_this<Node> {
public:
    Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    ~Node() override;

    virtual bool init() { return true; }
    // Overrides call these too: they start and stop the node and its children.
    virtual void onEnter();
    virtual void onExit();
    bool isRunning() const { return running_; }

    // Children are drawn by z-order, then by order of adding; a negative z goes behind the parent.
    template <class T>
    T* addChild(const Handle<T>& child, int z = 0) {
        attach(child, z);
        return child.get();
    }
    void removeFromParent();
    // Leaves the scene but keeps its actions, timers, listener and observers, to be added again.
    Handle<Node> detachFromParent();
    void removeChildByName(std::string_view name);
    Node* getParent() const { return parent_; }
    const std::vector<Handle<Node>>& getChildren() const { return children_; }
    template <class T = Node>
    T* getChildByName(std::string_view name) const {
        return dynamic_cast<T*>(findChild(name));
    }
    template <class T = Node>
    T* getChildByTag(int tag) const {
        return dynamic_cast<T*>(findChild(tag));
    }
    int getLocalZOrder() const { return z_; }
    void setLocalZOrder(int z);
    const std::string& getName() const { return name_; }
    void setName(std::string_view name) { name_ = name; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

    Vec2 getPosition() const { return position_; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    void setPosition(Vec2 position) { position_ = position; }
    void setPositionX(float x) { position_.x = x; }
    void setPositionY(float y) { position_.y = y; }
    virtual void setAnchorPoint(Vec2 anchor) { anchor_ = anchor; }
    virtual Size getContentSize() const { return size_; }
    virtual void setContentSize(Size size) { size_ = size; }
    float width() const { return getContentSize().width; }
    float height() const { return getContentSize().height; }
    float getScaleX() const { return scale_.x; }
    float getScaleY() const { return scale_.y; }
    void setScale(float scale) { scale_ = {scale, scale}; }
    void setScale(float x, float y) { scale_ = {x, y}; }
    void setScaleX(float x) { scale_.x = x; }
    void setScaleY(float y) { scale_.y = y; }
    float getRotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }

    Affine getNodeToParentTransform() const;
    Affine getNodeToWorldTransform() const;
    Vec2 convertToWorldSpace(Vec2 local) const { return getNodeToWorldTransform().apply(local); }
    Vec2 convertToNodeSpace(Vec2 world) const { return getNodeToWorldTransform().inverse().apply(world); }
    // Whether a world point lies within the content box.
    bool contains(Vec2 world) const { return Rect{{}, getContentSize()}.contains(convertToNodeSpace(world)); }

    // Hiding passes to the children; opacity and colour do not.
    bool isVisible() const { return visible_; }
    virtual void setVisible(bool visible) { visible_ = visible; }
    // Visible, as is every node above it.
    bool isShown() const { return visible_ && (!parent_ || parent_->isShown()); }
    int getOpacity() const { return opacity_; }
    virtual void setOpacity(int opacity);
    // The opacity from 0 to 1.
    float getAlpha() const { return static_cast<float>(opacity_) / kOpaque; }
    Color getColor() const { return color_; }
    void setColor(Color color) { color_ = color; }

    void run(Action action) { actions_.add(*this, std::move(action)); }
    void stopAllActions() { actions_.stopAll(); }
    Timers& timers() { return timers_; }
    void observe(std::string_view name, ObserverCallback callback) { observers_.add(name, std::move(callback)); }

    // A node has at most one listener. A touch that the old one had taken is not heard of again.
    void setTouchListener(TouchListener listener);
    void removeTouchListener() { listener_.reset(); }
    const std::shared_ptr<TouchListener>& getTouchListener() const { return listener_; }
    // Whether a touch that begins at this world point is offered to the children.
    virtual bool letsTouchReachChildren(Vec2) const { return true; }

    // Adds the node and its children to the frame's picture.
    virtual void visit(DrawList& list, const Affine& parentToWorld);

protected:
    virtual void draw(DrawList&, const Affine& /*toWorld*/) {}
    // The position then means the lower-left corner; the node still scales and turns about its anchor.
    void placeByCorner() { placedByCorner_ = true; }

private:
    friend class Director;

    void attach(Handle<Node> child, int z);
    void insertChild(Handle<Node> child);
    Handle<Node> takeChild(const Node* child);
    void enterScene();
    void leaveScene();
    void retire();
    void setRunning(bool running);
    Node* findChild(std::string_view name) const;
    Node* findChild(int tag) const;

    Node* parent_ = nullptr;
    std::vector<Handle<Node>> children_;
    std::string name_;
    int tag_ = -1;
    int z_ = 0;

    Vec2 position_;
    Vec2 anchor_;
    Size size_;
    Vec2 scale_{1, 1};
    float rotation_ = 0;
    int opacity_ = kOpaque;
    Color color_;
    bool visible_ = true;
    bool placedByCorner_ = false;
    bool running_ = false;
    bool leaving_ = false;

    RunningActions actions_;
    Timers timers_{/*paused=*/true};
    Observers observers_;
    std::shared_ptr<TouchListener> listener_;
};

} // namespace tunorra
