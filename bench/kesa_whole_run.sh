#!/bin/sh
# A whole KESA run on the benchmark's synthetic texture (configuration to both files, the
# pause answered by the end of input): its time, its peak memory, and how much of the time
# lies outside the coefficient computation. That part is measured by the same run with a
# minimum weight 1 of 2, which reads and parses every line, selects none, and so writes the
# same records (zeros) with no computation. Each run is repeated three times and the
# quickest counts, in wall time and in processor time (user + system), which a busy machine
# blurs less.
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

# Three runs of the configuration in fixed directory $1; "<wall> <processor> <peak KB>" of the
# quickest.
timeRuns() {
  for run in 1 2 3; do
    QUINDOL_FIXED_DIR="$1" /usr/bin/time -f "%e %U %S %M" -a -o "$scratch/time.$2" "$build/WorkDir/KESA" \
      </dev/null >/dev/null
    [ "$(tr -d ' \n' <"$1/STATUS.TEX")" = 1 ] || { echo "the run failed" >&2; exit 1; }
  done
  awk 'NR == 1 || $1 < wall { wall = $1 } NR == 1 || $2 + $3 < cpu { cpu = $2 + $3 } $4 > peak { peak = $4 }
       END { print wall, cpu, peak }' "$scratch/time.$2"
}

"$build/bench/make_kesa_input" "$scratch/work" "$scratch/fixed" "$count" "$lend" "$crystal" "$sample"
mkdir "$scratch/none"
sed '9s/.*/ 2  0  0/' "$scratch/fixed/KESA.CFG" >"$scratch/none/KESA.CFG"
cd "$scratch/work"
whole=$(timeRuns "$scratch/fixed" whole)
outside=$(timeRuns "$scratch/none" outside)
echo "$whole $outside" | awk '{
  printf "whole run: %.2f s wall, %.2f s processor, peak memory %.1f MB\n", $1, $2, $3 / 1024
  printf "outside the computation: %.2f s wall (%.0f %%), %.2f s processor (%.0f %%)\n",
         $4, 100 * $4 / $1, $5, 100 * $5 / $2 }'
