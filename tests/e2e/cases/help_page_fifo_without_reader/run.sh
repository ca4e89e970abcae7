# The help page is a named pipe that no process reads. A run that hangs is
# stopped after a while (status 124).
timeout 20 "$@"
