#!/usr/bin/env bash
# Formats the C++ sources; with --check it only reports what would change.
set -euo pipefail
cd "$(dirname "$0")/.."

mode=(-i)
[[ ${1-} == --check ]] && mode=(--dry-run --Werror)
git ls-files -z --cached --others --exclude-standard '*.cpp' '*.h' | xargs -0 -P "$(nproc)" -n 32 clang-format "${mode[@]}"
