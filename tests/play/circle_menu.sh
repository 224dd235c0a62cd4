#!/bin/sh
# The HUD with the circular action menu that the remote configuration can choose: the script plays on a
# data folder whose remote values ask for it.
#   circle_menu.sh DRIVER SCRIPT
set -eu
driver=$1
script=$2
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
printf '{"ShowNewMenuAction": 1}' >"$data/remote-config.json"
"$driver" --data-dir "$data" "$script"
