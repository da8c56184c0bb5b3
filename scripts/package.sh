#!/usr/bin/env bash
# Builds the Debian source and binary packages of a commit: the orig tarball
# from git archive (without debian/), the source tree unpacked from it with
# the commit's debian/ added, then dpkg-buildpackage -us -uc.
# Usage: scripts/package.sh [OUTDIR [COMMIT [DPKG-BUILDPACKAGE-OPTION...]]]
#   OUTDIR  where the packages go (default: build-deb in the checkout), and
#           the tree is built in OUTDIR/olvar-VERSION; a former build's
#           olvar* files there are removed first
#   COMMIT  what to package (default: HEAD)
#   further options go to dpkg-buildpackage (-S: the source package alone)
# The maintainer is "$DEBFULLNAME <$DEBEMAIL>" when DEBEMAIL is set, as
# Debian's tools take it (DEBEMAIL may also be "Name <address>"); otherwise
# the project's generic address in debian/control. DEB_BUILD_OPTIONS and
# DEB_BUILD_PROFILES pass through (nocheck: no tests); OLVAR_JOBS sets the
# parallel jobs (default: the number of processors).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=$(realpath -m "${1:-$root/build-deb}")
commit=${2:-HEAD}
shift $(($# < 2 ? $# : 2))
git -C "$root" rev-parse --verify -q "$commit^{commit}" >/dev/null ||
  { echo "scripts/package.sh: no commit '$commit' in $root" >&2; exit 1; }

mkdir -p "$out"
rm -rf "$out"/olvar[-_]*
version=$(git -C "$root" show "$commit:debian/changelog" | dpkg-parsechangelog -l - -S Version)
upstream=${version%-*}
tree="$out/olvar-$upstream"
git -C "$root" archive --format=tar --prefix="olvar-$upstream/" "$commit" -- . ':(exclude)debian' |
  gzip -9n >"$out/olvar_$upstream.orig.tar.gz"
tar -xzf "$out/olvar_$upstream.orig.tar.gz" -C "$out"
git -C "$root" archive --format=tar "$commit" debian | tar -xf - -C "$tree"

# The maintainer of control and of the changelog's latest entry.
if [ -n "${DEBEMAIL:-}" ]; then
  if [[ $DEBEMAIL == *"<"* ]]; then
    maintainer=$DEBEMAIL
  else
    maintainer="${DEBFULLNAME:-Olvar developers} <$DEBEMAIL>"
  fi
  export maintainer
  perl -pi -e 's/^Maintainer: .*/Maintainer: $ENV{maintainer}/' "$tree/debian/control"
  perl -pi -e 'if (!$done && /^ -- /) { s/^ -- .*?(?=  )/ -- $ENV{maintainer}/; $done = 1 }' \
    "$tree/debian/changelog"
fi

cd "$tree"
dpkg-buildpackage -us -uc -J"${OLVAR_JOBS:-$(nproc)}" "$@"
