#!/usr/bin/env bash
# The backend's web pages in the client, for the CRM's user: a menu entry opens the portal's page as the menu's root,
# signed in by the session of the CRM's front door, whose script finds the client's host and has the handover signed
# on the pad; its history moves the footer's arrows, and reload loads it again. Once the backend has ended the
# session, each redirect to the CRM's login renews it and loads the page again, four times, after which the login is
# a page like any other. The portal's scan opens the client's scanner, whose label the page gets, or nothing once the
# scanner is closed without one. A missing page shows the error view, whose Go Back leaves it. The desktop's browser
# gets a page of the backend only as the authentication service's redirect, which signs a browser in, and any other
# address as it is; a telephone link and a download go to the desktop too. No code and no token reach the log.
source "$(dirname "$0")/lib.sh"

# Where the controls are on a desktop's screen: the menu's two entries of the fixture, the portal's buttons and links,
# the online page's footer, the pad, and the buttons of the fixture's page of links.
readonly PortalEntry="34 272" LinksEntry="34 323"
readonly ScanLabel="915 239" SignHandover="447 304" HistoryLink="471 352" ManualLink="495 380" CallLink="464 409"
readonly OpenIn="105 767" Back="617 767" Forward="730 767" Reload="1243 767" GoBack="640 552"
# A point of each arrow's stroke, and its colour while the arrow is enabled and while it is not.
readonly BackStroke="614 767" ForwardStroke="728 762" Enabled=939598 Disabled=CED2D6
readonly StrokeFrom="420 360" StrokeTo="860 450" PadDone="1230 65" CloseScanner="26 57" HoldToScan="640 768"
readonly MissingButton="640 121" HistoryButton="640 187" ManualButton="640 253"
# The CRM's account on the login page, below the two others.
readonly RavisRow="640 507"
readonly CrmToken="session!user-ravi"
# The label on the unit, which the scanner's stand-in camera shows the first time it opens; afterwards it shows none.
readonly Label=HP-7-20431
export E2E_SCAN=$Label
E2E_CLIENT=${E2E_CLIENT/tambrel/deviceless_client}

# The desktop's program for web and telephone addresses, in the client's home, which writes down each address.
mkdir -p "$E2E_OUT/home/data/applications" "$E2E_OUT/home/config"
printf 'printf "%%s\\n" "$1" >> "%s"\n' "$E2E_OUT/browsed" >"$E2E_OUT/browser.sh"
printf '[Desktop Entry]\nType=Application\nName=Browser\nExec=sh %s %%u\n' "$E2E_OUT/browser.sh" \
    >"$E2E_OUT/home/data/applications/browser.desktop"
printf '[Default Applications]\nx-scheme-handler/http=browser.desktop\nx-scheme-handler/https=browser.desktop\n%s\n' \
    'x-scheme-handler/tel=browser.desktop' >"$E2E_OUT/home/config/mimeapps.list"

# browsed COUNT: until the desktop's program has been started COUNT times.
browsed() {
    [[ -f $E2E_OUT/browsed ]] && (($(wc -l <"$E2E_OUT/browsed") >= $1))
}

# backend_count TEXT: how often the backend's log holds TEXT.
backend_count() {
    count_in "$BACKEND_LOG" "$1"
}

# last_scanned: what the portal's page told the backend that its last scan brought.
last_scanned() {
    awk '$3 ~ "^/portal/seen/scanned/" { scanned = substr($3, 22) } END { print scanned }' "$BACKEND_LOG"
}

# scan_label: the portal's Scan label, until the scanner shows the stand-in camera's picture over the page.
scan_label() {
    click_until $ScanLabel "The stand-in scanner camera shows "
    sleep 1
}

# reload_page FIRST: presses reload once the page is there, and waits until its first address has come again.
reload_page() {
    local loaded
    loaded=$(($(backend_count "200 GET $1") + 1))
    click $Reload
    wait_backend "200 GET $1" "$loaded"
}

start_display
cp -r "$E2E_BIN/../packages/field-service" "$E2E_OUT/package"
cat "$E2E_ROOT/tests/e2e/fixture/start-next-order.js" "$E2E_ROOT/tests/e2e/fixture/online-pages.js" \
    >>"$E2E_OUT/package/index.js"
start_backend

step "Sign in as the CRM's user, whose web session comes from the CRM's front door"
start_client -logLevel Debug
wait_log "Switch to state NotLoggedInOnlineState"
wait_welcome 520 494
click 640 494
wait_pixel 640 300 "$Card"
click $RavisRow
wait_log "Switch to state LoggedInState"
wait_backend "GET /secur/frontdoor.jsp"
wait_log "'todaysOrders': Page is visible"
shot 01-signed-in

step "The menu's entry opens the portal's page as the root, signed in, and its script finds the host's four members"
click_until $PortalEntry "ShouldOverrideUrlLoading is called with $BACKEND_URL/portal/equipment"
wait_backend "200 GET /portal/equipment"
wait_backend "GET /portal/seen/host/versionString,version,openSignaturePad,scanBarcode"
shot 02-portal
pixel_is $BackStroke $Disabled && pixel_is $ForwardStroke $Disabled || fail "a new page's arrows are enabled"

step "The history moves the arrows, and reload loads the page again"
click $HistoryLink
wait_backend "200 GET /portal/history"
wait_pixel $BackStroke $Enabled
shot 03-history
pixel_is $ForwardStroke $Disabled || fail "forward is enabled on the newest page"
returned=$(next_in_log "ShouldOverrideUrlLoading is called with $BACKEND_URL/portal/equipment")
click $Back
wait_log "ShouldOverrideUrlLoading is called with $BACKEND_URL/portal/equipment" "$returned"
wait_pixel $ForwardStroke $Enabled
shot 04-back
pixel_is $BackStroke $Disabled || fail "back is enabled on the first page"
forwarded=$(next_in_log "ShouldOverrideUrlLoading is called with $BACKEND_URL/portal/history")
click $Forward
wait_log "ShouldOverrideUrlLoading is called with $BACKEND_URL/portal/history" "$forwarded"
reload_page /portal/history

