# Sourced by the window tests that move the pointer: they run on an X server
# of their own. On a display shared with other tests, another game's window
# can lie over this one's and take its clicks (the pointer is the server's,
# not the window's). -displayfd picks a free display number without a race.
start_own_display() {
  local fifo number
  fifo=$(mktemp -u)
  mkfifo "$fifo"
  Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
  own_display_pid=$!
  if ! read -r -t 20 number <"$fifo"; then
    rm -f "$fifo"
    echo "Xvfb did not start" >&2
    exit 1
  fi
  rm -f "$fifo"
  export DISPLAY=":$number"
  unset XAUTHORITY
}

stop_own_display() {
  [ -n "${own_display_pid:-}" ] && kill "$own_display_pid" 2>/dev/null || true
}
