/*
 * Keeps the saved values in memory and leaves disk work to a background thread. commit() puts
 * changes into handedOver_ under the mutex; keepWriting() takes them out, releases the mutex and
 * only then writes, so a commit does not wait for the disk, while flush() and the destructor do.
 * After construction SaveDirectory is used by the writer thread alone and therefore has no lock of
 * its own. It tracks what the disk still lacks, so a failed write is tried again on a later pass.
 */
#include "engine/services/SqliteStore.h"

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/services/Descriptor.h"
#include "engine/services/SaveFile.h"

namespace tunorra {
namespace fs = std::filesystem;
namespace {

using Values = KeyValueStore::Values;
using Clock = std::chrono::steady_clock;

constexpr const char* kSaveName = "save.db";
constexpr const char* kCopyName = "save.db.good";
// How far the good copy may lag, and how long a failed write waits when no commit follows it.
constexpr auto kUpkeepInterval = std::chrono::seconds(5);

// Not derived from std::runtime_error, which keeps a busy directory apart from the ordinary
// failures that openSqliteStore() words differently.
struct InUse : std::exception {};

// Nothing for a file that is absent, or damaged and now set aside.
std::optional<Values> readIfSound(const fs::path& path) {
    if (!fs::exists(path)) return std::nullopt;
    try {
        return SaveFile(path).read();
    } catch (const SaveFile::Damaged& damage) {
        logError("save file '{}' is damaged ({}); it is kept as '{}'", path.string(), damage.what(),
                 SaveFile::setAside(path).filename().string());
        return std::nullopt;
    }
}

// The save file and its good copy. One thread uses it at a time.
class SaveDirectory {
public:
    explicit SaveDirectory(const fs::path& directory)
        : lock_(directory), savePath_(directory / kSaveName), copyPath_(directory / kCopyName) {
        // Only a lock that somebody else holds is a refusal. When locking fails for another
        // reason, opening goes on without it.
        if (!lock_.tryLock() && errno == EWOULDBLOCK) throw InUse();
        if (access(directory.c_str(), R_OK | W_OK) != 0) throw std::system_error(errno, std::generic_category());
        auto saved = readIfSound(savePath_);
        // By now savePath_ is either sound or vacant, since readIfSound() moves a damaged file
        // away. restore() fills the vacant place, so the file exists before file_ opens it.
        committed_ = saved ? std::move(*saved) : restore();
        file_.emplace(savePath_);
    }

    const Values& committed() const { return committed_; }
    // Whether the save file holds every value that has been written.
    bool holdsAll() const { return unwritten_.empty(); }

    // What an earlier call could not write goes into the same transaction, so no commit overtakes another.
    void write(const Values& changes) {
        for (const auto& [key, value] : changes) {
            const auto known = committed_.find(key);
            // With a=1 known, the changes a=1 and b=2 leave only b to be written, and a commit
            // that changes nothing leaves the copy fresh.
            if (known != committed_.end() && known->second == value) continue;
            committed_[key] = unwritten_[key] = value;
            copyIsStale_ = true;
        }
        // Cleared only on success. A call with no changes is thus a retry of what is left over,
        // which is how the timed passes of keepWriting() repeat a failed write.
        if (!unwritten_.empty() && attempt(savePath_, [this] { file_->write(unwritten_); })) unwritten_.clear();
    }

    // Made from memory, so that damage to the save file never spreads to the copy.
    void refreshCopy() {
        if (copyIsStale_) copyIsStale_ = !attempt(copyPath_, [this] { SaveFile::create(copyPath_, committed_); });
        if (!copyIsStale_ && unwritten_.empty()) failing_ = false;
    }

private:
    Values restore() {
        const auto copy = readIfSound(copyPath_);
        SaveFile::create(savePath_, copy.value_or(Values()));
        if (copy) logError("restored the saved game from its last good copy, '{}'", copyPath_.string());
        return copy.value_or(Values());
    }

    bool attempt(const fs::path& path, const std::function<void()>& writing) {
        try {
            writing();
            return true;
        } catch (const std::runtime_error& error) {
            // One message for each run of failures. refreshCopy() ends the run once both files are
            // up to date.
            if (!std::exchange(failing_, true)) {
                logError("cannot write save file '{}': {}; the game goes on and will try again", path.string(),
                         error.what());
            }
            return false;
        }
    }

