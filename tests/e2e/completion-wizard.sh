#!/usr/bin/env bash
# The sample package's completion wizard from the order's time menu to its end: the welcome step, the checks with
# their answers and the summary, the parts, Back and on again, the time, the report in the web view, whose required
# signature is marked until the customer signs in it, Finish and the closing step. The completion reaches the device's
# database and the hub with the checks' answers, the summary and the customer's signature, and the time with it.
source "$(dirname "$0")/lib.sh"

readonly Summary="Descaled, sanitized and refilled" Note="Replaced the water filter"
# The colour of a signature box that is required and still empty.
readonly Invalid=E24242

# Where the walk's controls are on a desktop's screen and on a phone's; a box's top edge is given by its middle.
declare -A At
if [[ $E2E_FORM == phone ]]; then
    At=([welcome]="300 494" [sign-in]="195 494" [login-page]="370 600" [maya]="195 256" [environments]="300 560"
        [metro]="195 472" [second-order]="195 390" [time-kinds]="315 762" [wizard]="140 577" [next]="292 772"
        [back]="105 772" [partly-done]="160 162" [customer-present]="346 260" [summary]="195 400"
        [more-time]="330 153" [note]="195 282" [box]="195 604" [box-top]="195 538" [stroke-from]="80 360"
        [stroke-to]="310 440" [pad-done]="340 33")
else
    At=([welcome]="520 494" [sign-in]="640 494" [login-page]="640 300" [maya]="640 351" [environments]="700 560"
        [metro]="640 472" [second-order]="640 355" [time-kinds]="1171 776" [wizard]="1090 646" [next]="1168 770"
        [back]="992 770" [partly-done]="160 164" [customer-present]="1236 262" [summary]="640 400"
        [more-time]="1220 155" [note]="640 284" [box]="640 586" [box-top]="640 520" [stroke-from]="450 330"
        [stroke-to]="830 440" [pad-done]="1230 65")
fi

# step_shown ID: the wizard's line for its step of that id.
step_shown() {
    echo "'completionWizard': Step '$1' is on screen"
}

# box_marked: whether the top edge of the report's signature box, a few pixels either side, is drawn as invalid.
box_marked() {
    local point=($(at box-top))
    (($(runs_of "$Invalid" "${point[0]}" $((point[1] - 6)) $((point[1] + 6))) > 0))
}

sql() {
    sqlite3 "file:$CLIENT_DATA/data.db?mode=ro" "$1"
}

# hub_completion: what the hub keeps of the order and of its time with the note, as its state file holds them.
hub_completion() {
    python3 -c 'import base64, json, struct, sys
changes = json.load(open(sys.argv[1]))["hub"]["records"]["changes"]
for change in changes:
    fields = change["fields"]
    if change["type"] == "Order" and change.get("uid") == sys.argv[2]:
        png = base64.b64decode(fields.get("Signature") or "")
        size = "%dx%d" % struct.unpack(">II", png[16:24]) if png[:8] == b"\x89PNG\r\n\x1a\n" else "none"
        print("order", fields.get("Status"), fields.get("VisitOutcome"), fields.get("CustomerPresent"), size,
              fields.get("Description"))
    elif change["type"] == "TimeEntry" and fields.get("Note") == sys.argv[3]:
        print("time", fields["Minutes"], change["lookups"].get("Order") == sys.argv[2])' \
        "$E2E_OUT/devhub.json" "$order" "$Note" 2>/dev/null | sort || true
}

hub_has_completion() {
    [[ $(hub_completion) == "order completed partly True 800x600 $Summary"$'\n'"time 45 True" ]]
}

# type_into POINT TEXT: gives the entry at the point the focus, types the text and leaves it, which commits it.
type_into() {
    local focused
    focused=$(next_in_log "EditService.NotifyGotFocus called")
    click $(at "$1")
    wait_log "EditService.NotifyGotFocus called" "$focused"
    xdotool type --delay 20 "$2"
    leave_entry
}

start_display
start_backend --scopes metro,harbour

