#!/usr/bin/env bash
# A technician's second day, on a fresh installation: sign in and answer the question about usage statistics, get the
# day with its files, find a part by the label on its box, open an order in progress and note the fault, its cause and
# the faulty part off its label, attach a photo and a PDF without a network, get killed, start offline and complete the order through the wizard, with the customer's signature on its
# report; get the network back and find the completion, the checklist, the signature and both files at the hub byte for
# byte, and the files' keys on the device after the next delta; open the PDF in the viewer, send a diagnostic report
# from the feedback page, and log out, which leaves nothing of the user in the data folder.
source "$(dirname "$0")/lib.sh"

# The package theme's colour of an entry's icon in the more menu, which the dark theme lightens, and that of the card
# of the question about usage statistics.
MenuEntry=0F7C74 Question=FFFFFF
[[ ${E2E_THEME:-} == dark ]] && MenuEntry=13867D Question=242526
readonly MenuEntry Question
readonly Documents=/document/api/odata/document/Document
readonly Problem="The photo took a minute to reach the office after the offline start"
readonly Summary="Replaced the contactor and the blown fuse"

# The seeded files: the manual beyond the size limit waits until it is opened, and the one whose uid would name a
# file outside the folder fails alone.
readonly ExpectedDownloads="../5eed-outside:Error
5eed0000-0000-4000-8000-000000000001:Finished
5eed0000-0000-4000-8000-000000000002:Finished
5eed0000-0000-4000-8000-000000000003:Finished
5eed0000-0000-4000-8000-000000000004:Finished
5eed0000-0000-4000-8000-000000000005:Finished
5eed0000-0000-4000-8000-000000000006:Pending
5eed0000-0000-4000-8000-000000000007:Finished"

# Where the day's controls are, or a point of their colour, on a desktop's screen and on a phone's. The tiles of the
# files stand in a row from the first, each the step after the one before it; the PDF viewer's page shows white at
# page, and its first line's "M" at the column's x from the first row to the last.
declare -A At
if [[ $E2E_FORM == phone ]]; then
    At=([question]="195 300" [happy-to-help]="286 466" [welcome]="300 494" [sign-in]="195 494" [login-page]="370 600"
        [jonas]="195 334" [today]="39 770" [open-orders]="117 770" [overdue]="195 770" [system]="88 707"
        [more]="351 770" [second-order]="195 390" [files-tab]="250 105" [checklist-tab]="330 105" [done]="60 211"
        [fault]="195 409" [electrical]="145 464" [cause]="195 500" [blown-fuse]="150 557" [faulty-part]="195 630"
        [first-part]="195 521" [part-scanner]="331 627" [search-scanner]="353 146" [hold-to-scan]="195 768"
        [parts-hits]="305 87" [add]="341 184" [take-photo]="195 642" [add-file]="195 707" [time-kinds]="315 762"
        [wizard]="140 577" [next]="292 776" [wizard-summary]="195 400" [plus]="341 155" [report-signature]="195 650"
        [stroke-from]="80 360" [stroke-to]="310 440" [pad-done]="340 33" [sync-now]="61 266" [feedback]="88 642"
        [diagnostic-report]="68 176" [description]="195 240" [description-border]="16 240" [send]="195 768"
        [about]="47 512" [logout]="341 232" [first-tile]="109 250" [tile-step]="171 0" [page]="195 400"
        [first-line]="55 100 135")
else
    At=([question]="640 300" [happy-to-help]="756 466" [welcome]="520 494" [sign-in]="640 494" [login-page]="640 300"
        [jonas]="640 429" [today]="34 75" [open-orders]="34 124" [overdue]="34 173" [system]="34 279"
        [more]="34 328" [second-order]="640 355" [files-tab]="300 111" [checklist-tab]="366 111" [done]="135 211"
        [fault]="670 409" [electrical]="145 464" [cause]="670 500" [blown-fuse]="150 557" [faulty-part]="670 630"
        [first-part]="230 521" [part-scanner]="1222 633" [search-scanner]="1243 129"
        [hold-to-scan]="640 768" [parts-hits]="385 118" [add]="1231 184" [take-photo]="1160 226" [add-file]="1150 267"
        [time-kinds]="1171 776" [wizard]="1090 646" [next]="1168 770" [wizard-summary]="640 400" [plus]="1220 155"
        [report-signature]="640 650" [stroke-from]="420 360" [stroke-to]="860 450" [pad-done]="1230 65"
        [sync-now]="300 298" [feedback]="164 276" [diagnostic-report]="68 163" [description]="640 232"
        [description-border]="16 257" [send]="640 774" [about]="115 146" [logout]="1231 257" [first-tile]="175 255"
        [tile-step]="166 0" [page]="640 500" [first-line]="158 236 276")
