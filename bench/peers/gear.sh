# A frame of gear: a guitar amp with its stack, plates, loop pedal, cabinets and microphone, a bass amp, a
# strip's five pedals and a drum's tuning plate, built and tessellated while one knob is dragged; the first
# frame, which decodes the pictures; and what their pixels take.
out=$("$bin/zov_bench" gear)
bound "gear: a frame, one knob dragged" "$(figure frame_ms <<<"$out")" 1 ms
bound "gear: the first frame, pictures decoded" "$(figure first_frame_ms <<<"$out")" 100 ms
bound "gear: the pictures' pixels" "$(figure picture_mb <<<"$out")" 48 MB
bound "gear: texts shaped in steady frames" "$(figure texts_shaped_in_steady_frames <<<"$out")" 0 texts
[ "$(figure drag_moved <<<"$out")" = yes ] || echo "gear: the dragged knob did not move: MISSED"
