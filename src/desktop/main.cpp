/*
 * Runs the game with the parsed options and turns an escaping std::exception into a logged line
 * and a failure status.
 */
#include <cstdlib>
#include <exception>

#include "desktop/Host.h"
#include "engine/core/Log.h"

int main(int argc, char** argv) {
    try {
        if (const auto options = tunorra::parseOptions(argc, argv)) tunorra::runGame(*options);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        tunorra::logError("{}", error.what());
        return EXIT_FAILURE;
    }
}
