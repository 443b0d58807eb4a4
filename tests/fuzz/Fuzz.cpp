/*
 * Silences the log once at the start, then passes each of libFuzzer's inputs to fuzz() as text.
 */
#include "Fuzz.h"

#include <cstdint>

#include "engine/core/Log.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    tunorra::setLogSink([](tunorra::LogLevel, std::string_view) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    tunorra::fuzz({reinterpret_cast<const char*>(bytes), size});
    return 0;
}
