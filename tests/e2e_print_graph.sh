# Graphs printed on a real terminal: with printing on (Alt-P) the Z-plane
# plot of x^2 - 1 is written, while it is shown, as PLOT0002.PNG beside a
# directory named PLOT0001.PNG: a 640 x 480 PNG with a 4-bit palette; the
# key then closes the graph as before. With every name taken the closed
# graph is followed by "Device Write Fault", a key, and the range lines.
set -u
. "$(dirname "$0")/e2e_lib.sh"
e2e_setup "$1"

# The signature, then IHDR: width 640, height 480, bit depth 4, palette.
png_head=$(printf '\211PNG\r\n\032\n\0\0\0\rIHDR\0\0\002\200\0\0\001\340\004\003' | od -An -c)

# A fresh program: C = x^2 - 1, printing on, the Z-plane plot shown.
plot_with_printing_on() {
  e2e_start
  e2e_wait_text "Olvar Functions"
  e2e_enter_c_x2_minus_1
  e2e_keys M-p
  e2e_wait_text "Printing Toggled ON."
  e2e_zplane_plot_of_c
}

mkdir "$E2E_DIR/PLOT0001.PNG"
plot_with_printing_on
e2e_wait_file "$E2E_DIR/PLOT0002.PNG"
[ "$(head -c 26 "$E2E_DIR/PLOT0002.PNG" | od -An -c)" = "$png_head" ] ||
  e2e_fail "PLOT0002.PNG starts: $(head -c 26 "$E2E_DIR/PLOT0002.PNG" | od -An -c)"
[ -e "$E2E_DIR/LPT1.PRN" ] && e2e_fail "the graph went to LPT1.PRN"
e2e_text " "
e2e_wait_text "MinX: -1.00000000000000E+0000          MinY: -1."
e2e_wait_text "Olvar Functions"
e2e_keys M-x
[ "$(e2e_wait_status)" = 0 ] || e2e_fail "exit code after Alt-X: $(cat "$E2E_DIR/status")"
e2e_tmux kill-server

rm -rf "$E2E_DIR"/PLOT* "$E2E_DIR/status" "$E2E_DIR/pid"
(cd "$E2E_DIR" && touch PLOT{0001..9999}.PNG)
plot_with_printing_on
# The graph stands in place of the text screen.
deadline=$((SECONDS + E2E_TIMEOUT))
while e2e_screen | grep -q "Enter two Complex Points"; do
  [ $SECONDS -lt $deadline ] || e2e_fail "no graph shown"
  sleep 0.1
done
e2e_text " "
e2e_wait_text "Device Write Fault"
e2e_text " "
e2e_wait_text "MinX: -1.00000000000000E+0000          MinY: -1."
e2e_wait_text "Olvar Functions"
e2e_keys M-x
[ "$(e2e_wait_status)" = 0 ] || e2e_fail "exit code after Alt-X: $(cat "$E2E_DIR/status")"
[ "$(ls -A "$E2E_DIR" | grep -vc '^PLOT[0-9]\{4\}\.PNG$')" = 3 ] ||
  e2e_fail "left in C: $(ls -A "$E2E_DIR" | grep -v '^PLOT[0-9]\{4\}\.PNG$')"
echo "PASS"
