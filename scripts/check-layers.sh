#!/usr/bin/env bash
# The engine's folders in order, lowest first. A file may include its own folder and the ones
# below it, never one above; nothing in engine/ includes the game. The top-level engine files
# (engine/Engine.*) compose the services and may include every folder.
set -euo pipefail
cd "$(dirname "$0")/.."
order=(base math tasks core assets device settings net ui input scene render)
game='framework|ui/|data|fishing|trip|platform|lobby|results|app'
status=0
rank() { local i; for i in "${!order[@]}"; do [ "${order[$i]}" = "$1" ] && { echo "$i"; return; }; done; echo -1; }
for f in $(find engine -name '*.h' -o -name '*.cpp' | sort); do
  dir=$(echo "$f" | cut -d/ -f2)
  case "$dir" in *.h|*.cpp) own=${#order[@]} ;; *) own=$(rank "$dir") ;; esac
  if [ "$own" -lt 0 ]; then echo "layers: folder engine/$dir is not in the order"; status=1; continue; fi
  while IFS= read -r inc; do
    target=$(echo "$inc" | sed -E 's|#include "([^"]+)".*|\1|')
    case "$target" in
      engine/*)
        tdir=$(echo "$target" | cut -d/ -f2)
        case "$tdir" in *.h) [ "$own" -lt ${#order[@]} ] && { echo "layers: $f includes the composition root $target"; status=1; }; continue ;; esac
        t=$(rank "$tdir")
        if [ "$t" -lt 0 ] || [ "$t" -gt "$own" ]; then echo "layers: $f includes $target, above it"; status=1; fi ;;
      *)
        if echo "$target" | grep -qE "^($game)"; then echo "layers: $f includes game code $target"; status=1; fi ;;
    esac
  done < <(grep -E '^#include "' "$f" || true)
done
[ "$status" -eq 0 ] && echo "layers: engine folders in order (${order[*]})"
exit "$status"
