#!/usr/bin/env bash
# Three changes made while the hub takes none wait on the dashboard, which the menu opens as "System"; its Sync Now
# sends them once the hub takes changes again.
source "$(dirname "$0")/lib.sh"

readonly System_Entry=279 Sync_Now=298

# sync_card_says TEXT: the dashboard's last opening logged its sync card with that line.
sync_card_says() {
    grep -A2 "Sync card:" "$CLIENT_LOG" | tail -n 2 | grep -qF -- "$1"
}

start_display
start_backend

step "Sign in"
start_client
sign_in
wait_log "Stored Records for 'Order'"

step "Three changes that the hub does not take"
control "fail?path=/hub/api/v1/modification&times=0"
for change in 1 2 3; do
    next_order
done
wait_unsent 3

step "The menu's System entry shows them pending"
click_until 34 "$System_Entry" "Sync card:"
sync_card_says "Number: '3'" || fail "the dashboard does not count the three changes"
shot dashboard-three-pending

step "Sync Now sends them once the hub takes changes again"
control heal
click_until 300 "$Sync_Now" "ManualSyncAsync called"
wait_unsent 0
shot dashboard-sent
click_until 34 75 "Query business objects by filter for 'Order'"
click_until 34 "$System_Entry" "Sync card:"
sync_card_says "Number: '0'" || fail "the dashboard still counts changes that were sent"
shot dashboard-reopened
stop_client
echo "PASSED"
