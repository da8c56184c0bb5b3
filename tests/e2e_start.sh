# The program on a real terminal: options and terminal checks, start-up
# screen, Alt-X with exit code 0 and the screen given back, SIGTERM and the
# other ending signals, a terminal too small, and a hang-up (terminal closed)
# ending the program.
set -u
. "$(dirname "$0")/e2e_lib.sh"
e2e_setup "$1"

# Options: help and version on stdout with code 0, usage errors on stderr with 2.
version=$("$E2E_PROGRAM" --version) || e2e_fail "--version: exit code"
[[ $version =~ ^olvar\ [0-9]+\.[0-9]+ ]] || e2e_fail "--version says '$version'"
[ "$("$E2E_PROGRAM" -V)" = "$version" ] || e2e_fail "-V differs from --version"
for option in -h --help; do
  help=$("$E2E_PROGRAM" $option 2>/dev/null) || e2e_fail "$option: exit code"
  for text in "Usage: olvar" "Alt-X" "F5, F6" "olvar(1)"; do
    echo "$help" | grep -qF "$text" || e2e_fail "$option lacks '$text'"
  done
done
# The help fits an 80-column terminal, and its usage and its list name every
# option.
wide=$(echo "$help" | awk 'length($0) > 80')
[ -z "$wide" ] || e2e_fail "--help has lines over 80 columns: $wide"
usage=$(echo "$help" | sed -n '/^Usage:/,/^[^ U]/p')
listed=$(echo "$help" | sed -n '/^Options:/,/^[^ O]/p')
for name in -s --keys -w --record --batch --screen -d --max-degree -x --extended --threads -h --help -V --version; do
  echo "$usage" | grep -qwe "$name" || e2e_fail "the usage lacks $name"
  echo "$listed" | grep -qwe "$name" || e2e_fail "the option list lacks $name"
done
for arguments in --bogus -q --help=yes stray; do
  output=$("$E2E_PROGRAM" $arguments 2>"$E2E_DIR/stderr")
  [ $? -eq 2 ] || e2e_fail "olvar $arguments: exit code"
  [ -z "$output" ] && grep -q "Usage: olvar" "$E2E_DIR/stderr" || e2e_fail "olvar $arguments: no usage on stderr"
done
# --max-degree takes 12 to 1000: anything else is one line on stderr and 2.
for value in 11 1001 0 -5 12x abc ""; do
  output=$("$E2E_PROGRAM" --max-degree "$value" 2>"$E2E_DIR/stderr")
  [ $? -eq 2 ] || e2e_fail "olvar --max-degree '$value': exit code"
  [ -z "$output" ] && [ "$(wc -l <"$E2E_DIR/stderr")" -eq 1 ] &&
    grep -qF "olvar: --max-degree takes a whole number from 12 to 1000, not '$value'" "$E2E_DIR/stderr" ||
    e2e_fail "olvar --max-degree '$value': stderr '$(cat "$E2E_DIR/stderr")'"
done
# --threads takes 1 to 1024 in the same way.
for value in 0 -1 1025 4x abc ""; do
  output=$("$E2E_PROGRAM" --threads "$value" 2>"$E2E_DIR/stderr")
  [ $? -eq 2 ] || e2e_fail "olvar --threads '$value': exit code"
  [ -z "$output" ] && [ "$(wc -l <"$E2E_DIR/stderr")" -eq 1 ] &&
    grep -qF "olvar: --threads takes a whole number from 1 to 1024, not '$value'" "$E2E_DIR/stderr" ||
    e2e_fail "olvar --threads '$value': stderr '$(cat "$E2E_DIR/stderr")'"
done
"$E2E_PROGRAM" --threads 1024 </dev/null >/dev/null 2>&1
[ $? -eq 1 ] || e2e_fail "--threads 1024 is not taken (exit code is not the terminal check's)"
"$E2E_PROGRAM" -d 1000 </dev/null >/dev/null 2>&1
[ $? -eq 1 ] || e2e_fail "-d 1000 is not taken (exit code is not the terminal check's)"
message=$("$E2E_PROGRAM" </dev/null 2>&1 >/dev/null)
[ $? -eq 1 ] || e2e_fail "not a terminal: exit code"
echo "$message" | grep -q "terminal" || e2e_fail "not a terminal: message '$message'"

