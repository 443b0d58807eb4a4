#pragma once

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/services/Audio.h"
#include "engine/services/JavaBridge.h"
#include "engine/services/KeyValueStore.h"
#include "engine/services/Network.h"

namespace tunorra {

// What the host provides. It replaces the inert defaults before the launch.
struct Services {
    std::unique_ptr<Audio> audio = std::make_unique<Audio>();
    std::unique_ptr<KeyValueStore> store = std::make_unique<KeyValueStore>();
    std::unique_ptr<JavaBridge> java = std::make_unique<JavaBridge>();
    std::unique_ptr<Network> network = std::make_unique<Network>();
    // The user's locale, such as "pt_BR" or "zh_TW.UTF-8".
    std::string locale = "en_US";
};

inline Services& services() { return singleton<Services>(); }
inline Audio& audio() { return *services().audio; }
inline KeyValueStore& store() { return *services().store; }
inline JavaBridge& java() { return *services().java; }
inline Network& network() { return *services().network; }

} // namespace tunorra
