# SPDX-FileCopyrightText: 2026 The Kelmora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs Debian's Orca (/usr/bin/orca, a Python script) with its arguments, changed in two ways
# for a test that reads what it says:
# - its --debug-file is line-buffered, so every utterance is in the file as soon as it is
#   spoken (Orca opens it block-buffered, and the last lines wait for more output);
# - it is no Orca to another Orca's --replace, and its own --replace ends no other: Orca finds
#   the others by process name, among them those of tests running beside this one, each in a
#   D-Bus session of its own, and kills them.
# Must run under Debian's /usr/bin/python3, which has Orca's bindings.

import builtins
import runpy
import sys

ORCA = "/usr/bin/orca"


def debug_file(args):
    for i, arg in enumerate(args):
        if arg.startswith("--debug-file="):
            return arg.split("=", 1)[1]
        if arg == "--debug-file" and i + 1 < len(args):
            return args[i + 1]
    return None


def main():
    args = sys.argv[1:]
    log = debug_file(args)
    sys.argv = [ORCA] + args
    orca = runpy.run_path(ORCA, run_name="orca_logged")
    env = orca["main"].__globals__

    def line_buffered_open(file, mode="r", *rest, **options):
        if file == log:
            return builtins.open(file, mode, buffering=1)
        return builtins.open(file, mode, *rest, **options)

    env["open"] = line_buffered_open
    env["otherOrcas"] = lambda: []
    set_process_name = env["setProcessName"]
    env["setProcessName"] = lambda name: set_process_name("orca-e2e")
    return orca["main"]()


if __name__ == "__main__":
    sys.exit(main())
