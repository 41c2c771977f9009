#!/bin/sh
# Installs what is missing, builds, and starts Quinwork on the staged installation directory.
set -eu
cd "$(dirname "$0")/.."
scripts/deps.sh
scripts/build.sh
exec build/WorkDir/Quinwork "$@"
