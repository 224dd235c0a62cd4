#!/bin/sh
# Two launches on one data folder: the preferences file counts both, and keeps the time of both.
#   two_launches.sh DRIVER SCRIPT
set -eu
driver=$1
script=$2
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
"$driver" --data-dir "$data" "$script"
"$driver" --data-dir "$data" "$script"
prefs="$data/preferences.json"
if ! grep -qE '"sessionPlay": *2,?$' "$prefs"; then
  echo "FAIL: sessionPlay is not 2 after two launches"
  cat "$prefs"
  exit 1
fi
if ! grep -qE '"totalTimePlay": *[7-8]\.' "$prefs"; then
  echo "FAIL: totalTimePlay does not hold both runs"
  cat "$prefs"
  exit 1
fi
echo "ok: two launches counted"
