/*
 * Checks the life of nodes in a scene: entering and leaving, transforms, timers, actions, notices
 * and touches. Several cases change the tree from inside a callback, while the removed node's own
 * code still runs. Tests move time on with step() and wait(); the first frame after something
 * begins only starts it, hence the step(0) in some.
 */
#include "engine/actions/Actions.h"
#include "support/Harness.h"

namespace tunorra::test {
namespace {

using testing::ElementsAre;
using Trace = std::vector<std::string>;

// Logs leaving before the base handles it, so a parent's exit comes before its children's. The
// destructor's line also precedes theirs, as the base lets go of them later. The trace is held by
// reference and must outlive the node.
template <class Base>
class Traced : public Base {
public:
    Traced(Trace& trace, std::string_view name) : trace_(trace) { this->setName(name); }
    ~Traced() override { trace_.push_back(this->getName() + " destroyed"); }

    void onEnter() override {
        Base::onEnter();
        trace_.push_back(this->getName() + " entered");
    }
    void onExit() override {
        trace_.push_back(this->getName() + " exited");
        Base::onExit();
    }

private:
    Trace& trace_;
};

void expectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.01);
    EXPECT_NEAR(actual.y, expected.y, 0.01);
}

using SceneGraph = Harness;

TEST_F(SceneGraph, NodesTurnClockwiseAboutTheirAnchorAndLayersSitOnTheirCorner) {
    Layer* layer = showEmptyScene()->addChild(make<Layer>());
    layer->setAnchorPoint(anchor::kTopRight);
    layer->setPosition({10, 20});
    EXPECT_EQ(layer->getContentSize(), (Size{720, 1280}));

    Node* node = layer->addChild(make<Node>());
    node->setContentSize({100, 40});
    node->setAnchorPoint(anchor::kCentre);
    node->setPosition({200, 300});
    node->setScale(2);
    node->setRotation(90);
    // 100,20 is 50 right of the centre; scaled that is 100, turned clockwise it points down,
    // giving 200,200 in the layer and 210,220 in the world.
    expectNear(node->convertToWorldSpace({100, 20}), {210, 220});
    expectNear(node->convertToNodeSpace({210, 220}), {100, 20});

    // At scale 0 the transform has no inverse, so even the anchor's own point must count as
    // outside.
    node->setScale(0);
    EXPECT_FALSE(node->contains({210, 320}));
}

TEST_F(SceneGraph, TheOldSceneIsGoneBeforeTheNewOneEnters) {
    Trace trace;
    show(make<Traced<Scene>>(trace, "old"));
    runningScene()->addChild(make<Traced<Node>>(trace, "child"));
    director().replaceScene(make<Traced<Scene>>(trace, "new"));
    EXPECT_THAT(std::exchange(trace, {}), ElementsAre("old entered", "child entered"));

    step();
    EXPECT_THAT(trace, ElementsAre("old exited", "child exited", "old destroyed", "child destroyed", "new entered"));
    // The director still holds the new scene, which writes to the local trace when destroyed, so
    // it has to go before the trace does.
    director().shutDown();
}

TEST_F(SceneGraph, ActivityWaitsForTheSceneAndEndsWithRemoval) {
    Scene* scene = showEmptyScene();
    const auto node = make<Node>();
    int ticks = 0;
    int notices = 0;
    node->timers().everyFrame("tick", [&] { ++ticks; });
    node->run(moveBy(1, {60, 0}));
    node->observe("notice", [&](const Ref*) { ++notices; });
    wait(1);
    EXPECT_EQ(ticks, 0);

    scene->addChild(node);
    // The first of the 11 frames only starts things, so 10 count: 10 ticks, and 10 / 60 of the way
    // to 60 is 10.
    wait(11 * kFrame);
    postNotification("notice");
    node->removeFromParent();
    scene->addChild(node);
    wait(1);
    postNotification("notice");
    EXPECT_EQ(ticks, 10);
    EXPECT_EQ(notices, 1);
    expectNear(node->getPosition(), {10, 0});
}

TEST_F(SceneGraph, AnyCallbackMayRemoveItsOwnNode) {
    Scene* scene = showEmptyScene();
    const std::vector<std::function<void(Node*, std::function<void()>)>> triggers{
        [](Node* node, auto leave) { node->run(sequence(call(leave), call(leave))); },
        [](Node* node, auto leave) { node->timers().everyFrame("tick", leave); },
        [](Node* node, auto leave) { node->observe("notice", [=](const Ref*) { leave(); }); },
        [](Node* node, auto leave) {
            node->setTouchListener(
                {.began = [=](const Touch&) { return leave(), true; }, .ended = [=](const Touch&) { leave(); }});
        },
    };
    for (const auto& arm : triggers) {
        Node* dialog = scene->addChild(make<Node>());
        const Weak<Node> watched = dialog;
        int calls = 0;
        // Only the scene holds the dialog, and the callback still uses it after removing it, so
        // the engine has to keep it alive until the callback returns.
        arm(dialog->addChild(make<Node>()), [&calls, dialog] {
            dialog->removeFromParent();
            dialog->setTag(++calls);
        });
        postNotification("notice");
        tap(Vec2{1, 1});
        postNotification("notice");
        EXPECT_EQ(calls, 1);
        EXPECT_FALSE(watched);
    }
}

