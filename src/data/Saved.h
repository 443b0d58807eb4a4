#pragma once

#include <algorithm>
#include <utility>

#include "engine/services/Services.h"

namespace tunorra {

// A value that is read from the store once and written through to it.
template <class T>
class Saved {
public:
    explicit Saved(const char* key, T fallback = {}) : key_(key), value_(store().get(key, std::move(fallback))) {}

    const T& get() const { return value_; }
    void set(T value) {
        value_ = std::move(value);
        store().set(key_, value_);
    }
    void setIfChanged(T value) {
        if (value != value_) set(std::move(value));
    }
    void setFloored(T value) { set(std::max(T{}, value)); }

private:
    const char* key_;
    T value_;
};

// An amount from 0 to the largest int, saved as the Base64 of its digits.
class SavedBalance {
public:
    explicit SavedBalance(const char* key);

    int get() const { return value_; }
    void add(int delta);
    // A promised amount is in the saved figure but not in get(), so it is there after a restart.
    void promise(int delta);

private:
    void save() const;

    const char* key_;
    int value_;
    int promised_ = 0;
};

} // namespace tunorra
