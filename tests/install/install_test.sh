#!/usr/bin/env bash
# Installs the build into a temporary prefix, and once more under DESTDIR, and checks what
# arrives: exactly the program, its sound module, its data and the desktop files, with
# nothing of the build tree; the desktop files pass the freedesktop and AppStream validators
# and the manual pages format cleanly, where those tools are installed; and the installed
# program, run from the prefix, tells its version, sets up a new user's program folder, ends
# on SIGTERM after saving, and shows windows of the class its desktop entry names.
#
# usage: install_test.sh SOURCE_DIR BUILD_DIR VERSION BINDIR LIBDIR DATADIR MANDIR DOCDIR
# (the install folders relative to the prefix, as GNUInstallDirs gives them)
set -uo pipefail

source_dir=$1 build_dir=$2 version=$3
bindir=$4 libdir=$5 datadir=$6 mandir=$7 docdir=$8
app_id=org.tocotte.Tocotte

work=$(mktemp -d "${TMPDIR:-/tmp}/tocotte-install.XXXXXX")
program_pid= server_pid=
cleanup() {
  [ -n "$program_pid" ] && kill -KILL "$program_pid" 2>/dev/null
  [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

failures=0
fail() {
  echo "FAILED: $*" >&2
  failures=$((failures + 1))
}

# Every file a prefix must hold, relative to it.
expected_files() {
  echo "$bindir/tocotte"
  echo "$libdir/tocotte/tocotte_sound.so"
  # The defaults are the shipped data files, one for one; the assets are what the build put
  # beside its copies of them, less its own bookkeeping.
  (cd "$source_dir/data/defaults" && find . -type f) | sed "s|^\./|$datadir/tocotte/defaults/|"
  (cd "$build_dir/data/assets" && find . -type f ! -name '.*') |
    sed "s|^\./|$datadir/tocotte/assets/|"
  echo "$datadir/applications/$app_id.desktop"
  echo "$datadir/metainfo/$app_id.metainfo.xml"
  for size in 16 32 48 64 128 256; do
    echo "$datadir/icons/hicolor/${size}x${size}/apps/tocotte.png"
  done
  echo "$datadir/icons/hicolor/scalable/apps/tocotte.svg"
  echo "$mandir/man6/tocotte.6.gz"
  echo "$mandir/ja/man6/tocotte.6.gz"
  echo "$docdir/copyright"
  echo "$docdir/changelog.gz"
}

# Compares an installed tree with the list above; $2 names the install in the messages.
check_tree() {
  local prefix=$1 what=$2 listing
  listing=$(cd "$prefix" && find . ! -type d | sed 's|^\./||' | LC_ALL=C sort)
  local missing unexpected
  missing=$(LC_ALL=C comm -23 <(expected_files | LC_ALL=C sort) <(echo "$listing"))
  unexpected=$(LC_ALL=C comm -13 <(expected_files | LC_ALL=C sort) <(echo "$listing"))
  [ -z "$missing" ] || fail "$what: not installed:"$'\n'"$missing"
  [ -z "$unexpected" ] || fail "$what: installed but not part of the program:"$'\n'"$unexpected"
  # Said apart, since the comparison above takes the assets from the build folder.
  local build_files
  build_files=$(echo "$listing" |
    grep -E '(^|/)(Makefile|CMakeFiles|cmake_install\.cmake|CTestTestfile\.cmake|CMakeCache\.txt|\.art-made)(/|$)|\.(o|a|cmake|stamp)$')
  [ -z "$build_files" ] || fail "$what: build files installed:"$'\n'"$build_files"
  [ -n "$(cd "$prefix" && find . -path "*/defaults/User07.tcx")" ] ||
    fail "$what: the default User07.tcx is missing"
  # The program is executable by all; nothing else is executable by anyone (a shared
  # library is mapped, not run, and Debian installs them without the bit).
  local mode
  if [ -e "$prefix/$bindir/tocotte" ]; then
    mode=$(stat -c %a "$prefix/$bindir/tocotte")
    [ "$mode" = 755 ] || fail "$what: $bindir/tocotte has mode $mode, not 755"
  fi
  local executable
  executable=$(cd "$prefix" && find . -type f -perm /111 ! -path "./$bindir/tocotte")
  [ -z "$executable" ] || fail "$what: files marked executable:"$'\n'"$executable"
  local unreadable
  unreadable=$(cd "$prefix" && find . ! -perm -444)
  [ -z "$unreadable" ] || fail "$what: not readable by all:"$'\n'"$unreadable"
}

# --- Install into a prefix, and under DESTDIR ------------------------------------------------
prefix=$work/prefix
if ! cmake --install "$build_dir" --prefix "$prefix" >"$work/install.log" 2>&1; then
  cat "$work/install.log" >&2
  fail "cmake --install into a prefix"
fi
check_tree "$prefix" "prefix install"

stage=$work/stage
if ! DESTDIR=$stage cmake --install "$build_dir" --prefix /usr >"$work/stage.log" 2>&1; then
  cat "$work/stage.log" >&2
  fail "cmake --install with DESTDIR"
fi
outside=$(cd "$stage" && find . -mindepth 1 -maxdepth 1 ! -name usr)
[ -z "$outside" ] || fail "DESTDIR install wrote outside its prefix: $outside"
check_tree "$stage/usr" "DESTDIR install"

# --- The desktop files --------------------------------------------------------------------
desktop_entry=$prefix/$datadir/applications/$app_id.desktop
metainfo=$prefix/$datadir/metainfo/$app_id.metainfo.xml
if command -v desktop-file-validate >/dev/null; then
  report=$(desktop-file-validate "$desktop_entry" 2>&1) && [ -z "$report" ] ||
    fail "desktop-file-validate:"$'\n'"$report"
else
  echo "desktop-file-validate is not installed: the desktop entry goes unchecked"
fi
if command -v appstreamcli >/dev/null; then
  # The whole tree, so that the metainfo's launchable is checked against the installed entry.
  # --strict: infos fail as well as errors and warnings; the pedantic notes (the capital
  # letters of the reverse-DNS ID) are style.
  report=$(appstreamcli validate-tree --no-net --strict "$prefix" 2>&1) ||
    fail "appstreamcli validate-tree:"$'\n'"$report"
  grep -q "<release version=\"$version\"" "$metainfo" ||
    fail "the metainfo has no release entry for $version"
else
  echo "appstreamcli is not installed: the metainfo goes unchecked"
fi
if [ -f "$desktop_entry" ]; then
  grep -qx 'Exec=tocotte' "$desktop_entry" || fail "the desktop entry does not start tocotte"
  grep -qx 'Icon=tocotte' "$desktop_entry" || fail "the desktop entry does not name the icon"
fi

# --- The manual pages ---------------------------------------------------------------------
if command -v groff >/dev/null; then
  for page in "$mandir/man6/tocotte.6.gz" "$mandir/ja/man6/tocotte.6.gz"; do
    [ -f "$prefix/$page" ] || continue
    report=$(zcat "$prefix/$page" | groff -k -man -ww -z -Tutf8 2>&1) && [ -z "$report" ] ||
      fail "groff warns about $page:"$'\n'"$report"
    zcat "$prefix/$page" | grep -q "tocotte $version" || fail "$page does not give the version"
  done
else
  echo "groff is not installed: the manual pages go unchecked"
fi

# --- The installed program ----------------------------------------------------------------
program=$prefix/$bindir/tocotte
home=$work/home
folder=$home/data/tocotte
mkdir -p "$home/data" "$home/config" "$home/runtime"
chmod 700 "$home/runtime"
# env execs the program, so the process started in the background is the program itself.
environment=(HOME="$home" XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config"
  XDG_RUNTIME_DIR="$home/runtime" QT_QPA_PLATFORM=offscreen)

running() { kill -0 "$program_pid" 2>/dev/null; }
# Until she catches SIGTERM (bit 15 of SigCgt), the signal would kill her outright.
catches_term() {
  local mask
  mask=$(awk '/^SigCgt:/ { print $2 }' "/proc/$program_pid/status" 2>/dev/null) &&
    (((0x$mask >> 14) & 1))
}
# Starts her with the environment above and the given variables; waits until she has set up
# her program folder and holds SIGTERM. $1 names the run in the messages.
start_program() {
  local what=$1
  shift
  env "${environment[@]}" "$@" "$program" >"$work/run.log" 2>&1 &
  program_pid=$!
  for _ in $(seq 600); do
    [ -f "$folder/User07.tcx" ] && catches_term && break
    running || break
    sleep 0.05
  done
  if ! running; then
    wait "$program_pid"
    fail "$what: she ended by herself with status $?"$'\n'"$(cat "$work/run.log")"
    program_pid=
    return 1
  fi
  if ! catches_term; then
    fail "$what: she did not set up $folder"$'\n'"$(cat "$work/run.log")"
    return 1
  fi
  # Her start-up saves the settings once they are read (after the folder's lock is taken);
  # give her that long, so that the exit that follows is the ordinary one.
  for _ in $(seq 200); do
    [ "$folder/User07.tcx" -nt "$folder/tocotte.lock" ] && break
    sleep 0.05
  done
}
# Ends her with SIGTERM and expects the ordinary exit.
stop_program() {
  local what=$1 status
  [ -n "$program_pid" ] || return
  kill -TERM "$program_pid"
  for _ in $(seq 400); do
    running || break
    sleep 0.05
  done
  if running; then
    fail "$what: she did not end on SIGTERM"
    kill -KILL "$program_pid"
  fi
  wait "$program_pid"
  status=$?
  program_pid=
  [ "$status" -eq 0 ] || fail "$what: she ended on SIGTERM with status $status"
  return "$status"
}

if [ -x "$program" ]; then
  said=$(env "${environment[@]}" timeout 30 "$program" --version 2>"$work/version.err")
  status=$?
  [ "$status" -eq 0 ] && [ "$said" = "tocotte $version" ] ||
    fail "tocotte --version exited $status and said '$said' (expected 'tocotte $version')"$'\n'"$(cat "$work/version.err")"

  # A new user: the program folder is made from the installed defaults, she starts, and
  # SIGTERM ends her as closing her window does, saving her settings (the start count) first.
  if start_program "offscreen run" && stop_program "offscreen run"; then
    cmp -s "$folder/User07.tcx" "$prefix/$datadir/tocotte/defaults/User07.tcx" &&
      fail "offscreen run: User07.tcx was not saved when SIGTERM ended her"
  fi

  # On an X display, her windows carry the class that the desktop entry's StartupWMClass
  # names, or the desktop cannot tie them to the entry (the taskbar shows no icon).
  if command -v Xvfb >/dev/null && command -v xwininfo >/dev/null && command -v xprop >/dev/null
  then
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
    server_pid=$!
    for _ in $(seq 200); do
      [ -s "$work/display" ] && break
      sleep 0.05
    done
    display=:$(head -n 1 "$work/display")
    entry_class=$(sed -n 's/^StartupWMClass=//p' "$desktop_entry")
    classes=
    # In a sanitizer build, the session bus library that Qt's X11 platform loads leaks a
    # little at exit; leaks are the offscreen run's business, this one reads window classes.
    if start_program "X11 run" DISPLAY="$display" QT_QPA_PLATFORM=xcb \
      ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"; then
      for _ in $(seq 200); do
        classes=$(DISPLAY=$display xwininfo -root -children |
          awk '/^ +0x/ { print $1 }' |
          while read -r window; do
            DISPLAY=$display xprop -id "$window" WM_CLASS 2>/dev/null
          done | sed -n 's/^WM_CLASS(STRING) = "[^"]*", "\(.*\)"$/\1/p' | LC_ALL=C sort -u)
        [ -n "$classes" ] && break
        sleep 0.05
      done
      stop_program "X11 run"
    fi
    kill "$server_pid" 2>/dev/null
    wait "$server_pid" 2>/dev/null
    server_pid=
    [ -n "$classes" ] && [ "$classes" = "$entry_class" ] ||
      fail "her windows' class is '$classes'; the desktop entry expects '$entry_class'"
  else
    echo "Xvfb, xwininfo or xprop is not installed: the window class goes unchecked"
  fi
fi

if [ "$failures" -gt 0 ]; then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "the installed tree and the installed program are as they should be"
