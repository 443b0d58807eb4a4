#pragma once

#include <vector>

#include "play/ShowNode.h"

namespace tunorra {

// One row of the field: the one or two tiles of a note, or a start tile.
class ShowRow : public Node {
public:
    ShowRow(Size size, NODE_TYPE kind);

    void onExit() override;

    NODE_TYPE getTitlsType() const { return titlsType_; }
    // Its length in units. A counted tile adds one to it.
    float getTitlsCount() const { return titlsCount_; }
    void setTitlsCount(float units) { titlsCount_ = units; }
    // The column of its first tile.
    int getRowcolIndex() const { return rowcolIndex_; }
    void setRowcolIndex(int column) { rowcolIndex_ = column; }
    // It moves at this multiple of the field's speed.
    float getFromMultiple() const { return fromMultiple_; }
    void setFromMultiple(float multiple) { fromMultiple_ = multiple; }

    // Its height follows from where it would be at the song's start and from how far the field has scrolled.
    // Worked out afresh each frame, so that no rounding and no animation can take it off the song's time.
    void setStartHeight(double height) { startHeight_ = height; }
    float heightAt(double scrolled) const { return static_cast<float>(startHeight_ - fromMultiple_ * scrolled); }
    double scrollAt(float height) const { return (startHeight_ - height) / fromMultiple_; }
    void scrollTo(double scrolled) { setPositionY(heightAt(scrolled)); }

    void createNode(const Handle<ShowNode>& tile, int column, bool counted);
    const std::vector<ShowNode*>& getTiles() const { return tiles_; }
    // The first tile, or null.
    ShowNode* getNodeTitles() const { return tiles_.empty() ? nullptr : tiles_.front(); }

    // True when it holds for every tile.
    bool getIsPlayed() const;
    void setIsPlayed(bool played);
    bool getIsCanClick() const;
    void setIsCanClick(bool clickable);
    // The column of the first tile that is not played, or else that of the last death.
    int getIsNoPlayCollIndex() const;

    // These reach only the tiles that are not played, so a hold goes on.
    void addListeners();
    void removeListeners();
    // Touches them as if their bottom edge lay on the judgement line.
    void autoPlay();

    void closeNodeTx();

    // Of a transition row: the mode that it leads into, and whether the stage has been told of it.
    bool leadsIntoSpecialMode = false;
    bool announced = false;

private:
    NODE_TYPE titlsType_;
    float titlsCount_ = 0;
    int rowcolIndex_ = 0;
    float fromMultiple_ = 1;
    double startHeight_ = 0;
    std::vector<ShowNode*> tiles_;
};

} // namespace tunorra
