#!/usr/bin/env bash
# The technician closes the client at every moment of the work: a moment after a save, while the page that the save
# changed is being updated, and while a synchronization waits for the hub. Each close ends with status 0 and leaves no
# crash report, and every save reaches the hub in the end. A later start is heard even while other connections hold
# the first one's hand-over socket in silence.
source "$(dirname "$0")/lib.sh"

# The menu's entries: the fixture's "Touch first" saves a change of today's earliest order, "Today" shows the day.
readonly Touch="34 280" Today="34 75"
readonly Saved="Created Modification"

# The fixture's entry that saves as often as asked, laid over the package beside the one that starts an order.
cp -r "$E2E_BIN/../packages/field-service" "$E2E_OUT/package"
cat "$E2E_ROOT/tests/e2e/fixture/start-next-order.js" "$E2E_ROOT/tests/e2e/fixture/touch-first-order.js" \
    >>"$E2E_OUT/package/index.js"

crash_reports() {
    ls -A "$CLIENT_DATA/telemetry/crashes" 2>/dev/null | wc -l
}

# open_day: a start of the client, signed in, with the day's page on screen. The menu opens its last entry again,
# which for the fixture's entry is none, and then the day is opened from the menu.
open_day() {
    local signed_in visible
    signed_in=$(next_in_log "Switch to state LoggedInState")
    visible=$(next_in_log "'todaysOrders': Page is visible")
    start_client -logLevel Debug
    wait_log "Switch to state LoggedInState" "$signed_in"
    wait_for_a_while test_count "$CLIENT_LOG" "'todaysOrders': Page is visible" "$visible" ||
        tap_until $Today "'todaysOrders': Page is visible"
}

# save: presses the fixture's entry until the save has been made.
save() {
    click_until $Touch "$Saved"
}

# close_now WHAT: SIGTERM, as closing the window; the client must end with status 0 and no crash report.
close_now() {
    local status=0 started=$SECONDS
    kill -TERM "$CLIENT_PID"
    wait "$CLIENT_PID" 2>/dev/null || status=$?
    ((status == 0)) || fail "closed $1, the client ended with status $status"
    (($(crash_reports) == 0)) || fail "closed $1, the client left a crash report"
    echo "   closed $1: status 0 in $((SECONDS - started)) s, no crash report"
}

start_display
start_backend

step "Sign in and show the day"
start_client -logLevel Debug
sign_in
wait_log "Stored Records for 'Order'"
wait_log "'todaysOrders': Page is visible"
shot day

step "Close at several moments after a save, ten times 0.3 s after it"
for delay in 0 0.1 0.3 0.3 0.3 0.3 0.3 0.3 0.3 0.3 0.3 0.3 0.6 1; do
    save
    sleep "$delay"
    close_now "$delay s after a save"
    open_day
done

step "Close while the page that a save changed is being updated"
updating=$(next_in_log "'todaysOrders': Page update started")
save
wait_log "'todaysOrders': Page update started" "$updating"
close_now "during a page update"
open_day

step "Close while a synchronization waits for the hub to take the changes"
control "fail?path=/hub/api/v1/modification&kind=held&times=0"
syncing=$(next_in_log "Started Delta sync.")
finished=$(count_in "$CLIENT_LOG" "Finished Delta sync.")
save
wait_log "Started Delta sync." "$syncing"
shot sync-held
(($(count_in "$CLIENT_LOG" "Finished Delta sync.") == finished)) || fail "the synchronization was not held"
close_now "during a synchronization"
control heal

step "Every save reaches the hub"
open_day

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
E2E_TIMEOUT=$((E2E_TIMEOUT + 60)) wait_unsent 0
shot all-sent
stop_client
echo "PASSED"
