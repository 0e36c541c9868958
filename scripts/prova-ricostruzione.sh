#!/usr/bin/env bash
# The test of what a rebuild does to the copies of the data files that Bolv run from build/bin/
# works on. In a copy of the sources, built into a folder of its own (the data files only), a
# draw is entered in bin/archivio.dat as Bolv stores one. Then:
# - each rebuild that leaves the shipped data as it was (a change of generadati's source or of
#   a header it includes, another build type, BOLV_WERROR switched, a touch of data/) keeps
#   the draw, rewrites no data file (bin/ and shipped-data/ keep their files and times) and
#   leaves nothing to do after it;
# - a real change of data/ keeps the changed copy, and the build says so in one line naming the
#   newer file in shipped-data/; the copies the user never changed follow the new data;
# - a link or a folder the user put in a copy's place is kept, and nothing is written through
#   the link.
# Usage: prova-ricostruzione.sh SOURCE-FOLDER
set -euo pipefail
source="$(cd "$1" && pwd)"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# The sources without the build folders (those holding a CMakeCache.txt) and the history.
sources="$scratch/sources"
mkdir "$sources"
for entry in "$source"/* "$source"/.[!.]*; do
    [ -e "$entry" ] || continue
    case "${entry##*/}" in .git) continue ;; esac
    [ ! -e "$entry/CMakeCache.txt" ] || continue
    cp -a "$entry" "$sources/"
done
build="$scratch/build"
bin="$build/bin"
shipped="$build/shipped-data"
data=(archivio.dat vincite.dat tab.dat bolv.cfg)

# rebuild WHAT: the data files built again; the output in $output.
rebuild() {
    echo "--- $1"
    output="$(cmake --build "$build" --target datibolv 2>&1)" || {
        echo "$output"
        fail "$1: the build failed"
        return 1
    }
    echo "$output"
}
# state FOLDER: each data file's inode, change time and checksum.
state() {
    local f
    for f in "${data[@]}"; do
        echo "$f $(stat -c '%i %z' "$1/$f") $(sha256sum < "$1/$f")"
    done
}
# kept_line: the build's line saying that the changed copy is kept, and where the new data is.
kept_line() {
    grep -c "bin/archivio.dat is kept as it is.*newer shipped data is in $shipped/archivio.dat" \
        <<< "$output" || true
}

cmake -S "$sources" -B "$build" -G Ninja -DBUILD_TESTING=OFF > /dev/null
rebuild "first build" || exit 1
for f in "${data[@]}"; do
    cmp -s "$shipped/$f" "$bin/$f" || fail "the first build did not place $f in bin/"
done

# A draw entered as Bolv stores it: its day in the first free slot of the days (slot n at byte
# 88000 + n; a slot whose day is 0 holds no draw), its numbers beside it.
draws="$(od -An -v -tu1 -j88000 -N8000 "$bin/archivio.dat" | tr -s ' ' '\n' | grep -c '^[1-9]')"
printf '\026' | dd of="$bin/archivio.dat" bs=1 seek=$((88000 + draws)) conv=notrunc status=none
printf '\001\002\003\004\005' | dd of="$bin/archivio.dat" bs=1 seek=$((5 * draws)) conv=notrunc \
    status=none
cp "$bin/archivio.dat" "$scratch/with-draw"
cmp -s "$bin/archivio.dat" "$shipped/archivio.dat" && fail "the draw changed nothing"
before_bin="$(state "$bin")"
before_shipped="$(state "$shipped")"

