# The heap running out (a 4000-byte screen buffer refused, made to happen by
# the preloaded library $2) ends the program with "Runtime error 203" and
# exit code 203, the terminal given back first.
set -u
. "$(dirname "$0")/e2e_lib.sh"
e2e_setup "$1"
preload=$(realpath "$2")

# The sanitizer runtime, when there is one, need not be the first library.
E2E_PRELUDE="exec 2>'$E2E_DIR/stderr'
export LD_PRELOAD='$preload' OLVAR_FAIL_NEW_TRIGGER='$E2E_DIR/no-heap'
export ASAN_OPTIONS=\"\${ASAN_OPTIONS:+\$ASAN_OPTIONS:}verify_asan_link_order=0\""
e2e_start
e2e_wait_text "Olvar Functions"
touch "$E2E_DIR/no-heap"
e2e_keys M-h
[ "$(e2e_wait_status)" = 203 ] || e2e_fail "exit code: $(cat "$E2E_DIR/status")"
grep -qx "Runtime error 203" "$E2E_DIR/stderr" || e2e_fail "standard error: $(cat "$E2E_DIR/stderr")"
e2e_screen | grep -qF "Olvar Functions" && e2e_fail "the screen was not given back"
echo "PASS"
