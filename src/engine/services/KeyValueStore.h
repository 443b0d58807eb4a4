#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace tunorra {

// Saved values, all held in memory. This base class keeps them nowhere else.
class KeyValueStore {
public:
    using Value = std::variant<bool, int, double, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    virtual ~KeyValueStore() = default;

    // The fallback answers for a key that is absent or holds another type.
    template <class T>
    T get(std::string_view key, T fallback) const {
        const auto found = values_.find(key);
        const T* value = found != values_.end() ? std::get_if<T>(&found->second) : nullptr;
        return value ? *value : fallback;
    }
    std::string getString(std::string_view key, std::string_view fallback = {}) const {
        return get(key, std::string(fallback));
    }
    void set(std::string_view key, const Value& value) {
        values_.insert_or_assign(std::string(key), value);
        changes_.insert_or_assign(std::string(key), value);
    }

    // Saves the writes since the last commit, all or none, without waiting for the disk.
    virtual void commit() { changes_.clear(); }
    // Commits, and waits until everything is on the disk. False when some of it could not be written; that is
    // tried again with the next commit.
    virtual bool flush() {
        commit();
        return true;
    }

protected:
    Values values_;
    Values changes_;
};

} // namespace tunorra
