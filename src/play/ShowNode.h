#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Sprite.h"
#include "play/PlayAssets.h"
#include "play/TileTypes.h"

namespace tunorra {

class Armature;
class HoldEffect;

// One tile. It builds its look for the mode that is on, takes and judges its own touch, and runs its hold.
// Its origin is the middle of its bottom edge, so its content box lies half a column to the right of it.
class ShowNode : public Sprite {
public:
    // `tilesCount` is its length in units.
    explicit ShowNode(NODE_TYPE type, float tilesCount = 1);
    ~ShowNode() override;

    bool init() override;

    float getTilesCount() const { return tilesCount_; }
    int getColIndex() const { return column_; }
    void setColIndex(int column) { column_ = column; }
    void setNodeModel(NODE_MODEL model) { model_ = model; }
    // The hold bar climbs at this multiple of the field's speed.
    void setAddSpeed(float factor) { addSpeed_ = factor; }
    // The time base of its fades: 1 at 120 beats a minute.
    void setBpmChange(float factor) { bpmChange_ = factor; }
    // The first tile of special mode sets off a burst, when it is touched or else when it goes.
    void setOpensSpecialMode(bool opens) { opensSpecialMode_ = opens; }
    // Lengthens what can be touched, and not the picture.
    void stretch(float factor);

    // On a touch they are called in this order.
    void setTouchBeganCallback(std::function<void(CLICK_EVENT_TYPE)> callback) { onJudged_ = std::move(callback); }
    void setSumScoreCallback(std::function<void(const ShowNode&)> callback) { onScored_ = std::move(callback); }
    void setTouchStartCallback(std::function<void()> callback) { onTouched_ = std::move(callback); }
    // Asked before it takes a touch: whether that point is meant for another tile.
    void setYieldTest(std::function<bool(const ShowNode&, Vec2 world)> test) { yields_ = std::move(test); }

    bool getIsPlayed() const { return played_; }
    // Counts as played from now on, and takes no first touch.
    void markPlayed();
    int getNodeScore() const;

    // In its own space.
    Rect getBody() const { return {{-width() / 2, 0}, getContentSize()}; }
    bool covers(Vec2 world) const { return getBody().contains(convertToNodeSpace(world)); }
    // The body and a forgiving margin around it.
    bool isInTouchArea(Vec2 world) const;
    // A touch at this height on the tile and in the field. Only the first one counts.
    void TouchBeginImp(float localY, float worldY);

    // A transition tile dissolves while it crosses the line.
    void fadeAway(float seconds);
    // Stops the hold and hides the effects, at the player's death.
    void closeNodeTx();

private:
    // What a played tile fades to.
    static constexpr int kPlayedOpacity = 51;

    // ShowNode.cpp
    void createHead(const std::string& picture, std::string_view name);
    void createHighlight(std::string_view name);
    void createSingleNode();
    void createStartNode();
    void createGuideHand();
    void reNewStartNodeAtc();

    // ShowNodeTouch.cpp
    void addListener();
    bool TouchBegin(const Touch& touch);
    void TouchMoved(const Touch& touch);
    void TouchEnded();
    void TouchCancelled();
    void letGo();
    void judge(float bottom);
    void playNote(float localY);
    void playStart();
    void dim();
    void clickEventTx();

    // ShowNodeHold.cpp
    void createLongNode();
    void createPieces(float bodyHeight);
    void startHold(float localY);
    void onTrantionNodeUpdate(float dt);
    void finishHold();
    void stopHold();
    float holdLimit() const;

    NODE_TYPE type_;
    float tilesCount_;
    Size unit_;
    float noteHeight_; // what the judgement and the hold go by, however it is stretched
    TileSeries series_;
    int column_ = 0;
    NODE_MODEL model_ = NODE_MODEL::Start;
    float addSpeed_ = 1;
    float bpmChange_ = 1;
    float stretch_ = 1;
    float lengthInBodies_ = 1;
    bool opensSpecialMode_ = false;

    bool played_ = false;
    bool touched_ = false;
    bool ended_ = false;
    CLICK_EVENT_TYPE judgement_ = CLICK_EVENT_TYPE::NotJudged;

    // Each is null on the tiles that have none.
    Node* head_ = nullptr;
    Node* highlight_ = nullptr;
    Node* label_ = nullptr;
    Node* hand_ = nullptr;
    Armature* tapAnimation_ = nullptr;
    HoldEffect* hold_ = nullptr;
    std::vector<Node*> pieces_;

    std::function<void(CLICK_EVENT_TYPE)> onJudged_;
    std::function<void(const ShowNode&)> onScored_;
    std::function<void()> onTouched_;
    std::function<bool(const ShowNode&, Vec2)> yields_;
};

} // namespace tunorra
