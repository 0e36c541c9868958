#!/usr/bin/env bash
# Installs what building and running the programs needs, builds them and starts Bolv on the
# shipped data; "./run.sh cruciverba" starts cruciverba. No test tool is installed or built.
# The arguments and the display are looked at first: a wrong argument, or a session without a
# display, is answered at once, before anything is installed or built.
set -euo pipefail
cd "$(dirname "$0")"
usage="usage: ./run.sh [cruciverba]"
case "$#:${1:-}" in
    0:) program=Bolv ;;
    1:Bolv | 1:bolv) program=Bolv ;;
    1:cruciverba) program=cruciverba ;;
    1:-h | 1:--help)
        echo "$usage"
        echo "Installs what the programs need, builds them into build/ and starts Bolv on the"
        echo "shipped data, or cruciverba. They are desktop programs: run it in a graphical session."
        exit 0
        ;;
    *)
        echo "$usage" >&2
        exit 2
        ;;
esac
# display_platform: Qt's platform is one that draws on a display server, as it is when none is
# named: xcb (X11) or Wayland, alone or as a list of them ("wayland;xcb"). Another chosen by hand
# (offscreen, minimal, vnc, eglfs...) needs no display.
display_platform() {
    local name
    [ -n "${QT_QPA_PLATFORM:-}" ] || return 0
    while read -r -d ';' name; do
        case "${name%%:*}" in
            xcb | wayland*) ;;
            *) return 1 ;;
        esac
    done <<< "$QT_QPA_PLATFORM;"
}
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && display_platform; then
    echo "./run.sh: $program needs a graphical session, and no DISPLAY or WAYLAND_DISPLAY is" \
         "set${QT_QPA_PLATFORM:+ for QT_QPA_PLATFORM=$QT_QPA_PLATFORM}" \
         "(scripts/setup.sh programs builds it without starting it)." >&2
    exit 1
fi
scripts/setup.sh programs
exec "build/bin/$program"
