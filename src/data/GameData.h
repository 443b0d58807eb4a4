#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/AdTypes.h"
#include "data/ContentFiles.h"
#include "data/HomeState.h"
#include "data/PlayState.h"
#include "data/PlayerState.h"
#include "engine/core/Ref.h"

namespace tunorra {

enum class SHOW_PAGE_SCENE { Home = 0, Game = 1 };

struct CountoryCodeKey {
    bool operator==(const CountoryCodeKey&) const = default;

    std::string key;
    std::string value;
};

// The state that the scenes share, and their gateway to advertisements, analytics and content files.
class GameData : public PlayerState, public HomeState, public PlayState {
public:
    static GameData& getInstance();
    GameData();

    // Switches, which start afresh at every launch.
    bool getIsVoiceEnable() const { return isVoiceEnable_; }
    void setIsVoiceEnable(bool on) { isVoiceEnable_ = on; }
    bool getIsShakeEnable() const { return isShakeEnable_; }
    void setIsShakeEnable(bool on) { isShakeEnable_ = on; }
    // Vibrates, if that is switched on.
    void playShake(int milliseconds) const;
    // The app is in the background.
    bool getIsGameClose() const { return isGameClose_; }
    void setIsGameClose(bool on) { isGameClose_ = on; }
    SHOW_PAGE_SCENE getCurShowPageScene() const { return curShowPageScene_; }
    void setCurShowPageScene(SHOW_PAGE_SCENE scene) { curShowPageScene_ = scene; }

    // The developer panel's switches. MaxAddVlue is added to each revenue while OpenMaxAdRevenue is on.
    bool getIsOpenVip() const { return isOpenVip_; }
    void setIsOpenVip(bool on) { isOpenVip_ = on; }
    bool getIsSelfPlay() const { return isSelfPlay_; }
    void setIsSelfPlay(bool on) { isSelfPlay_ = on; }
    bool getIsSelfInvincible() const { return isSelfInvincible_; }
    void setIsSelfInvincible(bool on) { isSelfInvincible_ = on; }
    bool getOpenMaxAdRevenue() const { return openMaxAdRevenue_; }
    void setOpenMaxAdRevenue(bool on) { openMaxAdRevenue_ = on; }
    float getMaxAddVlue() const { return maxAddVlue_; }
    void setMaxAddVlue(float dollars) { maxAddVlue_ = dollars; }

    // Advertisements.

    // The continuation runs once: after the interstitial, or at once when none is shown.
    void showFullAds(std::function<void()> continuation, const std::string& placement, int trackA, int trackB);
    // Drops a pending continuation.
    void clearFullAdsCallBack();
    bool getIsCanFullAds() const;
    // Counts the pages that want the banner.
    void setBannerAdsVisible(bool show, SHOW_PAGE_ID page = {});
    // A rewarded video: open the request (false while another is open), show, poll the result, remove.
    bool createRewordLayer();
    void showRewordAds(const std::string& placement, RewardKind kind, int trackingNumber, const std::string& showText);
    void removeRewordLayer();
    RewardResult getRewordAdsCallBackTag() const { return rewordAdsCallBackTag_; }
    void setRewordAdsCallBackTag(RewardResult result) { rewordAdsCallBackTag_ = result; }
    // The interstitial cool-down.
    float getAdiCdTime() const { return adiCdTime_; }
    void setAdiCdTime(float seconds) { adiCdTime_ = seconds; }
    bool getCurIsShowAds() const { return curIsShowAds_; }
    void setCurIsShowAds(bool on) { curIsShowAds_ = on; }
    // The daily caps of rewarded videos and of interstitials.
    int getMaxShowAdvCount() const { return 30; }
    int getMaxShowAdiCount() const { return 20; }

    // Analytics. Each event goes to both services; one without a name is reported as a fault.

    void trck_event_string(const char* name, const std::string& key, const std::string& value) const;
    void trck_event_bool(const char* name, const std::string& key, bool value) const;
    void trck_event_Shushu(const char* name, int a, const std::string& key, const std::string& value, int b = 0,
                           float c = 0, float d = 0) const;
    void trck_event_Ad(const char* name, const std::string& placement, int a, int b, const std::string& value) const;
    // The local date and time.
    std::string getAppTipsTime() const;
    // Books the revenue of one impression, in dollars.
    void updataADLvInfo(const std::string& adText1, const std::string& adText2, const std::string& adText3,
                        const std::string& countryCode, double revenue);

    // Catalogue files.

    // The folder of the downloaded ones, in the writable directory.
    std::string getOpenFilePath() const { return "game-033"; }
    // The active catalogue, without ".csv".
    const std::string& getCurSongListName() const { return curSongListName_; }
    void setCurSongListName(std::string name) { curSongListName_ = std::move(name); }
    static std::string getIpListByIndex(int index);
    // Makes the folder's "musicConfig.xml", if there is one, the content configuration. One that cannot be
    // read vouches for nothing, so that every catalogue is then the packaged one.
    void updataConfigFile(const std::string& folder);
    // A value of the configuration: the version, or the digest of the catalogue file of that name.
    std::optional<std::string> getConfigMd5(const std::string& key) const;
    // A value saved by the last complete update, which saves only the version; empty when absent.
    std::string getListMd5(const std::string& key) const { return store().getString(key); }
    void setListMd5(const std::string& key, const std::string& value) { store().set(key, value); }
    // Whether an update with a higher version than the configuration's has been completed.
    bool isConfigOutdated(const ContentConfig& config) const;
    bool isConfigOutdated() const { return isConfigOutdated(config_); }
    // The downloaded copy of a catalogue file when it is current and whole, else the packaged one.
    std::string getOpenFilePathS(const std::string& name) const;

    // Song audio.

    // Whether it can be played now. A whole downloaded song is preloaded, and a damaged one deleted.
    bool getSongLoadType(int songId, bool preview);
    // Preloads the download of that file name, if it is there.
    void preLoadMusic(const std::string& name) const;

    // The quoted strings of the network-information text, in pairs. One left over is dropped.
    static std::vector<CountoryCodeKey> splitStr(std::string_view text);

private:
    bool isVoiceEnable_ = true;
    bool isShakeEnable_ = true;
    bool isGameClose_ = false;
    SHOW_PAGE_SCENE curShowPageScene_ = SHOW_PAGE_SCENE::Home;
    bool isOpenVip_ = false;
    bool isSelfPlay_ = false;
    bool isSelfInvincible_ = false;
    bool openMaxAdRevenue_ = false;
    float maxAddVlue_ = 0;
    RewardResult rewordAdsCallBackTag_ = RewardResult::Pending;
    float adiCdTime_ = 0;
    bool curIsShowAds_ = false;
    std::string curSongListName_ = "musiclist";
    int bannerVisCount_ = 0;
    ContentConfig config_;
    VerifiedFiles verifiedSongs_;
};

inline GameData& gameData() { return GameData::getInstance(); }

} // namespace tunorra
