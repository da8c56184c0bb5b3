# The manual page: groff with every warning, man -l and mandoc -Tlint render
# it without a word on stderr, and it has the sections a reader (and a
# packager) looks for.
set -u
page=$1
fail() { echo "FAIL: $*" >&2; exit 1; }

warnings=$(groff -man -ww -z -Tutf8 "$page" 2>&1)
[ -z "$warnings" ] || fail "groff -man -ww: $warnings"
text=$(MANWIDTH=80 man --warnings -l "$page" 2>"${TMPDIR:-/tmp}/olvar-man.$$")
warnings=$(cat "${TMPDIR:-/tmp}/olvar-man.$$"); rm -f "${TMPDIR:-/tmp}/olvar-man.$$"
[ -z "$warnings" ] || fail "man -l: $warnings"
warnings=$(mandoc -Tlint -W warning "$page" 2>&1)
[ -z "$warnings" ] || fail "mandoc -Tlint: $warnings"
for section in NAME SYNOPSIS DESCRIPTION OPTIONS KEYS "ENTERING NUMBERS" FILES TERMINALS \
  ENVIRONMENT "EXIT STATUS" EXAMPLES BUGS AUTHORS COPYRIGHT "SEE ALSO"; do
  echo "$text" | grep -q "^$section" || fail "no section $section"
done
# Each option has its own entry in OPTIONS, begun at the entries' indent.
options=$(echo "$text" | sed -n '/^OPTIONS/,/^KEYS/p')
for option in "-h, --help" "-V, --version" "-d, --max-degree" "-s FILE, --keys" "-w FILE, --record" \
  "--batch" "--screen" "--threads"; do
  echo "$options" | grep -q -- "^       $option" || fail "no entry of its own for $option in OPTIONS"
done
echo "PASS"
