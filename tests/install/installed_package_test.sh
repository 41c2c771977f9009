#!/bin/sh
# Builds the Debian package from the build directory (reusing what is built), unpacks it
# into a temporary root, starts the installed Quinwork offscreen with a fresh home directory
# and checks that the per-user work directory was made and seeded, then runs KESA through
# the installed launcher and checks that its results land there.
# Arguments: cpack, the build's CPackConfig.cmake, the installation directory under /usr.
# Exit 77 (skipped) when the Debian tools are missing.
set -eu
cpack=$1
config=$2
installdir=$3

for tool in dpkg-deb dpkg-shlibdeps; do
  command -v "$tool" > /dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done

# As root the new user is nobody (below), who must reach the unpacked tree: /tmp, whatever TMPDIR.
if [ "$(id -u)" -eq 0 ]; then scratch=$(mktemp -d /tmp/quindol-package.XXXXXX); else scratch=$(mktemp -d); fi
installed="$scratch/root/usr/$installdir"
quinwork=""
cleanup() {
  [ -z "$quinwork" ] || kill "$quinwork" 2> /dev/null || true
  [ ! -d "$installed" ] || chmod u+w "$installed"
  rm -rf "$scratch"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; exit 1; }

# --- The package --------------------------------------------------------------------------
"$cpack" -G DEB -B "$scratch/package" --config "$config" > "$scratch/cpack.log" 2>&1 ||
  { cat "$scratch/cpack.log"; fail "cpack -G DEB"; }
set -- "$scratch"/package/*.deb
[ -f "$1" ] || fail "no package made"
deb=$1
depends=$(dpkg-deb -f "$deb" Depends)
for library in libqt6widgets6 libqt6printsupport6 libfftw3; do
  case $depends in *"$library"*) ;; *) fail "Depends lacks $library: $depends" ;; esac
done
dpkg -x "$deb" "$scratch/root"
desktop="$scratch/root/usr/share/applications/quindol.desktop"
[ -f "$desktop" ] || fail "no desktop entry"
[ -f "$scratch/root/usr/share/icons/hicolor/scalable/apps/quindol.svg" ] || fail "no icon"
grep -q '^Exec=quinwork$' "$desktop" || fail "desktop entry does not start quinwork"
[ -x "$scratch/root/usr/bin/quinwork" ] || fail "quinwork is not on PATH in the package"
if command -v desktop-file-validate > /dev/null; then
  desktop-file-validate "$desktop" || fail "desktop-file-validate"
fi
for file in Quinwork KESA Temp.pif; do
  [ -x "$installed/$file" ] || fail "$file is not installed as a program"
done
ls -A "$installed" > "$scratch/before"

# --- A new user ---------------------------------------------------------------------------
# The installation must not be writable for that user, as in a system installation: root
# writes anywhere, so as root the user is nobody.
home="$scratch/home"
mkdir "$home"
if [ "$(id -u)" -eq 0 ]; then
  chmod 755 "$scratch"
  chown 65534:65534 "$home"
  as_user() { env -i HOME="$home" PATH=/usr/bin:/bin QT_QPA_PLATFORM=offscreen \
                setpriv --reuid=65534 --regid=65534 --clear-groups "$@"; }
else
  chmod a-w "$installed"
  as_user() { env -i HOME="$home" PATH=/usr/bin:/bin QT_QPA_PLATFORM=offscreen "$@"; }
fi
own="$home/.local/share/quindol"
fixed="$home/.quindol"

# Quinwork shows its welcome window and waits; it has made its directories by then.
as_user "$installed/Quinwork" > "$scratch/quinwork.log" 2>&1 &
quinwork=$!
waited=0
until [ -d "$own" ]; do
  kill -0 "$quinwork" 2> /dev/null || { cat "$scratch/quinwork.log"; fail "Quinwork ended at start-up"; }
  [ "$waited" -lt 120 ] || fail "no per-user work directory after 60 s"
  sleep 0.5
  waited=$((waited + 1))
done
sleep 1
kill -0 "$quinwork" 2> /dev/null || { cat "$scratch/quinwork.log"; fail "Quinwork ended at start-up"; }
kill "$quinwork"
wait "$quinwork" 2> /dev/null || true
quinwork=""

[ -d "$fixed" ] || fail "the fixed directory $fixed was not made"
for file in DEMO1.XPa DEMO1.YOa DEMO2.CPa SITEMENUS.TXT; do
  cmp -s "$installed/$file" "$own/$file" || fail "$file was not copied into $own"
done
[ -f "$own/help/1-contents.html" ] || fail "no help topics in $own"
for file in Quinwork KESA Temp.pif; do
  [ ! -e "$own/$file" ] || fail "$file was copied into $own"
done
ls -A "$installed" > "$scratch/after"
cmp -s "$scratch/before" "$scratch/after" || fail "Quinwork wrote into the installation directory"

# --- A KESA run through the installed launcher, in the per-user work directory ----------
title=$(printf '%-75s' "Installed package test")
as_user sh -c '
  set -e
  cd "$1"
  printf " 0  200\n\"%s\"\nKESA.INP\n 7  1\n 3.615 3.615 3.615 90 90 90\n 2\n 1\n 1000  0  1\n 0  0  0\n 10\n 22  0\n" \
    "$2" > "$3/KESA.CFG"
  cp DEMO2.CPa KESA.INP
  echo KESA > Temp.BAT
  /bin/sh "$4/Temp.pif" < /dev/null
' sh "$own" "$title" "$fixed" "$installed" > "$scratch/kesa.log" 2>&1 || { cat "$scratch/kesa.log"; fail "KESA run"; }
[ "$(cat "$fixed/STATUS.TEX")" = "1" ] || { cat "$scratch/kesa.log"; fail "KESA did not end with status 1"; }
for file in KESA.HCC KESA.HCU; do
  [ -s "$own/$file" ] || { cat "$scratch/kesa.log"; fail "no $file in $own"; }
done
grep -q "PROGRAM FINISHED" "$scratch/kesa.log" || fail "KESA did not finish: $(cat "$scratch/kesa.log")"
echo "PASS: package $deb installed, per-user work directory seeded, KESA ran there"
