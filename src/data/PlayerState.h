#pragma once

#include <array>
#include <string>

#include "data/SaveKeys.h"
#include "data/Saved.h"

namespace tunorra {

// What is kept about the player between runs. Every setter writes through to the store.
class PlayerState {
public:
    static constexpr int kDailyFreeCoins = 1;
    static constexpr int kDailyDiamondVideos = 6;

    // Refills the daily counters when the day of the month is not the saved one.
    void resetTime(int day);

    // The wallet. The setters take a signed amount to add: a reward, or a negative price.
    int getGlodNum() const { return glodNum_.get(); }
    void setGlodNum(int delta) { glodNum_.add(delta); }
    int getDiamondNum() const { return diamondNum_.get(); }
    void setDiamondNum(int delta) { diamondNum_.add(delta); }
    // A reward that is on its way: saved now, but not in the balance. Promise its negative before adding it.
    void promiseCoins(int delta) { glodNum_.promise(delta); }
    void promiseDiamonds(int delta) { diamondNum_.promise(delta); }

    // First steps. Each is true until it has happened.
    bool getIsFirstOpenGame() const { return isFirstOpenGame_.get(); }
    void setIsFirstOpenGame(bool on) { isFirstOpenGame_.setIfChanged(on); }
    bool getIsFirstGame() const { return isFirstGame_.get(); }
    void setIsFirstGame(bool on) { isFirstGame_.setIfChanged(on); }
    bool getIsHavedOpenNewGuideLayer() const { return isHavedOpenNewGuideLayer_.get(); }
    void setIsHavedOpenNewGuideLayer(bool on) { isHavedOpenNewGuideLayer_.setIfChanged(on); }
    // The same for analytics: the first launch is to be reported; the very first game is not over.
    bool getFirstOpenGame() const { return firstOpenGame_.get(); }
    void setFirstOpenGame(bool on) { firstOpenGame_.setIfChanged(on); }
    bool getIsNewGrideGame() const { return isNewGrideGame_.get(); }
    void setIsNewGrideGame(bool on) { isNewGrideGame_.setIfChanged(on); }
    // How many more start tiles show the guide's animation.
    int getIsFirstGuideAtcCount() const { return isFirstGuideAtcCount_.get(); }
    void setIsFirstGuideAtcCount(int count) { isFirstGuideAtcCount_.setFloored(count); }

    // Offers and looks.
    bool getHaveGetNewSong() const { return haveGetNewSong_.get(); }
    void setHaveGetNewSong(bool on) { haveGetNewSong_.set(on); }
    // The player went to rate the game.
    bool getIsHaveShwoPFLyaer() const { return isHaveShwoPFLyaer_.get(); }
    void setIsHaveShwoPFLyaer(bool on) { isHaveShwoPFLyaer_.set(on); }
    // The turn of the next song to recommend.
    int getRemmondIndex() const { return remmondIndex_.get(); }
    void setRemmondIndex(int index) { remmondIndex_.setFloored(index); }
    bool getIsWordCupShow() const { return isWordCupShow_.get(); }
    int getCurSkinImgIndex() const { return curSkinImgIndex_.get(); }

    // Today's offers: free coins and diamond videos left, rating prompts and recommendations shown.
    int getFreeGetCoinCount() const { return freeGetCoinCount_.get(); }
    void setFreeGetCoinCount(int count) { freeGetCoinCount_.setFloored(count); }
    int getDiamondByADCount() const { return diamondByADCount_.get(); }
    void setDiamondByADCount(int count) { diamondByADCount_.setFloored(count); }
    int getCurDayOpenCount() const { return curDayOpenCount_.get(); }
    void setCurDayOpenCount(int count) { curDayOpenCount_.set(count); }
    int getCurDayOpenRecomondCount() const { return curDayOpenRecomondCount_.get(); }
    void setCurDayOpenRecomondCount(int count) { curDayOpenRecomondCount_.set(count); }
    int getCurDayPlaySongCount() const { return curDayPlaySongCount_.get(); }
    // Adds `count`; below 1 it starts over.
    void setCurDayPlaySongCount(int count);
    // The videos watched for diamond offer 1, 2 or 3. The setter adds one, or clears all three for offer 0.
    int getFreeGetDianmondByAdCount(int offer) const;
    void setFreeGetDianmondByAdCount(int offer);

    // Today's advertisements. The Adv (video) and Adi (interstitial) counts are the ones with a cap.
    int getRewordShowCount() const { return rewordShowCount_.get(); }
    void setRewordShowCount(int count) { rewordShowCount_.setFloored(count); }
    int getAdvShowCount() const { return advShowCount_.get(); }
    void setAdvShowCount(int count) { advShowCount_.setFloored(count); }
    int getFullShowCount() const { return fullShowCount_.get(); }
    void setFullShowCount(int count) { fullShowCount_.setFloored(count); }
    int getAdiShowCount() const { return adiShowCount_.get(); }
    void setAdiShowCount(int count) { adiShowCount_.setFloored(count); }

