#pragma once

#include "home/SongOfferDialog.h"

namespace tunorra {

// Offers one song. On the home scene it is the next recommendation, for a rewarded video; after a game it is
// a present, unlocked as soon as it is shown. Without a song the dialog leaves unseen and calls nobody back.
class RecommendSongLayers : public SongOfferDialog {
public:
    static constexpr std::string_view kPanel = "layers/dise.png";

    // The ID matters only after a game.
    RecommendSongLayers(int songId, bool isGameOver);

private:
    void initView() override;
    MusicRecordTemplate* chooseSong() const;
    void trackShow() const;
    void addButtons(Node* panel);
    void onCloseBtn();
    void onPlayAdBtn();
    void startGameCallBack();

    int songId_;
    bool isGameOver_;
    MusicRecordTemplate* record_ = nullptr;
    CSprite* videoButton_ = nullptr;
    CSprite* playButton_ = nullptr;
};

} // namespace tunorra
