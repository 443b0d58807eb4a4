#pragma once

#include <string_view>

#include "engine/scene/ScrollView.h"

// The pieces that several of the pages and dialogs are built from.
namespace tunorra {

inline constexpr std::string_view kCoinIcon = "btnIcon/coinSamll.png";
inline constexpr std::string_view kDiamondIcon = "btnIcon/diamondSmall.png";
inline constexpr std::string_view kCounterPicture = "homeScene/topBarLayer/topItemBg.png";
inline constexpr std::string_view kCardPicture = "homeScene/viewListBg.png";
inline constexpr std::string_view kRedDotPicture = "btnIcon/readDian.png";
inline constexpr std::string_view kCrossPicture = "btn/X4.png";

inline constexpr Size kDialogSize{624, 464};
// The share of such a panel's height at which its title and its cross lie.
inline constexpr float kTitleLine = 0.89f;

// Shrunk where it would reach the cross.
Node* addDialogTitle(Node* panel, std::string_view key, float line = kTitleLine);
inline Vec2 crossPosition(const Node* panel, float line = kTitleLine) {
    return panel->getContentSize().at(0.92f, line);
}
// The cross that removes the dialog.
void addDismissingCross(Node* dialog, Node* panel, float line = kTitleLine);
// The place of a dialog's main button, under its panel.
inline Vec2 underPanel(const Node* panel, float depth = 150) { return {panel->width() / 2, -depth}; }

// A large icon on a glow of its colour.
void addCoinPrize(Node* panel, Vec2 at);
void addDiamondPrize(Node* panel, Vec2 at, float scale = 1);

// Confetti that falls over one node, and fireworks on another. A device that is low on memory gets neither.
void addCelebration(Node* confettiParent, Node* fireworksParent);

// The panel behind the settings and behind the languages.
Node* addListPanel(Node* page, float bottom, float height);
// A vertical list as wide as the window.
ScrollView* addScrollList(Node* page, float bottom, float height);

} // namespace tunorra