    // Declared first and so destroyed last: the directory stays locked until file_ is gone.
    Descriptor lock_;
    fs::path savePath_;
    fs::path copyPath_;
    std::optional<SaveFile> file_;
    // The newest values, including those that the disk has not accepted yet; unwritten_ holds just
    // that difference.
    Values committed_;
    Values unwritten_;
    bool copyIsStale_ = true;
    bool failing_ = false;
};

class SqliteStore final : public KeyValueStore {
public:
    explicit SqliteStore(const fs::path& directory) : directory_(directory) {
        values_ = directory_.committed();
        writer_ = std::jthread([this](const std::stop_token& stop) { keepWriting(stop); });
    }
    // The wait must come before the thread is told to stop, because keepWriting() returns on a
    // stop without looking at handedOver_.
    ~SqliteStore() override { waitForWriter(); }

    void commit() override {
        if (changes_.empty()) return;
        const std::scoped_lock lock(mutex_);
        // Merging keeps the newer value of a key that both hold.
        changes_.merge(handedOver_);
        handedOver_ = std::exchange(changes_, {});
        signal_.notify_all();
    }

    bool flush() override {
        commit();
        return waitForWriter();
    }

private:
    // Whether the save file then holds everything.
    bool waitForWriter() {
        std::unique_lock lock(mutex_);
        awaited_ = true;
        signal_.notify_all();
        signal_.wait(lock, [this] { return !awaited_; });
        return allWritten_;
    }

    void keepWriting(const std::stop_token& stop) {
        auto upkeep = Clock::now();
        std::unique_lock lock(mutex_);
        while (true) {
            // Wakes for a waiting caller, new changes, a stop or the upkeep time. The first upkeep
            // time has already come, so the first pass makes the good copy without delay.
            signal_.wait_until(lock, stop, upkeep, [this] { return awaited_ || !handedOver_.empty(); });
            if (stop.stop_requested()) return;
            const Values changes = std::exchange(handedOver_, {});
            // Noted before the mutex is released. A flush() that arrives during the write may
            // bring changes this pass has not seen, so awaited_ then stays true and the next pass
            // answers it.
            const bool awaited = awaited_;
            lock.unlock();
            directory_.write(changes);
            if (awaited || Clock::now() >= upkeep) {
                directory_.refreshCopy();
                upkeep = Clock::now() + kUpkeepInterval;
            }
            const bool allWritten = directory_.holdsAll();
            lock.lock();
            allWritten_ = allWritten;
            if (awaited) awaited_ = false;
            signal_.notify_all();
        }
    }

    SaveDirectory directory_;
    std::mutex mutex_;
    std::condition_variable_any signal_;
    Values handedOver_;
    bool awaited_ = false;
    bool allWritten_ = true;
    // Declared last, so that its destructor stops and joins the thread while the members it uses
    // still exist.
    std::jthread writer_;
};

} // namespace

std::unique_ptr<KeyValueStore> openSqliteStore(const std::string& directory) {
    const auto refusal = [&](std::string_view reason, std::string_view wayOut) {
        // A busy /data gives "cannot open save file '/data/save.db': another Tunorra is using it;
        // close that one or choose another data directory".
        return std::runtime_error(fmt::format("cannot open save file '{}': {}; {} or choose another data directory",
                                              (fs::path(directory) / kSaveName).string(), reason, wayOut));
    };
    constexpr std::string_view kMakeWritable = "see that the place is writable and has room,";
    try {
        fs::create_directories(directory);
        return std::make_unique<SqliteStore>(fs::absolute(directory));
    } catch (const InUse&) {
        throw refusal("another Tunorra is using it", "close that one");
    } catch (const fs::filesystem_error& error) {
        // filesystem_error is itself a runtime_error, so this handler has to stand before the
        // general one.
        throw refusal(error.code().message(), kMakeWritable);
    } catch (const std::runtime_error& error) {
        throw refusal(error.what(), kMakeWritable);
    }
}

} // namespace tunorra
