#!/usr/bin/env bash
# How light the program is while it sits on the desktop: runs build/tocotte under Xvfb with a
# fresh program folder, lets it settle, then measures for a while (60 s unless told):
# CPU time from /proc, voluntary context switches of all its threads (its wake-ups), RSS.
# Usage: bench/idle.sh [build folder] [seconds] [program]
# The program is build/tocotte unless told; build/bench/tocotte_reference_window is the
# yardstick, a bare Qt window that redraws a clock-sized patch once a second.
# TOCOTTE_RANDOM_SEED=n fixes her random choices, so two builds measured side by side begin
# with the same gestures (timing still lets them drift apart over a long run).
# TOCOTTE_IDLE_FILES=folder puts that folder's data files into her program folder before she
# starts (bench/idle_files/ holds a week's schedule with ten entries a day).
# TOCOTTE_IDLE_SETTLE=s waits that long before measuring (8 s unless told); comparisons with
# the yardstick use 60, past her first minute of greetings and gestures.
set -euo pipefail
build=${1:-build}
seconds=${2:-60}
program=${3:-$build/tocotte}
command -v Xvfb >/dev/null || { echo "idle.sh: needs Xvfb (apt-get install xvfb)"; exit 2; }

for d in $(seq 80 99); do [ -e /tmp/.X11-unix/X$d ] || break; done
home=$(mktemp -d)
Xvfb :$d -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
cleanup() { kill "$app" "$xvfb" 2>/dev/null || true; wait 2>/dev/null || true; rm -rf "$home"; }
trap cleanup EXIT
sleep 1
if [ -n "${TOCOTTE_IDLE_FILES:-}" ]; then
  mkdir -p "$home/tocotte" && cp "$TOCOTTE_IDLE_FILES"/* "$home/tocotte/"
fi
DISPLAY=:$d XDG_DATA_HOME=$home TOCOTTE_RANDOM_SEED=${TOCOTTE_RANDOM_SEED:-} "$program" >/dev/null 2>&1 &
app=$!
sleep "${TOCOTTE_IDLE_SETTLE:-8}"  # start-up, greeting and her first gestures

ticks() { awk '{print $14 + $15}' /proc/$app/stat; }
# The scheduler's own count of time on a CPU, in nanoseconds: the clock ticks above come in
# steps of 10 ms, coarse for a program that runs well under a millisecond at a time.
run_ns() { cat /proc/$app/task/*/schedstat | awk '{s += $1} END {printf "%d", s}'; }
switches() { cat /proc/$app/task/*/status | awk '/^voluntary_ctxt_switches/ {s += $2} END {print s}'; }
hz=$(getconf CLK_TCK)
t0=$(ticks); r0=$(run_ns); s0=$(switches)
sleep "$seconds"
t1=$(ticks); r1=$(run_ns); s1=$(switches)
rss=$(awk '/^VmRSS/ {print $2}' /proc/$app/status)
# What is hers alone: the rest of the resident memory is shared libraries and fonts.
anon=$(awk '/^RssAnon/ {print $2}' /proc/$app/status)
threads=$(ls /proc/$app/task | wc -l)

awk -v t=$((t1 - t0)) -v hz="$hz" -v r=$((r1 - r0)) -v s=$((s1 - s0)) -v sec="$seconds" \
    -v rss="$rss" -v anon="$anon" -v th="$threads" 'BEGIN {
  printf "idle %d s: CPU %.3f %% of one core (scheduler: %.3f %%), %.2f wake-ups/s over %d threads, RSS %.1f MB (private %.1f MB)\n",
         sec, 100 * t / hz / sec, 100 * r / 1e9 / sec, s / sec, th, rss / 1024, anon / 1024 }'
