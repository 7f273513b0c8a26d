# What the end-to-end scripts share: checks that wait for a condition, and eyes and ears on the screen and the
# sound device. Sourced, never run.

# The player's data folder, in the home folder that the script is given.
data=${XDG_DATA_HOME:-$HOME/.local/share}/zov-karaoke/data

# A failure keeps what the script's programs showed and knew at that moment (`keep_evidence`), so that one seen
# once on a loaded machine can be read afterwards.
fail() {
  echo "FAILED: $1" >&2
  keep_evidence
  exit 1
}

# Into a folder of its own below $ZOV_EVIDENCE (or ./failed, where the script began: a script that goes into its home
# folder would see the evidence go with it): the screen and the player's list of what it shows, the player's files,
# reports and catalogue, the sound server's connections and log, the load of the machine and, for each program of the
# script's still running, its threads and where each of them is.
evidence=${ZOV_EVIDENCE:-$PWD/failed}
keep_evidence() {
  local kept
  kept=$evidence/$(basename "$0" .sh)-$(date +%Y%m%d-%H%M%S)-$$
  mkdir -p "$kept" || return 0
  (
    set +e
    read -r width height < <(xdotool getdisplaygeometry)
    timeout 20 ffmpeg -loglevel error -f x11grab -video_size "${width}x$height" -i "$DISPLAY" -frames:v 1 \
      "$kept/screen.png"
    for file in "${data:-}"/*.json "${data:-}"/*.log "${data:-}"/songs.dat; do
      [ -z "${data:-}" ] || [ ! -e "$file" ] || cp -a "$file" "$kept/"
    done
    [ -z "${data:-}" ] || [ ! -d "$data/reports" ] || cp -a "$data/reports" "$kept/"
    [ ! -e "$HOME/heard.wav" ] || cp "$HOME/heard.wav" "$kept/"
    # A Windows program's checks name it in Windows' way, and keep its own name in `screen_list`.
    [ ! -s "${screen_list:-${ZOV_SCREEN_LIST:-}}" ] || cp "${screen_list:-$ZOV_SCREEN_LIST}" "$kept/screen.txt"
    jack_ports -c >"$kept/connections.txt"
    [ -z "${ZOV_SOUND_SERVER_LOG:-}" ] || cp "$ZOV_SOUND_SERVER_LOG" "$kept/sound-server.log"
    { uptime && ps -eo pid,ni,pcpu,stat,comm --sort=-pcpu | sed -n 1,20p; } >"$kept/load.txt"
    for pid in "${owned[@]}"; do
      is_ours "$pid" || continue
      ps -L -o tid,ni,pcpu,stat,wchan:32,comm -p "$pid" >"$kept/threads-$pid.txt"
      timeout 60 gdb -p "$pid" -batch -ex 'thread apply all bt' >>"$kept/threads-$pid.txt" 2>&1
    done
    # What a kind of check knows besides, where it has more to tell: `keep_more_evidence FOLDER`
    ! declare -F keep_more_evidence >/dev/null || keep_more_evidence "$kept"
  ) 2>>"$kept/errors.txt"
  echo "What was seen and known then is kept in $kept" >&2
}

# What a script starts in the background ends with it, however the script ends: `own PID...` hands them over.
# Each is asked to end (and woken, if it was stopped, to hear it), and one that is still there five seconds later
# is stopped for good. Only the script's
# own children are touched, since the checks that run beside it share the machine.
owned=()
own() { owned+=("$@"); }
is_ours() { [ "$(ps -o ppid= -p "$1" 2>/dev/null | tr -d ' ')" = $$ ]; }
end_owned() {
  local pid ours=()
  for pid in "${owned[@]}"; do is_ours "$pid" && ours+=("$pid"); done
  ((${#ours[@]})) || return 0
  kill "${ours[@]}" 2>/dev/null || true
  kill -CONT "${ours[@]}" 2>/dev/null || true
  (
    sleep 5
    for pid in "${ours[@]}"; do is_ours "$pid" && kill -KILL "$pid" 2>/dev/null; done
  ) &
  local stopper=$!
  wait "${ours[@]}" 2>/dev/null || true
  kill "$stopper" 2>/dev/null || true
}
trap end_owned EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
# A command of the script's own that fails where the script tests nothing ends it: it says which, and keeps what was
# seen, so that no check ends without a word.
trap 'echo "FAILED: \"$BASH_COMMAND\" ended with $? at line $LINENO of ${0##*/}" >&2 && keep_evidence' ERR
expect() { [ "$2" = "$3" ] || fail "$1: \"$2\" is not \"$3\""; }
# Runs a check until it passes, for up to two minutes: long enough for a loaded machine. One that never passes is
# told of with what it said the last time, so a check says what it saw.
patience=120 # seconds
await() {
  local deadline=$((SECONDS + patience)) said
  until said=$("$@" 2>&1); do
    ((SECONDS < deadline)) || fail "waited $patience s in vain for $*; it last said: ${said:-nothing}"
    sleep 0.2
  done
}

# Starts $player with ARGS on SETTINGS as its config.json and waits for its window, left in `window`:
# `start_player SETTINGS [ARGS...]`
start_player() {
  mkdir -p "$data"
  echo "$1" >"$data/config.json"
  "$player" "${@:2}" &
  own $!
  await_window
}

# The whole screen into $shots/NAME, or $HOME/NAME when the script keeps no pictures: `shot NAME`
shot() {
  ffmpeg -loglevel error -y -f x11grab -video_size "$(xdpyinfo | awk '/dimensions/ { print $2 }')" \
    -i "$DISPLAY" -frames:v 1 "${shots:-$HOME}/$1"
}

# Waits for a program of the script's to end, and fails when it does not end within two minutes or ends with an
# error: `ended PID WHAT`.
ended() {
  local deadline=$((SECONDS + patience)) again_at=$((SECONDS + 20)) code=0
  while [ -d "/proc/$1" ] && [[ $(ps -o stat= -p "$1") != Z* ]]; do
    if [ -n "${closed_window:-}" ] && ((SECONDS >= again_at)); then
      close_again "$1" "$2"
      closed_window=
    fi
    ((SECONDS < deadline)) ||
      fail "$2 did not end within $patience s: $(ps -o stat=,wchan:32= -p "$1"), threads $(ls /proc/"$1"/task |
        wc -l), windows shown $(xdotool search --onlyvisible --pid "$1" 2>/dev/null | wc -l)"
    sleep 0.2
  done
  wait "$1" || code=$?
  ((code == 0)) || fail "$2 ended with code $code"
}

