#!/usr/bin/env bash
# Send Report on an error screen opens the diagnostic report page, whose Send goes out at once with the user's token,
# the error's details and the zipped logs, and closes the page. From the feedback page, Send without a description
# warns first, and Back sends nothing. An upload service that refuses every token gets the report three times: with
# the token, with a refreshed one and without one. A refusal leaves the page with its description for another try,
# and the report that is then taken switches extended logging off.
source "$(dirname "$0")/lib.sh"
# Its taps are where the desktop form puts them.
[[ $E2E_FORM == desktop ]] || { echo "SKIPPED: a desktop walk"; exit 77; }

readonly Send=15C171
declare -A At=([send-report]="640 672" [continue]="640 622" [more]="34 328" [feedback]="164 276"
    [extended-log]="1237 103" [diagnostic-report]="68 163" [send]="640 774" [send-colour]="460 774"
    [description]="640 224" [back]="392 432" [send-anyway]="861 432")

# report NUMBER CHECK: a Python expression over the upload service's NUMBERth report (from 0) as `report`, and the
# client's log files as `logs`, which must hold.
report() {
    curl -fsS --max-time 10 "$BACKEND_URL/devhub/reports" | python3 -c 'import json, os, sys
reports = json.load(sys.stdin)
report = reports[int(sys.argv[1])] if int(sys.argv[1]) < len(reports) else None
logs = sorted(name for name in os.listdir(sys.argv[3]) if name.endswith(".txt"))
sys.exit(0 if eval(sys.argv[2]) else 1)' "$1" "$2" "$CLIENT_DATA/logs" || fail "report $1 is not as expected: $2"
}

# open_report: Send Report on the error screen, until the report page's Send has risen into place.
open_report() {
    click $(at send-report)
    wait_pixel $(at send-colour) "$Send"
}

start_display
start_backend
start_client
sign_in

step "error screen"
control "publish?minimumClientVersion=99.0"
next_order
wait_log "datamodel version mismatch"
stop_client
errors=$(next_in_log "an error screen  is shown")
start_client
wait_log "an error screen  is shown" "$errors"
wait_pixel 550 608 "$Brand"
shot error-screen
open_report
shot report-page

# The sign-in is still starting up here and parks a token refresh until it moves on: the report waits for it only so
# long, then tries without a token, and a refusal of that too ends in the failure message on the page, whose Send then
# works again.
step "refused while starting up"
control "fail?path=/report&kind=status&status=401&times=2"
click $(at send)
wait_log "The token refresh did not answer within 15 seconds."
wait_backend "401 POST /report" 2
sleep "${SETTLE:-1.2}"
shot refused-while-starting-up

step "sent at once"
sent=$(next_in_log "Log sent successfully.")
click $(at send)
wait_log "Log sent successfully." "$sent"
report 0 'report["withToken"] and report["message"]["Source"] == "User" and report["message"]["UserMessage"] == ""'
report 0 'report["message"]["User"]["Name"] and report["message"]["Versions"][0]["Name"] == "Application"'
report 0 'report["message"]["Device"]["Idiom"] == "Desktop" and report["message"]["DatabaseUid"] == "Not Provided"'
report 0 'report["message"]["ErrorDetails"] and sorted(report["entries"]) == logs'
# The installation's identifier, stored at its first start, then its hash with the user's name.
report 0 'report["message"]["Device"]["InstallId"].startswith(json.load(open(os.path.dirname(sys.argv[3])
    + "/settings/Korvid.Components.Installation.InstallationId.json"))["Id"] + " / ")'
wait_for "the report page to close" test "$(pixel $(at send-colour))" != "$Send"
sleep "${SETTLE:-1.2}"
shot report-sent
# The success message stands on the error screen.
grep -q "No page has room for the snackbar" "$CLIENT_LOG" && fail "a snackbar found no room"

step "feedback page"
control heal
signedIn=$(next_in_log "Switch to state LoggedInState")
click $(at continue)
wait_log "Switch to state LoggedInState" "$signedIn"
sleep 2
click $(at more)
sleep "${SETTLE:-1.2}"
click $(at feedback)
sleep 2
click $(at extended-log)
wait_for "extended logging on" grep -q '"IsExtendedLogEnabled":true' \
    "$CLIENT_DATA/settings/Korvid.Components.Feedback.LoggerSettingsOptions.json"
click $(at diagnostic-report)
wait_pixel $(at send-colour) "$Send"
shot report-from-feedback
click $(at send)
sleep "${SETTLE:-1.2}"
shot warning
click $(at back)
wait_pixel $(at send-colour) "$Send"
report 1 'report is None'

step "refused thrice"
control "fail?path=/report&kind=status&status=401&times=3"
click $(at send)
sleep "${SETTLE:-1.2}"
click $(at send-anyway)
wait_log "Retry after Re-authentication failed. Retry sending log without authorization."
wait_backend "401 POST /report" 5
shot refused-thrice
grep -q "Re-authentication succeeded. Retry sending log." "$CLIENT_LOG" || fail "the token was not refreshed"
report 1 'report is None'

step "bad request"
control "fail?path=/report&kind=status&status=400&times=1"
click $(at description)
xdotool type --delay 20 "The pump order will not close"
click $(at send)
wait_log "Sending log returned Bad Request (400)."
shot bad-request
sent=$(next_in_log "Log sent successfully.")
click $(at send)
wait_log "Log sent successfully." "$sent"
report 1 'report["message"]["UserMessage"] == "The pump order will not close" and report["message"]["ErrorDetails"] == {}'
grep -q '"IsExtendedLogEnabled":false' "$CLIENT_DATA/settings/Korvid.Components.Feedback.LoggerSettingsOptions.json" ||
    fail "extended logging is still on"
shot sent-from-feedback
stop_client
echo "PASSED"
