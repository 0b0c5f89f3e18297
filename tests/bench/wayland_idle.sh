# shellcheck shell=bash
# The idle cost in a native Wayland session, for scripts/bench --wayland
# (sourced by it once the power-supply fixture is made): headless sway
# without XWayland, as the end-to-end suite brings it up, with a
# StatusNotifierItem watcher on the session's bus, and both programs there
# as the session's user on Qt's Wayland platform: the floor's label an
# ordinary window, the program's meter a layer surface. Measured as on X11:
# CPU time and wake-ups over the steady state, peak memory.

# shellcheck source=../e2e/wayland.sh
source "$root/tests/e2e/wayland.sh"
declare -F desktop_leave >/dev/null || desktop_leave() { :; }
WL_INPUT_BIN=$build/tests/e2e/wl_input
trap 'set +e; wayland_leave; e2e_cleanup; [[ -z $fixture_root ]] || rm -rf "$fixture_root"' EXIT

# The session's user reads the fixture.
chmod -R a+rX "$(dirname "$power")"
WL_XWAYLAND=0 wayland_enter sway >/dev/null || { echo "bench: sway did not come up" >&2; exit 1; }
cp "$root/tests/e2e/sni_watcher.py" "$WL_DIR/sni_watcher.py"
wl_run "$E2E_TMP/sni.log" /usr/bin/python3 "$WL_DIR/sni_watcher.py" "$WL_BUS" "$WL_DIR/sni.json"
wait_until 10 as_session gdbus call --session -d org.freedesktop.DBus -o /org/freedesktop/DBus \
  -m org.freedesktop.DBus.GetNameOwner org.kde.StatusNotifierWatcher >/dev/null 2>&1 ||
  { echo "bench: no tray watcher on the session's bus" >&2; exit 1; }
cp "$FLOOR" "$WL_DIR/floor" && cp "$AMPELLE" "$WL_DIR/ampelle"
mkdir -p "$WL_DIR/floor-home" "$WL_DIR/app-home/config"
chown -R "$WL_UID:$WL_UID" "$WL_DIR"

wl_run "$E2E_TMP/floor.log" env QT_QPA_PLATFORM=wayland HOME="$WL_DIR/floor-home" "$WL_DIR/floor" "$power/BAT0/capacity"
floor_pid=$E2E_LAST_PID
# One second apart, as on X11.
sleep 1
wl_run "$E2E_TMP/ampelle.log" env HOME="$WL_DIR/app-home" XDG_CONFIG_HOME="$WL_DIR/app-home/config" \
  AMPELLE_POWER_SUPPLY_DIR="$power" "$WL_DIR/ampelle"
app_pid=$E2E_LAST_PID
cpu=$(awk '/^Cpus_allowed_list:/ { n = split($2, ids, /[,-]/); print ids[n] }' /proc/self/status)
placed="on any processor"
if command -v taskset >/dev/null && [[ -n $cpu ]]; then
  for pid in "$floor_pid" "$app_pid"; do taskset -a -p -c "$cpu" "$pid" >/dev/null || true; done
  placed="both on processor $cpu"
fi

sleep "$warmup"
for pid in "$floor_pid" "$app_pid"; do
  alive "$pid" || { echo "bench: a program ended early; its log:" >&2; cat "$E2E_TMP"/*.log >&2; exit 1; }
done
items=$(python3 -c 'import json, sys; print(json.load(open(sys.argv[1]))["items"])' "$WL_DIR/sni.json" 2>/dev/null || echo 0)

t0=$(date +%s%N)
f_cpu0=$(cpu_ns "$floor_pid") a_cpu0=$(cpu_ns "$app_pid")
f_sw0=$(switches "$floor_pid") a_sw0=$(switches "$app_pid")
sleep "$measure"
t1=$(date +%s%N)
f_cpu1=$(cpu_ns "$floor_pid") a_cpu1=$(cpu_ns "$app_pid")
f_sw1=$(switches "$floor_pid") a_sw1=$(switches "$app_pid")
f_hwm=$(hwm_kib "$floor_pid") a_hwm=$(hwm_kib "$app_pid")

awk -v ns="$((t1 - t0))" -v fc="$((f_cpu1 - f_cpu0))" -v ac="$((a_cpu1 - a_cpu0))" \
  -v fs="$((f_sw1 - f_sw0))" -v as="$((a_sw1 - a_sw0))" -v fh="$f_hwm" -v ah="$a_hwm" \
  -v short="$short" -v placed="$placed" -v items="$items" 'BEGIN {
    s = ns / 1e9
    fcpu = fc / 1e9 / s * 3600; acpu = ac / 1e9 / s * 3600
    printf "Native Wayland: %.0f s of steady state, both programs at once (ticks 1 s apart, %s) on headless sway 1280x800 without XWayland; %d tray items on the session bus.\n\n", s, placed, items
    printf "%-28s %12s %12s   %-22s %s\n", "", "floor", "ampelle", "target", ""
    printf "%-28s %12.3f %12.3f   %-22s %s\n", "CPU seconds per hour", fcpu, acpu, sprintf("<= 1.3 x floor (%.2f x)", fcpu > 0 ? acpu / fcpu : 0), acpu <= 1.3 * fcpu ? "met" : "NOT MET"
    printf "%-28s %12.3f %12.3f\n", "wake-ups per second", fs / s, as / s
    printf "%-28s %12.1f %12.1f\n", "peak RSS, MB", fh / 1024, ah / 1024
    if (short) print "\nShort run: the figures show that the benchmark works; they are too short to judge the target."
  }'
