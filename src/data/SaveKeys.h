/*
 * Gives each saved value its key text, which PlayerState mostly binds to Saved fields. The text
 * finds the value in a player's file, so a changed one would read as absent and give the field's
 * default. Odd spellings, and texts that differ from the constant's name, must therefore stay.
 */
#pragma once

// The keys of the saved values. Players' save files hold them, so they never change.
namespace tunorra::saveKey {

inline constexpr auto kCoins = "key_goldNums";
inline constexpr auto kDiamonds = "key_Diamonds";

// PlayerState reads a missing flag as true for the first open, the first game and the guide, so a
// lost key would make a returning player a new one.
inline constexpr auto kFirstOpen = "key_save_game_FirstOpenGame";
inline constexpr auto kGuideDue = "key_save_game_mIsHavedOpenNewGuideLayer";
inline constexpr auto kFirstGame = "key_save_game_FirstGame";
// Missing means 3, not 0.
inline constexpr auto kStartGuidesLeft = "key_mIsFirstGuideAtcCount";
inline constexpr auto kAnalyticsFirstOpen = "key_save_FireBase_FirstOpenGame";
inline constexpr auto kInFirstGame = "key_save_FireBase_NewGraideGame";
inline constexpr auto kNewSongGranted = "key_save_game_HaveGetNewSong";
inline constexpr auto kRated = "key_save_game_mIsHaveShwoPFLyaer";
inline constexpr auto kEventListOpen = "key_save_FireBase_WordCupShow";
inline constexpr auto kSkinImage = "key_curSceneSkinImgIndex";
inline constexpr auto kRecommendTurn = "key_curRemmondSongIndex";

inline constexpr auto kDay = "key_save_game_CurDay";
inline constexpr auto kSongsToday = "key_CurDayPlaySongCounts";
// PlayerState clears this straight through the store, having no field for it.
inline constexpr auto kRevivesToday = "key_save_game_AllReliveGameCount";
inline constexpr auto kVideosWatchedToday = "key_save_game_AllRewordShowCount";
inline constexpr auto kVideosShownToday = "key_save_game_AllAdvShowCount";
inline constexpr auto kInterstitialsAskedToday = "key_save_game_AllFullShowCount";
inline constexpr auto kInterstitialsShownToday = "key_save_game_AllAdiShowCount";
// Unlike the counts of what was shown, this and kDiamondVideosLeft hold what is left, and a new
// day sets them to 1 and 6.
inline constexpr auto kFreeCoinsLeft = "key_mFreeGetCoinNums";
// This text has AD where the next two have Ad.
inline constexpr auto kDiamondOffer1 = "key_GetDiamondByShowADCount1";
inline constexpr auto kDiamondOffer2 = "key_GetDiamondByShowAdCount2";
inline constexpr auto kDiamondOffer3 = "key_GetDiamondByShowAdCount3";
inline constexpr auto kDiamondVideosLeft = "key_palyAdDiomentNums";
inline constexpr auto kHomeVisitsToday = "key_mCurDayOpenCount";
inline constexpr auto kRecommendationsToday = "key_mCurDayOpenRecomondCount";

// PlayerState holds these three amounts as doubles, but the tier as an int.
inline constexpr auto kRevenueToOneCent = "key_save_game_ADLvOneDay_001";
inline constexpr auto kRevenueToFiveCents = "key_save_game_ADLvOneDay_005";
inline constexpr auto kRevenueTotal = "key_save_game_ADLvOneDay_All";
inline constexpr auto kRevenueTier = "key_save_game_ADLvOneDay_Index";

inline constexpr auto kAdDebug = "key_save_game_ADDebug_open";
inline constexpr auto kDebug = "key_save_game_IsOpenDebug";
inline constexpr auto kNetCode = "key_save_Channel_NetCode";
inline constexpr auto kCatalogueChoice = "key_mRecordIpListIndex";
inline constexpr auto kChannelName = "key_save_Channel_DesName";
inline constexpr auto kLanguage = "SaveKey_CurLanguage";

// Also the key of the version in the content configuration.
inline constexpr auto kCatalogueVersion = "version";
// Followed by the song ID.
inline constexpr auto kSongRecord = "SaveKey_MusicRecord";

} // namespace tunorra::saveKey
