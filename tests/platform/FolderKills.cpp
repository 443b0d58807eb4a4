#include "platform/FolderKills.h"

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <initializer_list>
#include <mutex>
#include <optional>
#include <string>

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

// The functions below take the place of the C library's for the whole test executable, and pass every call on.
namespace tunorra::test {
namespace {

namespace fs = std::filesystem;

struct Watch {
    std::string folder; // absolute, with a slash at the end
    KillPoint point;
    int changes = 0;
};

std::mutex watchMutex;
std::optional<Watch> watch;

fs::path pathAt(int directory, const char* name) {
    if (name[0] == '/') return name;
    if (directory == AT_FDCWD) return fs::absolute(name);
    return fs::read_symlink(fs::path("/proc/self/fd") / std::to_string(directory)) / name;
}

// Counts the change when one of its paths, relative to the directory, is below the folder, and kills this process
// at the point. It says where, so that a failure tells the point.
template <class Make>
int change(const char* name, int directory, std::initializer_list<const char*> paths, const Make& make) {
    bool killAfterwards = false;
    {
        const std::scoped_lock lock(watchMutex);
        const auto isWatched = [directory](const char* path) {
            return pathAt(directory, path).string().starts_with(watch->folder);
        };
        if (watch && std::ranges::any_of(paths, isWatched) && watch->changes++ == watch->point.change) {
            std::fprintf(stderr, "killed just %s %s(%s)\n", watch->point.justAfter ? "after" : "before", name,
                         pathAt(directory, std::data(paths)[paths.size() - 1]).c_str());
            if (!watch->point.justAfter) raise(SIGKILL);
            killAfterwards = true;
        }
    }
    const int result = make();
    if (killAfterwards) raise(SIGKILL);
    return result;
}

template <class Function>
Function* cLibrary(const char* name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

} // namespace

void killAt(const fs::path& folder, KillPoint point) {
    const std::scoped_lock lock(watchMutex);
    watch = Watch{.folder = (fs::absolute(folder) / "").string(), .point = point};
}

} // namespace tunorra::test

using tunorra::test::change;
using tunorra::test::cLibrary;
using tunorra::test::pathAt;

extern "C" {

int rename(const char* from, const char* to) noexcept {
    static auto* const next = cLibrary<int(const char*, const char*)>("rename");
    return change("rename", AT_FDCWD, {from, to}, [&] { return next(from, to); });
}

int remove(const char* path) noexcept {
    static auto* const next = cLibrary<int(const char*)>("remove");
    return change("remove", AT_FDCWD, {path}, [&] { return next(path); });
}

int unlink(const char* path) noexcept {
    static auto* const next = cLibrary<int(const char*)>("unlink");
    return change("unlink", AT_FDCWD, {path}, [&] { return next(path); });
}

int unlinkat(int directory, const char* path, int flags) noexcept {
    static auto* const next = cLibrary<int(int, const char*, int)>("unlinkat");
    return change("unlinkat", directory, {path}, [&] { return next(directory, path, flags); });
}

int rmdir(const char* path) noexcept {
    static auto* const next = cLibrary<int(const char*)>("rmdir");
    return change("rmdir", AT_FDCWD, {path}, [&] { return next(path); });
}

} // extern "C"
