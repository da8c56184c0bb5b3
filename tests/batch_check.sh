# Batch runs of the real program (olvar --batch, no terminal): the two
# example scripts against their expected output and files, twice, byte for
# byte; every exit code; a script that ends inside a dialog; degree 1000
# with --max-degree 1000; <Break> during a long product; standard input
# closed; a 10 MB script played in flat memory, in lines or on one line; a
# standard output closed early, and one that cannot be written; SIGTERM
# during a save and during a listing; scripts that can be read only once or
# not at all, records that cannot be written, a closed standard output and
# strict numbers; the boxes on standard error and exit code 4.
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
# The header names the options that change results, the root limit first,
# and no others.
for case in "|--threads 2" "--extended|-x" "--max-degree 1000 --extended|-x --threads 1 -d 1000"; do
  named=${case%%|*}
  # shellcheck disable=SC2086
  printf '<A-p><A-p>\n' | run "$work/header" 0 --batch ${case#*|} -w rec.keys
  header=$(head -n 1 "$work/header/rec.keys")
  [ "$header" = "# $("$program" --version)${named:+ $named}" ] || fail "record header for ${case#*|}: $header"
  rm -rf "$work/header"
done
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

# Scripts read once or not at all, records, descriptors and numbers: a case
# is its name, exit code, a text its standard error holds and the command
# (olvar is the program), run in a directory of its own. A script that can
# be read only once (a FIFO, a pipe) is played as it is read, and a bad line
# in it ends the run with 2 where it is bad; one that cannot be read is an
# error, never the end of the keys. The record is never the script, nor
# standard output's descriptor, and a record that cannot be written is said
# and gives 1. An unbounded script (/dev/zero) is refused at its first key,
# not read into memory.
olvar() { "$program" "$@"; }
# (The address sanitizer's shadow needs more address space than any limit.)
if ! command -v nm > /dev/null || nm -D "$program" | grep -qF __asan_init; then
  bounded() { ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}max_allocation_size_mb=512:allocator_may_return_null=1 "$@"; }
else
  bounded() { (ulimit -v 2000000 && "$@"); }
fi
printf 'e\n' > "$work/e.keys"
cases=(
  "fifo|3|Manual Polynomial Entry|mkfifo s.fifo; (printf e > s.fifo &); olvar --batch -s s.fifo"
  "process substitution|3|Manual Polynomial Entry|olvar --batch -s <(printf e)"
  "/dev/stdin from a pipe|3|Manual Polynomial Entry|printf e | olvar --batch -s /dev/stdin"
  "bad line in a fifo|2|olvar: s.fifo:2:4: unknown key name <Entr>|mkfifo s.fifo; (cat $work/bad.keys > s.fifo &); olvar --batch -s s.fifo"
  "directory as standard input|2|olvar: (standard input): cannot read: Is a directory|olvar --batch < ."
  "directory as script|2|olvar: .: cannot read: Is a directory|olvar --batch -s ."
  "/dev/zero|2|olvar: /dev/zero:1:1: character U+0000 is not in code page 437|bounded timeout 60 $program --batch -s /dev/zero"
  "record is the script|2|s.keys: is the script being played|cp $work/e.keys s.keys; timeout 10 $program --batch -s s.keys -w s.keys"
  "record is the script by links|2|hard.keys: is the script being played|cp $work/e.keys s.keys; ln -s s.keys link.keys; ln s.keys hard.keys; timeout 10 $program --batch -s link.keys -w hard.keys"
  "record is standard input|2|s.keys: is the script being played|cp $work/e.keys s.keys; timeout 10 $program --batch -w s.keys < s.keys"
  "record cannot be written|1|olvar: /dev/full: cannot record: No space left on device|printf x | olvar --batch -w /dev/full"
  "record and keys out elsewhere|1|olvar: /dev/full: cannot record|printf e | olvar --batch -w /dev/full"
  "standard output closed|1|olvar: standard output is closed|printf '<A-p>l' | olvar --batch -w rec.keys >&-"
  "max degree with a blank before|2|not ' 12'|olvar -d ' 12' --version"
  "max degree with a blank after|2|not '12 '|olvar --max-degree '12 ' --version"
)
for entry in "${cases[@]}"; do
  IFS='|' read -r name code text command <<< "$entry"
  dir="$work/case ${name//\//}"
  mkdir -p "$dir"
  (cd "$dir" && eval "$command" > out 2> err)
  got=$?
  [ "$got" = "$code" ] || fail "$name: exit code $got, not $code; stderr: $(head -c 300 "$dir/err")"
  grep -qF -- "$text" "$dir/err" || fail "$name: stderr '$(head -c 300 "$dir/err")' lacks '$text'"
