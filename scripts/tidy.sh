#!/usr/bin/env bash
# Runs clang-tidy over src/, or over the files named: scripts/tidy.sh [file...]
# JOBS=2 runs fewer at a time than there are cores.
# clang 14 cannot parse the std::views of libstdc++ 12, so src/ keeps to the range algorithms.
set -euo pipefail
source "$(dirname "$0")/prepare.sh"

install_packages game checks
files=("$@")
((${#files[@]})) || mapfile -t files < <(find "$root/src" -name '*.cpp' | sort)

# Not the build's own commands: those name a precompiled header that only GCC can read.
jni=${JAVA_HOME:-/usr/lib/jvm/default-java}/include
flags=(-std=c++20 -I "$root/src" -isystem "$jni" -isystem "$jni/linux" -DTUNORRA_VERSION='""'
    $(pkg-config --cflags-only-I sdl2 pangocairo libcurl | sed 's/-I/-isystem /g'))
printf '%s\0' "${files[@]}" |
    xargs -0 -P "${JOBS:-$(nproc)}" -I{} clang-tidy --quiet {} -- -fno-caret-diagnostics "${flags[@]}"
