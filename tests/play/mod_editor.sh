#!/bin/sh
# The mod editor end to end, through the real input path: make.play builds a custom human and a custom
# shotgun and saves them; a second launch on the same data folder (use.play) finds both in the library and
# the item bar, drops them, and fires the shotgun, whose pellets were made harmless, at a human; a third
# (reload.play) takes them through a slot.
#   mod_editor.sh DRIVER FOLDER_OF_SCRIPTS
set -eu
driver=$1
scripts=$2
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
"$driver" --data-dir "$data" "$scripts/make.play"
for mob in Painter Boomer; do
  if [ ! -f "$data/ModFiles/$mob.ragdollmob" ]; then
    echo "FAIL: $mob was not saved"
    exit 1
  fi
done
state=$("$driver" --data-dir "$data" "$scripts/use.play" | tail -n 1)
echo "$state"
# The painted human stands (its head well above the ground) and the target keeps its whole health.
if ! echo "$state" | grep -qE '^\{"objects":\[\{"id":"TomatoMan2","x":[-0-9.]+,"y":0\.[89][0-9]*,[^}]*"dead":false'; then
  echo "FAIL: the custom human does not stand"
  exit 1
fi
if ! echo "$state" | grep -qE '\{"id":"TomatoMan2",[^}]*"health":1\.0,[^}]*\}\]\}$'; then
  echo "FAIL: the harmless shotgun hurt its target"
  exit 1
fi
# A third launch saves both in a slot, clears and loads them: the shotgun comes back as the mod, its
# pellets still harmless, and the human as the mod's painted human.
state=$("$driver" --data-dir "$data" "$scripts/reload.play" | tail -n 1)
echo "$state"
if ! grep -q '"paras":\["Boomer"\]' "$data/map4" || ! grep -q '"Painter"\]' "$data/map4"; then
  echo "FAIL: the slot does not name the mods its objects were made from"
  exit 1
fi
if ! echo "$state" | grep -qE '\{"id":"Shotgun","x":3\.0,[^}]*\},\{"id":"TomatoMan2",[^}]*"health":1\.0,[^}]*\}\]\}$'; then
  echo "FAIL: the loaded custom shotgun hurt its target: it came back as the plain shotgun"
  exit 1
fi
echo "ok: a custom human and shotgun made, saved, found after a relaunch, dropped, used, saved and loaded"