TEST_F(SceneGraph, ANodeThatRemovesItselfOnItsWayInOrOutExitsOnce) {
    struct Quitter : Node {
        void onEnter() override {
            // Leaves before the base has entered, so Node::onEnter() runs on a node already out of
            // the scene and must not leave its child running.
            if (quitsAtOnce) removeFromParent();
            Node::onEnter();
        }
        void onExit() override {
            ++exits;
            removeFromParent();
            Node::onExit();
        }

        bool quitsAtOnce = false;
        int exits = 0;
    };
    for (const bool atOnce : {true, false}) {
        const auto quitter = make<Quitter>();
        quitter->quitsAtOnce = atOnce;
        const Node* child = quitter->addChild(make<Node>());
        showEmptyScene()->addChild(quitter);
        showEmptyScene();
        EXPECT_EQ(quitter->exits, 1) << atOnce;
        EXPECT_FALSE(child->isRunning()) << atOnce;
    }
}

TEST_F(SceneGraph, ObserversMayChangeDuringAPost) {
    Trace trace;
    Observers first, second, late;
    first.add("notice", [&](const Ref* payload) {
        trace.push_back(std::to_string(IntRef::valueOr(payload, -1)));
        // Clears the Observers that own the running callback, which goes on to use its captures,
        // so the function must last until it returns. late, added during the post, hears only the
        // next one, whose payload is no IntRef and reads as -1.
        first.clear();
        second.clear();
        late.add("notice", [&](const Ref* payload) { trace.push_back(std::to_string(IntRef::valueOr(payload, -1))); });
    });
    second.add("notice", [&](const Ref*) { trace.push_back("second"); });
    postNotification("notice", IntRef(7));
    postNotification("notice", BoolRef(true));
    EXPECT_THAT(trace, ElementsAre("7", "-1"));
}

using Timing = Harness;

TEST_F(Timing, ATimerCountsFromTheEndOfItsFirstFrameAndIsScheduledOnce) {
    Timers timers;
    std::vector<float> calls;
    timers.every("poll", 0.5f, [&](float) { ADD_FAILURE(); });
    step(10);
    wait(0.25f);
    // The same name replaces the function but keeps the time gone by: 0.25 + 0.75 gives two calls,
    // at 0.5 and 1.0. The 3-second frame then makes one call with dt 3, not six.
    timers.every("poll", 0.5f, [&](float dt) { calls.push_back(dt); });
    wait(0.75f);
    step(3);
    EXPECT_THAT(calls, testing::Pointwise(testing::FloatNear(1e-4f), {0.5f, 0.5f, 3.0f}));
}

TEST_F(Timing, ATimelineEndsTheSameWhateverTheFrames) {
    for (const float frame : {0.001f, kFrame, 0.37f, 2.0f}) {
        Node* node = showEmptyScene()->addChild(make<Node>());
        int calls = 0;
        // scaleTo starts at 0.1 + 0.5 = 0.6, as together lasts as long as its longest part. At 2
        // seconds it is 1.4 of 2.8 through, so the scale is halfway from 1 to 3.
        node->run(sequence(delay(0.1f), together(moveBy(0.3f, {30, 0}, ease::sineInOut), fadeTo(0.5f, 55)),
                           call([&] { ++calls; }), scaleTo(2.8f, 3)));
        node->run(moveBy(1, {0, 8}));
        step(0);
        for (float left = 2; left > 0; left -= frame) step(std::min(frame, left));
        expectNear(node->getPosition(), {30, 8});
        EXPECT_EQ(node->getOpacity(), 55);
        EXPECT_EQ(calls, 1);
        EXPECT_NEAR(node->getScaleX(), 2, 0.01) << frame;
    }
}

TEST_F(Timing, ARepeatCarriesItsTimeOverAndSurvivesAnEmptyRound) {
    Node* node = showEmptyScene()->addChild(make<Node>());
    node->run(repeatForever(moveBy(0.3f, {3, 0})));
    // A round that takes no time must not keep the step from ending.
    node->run(repeatForever(call([] {})));
    step(0);
    // 2.5 seconds at 10 a second are 25; dropping what a frame leaves over at the end of a 0.3
    // round would fall short.
    for (int i = 0; i < 10; ++i) step(0.25f);
    expectNear(node->getPosition(), {25, 0});
}

class Touches : public Harness {
public:
    Node* listener(Node* parent, const std::string& name, int z, bool takes = true, bool swallows = false) {
        const auto note = [=, this](const char* what) {
            return [=, this](const Touch& touch) { trace.push_back(name + what + std::to_string(touch.id)); };
        };
        Node* node = parent->addChild(make<Node>(), z);
        node->setTouchListener({.swallows = swallows,
                                .began = [=](const Touch& touch) { return note(" began ")(touch), takes; },
                                .ended = note(" ended "),
                                .cancelled = note(" cancelled ")});
        return node;
    }

    Trace trace;
};

TEST_F(Touches, AreOfferedInReverseDrawingOrderUntilOneIsSwallowed) {
    Scene* scene = showEmptyScene();
    listener(scene, "hidden behind", -1);
    // Swallows but refuses the touch, so it stops nothing; behind takes and swallows it, and
    // hidden behind is not asked.
    Node* parent = listener(scene, "parent", 0, false, true);
    listener(parent, "behind", -1, true, true);
    listener(parent, "front", 1);
    listener(scene, "later", 0, false);
    tap(Vec2{5, 5});
    EXPECT_THAT(trace, ElementsAre("later began 0", "front began 0", "parent began 0", "behind began 0",
                                   "front ended 0", "behind ended 0"));
}

TEST_F(Touches, FingersEndApartAndTheBackgroundCancelsThem) {
    listener(showEmptyScene(), "pad", 0);
    input().touchBegan(1, {});
    input().touchBegan(2, {});
    input().touchEnded(1, {});
    spendInBackground(1);
    // Already cancelled by the background, so this end must add no line.
    input().touchEnded(2, {});
    EXPECT_THAT(trace, ElementsAre("pad began 1", "pad began 2", "pad ended 1", "pad cancelled 2"));
}

} // namespace
} // namespace tunorra::test
