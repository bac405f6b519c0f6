#!/usr/bin/env bash
# The technician closes the client at every moment of the work, by SIGTERM and by the window's close button: on the
# welcome screen and the login page, in the middle of the sign-in's download, while the day's service report comes in,
# a moment after a save, while the page that the save changed is being updated, a moment after typing the office note
# (also as the session ends, which sends SIGTERM and SIGHUP at once), whose text is then on the device, while a script
# waits for a web service, on the camera's page, while a photo goes up, while a diagnostic report is being sent and
# while a synchronization waits for the hub. Each close ends with status 0 within seconds, leaves no crash report and no
# error in the log, and every save reaches the hub in the end. A later start is heard even while other connections hold
# the first one's hand-over socket in silence.
source "$(dirname "$0")/lib.sh"

# The menu's entries: the fixture's "Touch first" saves a change of today's earliest order, "Call service" waits for
# the backend's answer to a web service call, "Today" shows the day.
readonly Touch="34 280" Service="34 330" Today="34 75"
# The menu's More, its Feedback, and there the diagnostic report's page with its description, the box that attaches
# the database, and Send, whose colour shows beside its text once it has risen into place.
readonly More="34 380" Feedback="164 276" DiagnosticReport="68 163" Description="640 224" AttachDatabase="1251 458" \
    Send="640 774" SendEdge="460 774" SendColour=15C171
readonly Saved="Created Modification"
readonly Documents=/document/api/odata/document/Document
readonly Report=$Documents\(Attachment-3\)/content
readonly ReportUid=5eed0000-0000-4000-8000-000000000003
# The day's second order, its tab of files, and its Add menu's camera entry, on a desktop.
readonly SecondOrder="640 355" FilesTab="310 111" Add="1231 184" TakePhoto="1160 226"
# Its tab of checks, and there the office note at the tab's foot, which is saved as the user leaves it.
readonly ChecklistTab="366 111" OfficeNote="640 600"
# How long a close may take, a slow machine included.
readonly ClosingTime=15

# The fixture's entries laid over the package beside the one that starts an order.
cp -r "$E2E_BIN/../packages/field-service" "$E2E_OUT/package"
cat "$E2E_ROOT/tests/e2e/fixture/start-next-order.js" "$E2E_ROOT/tests/e2e/fixture/touch-first-order.js" \
    "$E2E_ROOT/tests/e2e/fixture/call-slow-service.js" >>"$E2E_OUT/package/index.js"

# delays: how long after the moment each close comes, in seconds; fewer under the sanitizers, whose starts are slow.
delays() {
    if [[ -n ${E2E_SANITIZED:-} ]]; then echo 0.05 1; else echo 0.05 0.3 1; fi
}

# The camera is the product's stand-in, which shows the screen as it was when the scenario took its picture.
export E2E_PHOTO=$E2E_OUT/photo.jpg
E2E_CLIENT=deviceless_client

crash_reports() {
    ls -A "$CLIENT_DATA/telemetry/crashes" 2>/dev/null | wc -l
}

# close_window: what the window manager sends when the user presses the window's close button.
close_window() {
    local window
    for window in $(xdotool search --onlyvisible --pid "$CLIENT_PID" 2>/dev/null); do
        python3 - "$window" <<'PYTHON'
import ctypes, sys

x11 = ctypes.CDLL("libX11.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XInternAtom.restype = ctypes.c_ulong
x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
x11.XFlush.argtypes = x11.XCloseDisplay.argtypes = [ctypes.c_void_p]

class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5), ("pad", ctypes.c_long * 12)]

display = x11.XOpenDisplay(None)
message = ClientMessage(type=33, display=display, window=int(sys.argv[1]), format=32,
                        message_type=x11.XInternAtom(display, b"WM_PROTOCOLS", 0))
message.data[0] = x11.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
x11.XSendEvent(display, message.window, 0, 0, ctypes.byref(message))
x11.XFlush(display)
x11.XCloseDisplay(display)
PYTHON
    done
}

log_lines() {
    if [[ -f $CLIENT_LOG ]]; then wc -l <"$CLIENT_LOG"; else echo 0; fi
}