fi

# sql QUERY: one answer of the device's database.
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

# attach X Y [SHOT]: the files tab's Add menu and its entry there, until the device holds one more upload. With SHOT
# the entry is the camera's, whose page is shot before its shutter takes the photo.
attach() {
    local before ready
    before=$(uploads | wc -l)
    ready=$(next_in_log "The camera is ready for a photo")
    click $(at add)
    sleep 1
    click "$1" "$2"
    [[ -z ${3:-} ]] || shoot "$ready" "$3"
    wait_for "the new attachment on the device" uploads_are $((before + 1))
}

# hub_order FIELD...: those fields of the open order as the hub's last change of it holds them, joined by "|".
hub_order() {
    python3 -c 'import json, sys
changes = [change for change in json.load(open(sys.argv[1]))["hub"]["records"]["changes"]
           if change["type"] == "Order" and change.get("uid") == sys.argv[2]]
print("|".join(str(changes[-1]["fields"].get(name)) for name in sys.argv[3:]) if changes else "")' \
        "$E2E_OUT/devhub.json" "$order" "$@" 2>/dev/null || true
}

# hub_signature: the hub's signature of the open order, its bytes in hexadecimal as SQLite writes them.
hub_signature() {
    python3 -c 'import base64, json, sys
changes = [change for change in json.load(open(sys.argv[1]))["hub"]["records"]["changes"]
           if change["type"] == "Order" and change.get("uid") == sys.argv[2]]
print(base64.b64decode(changes[-1]["fields"]["Signature"]).hex().upper() if changes else "")' \
        "$E2E_OUT/devhub.json" "$order" 2>/dev/null || true
}

