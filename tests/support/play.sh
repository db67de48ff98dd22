# Shared steps of the whole-program Play scripts in tests/cli, sourced after cli.sh.
# The Play scene's places on a 1920 x 1080 screen (origin top left): the cup and espresso
# producers on the shelf and the three containers on the counter.
CUP="190 925"
ESPRESSO="410 925"
CONTAINERS=("510 617" "960 617" "1410 617")

# Prints script steps that make a coffee (a cup, then an espresso, which takes 3 s) and offer
# every container to the seated guests, n times. Clicks go by screen position, so a click that
# lands on the finish popup at the end of the level changes nothing.
coffee_rounds() {
    local n="$1"
    for _ in $(seq "$n"); do
        printf 'click %s\nclick %s\nwait 3.2\nclick %s\nwait 0.3\n' "$CUP" "$ESPRESSO" "$ESPRESSO"
        for c in "${CONTAINERS[@]}"; do printf 'click %s\n' "$c"; done
        printf 'wait 2.5\n'
    done
}

# The text of the first active object whose path ends with $2 in the dump $1.
dump_text() {
    python3 - "$1" "$2" <<'PY'
import json, sys
dump, suffix = json.load(open(sys.argv[1])), sys.argv[2]
def walk(node):
    if node.get("active") and node["path"].endswith(suffix):
        for c in node["components"]:
            if c["type"] == "Text":
                return c["text"]
    for child in node.get("children", []):
        found = walk(child)
        if found is not None:
            return found
for scene in dump["scenes"]:
    for root in scene.get("objects", scene.get("roots", [])):
        found = walk(root)
        if found is not None:
            print(found)
            sys.exit(0)
sys.exit(1)
PY
}

# How many active objects whose path ends with $2 the dump $1 holds.
dump_count() {
    python3 - "$1" "$2" <<'PY'
import json, sys
dump, suffix = json.load(open(sys.argv[1])), sys.argv[2]
def walk(node):
    own = 1 if node.get("active") and node["path"].endswith(suffix) else 0
    return own + sum(walk(child) for child in node.get("children", []))
print(sum(walk(root) for scene in dump["scenes"] for root in scene.get("objects", scene.get("roots", []))))
PY
}

# A member of the saved profile.
profile_value() {
    python3 -c 'import json, sys; print(json.load(open(sys.argv[1]))[sys.argv[2]])' "$work/data/playerProfile.json" "$1"
}
