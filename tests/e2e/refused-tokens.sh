#!/usr/bin/env bash
# An identity token with a signature that is not the provider's, one for another client, or an answer with another
# state than the request's, is refused with its reason, and nobody is signed in; the next honest sign-in works.
source "$(dirname "$0")/lib.sh"

page_or_session() {
    [[ $(pixel 640 300) == "$Card" ]] || (($(count_in "$BACKEND_LOG" "302 GET /auth/authorize") > sessions))
}

start_display
start_backend
start_client
wait_log "Switch to state NotLoggedInOnlineState"
for forgery in signature audience state nothing; do
    step "Sign-in with a forged $forgery"
    control "forge?what=$forgery"
    refusals=$(next_in_log "The sign-in was refused")
    sessions=$(count_in "$BACKEND_LOG" "302 GET /auth/authorize")
    wait_pixel 500 485 "$Card" # the welcome button's emblem, with or without the last refusal above it
    click 640 498
    # The browser keeps the backend's session of the first attempt, so later ones go through without the page.
    wait_for "the login page or its session" page_or_session "$refusals"
    [[ $(pixel 640 300) == "$Card" ]] && click 640 "$JonasRow"
    [[ $forgery == nothing ]] && break
    wait_log "The sign-in was refused" "$refusals"
    SETTLE=2 shot "refused-$forgery"
    [[ -z $(stored_user UserId) ]] || fail "a user was stored from a forged $forgery"
done
wait_log "Switch to state LoggedInState"
shot signed-in
stop_client
echo "PASSED"
