#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace tunorra {

// The equaliser of a song preview: bars that bounce to random heights on a background, "bg", which is
// centred on the node's origin.
class AtcionNode : public Node {
public:
    // The height factor is the largest vertical scale of a bar.
    explicit AtcionNode(Size size, int barCount = 9, float heightFactor = 1.2f);

    // Restarts every bar from flat.
    void startPlay();
    void stopPlay();
    void setBgVisble(int opacity) { background_->setOpacity(opacity); }

private:
    void bounce(Node* bar);

    float heightFactor_;
    Node* background_ = nullptr;
    std::vector<Node*> bars_;
};

} // namespace tunorra
