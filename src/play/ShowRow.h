#pragma once

#include <vector>

#include "play/ShowNode.h"

namespace tunorra {

// One row of the field: the one or two tiles of a note, or a start tile.
class ShowRow : public Node {
public:
    // Where a row is at any point of the song: at `start`, less `multiple` times what the field has scrolled.
    // Worked out afresh each frame, so that no rounding and no animation can take a row off the song's time.
    struct Course {
        double start;
        float multiple;

        float heightAt(double scrolled) const { return static_cast<float>(start - multiple * scrolled); }
        double scrollAt(float height) const { return (start - height) / multiple; }
    };

    ShowRow(Size size, NODE_TYPE kind, Course course);

    void onExit() override;

    NODE_TYPE getTitlsType() const { return kind_; }
    const Course& getCourse() const { return course_; }
    float getTop() const { return getPositionY() + height(); }
    void scrollTo(double scrolled) { setPositionY(course_.heightAt(scrolled)); }

    void createNode(const Handle<ShowNode>& tile, int column);
    const std::vector<ShowNode*>& getTiles() const { return tiles_; }
    // Null once every tile is played.
    ShowNode* getWaitingTile() const;
    bool getIsPlayed() const { return getWaitingTile() == nullptr; }
    void markPlayed();
    // Touches every tile as if its bottom edge lay on the judgement line.
    void autoPlay();

    // Of a transition row: the mode that it leads into, and whether the stage has been told of it.
    bool leadsIntoSpecialMode = false;
    bool announced = false;

private:
    NODE_TYPE kind_;
    Course course_;
    std::vector<ShowNode*> tiles_;
};

} // namespace tunorra
