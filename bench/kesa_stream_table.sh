#!/bin/sh
# Whole KESA runs on large orientation maps: the synthetic texture of the benchmark at each
# size, in format 1 (standard cpt) and format 3 (TSL OIM map), LEND 22 and 47, symmetry pairs
# (IGB:IGA) 1:1 and 7:1, no limit on the orientations. Per case: wall and processor time of
# the whole run, the time spent reading (the same run selecting nothing: every line is read
# and parsed, nothing spread) and the peak memory. Each run happens once (REPEATS=n for the
# quickest of n); the input files are made once per size and format.
#
#   bench/kesa_stream_table.sh <build dir> [sizes="100000 1000000 10000000"]
#       [formats="1 3"] [lends="22 47"] [pairs="1:1 7:1"]
set -eu
build=$(cd "${1:?usage: kesa_stream_table.sh <build dir> [sizes] [formats] [lends] [pairs]}" && pwd)
sizes=${2:-100000 1000000 10000000}
formats=${3:-1 3}
lends=${4:-22 47}
pairs=${5:-1:1 7:1}
repeats=${REPEATS:-1}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

echo "machine: $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ *//'), $(nproc) processors," \
     "load average at start $(cut -d' ' -f1-3 /proc/loadavg)"
if ldconfig -p 2>/dev/null | grep -q 'libnfft3'; then
  echo "NFFT3 is installed; its NFSOFT adjoint is not wired into this script (see README)"
else
  echo "NFFT3 (NFSOFT) is not installed on this machine: the comparison with it is skipped"
fi

# Runs KESA with the configuration in $1; prints "<wall> <processor> <peak KB>" of the quickest run.
timeRun() {
  : >"$scratch/times"
  i=0
  while [ "$i" -lt "$repeats" ]; do
    QUINDOL_FIXED_DIR="$1" /usr/bin/time -f "%e %U %S %M" -a -o "$scratch/times" "$build/WorkDir/KESA" \
      </dev/null >/dev/null
    [ "$(tr -d ' \n' <"$1/STATUS.TEX")" = 1 ] || { echo "the run failed" >&2; exit 1; }
    i=$((i + 1))
  done
  awk 'NR == 1 || $1 < wall { wall = $1 } NR == 1 || $2 + $3 < cpu { cpu = $2 + $3 } $4 > peak { peak = $4 }
       END { print wall, cpu, peak }' "$scratch/times"
}

printf '%12s %6s %4s %7s %8s %8s %11s %10s %8s\n' orientations format LEND IGB:IGA "wall s" "CPU s" "read wall s" "read CPU s" "peak MB"
for size in $sizes; do
  for format in $formats; do
    rm -rf "$scratch/work" "$scratch/base"
    "$build/bench/make_kesa_input" "$scratch/work" "$scratch/base" "$size" 47 1 1 "$format"
    for lend in $lends; do
      for pair in $pairs; do
        crystal=${pair%:*}
        sample=${pair#*:}
        mkdir -p "$scratch/whole" "$scratch/read"
        sed -e "4s/.*/ $crystal  $sample/" -e "11s/.*/ $lend  0/" "$scratch/base/KESA.CFG" >"$scratch/whole/KESA.CFG"
        sed '9s/.*/ 2  0  0/' "$scratch/whole/KESA.CFG" >"$scratch/read/KESA.CFG"
        whole=$(cd "$scratch/work" && timeRun "$scratch/whole")
        reading=$(cd "$scratch/work" && timeRun "$scratch/read")
        echo "$size $format $lend $pair $whole $reading" | awk '{
          printf "%12d %6d %4d %7s %8.2f %8.2f %11.2f %10.2f %8.1f\n", $1, $2, $3, $4, $5, $6, $8, $9, $7 / 1024 }'
      done
    done
  done
done
