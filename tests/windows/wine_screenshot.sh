#!/usr/bin/env bash
# The same moment of the same song in the player built for Linux and in the one built for Windows under Wine, on
# one screen and in windows of one size: a Thai test song in mid-wipe, in Thai and then in English, and in the lite
# player in Thai. Each player is
# stopped and then stepped to the moment by its own keys, so that no clock decides what is seen. Then the tools'
# windows as they open, the two converters in Thai and the lyric painter in Thai and in English. The two pictures
# of each window's inside, and the players' bands of lyrics, must agree by their structural likeness (SSIM, which
# forgives a few pixels of type drawn otherwise, and not a stage or lyrics that are missing, moved or wrongly
# coloured); the pictures and their difference are kept in FOLDER for a look:
#   wine_screenshot.sh LINUX_BUILD WINDOWS_BUILD FOLDER    (under scripts/headless, which gives the Linux player
#                                                           its sound server)
set -euo pipefail
linux=$(realpath "$1") windows=$(realpath "$2") shots=$(realpath -m "$3")
source "$(dirname "$0")/wine_tools.sh"
# The players list nothing of what they show here: the Linux ones would take the list's Windows name for a file of
# their working folder.
unset ZOV_SCREEN_LIST
mkdir -p "$shots"

song=ZOVTEST3  # "ยินดีต้อนรับสู่เวทีนี้" is sung from 5 s to 9 s, at 96 beats a minute
size=(1200 760)
# Measured alike at 0.998 and more, the lyrics' band at 0.994 and more; a stage three pixels off gives 0.87 and 0.71,
# the lyrics missing 0.95 and 0.79.
least_likeness=0.97

# What the show file of a data folder says, when it matches: `show_says FOLDER PATTERN`
show_says() {
  grep -qE "$2" "$1/session.json" 2>/dev/null && return
  echo "the show file holds: $(head -c 400 "$1/session.json" 2>&1)"
  return 1
}

# Puts a window at the screen's corner in the common size, and says whether it has that size. A window that has
# just come may still be given its own size after that, so it is asked again until it keeps this one, and its
# inside is given a moment to be laid out anew: `sized WINDOW`
sized() {
  local geometry
  read -ra geometry <<<"$(geometry_of "$1")"
  [ "${geometry[2]}x${geometry[3]}" = "${size[0]}x${size[1]}" ] && return
  xdotool windowmove --sync "$1" 0 0 windowsize --sync "$1" "${size[@]}"
  sleep 1
  echo "the window is ${geometry[2]}x${geometry[3]}, not ${size[0]}x${size[1]}"
  return 1
}

# Takes the inside of a window, in the common size, into $shots/NAME.png, from where the X server has it: xdotool's
# place of a framed window lies the title bar's height below it. `photograph_inside WINDOW NAME`
photograph_inside() {
  local x y
  read -r x y < <(xwininfo -id "$1" |
    awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF } END { print x, y }')
  ffmpeg -loglevel error -y -f x11grab -draw_mouse 0 -video_size "${size[0]}x${size[1]}" -i "$DISPLAY+$x,$y" \
    -frames:v 1 "$shots/$2.png"
}

# Stops the song, which puts it at its start, and waits for the show file to say so. Stop leaves a stopped song
# where it is, so a key that a busy window let pass is pressed again, once the file has had time to tell of the
# one before: `stopped FOLDER`
stopped() {
  local deadline=$((SECONDS + patience)) pressed_at=-10
  until show_says "$1" '"song":\{.*"pos":0\.0,.*"playing":false' >/dev/null; do
    ((SECONDS < deadline)) || fail "the song did not stop at its start within $patience s: $(show_says "$1" ^$)"
    if ((SECONDS - pressed_at >= 8)); then
      xdotool key F7
      pressed_at=$SECONDS
    fi
    sleep 0.2
  done
}

# Starts a player on the song in a window of the common size at the screen's corner, stops it, which puts it at
# its start, and puts it at the moment from there by the player's own steps, each seen in the show file before
# the next: 5 s on, then a bar (2.5 s) on, into the wipe of "ต้อนรับ". Then photographs its still inside:
# `photograph DATA_FOLDER NAME LANGUAGE PLAYER...`
photograph() {
  local folder=$1 name=$2 language=$3 window geometry
  rm -rf "$folder" && mkdir -p "$folder"
  printf '{"tour_done": true, "language": "%s"}\n' "$language" >"$folder/config.json"
  "${@:4}" "$song" &>"$HOME/$name.log" &
  own $!
  await window_of 'ZOVELTA KARAOKE'
  window=$(window_of 'ZOVELTA KARAOKE')
  await sized "$window"
  # Under way: a song stopped while it is still being made ready may count as ended.
  await show_says "$folder" '"pos":[1-9][0-9.]*,.*"playing":true'
  # Wine's window takes keys once clicked inside, at `focus` within it, where nothing answers a click. The window manager may still move a window that has just come, so where it is is read
  # afresh before each use.
  read -ra geometry <<<"$(geometry_of "$window")"
  click_at $((geometry[0] + focus[0])) $((geometry[1] + focus[1]))
  stopped "$folder"
  xdotool key ctrl+Right
  await show_says "$folder" '"pos":5\.0,'
  xdotool key F9
  await show_says "$folder" '"pos":7\.5,.*"playing":false'
  xdotool mousemove 0 "$((size[1] + 20))"  # no hovered button
  sleep 1
  await sized "$window"
  photograph_inside "$window" "$name"
}

