#!/usr/bin/env bash
# Installs what a build needs (Debian packages, with apt-get) and builds into build/.
#   scripts/setup.sh programs     the two programs and their data files only, with what building
#                                 and running them needs (run.sh)
#   scripts/setup.sh              everything: the programs, the tests, the benchmarks, with the
#                                 test tools (test.sh)
#   scripts/setup.sh sanitizers   everything into build-asan/ with clang, every library and test
#                                 under AddressSanitizer and UndefinedBehaviorSanitizer (the
#                                 first report ends the program), with the fuzz targets
# The first two share build/, in either order: "programs" configures it without the tests only
# when it is new, and builds no more than the programs. BOLV_BUILD names another build folder;
# BOLV_WERROR=ON makes every compiler warning an error, as CI builds.
set -euo pipefail
cd "$(dirname "$0")/.."
kind="${1:-plain}"

# Building the programs (dpkg-dev gives the hardening flags), and what they use when they run:
# Qt's SVG plugins, Qt's own translations, the Liberation fonts.
packages=(cmake ninja-build g++ qt6-base-dev dpkg-dev libqt6svg6 qt6-translations-l10n
          fonts-liberation2)
# The tests, the benchmarks and the package test; devscripts (its hardening-check) is
# installed without its recommendations, which are many.
tools=(qt6-qpa-plugins libgtest-dev libgmock-dev libbenchmark-dev clang-format file
       desktop-file-utils appstream locales lintian xvfb x11-utils)
bare=(devscripts)
case "$kind" in
    programs) tools=() bare=() ;;
    plain) ;;
    sanitizers) tools+=(clang libclang-rt-dev) ;;
    *) echo "usage: scripts/setup.sh [programs|sanitizers]" >&2; exit 2 ;;
esac
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
updated=""
# needs [apt-get option...] -- package...: the packages not yet installed.
needs() {
    local options=()
    while [ "$1" != -- ]; do options+=("$1"); shift; done
    shift
    local missing=() p
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" ||
            missing+=("$p")
    done
    [ ${#missing[@]} -gt 0 ] || return 0
    [ -n "$updated" ] || { $sudo apt-get update -qq; updated=1; }
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${options[@]}" "${missing[@]}"
}
needs -- "${packages[@]}" "${tools[@]}"
needs --no-install-recommends -- "${bare[@]}"
# The Italian locale, under which test.sh runs every test a second time.
if [ "$kind" != programs ] && ! locale -a 2>/dev/null | grep -qix 'it_IT\.utf-\?8'; then
    $sudo localedef -i it_IT -f UTF-8 it_IT.UTF-8
fi

if [ "$kind" = sanitizers ]; then
    sanitize="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
    # fuzzer-no-link: the libraries carry the coverage the fuzz targets are guided by.
    build="${BOLV_BUILD:-build-asan}"
    CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_CXX_FLAGS="$sanitize -fsanitize=fuzzer-no-link" \
        -DCMAKE_EXE_LINKER_FLAGS="$sanitize" -DCMAKE_MODULE_LINKER_FLAGS="$sanitize" \
        -DBOLV_HARDENING=OFF -DBOLV_PACKAGE_TEST=OFF -DBOLV_WERROR="${BOLV_WERROR:-OFF}" > /dev/null
    cmake --build "$build"
    exit 0
fi
build="${BOLV_BUILD:-build}"
testing=(-DBUILD_TESTING=ON)
targets=()
if [ "$kind" = programs ]; then
    testing=()
    [ -e "$build/CMakeCache.txt" ] || testing=(-DBUILD_TESTING=OFF)
    # The programs, their data files and manual pages: what "cmake --install" installs.
    targets=(--target Bolv cruciverba datibolv documenti)
fi
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DBOLV_WERROR="${BOLV_WERROR:-OFF}" "${testing[@]}" > /dev/null
cmake --build "$build" "${targets[@]}"
