#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Kelmora developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Checks the program's Qt Linguist catalogues.

check_ts.py current LUPDATE SOURCE_DIR DIR...
    a run of lupdate over the layer folders DIR... changes no .ts file, and a run of
    scripts/update-po.sh changes nothing in po/.
check_ts.py finished [--pending] SOURCE_DIR CODE...
    there is a kelmora_CODE.ts for each CODE and no other, and every message in each is
    translated: none unfinished or vanished, no empty text, the same placeholders as the
    source, every plural form filled, and the layout direction named. So are the gettext
    catalogues po/CODE.po and po/man/CODE.po (msgfmt --check, nothing untranslated or fuzzy).
    With --pending, unfinished messages alone make the check skipped (exit 77) rather than
    failed.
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
    with tempfile.TemporaryDirectory() as work:
        # The gettext side, on a copy of what the script reads and writes.
        for name in ("app/org.kelmora.Kelmora.desktop", "app/org.kelmora.Kelmora.metainfo.xml",
                     "app/Kelmora.6"):
            pathlib.Path(work, name).parent.mkdir(parents=True, exist_ok=True)
            shutil.copy(pathlib.Path(source, name), pathlib.Path(work, name))
        shutil.copytree(pathlib.Path(source, "po"), pathlib.Path(work, "po"))
        subprocess.run(["bash", str(pathlib.Path(source, "scripts/update-po.sh")), work],
                       check=True)
        for after in sorted(pathlib.Path(work, "po").rglob("*.po*")):
            name = after.relative_to(work)
            before = pathlib.Path(source, name)
            old = before.read_text().splitlines() if before.exists() else []
            new = after.read_text().splitlines()
            if old != new:
                stale += 1
                sys.stdout.writelines(line + "\n" for line in difflib.unified_diff(
                    old, new, str(name), "after update-po.sh", lineterm="", n=1))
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
        for po in (pathlib.Path(source, "po", f"{code}.po"),
                   pathlib.Path(source, "po", "man", f"{code}.po")):
            name = str(po.relative_to(source))
            if not po.exists():
                errors.append(f"{name}: missing")
                continue
            run = subprocess.run(["msgfmt", "--check", "--statistics", "-o", "/dev/null",
                                  str(po)], capture_output=True, text=True,
                                 env={"LC_ALL": "C", "PATH": "/usr/bin:/bin"})
            if run.returncode != 0:
                errors.append(f"{name}: {run.stderr.strip()}")
            elif "untranslated" in run.stderr or "fuzzy" in run.stderr:
                unfinished[name] = run.stderr.strip()
    for error in errors:
        print("FAIL:", error)
    for name, count in unfinished.items():
        if isinstance(count, int):
            name, count = f"translations/kelmora_{name}.ts", f"{count} unfinished"
        print(f"{'PENDING' if pending else 'FAIL'}: {name}: {count}")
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
