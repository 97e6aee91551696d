#!/usr/bin/env bash
# Sets up, builds and starts the configurator.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ "${QT_QPA_PLATFORM:-}" != "offscreen" ]; then
    echo "No display available: start the program from a desktop session (DISPLAY or WAYLAND_DISPLAY is not set)." >&2
    exit 1
fi
exec build/src/app/quendel "$@"
