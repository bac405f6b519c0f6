#!/usr/bin/env bash
# The customer's bank card at the completion of an order, in a PC/SC service of the scenario's own with vpcd's two
# virtual readers: a German card in the second reader gives its IBAN in a snackbar once the dialog has closed itself, and the
# card got exactly the commands of a reading; an Austrian card is refused until it is taken out; the header's close after
# a reading gives nothing; without the service the dialog fails at once. The full card number never reaches the log.
source "$(dirname "$0")/lib.sh"

readonly Iban=DE23100000001234567890 CardNumber=672201001234567890
readonly FirstReader=0 SecondReader=1
# The card programs start the service in this folder, with its socket, readers' ports and log; the client finds it by
# the same variable, and never sees the machine's service or another scenario's.
mkdir -p "$E2E_OUT/pcsc"
export PCSCLITE_CSOCK_NAME=$E2E_OUT/pcsc/pcscd.comm

# Where the controls are on a desktop's screen and on a phone's.
declare -A At
# The line between two entries of the more menu.
MenuLine=4A4C4E
if [[ $E2E_FORM == phone ]]; then
    At=([welcome]="300 494" [sign-in]="195 494" [login-page]="370 600" [maya]="195 256" [environments]="300 560"
        [metro]="195 472" [second-order]="195 390" [complete]="195 765" [read-card]="195 700" [header-close]="32 28"
        [close]="195 748" [snackbar]="20 712" [page-floor]="20 620" [more]="351 770" [native-demo]="105 577"
        [tab-strip]="370 20 78" [card-reader-tab]="341 78" [read-ec-card]="195 144" [read-ec-card-edge]="30 144"
        [menu-lines]="250 380 740")
    MenuLine=333435
else
    At=([welcome]="520 494" [sign-in]="640 494" [login-page]="640 300" [maya]="640 351" [environments]="700 560"
        [metro]="640 472" [second-order]="640 355" [complete]="1236 776" [read-card]="640 732" [header-close]="32 28"
        [close]="640 748" [snackbar]="20 712" [page-floor]="20 620" [more]="34 328" [native-demo]="174 276"
        [tab-strip]="1200 100 110" [card-reader-tab]="1231 110" [read-ec-card]="640 176" [read-ec-card-edge]="30 176"
        [menu-lines]="250 90 400")
fi

at() {
    echo "${At[$1]}"
}

# start_card NAME FILE READER: a card of ours beside that reader, which insert_card puts into it.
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

# open_more_menu: taps the side bar's "More" and waits until its menu shows its lines.
open_more_menu() {
    click $(at more)
    wait_for "the more menu" menu_shown
}

menu_shown() {
    (($(menu_entries) > 0))
}

# The more menu draws a line above each of its entries.
menu_entries() {
    runs_of "$MenuLine" $(at menu-lines)
}

# show_last_tab: drags the showcase's strip of tabs to its end and selects its last tab, "Card Reader".
show_last_tab() {
    local from to y x drags
    read -r from to y <<<"$(at tab-strip)"
    for drags in 1 2 3 4; do
        xdotool mousemove "$from" "$y" mousedown 1
        for ((x = from; x > to; x -= 50)); do
            xdotool mousemove "$x" "$y"
            sleep 0.05
        done
        xdotool mousemove "$to" "$y" mouseup 1
        sleep 0.5
    done
    click $(at card-reader-tab)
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
sign_in_to_the_day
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
read_card_until "The bank-card dialog shows Error."
shot 09-no-card-service
without=$(next_in_log "The bank-card dialog ended without a card.")
click $(at close)
wait_log "The bank-card dialog ended without a card." "$without"

step "Without the showcase flag the more menu has no Native Demo"
stop_client
shown=$(next_in_log "'todaysOrders': Page is visible")
start_client -logLevel Debug
wait_log "'todaysOrders': Page is visible" "$shown"
open_more_menu
(($(menu_entries) == 3)) || fail "the more menu lists $(menu_entries) entries without the flag"
shot 10-more-menu-without-showcase

step "With the flag, Read EC Card on the showcase reads the German card and the showcase stays"
stop_client
shown=$(next_in_log "'todaysOrders': Page is visible")
E2E_INSTALLATION='"showcase": true' start_client -logLevel Debug
wait_log "'todaysOrders': Page is visible" "$shown"
open_more_menu
(($(menu_entries) == 4)) || fail "the more menu lists $(menu_entries) entries with the flag"
shot 11-more-menu-with-showcase
click_until $(at native-demo) "navigation.tambrel.invalid/native/"
show_last_tab
wait_pixel $(at read-ec-card-edge) "$Brand"
shot 12-card-reader-tab
start_card german girocard.card "$SecondReader"
ready=$(next_in_log "The bank-card dialog shows Ready.")
click $(at read-ec-card)
wait_log "The bank-card dialog shows Ready." "$ready"
ended=$(next_in_log "The bank-card dialog ended with a card.")
succeeded=$(next_in_log "The bank-card dialog shows Success.")
insert_card german
wait_log "The bank-card dialog shows Success." "$succeeded"
shot 13-showcase-card-read
wait_log "The bank-card dialog ended with a card." "$ended"
diff -u "$E2E_ROOT/tests/e2e/fixture/girocard-trace.txt" "$E2E_OUT/german-trace.txt" >&2 ||
    fail "the showcase's reading did not give the card the commands of a reading"
# Away from the button, whose colour then is its own again.
xdotool mousemove 640 500
wait_pixel $(at read-ec-card-edge) "$Brand"
shot 14-showcase-after-reading
stop_card german

! grep -qF "$CardNumber" "$CLIENT_LOG" || fail "the full card number is in the log"
stop_client
echo "PASSED"
