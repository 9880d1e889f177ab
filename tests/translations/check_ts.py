#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Kelmora developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Checks the program's Qt Linguist catalogues.

check_ts.py current LUPDATE SOURCE_DIR DIR...
    a run of lupdate over the layer folders DIR... changes no .ts file.
check_ts.py finished [--pending] SOURCE_DIR CODE...
    there is a kelmora_CODE.ts for each CODE and no other, and every message in each is
    translated: none unfinished or vanished, no empty text, the same placeholders as the
    source, every plural form filled, and the layout direction named. With --pending,
    unfinished messages alone make the check skipped (exit 77) rather than failed.
"""

import difflib
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

# The options the build's lupdate uses (puzzle/CMakeLists.txt).
LUPDATE_OPTIONS = ["-no-obsolete", "-locations", "none"]
RIGHT_TO_LEFT = {"ar", "he"}
PLACEHOLDER = re.compile(r"%(?:n|L?[1-9][0-9]?)")


def current(lupdate, source, dirs):
    translations = pathlib.Path(source, "translations")
    with tempfile.TemporaryDirectory() as work:
        copies = []
        for ts in sorted(translations.glob("kelmora_*.ts")):
            copies.append(shutil.copy(ts, work))
        subprocess.run([lupdate, "-silent", *LUPDATE_OPTIONS, "-I", source,
                        *[str(pathlib.Path(source, d)) for d in dirs], "-ts", *copies],
                       check=True)
        stale = 0
        for copy in copies:
            before = pathlib.Path(translations, pathlib.Path(copy).name).read_text().splitlines()
            after = pathlib.Path(copy).read_text().splitlines()
            if before != after:
                stale += 1
                sys.stdout.writelines(line + "\n" for line in difflib.unified_diff(
                    before, after, "translations/" + pathlib.Path(copy).name, "after lupdate",
                    lineterm="", n=1))
    if stale:
        print(f"FAIL: {stale} catalogues are behind the sources; run "
              "`cmake --build --preset debug --target update_translations`")
        return 1
    return 0


def placeholders(text):
    return sorted(set(PLACEHOLDER.findall(text or "")))


def finished(source, codes, pending):
    translations = pathlib.Path(source, "translations")
    present = {p.name[len("kelmora_"):-len(".ts")] for p in translations.glob("kelmora_*.ts")}
    errors, unfinished = [], {}
    for code in sorted(present ^ set(codes)):
        errors.append(f"kelmora_{code}.ts: " + ("missing" if code in codes else "not a language"
                                                 " of the program"))
    for code in codes:
        path = translations / f"kelmora_{code}.ts"
        if not path.exists():
            continue
        for context in ET.parse(path).getroot().iter("context"):
            name = context.findtext("name")
            for message in context.iter("message"):
                src = message.findtext("source")
                if not src:
                    continue  # a context comment for the translator
                where = f"kelmora_{code}.ts: {name}: {src!r}"
                translation = message.find("translation")
                kind = translation.get("type")
                if kind == "unfinished":
                    unfinished[code] = unfinished.get(code, 0) + 1
                    continue
                if kind in ("vanished", "obsolete"):
                    errors.append(f"{where}: {kind}")
                    continue
                forms = ([f.text for f in translation.iter("numerusform")]
                         if message.get("numerus") == "yes" else [translation.text])
                if not forms or any(not f or not f.strip() for f in forms):
                    errors.append(f"{where}: empty translation")
                    continue
                wanted = set(placeholders(src))
                # A plural form may say "one" in place of the number, but not lose the rest.
                spared = {"%n"} if len(forms) > 1 else set()
                for form in forms:
                    got = set(placeholders(form))
                    if not wanted - spared <= got <= wanted:
                        errors.append(f"{where}: placeholders {sorted(got)} in {form!r}, "
                                      f"the source has {sorted(wanted)}")
                if src == "QT_LAYOUT_DIRECTION":
                    direction = "RTL" if code in RIGHT_TO_LEFT else "LTR"
                    if forms[0] != direction:
                        errors.append(f"{where}: must be {direction}")
    for error in errors:
        print("FAIL:", error)
    for code, count in unfinished.items():
        print(f"{'PENDING' if pending else 'FAIL'}: kelmora_{code}.ts: {count} unfinished")
    if errors:
        return 1
    if unfinished:
        return 77 if pending else 1
    return 0


def main(argv):
    if argv[1] == "current":
        return current(argv[2], argv[3], argv[4:])
    pending = argv[2] == "--pending"
    rest = argv[3:] if pending else argv[2:]
    return finished(rest[0], rest[1:], pending)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
