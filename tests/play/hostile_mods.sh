#!/bin/sh
# A launch with a mod folder full of hostile files still reaches the home view, and changes none of them;
# then the same files in the import folder, each picked in the library (IMPORT_SCRIPT), open nothing
# half-built and are left as they were too.
#   hostile_mods.sh DRIVER SCRIPT [IMPORT_SCRIPT]
set -eu
driver=$1
script=$2
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
mods="$data/ModFiles"
mkdir -p "$mods/folder.ragdollmob"
printf '{"idItem":11,' >"$mods/cut.ragdollmob"
: >"$mods/empty.ragdollmob"
printf '[1,2,3]' >"$mods/array.ragdollmob"
printf '{"idItem":5,"itemName":"knife"}' >"$mods/other_kind.ragdollmob"
printf '{"idItem":11,"itemName":"../../escape"}' >"$mods/climbs.ragdollmob"
printf '{"idItem":"11","itemName":"text id"}' >"$mods/text_id.ragdollmob"
printf '{"idItem":11,"itemName":"big","scaleTexture":1e39,"fireRate":-1,"maxBulletPerShot":100000,"colliders":[{"type":9},{"type":0,"para3":-1,"para4":1},{"type":1,"para1":1e39,"para3":1}],"textureData":[999,-1],"iconData":"png"}' >"$mods/wild.ragdollmob"
printf '{"idItem":28,"itemName":"limbs","parts":[{"bodyType":77},{"bodyType":2,"colliders":"none"},7]}' >"$mods/limbs.txt"
printf '{"idItem":27,"itemName":"fine","category":6}' >"$mods/fine.ragdollmob"
head -c 4096 /dev/urandom >"$mods/noise.ragdollmob"
cp -r "$mods" "$data/import"
before=$(cd "$data" && find ModFiles import -type f -exec md5sum {} + | sort)
"$driver" --data-dir "$data" "$script"
if [ $# -ge 3 ]; then
  "$driver" --data-dir "$data" "$3"
fi
after=$(cd "$data" && find ModFiles import -type f -exec md5sum {} + | sort)
if [ "$before" != "$after" ]; then
  echo "FAIL: the launch changed a mod file"
  exit 1
fi
echo "ok: hostile mod files left the launch and the import standing and untouched"
