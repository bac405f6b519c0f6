#!/usr/bin/env bash
# The day's time logged and the order completed with the keyboard alone, as a technician who uses no pointer does:
# forward Tab to each control, Enter or Space to press it, typing into the fields. A screen reader's view of the client
# (atspi_audit.py over the desktop's accessibility bus) says where the focus is, as it would say it aloud. From the
# open day: the order opened, the time page from the footer's menu, a quarter of an hour more and a note, Add; then
# the completion wizard from the same menu, its checks, summary, parts and time, and the report, whose signature box
# opens the pad from the keyboard. Only the customer's signature is drawn with the mouse: the pad takes no keys, and a
# signature is what the customer draws. The hub receives the time and the completion.
source "$(dirname "$0")/lib.sh"

readonly Note="Replaced the water filter" Summary="Descaled, sanitized and refilled" WizardNote="Tested the drain"

# The customer's stroke on the pad, on a desktop's screen.
declare -A At=([welcome]="520 494" [sign-in]="640 494" [login-page]="640 300" [maya]="640 351"
    [environments]="700 560" [metro]="640 472" [stroke-from]="450 330" [stroke-to]="830 440")

# On a laptop's screen at 200 % the client has 640x400 units, where the pad fills less of the window.
[[ -z ${E2E_SCREEN:-} ]] || At+=([stroke-from]="200 170" [stroke-to]="440 240")

step_shown() {
    echo "'completionWizard': Step '$1' is on screen"
}

sql() {
    sqlite3 "file:$CLIENT_DATA/data.db?mode=ro" "$1"
}

# press PATTERN KEY: Tab to the item, then the key on it.
press() {
    tab_to "$1"
    echo "   $2"
    key "$2"
}

# press_awaiting CONTROL KEY LINE: presses KEY on CONTROL, as press does, and waits for the log's next LINE.
press_awaiting() {
    local before
    before=$(next_in_log "$3")
    press "$1" "$2"
    wait_log "$3" "$before"
}

# type_text TEXT: types into the field that has the focus.
type_text() {
    echo "   type '$1'"
    xdotool type --delay 20 "$1"
}

# hub_entries: the minutes of each time of the order with one of the notes, and the order's status, as the hub keeps
# them.
hub_entries() {
    python3 -c 'import json, sys
changes = json.load(open(sys.argv[1]))["hub"]["records"]["changes"]
for change in changes:
    fields = change["fields"]
    if change["type"] == "TimeEntry" and change["lookups"].get("Order") == sys.argv[2] and \
            fields.get("Note") in sys.argv[3:]:
        print("time", fields["Minutes"], fields["Note"])
    elif change["type"] == "Order" and change.get("uid") == sys.argv[2] and fields.get("Status"):
        print("order", fields["Status"], fields.get("Description"), bool(fields.get("Signature")))' \
        "$E2E_OUT/devhub.json" "$order" "$Note" "$WizardNote" 2>/dev/null | sort || true
}

hub_has() {
    [[ $(hub_entries) == *"$1"* ]]
}

start_display
start_backend --scopes metro,harbour
start_session_bus
[[ -n ${E2E_ATSPI:-} ]] || start_screen_reader_audit

focus_is() {
    # shellcheck disable=SC2053 # the pattern is meant to match
    [[ $(focused) == $1 ]]
}

focus_is_not() {
    # shellcheck disable=SC2053 # the pattern is meant to match
    [[ $(focused) != $1 ]]
}

# sign_in_by_keys: the welcome screen's button, the first account of the login page, which has the keys as it opens,
# and the environment, each with Tab and Return.
sign_in_by_keys() {
    wait_log "Switch to state NotLoggedInOnlineState"
    press "push button 'Sign In With*'" Return
    # No Tab: the page announces its first account, and Return must sign in there.
    wait_for "the focus on the login page's first account" focus_is "* 'Maya Okafor*'"
    echo "   focus on $(focused), Return"
    key Return
    press "* '*etro*'" Return
    wait_log "'todaysOrders': Page is visible"
}

