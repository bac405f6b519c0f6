#!/usr/bin/env bash
# Closing the client while a file comes in, or while a photo goes up, ends it within seconds: the transfer stops,
# nothing of the file is left behind, the photo stays in its queue without counting as failed, and the next start
# brings both across whole.
source "$(dirname "$0")/lib.sh"

readonly Uid=5eed0000-0000-4000-8000-00000000000
readonly Documents=/document/api/odata/document/Document
readonly Report=$Documents\(Attachment-3\)/content
# The day's second order, its tab of files, and its Add menu's camera entry, on a desktop.
readonly SecondOrder="640 355" FilesTab="310 111" Add="1231 184" TakePhoto="1160 226"
# How long a close may take, a slow machine included.
readonly ClosingTime=10

# close_within SECONDS: TERM, as the session or a closed window ends it, and an end in order within that time.
close_within() {
    kill -TERM "$CLIENT_PID"
    ends_within "$CLIENT_PID" "$1" "the client"
}

# pieces_of N: the files in the attachments folder that belong to attachment N, a half-written one included.
pieces_of() {
    find "$CLIENT_DATA/attachments" -maxdepth 1 -name "$Uid$1.*" -printf '%f\n'
}

# The camera's picture is what the screen shows when it is taken.
export E2E_PHOTO=$E2E_OUT/photo.jpg
E2E_CLIENT=deviceless_client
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
start_client -logLevel Debug
wait_log "File download succeeded. UID: ${Uid}3"
curl -fsS --max-time 30 -H "Authorization: Bearer $(stored_user BackendAccessToken)" -o "$E2E_OUT/backend-report" \
    "$BACKEND_URL$Report" || fail "the backend has no report"
cmp -s "$E2E_OUT/backend-report" "$CLIENT_DATA/attachments/${Uid}3.pdf" ||
    fail "the device's report differs from the backend's"
shot downloaded

step "A photo is taken while the backend holds the creation of its entity, and the client is closed in its middle"
wait_log "'todaysOrders': Page is visible"
control "fail?path=$Documents&kind=held"
click_until $SecondOrder "'orderDetails': Page is visible"
sleep 1
click $FilesTab
sleep 1
camera_scene
ready=$(next_in_log "The camera is ready for a photo")
click $Add
sleep 1
click $TakePhoto
shoot "$ready" camera
wait_for "the photo on the device" has_photo
IFS='|' read -r uid _ <<<"$(photo)"
wait_log "File upload started for UID: $uid"
shot uploading
close_within "$ClosingTime"
IFS='|' read -r _ status error <<<"$(photo)"
[[ $status != Error && -z $error ]] || fail "the close counted as a failed upload: $(photo)"

step "Start again: the photo goes up, byte for byte"
control heal
mv "$CLIENT_LOG" "$E2E_OUT/second-log.txt"
start_client
wait_log "File upload succeeded. UID: $uid"
curl -fsS --max-time 30 -H "Authorization: Bearer $(stored_user BackendAccessToken)" -o "$E2E_OUT/backend-photo.jpg" \
    "$BACKEND_URL$Documents($uid)/content" || fail "the backend has no photo"
cmp -s "$E2E_OUT/backend-photo.jpg" "$CLIENT_DATA/attachments/$uid.jpg" || fail "the backend's photo differs"
shot uploaded
close_within "$ClosingTime"
