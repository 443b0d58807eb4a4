#pragma once

#include <array>

#include "app/ui/ClickGate.h"
#include "home/SongOfferDialog.h"

namespace tunorra {

class SongDisc;

// The daily gift: one of three locked songs for free, or all three for a rewarded video. However the dialog is
// left, the player gets the selected one. The close callback runs when the first record has flown home.
class ThreeSongLayers : public SongOfferDialog {
public:
    ThreeSongLayers();

    void onExit() override;

    // Runs in place of the close callback when there are not three songs to give.
    void setFileCallback(std::function<void()> callback) { fileCallback_ = std::move(callback); }

private:
    static constexpr int kSongs = 3;
    enum class Gift { SelectedSong = 1, AllSongs = 3 };

    void initView() override;
    void addDisc(int index);
    void addButtons();
    void onClickBtnName(int index);
    void showSelected(int index, bool selected);
    void dropNeedle();
    void onClickGetOneBtn();
    void onClickVideoBtn();
    void giveSelectedSong();
    void giveAllSongs();
    void getSongAtc(Gift gift);
    void flyHome(SongDisc* disc, const MusicRecordTemplate& song, float wait);
    MusicRecordTemplate& selectedSong() const { return *picks_[selected_]; }

    std::array<MusicRecordTemplate*, kSongs> picks_{};
    int selected_ = -1;
    bool given_ = false;
    ClickGate selectionGate_;
    std::function<void()> fileCallback_;

    Node* panel_ = nullptr;
    Node* needle_ = nullptr;
    CLabelTTF* selectedName_ = nullptr;
};

} // namespace tunorra