step "Sign in and download the day"
start_client -logLevel Debug
# With the mouse where the points are known; on a laptop's screen the keys alone.
if [[ -n ${E2E_SCREEN:-} ]]; then sign_in_by_keys; else sign_in_to_the_day; fi
order=$(sql "SELECT Id FROM \"Order\" WHERE Status IN ('scheduled', 'inProgress')
    AND ScheduledStart / 10000000 - 62135596800 - unixepoch(date('now', 'localtime'), 'utc') BETWEEN 0 AND 86399
    ORDER BY ScheduledStart LIMIT 1")
subject=$(sql "SELECT Subject FROM \"Order\" WHERE Id = '$order'")
[[ -n $subject ]] || fail "the day has no open order"
shot 01-today

step "Open the day's first open order with Tab and Enter"
press_awaiting "push button '$subject'" Return "'orderDetails': Page is visible"
grep -qF "OrderDetails?uid=\"$order\"" "$CLIENT_LOG" || fail "Enter opened another order"
shot 02-order
# Every field and button of the order once round with Tab, each named and in sight, clear of the header and the footer,
# also on a laptop at 200 %, where those two take much of the window.
audit_tab 02-order

step "Log time: the footer's menu, a quarter of an hour more, a note, and Tab from the note on to Add"
press "push button 'Log time'" Return
press_awaiting "push button 'Work'" Return "'logTime': Page is visible"
tab_to "text 'Duration'"
press "push button 'Increase'" space
tab_to "text 'Note'"
type_text "$Note"
shot 03-log-time
# Tab from the last field goes through the edit toolbar's Cancel and Done, which commits the note, to the page's Add.
press_awaiting "push button 'Add'" Return "Commit transaction."
wait_log "'orderDetails': Page update done"
[[ $(sql "SELECT count(*) FROM TimeEntry WHERE Note = '$Note' AND \"Order\" = '$order'") == 1 ]] ||
    fail "the device holds no time with the note"
logged=$(sql "SELECT Minutes FROM TimeEntry WHERE Note = '$Note'")
shot 04-time-added
E2E_TIMEOUT=$((E2E_TIMEOUT + 90)) wait_unsent 0
wait_for "the time at the hub" hub_has "time $logged $Note"

step "Complete the order step by step from the same menu: the checks, the summary, the parts and the time"
press "push button 'Log time'" Return
press_awaiting "push button 'Complete step by step'" Return "$(step_shown welcome)"
shot 05-wizard-welcome
press_awaiting "push button 'Next'" Return "$(step_shown checks)"
press "radio button 'Partly done'" space
press "check box 'Customer'" space
tab_to "text 'Summary for the customer'"
type_text "$Summary"
shot 06-wizard-checks
press_awaiting "push button 'Next'" Return "$(step_shown parts)"
press_awaiting "push button 'Next'" Return "$(step_shown time)"
press_awaiting "push button 'Increase'" space "commits its value"
tab_to "text 'Note'"
type_text "$WizardNote"
shot 07-wizard-time

step "The report: Tab reaches its signature box, Enter opens the pad, the customer signs, and Finish completes it"
press_awaiting "push button 'Next'" Return "$(step_shown report)"
shot 08-wizard-report
press_awaiting "push button '*, Tap here to sign'" Return "Activate Keep-Screen-On for the Task 'page'"
# The pad rises into place before it takes strokes.
sleep 1
shot 09-pad
echo "   the customer signs with the mouse"
draw_signature $(at stroke-from) $(at stroke-to)
press_awaiting "push button 'Done'" Return "Deactivate Keep-Screen-on for the Task 'page'"
shot 10-report-signed
press_awaiting "push button 'Finish'" Return "$(step_shown done)"
shot 11-wizard-done
[[ $(sql "SELECT Status, Description FROM \"Order\" WHERE Id = '$order'") == "completed|$Summary" ]] ||
    fail "the device holds another completion: $(sql "SELECT Status, Description FROM \"Order\" WHERE Id = '$order'")"
E2E_TIMEOUT=$((E2E_TIMEOUT + 90)) wait_unsent 0
wait_for "the completion at the hub" hub_has "order completed $Summary True"
wait_for "the wizard's time at the hub" hub_has "$WizardNote"
step "The information page and the pages of its links: the privacy policy and the libraries' credits"
press_awaiting "push button 'Close'" Return "'orderDetails': Page is visible"
echo "   focus on $(focused "push button 'Close'")"
# The completion took the footer's action: the focus rests on the order's state, with its ring.
wait_for "the focus on the order's state" focus_is "label '* · Completed'"
shot 11b-order-completed
press "push button 'More'" Return
press_awaiting "* 'About'" Return "applicationInfoPage"
shot 12-about
# The text is the page's content: the browser has the keys, and its document is named by the page's title.
press "push button 'Privacy Policy'" Return
wait_for "the privacy policy's document" focus_is "document* 'Privacy Policy'"
shot 13-privacy-policy
key Escape
wait_for "the focus back on the link" focus_is "push button 'Privacy Policy'"
press "push button '3rd Party Libraries'" Return
wait_for "the libraries' credits" focus_is_not "push button '3rd Party Libraries'"
shot 14-credits
stop_client
[[ ! -s $E2E_OUT/faults.txt ]] || fail "the screen reader's audit found faults: $(cat "$E2E_OUT/faults.txt")"
echo "PASSED"
