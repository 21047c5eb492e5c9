#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows program's window under Wine and Xvfb, driven with the keyboard and the mouse as a
# user would: an empty field gives a message box that Enter closes; eighteen numbers, the draw
# button and several step buttons give a picture equal, pixel for pixel, to the one the program's
# own drawing makes for the same input and presses on Linux, and the working's view holds, as
# any program reads it, the working's plain text for that input (tools/working_text beside
# REFERENCE-TOOL, read with tests/windows_view_text.exe beside each EXE's build); a Slovenian
# locale refuses "1.5" and accepts "1,5"; at 150 % and 200 % the layout grows and the picture
# equals the one the Linux build shows at that scale (drawn again at the screen's resolution,
# lines crisp and even); closing the window ends the program with exit code 0. On a 1366 × 768 screen at 150 %,
# where the window at that scale would be taller than the screen, it opens whole at the largest
# smaller resolution that fits, its picture equal to the Linux build's at that scale. Every row
# of the shared behaviour table (tests/window_behaviour.txt) is acted out on each window.
# Usage: tests/gui/windows_window_test.sh REFERENCE-TOOL LAYOUT-TOOL EXE...
#   REFERENCE-TOOL: the Linux build's tools/reference_picture
#   LAYOUT-TOOL: the Linux build's tools/window-layout-table, where the clicks go
set -euo pipefail
[[ $# -ge 3 ]] || { echo "usage: $0 REFERENCE-TOOL LAYOUT-TOOL EXE..." >&2; exit 2; }
reference_tool=$(realpath "$1") layout_tool=$(realpath "$2"); shift 2
working_tool=$(dirname "$reference_tool")/working_text
exes=()
for exe in "$@"; do exes+=("$(realpath "$exe")"); done
cd "$(dirname "$0")/../.."

source scripts/lib/cleanup.sh
source scripts/lib/demo-scene.sh
source scripts/lib/layout.sh
source scripts/lib/wine.sh
source scripts/lib/xvfb.sh

work=$(mktemp -d)
on_exit rm -rf "$work"
fail() { echo "FAIL: $*" >&2; exit 1; }

load_layout "$layout_tool"
on_exit stop_xvfb
# Large enough for the whole window at 200 %, so that it keeps that scale.
start_xvfb 2880x1800x24

on_exit stop_wine
start_wine || fail "no Wine"
on_exit stop_program

scene=("${demo_scene[@]}")

# Sets the screen's resolution in pixels per inch (96 is 100 %); Wine reads it at its start.
set_dpi() {
  timeout 60 wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f \
    >/dev/null 2>&1 || fail "could not set the resolution"
  wineserver -k 2>/dev/null || true
  timeout 60 wineserver -w || true
}

left=0 top=0 scale=1
read -r _ _ image_width image_height <<<"${layout_rect[Image1]}"
# The size of the picture's screen copy, rounded up.
picture_size() { awk -v v="$1" -v s="$scale" 'BEGIN { c = v * s; printf "%d", (c == int(c)) ? c : int(c) + 1 }'; }
# Starts the program under the given locale and waits for its window.
start() {
  local started
  started=$(date +%s.%N)
  LC_ALL=$1 wine "$exe" >"$work/wine.log" 2>&1 &
  program=$!
  window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Form1$' | head -n1) ||
    fail "no window appeared"
  visible=$(awk -v a="$started" -v b="$(date +%s.%N)" 'BEGIN { printf "%.2f", b - a }')
  eval "$(xdotool getwindowgeometry --shell "$window")"
  local client_width client_height
  read -r client_width client_height < <(client_size "$scale")
  # shellcheck disable=SC2153  # WIDTH and HEIGHT come from xdotool's --shell output
  [[ $WIDTH -eq $client_width && $HEIGHT -eq $client_height ]] ||
    fail "client area ${WIDTH}x${HEIGHT}, not ${client_width}x${client_height}"
  left=$X top=$Y
  sleep 0.5
}
# Drags on the picture with a mouse button (1 left, 3 right) from its middle by (DX, DY) pixels
# at 100 %, in steps, then leaves the pointer off the picture, where no tooltip covers it.
drag() {
  local button=$1 dx=$2 dy=$3 x y i
  read -r x y < <(centre Image1)
  xdotool mousemove $((left + x)) $((top + y)) mousedown "$button"
  for i in 1 2 3 4 5; do
    xdotool mousemove $((left + x + dx * i / 5)) $((top + y + dy * i / 5))
    sleep 0.05
  done
  xdotool mouseup "$button"
  sleep 0.3
  read -r x y < <(centre Button1)
  xdotool mousemove $((left + x)) $((top + y))
}
click() {  # a component by its name, at 100 %
  local x y
  read -r x y < <(centre "$1")
  xdotool mousemove $((left + x)) $((top + y)) click 1
  sleep 0.3
}
keys() { xdotool key --delay 30 "$@"; sleep 0.2; }
type_text() { xdotool type --delay 25 -- "$1"; }
# The working's box, "Kopiraj" and the view come after the last field in the Tab order.
working_stops=3
# Types the scene from the focused field on, Tab after each number, and on past the working's
# controls and the picture: the focus ends on Button1.
type_scene() {
  local first=$1
  type_text "$first"; keys Tab
  for value in "${scene[@]:1}"; do type_text "$value"; keys Tab; done
  keys --repeat $((working_stops + 1)) Tab
}
message_box_shows() {
  timeout 10 xdotool search --sync --onlyvisible --name '^Presek ravnin$' >/dev/null 2>&1
}
message_box_closes() {
  for _ in $(seq 50); do
    xdotool search --onlyvisible --name '^Presek ravnin$' >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  return 1
}
# The drawing area on screen must equal the reference drawn for these texts and presses, as
# far as the client area shows it: at a scale between whole ones the picture's last part-pixel
# row may lie below it.
compare_picture() {
  local name=$1; shift
  local scaling=()
  [[ $scale == 1 ]] || scaling=(--scale "$scale")
  "$reference_tool" "${scaling[@]}" "$work/$name-whole.ppm" "$@" 2>/dev/null
  local shown_width shown_height
  shown_width=$(picture_size "$image_width") shown_height=$(picture_size "$image_height")
  (( shown_height <= HEIGHT )) || shown_height=$HEIGHT
  convert "$work/$name-whole.ppm" -crop "${shown_width}x${shown_height}+0+0" +repage \
    "$work/$name-reference.ppm"
  # On a busy machine the last press may reach the screen late: look again for up to ten seconds.
  local differing
  for _ in $(seq 20); do
    sleep 0.5
    import -window root "$work/screen.png"
    convert "$work/screen.png" \
      -crop "${shown_width}x${shown_height}+$left+$top" \
      +repage "$work/$name-screen.png"
    differing=$(compare -metric AE "$work/$name-screen.png" "$work/$name-reference.ppm" \
      "$work/$name-difference.png" 2>&1 || true)
    [[ $differing != 0 ]] || break
  done
  if [[ $differing != 0 ]]; then
    mkdir -p build-wine/failed
    cp "$work/$name"-* build-wine/failed/
    fail "$name: $differing pixels differ from the reference (see build-wine/failed/)"
  fi
}
close_window() {
  keys alt+F4
  local status=0
  timeout 20 tail --pid="$program" -f /dev/null || fail "the program did not end when closed"
  wait "$program" || status=$?
  program=
  [[ $status -eq 0 ]] || fail "exit code $status after closing"
}

# The shared behaviour table, acted out row by row on one window. The rows' presses add up: the
# picture after each is compared with the good scene drawn with every press so far, in order.
fields=()
mapfile -t fields < <("$layout_tool" | awk '$1 ~ /^Edit/ { print $1 }')
good_scene=()
read -ra good_scene < <(sed -n 's/^# The good scene[^:]*: *//p' tests/window_behaviour.txt)
[[ ${#good_scene[@]} -eq 18 && ${#fields[@]} -eq 18 ]] || fail "no good scene or no fields"
bad_field=Edit12  # "bad": this field holds "x"
# Prints each row of the table as its four columns, separated by tabs.
behaviour_rows() {
  sed -e '/^#/d' -e '/^[[:space:]]*$/d' tests/window_behaviour.txt | tail -n +2 |
    awk -F ' [|] ' '{ for (i = 1; i <= NF; i++) gsub(/^ +| +$/, "", $i); print $1 "\t" $2 "\t" $3 "\t" $4 }'
}
field_index() {
  local i
  for i in "${!fields[@]}"; do [[ ${fields[i]} == "$1" ]] && { echo "$i"; return; }; done
  fail "no field $1"
}
# Types over a field's whole text.
set_field() {
  click "$1"
  keys End shift+Home
  type_text "$2"
  texts[$(field_index "$1")]=$2
}
# The fields as the row's start wants them: the good scene drawn, or the bad one typed.
set_scene() {
  local wanted=("${good_scene[@]}") changed=0 i
  [[ $1 == bad ]] && wanted[$(field_index "$bad_field")]=x
  for i in "${!fields[@]}"; do
    [[ ${texts[i]} == "${wanted[i]}" ]] || { set_field "${fields[i]}" "${wanted[i]}"; changed=1; }
  done
  if [[ $1 == good && $changed == 1 ]]; then click Button1; presses+=(1); fi
}
# Gives a control the focus with the mouse: a button or box is let go of off itself, so not
# pressed.
take_focus() {
  if [[ $1 == Button* || $1 == CheckBox* ]]; then
    local x y ax ay
    read -r x y < <(centre "$1")
    read -r ax ay < <(centre Image1)
    xdotool mousemove $((left + x)) $((top + y)) mousedown 1 sleep 0.1 \
      mousemove $((left + ax)) $((top + ay)) sleep 0.1 mouseup 1
    sleep 0.3
  elif [[ $1 == Image1 ]]; then
    drag 1 0 0  # a press that does not move turns nothing
  else
    click "$1"
  fi
}
press_keys() {
  local key
  for key in "$@"; do
    if [[ $key == held:* ]]; then
      # Held until the keyboard repeats it twice: Wine marks a second press of a key that is
      # down as a repeat. Wine takes a moment to show a message that the press opened; the
      # repeats must reach the message, as they do on a real system, not the window behind it.
      xdotool keydown "${key#held:}"; sleep 0.6
      local box
      for _ in $(seq 30); do
        box=$(xdotool search --onlyvisible --name '^Presek ravnin$' 2>/dev/null | head -n1) || true
        [[ -n $box && $(xdotool getwindowfocus 2>/dev/null) == "$box" ]] && { sleep 0.3; break; }
        sleep 0.1
      done
      xdotool keydown "${key#held:}"; sleep 0.05
      xdotool keydown "${key#held:}"; sleep 0.05
      xdotool keyup "${key#held:}"; sleep 0.5
    else
      keys "$key"
    fi
  done
}
no_message_box() {
  sleep 0.5
  if xdotool search --onlyvisible --name '^Presek ravnin$' >/dev/null 2>&1; then
    keys Escape
    return 1
  fi
}
# Whether the working's view shows nothing: hidden, its place is the window's background alone.
working_hidden() {
  local x y w h
  read -r x y w h <<<"${layout_rect[Memo1]}"
  import -window root "$work/screen.png"
  [[ $(convert "$work/screen.png" -crop "${w}x${h}+$((left + x))+$((top + y))" +repage \
    -format %k info:) == 1 ]]
}
# Which control has the focus: a button is pressed with Space; the working's box is switched off
# and on again with Space, the view hiding and coming back; the picture is given its key for
# Alfa +; a field gets a "5" at its end (or, where its whole text should be selected, its good
# text and a "5" over everything) and the draw button is pressed. Either way the picture tells
# what happened.
check_focus() {
  local what=$1 control=$2 selected=$3
  if [[ $control == Button* ]]; then
    keys space
    presses+=("${control#Button}")
  elif [[ $control == CheckBox* ]]; then
    keys space
    working_hidden || fail "$what: $control did not have the focus"
    keys space
    ! working_hidden || fail "$what: Space on $control did not show the working again"
  elif [[ $control == Image1 ]]; then
    # The picture's key for Alfa +; then Tab, so that the focus ring drawn over the picture's
    # edge goes before the picture is compared.
    keys Left Tab
    presses+=(2)
  else
    local i
    i=$(field_index "$control")
    if [[ $selected == 1 ]]; then
      texts[i]=${good_scene[i]}5
      type_text "${texts[i]}"
    else
      keys End
      type_text 5
      texts[i]+=5
    fi
    click Button1
    presses+=(1)
    no_message_box || fail "$what: $control did not have the focus$([[ $selected == 1 ]] &&
      echo ", its whole text selected")"
  fi
  compare_picture "row$row" "${texts[@]}" "${presses[@]}"
}
act_out_row() {
  local what=$1 start=$2 keys_column=$3 outcome=$4
  local kind=${start% *} control=${start#* } pressed_keys
  read -ra pressed_keys <<<"$keys_column"
  set_scene "$kind"
  take_focus "$control"
  press_keys "${pressed_keys[@]}"
  local n
  case $outcome in
    "presses "*)
      for ((n = 0; n < ${outcome#presses }; n++)); do presses+=("${control#Button}"); done
      compare_picture "row$row" "${texts[@]}" "${presses[@]}"
      ;;
    "draws "*)
      for ((n = 0; n < ${outcome#draws }; n++)); do presses+=(1); done
      compare_picture "row$row" "${texts[@]}" "${presses[@]}"
      ;;
    "message open")
      message_box_shows || fail "$what: no message open"
      keys Return
      message_box_closes || fail "$what: Enter did not close the message"
      ;;
    "message closed, selected "*)
      message_box_closes || fail "$what: the message stayed open"
      check_focus "$what" "${outcome#message closed, selected }" 1
      ;;
    "focus "*) check_focus "$what" "${outcome#focus }" 0 ;;
    *) fail "$what: no outcome \"$outcome\"" ;;
  esac
}
act_out_behaviour_table() {
  texts=("${fields[@]/*/}") presses=() row=0
  local what start keys_column outcome
  while IFS=$'\t' read -r what start keys_column outcome; do
    row=$((row + 1))
    act_out_row "$what" "$start" "$keys_column" "$outcome" </dev/null
    echo "  $what: $outcome"
  done < <(behaviour_rows)
  (( row > 0 )) || fail "no rows in tests/window_behaviour.txt"
}

set_dpi 96  # whatever an earlier run left
for exe in "${exes[@]}"; do
  echo "== $exe"
  # Built beside the program's own build with its tests.
  view_text_tool=$(dirname "$exe")/../../tests/windows_view_text.exe
  [[ -f $view_text_tool ]] || fail "no $view_text_tool: build with --with-tests"

  start C.UTF-8
  echo "window visible after ${visible} s"
  # The draw button with every field empty: a message box, closed with Enter.
  click Button1
  message_box_shows || fail "no message box for the empty fields"
  keys Return
  message_box_closes || fail "Enter did not close the message box"
  # The window works on: the numbers, then Enter on the draw button (Tab from the last field
  # and the picture reaches it), Space on a step button, and clicks on others.
  click Edit7
  type_scene "${scene[0]}"
  keys Return
  keys Tab space                                          # Button2: alfa +10
  for button in 4 8 7 7 13 11; do click "Button$button"; done
  compare_picture steps "${scene[@]}" 1 2 4 8 7 7 13 11
  # The view holds the working for the fields at the draw, as a screen reader reads it.
  wine "$view_text_tool" Form1 >"$work/view.txt" 2>"$work/view.log" ||
    fail "the working's view could not be read: $(cat "$work/view.log")"
  "$working_tool" . "${scene[@]}" >"$work/working.txt"
  cmp -s "$work/view.txt" "$work/working.txt" ||
    fail "the working's view differs from the working: $(diff "$work/working.txt" "$work/view.txt" | head -n 5)"
  # A drag on the picture turns the view after the presses (alfa -50, beta 70, zoom 180,
  # distance 290, shifts 110 and -260): 130 pixels right and 65 down, at 3.25 pixels a degree,
  # are 40 and 20 degrees; a right-button drag moves the picture by its pixels.
  drag 1 130 65
  drag 3 -25 15
  compare_picture dragged "${scene[@]}" 1 2 4 8 7 7 13 11 view=-90,50,180,290,85,-275
  # The picture's keys are the step buttons: the arrows turn, Shift + arrows move.
  keys Left shift+Up
  compare_picture keys "${scene[@]}" 1 2 4 8 7 7 13 11 view=-90,50,180,290,85,-275 2 10
  close_window
  echo "picture equal to the reference after eight presses, two drags and two keys, the working in its view; exit code 0"

  start C.UTF-8
  act_out_behaviour_table
  close_window
  echo "every row of the behaviour table as it says; exit code 0"

  # Slovenian settings: the focus starts in the first field; "1.5" is refused, "1,5" drawn.
  start sl_SI.UTF-8
  type_scene 1.5
  keys Return
  message_box_shows || fail "\"1.5\" was accepted under Slovenian settings"
  keys Return
  message_box_closes || fail "Enter did not close the message box"
  type_text "1,5"                                         # over Edit7's text, left selected
  keys --repeat $((19 + working_stops)) Tab               # past the picture on to Button1
  keys Return
  compare_picture slovenian 1.5 "${scene[@]:1}" 1
  close_window
  echo "Slovenian settings: \"1.5\" refused, \"1,5\" drawn as 1.5; exit code 0"

  # 150 % and 200 %: typed from the first field on, the draw button pressed with the keypad's
  # Enter, a step with Space.
  for dpi in 144 192; do
    set_dpi "$dpi"
    scale=$(awk -v d="$dpi" 'BEGIN { print d / 96 }')
    start C.UTF-8
    type_scene "${scene[0]}"
    keys KP_Enter
    keys Tab space                                        # Button2: alfa +10
    compare_picture "scaled-$dpi" "${scene[@]}" 1 2
    close_window
    echo "$((dpi * 100 / 96)) %: layout scaled, the picture as the Linux build shows it at that scale"
  done
  set_dpi 96
  scale=1
done

# A school laptop: 1366 × 768 at 150 %. Wine takes the screen's size when its server starts.
stop_wine
stop_xvfb
start_xvfb 1366x768x24
set_dpi 144
read -r client_width client_height <<<"${layout_rect[Form]}"
for exe in "${exes[@]}"; do
  echo "== $exe on 1366 x 768 at 150 %"
  LC_ALL=C.UTF-8 wine "$exe" >"$work/wine.log" 2>&1 &
  program=$!
  window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Form1$' | head -n1) ||
    fail "no window appeared"
  sleep 0.5
  eval "$(xdotool getwindowgeometry --shell "$window")"
  # The resolution the window was laid out at: the one whose client size it has (MulDiv rounds
  # to the nearest pixel; the height is the picture's too, whose lengths are rounded up).
  dpi=$(awk -v w="$WIDTH" -v h="$HEIGHT" -v cw="$client_width" -v ch="$client_height" 'BEGIN {
    for (d = 144; d >= 96; d--) {
      height = int((ch * d + 48) / 96)
      picture = ch * (d / 96)
      if (d > 96 && picture > height) height = int(picture) + (picture > int(picture))
      if (int((cw * d + 48) / 96) == w && height == h) { print d; exit }
    } }')
  [[ -n $dpi ]] || fail "client area ${WIDTH}x${HEIGHT} is the layout at no resolution"
  (( dpi < 144 )) || fail "laid out at 144 pixels per inch, which does not fit"
  (( X >= 0 && Y >= 0 && X + WIDTH <= 1366 && Y + HEIGHT <= 768 )) ||
    fail "the client area ${WIDTH}x${HEIGHT} at ${X},${Y} is not whole on the screen"
  left=$X top=$Y scale=$(awk -v d="$dpi" 'BEGIN { printf "%.17g\n", d / 96 }')
  type_scene "${scene[0]}"
  keys Return
  compare_picture "fitted" "${scene[@]}" 1
  close_window
  echo "laid out at $dpi pixels per inch: ${WIDTH}x${HEIGHT} at ${X},${Y}, whole on the screen; the picture as the Linux build draws it at that scale"
done
set_dpi 96
echo "Window tests passed."
