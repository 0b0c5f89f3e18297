# shellcheck shell=bash disable=SC2016,SC2034  # steps run through eval expand, and read these variables, when they run
# Scenarios of what the program keeps for the user alone, against another
# user of the machine and a full disk: the one-instance guard with a folder,
# a lock and a socket planted by another user (nobody, uid 65534, which the
# suite, running as root, can act as), the history's rewrite on a tiny full
# file system, and the modes of the history under the usual mask. Sourced by
# run_scenario.sh after lib.sh.

GUARD_OTHER_UID=65534
GUARD_SHARED=""  # a temporary folder every user may write in, like /tmp
GUARD_MOUNT=""   # a file system mounted for the scenario

guard_stop() {
  [[ -n "$GUARD_MOUNT" ]] && umount "$GUARD_MOUNT" 2>/dev/null
  GUARD_MOUNT=""
  [[ -n "$GUARD_SHARED" ]] && rm -rf "$GUARD_SHARED"
  GUARD_SHARED=""
}

# as_other COMMAND...: runs COMMAND as the other user.
as_other() {
  setpriv --reuid="$GUARD_OTHER_UID" --regid="$GUARD_OTHER_UID" --clear-groups "$@"
}

# The guard's name for the program started by guard_launch on this display.
guard_name() { echo "ampelle-tester-_${DISPLAY#:}"; }

# guard_launch LOG [ENV ARGUMENT...]: starts the program as user "tester",
# its environment changed further by env's arguments given (-u NAME,
# NAME=VALUE); its pid in E2E_APP_PID.
guard_launch() {
  local log=$1 dir=$E2E_APP_DIR
  shift
  E2E_APP_LOG=$log
  e2e_start_bg "$log" env "$@" HOME="$dir/home" XDG_CONFIG_HOME="$dir/config" \
    XDG_STATE_HOME="$dir/home/.local/state" USER=tester AMPELLE_POWER_SUPPLY_DIR="$E2E_POWER" "$AMPELLE"
  E2E_APP_PID=$E2E_LAST_PID
}

# The other user's log of the calls on their socket.
other_log() { echo "$GUARD_SHARED/other.log"; }

# other_listener SOCKET LOG: the other user's process listening on SOCKET,
# answering "shown" to a request and writing to LOG each call and request;
# its pid in E2E_LAST_PID, once it listens.
other_listener() {
  # setpriv itself, not as_other: a function run in the background is a
  # subshell of its own, whose end would leave the listener behind.
  e2e_start_bg "$E2E_APP_DIR/listener.out" setpriv --reuid="$GUARD_OTHER_UID" --regid="$GUARD_OTHER_UID" \
    --clear-groups "$E2E_PYTHON" -c '
import os, socket, sys
path, log = sys.argv[1:]
s = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
s.bind(path)
os.chmod(path, 0o777)
s.listen(8)
open(log, "a").write("listening\n")
while True:
    c, _ = s.accept()
    open(log, "a").write("called\n")
    if c.recv(64) == b"show\n":
        open(log, "a").write("asked\n")
        c.sendall(b"shown\n")
    c.close()
' "$1" "$2"
  wait_until 5 grep -qs listening "$2"
}

# mode_is MODE PATH...: each path has that mode (octal, as stat prints it).
mode_is() {
  local want=$1 path
  shift
  E2E_SEEN=""
  for path in "$@"; do
    E2E_SEEN+="$(stat -c '%a %U %n' "$path" 2>&1); "
    [[ "$(stat -c %a "$path" 2>/dev/null)" == "$want" ]] || return 1
  done
}

# says_once LOG LINE: the log holds that line once, and no other of the
# one-instance guard's.
says_once() {
  E2E_SEEN="$(cat "$1")"
  [[ $(grep -cxF "$2" "$1") -eq 1 && $(grep -cE 'one instance|already running' "$1") -eq 1 ]]
}

