# One analysis of a strip's live spectrum: a 4096-point FFT, 280 bands and their smoothing.
out=$("$bin/zov_bench" spectrum)
bound "spectrum: one analysis" "$(figure analysis_ms <<<"$out")" 0.3 ms
[ "$(figure finite <<<"$out")" = yes ] || echo "spectrum: the analysis was not finite: MISSED"
