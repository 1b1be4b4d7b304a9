#!/usr/bin/env bash
# The gallery in a real window on an X server of its own (Xvfb), left alone after start-up: the
# processor time it takes over the measured seconds, as a percentage of one core, and its
# resident memory at the end. The gallery's timers run at their start value, 500 ms.
#
# Usage: bench/gallery_idle.sh [ZU-GALLERY] [SECONDS]   (defaults: build-bench/bin/zu-gallery, 10)
# Prints one table: goal, figure, pass or miss. Exits non-zero only when it cannot measure.
set -euo pipefail

gallery=${1:-build-bench/bin/zu-gallery}
seconds=${2:-10}
settle_seconds=2
cpu_goal_percent=1
rss_goal_mb=40

for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "gallery_idle: $tool is not installed" >&2; exit 2; }
done
[ -x "$gallery" ] || { echo "gallery_idle: no gallery at $gallery" >&2; exit 2; }

xvfb_pid=
gallery_pid=
display_file=$(mktemp)
cleanup() {
  [ -n "$gallery_pid" ] && kill "$gallery_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -f "$display_file"
}
trap cleanup EXIT

# Xvfb takes a display no other server holds and writes its number.
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$display_file" >/dev/null 2>&1 &
xvfb_pid=$!
display=
for _ in $(seq 100); do
  display=$(tr -dc '0-9' <"$display_file")
  [ -n "$display" ] && break
  sleep 0.1
done
[ -n "$display" ] || { echo "gallery_idle: Xvfb did not start" >&2; exit 2; }

DISPLAY=":$display" ZU_BACKEND=sdl "$gallery" >/dev/null 2>&1 &
gallery_pid=$!
shown=
for _ in $(seq 100); do
  if DISPLAY=":$display" xdotool search --onlyvisible --name "gallery" >/dev/null 2>&1; then
    shown=1
    break
  fi
  sleep 0.1
done
[ -n "$shown" ] || { echo "gallery_idle: the gallery's window did not appear" >&2; exit 2; }
sleep "$settle_seconds"

# User and system time of the process, in clock ticks (fields 14 and 15 of /proc/PID/stat; the
# command name before them is in parentheses and may hold spaces).
cpu_ticks() {
  local stat
  stat=$(cat "/proc/$gallery_pid/stat")
  stat=${stat##*) }
  awk '{ print $12 + $13 }' <<<"$stat"
}

ticks_per_second=$(getconf CLK_TCK)
before=$(cpu_ticks)
sleep "$seconds"
after=$(cpu_ticks)
kill -0 "$gallery_pid" 2>/dev/null || { echo "gallery_idle: the gallery ended early" >&2; exit 2; }
rss_kb=$(awk '/^VmRSS:/ { print $2 }' "/proc/$gallery_pid/status")

cpu_percent=$(awk -v t="$((after - before))" -v hz="$ticks_per_second" -v s="$seconds" \
  'BEGIN { printf "%.2f", 100 * t / hz / s }')
rss_mb=$(awk -v kb="$rss_kb" 'BEGIN { printf "%.1f", kb / 1024 }')
verdict() { awk -v f="$1" -v g="$2" 'BEGIN { print (f <= g) ? "pass" : "miss" }'; }

printf '%-58s %10s  %s\n' "goal" "figure" "result"
printf '%-58s %10s  %s\n' "gallery idle under Xvfb, % of a core over ${seconds} s <= ${cpu_goal_percent}" \
  "$cpu_percent" "$(verdict "$cpu_percent" "$cpu_goal_percent")"
printf '%-58s %10s  %s\n' "gallery resident memory, MB <= ${rss_goal_mb}" \
  "$rss_mb" "$(verdict "$rss_mb" "$rss_goal_mb")"
