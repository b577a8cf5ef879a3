#!/usr/bin/env bash
# Runs a command on a virtual display (Xvfb) of its own. The search for a free
# display number starts at a number of this run's own, so a display that an
# earlier test is still closing down is not picked again.
exec xvfb-run -a -n $((100 + $$ % 400)) -s "-screen 0 1280x1024x24" "$@"
