# What the checks of the Windows programs under Wine share, beside the end-to-end scripts' own tools: a fresh
# Windows user whose sound goes to a sound server's silent output, and ears on that output. Sourced, never run.
# It leaves `wine_run` (the project's way to start a Windows build's program), `user_folder` (the Windows user's
# folder, seen from Linux) and `data` (the player's data folder there) for the script.
source "$(dirname "${BASH_SOURCE[0]}")/../e2e/show_tools.sh"
# Wine's server for this user's prefix ends with the check, so that nothing is left writing into its folder.
trap 'end_owned; wineserver --kill 2>/dev/null || true' EXIT
wine_run=$(realpath "$e2e_folder/../../scripts/wine")

for tool in wine pulseaudio parec pactl ffprobe sqlite3; do
  command -v $tool >/dev/null || { echo "Skipped $(basename "$0" .sh): there is no $tool" && exit 0; }
done

# The sound server, with one output that plays into nothing; Wine's WASAPI reaches it.
export PULSE_SERVER=unix:$HOME/pulse.socket
pulseaudio -n --daemonize=no --exit-idle-time=-1 --disable-shm=yes \
  -L "module-native-protocol-unix socket=$HOME/pulse.socket auth-anonymous=1" \
  -L "module-null-sink sink_name=room" &>"$HOME/pulse.log" &
own $!
await pactl info
pactl set-default-sink room

export WINEPREFIX=$HOME/wine
env -u DISPLAY "$wine_run" wineboot --init &>/dev/null
user_folder=$WINEPREFIX/drive_c/users/$(whoami)
data=$user_folder/AppData/Roaming/zov-karaoke/data
query() { sqlite3 -readonly -cmd '.timeout 5000' "$data/songs.dat" "$1"; }

# A second of what the room hears, loud enough to be music.
is_heard() {
  timeout 10 parec --device=room.monitor --raw --format=s16le --rate=48000 --channels=2 |
    head -c 192000 >"$HOME/heard.raw" || true
  ffmpeg -loglevel error -y -f s16le -ar 48000 -ac 2 -i "$HOME/heard.raw" "$HOME/heard.wav" || return 1
  has_sound "$HOME/heard.wav"
}

# The show that the player keeps names this song as playing.
plays() { show_matches "\"title\":\"$1\".*\"playing\":true"; }

# The players list what their window shows into this file (`find_widget` tells of its lines). A Windows program
# is given it by its Windows name, through Wine's drive of the whole file system.
screen_list=$HOME/screen.txt
export ZOV_SCREEN_LIST="Z:${screen_list//\//\\}"
# The player's window shows one of the TEXTs as a whole text: `window_shows TEXT...`
window_shows() {
  local text
  for text in "$@"; do
    grep -qxF -- "$text" < <(awk -F'\t' '$1 == "text" { print $7 }' "$screen_list" 2>/dev/null) && return
  done
  echo "the window shows no \"$1\"; the last of what it shows: $(cut -f7 "$screen_list" 2>&1 | grep . | tail -8 |
    paste -sd '|')"
  return 1
}
# The player's window shows TEXT as typed into its search: the full player's box puts a caret after it.
search_shows() { window_shows "$1" "$1_"; }
# Types a song's title into the player's window and starts it, once its search shows the title as typed:
# `sing WINDOW TITLE`. Wine's window takes keys once clicked. On a loaded machine Wine has lost letters that
# xdotool types by lending them a key of the layout: what the full player's search shows instead is rubbed out
# and the title typed again, three times at most.
sing() {
  local geometry said deadline shown
  read -ra geometry <<<"$(geometry_of "$1")"
  on_window "$1"
  click_at $((geometry[0] + geometry[2] / 2)) $((geometry[1] + geometry[3] / 3))
  for _ in 1 2 3; do
    rm -f "$screen_list"
    on_window "$1" type --delay 80 "$2"
    deadline=$((SECONDS + 30))
    until said=$(search_shows "$2"); do
      ((SECONDS < deadline)) || break
      sleep 0.3
    done
    [ -n "$said" ] || { xdotool key Return && return; }
    # A BackSpace for each byte: more than the search holds does nothing while it is open. With no search open,
    # which is when nothing came, the stage would take the key for its own.
    shown=$(awk -F'\t' '$1 == "text" && $7 ~ /_$/ { print $7; exit }' "$screen_list" 2>/dev/null) || true
    [ -z "$shown" ] || xdotool key --delay 40 --repeat "$(printf %s "$shown" | wc -c)" BackSpace
  done
  fail "the player's search did not take \"$2\" in three tries: $said"
}

