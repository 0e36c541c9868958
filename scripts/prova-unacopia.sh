#!/usr/bin/env bash
# Pairs of simultaneous starts of Bolv by one user, as two sessions make them (a desktop and a
# terminal, each with a runtime folder of its own), end with exactly one copy: one start shows
# the main window, the other the box that refuses it. The program is laid out as installed, so
# its data lie in the per-user folder: PAIRS pairs (20 unless told) with that folder writable
# and missing at first (the two starts race to make and fill it), as many with it filled and
# read-only, and as many with it filled and writable by the group, as an earlier release left
# it under umask 002 (it ends private to the user). The starts are the real program on the
# offscreen platform with the package test's probe preloaded, which prints what each shows
# ("window: ..." or "message: ...").
#   scripts/prova-unacopia.sh BOLV PROBE DATA-FOLDER [PAIRS]   (the shipped data files)
set -euo pipefail
bolv="$1" probe="$2" shipped="$3" pairs="${4:-20}"
scratch="$(mktemp -d)"
cleanup() {
    pkill -KILL -P $$ 2> /dev/null || true
    chmod -R u+rwX "$scratch"
    rm -rf "$scratch"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
# As root a read-only folder's permissions would be passed over: the programs run without that
# right, as a user's do.
asuser=()
[ "$(id -u)" -ne 0 ] || asuser=(setpriv --bounding-set=-dac_override,-dac_read_search)
refused="message: Non è possibile avviare più di una sessione di Bolv per volta."
data=(archivio.dat vincite.dat tab.dat bolv.cfg)
mkdir -p "$scratch/usr/bin" "$scratch/usr/share/bolv"
cp "$bolv" "$scratch/usr/bin/Bolv"
for f in "${data[@]}"; do cp "$shipped/$f" "$scratch/usr/share/bolv/"; done
bolv="$scratch/usr/bin/Bolv"

# start HOME N: the Nth start of the user whose home is HOME, its report in HOME/report-N.
start() {
    local home="$1" n="$2"
    mkdir -m 700 "$home/run-$n"
    HOME="$home" XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config" \
        XDG_RUNTIME_DIR="$home/run-$n" QT_QPA_PLATFORM=offscreen SONDA_RESTA=1 \
        "${asuser[@]}" timeout 120 env LD_PRELOAD="$probe" "$bolv" > "$home/report-$n" 2>&1 &
}

# settled HOME PID N: the Nth start has shown what it shows, or has ended.
settled() {
    grep -q -e '^window: ' -e '^message: ' "$1/report-$3" || ! kill -0 "$2" 2> /dev/null
}

# fill HOME MODE: the per-user folder of HOME filled with the data files, then given MODE.
fill() {
    install -d -m 700 "$1/data/Bolv/Bolv"
    for f in "${data[@]}"; do
        install -m 600 "$scratch/usr/share/bolv/$f" "$1/data/Bolv/Bolv/"
    done
    chmod "$2" "$1/data/Bolv/Bolv"
}

for folder in writable read-only group-writable; do
    for i in $(seq "$pairs"); do
        home="$scratch/$folder-$i"
        mkdir -p "$home/data/Bolv"
        case "$folder" in
            read-only) fill "$home" 500 ;;
            group-writable) fill "$home" 775 ;;
        esac
        start "$home" 1
        first=$!
        start "$home" 2
        second=$!
        for _ in $(seq 1200); do
            settled "$home" "$first" 1 && settled "$home" "$second" 2 && break
            sleep 0.1
        done
        kill "$first" "$second" 2> /dev/null || true
        wait "$first" "$second" || true
        windows="$(cat "$home"/report-* | grep -c '^window: ' || true)"
        boxes="$(cat "$home"/report-* | grep -cF "$refused" || true)"
        if [ "$windows" -ne 1 ] || [ "$boxes" -ne 1 ]; then
            cat "$home"/report-*
            fail "$folder folder, pair $i: $windows main windows and $boxes refusals"
        fi
        mode="$(stat -c %a "$home/data/Bolv/Bolv")"
        [ "$folder" = read-only ] || [ "$mode" = 700 ] ||
            fail "$folder folder, pair $i: the folder was left $mode"
        [ "$folder" != read-only ] || [ "$mode" = 500 ] ||
            fail "read-only folder, pair $i: the folder was made $mode"
    done
    echo "$folder data folder: $pairs pairs of simultaneous starts, one copy each time"
done
