#!/usr/bin/env bash
# Configures and builds one build tree.
# Usage: tools/build.sh <dir> [cmake options...] [--target name...]   (SUB_JOBS=n limits parallel jobs)
set -euo pipefail
cd "$(dirname "$0")/.."
dir=$1
shift
options=()
targets=()
while [ $# -gt 0 ]; do
  if [ "$1" = "--target" ]; then targets+=(--target "$2"); shift 2; else options+=("$1"); shift; fi
done
cmake -S . -B "$dir" -G Ninja "${options[@]}" >/dev/null
cmake --build "$dir" -j "${SUB_JOBS:-$(nproc)}" "${targets[@]}"
