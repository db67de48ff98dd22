#!/usr/bin/env bash
# The entity views at a fixture counter, played from outside through the level's systems: the
# espresso producer is tapped, prepares for its authored 3 s with a growing fill, offers its
# espresso, which the container takes and shows as an icon, and goes back to empty; the instant
# cup producer stays ready when nothing accepts its cup; a double tap empties the container.
# Then, with guests: two guests walk in and show their orders' icons in their bubbles; a cup and
# an espresso assembled in the container serve the guest who ordered them, who walks out mirrored
# above the others with the bubble hidden.
source "$(dirname "$0")/../support/cli.sh"
# The fixture scene's types: in the executable with the test fixtures where there is one.
runner="${cafe_fixtures:-$cafe}"

cat > "$work/script.txt" <<SCRIPT
frames 2
dump $work/start.json
tap ProducerEspresso/ProduceButton
frames 1
dump $work/tapped.json
wait 1.5
dump $work/preparing.json
screenshot $work/preparing.png
wait 1.6
dump $work/ready.json
tap ProducerEspresso/CollectButton
frames 3
dump $work/stored.json
screenshot $work/stored.png
tap ProducerCup/CollectButton
frames 3
dump $work/refused.json
tap IngredientsContainer
frames 6
tap IngredientsContainer
wait 0.5
dump $work/emptied.json
quit
SCRIPT

"$runner" --headless --assets "$fixtures/views" --scene Scenes/Counter --data-dir "$work/data" \
    --script "$work/script.txt" > "$work/out" 2> "$work/err" || fail "the run exited $?: $(cat "$work/err")"
if grep -q "\[error\]" "$work/err"; then fail "errors were logged: $(cat "$work/err")"; fi

# check DUMP EXPRESSION MESSAGE: EXPRESSION is Python over v(path, type) (the dumped state of the
# first component of that type on the object at path), on(path) (active in the hierarchy) and
# children(path) (the names of its children).
check() {
    python3 - "$1" "$2" <<'PY' || fail "$3 ($1)"
import json, sys
objects = {o["path"]: o for s in json.load(open(sys.argv[1]))["scenes"] for o in s["objects"]}
def v(path, kind):
    return next(c for c in objects[path]["components"] if c["type"] == kind)
def on(path):
    return objects[path]["active"]
def children(path):
    return [p[len(path) + 1:] for p in objects if p.startswith(path + "/") and "/" not in p[len(path) + 1:]]
sys.exit(0 if eval(sys.argv[2]) else 1)
PY
}
E=Canvas/Counter/Producers/ProducerEspresso
C=Canvas/Counter/Producers/ProducerCup
K=Canvas/Counter/IngredientsContainer
P=IngredientProducerViewBehaviour

check "$work/start.json" "v('$E','$P')['state'] == 'Empty' and on('$E/ProduceButton') and not on('$E/CollectButton')" \
    "the espresso producer does not start empty with its produce button"
check "$work/start.json" "v('$C','$P')['state'] == 'Done' and on('$C/CollectButton') and not on('$C/ProduceButton')" \
    "the instant cup producer does not start ready"
check "$work/start.json" "children('$K/Icons') == [] and v('$K','IngredientsContainerViewBehaviour')['content'] == []" \
    "the container does not start empty"
check "$work/tapped.json" "v('$E','$P')['state'] == 'Prepare' and on('$E/PrepareBar') and not on('$E/ProduceButton')" \
    "the tap does not start the preparation"
check "$work/preparing.json" "0.4 < v('$E/PrepareBar/Fill','Image')['fillAmount'] < 0.6" \
    "the fill is not about half way after 1.5 of 3 s"
check "$work/preparing.json" "v('$E','$P')['state'] == 'Prepare'" "the preparation ended early"
check "$work/ready.json" "v('$E','$P')['state'] == 'Done' and on('$E/CollectButton') and on('$E/ReadyBadge')" \
    "the espresso is not ready after its 3 s"
check "$work/stored.json" "v('$K','IngredientsContainerViewBehaviour')['content'] == ['Espresso']" \
    "the container did not take the offered espresso"
check "$work/stored.json" "children('$K/Icons') == ['IconEspresso'] and v('$K/Icons/IconEspresso','Image')['sprite'] == 'emoji:☕'" \
    "the container does not show the espresso's icon"
check "$work/stored.json" "v('$E','$P')['state'] == 'Empty' and on('$E/ProduceButton')" \
    "the producer did not start over once its offer was taken"
check "$work/refused.json" "v('$C','$P')['state'] == 'Done' and v('$K','IngredientsContainerViewBehaviour')['content'] == ['Espresso']" \
    "a cup that no container accepts did not stay ready in its producer"
check "$work/emptied.json" "v('$K','IngredientsContainerViewBehaviour')['content'] == [] and children('$K/Icons') == []" \
    "a double tap did not empty the container and its icons"

cat > "$work/guests.txt" <<SCRIPT
frames 2
wait 13
dump $work/seated.json
tap ProducerCup/CollectButton
frames 2
tap ProducerEspresso/ProduceButton
wait 3.2
tap ProducerEspresso/CollectButton
frames 2
dump $work/assembled.json
tap IngredientsContainer
frames 3
dump $work/served.json
wait 0.6
screenshot $work/walkout.png
quit
SCRIPT
"$runner" --headless --seed 3 --assets "$fixtures/views" --scene Scenes/CounterWithGuests --data-dir "$work/data2" \
    --script "$work/guests.txt" > "$work/out2" 2> "$work/err2" || fail "the run with guests exited $?: $(cat "$work/err2")"
if grep -q "\[error\]" "$work/err2"; then fail "errors were logged with guests: $(cat "$work/err2")"; fi

G=Canvas/Hall/Guests
guests="[p for p in objects if p.startswith('$G/') and p.count('/') == 3]"
look="v(g, 'GuestViewBehaviour')['state']"
check "$work/seated.json" "len($guests) == 2 and all($look == 'Ordered' and on(g + '/SpeechBubble') and len(children(g + '/SpeechBubble/Icons')) == 2 for g in $guests)" \
    "the two guests are not seated with their two icons each in a shown bubble"
check "$work/assembled.json" "v('$K','IngredientsContainerViewBehaviour')['content'] == ['Cup', 'Espresso']" \
    "the container did not assemble the cup and the espresso"
check "$work/served.json" "sorted($look for g in $guests) == ['Ordered', 'WalkOut']" \
    "the served guest does not walk out while the other waits"
check "$work/served.json" "all(v(g, 'Canvas')['sortingOrder'] == 6 and not on(g + '/SpeechBubble') for g in $guests if $look == 'WalkOut')" \
    "the leaving guest is not drawn above the others with its bubble hidden"
check "$work/served.json" "v('$K','IngredientsContainerViewBehaviour')['content'] == [] and children('$K/Icons') == []" \
    "the served container did not empty with its icons"

for shot in preparing stored walkout; do
    [ "$(head -c 4 "$work/$shot.png" | od -An -c | tr -d ' ')" = "211PNG" ] || fail "the $shot screenshot is not a PNG"
    [ "$(stat -c %s "$work/$shot.png")" -gt 30000 ] || fail "the $shot screenshot is nearly empty"
done
echo "views at the counter: ok"
