# A plot on a real terminal: C = x^2 - 1 entered from the menu, Alt-G as a
# Z-plane plot from -2 to 2, the graphics shown in braille symbols with the
# labels as text, shown again after the terminal was too small for a while,
# a key, then the two range lines on the text screen; symbols also where the
# environment names a terminal with sixels, since tmux does not pass them on;
# half blocks on the Linux console.
set -u
. "$(dirname "$0")/e2e_lib.sh"
e2e_setup "$1"

e2e_start
e2e_wait_text "Olvar Functions"
e2e_enter_c_x2_minus_1
e2e_zplane_plot_of_c
# Braille cells (U+2800 block) fill the terminal while the graph is shown.
wait_braille() {
  local deadline=$((SECONDS + E2E_TIMEOUT))
  until e2e_screen | grep -q $'\xe2\xa0\x80\|\xe2[\xa0-\xa3]'; do
    [ $SECONDS -lt $deadline ] || e2e_fail "no graph in braille symbols"
    sleep 0.1
  done
}
wait_braille
e2e_screen | grep -q "Olvar Functions" && e2e_fail "the text page shows through the graph"
# The labels are terminal text over the symbols: a y label at the left edge,
# x labels along the bottom row, one blank cell at least between them.
e2e_screen | grep -q "^-8.6E-0001" || e2e_fail "no y label as text"
e2e_screen | tail -1 | grep -q -- "-5.0E-0001.1.7E-0003.5.0E-0001" || e2e_fail "no x labels as text"
# Too small a terminal asks to be enlarged; back at 80 x 25 the graph returns.
e2e_tmux resize-window -t t -x 60 -y 20
e2e_wait_text "enlarge the terminal"
e2e_tmux resize-window -t t -x 80 -y 25
wait_braille
e2e_screen | grep -q "enlarge the terminal" && e2e_fail "the request to enlarge stays over the graph"
e2e_text " "
e2e_wait_text "MaxX:  3.00000000000000E+0000          MaxY:  1."
e2e_wait_text "MinX: -1.00000000000000E+0000          MinY: -1."
e2e_wait_text "Olvar Functions"
e2e_keys M-x
[ "$(e2e_wait_status)" = 0 ] || e2e_fail "exit code after Alt-X: $(cat "$E2E_DIR/status")"
e2e_tmux kill-server

# tmux started from a terminal with sixels leaves that terminal's variables
# to the program, but passes no sixels on: the graph is drawn in symbols.
rm -f "$E2E_DIR/status" "$E2E_DIR/pid"
E2E_PRELUDE="export KONSOLE_VERSION=220401;" e2e_start
e2e_wait_text "Olvar Functions"
e2e_enter_c_x2_minus_1
e2e_zplane_plot_of_c
wait_braille
e2e_text " "
e2e_wait_text "Olvar Functions"
e2e_keys M-x
[ "$(e2e_wait_status)" = 0 ] || e2e_fail "exit code after Alt-X: $(cat "$E2E_DIR/status")"
e2e_tmux kill-server

# The Linux console's fonts have no braille: the graph is drawn in half blocks.
rm -f "$E2E_DIR/status" "$E2E_DIR/pid"
E2E_PRELUDE="" E2E_TERM=linux e2e_start
e2e_wait_text "Olvar Functions"
e2e_enter_c_x2_minus_1
e2e_zplane_plot_of_c
e2e_wait_text "▀"
e2e_screen | grep -q $'\xe2[\xa0-\xa3]' && e2e_fail "braille on the Linux console"
e2e_text " "
e2e_wait_text "Olvar Functions"
e2e_keys M-x
[ "$(e2e_wait_status)" = 0 ] || e2e_fail "exit code after Alt-X: $(cat "$E2E_DIR/status")"
echo "PASS"