step "Sign in, open the day's second order and start its completion wizard from the time menu"
start_client -logLevel Debug
# The order is tapped the moment the day arrives, while the sign-in's screens still fade out over it: one tap opens it.
sign_in_to_the_day $(at second-order)
wait_log "'orderDetails': Page is visible"
order=$(grep -o 'OrderDetails?uid=\\\?"[^"\\]*' "$CLIENT_LOG" | tail -n 1 | sed 's/.*"//')
[[ -n $order ]] || fail "the order's page named no order"
# The footer's clock opens the menu of time kinds, a popup that leaves no line in the log, and a click while the page
# still builds opens nothing: its entry of the wizard is tried until the wizard opens.
opened=$(next_in_log "$(step_shown welcome)")
for tries in 1 2 3 4 5; do
    click $(at time-kinds)
    sleep 1
    click $(at wizard)
    wait_for_a_while test_count "$CLIENT_LOG" "$(step_shown welcome)" "$opened" && break
    ((tries < 5)) || fail "the time menu never opened the wizard"
done
shot 01-welcome

step "Answer the checks and give the summary; the parts follow, and Back finds the checks as they were answered"
click_until $(at next) "$(step_shown checks)"
click $(at partly-done)
click $(at customer-present)
type_into summary "$Summary"
shot 02-checks
click_until $(at next) "$(step_shown parts)"
shot 03-parts
click_until $(at back) "$(step_shown checks)"
shot 04-checks-again
click_until $(at next) "$(step_shown parts)"

step "Log three quarters of an hour with a note"
click_until $(at next) "$(step_shown time)"
for quarter in 1 2 3; do
    committed=$(next_in_log "commits its value")
    click $(at more-time)
    wait_log "commits its value" "$committed"
done
type_into note "$Note"
shot 05-time

step "The report: Finish without the customer's signature marks its box, and the customer signs in it"
click_until $(at next) "$(step_shown report)"
shot 06-report
click $(at next)
wait_for "the unsigned box marked" box_marked
shot 07-report-unsigned
[[ $(count_in "$CLIENT_LOG" "$(step_shown done)") == 0 ]] || fail "the wizard ended without the signature"
# The pad covers the wizard while it is open, and keeps the screen on.
opened=$(next_in_log "Activate Keep-Screen-On for the Task 'page'")
for tries in 1 2 3 4 5; do
    click $(at box)
    wait_for_a_while test_count "$CLIENT_LOG" "Activate Keep-Screen-On for the Task 'page'" "$opened" && break
    ((tries < 5)) || fail "the report's box never opened the pad"
done
# The pad rises into place before it takes strokes.
sleep 1
draw_signature $(at stroke-from) $(at stroke-to)
shot 08-pad-signed
closed=$(next_in_log "Deactivate Keep-Screen-on for the Task 'page'")
click $(at pad-done)
wait_log "Deactivate Keep-Screen-on for the Task 'page'" "$closed"
wait_for "the signed box unmarked" eval '! box_marked'
shot 09-report-signed

step "Finish: the closing step shows, and the completion is on the device and at the hub with all it was given"
click_until $(at next) "$(step_shown done)"
shot 10-done
[[ $(sql "SELECT Status, VisitOutcome, CustomerPresent, Description, length(Signature) > 0 FROM \"Order\"
    WHERE Id = '$order'") == "completed|partly|1|$Summary|1" ]] || fail "the device holds another completion: $(sql \
    "SELECT Status, VisitOutcome, CustomerPresent, Description FROM \"Order\" WHERE Id = '$order'")"
[[ $(sql "SELECT Minutes FROM TimeEntry WHERE Note = '$Note' AND \"Order\" = '$order'") == 45 ]] ||
    fail "the device holds no 45 minutes for the order"
E2E_TIMEOUT=$((E2E_TIMEOUT + 90)) wait_unsent 0
wait_for "the completion at the hub" hub_has_completion

step "Close: the order's page shows it completed"
click_until $(at next) "'orderDetails': Page is visible"
shot 11-order-completed
stop_client
echo "PASSED"
