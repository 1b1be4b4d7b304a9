#!/usr/bin/env bash
# Runs the gallery: in a real window when a display is present, otherwise rendered to gallery.png.
set -euo pipefail
build=${1:-build}
exec "$build/bin/zu-gallery"
