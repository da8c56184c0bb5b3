# Graphics that cannot be opened: the terminal reports no size (the screen
# size comes from LINES and COLUMNS instead), so Alt-G ends the program with
# code 1 after "Graphics init error: " and the reason, the terminal restored.
set -u
. "$(dirname "$0")/e2e_lib.sh"
e2e_setup "$1"

E2E_PRELUDE='stty rows 0 cols 0; export LINES=25 COLUMNS=80'
e2e_start
e2e_wait_text "Olvar Functions"
e2e_enter_c_x2_minus_1
e2e_zplane_plot_of_c
[ "$(e2e_wait_status)" = 1 ] || e2e_fail "exit code: $(cat "$E2E_DIR/status")"
e2e_wait_text "Graphics init error: Graphics hardware not detected (terminal size unknown)"
echo "PASS"
