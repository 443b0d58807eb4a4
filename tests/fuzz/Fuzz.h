#pragma once

#include <cassert>
#include <string_view>

#ifdef NDEBUG
#error "the fuzzers check with assert"
#endif

namespace tunorra {

// Each fuzzer defines this: it reads one input and asserts what must hold for any.
void fuzz(std::string_view input);

} // namespace tunorra
