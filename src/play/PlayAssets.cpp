/*
 * Builds the file names of the tile pictures and loads ahead what a song will need. TileSeries
 * turns a letter, a set, a skin and a variant into paths, and the preload functions ask the same
 * series for their pieces, so a new piece needs both a name there and a place in the lists here.
 */
#include "play/PlayAssets.h"

#include <fmt/format.h>

#include "app/MusicCtrl.h"
#include "app/ui/Factory.h"
#include "data/GameData.h"
#include "engine/effects/Armature.h"
#include "engine/scene/Director.h"

namespace tunorra {
namespace {

void preloadEffects() {
    using namespace effects;
    for (const auto file : {"plist/wanmei", "plist/skin/1/yuandian", "plist/skin/1/wanfa_dj_3"}) {
        addArmatureFile(fmt::format("{}.ExportJson", file));
    }
    // Making a system reads its file and its picture, and both are kept.
    for (const auto file : {kCalmStage, kSpecialSparks[0], kSpecialSparks[1], kLitStage, kTopBurst, kLineBurst,
                            kHoldTrail, kStarBurst, kSpecialSparks[2], kCalmSparks}) {
        particleEffect(file);
    }
}

void preloadLongTile(const TileSeries& series) {
    using enum TileSeries::Hold;
    for (const auto& piece : {series.foot(), series.body(), series.filler(), series.tip(), series.cap()}) {
        loadPicture(piece);
    }
    for (const auto piece : {Crest, Bar}) loadPicture(series.hold(piece));
    // The transition series goes on from here, since only the calm one lacks the frame and the
    // glow.
    if (series.isCalm()) return;
    for (const auto piece : {Glow, GrowingLeft, GrowingRight, FullLeft, FullRight, BottomEdge, TopEdge, BottomLeft,
                             TopLeft, BottomRight, TopRight}) {
        loadPicture(series.hold(piece));
    }
}

void preloadTiles(const TileSeries& series) {
    for (const auto& face : {series.face(), series.shortFace(), series.highlight()}) loadPicture(face);
    preloadLongTile(series);
}

} // namespace

int TileSeries::playersSkin() { return gameData().getCurSkinImgIndex(); }

// The body of special set 2 with skin 3 becomes gameScene/R2_wf3_pic_2_2.png: the last two numbers
// are the variant and the piece.
std::string TileSeries::picture(std::string_view family, std::string_view piece) const {
    return fmt::format("gameScene/{}{}_{}{}_pic_{}{}.png", letter_, set_, family, skin_, variant_, piece);
}

// Depends on the skin alone, so the calm and special series share one picture.
std::string TileSeries::shortFace() const { return fmt::format("gameScene/0{}.png", skin_); }

// The enum's value becomes part of the name: TopEdge of special set 1 ends in _tx_2_241.png, so
// renumbering the enum would change the path.
std::string TileSeries::hold(Hold piece) const {
    return fmt::format("gameScene/{}{}_wf{}_pic_tx_{}_{}.png", letter_, set_, skin_, variant_, static_cast<int>(piece));
}

void preloadStage() {
    for (const auto still : {pictures::kCalmStill, pictures::kEmptySky}) keepPicture(still);
    // They are drawn for the widest screen, and only ever slide up and down.
    for (const auto strip : pictures::kStageStrips) keepPicture(strip, winSize().width);
}

void preloadPlayAssets() {
    using namespace pictures;
    preloadEffects();
    // The skin is read from the game data as each series is made, so the player's choice must be
    // settled before this call.
    preloadTiles(TileSeries::calm());
    for (int set = 1; set <= TileSeries::kSpecialSets; ++set) preloadTiles(TileSeries::special(set));
    preloadLongTile(TileSeries::transition());
    for (const auto picture : {kFullHeart, kEmptyHeart, kCoinTile, kCoin, kCounterCoin, kCounterPlate}) {
        loadPicture(picture);
    }
    for (const auto sound : {sounds::kClick, sounds::kLifeLost, sounds::kCoin}) {
        MusicCtrl::getInstance().proLoadEffect(sound);
    }
}

} // namespace tunorra
