#!/usr/bin/env bash
# A package update whose synchronization fails, with a change that the hub has taken but not yet applied: Continue
# Working, Retry and a kill during the update each keep the change, and the old package runs until the new one has
# its data.
source "$(dirname "$0")/lib.sh"

installed_version() {
    python3 -c 'import json, sys; print(json.load(open(sys.argv[1]))["version"])' \
        "$CLIENT_DATA/customizing/package/metadata.json"
}

# publish_and_notice N: a new package at the hub, whose business model needs a migration, which the client learns of
# with the next change that it sends.
publish_and_notice() {
    control "publish?modelVersion=$((1 + $1)).0.0"
    next_order
    wait_log "datamodel version mismatch" "$1"
}

# wait_update_error N: the N-th error view of a failed update, with its buttons Retry and Continue Working below the
# line that names the cause.
wait_update_error() {
    wait_log "an error screen  is shown" "$1"
    wait_pixel 550 619 "$Brand"
}

start_display
start_backend

step "Sign in; the hub takes the changes from now on without applying them"
start_client
sign_in
control "blocks?what=hold"
publish_and_notice 1
wait_unsent 1
shot change-made-update-noticed
stop_client

step "The update's synchronization fails; Continue Working starts the old package on the same data"
control "fail?path=/hub/api/v1/hubdata&type=Order&times=0" # the synchronization, not the check before it
start_client
wait_update_error 1
shot update-sync-failed
signedIn=$(next_in_log "Switch to state LoggedInState")
click 640 627
wait_log "Switch to state LoggedInState" "$signedIn"
shot continued-with-old-package
[[ $(installed_version) == 1.0.0 && $(unsent_changes) == 1 ]] || fail "Continue Working lost the package or the change"
stop_client

step "Retry downloads the update again; once the hub answers, the new package runs with the change"
start_client
wait_update_error 2
downloads=$(count_in "$BACKEND_LOG" "200 GET /hub/api/v1/customizing")
click 640 577
wait_update_error 3
(($(count_in "$BACKEND_LOG" "200 GET /hub/api/v1/customizing") > downloads)) || fail "Retry did not download again"
[[ $(installed_version) == 1.0.0 && $(unsent_changes) == 1 ]] || fail "a failed Retry lost the package or the change"
control heal
signedIn=$(next_in_log "Switch to state LoggedInState")
click 640 577
wait_log "Switch to state LoggedInState" "$signedIn"
shot retried-with-new-package
[[ $(installed_version) == 1.0.1 && $(unsent_changes) == 1 ]] || fail "the update lost the change"

step "Killed during the next update's synchronization, the client starts again with its change"
publish_and_notice 2
wait_unsent 2
stop_client
control "fail?path=/hub/api/v1/hubdata&kind=slow&times=0"
installing=$(next_in_log "Client Version is >= Minimum Version")
requesting=$(next_in_log "Requesting data for 'Order' from Hub")
start_client
wait_log "Client Version is >= Minimum Version" "$installing"
wait_log "Requesting data for 'Order' from Hub" "$requesting"
stop_client KILL
[[ $(unsent_changes) == 2 ]] || fail "the kill took a change"
control heal
signedIn=$(next_in_log "Switch to state LoggedInState")
start_client
wait_log "Switch to state LoggedInState" "$signedIn"
shot started-after-kill
[[ $(installed_version) == 1.0.2 && $(unsent_changes) == 2 ]] || fail "the start after the kill lost the change"

step "Released, the hub applies both changes and the device lets them go"
control "blocks?what=release"
next_order
wait_unsent 0
stop_client
echo "PASSED"
