#pragma once

#include <functional>
#include <map>

#include "engine/services/JavaBridge.h"

namespace tunorra {

// What a phone's Java side would answer. There is no advertisement network, and analytics only reach the
// verbose log.
class DesktopJava : public JavaBridge {
public:
    DesktopJava();

    std::optional<JavaValue> call(const JavaCall& call) override;
    // Whether the game has asked for a rewarded video since this was last called.
    bool takeVideoRequest();

private:
    std::map<std::string, std::function<JavaValue()>> answers_;
    std::map<std::string, std::function<void()>> requests_;
    bool videoRequested_ = false;
};

// The locale of the user's environment, such as "pt_BR.UTF-8".
std::string userLocale();

} // namespace tunorra
