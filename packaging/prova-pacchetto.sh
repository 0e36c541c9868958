#!/usr/bin/env bash
# The package test. It builds the .deb from the build folder and checks it as Debian's tools
# see it (lintian: no error, no warning). It unpacks it in a scratch root with dpkg -x and
# starts the programs from there, each with a scratch home, through the probe library:
# - Bolv, offscreen: it must open on the shipped data, copied into its per-user folder, and
#   leave the installed files as they were; Qt's dialogs speak Italian, the Liberation faces
#   stand for the fonts the layouts name, and every plugin, translation and font it loads
#   comes from a package the .deb depends on;
# - Bolv again with Qt's translations folder empty (qt6-translations-l10n missing): it still
#   opens, and Qt's dialogs speak English;
# - both programs on an X server (Xvfb): each names its desktop file, which the package holds,
#   and its window's WM_CLASS is the desktop file's StartupWMClass.
# Last it installs the package with dpkg in another scratch root and removes it, as
# "apt remove bolv" does: nothing of the package stays, and the user's data folder does.
# It builds the package with no program on the PATH but those of the packages run.sh installs
# and of a bare Debian (its required packages), with what they depend on and recommend.
# It also checks what else leaves the build folder: the package and the install script ship
# the data files as the build made them, never the copies Bolv works on in the build's bin/;
# the record of a "cmake --install" (install_manifest.txt) stays as it was, not even rewritten;
# both programs carry the hardening the build gave them (hardening-check); and the install
# script installs them stripped, or under -DCMAKE_INSTALL_DO_STRIP=OFF with their symbol table
# and any debug information the build made, without what only the package holds, and records
# what it wrote.
# The build folder is only read. The package and the install script are made from a copy of
# it that the test owns: its install scripts and cpack's configuration, with every file they
# name, and in its bin/ copies of the data files that differ from those made, as trying the
# program changes them. Whenever the test ends, a kill included, the user's copies in the
# build's bin/ were never opened for writing, moved or replaced.
# Usage: prova-pacchetto.sh BUILD-FOLDER PROBE-LIBRARY HARDENING
# HARDENING: full, unfortified (a build without optimisation) or none.
set -euo pipefail
build="$(cd "$1" && pwd)"
probe="$(realpath "$2")"
hardened="$3"
source="$(cd "$(dirname "$0")/.." && pwd)"
scratch="$(mktemp -d)"
xserver=""
copy="$scratch/build"
manifest="$copy/install_manifest.txt"
data=(archivio.dat vincite.dat tab.dat bolv.cfg)
cleanup() {
    [ -z "$xserver" ] || kill "$xserver" 2> /dev/null || true
    rm -rf "$scratch"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP
fail() {
    echo "$*"
    exit 1
}
for tool in lintian Xvfb xprop hardening-check; do
    command -v "$tool" > /dev/null || fail "$tool is missing (scripts/setup.sh installs it)"
done

# copy_build: the build folder as installing reads it, into $copy. Its install scripts and
# cpack's configuration, with the build's path turned into the copy's, and every file or folder
# of the build they name.
copy_build() {
    local script text named target
    while read -r script; do
        mkdir -p "$(dirname "$copy/$script")"
        text="$(< "$build/$script")"
        text="${text//"$build/"/"$copy/"}"
        text="${text//"\"$build\""/"\"$copy\""}"
        printf '%s\n' "${text//"\"$build;"/"\"$copy;"}" > "$copy/$script"
    done < <(cd "$build" && find . -name cmake_install.cmake -o -name 'CPack*.cmake')
    grep -ohr --include=cmake_install.cmake --include='CPack*.cmake' "\"$build/[^\"\$]*\"" \
        "$build" | tr -d '"' | sort -u |
        while read -r named; do
            target="$copy/${named#"$build/"}"
            if [ -e "$named" ] && [ ! -e "$target" ]; then
                mkdir -p "$(dirname "$target")"
                cp -a "$named" "$target"
            fi
        done
}
copy_build
# A record of an earlier "cmake --install", in the copy as in a build folder that has one.
echo "/usr/local/bin/Bolv" > "$manifest"
# record: the manifest's file, owner, mode, change time and checksum.
record() { stat -c '%i %U %a %z' "$manifest" && sha256sum < "$manifest"; }
recorded="$(record)"

