# The whole client on an X server of its own, over the local backend, driven by real mouse and key events.
# Sourced by the scenarios beside it; each names its steps and leaves a screenshot of each in $E2E_OUT.
#
# Waits follow the client's log and the backend's, never a fixed time alone: a step that does not come within its
# limit fails the scenario with the log's tail.
set -euo pipefail

E2E_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
E2E_BIN=${E2E_BIN:-$E2E_ROOT/build/bin}
E2E_OUT=${E2E_OUT:-$E2E_ROOT/build/e2e/$(basename "$0" .sh)}
# The client's form factor, desktop or phone; a phone's window fills a screen of its own size.
E2E_FORM=${E2E_FORM:-desktop}
E2E_WIDTH=1280
[[ $E2E_FORM == phone ]] && E2E_WIDTH=390
E2E_HEIGHT=800
# With E2E_SCALE, as a desktop at 150 % runs it, the client draws under that scale factor on a screen as many times
# larger, so that it has the units of a screen at 100 %; the points of a scenario's table `At` scale with it.
E2E_SCALE=${E2E_SCALE:-1}
# With E2E_SCREEN, WIDTHxHEIGHT, the screen has that size instead, as a laptop's at 200 %, and the client the units
# that the scale leaves of it: 640x400 of a 1280x800 screen, where the footer narrows and the header and the footer
# take much of the height.
if [[ -n ${E2E_SCREEN:-} ]]; then
    E2E_WIDTH=$(awk -v pixels="${E2E_SCREEN%x*}" -v scale="$E2E_SCALE" 'BEGIN { printf "%d", pixels / scale }')
    E2E_HEIGHT=$(awk -v pixels="${E2E_SCREEN#*x}" -v scale="$E2E_SCALE" 'BEGIN { printf "%d", pixels / scale }')
fi
E2E_TIMEOUT=${E2E_TIMEOUT:-60}
E2E_GL_DRIVER=/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so
# The program in $E2E_BIN to start. With E2E_AUDIT, a socket's path, it audits each screenshot's controls there.
E2E_CLIENT=${E2E_CLIENT:-tambrel}
E2E_AUDIT=${E2E_AUDIT:-}

# The brand colour of the sign-in screens' buttons, and the white of a card.
readonly Brand=61A3D3 Card=FFFFFF
# The heights of the local backend's accounts on its login page, which centres its card of three.
readonly MayaRow=351 JonasRow=429

# disk_has_room FOLDER: the disk holding FOLDER is not one that the client counts as short of space, as it does on a
# desktop disk of 100 GB or more with at most 10 GB free, or on a smaller one with at most a tenth free. On such a
# disk the client deletes downloaded files at every start, and the scenarios' files with them.
disk_has_room() {
    local free size
    read -r free size < <(df --output=avail,size -B1 "$1" | tail -n 1)
    if ((size >= 100000000000)); then
        ((free > 10000000000))
    else
        ((free * 10 > size))
    fi
}

# On a disk that the client counts as short of space, and always with E2E_MEMORY_DISK=1, each home's data folder is a
# disk of its own in memory (see start_client), in a mount namespace of the scenario's own, which goes with the
# scenario; the client's log is copied beside the screenshots. A scenario that mounts its own disks sets
# E2E_OWN_MOUNTS.
mkdir -p "$(dirname "$E2E_OUT")"
if [[ -z ${E2E_OWN_MOUNTS:-} ]] && { [[ -n ${E2E_MEMORY_DISK:-} ]] || ! disk_has_room "$(dirname "$E2E_OUT")"; } &&
    unshare --mount true 2>/dev/null; then
    exec env E2E_OWN_MOUNTS=1 E2E_ON_MEMORY_DISK=1 unshare --mount --propagation private "$0" "$@"
fi

e2e_pids=()
rm -rf "$E2E_OUT"
mkdir -p "$E2E_OUT"

