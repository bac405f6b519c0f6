#!/usr/bin/env bash
# An update that cannot be installed, because it asks for a newer client or is no ZIP, shows its error view with its
# cause and keeps the installed package, which Continue Working starts again; one that the hub cannot give now leaves
# the installed package to start at once.
source "$(dirname "$0")/lib.sh"

installed_version() {
    python3 -c 'import json, sys; print(json.load(open(sys.argv[1]))["version"])' \
        "$CLIENT_DATA/customizing/package/metadata.json"
}

start_display
start_backend
start_client
sign_in

# refused_update NAME PUBLICATION FAILURE [SHIFT]: publishes, and restarts the client into the error view, whose
# buttons move down by SHIFT pixels when it names a cause. The update stays due until a Continue Working that
# synchronizes, so only the first needs to be noticed.
refused_update() {
    step "$1"
    control "publish$2"
    if [[ $1 == too-new ]]; then
        next_order
        wait_log "datamodel version mismatch"
    fi
    stop_client
    [[ -z $3 ]] || control "fail?path=/hub/api/v1/customizing&times=0&$3"
    local errors
    errors=$(next_in_log "an error screen  is shown")
    start_client
    wait_log "an error screen  is shown" "$errors"
    local shift=${4:-0}
    wait_pixel 550 $((608 + shift)) "$Brand"
    shot "$1"
    [[ $(installed_version) == 1.0.0 ]] || fail "the installed package is gone"
    control heal
    local signedIn
    signedIn=$(next_in_log "Switch to state LoggedInState")
    click 640 $((616 + shift))
    wait_log "Switch to state LoggedInState" "$signedIn"
    shot "$1-continued"
    [[ $(installed_version) == 1.0.0 ]] || fail "Continue Working did not start the installed package"
}

refused_update too-new "?minimumClientVersion=99.0" ""

step "unavailable"
stop_client
control "fail?path=/hub/api/v1/customizing&times=0&status=503"
signedIn=$(next_in_log "Switch to state LoggedInState")
start_client
wait_log "Switch to state LoggedInState" "$signedIn"
shot unavailable-started-installed
[[ $(installed_version) == 1.0.0 ]] || fail "a busy hub did not leave the installed package running"
control heal

refused_update corrupt-zip "" "kind=truncated&bytes=200" 11 # without its directory
stop_client
echo "PASSED"