# bare_path: a folder of links to the programs of the packages of a bare Debian and of those
# run.sh installs, with all they depend on and recommend (apt installs what is recommended).
bare_path() {
    local seeds fields packages package list
    seeds="$("$source/scripts/setup.sh" packages; echo apt)"
    # shellcheck disable=SC2016 # dpkg-query's fields
    fields='${db:Status-Abbrev}\t${Package}\t${Essential}\t${Priority}\t${Provides}\t'
    # shellcheck disable=SC2016
    fields+='${Pre-Depends}, ${Depends}, ${Recommends}\n'
    packages="$(dpkg-query -W -f="$fields" |
        awk -F '\t' -v seeds="$seeds" -f "$source/packaging/chiusura.awk")"
    mkdir "$scratch/bare-bin"
    for package in $packages; do
        for list in /var/lib/dpkg/info/"$package".list /var/lib/dpkg/info/"$package":*.list; do
            [ ! -e "$list" ] || cat "$list"
        done
    done | sed -E 's,^/(s?bin)/,/usr/\1/,' | grep -E '^/usr/s?bin/[^/]+$' |
        sort -u > "$scratch/bare.files"
    # Each program of the system beside the file it leads to (an alternative's link, a merged
    # /bin), linked when either is one of those packages' files.
    local entries=(/usr/bin/* /usr/sbin/*) entry real
    realpath -m -- "${entries[@]}" | paste <(printf '%s\n' "${entries[@]}") - |
        awk -F '\t' 'NR == FNR { held[$0]; next } ($1 in held) || ($2 in held)' \
            "$scratch/bare.files" - |
        while IFS=$'\t' read -r entry real; do
            ln -s "$real" "$scratch/bare-bin/${entry##*/}"
        done
    echo "$scratch/bare-bin"
}
# The data files as the build makes them.
made="$scratch/made"
mkdir "$made"
"$build/bin/generadati" "$source/data/estrazioni-lotto.txt" "$source/data/formazioni.tsv" \
    "$made" > /dev/null
# same_data FOLDER: whether FOLDER holds those files, byte for byte.
same_data() {
    local f
    for f in "${data[@]}"; do
        cmp -s "$made/$f" "$1/$f" || return 1
    done
}
# In the copy's bin/, working copies of the data files as trying the program leaves them: each
# with its first byte changed.
mkdir -p "$copy/bin"
for f in "${data[@]}"; do
    cp "$made/$f" "$copy/bin/$f"
    byte="$(od -An -tu1 -N1 "$made/$f" | tr -d ' ')"
    # shellcheck disable=SC2059 # the byte's octal escape
    printf "\\$(printf %03o $((255 - byte)))" |
        dd of="$copy/bin/$f" bs=1 count=1 conv=notrunc status=none
    ! cmp -s "$made/$f" "$copy/bin/$f" || fail "the working copy $f did not change"
done

cpack="$(command -v cpack)"
bare="$(bare_path)"
for tool in bash cpack dpkg-shlibdeps; do
    [ -e "$bare/$tool" ] || fail "$tool is not among the bare system's programs"
done
# lintian is installed for the tests only.
[ ! -e "$bare/lintian" ] || fail "the bare system's programs hold the test tools"
echo "cpack with the programs of $(wc -l < "$scratch/bare.files") files of the bare system"
# CMAKE_FIND_USE_CMAKE_SYSTEM_PATH=OFF: cpack looks for its tools on that PATH alone, not in
# /usr/bin whatever the PATH.
(cd "$copy" && PATH="$bare" "$cpack" -G DEB -B "$scratch/cpack" \
    -D CMAKE_FIND_USE_CMAKE_SYSTEM_PATH=OFF > "$scratch/cpack.log") || {
    cat "$scratch/cpack.log"
    fail "cpack cannot build the package with only the programs' packages installed"
}
[ "$(record)" = "$recorded" ] || fail "cpack changed $manifest"

# As "cmake --install --prefix" runs it, but a copy that writes its record of what it wrote here,
# not into the build folder.
script="$(< "$copy/cmake_install.cmake")"
record_line="\"$copy/\${CMAKE_INSTALL_MANIFEST}\""
[[ "$script" == *"$record_line"* ]] ||
    fail "the install script does not write its record where expected"
printf '%s\n' "${script//"$record_line"/"\"$scratch/\${CMAKE_INSTALL_MANIFEST}\""}" \
    > "$scratch/cmake_install.cmake"
