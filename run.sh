#!/usr/bin/env bash
# Installs what building and running the programs needs, builds them and starts Bolv on the
# shipped data; "./run.sh cruciverba" starts cruciverba. No test tool is installed or built.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh programs
program="${1:-Bolv}"
case "$program" in
    Bolv|bolv) exec build/bin/Bolv ;;
    cruciverba) exec build/bin/cruciverba ;;
    *) echo "usage: ./run.sh [cruciverba]" >&2; exit 2 ;;
esac
