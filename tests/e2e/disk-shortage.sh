#!/usr/bin/env bash
# The client's data folder on a 256 MB disk of its own. Once the order's files have come, the disk fills to 92 %, and
# the adoption at the next start deletes the file opened on demand, which is not enough, then the longest unviewed,
# but never the file of an attachment that the backend has not confirmed, until more than a tenth of the disk is free;
# the deleted ones can be downloaded again. A mount needs a namespace of its own, so the scenario makes one for itself,
# and is skipped where mounting is not allowed.
readonly Skipped=77
if [[ -z ${E2E_OWN_MOUNTS:-} ]]; then
    unshare --mount true 2>/dev/null || { echo "SKIPPED: no mount namespace of its own"; exit $Skipped; }
    exec env E2E_OWN_MOUNTS=1 unshare --mount --propagation private "$0" "$@"
fi
source "$(dirname "$0")/lib.sh"

readonly Disk=$E2E_OUT/home/data
readonly Prefix=5eed0000-0000-4000-8000-00000000000
readonly Report=${Prefix}3 Manual=${Prefix}6 Upload=0f1e2d3c-4b5a-4978-8695-a4b3c2d1e0f9
# The second order of the day, and its tab of files.
SecondOrder="640 355" FilesTab="310 111"
[[ $E2E_FORM == phone ]] && SecondOrder="195 390" FilesTab="290 105"
readonly SecondOrder FilesTab

# sign_in_by_form: the account with one environment, through the phone's sign-in screens as through the desktop's.
sign_in_by_form() {
    if [[ $E2E_FORM != phone ]]; then
        sign_in
        return
    fi
    wait_log "Switch to state NotLoggedInOnlineState"
    wait_welcome 300 494
    click 195 494
    wait_pixel 370 600 "$Card"
    click 195 334
    wait_log "Switch to state LoggedInState"
}

# Instants are kept as ticks of 100 ns since the year 1.
readonly TicksPerDay=864000000000

sql() {
    sqlite3 "file:$CLIENT_DATA/data.db?mode=ro" "$1"
}

change() {
    sqlite3 "$CLIENT_DATA/data.db" "$1" || fail "the database refused: $1"
}

finished_downloads() {
    [[ $(sql "SELECT count(*) FROM \`\$AttachmentHandler\` WHERE Status = 'Finished'") == "$1" ]]
}

handler_of() {
    sql "SELECT Direction, Status, DownloadMode FROM \`\$AttachmentHandler\` WHERE AttachmentUid = '$1'"
}

free_percent() {
    df --output=avail,size -B1 "$Disk" | tail -n 1 | awk '{ printf "%.1f", $1 * 100 / $2 }'
}

# The client's log lies on the disk, which goes with the namespace.
trap 'cp "${CLIENT_LOG:-/nonexistent}" "$E2E_OUT/client-log.txt" 2>/dev/null; e2e_cleanup' EXIT

start_display
start_backend
mkdir -p "$Disk"
mount -t tmpfs -o size=256m,mode=0700 tmpfs "$Disk" 2>/dev/null || { echo "SKIPPED: no disk of its own"; exit $Skipped; }

step "Sign in; the order's files arrive, but for the one above the size limit"
start_client -logLevel Debug
sign_in_by_form
wait_for "the downloadable files" finished_downloads 6
[[ $(handler_of "$Manual") == "Download|Pending|Offline" ]] || fail "the manual above the limit was not kept back"
stop_client

step "The report opened on demand, the manual long unviewed, an upload that the hub has not confirmed, a full disk"
attachments=$CLIENT_DATA/attachments
now=$(sql "SELECT max(ViewedAt) FROM \`\$AttachmentHandler\`")
curl -fsS --max-time 30 -o "$attachments/$Manual.pdf" -H "Authorization: Bearer $(stored_user BackendAccessToken)" \
    "$BACKEND_URL/document/api/odata/document/Document(Attachment-6)/content" || fail "the manual did not come"
change "UPDATE \`\$AttachmentHandler\` SET Status = 'Finished', ViewedAt = $((now - 30 * TicksPerDay)),
    QueuePosition = NULL WHERE AttachmentUid = '$Manual'"
change "UPDATE \`\$AttachmentHandler\` SET DownloadMode = 'OnDemand' WHERE AttachmentUid = '$Report'"
head -c 20000000 /dev/urandom >"$attachments/$Upload.jpg"
change "INSERT INTO _attachment (\`\$uid\`, \`\$hashNumber\`, \`\$localStatus\`, Id, Uid, FileExtension, ContentSize)
    SELECT '$Upload', \`\$hashNumber\`, \`\$localStatus\`, NULL, '$Upload', 'jpg', 20000000 FROM _attachment LIMIT 1;
    INSERT INTO _attachmentLink (\`\$uid\`, \`\$hashNumber\`, \`\$localStatus\`, _attachment)
    SELECT 'link-$Upload', \`\$hashNumber\`, \`\$localStatus\`, '$Upload' FROM _attachmentLink LIMIT 1;
    INSERT INTO \`\$AttachmentHandler\` (AttachmentUid, Direction, Status, File, ViewedAt, OriginalFileName, TotalSize,
        FileExtension) VALUES ('$Upload', 'Upload', 'Finished', '$Upload.jpg', $((now - 365 * TicksPerDay)),
        '$Upload.jpg', 20000000, 'jpg')"
read -r available size < <(df --output=avail,size -B1 "$Disk" | tail -n 1)
head -c $((available - size * 8 / 100)) /dev/zero >"$CLIENT_DATA/filler"
echo "   $(free_percent) % of the disk free" >&2

step "The next start frees more than a tenth: the file opened on demand first, then the longest unviewed"
shown=$(next_in_log "'todaysOrders': Page is visible")
start_client -logLevel Debug
wait_log "Successfully cleaned up files."
echo "   $(free_percent) % of the disk free" >&2
awk "BEGIN { exit !($(free_percent) > 10) }" || fail "only $(free_percent) % of the disk is free"
grep -o "Deleting file '[^']*'" "$CLIENT_LOG" | tr '\n' ' ' >&2
echo >&2
[[ $(grep -o "Deleting file '[^']*'" "$CLIENT_LOG" | tr '\n' ' ') == "Deleting file '$Report.pdf' Deleting file '$Manual.pdf' " ]] ||
    fail "the clean-up deleted other files, or in another order"
for uid in "$Manual" "$Report"; do
    [[ ! -e $attachments/$uid.pdf ]] || fail "$uid.pdf is still there"
    [[ $(handler_of "$uid") == "Download|Remote|OnDemand" ]] || fail "$uid is not downloadable again: $(handler_of "$uid")"
done
[[ -e $attachments/$Upload.jpg ]] || fail "the upload that the hub has not confirmed was deleted"
for number in 1 2 4 5 7; do
    [[ -n $(ls "$attachments/$Prefix$number".* 2>/dev/null) ]] || fail "attachment $number was deleted"
done

step "The order shows the deleted report as downloadable again"
wait_log "'todaysOrders': Page is visible" "$shown"
shot today-after-clean-up
click_until $SecondOrder "'orderDetails': Page is visible"
click_until $FilesTab '"tabId":"files"'
shot order-after-clean-up
stop_client
echo "PASSED"
