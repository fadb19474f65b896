# Sourced by the end-to-end tests: the user's keys and clicks, sent with xdotool.

# The "ü" the tests type gets a key of its own (248 is free on Xvfb's keyboard). For a letter
# without one xdotool maps a spare key from its press to its release only, and the editor,
# reading the map late on a loaded machine, finds the key mapped back and loses the letter.
xmodmap -e "keycode 248 = udiaeresis Udiaeresis"

# Keys go to the window that has the input focus; without a window manager nobody moves it.
type_into() {
  xdotool windowfocus --sync "$1"
  sleep 0.2
  xdotool type --delay 30 "$2"
}

press() {
  xdotool windowfocus --sync "$1"
  sleep 0.2
  xdotool key "$2"
}

# Clicks at a place in the window's client area, where the window's design puts a control.
click_at() {
  xdotool mousemove --window "$1" "$2" "$3" click 1
  sleep 0.3
}
