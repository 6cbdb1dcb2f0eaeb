#!/usr/bin/env bash
# Formats every C++ file of the repository with clang-format (.clang-format at the root).
# Usage: tools/format.sh           rewrite the files in place
#        tools/format.sh --check   list the files that differ and fail if any does
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files '*.cpp' '*.h' '*.cpp.in')
if [ "${1:-}" = "--check" ]; then
  if ! printf '%s\0' "${files[@]}" | xargs -0 -n 50 -P "$(nproc)" clang-format --dry-run -Werror 2>/tmp/format-check.$$; then
    grep -o '^[^:]*:[0-9]*:[0-9]*: error' /tmp/format-check.$$ | cut -d: -f1 | sort -u | sed 's/^/not formatted: /' >&2
    echo "run tools/format.sh to format them" >&2
    rm -f /tmp/format-check.$$
    exit 1
  fi
  rm -f /tmp/format-check.$$
else
  printf '%s\0' "${files[@]}" | xargs -0 -n 50 -P "$(nproc)" clang-format -i
fi
