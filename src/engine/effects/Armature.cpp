/*
 * Plays keyframed movements on a tree of bones. Files fill one table of skeletons by name, from
 * which the constructor takes its own; play() picks a movement and starts a frame timer whose
 * advance() moves the clock, and draw() works out the bones afresh from that clock. Until a
 * movement has been played, nothing is drawn.
 */
#include "engine/effects/Armature.h"

#include <cmath>

#include "engine/effects/Skeleton.h"
#include "engine/render/DrawList.h"

namespace tunorra {
namespace {

constexpr std::string_view kMovementTimer = "movement";

struct Animations : ByName<Handle<const Skeleton>> {};

} // namespace

void addArmatureFile(std::string_view path) {
    if (const auto skeleton = Skeleton::load(path)) singleton<Animations>()[skeleton->name] = skeleton;
}

Armature::Armature(std::string_view animationName) {
    const Animations& known = singleton<Animations>();
    if (const auto found = known.find(animationName); found != known.end()) skeleton_ = found->second;
}

// Needs a skeleton, so it may be called only when init() has succeeded.
const std::string& Armature::getAnimationName() const { return skeleton_->name; }

bool Armature::hasMovement(std::string_view name) const { return skeleton_->movements.contains(name); }

void Armature::play(std::string_view movement) {
    const auto found = skeleton_->movements.find(movement);
    if (found == skeleton_->movements.end()) return;
    // Points into the skeleton's map, which `skeleton_` keeps alive.
    movement_ = &found->second;
    time_ = 0;
    timers().everyFrame(kMovementTimer, [this](float dt) { advance(dt); });
}

void Armature::advance(float dt) {
    time_ += dt;
    const double duration = movement_->duration;
    if (movement_->loops) {
        // The overshoot carries into the next round: 1.25 s in a loop of 1 s becomes 0.25 s.
        time_ = duration > 0 ? std::fmod(time_, duration) : 0;
    } else if (time_ + kRoundingSlack >= duration) {
        time_ = duration;
        timers().cancel(kMovementTimer);
        // A copy, since the callback may set another.
        if (const auto callback = onComplete_) callback();
    }
}

void Armature::draw(DrawList& list, const Affine& toWorld) {
    if (!movement_) return;
    placed_.clear();
    for (const Bone& bone : skeleton_->bones) {
        // One bone is placed in each round, so the number placed so far is this bone's index.
        const Pose pose = poseAt(movement_->tracks[placed_.size()], static_cast<float>(time_));
        // A parent comes earlier in the list, so it has already been placed.
        const PlacedBone parent = bone.parent ? placed_[*bone.parent] : PlacedBone{toWorld, getAlpha()};
        const PlacedBone placed{parent.toWorld * Affine::placing(pose.position, pose.rotation, pose.scale),
                                parent.opacity * pose.opacity};
        placed_.push_back(placed);
        if (!bone.frame) continue;
        list.add(*bone.frame, placed.toWorld * Affine::moving(-bone.frame->size.centre()),
                 {getColor(), placed.opacity, bone.additive});
    }
}

} // namespace tunorra
