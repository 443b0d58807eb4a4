#pragma once

#include <functional>
#include <string>

#include "data/ContentFiles.h"
#include "engine/core/Ref.h"

namespace tunorra {

// Brings the song catalogues up to date from the configuration server, once for each start of the game.
// A configuration takes effect only together with the five catalogues it vouches for, once all of them are
// whole; until then the previous configuration, its catalogues and its saved version stay as they were.
class UpdateFileCtrl {
public:
    using Callback = std::function<void()>;

    static UpdateFileCtrl& getInstance() { return singleton<UpdateFileCtrl>(); }

    // At every start, before a catalogue is read, whether or not an update follows: finishes putting in place,
    // and saving the version of, an update that was cut short after all its files had arrived, and makes the
    // configuration in place the one in use, so that the last complete update is used when no newer one arrives.
    void useLastCompleteUpdate();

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
    // The configuration being fetched. It is not the one in use until its catalogues are in place.
    ContentConfig offered_;
    std::size_t finished_ = 0;
    std::size_t succeeded_ = 0;
};

} // namespace tunorra
