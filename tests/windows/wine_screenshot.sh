#!/usr/bin/env bash
# The same moment of the same song in the player built for Linux and in the one built for Windows under Wine, on
# one screen and in windows of one size: a Thai test song in mid-wipe, in Thai and then in English. The two
# pictures of the window's inside, and their bands of lyrics, must agree by their structural likeness (SSIM, which
# forgives a wipe some frames apart and a few pixels of type drawn otherwise, and not a stage or lyrics that are
# missing, moved or wrongly coloured); the pictures and their difference are kept in FOLDER for a look:
#   wine_screenshot.sh LINUX_BUILD WINDOWS_BUILD FOLDER    (under scripts/headless, which gives the Linux player
#                                                           its sound server)
set -euo pipefail
linux=$(realpath "$1") windows=$(realpath "$2") shots=$(realpath -m "$3")
source "$(dirname "$0")/wine_tools.sh"
mkdir -p "$shots"

song=ZOVTEST3  # "ยินดีต้อนรับสู่เวทีนี้" is sung from 5 s to 9 s
moment=8.0     # seconds into the song, by the show file: the wipe is inside "สู่"
size=(1200 760)
# Measured alike at 0.998 and more, the lyrics' band at 0.994 and more; a stage three pixels off gives 0.87 and 0.71,
# the lyrics missing 0.95 and 0.79.
least_likeness=0.97

# Starts a player on the song in a window of the common size at the screen's corner, and photographs its inside
# at the moment: `photograph DATA_FOLDER NAME LANGUAGE PLAYER...`. The show file gives the song's position every
# few seconds; the last one before the moment, with the time since the file was written, sets the wait.
photograph() {
  local folder=$1 name=$2 language=$3 window geometry pos last= wait_for deadline
  rm -rf "$folder" && mkdir -p "$folder"
  printf '{"tour_done": true, "language": "%s"}\n' "$language" >"$folder/config.json"
  "${@:4}" "$song" &>"$HOME/$name.log" &
  own $!
  await window_of 'ZOVELTA KARAOKE'
  window=$(window_of 'ZOVELTA KARAOKE')
  xdotool windowmove --sync "$window" 0 0 windowsize --sync "$window" "${size[@]}"
  position() { grep -o '"pos":[0-9.]*' "$folder/session.json" 2>/dev/null | cut -d: -f2; }
  deadline=$((SECONDS + patience))
  while :; do
    ((SECONDS < deadline)) || fail "the $name player's song did not reach $moment s within $patience s: at ${pos:-none}"
    pos=$(position || true)
    if [ -n "$pos" ] && [ "$pos" != "$last" ] && [ "$pos" != 0.0 ]; then
      last=$pos
      wait_for=$(awk -v at="$pos" -v moment="$moment" -v written="$(stat -c %.3Y "$folder/session.json")" \
        -v now="$(date +%s.%N)" 'BEGIN { print moment - at - (now - written) }')
      awk -v w="$wait_for" 'BEGIN { exit !(w < 0) }' && fail "the $name player's song passed $moment s unseen"
      awk -v w="$wait_for" 'BEGIN { exit !(w < 3.5) }' && break
    fi
    sleep 0.05
  done
  xdotool mousemove 0 "$((size[1] + 20))"  # no hovered button
  sleep "$wait_for"
  read -ra geometry <<<"$(geometry_of "$window")"
  expect "the $name window's size" "${geometry[2]}x${geometry[3]}" "${size[0]}x${size[1]}"
  ffmpeg -loglevel error -y -f x11grab -draw_mouse 0 -video_size "${size[0]}x${size[1]}" \
    -i "$DISPLAY+${geometry[0]},${geometry[1]}" -frames:v 1 "$shots/$name.png"
}

# The SSIM of the two pictures in a language, through a filter that crops both alike: `likeness LANGUAGE FILTER`
likeness() {
  ffmpeg -i "$shots/linux-$1.png" -i "$shots/wine-$1.png" -lavfi "[0]$2[a];[1]$2[b];[a][b]ssim" -f null - 2>&1 |
    sed -n 's/.*SSIM .* All:\([0-9.]*\).*/\1/p'
}

for language in Thai English; do
  photograph "$XDG_DATA_HOME/zov-karaoke/data" "linux-$language" $language "$linux/bin/zov_karaoke"
  close_window 'ZOVELTA KARAOKE'
  ended "${owned[-1]}" "the Linux player"
  photograph "$data" "wine-$language" $language "$wine_run" "$windows/bin/zov_karaoke.exe"
  close_and_wait 'ZOVELTA KARAOKE'
  likeness=$(likeness "$language" null)
  lyrics_likeness=$(likeness "$language" "crop=iw:ih/4:0:ih*3/10")
  ffmpeg -loglevel error -y -i "$shots/linux-$language.png" -i "$shots/wine-$language.png" \
    -lavfi "[0]format=gbrp[a];[1]format=gbrp[b];[a][b]blend=all_mode=difference,lutrgb=r=4*val:g=4*val:b=4*val" \
    "$shots/difference-$language.png"
  echo "In $language the Windows player under Wine draws the stage as the Linux one does, SSIM ${likeness:-unmeasured}" \
    "(${lyrics_likeness:-unmeasured} in the lyrics' band)"
  for measure in "${likeness:-0}" "${lyrics_likeness:-0}"; do
    awk -v s="$measure" -v least=$least_likeness 'BEGIN { exit !(s >= least) }' ||
      fail "in $language the two players' pictures are too unlike: SSIM $measure, $least_likeness the least"
  done
done
