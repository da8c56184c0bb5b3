#!/usr/bin/env bash
# Installs the Debian packages Olvar needs, only those missing.
# Usage: scripts/deps.sh [run|test|bench] (bench: test's and the Python
# packages of bench/roots_high.sh)
# Where it cannot install them (no apt-get, no sudo, apt-get failing) it names
# the missing packages and exits with 1, so that nothing is built.
set -euo pipefail

packages=(cmake ninja-build g++ pkg-config libncurses-dev libchafa-dev libglib2.0-dev libpng-dev zlib1g-dev)
if [ "${1:-run}" = test ] || [ "${1:-run}" = bench ]; then
  packages+=(libgtest-dev libgmock-dev libbenchmark-dev tmux clang libclang-rt-14-dev clang-format clang-tidy
    dpkg-dev file groff-base man-db mandoc xvfb xterm xfonts-base xdotool libsixel-bin locales strace time
    build-essential debhelper lintian devscripts)
fi
if [ "${1:-run}" = bench ]; then
  packages+=(python3-mpmath python3-numpy)
fi

# Whether a package is installed: dpkg knows on Debian; elsewhere, look for
# what the package provides.
installed() {
  if command -v dpkg-query >/dev/null; then
    dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'
    return
  fi
  case $1 in
    ninja-build) command -v ninja ;;
    libncurses-dev) pkg-config --exists ncursesw ;;
    libchafa-dev) pkg-config --exists chafa ;;
    libglib2.0-dev) pkg-config --exists glib-2.0 ;;
    libpng-dev) pkg-config --exists libpng ;;
    zlib1g-dev) pkg-config --exists zlib ;;
    libgtest-dev) pkg-config --exists gtest ;;
    libgmock-dev) pkg-config --exists gmock ;;
    libbenchmark-dev) pkg-config --exists benchmark ;;
    dpkg-dev) command -v dpkg-shlibdeps ;;
    build-essential) command -v make ;;
    debhelper) command -v dh ;;
    devscripts) command -v hardening-check ;;
    groff-base) command -v groff ;;
    man-db) command -v man ;;
    xvfb) command -v Xvfb ;;
    libsixel-bin) command -v sixel2png ;;
    locales) [ -d /usr/share/i18n/locales ] ;;
    python3-mpmath) /usr/bin/python3 -c 'import mpmath' ;;
    python3-numpy) /usr/bin/python3 -c 'import numpy' ;;
    time) [ -x /usr/bin/time ] ;;  # not the shell's keyword
    *) command -v "$1" ;;
  esac >/dev/null 2>&1
}

missing=()
for p in "${packages[@]}"; do
  installed "$p" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

cannot_install() {
  echo "scripts/deps.sh: $1" >&2
  echo "Missing packages (Debian names): ${missing[*]}" >&2
  echo "Install them, or your system's equivalents (see README.md), and run this again." >&2
  exit 1
}

command -v apt-get >/dev/null || cannot_install "cannot install: apt-get is not available here."
sudo=()
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || cannot_install "cannot install: not root, and sudo is not available."
  sudo=(sudo)
fi
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -qq || cannot_install "apt-get update failed."
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" ||
  cannot_install "apt-get install failed."
