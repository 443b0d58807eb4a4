/*
 * Carries the host's input into the running scene. A new touch is offered to the scene's listeners
 * from front to back, and those that accept it are kept as its takers. Later moves and the end go
 * to these takers alone, wherever the finger then is. Each call to a listener is preceded by
 * live(), because an earlier callback may have removed the node or replaced its listener.
 */
#include "engine/scene/Input.h"

#include "engine/scene/Director.h"

namespace tunorra {

std::shared_ptr<TouchListener> Input::Target::live() const {
    auto held = listener.lock();
    return node && node->isRunning() && node->getTouchListener() == held ? held : nullptr;
}

void Input::collectTargets(Node& node, Vec2 location, std::vector<Target>& targets) {
    const auto& children = node.getChildren();
    // The reverse of the drawing order in Node::visit. Starting at rend() skips both loops, so a
    // node that shuts out its children is still offered the touch itself.
    auto child = node.letsTouchReachChildren(location) ? children.rbegin() : children.rend();
    for (; child != children.rend() && (*child)->getLocalZOrder() >= 0; ++child) {
        collectTargets(**child, location, targets);
    }
    if (node.getTouchListener()) targets.push_back({&node, node.getTouchListener()});
    for (; child != children.rend(); ++child) collectTargets(**child, location, targets);
}

std::vector<Input::Target> Input::targetsAt(Vec2 location) {
    std::vector<Target> targets;
    if (director().takesInput()) collectTargets(*runningScene(), location, targets);
    return targets;
}

void Input::touchBegan(int id, Vec2 location) {
    // If the id is still in use, its old takers hear of a cancellation before the new touch
    // begins.
    lift(id, &TouchListener::cancelled);
    Finger finger{.touch = {id, location, location}, .takers = {}};
    for (const Target& target : targetsAt(location)) {
        const auto listener = target.live();
        if (!listener || !listener->began || !listener->began(finger.touch)) continue;
        finger.takers.push_back(target);
        if (listener->swallows) break;
    }
    fingers_[id] = std::move(finger);
}

void Input::touchMoved(int id, Vec2 location) {
    // A copy, since a callback may cancel the touches and so erase the entry being read.
    if (track(id, location)) tell(Finger(fingers_.at(id)), &TouchListener::moved);
}

void Input::touchEnded(int id, Vec2 location) {
    if (track(id, location)) lift(id, &TouchListener::ended);
}

void Input::cancelAllTouches() {
    while (!fingers_.empty()) lift(fingers_.begin()->first, &TouchListener::cancelled);
}

void Input::wheelTurned(Vec2 location, float notches) {
    for (const Target& target : targetsAt(location)) {
        const auto listener = target.live();
        if (listener && listener->wheel && listener->wheel(location, notches)) return;
    }
}

void Input::keyReleased(Key key) {
    if (director().takesInput()) runningScene()->onKeyReleased(key);
}

bool Input::track(int id, Vec2 location) {
    const auto found = fingers_.find(id);
    if (found == fingers_.end()) return false;
    Touch& touch = found->second.touch;
    touch.previousLocation = std::exchange(touch.location, location);
    return true;
}

void Input::lift(int id, Handler handler) {
    // Taken out of the map first, so that a callback that cancels all touches cannot end this one
    // twice.
    if (const auto entry = fingers_.extract(id)) tell(entry.mapped(), handler);
}

void Input::tell(const Finger& finger, Handler handler) {
    for (const Target& taker : finger.takers) {
        const auto listener = taker.live();
        if (listener && *listener.*handler) (*listener.*handler)(finger.touch);
    }
}

} // namespace tunorra
