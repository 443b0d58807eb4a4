#include <cstdio>
#include <cstdlib>

#include <gmock/gmock.h>

namespace {

// The game's singletons live as long as the process, so a second test would inherit the first one's state.
class OneTestPerProcess : public testing::EmptyTestEventListener {
    void OnTestProgramStart(const testing::UnitTest& tests) override {
        if (tests.test_to_run_count() <= 1) return;
        std::fputs("Each test needs a process of its own: run them with ctest, or name just one.\n", stderr);
        std::exit(EXIT_FAILURE);
    }
};

} // namespace

// Fontconfig links its tables by offsets, which the leak checker cannot follow.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so"; }

// GCC 12's leak checker guesses the extent of the GL driver's thread-local data, and now and then crashes on its guess.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }

int main(int argc, char** argv) {
    // Tests need no display and no sound card.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new OneTestPerProcess);
    return RUN_ALL_TESTS();
}
