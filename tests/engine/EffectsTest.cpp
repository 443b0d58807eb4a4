/*
 * Runs particle systems and bone armatures from small files written by the tests, then checks
 * pixels and particle counts at chosen moments. The fixture's helpers write the plist or JSON
 * first and build the node from it. Both kinds draw the same white dot, so its colours on screen
 * come from tint, opacity and blending.
 */
#include "Canvas.h"
#include "engine/core/Files.h"
#include "engine/core/Random.h"
#include "engine/effects/Armature.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/scene/Sprite.h"

namespace tunorra::test {
namespace {

class Effects : public Canvas {
public:
    // Every call writes a file under a new number, so two systems in one test cannot share a
    // description.
    Handle<ParticleSystem> particles(const std::map<std::string, float>& numbers, std::string entries = "") {
        for (const auto& [key, value] : numbers) entries += fmt::format("<key>{}</key><real>{}</real>", key, value);
        entries += "<key>texture</key><string>dot.png</string>";
        return make<ParticleSystem>(plist(fmt::format("{}.plist", ++files_), entries));
    }

    // The hand hangs on the root bone and alone has a picture. A key that leaves a value out keeps
    // the one before it: the hand's second key names only y, and x stays 100.
    Armature* putArm() {
        plist("arm.plist", "<key>texture</key><string>dot.png</string>"
                           "<key>frames</key><dict><key>arm/hand</key><string>0,0,10,10</string></dict>");
        addArmatureFile(file("arm.ExportJson", R"({"name": "arm", "sheet": "arm.plist",
            "bones": [{"name": "root"}, {"name": "hand", "parent": "root", "frame": "arm/hand"}],
            "movements": {
                "swing": {"duration": 1, "tracks": {
                    "root": [{"t": 0, "ease": "step"}, {"t": 0.75, "rotation": 90}],
                    "hand": [{"t": 0, "x": 100, "ease": "in"}, {"t": 1, "y": 200}]}},
                "slide": {"duration": 1, "loop": true, "tracks": {"root": [{"t": 0, "opacity": 0.5}, {"t": 1, "x": 100}]}}}})"));
        return put(make<Armature>("arm"), {300, 300});
    }