# What the windows of Windows programs whose title begins with TITLE show, as Windows reports them, one control a
# line (window_texts.cpp, made on first use): `window_texts TITLE`
window_texts() {
  local tool=$HOME/window_texts.exe
  [ -x "$tool" ] || x86_64-w64-mingw32-g++-posix -std=c++20 -O2 -static -mwindows -o "$tool" \
    "$e2e_folder/../windows/window_texts.cpp" || fail "the reader of windows could not be built"
  timeout 60 wine "$tool" "$1" </dev/null | tr -d '\r'
}
# The name box of Windows' own file dialog whose title begins with TITLE holds TEXT: `dialog_holds TITLE TEXT`
dialog_holds() {
  local held
  held=$(window_texts "$1" | awk '$1 == "control" && $6 == "Edit"' | sed -n 1p | cut -d' ' -f8-)
  [ "$held" = "$2" ] || { echo "its name box holds \"$held\"" && return 1; }
}
# Types TEXT into the name box of Windows' own file dialog whose title begins with TITLE, as a host types a path
# there, and waits until the box holds it: `type_into_dialog TITLE TEXT`. On a loaded machine Wine has lost or
# garbled letters that xdotool types by lending them a key of the layout, so a box that holds anything else is
# emptied and typed into again, three times at most.
type_into_dialog() {
  local said deadline
  for _ in 1 2 3; do
    on_window "$(shown_window "$1")" key End shift+Home BackSpace
    xdotool type --delay 80 "$2"
    deadline=$((SECONDS + 30))
    until said=$(dialog_holds "$1" "$2"); do
      ((SECONDS < deadline)) || break
      sleep 0.5
    done
    [ -n "$said" ] || return 0
  done
  fail "the dialog \"$1\" did not take \"$2\" in three tries: $said"
}

# A failure keeps besides (`keep_evidence`) the windows as Windows and the X server have them, and the threads of
# the suite's programs in this check's Wine, also of those started from the Start menu, which are no children of
# the script, with where each thread is.
keep_more_evidence() {
  local pid
  [ ! -x "$HOME/window_texts.exe" ] || timeout 60 wine "$HOME/window_texts.exe" "" </dev/null >"$1/windows.txt"
  xwininfo -root -tree >"$1/x-windows.txt"
  for pid in $(pgrep -u "$(id -u)" -f '[Zz][Oo][Vv].*\.exe'); do
    grep -qzxF "WINEPREFIX=$WINEPREFIX" "/proc/$pid/environ" 2>/dev/null || continue
    ps -L -o tid,ni,pcpu,stat,wchan:32,comm -p "$pid" >"$1/windows-program-$pid.txt"
    timeout 60 gdb -p "$pid" -batch -ex 'thread apply all bt' >>"$1/windows-program-$pid.txt" 2>&1
  done
}

# What the player keeps is whole: its settings and show read as JSON, its catalogue passes SQLite's check.
is_whole() {
  local file
  for file in "$data/config.json" "$data/session.json"; do
    [ ! -e "$file" ] || python3 -c 'import json, sys; json.load(open(sys.argv[1], encoding="utf-8"))' "$file" 2>/dev/null ||
      { echo "$file does not read as JSON" && return 1; }
  done
  [ "$(sqlite3 -readonly "$data/songs.dat" 'pragma integrity_check' 2>&1)" = ok ] ||
    { echo "the catalogue fails its check" && return 1; }
}

# Closes a window by its title and waits for the program to end. A Windows program's end is Wine's, which
# outlives the process that started it: `close_and_wait TITLE [PID]`. The player takes its mark of a run under
# way (`running.txt`) away once its window has closed and all is saved; a mark left means that its run did not
# end, also in a process that the script did not start (one started again after its renderer failed, or from the
# Start menu). Given the program's process, started by the script, it fails when that ended with an error; but all
# that is left after the run is Wine's end of the process, in which Wine's own threads were seen to crash now and
# then under load, which ends the process by a signal: that is said, and passes where what the player keeps is
# whole.
close_and_wait() {
  close_window "$1"
  # The lite player answers the first Alt+F4 by asking whether to close; a second one closes it.
  if ! timeout 20 wineserver -w; then
    xdotool search --name "$1" >/dev/null 2>&1 && xdotool key alt+F4
    timeout $patience wineserver -w || fail "Wine's programs did not end within $patience s of $1 being closed"
  fi
  [ ! -e "$data/running.txt" ] || fail "$1 did not end its run: its mark of a run under way is left"
  [ -n "${2:-}" ] || return 0
  local code=0 whole
  wait "$2" || code=$?
  ((code != 0)) || return 0
  ((code > 128)) || fail "$1 ended its run, then its process ended with code $code"
  whole=$(is_whole) || fail "Wine's end of $1's process crashed (SIG$(kill -l $((code - 128)))), and $whole"
  echo "Wine's end of $1's process crashed (SIG$(kill -l $((code - 128)))) after its run had ended; all it keeps is whole"
}
