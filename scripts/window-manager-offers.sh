#!/usr/bin/env bash
# What each window of Tavoliw asks of the window manager: starts the program under a private Xvfb
# screen with openbox, opens the main window, a conversion dialog and a display window, and prints
# each window's name with the functions of its Motif hints (_MOTIF_WM_HINTS) and the actions
# openbox allows (_NET_WM_ALLOWED_ACTIONS). Only the start and the main window ask for minimise
# (and close); no window asks for maximise. openbox keeps its minimise button whatever the hints.
#
#   scripts/window-manager-offers.sh build/desktop/Tavoliw
#
# Needs xvfb, xdotool, openbox and x11-utils. Exits 1 when a window asks for what it should not.
set -u
bin=${1:?the Tavoliw to run}
n=90; while [ -e /tmp/.X11-unix/X$n ] || [ -e /tmp/.X$n-lock ]; do n=$((n + 1)); done
export DISPLAY=:$n
Xvfb "$DISPLAY" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 & xvfb=$!
for _ in $(seq 50); do [ -e /tmp/.X11-unix/X$n ] && break; sleep 0.1; done
openbox >/dev/null 2>&1 & wm=$!
sleep 0.5
env -u QT_QPA_PLATFORM "$bin" & app=$!
trap 'kill $app 2>/dev/null; sleep 0.5; kill $wm $xvfb 2>/dev/null' EXIT
sleep 2
key() { w=$(xdotool search --onlyvisible --pid "$app" --name . 2>/dev/null | sort -n | tail -n 1)
        [ -n "$w" ] && xdotool windowactivate --sync "$w" 2>/dev/null; xdotool key --clearmodifiers "$@"; sleep 0.6; }
key ctrl+a; xdotool type --delay 30 1998; key Return; sleep 2
main=$(xdotool search --onlyvisible --pid "$app" --name 'Tavoli' | sort -n | tail -n 1)
for k in 1 6 0x0; do xdotool windowactivate --sync "$main" 2>/dev/null; xdotool key "$k"; sleep 0.8; done
status=0
for w in $(xdotool search --onlyvisible --pid "$app" --name . | sort -n); do
  name=$(xdotool getwindowname "$w")
  functions=$(xprop -id "$w" _MOTIF_WM_HINTS | sed -n 's/.*= \(0x[0-9a-f]*\), \(0x[0-9a-f]*\),.*/\2/p')
  actions=$(xprop -id "$w" _NET_WM_ALLOWED_ACTIONS | sed 's/.*= //; s/_NET_WM_ACTION_//g')
  echo "$name: Motif functions ${functions:-none}; openbox allows $actions"
  case "$name" in Tavoli*) wanted=$((4 | 8 | 32)) ;; *) wanted=4 ;; esac
  [ -n "$functions" ] && [ $((functions)) = $wanted ] || { echo "  asks for other functions than $wanted"; status=1; }
done
exit $status
