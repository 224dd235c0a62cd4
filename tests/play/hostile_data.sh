#!/bin/sh
# The readers' hostile inputs (every fuzz target's corpus and regressions) put where the game reads them in
# its data folder: the map slots, the mod folder and the import folder, preferences.json, remote-config.json
# and the kept remote values, settings.json. With them in place the game starts, opens the mod library, enters
# the sandbox, loads every slot, plays, saves a slot of its own and goes home, without a fault; no map or mod
# file is changed. The data folder holds one preferences, remote and settings file, so there is a launch for
# each of those inputs, every launch with all the maps and mods.
#   hostile_data.sh DRIVER FUZZ_DIR
set -eu
driver=$1
fuzz=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

inputs() {  # the inputs of one target, one path a line
  find "$fuzz/$1/corpus" "$fuzz/$1/regressions" -type f 2>/dev/null | sort
}
nth() {  # the Nth input (from 1) of a target, counting round; nothing for a target without inputs
  count=$(inputs "$1" | wc -l)
  [ "$count" -gt 0 ] || return 0
  inputs "$1" | sed -n "$(( ($2 - 1) % count + 1 ))p"
}

extension() {  # a picture's name as the picker lists it: by what its bytes are
  if [ "$(head -c 4 "$1" | od -An -tx1 | tr -d ' ')" = "89504e47" ]; then echo .png; else echo .jpg; fi
}

launches=1
for kind in preferences remote_config settings; do
  n=$(inputs $kind | wc -l)
  [ "$n" -gt "$launches" ] && launches=$n
done

script="$work/play.play"
{
  echo "wait 4"
  echo "click bt_mod"
  echo "expect bt_create_new"
  # Every picture picked for a drawing in the editor: those that read are taken, the others refused.
  echo "click bt_create_new"
  echo "click TomatoMan2"
  echo "wait 0.2"
  echo "click bt_select_texture"
  n=0
  for picture in $(inputs picture); do
    echo "click bt_load_texture"
    echo "click picture$n$(extension "$picture")"
    n=$((n + 1))
  done
  echo "click bt_back"
  echo "expect bt_create_new"
  echo "click bt_back"
  echo "wait 0.5"
  echo "sandbox"  # every tutorial page done: a preferences file that did not read makes a new player
  slot=100
  for map in $(inputs map_file); do
    echo "load $slot any"
    slot=$((slot + 1))
  done
  echo "spawn Steel 0 2"
  echo "spawn TomatoMan2 2 2"
  echo "wait 2"
  echo "save 1"
  echo "click bt_setting"
  echo "click bt_quit"
  echo "wait 0.5"
  echo "expect bt_sandbox"
} >"$script"

launch=1
while [ "$launch" -le "$launches" ]; do
  data="$work/data$launch"
  mkdir -p "$data/ModFiles" "$data/import"
  slot=100
  for map in $(inputs map_file); do
    cp "$map" "$data/map$slot"
    slot=$((slot + 1))
  done
  n=0
  for mod in $(inputs mod_file); do
    cp "$mod" "$data/ModFiles/mod$n.ragdollmob"
    cp "$mod" "$data/import/mod$n.ragdollmob"
    n=$((n + 1))
  done
  n=0
  for picture in $(inputs picture); do
    cp "$picture" "$data/import/picture$n$(extension "$picture")"
    n=$((n + 1))
  done
  prefs=$(nth preferences "$launch")
  remote=$(nth remote_config "$launch")
  settings=$(nth settings "$launch")
  [ -n "$prefs" ] && cp "$prefs" "$data/preferences.json"
  [ -n "$remote" ] && cp "$remote" "$data/remote-config.json" && cp "$remote" "$data/remote-config.active.json"
  [ -n "$settings" ] && cp "$settings" "$data/settings.json"
  before=$(cd "$data" && find ModFiles import -type f -exec md5sum {} + | sort; find . -maxdepth 1 -name 'map10*' -exec md5sum {} + | sort)
  echo "launch $launch of $launches: preferences ${prefs##*/}, remote values ${remote##*/}, settings ${settings##*/}"
  if ! "$driver" --data-dir "$data" "$script"; then
    echo "FAIL: launch $launch did not play through"
    exit 1
  fi
  after=$(cd "$data" && find ModFiles import -type f -exec md5sum {} + | sort; find . -maxdepth 1 -name 'map10*' -exec md5sum {} + | sort)
  if [ "$before" != "$after" ]; then
    echo "FAIL: launch $launch changed a map or mod file"
    exit 1
  fi
  launch=$((launch + 1))
done
echo "ok: $launches launches with hostile data files played through and left every map and mod file as it was"
