#!/usr/bin/env bash
# A client that runs the package from its development server takes a change of the sources while it runs: the next
# page it opens comes from the new generator.
source "$(dirname "$0")/lib.sh"

start_display
start_backend

step "Sign in once with the hub's package, so that the database is set up"
start_client
sign_in
stop_client

step "Start from the development server, then change a page's source"
cp -r "$E2E_ROOT/examples/field-service" "$E2E_OUT/sources"
node "$E2E_ROOT/examples/field-service/devserver.mjs" 0 "$E2E_OUT/sources" >"$E2E_OUT/devserver.log" 2>&1 &
e2e_pids+=($!)
wait_for "the development server" grep -q "Bundle 1 is ready" "$E2E_OUT/devserver.log"
server=$(grep -o 'http://[0-9.:]*/' "$E2E_OUT/devserver.log")
signedIn=$(next_in_log "Switch to state LoggedInState")
start_client -devServer "$server"
wait_log "Switch to state LoggedInState" "$signedIn"
shot from-development-server
sed -i 's|    const filterId = current.value ?? "all";|    throw new Error("The revised page generator runs.");\n&|' \
    "$E2E_OUT/sources/src/pages/TodaysOrders.tsx"
wait_for "the rebuild" grep -q "Bundle 2 is ready" "$E2E_OUT/devserver.log"
wait_for "the client's update" grep -q "A client fetched update 2" "$E2E_OUT/devserver.log"
sleep 2 # for the chunk to run in the script engine
click 34 130
wait_log "The revised page generator runs."
shot revised-page
stop_client
echo "PASSED"
