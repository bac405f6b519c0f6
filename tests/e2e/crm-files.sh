#!/usr/bin/env bash
# The user whose backend is the CRM: thumbnails come from its renditions before the files, which come from its servlet
# with the session that the sign-in's web page left. An error page in place of a file leaves no file; on a device that
# signs in after the CRM has ended its sessions, each file costs two requests, a token refresh between them, and then
# waits for its retry time.
source "$(dirname "$0")/lib.sh"

readonly Uid=5eed0000-0000-4000-8000-00000000000
readonly Servlet=/sfc/servlet.shepherd/version/download/ Rendition=/sfc/servlet.shepherd/version/renditionDownload
# The CRM's account on the login page, below the two others.
RavisRow="640 507" LoginButton="640 494" Welcome="520 494" LoginCard="640 300"
[[ $E2E_FORM == phone ]] && RavisRow="195 412" LoginButton="195 494" Welcome="300 494" LoginCard="370 600"
readonly RavisRow LoginButton Welcome LoginCard

sql() {
    sqlite3 "file:$CLIENT_DATA/data.db?mode=ro" "$1"
}

status_of() {
    sql "SELECT Status FROM \`\$AttachmentHandler\` WHERE AttachmentUid = '$Uid$1'"
}

finished_count() {
    [[ $(sql "SELECT count(*) FROM \`\$AttachmentHandler\` WHERE Status = 'Finished'") == "$1" ]]
}

# report_waits: the report failed twice and waits for its retry time.
report_waits() {
    [[ $(sql "SELECT Status, RetryAt IS NOT NULL FROM \`\$AttachmentHandler\` WHERE AttachmentUid = '${Uid}3'") == "Error|1" ]]
}

# requests PATH: how many requests of the backend's log went to that path, or below it.
requests() {
    grep -c " GET $1" "$BACKEND_LOG" || true
}

# sign_in_as_ravi: through the login page, until signed in.
sign_in_as_ravi() {
    wait_log "Switch to state NotLoggedInOnlineState"
    wait_welcome $Welcome
    click $LoginButton
    wait_pixel $LoginCard "$Card"
    click $RavisRow
    wait_log "Switch to state LoggedInState"
}

all_waiting() {
    [[ $(sql "SELECT count(*) FROM \`\$AttachmentHandler\` WHERE Status = 'Error' AND RetryAt IS NOT NULL") == "$1" ]]
}

start_display
start_backend
control "fail?path=${Servlet}Attachment-3&kind=errorpage&times=0"

step "Sign in as the CRM's user; thumbnails first, then the files, but for the report, which came as an error page"
start_client -logLevel Debug
sign_in_as_ravi
wait_for "five files" finished_count 5
wait_for "the report's failures" report_waits
first_file=$(grep -n " GET $Servlet" "$BACKEND_LOG" | head -n 1 | cut -d: -f1)
last_thumbnail=$(grep -n " GET $Rendition" "$BACKEND_LOG" | tail -n 1 | cut -d: -f1)
((last_thumbnail < first_file)) || fail "a file came before the last thumbnail"
for number in 1 2; do
    [[ -s $CLIENT_DATA/attachments/thumbnails/$Uid$number.jpeg ]] || fail "photo $number has no thumbnail"
done
[[ -z $(ls "$CLIENT_DATA/attachments/$Uid"3.* 2>/dev/null) ]] || fail "the error page was stored as the report"
shot crm-files
stop_client

step "Another device signs in after the CRM has ended its sessions: each file is asked for twice, and then waits"
# A thumbnail is asked for once: the file goes on without it.
stop_backend
forget_home
rm -f "$E2E_OUT/devhub.json"
start_backend
control "tokens?what=revoke-backend"
files_before=$(requests "$Servlet") thumbnails_before=$(requests "$Rendition")
start_client -logLevel Debug
sign_in_as_ravi
wait_for "six files waiting" all_waiting 6
files=$(($(requests "$Servlet") - files_before)) thumbnails=$(($(requests "$Rendition") - thumbnails_before))
# The first synchronization may interrupt a download; the file then starts over, with a refresh of its own. The
# interrupted attempt had asked at most twice by then, as the synchronization came before or after its refresh.
interrupted=$(count_in "$CLIENT_LOG" "Download was interrupted by sync")
echo "   $files requests for six files ($interrupted interrupted) and $thumbnails for their thumbnails" \
    "after the end of the sessions" >&2
((files >= 12 && files <= 12 + 2 * interrupted && thumbnails == 6)) ||
    fail "six files cost $files requests with $interrupted interrupted, their thumbnails $thumbnails"
[[ -z $(ls "$CLIENT_DATA/attachments/$Uid"* 2>/dev/null) ]] || fail "a login page was stored as a file"
[[ $(sql "SELECT DISTINCT ErrorMessage FROM \`\$AttachmentHandler\` WHERE Status = 'Error'
    AND AttachmentUid <> '../5eed-outside'") == "Unauthorized." ]] ||
    fail "the files do not say that they were refused"
shot crm-sessions-ended
stop_client
echo "PASSED"
