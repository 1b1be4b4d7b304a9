#!/usr/bin/env bash
# Runs the gallery: in a real window when a display is present, otherwise rendered to gallery.png.
# The first argument is the build folder (default: build); the others go to zu-gallery.
set -euo pipefail
build=${1:-build}
shift || true
exec "$build/bin/zu-gallery" "$@"
