# Shared helpers of the end-to-end scripts: the real program in a private
# tmux server at 80 x 25. Source it, then call e2e_setup PROGRAM.
# $E2E_COLUMNS and $E2E_ROWS start it at another size.
#
#   e2e_start          start the program in the pane (after shell code $E2E_PRELUDE,
#                      with TERM=$E2E_TERM, xterm-256color unless set, and the
#                      options $E2E_ARGS);
#                      its pid goes to $E2E_DIR/pid,
#                      its exit code to $E2E_DIR/status when it ends (the pane
#                      stays a while, so that the last output is not lost with it)
#   e2e_wait_text T    wait until the pane shows text T (fails after $E2E_TIMEOUT s)
#   e2e_keys K...      tmux send-keys; e2e_text S sends S literally (also "-...")
#   e2e_enter_c_x2_minus_1   C := x^2 - 1 through "Enter Polynomial C", menu back
#   e2e_zplane_plot_of_c     Alt-G, Z-plane, fixed labels, from -2 to 2
#   e2e_wait_status    wait for the exit code and print it
#   e2e_wait_gone PID  wait until the process has ended
#   e2e_fail MSG       report, show the pane, exit 1

E2E_TIMEOUT=${E2E_TIMEOUT:-15}

e2e_setup() {
  E2E_PROGRAM=$(realpath "$1")
  E2E_SOCKET=olvar-e2e-$$
  E2E_DIR=$(mktemp -d)
  trap e2e_cleanup EXIT
}

e2e_cleanup() {
  tmux -L "$E2E_SOCKET" kill-server 2>/dev/null
  rm -rf "$E2E_DIR"
}

e2e_tmux() { tmux -L "$E2E_SOCKET" "$@"; }

e2e_start() {
  printf '%s\n' "${E2E_PRELUDE:-}" 'echo $$ > pid' \
    "exec env TERM=${E2E_TERM:-xterm-256color} '$E2E_PROGRAM' ${E2E_ARGS:-}" > "$E2E_DIR/run.sh"
  # A server killed just before may still hold the socket: try again a while.
  local attempt
  for attempt in 1 2 3 4 5 6 7 8 9 10; do
    e2e_tmux -f /dev/null new-session -d -x "${E2E_COLUMNS:-80}" -y "${E2E_ROWS:-25}" -s t -c "$E2E_DIR" \
      'sh run.sh; echo $? > status; sleep 3' 2>/dev/null && break
    e2e_tmux has-session -t t 2>/dev/null && break
    [ "$attempt" = 10 ] && e2e_fail "tmux did not start"
    sleep 0.2
  done
  e2e_tmux set -g escape-time 0
  e2e_tmux set -g remain-on-exit on
}

e2e_screen() { e2e_tmux capture-pane -p -t t 2>/dev/null; }

e2e_wait_text() {
  local deadline=$((SECONDS + E2E_TIMEOUT))
  until e2e_screen | grep -qF -- "$1"; do
    [ $SECONDS -lt $deadline ] || e2e_fail "timed out waiting for: $1"
    sleep 0.1
  done
}

e2e_keys() { e2e_tmux send-keys -t t "$@"; }
e2e_text() { e2e_tmux send-keys -t t -l -- "$1"; }

# The two terms as real part, imaginary part, order; then the two zeros.
e2e_enter_c_x2_minus_1() {
  e2e_text "em"
  e2e_wait_text "Enter Polynomial Variable"
  e2e_text "x"
  local part
  for part in 1 "" 2 -1 "" 0 "" ""; do
    e2e_wait_text "Enter Complex"
    e2e_text "$part"
    e2e_keys Enter
  done
  e2e_wait_text "Olvar Functions"
}

e2e_zplane_plot_of_c() {
  e2e_keys M-g
  e2e_wait_text "Magnitude, Phase, or Z-Plane Plot ? [ ]"
  e2e_text "z"
  e2e_wait_text "Decimal Places ? [ ]"
  e2e_text "n"
  e2e_wait_text "Enter two Complex Points describing Plot interval boundries."
  local part
  for part in -2 0 2 0; do
    e2e_wait_text "Enter Complex Number"
    e2e_text "$part"
    e2e_keys Enter
  done
}

e2e_wait_file() {
  local deadline=$((SECONDS + E2E_TIMEOUT))
  until [ -s "$1" ]; do
    [ $SECONDS -lt $deadline ] || e2e_fail "timed out waiting for $1"
    sleep 0.1
  done
}

e2e_wait_status() {
  e2e_wait_file "$E2E_DIR/status"
  cat "$E2E_DIR/status"
}

e2e_wait_gone() {
  local deadline=$((SECONDS + E2E_TIMEOUT))
  while kill -0 "$1" 2>/dev/null; do
    [ $SECONDS -lt $deadline ] || e2e_fail "process $1 is still running"
    sleep 0.1
  done
}

e2e_fail() {
  echo "FAIL: $*" >&2
  e2e_screen >&2
  exit 1
}
