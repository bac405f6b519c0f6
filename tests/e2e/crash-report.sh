#!/usr/bin/env bash
# A technician who helps with usage statistics taps through the day, and a synchronization fails in a way that is
# reported only with crash reports on, which they are not. Then SIGSEGV kills the client. The next start asks "Problem
# Report", and Send delivers the crash to the crash and usage service with the killed run's last log lines, but
# without the lines that name the tapped buttons. After Always Send the next crash goes out unasked, and so does the
# next failed synchronization, until the settings switch turns it off: the crash after that is asked about again, and
# Don't Send deletes it. On a phone the crash comes at the welcome screen, whose own flow asks about it first.
source "$(dirname "$0")/lib.sh"
export E2E_TELEMETRY=1 E2E_CONSENT=ask
# The sanitizers catch a crash themselves, so the client leaves no report of its own.
[[ -z ${E2E_SANITIZED:-} ]] || { echo "SKIPPED: the sanitizers catch the crashes"; exit 77; }

# Where the popups' answers are; both popups are centred cards.
declare -A At
if [[ $E2E_FORM == phone ]]; then
    At=([card]="30 400" [no-thanks]="308 502" [send-always]="300 403" [send]="325 439" [send-not]="307 475")
else
    At=([card]="450 480" [happy-to-help]="756 466" [send-always]="770 403" [send]="795 439" [send-not]="777 475"
        [more]="34 328" [settings]="159 211" [crash-switch]="1227 168" [crash-switch-on]="1238 168")
fi

readonly Unreported="Not reported: crash reports are not sent automatically"
readonly Asked="A crash of an earlier run waits for the user's answer"

# telemetry_records: what the service has received, as JSON.
telemetry_records() {
    curl -fsS --max-time 10 "$BACKEND_URL/devhub/telemetry"
}

# records_of SEVERITY: how many records of that severity the service has received.
records_of() {
    telemetry_records | python3 -c 'import json, sys
print(sum(record["severityText"] == sys.argv[1] for record in json.load(sys.stdin)))' "$1"
}

# wait_records SEVERITY COUNT
wait_records() {
    wait_for "$2 $1 records at the service" records_are "$@"
}

records_are() {
    (($(records_of "$1") == $2))
}

# crash: SIGSEGV ends the client as a crash would, by the signal.
crash() {
    local status=0
    kill -SEGV "$CLIENT_PID"
    wait "$CLIENT_PID" 2>/dev/null || status=$?
    ((status == 128 + 11)) || fail "the client ended with status $status, not by SIGSEGV"
}

taps_at_service() {
    telemetry_records | python3 -c 'import json, sys
sys.exit(not [record for record in json.load(sys.stdin)
              if record.get("event.name") == "Buttons" and record["environment"].startswith("127.0.0.1|")])'
}

# fail_next_sync: the hub refuses the next upload with an error that the client cannot place.
fail_next_sync() {
    control "fail?path=/hub/api/v1/modification&kind=hub&status=400&code=999"
    next_order
}

# answer_problem_report BUTTON SHOT: the next start's question, answered.
answer_problem_report() {
    local asked
    asked=$(next_in_log "$Asked")
    start_client
    wait_log "$Asked" "$asked"
    wait_pixel $(at card) "$Card"
    shot "$2"
    click $(at "$1")
}

start_display
start_backend

if [[ $E2E_FORM == phone ]]; then
    step "A crash while the usage question waits at the welcome screen"
    start_client
    wait_log "Switch to state NotLoggedInOnlineState"
    wait_pixel $(at card) "$Card"
    shot phone-usage-question
    crash

    step "The welcome screen asks about the crash first, then about usage statistics"
    start_client
    # The question that the start shows, the welcome screen closes; its own comes after it.
    wait_log "$Asked" 2
    wait_pixel $(at card) "$Card"
    shot phone-problem-report
    click $(at send)
    wait_records FATAL 1
    wait_pixel $(at card) "$Card"
    shot phone-usage-after-crash
    click $(at no-thanks)
    stop_client
    echo "PASSED"
    exit 0
fi

