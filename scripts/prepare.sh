# Sourced by run.sh, test.sh and bench.sh: installs what is missing and builds.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# The packages of the named sections of packages.txt.
packages_in() {
    awk -v wanted=" $* " '/^\[/ { on = index(wanted, " " substr($0, 2, length($0) - 2) " "); next }
                          on && /^[a-z0-9]/' "$root/packages.txt"
}

install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian: going on in the hope that the equivalents of packages.txt are installed." >&2
        return
    fi
    local wanted installed missing as_root=()
    wanted=$(packages_in "$@")
    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' $wanted 2>/dev/null | sed -n 's/^installed //p' || true)
    missing=$(grep -vxFf <(echo "$installed") <<<"$wanted" | xargs || true)
    [[ -n $missing ]] || return 0

    echo "Installing: $missing" >&2
    if ((EUID != 0)); then
        command -v sudo >/dev/null || { echo "There is no sudo: install them as root, then try again." >&2; exit 1; }
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update -qq >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing >&2
}

# Turns the tests and the benchmark on in a preset's build directory.
configure_checks() {
    grep -qs '^TUNORRA_CHECKS:BOOL=ON' "$root/build/$1/CMakeCache.txt" && [[ -f $root/build/$1/build.ninja ]] ||
        (cd "$root" && cmake --preset "$1" -DTUNORRA_CHECKS=ON --log-level=WARNING >&2)
}

# build PRESET [TARGET...]
build() {
    local directory=$root/build/$1
    [[ -f $directory/build.ninja ]] || (cd "$root" && cmake --preset "$1" --log-level=WARNING >&2)
    ninja -C "$directory" "${@:2}" >&2
}
