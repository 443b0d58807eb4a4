#pragma once

#include <functional>
#include <string>

#include "engine/core/Ref.h"

namespace tunorra {

// Brings the song catalogues up to date from the configuration server, once for each start of the game.
// A stored file gives way only to a whole and sound one.
class UpdateFileCtrl {
public:
    using Callback = std::function<void()>;

    static UpdateFileCtrl& getInstance() { return singleton<UpdateFileCtrl>(); }

    // Runs for each catalogue that has been dealt with. Both setters ignore an empty callback.
    void setUpdateProgressBarCallback(Callback callback);
    // Runs when the update has ended, well or not.
    void setUpdateSuccessCallback(Callback callback);
    void loadFile();
    // Stops listening, also from within a callback. A configuration that arrives later is not used;
    // catalogues that are already under way are still stored.
    void clearCallBack();

private:
    void updateSuccessCallBack(bool fetched);
    void startRequest(const std::string& name);
    void requestSuccess(bool upToDate);

    Callback onProgress_;
    Callback onEnded_;
    bool awaitingConfiguration_ = false;
    std::size_t finished_ = 0;
    std::size_t succeeded_ = 0;
};

} // namespace tunorra