step "First sign-in: I'm Happy to Help"
start_client
wait_log "Switch to state NotLoggedInOnlineState"
wait_pixel $(at card) "$Card"
shot usage-question
click $(at happy-to-help)
sign_in
wait_log "Stored Records for 'Order'"
next_order
wait_log "Tracking Event: Buttons"
# The readable name of a tapped button is the private twin of its obfuscated one, in the local log line only.
readable=$(grep -F "Tracking Event: Buttons" "$CLIENT_LOG" | tail -n 1 | sed 's/.*Button Name: //; s/ *$//')
[[ -n $readable ]] || fail "no readable button name in the log"
# The service gets each tap under its obfuscated name only, with the environment: none before the sign-in, then the
# one that the user signed in to.
wait_for "a signed-in tap at the service" taps_at_service
telemetry_records | python3 -c 'import json, re, sys
readable = sys.argv[1]
taps = [record for record in json.load(sys.stdin) if record.get("event.name") == "Buttons"]
for tap in taps:
    assert tap["severityText"] == "INFO", tap
    # The last part of an obfuscated name is a hash.
    assert re.fullmatch(r".*\.[0-9A-F]{32}", tap["Button Name"]) and readable not in json.dumps(tap), tap
    host, environment = tap["environment"].split("|")
    assert (host, environment) == ("--", "--") or (host == "127.0.0.1" and environment), tap
' "$readable" || fail "a tap at the service is not as expected"

step "A failed synchronization is only logged while crash reports are off"
fail_next_sync
wait_log "$Unreported"
control heal
shot before-the-crash
crash

step "The next start asks, and Send delivers the crash with the killed run's last lines"
answer_problem_report send problem-report
wait_records FATAL 1
telemetry_records | python3 -c 'import json, sys
unreported, readable = sys.argv[1:]
records = json.load(sys.stdin)
crashes = [record for record in records if record["severityText"] == "FATAL"]
assert len(crashes) == 1, records
crash = crashes[0]
assert crash["exception.type"] == "SIGSEGV", crash["exception.type"]
assert "SIGSEGV, sent by process" in crash["exception.message"], crash["exception.message"]
assert crash["exception.stacktrace"].startswith("#0 0x"), crash["exception.stacktrace"]
log = crash["log.txt"]
assert unreported in log, "the killed run'"'"'s lines are missing: " + log[-2000:]
assert "Tracking Event" not in log and readable not in log, "a usage event'"'"'s line went along"
assert not [record for record in records if record["severityText"] == "ERROR"], "a handled error went out"
' "$Unreported" "$readable" || fail "the crash record is not as expected"
shot crash-sent
crash

step "Always Send: this crash and the next failed synchronization go out"
answer_problem_report send-always problem-report-always
wait_records FATAL 2
fail_next_sync
wait_records ERROR 1
control heal
crash

step "The crash after Always Send goes out unasked"
asked=$(count_in "$CLIENT_LOG" "$Asked")
started=$(next_in_log "Switch to state LoggedInState")
start_client
wait_records FATAL 3
wait_log "Switch to state LoggedInState" "$started"
(($(count_in "$CLIENT_LOG" "$Asked") == asked)) || fail "the user was asked again"
shot sent-unasked

step "The settings switch turns Always Send off, and the next crash is asked about again; Don't Send deletes it"
click $(at more)
sleep 1
click $(at settings)
# The switch's knob, white at its right end while it is on.
wait_pixel $(at crash-switch-on) FFFFFF
click $(at crash-switch)
wait_for "the consent stored as off" grep -q '"AutomaticallySendCrashReports":false' \
    "$CLIENT_DATA/settings/Korvid.Components.Telemetry.TelemetrySettings.json"
shot settings-crash-reports-off
crash
answer_problem_report send-not problem-report-again
wait_log "Crash reporting ended with user choice DontSend"
wait_for "the report deleted" test -z "$(ls -A "$CLIENT_DATA/telemetry/crashes")"
(($(records_of FATAL) == 3)) || fail "a crash went out after Don't Send"
stop_client
echo "PASSED"
