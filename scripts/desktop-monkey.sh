#!/usr/bin/env bash
# A monkey for Tavoliw: starts the program again and again under a private Xvfb screen with
# openbox, as an impatient user and a hostile machine would treat it, and counts what went wrong.
# Not part of the test suite (it runs for minutes); run it on an AddressSanitizer build:
#
#   make sanitize-test    # or: cmake -S . -B build-asan ... -DTAVOLI_SANITIZE=ON; build Tavoliw
#   scripts/desktop-monkey.sh build-asan/desktop/Tavoliw 900     # seconds to run (default 300)
#
# Each run types a year, then sends random actions to the newest window: the menu keys (the
# conversions, the displays, the whole-year outputs, the calendar file), digits, Tab, Enter, Esc,
# the arrows and Page Up/Down, clicks anywhere in the window, and now and then a save dialog given
# a name that must be refused or written safely (a link another user planted, a pipe nobody reads,
# /dev/full, a missing folder, a name with quotes, a name too long) or the printer setup with its
# "print to file". A run ends by a random termination signal, by Esc and "結束", or by kill -9
# (whose directory the next start must remove). Counted: runs, actions, crashes (a signal other
# than the one sent), sanitizer reports, hangs (a main thread blocked for 10 s, or no end within
# 10 s of SIGTERM), leftovers (report directories after the last run, QtProject.conf, the planted
# link's target made). The program runs as nobody, from a scratch directory, so that a random walk
# through the save dialog can harm no one's files; the link is planted by daemon. Run as root;
# needs xvfb, xdotool, openbox, x11-utils and util-linux (setpriv).
set -u
bin=$(readlink -f "${1:?the Tavoliw to run}")
suppressions=$(cd "$(dirname "$0")/.." && pwd)/tests/desktop/lsan.supp
seconds=${2:-300}
here=$(mktemp -d /tmp/tavoli-monkey-XXXXXX)
chmod 1777 "$here"              # a shared, sticky directory like /tmp, where others plant links
mkdir -m 700 "$here/home"
mkdir -m 777 "$here/logs"
chown 65534:65534 "$here/home"
cd "$here/home" || exit 2
as_nobody=(setpriv --reuid=65534 --regid=65534 --clear-groups)
export HOME=$here/home XDG_CONFIG_HOME=$here/home/.config TMPDIR=$here
export ASAN_OPTIONS=halt_on_error=0:detect_leaks=1:log_path=$here/logs/asan
export UBSAN_OPTIONS=print_stacktrace=1:log_path=$here/logs/ubsan
export LSAN_OPTIONS=suppressions=$suppressions:print_suppressions=0
unset QT_QPA_PLATFORM

n=110; while [ -e /tmp/.X11-unix/X$n ] || [ -e /tmp/.X$n-lock ]; do n=$((n + 1)); done
export DISPLAY=:$n
Xvfb "$DISPLAY" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 & xvfb=$!
for _ in $(seq 50); do [ -e /tmp/.X11-unix/X$n ] && break; sleep 0.1; done
openbox >/dev/null 2>&1 & wm=$!
app=
reader=
cleanup() {
  [ -n "$app" ] && kill -9 "$app" 2>/dev/null
  [ -n "$reader" ] && kill "$reader" 2>/dev/null
  kill "$wm" "$xvfb" 2>/dev/null
}
trap cleanup EXIT
sleep 0.5

# The traps: a dangling link of another user's, and a pipe with a reader that never reads.
setpriv --reuid=1 --regid=1 --clear-groups ln -s "$here/target.txt" "$here/planted.txt"
mkfifo -m 666 "$here/pipe.txt"   # named as the save dialog would complete it
(exec 3<>"$here/pipe.txt"; exec sleep 1000000) & reader=$!
long=$(printf 'a%.0s' $(seq 300))
names=("$here/planted.txt" "$here/pipe.txt" /dev/full "$here/missing/year.txt" "$here/my \"year\".txt"
       "$here/$long.txt" "$here/year.txt" "$here/year.ics" "$here/home")
keys=(1 2 3 4 5 6 7 8 9 h o p 0 c Escape Return Tab space Up Down Left Right Prior Next plus minus BackSpace
      Delete Home End)

