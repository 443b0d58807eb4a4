#include "support/Fakes.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "support/Harness.h"

namespace tunorra::test {
namespace {

// The end of a JNI signature names its result type, so "()Z" gives false. An object type ends in
// ';' and is taken to be a string. The signature must not be empty.
JavaValue zeroOfResultType(std::string_view signature) {
    switch (signature.back()) {
    case 'Z': return false;
    case 'I': return std::int32_t{0};
    case 'J': return std::int64_t{0};
    case ';': return std::string();
    default: return {};
    }
}

template <class T>
T takeOldest(std::deque<T>& queue) {
    // On an empty queue at() throws, so a test cannot finish a transfer that the game did not
    // start.
    T oldest = std::move(queue.at(0));
    queue.pop_front();
    return oldest;
}

} // namespace

void RecordingAudio::playMusic(std::string_view path, bool loop) {
    if (!files::exists(path)) logMissing("file", path);
    state = State::Playing;
    music = path;
    looping = loop;
    position = 0;
    // Without this, a song that replaces a playing one between two steps would be credited with
    // the frame that went by before it began.
    wasPlaying_ = false;
}

std::optional<double> RecordingAudio::getCurrentTime() const {
    if (state != State::Playing) return std::nullopt;
    return takesNothing ? 0 : position;
}

void RecordingAudio::pauseMusic() {
    if (state == State::Playing) state = State::Paused;
}

// Acts on paused music alone, so a resume after a stop starts nothing.
void RecordingAudio::resumeMusic() {
    if (state == State::Paused) state = State::Playing;
}

int RecordingAudio::playEffect(std::string_view path, bool) {
    if (!files::exists(path)) logMissing("file", path);
    effects.emplace_back(path);
    // Ids count from 1, so the first effect does not get 0.
    return static_cast<int>(effects.size());
}

bool RecordingAudio::canPlayMusic(std::string_view path) const {
    checked.emplace_back(path);
    const auto bytes = files::read(path);
    return bytes && !unplayable.contains(*bytes);
}

ScriptedJava::ScriptedJava() {
    answer("getTotalMemory", std::int64_t{8192});
    answer("getVersionName", "1.0.0");
}

std::optional<JavaValue> ScriptedJava::call(const JavaCall& call) {
    // A missing method leaves no entry in `calls`.
    if (missing.contains(call.method)) return std::nullopt;
    calls.push_back(call);
    const auto script = scripts.find(call.method);
    // Runs a copy of the script, so a script may replace its own entry through answer() while it
    // runs.
    return script != scripts.end() ? Script(script->second)(call) : zeroOfResultType(call.signature);
}

void ScriptedJava::answer(const std::string& method, JavaValue value) {
    scripts[method] = [value = std::move(value)](const JavaCall&) { return value; };
}

std::vector<JavaCall> ScriptedJava::callsTo(std::string_view method) const {
    std::vector<JavaCall> found;
    std::ranges::copy_if(calls, std::back_inserter(found), [&](const auto& call) { return call.method == method; });
    return found;
}

// Each of these calls must have a string as its first argument; std::get and at() throw otherwise.
std::vector<std::string> ScriptedJava::textsSentTo(std::string_view method) const {
    std::vector<std::string> texts;
    for (const auto& call : callsTo(method)) texts.push_back(std::get<std::string>(call.arguments.at(0)));
    return texts;
}

void ScriptedNetwork::finishDownload(const std::optional<std::string>& body) {
    // Taken off the queue before the callback, which may start another download. The file is
    // written first as well, so the callback finds it in place.
    const Download download = takeOldest(downloads);
    if (body) writeFile(download.path, *body);
    if (download.onFinished) download.onFinished(body.has_value());
}

void ScriptedNetwork::finishRequest(const std::optional<std::string>& body) { takeOldest(requests).onResponse(body); }

} // namespace tunorra::test