# backend PATH: what the backend answers the signed-in user at that address.
backend() {
    local token
    token=$(python3 -c 'import json, sys
user = json.loads(json.load(open(sys.argv[1]))["user"])
print(user.get("BackendAccessToken") or user["AccessToken"])' "$CLIENT_DATA/secrets.json")
    curl -fsS --max-time 30 -H "Authorization: Bearer $token" "$BACKEND_URL$1"
}

# key_is UID: whether the device's record of the attachment holds the backend's key, which for the document service
# is the uid.
key_is() {
    [[ $(sql "SELECT Id FROM _attachment WHERE Uid = '$1'") == "$1" ]]
}

# first_line_drawn: whether the viewer shows the PDF's white page with its first line's "M" in black.
first_line_drawn() {
    pixel_is $(at page) FFFFFF && column $(at first-line) | grep -qE '^([0-3][0-9A-F]){3}$'
}

# sign_in_once_asked: from the welcome screen through the login page as the account with one environment.
sign_in_once_asked() {
    wait_log "Switch to state NotLoggedInOnlineState"
    # The pointer leaves the answer's button, which on a phone lies over the sign-in's.
    wait_welcome $(at welcome)
    click $(at sign-in)
    wait_pixel $(at login-page) "$Card"
    click $(at jonas)
    wait_log "Switch to state LoggedInState"
}

pixel_is_not() {
    [[ $(pixel "$1" "$2") != "$3" ]]
}

# received_report: the one diagnostic report that the backend took, as SOURCE|USER|MESSAGE|ARCHIVE|SIGNED IN.
received_report() {
    curl -fsS --max-time 10 "$BACKEND_URL/devhub/reports" | python3 -c 'import json, sys
reports = json.load(sys.stdin)
message = reports[0]["message"] if len(reports) == 1 else {}
print("|".join([message.get("Source", ""), message.get("User", {}).get("Name", ""), message.get("UserMessage", ""),
                ",".join(reports[0]["entries"]) if reports else "", str(bool(reports and reports[0]["withToken"]))]))'
}

# scan X Y SHOT: the scanner that the button there opens, in a screenshot of that name as it shows the stand-in
# camera's label, and its hold button held until it has read the label.
scan() {
    local read tries
    read=$(next_in_log "The barcode scanner closed with a code")
    click_until "$1" "$2" "The stand-in scanner camera shows '"
    sleep 1
    shot "$3"
    # The scanner rises into place before a press reaches its hold button, so a press that read nothing is tried again.
    for tries in 1 2 3 4 5; do
        sleep 1
        xdotool mousemove $(at hold-to-scan) mousedown 1
        wait_for_a_while test_count "$CLIENT_LOG" "The barcode scanner closed with a code" "$read" && break
        xdotool mouseup 1
    done
    xdotool mouseup 1
    wait_log "The barcode scanner closed with a code" "$read"
}

# answer X Y FIELD VALUE: a tap that saves an answer of the checklist, until the device holds it and the page has run
# again with it, after which the page takes the next tap.
answer() {
    local updated
    updated=$(next_in_log "'orderDetails': Page update done")
    click "$1" "$2"
    wait_for "$3 of the order as $4" field_is "$3" "$4"
    wait_log "'orderDetails': Page update done" "$updated"
    sleep 0.5
}

# downloads: the day's downloads as UID:STATUS, one a line in the order of the uids.
downloads() {
    sql "SELECT AttachmentUid || ':' || Status FROM \"\$AttachmentHandler\" WHERE Direction = 'Download'
        ORDER BY AttachmentUid"
}

urlencoded() {
    python3 -c 'import sys, urllib.parse; print(urllib.parse.quote(sys.argv[1], safe=""))' "$1"
}

# todays_order POSITION: the uid of the day's order at that place of the list, the earliest first.
todays_order() {
    # Instants are kept as ticks of 100 ns since the year 1.
    sql "SELECT Id FROM \"Order\" WHERE Status IN ('scheduled', 'inProgress', 'completed')
        AND ScheduledStart / 10000000 - 62135596800 - unixepoch(date('now', 'localtime'), 'utc') BETWEEN 0 AND 86399
        ORDER BY ScheduledStart LIMIT 1 OFFSET $1"
}

# unsent_saves: the saves that the hub has not confirmed, each one block of modifications.
unsent_saves() {
    sql 'SELECT count(*) FROM "$ModificationBlock"'
}

# field_is FIELD VALUE: whether the device holds the open order with that value in the field.
field_is() {
    [[ $(sql "SELECT $1 FROM \"Order\" WHERE Id = '$order'") == "$2" ]]
}

# The technician's meter readings as a PDF, which the desktop's file dialog picks, the picture the camera takes, and
# the labels that the scanner is shown: the contactor's, looked up in the search, and again on the faulty one's box.
export E2E_PICK=$E2E_OUT/meter-readings.pdf E2E_PHOTO=$E2E_OUT/photo.jpg E2E_SCAN=ELE-1013,ELE-1013
# The product's client gets a camera that takes that picture and a scanner that reads those labels; the tour's too.
E2E_CLIENT=${E2E_CLIENT/tambrel/deviceless_client}
E2E_CONSENT=ask
python3 - "$E2E_PICK" <<'PYTHON'
import sys
# One A4 page that says what the meter read, with the cross-reference table that a reader looks for.
text = b"BT /F1 18 Tf 72 760 Td (Meter before the repair: 10412 kWh) Tj 0 -28 Td (Meter after: 10419 kWh) Tj ET"
objects = [b"<< /Type /Catalog /Pages 2 0 R >>", b"<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
           b"<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Contents 4 0 R "
           b"/Resources << /Font << /F1 5 0 R >> >> >>",
           b"<< /Length %d >>\nstream\n%s\nendstream" % (len(text), text),
           b"<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>"]
pdf, offsets = bytearray(b"%PDF-1.4\n"), []
for number, body in enumerate(objects, 1):
    offsets.append(len(pdf))
    pdf += b"%d 0 obj\n%s\nendobj\n" % (number, body)
start = len(pdf)
pdf += b"xref\n0 %d\n0000000000 65535 f \n" % (len(objects) + 1)
pdf += b"".join(b"%010d 00000 n \n" % offset for offset in offsets)
pdf += b"trailer\n<< /Size %d /Root 1 0 R >>\nstartxref\n%d\n%%%%EOF\n" % (len(objects) + 1, start)
open(sys.argv[1], "wb").write(pdf)
PYTHON
start_display
start_backend

step "Sign in on a fresh installation and answer the question about usage statistics"
start_client -logLevel Debug
wait_pixel $(at question) "$Question"
shot 01-usage-statistics
click $(at happy-to-help)
sign_in_once_asked
[[ $(cat "$CLIENT_DATA/settings/Korvid.Components.Telemetry.TelemetryFlag.json") == '{"TelemetryState":0}' ]] ||
    fail "the answer to the question is not kept"
wait_log "'todaysOrders': Page is visible"
shot 02-today

step "The day's records and files come; each main-menu entry has a list of its own"
wait_log "Notify attachment queues processed."
# Every file of the day but the manual above the download limit, each as the backend keeps it.
# The queues may still be at their work when the first synchronization says that it handed them the records.
all_files_came() { [[ $(downloads) == "$ExpectedDownloads" ]]; }
wait_for "every file of the day as expected" all_files_came
while IFS='|' read -r id file; do
    backend "$Documents($(urlencoded "$id"))/content" >"$E2E_OUT/download" || fail "the backend has no $id"
    cmp -s "$E2E_OUT/download" "$CLIENT_DATA/attachments/$file" || fail "the device's copy of $id differs"
done < <(sql "SELECT a.Id || '|' || h.File FROM \"\$AttachmentHandler\" h JOIN _attachment a ON a.Uid = h.AttachmentUid
    WHERE h.Direction = 'Download' AND h.Status = 'Finished'")
click_until $(at open-orders) "'openOrders': Page is visible"
shot 03-open-orders
click_until $(at overdue) "'overdueOrders': Page is visible"
shot 04-overdue
[[ $(sql "SELECT count(*) FROM \"Order\" WHERE Status IN ('scheduled', 'inProgress')
    AND DueDate < (unixepoch(date('now', 'localtime')) + 62135596800) * 10000000") == 1 ]] ||
    fail "the seed no longer has one overdue order"
click_until $(at today) "'todaysOrders': Page is visible"

step "Scan the label on a part's box into the search box: the search finds the part"
searched=$(next_in_log "Db cache filled")
scan $(at search-scanner) 04a-scanner
wait_log "Search for 'ELE-1013' on BOs: All started"
wait_log "Db cache filled" "$searched"
shot 04b-part-searched
# The orders that used it come first; the part is on a tab of its own.
click_until $(at parts-hits) "Fetched '1' business object(s) / view instances of type 'Part'"
sleep 1
shot 04c-part-found
key_until Escape "'todaysOrders': Page is visible"

step "Lose the network; open the order in progress and fill in its checklist: outcome, fault and cause, faulty part"
# The faulty part is first taken for the capacitor by its name, and then read off the label on its box.
stop_backend
order=$(todays_order 1)
number=$(sql "SELECT Number FROM \"Order\" WHERE Id = '$order'")
customer=$(sql "SELECT Name FROM Customer WHERE Id = (SELECT Customer FROM \"Order\" WHERE Id = '$order')")
[[ $(sql "SELECT Status FROM \"Order\" WHERE Id = '$order'") == inProgress && -n $customer ]] ||
    fail "the day's second order is not in progress with a customer"
sleep 1
click_until $(at second-order) "'orderDetails': Page is visible"
shot 05-order
click_until $(at checklist-tab) '"tabId":"checklist"'
shot 06-checklist
answer $(at done) VisitOutcome done
click $(at fault)
sleep 1
shot 07-faults
click $(at electrical)
sleep 1
click $(at cause)
sleep 1
shot 08-causes
answer $(at blown-fuse) "FaultKind || '/' || FaultCause" electrical/fuse
click $(at faulty-part)
sleep 1
xdotool type --delay 40 capacitor
sleep 1
shot 09-parts-found
answer $(at first-part) FaultyPart ELE-1055
# Off the Cause dropdown that the list lay over, whose frame the resting pointer would show hovered.
xdotool mousemove 8 560
shot 10-part-picked
updated=$(next_in_log "'orderDetails': Page update done")
scan $(at part-scanner) 10a-part-scanner
wait_for "the faulty part as its label says" field_is FaultyPart ELE-1013
wait_log "'orderDetails': Page update done" "$updated"
shot 10b-part-scanned

step "Attach a photo and a PDF to the order, still without a network"
# What the camera will see: the checklist.
camera_scene
click_until $(at files-tab) '"tabId":"files"'
sleep 1
shot 12-files
attach $(at take-photo) 12a-camera
shot 13-photo-attached
attach $(at add-file)
shot 14-pdf-attached
IFS='|' read -r photo photo_file _ <<<"$(uploads | sed -n 1p)"
IFS='|' read -r pdf pdf_file _ <<<"$(uploads | sed -n 2p)"
[[ $photo_file == "$photo.jpg" && $pdf_file == "$pdf.pdf" ]] || fail "the files are not kept by their uids: $(uploads)"
cmp -s "$E2E_PICK" "$CLIENT_DATA/attachments/$pdf_file" || fail "the picked PDF's copy differs from it"
# Each file says when it was attached, and the tiles show the newest first.
[[ $(sql "SELECT COUNT(*) FROM _attachment WHERE \"\$uid\" IN ('$photo', '$pdf') AND CreatedDate IS NOT NULL") == 2 &&
   $(sql "SELECT (SELECT CreatedDate FROM _attachment WHERE \"\$uid\" = '$pdf') >
                 (SELECT CreatedDate FROM _attachment WHERE \"\$uid\" = '$photo')") == 1 ]] ||
    fail "the files do not say when they were attached"

step "Get killed, start offline and complete the order through the wizard, the customer signing its report"
stop_client KILL
opened=$(next_in_log "'todaysOrders': Page is visible")
start_client -logLevel Debug
wait_log "Switch to state OfflineStartOrAccessExpiredCasOfflineState"
wait_log "'todaysOrders': Page is visible" "$opened"
shot 15-offline-start
# The four answers and the two files, each a save of its own.
[[ $(unsent_saves) == 6 && $(uploads | wc -l) == 2 ]] || fail "the checklist or the files are gone after the kill"
click_until $(at second-order) "'orderDetails': Page is visible"
shot 15-offline-order
# The footer's clock opens the time menu, whose first entry is the wizard.
click $(at time-kinds)
sleep 1
shot 16-time-menu
click_until $(at wizard) "'completionWizard': Step 'welcome' is on screen"
shot 17-welcome
next_step checks
shot 18-checks
# The outcome comes from the checklist; the summary is the customer's, and required.
focused=$(next_in_log "EditService.NotifyGotFocus called")
click $(at wizard-summary)
wait_log "EditService.NotifyGotFocus called" "$focused"
xdotool type --delay 20 "$Summary"
leave_entry
next_step parts
shot 19-parts
next_step time
# Four steps of a quarter of an hour on the duration's "+".
for tries in 1 2 3 4; do
    click $(at plus)
    sleep 0.3
done
shot 20-time
next_step report
sleep 3
shot 21-report
# The customer signs in the report's own area, under the contact's name, which the pad prints.
click $(at report-signature)
sleep 2
draw_signature $(at stroke-from) $(at stroke-to)
shot 22-pad
click $(at pad-done)
sleep 2
shot 23-signed
next_step done
shot 24-done
wait_for "the order completed on the device" field_is Status completed
[[ $(sql "SELECT hex(substr(Signature, 1, 8)) FROM \"Order\" WHERE Id = '$order'") == 89504E470D0A1A0A ]] ||
    fail "the customer's signature is not kept as a PNG"
[[ $(sql "SELECT count(*) FROM TimeEntry WHERE \"Order\" = '$order' AND Kind = 'work' AND Minutes = 60") == 1 ]] ||
    fail "the wizard's hour of work is not logged"
click_until $(at next) "'orderDetails': Page is visible"
shot 25-completed

step "The network comes back: the hub holds the completion, the checklist and the signature, and both files"
start_backend
# An offline start tries the sign-in's refresh again after a minute, and then synchronizes.
E2E_TIMEOUT=$((E2E_TIMEOUT + 90)) wait_unsent 0
[[ $(hub_order Status VisitOutcome FaultKind FaultCause FaultyPart Description) == \
    "completed|done|electrical|fuse|ELE-1013|$Summary" ]] ||
    fail "the hub holds the order as '$(hub_order Status VisitOutcome FaultKind FaultCause FaultyPart Description)'"
[[ $(hub_signature) == "$(sql "SELECT hex(Signature) FROM \"Order\" WHERE Id = '$order'")" ]] ||
    fail "the hub's signature differs from the device's"
wait_log "File upload succeeded. UID: $photo"
wait_log "File upload succeeded. UID: $pdf"
backend "$Documents($photo)/content" >"$E2E_OUT/backend-photo.jpg"
backend "$Documents($pdf)/content" >"$E2E_OUT/backend-readings.pdf"
cmp -s "$E2E_OUT/backend-photo.jpg" "$CLIENT_DATA/attachments/$photo_file" || fail "the backend's photo differs"
cmp -s "$E2E_OUT/backend-readings.pdf" "$E2E_PICK" || fail "the backend's PDF differs from the one picked"

step "The next delta brings each file's key"
# A phone's order page covers the menu's bar, which has no room for the system's entry: its more menu holds it.
if [[ $E2E_FORM == phone ]]; then
    key_until Escape "'todaysOrders': Page is visible"
    click $(at more)
    sleep 1
    shot 26a-more-with-system
fi
click_until $(at system) "Sync card:"
click_until $(at sync-now) "ManualSyncAsync called"
wait_for "the photo's key" key_is "$photo"
wait_for "the PDF's key" key_is "$pdf"
shot 26-synchronized

step "Open the PDF in the viewer"
click_until $(at today) "'todaysOrders': Page is visible"
sleep 1
click_until $(at second-order) "'orderDetails': Page is visible"
sleep 1
# The page opens on the tab that it showed last, the files. Their tiles come newest first.
shot 27-files
tile=$(sql "SELECT count(DISTINCT l.\"\$uid\") FROM _attachmentLink l JOIN _attachment a ON a.\"\$uid\" = l._attachment
    WHERE l.\"Order\" = '$order' AND a.CreatedDate > (SELECT CreatedDate FROM _attachment WHERE \"\$uid\" = '$pdf')")
arrived=$(next_in_log "LogMemory(NavigationManager.cpp")
first=($(at first-tile)) apart=($(at tile-step))
click $((first[0] + apart[0] * tile)) $((first[1] + apart[1] * tile))
wait_log "LogMemory(NavigationManager.cpp" "$arrived"
wait_for "the PDF's first line" first_line_drawn
shot 28-pdf

step "Send a diagnostic report from the feedback page"
key_until Escape "'orderDetails': Page is visible"
# A phone's order page covers the menu's bar, so there the more menu's pages open over the day's list.
beneath=orderDetails
[[ $E2E_FORM == desktop ]] || { key_until Escape "'todaysOrders': Page is visible"; beneath=todaysOrders; }
click $(at more)
sleep 1
shot 29-more
click $(at feedback)
sleep 2
shot 30-feedback
click $(at diagnostic-report)
sleep 2
shot 31-report
# The page rises into place before it takes a tap, and the description's border takes the accent once it has the keys.
border=$(pixel $(at description-border))
for tries in 1 2 3 4 5; do
    click $(at description)
    wait_for_a_while pixel_is_not $(at description-border) "$border" && break
    ((tries < 5)) || fail "the description never took the focus"
done
xdotool type --delay 20 "$Problem"
shot 32-report-described
click $(at send)
wait_backend "200 POST /report"
shot 33-report-sent
[[ $(received_report) == "User|jonas.lindqvist@northwest.example|$Problem|log.txt|True" ]] ||
    fail "the backend received the report as '$(received_report)'"

step "Log out from the information page: the data folder keeps nothing of the user"
# The back key closes the feedback page over the one beneath it.
key_until Escape "'$beneath': Page is visible"
for tries in 1 2 3 4 5; do
    click $(at more)
    wait_for_a_while pixel_is $(at about) "$MenuEntry" && break
    ((tries < 5)) || fail "the more menu never showed its entry About"
done
click_until $(at about) "applicationInfoPage"
shot 34-about
# Everything has reached the hub, so the sign-in logs out without asking. The audit sees the information page's links
# first, each opened with the keys and left with Escape.
if [[ -n $E2E_AUDIT ]]; then
    visit_by_keys "push button 'Privacy Policy'" 34a-privacy-policy
    visit_by_keys "push button '3rd Party Libraries'" 34b-credits
    tab_to "push button 'Logout'"
    before=$(next_in_log "No Problems detected")
    key Return
    wait_log "No Problems detected" "$before"
else
    click_until $(at logout) "No Problems detected"
fi
wait_log "Switch to state NotLoggedInOnlineState"
wait_welcome $(at welcome)
shot 35-logged-out
for left in data.db customizing PreservedStates; do
    [[ ! -e $CLIENT_DATA/$left ]] || fail "$left is still there after the logout"
done
[[ -z $(ls -A "$CLIENT_DATA/attachments" 2>/dev/null) ]] ||
    fail "files are still there: $(ls -A "$CLIENT_DATA/attachments")"
[[ -z $(stored_user UserId) ]] || fail "the user is still stored"
# Neither the settings nor the log name the user, the customer or the order any more.
! grep -rlF -e jonas.lindqvist -e "$number" -e "$customer" "$CLIENT_DATA" ||
    fail "the data folder still names the user's work"
stop_client
echo "PASSED"
