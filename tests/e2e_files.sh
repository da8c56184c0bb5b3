# Files on a real terminal: C = x^2 - 1 entered from the menu, F5 to the
# default path with Enter at every question, the bytes of Olvar.Dat in the
# start-up directory checked, then F7 reading a changed file back into C.
# Then, without a terminal, saves killed at random and ended by signals.
set -u
. "$(dirname "$0")/e2e_lib.sh"
e2e_setup "$1"

e2e_start
e2e_wait_text "Olvar Functions"
e2e_enter_c_x2_minus_1

e2e_keys F5
e2e_wait_text "Decimal Places ? [Y]"
e2e_keys Enter
e2e_wait_text "Disk Drive [C:]"
e2e_wait_text "File Name [Olvar"
e2e_keys Enter Enter Enter Enter
e2e_wait_text "Olvar Functions"
expected=$(printf '        1.00000000          0.00000000  2\r\n       -1.00000000          0.00000000  0\r\n' | od -c)
actual=$(od -c < "$E2E_DIR/Olvar.Dat")
[ "$actual" = "$expected" ] || e2e_fail "Olvar.Dat holds: $actual"

printf '3  0  5\r\n' > "$E2E_DIR/Olvar.Dat"
e2e_keys F7
e2e_wait_text "Disk Drive [C:]"
e2e_keys Enter Enter Enter Enter
e2e_wait_text "3.00000000 + j        0.00000000 Γ^5"
e2e_wait_text "Olvar Functions"
e2e_keys M-x
[ "$(e2e_wait_status)" = 0 ] || e2e_fail "exit code after Alt-X: $(cat "$E2E_DIR/status")"

# kill -9 during saves (batch runs, no terminal): F7 of a file of 65,536
# terms, then F5 with N twice to the same path, the second appending 3.7 MB.
# Olvar.Dat is then always the file read, the first save, or the first save
# twice with an empty line between them, whole; nothing but hidden
# temporaries is left beside it.
kills=$E2E_DIR/kills
mkdir -p "$kills"
cd "$kills" || e2e_fail "no $kills"
awk 'BEGIN { for (k = 32767; k >= -32768; k--) printf "1 0 %d\r\n", k }' > read.dat
printf '<F7><PgDn>\n<F5>n<PgDn>\n<A-x>\n' > once.keys
printf '<F7><PgDn>\n<F5>n<PgDn>\n<F5>n<PgDn>\n<A-x>\n' > twice.keys
cp read.dat Olvar.Dat
"$E2E_PROGRAM" --batch -s once.keys > /dev/null || e2e_fail "one save: exit code $?"
mv Olvar.Dat once.dat
cp read.dat Olvar.Dat
start=$SECONDS
"$E2E_PROGRAM" --batch -s twice.keys > /dev/null || e2e_fail "two saves: exit code $?"
run_ms=$(((SECONDS - start + 1) * 1000))
mv Olvar.Dat twice.dat
cmp twice.dat <(cat once.dat; printf '\r\n'; cat once.dat) || e2e_fail "the second save did not append"
try=0
while [ $try -lt 25 ] && [ $((SECONDS - start)) -lt 90 ]; do
  try=$((try + 1))
  cp read.dat Olvar.Dat
  "$E2E_PROGRAM" --batch -s twice.keys > /dev/null &
  victim=$!
  sleep "$(printf '0.%03d' $((50 + RANDOM % (run_ms > 950 ? 950 : run_ms))))"
  [ $((RANDOM % 2)) = 0 ] && sleep 0.$((RANDOM % 10))
  kill -KILL "$victim" 2> /dev/null
  wait "$victim" 2> /dev/null
  cmp -s Olvar.Dat read.dat || cmp -s Olvar.Dat once.dat || cmp -s Olvar.Dat twice.dat ||
    e2e_fail "kill -9 number $try left an Olvar.Dat of $(wc -c < Olvar.Dat) bytes"
  rm -f .Olvar.Dat.olvar-"$victim"-*
  left=$(ls -A | grep -vxE 'read.dat|once.dat|twice.dat|Olvar.Dat|once.keys|twice.keys')
  [ -z "$left" ] || e2e_fail "kill -9 number $try left: $left"
done
echo "kill -9 at $try random moments: every Olvar.Dat whole"

# Every signal that ends the program, delivered as the new file is linked
# in under its temporary name, leaves the old file and no temporary.
if command -v strace > /dev/null; then
  printf '<F7><PgDn>\n<F5>y<PgDn>\n<A-x>\n' > save.keys
  for signal in TERM HUP QUIT USR1 ALRM PIPE SEGV; do
    mkdir "$kills/$signal"
    cd "$kills/$signal" || e2e_fail "no $kills/$signal"
    printf '1 0 1\r\n' > Olvar.Dat
    # (The shell that waits tells of the signal; its words are not wanted.)
    code=$(bash -c 'ulimit -c 0
      strace -f -o /dev/null -e inject=linkat:signal=SIG$1:when=1 "$2" --batch -s ../save.keys \
        > /dev/null 2>&1
      echo $?' - "$signal" "$E2E_PROGRAM" 2> /dev/null)
    # A crash signal goes on to a sanitizer's handler where there is one.
    [ "$code" = $((128 + $(kill -l "$signal"))) ] || { [ "$signal" = SEGV ] && [ "$code" != 0 ]; } ||
      e2e_fail "SIG$signal at the link: exit code $code"
    [ "$(ls -A)" = Olvar.Dat ] || e2e_fail "SIG$signal at the link left: $(ls -A)"
    [ "$(cat Olvar.Dat)" = $'1 0 1\r' ] || e2e_fail "SIG$signal at the link changed Olvar.Dat"
  done
fi
echo "PASS"