    const std::string dot = picture("dot.png", {"w"});

private:
    int files_ = 0;
};

TEST_F(Effects, ParticlesFlyFadeAndAddLightThenTheSystemRemovesItself) {
    put(make<Sprite>(loadPicture(picture("blue.png", {"b"}, 600))), {300, 300});
    const Weak<ParticleSystem> system =
        put(particles({{"burst", 1},
                       {"life", 2},
                       {"angle", 90},
                       {"speed", 100},
                       {"gravityX", 200},
                       {"endScale", 3},
                       {"fadeOut", 1}},
                      "<key>additive</key><true/><key>colors</key><array><string>#FF0000</string></array>"),
            {100, 100});
    system->setAutoRemoveOnFinish(true);
    step(0);
    step(1);
    // At half of its life the particle is at 100 + 200 / 2 = 200 across and 100 + 100 = 200 up.
    // Faded to half, it adds 128 red to the blue, which stays 255.
    expectPixels({{{200, 200}, {128, 0, 255}}, {{214, 214}, {128, 0, 255}}, {{218, 200}, kBlue}});
    step(1.1f);
    EXPECT_FALSE(system);
}

TEST_F(Effects, ParticlesFollowTheirNodeOrStayBehind) {
    Node* following = put(particles({{"burst", 1}}), {100, 100});
    Node* leaving = put(particles({{"burst", 1}}, "<key>follow</key><false/>"), {300, 100});
    wait(0.1f);
    for (Node* node : {following, leaving}) node->setPositionY(200);
    expectPixels({{{100, 200}, kWhite}, {{100, 100}, kBlack}, {{300, 200}, kBlack}, {{300, 100}, kWhite}});
}

TEST_F(Effects, EmissionKeepsItsRateAndLimitsThroughAnyFrameAndLeavesTheGamesDrawsAlone) {
    seedRandom(7);
    const float expectedDraw = randomFloat();
    // Seeded again, so that the draw at the end equals the first one only if no particle took a
    // number from the game's generator.
    seedRandom(7);
    ParticleSystem* steady = put(particles({{"rate", 20}, {"prewarm", 5}}), {});
    ParticleSystem* capped = put(particles({{"rate", 1e9f}, {"maxParticles", 30}}), {});
    ParticleSystem* brief = put(particles({{"rate", 20}, {"duration", 0.25f}}), {});
    drawFrame();
    EXPECT_NEAR(steady->getParticleCount(), 20, 1);
    wait(0.5f);
    EXPECT_NEAR(brief->getParticleCount(), 5, 1);
    // One frame of a million seconds, through which steady must still hold rate times life, about
    // 20, while brief has outlived its 20 * 0.25 = 5 particles.
    step(1e6f);
    EXPECT_NEAR(steady->getParticleCount(), 20, 1);
    EXPECT_EQ(capped->getParticleCount(), 30);
    EXPECT_EQ(brief->getParticleCount(), 0);
    EXPECT_EQ(randomFloat(), expectedDraw);
}

TEST_F(Effects, AMovementEasesItsBonesAndRestsOnItsLastPose) {
    Armature* arm = putArm();
    EXPECT_EQ(drawFrame().drawCalls(), 0);
    int completions = 0;
    arm->setCompletionCallback([&] { ++completions; });
    arm->play("swing");
    step(0);
    step(0.5f);
    // Root still holds its first key, as step does not blend. Ease in gives a quarter at half
    // time, so the hand is at 100, 200 / 4 = 50 from 300,300.
    expectPixels({{{400, 350}, kWhite}});
    wait(3);
    // Root has turned 90 degrees clockwise, which takes the hand's 100,200 to 200,-100.
    expectPixels({{{500, 200}, kWhite}});
    EXPECT_EQ(completions, 1);

    arm->setCompletionCallback([arm] { arm->removeFromParent(); });
    arm->play("swing");
    wait(1.1f);
    EXPECT_THAT(scene->getChildren(), testing::IsEmpty());
}

TEST_F(Effects, ALoopNeverCompletesAndOpacityReachesBonesButNotChildren) {
    Armature* arm = putArm();
    arm->addChild(make<Sprite>(loadPicture(dot)));
    arm->setCompletionCallback([] { ADD_FAILURE(); });
    arm->setColor(kRed);
    arm->setOpacity(128);
    arm->play("slide");
    arm->play("unknown");
    step(0);
    step(7.5f);
    // 7.5 seconds end half way through a round, so root is 50 along. Red is 255 * 0.5 from the key
    // * 128 / 255 = 64, while the child keeps its full white.
    expectPixels({{{350, 300}, {64, 0, 0}}, {{300, 300}, kWhite}});
}

TEST_F(Effects, MissingAndDamagedFilesGiveOneLineEach) {
    for (int round = 0; round < 2; ++round) {
        EXPECT_FALSE(make<ParticleSystem>("absent.plist"));
        EXPECT_FALSE(make<ParticleSystem>(file("torn.plist", "<plist><dict><key>")));
        addArmatureFile(file("torn.ExportJson", R"({"name": "torn", "bones": [)"));
        EXPECT_FALSE(make<Armature>("torn"));
    }
    EXPECT_EQ(loggedErrors.size(), 3);

    // Valid JSON of the wrong shape, with numbers for a bone and a key, has to play as nothing.
    addArmatureFile(
        file("odd.ExportJson", R"({"name": "odd", "bones": [7], "movements": {"m": {"tracks": {"": [1]}}}})"));
    put(make<Armature>("odd"), {})->play("m");
    wait(0.1f);
    EXPECT_EQ(drawFrame().drawCalls(), 0);
}

TEST_F(Effects, EveryPackagedEffectFileLoads) {
    int loaded = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(files::fullPath("plist"))) {
        // Whatever is neither a picture nor a plist is read as an armature.
        if (entry.path().extension() == ".png" || entry.is_directory()) continue;
        (entry.path().extension() == ".plist" ? addSpriteSheet : addArmatureFile)(entry.path().string());
        ++loaded;
    }
    EXPECT_GT(loaded, 0);
    EXPECT_THAT(loggedErrors, testing::IsEmpty());
}

} // namespace
} // namespace tunorra::test