# Each change that leaves the shipped data as it was.
changes=(
    "generadati's source changed|echo '// rebuilt' >> '$sources/tools/generadati.cpp'"
    "a header generadati includes changed|echo '// rebuilt' >> '$sources/bolv/core/stato.h'"
    "another build type|cmake -S '$sources' -B '$build' -DCMAKE_BUILD_TYPE=Release > /dev/null"
    "BOLV_WERROR switched|cmake -S '$sources' -B '$build' -DBOLV_WERROR=ON > /dev/null"
    "data/ touched, its content as it was|touch '$sources'/data/*"
)
for change in "${changes[@]}"; do
    what="${change%%|*}"
    eval "${change#*|}"
    rebuild "$what" || continue
    grep -q "Building the shipped data files" <<< "$output" ||
        fail "$what: the shipped data was not built again, so this case shows nothing"
    [ "$(state "$bin")" = "$before_bin" ] ||
        fail "$what: the data files in bin/ were rewritten: $(diff <(echo "$before_bin") \
            <(state "$bin"))"
    [ "$(state "$shipped")" = "$before_shipped" ] ||
        fail "$what: the shipped data files were rewritten"
    [ "$(kept_line)" -eq 0 ] || fail "$what: the build speaks of newer data, and there is none"
    rebuild "$what, once more"
    grep -q "no work to do" <<< "$output" || fail "$what: the next build still had work to do"
done
cmp -s "$bin/archivio.dat" "$scratch/with-draw" || fail "the draw entered in bin/ was lost"

# append_draw DAY: a draw of that day on the ten wheels appended to data/'s history.
append_draw() {
    local wheel
    for wheel in BA CA FI GE MI NA PA RM TO VE; do
        printf '%s\t%s\t1\t2\t3\t4\t5\n' "$1" "$wheel" >> "$sources/data/estrazioni-lotto.txt"
    done
}
append_draw 2026/08/22
rebuild "a draw added to data/" || exit 1
cmp -s "$bin/archivio.dat" "$scratch/with-draw" ||
    fail "a change of data/ replaced the archive in bin/ with the draw entered there"
cmp -s "$bin/archivio.dat" "$shipped/archivio.dat" && fail "the shipped archive did not change"
[ "$(kept_line)" -eq 1 ] || fail "the build did not say once that the changed archive is kept"
[ "$(grep -vc '^\[' <<< "$output")" -eq 1 ] ||
    fail "the build says more than one line of its own"
[ "$(state "$bin" | grep -v '^archivio')" = "$(grep -v '^archivio' <<< "$before_bin")" ] ||
    fail "the copies of the files data/ does not make changed"

# The user takes the new archive as the line says; a copy left as placed follows new data.
rm "$bin/archivio.dat"
rebuild "the copy in bin/ deleted" || exit 1
cmp -s "$bin/archivio.dat" "$shipped/archivio.dat" || fail "the deleted copy was not placed again"
append_draw 2026/08/25
rebuild "another draw added to data/" || exit 1
cmp -s "$bin/archivio.dat" "$shipped/archivio.dat" ||
    fail "the archive in bin/, never changed, did not follow the new shipped data"
[ "$(kept_line)" -eq 0 ] || fail "the build says an unchanged copy is kept"

# A link or a folder the user put at the copy's name stays as it is, and nothing is written
# through the link, also when its file holds what the build last placed.
own="$scratch/own-archive"
links=(
    "a link to a file holding what was placed|2026/08/27|cp '$shipped/archivio.dat' '$own' &&
        ln -s '$own' '$bin/archivio.dat'"
    "a link to nothing|2026/08/29|ln -s '$scratch/nothing' '$bin/archivio.dat'"
    "a folder|2026/09/01|mkdir '$bin/archivio.dat'"
)
for entry in "${links[@]}"; do
    what="${entry%%|*}" rest="${entry#*|}"
    day="${rest%%|*}" make="${rest#*|}"
    rm -rf "$bin/archivio.dat" "$own"
    eval "$make"
    before="$(stat -c '%F %i %z %N' "$bin/archivio.dat")"
    [ ! -e "$own" ] || cp "$own" "$scratch/own-before"
    append_draw "$day"
    rebuild "$what, and a draw added to data/" || continue
    [ "$(stat -c '%F %i %z %N' "$bin/archivio.dat")" = "$before" ] ||
        fail "$what: replaced by the build"
    [ ! -e "$own" ] || cmp -s "$own" "$scratch/own-before" ||
        fail "$what: the build wrote through the link"
    [ "$(kept_line)" -eq 1 ] || fail "$what: the build did not say once that it is kept"
done

echo "--- $failures failures"
[ "$failures" -eq 0 ]
