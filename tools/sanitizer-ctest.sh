#!/usr/bin/env bash
# Runs ctest in a sanitizer build tree: tools/sanitizer-ctest.sh <dir> [ctest options...]
# LeakSanitizer stops the finished process with ptrace to look for leaks; under a loaded machine
# its tracer now and then dies of a segfault before it has checked anything ("LeakSanitizer has
# encountered a fatal error"). A test that passed and failed only that way is run once more on
# its own; every other failure stands, and so does a second tracer crash.
set -uo pipefail
dir=$1
shift
log=$(mktemp)
trap 'rm -f "$log"' EXIT

ctest --test-dir "$dir" --output-on-failure "$@" 2>&1 | tee "$log"
rc=${PIPESTATUS[0]}
[ "$rc" -eq 0 ] && exit 0

failed_list="$dir/Testing/Temporary/LastTestsFailed.log"
[ -f "$failed_list" ] || exit "$rc"

# The failed tests whose own output shows a passed run and the tracer's crash, one name a line.
tracer_only=$(awk '
  /^ *Start +[0-9]+: / || /^ *[0-9]+\/[0-9]+ Test +#[0-9]+: / {
    if (name != "" && passed && tracer) print name
    name = ""; passed = 0; tracer = 0
  }
  /^ *[0-9]+\/[0-9]+ Test +#[0-9]+: / && !/ Passed / {
    name = $0
    sub(/^ *[0-9]+\/[0-9]+ Test +#[0-9]+: /, "", name)
    sub(/ .*$/, "", name)
  }
  /^\[  PASSED  \] / { passed = 1 }
  /LeakSanitizer has encountered a fatal error/ { tracer = 1 }
  END { if (name != "" && passed && tracer) print name }
' "$log" | sort -u)

status=0
while IFS= read -r line; do
  test_name=${line#*:}
  if ! grep -qxF -- "$test_name" <<<"$tracer_only"; then
    status=1
    continue
  fi
  echo "== $test_name: the leak checker's tracer crashed after the test passed; running it once more"
  pattern=$(sed 's/[][\.*^$+?(){}|/]/\\&/g' <<<"$test_name")
  ctest --test-dir "$dir" --output-on-failure --timeout 600 -R "^${pattern}\$" || status=1
done <"$failed_list"
exit "$status"
