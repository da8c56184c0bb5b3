# The program on terminals other than a colour xterm, and what it leaves
# behind: the pane's title stays as it was (tmux is asked nothing that
# could become one); without colours (vt220, NO_COLOR) the menu bar shows in
# reverse video and moves, and a plot comes without colours too; the mouse
# (SGR reports, as tmux passes them on) chooses items, closes a wait and
# works the bar; after Alt-X the last page stays on
# the normal screen as plain text, after a signal it does not.
set -u
. "$(dirname "$0")/e2e_lib.sh"
e2e_setup "$1"

e2e_styled() { e2e_tmux capture-pane -p -e -t t 2>/dev/null; }
e2e_row() { e2e_styled | sed -n "$1p"; }
e2e_mouse() { e2e_text $'\e[<'"$1"; }
reverse=$'\e[7m'
colour_code=$'\e\\[([0-9]+;)*(3[0-8]|4[0-8]|9[0-7]|10[0-7])[;m]'

# The title before the start, while the program runs and after Alt-X.
E2E_PRELUDE='while [ ! -e go ]; do sleep 0.05; done' e2e_start
e2e_title() { e2e_tmux display -p -t t '#{pane_title}'; }
title=$(e2e_title)
touch "$E2E_DIR/go"
e2e_wait_text "Olvar Functions"
[ "$(e2e_title)" = "$title" ] || e2e_fail "the pane's title changed from '$title' to '$(e2e_title)'"
e2e_keys M-x
[ "$(e2e_wait_status)" = 0 ] || e2e_fail "exit code after Alt-X"
[ "$(e2e_title)" = "$title" ] || e2e_fail "the pane's title after Alt-X is '$(e2e_title)'"
e2e_tmux kill-server
rm -f "$E2E_DIR/status" "$E2E_DIR/pid" "$E2E_DIR/go"

# The bar in reverse video on item 1, then on item 2 after Down; no colour.
for setting in "vt220|" "xterm-256color|export NO_COLOR=1;"; do
  E2E_TERM=${setting%%|*} E2E_PRELUDE=${setting#*|} e2e_start
  e2e_wait_text "Olvar Functions"
  e2e_row 4 | grep -qF "${reverse}Add [A + B]" || e2e_fail "$setting: no bar on item 1: $(e2e_row 4 | cat -v)"
  e2e_row 5 | grep -qF "$reverse" && e2e_fail "$setting: item 2 in reverse before Down"
  e2e_keys Down
  deadline=$((SECONDS + E2E_TIMEOUT))
  until e2e_row 5 | grep -qF "${reverse}Subtract [A - B]"; do
    [ $SECONDS -lt $deadline ] || e2e_fail "$setting: the bar did not move: $(e2e_row 5 | cat -v)"
    sleep 0.1
  done
  e2e_row 4 | grep -qF "$reverse" && e2e_fail "$setting: the bar stayed on item 1"
  e2e_styled | grep -qE "$colour_code" && e2e_fail "$setting: colours sent"
  # A plot in braille symbols, without colours or a background either.
  e2e_enter_c_x2_minus_1
  e2e_zplane_plot_of_c
  e2e_wait_text "-5.0E-0001"
  e2e_styled | grep -qE "$colour_code" && e2e_fail "$setting: colours sent with the plot"
  e2e_text " "
  e2e_wait_text "Olvar Functions"
  e2e_keys M-x
  [ "$(e2e_wait_status)" = 0 ] || e2e_fail "$setting: exit code after Alt-X"
  e2e_tmux kill-server
  rm -f "$E2E_DIR/status" "$E2E_DIR/pid"
done

# The mouse: the main menu's items are on rows 4 to 22 from column 51.
e2e_start
e2e_wait_text "Olvar Functions"
e2e_mouse "0;55;16M"  # Look at Polynomial C: the wait hides the menu
e2e_mouse "0;55;16m"
deadline=$((SECONDS + E2E_TIMEOUT))
while e2e_screen | grep -qF "Olvar Functions"; do
  [ $SECONDS -lt $deadline ] || e2e_fail "a click did not choose Look at Polynomial C"
  sleep 0.1
done
e2e_mouse "2;5;5M"  # the right button ends the wait
e2e_wait_text "Olvar Functions"
e2e_mouse "65;60;10M"  # wheel down: the bar (light red, xterm colour 203) on item 2
deadline=$((SECONDS + E2E_TIMEOUT))
until e2e_row 5 | grep -qE $'203m(\e\\[[0-9;]*m)*Subtract' && ! e2e_row 4 | grep -qF "203m"; do
  [ $SECONDS -lt $deadline ] || e2e_fail "the wheel did not move the bar"
  sleep 0.1
done
e2e_mouse "0;55;22M"  # Exit
[ "$(e2e_wait_status)" = 0 ] || e2e_fail "exit code after clicking Exit: $(cat "$E2E_DIR/status")"

# Left behind on the normal screen: the start page as plain text.
e2e_screen | grep -qxF "Alt-D Delete one Stored Polynomial" || e2e_fail "the last page was not kept"
e2e_screen | grep -qxF "Mouse support almost working!  Look for it in later versions!" ||
  e2e_fail "the last page lost its last line"
e2e_screen | grep -qF "Olvar Functions" && e2e_fail "the menu was kept"
e2e_styled | grep -F "Alt-D Delete" | grep -qF $'\e[' && e2e_fail "the kept page is not plain text"
e2e_tmux kill-server

# A signal leaves nothing behind.
rm -f "$E2E_DIR/status" "$E2E_DIR/pid"
e2e_start
e2e_wait_text "Olvar Functions"
kill -TERM "$(cat "$E2E_DIR/pid")"
[ "$(e2e_wait_status)" = 143 ] || e2e_fail "exit code after SIGTERM"
e2e_screen | grep -qF "Alt-D Delete" && e2e_fail "the page was kept after a signal"
echo "PASS"
