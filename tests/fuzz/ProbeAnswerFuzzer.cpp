#include "Fuzz.h"

#include <string>

#include "platform/HttpHelper.h"

namespace tunorra {

// An answer that counts is one whole object: cut short, or with more behind it, it does not.
void fuzz(std::string_view input) {
    if (!HttpHelper::readJson(input)) return;
    assert(!HttpHelper::readJson(input.substr(0, input.substr(0, input.find('\0')).rfind('}'))));
    assert(!HttpHelper::readJson(std::string(input.substr(0, input.find('\0'))) + "<html>"));
}

} // namespace tunorra
