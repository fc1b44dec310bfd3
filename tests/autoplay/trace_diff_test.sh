#!/usr/bin/env bash
# scripts/trace-diff on small traces: identical ones, one changed and one missing line (the
# count, the line and frame numbers of the first), a changed last line with no newline, and a
# file that is not there.
set -uo pipefail
diff_script=$(cd "$(dirname "$0")/../.." && pwd)/scripts/trace-diff
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "trace-diff test: $*" >&2; exit 1; }

printf '%s\n' '{"f":0,"t":0,"ev":"scene"}' '{"f":1,"t":0.1,"ev":"input","x":5}' '{"f":2,"t":0.2,"ev":"dump"}' \
    '{"f":12,"t":0.2,"ev":"log"}' > "$dir/a"
cp "$dir/a" "$dir/same"
printf '%s\n' '{"f":0,"t":0,"ev":"scene"}' '{"f":1,"t":0.1,"ev":"input","x":6}' '{"f":12,"t":0.2,"ev":"log"}' > "$dir/b"
printf '%s\n%s' '{"f":0,"t":0,"ev":"scene"}' '{"f":7,"t":0.1,"ev":"dump"}' > "$dir/c"
printf '%s\n%s' '{"f":0,"t":0,"ev":"scene"}' '{"f":7,"t":0.1,"ev":"dump","x":1}' > "$dir/d"

out=$("$diff_script" "$dir/a" "$dir/same") || fail "identical traces exit $?: $out"
[[ $out == identical:*"(4 lines)" ]] || fail "identical: $out"

out=$("$diff_script" "$dir/a" "$dir/b"); rc=$?
[[ $rc -eq 1 ]] || fail "differing traces exit $rc"
grep -q '^differ: 2 lines only in A .*, 1 only in B' <<<"$out" || fail "count: $out"
grep -q '^first difference: frame 1 of A, frame 1 of B' <<<"$out" || fail "first frames: $out"
grep -q '^- A line 2, frame 1: {"f":1,"t":0.1,"ev":"input","x":5}$' <<<"$out" || fail "line of A: $out"
grep -q '^- A line 3, frame 2: ' <<<"$out" || fail "missing line: $out"
grep -q '^+ B line 2, frame 1: ' <<<"$out" || fail "line of B: $out"

out=$("$diff_script" "$dir/c" "$dir/d" 1); rc=$?
[[ $rc -eq 1 ]] || fail "last lines without a newline exit $rc"
grep -q '^- A line 2, frame 7: ' <<<"$out" && grep -q '^... and 1 more differing lines' <<<"$out" || fail "shown: $out"

"$diff_script" "$dir/a" "$dir/missing" 2>/dev/null; rc=$?
[[ $rc -eq 2 ]] || fail "a missing file exits $rc"
echo "trace-diff test: ok"
