#!/usr/bin/env bash
# Installs what the tests need, builds everything and runs every test (window tests on the
# offscreen platform), then every test again under the Italian locale: no result may depend on
# the system's locale.
# BOLV_BUILD names another build folder than build/.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "${BOLV_BUILD:-build}" --output-on-failure -j "$(nproc)"
LC_ALL=it_IT.UTF-8 ctest --test-dir "${BOLV_BUILD:-build}" --output-on-failure -j "$(nproc)"