# install_into PREFIX [VARIABLE=VALUE...]: what the install script writes under PREFIX.
install_into() {
    local prefix="$1"
    shift
    cmake "${@/#/-D}" -DCMAKE_INSTALL_PREFIX="$prefix" -P "$scratch/cmake_install.cmake" \
        > /dev/null || fail "the install script failed"
}
stage="$scratch/stage"
install_into "$stage"
same_data "$stage/share/bolv" ||
    fail "cmake --install installs other data files than the build made: those Bolv worked on?"
deb="$(ls "$scratch"/cpack/*.deb)"
echo "package: $(basename "$deb"), $(stat -c %s "$deb") bytes"
depends="$(dpkg-deb --field "$deb" Depends)"
echo "Depends: $depends"
echo "Recommends: $(dpkg-deb --field "$deb" Recommends)"
# Every package named in Depends, alternatives included, without versions.
declared="$(tr ',|' '\n\n' <<< "$depends" | sed 's/(.*)//; s/[[:space:]]//g' | grep .)"

lintian --fail-on error,warning --display-info "$deb" 2>&1 | { grep -v 'root privileges' || true; } ||
    fail "lintian finds errors or warnings"

root="$scratch/root"
dpkg -x "$deb" "$root"
ids=(arpa.home.bolv.bolv arpa.home.bolv.cruciverba)
files=(bin/Bolv bin/cruciverba "${data[@]/#/share/bolv/}" share/man/man1/Bolv.1.gz
       share/man/man1/cruciverba.1.gz share/doc/bolv/copyright share/doc/bolv/changelog.Debian.gz)
for id in "${ids[@]}"; do
    files+=("share/applications/$id.desktop" "share/metainfo/$id.metainfo.xml"
            "share/icons/hicolor/scalable/apps/$id.svg")
done
for f in "${files[@]}"; do
    [ -e "$root/usr/$f" ] || fail "not in the package: usr/$f"
done
same_data "$root/usr/share/bolv" ||
    fail "the package holds other data files than the build made: those Bolv worked on?"
echo "the package and the install script ship the data files as made, not the working copies"
for f in "$root"/usr/share/bolv/*; do
    [ "$(stat -c %a "$f")" = 644 ] || fail "shipped data not 0644: $f"
done
version="$(zcat "$root/usr/share/doc/bolv/changelog.Debian.gz" | sed -n '1s/.*(\(.*\)).*/\1/p')"
[ "$version" = "$(dpkg-deb --field "$deb" Version)" ] ||
    fail "the changelog's last entry is $version, the package's version another"
