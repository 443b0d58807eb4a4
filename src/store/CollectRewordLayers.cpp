/*
 * Animates a reward into the top bar and makes sure it is credited once. On entering the scene the
 * amount is promised to the game data, then six to nine icons scatter and fly off in turn. The
 * last arrival calls settle, which swaps the promise for the real credit; onExit calls it too, and
 * settled_ makes the later call do nothing.
 */
#include "store/CollectRewordLayers.h"

#include <utility>
#include <vector>

#include "app/ui/Kit.h"
#include "data/GameData.h"
#include "engine/core/Random.h"
#include "store/TopBarLayer.h"

namespace tunorra {
namespace {

// Each icon takes a different point, so the table must hold at least as many points as the largest
// icon count, nine.
constexpr Vec2 kScatter[] = {{-140, 100}, {-144, -32}, {-110, -120}, {30, -150}, {144, -86},
                             {150, 32},   {116, 138},  {30, 156},    {-40, 136}};

// Out and back in while the icon sets off on its last leg.
Action flicker(float wait) {
    // With 0.05 out and 0.06 in, the icon stays dark for 0.31 - 0.05 - 0.12 = 0.14 seconds and is
    // fully back 0.87 seconds after its wait, just before it lands at 0.93.
    const float out = static_cast<float>(randomInt(4, 7)) / 100;
    const float in = static_cast<float>(randomInt(4, 7)) / 100;
    return sequence(delay(wait + 0.62f), fadeOut(out), delay(0.31f - out - 2 * in), fadeIn(in));
}

} // namespace

void CollectRewordLayers::launch(COLLECT_REWARD_TYPE kind, int amount, Vec2 start, std::function<void()> onFinished) {
    const auto flyIn = make<CollectRewordLayers>(kind, amount, start);
    flyIn->setFinshCallBack(std::move(onFinished));
    if (runningScene()->isRunning()) {
        runningScene()->addChild(flyIn, zorder::kRewardFlyIn);
    } else {
        // The fly-in never enters a scene here, so nothing was promised and settle only credits
        // and notifies. onFinished is not run.
        flyIn->settle();
    }
}

void CollectRewordLayers::onEnter() {
    Layer::onEnter();
    // Saved in this frame, with whatever paid for it, in case the process is killed during the flight.
    if (showResult_) promise(amount_);
    addBlockingMask(this, 0);
    playSound(sounds::kCoin);
    startCollectAtc();
}

void CollectRewordLayers::onExit() {
    settle();
    Layer::onExit();
}

Vec2 CollectRewordLayers::target() const {
    // The icon positions are relative to the bar, so its lower left corner is added to get window
    // coordinates.
    const Vec2 barCorner{0, winSize().height - TopBarLayer::kHeight - topInset()};
    return barCorner +
           (kind_ == COLLECT_REWARD_TYPE::Coins ? gameData().getTopGlodIconPos() : gameData().getTopDiamondIconPos());
}

void CollectRewordLayers::startCollectAtc() {
    std::vector offsets(std::begin(kScatter), std::end(kScatter));
    const int count = randomInt(6, 9);
    for (int i = 0; i < count; ++i) {
        const auto offset = offsets.begin() + randomInt(0, static_cast<int>(offsets.size()) - 1);
        // Waits run 0.01, 0.08, 0.15 and so on, and each flight takes equally long, so the icon
        // with the highest index lands last and can report the end.
        flyIcon(*offset, 0.01f + 0.07f * static_cast<float>(i), i == count - 1);
        offsets.erase(offset);
    }
}

void CollectRewordLayers::flyIcon(Vec2 offset, float wait, bool isLast) {
    const auto picture = kind_ == COLLECT_REWARD_TYPE::Coins ? "btnIcon/coin.png" : "btnIcon/diamond.png";
    Node* icon = place(this, CreateSprite(picture), {.at = start_, .scale = 0.65f, .opacity = 0});
    const auto arrive = [this, isLast] {
        if (isLast) onCollectFinshCallBack();
    };
    // The icon goes to 0.85 of its offset and drifts on by 0.2: for {-140, 100} that is {-119,
    // 85}, then {-147, 105}. The target is read now, not when the last leg starts.
    icon->run(sequence(delay(wait), together(fadeIn(0.3f), moveTo(0.3f, start_ + offset * 0.85f)),
                       moveBy(0.3f, offset * 0.2f), delay(0.03f), moveTo(0.3f, target()), call(arrive),
                       fadeOut(0.01f)));
    icon->run(flicker(wait));
}

void CollectRewordLayers::onCollectFinshCallBack() {
    settle();
    if (onFinished_) onFinished_();
    run(removeSelf());
}

// Keeps a running total, so that settle can take back exactly what was promised by passing the
// negative.
void CollectRewordLayers::promise(int amount) {
    promised_ += amount;
    kind_ == COLLECT_REWARD_TYPE::Coins ? gameData().promiseCoins(amount) : gameData().promiseDiamonds(amount);
}

void CollectRewordLayers::settle() {
    if (std::exchange(settled_, true)) return;
    // The promise is withdrawn before the credit, so the amount does not count twice. If nothing
    // was promised this passes 0.
    promise(-promised_);
    const bool coins = kind_ == COLLECT_REWARD_TYPE::Coins;
    if (showResult_) coins ? gameData().setGlodNum(amount_) : gameData().setDiamondNum(amount_);
    // Sent even when the caller did the crediting, so listeners hear of both kinds of reward.
    postNotification(coins ? notice::kGoldUp : notice::kDiamondUp, IntRef(amount_));
}

} // namespace tunorra
