# Batch runs of the real program (olvar --batch, no terminal): the two
# example scripts against their expected output and files, twice, byte for
# byte; every exit code; a script that ends inside a dialog; <Break> during
# a long product; standard input closed; a 10 MB script played in flat
# memory; a standard output closed early, and one that cannot be written;
# SIGTERM during a save.
# Usage: batch_check.sh OLVAR FAIL_NEW_LIBRARY
set -u
program=$(realpath "$1")
fail_new=$(realpath "$2")
here=$(cd "$(dirname "$0")" && pwd)
examples=$here/../docs/examples
data=$here/data
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# run DIR EXPECTED_CODE ARGS...: olvar in DIR, stdout in DIR/out, stderr in
# DIR/err; started through the command $RUN_THROUGH when it is set.
run() {
  local dir=$1 expected=$2
  shift 2
  mkdir -p "$dir"
  # shellcheck disable=SC2086
  (cd "$dir" && ${RUN_THROUGH:-} "$program" "$@" > out 2> err)
  local code=$?
  [ "$code" = "$expected" ] || fail "olvar $* in $dir: exit code $code, not $expected; stderr: $(cat "$dir/err")"
}

# The README walk and the roots script, in two fresh directories.
for n in 1 2; do
  run "$work/walk$n" 0 --batch -s "$examples/walk.keys" --screen
  cmp "$work/walk$n/out" "$data/walk.out" || fail "walk: standard output differs from walk.out"
  [ -s "$work/walk$n/PLOT0001.PNG" ] || fail "walk: no PLOT0001.PNG"
  mv "$work/walk$n/out" "$work/walk$n/walk.txt"
  run "$work/walk$n" 0 --batch -s "$examples/roots.keys"
  cmp "$work/walk$n/out" "$data/roots.out" || fail "roots: standard output differs from roots.out"
  cmp "$work/walk$n/Roots.Dat" "$data/roots.dat" || fail "roots: Roots.Dat differs"
done
for file in walk.txt Olvar.Dat PLOT0001.PNG Roots.Dat out; do
  cmp "$work/walk1/$file" "$work/walk2/$file" || fail "two runs differ in $file"
done

# The extended mode's Butterworth example: the 500 samples (w, dB, degrees)
# on standard output against -20 log10 |B(jw)| and -arg B(jw), unwrapped,
# from w = 0.1 to 10; the -3 dB point at w = 1 on the last page.
run "$work/butterworth" 0 -x --batch -s "$examples/butterworth.keys" --screen
[ -s "$work/butterworth/PLOT0001.PNG" ] || fail "butterworth: no PLOT0001.PNG"
awk '
  /^ *[-0-9.E+]+ +[-0-9.E+]+ +[-0-9.E+]+$/ {
    w = $1 + 0; re = 1 - 3.4142136 * w ^ 2 + w ^ 4; im = 2.6131259 * w - 2.6131259 * w ^ 3
    db = -10 * log(re ^ 2 + im ^ 2) / log(10); deg = -atan2(im, re) * 45 / atan2(1, 1)
    while (deg - previous > 180) deg -= 360
    while (deg - previous < -180) deg += 360
    previous = deg; n++
    if (n == 1) first = w
    last = w
    e = $2 - db; if (e < 0) e = -e; if (e > worst) worst = e
    e = $3 - deg; if (e < 0) e = -e; if (e > worst) worst = e
  }
  /^-3 dB at w = / { half = $6 + 0 }
  END {
    if (n != 500 || first != 0.1 || last != 10 || worst > 1e-9 || half < 0.999999 || half > 1.000001) {
      printf "%d samples from %g to %g, largest difference %g, -3 dB at %.9f\n", n, first, last, worst, half
      exit 1
    }
  }' "$work/butterworth/out" || fail "butterworth: the table or the -3 dB point differs"

