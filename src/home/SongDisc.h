#pragma once

#include <string_view>

#include "engine/scene/Sprite.h"

namespace tunorra {

class AtcionNode;
class MusicTemplate;

struct SongDiscLook {
    std::string_view picture = "layers/cdDi22.png";
    std::string_view turningPicture = "layers/cdDi22.png";
    float coverScale = 1.147f;
    float equaliserScale = 0.8f;
};

// A song as a record with its cover in the middle. At rest it shows a listen icon; playing, it turns under
// an equaliser.
class SongDisc : public Sprite {
public:
    explicit SongDisc(const MusicTemplate& song, const SongDiscLook& look = {});

    void setPlaying(bool playing);

private:
    AtcionNode* equaliser_;
    Node* turningDisc_;
    Node* listenIcon_;
};

} // namespace tunorra
