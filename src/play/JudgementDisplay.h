#pragma once

#include "engine/scene/Node.h"
#include "play/TileTypes.h"

namespace tunorra {

class Armature;
class BitmapLabel;

// The word for the last judgement, centred on the node's origin, and under it the run of Perfects.
class JudgementDisplay : public Node {
public:
    JudgementDisplay();

    void show(CLICK_EVENT_TYPE judgement);

private:
    void hideWords();
    void showPerfect();

    Armature* perfect_; // null when its file is missing
    Node* great_;
    Node* cool_;
    Node* miss_;
    BitmapLabel* comboLabel_;
    int combo_ = 0;
};

} // namespace tunorra
