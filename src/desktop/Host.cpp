/*
 * Starts the desktop game, runs its frame loop and takes it down again. runGame() prepares
 * signals, log, seed and directories, then creates the window, the renderer and the services
 * before it launches the director. runFrames() then drives a Phone: each turn passes the time,
 * handles events, fits the picture, steps, draws if there is a reason to, and waits.
 */
#include "desktop/Host.h"

#include <csignal>
#include <filesystem>
#include <thread>

#include "desktop/Phone.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/GlRenderer.h"
#include "engine/scene/Director.h"
#include "engine/services/CurlNetwork.h"
#include "engine/services/MixerAudio.h"
#include "engine/services/Services.h"
#include "engine/services/SqliteStore.h"

namespace tunorra {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<float>;

constexpr Size kPortrait{720, 1280};
// Downloads and signals are still looked after in the background, this often.
constexpr std::chrono::milliseconds kIdleWake{100};

// A signal handler may do little more than write to a variable of this type; the frame loop reads
// it once a turn and ends in the ordinary way.
volatile std::sig_atomic_t askedToEnd = 0;

void catchSignals() {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, [](int) { askedToEnd = 1; });
    // Writing to a connection that the other end has closed then fails with an error instead of
    // ending the process.
    std::signal(SIGPIPE, SIG_IGN);
}

void checkAssets(const std::string& directory) {
    std::error_code error;
    if (std::filesystem::is_directory(std::filesystem::path(directory) / "excleFile", error)) return;
    throw std::runtime_error(fmt::format(
        "there are no assets in '{}': build them with ./run.sh, or name their directory with --assets", directory));
}

// The services live exactly as long as this, so that their threads have ended before the process does.
class HostServices {
public:
    explicit HostServices(const Options& options) {
        auto java = std::make_unique<DesktopJava>();
        // Taken before the bridge is moved into services(), which owns it from then on. The
        // pointer holds until the destructor empties services().
        java_ = java.get();
        serverSettings() = options.servers;
        // Opened ahead of the audio and the network, so that a store that throws leaves neither of
        // them started.
        auto saved = openSqliteStore(options.dataDirectory);
        services() = {.audio = openMixerAudio(),
                      .store = std::move(saved),
                      .java = std::move(java),
                      .network = openCurlNetwork({.caFile = options.caFile}),
                      .locale = userLocale()};
    }
    HostServices(const HostServices&) = delete;
    HostServices& operator=(const HostServices&) = delete;
    ~HostServices() {
        // The director goes first, while the services that its scenes may use are still there.
        director().shutDown();
        services() = {};
    }

    DesktopJava& java() { return *java_; }

private:
    DesktopJava* java_;
};

// Holds the frame rate where there is no vsync. A late frame is not made up for by hurried ones.
class FramePacer {
public:
    void sleepUntilNextFrame() {
        const auto interval = std::chrono::duration_cast<Clock::duration>(Seconds(director().getAnimationInterval()));
        // Counting from the last due time evens out small delays. With an interval of 16 ms and a
        // frame due at 100, the next is due at 116 if it is now 110, but at 150 if it is now 150.
        due_ = std::max(due_ + interval, Clock::now());
        std::this_thread::sleep_until(due_);
    }

private:
    Clock::time_point due_ = Clock::now();
};

// Whether there was any event.
bool handleEvents(Window& window, Phone& phone) {
    bool any = false;
    for (; const auto event = window.poll(); any = true) phone.handle(*event);
    return any;
}

void runFrames(Window& window, GlRenderer& renderer, Phone& phone) {
    DrawList list;
    FramePacer pacer;
    for (auto last = Clock::now(); !phone.wasClosed() && !askedToEnd;) {
        const auto now = Clock::now();
        // `last` takes over `now` in the same step, so the turns add up to the whole time gone by,
        // drawing and waiting included.
        phone.passTime(Seconds(now - std::exchange(last, now)).count());
        const bool hadEvents = handleEvents(window, phone);
        phone.fitInto(window.drawableSize());
        phone.step();
        // An idle phone is drawn only after an event, which may have changed the window.
        if (hadEvents || !phone.isIdle()) {
            list.clear();
            phone.draw(list);
            renderer.present(list, winSize(), phone.viewport());
            window.swap();
        }
        if (phone.isIdle()) window.waitForEvent(kIdleWake);
        pacer.sleepUntilNextFrame();
    }
}

} // namespace

void runGame(const Options& options) {
    catchSignals();
    setVerboseLog(options.verbose);
    if (options.seed) seedRandom(*options.seed);
    checkAssets(options.assetsDirectory);
    files::setDirectories(options.assetsDirectory, options.dataDirectory);

    Window window({.title = "Tunorra", .size = options.size.value_or(kPortrait), .fitToDisplay = !options.size});
    window.setIcon("icon.png");
    GlRenderer renderer;
    // Locals are destroyed in reverse order: the Phone, which uses the bridge, goes before the
    // services, and these shut the director down while the renderer and the window still exist.
    HostServices hostServices(options);

    initializeLibrary();
    director().setFrameSize(window.drawableSize());
    if (!director().launch()) throw std::runtime_error("the game could not start");
    Phone phone(hostServices.java());
    runFrames(window, renderer, phone);
}

} // namespace tunorra
