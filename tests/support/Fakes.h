#pragma once

#include <deque>
#include <map>
#include <set>

#include "engine/services/Services.h"

// The services of the harness: they record what the game asks, and answer what the test has scripted.
namespace tunorra::test {

class RecordingAudio : public Audio {
public:
    enum class State { Stopped, Playing, Paused };

    void playMusic(std::string_view path, bool loop) override;
    void stopMusic() override { state = State::Stopped; }
    void pauseMusic() override;
    void resumeMusic() override;
    int playEffect(std::string_view path, bool loop) override;
    std::optional<double> getCurrentTime() const override;
    // Any file that is there, unless its bytes are among `unplayable`.
    bool canPlayMusic(std::string_view path) const override;
    // The harness's clock. The time went by since the last mark, in the state that the music had then.
    void advance(double seconds) { position += wasPlaying_ ? seconds * pace : 0; }
    void mark() { wasPlaying_ = state == State::Playing; }

    State state = State::Stopped;
    std::string music;
    bool looping = false;
    double position = 0; // seconds into the music
    // Of the sound device against the harness's clock: below 1 for one that falls behind, 0 for a stopped one.
    double pace = 1;
    // Such a device has not begun the music: it has been opened and takes nothing.
    bool takesNothing = false;
    std::vector<std::string> effects;
    std::set<std::string> unplayable; // whole contents of files that hold no music
    // The files that canPlayMusic has opened, in order.
    mutable std::vector<std::string> checked;

private:
    bool wasPlaying_ = false;
};

// Methods are known by name. One without a script returns the zero of its result type.
class ScriptedJava : public JavaBridge {
public:
    using Script = std::function<JavaValue(const JavaCall&)>;

    ScriptedJava();
    std::optional<JavaValue> call(const JavaCall& call) override;

    void answer(const std::string& method, JavaValue value);
    std::vector<JavaCall> callsTo(std::string_view method) const;
    // The first argument of each such call: for "listernEnvent", the names of the events.
    std::vector<std::string> textsSentTo(std::string_view method) const;

    std::map<std::string, Script> scripts;
    std::set<std::string> missing;
    std::vector<JavaCall> calls;
};

// Transfers wait until the test ends them, oldest first.
class ScriptedNetwork : public Network {
public:
    struct Request {
        std::string url;
        ResponseCallback onResponse;
    };

    void download(Download download) override { downloads.push_back(std::move(download)); }
    void get(const std::string& url, ResponseCallback callback) override { requests.push_back({url, callback}); }

    // With a body the transfer succeeds; without one it fails.
    void finishDownload(const std::optional<std::string>& body);
    void finishRequest(const std::optional<std::string>& body);

    std::deque<Download> downloads;
    std::deque<Request> requests;
};

} // namespace tunorra::test
