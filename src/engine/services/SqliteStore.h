#pragma once

#include <memory>
#include <string>

#include "engine/services/KeyValueStore.h"

namespace tunorra {

// The values saved in `directory`, which is made when absent. Each commit reaches the disk whole or not at
// all, and in order. A damaged save file is set aside and the last good copy takes its place.
// Throws std::runtime_error, with a message for the player, when the directory cannot be used.
std::unique_ptr<KeyValueStore> openSqliteStore(const std::string& directory);

} // namespace tunorra
