#!/usr/bin/env bash
# Usage: check_install.sh tree|deb BUILD_DIR
# tree: installs BUILD_DIR into a temporary prefix and checks what a desktop needs to list and
#       launch Kelmora; deb: builds the Debian package and checks its fields and contents.
set -euo pipefail
mode=$1
build=$2
id=${KELMORA_APP_ID:?set by the build}
read -ra sizes <<<"${KELMORA_ICON_SIZES:?set by the build}"

work=$(mktemp -d "${TMPDIR:-/tmp}/kelmora-install.XXXXXX")
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# Checks an installed tree rooted at $1 (the prefix, e.g. /usr inside a package).
check_tree() {
    local root=$1 exe=$1/bin/Kelmora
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
        fail "no executable program at bin/Kelmora"
    fi

    if [ -f "$desktop" ]; then
        desktop-file-validate "$desktop" || fail "desktop-file-validate rejects $id.desktop"
        local exec icon categories
        exec=$(sed -n 's/^Exec=//p' "$desktop" | cut -d' ' -f1)
        icon=$(sed -n 's/^Icon=//p' "$desktop")
        categories=$(sed -n 's/^Categories=//p' "$desktop")
        [ -x "$root/bin/$exec" ] || fail "Exec=$exec is not an installed program"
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
}

case $mode in
tree)
    cmake --install "$build" --prefix "$work/prefix" >"$work/install.log" \
        || { cat "$work/install.log"; fail "cmake --install failed"; exit 1; }
    check_tree "$work/prefix"
    # The tree as a whole: the component, its desktop entry and its icon must agree.
    appstreamcli validate-tree --no-net "$work/prefix" || fail "appstreamcli validate-tree"
    ;;
deb)
    (cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/pkg" >cpack.log) \
        || { cat "$work/cpack.log"; fail "cpack failed"; exit 1; }
    debs=("$work"/pkg/*.deb)
    [ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || { fail "expected one .deb: ${debs[*]}"; exit 1; }
    deb=${debs[0]}
    [ "$(dpkg-deb -f "$deb" Package)" = kelmora ] || fail "package name $(dpkg-deb -f "$deb" Package)"
    [ "$(dpkg-deb -f "$deb" Version)" = 1.0.0 ] || fail "version $(dpkg-deb -f "$deb" Version)"
    [ "$(dpkg-deb -f "$deb" Maintainer)" = "The Kelmora developers" ] \
        || fail "maintainer $(dpkg-deb -f "$deb" Maintainer)"
    depends=$(dpkg-deb -f "$deb" Depends)
    for lib in libqt6widgets6 libqt6gui6 libqt6core6 libc6; do
        grep -q "$lib" <<<"$depends" || fail "Depends lacks $lib: $depends"
    done
    dpkg-deb -x "$deb" "$work/root"
    check_tree "$work/root/usr"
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
