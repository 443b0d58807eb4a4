#pragma once

#include <string>
#include <string_view>

// The files of the play scene that are loaded ahead of their use.
namespace tunorra {

namespace effects {
inline constexpr std::string_view kCalmStage = "plist/bgTx/gangqinliz.plist";
inline constexpr std::string_view kLitStage = "plist/bgTx/xindianyinbjlz.plist";
inline constexpr std::string_view kTopBurst = "plist/bgTx/guodulizi.plist";
inline constexpr std::string_view kLineBurst = "plist/bgTx/pdxliz1.plist";
inline constexpr std::string_view kHoldTrail = "plist/skin/1/xiazhui.plist";
inline constexpr std::string_view kCalmSparks = "plist/skin/1/ygblizi2.plist";
inline constexpr std::string_view kStarBurst = "plist/xinxinlizi.plist";
// One for each picture set.
inline constexpr std::string_view kSpecialSparks[] = {"plist/skin/1/newdianyinlz2.plist",
                                                      "plist/skin/1/newdianyinlz3.plist", "plist/skin/1/ygblizi.plist"};

// Skeletal animations, by name, and the one movement that each has.
inline constexpr std::string_view kPerfect = "wanmei";
inline constexpr std::string_view kHoldOrb = "yuandian";
inline constexpr std::string_view kTap = "wanfa_dj_3";
inline constexpr std::string_view kMovement = "Animation1";
} // namespace effects

namespace pictures {
inline constexpr std::string_view kCalmStill = "gameScene/wf1_bg_1.jpg";
inline constexpr std::string_view kEmptySky = "gameScene/wf1_bg_2.jpg";
// Strips several screens high, calm at one end and lit at the other. The second is the other way up.
inline constexpr std::string_view kStageStrips[] = {"gameScene/wf1_newBg_1.jpg", "gameScene/wf1_newBg_2.jpg"};
inline constexpr std::string_view kFullHeart = "bg/aixin1.png";
inline constexpr std::string_view kEmptyHeart = "bg/aixin2.png";
inline constexpr std::string_view kCoinTile = "gameScene/1_wf1_pic_Glod.png";
inline constexpr std::string_view kCoin = "btnIcon/icon_glod.png";
inline constexpr std::string_view kCounterCoin = "btnIcon/coinSamll.png";
inline constexpr std::string_view kCounterPlate = "btnIcon/img_yheidi.png";
} // namespace pictures

// The pictures of one look of tile.
class TileSeries {
public:
    static constexpr int kSpecialSets = 3;

    static TileSeries calm() { return {'R', 1, playersSkin(), 1}; }
    // `set` counts from 1.
    static TileSeries special(int set) { return {'R', set, playersSkin(), 2}; }
    static TileSeries transition() { return {'G', 1, 1, 1}; }

    int set() const { return set_; }
    // The calm series has no frame and no glow for its holds.
    bool isCalm() const { return letter_ == 'R' && variant_ == 1; }

    std::string face() const { return picture("wf", ""); }
    std::string shortFace() const;
    std::string highlight() const { return picture("wf", "xuanzho"); }
    // The pieces of a long tile.
    std::string foot() const { return picture("wf", "_1"); }
    std::string body() const { return picture("wf", "_2"); }
    std::string filler() const { return picture("wf", "_21"); }
    std::string tip() const { return picture("wf", "_3"); }
    std::string cap() const { return picture("wfl", "_3"); }

    // What a hold shows. The numbers are those in the files' names.
    enum class Hold {
        Crest = 1,
        Bar = 2,
        Glow = 11,
        GrowingLeft = 21,
        GrowingRight = 22,
        FullLeft = 26,
        FullRight = 261,
        BottomEdge = 24,
        TopEdge = 241,
        BottomLeft = 23,
        TopLeft = 231,
        BottomRight = 25,
        TopRight = 251,
    };
    std::string hold(Hold piece) const;

private:
    TileSeries(char letter, int set, int skin, int variant)
        : letter_(letter), set_(set), skin_(skin), variant_(variant) {}

    static int playersSkin();
    std::string picture(std::string_view family, std::string_view piece) const;

    char letter_;
    int set_;
    int skin_;
    int variant_;
};

// The backgrounds, which take longer to decode than all the rest.
void preloadStage();
// The tiles, effects and sounds of both modes, so that no frame of a song waits for a file.
void preloadPlayAssets();

} // namespace tunorra
