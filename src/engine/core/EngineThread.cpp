/*
 * Keeps a mutex-guarded queue that any thread may append to and that the engine empties in one go.
 */
#include "engine/core/EngineThread.h"

#include <mutex>
#include <vector>

#include "engine/core/Ref.h"

namespace tunorra {
namespace {

struct Inbox {
    std::mutex mutex;
    std::vector<std::function<void()>> work;
};

auto takeWork() {
    auto& inbox = singleton<Inbox>();
    const std::scoped_lock lock(inbox.mutex);
    return std::exchange(inbox.work, {});
}

} // namespace

void runOnEngineThread(std::function<void()> work) {
    auto& inbox = singleton<Inbox>();
    const std::scoped_lock lock(inbox.mutex);
    inbox.work.push_back(std::move(work));
}

void runHandedOverWork() {
    // The lock is released before the work runs, so work may hand over more, which waits for the
    // next call.
    for (const auto& work : takeWork()) work();
}

} // namespace tunorra
