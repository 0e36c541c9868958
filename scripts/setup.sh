#!/usr/bin/env bash
# Installs what a build needs (Debian packages, with apt-get) and builds into build/.
#   scripts/setup.sh programs     the two programs and their data files only, with what building
#                                 and running them needs (run.sh)
#   scripts/setup.sh              everything: the programs, the tests, the benchmarks, with the
#                                 test tools (test.sh)
#   scripts/setup.sh sanitizers   everything into build-asan/ with clang, every library and test
#                                 under AddressSanitizer and UndefinedBehaviorSanitizer (the
#                                 first report ends the program), with the fuzz targets
#   scripts/setup.sh packages     prints the Debian packages "programs" installs, and builds nothing
# The first two share build/, in either order: "programs" configures it without the tests only
# when it is new, and builds no more than the programs. BOLV_BUILD names another build folder;
# BOLV_WERROR=ON makes every compiler warning an error, as CI builds.
set -euo pipefail
cd "$(dirname "$0")/.."
kind="${1:-plain}"

# Building the programs (dpkg-dev gives the hardening flags), and what they use when they run:
# Qt's SVG plugins, Qt's own translations, the Liberation fonts; and file, without which cpack
# cannot build the Debian package of the two.
packages=(cmake ninja-build g++ qt6-base-dev dpkg-dev libqt6svg6 qt6-translations-l10n
          fonts-liberation2 file)
# The tests, the benchmarks and the package test; devscripts (its hardening-check) is
# installed without its recommendations, which are many.
tools=(qt6-qpa-plugins libgtest-dev libgmock-dev libbenchmark-dev clang-format
       desktop-file-utils appstream locales lintian xvfb x11-utils)
bare=(devscripts)
case "$kind" in
    programs) tools=() bare=() ;;
    plain) ;;
    sanitizers) tools+=(clang libclang-rt-dev) ;;
    packages) printf '%s\n' "${packages[@]}"; exit 0 ;;
    *) echo "usage: scripts/setup.sh [programs|sanitizers|packages]" >&2; exit 2 ;;
esac
# missing PACKAGE...: those not installed.
missing() {
    local p
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" ||
            echo "$p"
    done
}
# What only root can do: each command on a line, the packages missing and the Italian locale
# (under which test.sh runs every test a second time).
root_work=()
mapfile -t wanted < <(missing "${packages[@]}" "${tools[@]}")
mapfile -t wanted_bare < <(missing "${bare[@]}")
if [ ${#wanted[@]} -gt 0 ] || [ ${#wanted_bare[@]} -gt 0 ]; then
    root_work+=("apt-get update -qq")
    [ ${#wanted[@]} -eq 0 ] || root_work+=("apt-get install -y -qq ${wanted[*]}")
    [ ${#wanted_bare[@]} -eq 0 ] ||
        root_work+=("apt-get install -y -qq --no-install-recommends ${wanted_bare[*]}")
fi
if [ "$kind" != programs ] && ! locale -a 2>/dev/null | grep -qix 'it_IT\.utf-\?8'; then
    root_work+=("localedef -i it_IT -f UTF-8 it_IT.UTF-8")
fi
# for_root WHY: what to run as root, and the end.
for_root() {
    {
        echo "What the build needs is not all installed, and only root can install it"
        echo "($1). Run as root:"
        printf '    %s\n' "${root_work[@]}"
        echo "then run this command again."
    } >&2
    exit 1
}
sudo=()
if [ ${#root_work[@]} -gt 0 ] && [ "$(id -u)" -ne 0 ]; then
    command -v sudo > /dev/null || for_root "sudo is not installed"
    # Asks for the password, if sudo wants one, before any work begins.
    sudo -v || for_root "sudo refused"
    sudo=(sudo)
fi
for work in "${root_work[@]}"; do
    # shellcheck disable=SC2086 # each line is a command of plain words
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive $work
done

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
