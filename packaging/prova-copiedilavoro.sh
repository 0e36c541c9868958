#!/usr/bin/env bash
# The package test (prova-pacchetto.sh), run so as to show that it never touches the copies of
# the data files that Bolv run from the build works on, in the build's bin/: they keep their
# inode, bytes and change time (which any write, move or change of mode would set) while it
# runs, when it ends, and when it is killed with SIGKILL at any of its stages (as CTest's
# timeout, an out-of-memory kill or a power cut end it), since no trap then runs.
# Usage: prova-copiedilavoro.sh BUILD-FOLDER PROBE-LIBRARY HARDENING
set -euo pipefail
build="$(cd "$1" && pwd)"
here="$(cd "$(dirname "$0")" && pwd)"
scratch="$(mktemp -d)"
child=""
cleanup() {
    [ -z "$child" ] || kill -KILL -- "-$child" 2> /dev/null || true
    rm -rf "$scratch"
}
trap cleanup EXIT
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}
data=(archivio.dat vincite.dat tab.dat bolv.cfg)
# state: each working copy's inode, change time, size and checksum (or that it is missing).
state() {
    local f
    for f in "${data[@]}"; do
        if [ -e "$build/bin/$f" ]; then
            echo "$f $(stat -c '%i %z %s' "$build/bin/$f") $(sha256sum < "$build/bin/$f")"
        else
            echo "$f missing"
        fi
    done
}
before="$(state)"

# reap FOLDER: every process left whose TMPDIR is FOLDER is killed (a program started under
# timeout, which runs in a process group of its own, outlives the group's kill).
reap() {
    local environ
    for environ in /proc/[0-9]*/environ; do
        if tr '\0' '\n' < "$environ" 2> /dev/null | grep -qxF "TMPDIR=$1"; then
            environ="${environ%/environ}"
            kill -KILL "${environ#/proc/}" 2> /dev/null || true
        fi
    done
}
# run NAME [STAGE]: the package test in a process group of its own, its temporary files in a
# folder of this test's; the working copies looked at every 50 ms while it runs. With STAGE,
# the whole group is killed with SIGKILL as soon as the test prints a line starting with it.
# Its exit code is in $code.
run() {
    local name="$1" stage="${2:-}" log="$scratch/$1.log" now seen=""
    mkdir "$scratch/$name.tmp"
    : > "$log"
    TMPDIR="$scratch/$name.tmp" setsid "$here/prova-pacchetto.sh" "$build" "$probe" "$hardened" \
        > "$log" 2>&1 &
    child=$!
    while kill -0 "$child" 2> /dev/null; do
        now="$(state)"
        if [ "$now" != "$before" ] && [ -z "$seen" ]; then
            seen=1
            fail "$name: the working copies in bin/ changed while the package test ran"
            diff <(echo "$before") <(echo "$now") || true
        fi
        if [ -n "$stage" ] && grep -q "^$stage" "$log"; then
            kill -KILL -- "-$child"
            echo "--- $name: killed by SIGKILL at \"$stage\""
            break
        fi
        sleep 0.05
    done
    code=0
    wait "$child" || code=$?
    child=""
    reap "$scratch/$name.tmp"
    [ "$(state)" = "$before" ] || fail "$name: the working copies in bin/ are not as they were"
}
probe="$2" hardened="$3"

echo "--- the package test, to its end"
run whole
cat "$scratch/whole.log"
[ "$code" -eq 0 ] || fail "the package test failed (exit $code)"
# Killed once its copy of the build is made (the working copies it needs are there), and
# later while the installed programs run.
stages=("cpack with the programs" "--- Bolv, as installed" "--- Bolv and cruciverba on an X")
for i in "${!stages[@]}"; do
    run "killed-$i" "${stages[$i]}"
    [ "$code" -eq 137 ] || fail "the package test was not killed at \"${stages[$i]}\" (exit $code)"
done
echo "--- the working copies in $build/bin, as they were throughout:"
echo "$before"
echo "--- $failures failures"
[ "$failures" -eq 0 ]
