#!/usr/bin/env bash
# No script reads a pipe with a reader that stops before the pipe ends: a quiet grep (-q, -m) or head. The reader
# goes at the first line that it wants, and a writer with more to write then dies of the closed pipe, which
# pipefail makes the pipeline's answer: true or false by the scheduler's whim, and more often on a loaded machine.
# `grep -q PATTERN < <(COMMAND)` asks the same and hears grep alone; `sed -n 1p` reads to the end. `head -c` is
# left to messages, whose status nothing reads, and so is a pipe whose status `|| true` drops.
#   early_readers.sh SOURCE_FOLDER
set -euo pipefail
cd "$1"
scripts=(.ci/run tests/e2e/*.sh tests/windows/*.sh)
for file in scripts/*; do
  [[ $(head -c 64 "$file") == '#!'*sh* ]] && scripts+=("$file")
done
pattern='\|[[:space:]]*(grep([[:space:]]+[^|[:space:]]+)*[[:space:]]+(-[[:alpha:]]*[qm]|--quiet|--max-count)|head([[:space:]]*($|[|)])|[[:space:]]+-[0-9n]))'
dropped='(grep|[h]ead)[^|]*\|\|[[:space:]]*(true|:)([[:space:];)]|$)'
if found=$(grep -nE "$pattern" "${scripts[@]}" | grep -vE '^[^:]+:[0-9]+:[[:space:]]*#' | grep -vE "$dropped"); then
  echo "FAILED: these pipes end in a reader that stops early, so that a writer with more to say fails them:" >&2
  echo "$found" >&2
  exit 1
fi
