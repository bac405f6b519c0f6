#!/bin/bash
# Runs a UI test binary in a window of an X server of its own whose accessibility bridge is on the desktop's
# accessibility bus, started on a session bus of its own, as a desktop with a screen reader runs the client:
#   on-accessibility-bus.sh TEST_BINARY [ARGUMENTS...]
# Exits with 77 (skipped) where Xvfb, dbus-run-session or at-spi2-core's launcher is missing.
set -euo pipefail

launcher=/usr/libexec/at-spi-bus-launcher
if ! command -v Xvfb >/dev/null || ! command -v dbus-run-session >/dev/null || [[ ! -x $launcher ]]; then
    echo "This needs Xvfb, dbus-run-session and the accessibility bus of at-spi2-core." >&2
    exit 77
fi
if [[ -z ${ON_ACCESSIBILITY_BUS:-} ]]; then
    exec env ON_ACCESSIBILITY_BUS=1 dbus-run-session -- "$0" "$@"
fi

runtime=$(mktemp -d)
pids=()
trap 'kill "${pids[@]}" 2>/dev/null || true; rm -rf "$runtime"' EXIT
Xvfb -displayfd 1 -screen 0 1280x900x24 -nolisten tcp >"$runtime/display" 2>/dev/null &
pids+=($!)
# Each wait is long enough for a machine busy with other work, and says what failed rather than run a test that
# cannot pass.
for _ in $(seq 600); do
    [[ -s $runtime/display ]] && break
    sleep 0.1
done
[[ -s $runtime/display ]] || { echo "The X server did not start." >&2; exit 1; }
export DISPLAY=:$(head -n1 "$runtime/display")
export XDG_RUNTIME_DIR=$runtime
"$launcher" --launch-immediately >/dev/null 2>&1 &
pids+=($!)
# Waits for the launcher to own its name without asking for the bus itself: a call to the name before it is owned
# would start a second launcher, whose bus the program might take while the registry stands on the other.
owned() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q 'boolean true'
}
for _ in $(seq 600); do
    owned && break
    sleep 0.1
done
owned || { echo "The accessibility bus's launcher did not start." >&2; exit 1; }
QT_QPA_PLATFORM=xcb QT_QUICK_BACKEND=software QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$@"
