#!/usr/bin/env bash
# Signed in, the client registers a timer with the user's service manager, whose service starts it without a window
# for one background run: once the window is closed, that run sends what the day left unsent, and ends. A running
# client takes such a run itself, a user who starts the client during one gets the window once the run has made way,
# and the logout takes the timer away.
source "$(dirname "$0")/lib.sh"

readonly Upload=/hub/api/v1/modification
readonly Uploaded="200 POST $Upload"
readonly Units=$E2E_OUT/home/config/systemd/user
readonly ManagerLog=$E2E_OUT/service-manager.log
# The more menu, its entry About and that entry's colour, and the logout on the information page, on a desktop.
readonly More="34 328" About="115 146" MenuEntry=0F7C74 Logout="1231 257"

# start_service_manager: the user's service manager, as far as the client uses it, on the scenario's bus.
start_service_manager() {
    start_session_bus
    "$E2E_BIN/service_manager" "$Units" >"$ManagerLog" 2>&1 &
    e2e_pids+=($!)
    wait_for "the service manager" grep -q '^Serving' "$ManagerLog"
}

# run_background_service: the command of the service's unit, in the environment that the unit gives it, as the
# manager starts it when the timer fires; its process is CLIENT_PID.
run_background_service() {
    local command
    mapfile -d '' command < <(python3 - "$Units/tambrel-background.service" <<'PYTHON'
import os, shlex, sys
environment = [f"{name}={os.environ[name]}" for name in ("PATH", "HOME", "DBUS_SESSION_BUS_ADDRESS", "ASAN_OPTIONS",
                                                          "UBSAN_OPTIONS", "LSAN_OPTIONS") if name in os.environ]
command = []
for line in open(sys.argv[1]):
    key, _, value = line.rstrip("\n").partition("=")
    words = [word.replace("%%", "%") for word in shlex.split(value)] if key in ("Environment", "ExecStart") else []
    environment += words if key == "Environment" else []
    command += [word.replace("$$", "$") for word in words] if key == "ExecStart" else []
sys.stdout.write("\0".join(["env", "-i", *environment, *command]) + "\0")
PYTHON
    )
    "${command[@]}" >>"$E2E_OUT/client.out" 2>&1 &
    CLIENT_PID=$!
    e2e_pids+=("$CLIENT_PID")
}

# next_order_after_start: next_order as the first tap after a start, until the device holds a change that the hub has
# not taken.
next_order_after_start() {
    next_order
    wait_for "an unsent change" unsent_above 0
}

unsent_above() {
    (($(unsent_changes) > $1))
}

start_display
start_service_manager
start_backend

step "Sign in: the timer is registered; a change that the hub does not take waits when the window is closed"
start_client
sign_in
wait_for "the timer's start" grep -q "^RestartUnit tambrel-background.timer replace" "$ManagerLog"
grep -qx "EnableUnitFiles $Units/tambrel-background.timer runtime=false force=true" "$ManagerLog" ||
    fail "the timer was not enabled: $(cat "$ManagerLog")"
grep -q "^OnUnitActiveSec=15min$" "$Units/tambrel-background.timer" || fail "the timer does not fire every 15 minutes"
grep -qx "ExecStart=\"$E2E_BIN/tambrel\" \"-background\"" "$Units/tambrel-background.service" ||
    fail "the service does not start this client: $(cat "$Units/tambrel-background.service")"
control "fail?path=$Upload&times=0"
next_order
wait_log "Sending modifications"
wait_unsent 1
stop_client

step "The timer's service sends the change without a window, and ends"
control heal
uploaded=$(($(count_in "$BACKEND_LOG" "$Uploaded") + 1))
opened=$(count_in "$CLIENT_LOG" "NavigationManager: Navigate")
run_background_service
ends_within "$CLIENT_PID" "$E2E_TIMEOUT"
# The page that the window showed last would run its scripts, and suspend the synchronization while it opens.
[[ $(count_in "$CLIENT_LOG" "NavigationManager: Navigate") == "$opened" ]] || fail "the background run opened a page"
wait_backend "$Uploaded" "$uploaded"
[[ $(unsent_changes) == 0 ]] || fail "the background run left the change unsent"
for line in "Application was launched for a background run" "Fetch event processed successfully." \
    "The background run has ended"; do
    test_count "$CLIENT_LOG" "$line" 1 || fail "no '$line' in the client's log"
done

step "A running client takes the run of the system's start"
signed_in=$(next_in_log "Switch to state LoggedInState")
start_client
wait_log "Switch to state LoggedInState" "$signed_in"
window=$CLIENT_PID
requested=$(next_in_log "Application Lifecycle Kind Background")
run_background_service
ends_within "$CLIENT_PID" "$E2E_TIMEOUT"
wait_log "Application Lifecycle Kind Background" "$requested"
CLIENT_PID=$window
kill -0 "$CLIENT_PID" || fail "the running client ended"

step "The manager stops a run that takes too long: the run is cancelled, the process ends in order"
control "fail?path=$Upload&times=0"
next_order_after_start
stop_client
unsent=$(unsent_changes)
control heal
# Every upload waits for an answer until the next heal.
control "fail?path=$Upload&kind=held&times=0"
sent=$(next_in_log "Sending modifications")
cancelled=$(next_in_log "identifier: 'BackgroundJobScheduler' was cancelled")
run_background_service
wait_log "Sending modifications" "$sent"
kill -TERM "$CLIENT_PID"
ends_within "$CLIENT_PID" "$E2E_TIMEOUT"
wait_log "identifier: 'BackgroundJobScheduler' was cancelled" "$cancelled"
unsent_above $((unsent - 1)) || fail "the stopped run lost a change"

step "A start during a background run gets the window once the run has made way"
sent=$(next_in_log "Sending modifications")
run_background_service
background=$CLIENT_PID
wait_log "Sending modifications" "$sent"
signed_in=$(next_in_log "Switch to state LoggedInState")
start_client
wait_log "A later start waits for the background run to end"
ends_within "$background" "$E2E_TIMEOUT"
wait_log "Switch to state LoggedInState" "$signed_in"
shot window-after-the-background-run
control heal
wait_unsent 0

step "The logout takes the timer away"
# One tap opens the menu, whose entries can be tapped once it has slid in.
click $More
wait_for "the more menu's entry About" pixel_is $About "$MenuEntry"
click_until $About "applicationInfoPage"
# Everything has reached the hub, so the sign-in logs out without asking.
click_until $Logout "No Problems detected"
wait_log "Switch to state NotLoggedInOnlineState"
wait_for "the timer's removal" grep -q "^Reload without them" "$ManagerLog"
grep -qx "DisableUnitFiles tambrel-background.timer runtime=false" "$ManagerLog" || fail "the timer was not disabled"
[[ ! -e $Units/tambrel-background.timer && ! -e $Units/tambrel-background.service ]] ||
    fail "the units are still there: $(ls "$Units")"
shot logged-out
stop_client
echo "PASSED"
