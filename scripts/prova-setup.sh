#!/usr/bin/env bash
# The test of what run.sh and test.sh do before building: they install what is missing with
# apt-get, as root or through sudo; a user who is not root and has no sudo, or whom sudo
# refuses, is told what to run as root, packages named, and nothing is built or started.
# run.sh answers a wrong argument, --help, or a session without a display at once, before
# anything is installed or built.
# It runs copies of run.sh and scripts/setup.sh in a scratch folder, on a PATH of stand-ins for
# id, dpkg-query, locale, apt-get, localedef, sudo and cmake that write what they are asked to
# a log, and a stand-in program that says it started.
# Usage: prova-setup.sh SOURCE-FOLDER
# shellcheck disable=SC2016 # the stand-ins' own lines expand when they run
set -euo pipefail
source="$1"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

mkdir -p "$scratch/p/scripts" "$scratch/p/build/bin" "$scratch/tools"
cp "$source/run.sh" "$scratch/p/"
cp "$source/scripts/setup.sh" "$scratch/p/scripts/"
printf '#!/usr/bin/env bash\necho "$0 started" >> "$LOG"\n' > "$scratch/p/build/bin/Bolv"
chmod +x "$scratch/p/build/bin/Bolv"
mapfile -t programs < <("$source/scripts/setup.sh" packages)

# The stand-ins read FAKE_UID, FAKE_INSTALLED ("all" or nothing) and FAKE_LOCALES.
tools="$scratch/tools"
for tool in bash env dirname grep cat; do
    ln -s "$(command -v "$tool")" "$tools/$tool"
done
stand_in() {
    printf '#!/usr/bin/env bash\n%s\n' "$2" > "$tools/$1"
    chmod +x "$tools/$1"
}
stand_in id '[ "$1" = -u ] && echo "$FAKE_UID"'
stand_in dpkg-query '[ "$FAKE_INSTALLED" = all ] && echo "install ok installed"; true'
stand_in locale 'printf "C.utf8\n%s" "$FAKE_LOCALES"'
for tool in apt-get localedef cmake; do
    stand_in "$tool" "echo \"$tool \$*\" >> \"\$LOG\""
done
sudo_stand_in='echo "sudo $1" >> "$LOG"; [ "$1" = -v ] && exit 0; exec "$@"'
sudo_refusing='echo "sudo $1" >> "$LOG"; echo "Sorry, user u may not run sudo on h."; exit 1'

# case NAME UID INSTALLED LOCALES SUDO(yes/no/refuses) EXPECTED-EXIT COMMAND...: runs COMMAND
# (after any VARIABLE=VALUE) in the scratch copy; its output is in $output, the stand-ins' log
# in $log.
run_case() {
    local name="$1" uid="$2" installed="$3" locales="$4" with_sudo="$5" expected="$6" code
    shift 6
    rm -f "$tools/sudo" "$scratch/log"
    touch "$scratch/log"
    case "$with_sudo" in
        yes) stand_in sudo "$sudo_stand_in" ;;
        refuses) stand_in sudo "$sudo_refusing" ;;
    esac
    set +e
    output="$(cd "$scratch/p" && env -i PATH="$tools" LOG="$scratch/log" FAKE_UID="$uid" \
        FAKE_INSTALLED="$installed" FAKE_LOCALES="$locales" "$@" 2>&1)"
    code=$?
    set -e
    log="$(cat "$scratch/log")"
    echo "--- $name: exit $code"
    echo "$output"
    echo "$log"
    [ "$code" -eq "$expected" ] || fail "$name: exit $code, not $expected"
}
started() { grep -q 'build/bin/Bolv started' <<< "$log"; }
installed_all() { grep -qx "apt-get install -y -qq ${programs[*]}" <<< "$log"; }
# told_root WHO: the message names every package and says to run apt-get as root.
told_root() {
    local package
    for package in "${programs[@]}"; do
        grep -qw -- "$package" <<< "$output" || fail "$1: the message does not name $package"
    done
    grep -q "as root" <<< "$output" || fail "$1: the message does not say to run as root"
    grep -q "apt-get install" <<< "$output" || fail "$1: the message gives no command"
}
run=(DISPLAY=:0 ./run.sh)

