#include "engine/services/CurlNetwork.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/EngineThread.h"
#include "engine/services/CurlTransfer.h"

namespace tunorra {
namespace {

constexpr int kStallCheckMilliseconds = 100;
constexpr int kIdleMilliseconds = 60'000;

struct Order {
    int id;
    std::string url;
    std::string path;
};

// What a callback captures may be a node, so callbacks are held, run and destroyed on the engine's thread alone.
struct Listener {
    CurlTransfer::ProgressCallback onProgress;
    Network::ResponseCallback onEnd;
};
using Listeners = std::map<int, Listener>;

// The network's thread.
class Worker {
public:
    Worker(NetworkOptions options, std::weak_ptr<Listeners> listeners)
        : options_(std::move(options)), listeners_(std::move(listeners)) {}

    void place(Order order) {
        const std::scoped_lock lock(mutex_);
        orders_.push_back(std::move(order));
        wake();
    }

private:
    void wake() { curl_multi_wakeup(multi_.get()); }

    void run(const std::stop_token& stop) {
        const std::stop_callback onStop(stop, [this] { wake(); });
        while (!stop.stop_requested()) {
            for (const Order& order : takeOrders()) start(order);
            int running = 0;
            curl_multi_perform(multi_.get(), &running);
            finishEnded();
            finishStalled();
            const int patience = transfers_.empty() ? kIdleMilliseconds : kStallCheckMilliseconds;
            curl_multi_poll(multi_.get(), nullptr, 0, patience, nullptr);
        }
    }

    std::vector<Order> takeOrders() {
        const std::scoped_lock lock(mutex_);
        return std::exchange(orders_, {});
    }

    // The lowest number that is free, so that the next attempt clears away what a killed process left.
    std::string draftNameFor(const std::string& path) const {
        for (int number = 1;; ++number) {
            std::string draft = path + ".part" + std::to_string(number);
            const auto writesIt = [&](const auto& entry) { return entry.second.draft() == draft; };
            if (std::ranges::none_of(transfers_, writesIt)) return draft;
        }
    }

    void start(const Order& order) {
        const CurlTransfer::Target target{order.path, order.path.empty() ? "" : draftNameFor(order.path)};
        const auto onProgress = [this, id = order.id](std::int64_t received, std::int64_t expected) {
            report([=](Listeners& listeners) {
                if (const auto& tell = listeners.at(id).onProgress) tell(received, expected);
            });
        };
        transfers_.try_emplace(order.id, multi_.get(), options_, order.url, target, onProgress);
    }

    void finishEnded() {
        int queued = 0;
        while (const CURLMsg* end = curl_multi_info_read(multi_.get(), &queued)) {
            const auto handleOf = [](const auto& entry) { return entry.second.handle(); };
            finish(std::ranges::find(transfers_, end->easy_handle, handleOf)->first, end->data.result);
        }
    }

    void finishStalled() {
        for (auto next = transfers_.begin(); next != transfers_.end();) {
            const auto& [id, transfer] = *next++;
            if (transfer.hasStalled()) finish(id, CURLE_OPERATION_TIMEDOUT);
        }
    }

    void finish(int id, CURLcode result) {
        auto body = transfers_.at(id).finish(result);
        transfers_.erase(id);
        report([id, body = std::move(body)](Listeners& listeners) { listeners.extract(id).mapped().onEnd(body); });
    }

    void report(std::function<void(Listeners&)> news) {
        runOnEngineThread([weak = listeners_, news = std::move(news)] {
            if (const auto listeners = weak.lock()) news(*listeners);
        });
    }

    const NetworkOptions options_;
    const std::weak_ptr<Listeners> listeners_;
    const std::unique_ptr<CURLM, CURLMcode (*)(CURLM*)> multi_{curl_multi_init(), curl_multi_cleanup};
    std::map<int, CurlTransfer> transfers_;
    std::mutex mutex_;
    std::vector<Order> orders_;
    std::jthread thread_{[this](const std::stop_token& stop) { run(stop); }};
};

class CurlNetwork final : public Network {
public:
    explicit CurlNetwork(NetworkOptions options) : worker_(std::move(options), listeners_) {}

    void download(Download download) override {
        const auto onEnd = [onFinished = std::move(download.onFinished)](const std::optional<std::string>& body) {
            if (onFinished) onFinished(body.has_value());
        };
        fetch(download.url, download.path, {std::move(download.onProgress), onEnd});
    }

    void get(const std::string& url, ResponseCallback onResponse) override {
        fetch(url, {}, {nullptr, std::move(onResponse)});
    }

private:
    void fetch(const std::string& url, const std::string& path, Listener listener) {
        listeners_->emplace(++lastId_, std::move(listener));
        worker_.place({lastId_, url, path});
    }

    int lastId_ = 0;
    const std::shared_ptr<Listeners> listeners_ = std::make_shared<Listeners>();
    Worker worker_;
};

} // namespace

std::unique_ptr<Network> openCurlNetwork(NetworkOptions options) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    return std::make_unique<CurlNetwork>(std::move(options));
}

} // namespace tunorra
