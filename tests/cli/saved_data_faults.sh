#!/usr/bin/env bash
# Saves that cannot be used as they are: a profile, settings or location file that cannot be
# read, or that is not a plain file at all (a FIFO, a link to a device, far too large), stops the
# start with status 2 and is left alone; one nested past the readers' limit is kept aside like
# any broken profile; values outside their range are mended with a warning; a temporary file or
# link left by a save cut short is removed, and no save or record goes through a link.
source "$(dirname "$0")/../support/cli.sh"

# One frame: the profile is written as the project starts, before the Home scene records its
# first tutorial.
printf 'frames 1\nquit\n' > "$work/script.txt"
data="$work/data"
profile="$data/playerProfile.json"
mkdir -p "$data"

# The runs as an ordinary user: the superuser reads every file, so they run as nobody, with a
# copy of the program and its assets in this test's own folder (the checkout may sit in a folder
# that other users cannot enter). user_cafe stays empty where no ordinary user can be had.
if [ "$(id -u)" -ne 0 ]; then
  as_user() { "$@"; }
  user_cafe="$cafe"
elif command -v setpriv > /dev/null && setpriv --reuid=nobody --regid=nogroup --clear-groups true 2> /dev/null; then
  as_user() { setpriv --reuid=nobody --regid=nogroup --clear-groups "$@"; }
  mkdir "$work/bin"
  cp "$cafe" "$work/bin/cafe"
  cp -RL "$source/assets" "$work/bin/assets"
  chmod -R a+rX "$work/bin"
  chmod 777 "$work"
  user_cafe="$work/bin/cafe"
else
  user_cafe=""
fi
# A fresh data folder that the ordinary user may write to.
user_data() {
  rm -rf "$work/$1"
  mkdir -m 777 "$work/$1"
  echo "$work/$1"
}

# A folder in the profile's place: no one can read it as a file, not even the superuser.
mkdir "$profile"
"$cafe" --headless --data-dir "$data" --script "$work/script.txt" > "$work/out" 2> "$work/err"
status=$?
[ "$status" -eq 2 ] || fail "an unreadable profile exited $status, expected 2: $(cat "$work/err")"
grep -q "playerProfile.json: cannot read the file: Is a directory" "$work/err" ||
  fail "the message does not name the file and the reason: $(cat "$work/err")"
[ -d "$profile" ] && [ ! -e "$profile.broken" ] || fail "the unreadable profile was not left as it was"
rmdir "$profile"

# A profile, settings or location file without read permission, for a player who may not read
# it: the start stops naming the file and the reason, and the file is neither changed nor moved.
if [ -n "$user_cafe" ]; then
  for name in playerProfile.json settings.json locationData.json; do
    user="$(user_data "unreadable")"
    printf '{"Stars": 77}' > "$user/$name"
    chmod 000 "$user/$name"
    as_user "$user_cafe" --headless --data-dir "$user" --script "$work/script.txt" > "$work/out" 2> "$work/err"
    status=$?
    [ "$status" -eq 2 ] || fail "a $name without read permission exited $status, expected 2: $(cat "$work/err")"
    grep -q "$name: cannot open the file: Permission denied" "$work/err" ||
      fail "the message does not name $name and the reason: $(cat "$work/err")"
    chmod 644 "$user/$name"
    [ "$(cat "$user/$name")" = '{"Stars": 77}' ] && [ ! -e "$user/$name.broken" ] ||
      fail "the $name without read permission was changed or moved"
  done
fi

# Whatever is not a plain file in a save's place is refused at once and left as it is: a FIFO
# (whose opening would wait for a writer for ever), a link to a device that never ends, a file
# far larger than any save.
for name in playerProfile.json settings.json locationData.json; do
  for kind in fifo zero huge; do
    rm -rf "$data" && mkdir "$data"
    case "$kind" in
      fifo) mkfifo "$data/$name"; expected="it is a FIFO, not a regular file" ;;
      zero) ln -s /dev/zero "$data/$name"; expected="it is a character device, not a regular file" ;;
      huge) truncate -s 65M "$data/$name"; expected="it is larger than the limit of 64 MB" ;;
    esac
    timeout 20 "$cafe" --headless --data-dir "$data" --script "$work/script.txt" > "$work/out" 2> "$work/err"
    status=$?
    [ "$status" -eq 2 ] || fail "$name as $kind exited $status, expected 2: $(cat "$work/err")"
    grep -q "$name: cannot read the file: $expected; the file is left as it is" "$work/err" ||
      fail "the message for $name as $kind does not name the file and the reason: $(cat "$work/err")"
    case "$kind" in
      fifo) [ -p "$data/$name" ] ;;
      zero) [ "$(readlink "$data/$name")" = /dev/zero ] ;;
      huge) [ "$(stat -c %s "$data/$name")" -eq $((65 << 20)) ] ;;
    esac || fail "$name as $kind was not left as it was"
    [ -z "$(find "$data" -name '*.broken*')" ] || fail "$name as $kind was moved aside"
  done
