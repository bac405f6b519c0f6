#!/usr/bin/env bash
# A technician's day with the sample package: sign in and pick the environment, download the day, open an order, lose
# the network, log time on it, get killed, start offline and find the time still there, get the network back, see the
# time arrive at the hub and the office's change of the order arrive on the open page, call the customer at the number
# that the office gave it, find the order by the change's new word in the search, complete it with a summary and the
# customer's and the technician's signatures, and log out from the information page.
source "$(dirname "$0")/lib.sh"

readonly Subject="Descale, sanitize and refill the ice machine" Note="Replaced the water filter"
readonly Summary="Descaled, sanitized and refilled" Signer="Dana Whitfield"
# The customer's number that the office gives instead, and the address that Call hands the dialler for it.
readonly Phone="+1 503 555 0188" Dialled="tel:+1%20503%20555%200188"
# The word of the office's subject that no other record holds.
readonly Term=refill
# The package theme's colour of an entry's icon in the more menu, which the dark theme lightens.
MenuEntry=0F7C74
[[ ${E2E_THEME:-} == dark ]] && MenuEntry=13867D
readonly MenuEntry

# Where the day's controls are, or a point of their colour, on a desktop's screen and on a phone's.
declare -A At
if [[ $E2E_FORM == phone ]]; then
    At=([welcome]="300 494" [sign-in]="195 494" [login-page]="370 600" [maya]="195 256" [environments]="300 560"
        [metro]="195 472" [second-order]="195 390" [time-kinds]="315 762" [work]="80 707" [note]="195 204"
        [add]="195 771" [parts-tab]="145 105" [time-tab]="197 105" [search-box]="195 146" [first-hit]="195 200"
        [scan]="353 146"
        [overview-tab]="74 105" [files-tab]="250 105" [call]="276 455" [call-number]="195 700" [summary-menu]="340 259" [portal]="120 707"
        [complete]="195 765" [summary]="195 190" [engineer-signature]="195 359" [customer-name]="195 470"
        [wizard]="140 577" [next]="292 776" [wizard-summary]="195 400"
        [customer-signature]="195 591" [stroke-from]="80 360" [stroke-to]="310 440" [pad-done]="340 33" [snackbar]="300 770" [page-floor]="300 700" [more]="351 770" [about]="47 512" [logout]="341 225")
else
    At=([welcome]="520 494" [sign-in]="640 494" [login-page]="640 300" [maya]="640 351" [environments]="700 560"
        [metro]="640 472" [second-order]="640 355" [time-kinds]="1171 776" [work]="1140 728" [note]="600 236"
        [add]="1167 774" [parts-tab]="192 111" [time-tab]="247 111" [search-box]="640 129" [first-hit]="640 235"
        [scan]="1243 129"
        [overview-tab]="124 111" [files-tab]="300 111" [call]="1102 470" [call-number]="1150 530" [summary-menu]="1230 248" [portal]="1150 291"
        [complete]="1236 776" [summary]="600 190" [engineer-signature]="640 359" [customer-name]="640 500"
        [wizard]="1090 646" [next]="1168 770" [wizard-summary]="640 400"
        [customer-signature]="640 591" [stroke-from]="420 360" [stroke-to]="860 450" [pad-done]="1230 65" [snackbar]="700 770" [page-floor]="700 700" [more]="34 328" [about]="115 146" [logout]="1231 257")
fi

# sign SIGNER [SHOT]: taps the signer's area, signs on the pad that it opens, with SHOT of the signed pad, and presses
# Done, until the edit has taken the reduced signature.
sign() {
    local opened signed tries
    opened=$(next_in_log "the pad opens for the $1")
    signed=$(next_in_log "the $1 signed")
    # A tap while the last pad is still going reaches nothing, so it is tried again until a pad opens.
    for tries in 1 2 3 4 5; do
        click $(at $1-signature)
        wait_for_a_while test_count "$CLIENT_LOG" "the pad opens for the $1" "$opened" && break
        ((tries < 5)) || fail "the $1's area never opened the pad"
    done
    # The pad rises into place before it takes strokes.
    sleep 1
    draw_signature $(at stroke-from) $(at stroke-to)
    [[ -z ${2:-} ]] || shot "$2"
    click $(at pad-done)
    wait_log "the $1 signed" "$signed"
}

# scroll_page NOTCHES: turns the mouse's wheel over the page's content, down for a positive count, up for a negative.
scroll_page() {
    local button=5 count=$1
    ((count > 0)) || { button=4; count=$((-count)); }
    xdotool mousemove $(at page-floor) click --repeat "$count" --delay 80 "$button"
}

