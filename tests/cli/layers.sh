#!/usr/bin/env bash
# The layers of the source tree: the runtime knows no game, the assets and tasks layers know no
# widgets (the UI module reads its own value types and includes the assets layer, and its waits
# for a click build on the tasks layer, not the other way round), and the game's folders keep the
# order that game/README.md writes down.
source "$(dirname "$0")/../support/cli.sh"
top="$(cd "$(dirname "$0")/../.." && pwd)"

found=$(grep -rn '#include "game/' "$top/engine") && fail "the runtime includes the game: $found"
found=$(grep -rn '#include "engine/ui/' "$top/engine/assets") && fail "the assets layer includes the UI: $found"
found=$(grep -rn '#include "engine/ui/' "$top/engine/tasks") && fail "the tasks layer includes the UI: $found"

# The game's order of folders: every include of game/ by a file of game/ goes to its own layer or
# a lower one, or is one of the upward includes that game/README.md lists with its reason.
found=$(python3 - "$top" <<'PY'
import pathlib, re, sys

top = pathlib.Path(sys.argv[1])
readme = (top / "game/README.md").read_text()

def block(kind):
    match = re.search(r"^```" + kind + r"\n(.*?)^```", readme, re.S | re.M)
    if not match:
        sys.exit(f"game/README.md has no ```{kind} block")
    return [line.split() for line in match.group(1).splitlines() if line.strip()]

layers = {}
for rank, folders in enumerate(block("layers")):
    for folder in folders:
        layers[folder.rstrip("/")] = rank
upward = {(line[0], line[2]) for line in block("upward")}

def layer(path):
    owners = [folder for folder in layers if path.startswith(folder + "/")]
    return layers[max(owners, key=len)] if owners else None

problems = []
for source in sorted((top / "game").rglob("*")):
    if source.suffix not in (".h", ".cpp"):
        continue
    name = source.relative_to(top).as_posix()
    mine = layer(name)
    if mine is None:
        problems.append(f"{name} is in no layer: place its folder in the order of game/README.md")
        continue
    for number, text in enumerate(source.read_text().splitlines(), 1):
        included = re.match(r'\s*#\s*include\s+"(game/[^"]+)"', text)
        if not included:
            continue
        target = included.group(1)
        theirs = layer(target)
        if theirs is not None and theirs < mine and (name, target) not in upward:
            problems.append(f"{name}:{number} includes {target}, a higher layer "
                            "(game/README.md writes the order down)")
print("\n".join(problems))
PY
) || fail "the game's layers cannot be read: $found"
[ -z "$found" ] || fail "the game's folders leave their order:
$found"
echo "layers: ok"
