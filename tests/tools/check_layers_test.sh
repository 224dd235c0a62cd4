#!/bin/sh
# The folder check on a small tree with two includes against the order and one circle: it fails, names
# each file and line, and counts the circle; on the real tree it passes with no circle.
#   check_layers_test.sh CHECK FIXTURE_SRC REAL_SRC
set -u
check=$1
fixture=$2
real=$3
out=$(python3 "$check" --cycles "$fixture" 2>&1)
status=$?
fail() {
  echo "FAIL: $1"
  echo "$out"
  exit 1
}
[ "$status" -eq 1 ] || fail "the check exited $status on includes against the order"
for line in "engine/core.h:2: engine/ includes framework/, which stands after it" \
  "sandbox/spawn.cpp:2: sandbox/ includes humans/, which stands after it" \
  "circle: sandbox > humans > sandbox" "1 circle(s) between folders"; do
  echo "$out" | grep -qF "$line" || fail "no line: $line"
done
if echo "$out" | grep -q "ui/hud.h"; then fail "an include along the order was reported"; fi
out=$(python3 "$check" --cycles "$real" 2>&1) || fail "the game's own folders break the order"
echo "$out" | grep -qxF "0 circle(s) between folders" || fail "the game's folders include each other in a circle"
echo "ok"
