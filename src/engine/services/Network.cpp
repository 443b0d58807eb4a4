/*
 * Answers each request by handing its callback to runOnEngineThread with a failure: false, or no
 * body. onProgress is never called.
 */
#include "engine/services/Network.h"

#include "engine/core/EngineThread.h"

namespace tunorra {

void Network::download(Download download) {
    if (download.onFinished) runOnEngineThread([report = std::move(download.onFinished)] { report(false); });
}

void Network::get(const std::string&, ResponseCallback onResponse) {
    runOnEngineThread([report = std::move(onResponse)] { report(std::nullopt); });
}

} // namespace tunorra