# What a script's `query` answers to a question, or else what it answered instead: `answers VALUE SQL`.
answers() {
  local answer
  answer=$(query "$2" 2>&1) || true
  [ "$answer" = "$1" ] || { echo "\"$2\" gives \"$answer\"" && return 1; }
}
# The show that the player keeps in $data matches an extended regular expression, or else its start is said.
show_matches() {
  grep -qE "$1" "$data/session.json" 2>/dev/null && return
  echo "the show file holds: $(head -c 400 "$data/session.json" 2>&1)"
  return 1
}

# xdotool's `mousemove --sync` to where the pointer already is waits some 15 s for a move that never comes, and
# what follows it in the same call, a click most often, comes that late: a button clicked again where the pointer
# rested seemed to do nothing. Such a move is made without waiting, by the scripts' every call of xdotool and in
# `on_window`: `unstalled ARG...` leaves the arguments to give xdotool in `steps`.
unstalled() {
  steps=("$@")
  [[ " $* " == *" mousemove --sync "* ]] || return 0
  local x y
  # Read from a command's output, not a process's: that would take the place of the script's last background
  # program in `$!`, which the checks wait on.
  read -r x y <<<"$(command xdotool getmouselocation --shell |
    awk -F= '$1 == "X" { x = $2 } $1 == "Y" { y = $2 } END { print x, y }')"
  steps=()
  while (($#)); do
    if [ "$1" = mousemove ] && [ "${2:-}" = --sync ] && [[ ${3:-} =~ ^[0-9]+$ && ${4:-} =~ ^[0-9]+$ ]]; then
      if [ "$3 $4" = "$x $y" ]; then steps+=(mousemove "$3" "$4"); else steps+=(mousemove --sync "$3" "$4"); fi
      x=$3 y=$4
      shift 4
    elif [ "$1" = mousemove ] && [[ ${2:-} =~ ^[0-9]+$ && ${3:-} =~ ^[0-9]+$ ]]; then
      steps+=(mousemove "$2" "$3")
      x=$2 y=$3
      shift 3
    else
      steps+=("$1")
      shift
    fi
  done
}
xdotool() {
  local steps
  unstalled "$@"
  command xdotool "${steps[@]}"
}

# Brings a window to the front, with the keyboard, and then does what xdotool is told after it:
# `on_window WINDOW [COMMAND...]`. A window that is still being mapped is passed over by the window manager, which
# may also drop a request that comes while it is busy: the window is waited for until it shows, and asked for
# again until it has the keyboard, for up to two minutes.
on_window() {
  local steps deadline=$((SECONDS + patience))
  [ -n "$1" ] || fail "no window was given to bring to the front"
  unstalled "${@:2}"
  until has_keyboard "$1" >/dev/null; do
    ((SECONDS < deadline)) || fail "the window $1 did not come to the front within $patience s: $(has_keyboard "$1")"
    if is_viewable "$1" >/dev/null; then
      timeout 20 xdotool windowactivate --sync "$1" 2>/dev/null || true
    else
      sleep 0.2
    fi
  done
  ((${#steps[@]} == 0)) || command xdotool "${steps[@]}"
}
is_viewable() {
  local state
  state=$(xwininfo -id "$1" 2>&1 | awk '/Map State:/ { print $NF }')
  [ "$state" = IsViewable ] || { echo "the window $1 is ${state:-gone}" && return 1; }
}
# Whether a window has the keyboard: the window manager has it in front, and the X server's focus is on it or
# within it.
has_keyboard() {
  local active focus
  active=$(command xdotool getactivewindow 2>/dev/null) || true
  focus=$(command xdotool getwindowfocus 2>/dev/null) || true
  if [ "$active" = "$1" ] && [ -n "$focus" ]; then
    [ "$focus" = "$1" ] && return
    grep -q "^ *$(printf '0x%x' "$focus") " < <(xwininfo -children -id "$1" 2>/dev/null) && return
  fi
  echo "in front is ${active:-none} ($(command xdotool getwindowname "${active:-0}" 2>&1)), the keyboard's is" \
    "${focus:-none}; $(is_viewable "$1" && echo "the window $1 is shown")"
  return 1
}

# The id of the first window shown with a title that holds TITLE (an extended regular expression), or a failure
# that says none is: `window_of TITLE`. A window being mapped, or mapped again, shows none for a moment, so a
# check waits for one with `await window_of TITLE`, or with `await_window`.
window_of() {
  local found
  found=$(command xdotool search --onlyvisible --name "$1" 2>/dev/null | sed -n 1p)
  [ -n "$found" ] || { echo "no window named \"$1\" shows" >&2 && return 1; }
  echo "$found"
}
# Waits for a window named TITLE, the player's unless told, and leaves it in `window`: `await_window [TITLE]`
await_window() {
  await window_of "${1:-ZOVELTA KARAOKE}"
  window=$(window_of "${1:-ZOVELTA KARAOKE}") || fail "the window named ${1:-ZOVELTA KARAOKE} went away as it showed"
}
# The same for the words of a command: `on_window "$(shown_window TITLE)" key F5`
shown_window() {
  await window_of "$1" >&2
  window_of "$1"
}
# "X Y W H" of a window's inside, on the screen.
geometry_of() {
  xdotool getwindowgeometry --shell "$1" | awk -F= '{ v[$1] = $2 } END { print v["X"], v["Y"], v["WIDTH"], v["HEIGHT"] }'
}
# The inside of $window made W x H, once the window manager has given it: `size_window W H`; `window_is_sized W H`
# says whether it is so, and asks again where it is not.
window_is_sized() {
  local inside
  read -ra inside <<<"$(geometry_of "$window")"
  [ "${inside[2]} ${inside[3]}" = "$1 $2" ] ||
    { xdotool windowsize "$window" "$1" "$2" && echo "the window is ${inside[2]} x ${inside[3]}" && return 1; }
}
size_window() {
  xdotool windowsize "$window" "$1" "$2"
  await window_is_sized "$1" "$2"
}
# The same, once the window manager has framed the window and left it in place: before that, a busy machine's
# window reads a title bar lower than it will stand, and every click given from it would land a row too low.
# `placed_geometry WINDOW` waits for that; `is_placed WINDOW` says whether it is so.
is_placed() {
  local before after
  [[ $(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null) == *=* ]] || { echo "the window has no frame yet" && return 1; }
  before=$(geometry_of "$1")
  sleep 0.5
  after=$(geometry_of "$1")
  [ "$before" = "$after" ] || { echo "the window moved from $before to $after" && return 1; }
  echo "$after"
}
placed_geometry() {
  await is_placed "$1"
  is_placed "$1" || fail "the window would not stay in place: $(is_placed "$1")"
}

# The player lists what its main window shows, with where, for these checks: one line for each text, tooltip (the
# rectangle of its control) and marked place, "KIND LEFT TOP RIGHT BOTTOM COVERED TEXT" between tabs, in pixels of
# the window's inside, COVERED 1 where a window lies over it. `widgets.py` reads it for every helper below.
export ZOV_SCREEN_LIST=$HOME/screen.txt
# Where the inside of the player's window `window` begins on the screen, "X Y", as the X server has it (xdotool's
# geometry counts the window manager's frame in once more).
window_inside() {
  xwininfo -id "$window" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
    END { print x, y }'
}
# Where a control of the player's window stands on the screen, found by its text, its hover text or its mark, as
# `widgets.py` finds it: `find_widget TEXT [NTH] [--kind KIND] [--in MARK:TEXT] [--rect]` prints its centre
# "X Y", or "X Y W H". The NTH counts from 0 among the controls that hold TEXT; --in keeps to those within the
# place marked MARK that holds TEXT, such as the mixer's strip of one instrument ("mixer-strip:Piano").
find_widget() {
  local x y
  [ -s "$ZOV_SCREEN_LIST" ] || { echo "the player has listed no control yet" && return 1; }
  read -r x y < <(window_inside)
  python3 "$e2e_folder/widgets.py" "$ZOV_SCREEN_LIST" "$x" "$y" "$@"
}
# A window is measured unseen in its first frame and may slide into place: a control counts once it stands
# still.
steady_widget() {
  local first second
  first=$(find_widget "$@") || { echo "$first" && return 1; }
  sleep 0.25
  second=$(find_widget "$@") || { echo "$second" && return 1; }
  [ "$first" = "$second" ] || { echo "it moved from $first to $second" && return 1; }
  echo "$second"
}
# The same, waited for as `await` waits: `widget_at TEXT [NTH] [OPTION...]` leaves the centre "X Y" in `widget`,
# and `widget_rect` the same with "X Y W H".
widget_at() {
  local deadline=$((SECONDS + patience))
  until widget=$(steady_widget "$@"); do
    ((SECONDS < deadline)) || fail "waited $patience s in vain for the control $*; it last said: ${widget:-nothing}"
    sleep 0.2
  done
}
widget_rect() { widget_at "$@" --rect; }
# Moves the pointer onto a control found as `widget_at` finds it, waits for a frame that shows it there, and
# clicks: `click_widget TEXT [NTH] [OPTION...]`.
click_widget() {
  widget_at "$@"
  # shellcheck disable=SC2086 # "X Y"
  on_window "$window" mousemove --sync $widget
  sleep 0.3 # a control takes a click once a frame has seen the pointer over it
  xdotool click 1
}
# The lines listed with TEXT, of a KIND or of any, in the list's order: `listed TEXT [KIND]`; it fails when there
# is none.
listed() {
  [ -s "$ZOV_SCREEN_LIST" ] || { echo "the player has listed no control yet" && return 1; }
  python3 "$e2e_folder/widgets.py" "$ZOV_SCREEN_LIST" 0 0 "$1" --lines ${2:+--kind "$2"}
}
# Whether the first line listed with TEXT shows with no window over it: `uncovered TEXT [KIND]`.
uncovered() {
  local line
  line=$(listed "$@" | sed -n 1p) || { echo "nothing listed with \"$1\"" && return 1; }
  [ "$(cut -f6 <<<"$line")" = 0 ] || { echo "covered: $line" && return 1; }
}

# The centre "X Y", on the screen, of the pixels of colour "R G B" (give or take 12 in each) in a part of the
# screen; nothing when there are fewer than MIN of them:
#   centre_of_colour X Y W H "R G B" MIN
# Only columns that hold at least a third of the tallest column's count are taken, so that thin strokes of the
# same colour elsewhere do not pull the centre away from a button.
centre_of_colour() {
  local x=$1 y=$2 w=$3 h=$4
  ffmpeg -loglevel error -f x11grab -video_size "${w}x$h" -i "$DISPLAY+$x,$y" -frames:v 1 -f rawvideo \
    -pix_fmt rgb24 - | od -An -tu1 -v -w3 |
    awk -v w="$w" -v x0="$x" -v y0="$y" -v want="$5" -v least="$6" '
      BEGIN { split(want, c, " ") }
      function near(a, b) { return a - b <= 12 && b - a <= 12 }
      near($1, c[1]) && near($2, c[2]) && near($3, c[3]) {
        i = NR - 1; px = i % w; py = int(i / w)
        if (!(px in count) || py < top[px]) top[px] = py
        if (py > low[px]) low[px] = py
        if (++count[px] > tallest) tallest = count[px]
        n++
      }
      END {
        if (n < least) { print "only " n + 0 " pixels of it" >"/dev/stderr"; exit 1 }
        for (px in count) if (count[px] * 3 >= tallest) {
          if (left == "" || px + 0 < left) left = px + 0
          if (px + 0 > right) right = px + 0
          if (upper == "" || top[px] < upper) upper = top[px]
          if (low[px] > lower) lower = low[px]
        }
        print x0 + int((left + right) / 2), y0 + int((upper + lower) / 2)
      }'
}

# How many pixels of colour "R G B" (exactly) a window shows.
pixels_of_colour() {
  local geometry
  read -ra geometry <<<"$(geometry_of "$1")"
  ffmpeg -loglevel error -f x11grab -video_size "${geometry[2]}x${geometry[3]}" \
    -i "$DISPLAY+${geometry[0]},${geometry[1]}" -frames:v 1 -f rawvideo -pix_fmt rgb24 - | od -An -tu1 -v -w3 |
    awk -v want="$2" 'BEGIN { split(want, c, " ") } $1 == c[1] && $2 == c[2] && $3 == c[3] { n++ } END { print n + 0 }'
}

click_at() { xdotool mousemove --sync "$1" "$2" click 1; }

# Clicks the middle of the pixels of a colour in part of a window, once they show; the part is given as
# "X Y W H" within the window, where a negative X or Y counts from the far side, and a W or H of 0 or less
# reaches that much short of it:
#   click_colour WINDOW X Y W H "R G B" MIN
# It leaves the spot in `clicked_at`, as "X Y" on the screen.
click_colour() {
  local window=$1 at
  find_it() {
    local geometry x y w h
    read -ra geometry <<<"$(geometry_of "$window")"
    x=$(($2 < 0 ? geometry[2] + $2 : $2)) y=$(($3 < 0 ? geometry[3] + $3 : $3))
    w=$(($4 <= 0 ? geometry[2] - x + $4 : $4)) h=$(($5 <= 0 ? geometry[3] - y + $5 : $5))
    at=$(centre_of_colour $((geometry[0] + x)) $((geometry[1] + y)) "$w" "$h" "$6" "$7") && [ -n "$at" ]
  }
  xdotool mousemove 0 0 # a hovered button changes its colour
  local deadline=$((SECONDS + 120))
  until find_it "$@" 2>"$HOME/colour.seen"; do
    ((SECONDS < deadline)) || fail "waited in vain for the colour $6 in window $window: $(cat "$HOME/colour.seen")"
    sleep 0.2
  done
  click_at $at
  clicked_at=$at
}

# The two banks that the rack checks load, the player's own first, as `first` and `second`.
rack_banks() {
  second=/usr/share/sounds/sf2/TimGM6mb.sf2
  first=/usr/share/sounds/sf3/MuseScore_General_Lite.sf3
  local bank
  for bank in "$first" "$second"; do [ -e "$bank" ] || fail "no $bank for the rack"; done
}

# jack_lsp with these arguments. Under load a sound server may answer a new client too late and turn it away
# (status 0x21) while it runs on; it is asked again, twice, before that is taken as its word.
jack_ports() {
  local tries=1 said
  until said=$(timeout 10 jack_lsp "$@" 2>"$HOME/jack_ports.said"); do
    ((tries++ < 3)) || { cat "$HOME/jack_ports.said" >&2 && return 1; }
    sleep 2
  done
  printf '%s\n' "$said"
}

# A second of what the player sends to an output, the first by default, loud enough to be music. JACK's tools
# are given a few seconds each: a client that closes while another joins the server can wait for ever:
# `is_heard [OUTPUT]`
is_heard() {
  local port output=system:playback_${1:-1}
  # The ports connected to it follow it, indented; system:playback_10 and on follow when none is.
  port=$(jack_ports -c "$output" | awk 'NR == 2 && /^ / { print $1 }')
  [ -n "$port" ] || { echo "nothing plays into $output" && return 1; }
  timeout 10 jack_rec -f "$HOME/heard.wav" -d 1 "$port" >/dev/null || { echo "$port could not be recorded" && return 1; }
  has_sound "$HOME/heard.wav"
}
# A recording or a song file with sound in it, not silence.
has_sound() {
  local loudest
  loudest=$(ffmpeg -i "$1" -af volumedetect -f null - 2>&1 | grep -o 'max_volume: .*')
  echo "${loudest:-no sound in $1}"
  grep -qE 'max_volume: -?[0-3]?[0-9]\.' <<<"$loudest"
}

# Switches the keyboard layout and waits until the window manager has taken it: until then it holds none of its
# keys, and an Alt F4 goes to the window in front, which leaves it open. A request that the window manager answers
# after the switch, a new count of desktops, tells when: `set_layout LAYOUT`
set_layout() {
  local desktops
  setxkbmap "$1" || fail "no $1 keyboard layout"
  desktops=$(($(xdotool get_num_desktops) % 8 + 1))
  xdotool set_num_desktops "$desktops"
  await has_desktops "$desktops"
}
has_desktops() {
  local count
  count=$(xdotool get_num_desktops)
  [ "$count" = "$1" ] || { echo "the window manager keeps $count desktops" && return 1; }
}

# Through the keyboard, not as events sent to the window, which is gone before the keys are let go.
close_window() {
  local window
  window=$(shown_window "$1")
  on_window "$window"
  xdotool key alt+F4
  closed_window=$window
}
# A busy machine's window manager has been seen to let an Alt+F4 pass without closing a window that had just
# shown. `ended PID WHAT` therefore asks once more, and says so, when the window that `close_window` closed last
# is still shown by that program 20 s later: `close_again PID WHAT`
close_again() {
  [ "$(xdotool getwindowpid "$closed_window" 2>/dev/null)" = "$1" ] || return 0
  grep -qx "$closed_window" < <(xdotool search --onlyvisible --pid "$1" 2>/dev/null) || return 0
  echo "$2 still showed its window 20 s after Alt+F4: pressed again" >&2
  timeout 30 xdotool windowactivate --sync "$closed_window" 2>/dev/null && xdotool key alt+F4 || true
}

# Begins a converter's run once its window shows: its broad orange button, pressed again while the run has not
# begun, since a loaded machine may draw the button before it takes a click. Its destination folder appears when
# the run begins: `begin_tool_run TITLE DESTINATION`
begin_tool_run() {
  local tries
  await window_of "$1"
  for tries in 1 2 3 4 5 6; do
    # Right of the logo and above the counts of the run, which share its colour.
    click_colour "$(shown_window "$1")" 100 0 0 -200 "255 176 59" 3000
    for _ in $(seq 50); do
      [ -d "$2" ] && return
      sleep 0.2
    done
  done
  fail "the $1 run did not begin"
}

# Makes an NCN library named NCN in the working folder through $bench, a song for each title, in order. A
# lyrics file is Windows-874, so a Thai title is written in it so.
ncn_songs_titled() {
  local code=100000 title
  "$bench" ncn-songs NCN $# >/dev/null
  for title in "$@"; do
    title=$(printf '%s' "$title" | iconv -f UTF-8 -t CP874)
    LC_ALL=C sed -i "1s/^[^\r]*/$title/" "NCN/Lyrics/$code.lyr"
    code=$((code + 1))
  done
}

# The scripts' folder, wherever a script goes afterwards.
e2e_folder=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# The sound server's recorder as the checks run it (bin/jack_rec) comes before the system's.
export PATH=$e2e_folder/bin:$PATH

# The system's file dialogs, stood in for by a script on the path, so that no window of the system's stands in the
# way: it notes each question in $HOME/asked and answers with what $HOME/answer holds, or as a host who closes the
# dialog while there is no such file. ANSWER, when given, is written there: `stand_in_dialogs [ANSWER]`
stand_in_dialogs() {
  mkdir -p "$HOME/stand-ins"
  [ -z "${1:-}" ] || printf '%s\n' "$1" >"$HOME/answer"
  cat >"$HOME/stand-ins/zenity" <<EOF
#!/bin/sh
printf '%s\n' "\$*" >>"$HOME/asked"
[ -e "$HOME/answer" ] || exit 1
cat "$HOME/answer"
EOF
  chmod +x "$HOME/stand-ins/zenity"
  export PATH=$HOME/stand-ins:$PATH
}

# The test songs in the player's library, and its settings as it writes them whole from SETTINGS given to the
# first start, which adds them; the show that it leaves behind is kept aside as $HOME/show.json, so that the next
# start offers none to restore: `settings_with_test_songs SETTINGS`
settings_with_test_songs() {
  start_test_song "$1"
  close_window 'ZOVELTA KARAOKE'
  ended "$pid" "the player"
  mv "$data/session.json" "$HOME/show.json"
}

# A stage-light node of the check's own on the Art-Net port, which writes a line for each packet into LOG
# (`art_net_node.py`), waited for until it listens; it ends with the script, or after SECONDS, 600 unless told:
# `art_net_node LOG [SECONDS]`
art_net_node() {
  rm -f "$1"
  python3 "$e2e_folder/art_net_node.py" "$1" "${ZOV_OWN_NETWORK:-${TMPDIR:-/tmp}/zov-art-net-turn}" "${2:-600}" &
  own $!
  await listens "$1"
}
listens() { [ -e "$1" ] || { echo "the node has not its turn on the port yet" && return 1; }; }

# Reading the screen, as a user finds an entry of a menu: the middle "X Y", on the screen, of the line of a
# window's inside that shows a text, once one does; it leaves it in `text_at`. Only a part of the window is read
# when one is given, as "X Y W H" within it, which is sooner done: `find_text WINDOW TEXT [X Y W H]`
find_text() {
  local window=$1 picture=$HOME/read.png deadline=$((SECONDS + patience))
  read_it() {
    local geometry x y w h
    read -ra geometry <<<"$(geometry_of "$window")"
    x=$((geometry[0] + ${2:-0})) y=$((geometry[1] + ${3:-0})) w=${4:-${geometry[2]}} h=${5:-${geometry[3]}}
    ffmpeg -loglevel error -y -f x11grab -video_size "${w}x$h" -i "$DISPLAY+$x,$y" -frames:v 1 "$picture" &&
      text_at=$(OMP_THREAD_LIMIT=1 python3 "$e2e_folder/screen_text.py" "$picture" "$x" "$y" "$1")
  }
  until read_it "${@:2}" 2>"$HOME/read.seen"; do
    ((SECONDS < deadline)) || fail "waited $patience s in vain for \"$2\" in window $window: $(cat "$HOME/read.seen")"
    sleep 0.2
  done
}

# Opens the settings page with Ctrl , on the section that its list names NAME, in the window `window` whose place
# `geometry` holds, and leaves in `cards_x` where the section's cards begin within it, right of the list:
# `open_settings_section NAME`
open_settings_section() {
  local nav_x
  on_window "$window" key ctrl+comma
  find_text "$window" "$1" 0 0 400 "${geometry[3]}"
  click_at $text_at
  read -r nav_x _ <<<"$text_at"
  cards_x=$((nav_x - geometry[0] + 110))
}

# All the lines read in a part of a window, "X Y W H" within it, one a line: `lines_in WINDOW X Y W H`
lines_in() {
  local geometry picture=$HOME/lines.png said
  read -ra geometry <<<"$(geometry_of "$1")"
  ffmpeg -loglevel error -y -f x11grab -video_size "$4x$5" -i "$DISPLAY+$((geometry[0] + $2)),$((geometry[1] + $3))" \
    -frames:v 1 "$picture"
  # Asked for what is never shown, the reader says all that it read.
  said=$(OMP_THREAD_LIMIT=1 python3 "$e2e_folder/screen_text.py" "$picture" 0 0 "~~~~~~" 2>&1) || true
  sed 's/.*what was read: //; s/ | /\n/g' <<<"$said"
}

# Opens the menu of a place of a window with the secondary button, goes through the submenus named and picks
# the last entry named, each found by what the menu shows: `pick_from_menu WINDOW X Y ENTRY...`, the place
# given within the window. A menu opens at the pointer and its submenus beside it, so only the part of the window
# from there on to the right, as wide as a menu and two wide submenus, is read.
pick_from_menu() {
  local window=$1 geometry entry left width
  read -ra geometry <<<"$(geometry_of "$window")"
  left=$(($2 > 40 ? $2 - 40 : 0))
  width=$((geometry[2] - left < 1000 ? geometry[2] - left : 1000))
  on_window "$window" mousemove --sync $((geometry[0] + $2)) $((geometry[1] + $3)) click 3
  for entry in "${@:4}"; do
    find_text "$window" "$entry" "$left" 0 "$width" "${geometry[3]}"
    xdotool mousemove --sync $text_at
    sleep 0.5 # a submenu opens on a rested pointer
  done
  xdotool click 1
}

# A point of the window whose place `geometry` holds ("X Y W H", as `geometry_of` gives it), given within it.
at() { echo $((geometry[0] + $1)) $((geometry[1] + $2)); }
# A drag with the first button across that window, by way of the middle: `drag FROM_X FROM_Y TO_X TO_Y`
drag() {
  xdotool mousemove $(at "$1" "$2") mousedown 1
  sleep 0.3
  xdotool mousemove $(at $((($1 + $3) / 2)) $((($2 + $4) / 2)))
  sleep 0.3
  xdotool mousemove $(at "$3" "$4")
  sleep 0.3
  xdotool mouseup 1
  sleep 0.5
}

# The port of the player's that plays into output N of the sound device: `connected_to N`
connected_to() { jack_ports -c "system:playback_$1" | sed -n '2s/^ *//p'; }

# The first port of the sound server's client CLIENT, as a tone, joins the player's capture port N, or is joined
# already: `tone_joined CLIENT N`. The player's ports are named afresh each time it opens its input again, as it
# does with its output when a stutter makes it take a longer buffer, so a check that waits on what the tone
# does calls this in its wait.
tone_joined() {
  local tone capture
  tone=$(grep -m1 "^$1:" < <(jack_ports)) || { echo "no port of $1 yet" && return 1; }
  capture=$(grep -m1 -E "^zovelta-karaoke:in[0-9]*_$2\$" < <(jack_ports)) ||
    { echo "the player has no capture port $2" && return 1; }
  grep -q "^ *$1:" < <(jack_ports -c "$capture") && return
  timeout 10 jack_connect "$tone" "$capture" || { echo "$tone could not be joined to $capture" && return 1; }
}

# Starts the player on the instrument test song, whose channels play steady parts the same each time, or on
# another test song given by its code, with CONFIG as its settings (without one or with an empty one, those
# already there), and waits until it is heard: `start_test_song [CONFIG [CODE]]`. It leaves the player in `pid`,
# its window in `window` and the window's place in `geometry`.
start_test_song() {
  mkdir -p "$data"
  [ -z "${1:-}" ] || echo "$1" >"$data/config.json"
  "$player" "${2:-ZOVTEST2}" &
  pid=$!
  own $pid
  await is_heard
  await_window
  read -ra geometry <<<"$(placed_geometry "$window")"
}
# The level in dB of bands of a recording, one for each frequency of `band_hz` (low, middle and high unless it is
# set), on one line: `band_levels FILE`.
band_hz="250 1000 4000"
band_levels() {
  local hz
  for hz in $band_hz; do
    ffmpeg -loglevel error -i "$1" -af "bandpass=f=$hz:width_type=q:w=2,astats=metadata=1,\
ametadata=print:key=lavfi.astats.Overall.RMS_level:file=-" -f null - |
      sed -n 's/^lavfi.astats.Overall.RMS_level=//p' | tail -1 | tr '\n' ' '
  done
}
# The largest difference in dB between the bands of two recordings: `bands_apart FILE FILE`.
bands_apart() {
  awk -v a="$(band_levels "$1")" -v b="$(band_levels "$2")" 'BEGIN {
    n = split(a, x); split(b, y); most = 0
    for (i = 1; i <= n; i++) { d = x[i] - y[i]; if (d < 0) d = -d; if (d > most) most = d }
    printf "%.2f\n", most }'
}
# The player's two ports that play into the first two outputs, on one line. A sound server that a loaded machine
# holds up may turn the lookup away, and a take of one side alone would be measured as both: they are looked for
# until both are found, for up to two minutes.
first_two_outputs() {
  local left right deadline=$((SECONDS + patience))
  playing_into() { jack_ports -c "system:playback_$1" | awk 'NR == 2 && /^ / { print $1 }'; }
  until left=$(playing_into 1) right=$(playing_into 2) && [ -n "$left" ] && [ -n "$right" ]; do
    ((SECONDS < deadline)) ||
      fail "waited $patience s in vain for the ports that play into the first two outputs: \"$left\" and \"$right\""
    sleep 0.2
  done
  echo "$left $right"
}
# Whether PORTS, as `first_two_outputs` gave them, still play into the first two outputs: a take that lost them on
# the way holds silence from then on. `still_the_ports PORTS`
still_the_ports() {
  local now
  now=$(first_two_outputs)
  [ "$now" = "$1" ] || { echo "the player plays through $now now, not $1" >"$HOME/rec.said" && return 1; }
}
# Six seconds of the first two outputs from the start of the song into $HOME/NAME.wav: `record_from_start NAME`.
# A player that stuttered opens its output again once nothing plays, under new names, and a recorder that came for
# the old ones is turned away: then the song starts again. The recorder runs at a higher priority, as the player's
# sound does, and a take that the busy sound server cut short, or that the recorder could not keep whole, is
# taken again, three times at most, the last kept.
record_from_start() {
  local ports try=0 cut=0 missed
  while ((try < 3)); do
    on_window "$window" key F7
    sleep 0.5
    ports=$(first_two_outputs)
    missed=$(unfinished_cycles)
    on_window "$window" key F5
    # shellcheck disable=SC2086
    if timeout 20 nice -n -10 jack_rec -B $((20 * 48000)) -f "$HOME/$1.wav" -d 6 $ports >"$HOME/rec.said" 2>&1 &&
      still_the_ports "$ports"; then
      { (($(unfinished_cycles) == missed)) && ! grep -q overruns "$HOME/rec.said"; } || ((++cut > 3)) && return
      continue
    fi
    ((++try))
    sleep 2
  done
  fail "$1 could not be recorded from $ports: $(cat "$HOME/rec.said")"
}

# Scrolls the middle of the window whose place `geometry` holds down, three notches at a time, until TEXT shows,
# and leaves its middle in `text_at`; it looks TRIES times, 12 unless told, in part of the window when one is given
# as "X Y W H" within it: `scroll_to TEXT [TRIES [X Y W H]]`
scroll_to() {
  local picture=$HOME/page.png try x=$((geometry[0] + ${3:-0})) y=$((geometry[1] + ${4:-0}))
  for try in $(seq "${2:-12}"); do
    ffmpeg -loglevel error -y -f x11grab -video_size "${5:-${geometry[2]}}x${6:-${geometry[3]}}" -i "$DISPLAY+$x,$y" \
      -frames:v 1 "$picture"
    text_at=$(OMP_THREAD_LIMIT=1 python3 "$e2e_folder/screen_text.py" "$picture" "$x" "$y" "$1" 2>"$HOME/page.seen") &&
      return
    xdotool mousemove $(at $((geometry[2] / 2)) $((geometry[3] / 2))) click --repeat 3 --delay 30 5 mousemove 0 0
    sleep 0.5
  done
  fail "\"$1\" did not show on the page scrolled down: $(cat "$HOME/page.seen")"
}

# The same for a text that the player lists as shown in its window `window` (`find_widget`), which is sooner
# looked for than read: it leaves its centre in `widget`. A text that shows in the lower third of the window is
# turned up further, so that what follows it shows too, unless the page will turn no further. A page that a
# loaded machine drew late may have been turned past the text: it is then looked for turning back up as often.
# `scroll_to_widget TEXT [TRIES]`
scroll_to_widget() {
  local try place before= x y button
  read -ra place <<<"$(geometry_of "$window")"
  for button in 5 4; do
    for try in $(seq "${2:-12}"); do
      if widget=$(steady_widget "$1" 2>&1) || { sleep 0.3 && widget=$(steady_widget "$1" 2>&1); }; then
        read -r x y <<<"$widget"
        ((button == 4 || 3 * (y - place[1]) < 2 * place[3])) || [ "$widget" = "$before" ] && return
        before=$widget
      fi
      # A page still settling after a change to what it holds is looked at twice, and again while the text
      # moves, before it is turned: else the text could be turned past unseen.
      [[ $widget == "it moved"* ]] || turn_page $button
    done
  done
  fail "\"$1\" did not show on the page turned down and back up: $widget"
}
# Three notches of the wheel in the middle of the window `window`: down with button 5, up with 4.
turn_page() {
  local middle
  read -ra middle <<<"$(geometry_of "$window")"
  xdotool mousemove $((middle[0] + middle[2] / 2)) $((middle[1] + middle[3] / 2)) click --repeat 3 --delay 30 "$1" \
    mousemove 0 0
  sleep 0.5
}
turn_page_down() { turn_page 5; }

# How many times the sound server went on without a client that had not finished its cycle in time: what that
# client would have played or heard in the cycle is missing from a take, or half written. The server says so
# either of two ways.
unfinished_cycles() {
  grep -cE 'was not finished|ProcessGraphAsyncMaster: Process error' "${ZOV_SOUND_SERVER_LOG:-/dev/null}" || true
}

# Six seconds from the start of the song of as many output pairs as PARTs are named, the first pair as
# $HOME/NAME-PART.wav, the next as the next PART's: `record_parts NAME PART...`. The recorder runs at a higher
# priority, as the player's sound does, so that a loaded machine holds it up less; a take that still missed a
# cycle, or that lost its ports on the way to a player that stuttered and opened its output again, is taken again,
# for up to two minutes.
record_parts() {
  local ports n port deadline=$((SECONDS + patience)) pair last=$((2 * ($# - 1))) missed said=nothing
  while ((SECONDS < deadline)); do
    on_window "$window" key F7
    sleep 0.5
    ports=()
    for ((n = 1; n <= last; n++)); do
      until port=$(connected_to "$n") && [ -n "$port" ]; do
        ((SECONDS < deadline)) || fail "waited $patience s in vain for the port that plays into output $n"
        sleep 0.2
      done
      ports+=("$port")
    done
    missed=$(unfinished_cycles)
    on_window "$window" key F5
    timeout 20 nice -n -10 jack_rec -f "$HOME/$1.wav" -d 6 "${ports[@]}" >"$HOME/rec.said" 2>&1 ||
      { said=$(cat "$HOME/rec.said") && sleep 2 && continue; }
    [ "$(connected_to "$last")" = "${ports[-1]}" ] || { said="the ports changed" && sleep 2 && continue; }
    (($(unfinished_cycles) == missed)) || { said="the sound server went on without a client" && continue; }
    for ((pair = 0; pair < $# - 1; pair++)); do
      ffmpeg -loglevel error -y -i "$HOME/$1.wav" -af "pan=stereo|c0=c$((2 * pair))|c1=c$((2 * pair + 1))" \
        "$HOME/$1-${@:pair + 2:1}.wav"
    done
    return
  done
  fail "$1 could not be recorded whole from ${ports[*]} in $patience s: $said"
}
# Fails unless recording CHANGED stands apart from BEFORE by at least 1 dB and three times as much as two
# unchanged takes do, as `unchanged` holds: `sounds_otherwise WHAT BEFORE CHANGED`.
sounds_otherwise() {
  local by
  by=$(bands_apart "$2" "$3")
  echo "$1: the bands $by dB apart, where two takes are $unchanged dB apart"
  awk -v u="$unchanged" -v c="$by" 'BEGIN { exit !(c >= 1 && c >= 3 * u) }' ||
    fail "$1: it sounds as before, $by dB apart, where two takes are $unchanged dB apart"
}
# Fails unless recording SAME stands apart from BEFORE by less than 1 dB, or less than twice as much as two
# unchanged takes do when `unchanged` holds more than half a decibel: `sounds_as_before WHAT BEFORE SAME`. (A
# loaded machine sets two takes of one sound a decibel apart now and then; three times that is a change.)
sounds_as_before() {
  local by limit
  by=$(bands_apart "$2" "$3")
  limit=$(awk -v u="${unchanged:-0}" 'BEGIN { print (2 * u > 1 ? 2 * u : 1) }')
  echo "$1: the bands $by dB apart (less than $limit asked)"
  awk -v c="$by" -v l="$limit" 'BEGIN { exit !(c < l) }' || fail "$1: it sounds otherwise, $by dB apart"
}

# The states that the window manager keeps for a window, such as FULLSCREEN or MAXIMIZED_VERT: `wm_states WINDOW`
wm_states() { xprop -id "$1" _NET_WM_STATE | sed 's/^[^=]*= *//; s/_NET_WM_STATE_//g'; }
is_maximised() {
  local states
  states=$(wm_states "$1")
  [[ $states == *MAXIMIZED_VERT* && $states == *MAXIMIZED_HORZ* && $states != *FULLSCREEN* ]] ||
    { echo "the window manager's states: ${states:-none}" && return 1; }
}
# Maximised, and still so three seconds later, seen every 0.3 s.
stays_maximised() {
  local i
  for i in $(seq 10); do
    is_maximised "$1" || return 1
    sleep 0.3
  done
}
is_full_screen() { [[ $(wm_states "$1") == *FULLSCREEN* ]] || { echo "states: $(wm_states "$1")" && return 1; }; }
# As mini mode shows it: a strip lower than 100 pixels.
is_strip() {
  local geometry
  read -ra geometry <<<"$(geometry_of "$1")"
  ((geometry[3] < 100)) || { echo "the window is ${geometry[2]} x ${geometry[3]}" && return 1; }
}
# The player's window, maximised by a double click on its title bar, goes full screen by F11, comes back by
# Escape, and goes through mini mode and back (Ctrl Shift M, twice): it is maximised again each time, as the host
# left it. `comes_back_maximised WINDOW`
comes_back_maximised() {
  local x y width frame
  # Where the inside of the window begins, as the X server has it (xdotool counts the frame in, once it is framed).
  read -r x y width < <(xwininfo -id "$1" |
    awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF } /Width/ { w = $NF } END { print x, y, w }')
  # Left, right, top and bottom: the title bar is the top one.
  read -ra frame <<<"$(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/^[^=]*= *//; s/,//g')"
  ((${#frame[@]} == 4 && frame[2] > 4)) || fail "the window manager gives the window no title bar: ${frame[*]:-no frame}"
  on_window "$1"
  xdotool mousemove --sync $((x + width / 2)) $((y - frame[2] / 2)) click --repeat 2 --delay 120 1
  await stays_maximised "$1"
  echo "maximised by a double click on its title bar"
  on_window "$1" key F11
  await is_full_screen "$1"
  on_window "$1" key Escape
  await stays_maximised "$1"
  echo "maximised again after full screen"
  on_window "$1" key ctrl+shift+m
  await is_strip "$1"
  on_window "$1" key ctrl+shift+m
  await stays_maximised "$1"
  echo "maximised again after mini mode"
}