# Without XDG_RUNTIME_DIR the guard lives in <temp>/ampelle-<uid>, which the
# program makes for the user alone. When another user made that folder first
# and left a lock and an answering socket in it, the program neither ends as
# if it ran already nor asks that socket: it says so in one line and runs.
scenario_guard_without_runtime_folder() {
  app_prepare guard_no_runtime
  unplug 80
  GUARD_SHARED=$(mktemp -d /tmp/ampelle-e2e-shared.XXXXXX)
  chmod 1777 "$GUARD_SHARED"
  local own name log
  own="$GUARD_SHARED/ampelle-$(id -u)"
  name=$(guard_name)
  log="$E2E_APP_DIR/first.log"
  guard_launch "$log" -u XDG_RUNTIME_DIR TMPDIR="$GUARD_SHARED"
  expect "started without a runtime folder, the meter appears" wait_until 6 meter_shown || { guard_stop; return 1; }
  expect "its guard is in a folder of its own, 0700" mode_is 700 "$own" || { guard_stop; return 1; }
  check "with the lock in it" test -e "$own/$name.lock"
  app_stop
  check "which goes when it ends" test ! -e "$own/$name.lock"
  rm -rf "$own"

  as_other mkdir -m 0777 "$own"
  as_other touch "$own/$name.lock"
  other_listener "$own/$name.socket" "$(other_log)" || {
    E2E_SEEN="$(cat "$E2E_APP_DIR/listener.out")"
    expect "the other user listens in the folder they made" false
    guard_stop
    return 1
  }
  log="$E2E_APP_DIR/second.log"
  guard_launch "$log" -u XDG_RUNTIME_DIR TMPDIR="$GUARD_SHARED"
  expect "with that folder another user's, the program still runs" wait_until 6 meter_shown || { guard_stop; return 1; }
  check "it says so in one line" says_once "$log" \
    "ampelle: cannot keep to one instance: $own belongs to user $GUARD_OTHER_UID, where its lock would be; starting anyway"
  E2E_SEEN="$(cat "$(other_log)")"
  check "and never calls the other user's socket" eval '[[ -s "$(other_log)" ]] && ! grep -q called "$(other_log)"'
  app_stop
  guard_stop
}

# In the user's own runtime folder a lock and a socket that another user
# owns (left there, or planted) are no instance: the program takes the lock
# over and runs, and goes without leaving them behind. A socket of the
# user's own that another user's process listens on is not believed either.
scenario_guard_others_lock_and_socket() {
  app_prepare guard_planted
  unplug 80
  GUARD_SHARED=$(mktemp -d /tmp/ampelle-e2e-shared.XXXXXX)
  chmod 1777 "$GUARD_SHARED"
  local name lock socket log holder status
  name=$(guard_name)
  lock="$XDG_RUNTIME_DIR/$name.lock" socket="$XDG_RUNTIME_DIR/$name.socket"
  echo 1 >"$lock"
  chown "$GUARD_OTHER_UID:$GUARD_OTHER_UID" "$lock"
  other_listener "$GUARD_SHARED/$name.socket" "$(other_log)" || { guard_stop; return 1; }
  mv "$GUARD_SHARED/$name.socket" "$socket"
  log="$E2E_APP_DIR/first.log"
  guard_launch "$log"
  expect "with another user's lock and socket in its folder, the program runs" wait_until 6 meter_shown ||
    { guard_stop; return 1; }
  E2E_SEEN="$(cat "$log")"
  check "saying nothing about another instance" eval '! grep -qE "one instance|already running" "$log"'
  check "its lock is its own, 0600" eval '[[ $(stat -c "%u %a" "$lock") == "$(id -u) 600" ]]'
  check "and so is its socket" eval '[[ $(stat -c "%u %a" "$socket") == "$(id -u) 600" ]]'
  app_stop
  expect "it leaves neither behind" guard_gone || { guard_stop; return 1; }

  # A lock held by a process of the user's, and at the socket another
  # user's process that would answer "shown".
  e2e_start_bg "$E2E_APP_DIR/holder.log" flock -n "$lock" sleep 60
  holder=$E2E_LAST_PID
  wait_until 3 eval '[[ -e "$lock" ]]'
  rm -f "$(other_log)"
  other_listener "$GUARD_SHARED/$name.socket" "$(other_log)" || { guard_stop; return 1; }
  mv "$GUARD_SHARED/$name.socket" "$socket"
  chown -h "$(id -u)" "$socket"
  log="$E2E_APP_DIR/second.log"
  guard_launch "$log"
  expect "a start beside a held lock ends" wait_until 15 app_ended || { guard_stop; return 1; }
  wait "$E2E_APP_PID"
  status=$?
  E2E_APP_PID=""
  E2E_SEEN="exit status $status"
  check "with status 1: nobody of the user's answered" test "$status" -eq 1
  check "saying so in one line" says_once "$log" \
    "ampelle: already running on this display, but the running one does not answer"
  E2E_SEEN="$(cat "$(other_log)")"
  check "without asking the other user's process" eval 'grep -q called "$(other_log)" && ! grep -q asked "$(other_log)"'
  e2e_stop_pid "$holder"
  rm -f "$lock" "$socket"
  guard_stop
}

