#pragma once

#include <filesystem>

namespace tunorra::test {

// A moment among the changes made below a folder: the renames and the removals of its files and folders,
// counted from 0 in the order in which this process makes them.
struct KillPoint {
    int change = 0;
    bool justAfter = false;
};

// From now on, this process kills itself at that point. The changes counted are those that go through
// rename(), remove(), unlink(), unlinkat() and rmdir(), as those of the standard library and of SQLite do.
void killAt(const std::filesystem::path& folder, KillPoint point);

} // namespace tunorra::test
