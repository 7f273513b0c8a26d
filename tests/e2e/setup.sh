#!/usr/bin/env bash
# scripts/setup beside a running apt: a package whose triggers are still to run is installed, and only those
# whose set-up has not finished are asked for. dpkg and apt are stand-ins that tell a state of our choosing and
# write down what they were asked, so nothing is installed.
#   setup.sh SOURCE_FOLDER
set -euo pipefail
root=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/bin"

fail() { echo "FAILED: $*" >&2 && exit 1; }

# The fonts are in place already.
grep -v '^#' "$root/scripts/fonts.txt" | while read -r package; do
  folder=$work/home/.cache/zovelta-karaoke/fonts/$(basename "${package%@*}")
  mkdir -p "$folder" && echo "$package" >"$folder/.pinned"
done

cat >"$work/bin/dpkg-query" <<'TEXT'
#!/usr/bin/env bash
cat "$STATES"
TEXT
cat >"$work/bin/apt-get" <<'TEXT'
#!/usr/bin/env bash
echo "$*" >>"$ASKED"
TEXT
printf '#!/usr/bin/env bash\nexec "$@"\n' >"$work/bin/sudo"
chmod +x "$work/bin"/*
export PATH=$work/bin:$PATH HOME=$work/home STATES=$work/states ASKED=$work/asked

# Every package of the group that starts the programs, each installed but for those given as NAME=STATE.
asked_for() {
  local package state
  : >"$ASKED"
  for package in $(awk '$1 == "run" { for (i = 2; i <= NF; i++) print $i }' "$root/scripts/packages.txt"); do
    state=installed
    for pair in "$@"; do [ "${pair%%=*}" != "$package" ] || state=${pair#*=}; done
    [ "$state" = absent ] || echo "$state $package"
  done >"$STATES"
  "$root/scripts/setup" >/dev/null || fail "scripts/setup failed with $*"
  sed -n 's/.* --no-install-recommends //p' "$ASKED"
}

expect() {
  [ "$2" = "$3" ] || fail "$1: asked to install \"$2\", not \"$3\""
}

expect "all installed" "$(asked_for)" ""
expect "triggers to run" "$(asked_for cmake=triggers-pending ccache=triggers-awaited)" ""
expect "set-up unfinished" \
  "$(asked_for cmake=triggers-pending g++=half-configured mold=unpacked ninja-build=half-installed curl=config-files \
    zenity=absent)" "curl g++ mold ninja-build zenity"
grep -q '^update$' "$ASKED" || fail "the package lists were not brought up to date before installing"
