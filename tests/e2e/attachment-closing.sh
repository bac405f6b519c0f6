#!/usr/bin/env bash
# Closing the client while a file comes in ends it within seconds: the transfer stops, nothing of the file is left
# behind, and the next start downloads it again, whole.
source "$(dirname "$0")/lib.sh"

readonly Uid=5eed0000-0000-4000-8000-00000000000
readonly Report=/document/api/odata/document/Document\(Attachment-3\)/content
# How long a close may take, a slow machine included.
readonly ClosingTime=10

# close_within SECONDS: TERM, as the session or a closed window ends it, and an end in order within that time.
close_within() {
    local deadline=$((SECONDS + $1)) status=0
    kill -TERM "$CLIENT_PID"
    while kill -0 "$CLIENT_PID" 2>/dev/null; do
        if ((SECONDS >= deadline)); then
            grab "$E2E_OUT/hanging.png" || true
            kill -KILL "$CLIENT_PID"
            wait "$CLIENT_PID" 2>/dev/null || true
            fail "the client did not end within $1 s of its close"
        fi
        sleep 0.2
    done
    wait "$CLIENT_PID" 2>/dev/null || status=$?
    ((status == 0)) || fail "the client ended with status $status (its output: $E2E_OUT/client.out)"
}

# pieces_of N: the files in the attachments folder that belong to attachment N, a half-written one included.
pieces_of() {
    find "$CLIENT_DATA/attachments" -maxdepth 1 -name "$Uid$1.*" -printf '%f\n'
}

start_display
start_backend

step "Sign in; the service report comes slowly, and the client is closed in its middle"
start_client
control "fail?path=$Report&kind=slow&bytes=65536"
sign_in
wait_backend "GET $Report"
sleep 2
shot downloading
close_within "$ClosingTime"
[[ -z $(pieces_of 3) ]] || fail "a piece of the report stayed behind: $(pieces_of 3)"
if grep -qF "File download succeeded. UID: ${Uid}3" "$CLIENT_LOG"; then fail "the report came whole before the close"; fi

step "Start again: the report comes again, whole"
control heal
mv "$CLIENT_LOG" "$E2E_OUT/first-log.txt"
start_client
wait_log "File download succeeded. UID: ${Uid}3"
curl -fsS --max-time 30 -H "Authorization: Bearer $(stored_user BackendAccessToken)" -o "$E2E_OUT/backend-report" \
    "$BACKEND_URL$Report" || fail "the backend has no report"
cmp -s "$E2E_OUT/backend-report" "$CLIENT_DATA/attachments/${Uid}3.pdf" ||
    fail "the device's report differs from the backend's"
shot downloaded
close_within "$ClosingTime"