# at NAME: the point of that name, as two words.

# snackbar_shows: whether the bar covers the bottom of the order's page, which shows the page's background above it.
snackbar_shows() {
    [[ $(pixel $(at snackbar)) != "$(pixel $(at page-floor))" ]]
}

# sql QUERY: one answer of the device's database.
sql() {
    sqlite3 "file:$CLIENT_DATA/data.db?mode=ro" "$1"
}

# todays_order POSITION: the uid of the day's order at that place of the list, the earliest first.
todays_order() {
    # Instants are kept as ticks of 100 ns since the year 1.
    sql "SELECT Id FROM \"Order\" WHERE Status IN ('scheduled', 'inProgress', 'completed')
        AND ScheduledStart / 10000000 - 62135596800 - unixepoch(date('now', 'localtime'), 'utc') BETWEEN 0 AND 86399
        ORDER BY ScheduledStart LIMIT 1 OFFSET $1"
}

open_second_order() {
    click_until $(at second-order) "'orderDetails': Page is visible"
}

# order_is STATUS: whether the device holds the open order in that status.
order_is() {
    [[ $(sql "SELECT Status FROM \"Order\" WHERE Id = '$order'") == "$1" ]]
}

# unsent_saves: the saves that the hub has not confirmed, each one block of modifications.
unsent_saves() {
    sql 'SELECT count(*) FROM "$ModificationBlock"'
}

# last_focused_edit: the id of the edit that took the focus last, as the client's log names it.
last_focused_edit() {
    grep -oE "NotifyGotFocus called with Edit with id [0-9a-f-]+" "$CLIENT_LOG" | tail -n 1 | awk '{ print $NF }'
}

# duration_commits: the values that the time page's edits other than the note have committed, which are the
# duration's.
duration_commits() {
    grep -F "commits its value (user)" "$CLIENT_LOG" | grep -cvF "Edit $note_edit " || true
}

duration_committed() {
    (($(duration_commits) >= $1))
}

# logged_time: the minutes of the time logged with the note, as the device holds them.
logged_time() {
    sql "SELECT group_concat(Minutes) FROM TimeEntry WHERE Note = '$Note'"
}

# hub_signature: the size of the PNG that the hub keeps as the open order's signature, as WIDTHxHEIGHT.
hub_signature() {
    python3 -c 'import base64, json, struct, sys
changes = json.load(open(sys.argv[1]))["hub"]["records"]["changes"]
for change in changes:
    if change["type"] == "Order" and change.get("uid") == sys.argv[2] and change["fields"].get("Signature"):
        png = base64.b64decode(change["fields"]["Signature"])
        if png[:8] == b"\x89PNG\r\n\x1a\n":
            print("%dx%d" % struct.unpack(">II", png[16:24]))' "$E2E_OUT/devhub.json" "$order" 2>/dev/null || true
}

# hub_time: the minutes and the order of each time with the note that the hub has taken, as its state file keeps them.
hub_time() {
    python3 -c 'import json, sys
changes = json.load(open(sys.argv[1]))["hub"]["records"]["changes"]
print(" ".join("%s@%s" % (change["fields"]["Minutes"], change["lookups"].get("Order", "")) for change in changes
               if change["type"] == "TimeEntry" and change["fields"].get("Note") == sys.argv[2]))' \
        "$E2E_OUT/devhub.json" "$Note" 2>/dev/null || true
}

# new_number_stored: whether each copy of the customer, its own record and the order's, holds the office's number.
# The copy of a place that keeps no phone counts for nothing: the order of the rows decides which comes first.
new_number_stored() {
    [[ $(sql "SELECT DISTINCT Phone FROM Customer WHERE Id = '$customer' AND Phone <> ''") == "$Phone" ]]
}

# dialled_new_number: whether the client's home's dialler, which writes down the address it is given, got the new one.
dialled_new_number() {
    [[ $(cat "$E2E_OUT/dialled" 2>/dev/null) == "$Dialled" ]]
}

# The desktop's application for "tel:" addresses, in the client's home, where it looks them up.
mkdir -p "$E2E_OUT/home/data/applications" "$E2E_OUT/home/config"
rm -f "$E2E_OUT/dialled"
printf 'printf %%s "$1" > "%s"\n' "$E2E_OUT/dialled" >"$E2E_OUT/dialler.sh"
printf '[Desktop Entry]\nType=Application\nName=Dialler\nExec=sh %s %%u\n' "$E2E_OUT/dialler.sh" \
    >"$E2E_OUT/home/data/applications/dialler.desktop"
