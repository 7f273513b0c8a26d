# Our FLAC encoder against the reference encoder at its level 5, on a rendered song, and that the 16-bit
# samples come back as they went in.
"$bin/zov_bench" render /usr/share/sounds/sf2/TimGM6mb.sf2 \
  /usr/share/games/openttd/baseset/openmsx/boogi_marabi_redfarn.mid song.wav >/dev/null
ffmpeg -v error -i song.wav -c:a pcm_s16le song16.wav
ours=$(cpu_seconds "$bin/zov_bench" flac song16.wav ours.flac)
peer=$(cpu_seconds flac -5 -s -o peer.flac song16.wav)
ratio "flac: processor time" "$ours" "$peer" 3.0
# A file that the reference decoder refuses, or whose samples differ, counts as one fault.
faults=0
flac -t -s ours.flac 2>/dev/null || faults=$((faults + 1))
[ "$(ffmpeg -v error -i song16.wav -f s16le - | md5sum)" = "$(ffmpeg -v error -i ours.flac -f s16le - | md5sum)" ] ||
  faults=$((faults + 1))
bound "flac: refused or changed samples" "$faults" 0 faults
