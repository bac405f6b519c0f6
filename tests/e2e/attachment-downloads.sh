#!/usr/bin/env bash
# The files of the first orders reach the device one after the other, each as the backend has it, the photos with
# thumbnails made on the device; the manual, larger than an order's attachments may be, waits. A client that is killed
# in the middle of a file takes the queue up in its order at the next start, and no piece of a file passes for it. An
# attachment from another system whose uid is too long to name a file fails alone, and its card says why.
source "$(dirname "$0")/lib.sh"

readonly Uid=5eed0000-0000-4000-8000-00000000000
readonly Report=/document/api/odata/document/Document\(Attachment-3\)/content
readonly LongUid=$(printf '%010000d' 0)
# The day's second order and its files tab, on a desktop.
readonly SecondOrder="640 355" FilesTab="310 111"

# finished_in_order: the uids' last digits in the order in which their files arrived since the last start.
finished_in_order() {
    sed -n "s/.*File download succeeded. UID: ${Uid}\([0-9]\).*/\1/p" "$CLIENT_LOG" | tr -d '\n'
}

# same_as_backend N EXTENSION [KEY]: whether the device's file of attachment N holds exactly the backend's bytes; KEY is
# the escaped end of the backend's key when it is more than the number.
same_as_backend() {
    local token
    token=$(python3 -c 'import json, sys
user = json.loads(json.load(open(sys.argv[1]))["user"])
print(user.get("BackendAccessToken") or user["AccessToken"])' "$CLIENT_DATA/secrets.json")
    curl -fsS --max-time 30 -H "Authorization: Bearer $token" -o "$E2E_OUT/backend-$1" \
        "$BACKEND_URL/document/api/odata/document/Document(Attachment-${3:-$1})/content" || fail "the backend has no file $1"
    cmp -s "$E2E_OUT/backend-$1" "$CLIENT_DATA/attachments/$Uid$1.$2"
}

start_display
start_backend
python3 - "$LongUid" >"$E2E_OUT/long-uid.json" <<'PYTHON'
import json, sys
uid = sys.argv[1]
print(json.dumps([
    {"type": "_attachment", "uid": uid, "fields": {"Id": "Attachment-4", "Uid": uid, "Title": "Imported log",
     "FileExtension": "log", "ContentSize": 49152, "CreatedDate": "2099-01-01T08:00:00Z"}},
    {"type": "_attachmentLink", "uid": "_attachmentLink-long", "fields": {"Id": "_attachmentLink-long"},
     "lookups": {"Order": "Order-2", "_attachment": uid}}]))
PYTHON
for record in 0 1; do
    python3 -c 'import json, sys; print(json.dumps(json.load(sys.stdin)[int(sys.argv[1])]))' "$record" \
        <"$E2E_OUT/long-uid.json" | curl -fsS --max-time 10 -H 'Content-Type: application/json' --data-binary @- \
        "$BACKEND_URL/devhub/add" >/dev/null || fail "the backend refused the record with the long uid"
done

step "Sign in; the service report comes slowly, and the client is killed in its middle"
start_client
control "fail?path=$Report&kind=slow&bytes=65536"
sign_in
wait_backend "GET $Report"
sleep 2
stop_client KILL
[[ $(finished_in_order) == 12 ]] || fail "the photos did not come first, one after the other: $(finished_in_order)"
[[ ! -e $CLIENT_DATA/attachments/${Uid}3.pdf ]] || fail "a piece of the report passes for the report"

step "Start again: the queue goes on with the report, and every file is the backend's"
control heal
mv "$CLIENT_LOG" "$E2E_OUT/first-log.txt"
# At Debug, the log says when a page has opened.
start_client -logLevel Debug
wait_log "File download succeeded. UID: ${Uid}7"
[[ $(finished_in_order) == 3457 ]] || fail "the queue did not go on in its order: $(finished_in_order)"
for file in 1:jpg 2:jpg 3:pdf 4:log 5:html; do
    same_as_backend "${file%:*}" "${file#*:}" || fail "the device's file ${file} differs from the backend's"
done
same_as_backend 7 txt "7%3F%3F%3F" || fail "the device's file of the key that needs escaping differs from the backend's"
for photo in 1 2; do
    [[ -s $CLIENT_DATA/attachments/thumbnails/$Uid$photo.jpg ]] || fail "photo $photo has no thumbnail"
done
[[ ! -e $CLIENT_DATA/attachments/${Uid}6.pdf ]] || fail "the manual came although it is above the limit"
(($(count_in "$BACKEND_LOG" "Attachment-6") == 0)) || fail "the manual was asked for"
shot downloaded
refused=$(sqlite3 "file:$CLIENT_DATA/data.db?mode=ro" \
    "SELECT Status || '|' || ErrorMessage FROM \"\$AttachmentHandler\" WHERE AttachmentUid = '$LongUid'")
[[ $refused == "Error|The attachment's name cannot name a file on this device." ]] ||
    fail "the attachment with the long uid is '$refused'"
grep -qF "Its uid cannot name a file: it is 10004 bytes long" "$E2E_OUT/first-log.txt" ||
    fail "the log does not say why the long uid was refused"

step "The card of the attachment with the long uid says why it has no file"
click_until $SecondOrder "'orderDetails': Page is visible"
sleep 1
click $FilesTab
shot refused-card
stop_client