# errors_after LINE: the lines at Error or Fatal that the client logged after that line of its log, but for the refusal of the
# backend's attachment whose uid names no file, which is the day's own and comes with each download of it.
errors_after() {
    [[ -f $CLIENT_LOG ]] || return 0
    tail -n "+$(($1 + 1))" "$CLIENT_LOG" | grep -a '^[^|]*|[EF]---' |
        grep -avF "Failed to create an attachment handler for ../5eed-outside." | cut -c1-400 || true
}

# close_now HOW WHAT: closes the client by SIGTERM (term), by its window's close button (window) or as the login
# manager ends the session, SIGTERM and SIGHUP at once (session); it must end within the closing time with status 0, no
# crash report and no error logged after the close.
close_now() {
    local started=$SECONDS before
    before=$(log_lines)
    case $1 in
    window) close_window ;;
    session) kill -TERM "$CLIENT_PID" && kill -HUP "$CLIENT_PID" ;;
    *) kill -TERM "$CLIENT_PID" ;;
    esac
    ends_within "$CLIENT_PID" "$ClosingTime" "closed $2 by $1, the client"
    (($(crash_reports) == 0)) || fail "closed $2 by $1, the client left a crash report"
    local errors
    errors=$(errors_after "$before")
    [[ -z $errors ]] || fail "closed $2 by $1, the client logged errors after the close:"$'\n'"$errors"
    echo "   closed $2 by $1: status 0 in $((SECONDS - started)) s, no crash report"
}

# open_day: a start of the client, signed in, with the day's page on screen. The menu opens its last entry again,
# which for the fixture's entries is none, and then the day is opened from the menu.
open_day() {
    local signed_in visible
    start_synced=$(next_in_log "Sync cycle completed.")
    signed_in=$(next_in_log "Switch to state LoggedInState")
    visible=$(next_in_log "'todaysOrders': Page is visible")
    start_client -logLevel Debug
    wait_log "Switch to state LoggedInState" "$signed_in"
    wait_for_a_while test_count "$CLIENT_LOG" "'todaysOrders': Page is visible" "$visible" ||
        click_until $Today "'todaysOrders': Page is visible"
}

# save: presses the fixture's entry until the save has been made.
save() {
    click_until $Touch "$Saved"
}

