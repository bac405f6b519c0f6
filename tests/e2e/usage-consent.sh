#!/usr/bin/env bash
# A technician declines usage statistics at the first sign-in of a fresh installation, then starts orders, which the
# hub synchronizes, logs out and signs in again. The crash and usage service gets no usage record all along, and no
# later sign-in asks again.
source "$(dirname "$0")/lib.sh"
export E2E_TELEMETRY=1 E2E_CONSENT=ask
# The phone's sign-in has points of its own; the question and its answers are the same on both.
[[ $E2E_FORM == desktop ]] || { echo "SKIPPED: walked on the desktop"; exit 77; }

readonly Question="450 480" NoThanks="778 502" More="34 328" About="115 146" Logout="1231 257"

# usage_records: how many usage events the service has received.
usage_records() {
    curl -fsS --max-time 10 "$BACKEND_URL/devhub/telemetry" | python3 -c 'import json, sys
print(sum(record["severityText"] == "INFO" for record in json.load(sys.stdin)))'
}

no_usage_so_far() {
    local count
    count=$(usage_records)
    ((count == 0)) || fail "the service got $count usage records"
    ! grep -qF "Tracking Event" "$CLIENT_LOG" || fail "usage events were tracked: $(grep -F "Tracking Event" "$CLIENT_LOG")"
}

start_display
start_backend

step "A fresh installation asks at the first sign-in; No Thanks"
start_client
wait_log "Switch to state NotLoggedInOnlineState"
wait_pixel $Question "$Card"
shot usage-question
click $NoThanks
wait_for "the answer stored" grep -qs '"TelemetryState":1' \
    "$CLIENT_DATA/settings/Korvid.Components.Telemetry.TelemetryFlag.json"

step "Orders started and synchronized send no usage record"
sign_in
wait_log "Stored Records for 'Order'"
next_order
next_order
shot orders-started
no_usage_so_far

step "The sign-in after a logout asks no more"
for tries in 1 2 3 4 5; do
    click $More
    sleep 1
    click $About
    wait_for_a_while test_count "$CLIENT_LOG" "applicationInfoPage" 1 && break
    ((tries < 5)) || fail "the more menu never opened the information page"
done
sleep 1
click_until $Logout "No Problems detected"
wait_log "Switch to state NotLoggedInOnlineState" 2
wait_welcome 520 494
# The question would come over the screen once it is up.
sleep 2
pixel_is $Question "$Card" && fail "the question came again"
shot signed-out
sign_in
wait_log "Switch to state LoggedInState" 2
no_usage_so_far
stop_client
no_usage_so_far
echo "PASSED"
