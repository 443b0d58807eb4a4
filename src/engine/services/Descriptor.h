#pragma once

#include <filesystem>

namespace tunorra {

// A file or a directory, held open for locking or syncing. When it cannot be opened, both fail and errno says why.
class Descriptor {
public:
    explicit Descriptor(const std::filesystem::path& path);
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor();

    // Against all other holders, until this one is destroyed or its process dies.
    bool tryLock() const;
    bool sync() const;

private:
    int number_;
};

// After a power cut, `to` is the old file or the whole new one. Throws std::system_error.
void renameDurably(const std::filesystem::path& from, const std::filesystem::path& to);

} // namespace tunorra