# either_in_log TEXT COUNT...: whether the log holds one of the texts so many times.
either_in_log() {
    while (($#)); do
        test_count "$CLIENT_LOG" "$1" "$2" && return 0
        shift 2
    done
    return 1
}

# start_sign_in: a start that signs in, or that goes on with the sign-in that a close cut short, until its download
# has begun; it fails when the start finds the sign-in complete.
start_sign_in() {
    local welcome syncing signed_in
    welcome=$(next_in_log "Switch to state NotLoggedInOnlineState")
    syncing=$(next_in_log "Executing full sync.")
    signed_in=$(next_in_log "Switch to state LoggedInState")
    start_client -logLevel Debug
    wait_for "the welcome or the download" either_in_log "Switch to state NotLoggedInOnlineState" "$welcome" \
        "Executing full sync." "$syncing" "Switch to state LoggedInState" "$signed_in"
    if test_count "$CLIENT_LOG" "Switch to state NotLoggedInOnlineState" "$welcome"; then
        wait_welcome 520 494
        click 640 494
        wait_pixel 640 300 "$Card"
        click 640 "$JonasRow"
        wait_log "Executing full sync." "$syncing"
    fi
    test_count "$CLIENT_LOG" "Executing full sync." "$syncing"
}

# open_files: the second order's tab of files, from the day that a start has just shown.
open_files() {
    click_until $SecondOrder "'orderDetails': Page is visible"
    sleep 1
    click $FilesTab
    sleep 1
}

# open_camera: the camera page, from the files' Add menu, until it is ready for a photo.
open_camera() {
    local ready
    ready=$(next_in_log "The camera is ready for a photo")
    click $Add
    sleep 1
    click $TakePhoto
    wait_log "The camera is ready for a photo" "$ready"
}

CLIENT_LOG=$E2E_OUT/home/data/tambrel/logs/log.txt
start_display
start_backend

step "Close on the welcome screen and on the login page, by SIGTERM and by the window"
for how in term window; do
    for delay in $(delays); do
        welcome=$(next_in_log "Switch to state NotLoggedInOnlineState")
        start_client -logLevel Debug
        wait_log "Switch to state NotLoggedInOnlineState" "$welcome"
        sleep "$delay"
        close_now "$how" "$delay s after the welcome came"
    done
    start_client -logLevel Debug
    wait_welcome 520 494
    click 640 494
    wait_pixel 640 300 "$Card"
    close_now "$how" "on the login page"
done

step "Close while the sign-in's download is stored and adopted"
# The day's service report comes slowly from here on, so that no start before the next step can bring it whole.
control "fail?path=$Report&kind=slow&bytes=65536&times=0"
# Each on a fresh installation, since a close may let the download come to its end; the start after the last one goes
# on from what that close left.
for how in term window; do
    for delay in 0.05 0.2; do
        forget_home
        start_sign_in || fail "the fresh installation had no download"
        sleep "$delay"
        close_now "$how" "$delay s into the sign-in's download"
    done
done
visible=$(next_in_log "'todaysOrders': Page is visible")
downloading=$(($(count_in "$BACKEND_LOG" "GET $Report") + 1))
start_sign_in || true
wait_log "'todaysOrders': Page is visible" "$visible"
shot day
wait_backend "GET $Report" "$downloading"
close_now term "to start again with the report coming"

step "Close while the day's service report comes slowly"
for how in term window; do
    for delay in $(delays); do
        downloading=$(($(count_in "$BACKEND_LOG" "GET $Report") + 1))
        open_day
        wait_backend "GET $Report" "$downloading"
        sleep "$delay"
        close_now "$how" "$delay s into the report's download"
    done
done
control heal
open_day
wait_log "File download succeeded. UID: $ReportUid"

step "Close at several moments after a save, ten times 0.3 s after it"
for delay in 0 0.1 0.3 0.3 0.3 0.3 0.3 0.3 0.3 0.3 0.3 0.3 0.6 1; do
    save
    sleep "$delay"
    close_now term "$delay s after a save"
    open_day
done
for delay in $(delays); do
    save
    sleep "$delay"
    close_now window "$delay s after a save"
    open_day
done

step "Close while the page that a save changed is being updated"
for how in term window; do
    updating=$(next_in_log "'todaysOrders': Page update started")
    save
    wait_log "'todaysOrders': Page update started" "$updating"
    close_now "$how" "during a page update"
    open_day
done

step "Close a moment after typing the office note, by the window, by SIGTERM and as the session ends"
for how in window term session; do
    note="Ice bin cracked, closed by $how"
    click_until $SecondOrder "'orderDetails': Page is visible"
    sleep 1
    click $ChecklistTab
    sleep 1
    xdotool mousemove 640 500
    for _ in $(seq 30); do
        xdotool click 5
        sleep 0.05
    done
    sleep 1
    click $OfficeNote
    sleep 0.5
    xdotool key ctrl+a
    xdotool type --delay 20 "$note"
    sleep 0.05
    close_now "$how" "a moment after typing the office note"
    # The adopted row is what the client works with; the hub's answer to the upload may lie beside it, not yet adopted.
    kept=$(sqlite3 "file:$CLIENT_DATA/data.db?mode=ro" \
        "SELECT count(*) FROM \"Order\" WHERE TechnicianNote = '$note' AND \`\$localStatus\` = 0")
    ((kept == 1)) || fail "the note typed before the close by $how is not on the device"
    open_day
done

step "Close while a script waits for a web service's answer"
control "fail?path=/closing-probe&kind=held&times=0"
for how in term window; do
    for delay in $(delays); do
        click_until $Service "call WebService"
        sleep "$delay"
        close_now "$how" "$delay s into a web service call"
        open_day
    done
done
control heal

step "Close while the camera shows its picture"
open_files
camera_scene
for how in term window; do
    for delay in $(delays); do
        open_camera
        sleep "$delay"
        close_now "$how" "$delay s after the camera came"
        open_day
        open_files
    done
done

step "Close while a photo goes up, and the backend holds the creation of its entity"
control "fail?path=$Documents&kind=held&times=0"
uploading=$(next_in_log "File upload started for UID:")
open_camera
wait_for "camera's picture on its page" shows_scene
sleep 1
click_until $Shutter "The camera took a photo"
wait_for "the photo on the device" has_photo
IFS='|' read -r uid _ <<<"$(photo)"
for how in term window; do
    for delay in $(delays); do
        wait_log "File upload started for UID: $uid" "$uploading"
        sleep "$delay"
        close_now "$how" "$delay s into the photo's upload"
        IFS='|' read -r _ status error <<<"$(photo)"
        [[ $status != Error && -z $error ]] || fail "the close counted as a failed upload: $(photo)"
        uploading=$(next_in_log "File upload started for UID: $uid")
        open_day
    done
done
control heal
wait_log "File upload succeeded. UID: $uid"

step "Close while a diagnostic report with the database is being sent, and the upload service holds it"
control "fail?path=/report&kind=held&times=0"
for how in term window; do
    for delay in $(delays); do
        click $More
        sleep 1
        click $Feedback
        sleep 2
        click $DiagnosticReport
        wait_pixel $SendEdge "$SendColour"
        click $Description
        xdotool type --delay 20 "Closed while sending"
        click $AttachDatabase
        sending=$(next_in_log "Start sending report.")
        click $Send
        wait_log "Start sending report." "$sending"
        sleep "$delay"
        close_now "$how" "$delay s into sending a diagnostic report"
        open_day
    done
done
control heal

step "Close while a synchronization waits for the hub to take the changes"
for how in term window; do
    # The start's own synchronization ends first, so that the one held is the save's.
    wait_log "Sync cycle completed." "$start_synced"
    control "fail?path=/hub/api/v1/modification&kind=held&times=0"
    syncing=$(next_in_log "Started Delta sync.")
    finished=$(count_in "$CLIENT_LOG" "Finished Delta sync.")
    save
    wait_log "Started Delta sync." "$syncing"
    shot "sync-held-$how"
    (($(count_in "$CLIENT_LOG" "Finished Delta sync.") == finished)) || fail "the synchronization was not held"
    close_now "$how" "during a synchronization"
    control heal
    open_day
done

step "A later start is heard while eight connections to the first one say nothing"
socket=$(ls "$E2E_OUT"/home/runtime/tambrel-*)
python3 -c '
import socket, sys, time
held = [socket.socket(socket.AF_UNIX) for _ in range(8)]
for each in held:
    each.connect(sys.argv[1])
time.sleep(60)' "$socket" &
silent=$!
e2e_pids+=("$silent")
sleep 1
activated=$(next_in_log "Application Lifecycle Kind Launch")
first=$CLIENT_PID started=$SECONDS status=0
start_client
wait "$CLIENT_PID" || status=$?
((status == 0)) || fail "the later start ended with status $status: $(tail -n 1 "$E2E_OUT/client.out")"
((SECONDS - started <= 10)) || fail "the later start took $((SECONDS - started)) s"
wait_log "Application Lifecycle Kind Launch" "$activated"
echo "   the later start handed over in $((SECONDS - started)) s"
kill "$silent"
CLIENT_PID=$first

step "Every save reaches the hub, the last as the device holds it"
E2E_TIMEOUT=$((E2E_TIMEOUT + 60)) wait_unsent 0
IFS='|' read -r order subject <<<"$(sqlite3 "file:$CLIENT_DATA/data.db?mode=ro" \
    "SELECT Id || '|' || Subject FROM \"Order\" WHERE Subject LIKE 'Touched %'")"
[[ -n $subject ]] || fail "no order holds the saves"
at_hub=$(python3 -c 'import json, sys
changes = [change for change in json.load(open(sys.argv[1]))["hub"]["records"]["changes"]
           if change["type"] == "Order" and change.get("uid") == sys.argv[2]]
print(changes[-1]["fields"].get("Subject", "") if changes else "")' "$E2E_OUT/devhub.json" "$order")
[[ $at_hub == "$subject" ]] || fail "the hub holds \"$at_hub\" for $order, the device \"$subject\""
shot all-sent
stop_client
echo "PASSED"
