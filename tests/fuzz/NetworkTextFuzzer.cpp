#include "Fuzz.h"

#include <algorithm>

#include "data/GameData.h"

namespace tunorra {

// Every four quotes make a pair, so that no value, not even an empty one, shifts the later ones.
void fuzz(std::string_view input) {
    const auto pairs = GameData::splitStr(input);
    assert(std::ssize(pairs) == std::ranges::count(input, '"') / 4);

    std::string text;
    for (const auto& [key, value] : pairs) text += '"' + key + "\": \"" + value + "\", ";
    assert(GameData::splitStr(text) == pairs);
}

} // namespace tunorra