runs=0 actions=0 crashes=0 hangs=0 kills=0
rand() { echo $((RANDOM % $1)); }
newest() { xdotool search --onlyvisible --pid "$app" --name . 2>/dev/null | sort -n | tail -n 1; }
# The main thread blocked in the kernel (a write to a full pipe, a wait) for 10 s is a hang.
blocked() {
  local state
  for _ in $(seq 20); do
    state=$(awk '{print $3}' /proc/$app/stat 2>/dev/null) || return 1
    [ "$state" = S ] || [ "$state" = D ] || return 1
    grep -qE 'pipe_write|pipe_wait|wait_woken|do_wait' /proc/$app/wchan 2>/dev/null || return 1
    sleep 0.5
  done
  return 0
}
act() {
  local w
  w=$(newest)
  [ -n "$w" ] && xdotool windowactivate --sync "$w" >/dev/null 2>&1
  case $(rand 12) in
    0 | 1 | 2 | 3 | 4) xdotool key --clearmodifiers "${keys[$(rand ${#keys[@]})]}" ;;
    5) xdotool type --delay 10 "$(rand 4001)" ;;
    6 | 7) if [ -n "$w" ]; then
         eval "$(xdotool getwindowgeometry --shell "$w" 2>/dev/null)"
         xdotool mousemove --window "$w" $(rand "${WIDTH:-300}") $(rand "${HEIGHT:-200}") click 1 >/dev/null 2>&1
       fi ;;
    8) # a save dialog: the whole-year export or the calendar file, given a name
       xdotool key --clearmodifiers "$([ $(rand 2) = 0 ] && echo o || echo c)"; sleep 0.7
       xdotool key --clearmodifiers ctrl+a; xdotool type --delay 2 "${names[$(rand ${#names[@]})]}"
       xdotool key --clearmodifiers Return; sleep 0.5
       xdotool key --clearmodifiers Return ;;
    9) # the printer setup from the print confirmation, printing to a file
       xdotool key --clearmodifiers p; sleep 0.7
       w=$(newest); [ -n "$w" ] && xdotool mousemove --window "$w" 267 72 click 1 >/dev/null 2>&1; sleep 1
       xdotool key --clearmodifiers End; xdotool key --clearmodifiers Tab Tab Tab
       xdotool key --clearmodifiers ctrl+a; xdotool type --delay 2 "${names[$(rand ${#names[@]})]}"
       xdotool key --clearmodifiers Return; sleep 0.5; xdotool key --clearmodifiers Return Return ;;
    10) # a conversion: its dialog, numbers, Tab, Enter
       xdotool key --clearmodifiers "$((1 + $(rand 5)))"; sleep 0.3
       xdotool type --delay 5 "$(rand 13) $(rand 32)"; xdotool key --clearmodifiers Tab Return ;;
    11) xdotool key --clearmodifiers "$([ $(rand 2) = 0 ] && echo Prior || echo Next)" ;;
  esac
  actions=$((actions + 1))
}

end=$((SECONDS + seconds))
while [ $SECONDS -lt $end ]; do
  "${as_nobody[@]}" "$bin" >>"$here/logs/output" 2>&1 & app=$!
  runs=$((runs + 1))
  sleep 1.5
  w=$(newest); [ -n "$w" ] && xdotool windowactivate --sync "$w" >/dev/null 2>&1
  xdotool key --clearmodifiers ctrl+a; xdotool type --delay 10 "$((RANDOM % 5000 - 200))"; xdotool key Return
  sleep 1
  for _ in $(seq $((10 + $(rand 50)))); do
    kill -0 "$app" 2>/dev/null || break
    act
    sleep 0.$((1 + $(rand 4)))
    if blocked; then hangs=$((hangs + 1)); echo "run $runs: the main thread is blocked: $(cat /proc/$app/wchan)"; break; fi
  done
  sent=TERM
  if kill -0 "$app" 2>/dev/null; then
    case $(rand 10) in
      0 | 9) sent=KILL; kills=$((kills + 1)) ;;
      1) sent=INT ;; 2) sent=HUP ;; 3) sent=QUIT ;; 4) sent=USR1 ;; 5) sent=ALRM ;; 6) sent=PIPE ;;
      *) sent=TERM ;;
    esac
    kill -s "$sent" "$app" 2>/dev/null
    for _ in $(seq 100); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
    if kill -0 "$app" 2>/dev/null; then
      hangs=$((hangs + 1)); echo "run $runs: no end 10 s after SIG$sent"; kill -9 "$app"
    fi
  fi
  wait "$app"; status=$?
  # Ended by the program itself (0), by the signal sent, or by a signal the program's way out
  # passes on; anything else (SEGV, ABRT from a sanitizer or an assertion) is a crash.
  case $status in
    0) ;;
    *) if [ "$sent" != KILL ] && [ $status -gt 128 ] && [ "$(kill -l $((status - 128)))" != "$sent" ]; then
         crashes=$((crashes + 1)); echo "run $runs: ended by SIG$(kill -l $((status - 128))) after SIG$sent"
       elif [ $status -le 128 ] && [ $status != 1 ]; then
         crashes=$((crashes + 1)); echo "run $runs: exit status $status"
       fi ;;
  esac
  app=
done
# One more start and a clean end removes what the killed runs left.
"${as_nobody[@]}" "$bin" >>"$here/logs/output" 2>&1 & app=$!; sleep 2; kill -TERM "$app"; wait "$app"; app=
reports=$(cat "$here"/logs/asan* "$here"/logs/ubsan* 2>/dev/null | grep -cE '(==[0-9]+==ERROR|runtime error)')
leftovers=0
for d in "$here"/tavoliw-*; do [ -e "$d" ] && { leftovers=$((leftovers + 1)); echo "left: $d"; }; done
[ -e "$here/target.txt" ] && { leftovers=$((leftovers + 1)); echo "the planted link's target was made"; }
[ -e "$XDG_CONFIG_HOME/QtProject.conf" ] && { leftovers=$((leftovers + 1)); echo "QtProject.conf was written"; }
echo "runs $runs, actions $actions, kill -9 $kills, crashes $crashes, sanitizer reports $reports, hangs $hangs, leftovers $leftovers"
echo "logs: $here/logs"
[ $crashes = 0 ] && [ "$reports" = 0 ] && [ $hangs = 0 ] && [ $leftovers = 0 ]
