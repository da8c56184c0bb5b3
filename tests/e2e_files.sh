# Files on a real terminal: C = x^2 - 1 entered from the menu, F5 to the
# default path with Enter at every question, the bytes of Olvar.Dat in the
# start-up directory checked, then F7 reading a changed file back into C.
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
echo "PASS"
