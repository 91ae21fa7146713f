// The one look of every screen: colours, sizes and the order of the canvases. Sizes are units of a 1080 x 1920 page.
#pragma once

#include "engine/ui/graphic.h"

namespace content::theme {

inline constexpr Color kInk = Color::Hex(0x141a3a);    // outlines
inline constexpr Color kDeep = Color::Hex(0x19234f);   // wells and troughs
inline constexpr Color kNavy = Color::Hex(0x27377a);   // panels
inline constexpr Color kSteel = Color::Hex(0x4a63bd);  // rims and raised tiles
inline constexpr Color kDim = Color::Hex(0x0a0e26, 0.78f);

inline constexpr Color kSoftText = Color::Hex(0xb9c8f5);
inline constexpr Color kGoldText = Color::Hex(0xffdc4a);
inline constexpr Color kGreenText = Color::Hex(0x8cf55c);
inline constexpr Color kRedText = Color::Hex(0xff7a70);

inline constexpr UiGradient kGreen{Color::Hex(0x8cf04a), Color::Hex(0x2fbf3a)};   // go on
inline constexpr UiGradient kGold{Color::Hex(0xffdf45), Color::Hex(0xff9d14)};    // watch a video
inline constexpr UiGradient kViolet{Color::Hex(0xd283ff), Color::Hex(0x8f3df0)};  // pay gems
inline constexpr UiGradient kRed{Color::Hex(0xff7d68), Color::Hex(0xe8323f)};     // refuse
inline constexpr UiGradient kBlue{Color::Hex(0x5cc8ff), Color::Hex(0x2a7df0)};
inline constexpr UiGradient kSlate{Color::Hex(0x566fcc), Color::Hex(0x34479b)};
inline constexpr UiGradient kGrey{Color::Hex(0xaab3cc), Color::Hex(0x77819f)};

// Common, rare, epic, legendary.
inline constexpr Color kRarity[] = {Color::Hex(0xa9b4cf), Color::Hex(0x3ea6ff), Color::Hex(0xb45cff),
                                    Color::Hex(0xffc229)};

inline constexpr float kTitleText = 76, kButtonText = 56, kBodyText = 44, kSmallText = 34;
inline constexpr float kTopBarHeight = 150;                                                 // money and settings
inline constexpr float kBottomBarHeight = 210;                                              // the menu's tabs
inline constexpr float kFightProgressTop = kTopBarHeight + 20, kFightProgressHeight = 180;  // the level's, in a fight

// Sorting orders, bottom to top. A dragged piece adds 10 to its screen's; the outside services use 1000 and up.
enum Layer {
    kHudLayer = 0,
    kMenuLayer = 20,
    kTabScreenLayer = 30,
    kResultLayer = 50,
    kPopupLayer = 60,
    kShopLayer = 70,
    kTopBarLayer = 80,
    kOpeningLayer = 110,
    kTutorialLayer = 120,
    kHandLayer = 130,
    kSystemLayer = 140,
};

}  // namespace content::theme
