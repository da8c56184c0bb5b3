# The program in an 80 x 24 pane (stock xterm, or a tmux pane under a
# status line), which shows 24 rows of the 25-row screen: the start-up page
# and every pop-up menu with its frame, a message box, every field of the F5
# path dialog, the number dialog on rows 17 to 25, the last line of a
# listing of 30 terms, the help screen read to its last row with Shift-Down,
# a resize to 25 rows and back while a box is open, a plot, and Alt-V. Then
# a plot in a 100 x 30 pane leaves nothing outside the 80 x 25 page.
set -u
. "$(dirname "$0")/e2e_lib.sh"
e2e_setup "$1"

e2e_row() { e2e_screen | sed -n "$1p"; }
e2e_cursor_row() { e2e_tmux display -p -t t '#{cursor_y}'; }  # 0-based
e2e_cursor_line() { e2e_row $(($(e2e_cursor_row) + 1)); }

# Waits until pane row N (1-based) holds text T.
e2e_wait_row() {
  local deadline=$((SECONDS + E2E_TIMEOUT))
  until e2e_row "$1" | grep -qF -- "$2"; do
    [ $SECONDS -lt $deadline ] || e2e_fail "timed out waiting for row $1 to hold: $2"
    sleep 0.1
  done
}

# Waits until the cursor's row holds text T, the cursor shown.
e2e_wait_cursor_on() {
  local deadline=$((SECONDS + E2E_TIMEOUT))
  until [ "$(e2e_tmux display -p -t t '#{cursor_flag}')" = 1 ] &&
    e2e_cursor_line | grep -qF -- "$1"; do
    [ $SECONDS -lt $deadline ] || e2e_fail "the cursor is not on the row of: $1"
    sleep 0.1
  done
}

e2e_escape() {
  e2e_keys Escape
  sleep 0.2  # longer than the escape delay, so that the next key is no Alt key
}

top=$'\xe2\x95\x92'     # the top left corner of menus and dialogs
bottom=$'\xe2\x95\x98'  # their bottom left corner

E2E_ROWS=24 e2e_start

# The start-up page and the main menu (rows 1 to 23) as on 25 rows.
e2e_wait_text "Olvar Functions"
e2e_row 1 | grep -qF "Olvar Application Program" || e2e_fail "no banner on row 1"
e2e_row 1 | grep -qF "$top" || e2e_fail "the menu's top is not on row 1"
e2e_row 18 | grep -qF "Mouse support almost working!" || e2e_fail "the key list moved"
e2e_row 23 | grep -qF "$bottom" || e2e_fail "the menu's bottom is not on row 23"

# A message box on rows 23 to 25: rows 2 to 25 are shown.
e2e_text "p"
e2e_wait_row 24 $'\xe2\x95\x9a'
e2e_row 23 | grep -qF "Can not take Roots of Empty Polynomial" || e2e_fail "no message on row 23"
e2e_row 1 | grep -qF "Polynomials with complex coefficients" || e2e_fail "row 2 is not on top"

# A resize to 25 rows shows all of it at once, and back to 24 the same view.
e2e_tmux resize-window -t t -x 80 -y 25
e2e_wait_row 25 $'\xe2\x95\x9a'
e2e_wait_row 1 "Olvar Application Program"
e2e_tmux resize-window -t t -x 80 -y 24
e2e_wait_row 24 $'\xe2\x95\x9a'
e2e_wait_row 1 "Polynomials with complex coefficients"
e2e_keys Enter
e2e_wait_row 1 "Olvar Application Program"

# Below 80 x 24 the request to enlarge; back at 80 x 24 the menu.
e2e_tmux resize-window -t t -x 79 -y 24
e2e_wait_text "Please enlarge the terminal to at least 80 x 24 for Olvar."
e2e_tmux resize-window -t t -x 80 -y 24
e2e_wait_text "Olvar Functions"

# The pop-up menus of the sources, at the top left.
for menu in "a|Polynomial A" "e|Polynomial C" "t|RootC Source"; do
  e2e_text "${menu%%|*}"
  e2e_wait_row 2 "${menu#*|}"
  e2e_row 1 | grep -qF "$top" || e2e_fail "${menu#*|}: its top is not on row 1"
  e2e_screen | grep -qF "$bottom" || e2e_fail "${menu#*|}: no bottom"
  e2e_escape
  e2e_wait_text "Olvar Functions"
done

# A listing of 30 terms that scrolls at row 25, read from a file: its last
# line shows under the menu, and while Look at Polynomial C waits.
for order in $(seq 29 -1 0); do
  printf '%d  0  %d\r\n' $((order + 1)) "$order"
done > "$E2E_DIR/Olvar.Dat"
last_term="1.00000000 + j        0.00000000 "$'\xce\x93'"^0"
e2e_keys F7
e2e_wait_text "Disk Drive [C:]"
e2e_keys Enter Enter Enter Enter
e2e_wait_text "Olvar Functions"
e2e_row 24 | grep -qF "$last_term" || e2e_fail "the listing's last line is not on row 24"
e2e_text "l"
e2e_wait_row 23 "$last_term"
[ "$(e2e_cursor_row)" = 23 ] || e2e_fail "the cursor is not on the last row"
e2e_keys Enter
e2e_wait_text "Olvar Functions"

