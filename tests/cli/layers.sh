#!/usr/bin/env bash
# The layers of the source tree: the runtime knows no game, and the assets layer knows no
# widgets (the UI module reads its own value types and includes the assets layer, not the
# other way round).
source "$(dirname "$0")/../support/cli.sh"
top="$(cd "$(dirname "$0")/../.." && pwd)"

found=$(grep -rn '#include "game/' "$top/engine") && fail "the runtime includes the game: $found"
found=$(grep -rn '#include "engine/ui/' "$top/engine/assets") && fail "the assets layer includes the UI: $found"
echo "layers: ok"