printf '[Default Applications]\nx-scheme-handler/tel=dialler.desktop\n' >"$E2E_OUT/home/config/mimeapps.list"

readonly Scopes=metro,harbour
start_display
start_backend --scopes "$Scopes"

step "Sign in and pick the environment"
start_client -logLevel Debug
wait_log "Switch to state NotLoggedInOnlineState"
wait_welcome $(at welcome)
shot 01-welcome
click $(at sign-in)
wait_pixel $(at login-page) "$Card"
shot 02-login-page
click $(at maya)
wait_pixel $(at environments) "$Brand"
shot 03-environments
click $(at metro)

step "Install the package, download the records and show the day"
wait_log "Switch to state LoggedInState"
wait_log "Stored Records for 'Order'"
wait_log "'todaysOrders': Page is visible"
[[ $(stored_user EnvironmentId)/$(stored_user Scope) == northwest/metro ]] || fail "the wrong environment is stored"
[[ -f $CLIENT_DATA/customizing/package/index.js ]] || fail "the package is not installed"
order=$(todays_order 1)
[[ -n $order ]] || fail "the day has no second order"
shot 04-today

step "Open an order"
open_second_order
grep -qF "OrderDetails?uid=\"$order\"" "$CLIENT_LOG" || fail "the list opened another order than its second"
shot 05-order

step "Open the unit's page in the office's portal from the order's menu, signed in by the sign-in's session, and come back"
click $(at summary-menu)
sleep 1
grab "$E2E_OUT/05a-order-menu.png"
audit order-menu
click_until $(at portal) "ShouldOverrideUrlLoading is called with $BACKEND_URL/portal/equipment?serial="
wait_backend "GET /portal/seen/host/"
shot 05b-equipment-portal
key_until Escape "'orderDetails': Page is visible"
click_until $(at parts-tab) '"tabId":"parts"' # the parts used, a page of the table at a time
shot 05-parts

step "Lose the network, log time on the order and save it"
stop_backend
# The footer's clock opens the menu of time kinds, a popup that leaves no line in the log: its "Work" is tried until
# the edit page opens.
log_work() {
    local tries opened
    opened=$(next_in_log "'logTime': Page is visible")
    for tries in 1 2 3 4 5; do
        click $(at time-kinds)
        sleep 1
        audit time-kinds-menu
        click $(at work)
        wait_for_a_while test_count "$CLIENT_LOG" "'logTime': Page is visible" "$opened" && return 0
    done
    fail "the footer never opened the time page"
}

log_work
shot 06-log-time
audit_tab 06-log-time
# Each key is waited for until the page shows what it did, as a user looks before the next press: while a screen
# reader listens, as the tour's audit does, every key goes to the accessibility bus and back before the client takes
# it, and a click made later can overtake it.
focused=$(next_in_log "EditService.NotifyGotFocus called")
click $(at note)
wait_log "EditService.NotifyGotFocus called" "$focused"
note_edit=$(last_focused_edit)
xdotool type --delay 20 "$Note"
# The keyboard goes back to the duration's "+", and leaving the note commits it.
left=$(next_in_log "Edit $note_edit commits its value")
key shift+Tab
wait_log "Edit $note_edit commits its value" "$left"
# Space on "+" adds a step of 15 minutes, which the duration commits once the presses have stopped.
stepped=$(($(duration_commits) + 1))
key space
wait_for "the duration's step after space on its \"+\"" duration_committed "$stepped"
click_until $(at add) "Commit transaction."
wait_log "'orderDetails': Page update done"
[[ $(logged_time) == 75 ]] || fail "the time was not saved as 75 minutes: $(logged_time)"
click_until $(at time-tab) '"tabId":"time"' # the tab of the order's time
shot 07-saved-offline
# The time made on the device is shown under its own id, as every element of a page must be.
! grep -q "does not defines an ID" "$CLIENT_LOG" || fail "an element of the order's page has no id"
[[ $(unsent_saves) == 1 ]] || fail "the saved time is not waiting for the hub"