    // Advertisement revenue toward the next 0.01, toward the next 0.05 and in all, and the highest tier.
    // Despite the names, a new day leaves them alone.
    double getADLvOneDayOO1() const { return aDLvOneDayOO1_.get(); }
    void setADLvOneDayOO1(double dollars) { aDLvOneDayOO1_.setFloored(dollars); }
    double getADLvOneDayOO5() const { return aDLvOneDayOO5_.get(); }
    void setADLvOneDayOO5(double dollars) { aDLvOneDayOO5_.setFloored(dollars); }
    double getADLvOneDayAll() const { return aDLvOneDayAll_.get(); }
    void setADLvOneDayAll(double dollars) { aDLvOneDayAll_.setFloored(dollars); }
    int getADLvOneTopIndex() const { return aDLvOneTopIndex_.get(); }
    void setADLvOneTopIndex(int index) { aDLvOneTopIndex_.setFloored(index); }

    // What start-up goes by.
    const std::string& getNetCode() const { return netCode_.get(); }
    void setNetCode(std::string text) { netCode_.set(std::move(text)); }
    const std::string& getLocalChannelName() const { return localChannelName_.get(); }
    void setLocalChannelName(std::string text) { localChannelName_.set(std::move(text)); }
    // The developer panel's catalogue; -1 lets the country choose.
    int getRecordIpListIndex() const { return recordIpListIndex_.get(); }
    void setRecordIpListIndex(int index) { recordIpListIndex_.set(index); }
    bool getIsOpenDebug() const { return isOpenDebug_.get(); }
    void setIsOpenDebug(bool on) { isOpenDebug_.set(on); }
    bool getIsOpenAdDebug() const { return isOpenAdDebug_.get(); }

private:
    SavedBalance glodNum_{saveKey::kCoins};
    SavedBalance diamondNum_{saveKey::kDiamonds};
    Saved<int> curDay_{saveKey::kDay};
    std::array<Saved<int>, 3> diamondOfferCounts_{
        Saved<int>(saveKey::kDiamondOffer1), Saved<int>(saveKey::kDiamondOffer2), Saved<int>(saveKey::kDiamondOffer3)};
    Saved<bool> isFirstOpenGame_{saveKey::kFirstOpen, true};
    Saved<bool> isFirstGame_{saveKey::kFirstGame, true};
    Saved<bool> isHavedOpenNewGuideLayer_{saveKey::kGuideDue, true};
    Saved<bool> firstOpenGame_{saveKey::kAnalyticsFirstOpen, true};
    Saved<bool> isNewGrideGame_{saveKey::kInFirstGame, true};
    Saved<int> isFirstGuideAtcCount_{saveKey::kStartGuidesLeft, 3};
    Saved<bool> haveGetNewSong_{saveKey::kNewSongGranted};
    Saved<bool> isHaveShwoPFLyaer_{saveKey::kRated};
    Saved<int> remmondIndex_{saveKey::kRecommendTurn, 1};
    Saved<bool> isWordCupShow_{saveKey::kEventListOpen};
    Saved<int> curSkinImgIndex_{saveKey::kSkinImage, 1};
    Saved<int> freeGetCoinCount_{saveKey::kFreeCoinsLeft, kDailyFreeCoins};
    Saved<int> diamondByADCount_{saveKey::kDiamondVideosLeft, kDailyDiamondVideos};
    Saved<int> curDayOpenCount_{saveKey::kHomeVisitsToday};
    Saved<int> curDayOpenRecomondCount_{saveKey::kRecommendationsToday};
    Saved<int> curDayPlaySongCount_{saveKey::kSongsToday};
    Saved<int> rewordShowCount_{saveKey::kVideosWatchedToday};
    Saved<int> advShowCount_{saveKey::kVideosShownToday};
    Saved<int> fullShowCount_{saveKey::kInterstitialsAskedToday};
    Saved<int> adiShowCount_{saveKey::kInterstitialsShownToday};
    Saved<double> aDLvOneDayOO1_{saveKey::kRevenueToOneCent};
    Saved<double> aDLvOneDayOO5_{saveKey::kRevenueToFiveCents};
    Saved<double> aDLvOneDayAll_{saveKey::kRevenueTotal};
    Saved<int> aDLvOneTopIndex_{saveKey::kRevenueTier};
    Saved<std::string> netCode_{saveKey::kNetCode};
    Saved<std::string> localChannelName_{saveKey::kChannelName};
    Saved<int> recordIpListIndex_{saveKey::kCatalogueChoice, -1};
    Saved<bool> isOpenDebug_{saveKey::kDebug};
    Saved<bool> isOpenAdDebug_{saveKey::kAdDebug};
};

} // namespace tunorra
