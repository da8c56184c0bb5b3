# The extended mode in batch runs of the real program: the More Functions
# script against its expected output; a script recorded in the other mode
# refused with exit 2, both ways; F2 without -x changes nothing.
# Usage: extended_check.sh OLVAR
set -u
program=$(realpath "$1")
data=$(cd "$(dirname "$0")" && pwd)/data/extended
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

"$program" --batch -x -s "$data/functions.keys" > out 2> err ||
  fail "functions.keys: exit code $?: $(cat err)"
cmp out "$data/functions.out" || fail "functions.keys: standard output differs from functions.out"

# Recorded with -x, played without; recorded without, played with.
"$program" --batch -s "$data/functions.keys" > out 2> err
[ $? -eq 2 ] || fail "a -x script without -x: not exit code 2"
grep -q "recorded with --extended" err || fail "a -x script without -x: $(cat err)"
[ -s out ] && fail "a -x script without -x: it ran"
printf '<A-x>' | "$program" --batch -w plain.keys > /dev/null || fail "recording without -x"
"$program" --batch -x -s plain.keys > out 2> err
[ $? -eq 2 ] || fail "a default-mode script with -x: not exit code 2"
grep -q "recorded without --extended" err || fail "a default-mode script with -x: $(cat err)"
"$program" --batch -x < "$data/functions.keys" > out 2> err
[ $? -eq 0 ] || fail "the -x script on standard input with -x: exit code"
"$program" --batch < "$data/functions.keys" > out 2> err
[ $? -eq 2 ] || fail "the -x script on standard input without -x: not exit code 2"

# Without -x, F2 is no key of the program's.
printf '<A-p>l<Space><A-x>' | "$program" --batch --screen > plain.out || fail "plain run"
printf '<A-p><F2>l<Space><F2><A-x>' | "$program" --batch --screen > f2.out || fail "run with F2"
cmp plain.out f2.out || fail "F2 without -x changed the output"
echo PASS
