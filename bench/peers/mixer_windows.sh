# The mixer's windows in one full-HD frame: the strip EQ over a live spectrum, the group EQ and the master EQ.
out=$("$bin/zov_bench" mixer-windows)
bound "mixer windows: strip, group and master EQ" "$(figure eq_windows_ms <<<"$out")" 4 ms
[ "$(figure spectrum_fed <<<"$out")" = yes ] || echo "mixer windows: the spectrum had no new samples: MISSED"
