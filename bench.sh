#!/usr/bin/env bash
# Installs what is missing, builds, and prints the figures of docs/performance.md, one to a line.
set -euo pipefail
source "$(dirname "$0")/scripts/prepare.sh"

install_packages game checks
configure_checks release
build release tunorra_bench
exec "$root/build/release/bench/tunorra_bench" "$@"