run_case "root, nothing installed" 0 "" "" no 0 "${run[@]}"
installed_all || fail "root: apt-get did not install the programs' packages"
grep -q sudo <<< "$log" && fail "root: sudo was used"
started || fail "root: Bolv was not started"

run_case "a user with sudo, nothing installed" 1000 "" "" yes 0 "${run[@]}"
grep -qx "sudo env" <<< "$log" || fail "sudo was not used"
installed_all || fail "sudo: apt-get did not install the programs' packages"
started || fail "sudo: Bolv was not started"

run_case "a user without sudo, nothing installed" 1000 "" "" no 1 "${run[@]}"
told_root "without sudo"
[ -z "$log" ] || fail "without sudo: something ran: $log"

run_case "a user whom sudo refuses, nothing installed" 1000 "" "" refuses 1 "${run[@]}"
told_root "sudo refusing"
[ "$log" = "sudo -v" ] || fail "sudo refusing: something ran: $log"

run_case "a user without sudo, everything installed" 1000 all "" no 0 "${run[@]}"
grep -q apt-get <<< "$log" && fail "everything installed: apt-get ran"
started || fail "everything installed: Bolv was not started"

run_case "test.sh's setup without sudo, the Italian locale missing" 1000 all "" no 1 \
    scripts/setup.sh
grep -q "localedef -i it_IT -f UTF-8 it_IT.UTF-8" <<< "$output" ||
    fail "locale missing: the message does not say how to make it"
grep -q apt-get <<< "$output" && fail "locale missing: the message asks for packages"
[ -z "$log" ] || fail "locale missing: something ran: $log"

run_case "test.sh's setup without sudo, everything there" 1000 all "it_IT.utf8" no 0 \
    scripts/setup.sh
grep -q '^cmake --build' <<< "$log" || fail "everything there: nothing was built"

# Answered at once: nothing installed, configured or built, whatever is missing.
for args in --help -h; do
    run_case "run.sh $args" 1000 "" "" yes 0 ./run.sh "$args"
    grep -q '^usage: ./run.sh \[cruciverba\]$' <<< "$output" || fail "$args: no usage line"
    [ -z "$log" ] || fail "$args: something ran: $log"
done
for args in --version -x "cruciverba extra" Cruciverba ""; do
    # shellcheck disable=SC2086 # the arguments are words
    run_case "run.sh '$args'" 1000 "" "" yes 2 "${run[@]}" ${args:-""}
    [ "$output" = "usage: ./run.sh [cruciverba]" ] || fail "'$args': not the usage line alone"
    [ -z "$log" ] || fail "'$args': something ran: $log"
done
run_case "run.sh without a display" 1000 "" "" yes 1 ./run.sh
[ "$(wc -l <<< "$output")" -eq 1 ] && grep -q "needs a graphical session" <<< "$output" ||
    fail "without a display: not the one line that says so"
[ -z "$log" ] || fail "without a display: something ran: $log"
# A platform that draws on a display server, named without one (a profile's setting in an ssh
# session), is answered as no display; one that needs none goes on.
for platform in xcb wayland wayland-egl "wayland;xcb" "xcb:no-grab"; do
    run_case "run.sh with QT_QPA_PLATFORM=$platform and no display" 1000 "" "" yes 1 \
        QT_QPA_PLATFORM="$platform" ./run.sh
    [ "$(wc -l <<< "$output")" -eq 1 ] && grep -q "needs a graphical session" <<< "$output" ||
        fail "QT_QPA_PLATFORM=$platform without a display: not the one line that says so"
    [ -z "$log" ] || fail "QT_QPA_PLATFORM=$platform without a display: something ran: $log"
done
for platform in offscreen minimal vnc "wayland;offscreen"; do
    run_case "run.sh on the platform $platform, everything installed" 1000 all "" no 0 \
        QT_QPA_PLATFORM="$platform" ./run.sh
    started || fail "QT_QPA_PLATFORM=$platform: Bolv was not started"
done
for display in DISPLAY=:0 WAYLAND_DISPLAY=wayland-0; do
    run_case "run.sh with $display and QT_QPA_PLATFORM=xcb, everything installed" 1000 all "" \
        no 0 "$display" QT_QPA_PLATFORM=xcb ./run.sh
    started || fail "$display: Bolv was not started"
done

[ "$failures" -eq 0 ] || { echo "$failures failures"; exit 1; }
echo "all cases pass"
