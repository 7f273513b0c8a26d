# The player's translation of every text of its table, in each language, and of texts without a row.
"$bin/zov_bench" tr >tr.json
bound "tr: heap allocations in $(figure calls <tr.json) translations" "$(figure allocations <tr.json)" 0 allocations
