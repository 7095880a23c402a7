#!/usr/bin/env bash
# Checks that the installed `formwright` command starts the program in the
# user's working folder and leaves the caller's folder alone.
#   launcher_checks.sh <formwright command> [seconds the window may stay open]
# Every run gets a fresh HOME, so nothing of the real user's is read or written.
set -uo pipefail
command=$1
window_seconds=${2:-10}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() { echo "FAIL [launcher]: $*"; failures=$((failures + 1)); }
template=NewFWFileKX_Any.kx

fresh() {  # a new HOME and a caller's folder outside it
  rm -rf "$scratch/home" "$scratch/caller"
  mkdir -p "$scratch/home" "$scratch/caller"
}
empty_folder() { [ -z "$(ls -A "$1")" ]; }
in_caller() { (cd "$scratch/caller" && env -u FORMWRIGHT_HOME -u XDG_DATA_HOME HOME="$scratch/home" \
                QT_QPA_PLATFORM=offscreen "$@"); }

fresh
version=$(in_caller "$command" --version) || fail "--version failed"
[[ "$version" == "Korvex Formwright v4.30"* ]] || fail "--version printed '$version'"

# The template of a new project is written into the working folder.
fresh
in_caller "$command" --new > "$scratch/new.out" || fail "--new failed"
[ -f "$scratch/home/.local/share/formwright/$template" ] || fail "--new wrote no template into ~/.local/share/formwright"
empty_folder "$scratch/caller" || fail "--new wrote into the caller's folder: $(ls -A "$scratch/caller")"
grep -q 'OpenWindow(' "$scratch/new.out" || fail "--new printed no project"

# A relative file name names a file in the caller's folder, not in the working folder.
fresh
in_caller "$command" --new -o sub/../made.kx || fail "--new -o failed"
[ -f "$scratch/caller/made.kx" ] || fail "-o made.kx did not land in the caller's folder"
[ ! -e "$scratch/home/.local/share/formwright/made.kx" ] || fail "-o made.kx landed in the working folder"
in_caller "$command" --dump made.kx > /dev/null || fail "--dump of a relative file name failed"
(cd "$scratch" && mkdir -p "with space" && cd "with space" && HOME="$scratch/home" "$command" --new -o "my form.kx") \
  && [ -f "$scratch/with space/my form.kx" ] || fail "a file name with a blank was not passed as one argument"
in_caller "$command" --new --output=long.kx || fail "--new --output= failed"
[ -f "$scratch/caller/long.kx" ] || fail "--output=long.kx did not land in the caller's folder"
in_caller "$command" --new -o ./-dash.kx && in_caller "$command" --resave -- -dash.kx \
  || fail "a file name that starts with '-' after '--' was not taken from the caller's folder"

# Where the working folder is.
fresh
in_caller env FORMWRIGHT_HOME="$scratch/chosen" "$command" --new > /dev/null || fail "--new with FORMWRIGHT_HOME failed"
[ -f "$scratch/chosen/$template" ] || fail "FORMWRIGHT_HOME was not the working folder"
[ ! -e "$scratch/home/.local/share/formwright" ] || fail "FORMWRIGHT_HOME set, yet ~/.local/share/formwright was made"
in_caller env FORMWRIGHT_HOME=relative-home "$command" --new > /dev/null || fail "--new with a relative FORMWRIGHT_HOME failed"
[ -f "$scratch/caller/relative-home/$template" ] || fail "a relative FORMWRIGHT_HOME is not taken from the caller's folder"
fresh
in_caller env XDG_DATA_HOME="$scratch/data" "$command" --new > /dev/null || fail "--new with XDG_DATA_HOME failed"
[ -f "$scratch/data/formwright/$template" ] || fail "XDG_DATA_HOME/formwright was not the working folder"
fresh
in_caller env XDG_DATA_HOME=not-absolute "$command" --new > /dev/null || fail "--new with a relative XDG_DATA_HOME failed"
[ -f "$scratch/home/.local/share/formwright/$template" ] || fail "a relative XDG_DATA_HOME was not ignored"
empty_folder "$scratch/caller" || fail "a relative XDG_DATA_HOME wrote into the caller's folder"

