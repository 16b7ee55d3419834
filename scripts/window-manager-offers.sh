#!/usr/bin/env bash
# What each window of Tavoliw asks of the window manager: starts the program under a private Xvfb
# screen with openbox, opens the main window, a conversion dialog and a display window, and prints
# each window's name with the functions of its Motif hints (_MOTIF_WM_HINTS) and the actions
# openbox allows (_NET_WM_ALLOWED_ACTIONS), which are its title-bar buttons. Only the start and the
# main window ask for minimise (and close); no window asks for maximise; every window keeps its
# close button, title and border.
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
  hints=$(xprop -id "$w" _MOTIF_WM_HINTS | sed -n 's/.*= \(0x[0-9a-f]*\), \(0x[0-9a-f]*\), \(0x[0-9a-f]*\),.*/\2 \3/p')
  functions=${hints% *} decorations=${hints#* }
  actions=$(xprop -id "$w" _NET_WM_ALLOWED_ACTIONS | sed 's/.*= //; s/_NET_WM_ACTION_//g')
  echo "$name: Motif functions ${functions:-none}, decorations ${decorations:-none}; openbox allows $actions"
  # Motif: move 4, minimise 8, close 32; border 2, title 8, menu 16, minimise 32.
  case "$name" in
    Tavoli*) wanted=$((4 | 8 | 32)) decor=$((2 | 8 | 16 | 32)) minimise=yes ;;
    *) wanted=4 decor=$((2 | 8)) minimise=no ;;
  esac
  [ -n "$hints" ] && [ $((functions)) = $wanted ] || { echo "  asks for other functions than $wanted"; status=1; }
  [ -n "$hints" ] && [ $((decorations)) = $decor ] || { echo "  asks for other decorations than $decor"; status=1; }
  # openbox draws a minimise or maximise button exactly when it allows the action.
  case " $actions," in *" MINIMIZE,"*) offered=yes ;; *) offered=no ;; esac
  [ $offered = $minimise ] || { echo "  openbox's minimise button: $offered, asked for: $minimise"; status=1; }
  case "$actions" in *MAXIMIZE*) echo "  openbox offers maximise"; status=1 ;; esac
  case "$actions" in *CLOSE*) ;; *) echo "  openbox offers no close"; status=1 ;; esac
done
exit $status
