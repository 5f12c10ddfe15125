#!/usr/bin/env bash
# How the program starts as Dic.tcx grows: makes dictionaries of 1 000, 10 000 and 100 000
# entries out of the shipped ones (each round of copies numbers its inputs: 天気, 天気1, 天気2, …;
# CP932 with CR LF, as teaching writes them), starts build/tocotte under Xvfb with each in a
# fresh program folder, and reports the time from launch until her window is on the screen,
# and, once the dictionary has been read, resident memory now and at its peak (VmRSS and
# VmHWM from /proc). The shipped dictionary is measured first, as the yardstick.
# Usage: bench/dictionary_growth.sh [build folder] [runs per size, 3 unless told]
# Each figure is the median of the runs. Her window is told from the others by its size, the
# character's 193 × 204 pixels, as a fresh program folder places it.
set -euo pipefail
build=${1:-build}
runs=${2:-3}
program=$build/tocotte
shipped=$build/data/defaults/Dic.tcx
settle=${SETTLE_SECONDS:-5}  # after her window: the dictionary is read well within this
for tool in Xvfb xdotool; do
  command -v $tool >/dev/null || { echo "dictionary_growth.sh: needs $tool (apt-get install xvfb xdotool)"; exit 2; }
done
[ -x "$program" ] && [ -f "$shipped" ] || { echo "dictionary_growth.sh: build $program and its data first"; exit 2; }

for d in $(seq 80 99); do [ -e /tmp/.X11-unix/X$d ] || break; done
work=$(mktemp -d)
Xvfb :$d -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
app=
cleanup() {
  [ -n "$app" ] && kill "$app" 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
sleep 1

# entries copied from the shipped file, round after round, until there are as many as asked.
make_dictionary() {
  LC_ALL=C awk -v want="$1" '
    { sub(/\r$/, ""); line[n++] = $0 }
    END {
      blocks = int(n / 18)
      if (blocks == 0 || line[0] != "[Dic]") { print "not a dictionary" > "/dev/stderr"; exit 1 }
      for (round = 0; written < want; round++) {
        for (b = 0; b < blocks && written < want; b++) {
          for (i = 0; i < 18; i++) {
            text = line[b * 18 + i]
            if (i == 1 && round > 0) text = text round
            printf "%s\r\n", text
          }
          written++
        }
      }
    }' "$shipped"
}

median() { sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }

# One start: prints "ms rss_kB hwm_kB".
measure() {
  local dictionary=$1 home
  home=$(mktemp -d -p "$work")
  mkdir -p "$home/tocotte"
  cp "$dictionary" "$home/tocotte/Dic.tcx"
  local start shown= windows
  start=$(date +%s%N)
  DISPLAY=:$d XDG_DATA_HOME=$home "$program" >/dev/null 2>"$work/stderr" &
  app=$!
  for _ in $(seq 1 3000); do  # 60 s at the most
    windows=$(DISPLAY=:$d xdotool search --all --onlyvisible --pid "$app" --name "" getwindowgeometry %@ 2>/dev/null || true)
    if [[ $windows == *"Geometry: 193x204"* ]]; then
      shown=$(date +%s%N)
      break
    fi
    kill -0 "$app" 2>/dev/null || break
    sleep 0.02
  done
  if [ -z "$shown" ]; then
    echo "dictionary_growth.sh: her window never came; the program said:" >&2
    tail -5 "$work/stderr" >&2
    exit 1
  fi
  sleep "$settle"
  local rss hwm
  rss=$(awk '/^VmRSS/ {print $2}' /proc/$app/status)
  hwm=$(awk '/^VmHWM/ {print $2}' /proc/$app/status)
  kill "$app"
  wait "$app" 2>/dev/null || true
  app=
  rm -rf "$home"
  echo "$(((shown - start) / 1000000)) $rss $hwm"
}

printf '%-9s %9s %13s %14s %14s\n' entries "file MB" "window ms" "RSS MB" "peak MB"
for entries in shipped 1000 10000 100000; do
  if [ "$entries" = shipped ]; then
    file=$shipped
    count=$(LC_ALL=C awk '/^\[Dic\]\r?$/ {n++} END {print n + 0}' "$file")
  else
    file=$work/Dic-$entries.tcx
    make_dictionary "$entries" >"$file"
    count=$entries
  fi
  : >"$work/runs"
  for _ in $(seq 1 "$runs"); do measure "$file" >>"$work/runs"; done
  ms=$(cut -d' ' -f1 "$work/runs" | median)
  rss=$(cut -d' ' -f2 "$work/runs" | median)
  hwm=$(cut -d' ' -f3 "$work/runs" | median)
  awk -v n="$count" -v f="$(stat -c %s "$file")" -v ms="$ms" -v rss="$rss" -v hwm="$hwm" 'BEGIN {
    printf "%-9s %9.1f %13d %14.1f %14.1f\n", n, f / 1e6, ms, rss / 1024, hwm / 1024 }'
done
