#!/bin/sh
# A script played on a data folder whose remote values are given: the circular action menu, a locked
# item, anything the shipped values leave out.
#   remote.sh DRIVER SCRIPT JSON
set -eu
driver=$1
script=$2
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
printf '%s' "$3" >"$data/remote-config.json"
"$driver" --data-dir "$data" "$script"
