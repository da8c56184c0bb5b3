#!/usr/bin/env bash
# Checks the C++ files: clang-format must leave every one as it is, and
# clang-tidy (the checks of .clang-tidy) must find nothing in the sources
# changed since a base commit that the build's compilation database holds.
# The base is $OLVAR_LINT_BASE, else where HEAD left main (or origin/main);
# on main itself, or with neither, the commit before HEAD; without git
# history, or with OLVAR_LINT_ALL=1, every source is checked.
# clang-tidy runs $OLVAR_JOBS at a time (default: one per core).
# Usage: scripts/lint.sh BUILD_DIR
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:?usage: scripts/lint.sh BUILD_DIR}

base_commit() {
  if [ -n "${OLVAR_LINT_BASE:-}" ]; then
    git rev-parse --verify -q "$OLVAR_LINT_BASE^{commit}"
    return
  fi
  local head ref tip
  head=$(git rev-parse HEAD)
  for ref in main origin/main; do
    if tip=$(git rev-parse --verify -q "$ref^{commit}"); then
      if [ "$tip" = "$head" ]; then
        break  # on main itself: what its last commit brought
      fi
      git merge-base HEAD "$ref"
      return
    fi
  done
  git rev-parse --verify -q HEAD~1
}

changed_files() {
  local base
  if [ -n "${OLVAR_LINT_ALL:-}" ]; then
    find src tests fuzz bench -type f
  elif git rev-parse --git-dir >/dev/null 2>&1 && base=$(base_commit); then
    {
      git diff --name-only --diff-filter=d "$base" --
      git ls-files --others --exclude-standard
    } | sort -u
  else
    find src tests fuzz bench -type f
  fi | grep -E '^(src|tests|fuzz|bench)/.*\.(cpp|h)$' || true
}

status=0
mapfile -t every_file < <(find src tests fuzz bench -type f \( -name '*.cpp' -o -name '*.h' \) | sort)
for file in "${every_file[@]}"; do
  if ! clang-format --dry-run -Werror "$file" 2>/dev/null; then
    echo "lint: $file is not formatted (clang-format -i $file)"
    status=1
  fi
done

mapfile -t files < <(changed_files)
if [ ${#files[@]} -eq 0 ]; then
  echo "lint: ${#every_file[@]} files formatted, no changed C++ files"
  exit $status
fi

# clang-tidy needs the file's compile command; headers are checked through
# the sources that include them (HeaderFilterRegex).
mapfile -t sources < <(printf '%s\n' "${files[@]}" | grep '\.cpp$' |
  while read -r source; do
    if grep -qF "\"file\": \"$PWD/$source\"" "$build/compile_commands.json"; then
      echo "$source"
    fi
  done)
if [ ${#sources[@]} -gt 0 ]; then
  if ! printf '%s\n' "${sources[@]}" |
    xargs -P "${OLVAR_JOBS:-$(nproc)}" -n 2 clang-tidy -p "$build" --quiet >"$build/clang-tidy.log" 2>&1; then
    grep -E 'warning:|error:' "$build/clang-tidy.log" | sort -u
    echo "lint: clang-tidy found the above (whole report: $build/clang-tidy.log)"
    status=1
  fi
fi
echo "lint: ${#every_file[@]} files formatted; ${#files[@]} changed files, ${#sources[@]} of them through clang-tidy"
exit $status
