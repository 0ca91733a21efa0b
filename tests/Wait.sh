# Sourced by the shell tests: waiting on a condition, as a person watching the screen would.

# wait_until SECONDS COMMAND...: runs COMMAND every tenth of a second until it succeeds;
# returns 1 if it has not within SECONDS.
wait_until() {
    local tries=$(($1 * 10))
    shift
    local try
    for ((try = 0; try < tries; try++)); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

# exited PID: the process is gone.
exited() {
    ! kill -0 "$1" 2>/dev/null
}
