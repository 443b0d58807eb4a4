#!/usr/bin/env bash
# Tries at length to break the game, under ASan and UBSan: scripts/soak.sh [seeds] [frames for each] [kills]
# A seed that fails is repeated with: TUNORRA_SEED=7 TUNORRA_FRAMES=20000 build/sanitize/tests/game_tests --gtest_filter='*RandomPlay*'
set -euo pipefail
source "$(dirname "$0")/prepare.sh"

preset=${PRESET:-sanitize}
export TUNORRA_FRAMES=${2:-20000} TUNORRA_KILLS=${3:-200} tests=$root/build/$preset/tests/game_tests

run() {
    local output
    if output=$(TUNORRA_SEED=$2 "$tests" --gtest_filter="*$1*" 2>&1); then
        grep -E '^seed |kills,' <<<"$output"
    else
        printf '%s with seed %s FAILED:\n%s\n' "$1" "$2" "$output"
        return 1
    fi
}
export -f run

install_packages game checks
configure_checks "$preset"
build "$preset" game_tests
{
    echo Kills 1
    seq -f 'RandomPlay %g' "${1:-50}"
} | xargs -L 1 -P "${JOBS:-$(nproc)}" bash -c 'run "$@"' soak
