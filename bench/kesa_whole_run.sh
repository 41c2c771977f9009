#!/bin/sh
# A whole KESA run on the benchmark's synthetic texture (configuration to both files, the
# pause answered by the end of input), its wall time and peak memory, next to the time of
# the coefficient computation alone on the same orientations. Each is run three times and
# the quickest counts, which keeps a busy machine from blurring the split.
#
#   bench/kesa_whole_run.sh <build dir> [orientations=50000] [lend=47] [IGB=1] [IGA=1]
set -eu
build=${1:?usage: kesa_whole_run.sh <build dir> [orientations] [lend] [IGB] [IGA]}
count=${2:-50000}
lend=${3:-47}
crystal=${4:-1}
sample=${5:-1}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

"$build/bench/make_kesa_input" "$scratch/work" "$scratch/fixed" "$count" "$lend" "$crystal" "$sample"
cd "$scratch/work"
for run in 1 2 3; do
  QUINDOL_FIXED_DIR="$scratch/fixed" /usr/bin/time -f "%e %M" -a -o "$scratch/time" "$build/WorkDir/KESA" \
    </dev/null >/dev/null
  [ "$(tr -d ' \n' <"$scratch/fixed/STATUS.TEX")" = 1 ] || { echo "the run failed"; exit 1; }
done
wall=$(awk 'NR == 1 || $1 < min { min = $1 } END { print min }' "$scratch/time")
peak=$(awk '$2 > max { max = $2 } END { print max }' "$scratch/time")
compute=$("$build/bench/kesa_speed" --sizes "$count,$count,$count" --lend "$lend" --pairs "$crystal:$sample" \
  --reference-up-to 0 | tail -n 3 | awk 'NR == 1 || $5 < min { min = $5 } END { print min }')
awk -v wall="$wall" -v compute="$compute" -v peak="$peak" 'BEGIN {
  printf "whole run %.3f s, coefficient computation %.3f s, outside it %.3f s (%.0f %%), peak memory %.1f MB\n",
         wall, compute, wall - compute, 100 * (wall - compute) / wall, peak / 1024 }'
