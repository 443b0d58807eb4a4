#pragma once

#include <functional>

#include "engine/scene/Node.h"

namespace tunorra {

struct Skeleton;
struct Movement;

// Makes the animation in an ".ExportJson" file (docs/effects.md) known by its name, and adds its sheet.
// A file is read only once.
void addArmatureFile(std::string_view path);

// A skeletal animation. Its opacity and colour apply to its bones, and not to its child nodes.
class Armature : public Node {
public:
    explicit Armature(std::string_view animationName);

    // Fails when no file with an animation of that name has been added.
    bool init() override { return skeleton_ != nullptr; }
    const std::string& getAnimationName() const;
    bool hasMovement(std::string_view name) const;
    // From its start, with its own duration and looping. An unknown name changes nothing.
    void play(std::string_view movement);
    // Called whenever a movement that does not loop reaches its end.
    void setCompletionCallback(std::function<void()> callback) { onComplete_ = std::move(callback); }

protected:
    void draw(DrawList& list, const Affine& toWorld) override;

private:
    struct PlacedBone {
        Affine toWorld;
        float opacity = 1;
    };

    void advance(float dt);

    Handle<const Skeleton> skeleton_;
    const Movement* movement_ = nullptr;
    double time_ = 0;
    std::function<void()> onComplete_;
    std::vector<PlacedBone> placed_; // kept between frames only to save allocating it
};

} // namespace tunorra
