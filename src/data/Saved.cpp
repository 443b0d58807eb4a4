/*
 * Writes one figure to the store at each change, the balance plus what is promised: with 100 held
 * and 20 promised, get() gives 100 and a restart reads 120.
 */
#include "data/Saved.h"

#include "data/Codecs.h"
#include "engine/core/Parse.h"

namespace tunorra {

SavedBalance::SavedBalance(const char* key)
    : key_(key), value_(std::max(toInt(vandParseData(store().getString(key))), 0)) {}

void SavedBalance::add(int delta) {
    value_ = std::max(saturatingAdd(value_, delta), 0);
    save();
}

void SavedBalance::promise(int delta) {
    promised_ = saturatingAdd(promised_, delta);
    save();
}

void SavedBalance::save() const { store().set(key_, vandSaveData(std::to_string(saturatingAdd(value_, promised_)))); }

} // namespace tunorra
