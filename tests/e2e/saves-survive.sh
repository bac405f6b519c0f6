#!/usr/bin/env bash
# The client is killed outright (SIGKILL, no moment to tidy up) at each moment of a save and of its upload: while the
# save writes, just after it and once it has committed, while the hub holds the upload unanswered, when the hub has
# taken the upload but its answer breaks off, the moment the hub has answered, and once the device has stored the
# hub's receipt. After each kill the device holds every save that it had committed, and the next start makes none by
# itself; a block whose receipt was stored never goes up again. A start whose memory names the saving entry, as an
# earlier version left it, runs it once and then opens the day in its place. In the end the hub has one block for each
# committed save, and the order shows the last one on both sides.
source "$(dirname "$0")/lib.sh"

# The fixture's menu entry "Touch first" saves a change of today's earliest order.
readonly Touch="34 280"
readonly Saved="Created Modification" Upload=/hub/api/v1/modification

cp -r "$E2E_BIN/../packages/field-service" "$E2E_OUT/package"
cat "$E2E_ROOT/tests/e2e/fixture/start-next-order.js" "$E2E_ROOT/tests/e2e/fixture/touch-first-order.js" \
    >>"$E2E_OUT/package/index.js"

sql() {
    sqlite3 "file:$CLIENT_DATA/data.db?mode=ro" "$1"
}

# hub QUERY: asks the hub's stored state (rewritten at every upload) with Python; `state` is the parsed file.
hub() {
    python3 -c 'import json, sys
state = json.load(open(sys.argv[1]))["hub"]
print(eval(sys.argv[2]))' "$E2E_OUT/devhub.json" "$1"
}

hub_blocks() {
    hub 'len(state["blocks"])'
}

hub_subject() {
    hub "[c['fields'].get('Subject') for c in state['records']['changes'] if c['uid'] == '$Touched'][-1:]"
}

local_subject() {
    sql "SELECT DISTINCT Subject FROM \"Order\" WHERE \`\$uid\` = '$Touched'"
}

# open_day: a start of the client with the day's page on screen. The fixture's entry shows no page, so the menu must not
# remember it: the start opens the day by itself and makes no save of its own.
open_day() {
    local signed_in visible saves
    start_synced=$(next_in_log "Sync cycle completed.")
    signed_in=$(next_in_log "Switch to state LoggedInState")
    visible=$(next_in_log "'todaysOrders': Page is visible")
    saves=$(count_in "$CLIENT_LOG" "$Saved")
    start_client -logLevel Debug
    wait_log "Switch to state LoggedInState" "$signed_in"
    wait_log "'todaysOrders': Page is visible" "$visible"
    (($(count_in "$CLIENT_LOG" "$Saved") == saves)) || fail "the start saved a change by itself"
}

# block_is BLOCK STATUS
block_is() {
    [[ $(sql "SELECT Status FROM \`\$ModificationBlock\` WHERE Id = '$1'") == "$2" ]]
}

save() {
    click_until $Touch "$Saved"
}

# start_sync_ended: once the synchronization that the last start began has ended, failed or not.
start_sync_ended() {
    wait_log "Sync cycle completed." "$start_synced"
}

# save_and_kill DELAY: presses the fixture's entry and kills DELAY seconds after the save's first modification is
# written, watching the log closely so that a delay of 0 meets the save inside its transaction now and then.
save_and_kill() {
    local before
    before=$(count_in "$CLIENT_LOG" "$Saved")
    click $Touch
    local deadline=$((SECONDS + E2E_TIMEOUT))
    until (($(count_in "$CLIENT_LOG" "$Saved") > before)); do
        ((SECONDS < deadline)) || fail "the save never began"
        sleep 0.002
    done
    sleep "$1"
    kill_now "$1 s after a save began writing"
}

# kill_after_commit: presses the fixture's entry and kills as soon as the save has said that it committed; the device
# must then hold it.
kill_after_commit() {
    local committing before=$expected
    committing=$(next_in_log "Commit transaction.")
    click $Touch
    wait_log "Commit transaction." "$committing"
    kill_now "once a save had committed"
    [[ $expected != "$before" ]] || fail "a save that had committed is not on the device"
}

# kill_now WHAT: SIGKILL; then the save that the device holds, committed or not, becomes the one to expect.
kill_now() {
    kill -KILL "$CLIENT_PID"
    wait "$CLIENT_PID" 2>/dev/null || true
    local kept
    kept=$(local_subject)
    if [[ $kept != "$expected" ]]; then
        expected=$kept
        committed=$((committed + 1))
    fi
    echo "   killed $1: the device holds '$expected', $committed saves committed" >&2
}

start_display
start_backend