done
[ -s "$work/case bad line in a fifo/Olvar.Dat" ] || fail "the good line before the bad one was not played"
[ "$(cat "$work/case record is the script/s.keys")" = e ] || fail "the script being played was recorded to"
[ -e "$work/case standard output closed/rec.keys" ] && fail "a closed standard output made a record"
# A read error while a file plays (EIO at its third read: the check has
# read it to its end, the play reads it again) is said, not the end of keys.
if command -v strace >/dev/null; then
  mkdir -p "$work/eio"
  cp "$work/e.keys" "$work/eio/s.keys"
  (cd "$work/eio" && ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 \
    strace -f -y -e trace=read -o trace "$program" --batch -s s.keys > /dev/null 2>&1)
  third=$(awk '/read\(/ { n++ } /s\.keys>/ { if (++reads == 3) { print n; exit } }' "$work/eio/trace")
  (cd "$work/eio" && ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 \
    strace -f -o /dev/null -e trace=read -e inject=read:error=EIO:when="$third" \
    "$program" --batch -s s.keys > out 2> err; echo $? > code)
  [ "$(cat "$work/eio/code")" = 2 ] || fail "EIO while the script plays: exit code $(cat "$work/eio/code")"
  grep -qF "olvar: s.keys: cannot read: Input/output error" "$work/eio/err" ||
    fail "EIO while the script plays: stderr $(cat "$work/eio/err")"
fi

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
# Its box is said on standard error but makes no exit code of its own.
printf '<F7><PgDn>\nm u u <Break>\n<Enter>\n' | RUN_THROUGH="timeout 120" run "$work/break" 0 --batch
[ "$(cat "$work/break/err")" = "olvar: (standard input):2: Operation Interrupted" ] ||
  fail "no Operation Interrupted: $(cat "$work/break/err")"

# What was printed before an ending signal reaches standard output, in whole
# lines: all of a listing printed before the run waits for more keys, and
# whole lines of one cut by the signal.
printf '<A-p><F7><PgDn>l<Space><Space>\n' > "$work/break/list.keys"
run "$work/break" 0 --batch -s list.keys
mv "$work/break/out" "$work/break/listing"
for when in begun still; do
  mkfifo "$work/break/keys"
  (cd "$work/break" && exec "$program" --batch < keys > out 2> err) &
  victim=$!
  { cat "$work/break/list.keys"; exec sleep 60; } > "$work/break/keys" &
  feeder=$!
  # SIGTERM once the listing has begun, or once it stands still
  size=0
  until [ "$size" != 0 ] && { [ "$when" = begun ] || [ "$(stat -c %s "$work/break/out")" = "$size" ]; }; do
    size=$(stat -c %s "$work/break/out" 2>/dev/null || echo 0)
    [ "$when" = begun ] && sleep 0.01 || sleep 1
  done
  kill -TERM "$victim"
  wait "$victim"
  code=$?
  kill "$feeder"
  wait "$feeder" 2>/dev/null
  rm "$work/break/keys"
  [ "$code" = 143 ] || fail "SIGTERM in a listing ($when): exit code $code"
  if [ "$when" = still ]; then
    cmp "$work/break/out" "$work/break/listing" || fail "SIGTERM after a listing: output lost"
  fi
  [ -s "$work/break/out" ] && [ "$(tail -c 1 "$work/break/out" | od -An -c | tr -d ' ')" != '\n' ] &&
    fail "SIGTERM in a listing ($when): a cut last line: $(tail -c 40 "$work/break/out")"
  cmp -s "$work/break/out" "$work/break/listing" ||
    cmp "$work/break/out" "$work/break/listing" 2>&1 | grep -q "EOF on $work/break/out" ||
    fail "SIGTERM in a listing ($when): not the listing's start"
done

# A reader that has stopped reading does not keep SIGTERM from ending the run.
mkfifo "$work/break/keys" "$work/break/pipe"
sleep 60 < "$work/break/pipe" &
reader=$!
{ cat "$work/break/list.keys"; exec sleep 60; } > "$work/break/keys" &
feeder=$!
(cd "$work/break" && exec "$program" --batch < keys > pipe 2> err) &
victim=$!
sleep 2
kill -TERM "$victim"
for _ in $(seq 50); do kill -0 "$victim" 2>/dev/null || break; sleep 0.1; done
kill -0 "$victim" 2>/dev/null && { kill -KILL "$victim"; fail "SIGTERM with a stopped reader: still running"; }
wait "$victim"
code=$?
kill "$feeder" "$reader"
wait "$feeder" "$reader" 2>/dev/null
rm "$work/break/keys" "$work/break/pipe"
[ "$code" = 143 ] || fail "SIGTERM with a stopped reader: exit code $code"

# Boxes in a batch run: each on standard error at the line of the last key
# read; a box that waits for a key makes the code 4 where it would be 0, a
# timed box does not; keys that run out elsewhere (3) come first.
# CODE|SCRIPT|STANDARD ERROR'S FIRST LINE
mkdir -p "$work/box"
printf '1 0 1\r\n' > "$work/box/Olvar.Dat"
while IFS='|' read -r expected script said; do
  printf "$script" > "$work/box/box.keys"
  run "$work/box" "$expected" --batch -s box.keys
  [ "$(head -n 1 "$work/box/err")" = "$said" ] || fail "box.keys '$script': stderr $(cat "$work/box/err")"
