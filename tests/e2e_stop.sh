# The break key on a real terminal: C read from a file of 32,766 terms
# (orders -16383 to 16382), then Multiply with the previous result twice, a
# product of over a billion terms. Ctrl-C (byte 0x03) a second in stops it:
# "Operation Interrupted" within a few seconds, C as it was, and the program
# goes on to its menu and ends normally.
set -u
. "$(dirname "$0")/e2e_lib.sh"
e2e_setup "$1"

awk 'BEGIN { for (k = -16383; k <= 16382; k++) printf "1 0 %d\r\n", k }' > "$E2E_DIR/Olvar.Dat"

# One thread, so that the product outlasts the second on any machine.
E2E_ARGS="--threads 1"
e2e_start
e2e_wait_text "Olvar Functions"
e2e_keys F7
e2e_wait_text "Disk Drive [C:]"
e2e_keys Enter Enter Enter Enter
e2e_wait_text "Olvar Functions"

e2e_text "m"
e2e_wait_text "Polynomial A"
e2e_text "u"
e2e_wait_text "Polynomial B"
e2e_text "u"
sleep 1
e2e_screen | grep -qF "Operation Interrupted" && e2e_fail "interrupted before the key"
pressed=$SECONDS
e2e_keys C-c
e2e_wait_text "Operation Interrupted"
[ $((SECONDS - pressed)) -le 5 ] || e2e_fail "the box came $((SECONDS - pressed)) s after the key"

e2e_keys Enter
e2e_wait_text "Olvar Functions"
e2e_text "l"
e2e_wait_text "0.00000000 Γ^-16383"  # C as read, listed down to its lowest order
e2e_keys Enter
e2e_wait_text "Olvar Functions"
e2e_keys M-x
[ "$(e2e_wait_status)" = 0 ] || e2e_fail "exit code after Alt-X: $(cat "$E2E_DIR/status")"
echo "PASS"