step "Sign in and show the day"
start_client -logLevel Debug
sign_in
wait_log "Stored Records for 'Order'"
wait_log "'todaysOrders': Page is visible"
blocks_before=$(hub_blocks)
committed=0

step "Killed while a save writes and just after it"
# No upload may settle a save before the kill looks at the device.
control "fail?path=$Upload&times=0"
committing=$(next_in_log "Commit transaction.")
save
wait_log "Commit transaction." "$committing"
Touched=$(sql "SELECT ObjectUid FROM \`\$Modification\` ORDER BY SequenceNumber DESC LIMIT 1")
[[ -n $Touched ]] || fail "the save recorded nothing"
expected=$(local_subject)
committed=1
stop_client
for delay in 0 0 0 0 0.005 0.01 0.02 0.05 0.1 0.3; do
    open_day
    save_and_kill "$delay"
done
for again in 1 2; do
    open_day
    kill_after_commit
done
control heal
shot after-kills-in-saves

step "Killed while the hub holds the upload unanswered, after a save made meanwhile"
# The start sends the saves of the kills above, and the hub holds that request; a save is made while it waits.
control "fail?path=$Upload&kind=held&times=1"
sent=$(next_in_log "Sending modifications")
open_day
wait_log "Sending modifications" "$sent"
committing=$(next_in_log "Commit transaction.")
save
wait_log "Commit transaction." "$committing"
kill_now "during a held upload"
control heal

step "Killed after the hub took the upload but its answer broke off"
open_day
start_sync_ended
control "fail?path=$Upload&kind=cutoff&bytes=0&times=0"
taken=$(($(count_in "$BACKEND_LOG" "POST $Upload") + 1))
save
wait_for "the upload" test_count "$BACKEND_LOG" "POST $Upload" "$taken"
kill_now "after a broken answer"
control heal

step "Killed the moment the hub answered"
open_day
start_sync_ended
answered=$(($(count_in "$BACKEND_LOG" "200 POST $Upload") + 1))
save
wait_for "the answer" test_count "$BACKEND_LOG" "200 POST $Upload" "$answered"
kill_now "the moment the hub answered"

step "Killed once the device had stored the hub's receipt"
# The block then waits for the hub's word on it, which the download brings; the hub holds that download. The block must
# never go up again.
open_day
start_sync_ended
control "fail?path=/hub/api/v1/hubdata&kind=held&times=1"
committing=$(next_in_log "Commit transaction.")
save
wait_log "Commit transaction." "$committing"
Received=$(sql "SELECT BlockId FROM \`\$Modification\` ORDER BY SequenceNumber DESC LIMIT 1")
wait_for "the receipt of $Received" block_is "$Received" transferred
kill_now "once the receipt was stored"
control heal

step "A start whose remembered entry shows no page runs it once, then opens the day and remembers it"
# As an earlier version left the memory: the fixture's saving entry.
python3 -c 'import json, sys
path = sys.argv[1]
states = json.load(open(path))
states["LastSelectedMainMenu"] = {"$type": "ViewState", "LastViewed": states["today"]["LastViewed"], "NavigationUri": None,
                                  "ActionSpecificState": {"$type": "Map", "target": "touchFirstOrder"}}
json.dump(states, open(path, "w"))' "$CLIENT_DATA/PreservedStates"
saves=$(count_in "$CLIENT_LOG" "$Saved")
visible=$(next_in_log "'todaysOrders': Page is visible")
start_client -logLevel Debug
wait_log "The remembered menu entry 'touchFirstOrder' showed no page"
wait_log "'todaysOrders': Page is visible" "$visible"
(($(count_in "$CLIENT_LOG" "$Saved") == saves + 1)) || fail "the remembered entry did not run exactly once"
start_sync_ended
stop_client
expected=$(local_subject)
committed=$((committed + 1))

step "Each committed save reaches the hub once; the order shows the last on both sides"
open_day
E2E_TIMEOUT=$((E2E_TIMEOUT + 60)) wait_unsent 0
shot all-sent
[[ $(local_subject) == "$expected" ]] || fail "the device shows '$(local_subject)', not the last save '$expected'"
[[ $(hub_subject) == "['$expected']" ]] || fail "the hub has $(hub_subject), not the last save '$expected'"
(($(grep -c "Sending modifications: .*$Received" "$CLIENT_LOG") == 1)) || fail "the block $Received went up again after its receipt"
(($(hub_blocks) - blocks_before == committed)) ||
    fail "the hub applied $(($(hub_blocks) - blocks_before)) blocks for $committed committed saves"
echo "   $committed committed saves, each applied once at the hub" >&2
stop_client
echo "PASSED"
