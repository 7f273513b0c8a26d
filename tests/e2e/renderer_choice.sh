#!/usr/bin/env bash
# The renderer the player draws with: Vulkan on a new PC, OpenGL in a new process with the same arguments when
# Vulkan cannot open the window, and OpenGL after a start that died before its window showed.
set -euo pipefail
player=$1

source "$(dirname "$0")/show_tools.sh"
# The player that started itself again is no child of this script's: it is ended by its number.
restarted=
trap 'end_owned; [ -z "$restarted" ] || kill "$restarted" 2>/dev/null || true' EXIT

marker_gone() { [ ! -e "$data/gpu_starting" ] || { echo "the marker is still there" && return 1; }; }
# Mesa's Vulkan drivers are libvulkan_<name>.so; its OpenGL ones are not.
draws_through_vulkan() { grep -q 'libvulkan_[a-z]*\.so' "/proc/$1/maps"; }
window_pid() { xdotool getwindowpid "$(window_of 'ZOVELTA KARAOKE')"; }
gone() { [ ! -d "/proc/$1" ] || [[ $(ps -o stat= -p "$1") == Z* ]] || { echo "$1 still runs" && return 1; }; }

# A first start: Vulkan, and the marker taken away once the window has shown.
"$player" &
own $!
first=$!
await window_of 'ZOVELTA KARAOKE'
await marker_gone
draws_through_vulkan $first || fail "the first start draws through another renderer: $(grep -o 'lib[a-z_]*\(GL\|vulkan\)[a-z_]*\.so' "/proc/$first/maps" | sort -u | tr '\n' ' ')"
[ ! -e "$data/gpu_mode.txt" ] || fail "a start that worked stored a mode: $(cat "$data/gpu_mode.txt")"
close_window 'ZOVELTA KARAOKE'
ended $first "the player through Vulkan"

# Without a Vulkan driver the window cannot open: the next mode is stored, and a new player starts with the same
# arguments, while the first one ends without a word.
VK_ICD_FILENAMES=/nonexistent/driver.json "$player" --device system ZOVTEST5 &
own $!
ended $! "the player that could not open its window"
await window_of 'ZOVELTA KARAOKE'
restarted=$(window_pid)
expect "the restart's arguments" "$(tr '\0' ' ' <"/proc/$restarted/cmdline")" "$player --device system ZOVTEST5 "
expect "the mode stored" "$(cat "$data/gpu_mode.txt")" 2
grep -q "Vulkan did not open (Vulkan: .*): trying OpenGL" "$data/gpu.log" ||
  fail "gpu.log says: $(cat "$data/gpu.log")"
await marker_gone
! draws_through_vulkan "$restarted" || fail "the restarted player still draws through Vulkan"
close_window 'ZOVELTA KARAOKE'
await gone "$restarted"
restarted=

# A start that died before its window showed leaves the marker: the next one moves on to OpenGL by itself.
rm "$data/gpu_mode.txt" "$data/gpu.log"
printf Vulkan >"$data/gpu_starting"
"$player" &
own $!
second=$!
await window_of 'ZOVELTA KARAOKE'
await marker_gone
expect "the mode stored after a crash" "$(cat "$data/gpu_mode.txt")" 2
grep -q "the last start with Vulkan crashed before the window showed: trying OpenGL" "$data/gpu.log" ||
  fail "gpu.log says: $(cat "$data/gpu.log")"
! draws_through_vulkan $second || fail "the start after a crash still draws through Vulkan"
close_window 'ZOVELTA KARAOKE'
ended $second "the player through OpenGL"
