/*
 * Turns the song's notes into rows of tiles that come down the field. refill and buildRowsBelow
 * both draw notes through createNextNode, which switches the mode at a transition, has addNoteRow
 * build the row, and moves nextRowPosition_ up by the note's length. The mode has to change before
 * the row is built, because the tiles take their look and settings from it. Start rows take no
 * note: they go in at the front of rows_, while note rows join at the back.
 */
#include "play/ShowLayer.h"

#include "app/ui/Layout.h"
#include "data/GameData.h"
#include "data/MusicListData.h"
#include "data/MusicRecordTemplate.h"
#include "engine/core/Random.h"

namespace tunorra {
namespace {

NODE_TYPE kindOf(const MusicsDataTemplate& note) {
    if (note.getNoteStr().starts_with('e')) return NODE_TYPE::Transition;
    return note.getNoteStr().starts_with('a') ? NODE_TYPE::Pair : NODE_TYPE::Single;
}

NODE_MODEL modelOf(NODE_TYPE kind, bool specialMode) {
    if (kind == NODE_TYPE::Transition) return NODE_MODEL::Transition;
    return specialMode ? NODE_MODEL::Special : NODE_MODEL::Calm;
}

} // namespace

void ShowLayer::createStartNode() {
    const int column = randomInt(0, 2) == 1 ? 2 : 1;
    gameData().setNodePosX(column);
    addStartRow(column);
    nextRowPosition_ = lineHeight_;
    ++rowsBuilt_;
    gameData().setIsResetMusic(true);
}

// nextRowPosition_ and rowsBuilt_ stay as they are, since the song goes on from where it was
// paused. The column is the one that miss() stored, as a float.
void ShowLayer::createReliveNode() {
    addStartRow(static_cast<int>(gameData().getDathCollIndex()));
    gameData().setIsResetMusic(false);
}

void ShowLayer::addStartRow(int column) {
    const float multiple = gameData().getIsAddMoved();
    // Adding multiple * scrolled() cancels what the row would already have scrolled by, so it
    // shows up half a unit below the line however far the song has come.
    ShowRow* row = addRow(NODE_TYPE::Start, 1, multiple, lineHeight_ - unit_.height / 2 + multiple * scrolled(), 0);
    const auto tile = make<ShowNode>(NODE_TYPE::Start);
    tile->setTouchStartCallback([this](const ShowNode& touched) { onTouchNodeStarted(touched); });
    row->setRowcolIndex(column);
    row->createNode(tile, column, /*counted=*/true);
    rows_.insert(rows_.begin(), row);
    row->setIsCanClick(true);
}

bool ShowLayer::createNextNode() {
    const MusicsDataTemplate* note = MusicListData::getInstance().getNextNode();
    // A note without length also stops the building but leaves this true. Only a null pointer
    // clears it, and checkSongEnd needs that to end the song.
    notesLeft_ = note != nullptr;
    if (!note || note->getLength() <= 0) return false;

    // A transition row still moves at the speed of the mode that it ends.
    const float multiple = gameData().getIsAddMoved();
    const NODE_TYPE kind = kindOf(*note);
    if (kind == NODE_TYPE::Transition) {
        topBurstState_ = false;
        transitionHold_ = true;
        setSpecialMode(!specialMode_);
    }
    // A note marked as null adds no row but still takes up its length below, which keeps the later
    // notes in time.
    if (!note->getIsNulls()) addNoteRow(kind, note->getPieceLength(), multiple);
    nextRowPosition_ += note->getPieceLength() * unit_.height;
    return true;
}

void ShowLayer::addNoteRow(NODE_TYPE kind, float length, float multiple) {
    const bool transition = kind == NODE_TYPE::Transition;
    rowsSinceTransition_ = transition ? 0 : rowsSinceTransition_ + 1;
    gameData().setIsTrantionNode(transition);

    // An older row lies over a newer one, and so has the first say on a touch.
    ShowRow* row = addRow(kind, length, multiple, nextStartHeight(multiple), nextRowZ_--);
    row->setTitlsCount(length);
    // createNextNode has switched the mode by now, so specialMode_ is already the one after the
    // transition.
    row->leadsIntoSpecialMode = transition && specialMode_;
    addTile(*row, length, /*second=*/false);
    if (kind == NODE_TYPE::Pair) addTile(*row, length, /*second=*/true);
    rows_.push_back(row);
    ++rowsBuilt_;
}

void ShowLayer::addTile(ShowRow& row, float length, bool second) {
    const NODE_TYPE kind = row.getTitlsType();
    const float multiple = row.getFromMultiple();
    const auto tile = make<ShowNode>(kind, length);
    const int column = gameData().getNodePosX(second);
    gameData().setNodePosX(column);

    tile->setNodeModel(modelOf(kind, specialMode_));
    tile->setAddSpeed(multiple);
    tile->setBpmChange(kPlainTempo / tempo_ / multiple);
    tile->setFirstDyNode(firstTileSetting(kind));
    tile->setTouchBeganCallback([this](CLICK_EVENT_TYPE judgement) { onTouchNodeBeginPerfect(judgement); });
    tile->setSumScoreCallback([this](const ShowNode& scored) { onTouchNodeScore(scored); });
    tile->setTouchStartCallback([this](const ShowNode& touched) { onTouchNodeStarted(touched); });
    tile->setTouchEndCallback([this] { onTouchNodeEnded(); });
    tile->setYieldTest([this](const ShowNode& asking, Vec2 point) { return isMeantForAnotherTile(asking, point); });
    if (!second) row.setRowcolIndex(column);
    row.createNode(tile, column, /*counted=*/!second);
    // This lengthens what can be touched, and not the picture.
    if (kind == NODE_TYPE::Pair) tile->setContentSize({unit_.width, row.height() * multiple});
}

ShowRow* ShowLayer::addRow(NODE_TYPE kind, float length, float multiple, double startHeight, int z) {
    const auto row = make<ShowRow>(Size{width(), length * unit_.height}, kind);
    row->setFromMultiple(multiple);
    row->setStartHeight(startHeight);
    return place(this, row, {.at = {width() / 2, row->heightAt(scrolled())}, .z = z, .name = "ShowRow"});
}

FirstTile ShowLayer::firstTileSetting(NODE_TYPE kind) const {
    if (kind == NODE_TYPE::Transition) return specialMode_ ? FirstTile::IntoSpecial : FirstTile::IntoCalm;
    // The count is 1 for the first row after a transition, so both tiles of a pair there get the
    // setting.
    if (rowsSinceTransition_ != 1) return FirstTile::None;
    return specialMode_ ? FirstTile::Special : FirstTile::Calm;
}

void ShowLayer::setSpecialMode(bool on) {
    specialMode_ = on;
    gameData().setIsStartSpecModel(on);
    // With any other start type the mode changes only the look.
    const bool speedsUp = song_ && (song_->getStartType() == 0 || song_->getStartType() == 1);
    gameData().setIsAddMoved(on && speedsUp ? kSpecialFactor : 1);
}

// A faster row starts further up, so that at any speed a row is one unit high at the same point of the song.
double ShowLayer::nextStartHeight(float multiple) const {
    // With units of 100, a position of 1000 and a multiple of 1.5, this gives 1500 - 50 = 1450.
    // After 900 of scrolling the row has come down 1350 and stands at 100, just where a row of
    // multiple 1 stands: 1000 - 900.
    return multiple * nextRowPosition_ + (1 - multiple) * unit_.height;
}

void ShowLayer::refill() {
    while (rows_.size() < rowsKept_ && createNextNode()) {
    }
}

void ShowLayer::buildRowsBelow(float height) {
    const auto nextHeight = [this] {
        // Read anew for each note, because a transition among them can change the multiple.
        const float multiple = gameData().getIsAddMoved();
        return nextStartHeight(multiple) - multiple * scrolled();
    };
    while (nextHeight() < height && createNextNode()) {
    }
}

void ShowLayer::removeRow(ShowRow* row) {
    // Off the list first, so that rows_ keeps no pointer to a row on its way out. A caller that
    // loops over rows_ needs a copy, as in reliveGame, or has to go backwards by index, as in
    // replaceRowsThatLeft.
    std::erase(rows_, row);
    row->removeFromParent();
}

// The margins of neighbours overlap. A tile that is played gives way to any that waits, and a margin to a body.
bool ShowLayer::isMeantForAnotherTile(const ShowNode& tile, Vec2 point) const {
    if (!tile.getIsPlayed() && tile.covers(point)) return false;
    // The tile itself can turn up here but cannot make itself yield: if played it is skipped, and
    // if not, the check above has found that it doesn't cover the point.
    for (const ShowRow* row : rows_) {
        for (const ShowNode* other : row->getTiles()) {
            if (other->getIsPlayed()) continue;
            if (tile.getIsPlayed() ? other->isInTouchArea(point) : other->covers(point)) return true;
        }
    }
    return false;
}

} // namespace tunorra