step "Get killed, start offline and find the time still there"
stop_client KILL
opened=$(next_in_log "'todaysOrders': Page is visible")
start_client -logLevel Debug
wait_log "Switch to state OfflineStartOrAccessExpiredCasOfflineState"
wait_log "'todaysOrders': Page is visible" "$opened"
shot 08-offline-start
[[ $(todays_order 1) == "$order" ]] || fail "the day's orders changed"
open_second_order # on the tab that it showed last, the time
shot 09-offline-order-time
[[ $(logged_time) == 75 && $(unsent_saves) == 1 ]] || fail "the time is gone after the kill"

step "Regain the network: the time reaches the hub, the office's change reaches the open page"
start_backend --scopes "$Scopes"
curl -fsS --max-time 10 -H 'Content-Type: application/json' -d "{\"Subject\": \"$Subject\"}" \
    "$BACKEND_URL/devhub/change?type=Order&uid=$order" >/dev/null || fail "the backend refused the change"
customer=$(sql "SELECT Customer FROM \"Order\" WHERE Id = '$order'")
[[ -n $customer ]] || fail "the order has no customer"
curl -fsS --max-time 10 -H 'Content-Type: application/json' -d "{\"Phone\": \"$Phone\"}" \
    "$BACKEND_URL/devhub/change?type=Customer&uid=$customer" >/dev/null || fail "the backend refused the new number"
updated=$(next_in_log "'orderDetails': Page update done")
# An offline start tries the sign-in's refresh again after a minute, and then synchronizes.
E2E_TIMEOUT=$((E2E_TIMEOUT + 90)) wait_unsent 0
wait_backend "200 POST /hub/api/v1/modification"
[[ $(hub_time) == "75@$order" ]] || fail "the hub did not take the time on the order: '$(hub_time)'"
E2E_TIMEOUT=$((E2E_TIMEOUT + 90)) wait_log "'orderDetails': Page update done" "$updated"
[[ $(sql "SELECT Subject FROM \"Order\" WHERE Id = '$order'") == "$Subject" ]] || fail "the hub's change is not stored"
shot 10-hub-change-on-the-page
wait_for "the new number on the device" new_number_stored

step "Call the customer from the open order: its Call button dials the office's new number"
click_until $(at overview-tab) '"tabId":"overview"'
# The page may take the customer's change a moment after the order's: a call of the old number is made again.
for tries in 1 2 3 4 5; do
    click $(at call)
    sleep 1
    shot 10-call-menu
    click $(at call-number)
    wait_for_a_while dialled_new_number && break
    ((tries < 5)) || fail "Call never dialled $Dialled"
done
shot 10-customer-new-number

step "Search: the box's scanner opens and closes, and the office's new word finds its order, which opens"
# Escape and Alt+Left are the back key of a desktop.
key_until Escape "'todaysOrders': Page is visible"
shot 11-today-with-search
# The box's scanner covers the day; without a camera it says so, and the back key closes it with nothing.
click_until $(at scan) "The barcode scanner has no camera"
shot 11a-scanner
key_until Escape "The barcode scanner closed without a code"
click_until $(at search-box) "Opening the search page for"
shot 12-search-page
key_until alt+Left "'todaysOrders': Page is visible"
click_until $(at search-box) "Opening the search page for"
searched=$(next_in_log "Db cache filled")
xdotool type --delay 80 "$Term"
wait_log "Search for '$Term' on BOs: All started"
wait_log "Db cache filled" "$searched"
shot 13-search-results
opened=$(next_in_log "OrderDetails?uid=\"$order\"")
click_until $(at first-hit) "'orderDetails': Page is visible"
wait_log "OrderDetails?uid=\"$order\"" "$opened"
shot 14-search-hit-opened

step "Walk the completion wizard from the time menu and leave it: its summary is required, and the order stays open"
click $(at time-kinds)
sleep 1
shot 14c-time-menu-with-wizard
click_until $(at wizard) "'completionWizard': Step 'welcome' is on screen"
shot 14d-wizard-welcome
click_until $(at next) "'completionWizard': Step 'checks' is on screen"
# Next without a summary keeps the step, with the script's message under the summary.
click $(at next)
sleep 1
shot 14e-wizard-summary-required
audit_tab 14e-wizard-summary-required
focused=$(next_in_log "EditService.NotifyGotFocus called")
click $(at wizard-summary)
wait_log "EditService.NotifyGotFocus called" "$focused"
xdotool type --delay 20 "$Summary"
leave_entry
next_step time
shot 14f-wizard-time
key_until Escape "'orderDetails': Page is visible"
[[ $(sql "SELECT Status FROM \"Order\" WHERE Id = '$order'") == inProgress ]] || fail "leaving the wizard changed the order"

