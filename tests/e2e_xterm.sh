# The program in a real xterm with Debian's default resources (Alt sets the
# eighth bit there): Alt-H shows the help screen and Alt-X ends with exit
# code 0, the terminal's metaSendsEscape setting put back; a SIGTERM puts it
# back too. The pty is logged by script(1); keys come from xdotool on a
# private Xvfb display.
set -u
program=$(realpath "$1")
timeout=${E2E_TIMEOUT:-15}
dir=$(mktemp -d)
xvfb_pid=
xterm_pid=

cleanup() {
  [ -n "$xterm_pid" ] && kill "$xterm_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$dir"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  [ -f "$dir/out.log" ] && tail -c 2000 "$dir/out.log" | cat -v >&2
  exit 1
}

# Polls until command succeeds, or fails after the timeout.
wait_for() {
  local what=$1 deadline=$((SECONDS + timeout))
  shift
  until "$@"; do
    [ $SECONDS -lt $deadline ] || fail "timed out waiting for $what"
    sleep 0.1
  done
}

log_count() { grep -aoF -- "$1" "$dir/out.log" 2>/dev/null | wc -l; }
log_has() { [ "$(log_count "$1")" -ge "${2:-1}" ]; }
display_chosen() { [ -s "$dir/display" ]; }

# Xvfb picks a free display and writes its number.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$dir/display" >/dev/null 2>&1 &
xvfb_pid=$!
wait_for "Xvfb" display_chosen
export DISPLAY=":$(head -n1 "$dir/display")"

cd "$dir" || fail "no directory"

# Starts the program in a new xterm, its pty logged to out.log, its pid in pid.
start_xterm() {
  rm -f out.log pid
  LC_ALL=C.UTF-8 xterm -geometry 100x30 -e script -qfc "echo \$\$ > pid; exec '$program'" \
    out.log >/dev/null 2>&1 &
  xterm_pid=$!
  window=$(timeout "$timeout" xdotool search --sync --pid "$xterm_pid" | head -n1)
  [ -n "$window" ] || fail "no xterm window"
  # xterm ignores synthetic events sent to a window: focus it and type at the focus.
  xdotool windowfocus --sync "$window" mousemove --window "$window" 100 100 >/dev/null 2>&1 ||
    xdotool windowfocus "$window" mousemove --window "$window" 100 100
  wait_for "the main menu" log_has "Olvar Functions"
}

start_xterm

xdotool key alt+h
wait_for "the help screen" log_has "Olvar Help Screen"
menus=$(log_count "Olvar Functions")
xdotool key alt+x  # any key leaves the help screen
wait_for "the menu after the help screen" log_has "Olvar Functions" $((menus + 1))
xdotool key alt+x
wait_for "the end of the program" log_has 'COMMAND_EXIT_CODE='
log_has 'COMMAND_EXIT_CODE="0"' || fail "exit code after Alt-X: $(grep -ao 'COMMAND_EXIT_CODE="[0-9]*"' out.log)"
log_has $'\e[?1036r' || fail "metaSendsEscape was not put back"
wait "$xterm_pid" 2>/dev/null

start_xterm
log_has $'\e[?1036s\e[?1036h' || fail "metaSendsEscape was not switched on"
kill -TERM "$(cat pid)"
wait_for "the end after SIGTERM" log_has 'COMMAND_EXIT_CODE='
log_has $'\e[?1036r' || fail "metaSendsEscape was not put back after SIGTERM"
echo "PASS"