(cd "$root/usr/share/bolv" && sha256sum ./*) > "$scratch/shipped.sum"

# run NAME PROGRAM [VARIABLE=VALUE...]: starts an installed program offscreen with its own
# scratch home and the probe; its report is in $report, its exit code in $code.
run() {
    local home="$scratch/$1" program="$2"
    shift 2
    mkdir -p "$home"
    mkdir -m 700 "$home/run"
    set +e
    report="$(cd "$scratch" && env HOME="$home" XDG_DATA_HOME="$home/data" \
        XDG_CONFIG_HOME="$home/config" XDG_RUNTIME_DIR="$home/run" QT_QPA_PLATFORM=offscreen \
        "$@" LD_PRELOAD="$probe" timeout 120 "$root/usr/bin/$program" 2>&1)"
    code=$?
    set -e
    echo "$report"
}
reports=""

echo "--- Bolv, as installed"
run home Bolv
reports+="$report"$'\n'
[ "$code" -eq 0 ] || fail "Bolv did not open (exit $code)"
user="$scratch/home/data/Bolv/Bolv"
(cd "$user" && sha256sum -c --quiet "$scratch/shipped.sum") ||
    fail "the per-user folder does not hold the shipped data"
# The copies of the shipped files.
while read -r _ name; do
    f="$user/${name#./}"
    [ "$(stat -c %A "$f")" = "-rw-------" ] || fail "the user's copy is not the user's: $f"
done < "$scratch/shipped.sum"
(cd "$root/usr/share/bolv" && sha256sum -c --quiet "$scratch/shipped.sum")
# The draws of the shipped archive: the days of slots 1..8000 that are not 0.
draws="$(od -An -v -tu1 -j88000 -N8000 "$root/usr/share/bolv/archivio.dat" |
         tr -s ' ' '\n' | grep -c '^[1-9]')"
grep -q "^panel: .*\b$draws\b" <<< "$report" || fail "the status bar does not show the $draws shipped draws"
echo "Bolv opened on the $draws shipped draws in $user"
grep -q '^dialog: .*| Annulla$' <<< "$report" || fail "Qt's file dialog does not speak Italian"
for face in "Arial = Liberation Sans" "Courier New = Liberation Mono" \
            "Times New Roman = Liberation Serif"; do
    grep -qx "font: $face" <<< "$report" || fail "not the face expected: $face"
done
plugins="$(sed -n 's/^plugins path: //p' <<< "$report")"

echo "--- Bolv, with Qt's translations folder empty"
mkdir "$scratch/no-translations"
printf '[Paths]\nPrefix=/usr\nPlugins=%s\nTranslations=%s\n' "$plugins" \
    "$scratch/no-translations" > "$root/usr/bin/qt.conf"
run home-en Bolv
rm "$root/usr/bin/qt.conf"
[ "$code" -eq 0 ] || fail "Bolv did not open without Qt's translations (exit $code)"
grep -q '^dialog: .*| Cancel$' <<< "$report" || fail "Qt's file dialog is not in English"
echo "without qt6-translations-l10n Bolv still opens; Qt's own dialogs speak English"

echo "--- Bolv and cruciverba on an X server: their identity"
Xvfb -displayfd 3 -nolisten tcp -screen 0 1024x768x24 3> "$scratch/display" 2> /dev/null &
xserver=$!
for _ in $(seq 100); do
    [ -s "$scratch/display" ] && break
    sleep 0.1
done
[ -s "$scratch/display" ] || fail "Xvfb did not start"
display=":$(cat "$scratch/display")"
for program in Bolv cruciverba; do
    home="$scratch/home-x-$program"
    mkdir -p "$home"
    mkdir -m 700 "$home/run"
    # Made before the program starts, so that the loop below can read it at once.
    : > "$home/report"
    (cd "$scratch" && HOME="$home" XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config" \
        XDG_RUNTIME_DIR="$home/run" DISPLAY="$display" QT_QPA_PLATFORM=xcb \
        LD_PRELOAD="$probe" exec timeout 120 "$root/usr/bin/$program" >> "$home/report" 2>&1) &
    pid=$!
    window=""
    for _ in $(seq 600); do
        window="$(sed -n 's/^window id: //p' "$home/report")"
        [ -n "$window" ] || ! kill -0 "$pid" 2> /dev/null || { sleep 0.1; continue; }
        break
    done
    report="$(cat "$home/report")"
    echo "$report"
    [ -n "$window" ] || fail "$program did not open on X"
    class="$(xprop -display "$display" -id "$window" WM_CLASS)"
    kill "$pid"
    wait "$pid" || true
    reports+="$report"$'\n'
    echo "$class"
    class="$(sed -n 's/.*", "\(.*\)"$/\1/p' <<< "$class")"
    id="$(sed -n 's/^desktop file: //p' <<< "$report")"
    desktop="$root/usr/share/applications/$id.desktop"
    [ -n "$id" ] && [ -e "$desktop" ] || fail "$program names a desktop file not installed: '$id'"
    grep -qx "Exec=$program" "$desktop" || fail "$desktop does not start $program"
    grep -qx "StartupWMClass=$class" "$desktop" ||
        fail "$desktop does not match the window's class $class"
    grep -qx "Icon=$id" "$desktop" || fail "$desktop's icon is not named $id"
    grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" \
        "$root/usr/share/metainfo/$id.metainfo.xml" || fail "the metainfo of $id does not launch it"
    echo "$program: desktop file $id.desktop, window class $class"
done

echo "--- what the programs loaded, and from which package"
# Qt's plugins and translations, and the font files of the faces the layouts are mapped to:
# each from a package the .deb depends on.
faces="$(sed -n 's/^font: .* = //p' <<< "$reports" | tr -d ' ' | sort -u)"
accounted() {
    case "$1" in *.so | *.qm) return 0 ;; esac
    local face
    while read -r face; do
        case "$(basename "$1")" in "$face"-* | "$face".*) return 0 ;; esac
    done <<< "$faces"
    return 1
}
while read -r file; do
    accounted "$file" || continue
    package="$(dpkg -S "$file" 2> /dev/null | sed -n '1s/[:,].*//p')"
    [ -n "$package" ] || fail "$file comes from no package"
    echo "$file: $package"
    grep -qx "$package" <<< "$declared" || fail "the package does not depend on $package ($file)"
done < <(sed -n 's/^loaded: //p' <<< "$reports" | sort -u)

echo "--- the programs' hardening"
# Not the control-flow protection line: Debian 12's dpkg-buildflags has no such feature and its
# C library's start files carry no CET note, so no program built there has it (ls neither).
# cruciverba calls no C library function on a buffer whose size the compiler knows, so
# fortification has nothing to replace in it; Bolv, built with the same flags, shows it.
# hardening-check reads readelf's English: under another locale it finds no PIE.
# A build without optimisation has no fortified calls; one configured with -DBOLV_HARDENING=OFF
# has no hardening to check.
unfortified=()
case "$hardened" in
    full) ;;
    unfortified) unfortified=(--nofortify) ;;
    none) echo "built without hardening: nothing to check" ;;
    *) fail "unknown hardening: $hardened" ;;
