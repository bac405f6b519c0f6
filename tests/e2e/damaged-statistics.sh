#!/usr/bin/env bash
# A technician who agreed to usage statistics starts with their stored network figures cut short, as a crash while
# writing leaves them. The client sets the damaged file aside with one line in its log and starts the figures afresh;
# every synchronization goes on, and the office's change of an order reaches the open list at the next one.
source "$(dirname "$0")/lib.sh"
export E2E_TELEMETRY=1
[[ $E2E_FORM == desktop ]] || { echo "SKIPPED: walked on the desktop"; exit 77; }

readonly Subject="Replace the cracked condenser fan blade"
readonly Figures=Korvid.Facades.Telemetry.BandwidthContainer.json

sql() {
    sqlite3 "file:$CLIENT_DATA/data.db?mode=ro" "$1"
}

todays_order() {
    # Instants are kept as ticks of 100 ns since the year 1.
    sql "SELECT Id FROM \"Order\" WHERE Status IN ('scheduled', 'inProgress', 'completed')
        AND ScheduledStart / 10000000 - 62135596800 - unixepoch(date('now', 'localtime'), 'utc') BETWEEN 0 AND 86399
        ORDER BY ScheduledStart LIMIT 1 OFFSET $1"
}

start_display
start_backend

step "Usage statistics on, and their network figures cut short"
settings=$E2E_OUT/home/data/tambrel/settings
mkdir -p "$settings"
printf '{"TelemetryState":0}' >"$settings/Korvid.Components.Telemetry.TelemetryFlag.json"
printf '{"AutomaticallySendCrashReports":false,"IsTrackingEnabled":true}' \
    >"$settings/Korvid.Components.Telemetry.TelemetrySettings.json"
printf '{"TimeStamp":"2026-01-05T09:00:00+00:00","BandwidthOverall":[412.5,3' >"$settings/$Figures"
start_client -logLevel Debug
sign_in
wait_log "Stored Records for 'Order'"
wait_log "'todaysOrders': Page is visible"
wait_log "is damaged and starts afresh"
shot signed-in
[[ -f $settings/$Figures.damaged ]] || fail "the damaged figures were not kept beside their place"

step "The office changes an order; the next synchronization brings it to the open list"
order=$(todays_order 0)
[[ -n $order ]] || fail "no order today"
updated=$(next_in_log "'todaysOrders': Page update done")
finished=$(next_in_log "Finished Delta sync.")
curl -fsS --max-time 10 -H 'Content-Type: application/json' -d "{\"Subject\": \"$Subject\"}" \
    "$BACKEND_URL/devhub/change?type=Order&uid=$order" >/dev/null || fail "the backend refused the change"
# The timer starts the next run a minute after the last.
E2E_TIMEOUT=$((E2E_TIMEOUT + 90)) wait_log "Finished Delta sync." "$finished"
wait_log "'todaysOrders': Page update done" "$updated"
[[ $(sql "SELECT Subject FROM \"Order\" WHERE Id = '$order'") == "$Subject" ]] || fail "the office's change is not stored"
shot office-change-on-the-list

step "One line about the damage, and figures that are whole again"
count=$(grep -cF "is damaged and starts afresh" "$CLIENT_LOG")
((count == 1)) || fail "the damage was logged $count times"
! grep -qF "possible corrupt preserved Hub Response" "$CLIENT_LOG" || fail "a run blamed the hub's answer"
python3 -c 'import json, sys; json.load(open(sys.argv[1]))' "$settings/$Figures" ||
    fail "the figures were not started afresh: $(cat "$settings/$Figures")"
stop_client