# The newest first, each to its end, so that no client loses its display or its backend while it closes.
e2e_cleanup() {
    local index
    for ((index = ${#e2e_pids[@]} - 1; index >= 0; index--)); do
        signal_child TERM "${e2e_pids[index]}" || true
        wait "${e2e_pids[index]}" 2>/dev/null || true
    done
    [[ -z ${E2E_ON_MEMORY_DISK:-} || ! -f ${CLIENT_LOG:-} ]] || cp "$CLIENT_LOG" "$E2E_OUT/client-log.txt" || true
}

# signal_child SIGNAL PID: sends the signal only while PID is still a process that this scenario started. The shell
# reaps a child that has ended at once, and on a busy machine its number soon names another program, such as the
# client of a scenario that runs beside this one.
signal_child() {
    local stat parent
    stat=$(cat "/proc/$2/stat" 2>/dev/null) || return 1
    # The command's name, in parentheses, may hold spaces; the parent's number is the second field after it.
    read -r _ parent _ <<<"${stat##*) }"
    [[ $parent == "$$" ]] || return 1
    kill "-$1" "$2" 2>/dev/null
}
trap e2e_cleanup EXIT

fail() {
    echo "FAILED: $*" >&2
    [[ -n ${DISPLAY:-} ]] && grab "$E2E_OUT/failure.png" && echo "   $E2E_OUT/failure.png" >&2
    [[ -f ${CLIENT_LOG:-} ]] && cp "$CLIENT_LOG" "$E2E_OUT/client-log.txt" && tail -n 30 "$CLIENT_LOG" | cut -c1-240 >&2
    exit 1
}

step() {
    echo "== $*"
}

# wait_for DESCRIPTION COMMAND...: until the command succeeds.
wait_for() {
    local description=$1 deadline=$((SECONDS + E2E_TIMEOUT))
    shift
    until "$@"; do
        ((SECONDS < deadline)) || fail "no $description within ${E2E_TIMEOUT} s"
        sleep 0.2
    done
}

count_in() {
    if [[ -f $1 ]]; then
        grep -cF -- "$2" "$1" || true
    else
        echo 0
    fi
}

# wait_for_a_while COMMAND...: whether the command succeeds within five seconds.
wait_for_a_while() {
    local deadline=$((SECONDS + 5))
    until "$@"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.2
    done
}

# next_step ID: the wizard's Next, until its step of that id is on screen. A tap is tried again only when the wizard
# never took it (one while the step before still commits a field reaches nothing) or its move ended on the same step:
# a second tap while a slow first one is under way would move on from the step that comes.
next_step() {
    local shown pressed ended tries
    shown=$(next_in_log "'completionWizard': Step '$1' is on screen")
    for tries in 1 2 3; do
        pressed=$(next_in_log "'completionWizard': Next pressed")
        ended=$(next_in_log "'completionWizard': Next ended")
        click $(at next)
        wait_for_a_while test_count "$CLIENT_LOG" "'completionWizard': Next pressed" "$pressed" || continue
        wait_log "'completionWizard': Next ended" "$ended"
        test_count "$CLIENT_LOG" "'completionWizard': Step '$1' is on screen" "$shown" && return 0
    done
    fail "Next never led to the wizard's step '$1'"
}

# wait_log TEXT [COUNT]: until the client's log holds TEXT at least COUNT times (1).
wait_log() {
    wait_for "'$1' in the client's log" test_count "$CLIENT_LOG" "$1" "${2:-1}"
}

# next_in_log TEXT: the count that wait_log needs to see TEXT once more than now.
next_in_log() {
    echo $(($(count_in "$CLIENT_LOG" "$1") + 1))
}

# wait_backend TEXT [COUNT]: the same for the backend's lines ("200 GET /auth/userinfo").
wait_backend() {
    wait_for "'$1' at the backend" test_count "$BACKEND_LOG" "$1" "${2:-1}"
}

test_count() {
    (($(count_in "$1" "$2") >= $3))
}

# start_display: an X server of the scenario's own. Xvfb takes the first free display itself (-displayfd), and the
# scenario uses it once the server that listens there is the one that it started and a client has connected. Without
# -noreset the server resets whenever its last client leaves, and drops a client that connects meanwhile, as the next
# start of the client right after a close does ("could not connect to display").
start_display() {
    local fifo=$E2E_OUT/display number=
    mkfifo "$fifo"
    Xvfb -displayfd 3 -noreset -screen 0 "$(scaled "$E2E_WIDTH")x$(scaled "$E2E_HEIGHT")x24" -nolisten tcp \
        3>"$fifo" >"$E2E_OUT/xvfb.log" 2>&1 &
    e2e_xvfb=$!
    e2e_pids+=($!)
    # The fifo ends without a number when the server ends before it takes connections.
    read -r number <"$fifo" || true
    rm "$fifo"
    [[ $number =~ ^[0-9]+$ ]] || fail "Xvfb named no display: $(tail -n 3 "$E2E_OUT/xvfb.log")"
    export DISPLAY=:$number
    wait_for "display $DISPLAY answering as this scenario's own" display_is_ours "$number"
    start_portal
}

# display_is_ours NUMBER: whether the socket that display NUMBER listens on is held by this scenario's Xvfb, and a
# client connects there. Fails the scenario at once when that server has ended.
display_is_ours() {
    signal_child 0 "$e2e_xvfb" || fail "Xvfb ended: $(tail -n 3 "$E2E_OUT/xvfb.log")"
    local inode
    # The kernel's table of local sockets: the flags 00010000 mark one that listens, the name is the display's.
    inode=$(awk -v name="@/tmp/.X11-unix/X$1" '$4 == "00010000" && $8 == name { print $7 }' /proc/net/unix)
    [[ -n $inode ]] && ls -l "/proc/$e2e_xvfb/fd" 2>/dev/null | grep -qF "socket:[$inode]" &&
        xdotool getdisplaygeometry >/dev/null 2>&1
}

# start_session_bus: a session bus of the scenario's own, once, for the services that it plays.
start_session_bus() {
    [[ -z ${e2e_bus:-} ]] || return 0
    local fifo=$E2E_OUT/bus
    mkfifo "$fifo"
    dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$fifo" >"$E2E_OUT/bus.log" 2>&1 &
    e2e_pids+=($!)
    read -r DBUS_SESSION_BUS_ADDRESS <"$fifo"
    rm "$fifo"
    export DBUS_SESSION_BUS_ADDRESS
    e2e_bus=1
    [[ -z $E2E_AUDIT ]] || start_screen_reader_audit
}

accessibility_bus_owned() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q 'boolean true'
}

# start_screen_reader_audit: the desktop's accessibility bus on the session bus, and the audit that reads the client
# over it as a screen reader would (atspi_audit.py), into $E2E_OUT/atspi/.
start_screen_reader_audit() {
    # Its socket goes into the runtime folder, which other walks beside this one share unless it is the walk's own.
    mkdir -p -m 700 "$E2E_OUT/atspi-runtime"
    XDG_RUNTIME_DIR=$E2E_OUT/atspi-runtime /usr/libexec/at-spi-bus-launcher --launch-immediately \
        >"$E2E_OUT/atspi-bus.log" 2>&1 &
    e2e_pids+=($!)
    # Asked of the session bus, not of the launcher's name: a call to that name before the launcher owns it would
    # start a second launcher, and the client and the audit could then meet on different buses.
    wait_for "the accessibility bus" accessibility_bus_owned
    E2E_ATSPI=$E2E_OUT/atspi.socket
    # The system's own Python, which has the accessibility library.
    /usr/bin/python3 "$E2E_ROOT/tests/e2e/atspi_audit.py" "$E2E_ATSPI" "$E2E_OUT/atspi" "$E2E_CLIENT" \
        >"$E2E_OUT/atspi-audit.log" 2>&1 &
    e2e_pids+=($!)
    wait_for "the screen reader's audit" grep -q '^Serving' "$E2E_OUT/atspi-audit.log"
}

# With E2E_THEME light or dark, a session bus of the scenario's own, whose desktop portal prefers that colour scheme;
# with E2E_PICK, a file's path, its file dialog answers with that file; with E2E_SAVE, its dialog for saving a file
# answers with that path.
start_portal() {
    [[ -n ${E2E_THEME:-} || -n ${E2E_PICK:-} || -n ${E2E_SAVE:-} ]] || return 0
    local portal=(${E2E_THEME:-})
    [[ -z ${E2E_PICK:-} ]] || portal+=(--pick "$E2E_PICK")
    [[ -z ${E2E_SAVE:-} ]] || portal+=(--save "$E2E_SAVE")
    start_session_bus
    "$E2E_BIN/desktop_portal" "${portal[@]}" >"$E2E_OUT/portal.log" 2>&1 &
    e2e_pids+=($!)
    wait_for "the desktop portal" grep -q '^Serving' "$E2E_OUT/portal.log"
}

# reserve_port: a port in $BACKEND_PORT that this scenario keeps until it ends, also while its backend is stopped. It
# lies below the range that the system hands out by itself, and a lock in a folder that all tests share (the virtual
# card readers lock their ports there too) keeps the others off it, so a restarted backend finds it free. Another
# program may hold it already: start_backend then reserves another.
reserve_port() {
    local folder=${TMPDIR:-/tmp}/tambrel-test-ports low port attempt
    mkdir -p "$folder"
    read -r low _ </proc/sys/net/ipv4/ip_local_port_range
    ((low > 21000)) || fail "the system hands out ports from $low on, which leaves none for the backend"
    for ((attempt = 0; attempt < 100; ++attempt)); do
        port=$((20000 + (RANDOM * 32768 + RANDOM) % (low - 20000)))
        # The lock lasts as long as the descriptor, which the scenario's shell keeps open to its end.
        exec {e2e_port_lock}>"$folder/$port"
        if flock -n "$e2e_port_lock"; then
            BACKEND_PORT=$port
            return 0
        fi
        exec {e2e_port_lock}>&-
    done
    fail "no free port for the backend"
}

backend_answers_or_ended() {
    test_count "$BACKEND_LOG" "Listening on" "$1" || ! kill -0 "$BACKEND_PID" 2>/dev/null
}

# start_backend [SWITCH...]: the local backend on the scenario's port (reserve_port), the same at every start. It
# serves the sample package with the fixture's menu entry for changes.
start_backend() {
    BACKEND_LOG=$E2E_OUT/devhub.log
    if [[ ! -d $E2E_OUT/package ]]; then
        cp -r "$E2E_BIN/../packages/field-service" "$E2E_OUT/package"
        cat "$E2E_ROOT/tests/e2e/fixture/start-next-order.js" >>"$E2E_OUT/package/index.js"
    fi
    local started first=1 attempt
    [[ -z ${BACKEND_PORT:-} ]] || first=0
    for ((attempt = 0; attempt < 5; ++attempt)); do
        ((first == 0)) || reserve_port
        # The log keeps the lines of every start, so the one to wait for is the next.
        started=$(($(count_in "$BACKEND_LOG" "Listening on") + 1))
        "$E2E_BIN/tambrel-devhub" --port "$BACKEND_PORT" --control --state "$E2E_OUT/devhub.json" \
            --package "$E2E_OUT/package" "$@" >>"$BACKEND_LOG" 2>&1 &
        BACKEND_PID=$!
        wait_for "backend" backend_answers_or_ended "$started"
        if test_count "$BACKEND_LOG" "Listening on" "$started"; then
            e2e_pids+=("$BACKEND_PID")
            BACKEND_URL=$(grep -o 'http://[0-9.:]*' "$BACKEND_LOG" | tail -n 1)
            return 0
        fi
        wait "$BACKEND_PID" 2>/dev/null || true
        # A restart keeps the port, which the client's stored sign-in names.
        ((first == 1)) || fail "the backend could not start again on port $BACKEND_PORT: $(tail -n 1 "$BACKEND_LOG")"
        exec {e2e_port_lock}>&-
    done
    fail "the backend found no free port: $(tail -n 1 "$BACKEND_LOG")"
}

stop_backend() {
    signal_child TERM "$BACKEND_PID" || true
    wait "$BACKEND_PID" 2>/dev/null || true
    echo "-- backend stopped" >>"$BACKEND_LOG"
}

# control PATH?QUERY: stages an update, a failure or the tokens' end (see tambrel-devhub --help).
control() {
    curl -fsS --max-time 10 -d "" "$BACKEND_URL/devhub/$1" >/dev/null || fail "the backend refused $1"
}

# memory_disk FOLDER: FOLDER on a disk of its own in memory, with what a scenario put there before. It moves with
# its home, and forget_home unmounts it.
memory_disk() {
    local kept
    kept=$(mktemp -d "$E2E_OUT/kept.XXXXXX")
    cp -a "$1/." "$kept"
    mount -t tmpfs -o size=4g tambrel-e2e "$1"
    cp -a "$kept/." "$1"
    rm -rf "$kept"
}

# forget_home: the client's home goes, as on a fresh installation.
forget_home() {
    ! mountpoint -q "$E2E_OUT/home/data" || umount "$E2E_OUT/home/data"
    rm -rf "$E2E_OUT/home"
}

# start_client [SWITCH...]: the client in its own home under $E2E_OUT/home, which outlives it for the next start.
start_client() {
    local home=$E2E_OUT/home
    mkdir -p "$home"/{config/tambrel,data,cache,runtime}
    [[ -z ${E2E_ON_MEMORY_DISK:-} ]] || mountpoint -q "$home/data" || memory_disk "$home/data"
    # A scenario that gives the client a disk of its own fills it on purpose.
    [[ -n ${E2E_OWN_MOUNTS:-} ]] || disk_has_room "$home/data" ||
        fail "the disk of $home holds only $(df --output=avail -h "$home/data" | tail -n 1 | tr -d ' ') free, so" \
            "short that the client would delete its downloaded files; free some space before running the scenarios"
    chmod 700 "$home/runtime"
    # With E2E_TELEMETRY, the local backend is the crash and usage service too, with its default app secret.
    local telemetry=
    [[ -z ${E2E_TELEMETRY:-} ]] ||
        telemetry=$(printf ', "telemetry": {"url": "%s", "appSecret": "5d1c7f4e-2a9b-4c3d-8e6f-0a1b2c3d4e5f"}' \
            "$BACKEND_URL")
    # The local backend is the diagnostic-report upload service as well. With E2E_INSTALLATION, further members of the
    # installation's settings, such as '"showcase": true'.
    local further=${E2E_INSTALLATION:+, $E2E_INSTALLATION}
    local format='{"authentication": {"url": "%s"}, "diagnosticReport": {"url": "%s"}, "secretStore": "file",'
    format+=' "formFactor": "%s"%s%s}\n'
    printf "$format" "$BACKEND_URL" "$BACKEND_URL" "$E2E_FORM" "$telemetry" "$further" \
        >"$home/config/tambrel/installation.json"
    CLIENT_LOG=$home/data/tambrel/logs/log.txt
    CLIENT_DATA=$home/data/tambrel
    # The question about usage statistics counts as answered with "No Thanks", unless E2E_CONSENT=ask.
    local flag=$CLIENT_DATA/settings/Korvid.Components.Telemetry.TelemetryFlag.json
    if [[ ${E2E_CONSENT:-} != ask && ! -f $flag ]]; then
        mkdir -p "$CLIENT_DATA/settings"
        printf '{"TelemetryState":1}' >"$flag"
    fi
    # Without a session bus of the scenario's own, an address that leads nowhere: the bus library would otherwise try
    # to launch one through the X server, and on a desktop's bus the user's own service manager would run the client's
    # background timer.
    local bus=unix:path=$home/runtime/no-bus
    [[ -z ${e2e_bus:-} ]] || bus=$DBUS_SESSION_BUS_ADDRESS
    local environment=(XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" XDG_CACHE_HOME="$home/cache"
        XDG_RUNTIME_DIR="$home/runtime" TOUR_AUDIT="$E2E_AUDIT" QT_QPA_PLATFORM=xcb DBUS_SESSION_BUS_ADDRESS="$bus")
    # Qt speaks to the accessibility bus only when a desktop setting asks for it, which this one has not.
    [[ -z ${E2E_ATSPI:-} ]] || environment+=(QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1)
    [[ $E2E_SCALE == 1 ]] || environment+=(QT_SCALE_FACTOR="$E2E_SCALE")
    # The software GL driver is unloaded with the display connection at the end, after which the leak check can no
    # longer see the globals that hold its memory; loaded from the start, it stays.
    [[ -n ${E2E_SANITIZED:-} && -f $E2E_GL_DRIVER ]] && environment+=(LD_PRELOAD="$E2E_GL_DRIVER")
    # Each client starts with the pointer where a fresh server has it, in the middle of the screen, and not over the
    # button that the last one was closed by, which would greet the new one in its hovered colour.
    xdotool mousemove $(($(scaled "$E2E_WIDTH") / 2)) $(($(scaled "$E2E_HEIGHT") / 2))
    env "${environment[@]}" "$E2E_BIN/$E2E_CLIENT" "$@" >>"$E2E_OUT/client.out" 2>&1 &
    CLIENT_PID=$!
    e2e_pids+=("$CLIENT_PID")
}

# stop_client [SIGNAL]: TERM closes it as the window would, and it must then end well, which under the sanitizers
# also means without a report; KILL leaves it no moment to tidy up.
stop_client() {
    local signal=${1:-TERM} status=0
    signal_child "$signal" "$CLIENT_PID" || fail "the client had already ended (its output: $E2E_OUT/client.out)"
    wait "$CLIENT_PID" 2>/dev/null || status=$?
    if [[ $signal == TERM ]] && ((status != 0)); then
        tail -n 40 "$E2E_OUT/client.out" | cut -c1-240 >&2
        fail "the client ended with status $status (its output: $E2E_OUT/client.out)"
    fi
}

# ends_within PID SECONDS [WHAT]: the process, which the scenario started, ends within that time with status 0. Past
# that time the screen is kept in hanging.png and the process killed, so that the scenario's end does not wait for it
# as well. WHAT, as "the client", names it in a failure.
ends_within() {
    local deadline=$((SECONDS + $2)) status=0 what=${3:-the process $1}
    while signal_child 0 "$1"; do
        if ((SECONDS >= deadline)); then
            grab "$E2E_OUT/hanging.png" || true
            signal_child KILL "$1" || true
            wait "$1" 2>/dev/null || true
            fail "$what did not end within $2 s"
        fi
        sleep 0.05
    done
    wait "$1" 2>/dev/null || status=$?
    ((status == 0)) || fail "$what ended with status $status (its output: $E2E_OUT/client.out)"
}

# grab FILE...: the X server's screen, whatever platform the tests around ask for, one moment of it in each file.
grab() {
    QT_QPA_PLATFORM=xcb "$E2E_BIN/grab_screen" "$@" 2>/dev/null
}

# camera_scene: the screen as it is now becomes what the stand-in camera shows (E2E_PHOTO), kept losslessly beside it
# so that the camera's page can be seen to show it.
camera_scene() {
    grab "$E2E_PHOTO" "$E2E_OUT/.scene.ppm" || fail "no picture for the camera"
}

# shows_scene: whether the screen shows the camera's picture, all but its buttons and the blur of the JPEG: a page
# that lets the one underneath show through, or a black one, differs from it as a whole.
shows_scene() {
    grab "$E2E_OUT/.probe.ppm" || return 1
    PYTHONDONTWRITEBYTECODE=1 PYTHONPATH=$E2E_ROOT/tests/e2e python3 - "$E2E_OUT/.scene.ppm" "$E2E_OUT/.probe.ppm" <<'PYTHON'
import sys
from screen import read_ppm

*size, scene = read_ppm(sys.argv[1])
*shown_size, shown = read_ppm(sys.argv[2])
if size != shown_size:
    sys.exit(1)
# One byte in 97 is enough for the whole picture, and quick.
sampled = range(0, len(scene), 97)
sys.exit(0 if sum(abs(scene[i] - shown[i]) for i in sampled) / len(sampled) < 8 else 1)
PYTHON
}

# shot NAME: the screen as it is now, after the fades have ended.
shot() {
    sleep "${SETTLE:-1.2}"
    grab "$E2E_OUT/$1.png" || fail "no screenshot $1"
    echo "   $E2E_OUT/$1.png"
    audit "$1"
}

# audit NAME: with E2E_AUDIT, what the screen offers the keyboard and a screen reader, in NAME.controls.txt, and with
# the screen reader's audit what that reads; their faults gather in faults.txt, so that the walk goes on to the
# screens after it. A popup that leaves no screenshot, such as a menu, is audited by name while it is open.
audit() {
    if [[ -n $E2E_AUDIT ]]; then
        ask_audit "$E2E_AUDIT" "$1" >"$E2E_OUT/$1.controls.txt" || fail "no audit of $1"
        sed -n "s/^FAULT /$1: /p" "$E2E_OUT/$1.controls.txt" >>"$E2E_OUT/faults.txt"
    fi
    [[ -n ${E2E_ATSPI:-} ]] || return 0
    ask_audit "$E2E_ATSPI" "$1" >"$E2E_OUT/.atspi-answer" || fail "no screen reader's audit of $1"
    sed -n "s/^FAULT /$1: screen reader: /p" "$E2E_OUT/.atspi-answer" >>"$E2E_OUT/faults.txt"
}

# audit_tab NAME: with the screen reader's audit, forward Tab pressed once around the screen, from where the focus is
# back to the first item that it reached, in atspi/NAME.tab.txt: the buttons that it never reaches. It moves the focus
# as a keyboard user would, so a walk asks for it only where that changes nothing of what it does next.
audit_tab() {
    [[ -n ${E2E_ATSPI:-} ]] || return 0
    ask_audit "$E2E_ATSPI" "tab $1" >"$E2E_OUT/.atspi-answer" || fail "no round of Tab on $1"
    sed -n "s/^FAULT /$1: screen reader: /p" "$E2E_OUT/.atspi-answer" >>"$E2E_OUT/faults.txt"
}

# focused [FROM]: with the screen reader's audit, the item that a screen reader last heard take the focus, as "role
# 'name'"; with FROM, once the focus has left that item, or after the audit's patience with it where it stays.
focused() {
    local answer
    [[ -n ${focus_asker_in:-} ]] || start_focus_asker
    echo "focus${1:+ from $1}" >&"$focus_asker_in"
    read -r answer <&"$focus_asker_out" || return 1
    echo "$answer"
}

# start_focus_asker: one client that carries the questions of focused to the screen reader's audit for the rest of
# the walk, as a Python started for each would cost more than the Tab that it waits for.
start_focus_asker() {
    local fifo=$E2E_OUT/.focus-asker
    rm -f "$fifo.in" "$fifo.out"
    mkfifo "$fifo.in" "$fifo.out"
    python3 -c 'import socket, sys
while request := sys.stdin.readline():
    with socket.socket(socket.AF_UNIX) as connection:
        connection.settimeout(120)
        connection.connect(sys.argv[1])
        connection.sendall(request.encode())
        answer = b""
        while chunk := connection.recv(65536):
            answer += chunk
    sys.stdout.write(answer.decode())
    sys.stdout.flush()' "$E2E_ATSPI" <"$fifo.in" >"$fifo.out" &
    e2e_pids+=($!)
    exec {focus_asker_in}>"$fifo.in" {focus_asker_out}<"$fifo.out"
}

# tab_to PATTERN: presses forward Tab, as a keyboard user does, until the focus is on an item whose "role 'name'"
# matches the pattern (a shell pattern), at most 40 times, and says how many it took to reach which item. After each
# press it waits for the focus to leave the item that it was on.
tab_to() {
    local presses now=
    [[ -n ${focus_asker_in:-} ]] || start_focus_asker
    for presses in $(seq 0 40); do
        now=$(focused "$now") || fail "the screen reader's audit did not say where the focus is"
        # shellcheck disable=SC2053 # the pattern is meant to match
        if [[ $now == $1 ]]; then
            echo "   Tab x$presses: $now"
            return 0
        fi
        ((presses < 40)) || break
        key Tab
    done
    fail "forward Tab never reached $1; the focus is on $now"
}

# focus_has_left PATTERN: the focus is on an item whose "role 'name'" does not match the pattern; focus_is_on PATTERN:
# on one that does.
focus_has_left() {
    # shellcheck disable=SC2053 # the pattern is meant to match
    [[ $(focused) != $1 ]]
}

focus_is_on() {
    # shellcheck disable=SC2053 # the pattern is meant to match
    [[ $(focused) == $1 ]]
}

# visit_by_keys CONTROL SHOT: Tab to the control, Enter; the page that it opens takes the focus, is shot and audited,
# and Escape leaves it, with the focus back on the control.
visit_by_keys() {
    tab_to "$1"
    echo "   Return"
    key Return
    wait_for "the page that $1 opens" focus_has_left "$1"
    shot "$2"
    echo "   Escape"
    key Escape
    wait_for "the focus back on $1" focus_is_on "$1"
}

# ask_audit SOCKET NAME: an audit's answer about the screen of that name.
ask_audit() {
    python3 - "$1" "$2" <<'PYTHON'
import socket, sys
connection = socket.socket(socket.AF_UNIX)
connection.settimeout(120)
connection.connect(sys.argv[1])
connection.sendall(sys.argv[2].encode() + b"\n")
while chunk := connection.recv(65536):
    sys.stdout.buffer.write(chunk)
PYTHON
}

# column X FROM TO: the colours down the screen at X from row FROM up to TO, one RRGGBB a line.
column() {
    grab "$E2E_OUT/.probe.ppm" || return 1
    PYTHONDONTWRITEBYTECODE=1 PYTHONPATH=$E2E_ROOT/tests/e2e python3 - "$E2E_OUT/.probe.ppm" "$@" <<'PYTHON'
import sys
from screen import read_ppm

width, _, pixels = read_ppm(sys.argv[1])
x, first, last = (int(argument) for argument in sys.argv[2:5])
for y in range(first, last + 1):
    print(pixels[3 * (y * width + x):3 * (y * width + x) + 3].hex().upper())
PYTHON
}

# pixel X Y: the colour at that point of the screen, as RRGGBB.
pixel() {
    column "$1" "$2" "$2"
}

# runs_of RRGGBB X FROM TO: how many separate stretches of that colour the column holds, such as a list's cards.
runs_of() {
    column "$2" "$3" "$4" | awk -v colour="$1" '$0 == colour && !inside { runs++ } { inside = $0 == colour }
        END { print runs + 0 }'
}

# wait_pixel X Y RRGGBB: until the screen shows that colour there, such as a button that has faded in.
wait_pixel() {
    wait_for "colour $3 at $1,$2" pixel_is "$@"
}

# pixel_is X Y RRGGBB: whether the screen shows that colour there, give or take two in each channel: renderers round a
# blended colour apart by one.
pixel_is() {
    local shown wanted channel
    shown=$(pixel "$1" "$2")
    wanted=$3
    [[ $shown =~ ^[0-9A-F]{6}$ ]] || return 1
    for channel in 0 2 4; do
        local difference=$((16#${shown:channel:2} - 16#${wanted:channel:2}))
        ((difference >= -2 && difference <= 2)) || return 1
    done
}

# click X Y: a tap there. One on the spot of the tap before comes at least half a second after it, beyond the client's
# double-click interval (Qt's 400 ms), as a tap of its own: sooner, it is the second click of a double click, which a
# page still busy with the first swallows, as the wizard's Next tapped again the moment the step it brought is shown.
e2e_last_click=
click() {
    local now=${EPOCHREALTIME/./}
    if [[ ${e2e_last_click% *} == "$1 $2" ]]; then
        local wait=$((500000 - (now - ${e2e_last_click##* })))
        ((wait <= 0)) || sleep "$(printf '0.%06d' "$wait")"
    fi
    xdotool mousemove "$1" "$2" click 1
    e2e_last_click="$1 $2 ${EPOCHREALTIME/./}"
}

# at NAME: the point of that name in the scenario's table `At`, as "X Y" in the screen's pixels, or whatever else it
# holds, such as a column's "X FROM TO", each number scaled alike.
at() {
    local numbers=(${At[$1]}) number pixels=()
    for number in "${numbers[@]}"; do
        pixels+=("$(scaled "$number")")
    done
    echo "${pixels[*]}"
}

# scaled LENGTH: a length in the client's units as the screen's pixels under E2E_SCALE.
scaled() {
    if [[ $E2E_SCALE == 1 ]]; then
        echo "$1"
    else
        awk -v units="$1" -v scale="$E2E_SCALE" 'BEGIN { pixels = units * scale
            printf "%d\n", pixels < 0 ? pixels - 0.5 : pixels + 0.5 }'
    fi
}

# draw_signature X1 Y1 X2 Y2: a stroke across the pad from the one point to the other with the button held, as a
# hand signs.
draw_signature() {
    local from=("$1" "$2") to=("$3" "$4") step
    xdotool mousemove "${from[0]}" "${from[1]}" mousedown 1
    for step in 1 2 3 4 5 6 7 8 9 10 11 12; do
        xdotool mousemove $((from[0] + (to[0] - from[0]) * step / 12)) \
            $((from[1] + (to[1] - from[1]) * step / 12 + (step % 3) * 12))
        sleep 0.02
    done
    xdotool mouseup 1
}

# The camera page's shutter, in the middle of its foot.
if [[ $E2E_FORM == phone ]]; then readonly Shutter="195 741"; else readonly Shutter="640 741"; fi

# shoot READY [SHOT]: once the camera page has said for the READY-th time that it is ready and has slid in showing
# the camera's picture (its screenshot SHOT, if named), the shutter until the photo is taken.
shoot() {
    wait_log "The camera is ready for a photo" "$1"
    wait_for "camera's picture on its page" shows_scene
    if [[ -n ${2:-} ]]; then shot "$2"; else sleep 1; fi
    click_until $Shutter "The camera took a photo"
}

# click_until X Y TEXT: clicks once and waits until TEXT comes to the client's log once more. A click while a page is
# busy committing a field or building itself, or while the screen over it fades out, reaches it afterwards, so one is
# enough.
click_until() {
    local before
    before=$(count_in "$CLIENT_LOG" "$3")
    click "$1" "$2"
    local deadline=$((SECONDS + E2E_TIMEOUT))
    while ((SECONDS < deadline)); do
        (($(count_in "$CLIENT_LOG" "$3") > before)) && return 0
        sleep 0.2
    done
    fail "clicking $1,$2 never led to '$3'"
}

# tap_on_arrival X Y TEXT: the pointer waits at X Y until TEXT comes to the client's log, as a page's arrival, and taps
# there at once as a finger does: down while the page and the screen that it replaces still fade, and up only once
# they have ended.
tap_on_arrival() {
    xdotool mousemove "$1" "$2"
    local deadline=$((SECONDS + E2E_TIMEOUT))
    until test_count "$CLIENT_LOG" "$3" 1; do
        ((SECONDS < deadline)) || fail "no '$3' in the client's log within ${E2E_TIMEOUT} s"
        sleep 0.01
    done
    xdotool mousedown 1
    sleep 0.4
    xdotool mouseup 1
}

# wait_welcome X Y: the welcome screen, by the brand colour of its sign-in button there. A pointer over the button gives
# it its hover colour, which it keeps while the pointer rests, and the pointer rests where the walk's last tap was: after
# a logout with the keys on a phone, the information page's entry in the more menu, within the button. So the pointer
# goes aside first.
wait_welcome() {
    xdotool mousemove 1 1
    wait_pixel "$1" "$2" "$Brand"
}

# sign_in: from the welcome screen through the login page as the account with one environment, until signed in.
sign_in() {
    wait_log "Switch to state NotLoggedInOnlineState"
    wait_welcome 520 494
    click 640 494
    wait_pixel 640 300 "$Card"
    click 640 "$JonasRow"
    wait_log "Switch to state LoggedInState"
}

# sign_in_to_the_day [X Y]: from the start of a fresh client through the login page as Maya and the environments screen
# into metro, until the day's orders show; with X Y, tapping there the moment they do (tap_on_arrival).
sign_in_to_the_day() {
    wait_log "Switch to state NotLoggedInOnlineState"
    wait_welcome $(at welcome)
    click $(at sign-in)
    wait_pixel $(at login-page) "$Card"
    click $(at maya)
    wait_pixel $(at environments) "$Brand"
    click $(at metro)
    if (($# == 2)); then
        tap_on_arrival "$1" "$2" "'todaysOrders': Page is visible"
    else
        wait_log "'todaysOrders': Page is visible"
    fi
}

# next_order: the fixture's "Start next" starts the next scheduled order from today on, a change for the hub. It shows
# no page of its own, so "Today" is opened after it.
next_order() {
    click_until 34 230 "Created Modification"
    # The day's own refresh logs its query too: only the navigation says that "Today" was taken.
    local shown
    shown=$(next_in_log "LogMemory(NavigationManager.cpp")
    click_until 34 75 "NavigateToRootAsync entered with"
    wait_log "LogMemory(NavigationManager.cpp" "$shown"
}

key() {
    xdotool key "$@"
}

# leave_entry: Tab from the entry that has the keys, past the buttons of its edit toolbar, which Tab reaches next,
# until the edit has ended, which commits it.
leave_entry() {
    local left tries
    left=$(next_in_log "EditService.NotifyLeftFocus called")
    for tries in 1 2 3 4 5 6; do
        key Tab
        sleep 0.3
        test_count "$CLIENT_LOG" "EditService.NotifyLeftFocus called" "$left" && return 0
    done
    fail "Tab never left the entry"
}

# key_until KEY TEXT: presses the key once and waits until TEXT comes to the client's log once more.
key_until() {
    local expected
    expected=$(next_in_log "$2")
    key "$1"
    wait_log "$2" "$expected"
}

# stored_user FIELD: a member of the signed-in user in the client's secret file, or nothing without a user.
stored_user() {
    python3 -c 'import json, sys
secrets = json.load(open(sys.argv[1]))
print(json.loads(secrets["user"]).get(sys.argv[2], "") if "user" in secrets else "")' "$CLIENT_DATA/secrets.json" "$1" \
        2>/dev/null || true
}

# unsent_changes: the modifications that the device holds and the hub has not confirmed.
unsent_changes() {
    sqlite3 "file:$CLIENT_DATA/data.db?mode=ro" 'SELECT count(*) FROM "$Modification"' 2>/dev/null || echo none
}

# photo: the device's upload as UID|STATUS|ERROR TYPE, once there is one.
photo() {
    sqlite3 "file:$CLIENT_DATA/data.db?mode=ro" \
        "SELECT AttachmentUid || '|' || Status || '|' || ifnull(ErrorType, '') FROM \"\$AttachmentHandler\"
        WHERE Direction = 'Upload'"
}

has_photo() {
    [[ -n $(photo) ]]
}

# wait_unsent COUNT: until the device holds that many unconfirmed modifications.
wait_unsent() {
    wait_for "$1 unsent changes" unsent_is "$1"
}

unsent_is() {
    [[ $(unsent_changes) == "$1" ]]
}
