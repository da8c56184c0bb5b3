# The extended mode's text on a real terminal (tmux): a paste into the text
# line is taken as typed, one into a number field rings the bell and types
# nothing, and Copy C as Text reaches the terminal's clipboard (tmux keeps an
# OSC 52 copy as a paste buffer with set-clipboard on). Without -x a paste
# arrives as plain keys, as it always did.
set -u
. "$(dirname "$0")/e2e_lib.sh"
e2e_setup "$1"

# "Enter Polynomial C", letter x, then 123 pasted into the first real field.
paste_digits_into_the_real_field() {
  e2e_text "em"
  e2e_wait_text "Enter Polynomial Variable"
  e2e_text "x"
  e2e_wait_text "Enter Complex"
  e2e_tmux set-buffer -b digits '123'
  e2e_tmux paste-buffer -p -b digits -t t
}

E2E_ARGS="-x"
e2e_start
e2e_tmux set -g set-clipboard on
e2e_wait_text "Olvar Functions"
e2e_keys F2
e2e_wait_text "More Functions"
e2e_text "t"
e2e_wait_text "Enter Polynomial as Text"
e2e_tmux set-buffer -b typed '(1+2i)x^2 - 3.5j x + 1'
e2e_tmux paste-buffer -p -b typed -t t
e2e_wait_text "(1+2i)x^2 - 3.5j x + 1"
e2e_keys Enter
e2e_wait_text "Olvar Functions"
e2e_keys F2
e2e_wait_text "More Functions"
e2e_text "y"
e2e_wait_text "C copied as text:"
deadline=$((SECONDS + E2E_TIMEOUT))
until e2e_tmux show-buffer 2>/dev/null | grep -qxF '(1+2i)x^2 - 3.5ix + 1'; do
  [ $SECONDS -lt $deadline ] || e2e_fail "no clipboard copy: $(e2e_tmux list-buffers)"
  sleep 0.1
done

# A paste into a number field: refused, nothing typed.
paste_digits_into_the_real_field
e2e_text "5"
sleep 0.5
e2e_screen | grep -q '123' && e2e_fail "the paste was typed into the number field"
e2e_screen | grep -qF ' 5.' || e2e_fail "the key after the paste was lost"
e2e_keys Escape
e2e_wait_text "Olvar Functions"
e2e_keys M-x
[ "$(e2e_wait_status)" = 0 ] || e2e_fail "exit status"
e2e_tmux kill-server

# Without -x: no bracketed paste is asked for, the paste is plain keys.
E2E_ARGS=""
e2e_start
e2e_wait_text "Olvar Functions"
paste_digits_into_the_real_field
e2e_wait_text " 123."
echo "PASS"
