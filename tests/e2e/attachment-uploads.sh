#!/usr/bin/env bash
# A photo and a file that the technician attaches to an order without a network reach the document service after the
# process is killed and started again online: each an entity named by its uid, then its bytes, and a file whose
# content failed is created again, which the service answers with "Entity already exists", and then stored. A logout
# while they are on their way is objected to, and the next delta brings each record's backend key.
source "$(dirname "$0")/lib.sh"

readonly Documents=/document/api/odata/document/Document
# The day's list, the files tab, its Add menu with its two entries, and the dialogs' buttons, on a desktop.
readonly SecondOrder="640 355" FilesTab="310 111" Add="1231 184" TakePhoto="1160 226" AddFile="1150 267"
readonly More="34 328" About="115 146" MenuEntry=0F7C74 Logout="1231 257" Dimmed="640 650" Cancel="398 462"
readonly System="34 279" SyncNow="300 298"

sql() {
    sqlite3 "file:$CLIENT_DATA/data.db?mode=ro" "$1"
}

# uploads: the device's uploads, each as UID|FILE|STATUS, in the order in which they were attached.
uploads() {
    sql "SELECT AttachmentUid || '|' || File || '|' || Status FROM \"\$AttachmentHandler\" WHERE Direction = 'Upload'
        ORDER BY rowid"
}

uploads_are() {
    [[ $(uploads | wc -l) == "$1" ]]
}

# key_is UID: whether the device's record of the attachment holds the backend's key, which for the document service
# is the uid.
key_is() {
    [[ $(sql "SELECT Id FROM _attachment WHERE Uid = '$1'") == "$1" ]]
}

pixel_is_not() {
    [[ $(pixel "$1" "$2") != "$3" ]]
}

# attach ENTRY [SHOT]: the Add menu's entry, until the device holds one more upload. With SHOT the entry is the
# camera's, whose page is shot before its shutter takes the photo.
attach() {
    local before ready
    before=$(uploads | wc -l)
    ready=$(next_in_log "The camera is ready for a photo")
    click $Add
    sleep 1
    click $1
    [[ -z ${2:-} ]] || shoot "$ready" "$2"
    wait_for "the new attachment on the device" uploads_are $((before + 1))
}

# backend PATH: what the backend answers the signed-in user at that address.
backend() {
    local token
    token=$(python3 -c 'import json, sys
user = json.loads(json.load(open(sys.argv[1]))["user"])
print(user.get("BackendAccessToken") or user["AccessToken"])' "$CLIENT_DATA/secrets.json")
    curl -fsS --max-time 30 -H "Authorization: Bearer $token" "$BACKEND_URL$1"
}

# document_requests: what the document service was asked to create and store, one "STATUS METHOD PATH" a line.
document_requests() {
    grep -E "^[0-9]+ (POST|PUT) $Documents" "$BACKEND_LOG" | sed 's/ *$//'
}

# document_of UID: the entity that the document service was asked to create, as ID|fileName.
document_of() {
    backend "$Documents($1)" | python3 -c 'import json, sys
entity = json.load(sys.stdin)
print(entity["ID"] + "|" + entity["fileName"])'
}

# The technician's reading, which the desktop's file dialog picks, and the picture that the camera takes.
export E2E_PICK=$E2E_OUT/meter-readings.txt E2E_PHOTO=$E2E_OUT/photo.jpg
printf 'Meter before the repair: 10412 kWh\nMeter after the repair: 10419 kWh\n' >"$E2E_PICK"
E2E_CLIENT=deviceless_client
start_display
start_backend

step "Sign in; the day comes"
start_client -logLevel Debug
sign_in
wait_log "'todaysOrders': Page is visible"
wait_log "Notify attachment queues processed."
# What the camera will see: the day's list, once it has faded in.
sleep 1
camera_scene

step "Lose the network; a photo and a picked file are attached to the open order"
stop_backend
click_until $SecondOrder "'orderDetails': Page is visible"
sleep 1
click $FilesTab
sleep 1
attach "$TakePhoto" 01-camera
shot 01-photo-attached
attach "$AddFile"
shot 02-file-attached
IFS='|' read -r photo photo_file _ <<<"$(uploads | sed -n 1p)"
IFS='|' read -r file file_name _ <<<"$(uploads | sed -n 2p)"
[[ $photo_file == "$photo.jpg" && $file_name == "$file.txt" ]] || fail "the files are not kept by their uids: $(uploads)"
cmp -s "$E2E_PICK" "$CLIENT_DATA/attachments/$file_name" || fail "the picked file's copy differs from it"

step "A logout meanwhile is objected to, and cancelled"
# One tap opens the menu, whose entries can be tapped once it has slid in.
click $More
wait_for "the more menu's entry About" pixel_is $About "$MenuEntry"
click $About
wait_log "applicationInfoPage"
sleep 1
click $Logout
# The dialog dims the page around it.
wait_for "the logout's dialog" pixel_is_not $Dimmed FFFFFF
shot 03-logout-objection
click_until $Cancel "LogoutDialogAsync cancelled"
[[ -n $(stored_user UserId) ]] || fail "the user was logged out"

step "Get killed, start again online: each file is created by its uid and then stored, one after the other"
stop_client KILL
start_backend
# The photo's first content fails, so that its second attempt finds its entity there already.
control "fail?path=$Documents($photo)/content&kind=status&status=500&times=1"
mv "$CLIENT_LOG" "$E2E_OUT/offline-log.txt"
start_client -logLevel Debug
wait_log "File upload succeeded. UID: $photo"
wait_log "File upload succeeded. UID: $file"
expected="201 POST $Documents
500 PUT $Documents($photo)/content
201 POST $Documents
204 PUT $Documents($file)/content
400 POST $Documents
204 PUT $Documents($photo)/content"
[[ $(document_requests) == "$expected" ]] || fail "the document service was asked otherwise: $(document_requests)"
[[ $(document_of "$photo") == "$photo|$photo.jpg" ]] || fail "the photo's entity is $(document_of "$photo")"
[[ $(document_of "$file") == "$file|$file.txt" ]] || fail "the file's entity is $(document_of "$file")"
backend "$Documents($photo)/content" >"$E2E_OUT/backend-photo.jpg"
backend "$Documents($file)/content" >"$E2E_OUT/backend-file.txt"
cmp -s "$E2E_OUT/backend-photo.jpg" "$CLIENT_DATA/attachments/$photo.jpg" || fail "the backend's photo differs"
cmp -s "$E2E_OUT/backend-file.txt" "$E2E_PICK" || fail "the backend's file differs from the one picked"
[[ $(uploads | cut -d'|' -f3 | sort -u) == Finished ]] || fail "the uploads did not finish: $(uploads)"

step "The next delta brings each record's backend key"
# The menu opened the day again at the start.
wait_log "'todaysOrders': Page is visible"
click_until $System "Sync card:"
click_until $SyncNow "ManualSyncAsync called"
wait_for "the photo's key" key_is "$photo"
wait_for "the file's key" key_is "$file"
shot 04-synchronized
stop_client