# Exit codes. 0: Exit, keys after it ignored; the keys run out at the main menu.
printf 'x e m x' | run "$work/exit" 0 --batch
printf '<A-p><A-p>\n' | run "$work/menu" 0 --batch
run "$work/closed" 0 --batch <&-
[ -s "$work/closed/out" ] && fail "standard input closed: output $(cat "$work/closed/out")"
# 3: they run out in a dialog, a menu, a wait; the page goes to standard error.
printf 'e m x 1<Enter>' | run "$work/dialog" 3 --batch
grep -qF "Enter Complex Coefficient & Order" "$work/dialog/err" || fail "no dialog on stderr"
printf 'e' | run "$work/submenu" 3 --batch
grep -qF "Manual Polynomial Entry" "$work/submenu/err" || fail "no menu on stderr"
printf '<A-v>' | run "$work/view" 3 --batch
# 2: a bad script, checked whole before any key is played; a bad line of
# standard input after the lines before it are played; bad options.
printf 'e m x 1<Enter><Enter>2<Enter>-1<Enter><Enter>0<Enter><Enter><Enter><F5>y<PgDn>\n  x<Entr>\n' > "$work/bad.keys"
run "$work/badfile" 2 --batch -s "$work/bad.keys"
[ "$(cat "$work/badfile/err")" = "olvar: $work/bad.keys:2:4: unknown key name <Entr>" ] ||
  fail "bad script: $(cat "$work/badfile/err")"
[ -e "$work/badfile/Olvar.Dat" ] && fail "a key of a bad script was played"
run "$work/badstdin" 2 --batch < "$work/bad.keys"
[ "$(cat "$work/badstdin/err")" = "olvar: (standard input):2:4: unknown key name <Entr>" ] ||
  fail "bad standard input: $(cat "$work/badstdin/err")"
[ -s "$work/badstdin/Olvar.Dat" ] || fail "the good line before the bad one was not played"
run "$work/opts" 2 --bogus
run "$work/opts" 2 -s -
run "$work/opts" 2 --screen
run "$work/opts" 2 --batch -s "$work/none.keys"
# A record made with options that change results plays with a warning.
printf '# olvar 1.0 --max-degree 20\n<A-p><A-p>\n' > "$work/other.keys"
run "$work/other" 0 --batch -s "$work/other.keys"
grep -qF "olvar: warning: $work/other.keys was recorded with options --max-degree 20, this run has no options" \
  "$work/other/err" || fail "no warning for other options: $(cat "$work/other/err")"
printf '# olvar 1.0\n<A-p>\n' | run "$work/same" 0 --batch
[ -s "$work/same/err" ] && fail "a warning for the same options: $(cat "$work/same/err")"
# A record names the --max-degree that counts, the last one given, once; its
# replay with that value plays without a warning.
printf '<A-p><A-p>\n' | run "$work/twice" 0 --batch -d 20 --max-degree 30 -w rec.keys
header=$(head -n 1 "$work/twice/rec.keys")
[ "$header" = "# $("$program" --version) --max-degree 30" ] || fail "record header: $header"
run "$work/twice" 0 --batch -d 30 -s rec.keys
[ -s "$work/twice/err" ] && fail "a warning for the same options: $(cat "$work/twice/err")"
# 1: no terminal without --batch; 203: the heap runs out.
run "$work/noterm" 1 < /dev/null
touch "$work/no-heap"
# (The sanitizer runtime, when there is one, need not be the first library.)
printf 'e' | RUN_THROUGH="env LD_PRELOAD=$fail_new OLVAR_FAIL_NEW_TRIGGER=$work/no-heap
  ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0" run "$work/heap" 203 --batch
grep -qF "Runtime error 203" "$work/heap/err" || fail "no runtime error 203"
# 128 + the signal's number.
mkfifo "$work/fifo"
sleep 60 > "$work/fifo" &
holder=$!
"$program" --batch < "$work/fifo" > /dev/null &
victim=$!
sleep 0.5
kill -TERM "$victim"
wait "$victim"
code=$?
kill "$holder"
[ "$code" = 143 ] || fail "SIGTERM: exit code $code"

