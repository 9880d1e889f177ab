#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kelmora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Brings the gettext templates and catalogues up to date with the English texts of the desktop
# entry, the metainfo (po/) and the manual page (po/man/), one catalogue for each language in
# po/LINGUAS. The build runs it from `cmake --build --preset debug --target update_translations`,
# beside lupdate for the program's own texts.
# Usage: scripts/update-po.sh [SOURCE_DIR]
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"
mapfile -t languages < <(grep -v '^#' po/LINGUAS)

# A template whose only change is its date stays as it was, so that a run without a changed
# text changes no file.
keep_if_same() {
    local new=$1 old=$2
    if [ -f "$old" ] && cmp -s <(grep -v '^"POT-Creation-Date:' "$old") \
        <(grep -v '^"POT-Creation-Date:' "$new"); then
        rm "$new"
    else
        mv "$new" "$old"
    fi
}

# Merges the template $1 into each language's catalogue in folder $2, making any that is missing.
merge() {
    local pot=$1 dir=$2 lang
    for lang in "${languages[@]}"; do
        if [ ! -f "$dir/$lang.po" ]; then
            msginit --no-translator --locale="$lang.UTF-8" --input="$pot" \
                --output-file="$dir/$lang.po" 2>/dev/null
        fi
        msgmerge --quiet --update --backup=none --no-location "$dir/$lang.po" "$pot"
    done
}

xgettext --package-name=Kelmora --msgid-bugs-address=developers@kelmora.org \
    --copyright-holder="The Kelmora developers" --add-comments=Translators: --no-location \
    --from-code=UTF-8 \
    --keyword= --keyword=GenericName --keyword=Comment --keyword=Keywords \
    app/org.kelmora.Kelmora.desktop app/org.kelmora.Kelmora.metainfo.xml \
    --output=po/kelmora.pot.new
# The texts are plain ASCII, the translations are not.
sed -i 's/charset=CHARSET/charset=UTF-8/' po/kelmora.pot.new
keep_if_same po/kelmora.pot.new po/kelmora.pot
merge po/kelmora.pot po

mkdir -p po/man
# po4a's own front end rewrites every catalogue's date on each run; its extractor alone does not.
po4a-updatepo --format man --master app/Kelmora.6 --master-charset UTF-8 \
    --copyright-holder "The Kelmora developers" --package-name Kelmora \
    --msgid-bugs-address developers@kelmora.org --po po/man/kelmora-man.pot.raw \
    | { grep -v 'is deprecated' || true; }
# Without line numbers, a catalogue changes only when a text does.
msgcat --no-location po/man/kelmora-man.pot.raw --output-file=po/man/kelmora-man.pot.new
rm po/man/kelmora-man.pot.raw
keep_if_same po/man/kelmora-man.pot.new po/man/kelmora-man.pot
merge po/man/kelmora-man.pot po/man
