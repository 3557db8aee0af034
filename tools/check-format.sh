#!/usr/bin/env bash
# Fails on any tracked .cpp or .h file that clang-format (with the project's
# .clang-format) would change, and names each one.
# Usage: tools/check-format.sh   (then clang-format -i FILE... to mend them)
set -euo pipefail
cd "$(dirname "$0")/.."
command -v clang-format >/dev/null || {
  echo "check-format: clang-format is missing (tools/setup.sh installs it)" >&2
  exit 1
}
report=$(git ls-files -z -- '*.cpp' '*.h' | xargs -0 clang-format --style=file --dry-run --Werror 2>&1) || true
unformatted=$(echo "$report" | sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: error: .*clang-format.*/\1/p' | sort -u)
if [ -n "$unformatted" ] || [[ $report == *error* ]]; then
  echo "$unformatted" | sed 's/^/check-format: not formatted: /' >&2
  [ -n "$unformatted" ] || echo "$report" >&2
  exit 1
fi
echo "check-format: every .cpp and .h file is formatted"
