#!/usr/bin/env bash
# Renders every page of the gallery headless into docs/gallery-<page>.png, the pictures the
# README shows. The first argument is the build folder (default: build).
set -euo pipefail
build=${1:-build}
cd "$(dirname "$0")/.."
gallery="$build/bin/zu-gallery"
mapfile -t pages < <(ZU_BACKEND=headless "$gallery" --list-pages)
for page in "${pages[@]}"; do
  file="docs/gallery-$(echo "$page" | tr '[:upper:] ' '[:lower:]-').png"
  ZU_BACKEND=headless "$gallery" --page "$page" -o "$file" >/dev/null
  echo "pictures: $page -> $file"
done
