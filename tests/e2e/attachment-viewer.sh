#!/usr/bin/env bash
# An order's files in the viewer, as the document-service user: the photos, the log and the HTML notes that came with
# the day, the service report that a download handler leaves on the backend until it is opened, with its progress while
# the backend holds the rest of it back, and a manual that the backend has lost. The HTML notes show as written, with
# their script inert. A photo whose download fails twice says so, while the files after it come.
source "$(dirname "$0")/lib.sh"

readonly UidPrefix=5eed0000-0000-4000-8000-00000000000
readonly DocumentContent=/document/api/odata/document/Document
# The day's list, the files tab, the first four tiles and the viewer's back button, on a desktop.
readonly SecondOrder="640 355" ThirdOrder="640 488" FilesTab="310 111"
BackButton="32 60"
readonly Tile1="175 265" Tile2="341 265" Tile3="508 265" Tile4="673 265"
# The fourth tile's menu button, the Share entry of its menu and the share dialog's "Save a copy" button.
readonly Tile4Menu="717 336" ShareEntry="760 377" SaveCopyOption="860 466"
# A point of the viewer's content, which is black around a picture and white on a page.
readonly Content="640 500"
# The line that the navigation logs when a page has arrived.
readonly PageArrived="LogMemory(NavigationManager.cpp"

sql() {
    sqlite3 "file:$CLIENT_DATA/data.db?mode=ro" "$1"
}

# status_of N: the transfer status of the seeded attachment N on the device.
status_of() {
    sql "SELECT Status FROM \"\$AttachmentHandler\" WHERE AttachmentUid = '$UidPrefix$1'"
}

status_is() {
    [[ $(status_of "$1") == "$2" ]]
}

error_of() {
    sql "SELECT ErrorMessage FROM \"\$AttachmentHandler\" WHERE AttachmentUid = '$UidPrefix$1'"
}

# line_of TEXT: the number of the client log's first line with TEXT, or nothing.
line_of() {
    grep -nF -m 1 -- "$1" "$CLIENT_LOG" | cut -d: -f1
}

# open_tile X Y: taps a tile and waits until the viewer has arrived.
open_tile() {
    local arrived
    arrived=$(next_in_log "$PageArrived")
    click "$1" "$2"
    wait_log "$PageArrived" "$arrived"
}

back() {
    local left
    left=$(next_in_log "GoBackAsync is executed")
    click $BackButton
    wait_log "GoBackAsync is executed" "$left"
    sleep 0.5
}

pixel_is_not() {
    [[ $(pixel "$1" "$2") != "$3" ]]
}

open_files_of() {
    click_until $1 $2 "'orderDetails': Page is visible"
    sleep 1
    click $FilesTab
}

# Where the desktop's dialog saves a shared copy.
export E2E_SAVE=$E2E_OUT/shared/controller.log
start_display
mkdir -p "$(dirname "$E2E_SAVE")"
rm -f "$E2E_SAVE"
# The package of every scenario, and the handler that leaves the reports on the backend until they are opened.
cp -r "$E2E_BIN/../packages/field-service" "$E2E_OUT/package"
cat "$E2E_ROOT/tests/e2e/fixture/start-next-order.js" "$E2E_ROOT/tests/e2e/fixture/reports-on-demand.js" \
    >>"$E2E_OUT/package/index.js"
start_backend

step "Sign in; the day's files come, but the report that is read in the office and the manual beyond the size limit"
# The second photo's server fails twice.
control "fail?path=$DocumentContent(Attachment-2)/content&kind=status&status=500&times=2"
start_client -logLevel Debug
sign_in
wait_log "'todaysOrders': Page is visible"
for attachment in 1 4 5; do
    wait_for "attachment $attachment on the device" status_is "$attachment" Finished
done
wait_log "Download failed again. Will try again later. UID: ${UidPrefix}2"
status_is 2 Error || fail "the photo that failed twice is $(status_of 2)"
[[ $(error_of 2) == "Download failed multiple times. Will try again later." ]] || fail "its error is '$(error_of 2)'"
# The files after it came between its two failures.
first=$(line_of "Download failed. Will try again later. UID: ${UidPrefix}2")
second=$(line_of "Download failed again. Will try again later. UID: ${UidPrefix}2")
for attachment in 4 5; do
    came=$(line_of "File download succeeded. UID: $UidPrefix$attachment")
    ((first < came && came < second)) || fail "attachment $attachment waited for the failing photo"
done
status_is 3 Remote || fail "the service report came without being opened: $(status_of 3)"
status_is 6 Pending || fail "the manual above the size limit is not left pending: $(status_of 6)"
sleep 1
open_files_of $SecondOrder
shot 01-files

step "A photo opens as a picture"
open_tile $Tile1
wait_for "the photo" pixel_is_not 640 440 000000
shot 02-photo
back

step "The photo that failed twice says so when it is opened, which tries it again while its server still fails"
control "fail?path=$DocumentContent(Attachment-2)/content&kind=status&status=500&times=0"
failed=$(($(count_in "$BACKEND_LOG" "500 GET $DocumentContent(Attachment-2)/content") + 1))
again=$(next_in_log "Download failed again. Will try again later. UID: ${UidPrefix}2")
open_tile $Tile2
wait_backend "500 GET $DocumentContent(Attachment-2)/content" "$failed"
wait_log "Download failed again. Will try again later. UID: ${UidPrefix}2" "$again"
SETTLE=2 shot 02-photo-failed-twice
status_is 2 Error || fail "the photo that failed again is $(status_of 2)"
control heal
back

step "The report comes when it is opened, its progress shown, and its first page painted"
# The backend holds the report's body after its first part until the progress has been seen, and then lets it come.
control "fail?path=$DocumentContent(Attachment-3)/content&kind=held&bytes=600000&times=1"
open_tile $Tile3
SETTLE=2.5 shot 03-report-progress
(($(count_in "$CLIENT_LOG" "File download succeeded. UID: ${UidPrefix}3") == 0)) ||
    fail "the report had come before its progress was seen"
control heal
wait_log "File download succeeded. UID: ${UidPrefix}3"
wait_pixel $Content FFFFFF
shot 04-report
back

step "The log opens in a read-only editor"
open_tile $Tile4
wait_pixel $Content FFFFFF
shot 05-log
back

step "The log's menu shares it as a copy, saved where the desktop's dialog says"
click $Tile4Menu
SETTLE=1 shot 05-log-menu
click $ShareEntry
SETTLE=1 shot 05-share-dialog
click $SaveCopyOption
wait_for "the copy of the log" test -s "$E2E_SAVE"
cmp -s "$E2E_SAVE" "$CLIENT_DATA/attachments/${UidPrefix}4.log" || fail "the copy differs from the log"
grep -q "SaveFile 'Controller log.log'" "$E2E_OUT/portal.log" || fail "the dialog was not offered the log's name"
# The order's own button closes it.
BackButton="106 60" back

step "The HTML notes show as written, and their script does not run"
open_files_of $ThirdOrder
open_tile $Tile2
wait_pixel $Content FFFFFF
shot 06-html
back

step "A manual that the backend has lost: the download fails for good"
control "fail?path=$DocumentContent(Attachment-6)/content&kind=status&status=404&times=0"
open_tile $Tile3
wait_log "Download failed. Could not find file."
wait_for "the manual's failure" status_is 6 Error
shot 07-manual-lost
back

stop_client
