#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>

#include "engine/services/KeyValueStore.h"

struct sqlite3;

namespace tunorra {

// One SQLite file of saved values. Every operation waits for the disk, and throws std::runtime_error on failure.
class SaveFile {
public:
    // The fault is in the file's content, not in the disk or the permissions.
    struct Damaged : std::runtime_error {
        using runtime_error::runtime_error;
    };

    // The file takes its name only once it is whole, so an empty file under that name is a damaged one.
    static void create(const std::filesystem::path& path, const KeyValueStore::Values& values);
    // Moves the file to a name that nothing has, and returns that name.
    static std::filesystem::path setAside(const std::filesystem::path& path);

    explicit SaveFile(const std::filesystem::path& path);

    KeyValueStore::Values read();
    // All or none.
    void write(const KeyValueStore::Values& changes);

private:
    SaveFile(const std::filesystem::path& path, int openFlags);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database_;
};

} // namespace tunorra
