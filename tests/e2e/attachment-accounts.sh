#!/usr/bin/env bash
# The photos that came with the day open from the device when no server answers. A logout, while the service report
# is still on its way, stops its transfer and leaves no file, no handler and no queue of the user; the next user, whose
# files the backend holds back, finds nothing of the first on the device.
source "$(dirname "$0")/lib.sh"

readonly UidPrefix=5eed0000-0000-4000-8000-00000000000
readonly DocumentContent=/document/api/odata/document/Document
readonly Report=$DocumentContent\(Attachment-3\)/content
# The day's list, the files tab, the first tile, the viewer's back button, and the more menu, its entry About and that
# entry's colour, on a desktop.
readonly SecondOrder="640 355" FilesTab="310 111" Tile1="175 265" BackButton="32 60"
readonly More="34 328" About="115 146" MenuEntry=0F7C74 Logout="1231 257"
# The second environment of the account with two, on the login page's choice.
readonly SecondEnvironment="640 510"
readonly PageArrived="LogMemory(NavigationManager.cpp"

sql() {
    sqlite3 "file:$CLIENT_DATA/data.db?mode=ro" "$1"
}

status_of() {
    sql "SELECT Status FROM \"\$AttachmentHandler\" WHERE AttachmentUid = '$UidPrefix$1'"
}

status_is() {
    [[ $(status_of "$1") == "$2" ]]
}

# queued: the handlers that stand in one of the queues, none without a database.
queued() {
    [[ -f $CLIENT_DATA/data.db ]] || { echo 0; return; }
    sql "SELECT count(*) FROM \"\$AttachmentHandler\" WHERE QueuePosition IS NOT NULL"
}

# files_on_device: every file in the attachments folder and below it.
has_handlers() {
    [[ -f $CLIENT_DATA/data.db ]] && (($(sql 'SELECT count(*) FROM "$AttachmentHandler"' 2>/dev/null || echo 0) > 0))
}

files_on_device() {
    find "$CLIENT_DATA/attachments" -type f 2>/dev/null || true
}

pixel_is_not() {
    [[ $(pixel "$1" "$2") != "$3" ]]
}

start_display
start_backend

step "Sign in; the photos come, and the client is killed while the service report after them is on its way"
control "fail?path=$Report&kind=slow&bytes=8192&times=0"
start_client -logLevel Debug
sign_in
for attachment in 1 2; do
    wait_for "attachment $attachment on the device" status_is "$attachment" Finished
done
wait_backend "GET $Report"
stop_client KILL
[[ ! -e $CLIENT_DATA/attachments/${UidPrefix}3.pdf ]] || fail "a piece of the report passes for the report"

step "Start with the backend down: the photo opens from the device"
stop_backend
mv "$CLIENT_LOG" "$E2E_OUT/first-log.txt"
start_client -logLevel Debug
wait_log "Switch to state OfflineStartOrAccessExpiredCasOfflineState"
wait_log "'todaysOrders': Page is visible"
click_until $SecondOrder "'orderDetails': Page is visible"
sleep 1
click $FilesTab
sleep 1
arrived=$(next_in_log "$PageArrived")
click $Tile1
wait_log "$PageArrived" "$arrived"
wait_for "the photo" pixel_is_not 640 440 000000
shot 01-offline-photo
status_is 1 Finished || fail "the photo opened offline is $(status_of 1)"
status_is 3 Pending || fail "the report broken off is $(status_of 3), not waiting for its turn"
stop_client

step "Online again, log out while the report comes: no file, no handler and no queue of the user stays"
start_backend
control "fail?path=$Report&kind=slow&bytes=8192&times=0"
mv "$CLIENT_LOG" "$E2E_OUT/offline-log.txt"
fetched=$(($(count_in "$BACKEND_LOG" "GET $Report") + 1))
start_client -logLevel Debug
wait_log "Switch to state LoggedInState"
wait_backend "GET $Report" "$fetched"
status_is 4 Pending || fail "the log behind the report is $(status_of 4), not waiting in its queue"
wait_log "'todaysOrders': Page is visible"
# One tap opens the menu, whose entries can be tapped once it has slid in.
click $More
wait_for "the more menu's entry About" pixel_is $About "$MenuEntry"
click $About
wait_log "applicationInfoPage"
sleep 1
click_until $Logout "No Problems detected"
wait_log "Switch to state NotLoggedInOnlineState"
wait_welcome 520 494
shot 02-logged-out
[[ -z $(files_on_device) ]] || fail "files stay after the logout: $(files_on_device)"
(($(queued) == 0)) || fail "$(queued) handlers stay queued after the logout"
[[ ! -e $CLIENT_DATA/data.db ]] || [[ $(sql 'SELECT count(*) FROM "$AttachmentHandler"') == 0 ]] ||
    fail "handlers stay after the logout"

step "The other technician signs in while the backend holds the files back: nothing of the first shows"
control heal
control "fail?path=$DocumentContent*&kind=status&status=503&times=0"
visible=$(next_in_log "'todaysOrders': Page is visible")
click 640 494
wait_pixel 640 300 "$Card"
click 640 "$MayaRow"
sleep 2
shot 03-environments
click $SecondEnvironment
wait_log "Switch to state LoggedInState" 2
wait_log "'todaysOrders': Page is visible" "$visible"
wait_for "the second user's handlers" has_handlers
[[ $(stored_user UserId) == user-maya ]] || fail "the signed-in user is $(stored_user UserId)"
shot 04-next-user
[[ -z $(files_on_device) ]] || fail "the next user finds files: $(files_on_device)"
[[ $(sql "SELECT count(*) FROM \"\$AttachmentHandler\" WHERE Status = 'Finished' OR ViewedAt IS NOT NULL") == 0 ]] ||
    fail "the next user's handlers hold the first one's downloads or views"
stop_client
echo "PASSED"
