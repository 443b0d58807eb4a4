#!/usr/bin/env bash
# Installs what is missing, builds, and runs the tests. Arguments go to ctest: ./test.sh -R Revive
# PRESET=sanitize runs them under ASan and UBSan; PRESET=debug builds fastest.
set -euo pipefail
source "$(dirname "$0")/scripts/prepare.sh"

preset=${PRESET:-release}
install_packages game checks
configure_checks "$preset"
build "$preset"
cd "$root"
exec ctest --preset "$preset" -j "$(nproc)" "$@"
