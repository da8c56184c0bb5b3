# Record then replay on a real terminal: a session typed into the program
# with -w is played back with -s and gives the same last page and the same
# file. The session holds Alt-V with keys typed right after it (those the
# view drains are not recorded), a character the number field refuses (its
# timed box), and a click in the main menu. A script of -s that ends before
# Exit leaves the session to the keyboard. A bad line met while a script
# plays is said after the terminal is restored; Ctrl-C at the keyboard stops
# a script and the long product it started; a script waits while the
# terminal is too small, and keys typed then are dropped.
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

# A line added to the script while its timed box stands ("You must specify
# a Drive Designation"), read only then: its fault is on the normal screen.
e2e_tmux kill-server
rm -f "$E2E_DIR/status"
printf '<F7><C-End><PgDn>\n' > "$E2E_DIR/grow.keys"
E2E_ARGS="-s grow.keys"
e2e_start
e2e_wait_text "You must specify a Drive Designation"
printf '<Bogus>\n' >> "$E2E_DIR/grow.keys"
[ "$(e2e_wait_status)" = 2 ] || e2e_fail "bad line in play: exit code $(cat "$E2E_DIR/status")"
e2e_wait_text "olvar: grow.keys:2:1: unknown key name <Bogus>"

# Ctrl-C during the product the script started (C of 32,766 terms times
# itself) stops the product and the script: its <Enter> and Alt-X are not
# played, and the keyboard has the session.
e2e_tmux kill-server
rm -f "$E2E_DIR/status"
awk 'BEGIN { for (k = -16383; k <= 16382; k++) printf "1 0 %d\r\n", k }' > "$E2E_DIR/Olvar.Dat"
printf '<F7><PgDn>\nm u u\n<Enter><A-x>\n' > "$E2E_DIR/long.keys"
# One thread, so that the product outlasts the wait on any machine.
E2E_ARGS="-s long.keys --threads 1"
e2e_start
sleep 3
e2e_keys C-c
e2e_wait_text "Operation Interrupted"
sleep 1
[ -e "$E2E_DIR/status" ] && e2e_fail "the script went on after Ctrl-C"
e2e_keys Enter
e2e_wait_text "Olvar Functions"
e2e_keys M-x
[ "$(e2e_wait_status)" = 0 ] || e2e_fail "after Ctrl-C: exit code $(cat "$E2E_DIR/status")"
e2e_wait_text "olvar: long.keys: stopped by Ctrl-C; the rest of the script was not played"
rm "$E2E_DIR/Olvar.Dat"

# Too small a terminal: the script's "e" waits, Esc typed meanwhile is
# dropped (else it would close the menu "e" opens once the size is right).
e2e_tmux kill-server
rm -f "$E2E_DIR/status"
printf 'e\n' > "$E2E_DIR/small.keys"
E2E_ARGS="-s small.keys"
E2E_COLUMNS=60 E2E_ROWS=20 e2e_start
e2e_wait_text "Please enlarge the terminal"
sleep 0.5
e2e_keys Escape
sleep 0.5
e2e_tmux resize-window -t t -x 80 -y 25
e2e_wait_text "Manual Polynomial Entry"
sleep 0.5
e2e_screen | grep -qF "Manual Polynomial Entry" || e2e_fail "a key typed on the small terminal was taken"
e2e_keys Escape
e2e_wait_text "Olvar Functions"
e2e_keys M-x
[ "$(e2e_wait_status)" = 0 ] || e2e_fail "small terminal: exit code $(cat "$E2E_DIR/status")"

# A script started on too small a terminal waits for it: its timed box
# ("You must specify a Drive Designation", 1.1 s) shows once it is enlarged.
e2e_tmux kill-server
rm -f "$E2E_DIR/status"
printf '<F7><C-End><PgDn>\n' > "$E2E_DIR/small.keys"
E2E_COLUMNS=60 E2E_ROWS=20 e2e_start
e2e_wait_text "Please enlarge the terminal"
sleep 2
e2e_tmux resize-window -t t -x 80 -y 25
e2e_wait_text "You must specify a Drive Designation"
e2e_tmux kill-server
echo "PASS"