done

# The store's file and the analytics record as FIFOs: neither blocks the start; each is named in
# an error and left as it is, and the game goes on (the purchases kept in memory, the events in
# the buffer).
# The store reads its file on its own thread, and the first events are sent with the first
# frames: the run lasts until both have happened.
printf 'frames 60\nquit\n' > "$work/frames.txt"
for name in sandboxStore.json analytics.jsonl; do
  rm -rf "$data" && mkdir "$data"
  mkfifo "$data/$name"
  timeout 20 "$cafe" --headless --data-dir "$data" --script "$work/frames.txt" > "$work/out" 2> "$work/err" ||
    fail "a FIFO as $name exited $?: $(cat "$work/err")"
  grep -q "$name.*it is a FIFO, not a regular file" "$work/out" "$work/err" ||
    fail "no error names $name: $(cat "$work/out" "$work/err")"
  [ -p "$data/$name" ] || fail "the FIFO $name was not left as it was"
done

# Links left with the names of the saves' temporary files go before anything is saved, and the
# records are not appended through links: nothing is written outside the data folder, and
# every save is a plain file.
rm -rf "$data" "$work/outside" && mkdir "$data" "$work/outside"
for name in playerProfile.json settings.json locationData.json; do
  ln -s "$work/outside/$name" "$data/$name.tmp"
done
printf 'theirs\n' > "$work/outside/record"
ln -s "$work/outside/record" "$data/analytics.jsonl"
ln -s "$work/outside/record" "$data/social_events.jsonl"
"$cafe" --headless --data-dir "$data" --script "$work/frames.txt" > "$work/out" 2> "$work/err" ||
  fail "links in the data folder exited $?: $(cat "$work/err")"
[ "$(ls "$work/outside")" = record ] && [ "$(cat "$work/outside/record")" = theirs ] ||
  fail "files were written outside the data folder: $(ls -l "$work/outside")"
for name in playerProfile.json settings.json locationData.json; do
  [ -f "$data/$name" ] && [ ! -L "$data/$name" ] || fail "$name is not a plain file: $(ls -l "$data")"
  [ ! -e "$data/$name.tmp" ] && [ ! -L "$data/$name.tmp" ] || fail "the link $name.tmp was left"
done
for name in analytics.jsonl social_events.jsonl; do
  grep -q "cannot append to $data/$name: it is a symbolic link" "$work/out" "$work/err" ||
    fail "no error names the link $name: $(cat "$work/out" "$work/err")"
done
rm -rf "$data" && mkdir "$data"

# 65,000 nested arrays: the start goes on with a new profile and keeps the file aside.
head -c 65000 /dev/zero | tr '\0' '[' > "$profile"
head -c 65000 /dev/zero | tr '\0' ']' >> "$profile"
cp "$profile" "$work/nested"
"$cafe" --headless --data-dir "$data" --script "$work/script.txt" > "$work/out" 2> "$work/err" ||
  fail "a deeply nested profile exited $?: $(cat "$work/err")"
cmp -s "$profile.broken" "$work/nested" || fail "the nested profile was not kept aside"
cmp -s "$profile" "$fixtures/saves/newProfile.json" || fail "no new profile after the nested one"
grep -q "limit of 512 levels" "$work/out" "$work/err" || fail "no message names the limit: $(cat "$work/out" "$work/err")"
rm -f "$profile.broken"

# A negative level index becomes 0; the rest of the progress stays. The temporary file of a
# save cut short goes.
printf '{"LevelIndex": -4, "Stars": 250, "ShownTutorials": ["Intro"]}' > "$profile"
printf '{"Stars": 1' > "$profile.tmp"
"$cafe" --headless --data-dir "$data" --script "$work/script.txt" > "$work/out" 2> "$work/err" ||
  fail "a negative level index exited $?: $(cat "$work/err")"
grep -q '"LevelIndex": 0,' "$profile" && grep -q '"Stars": 250,' "$profile" && grep -q '"Intro"' "$profile" ||
  fail "the mended profile reads: $(cat "$profile")"
grep -q "warning.*playerProfile.json.*LevelIndex" "$work/err" || fail "no warning names the value: $(cat "$work/err")"
[ ! -e "$profile.tmp" ] || fail "the stale temporary file was not removed"
echo "saved data faults: ok"
