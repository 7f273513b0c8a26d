# A mixer's frame of 40 faders, 40 knobs and 4 equaliser graphs, built and tessellated, while one fader is
# dragged and while one knob is wheeled: the slower of the two.
out=$("$bin/zov_bench" faders)
ms=$(figure frame_ms <<<"$out")
bound "faders: a mixer's frame, dragged or wheeled" "$ms" 1 ms
moved=$(figure drag_moved <<<"$out")$(figure wheel_moved <<<"$out")
[ "$moved" = yesyes ] || echo "faders: the dragged fader or the wheeled knob did not move: MISSED"
