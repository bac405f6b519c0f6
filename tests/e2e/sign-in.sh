#!/usr/bin/env bash
# A technician with two environments, the first in two scopes, chooses among three; one with a single environment
# goes straight in. Both end at the package's main menu after the first synchronization.
source "$(dirname "$0")/lib.sh"

# sign_in_as Y: from the welcome screen through the login page to the account at that height.
sign_in_as() {
    wait_log "Switch to state NotLoggedInOnlineState"
    wait_welcome 520 494
    shot "$1-welcome"
    click 640 494
    wait_pixel 640 300 "$Card"
    shot "$1-login-page"
    draws_web_pages_without_opengl
    click 640 "$2"
}

# draws_web_pages_without_opengl: on a machine without a GPU, where the client draws in software unless told otherwise,
# the page that it shows has not brought in Mesa's software rasterizer, LLVM or their threads.
draws_web_pages_without_opengl() {
    [[ -z ${QT_QUICK_BACKEND:-}${QSG_RHI_BACKEND:-} ]] || return 0
    compgen -G '/dev/dri/card*' >/dev/null || compgen -G '/dev/dri/renderD*' >/dev/null || [[ -e /dev/nvidiactl ]] &&
        return
    # Under the sanitizers the scenarios preload the software driver, and with it LLVM, for the leak check; what a page
    # would bring besides is Mesa's GL and EGL libraries and the rasterizer's threads.
    local found libraries='libLLVM|swrast_dri|libGLX_mesa|libEGL_mesa'
    [[ -z ${E2E_SANITIZED:-} ]] || libraries='libGLX_mesa|libEGL_mesa'
    found=$(grep -o -E "[^/]*($libraries)[^/]*\$" "/proc/$CLIENT_PID/maps" | sort -u) || true
    grep -q -s llvmpipe "/proc/$CLIENT_PID"/task/*/comm && found+=" llvmpipe threads"
    [[ -z $found ]] || fail "a web page brought OpenGL in: $(echo $found)"
}

start_display
start_backend --scopes metro,harbour

step "Maya: two environments, the first with the scopes harbour and metro"
start_client
sign_in_as maya "$MayaRow"
wait_pixel 700 560 "$Brand"
shot maya-three-environments
click 640 472
wait_log "Switch to state LoggedInState"
wait_log "Stored Records for 'Order'"
shot maya-menu
[[ $(stored_user EnvironmentId)/$(stored_user Scope) == northwest/metro ]] || fail "the wrong environment is stored"
stop_client

step "Jonas: one environment, no choice"
mv "$E2E_OUT/home" "$E2E_OUT/home-maya"
start_client
sign_in_as jonas "$JonasRow"
wait_log "Switch to state LoggedInState"
shot jonas-menu
[[ $(stored_user EnvironmentId)/$(stored_user Scope) == northwest/default ]] || fail "the wrong environment is stored"
stop_client
echo "PASSED"
