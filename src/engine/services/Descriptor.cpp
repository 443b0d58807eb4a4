#include "engine/services/Descriptor.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace tunorra {

Descriptor::Descriptor(const std::filesystem::path& path) : number_(open(path.c_str(), O_RDONLY | O_CLOEXEC)) {}

Descriptor::~Descriptor() {
    if (number_ >= 0) close(number_);
}

bool Descriptor::tryLock() const { return number_ >= 0 && flock(number_, LOCK_EX | LOCK_NB) == 0; }

bool Descriptor::sync() const { return number_ >= 0 && fsync(number_) == 0; }

void renameDurably(const std::filesystem::path& from, const std::filesystem::path& to) {
    const Descriptor file(from);
    if (!file.sync() || std::rename(from.c_str(), to.c_str()) != 0) {
        throw std::system_error(errno, std::generic_category());
    }
    // Some file systems cannot sync a directory; the file is whole either way.
    Descriptor(to.parent_path()).sync();
}

} // namespace tunorra
