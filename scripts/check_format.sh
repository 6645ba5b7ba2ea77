#!/usr/bin/env bash
# Fails, naming the files, when a C++ source or header of the tree is not
# laid out as .clang-format says. Format one with `clang-format -i FILE`.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    mapfile -t files < <(git ls-files '*.cpp' '*.h')
else
    mapfile -t files < <(find src tests bench fuzz tools -name '*.cpp' -o -name '*.h' | sort)
fi

status=0
said=$(printf '%s\0' "${files[@]}" |
       xargs -0 -n 16 -P "$(nproc)" clang-format --dry-run --Werror 2>&1) || status=$?
mapfile -t unformatted < <(sed -n 's/^\(.*\):[0-9]*:[0-9]*: error: .*clang-format-violations.*/\1/p' \
                           <<<"$said" | sort -u)
if [ ${#unformatted[@]} -gt 0 ]; then
    echo "Not formatted by .clang-format (${#unformatted[@]} of ${#files[@]} files):"
    printf '  %s\n' "${unformatted[@]}"
    exit 1
fi
if [ "$status" -ne 0 ]; then
    # clang-format failed for another reason than layout: show what it said.
    echo "$said"
    exit 1
fi
echo "All ${#files[@]} C++ files are formatted."
