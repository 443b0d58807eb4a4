/*
 * Runs the engine for a test without a device. The constructor puts recording services in the
 * shared slots and gives the test a scratch directory; the destructor undoes this in reverse. Time
 * passes only through step(), on which the waits, taps and drags are built. Saved data can be
 * prepared by inEarlierRun(), which plays in a forked child.
 */
#include "support/Harness.h"

#include <fstream>

#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/services/SqliteStore.h"

namespace tunorra::test {
namespace fs = std::filesystem;
namespace {

const fs::path kBuiltAssets = TUNORRA_BUILD_DIR "/assets";

// The slot owns the fake; the reference is good until the slot is replaced or cleared.
template <class Fake, class Service>
Fake& install(std::unique_ptr<Service>& slot) {
    slot = std::make_unique<Fake>();
    return static_cast<Fake&>(*slot);
}

fs::path makeScratchDirectory() {
    // mkdtemp overwrites the six X's in place, so it needs a string of its own to write to.
    std::string pattern = fs::temp_directory_path() / "tunorra-test-XXXXXX";
    return mkdtemp(pattern.data());
}

} // namespace

// Directories are real and files are links, so an entry can be removed or replaced in the copy
// without touching the source.
void mirrorWithLinks(const fs::path& from, const fs::path& to) {
    fs::create_directories(to);
    for (const auto& entry : fs::directory_iterator(from)) {
        const fs::path twin = to / entry.path().filename();
        entry.is_directory() ? mirrorWithLinks(entry, twin) : fs::create_symlink(entry, twin);
    }
}

void writeFile(const fs::path& path, std::string_view bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

Harness::Harness()
    : sound(install<RecordingAudio>(services().audio)), javaSide(install<ScriptedJava>(services().java)),
      net(install<ScriptedNetwork>(services().network)), scratch(makeScratchDirectory()) {
    fs::create_directories(dataDirectory);
    files::setDirectories(kBuiltAssets.string(), dataDirectory.string());
    // A fixed seed gives each test the same random numbers.
    seedRandom(1);
    setLogSink([this](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) loggedErrors.emplace_back(line);
    });
}

Harness::~Harness() {
    // Scenes may still pay rewards or save as they close, so the director goes before the
    // services, and those go before the directory that holds their data.
    director().shutDown();
    services() = {};
    // The sink appends to loggedErrors, so it has to be gone before the loop below logs those same
    // lines.
    setLogSink({});
    if (HasFailure()) {
        for (const auto& line : loggedErrors) logError("{}", line);
    }
    fs::remove_all(scratch);
}

void Harness::setScreen(Size points) {
    director().setFrameSize(points);
    director().setDesignResolutionSize(points);
}

void Harness::replaceAsset(const std::string& name, const std::optional<std::string>& bytes) {
    const fs::path assets = scratch / "assets";
    if (!fs::exists(assets)) {
        mirrorWithLinks(kBuiltAssets, assets);
        files::setDirectories(assets.string(), dataDirectory.string());
    }
    // The link must go first: writing through it would change the built asset itself. Without new
    // bytes the asset stays missing.
    fs::remove(assets / name);
    if (bytes) writeFile(assets / name, *bytes);
}

void Harness::inEarlierRun(const std::function<void()>& play) {
    // A store that an earlier call opened would keep the directory locked.
    store().flush();
    // Replacing the store closes the old one before the fork, so the child can open the directory.
    services().store = std::make_unique<KeyValueStore>();
    // Output still in the buffers would be copied into the child and printed twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    // The child works on a copy of this process, so changes to fakes and fields do not come back;
    // what returns is the saved data and the exit status.
    if (child == 0) {
        services().store = openSqliteStore(dataDirectory);
        play();
        director().shutDown();
        std::fflush(nullptr);
        // Leaves without running destructors, since the harness's own would delete the scratch
        // directory that the parent still needs.
        _exit(HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_EQ(status, 0) << "the earlier run failed";
    services().store = openSqliteStore(dataDirectory);
}

void Harness::step(float dt) {
    // As in the host, the frame's time went by before the input that has just been handed over.
    sound.advance(dt);
    inEngine([&] { director().step(dt); });
    // Noted after the game has acted, so music started in this step first moves forward in the
    // next one.
    sound.mark();
    if (afterStep) afterStep(dt);
}

void Harness::wait(float seconds) {
    // Rounded to whole frames; less than half a frame steps none.
    for (long frames = std::lround(seconds / kFrame); frames > 0; --frames) step();
}

bool Harness::waitUntil(const std::function<bool()>& done, float limit) {
    // Tested before each step, so a condition that already holds costs no time.
    for (long frames = std::lround(limit / kFrame); frames > 0 && !done(); --frames) step();
    return done();
}

void Harness::spendInBackground(float seconds) {
    director().enterBackground();
    // Takes no time, but marks whether the game paused its music, which decides if the long step
    // after it moves the position.
    step(0);
    step(seconds);
    director().enterForeground();
    step(0);
}

// Parents come before their children, and the root itself is left out.
std::vector<Node*> Harness::descendants(Node* root) {
    std::vector<Node*> nodes;
    if (!root) return nodes;
    for (const auto& child : root->getChildren()) {
        nodes.push_back(child.get());
        std::ranges::copy(descendants(child.get()), std::back_inserter(nodes));
    }
    return nodes;
}

void Harness::press(int finger, Vec2 point) {
    inEngine([&] { input().touchBegan(finger, point); });
}

void Harness::lift(int finger, Vec2 point) {
    inEngine([&] { input().touchEnded(finger, point); });
}

// Press and lift fall in different frames, and three more follow, so a tap costs four frames.
void Harness::tap(Vec2 point) {
    press(0, point);
    step();
    lift(0, point);
    wait(3 * kFrame);
}

void Harness::tap(const Node* node) {
    ASSERT_NE(node, nullptr);
    // The touch goes to a point on the screen, not to the node, so something lying over it can
    // take the tap.
    tap(centreOf(node));
}

void Harness::tap(std::string_view name) {
    SCOPED_TRACE(std::string(name));
    tap(find(name));
}

void Harness::drag(Vec2 from, Vec2 to, float seconds) {
    // At least one frame, so even an instant drag moves. With four frames the finger stops at 1/4,
    // 1/2, 3/4 and the full distance.
    const float frames = std::max(1.0f, std::round(seconds / kFrame));
    press(0, from);
    for (float frame = 1; frame <= frames; ++frame) {
        step();
        inEngine([&] { input().touchMoved(0, from + (to - from) * (frame / frames)); });
    }
    lift(0, to);
    step();
}

} // namespace tunorra::test
