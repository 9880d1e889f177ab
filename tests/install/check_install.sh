#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kelmora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Usage: check_install.sh tree|deb BUILD_DIR
# tree: installs BUILD_DIR into a temporary prefix and checks what a desktop needs to list and
#       launch Kelmora; deb: builds the Debian package from a copy of the source tree
#       (KELMORA_SOURCE_DIR), runs lintian on it and checks its fields and contents.
set -euo pipefail
mode=$1
build=$2
id=${KELMORA_APP_ID:?set by the build}
read -ra sizes <<<"${KELMORA_ICON_SIZES:?set by the build}"
read -ra languages <<<"${KELMORA_LANGUAGES:?set by the build}"
source_dir=${KELMORA_SOURCE_DIR:?KELMORA_SOURCE_DIR names the source tree}
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")

work=$(mktemp -d "${TMPDIR:-/tmp}/kelmora-install.XXXXXX")
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# Checks an installed tree rooted at $1 (the prefix, e.g. /usr inside a package) with the
# program in $1/$2.
check_tree() {
    local root=$1 bindir=$2 exe=$1/$2/Kelmora
    local desktop=$root/share/applications/$id.desktop
    local metainfo=$root/share/metainfo/$id.metainfo.xml

    if [ -x "$exe" ] && file -L "$exe" | grep -q 'ELF.*executable'; then
        if ldd "$exe" | grep -q 'not found'; then
            fail "the installed executable misses libraries: $(ldd "$exe" | grep 'not found')"
        fi
        if readelf -d "$exe" | grep -E 'R(UN)?PATH' | grep -qF "$build"; then
            fail "the installed executable still looks for libraries in the build directory"
        fi
    else
        fail "no executable program at $bindir/Kelmora"
    fi

    if [ -f "$desktop" ]; then
        desktop-file-validate "$desktop" || fail "desktop-file-validate rejects $id.desktop"
        local exec icon categories
        exec=$(sed -n 's/^Exec=//p' "$desktop" | cut -d' ' -f1)
        icon=$(sed -n 's/^Icon=//p' "$desktop")
        categories=$(sed -n 's/^Categories=//p' "$desktop")
        [ -x "$root/$bindir/$exec" ] || fail "Exec=$exec is not an installed program in $bindir"
        [ "$icon" = "$id" ] || fail "Icon=$icon is not the installed icon name $id"
        for category in Game CardGame; do
            [[ ";$categories;" == *";$category;"* ]] || fail "Categories=$categories lacks $category"
        done
        for size in "${sizes[@]}"; do
            local png=$root/share/icons/hicolor/${size}x${size}/apps/$icon.png
            if [ ! -f "$png" ]; then
                fail "no ${size}x${size} icon named $icon"
            elif ! file "$png" | grep -q "PNG image data, $size x $size,"; then
                fail "$png is not a $size x $size PNG: $(file -b "$png")"
            fi
        done
    else
        fail "no desktop entry share/applications/$id.desktop"
    fi

    if [ -f "$metainfo" ]; then
        appstreamcli validate --no-net "$metainfo" || fail "appstreamcli rejects the metainfo"
        grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" \
            || fail "the metainfo does not launch $id.desktop"
        grep -q '<binary>Kelmora</binary>' "$metainfo" || fail "the metainfo provides no binary"
    else
        fail "no metainfo share/metainfo/$id.metainfo.xml"
    fi

    local page
    page=$(find "$root/share/man/man6" -name 'Kelmora.6*' 2>/dev/null | head -n 1 || true)
    if [ -n "$page" ]; then
        local warnings
        warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 \
            man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
        [ -z "$warnings" ] || fail "man --warnings on $(basename "$page"): $warnings"
    else
        fail "no manual page share/man/man6/Kelmora.6"
    fi

    check_translations "$root"
}

# Whether every message of the gettext catalogue $1 is translated.
complete() {
    local statistics
    statistics=$(LC_ALL=C msgfmt --statistics -o /dev/null "$1" 2>&1)
    [[ $statistics != *untranslated* && $statistics != *fuzzy* ]]
}

