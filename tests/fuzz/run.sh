#!/bin/sh
# Runs the readers' fuzz targets of the fuzz build, each for SECONDS (default 25), one after another:
#   tests/fuzz/run.sh [SECONDS] [TARGET...]
# New inputs go to build/fuzz/corpus/<target>; what finds a fault is written to build/fuzz/artifacts/<target>/
# and ends the run with a failure: mend the reader, then copy the input into tests/fuzz/<target>/regressions/.
# JOBS=n runs n processes per target (libFuzzer's -fork), for long runs.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build="$root/build/fuzz"
seconds=${1:-25}
[ $# -gt 0 ] && shift
targets=${*:-"mod_file map_file picture preferences remote_config settings catalogue duel_tables"}
fork=""
[ "${JOBS:-1}" -gt 1 ] && fork="-fork=$JOBS -ignore_crashes=1"
# The targets that read files write them in a folder of their own: in memory where there is room, so that
# flushing them to a disk does not set the pace.
[ -z "${TMPDIR:-}" ] && [ -d /dev/shm ] && export TMPDIR=/dev/shm
status=0
for target in $targets; do
  program="$build/tests/fuzz/fuzz_$target"
  [ -x "$program" ] || { echo "fuzz: $program is not built (cmake --preset fuzz && cmake --build --preset fuzz)" >&2; exit 1; }
  mkdir -p "$build/corpus/$target" "$build/artifacts/$target" "$here/$target/regressions"
  echo "fuzz: $target for ${seconds}s"
  # shellcheck disable=SC2086
  if ! "$program" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2560 -max_len=65536 -print_final_stats=1 \
      -artifact_prefix="$build/artifacts/$target/" $fork \
      "$build/corpus/$target" "$here/$target/corpus" "$here/$target/regressions"; then
    echo "fuzz: $target found a fault; its input is in $build/artifacts/$target/" >&2
    status=1
  fi
done
exit $status
