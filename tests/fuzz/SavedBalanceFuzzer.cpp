#include "Fuzz.h"

#include <limits>

#include "data/Codecs.h"
#include "data/SaveKeys.h"
#include "data/Saved.h"

namespace tunorra {

// From any stored text, a reward never lowers the balance, a price never raises it, and it is saved as it is.
void fuzz(std::string_view input) {
    assert(vandParseData(vandSaveData(input)) == input);

    for (const int delta : {0, 1, -1, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()}) {
        store().set(saveKey::kCoins, std::string(input));
        SavedBalance balance(saveKey::kCoins);
        const int before = balance.get();
        balance.add(delta);
        assert(before >= 0 && balance.get() >= 0);
        assert(delta > 0 ? balance.get() >= before : balance.get() <= before);
        assert(SavedBalance(saveKey::kCoins).get() == balance.get());
    }
}

} // namespace tunorra
