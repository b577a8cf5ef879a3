#!/usr/bin/env bash
# A manual page in step with its program's --help: the same options, the same
# exit statuses and the same examples; and it renders without a warning.
#   manual_page.sh PROGRAM PAGE
set -euo pipefail
program=$1
page=$2
name=$(basename "$program")
fail() { echo "FAIL: $name(1): $*" >&2; exit 1; }

help=$("$program" --help) || fail "--help failed"
warnings_file=$(mktemp)
trap 'rm -f "$warnings_file"' EXIT
rendered=$(MANWIDTH=200 man --warnings -l "$page" 2>"$warnings_file") || fail "man cannot render it"
warnings=$(cat "$warnings_file")
[ -z "$warnings" ] || fail "renders with warnings: $warnings"

# The body of one section of the rendered page: from its heading to the next.
section() { awk -v s="$1" '/^[A-Z][A-Z ]*$/ { on = ($0 == s); next } on' <<<"$rendered"; }

# Options: the long names --help lists, and those the page's OPTIONS gives.
from_help=$(sed -n '/^Options:/,/^$/p' <<<"$help" | grep -o -- '--[a-z][a-z-]*' | sort -u)
from_page=$(section OPTIONS | grep -E '^ {7}-' | grep -o -- '--[a-z][a-z-]*' | sort -u || true)
[ -n "$from_help" ] || fail "--help lists no options"
[ "$from_help" = "$from_page" ] ||
  fail "options differ: --help has $(echo $from_help), the page $(echo $from_page)"

# Exit statuses: "Exit status: 0 ...; 1 ...; 2 ..." against the page's list.
codes_help=$(sed -n '/^Exit status:/,/^$/p' <<<"$help" | tr '\n' ' ' | sed 's/^Exit status://' |
             tr ';' '\n' | awk '{ print $1 }' | grep -E '^[0-9]+$' | sort -u || true)
codes_page=$(section "EXIT STATUS" | grep -E '^ {7}[0-9]+( |$)' | awk '{ print $1 }' | sort -u || true)
[ -n "$codes_help" ] || fail "--help gives no exit statuses"
[ "$codes_help" = "$codes_page" ] ||
  fail "exit statuses differ: --help has $(echo $codes_help), the page $(echo $codes_page)"

# Examples: every command line --help shows is on the page.
examples=$(sed -n '/^Examples:/,/^$/p' <<<"$help" | sed -n 's/^  \(.*\)$/\1/p')
while IFS= read -r example; do
  [ -z "$example" ] && continue
  grep -qF -- "$example" <<<"$(section EXAMPLES)" || fail "example missing: $example"
done <<<"$examples"
echo "$name(1) is in step with --help"
