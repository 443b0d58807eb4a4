#include "play/ShowLayer.h"

#include <algorithm>

#include "app/ui/Kit.h"
#include "data/GameData.h"
#include "platform/FireBaseCtrl.h"

namespace tunorra {
namespace {

// The rows on the screen back up by this many units, to show what was missed.
constexpr float kRise = 1.8f;

void trackFirstDeath() {
    FireBaseCtrl::getInstance().listernEnvent("FIRST", "Death", "newPlayer_Death");
    FireBaseCtrl::getInstance().listernEnvent("First_Get_death");
}

bool isTransition(const ShowRow* row) { return row->getTitlsType() == NODE_TYPE::Transition; }

} // namespace

void ShowLayer::die(ShowRow& missed) {
    state_ = State::Dead;
    timers().cancel(kLoopTimer);
    createDeathAtc(missed);
    overGameAfter(0.6f);
}

void ShowLayer::createDeathAtc(ShowRow& missed) {
    if (gameData().getIsNewGrideGame()) trackFirstDeath();
    MusicCtrl::getInstance().pauseMusicBg();
    setInMotion(false);

    // However long the frame was, the animation starts from the moment at which the row left the screen.
    scrollRowsTo(missed.scrollAt(-missed.height()));
    for (ShowRow* row : rows_) {
        if (row->getPositionY() >= height()) continue;
        setChildrenStopActions(row);
        row->removeListeners();
        row->closeNodeTx();
        row->setIsPlayed(true);
        row->run(moveBy(0.25f, {0, kRise * unit_.height}));
    }
    blink(missed);
}

// A plain tile ends hidden, since the revive offer puts its button in the tile's place.
void ShowLayer::blink(ShowRow& missed) {
    const bool pair = missed.getTitlsType() == NODE_TYPE::Pair;
    const bool staysShown = pair || missed.getNodeTitles()->getTilesCount() > 1;
    // Of a pair, the left tile.
    gameData().setLastCollIndex(pair ? missed.getRowcolIndex() % 2 : missed.getRowcolIndex());
    gameData().setLastCollPosY(staysShown ? lineHeight_ - 0.425f * unit_.height
                                          : missed.getPositionY() + kRise * unit_.height);

    const auto turn = [&missed](bool on) {
        return sequence(delay(0.15f), call([&missed, on] { setChildrenOpacity(&missed, on ? kOpaque : 0); }));
    };
    missed.run(sequence(delay(0.25f), turn(false), turn(true), turn(false), turn(staysShown)));
}

void ShowLayer::reliveGame() {
    if (state_ != State::Dead) return;
    if (onRelive_) onRelive_();

    // Back to where the song was paused. The player gets a clear screen, and a unit more, to find the beat.
    const float clearBelow = height() + unit_.height;
    scrollRowsTo(scrolled());
    buildRowsBelow(clearBelow);
    for (ShowRow* row : std::vector(rows_)) {
        if (row->getPositionY() >= clearBelow && !row->getIsPlayed()) continue;
        // The song changes its mode here all the same, and the stage has to follow.
        if (isTransition(row)) {
            announceTransition(*row);
            gameData().setIsStartSpecModelTx(row->leadsIntoSpecialMode);
        }
        removeRow(row);
    }
    if (std::ranges::none_of(rows_, isTransition)) transitionHold_ = false;

    state_ = State::Waiting;
    createReliveNode();
}

} // namespace tunorra
