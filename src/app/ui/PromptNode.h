#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Node.h"

namespace tunorra {

enum class PROMPT_TYPE { Toast = 1, Panel = 2 };

// What a message panel says. The number is the payload of notice::kShowMessage.
enum class MessageCode { None, NoNetwork, SlowNetwork, NoSpinsLeft, NoVideo, NoDiamondVideosLeft };

// A short message in the middle of the window, which removes itself after 1.1 s.
class PromptNode : public Node {
public:
    // The key names the toast's text or the panel's first text; an empty one stands for the default.
    PromptNode(std::string_view key, PROMPT_TYPE type, MessageCode code = MessageCode::None)
        : stringKey_(key), promptType_(type), uiType_(code) {}

    bool init() override;

private:
    Node* addToast();
    Node* addPanel();

    std::string stringKey_;
    PROMPT_TYPE promptType_;
    MessageCode uiType_;
};

inline constexpr std::string_view kPromptName = "mPromptNode";

// Both put the message on the running scene.
void showToast(std::string_view key, std::string_view name = kPromptName);
void showMessagePanel(MessageCode code);

// Asks for a panel from whichever scene shows the posted messages.
void postMessage(MessageCode code);
void showPostedMessages(Node& scene);

} // namespace tunorra
