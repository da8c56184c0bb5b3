# The Debian package, built by scripts/package.sh from the checkout's
# tracked files (uncommitted changes included, untracked files not) in a
# scratch directory:
# - lintian (with the overrides in debian/) reports no error and no warning;
#   its tags are printed;
# - the .deb holds the program, the gzipped manual page, the copyright, the
#   changelogs, the README and the example scripts, with the control fields
#   a user sees; the program answers --version with the changelog's
#   upstream version and plays the packaged walk as tests/data/walk.out;
# - the program is hardened, has no .comment section and no build path;
# - a second build, elsewhere, later, under another umask, locale and time
#   zone, and without tests (the tests change no installed file), gives the
#   same .deb, byte for byte;
# - DEBFULLNAME and DEBEMAIL name the maintainer of a source package.
# Usage: package_check.sh [REPORT]: the report is also written to REPORT.
set -u
root=$(cd "$(dirname "$0")/.." && pwd)
[ -z "${1:-}" ] || exec > >(tee "$1") 2>&1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

git -C "$root" rev-parse --git-dir >/dev/null 2>&1 || fail "the package is built with git archive: $root is no git checkout"
commit=$(git -C "$root" stash create) || fail "git stash create"
commit=${commit:-HEAD}

build() {  # output directory, then what to say when it fails
  local start=$SECONDS
  env -u DEBEMAIL -u DEBFULLNAME "$root/scripts/package.sh" "$1" "$commit" >"$1.log" 2>&1 ||
    { tail -n 80 "$1.log"; fail "$2"; }
  echo "$2: $((SECONDS - start)) s"
}

# The first build, with its tests (dh_auto_test runs ctest -L unit).
build "$scratch/first" "package build with tests"
deb=$(ls "$scratch"/first/olvar_*_*.deb | grep -v dbgsym)
changes=$(ls "$scratch"/first/olvar_*.changes)
echo "olvar .deb: $(stat -c %s "$deb") bytes"

echo "$(lintian --version) on $(basename "$changes"):"
# (--fail-on warning would count the overridden warnings that --show-overrides shows.)
lintian --pedantic --display-info --show-overrides --fail-on error "$changes" >"$scratch/lintian" 2>&1
status=$?
grep -v '^running with root privileges' "$scratch/lintian"
[ $status = 0 ] || fail "lintian reports errors (exit code $status)"
grep -q '^W:' "$scratch/lintian" && fail "lintian warns"

contents=$(dpkg-deb -c "$deb") || fail "dpkg-deb -c"
for path in usr/bin/olvar usr/share/man/man1/olvar.1.gz usr/share/doc/olvar/copyright \
  usr/share/doc/olvar/changelog.gz usr/share/doc/olvar/changelog.Debian.gz \
  usr/share/doc/olvar/README.md.gz usr/share/doc/olvar/examples/walk.keys \
  usr/share/doc/olvar/examples/roots.keys; do
  echo "$contents" | grep -q " \./$path\$" || fail "the package lacks $path: $contents"
done
info=$(dpkg-deb --info "$deb")
for field in "Package: olvar" "Section: math" "Depends: .*libc6" "Depends: .*libncursesw6" \
  "Depends: .*libchafa0" "Depends: .*libpng16" "Maintainer: Olvar developers <olvar@example.org>" \
  "Description: ."; do
  echo "$info" | grep -q "^ $field" || fail "dpkg-deb --info lacks '$field': $info"
done
echo "$info" | grep -q "^ .*80-bit extended reals" || fail "the package has no long description: $info"

dpkg-deb -x "$deb" "$scratch/unpacked" || fail "dpkg-deb -x"
program="$scratch/unpacked/usr/bin/olvar"
upstream=$(dpkg-parsechangelog -l "$root/debian/changelog" -S Version | sed 's/-[^-]*$//')
[ "$("$program" --version)" = "olvar $upstream" ] || fail "packaged olvar --version: $("$program" --version)"
# The examples the manual page points to play as it says.
mkdir "$scratch/walk"
(cd "$scratch/walk" && "$program" --batch -s ../unpacked/usr/share/doc/olvar/examples/walk.keys --screen >out) &&
  cmp "$scratch/walk/out" "$root/tests/data/walk.out" || fail "the packaged walk.keys does not play as walk.out"
grep -m 1 '^## ' "$root/NEWS.md" | grep -q "^## $upstream " || fail "NEWS.md does not begin with $upstream"
# PIE, stack protector, fortify, relro and bindnow; Debian 12's dpkg-buildflags
# does not ask for control flow protection (stack clash protection is only
# reported).
hardening-check --nocfprotection "$program" || fail "hardening-check"
readelf -S "$program" | grep -q '\.comment' && fail "the program keeps its .comment section"
grep -qF "$scratch" "$program" && fail "the program holds its build path"

# The twin build.
mkdir -p "$scratch/elsewhere/in/a/deeper/directory"
(
  umask 0002
  export LC_ALL=C TZ=Pacific/Kiritimati DEB_BUILD_OPTIONS=nocheck DEB_BUILD_PROFILES=nocheck
  build "$scratch/elsewhere/in/a/deeper/directory/second" "package build without tests, elsewhere"
) || exit 1
twin=$(ls "$scratch"/elsewhere/in/a/deeper/directory/second/olvar_*_*.deb | grep -v dbgsym)
if ! cmp -s "$deb" "$twin"; then
  if command -v diffoscope >/dev/null; then
    diffoscope "$deb" "$twin"
  else
    diff <(dpkg-deb -c "$deb") <(dpkg-deb -c "$twin")
    echo "(install diffoscope to see how the packages differ)"
  fi
  fail "two builds of one commit differ: $(sha256sum "$deb" "$twin")"
fi
echo "reproducible: $(sha256sum "$deb" | cut -d' ' -f1) from both builds"

# The maintainer from the environment, in the source package.
DEBFULLNAME="Test Packager" DEBEMAIL=packager@example.net "$root/scripts/package.sh" \
  "$scratch/named" "$commit" -S >"$scratch/named.log" 2>&1 || { tail -n 40 "$scratch/named.log"; fail "source package"; }
grep -qx "Maintainer: Test Packager <packager@example.net>" "$scratch"/named/olvar_*.dsc ||
  fail "DEBFULLNAME/DEBEMAIL do not name the maintainer: $(cat "$scratch"/named/olvar_*.dsc)"
[ "$(dpkg-parsechangelog -l "$scratch"/named/olvar-*/debian/changelog -S Maintainer)" = \
  "Test Packager <packager@example.net>" ] || fail "DEBFULLNAME/DEBEMAIL do not sign the changelog"
echo "package check: $SECONDS s"
echo "PASS"
