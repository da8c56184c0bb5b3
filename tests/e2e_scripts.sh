# Record then replay on a real terminal: a session typed into the program
# with -w is played back with -s and gives the same last page and the same
# file. The session holds Alt-V with keys typed right after it (those the
# view drains are not recorded), a character the number field refuses (its
# timed box), and a click in the main menu. A script of -s that ends before
# Exit leaves the session to the keyboard.
set -u
. "$(dirname "$0")/e2e_lib.sh"
e2e_setup "$1"
e2e_mouse() { e2e_text $'\e[<'"$1"; }

E2E_ARGS="-w rec.keys"
e2e_start
e2e_wait_text "Olvar Functions"
e2e_enter_c_x2_minus_1
e2e_keys M-v
sleep 0.5
e2e_text "lp"  # l ends the view; p, typed ahead, is drained or comes next
sleep 1
e2e_wait_text "Olvar Functions"
e2e_text "em"
e2e_wait_text "Enter Polynomial Variable"
e2e_text "x"
e2e_wait_text "Enter Complex"
e2e_text "q"  # no number: the field refuses it in a timed box
sleep 2
for part in 3 "" 1 "" ""; do
  e2e_wait_text "Enter Complex"
  e2e_text "$part"
  e2e_keys Enter
done
e2e_wait_text "Olvar Functions"
e2e_mouse "0;55;16M"  # Look at Polynomial C
e2e_mouse "0;55;16m"
e2e_wait_text "3.00000000 + j        0.00000000 Γ^1"
e2e_keys Enter
e2e_wait_text "Olvar Functions"
e2e_keys F5
e2e_wait_text "Decimal Places ? [Y]"
e2e_text "y"
e2e_wait_text "Disk Drive [C:]"
e2e_keys PgDn
e2e_wait_text "Olvar Functions"
e2e_keys M-x
[ "$(e2e_wait_status)" = 0 ] || e2e_fail "recording run: exit code $(cat "$E2E_DIR/status")"
e2e_screen > "$E2E_DIR/recorded.txt"
mv "$E2E_DIR/Olvar.Dat" "$E2E_DIR/recorded.dat"
grep -qF '<Click:55,16>' "$E2E_DIR/rec.keys" || e2e_fail "no click in the record: $(cat "$E2E_DIR/rec.keys")"
head -1 "$E2E_DIR/rec.keys" | grep -q '^# olvar ' || e2e_fail "no header line"

e2e_tmux kill-server
rm -f "$E2E_DIR/status"
E2E_ARGS="-s rec.keys"
e2e_start
[ "$(e2e_wait_status)" = 0 ] || e2e_fail "replay: exit code $(cat "$E2E_DIR/status")"
e2e_screen > "$E2E_DIR/replayed.txt"
diff "$E2E_DIR/recorded.txt" "$E2E_DIR/replayed.txt" >&2 || e2e_fail "the replay's last page differs"
cmp "$E2E_DIR/recorded.dat" "$E2E_DIR/Olvar.Dat" || e2e_fail "the replay's file differs"

# After the script's keys the session goes on at the keyboard.
e2e_tmux kill-server
rm -f "$E2E_DIR/status"
printf 'e  # the menu "Polynomial C" stays open\n' > "$E2E_DIR/part.keys"
E2E_ARGS="-s part.keys"
e2e_start
e2e_wait_text "Manual Polynomial Entry"
e2e_keys Escape
e2e_wait_text "Olvar Functions"
e2e_keys M-x
[ "$(e2e_wait_status)" = 0 ] || e2e_fail "keyboard after the script: exit code $(cat "$E2E_DIR/status")"
echo "PASS"
