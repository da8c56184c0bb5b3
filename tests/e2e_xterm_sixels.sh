# A plot in a real xterm that shows sixels (-ti vt340) on a private X
# display: TERM=xterm names no sixels, but the terminal's answer to the
# start-up query does, so the graph comes as a sixel picture, shrunk to the
# window, that decodes; a key brings back the text screen, Alt-X ends the
# program with exit code 0. The pty is logged with script -f.
set -u
. "$(dirname "$0")/e2e_lib.sh"
e2e_setup "$1"

e2e_x_cleanup() {
  [ -n "${XTERM_PID:-}" ] && kill "$XTERM_PID" 2>/dev/null
  [ -n "${XVFB_PID:-}" ] && kill "$XVFB_PID" 2>/dev/null
  e2e_cleanup
}
trap e2e_x_cleanup EXIT

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$E2E_DIR/display" 2>/dev/null &
XVFB_PID=$!
e2e_wait_file "$E2E_DIR/display"
export DISPLAY=":$(cat "$E2E_DIR/display")"

LOG="$E2E_DIR/pty.log"
# Alt as ESC + key, so that the test does not depend on xterm's meta mode.
(cd "$E2E_DIR" && exec env TERM=xterm xterm -ti vt340 -geometry 100x35 \
  -xrm 'XTerm*metaSendsEscape: true' -e script -qfc "$E2E_PROGRAM" "$LOG") &
XTERM_PID=$!

# The log has stopped growing for a moment: the program waits for a key.
quiet() {
  local size=-1 deadline=$((SECONDS + E2E_TIMEOUT))
  while [ "$(stat -c %s "$LOG" 2>/dev/null || echo 0)" != "$size" ]; do
    [ $SECONDS -lt $deadline ] || e2e_fail "the program kept writing"
    size=$(stat -c %s "$LOG" 2>/dev/null || echo 0)
    sleep 0.15
  done
}
log_has() { grep -qaF -- "$1" "$LOG" 2>/dev/null; }
wait_log() {
  local deadline=$((SECONDS + E2E_TIMEOUT))
  until log_has "$1"; do
    [ $SECONDS -lt $deadline ] || e2e_fail "timed out waiting for: $1"
    sleep 0.1
  done
}
key() { xdotool key "$@"; quiet; }
typed() { xdotool type --delay 20 -- "$1"; quiet; }

wait_log "Olvar Functions"
window=$(xdotool search --sync --pid "$XTERM_PID" | head -1)
xdotool windowfocus --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
xdotool mousemove --window "$window" 100 100
quiet

typed em
typed x
for part in 1 "" 2 -1 "" 0 "" ""; do
  [ -n "$part" ] && typed "$part"
  key Return
done
key alt+g
typed z
typed y
for part in -2 0 2 0; do
  typed "$part"
  key Return
done
wait_log $'\x1bP'
quiet
# The sixel picture, cut from the log, decodes to a picture shrunk to fit
# 100 x 35 cells of 6 x 13 pixels: 600 x 442 above the last row.
LC_ALL=C awk 'BEGIN { RS = "\033\\\\" } /\033P[0-9;]*q/ { sub(/.*\033P/, "\033P"); printf "%s\033\\", $0; exit }' \
  "$LOG" > "$E2E_DIR/picture.six"
sixel2png < "$E2E_DIR/picture.six" > "$E2E_DIR/picture.png" 2>/dev/null ||
  e2e_fail "the sixel picture does not decode"
read -r width height < <(od -An -tu1 -j16 -N8 "$E2E_DIR/picture.png" |
  awk '{ print $3 * 256 + $4, $7 * 256 + $8 }')
[ "$width" -gt 560 ] && [ "$width" -le 600 ] && [ "$height" -gt 400 ] && [ "$height" -le 442 ] ||
  e2e_fail "sixel picture of $width x $height"

key space
wait_log "MaxX:"
xdotool key alt+x
deadline=$((SECONDS + E2E_TIMEOUT))
until log_has 'COMMAND_EXIT_CODE='; do
  [ $SECONDS -lt $deadline ] || e2e_fail "the program did not end"
  sleep 0.1
done
log_has 'COMMAND_EXIT_CODE="0"' || e2e_fail "exit code: $(grep -ao 'COMMAND_EXIT_CODE="[0-9]*"' "$LOG")"
echo "PASS"