esac
if [ "$hardened" != none ]; then
    LC_ALL=C hardening-check --nocfprotection "${unfortified[@]}" "$root/usr/bin/Bolv" ||
        fail "Bolv is not hardened"
    LC_ALL=C hardening-check --nocfprotection --nofortify "$root/usr/bin/cruciverba" ||
        fail "cruciverba is not hardened"
fi

echo "--- the install script"
# What it installed into $stage above, beside the package.
written="$(sort "$scratch/install_manifest.txt")"
for program in Bolv cruciverba; do
    file "$stage/bin/$program" | grep -q ', stripped' || fail "$program is installed unstripped"
done
for f in "${files[@]}"; do
    case "$f" in
        share/doc/bolv/changelog.Debian.gz)
            [ ! -e "$stage/$f" ] || fail "cmake --install installs $f, only the package's" ;;
        *) [ -e "$stage/$f" ] || fail "cmake --install does not install $f" ;;
    esac
done
[ ! -e "$stage/share/lintian" ] ||
    fail "cmake --install installs lintian's override, which only the package holds"
[ "$written" = "$(find "$stage" -type f | sort)" ] ||
    fail "the install script's record is not what it wrote"
echo "installed stripped, $(wc -l <<< "$written") files, as its record says"
install_into "$scratch/stage-debug" CMAKE_INSTALL_DO_STRIP=OFF
# Not stripped: the symbol table is there, and the debug information where the build made some
# (not in a Release, MinSizeRel or plain build).
for program in Bolv cruciverba; do
    kept="$(file -b "$scratch/stage-debug/bin/$program")"
    [[ "$kept" == *", not stripped"* ]] ||
        fail "$program is stripped under CMAKE_INSTALL_DO_STRIP=OFF"
    if [[ "$(file -b "$build/bin/$program")" == *"with debug_info"* ]]; then
        [[ "$kept" == *"with debug_info"* ]] ||
            fail "$program lost its debug information under CMAKE_INSTALL_DO_STRIP=OFF"
        echo "$program: installed with its symbol table and its debug information"
    else
        echo "$program: installed with its symbol table (the build made no debug information)"
    fi
done
[ "$(record)" = "$recorded" ] || fail "$manifest changed"
echo "$manifest is as it was: $(record | head -1)"

echo "--- apt remove bolv"
installed="$scratch/installed"
mkdir -p "$installed/var/lib/dpkg/updates" "$installed/var/lib/dpkg/info"
touch "$installed/var/lib/dpkg/status"
(cd "$user" && sha256sum ./*) > "$scratch/user.sum"
# The dependencies were checked above against this system; this root has none of them.
PATH="$PATH:/usr/sbin:/sbin" dpkg --root="$installed" --log=/dev/null --force-not-root \
    --force-depends -i "$deb" > /dev/null 2>&1 || fail "dpkg cannot install the package"
[ -x "$installed/usr/bin/Bolv" ] || fail "dpkg did not install Bolv"
PATH="$PATH:/usr/sbin:/sbin" dpkg --root="$installed" --log=/dev/null --force-not-root \
    -r bolv > /dev/null || fail "dpkg cannot remove the package"
left="$(find "$installed" -mindepth 1 -not -path "$installed/var" -not -path "$installed/var/lib" \
        -not -path "$installed/var/lib/dpkg*")"
[ -z "$left" ] || fail "removing the package leaves: $left"
(cd "$user" && sha256sum -c --quiet "$scratch/user.sum") || fail "the user's data folder changed"
echo "removed: nothing of the package is left; the user's data folder $user stays"
