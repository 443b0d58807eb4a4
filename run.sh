#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game. See ./run.sh --help for the options.
set -euo pipefail
source "$(dirname "$0")/scripts/prepare.sh"

install_packages game
build release tunorra content
exec "$root/build/release/tunorra" "$@"
