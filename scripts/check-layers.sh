#!/usr/bin/env bash
# Every source folder has a rank; a file may include its own folder and the ones ranked below
# it, never one above, and never another folder of its own rank. tests/, bench/, fuzz/ and
# tools/ are not checked: they may include anything.
#
# The engine's folders, lowest first; the top-level engine files (engine/Engine.*) compose the
# services and may include every engine folder. Nothing in engine/ includes the game.
#   base < math < tasks < core < assets < device < settings < net < ui < input < scene < render
# The game's folders, lowest first, all above the engine; folders of one rank are written
# together and must not include each other.
#   framework < platform < data < ui < trip < fishing, lobby, results < flow < app
#
# Usage: check-layers.sh [ROOT]   (ROOT: the tree to check, the repository by default)
set -euo pipefail
root=${1:-"$(dirname "$0")/.."}
cd "$root"
engine_order="base math tasks core assets device settings net ui input scene render"
game_order="framework platform data ui trip fishing,lobby,results flow app"

# Every game folder the build compiles must have a rank.
status=0
if [ -f CMakeLists.txt ]; then
  for dir in $(sed -nE 's/^set\(GAME_DIRS (.*)\)/\1/p' CMakeLists.txt); do
    case " ${game_order//,/ } " in *" $dir "*) ;; *) echo "layers: game folder $dir/ is not in the order"; status=1 ;; esac
  done
fi

folders=()
for dir in engine ${game_order//,/ }; do [ -d "$dir" ] && folders+=("$dir"); done
[ ${#folders[@]} -eq 0 ] && { echo "layers: no source folders under $root"; exit 1; }

# One pass over every include of every source file.
grep -rHE '^#include "' --include='*.h' --include='*.cpp' "${folders[@]}" | awk -v engine_order="$engine_order" -v game_order="$game_order" '
BEGIN {
    n = split(engine_order, e, " ")
    for (i = 1; i <= n; i++) erank[e[i]] = i
    etop = n + 1
    n = split(game_order, g, " ")
    for (i = 1; i <= n; i++) {
        m = split(g[i], same, ",")
        for (j = 1; j <= m; j++) grank[same[j]] = i
    }
    bad = 0
}
{
    file = $0; sub(/:#include ".*/, "", file)
    target = $0; sub(/^[^:]*:#include "/, "", target); sub(/".*/, "", target)
    split(file, fp, "/"); split(target, tp, "/")
    if (fp[1] == "engine") {
        own = (fp[3] == "") ? etop : ((fp[2] in erank) ? erank[fp[2]] : 0)
        if (own == 0) { if (!(fp[2] in unranked)) { print "layers: folder engine/" fp[2] " is not in the order"; unranked[fp[2]] = 1; bad = 1 }; next }
        if (tp[1] != "engine") {
            if (tp[1] in grank) { print "layers: " file " includes game code " target; bad = 1 }
            next
        }
        if (tp[3] == "") {
            if (own < etop) { print "layers: " file " includes the composition root " target; bad = 1 }
            next
        }
        t = (tp[2] in erank) ? erank[tp[2]] : etop + 1
        if (t > own) { print "layers: " file " includes " target ", above it"; bad = 1 }
        next
    }
    if (tp[1] == "engine" || tp[1] == fp[1] || tp[2] == "") next
    if (!(tp[1] in grank)) { print "layers: " file " includes " target ", outside the ordered folders"; bad = 1; next }
    if (grank[tp[1]] > grank[fp[1]]) {
        print "layers: " file " includes " target ", above it (" fp[1] " < " tp[1] ")"; bad = 1
    } else if (grank[tp[1]] == grank[fp[1]]) {
        print "layers: " file " includes " target ", beside it (" fp[1] " and " tp[1] " share a rank)"; bad = 1
    }
}
END { exit bad }
' || status=1

game_shown=${game_order// / < }
[ "$status" -eq 0 ] && echo "layers: in order (engine: ${engine_order// / < }; game: ${game_shown//,/, })"
exit "$status"
