#pragma once

#include <vector>

#include "engine/scene/Node.h"
#include "play/PlayAssets.h"

namespace tunorra {

class Armature;

// What a long tile shows while it is held: a bar that climbs behind a crest, and outside the calm series a
// frame that grows with it. Its origin is the middle of the tile's bottom edge.
class HoldEffect : public Node {
public:
    HoldEffect(const TileSeries& series, Size tileSize);

    // Particles that wait at this height, and then follow the crest.
    void addTrail(float y);
    void removeTrail();
    // An animated orb on the crest.
    void addOrb();
    // Particles that fly from the crest.
    void addSparks(std::string_view file);

    void start(float y);
    float getReach() const { return reach_; }
    void setReach(float y);
    // Leaves a dim bar of the tile's full height, in a dim frame.
    void finish();
    // Hides what moves or glitters.
    void close();

private:
    void addFrame(const TileSeries& series);
    void addCrest(const TileSeries& series);

    Size tileSize_;
    float reach_ = 0;
    Node* bar_;
    // Each of these is null when it was never added, or has been removed.
    Node* crest_ = nullptr;
    Node* trail_ = nullptr;
    Node* sparks_ = nullptr;
    Armature* orb_ = nullptr;
    // The frame: what shows from the touch on, and what joins it at the end.
    std::vector<Node*> growingSides_;
    std::vector<Node*> frameBottom_;
    std::vector<Node*> frameRest_;
    std::vector<Node*> topCorners_;
};

} // namespace tunorra
