/*
 * Keeps one list of observers per name, sharing each entry with its owner, so that either side can
 * tell when the observer has ended.
 */
#include "engine/core/Notifications.h"

#include <map>
#include <string>

namespace tunorra {

using EntryList = std::vector<std::shared_ptr<Observers::Entry>>;

struct Observers::Entry {
    EntryList* list; // null once the observer has ended
    ObserverCallback callback;
};

namespace {

EntryList& observersOf(std::string_view name) {
    auto& lists = singleton<std::map<std::string, EntryList, std::less<>>>();
    const auto found = lists.find(name);
    // A map never moves its values, so the list pointers held by entries stay valid as names are
    // added.
    return found != lists.end() ? found->second : lists[std::string(name)];
}

} // namespace

void postNotification(std::string_view name, const Ref* payload) {
    // A copy, since a callback may add and remove observers.
    for (const auto& entry : EntryList(observersOf(name))) {
        // The copy still holds an observer that an earlier callback cleared; its null list keeps
        // it from being called.
        if (entry->list) entry->callback(payload);
    }
}

void Observers::add(std::string_view name, ObserverCallback callback) {
    EntryList& list = observersOf(name);
    list.push_back(entries_.emplace_back(std::make_shared<Entry>(Entry{&list, std::move(callback)})));
}

void Observers::clear() {
    for (const auto& entry : std::exchange(entries_, {})) std::erase(*std::exchange(entry->list, nullptr), entry);
}

} // namespace tunorra