e2e_start
# The main menu covers the right part of the banner row.
e2e_wait_text "Olvar Application Program V"
e2e_wait_text "Olvar Functions"
# The banner, seen without the menu (Alt-V), keeps its own version, whatever
# --version says.
e2e_keys M-v
e2e_wait_text "Olvar Application Program Version 1.1"
e2e_keys Enter
e2e_wait_text "Olvar Functions"
e2e_keys Down Down
e2e_keys M-x
[ "$(e2e_wait_status)" = 0 ] || e2e_fail "exit code after Alt-X: $(cat "$E2E_DIR/status")"
e2e_wait_gone "$(cat "$E2E_DIR/pid")"
e2e_screen | grep -qF "Olvar Functions" && e2e_fail "the screen was not given back"
e2e_tmux kill-server

# SIGTERM restores the terminal too.
rm -f "$E2E_DIR/status" "$E2E_DIR/pid"
e2e_start
e2e_wait_text "Olvar Functions"
kill -TERM "$(cat "$E2E_DIR/pid")"
[ "$(e2e_wait_status)" = 143 ] || e2e_fail "exit code after SIGTERM: $(cat "$E2E_DIR/status")"
e2e_screen | grep -qF "Olvar Functions" && e2e_fail "the screen was not given back after SIGTERM"
e2e_tmux kill-server

# Signals whose default is to end the program (a quit, a user or timer
# signal) give the screen back too, and still end it by that signal.
for signal in QUIT USR1 ALRM PIPE TRAP STKFLT IO RTMIN RTMIN+5 RTMAX; do
  rm -f "$E2E_DIR/status" "$E2E_DIR/pid"
  E2E_PRELUDE="ulimit -c 0;" e2e_start
  e2e_wait_text "Olvar Functions"
  kill -"$signal" "$(cat "$E2E_DIR/pid")"
  expected=$((128 + $(kill -l "$signal")))
  [ "$(e2e_wait_status)" = "$expected" ] || e2e_fail "exit code after SIG$signal: $(cat "$E2E_DIR/status")"
  [ "$(e2e_tmux display -p -t t '#{alternate_on}#{cursor_flag}#{keypad_cursor_flag}')" = 010 ] ||
    e2e_fail "the screen, cursor or keypad was not given back after SIG$signal"
  e2e_tmux kill-server
done

# Too small a terminal asks to be enlarged; growing it shows the screen.
# The resize waits for the first screen: one that came before the program
# watched for resizes would be missed.
rm -f "$E2E_DIR/status" "$E2E_DIR/pid"
e2e_start
e2e_wait_text "Olvar Functions"
e2e_tmux resize-window -t t -x 70 -y 20
e2e_wait_text "enlarge the terminal"
# At 20 x 10 the request is wrapped to the width, every word of it shown.
e2e_tmux resize-window -t t -x 20 -y 10
e2e_wait_text "for Olvar."
e2e_screen | tr -s ' \n' '  ' | grep -qF "Please enlarge the terminal to at least 80 x 24 for Olvar." ||
  e2e_fail "the request to enlarge is not shown whole at 20 x 10"
e2e_tmux resize-window -t t -x 80 -y 25
e2e_wait_text "Olvar Functions"
e2e_keys M-x
[ "$(e2e_wait_status)" = 0 ] || e2e_fail "exit code after resizing"
e2e_tmux kill-server

# Hang-up: by the signal, and with the signal ignored (the end of input alone).
for E2E_PRELUDE in "" "trap '' HUP;"; do
  rm -f "$E2E_DIR/status" "$E2E_DIR/pid"
  e2e_start
  e2e_wait_text "Olvar Functions"
  pid=$(cat "$E2E_DIR/pid")
  [ "$(ps -o comm= -p "$pid")" = "$(basename "$E2E_PROGRAM" | cut -c1-15)" ] || e2e_fail "process $pid is not the program"
  e2e_tmux kill-server
  e2e_wait_gone "$pid"
done
echo "PASS"
