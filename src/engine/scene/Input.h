#pragma once

#include <map>
#include <vector>

#include "engine/scene/Node.h"

namespace tunorra {

// Offers the host's touches and keys to the running scene. Points are in world coordinates.
class Input {
public:
    void touchBegan(int id, Vec2 location);
    void touchMoved(int id, Vec2 location);
    void touchEnded(int id, Vec2 location);
    void cancelAllTouches();
    void wheelTurned(Vec2 location, float notches);
    void keyReleased(Key key);

private:
    struct Target {
        Weak<Node> node;
        std::weak_ptr<TouchListener> listener;

        // Null once the node has left the scene or has let go of this listener.
        std::shared_ptr<TouchListener> live() const;
    };
    struct Finger {
        Touch touch;
        std::vector<Target> takers;
    };
    using Handler = std::function<void(const Touch&)> TouchListener::*;

    static std::vector<Target> targetsAt(Vec2 location);
    static void collectTargets(Node& node, Vec2 location, std::vector<Target>& targets);
    static void tell(const Finger& finger, Handler handler);
    void lift(int id, Handler handler);
    bool track(int id, Vec2 location);

    std::map<int, Finger> fingers_;
};

} // namespace tunorra
