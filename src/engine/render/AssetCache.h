#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"

namespace tunorra {

template <class T>
using ByName = std::map<std::string, T, std::less<>>;

// What `parse` makes of the file's bytes. That is empty, with one log line, when the file is missing or
// `parse` gives nothing.
template <class Parse>
auto parseAsset(std::string_view path, Parse parse) -> decltype(parse(std::string())) {
    const auto bytes = files::read(path);
    if (!bytes) {
        logMissing("file", path);
        return {};
    }
    auto parsed = parse(*bytes);
    if (!parsed) logError("damaged file '{}'", path);
    return parsed;
}

template <class T>
ByName<Handle<const T>>& assetCache() {
    return singleton<ByName<Handle<const T>>>();
}

// The T that `load` makes of this path the first time. A failure is kept as well, so that no frame goes
// to the disk for it again.
template <class T, class Load>
Handle<const T> cachedAsset(std::string_view path, Load load) {
    auto& cache = assetCache<T>();
    if (const auto found = cache.find(path); found != cache.end()) return found->second;
    return cache.emplace(path, load(path)).first->second;
}

// The path of a file that another one names.
inline std::string pathBeside(std::string_view file, std::string_view name) {
    return std::string(file.substr(0, file.rfind('/') + 1)).append(name);
}

} // namespace tunorra
