#!/usr/bin/env bash
# Runs a command on a virtual display (Xvfb) of its own. The search for a free
# display number starts at a number of this run's own, so a display that an
# earlier test is still closing down is not picked again. The server does not
# reset when its last client leaves: a program started just then would find
# no display to connect to. What the server says goes to the test's output.
exec xvfb-run -a -n $((100 + $$ % 400)) -e /dev/stderr -s "-screen 0 1280x1024x24 -noreset" "$@"
