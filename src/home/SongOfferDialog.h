#pragma once

#include <functional>
#include <string_view>

#include "app/ui/ModalDialog.h"

namespace tunorra {

class CLabelTTF;
class MusicRecordTemplate;

// A dialog that offers songs on a titled panel. It has the preview to itself while it is open.
class SongOfferDialog : public ModalDialog {
public:
    void onEnter() override;
    void onExit() override;

    void setCloseCallback(std::function<void()> callback) { closeCallback_ = std::move(callback); }

protected:
    // `overSongList`: the list takes the preview back when the dialog closes.
    SongOfferDialog(SHOW_PAGE_ID page, int maskOpacity, bool overSongList)
        : ModalDialog(page, maskOpacity), overSongList_(overSongList) {}

    // The panel pops in, and its close button takes no tap until it has.
    Node* addOfferPanel(std::string_view picture, std::string_view titleKey, ClickCallback onClose);
    // The bar for a song's name, at this share of the panel's height.
    static CLabelTTF* addNameBar(Node* panel, float heightShare);
    static void showSongName(CLabelTTF* label, const MusicRecordTemplate& song);
    // Plays it now, or when it has been fetched.
    static void startPreview(MusicRecordTemplate& song);
    // Only the first call runs it.
    void runCloseCallback();

private:
    bool overSongList_;
    bool ready_ = false;
    std::function<void()> closeCallback_;
};

} // namespace tunorra
