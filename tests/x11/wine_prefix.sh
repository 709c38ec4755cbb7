# shellcheck shell=bash
# The Windows program's Wine for a session of session.sh: a fresh prefix in
# the session's scratch folder, one wineserver kept up for every run in it
# (as on a desktop where Windows is already running), and the end of that
# server and so of every Wine process of the prefix; and what the prefix
# holds, its files and its registry, to compare before and after a run.
# Sourced after
# session.sh, with WORK set; `trap 'end_wine; cleanup' EXIT`.

# No Mono or Gecko to offer to install, no debugging chatter, and no menu
# entries for the prefix's own programs: winemenubuilder writes them into
# the home folder and its record of them into the registry whenever it gets
# round to it, which may be in the middle of the run a case compares.
export WINEPREFIX=$WORK/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"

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

# restart_wine: the prefix's wineserver ended, which writes the registry out
# to its files, and a new one started, as a reboot would.
restart_wine()
{
    timeout 20 wineserver -k >/dev/null 2>&1
    timeout 20 wineserver -w >/dev/null 2>&1
    wineserver -p || fail "wineserver did not start again"
}

# prefix_state NAME: what the prefix holds, once its registry is on disk
# (after restart_wine): $WORK/NAME.files, every path with its kind, size and
# time of change, and $WORK/NAME.registry, every key and every value with
# its key, a line each.
prefix_state()
{
    find "$WINEPREFIX" -printf '%P\t%y\t%s\t%T@\n' | sort >"$WORK/$1.files"
    local hive
    for hive in "$WINEPREFIX"/*.reg; do
        awk -v hive="$(basename "$hive")" '
            /^\[/ { key = $0; sub(/\] [0-9]+$/, "]", key); print hive "\t" key; next }
            /^(#|;|WINE REGISTRY|$)/ { next }
            {
                line = $0
                while (line ~ /\\$/ && (getline more) > 0) {
                    sub(/\\$/, "", line)
                    sub(/^ +/, "", more)
                    line = line more
                }
                print hive "\t" key "\t" line
            }' "$hive"
    done | sort >"$WORK/$1.registry"
}

# prefix_changes FROM TO: what differs between two states, one a line: a
# path, or a registry key or value (without the value, so that a value
# changed is one line).
prefix_changes()
{
    {
        diff "$WORK/$1.files" "$WORK/$2.files" | sed -n 's/^[<>] \([^\t]*\)\t.*/path \1/p'
        diff "$WORK/$1.registry" "$WORK/$2.registry" | sed -n 's/^[<>] //p' |
            sed -e 's/^/registry /' -e 's/^\(registry [^\t]*\t[^\t]*\t\("[^"]*"\|@\)\)=.*/\1/'
    } | sort -u
}
