#pragma once

#include <string_view>

// Every notification of the game, with its payload where it has one.
namespace tunorra::notice {

using Name = std::string_view;

// The application.
inline constexpr Name kGameToContinue = "notification_Message_GameToContinue_update";
inline constexpr Name kChangeLanguage = "notification_Message_Change_Language";
inline constexpr Name kShowMessage = "notification_Message_NetTitl_Ui";                  // IntRef: message code
inline constexpr Name kSongLoading = "notification_Message_ViewList_Update_SongLoading"; // DownLoadRef

// Play.
inline constexpr Name kGameLine = "notification_Message_GameLine_update";       // BoolRef: lit
inline constexpr Name kTopBurst = "notification_Message_NodeFirstPlist_update"; // BoolRef
inline constexpr Name kRowLeft = "notification_Message_NodeRow_update";
inline constexpr Name kBackgroundPulse = "notification_Message_Update_BgTx";
inline constexpr Name kTransition = "notification_Message_NodeTrantion_update"; // FloatRef: seconds
inline constexpr Name kLivesShown = "notification_Message_LifeHide_Ui";         // BoolRef: shown
inline constexpr Name kGuideClosed = "notification_Message_NodeStartNode_update";

// The wallet.
inline constexpr Name kGoldUp = "gold_up";
inline constexpr Name kDiamondUp = "diamond_up";
inline constexpr Name kStarUp = "star_up";
inline constexpr Name kGoldCreate = "gold_create";
inline constexpr Name kDiamondCreate = "diamond_create";
inline constexpr Name kDiamondVideosLeft = "notification_Message_UpdatePlayAdGetDiamondCount_Ui";

// The home scene and the song lists.
inline constexpr Name kHomeSkin = "notification_Message_HomeScene_Ui";
inline constexpr Name kHomeTopTag = "notification_Message_HomeScene_TopTag";              // IntRef: section
inline constexpr Name kHideRedDot = "notification_Message_HomeScene_hongdian";            // IntRef: which dot
inline constexpr Name kListRebuild = "notification_Message_ViewList_update";              // IntRef: list type
inline constexpr Name kListType = "notification_Message_ViewList_update_Type";            // IntRef: section
inline constexpr Name kFavouritesChanged = "notification_Message_ViewCollectList_update"; // IntRef: kFavouriteTapped
inline constexpr Name kBoxOpened = "notification_Message_ViewList_Update_BoxOpen";        // IntRef: header's ID
inline constexpr Name kPreviewHandOver = "notification_Message_ViewList_Update_ItemPlayShiTing"; // IntRef: song ID
inline constexpr Name kPreviewChanged = "notification_Message_ViewList_Update_ItemPlayIdel";
inline constexpr Name kPreviewDownloaded = "notification_Message_ViewList_Updata_MaskNode";
inline constexpr Name kSongChanged = "notification_Message_ViewList_Update_ItemFinshed"; // IntRef: song ID

inline constexpr int kFavouriteTapped = 201;
inline constexpr int kStoreRedDot = 1;
inline constexpr int kSongRedDot = 2;

} // namespace tunorra::notice
