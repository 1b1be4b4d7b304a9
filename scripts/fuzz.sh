#!/usr/bin/env bash
# Runs every fuzz target in BUILD/fuzz for SECONDS each, starting from its seed corpus.
set -euo pipefail
build=$1
seconds=${2:-30}
status=0
shopt -s nullglob
for target in "$build"/fuzz/fuzz_*; do
  [ -x "$target" ] || continue
  name=$(basename "$target")
  corpus="$build/fuzz-corpus/$name"
  mkdir -p "$corpus"
  seeds=()
  [ -d "fuzz/corpus/$name" ] && seeds=("fuzz/corpus/$name")
  echo "fuzz: $name for ${seconds}s"
  if ! "$target" -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10 \
         -artifact_prefix="$build/fuzz-artifacts-$name-" "$corpus" "${seeds[@]}" >"$build/$name.log" 2>&1; then
    echo "fuzz: $name FAILED, see $build/$name.log"
    tail -n 40 "$build/$name.log"
    status=1
  fi
done
exit $status