# SIGTERM just before a re-created file takes its name leaves the old file
# and no temporary beside it (with strace, which stops the run there).
if command -v strace >/dev/null; then
  mkdir -p "$work/term"
  printf '1 0 1\r\n' > "$work/term/Olvar.Dat"
  printf 'e m x 1<Enter><Enter>3<Enter><Enter><Enter><F5>y<PgDn><A-x>' > "$work/term/save.keys"
  (cd "$work/term" && strace -f -o /dev/null -e inject=renameat:signal=SIGTERM:retval=0:when=1 \
    "$program" --batch -s save.keys > out 2> err; echo $? > code)
  [ "$(cat "$work/term/code")" = 143 ] || fail "SIGTERM in a save: exit code $(cat "$work/term/code")"
  [ "$(cd "$work/term" && ls -A | tr '\n' ' ')" = "Olvar.Dat code err out save.keys " ] ||
    fail "SIGTERM in a save left: $(ls -A "$work/term")"
  [ "$(cat "$work/term/Olvar.Dat")" = $'1 0 1\r' ] || fail "SIGTERM in a save changed Olvar.Dat"
fi

# <Break> during a long product: C of 32,766 terms times itself is stopped
# at the product's break check ("Operation Interrupted"), not before it.
mkdir -p "$work/break"
awk 'BEGIN { for (k = -16383; k <= 16382; k++) printf "1 0 %d\r\n", k }' > "$work/break/Olvar.Dat"
printf '<F7><PgDn>\nm u u <Break>\n' | RUN_THROUGH="timeout 120" run "$work/break" 3 --batch
grep -qF "Operation Interrupted" "$work/break/err" || fail "no Operation Interrupted: $(cat "$work/break/err")"

# A 10 MB script plays in the memory of a 1 MB one (the sanitizer's
# quarantine of freed blocks kept small, as it would grow with either).
mix='e m x 1<Enter><Enter>2<Enter>-1<Enter><Enter>0<Enter><Enter><Enter>l<Space>'
mix="$mix $mix $mix $mix $mix $mix $mix $mix $mix $mix"
for size in 1 10; do
  mkdir -p "$work/mix$size"
  yes "$mix" | head -c $((size * 1000000)) | head -n -1 > "$work/mix$size/mix.keys"
  printf '<A-p>l<Space>\n' >> "$work/mix$size/mix.keys"
  ASAN_OPTIONS=${ASAN_OPTIONS:-}:quarantine_size_mb=1 RUN_THROUGH="/usr/bin/time -f %M -o peak" \
    run "$work/mix$size" 0 --batch -s mix.keys
  grep -qF "Γ^2" "$work/mix$size/out" || fail "the $size MB script did not play to its end"
done
peak1=$(cat "$work/mix1/peak")
peak10=$(cat "$work/mix10/peak")
echo "peak memory: $peak1 KiB for 1 MB, $peak10 KiB for 10 MB"
[ "$peak10" -le $((peak1 + 4096)) ] || fail "memory grew from $peak1 KiB to $peak10 KiB"

# A closed standard output ends the run at once and quietly (SIGPIPE).
{ printf '<A-p>\n'; for i in $(seq 2000); do printf 'e m x 1<Enter><Enter>2<Enter><Enter><Enter>\n'; done; } > "$work/long.keys"
mkdir -p "$work/pipe"
(cd "$work/pipe" && "$program" --batch -s "$work/long.keys" 2> err | head -1 > /dev/null; echo "${PIPESTATUS[0]}" > code)
[ "$(cat "$work/pipe/code")" = 141 ] || fail "closed standard output: exit code $(cat "$work/pipe/code")"
[ -s "$work/pipe/err" ] && fail "closed standard output: stderr $(cat "$work/pipe/err")"
# A standard output that cannot be written (a full disk) is no reader gone:
# it is said on standard error, and the code is 1.
mkdir -p "$work/full"
(cd "$work/full" && "$program" --batch -s "$work/long.keys" > /dev/full 2> err; echo $? > code)
[ "$(cat "$work/full/code")" = 1 ] || fail "full standard output: exit code $(cat "$work/full/code")"
[ "$(cat "$work/full/err")" = "olvar: standard output: No space left on device" ] ||
  fail "full standard output: stderr '$(cat "$work/full/err")'"
echo "PASS"
