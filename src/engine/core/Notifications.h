#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"

namespace tunorra {

// The payload is null when the post has none, and is only lent for the call.
using ObserverCallback = std::function<void(const Ref* payload)>;

// Calls the observers of `name` at once, oldest first. One added during a post waits for the next.
void postNotification(std::string_view name, const Ref* payload = nullptr);
inline void postNotification(std::string_view name, const Ref& payload) { postNotification(name, &payload); }

// One owner's observers, which end with it.
class Observers {
public:
    struct Entry;

    Observers() = default;
    Observers(const Observers&) = delete;
    Observers& operator=(const Observers&) = delete;
    ~Observers() { clear(); }

    void add(std::string_view name, ObserverCallback callback);
    void clear();

private:
    std::vector<std::shared_ptr<Entry>> entries_;
};

} // namespace tunorra
