#!/usr/bin/env bash
# The layer check on the real tree, and on small trees that plant one include each: the check
# fails exactly when the include goes up or sideways, and names the file and the include.
set -uo pipefail
repo=$(cd "$(dirname "$0")/../.." && pwd)
check="$repo/scripts/check-layers.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

# expect NAME ROOT WANT: WANT is "pass", or a line the failing check must print.
expect() {
    local name=$1 root=$2 want=$3 out rc
    out=$("$check" "$root" 2>&1)
    rc=$?
    if [ "$want" = pass ]; then
        [ "$rc" -eq 0 ] && return
        echo "FAIL $name: the check failed:"; echo "$out"
    else
        [ "$rc" -ne 0 ] && grep -qxF "$want" <<<"$out" && return
        echo "FAIL $name: wanted a failure saying '$want', got (exit $rc):"; echo "$out"
    fi
    failed=1
}

# A tree of one file holding one include.
plant() {
    local root="$work/$1" file=$2 include=$3
    mkdir -p "$root/$(dirname "$file")"
    printf '#pragma once\n#include "%s"\n' "$include" >"$root/$file"
    echo "$root"
}

expect "the repository" "$repo" pass

# The real tree with one upward include planted: only that one is reported.
copy="$work/copy"
mkdir -p "$copy"
for dir in engine framework platform data ui trip fishing lobby results flow app; do cp -r "$repo/$dir" "$copy/"; done
cp "$repo/CMakeLists.txt" "$copy/"
expect "the copy as it is" "$copy" pass
printf '#include "flow/GlobalData.h"\n' >>"$copy/data/KVConfig.cpp"
expect "the copy with data including flow" "$copy" \
    "layers: data/KVConfig.cpp includes flow/GlobalData.h, above it (data < flow)"
[ "$("$check" "$copy" | wc -l)" -eq 1 ] || { echo "FAIL the copy: more than the planted include reported"; failed=1; }

while IFS='|' read -r name file include want; do
    [ -z "$name" ] && continue
    expect "$name" "$(plant "$name" "$file" "$include")" "$want"
done <<'CASES'
downward|ui/view/A.cpp|data/UserData.h|pass
own folder|lobby/A.cpp|lobby/B.h|pass
the engine from the top|app/A.cpp|engine/core/Loop.h|pass
upward one rank|platform/A.cpp|data/UserData.h|layers: platform/A.cpp includes data/UserData.h, above it (platform < data)
upward to the flow|framework/A.h|flow/GlobalData.h|layers: framework/A.h includes flow/GlobalData.h, above it (framework < flow)
sideways|lobby/A.cpp|results/State_Aquarium.h|layers: lobby/A.cpp includes results/State_Aquarium.h, beside it (lobby and results share a rank)
sideways back|results/A.cpp|fishing/Game.h|layers: results/A.cpp includes fishing/Game.h, beside it (results and fishing share a rank)
outside the order|trip/A.cpp|tests/common/GameFixture.h|layers: trip/A.cpp includes tests/common/GameFixture.h, outside the ordered folders
engine upward|engine/core/A.cpp|engine/render/RenderPipeline.h|layers: engine/core/A.cpp includes engine/render/RenderPipeline.h, above it
engine composition root|engine/ui/A.cpp|engine/Engine.h|layers: engine/ui/A.cpp includes the composition root engine/Engine.h
engine to the game|engine/base/A.cpp|framework/RunFlags.h|layers: engine/base/A.cpp includes game code framework/RunFlags.h
CASES

# tests/ and the tools may include anything; a game folder the build compiles must be ranked.
free=$(plant free tests/flow/A.cpp flow/GlobalData.h)
mkdir -p "$free/data" && printf '#include "framework/RunFlags.h"\n' >"$free/data/B.cpp"
expect "tests are free" "$free" pass
unranked=$(plant unranked data/A.cpp framework/RunFlags.h)
printf 'set(GAME_DIRS framework data extras)\n' >"$unranked/CMakeLists.txt"
expect "an unranked game folder" "$unranked" "layers: game folder extras/ is not in the order"

exit "$failed"
