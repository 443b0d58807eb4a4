#pragma once

#include "engine/scene/Node.h"

namespace tunorra {

struct ParticleRecipe;

// The particles of a ".plist" file (docs/effects.md), born around the node's position.
class ParticleSystem : public Node {
public:
    explicit ParticleSystem(std::string_view file);

    // Fails when the file or its picture is missing or damaged.
    bool init() override;
    // Finished: no particle lives, and no more will be born.
    void setAutoRemoveOnFinish(bool remove) { removeWhenFinished_ = remove; }
    int getParticleCount() const { return static_cast<int>(particles_.size()); }

protected:
    void draw(DrawList& list, const Affine& toWorld) override;

private:
    // Fixed at birth. Where it is later follows from its age, however long the frames were.
    struct Particle {
        double birth;
        float life;
        Vec2 emitter; // where the node was, in the world
        Vec2 start;
        Vec2 velocity;
        float size;
        float rotation;
        float spin;
        float alpha;
        Color color;
    };

    void startOnce();
    void advance(float dt);
    void emit(double birth, Vec2 emitter);
    bool isFull() const;

    Handle<const ParticleRecipe> recipe_;
    std::vector<Particle> particles_;
    double time_ = 0;
    double nextBirth_ = 0;
    bool started_ = false;
    bool removeWhenFinished_ = false;
};

} // namespace tunorra
