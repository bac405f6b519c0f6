#!/usr/bin/env bash
# A change that the hub has not confirmed outlives every way out of the signed-in day but the confirmed logout:
# a restart with every server down, whose menu and day's page still show the day's orders, a refused refresh grant,
# and a logout that the technician cancels.
source "$(dirname "$0")/lib.sh"

readonly Opening="NavigateToRootAsync entered with"

# todays_orders FILTER: the device's orders that start today and that the day's page shows under that filter, "all"
# or "inProgress".
todays_orders() {
    local statuses="'scheduled', 'inProgress', 'completed'"
    [[ $1 == inProgress ]] && statuses="'inProgress'"
    # Instants are kept as ticks of 100 ns since the year 1.
    sqlite3 "file:$CLIENT_DATA/data.db?mode=ro" "SELECT count(*) FROM \"Order\" WHERE Status IN ($statuses)
        AND ScheduledStart / 10000000 - 62135596800 - unixepoch(date('now', 'localtime'), 'utc') BETWEEN 0 AND 86399"
}

# cards_are COUNT: the page's list shows that many cards, one an order, counted down a column right of their text and
# below the search box.
cards_are() {
    [[ $(runs_of "$Card" 1200 160 790) == "$1" ]]
}

start_display
start_backend

step "Sign in and make a change that the hub does not take"
start_client
sign_in
control "fail?path=/hub/api/v1/modification&times=0"
next_order
wait_log "Sending modifications"
shot signed-in-with-a-change
[[ $(unsent_changes) == 1 ]] || fail "the change was not saved"
orders=$(sqlite3 "file:$CLIENT_DATA/data.db?mode=ro" 'SELECT count(*) FROM "Order"')
stop_client

step "Start with every server down: the menu opens the day's orders from the device"
stop_backend
opened=$(next_in_log "$Opening")
start_client
wait_log "Switch to state OfflineStartOrAccessExpiredCasOfflineState"
wait_log "Customizing version: 1.0.0" 2
wait_log "$Opening" "$opened" # the day's page, the last entry of the menu
[[ $(todays_orders all) == 6 && $(todays_orders inProgress) == 2 ]] ||
    fail "today's orders are not the seed's with the change"
# The screen holds five of the six.
wait_for "the day's orders" cards_are 5
shot offline-start
click_until 34 175 "$Opening" # "Next order", away from the day and back through the menu
click_until 34 75 "$Opening"
wait_for "the day's orders from the menu" cards_are 5
shot offline-today-from-menu
[[ $(unsent_changes) == 1 ]] || fail "the change is gone after an offline start"
stop_client

step "The backend refuses the refresh grant"
start_backend
control "tokens?what=revoke"
start_client
wait_log "Switch to state ReloginOnlineState"
wait_pixel 575 575 "$Brand"
shot authentication-expired
[[ $(unsent_changes) == 1 ]] || fail "the change is gone after the refused grant"
[[ $(sqlite3 "file:$CLIENT_DATA/data.db?mode=ro" 'SELECT count(*) FROM "Order"') == "$orders" ]] ||
    fail "records are gone after the refused grant"

step "Logout warns of the change; cancelled, it keeps everything"
click 640 586
wait_pixel 640 350 "$Card"
shot logout-warning
click 398 439
wait_log "Logout cancelled"
wait_pixel 575 575 "$Brand"
shot logout-cancelled
[[ $(unsent_changes) == 1 && -d $CLIENT_DATA/customizing/package && -n $(stored_user UserId) ]] ||
    fail "the cancelled logout took something"

step "A relogin whose token exchange fails leaves the user signed out of the backend, the data kept"
control "fail?path=/auth/token&times=0"
click 640 536
wait_pixel 640 300 "$Card"
click 640 "$JonasRow" # The login page gives the browser a session before the exchange fails.
wait_backend "503 POST /auth/token"
SETTLE=3 shot relogin-failed
[[ $(unsent_changes) == 1 ]] || fail "the change is gone after the failed relogin"

step "Confirmed, the logout leaves nothing of the user"
wait_pixel 575 616 "$Brand" # The server's message above moves the buttons down.
click 640 627
wait_pixel 640 350 "$Card"
click 881 439
wait_log "Switch to state NotLoggedInOnlineState" 2
wait_welcome 520 494
shot logged-out
for left in data.db data.db.backup customizing customizingBackup PreservedStates; do
    [[ ! -e $CLIENT_DATA/$left ]] || fail "$left is still there after the logout"
done
[[ -z $(stored_user UserId) ]] || fail "the user is still stored"

step "The next sign-in finds no session of the last user: the login page asks"
click 640 494
wait_pixel 640 300 "$Card"
shot login-after-logout
[[ $(count_in "$BACKEND_LOG" "302 GET /auth/authorize") == 0 ]] || fail "the browser kept the last session"
stop_client
echo "PASSED"
