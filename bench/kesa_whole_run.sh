#!/bin/sh
# A whole KESA run on the benchmark's synthetic texture (configuration to both files, the
# pause answered by the end of input), its wall time and peak memory, next to the time of
# the coefficient computation alone on the same orientations.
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
QUINDOL_FIXED_DIR="$scratch/fixed" /usr/bin/time -f "%e %M" -o "$scratch/time" "$build/WorkDir/KESA" </dev/null >/dev/null
read -r wall peak <"$scratch/time"
[ "$(tr -d ' \n' <"$scratch/fixed/STATUS.TEX")" = 1 ] || { echo "the run failed"; exit 1; }
compute=$("$build/bench/kesa_speed" --sizes "$count" --lend "$lend" --pairs "$crystal:$sample" \
  --reference-up-to 0 | tail -n 1 | awk '{print $5}')
awk -v wall="$wall" -v compute="$compute" -v peak="$peak" 'BEGIN {
  printf "whole run %.3f s, coefficient computation %.3f s, outside it %.3f s (%.0f %%), peak memory %.1f MB\n",
         wall, compute, wall - compute, 100 * (wall - compute) / wall, peak / 1024 }'