step "Complete the order with a summary, signed by the customer and the technician: the order's page says so"
click_until $(at complete) "'completeOrder': Page is visible"
# Leaving the untouched page asks nothing, and the page opened again at once is whole.
key_until Escape "'orderDetails': Page is visible"
click_until $(at complete) "'completeOrder': Page is visible"
shot 14b-completion-reopened
# The keys go to the summary once it has the focus, which the click gives it when the page is ready.
focused=$(next_in_log "EditService.NotifyGotFocus called")
click $(at summary)
wait_log "EditService.NotifyGotFocus called" "$focused"
xdotool type --delay 20 "$Summary"
# A tap on the customer's signature area leaves the summary, and its toolbar gives the page's button back. The
# engineer signs under the sign-in's name; the customer gives a name first, which the pad prints. Without it the area
# opens no pad, and the name's entry says that it is needed. The name is typed once its entry has the focus, since a
# space typed elsewhere would press a button.
opened=$(next_in_log "the pad opens for the customer")
click $(at customer-signature)
sleep 2
! test_count "$CLIENT_LOG" "the pad opens for the customer" "$opened" || fail "the pad opened without the customer's name"
shot 15a-customer-name-required
named=$(next_in_log "A signer's name entry has the focus")
click $(at customer-name)
wait_log "A signer's name entry has the focus" "$named"
xdotool type --delay 20 "$Signer"
sign customer 15-customer-signs
sign engineer
shot 16-completion-signed
completed=$(next_in_log "'orderDetails': Page update done")
snackbar=$(next_in_log "identifier: 'SnackbarModel' was registered")
click_until $(at add) "Commit transaction."
wait_log "'orderDetails': Page update done" "$completed"
wait_for "the order completed on the device" order_is completed
# The save's message stands on the order's page, which has lost its footer by now, over the page's background.
wait_log "identifier: 'SnackbarModel' was registered" "$snackbar"
wait_for "the completion's snackbar" snackbar_shows
shot 17-order-completed
# The completion reaches the hub, so that the logout finds nothing unsent, with the customer's signature as a PNG.
E2E_TIMEOUT=$((E2E_TIMEOUT + 90)) wait_unsent 0
[[ $(hub_signature) == 800x600 ]] || fail "the hub did not take the customer's signature as a PNG: '$(hub_signature)'"

step "The completed order's files say that no new ones can be attached, and its overview shows the serial as a code"
click_until $(at files-tab) '"tabId":"files"'
shot 17-order-files
click_until $(at overview-tab) '"tabId":"overview"'
scroll_page 3
shot 17-serial-code
! grep -q "'serialCode': Model update failed" "$CLIENT_LOG" || fail "the serial number could not be drawn as a code"

step "Log out while signed in: from the information page, and nothing of the user stays"
# Back to the search page that opened the order, and on to the day.
key alt+Left
key_until Escape "'todaysOrders': Page is visible"
if [[ -n $E2E_AUDIT ]]; then
    # The audit sees the more menu's settings as well, opened with the keys from the day and closed with Escape.
    tab_to "push button 'More'"
    key Return
    tab_to "* 'Settings'"
    key Return
    wait_for "the settings page" focus_has_left "* 'Settings'"
    shot 18-settings
    key_until Escape "'todaysOrders': Page is visible"
fi
# One tap opens the more menu, which leaves no line in the log: its entry "About" shows once it has slid in.
click $(at more)
wait_for "the more menu's entry About" pixel_is $(at about) "$MenuEntry"
audit more-menu
click_until $(at about) "applicationInfoPage"
shot 18-about
if [[ -n $E2E_AUDIT ]]; then
    # The audit sees the information page's links too, each opened with the keys and left with Escape.
    visit_by_keys "push button 'Privacy Policy'" 18a-privacy-policy
    visit_by_keys "push button '3rd Party Libraries'" 18b-credits
    # Everything has reached the hub over a network that is there, so the sign-in logs out without asking.
    tab_to "push button 'Logout'"
    before=$(next_in_log "No Problems detected")
    key Return
    wait_log "No Problems detected" "$before"
else
    click_until $(at logout) "No Problems detected"
fi
wait_log "Switch to state NotLoggedInOnlineState"
wait_welcome $(at welcome)
shot 19-logged-out
for left in data.db customizing PreservedStates; do
    [[ ! -e $CLIENT_DATA/$left ]] || fail "$left is still there after the logout"
done
[[ -z $(stored_user UserId) ]] || fail "the user is still stored"
stop_client
echo "PASSED"
