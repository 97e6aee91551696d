#!/usr/bin/env bash
# Sets up, builds and starts the configurator. Only the program and the bus simulator are built.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ "${QT_QPA_PLATFORM:-}" != "offscreen" ]; then
    echo "No display available: start the program from a desktop session (DISPLAY or WAYLAND_DISPLAY is not set)." >&2
    exit 1
fi
scripts/setup.sh
if [ ! -x build/src/app/quendel ]; then
    echo "Building the program and the bus simulator: this takes a few minutes the first time."
fi
scripts/build.sh quendel busim
exec build/src/app/quendel "$@"