step "The backend ends the session: each redirect to the CRM's login renews it, four times, and then it is a page"
for renewal in 1 2 3 4; do
    control "tokens?what=end-portal-sessions"
    renewed=$(($(backend_count "GET /secur/frontdoor.jsp") + 1))
    reload_page /portal/history
    wait_backend "GET /secur/frontdoor.jsp" "$renewed"
done
shot 05-renewed
control "tokens?what=end-portal-sessions"
click $Reload
wait_log "ShouldOverrideUrlLoading is called with $BACKEND_URL/?ec=302"
shot 06-login-as-a-page

step "A telephone link of a new page goes to the desktop, and the page stays"
click_until $LinksEntry "'onlineLinks': Page is visible"
seen=$(($(backend_count "GET /portal/seen/host/") + 1))
click $PortalEntry
wait_backend "GET /portal/seen/host/" "$seen"
click $CallLink
wait_for "the dispatch's number at the desktop" browsed 1
[[ $(tail -n 1 "$E2E_OUT/browsed") == "tel:+18005550199" ]] || fail "the desktop got $(tail -n 1 "$E2E_OUT/browsed")"

step "A download of the page reaches the desktop as the authentication service's redirect"
click $ManualLink
wait_for "the manual at the desktop" browsed 2
manual=$(tail -n 1 "$E2E_OUT/browsed")
[[ $manual == "$BACKEND_URL/auth/redirect?"* ]] || fail "the download went as $manual"

step "Open in the browser hands the desktop the page signed in"
click $OpenIn
wait_for "the page at the desktop" browsed 3
[[ $(tail -n 1 "$E2E_OUT/browsed") == "$BACKEND_URL/auth/redirect?"* ]] || fail "open in went as $(tail -n 1 "$E2E_OUT/browsed")"

step "The portal's Scan label opens the scanner over the page, and the page gets the label's format and code"
told=$(($(backend_count "GET /portal/seen/scanned/") + 1))
read=$(next_in_log "The barcode scanner closed with a code")
looked_up=$(($(backend_count "200 GET /portal/equipment ") + 1))
scan_label
shot 07-scanner
# The scanner rises into place before a press reaches its hold button, so a press that read nothing is tried again.
for tries in 1 2 3 4 5; do
    xdotool mousemove $HoldToScan mousedown 1
    wait_for_a_while test_count "$CLIENT_LOG" "The barcode scanner closed with a code" "$read" && break
    xdotool mouseup 1
    sleep 1
done
xdotool mouseup 1
wait_backend "GET /portal/seen/scanned/" "$told"
[[ $(last_scanned) == "CODE_128:$Label" ]] || fail "the page got $(last_scanned) from the scan"
# The page then looks the unit up.
wait_backend "200 GET /portal/equipment " "$looked_up"
shot 08-scanned

step "A scan closed without a code answers the page with nothing"
told=$(($(backend_count "GET /portal/seen/scanned/") + 1))
scan_label
click_until $CloseScanner "The barcode scanner closed without a code"
wait_backend "GET /portal/seen/scanned/" "$told"
[[ $(last_scanned) == nothing ]] || fail "the page got $(last_scanned) from a scan closed without a code"

step "Sign the handover on the pad with the mouse: the portal files a PNG"
click_until $SignHandover "Activate Keep-Screen-On for the Task 'page'!"
sleep 1
draw_signature $StrokeFrom $StrokeTo
shot 09-pad-signed
click $PadDone
wait_backend "200 POST /portal/equipment/handover"
shot 10-handover-signed

step "A missing page shows the error view, whose Go Back leaves the online page"
click_until $LinksEntry "'onlineLinks': Page is visible"
shot 11-links
click_until $MissingButton "Error occurred in online page. Code: 404"
shot 12-not-found
click_until $GoBack "'onlineLinks': Page is visible"

step "The desktop's browser gets the backend's page only as the redirect, which signs a browser in, and another as it is"
click $HistoryButton
wait_for "the history at the desktop" browsed 4
history=$(tail -n 1 "$E2E_OUT/browsed")
[[ $history == "$BACKEND_URL/auth/redirect?"*type=replace_tok* ]] || fail "the history went as $history"
page=$(curl -fsS --max-time 10 -L -c "$E2E_OUT/jar" -b "$E2E_OUT/jar" "$history") || fail "the redirect led nowhere"
[[ $page == *"Service history"* ]] || fail "the redirect did not sign the browser in"
click $ManualButton
wait_for "the manual at the desktop" browsed 5
[[ $(tail -n 1 "$E2E_OUT/browsed") == "https://manuals.example.com/im-800?page=2" ]] \
    || fail "the manual went as $(tail -n 1 "$E2E_OUT/browsed")"

step "The log holds no code and no token"
for code in $(grep -o 'code=[^&]*' "$E2E_OUT/browsed" | cut -d= -f2); do
    ! grep -qF -- "$code" "$CLIENT_LOG" || fail "a one-time code is in the log"
done
! grep -qF -e "$CrmToken" -e "session%21user-ravi" "$CLIENT_LOG" || fail "the CRM's token is in the log"
! grep -qE 'sid=[^*&]' "$CLIENT_LOG" || fail "a session id is in the log"
stop_client