done <<'EOF'
4|<A-p>\n<F7><Down><Down><C-End>None\n<PgDn>\n<Enter><A-x>|olvar: box.keys:3: File not Found
4|e m x 1<Enter><Enter>2<Enter><Enter><Enter>\n<A-g>\nm y 1<Enter><Enter>1<Enter><Enter>\n<Enter>|olvar: box.keys:3: Too small an interval to plot.
4|p\n<Enter>|olvar: box.keys:1: Can not take Roots of Empty PolynomialC.
0|<F7><C-End><PgDn>C<PgDn><A-x>|olvar: box.keys:1: You must specify a Drive Designation
3|p|olvar: box.keys:1: Can not take Roots of Empty PolynomialC.
EOF

# Degree 1000 with --max-degree 1000: the 1000 roots of x^1000 - 1 listed,
# F6 writes them and Roots to Polynomial gives x^1000 - 1 back; F8 reads the
# 1000 written; <Break> in a search keeps RootC ("Operation Interrupted").
mkdir -p "$work/high"
cat > "$work/high/high.keys" <<'KEYS'
<A-p>
e m x 1<Enter> <Enter> 1000<Enter> -1<Enter> <Enter> 0<Enter> <Enter> <Enter>
p
<F6> y <Down><Down><C-End>Roots <PgDn>
r
e m x 1<Enter> <Enter> 999<Enter> 2<Enter> <Enter> 0<Enter> <Enter> <Enter>
p <Break> <Space>
r
<F8> <Down><Down><C-End>Roots <PgDn>
<A-x>
KEYS
RUN_THROUGH="timeout 120" run "$work/high" 0 --max-degree 1000 --batch -s high.keys
[ "$(grep -c . "$work/high/Roots.Dat")" = 1000 ] || fail "degree 1000: Roots.Dat has not 1000 lines"
roots=$(grep -cE '^ +-?[01]\.[0-9]{8} \+ j +-?[01]\.[0-9]{8}$' "$work/high/out")
[ "$roots" = 3000 ] || fail "degree 1000: $roots root lines printed, not 1000 twice and 1000 read"
products=$(grep -v 'x\^' "$work/high/out" | grep '\^' | tr -s ' ')
unity=$' 1.00000000 + j 0.00000000 \xce\x93^1000\n -1.00000000 + j 0.00000000 \xce\x93^0'
[ "$products" = "$unity"$'\n'"$unity" ] ||
  fail "degree 1000: Roots to Polynomial did not give x^1000 - 1 twice"

# A 10 MB script plays in the memory of a 1 MB one, in lines or all on one
# line (the sanitizer's quarantine of freed blocks kept small, as it would
# grow with either).
mix='e m x 1<Enter><Enter>2<Enter>-1<Enter><Enter>0<Enter><Enter><Enter>l<Space>'
mix="$mix $mix $mix $mix $mix $mix $mix $mix $mix $mix"
for size in 1 10; do
  mkdir -p "$work/mix$size" "$work/line$size"
  yes "$mix" | head -c $((size * 1000000)) | head -n -1 > "$work/mix$size/mix.keys"
  printf '<A-p>l<Space>\n' >> "$work/mix$size/mix.keys"
  tr '\n' ' ' < "$work/mix$size/mix.keys" > "$work/line$size/mix.keys"
  for shape in mix line; do
    ASAN_OPTIONS=${ASAN_OPTIONS:-}:quarantine_size_mb=1 RUN_THROUGH="/usr/bin/time -f %M -o peak" \
      run "$work/$shape$size" 0 --batch -s mix.keys
    grep -qF "Γ^2" "$work/$shape$size/out" || fail "the $size MB script ($shape) did not play to its end"
  done
done
for shape in mix line; do
  peak1=$(cat "$work/${shape}1/peak")
  peak10=$(cat "$work/${shape}10/peak")
  echo "peak memory ($shape): $peak1 KiB for 1 MB, $peak10 KiB for 10 MB"
  [ "$peak10" -le $((peak1 + 4096)) ] || fail "memory grew from $peak1 KiB to $peak10 KiB ($shape)"
done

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
# A box with a bad line of standard input after it (2), and with a
# standard output that cannot be written (1).
printf 'p<Enter>\n<Bogus>\n' | run "$work/box" 2 --batch
printf 'p<Enter>\n' | cat - "$work/long.keys" > "$work/box/full.keys"
(cd "$work/box" && "$program" --batch -s full.keys > /dev/full 2> err; echo $? > code)
[ "$(cat "$work/box/code")" = 1 ] || fail "a box and a full standard output: exit code $(cat "$work/box/code")"
echo "PASS"
