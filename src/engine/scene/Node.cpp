#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/scene/Director.h"

namespace tunorra {

Node::~Node() {
    for (const auto& child : children_) child->parent_ = nullptr;
}

void Node::onEnter() {
    setRunning(true);
    // A copy, since a child may add or remove siblings as it enters.
    for (const auto& child : std::vector(children_)) {
        if (running_ && child->parent_ == this && !child->running_) child->enterScene();
    }
}

void Node::onExit() {
    setRunning(false);
    for (const auto& child : std::vector(children_)) {
        if (child->parent_ == this) child->leaveScene();
    }
}

void Node::enterScene() {
    onEnter();
    // An override removed the node before it called Node::onEnter, which then started it all the same.
    if (!parent_) leaveScene();
}

void Node::leaveScene() {
    // An override may remove the node before it calls Node::onExit, and must not be run again for that.
    if (!running_ || std::exchange(leaving_, true)) return;
    onExit();
    leaving_ = false;
}

void Node::setRunning(bool running) {
    running_ = running;
    actions_.setPaused(!running);
    timers_.setPaused(!running);
}

// By value, since the caller's handle may be the old parent's, which goes here.
void Node::attach(Handle<Node> child, int z) { // NOLINT(performance-unnecessary-value-param)
    if (!child) return;
    child->detachFromParent();
    child->parent_ = this;
    child->z_ = z;
    insertChild(child);
    if (running_) child->enterScene();
}

void Node::insertChild(Handle<Node> child) {
    const auto place = std::ranges::upper_bound(children_, child->z_, {}, [](const auto& other) { return other->z_; });
    children_.insert(place, std::move(child));
}

Handle<Node> Node::takeChild(const Node* child) {
    const auto found = std::ranges::find(children_, child, &Handle<Node>::get);
    if (found == children_.end()) return nullptr;
    Handle<Node> taken = std::move(*found);
    children_.erase(found);
    return taken;
}

Handle<Node> Node::detachFromParent() {
    // Out of the list first, so that a removal asked for from within onExit finds nothing left to do.
    Handle<Node> self = parent_ ? parent_->takeChild(this) : nullptr;
    if (!self) return nullptr;
    leaveScene();
    parent_ = nullptr;
    return self;
}

void Node::removeFromParent() {
    if (Handle<Node> self = detachFromParent()) director().dispose(std::move(self));
}

void Node::removeChildByName(std::string_view name) {
    if (Node* child = findChild(name)) child->removeFromParent();
}

void Node::retire() {
    actions_.stopAll();
    timers_.cancelAll();
    observers_.clear();
    listener_.reset();
    for (const auto& child : children_) child->retire();
}

Node* Node::findChild(std::string_view name) const {
    const auto found = std::ranges::find(children_, name, &Node::name_);
    return found != children_.end() ? found->get() : nullptr;
}

Node* Node::findChild(int tag) const {
    const auto found = std::ranges::find(children_, tag, &Node::tag_);
    return found != children_.end() ? found->get() : nullptr;
}

void Node::setLocalZOrder(int z) {
    z_ = z;
    if (Handle<Node> self = parent_ ? parent_->takeChild(this) : nullptr) parent_->insertChild(std::move(self));
}

void Node::setOpacity(int opacity) { opacity_ = std::clamp(opacity, 0, kOpaque); }

void Node::setTouchListener(TouchListener listener) {
    listener_ = std::make_shared<TouchListener>(std::move(listener));
}

Affine Node::getNodeToParentTransform() const {
    const Vec2 pivot = getContentSize().at(anchor_.x, anchor_.y);
    Affine transform = Affine::placing(placedByCorner_ ? position_ + pivot : position_, rotation_, scale_);
    const Vec2 origin = transform.apply(-pivot);
    transform.tx = origin.x;
    transform.ty = origin.y;
    return transform;
}

Affine Node::getNodeToWorldTransform() const {
    return parent_ ? parent_->getNodeToWorldTransform() * getNodeToParentTransform() : getNodeToParentTransform();
}

void Node::visit(DrawList& list, const Affine& parentToWorld) {
    if (!visible_) return;
    const Affine toWorld = parentToWorld * getNodeToParentTransform();
    auto child = children_.begin();
    for (; child != children_.end() && (*child)->z_ < 0; ++child) (*child)->visit(list, toWorld);
    if (opacity_ > 0) draw(list, toWorld);
    for (; child != children_.end(); ++child) (*child)->visit(list, toWorld);
}

} // namespace tunorra
