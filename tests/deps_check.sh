# The dependency script where it cannot install: with no apt-get (and no
# dpkg), and with an apt-get that fails, it names the missing packages on
# stderr and exits non-zero; the run command then stops before building.
set -u
root=$(cd "$(dirname "$0")/.." && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# A PATH with the shell's few tools and nothing a build needs.
bin="$scratch/bin"
mkdir "$bin"
for tool in bash env grep id dirname cat; do
  ln -s "$(command -v "$tool")" "$bin/$tool"
done
printf '#!/bin/sh\nexec "$@"\n' > "$bin/sudo"
chmod +x "$bin/sudo"

expect_refusal() {  # case, then the expected reason
  PATH="$bin" OLVAR_BUILD_DIR="$scratch/build" "$bin/bash" "$root/scripts/run.sh" \
    >"$scratch/out" 2>"$scratch/err"
  [ $? -ne 0 ] || fail "$1: run.sh exited with 0"
  grep -qF "$2" "$scratch/err" || fail "$1: no '$2' in: $(cat "$scratch/err")"
  grep -q "Missing packages (Debian names): cmake ninja-build g++ .*libncurses-dev" "$scratch/err" ||
    fail "$1: the missing packages are not named: $(cat "$scratch/err")"
  [ ! -e "$scratch/build" ] || fail "$1: run.sh went on to build"
}

expect_refusal "no apt-get" "apt-get is not available"

printf '#!/bin/sh\necho "E: could not reach the archive" >&2\nexit 100\n' > "$bin/apt-get"
chmod +x "$bin/apt-get"
expect_refusal "apt-get failing" "apt-get update failed"
echo "PASS"
