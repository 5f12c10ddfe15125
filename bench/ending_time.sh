#!/usr/bin/env bash
# Starts her on a private X display under openbox with the memo, the chat window and the
# web-collection window open, ends her one way, and prints the time from the way out to the end.
# Needs Xvfb, openbox and xdotool. usage: bench/ending_time.sh sigterm|sigint|sighup|farewell|altf4|xkill
set -u
binary=${TOCOTTE_BINARY:-$(dirname "$0")/../build/tocotte}
way=$1
d=:$((60 + RANDOM % 30))
home=$(mktemp -d)
mkdir -p "$home/tocotte" "$home/run"; chmod 700 "$home/run"
printf '"はなこ","さん",1,0,0,1000,0,12000,3000,9,"65535","False","False","IPAPGothic",,,,,,,,,,,0,,"",1,0,0\r\n' | iconv -t CP932 > "$home/tocotte/User07.tcx"
printf '0\r\n3000,4200\r\n3660,7575\r\n1\r\n' > "$home/tocotte/chat.tcx"
printf '"","試験のメモ"\r\n' | iconv -t CP932 > "$home/tocotte/Memo07A.tcx"
Xvfb $d -screen 0 1280x800x24 -nolisten tcp 2>/dev/null & xvfb=$!
sleep 1
DISPLAY=$d openbox >/dev/null 2>&1 & wm=$!
sleep 1
DISPLAY=$d XDG_DATA_HOME=$home XDG_RUNTIME_DIR=$home/run QT_QPA_PLATFORM=xcb "$binary" 2>"$home/err" & pid=$!
for i in $(seq 1 100); do DISPLAY=$d xdotool search --onlyvisible --name 試験のメモ >/dev/null 2>&1 && break; sleep 0.2; done
sleep 1
open=$(DISPLAY=$d xdotool search --onlyvisible --name . getwindowname %@ 2>/dev/null | grep -v '^$' | tr '\n' '|')
start=$(date +%s%N)
case $way in
  sigterm) kill -TERM $pid ;;
  sigint) kill -INT $pid ;;
  sighup) kill -HUP $pid ;;
  farewell) w=$(DISPLAY=$d xdotool search --onlyvisible --name Zunbera | head -1); DISPLAY=$d xdotool windowactivate --sync $w; DISPLAY=$d xdotool type --delay 40 'さようなら'; DISPLAY=$d xdotool key Return; start=$(date +%s%N) ;;
  altf4) w=$(DISPLAY=$d xdotool search --onlyvisible --name '^ Tocotte$' | head -1); DISPLAY=$d xdotool windowactivate --sync $w key alt+F4 ;;
  xkill) kill -KILL $xvfb ;;
esac
for i in $(seq 1 1500); do kill -0 $pid 2>/dev/null || break; sleep 0.02; done
end=$(date +%s%N)
if kill -0 $pid 2>/dev/null; then echo "$way: STILL RUNNING after 30 s (open: $open)"; kill -TERM $pid; sleep 1; iconv -f CP932 -t UTF-8 $home/tocotte/*.txt | tail -n 6; else
  wait $pid; rc=$?
  echo "$way: ended in $(( (end-start)/1000000 )) ms, exit $rc, runs counted: $(iconv -f CP932 -t UTF-8 "$home/tocotte/User07.tcx" | tr -d '\r' | awk -F, '{print $NF}'), open: $open"
fi
kill $wm $xvfb 2>/dev/null; wait 2>/dev/null; rm -rf "$home"
