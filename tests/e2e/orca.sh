# SPDX-FileCopyrightText: 2026 The Kelmora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The screen reader for the end-to-end scripts: Debian's Orca in a private D-Bus session with
# the accessibility bus, speaking to no device and logging every utterance. Source it after
# lib.sh and before e2e_start; the script then runs again inside its own D-Bus session.
# Utterances are numbered from 1 in the order Orca spoke them; a step remembers how many there
# were (orca_mark) and looks only at the ones after.

if [ -z "${KELMORA_E2E_DBUS:-}" ]; then
    command -v dbus-run-session >/dev/null || fail "no dbus-run-session (package dbus-daemon)"
    export KELMORA_E2E_DBUS=1
    exec dbus-run-session -- bash "$0" "$@"
fi

ORCA_LOG=
ORCA_MARK=0

# Starts the accessibility bus and Orca, and waits until Orca listens. Needs the X server.
start_orca()
{
    [ -x /usr/bin/orca ] || fail "no /usr/bin/orca (package orca)"
    [ -x /usr/libexec/at-spi-bus-launcher ] || fail "no at-spi-bus-launcher (package at-spi2-core)"
    # Orca's own settings, and the desktop settings it switches on, stay in the work dir.
    export XDG_DATA_HOME=$E2E_WORK/data XDG_CACHE_HOME=$E2E_WORK/cache
    mkdir -p "$XDG_DATA_HOME" "$XDG_CACHE_HOME"
    /usr/libexec/at-spi-bus-launcher --launch-immediately >"$E2E_WORK/at-spi.log" 2>&1 &
    E2E_PIDS+=($!)
    ORCA_LOG=$E2E_WORK/orca.log
    # Debian's own Python: it has the bindings Orca needs, whatever python3 PATH finds first.
    /usr/bin/python3 "$E2E_SRC/tests/e2e/orca_logged.py" -d speech -e braille \
        --debug-file="$ORCA_LOG" --replace >"$E2E_WORK/orca.out" 2>&1 &
    E2E_PIDS+=($!)
    poll 60 "Orca to start" grep -qs 'ORCA: Starting registry' "$ORCA_LOG"
    log "Orca is listening"
    # Qt offers its accessibility only when asked; the game starts after this.
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
}

# Every utterance so far, one a line (a spoken text of several lines on one), numbered.
utterances()
{
    awk '
        function flush() { if (open) { n++; print n "\t" text }; open = 0 }
        / - SPEECH OUTPUT: '\''/ {
            flush()
            text = $0
            sub(/^.* - SPEECH OUTPUT: '\''/, "", text)
            open = 1
        }
        open && !/ - SPEECH OUTPUT: / {
            line = $0
            sub(/^ +/, "", line)
            text = text " " line
        }
        open && /'\''( ?\{.*\})?$/ {
            sub(/'\''( ?\{.*\})?$/, "", text)
            gsub(/  +/, " ", text)
            sub(/ +$/, "", text)
            flush()
        }
        END { flush() }
    ' "$ORCA_LOG"
}
utterance_count() { utterances | wc -l; }
# Utterances after the mark, one a line, without numbers.
said_since_mark() { utterances | awk -F '\t' -v m="$ORCA_MARK" '$1 > m { print $2 }'; }
orca_mark() { ORCA_MARK=$(utterance_count); }

# True when the utterances since the mark hold each argument as a whole utterance, in order
# (others may come between, such as Orca echoing the keys).
said_in_order()
{
    local want=("$@") i=0 line
    while IFS= read -r line; do
        [ "$i" -lt ${#want[@]} ] && [ "$line" = "${want[i]}" ] && i=$((i + 1))
    done < <(said_since_mark)
    [ "$i" -eq ${#want[@]} ]
}

# True when Orca has written nothing for half a second.
orca_quiet()
{
    local before after
    before=$(stat -c %s "$ORCA_LOG")
    sleep 0.5
    after=$(stat -c %s "$ORCA_LOG")
    [ "$before" = "$after" ]
}

# What Orca said since the mark, for a failure to show.
show_said()
{
    log "Orca said instead:"
    said_since_mark | sed 's/^/    /'
}

# await_orca TIMEOUT WHAT COMMAND...: runs COMMAND until it succeeds; fails after TIMEOUT seconds
# (WHAT says what Orca was to do), showing what Orca did say since the mark.
await_orca() { POLL_SHOW=show_said poll "$1" "Orca to $2" "${@:3}"; }

# expect_said TIMEOUT WHAT UTTERANCE...: waits until Orca said these since the mark, then until
# it is quiet; moves the mark past them. Fails showing what it did say.
expect_said()
{
    local timeout=$1 what=$2
    shift 2
    await_orca "$timeout" "say $what" said_in_order "$@"
    poll "$timeout" "Orca to be quiet after $what" orca_quiet
    ok "Orca said $what:"
    said_since_mark | sed 's/^/    /'
    orca_mark
}
