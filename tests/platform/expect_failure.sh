#!/bin/sh
# Runs a script that must fail, and checks that the driver exits non-zero with the expected first line.
#   expect_failure.sh DRIVER SCRIPT EXPECTED_LINE
set -u
driver=$1
script=$2
expected=$3
errors=$(mktemp)
trap 'rm -f "$errors"' EXIT
if "$driver" "$script" 2>"$errors"; then
  echo "FAIL: the driver passed a script that must fail"
  cat "$errors"
  exit 1
fi
if ! grep -qxF "$expected" "$errors"; then
  echo "FAIL: the driver did not report: $expected"
  cat "$errors"
  exit 1
fi
echo "ok: $expected"
