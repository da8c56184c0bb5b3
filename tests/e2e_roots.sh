# One real session: x^2 - 1 entered through "Enter Polynomial C", its roots
# found with "Polynomial to Roots", the two root lines on the screen, Alt-X.
# Then with --max-degree 30: x^30 - 1, its listing scrolled, Alt-V. Then the
# first session again in a locale whose numbers have a decimal comma: the
# numbers keep their decimal point.
set -u
. "$(dirname "$0")/e2e_lib.sh"
e2e_setup "$1"

# A root line ends after its imaginary part; a term line goes on with " Γ^k".
root_line() { e2e_screen | grep -qE "^ +$1\.00000000 \+ j +0\.00000000($|  )"; }

# x^n - 1 through "Enter Polynomial C", back at the main menu.
enter_power_minus_one() {
  e2e_wait_text "Olvar Functions"
  e2e_text "e"
  e2e_wait_text "Polynomial C"
  e2e_text "m"
  e2e_wait_text "Enter Polynomial Variable"
  e2e_text "x"
  local term
  for term in "1 $1" "-1 0"; do
    set -- $term
    e2e_wait_text "Enter Complex Coefficient & Order"
    e2e_text "$1"; e2e_keys Enter Enter
    e2e_wait_text "Order:"
    e2e_text "$2"; e2e_keys Enter
  done
  e2e_wait_text "Polynomial of Order"
  e2e_keys Enter Enter
  e2e_wait_text "Olvar Functions"
}

# The roots of x^2 - 1 found and shown, then Alt-X; WHERE names the run in
# a failure.
roots_of_x2_minus_1() {
  enter_power_minus_one 2
  e2e_text "p"
  local deadline=$((SECONDS + E2E_TIMEOUT))
  until root_line "-1" && root_line " 1"; do
    [ $SECONDS -lt $deadline ] || e2e_fail "$1: the root lines -1 and 1 did not appear: $(e2e_screen)"
    sleep 0.1
  done
  e2e_wait_text "Olvar Functions"
  e2e_keys M-x
  [ "$(e2e_wait_status)" = 0 ] || e2e_fail "$1: exit code after Alt-X: $(cat "$E2E_DIR/status")"
}

e2e_start
roots_of_x2_minus_1 "default locale"

# With --max-degree 30: the 30 roots of x^30 - 1 scroll the listing, the
# menu comes back, and Alt-V shows the last page, 24 root lines.
e2e_cleanup
e2e_setup "$E2E_PROGRAM"
E2E_ARGS="--max-degree 30" e2e_start
enter_power_minus_one 30
e2e_text "p"
e2e_wait_text "Olvar Functions"
e2e_keys M-v
deadline=$((SECONDS + E2E_TIMEOUT))
until [ "$(e2e_screen | grep -cE '^ +-?[01]\.[0-9]{8} \+ j +-?[01]\.[0-9]{8}$')" -ge 24 ]; do
  [ $SECONDS -lt $deadline ] || e2e_fail "Alt-V does not show 24 root lines: $(e2e_screen)"
  sleep 0.1
done
e2e_keys Enter
e2e_wait_text "Olvar Functions"
e2e_keys M-x
[ "$(e2e_wait_status)" = 0 ] || e2e_fail "exit code after Alt-X with --max-degree: $(cat "$E2E_DIR/status")"

e2e_cleanup
e2e_setup "$E2E_PROGRAM"
mkdir "$E2E_DIR/locales"
localedef -i de_DE -f UTF-8 "$E2E_DIR/locales/de_DE.UTF-8" >/dev/null 2>&1 ||
  e2e_fail "localedef cannot make de_DE.UTF-8 (package locales)"
E2E_PRELUDE="export LOCPATH='$E2E_DIR/locales' LC_ALL=de_DE.UTF-8" e2e_start
roots_of_x2_minus_1 "a decimal-comma locale"
echo "PASS"
