# shellcheck shell=bash
# The Windows program's Wine for a session of session.sh: a fresh prefix in
# the session's scratch folder, one wineserver kept up for every run in it
# (as on a desktop where Windows is already running), and the end of that
# server and so of every Wine process of the prefix. Sourced after
# session.sh, with WORK set; `trap 'end_wine; cleanup' EXIT`.

# No Mono or Gecko to offer to install, no debugging chatter.
export WINEPREFIX=$WORK/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="

# The registry and system folders Wine makes on first use, made up front so
# that no run's deadline includes them.
make_prefix()
{
    local started=$EPOCHREALTIME
    mkdir -p "$WINEPREFIX"
    wineserver -p || fail "wineserver did not start"
    timeout 180 wineboot -i >"$WORK/wineboot.log" 2>&1 ||
        fail "wineboot could not make a prefix: $(tail -n 5 "$WORK/wineboot.log")"
    note "made a Wine prefix in $(calc "$EPOCHREALTIME - $started") s"
}

# Keeps the exit status it was called with for cleanup, which reads it.
end_wine()
{
    local status=$?
    [[ -d ${WINEPREFIX:-} ]] && timeout 20 wineserver -k >/dev/null 2>&1
    return "$status"
}
