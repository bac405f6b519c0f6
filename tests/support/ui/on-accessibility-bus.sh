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
for _ in $(seq 100); do
    [[ -s $runtime/display ]] && break
    sleep 0.1
done
export DISPLAY=:$(head -n1 "$runtime/display")
export XDG_RUNTIME_DIR=$runtime
"$launcher" --launch-immediately >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1 && break
    sleep 0.1
done
QT_QPA_PLATFORM=xcb QT_QUICK_BACKEND=software QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$@"
