#!/bin/sh
# Makes the README's pictures of every kind of plot from the demo data, with the programs as the
# workbenches run them (the screen's picture through plot_pictures, PostScript rendered by
# ghostscript):
#   scripts/plot-pictures.sh [build directory] [output directory]
# defaults build and docs/pictures. Needs the Qt build (BAFE2, DRUL, SUBE, GAMO2, ROVA2, RUBE2,
# plot_pictures) and ghostscript (gs).
set -eu
cd "$(dirname "$0")/.."
build=${1:-build}
out=${2:-docs/pictures}
cmake --build "$build" --target BAFE2 DRUL SUBE GAMO2 ROVA2 RUBE2 plot_pictures -j2 > /dev/null
stage=$(cd "$build/WorkDir" && pwd)
tool=$(cd "$build" && pwd)/programs/drawing/pictures/plot_pictures
demo=$(pwd)/data/workdir
mkdir -p "$out"
out=$(cd "$out" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

title() { printf '"%-75s"\n' "$1"; }
levels() { printf '14\n50\n71\n100\n141\n200\n283\n400\n566\n800\n1131\n1600\n2263\n3200\n4525\n'; }
# plot lines "'  label  ' flag" for plots 1..$1, those named in $2 (blank-separated) selected
plots() {
  printf '%s\n' "$1"
  i=1
  while [ "$i" -le "$1" ]; do
    flag=0
    for s in $2; do [ "$s" = "$i" ] && flag=1; done
    printf "'  %s  ' %s\n" "$i" "$flag"
    i=$((i + 1))
  done
}
# runs a program in its own work directory: run <directory> <command>
run() { (cd "$1" && "$2" > /dev/null) || { cat "$1"/*.LST; exit 1; }; }
picture() { gs -q -dSAFER -dBATCH -dNOPAUSE -dEPSCrop -sDEVICE=png16m -r110 -dTextAlphaBits=4 -dGraphicsAlphaBits=4 \
              -sOutputFile="$out/$2" "$1"; }

# BAFE: the three pole figures, black-and-white EPS, equal area, radius 2.5 cm, logarithmic levels
mkdir "$work/bafe" && cp "$demo/DEMO1.XPa" "$work/bafe/BAFE.INP"
{ printf '0 200\n0\n'; title "Cu sheet, 90% cold rolled: pole figures"; printf 'DEMO1.XPa\n20 373\n4\n0\n0\n2.5\n0\n0\n0\n1\n0\n0\n'
  plots 3 "1 2 3"; levels; printf '100 0\n200\n'; } > "$work/bafe/BAFE.CFG"
run "$work/bafe" "$stage/BAFE2" && picture "$work/bafe/BAFE.EPS" bafe-pole-figures.png

# DRUL: the same pole figures as its colour display (the window's picture)
mkdir "$work/drul" && cp "$demo/DEMO1.XPa" "$work/drul/DRUL.INP"
{ printf '0 200\n'; title "Cu sheet, 90% cold rolled: pole figures"; printf 'DRUL.INP\n20 373\n'; plots 3 "1 2 3"
  printf '1\n1\n0\n0\n0\n0\n1\n0\n0\n0\n'; } > "$work/drul/DRUL.CFG"
(cd "$work/drul" && "$tool" DRUL . > /dev/null) && cp "$work/drul/DRUL-screen.png" "$out/drul-pole-figures.png"

# BAFE: the binary ODF itself as polar phi2 sections (0, 45, 65 and 90 degrees), no conversion
mkdir "$work/bafe-odf" && cp "$demo/DEMO1.YOa" "$work/bafe-odf/BAFE.INP"
{ printf '0 200\n0\n'; title "Cu sheet, 90% cold rolled: ODF, phi2 sections"; printf 'DEMO1.YOa\n20 926\n4\n0\n0\n2.5\n0\n0\n0\n4\n0\n0\n'
  plots 19 "1 10 14 19"; levels; printf '100 0\n200\n'; } > "$work/bafe-odf/BAFE.CFG"
run "$work/bafe-odf" "$stage/BAFE2" && picture "$work/bafe-odf/BAFE.EPS" bafe-odf-sections.png

# ROVA's sections of the binary ODF drawn square by SUBE: phi2 = 0, 10, ..., 90
mkdir "$work/sube" && cp "$demo/DEMO1.YOa" "$work/sube/ROVA.INP"
{ printf '0 200\n'; title "Cu sheet"; printf 'DEMO1.YOa\n7 3\n1 1 1 90 90 90\n9.262177 0.20000556 2.9743278 0\n1 0 0\n'; } > "$work/sube/ROVA.CFG"
run "$work/sube" "$stage/ROVA2" && mv "$work/sube/ROVA.XOD" "$work/sube/SUBE.INP"
{ printf '0 200\n'; title "Cu sheet, 90% cold rolled: ODF sections from ROVA"; printf 'SUBE.INP\n20 926\n4\n0\n'
  plots 19 "1 3 5 7 9 11 13 15 17 19"; levels; printf '100 200 0\n200\n'; } > "$work/sube/SUBE.CFG"
run "$work/sube" "$stage/SUBE" && picture "$work/sube/SUBE.EPS" sube-odf-sections.png

# DRUL: sixteen sections of the binary ODF, square, in colour
mkdir "$work/drul-odf" && cp "$demo/DEMO1.YOa" "$work/drul-odf/DRUL.INP"
{ printf '0 200\n'; title "Cu sheet, 90% cold rolled: ODF, phi2 = 0 to 75"; printf 'DRUL.INP\n0 0\n'
  plots 19 "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16"; printf '1\n1\n0\n0\n0\n1\n1\n0\n0\n0\n'; } > "$work/drul-odf/DRUL.CFG"
(cd "$work/drul-odf" && "$tool" DRUL . > /dev/null) && cp "$work/drul-odf/DRUL-screen.png" "$out/drul-odf-sections.png"

# RUBE's inverse pole figures of ND, RD and TD in the cubic standard triangle, drawn by BAFE
mkdir "$work/ipf" && cp "$demo/DEMO1.YOa" "$work/ipf/RUBE.INP"
{ printf '0 200\n'; title "Cu sheet"; printf 'DEMO1.YOa\n7 3\n1 1 1 90 90 90\n9.262177 0 2.9743278 0\n3\n0 0 1 1 1 100\n1 0 0 1 1 100\n0 1 0 1 1 100\n'; } > "$work/ipf/RUBE.CFG"
run "$work/ipf" "$stage/RUBE2" && mv "$work/ipf/RUBE.XIO" "$work/ipf/BAFE.INP"
{ printf '0 200\n0\n'; title "Cu sheet, 90% cold rolled: inverse pole figures"; printf 'RUBE.XIO\n0 0\n4\n0\n0\n3\n0\n1\n0\n1\n0\n0\n'
  plots 3 "1 2 3"; levels; printf '200 100\n200\n'; } > "$work/ipf/BAFE.CFG"
run "$work/ipf" "$stage/BAFE2" && picture "$work/ipf/BAFE.EPS" bafe-inverse-pole-figures.png

# GAMO: the 400 single orientations as {111} poles, and the one on line 7 marked
mkdir "$work/gamo" && cp "$demo/DEMO2.CPa" "$work/gamo/GAMO1.INP" && printf '1 1 1 90 90 90 7\n1 1 1\n' > "$work/gamo/GAMO2.INP"
{ printf '0 200\n'; title "Cu sheet, 90% cold rolled: 400 single orientations"
  printf 'DEMO2.CPa\ncub111.hkl\n4\n0\n1\n1 2 3\n1\n0\n6\n0\n2\n0\n400\n0\n7\n0\n0 0 0 0 0\n0 0 0 0 0\n0 0 0 0 0\n'; } > "$work/gamo/GAMO.CFG"
run "$work/gamo" "$stage/GAMO2" && picture "$work/gamo/GAMO1.EPS" gamo-orientations.png

ls -l "$out"