# The SSIM of the two pictures of a name, through a filter that crops both alike: `likeness NAME FILTER`
likeness() {
  ffmpeg -i "$shots/linux-$1.png" -i "$shots/wine-$1.png" -lavfi "[0]$2[a];[1]$2[b];[a][b]ssim" -f null - 2>&1 |
    sed -n 's/.*SSIM .* All:\([0-9.]*\).*/\1/p'
}
# Their difference, four times as bright, for a look: `difference NAME`
difference() {
  ffmpeg -loglevel error -y -i "$shots/linux-$1.png" -i "$shots/wine-$1.png" \
    -lavfi "[0]format=gbrp[a];[1]format=gbrp[b];[a][b]blend=all_mode=difference,lutrgb=r=4*val:g=4*val:b=4*val" \
    "$shots/difference-$1.png"
}

# The full player's bar, between the clock and the buttons; the lite player's stage, above its bar.
focus=(355 $((size[1] - 55)))
for language in Thai English lite-Thai; do
  player=zov_karaoke
  if [ "$language" = lite-Thai ]; then
    player=zov_karaoke_lite focus=($((size[0] / 2)) $((size[1] / 3)))
  fi
  photograph "$XDG_DATA_HOME/zov-karaoke/data" "linux-$language" "${language#lite-}" "$linux/bin/$player"
  close_window 'ZOVELTA KARAOKE'
  ended "${owned[-1]}" "the Linux player"
  photograph "$data" "wine-$language" "${language#lite-}" "$wine_run" "$windows/bin/$player.exe"
  close_and_wait 'ZOVELTA KARAOKE' "${owned[-1]}"
  likeness=$(likeness "$language" null)
  lyrics_likeness=$(likeness "$language" "crop=iw:ih/4:0:ih*3/10")
  difference "$language"
  echo "In $language the Windows $player under Wine draws the stage as the Linux one does, SSIM ${likeness:-unmeasured}" \
    "(${lyrics_likeness:-unmeasured} in the lyrics' band)"
  for measure in "${likeness:-0}" "${lyrics_likeness:-0}"; do
    awk -v s="$measure" -v least=$least_likeness 'BEGIN { exit !(s >= least) }' ||
      fail "in $language the two $player pictures are too unlike: SSIM $measure, $least_likeness the least"
  done
done

# The tools' windows as they open on a user who has not used them yet, in both builds and in one size, the one the
# Linux build's opens in: the song converter and the SoundFont converter, which speak Thai only, and the lyric
# painter in Thai and in English. Whole windows must agree as the players' do.
#   photograph_tool NAME TITLE BUTTON PROGRAM...    (BUTTON: the painter's language to click, or nothing)
photograph_tool() {
  local name=$1 title=$2 window geometry class
  "${@:4}" &>"$HOME/$name.log" &
  own $!
  await window_of "$title"
  window=$(window_of "$title")
  # The window of the build asked for: Wine names a window's class after the program's file.
  class=$(xprop -id "$window" WM_CLASS)
  [[ ($name == wine-* && $class == *'.exe"'*) || ($name == linux-* && $class != *.exe*) ]] ||
    fail "$name: the window called $title is another build's: $class"
  if [ -z "${size[*]}" ]; then
    sleep 2  # the window manager may still place a window that has just come
    read -ra geometry <<<"$(geometry_of "$window")"
    size=("${geometry[2]}" "${geometry[3]}")
  fi
  await sized "$window"
  if [ -n "$3" ]; then
    find_text "$window" "$3" 0 0 "${size[0]}" 120
    click_at $text_at
    # Photographed once a frame has taken the click: the steps' row speaks the language clicked.
    find_text "$window" "Song file" 0 0 "${size[0]}" 160
  fi
  xdotool mousemove 0 "$((size[1] + 20))"  # no hovered button
  sleep 2
  await sized "$window"
  photograph_inside "$window" "$name"
  close_window "$title"
}
tools=("song-converter|ZOV Song|ZOV_Song_Dodoveroz|" "soundfont-converter|ZOV SoundFont|ZOV_SoundFont_Dodoveroz|"
  "painter-Thai|ZOV Lyric Painter|ZOV_Lyric_Painter|" "painter-English|ZOV Lyric Painter|ZOV_Lyric_Painter|English")
for tool in "${tools[@]}"; do
  IFS='|' read -r name title program button <<<"$tool"
  size=()
  photograph_tool "linux-$name" "$title" "$button" "$linux/bin/$program"
  ended "${owned[-1]}" "the Linux $title"
  photograph_tool "wine-$name" "$title" "$button" "$wine_run" "$windows/bin/$program.exe"
  timeout $patience wineserver -w || fail "Wine's programs did not end within $patience s of $title being closed"
  likeness=$(likeness "$name" null)
  difference "$name"
  echo "The Windows $title under Wine ($name) draws its window as the Linux one does, SSIM ${likeness:-unmeasured}"
  awk -v s="${likeness:-0}" -v least=$least_likeness 'BEGIN { exit !(s >= least) }' ||
    fail "$name: the two builds' windows are too unlike: SSIM ${likeness:-unmeasured}, $least_likeness the least"
done
