# The run command and the install, on a Release build of their own in a
# scratch directory (the checkout gains no build or data files), which must
# build without a warning:
# - scripts/run.sh started from another directory builds the program and runs
#   it there, so F5 saves Olvar.Dat in that directory; its --version prints
#   the version alone on standard output (the build's output on standard
#   error);
# - cmake --install puts the program, the manual page, the README, the news,
#   the licence and the example scripts under the prefix, and the installed
#   olvar answers --version with the project's version.
# The Debian package has its own check (package_check.sh).
set -u
. "$(dirname "$0")/e2e_lib.sh"
root=$(cd "$(dirname "$0")/.." && pwd)
e2e_setup "$root/scripts/run.sh"
build="$E2E_DIR/build"
version=$(sed -n 's/^project(olvar VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
[ -n "$version" ] || e2e_fail "no project version in CMakeLists.txt"
[ -e "$root/Olvar.Dat" ] && had_data=1 || had_data=0

# The Release build the run command makes, here with warnings as errors (GCC
# warns of some things only when it optimises fully); run.sh then finds it
# built.
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
  -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >"$E2E_DIR/build.log" 2>&1 &&
  cmake --build "$build" --target olvar >>"$E2E_DIR/build.log" 2>&1 ||
  { tail -n 60 "$E2E_DIR/build.log"; e2e_fail "the Release build failed"; }
E2E_PRELUDE="export OLVAR_BUILD_DIR='$build';" e2e_start
e2e_wait_text "Olvar Functions"
e2e_enter_c_x2_minus_1
e2e_keys F5
e2e_wait_text "Decimal Places ? [Y]"
e2e_keys Enter
e2e_wait_text "Disk Drive [C:]"
e2e_keys Enter Enter Enter Enter
e2e_wait_text "Olvar Functions"
e2e_keys M-x
[ "$(e2e_wait_status)" = 0 ] || e2e_fail "exit code after Alt-X: $(cat "$E2E_DIR/status")"
grep -q '1.00000000' "$E2E_DIR/Olvar.Dat" || e2e_fail "F5 did not save in the directory run.sh was started in"
[ $had_data = 1 ] || [ ! -e "$root/Olvar.Dat" ] || e2e_fail "F5 saved in the checkout"
e2e_tmux kill-server
run_version=$(OLVAR_BUILD_DIR="$build" "$root/scripts/run.sh" --version 2>/dev/null)
[ "$run_version" = "olvar $version" ] || e2e_fail "scripts/run.sh --version printed: $run_version"

prefix="$E2E_DIR/prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null || e2e_fail "cmake --install"
for file in bin/olvar share/man/man1/olvar.1 share/doc/olvar/README.md share/doc/olvar/NEWS.md \
  share/doc/olvar/copyright share/doc/olvar/examples/walk.keys share/doc/olvar/examples/roots.keys; do
  [ -s "$prefix/$file" ] || e2e_fail "cmake --install did not install $file"
done
[ "$("$prefix/bin/olvar" --version)" = "olvar $version" ] || e2e_fail "installed olvar --version"

echo "PASS"
