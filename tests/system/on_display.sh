#!/usr/bin/env bash
# Runs a command on a virtual display (Xvfb) of its own. The search for a free
# display number starts at a number of this run's own, so a display that an
# earlier test is still closing down is not picked again. The server does not
# reset when its last client leaves: a program started just then would find
# no display to connect to. What the server says goes to the test's output.
# MG_SCREEN=WIDTHxHEIGHT sets the screen's size (1280x1024 otherwise).
exec xvfb-run -a -n $((100 + $$ % 400)) -e /dev/stderr -s "-screen 0 ${MG_SCREEN:-1280x1024}x24 -noreset" "$@"
