#!/usr/bin/env bash
# The customer's bank card at the completion of an order, in the machine's PC/SC service with vpcd's two virtual
# readers: a German card in the second reader gives its IBAN in a snackbar once the dialog has closed itself, and the
# card got exactly the commands of a reading; an Austrian card is refused until it is taken out; the header's close after
# a reading gives nothing; without the service the dialog fails at once. The full card number never reaches the log.
source "$(dirname "$0")/lib.sh"

readonly Iban=DE23100000001234567890 CardNumber=672201001234567890
readonly FirstReader=35963 SecondReader=35964

# Where the controls are on a desktop's screen and on a phone's.
declare -A At
if [[ $E2E_FORM == phone ]]; then
    At=([welcome]="300 494" [sign-in]="195 494" [login-page]="370 600" [maya]="195 256" [environments]="300 560"
        [metro]="195 472" [second-order]="195 390" [complete]="195 765" [read-card]="195 700" [header-close]="32 28"
        [close]="195 748" [snackbar]="20 712" [page-floor]="20 620")
else
    At=([welcome]="520 494" [sign-in]="640 494" [login-page]="640 300" [maya]="640 351" [environments]="700 560"
        [metro]="640 472" [second-order]="640 355" [complete]="1236 776" [read-card]="640 732" [header-close]="32 28"
        [close]="640 748" [snackbar]="20 712" [page-floor]="20 620")
fi

at() {
    echo "${At[$1]}"
}

# start_card NAME FILE PORT: a card of ours beside the reader of that port, which insert_card puts into it.
declare -A Cards
start_card() {
    "$E2E_BIN/virtual_card" "$E2E_ROOT/tests/support/smartcard/cards/$2" "$3" "$E2E_OUT/$1-trace.txt" \
        >"$E2E_OUT/$1-card.log" 2>&1 &
    Cards[$1]=$!
    e2e_pids+=($!)
    wait_for "the $1 card" grep -q '^Ready' "$E2E_OUT/$1-card.log"
}

# insert_card NAME, remove_card NAME: until the service has seen the card come or go.
insert_card() {
    local inserted=$(($(count_in "$E2E_OUT/$1-card.log" Inserted) + 1))
    kill -USR1 "${Cards[$1]}"
    wait_for "the $1 card in its reader" test_count "$E2E_OUT/$1-card.log" Inserted "$inserted"
}

remove_card() {
    local removed=$(($(count_in "$E2E_OUT/$1-card.log" Removed) + 1))
    kill -USR2 "${Cards[$1]}"
    wait_for "the $1 card out of its reader" test_count "$E2E_OUT/$1-card.log" Removed "$removed"
}

stop_card() {
    kill "${Cards[$1]}"
    wait "${Cards[$1]}" 2>/dev/null || true
}

# read_card_until TEXT: presses the completion's "Read bank card" and waits until the dialog has said TEXT once more.
read_card_until() {
    local shown
    shown=$(next_in_log "$1")
    click $(at read-card)
    wait_log "$1" "$shown"
}

snackbar_shows() {
    [[ $(pixel $(at snackbar)) != "$(pixel $(at page-floor))" ]]
}

start_display
start_backend --scopes metro,harbour
start_card german girocard.card "$SecondReader"
start_card austrian austrian.card "$FirstReader"

step "Sign in and open the completion of an order"
start_client -logLevel Debug
wait_log "Switch to state NotLoggedInOnlineState"
wait_pixel $(at welcome) "$Brand"
click $(at sign-in)
wait_pixel $(at login-page) "$Card"
click $(at maya)
wait_pixel $(at environments) "$Brand"
click $(at metro)
wait_log "'todaysOrders': Page is visible"
click_until $(at second-order) "'orderDetails': Page is visible"
click_until $(at complete) "'completeOrder': Page is visible"
shot 01-completion

step "Read bank card asks for the customer's card"
read_card_until "The bank-card dialog shows Ready."
shot 02-use-card-reader

step "An Austrian card is refused until it is taken out"
failed=$(next_in_log "The bank-card dialog shows Error.")
insert_card austrian
wait_log "The bank-card dialog shows Error." "$failed"
wait_log "Card issuer country code 0040 is not expected"
shot 03-austrian-card-failed
ready=$(next_in_log "The bank-card dialog shows Ready.")
remove_card austrian
wait_log "The bank-card dialog shows Ready." "$ready"
shot 04-card-removed

step "A German card in the second reader: success, the dialog closes, the IBAN in a snackbar"
ended=$(next_in_log "The bank-card dialog ended with a card.")
insert_card german
wait_log "The bank-card dialog shows Success."
shot 05-success
wait_log "The bank-card dialog ended with a card." "$ended"
wait_for "the IBAN's snackbar" snackbar_shows
shot 06-iban-snackbar
diff -u "$E2E_ROOT/tests/e2e/fixture/girocard-trace.txt" "$E2E_OUT/german-trace.txt" >&2 ||
    fail "the card did not get the commands of a reading"

step "The header's close after a reading gives nothing"
SETTLE=4 shot 07-snackbar-gone
succeeded=$(next_in_log "The bank-card dialog shows Success.")
read_card_until "The bank-card dialog shows Ready."
wait_log "The bank-card dialog shows Success." "$succeeded"
without=$(next_in_log "The bank-card dialog ended without a card.")
click $(at header-close)
wait_log "The bank-card dialog ended without a card." "$without"
sleep 1
! snackbar_shows || fail "a snackbar shows after the header's close"
shot 08-closed-by-header
remove_card german

step "Without the card service the dialog fails at once, and Close gives nothing"
stop_card german
stop_card austrian
if pgrep -x pcscd >/dev/null; then
    echo "   (a card service of the machine runs on; the step is left out)"
else
    read_card_until "The bank-card dialog shows Error."
    shot 09-no-card-service
    without=$(next_in_log "The bank-card dialog ended without a card.")
    click $(at close)
    wait_log "The bank-card dialog ended without a card." "$without"
fi

! grep -qF "$CardNumber" "$CLIENT_LOG" || fail "the full card number is in the log"
stop_client
echo "PASSED"
