# shellcheck shell=bash
# Watches the running client for the tests that play a hostile or slow peer: how quickly its UI
# thread answers (ui_probe), how much memory it takes (/proc) and whether it opens a canary file
# (canary_watch). Sourced after desktop.sh; the functions need $client_pid. Each figure is printed.
: "${work:?the test sources this after making its folder}"

# Pings the client's windows until stop_probe; a window that keeps a ping longer than $2 ms fails.
start_probe() { # UI_PROBE LIMIT_MS
  "$1" "$client_pid" "$2" >"$work/probe.out" 2>"$work/probe.log" &
  probe_pid=$!
}
# Prints the worst answer delay; fails when a window did not answer within the limit.
stop_probe() {
  [[ -n ${probe_pid:-} ]] || return 0
  kill -TERM "$probe_pid" 2>/dev/null || true
  local status=0
  wait "$probe_pid" || status=$?
  probe_pid=
  cat "$work/probe.out"
  ((status == 0)) || fail "the client's windows did not answer in time: $(cat "$work/probe.out")"
}

# The client's resident memory in MB, from its own status: $1 is VmRSS (now) or VmHWM (peak).
client_memory() {
  awk -v k="$1:" '$1 == k { print int($2 / 1024) }' "/proc/$client_pid/status" 2>/dev/null || true
}

# Samples the client's memory every fifth of a second until it ends; past $1 MB the client is
# killed at once, so that a runaway takes the test, not the machine. The highest figure goes to
# $work/memory.peak.
start_memory_watch() { # BOUND_MB
  local bound=$1
  echo 0 >"$work/memory.peak"
  (
    trap - ERR
    peak=0
    while kill -0 "$client_pid" 2>/dev/null; do
      now=$(client_memory VmHWM)
      if [[ -n $now ]] && ((now > peak)); then
        peak=$now
        echo "$peak" >"$work/memory.peak"
      fi
      if ((peak > bound)); then
        echo "over $bound MB: killed" >>"$work/memory.peak"
        kill -KILL "$client_pid" 2>/dev/null
        break
      fi
      sleep 0.2
    done
  ) &
}
# Prints the peak and fails when it passed the bound.
check_memory() { # BOUND_MB
  local peak
  peak=$(client_memory VmHWM)
  [[ -n $peak ]] || peak=$(head -1 "$work/memory.peak")
  echo "peak memory: $peak MB (bound $1 MB)"
  ((peak <= $1)) && ! grep -q killed "$work/memory.peak" || fail "the client took $peak MB, over $1 MB"
}

# A file the client has no reason to touch; anything that opens or reads it is reported.
start_canary_watch() { # CANARY_WATCH FILE
  "$1" "$2" >"$work/canary.out" 2>&1 &
  canary_pid=$!
  watching() { grep -q watching "$work/canary.out"; }
  wait_for 10 watching || fail "the canary watch did not start"
}
check_canary() {
  kill -TERM "$canary_pid" 2>/dev/null || true
  local status=0
  wait "$canary_pid" || status=$?
  ((status == 0)) || fail "the client opened the canary file: $(grep canary "$work/canary.out" | head -3)"
  echo "canary file untouched"
}

client_alive() { kill -0 "$client_pid" 2>/dev/null; }

# Driving the client by window id and tile number, as these tests need whatever the title-based
# helpers of desktop.sh do.
keys_to_window() { # ID XDOTOOL_ARGUMENTS...
  xdotool windowfocus --sync "$1" && xdotool "${@:2}"
}
press_enter_in() { keys_to_window "$(window_named "$1")" key Return; }
click_tile() { # 1 to 8: the strip's canvas is at (181, 34), tiles 70 pixels apart
  xdotool mousemove --window "$(main_window)" $((181 + 70 * ($1 - 1) + 32)) 64 click 1
}