# Each language whose catalogue is complete names the program in its own words in the desktop
# entry and the metainfo, and has its manual page, in the tree rooted at $1.
check_translations() {
    local root=$1 lang checked=0
    local desktop=$root/share/applications/$id.desktop
    local metainfo=$root/share/metainfo/$id.metainfo.xml
    for lang in "${languages[@]}"; do
        if complete "$source_dir/po/$lang.po"; then
            checked=$((checked + 1))
            for key in GenericName Comment Keywords; do
                grep -q "^$key\[$lang\]=" "$desktop" || fail "$id.desktop has no $key[$lang]"
            done
            grep -q "<summary xml:lang=\"$lang\">" "$metainfo" \
                || fail "the metainfo has no summary in $lang"
        fi
        if complete "$source_dir/po/man/$lang.po"; then
            checked=$((checked + 1))
            local page
            page=$(find "$root/share/man/$lang/man6" -name 'Kelmora.6*' 2>/dev/null | head -n 1 || true)
            if [ -z "$page" ]; then
                fail "no manual page share/man/$lang/man6/Kelmora.6"
            elif zcat -f "$page" | grep -q 'pair every heart with a spade'; then
                fail "the manual page in $lang is still English"
            else
                local warnings
                warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 \
                    man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
                [ -z "$warnings" ] || fail "man --warnings on the page in $lang: $warnings"
            fi
        fi
    done
    # German is kept complete: the check cannot pass by finding nothing to look at.
    [ $checked -ge 1 ] || fail "no translated desktop entry or manual page to check"
}

# Copies the source tree at $1 to $2 as git sees it (tracked and new files, not what it ignores,
# such as build directories); without git, everything but the build directories.
copy_sources() {
    local from=$1 to=$2
    mkdir -p "$to"
    if git -C "$from" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
        (cd "$from" && git ls-files -z --cached --others --exclude-standard \
            | while IFS= read -r -d '' f; do
                if [ -e "$f" ] || [ -L "$f" ]; then printf '%s\0' "$f"; fi
            done \
            | tar --null --no-recursion -T - -cf -) | tar -xf - -C "$to"
    else
        tar -C "$from" --exclude=./build --exclude='./obj-*' -cf - . | tar -xf - -C "$to"
    fi
}

case $mode in
tree)
    cmake --install "$build" --prefix "$work/prefix" >"$work/install.log" \
        || { cat "$work/install.log"; fail "cmake --install failed"; exit 1; }
    check_tree "$work/prefix" bin
    # The tree as a whole: the component, its desktop entry and its icon must agree.
    appstreamcli validate-tree --no-net "$work/prefix" || fail "appstreamcli validate-tree"
    ;;
deb)
    # dpkg-buildpackage writes its results next to the tree it builds: a private copy keeps
    # them, and the build, out of the sources and away from any other run of this test.
    copy_sources "$source_dir" "$work/src/kelmora"
    # Source and binary: lintian then checks the source package too. nocheck: the suite this
    # test belongs to runs the unit tests itself; four jobs leave room for the tests beside it.
    (cd "$work/src/kelmora" && DEB_BUILD_OPTIONS="nocheck parallel=4" \
        dpkg-buildpackage -us -uc >"$work/build.log" 2>&1) \
        || { tail -n 60 "$work/build.log"; fail "dpkg-buildpackage failed"; exit 1; }
    changes=("$work"/src/*.changes)
    [ ${#changes[@]} -eq 1 ] && [ -f "${changes[0]}" ] || { fail "expected one .changes: ${changes[*]}"; exit 1; }
    lintian --info --display-info --fail-on error,warning "${changes[0]}" >"$work/lintian.log" 2>&1 \
        || fail "lintian: $(grep -E '^[EW]: ' "$work/lintian.log" || cat "$work/lintian.log")"
    grep -E '^[IP]: ' "$work/lintian.log" || true

    debs=("$work"/src/kelmora_*_"$(dpkg --print-architecture)".deb)
    [ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || { fail "expected one .deb: ${debs[*]}"; exit 1; }
    deb=${debs[0]}
    [ "$(dpkg-deb -f "$deb" Package)" = kelmora ] || fail "package name $(dpkg-deb -f "$deb" Package)"
    [ "$(dpkg-deb -f "$deb" Version)" = "$version" ] \
        || fail "package version $(dpkg-deb -f "$deb" Version), the project's is $version"
    depends=$(dpkg-deb -f "$deb" Depends)
    for lib in libqt6widgets6 libqt6gui6 libqt6core6 libc6; do
        grep -q "$lib" <<<"$depends" || fail "Depends lacks $lib: $depends"
    done
    recommends=$(dpkg-deb -f "$deb" Recommends)
    # A desktop without them would draw Chinese, Japanese and Korean as empty boxes, show Qt's
    # own texts in English, and run the game on Wayland only through its X11 layer.
    for package in fonts-noto-cjk qt6-translations-l10n qt6-wayland; do
        grep -q "$package" <<<"$recommends" || fail "Recommends lacks $package: $recommends"
    done
    dpkg-deb -x "$deb" "$work/root"
    [ ! -e "$work/root/usr/bin/Kelmora" ] || fail "the package puts the game in /usr/bin"
    check_tree "$work/root/usr" games
    ;;
*)
    echo "usage: $0 tree|deb BUILD_DIR" >&2
    exit 2
    ;;
esac

if [ $failures -ne 0 ]; then
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "install $mode: all checks passed"
