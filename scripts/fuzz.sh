#!/usr/bin/env bash
# Fuzzes the readers of outside data under ASan and UBSan: scripts/fuzz.sh [seconds for each] [name...]
# What a run has learnt stays in build/fuzz/corpus for the next. To repeat a finding, give the input that the
# report names to its fuzzer: build/fuzz/CsvFuzzer build/fuzz/Csv-crash-...
set -euo pipefail
source "$(dirname "$0")/prepare.sh"

seconds=${1:-60}
names=("${@:2}")
preset=${PRESET:-release}
fuzz=$root/build/fuzz
((${#names[@]})) || mapfile -t names < <(basename -s Fuzzer.cpp "$root"/tests/fuzz/*Fuzzer.cpp)

# The game's own files are the best seeds, where it has any.
seed() {
    local corpus=$fuzz/corpus/$1 built=$root/build/$preset
    mkdir -p "$corpus"
    case $1 in
    Beatmap) cp "$built"/assets/json/11*_yd "$corpus" ;;
    Configuration) cp "$built"/server/Public/config/*/musicConfig.xml "$corpus" ;;
    Csv) cp "$built"/assets/excleFile/{musiclist,channellist}.csv "$corpus" ;;
    esac
    [[ ! -d $root/tests/fuzz/seeds/$1 ]] || cp "$root/tests/fuzz/seeds/$1"/* "$corpus"
}

install_packages game checks
build "$preset" content
[[ -f $fuzz/build.ninja ]] ||
    cmake -S "$root/tests/fuzz" -B "$fuzz" -G Ninja -DCMAKE_CXX_COMPILER=clang++ --log-level=WARNING >&2
ninja -C "$fuzz" >&2

status=0
for name in "${names[@]}"; do
    seed "$name"
    log=$fuzz/$name.log
    if "$fuzz/${name}Fuzzer" -max_total_time="$seconds" -timeout=10 -dict="$root/tests/fuzz/words.dict" \
        -artifact_prefix="$fuzz/$name-" "$fuzz/corpus/$name" 2>"$log"; then
        echo "$name: $(tail -n 1 "$log")"
    else
        echo "$name: FAILED"
        grep -vE '^#[0-9]|NEW_FUNC' "$log" | tail -n 60
        status=1
    fi
done
exit $status
