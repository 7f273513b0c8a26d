# The engine's innermost loops, in nanoseconds per sample, each vector form against the scalar one of the same
# run: at most half its time. The biquad and the scalar forms are shown beside a bare read of the memory that
# the sinc reads, without a limit.
"$bin/zov_bench" kernels >kernels.json
for kernel in sinc_sse2 sinc_avx2 cubic_sse2; do
  scalar=${kernel%_*}_scalar
  ratio "kernels: $kernel against $scalar" "$(figure ${kernel}_ns <kernels.json)" \
    "$(figure ${scalar}_ns <kernels.json)" 0.5 ns
done
for kernel in sinc_scalar cubic_scalar biquad; do
  ours=$(figure ${kernel}_ns <kernels.json)
  bare=$(figure bare_read_ns <kernels.json)
  printf '%-44s %8.3f ns against %8.3f ns: %6.2f (no limit)\n' "kernels: $kernel against a bare read" \
    "$ours" "$bare" "$(awk -v a="$ours" -v b="$bare" 'BEGIN { print (b > 0 ? a / b : 0) }')"
done
