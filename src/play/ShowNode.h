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
    using TileCallback = std::function<void(const ShowNode&)>;

    // `tilesCount` is its length in units.
    explicit ShowNode(NODE_TYPE type, float tilesCount = 1);
    ~ShowNode() override;

    bool init() override;
    void onEnter() override;

    NODE_TYPE getNodeType() const { return nodeType_; }
    bool getIsStartNode() const { return nodeType_ == NODE_TYPE::Start; }
    float getTilesCount() const { return tilesCount_; }
    int getColIndex() const { return colIndex_; }
    void setColIndex(int column) { colIndex_ = column; }
    void setNodeModel(NODE_MODEL model) { nodeModel_ = model; }
    // The hold bar climbs at this multiple of the field's speed.
    void setAddSpeed(float factor) { addSpeed_ = factor; }
    // The time base of its fades: 1 at 120 beats a minute.
    void setBpmChange(float factor) { bpmChange_ = factor; }
    // The first tile of special mode sets off a burst, when it is touched or else when it goes.
    void setFirstDyNode(FirstTile setting) { firstDyNode_ = setting; }

    // On a touch they are called in this order.
    void setTouchBeganCallback(std::function<void(CLICK_EVENT_TYPE)> callback) { onJudged_ = std::move(callback); }
    void setSumScoreCallback(TileCallback callback) { onScored_ = std::move(callback); }
    void setTouchStartCallback(TileCallback callback) { onTouched_ = std::move(callback); }
    // Called once, when the finger lifts or slides off, or the hold is complete.
    void setTouchEndCallback(std::function<void()> callback) { onEnded_ = std::move(callback); }
    // Asked before it takes a touch: whether that point is meant for another tile.
    void setYieldTest(std::function<bool(const ShowNode&, Vec2 world)> test) { yields_ = std::move(test); }

    bool getIsPlayed() const { return isPlayed_; }
    void setIsPlayed(bool played) { isPlayed_ = played; }
    // Only a mark, kept for the field: the tile takes a touch either way.
    bool getIsCanClickNode() const { return isCanClickNode_; }
    void setIsCanClickNode(bool clickable) { isCanClickNode_ = clickable; }
    int getNodeScore() const;

    // A listener that it has already is kept, with the touch that it is following.
    void addListener();
    void removeListener() { removeTouchListener(); }
    // In its own space.
    Rect getBody() const { return {{-width() / 2, 0}, getContentSize()}; }
    bool covers(Vec2 world) const { return getBody().contains(convertToNodeSpace(world)); }
    // The body and a forgiving margin around it.
    bool isInTouchArea(Vec2 world) const;
    // A touch at this height on the tile and in the field. Only the first one counts.
    void TouchBeginImp(float localY, float worldY);

    // Stops the hold and hides the effects, at the player's death.
    void closeNodeTx();

private:
    // What a played tile fades to.
    static constexpr int kPlayedOpacity = 51;
    // Of the lowest picture. Those above it count up from the tag and down from the z-order.
    static constexpr int kHeadTag = 100;
    static constexpr int kHeadZ = 100;

    // ShowNode.cpp
    void createHead(const std::string& picture, std::string_view name);
    void createHighlight(std::string_view name);
    void createNormalNode();
    void createStartNode();
    void createGuideHand();
    void reNewStartNodeAtc();

    // ShowNodeTouch.cpp
    bool TouchBegin(const Touch& touch);
    void TouchMoved(const Touch& touch);
    void TouchEnded();
    void TouchCancelled();
    bool endTouch();
    void letGo();
    void announceSpecialMode();
    void judge(float bottom);
    void playNote(float localY);
    void playStart();
    void dim();
    void clickEventTx();

    // ShowNodeHold.cpp
    void createLongNode();
    void createTrantionNode();
    void createFoot();
    void createPieces(float bodyHeight);
    void startHold(float localY);
    // The bar climbs with the song's clock, which the field has advanced before.
    void onTrantionNodeUpdate(float dt);
    void updataTrantionNodeTx();
    void setUpdateTrantionNodeOpacity(int opacity);
    void updateTrantionNode(float seconds);
    void stopHold();
    float holdLimit() const;

    NODE_TYPE nodeType_;
    float tilesCount_;
    Size unit_;
    float noteHeight_; // what the judgement and the hold go by, whatever its content size
    TileSeries series_;
    int colIndex_ = 0;
    NODE_MODEL nodeModel_ = NODE_MODEL::Start;
    float addSpeed_ = 1;
    float bpmChange_ = 1;
    FirstTile firstDyNode_ = FirstTile::None;
    // Its length in body pictures: exactly, and in whole ones. With more than one it is held, not tapped.
    float normalTileNodeNums_ = 1;
    int normalTileNum_ = 1;

    bool isPlayed_ = false;
    bool isCanClickNode_ = true;
    bool touched_ = false;
    bool ended_ = false;
    CLICK_EVENT_TYPE clickType_ = CLICK_EVENT_TYPE::NotJudged;

    // Each is null on the tiles that have none.
    Node* head_ = nullptr;
    Node* highlight_ = nullptr;
    Node* label_ = nullptr;
    Node* hand_ = nullptr;
    Armature* tapAnimation_ = nullptr;
    HoldEffect* hold_ = nullptr;
    double holdUpdatedAt_ = 0; // by the song's clock
    std::vector<Node*> pieces_;

    std::function<void(CLICK_EVENT_TYPE)> onJudged_;
    TileCallback onScored_;
    TileCallback onTouched_;
    std::function<void()> onEnded_;
    std::function<bool(const ShowNode&, Vec2)> yields_;
};

} // namespace tunorra
