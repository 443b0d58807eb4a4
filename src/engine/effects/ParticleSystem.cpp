/*
 * Emits and draws particles whose data is fixed at birth. A frame timer starts the system once,
 * then advance() drops the dead and emits those that have fallen due; draw() works out position,
 * size and opacity from that data and the particle's age. Births get their own times within a
 * frame, so a long frame spreads them out instead of bunching them.
 */
#include "engine/effects/ParticleSystem.h"

#include <random>

#include "engine/effects/ParticleRecipe.h"
#include "engine/render/DrawList.h"

namespace tunorra {
namespace {

// Not the game's generator, so that effects leave the draws of a seeded game alone.
std::minstd_rand& dice() {
    // Seeded with the library's default, so its sequence is the same in each run.
    static std::minstd_rand generator;
    return generator;
}

float roll(Varied varied) { return varied.value + varied.spread * std::uniform_real_distribution(-1.0f, 1.0f)(dice()); }

// How far a particle has flown under gravity and drag.
Vec2 flight(const ParticleRecipe& recipe, Vec2 velocity, float age) {
    // Below this the drag formula would divide by almost nothing, so plain motion takes over.
    constexpr float kNoDrag = 1e-3f;
    if (recipe.drag < kNoDrag) return velocity * age + recipe.gravity * (age * age / 2);
    // Speed decays as exp(-drag * age), and this is its integral: with a drag of 2, one second
    // covers about 0.43 times the starting velocity. expm1 stays precise where the exponent is
    // near 0.
    const float glide = -std::expm1(-recipe.drag * age) / recipe.drag;
    return velocity * glide + recipe.gravity * ((age - glide) / recipe.drag);
}

// With `over` at 0 nothing is divided and the result is 1, so a fade of 0 means no fade.
float ramp(float lived, float over) { return lived < over ? lived / over : 1; }

} // namespace

ParticleSystem::ParticleSystem(std::string_view file) : recipe_(ParticleRecipe::load(file)) {}

bool ParticleSystem::init() {
    if (!recipe_) return false;
    timers().everyFrame("particles", [this](float dt) {
        startOnce();
        advance(dt);
        const bool emitting = recipe_->rate > 0 && time_ < recipe_->duration;
        // Last, since leaving the parent may destroy this node.
        if (removeWhenFinished_ && !emitting && particles_.empty()) removeFromParent();
    });
    return true;
}

// As late as possible: the node is often placed only after it has been added.
void ParticleSystem::startOnce() {
    if (std::exchange(started_, true)) return;
    const Vec2 emitter = convertToWorldSpace({});
    // The clock still stands at 0, so the burst is born at 0 and ages through the prewarming.
    for (int born = 0; born < recipe_->burst && !isFull(); ++born) emit(0, emitter);
    advance(std::max(recipe_->prewarm, 0.0f));
}

bool ParticleSystem::isFull() const { return getParticleCount() >= recipe_->maxParticles; }

void ParticleSystem::advance(float dt) {
    time_ += dt;
    // The dead go first, which makes room below the limit for the births that follow.
    std::erase_if(particles_, [this](const Particle& particle) { return time_ - particle.birth >= particle.life; });
    if (recipe_->rate <= 0) return;

    // After a long frame, only those are born that can still be alive.
    nextBirth_ = std::max(nextBirth_, time_ - (recipe_->life.value + recipe_->life.spread));
    const double lastBirth = std::min<double>(time_, recipe_->duration);
    const Vec2 emitter = convertToWorldSpace({});
    // At a rate of 10, a clock going from 0 to 0.25 s gives births at 0, 0.1 and 0.2, and the next
    // is due at 0.3.
    for (; nextBirth_ < lastBirth && !isFull(); nextBirth_ += 1.0 / recipe_->rate) emit(nextBirth_, emitter);
    // Births missed while the system was full are given up, not saved for a later rush.
    nextBirth_ = std::max(nextBirth_, lastBirth);
}

void ParticleSystem::emit(double birth, Vec2 emitter) {
    const ParticleRecipe& recipe = *recipe_;
    const Particle particle{.birth = birth,
                            .life = roll(recipe.life),
                            .emitter = emitter,
                            .start = {roll({0, recipe.area.x}), roll({0, recipe.area.y})},
                            .velocity = Affine::placing({}, -roll(recipe.angle), {1, 1}).apply({roll(recipe.speed), 0}),
                            .size = std::max(roll(recipe.size), 0.0f),
                            .rotation = roll(recipe.rotation),
                            .spin = roll(recipe.spin),
                            .alpha = std::clamp(roll(recipe.alpha), 0.0f, 1.0f),
                            .color = recipe.colors[dice()() % recipe.colors.size()]};
    // A particle born early in a long frame, or with a life rolled at 0 or less, may already be
    // over.
    if (time_ - birth < particle.life) particles_.push_back(particle);
}

void ParticleSystem::draw(DrawList& list, const Affine& toWorld) {
    // The node may be drawn before its timer has ticked.
    startOnce();
    const ParticleRecipe& recipe = *recipe_;
    const Size picture = recipe.picture->size;
    for (const Particle& particle : particles_) {
        const auto age = static_cast<float>(time_ - particle.birth);
        const float lived = age / particle.life;
        // Divided by the picture's width, so that `size` is the particle's width at birth.
        const float scale = particle.size * std::lerp(1.0f, recipe.endScale, lived) / picture.width;
        const Affine placed = Affine::placing(particle.start + flight(recipe, particle.velocity, age),
                                              particle.rotation + particle.spin * age, {scale, scale});
        // Cancels the node's movement since the birth: born with the node at x 100 and drawn with
        // it at 130, the particle is shifted by -30.
        const Vec2 leftBehind = recipe.follow ? Vec2{} : particle.emitter - toWorld.apply({});
        const float alpha = getAlpha() * particle.alpha * ramp(lived, recipe.fadeIn) * ramp(1 - lived, recipe.fadeOut);
        // Read from the right: the picture is centred, placed, taken into the world and shifted
        // there.
        list.add(*recipe.picture, Affine::moving(leftBehind) * toWorld * placed * Affine::moving(-picture.centre()),
                 {particle.color, alpha, recipe.additive});
    }
}

} // namespace tunorra
