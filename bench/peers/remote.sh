# The phone remote. The state of a full show (60 results, 31 strips with meters, one EQ curve, 100 queued
# songs) built in at most 0.3 ms, shown beside the same document read and written through the JSON tree;
# authorised polls from 16 clients, a new connection each, at least 2,000 answers a second with the slowest
# 1 % within 20 ms, beside a bare one-thread server on the same sockets; threads and files back afterwards.
"$bin/zov_bench" remote_state >state.json
bound "remote_state: the state of a full show" "$(figure build_median_ms <state.json)" 0.3 ms
printf '%-44s %8.3f (no limit)\n' "remote_state: against the JSON tree's round trip" \
  "$(figure build_to_round_trip <state.json)"
"$bin/zov_bench" remote_serve --clients 16 --seconds 10 >serve.json
bound "remote_serve: the slowest 1 % of answers" "$(figure slowest_1_percent_ms <serve.json)" 20 ms
awk -v n="$(figure answers_per_second <serve.json)" 'BEGIN {
  printf "%-44s %8.0f a second (at least 2000) %s\n", "remote_serve: answers", n, (n >= 2000 ? "kept" : "MISSED") }'
printf '%-44s %8.3f (no limit)\n' "remote_serve: against a bare server" "$(figure to_bare <serve.json)"
bound "remote_serve: threads left over" "$(($(figure threads_after <serve.json) - $(figure threads_before <serve.json)))" 0 threads
bound "remote_serve: open files left over" \
  "$(($(figure open_files_after <serve.json) - $(figure open_files_before <serve.json)))" 0 files
