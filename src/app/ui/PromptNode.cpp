/*
 * Shows short messages in the middle of the window: a toast with one text on a picture, or a dark
 * panel with two texts. The constructor stores the kind, key and code; init picks the builder from
 * them and animates the view it gets back, and the end of that animation removes the whole node.
 * The free functions put such a node on the running scene, or post a code that a scene which has
 * called showPostedMessages turns into a panel.
 */
#include "app/ui/PromptNode.h"

#include <algorithm>

#include "app/NotificationNames.h"
#include "app/ZOrder.h"
#include "app/ui/CLabelTTF.h"
#include "app/ui/Factory.h"
#include "app/ui/Layout.h"
#include "engine/actions/Actions.h"

namespace tunorra {
namespace {

struct Message {
    MessageCode code;
    std::string_view firstKey;
    std::string_view secondKey;
    float panelHeight;
};

constexpr float kTallPanel = 252.00002f;
constexpr float kLowPanel = 189;
// A code needs a row here to be shown; None has none.
constexpr Message kMessages[] = {
    {MessageCode::NoNetwork, "code1_Key", "code4_Key", kTallPanel},
    {MessageCode::SlowNetwork, "network_slow_Key", "network2_slow_Key", kTallPanel},
    {MessageCode::NoSpinsLeft, "Turntable_all_Key", "Turntable2_all_Key", kLowPanel},
    {MessageCode::NoVideo, "ads_notloaded_Key", "ads2_notloaded_Key", kLowPanel},
    {MessageCode::NoDiamondVideosLeft, "Shop_diamond_Key", "Shop_diamond2_Key", kLowPanel},
};

// Gives the height that the text has gained by wrapping.
float wrap(CLabelTTF* label, Size box) {
    // Read before setBox, because the gain is measured from the height without a box.
    const float unwrapped = label->height();
    label->setBox(box);
    return label->getTextSize().height - unwrapped;
}

// With a null scene the prompt is dropped silently.
void addPrompt(Node* scene, const Handle<PromptNode>& prompt, std::string_view name = kPromptName) {
    if (scene) place(scene, prompt, {.z = zorder::kPrompt, .name = name});
}

// The empty key makes addPanel take the first text from the table.
Handle<PromptNode> messagePanel(MessageCode code) { return make<PromptNode>("", PROMPT_TYPE::Panel, code); }

} // namespace

bool PromptNode::init() {
    Node* view = promptType_ == PROMPT_TYPE::Toast   ? addToast()
                 : promptType_ == PROMPT_TYPE::Panel ? addPanel()
                                                     : nullptr;
    // An unknown type, or a panel code without a row, gives no view to animate. The node then
    // removes itself, and init still succeeds.
    if (!view) {
        run(removeSelf());
        return true;
    }
    view->setScale(0);
    // The steps add up to 0.1 + 0.1 + 0.9 = 1.1 s. They run on the view, but the last one removes
    // this node and the view with it.
    view->run(sequence(scaleTo(0.1f, 1.1f), scaleTo(0.1f, 1), delay(0.9f), call([this] { removeFromParent(); })));
    return true;
}

Node* PromptNode::addToast() {
    Sprite* picture = place(this, CreateSprite("layers/tipsTsBg.png"), {.at = windowCentre()});
    auto* text = place(picture, languageLabel(stringKey_.empty() ? "Not_unlock_Key" : stringKey_, 48),
                       {.at = centre(picture), .name = "infoTxt"});
    if (picture->getSpriteFrame()) text->shrinkToWidth(0.9f * picture->width());
    return picture;
}

Node* PromptNode::addPanel() {
    const Message* message = std::ranges::find(kMessages, uiType_, &Message::code);
    if (message == std::end(kMessages)) return nullptr;
    const Size size{0.8f * winSize().width, message->panelHeight};
    Node* panel = place(this, filledRectangle(kBlackFill, size), {.at = windowCentre(), .opacity = 200});
    auto* infoLabel = panel->addChild(languageLabel(stringKey_.empty() ? message->firstKey : stringKey_, 35));
    auto* detailLabel = panel->addChild(languageLabel(message->secondKey, 35));

    const Size box{0.9f * size.width, 0.8f * size.height};
    const float infoGain = wrap(infoLabel, uiType_ == MessageCode::SlowNetwork ? Size{box.width, 0} : box);
    const float detailGain = wrap(detailLabel, box);
    // Each text makes way for the other's further lines.
    infoLabel->setPosition(centre(panel) + Vec2{0, 20 + detailGain / 2});
    // If the first text gains 40 by wrapping and the second nothing, the second moves from 20 to
    // 40 below the centre and the first stays 20 above it.
    detailLabel->setPosition(centre(panel) - Vec2{0, 20 + infoGain / 2});
    return panel;
}

void showToast(std::string_view key, std::string_view name) {
    addPrompt(runningScene(), make<PromptNode>(key, PROMPT_TYPE::Toast), name);
}

void showMessagePanel(MessageCode code) { addPrompt(runningScene(), messagePanel(code)); }

void postMessage(MessageCode code) { postNotification(notice::kShowMessage, IntRef(static_cast<int>(code))); }

void showPostedMessages(Node& scene) {
    const auto createNetTitle = [&scene](const Ref* payload) {
        // A payload that gives no number counts as 0, which is None, so nothing is shown.
        addPrompt(&scene, messagePanel(MessageCode{IntRef::valueOr(payload, 0)}));
    };
    // The lambda holds the scene by reference, so it must not be called after the scene is gone;
    // it is registered on that same scene.
    scene.observe(notice::kShowMessage, createNetTitle);
}

} // namespace tunorra
