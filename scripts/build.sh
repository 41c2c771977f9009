#!/bin/sh
# Configures and builds everything into build/ (incrementally); the staged
# installation directory is build/WorkDir.
set -eu
cd "$(dirname "$0")/.."
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
cmake --build build -j"$(nproc)"
