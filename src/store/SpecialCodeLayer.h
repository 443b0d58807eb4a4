#pragma once

#include <functional>
#include <string_view>

#include "app/ui/ClickGate.h"
#include "engine/scene/Scene.h"

namespace tunorra {

class Label;
struct ChannelTemplate;

// The hidden panel for developers and testers: it sets balances, stars and the developer switches.
class SpecialCodeLayer : public Layer {
public:
    // Puts one over the running scene, in place of any that is there.
    static void open();

    SpecialCodeLayer();

    bool init() override;

private:
    using Command = std::function<void()>;

    Vec2 cell(float column, float fromTop) const;
    void addButton(Vec2 at, std::string_view text, std::string_view name, Command command);
    Label* addValueBox(Vec2 at, std::string_view text);
    // The command as a button's callback, deaf to a tap that follows another too closely.
    Command clickEvent(Command command);
    void closeEvent() { removeFromParent(); }
    void addProgressButtons();
    void addSwitchButtons();
    void addAdvertisementButtons();
    void addStartUpButtons();

    void updataGlodNum(int delta);
    void updataDiamondNum(int delta);
    void updataStarNum(int stars);
    void showSection();
    void updataChannelData(bool next);
    void nextCatalogue();
    void report(std::string_view name, bool on);

    void createLanguageBtn();

    ClickGate gate_;
    Node* background_ = nullptr;
    Label* coins_ = nullptr;
    Label* diamonds_ = nullptr;
    Label* sectionStars_ = nullptr;
    Label* info_ = nullptr;
    const ChannelTemplate* channel_;
    int section_ = 1;
};

} // namespace tunorra