# A working folder that cannot be made is reported, and nothing runs.
fresh
touch "$scratch/blocker"
if in_caller env FORMWRIGHT_HOME="$scratch/blocker/sub" "$command" --new > /dev/null 2> "$scratch/err"; then
  fail "a working folder that cannot be made did not fail"
fi
grep -q "working folder" "$scratch/err" || fail "no message about the working folder: $(cat "$scratch/err")"

# The designer itself, offscreen. It may say it is not built yet, end, or
# stay open until the time is up; whatever it writes goes to the working folder.
fresh
in_caller timeout "$window_seconds" "$command" > "$scratch/gui.out" 2>&1
status=$?
case $status in
  0 | 124) ;;
  1) grep -q "not built yet" "$scratch/gui.out" || fail "the designer failed: $(cat "$scratch/gui.out")" ;;
  *) fail "the designer ended with status $status: $(cat "$scratch/gui.out")" ;;
esac
[ -d "$scratch/home/.local/share/formwright" ] || fail "starting the designer made no working folder"
empty_folder "$scratch/caller" || fail "the designer wrote into the caller's folder: $(ls -A "$scratch/caller")"

# Several files at once, as a file manager hands them through the desktop
# entry's %F: a designer for each. Waits (at most 30 seconds) until both run,
# then ends them.
fresh
in_caller "$command" --new -o first.kx > /dev/null && in_caller "$command" --new -o second.kx > /dev/null \
  || fail "--new -o for two files failed"
in_caller timeout 30 "$command" first.kx second.kx > "$scratch/two.out" 2>&1 &
launched=$!
designers() { pgrep -f -- "formwright $scratch/caller/$1\.kx\$" || true; }
first="" second=""
for _ in $(seq 300); do
  first=$(designers first) second=$(designers second)
  [ -n "$first" ] && [ -n "$second" ] && break
  kill -0 "$launched" 2> /dev/null || break
  sleep 0.1
done
[ -n "$first" ] && [ -n "$second" ] \
  || fail "two files did not start two designers: first '$first', second '$second': $(cat "$scratch/two.out")"
for pid in $first $second; do kill "$pid" 2> /dev/null; done
wait "$launched" 2> /dev/null

# A language chosen in the settings takes the catalog installed with the
# program, copied into the working folder at start-up. Waits for the copy (at
# most 30 seconds), then ends the designer.
shipped="$(dirname -- "$(readlink -f -- "$command")")/../share/formwright/catalogs"
fresh
work="$scratch/home/.local/share/formwright"
mkdir -p "$work"
printf 'PreferenceVersion = 400\r\n[Global]\r\nCurrentLanguage = Greek\r\n' > "$work/Formwright.prefs"
copied="$work/Catalogs/Greek/Formwright Language.Catalog"
in_caller timeout 30 "$command" > "$scratch/greek.out" 2>&1 &
designer=$!
for _ in $(seq 300); do
  [ -s "$copied" ] && kill -0 "$designer" 2> /dev/null && break
  kill -0 "$designer" 2> /dev/null || break
  sleep 0.1
done
kill "$designer" 2> /dev/null
wait "$designer" 2> /dev/null
if [ ! -f "$shipped/Greek/Formwright Language.Catalog" ]; then
  fail "no Greek catalog installed in $shipped"
elif ! cmp -s "$shipped/Greek/Formwright Language.Catalog" "$copied"; then
  fail "starting in Greek did not copy the installed catalog: $(ls -R "$work" | head -20) $(cat "$scratch/greek.out")"
fi

[ $failures -eq 0 ] && echo "launcher: every check passes ($command)"
exit $((failures > 0))