# Polynomial B, whose menu follows the choice for A.
e2e_text "a"
e2e_wait_row 2 "Polynomial A"
e2e_text "u"
e2e_wait_row 2 "Polynomial B"
e2e_row 1 | grep -qF "$top" || e2e_fail "Polynomial B: its top is not on row 1"
e2e_escape
e2e_wait_text "Olvar Functions"

# F5: the question on row 25, then every field of the path dialog.
e2e_keys F5
e2e_wait_text "Decimal Places ? [Y]"
e2e_wait_cursor_on "Decimal Places ? [Y]"
e2e_keys Enter
e2e_wait_text "Disk Drive [C:]"
e2e_screen | grep -qF "$top" || e2e_fail "no top of the path dialog"
e2e_screen | grep -qF "$bottom" || e2e_fail "no bottom of the path dialog"
for field in "Disk Drive" "File Path" "File Name" "File Name"; do
  e2e_wait_cursor_on "$field"
  e2e_keys Tab
done
e2e_escape
e2e_keys PageUp
e2e_wait_text "Olvar Functions"

# The number dialog on rows 17 to 25, its fields, and then a plot.
e2e_keys M-g
e2e_wait_text "Magnitude, Phase, or Z-Plane Plot ? [ ]"
e2e_text "z"
e2e_wait_text "Decimal Places ? [ ]"
e2e_text "n"
e2e_wait_text "Enter Complex Number"
e2e_row 16 | grep -qF "$top" || e2e_fail "the number dialog's top is not on row 16"
e2e_row 24 | grep -qF "$bottom" || e2e_fail "the number dialog's bottom is not on row 24"
e2e_row 19 | grep -qF "Real:" || e2e_fail "no Real: on row 19"
e2e_wait_cursor_on "."
[ "$(e2e_cursor_row)" = 19 ] || e2e_fail "the cursor is not in the real field"
e2e_keys Enter
e2e_wait_cursor_on "."
[ "$(e2e_cursor_row)" = 21 ] || e2e_fail "the cursor is not in the imaginary field"
e2e_row 21 | grep -qF "Imaginary:" || e2e_fail "no Imaginary: on row 21"
e2e_keys Enter
e2e_wait_text "Enter Complex Number"
e2e_text "1"
e2e_keys Enter Enter

# The plot fills the 24 rows: braille (a blank one at least) on the first,
# the axis labels on the last.
deadline=$((SECONDS + E2E_TIMEOUT))
until e2e_row 24 | grep -qE 'E[+-]0000' && e2e_row 1 | grep -qF $'\xe2\xa0\x80'; do
  [ $SECONDS -lt $deadline ] || e2e_fail "no plot over 24 rows"
  sleep 0.1
done
e2e_keys Enter
e2e_wait_text "Olvar Functions"

# Alt-V: the page without the menu, the cursor's row shown.
e2e_keys M-v
deadline=$((SECONDS + E2E_TIMEOUT))
while e2e_screen | grep -qF "Olvar Functions"; do
  [ $SECONDS -lt $deadline ] || e2e_fail "Alt-V kept the menu"
  sleep 0.1
done
e2e_screen | grep -qF "MinX:" || e2e_fail "the plot's range lines are not in view"
[ "$(e2e_tmux display -p -t t '#{cursor_flag}')" = 1 ] || e2e_fail "no cursor in view"
e2e_keys Enter
e2e_wait_text "Olvar Functions"

# The help screen, read to its last row with Shift-Down, and back.
e2e_keys M-h
e2e_wait_text "Olvar Help Screen"
e2e_row 1 | grep -qF "$top" || e2e_fail "the help's top is not on row 1"
e2e_keys S-Down
e2e_wait_row 24 $'\xe2\x95\x98\xe2\x95\x90'
e2e_row 1 | grep -qF "Olvar Help Screen" || e2e_fail "Shift-Down did not move the view a row"
e2e_keys S-Up
e2e_wait_row 1 "$top"
e2e_screen | grep -qF "Olvar Help Screen" || e2e_fail "Shift-Up ended the help"
e2e_keys Enter
e2e_wait_text "Olvar Functions"
e2e_keys M-x
[ "$(e2e_wait_status)" = 0 ] || e2e_fail "exit code after Alt-X: $(cat "$E2E_DIR/status")"
e2e_tmux kill-server
rm -f "$E2E_DIR/status" "$E2E_DIR/pid"

# A plot in 100 x 30, where the braille fills the whole pane; back on the
# text page nothing is left outside the 80 x 25 page. tmux-256color has no
# background colour erase, so the page is cleared by writing blanks.
E2E_COLUMNS=100 E2E_ROWS=30 E2E_TERM=tmux-256color e2e_start
e2e_wait_text "Olvar Functions"
e2e_enter_c_x2_minus_1
e2e_zplane_plot_of_c
e2e_wait_text "2.5E+0000"
e2e_keys Enter
e2e_wait_text "Olvar Functions"
left=$(e2e_screen | python3 -c '
import sys
for n, line in enumerate(sys.stdin.read().splitlines(), 1):
    if len(line) > 80 or (n > 25 and line):
        print(n, line[80:] if len(line) > 80 else line)')
[ -z "$left" ] || e2e_fail "cells outside 80 x 25 kept: $left"
e2e_keys M-x
[ "$(e2e_wait_status)" = 0 ] || e2e_fail "exit code after Alt-X in 100 x 30"
echo "PASS"