# The program started, once its meter shows, ended by SIGTERM, which
# writes its history.
run_until_term() {
  app_launch
  expect "the meter appears" wait_until 6 meter_shown || return 1
  kill -TERM "$E2E_APP_PID"
  expect "SIGTERM ends the program" wait_until 5 app_ended || return 1
  E2E_APP_PID=""
}

# A history of some 13 hours (under 16 KiB) whose first sample is past the
# week and a day, so that the program's flush rewrites it, on a file system
# with no room left: the file keeps every byte, one line says the history
# could not be written, and once there is room again nothing is missing.
scenario_history_full_disk() {
  app_prepare history_full
  unplug 80
  local state="$E2E_APP_DIR/home/.local/state" file now
  file=$(history_file)
  mkdir -p "$state"
  if ! mount -t tmpfs -o size=64k,mode=0700 tmpfs "$state"; then
    expect "a 64 KiB file system can be mounted (as root)" false
    return 1
  fi
  GUARD_MOUNT=$state
  mkdir -p "$(dirname "$file")"
  now=$(date +%s)
  {
    echo "# Ampelle battery history: seconds-since-epoch percent ac-status watts"
    echo "$((now - 9 * 86400)) 90 0 8.0"
    awk -v end="$now" 'BEGIN { for (t = end - 13 * 3600; t < end - 60; t += 60) printf "%d %d 0 9.5\n", t, 90 - int((end - t) / 900) }'
  } >"$file"
  cp "$file" "$E2E_APP_DIR/history.before"
  E2E_SEEN="$(stat -c %s "$file") bytes"
  check "the history is under 16 KiB" test "$(stat -c %s "$file")" -lt 16384
  # Whatever room is left goes to a file of no use.
  dd if=/dev/zero of="$state/filler" bs=1k count=64 2>/dev/null
  run_until_term || { guard_stop; return 1; }
  expect "the history file keeps every byte" cmp -s "$file" "$E2E_APP_DIR/history.before" || { guard_stop; return 1; }
  E2E_SEEN="$(cat "$E2E_APP_LOG")"
  check "one line says it could not be written" eval \
    '[[ $(grep -c "cannot write the battery history" "$E2E_APP_LOG") -eq 1 ]]'
  check "and why" grep -q "No space left on device" "$E2E_APP_LOG"
  E2E_SEEN="$(ls -A "$(dirname "$file")")"
  check "and no half-written file is left beside it" eval \
    '[[ "$(ls -A "$(dirname "$file")")" == "$(printf "history\nhistory.lock")" ]]'

  rm -f "$state/filler"
  run_until_term || { guard_stop; return 1; }
  # Every sample of the week is still there; the one past it went.
  tail -n +3 "$E2E_APP_DIR/history.before" >"$E2E_APP_DIR/week.before"
  E2E_SEEN="$(grep -c . "$file") lines now"
  check "every sample of the week is in the rewritten file" eval \
    '[[ -z "$(grep -vxFf "$file" "$E2E_APP_DIR/week.before")" ]]'
  check "and the one past the week and a day is gone" eval \
    '! grep -q "^$((now - 9 * 86400)) " "$file"'
  guard_stop
}

# Under the usual mask of 022 the history and its folder are the user's
# alone, and those an earlier version left open to others are narrowed at
# the start.
scenario_history_private_modes() {
  app_prepare history_modes
  unplug 80
  local file folder saved
  file=$(history_file)
  folder=$(dirname "$file")
  saved=$(umask)
  umask 022
  app_launch
  umask "$saved"
  expect "the meter appears" wait_until 6 meter_shown || return 1
  app_stop
  expect "a history made under umask 022 is 0600" mode_is 600 "$file" "$file.lock" || return 1
  expect "in a folder that is 0700" mode_is 700 "$folder" || return 1

  chmod 0755 "$folder"
  chmod 0644 "$file" "$file.lock"
  umask 022
  app_launch
  umask "$saved"
  expect "the meter appears" wait_until 6 meter_shown || return 1
  expect "the history left 0644 is 0600 once it has started" wait_until 3 mode_is 600 "$file" "$file.lock"
  expect "and its folder left 0755 is 0700" mode_is 700 "$folder"
}
