#!/bin/sh
# The monkey's random play is the seed's alone: two runs of one seed print the same state, and another
# seed plays another game.
#   monkey_twice.sh DRIVER SCRIPT
set -eu
driver=$1
script=$2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
"$driver" --seed 6 "$script" >"$out/first" 2>"$out/first.log" || { tail -40 "$out/first.log"; exit 1; }
"$driver" --seed 6 "$script" >"$out/second" 2>"$out/second.log" || { tail -40 "$out/second.log"; exit 1; }
"$driver" --seed 9 "$script" >"$out/other" 2>"$out/other.log" || { tail -40 "$out/other.log"; exit 1; }
if ! grep -q '"objects":\[{' "$out/first"; then
  echo "FAIL: the monkey left nothing in the map"
  cat "$out/first"
  exit 1
fi
if ! cmp -s "$out/first" "$out/second"; then
  echo "FAIL: one seed printed two states"
  diff "$out/first" "$out/second" | head -20
  exit 1
fi
if cmp -s "$out/first" "$out/other"; then
  echo "FAIL: two seeds printed the same state"
  exit 1
fi
echo "ok: one seed, one game"
