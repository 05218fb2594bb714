#!/usr/bin/env bash
# Installs the build into a scratch root and checks what a family's machine gets: the layout,
# the desktop entry and AppStream data as the desktop's validators see them, the version and
# help texts, and the installed program reading its installed course.
#   check-install.sh BUILD-FOLDER VERSION
set -euo pipefail
BUILD=$1
VERSION=$2
HERE=$(cd "$(dirname "$0")" && pwd)
source "$HERE/installed-course.sh"

DESTDIR="$SCRATCH/root" cmake --install "$BUILD" --prefix /usr >/dev/null
PREFIX=$SCRATCH/root/usr

for file in bin/kovra share/kovra/continut/profesor share/applications/ro.kovra.desktop \
  share/metainfo/ro.kovra.metainfo.xml share/icons/hicolor/scalable/apps/ro.kovra.svg; do
  [[ -e $PREFIX/$file ]] || fail "not installed: $file"
done
[[ -x $PREFIX/bin/kovra ]] || fail "bin/kovra is not executable"
for size in 16 24 32 48 64 128 256 512; do
  png=$PREFIX/share/icons/hicolor/${size}x${size}/apps/ro.kovra.png
  [[ -f $png ]] || fail "no ${size} px icon"
  # Width and height are the big-endian words at bytes 16 and 20 of a PNG.
  read -r w h < <(od -An -tu4 --endian=big -j16 -N8 "$png")
  [[ $w == "$size" && $h == "$size" ]] || fail "the ${size} px icon is ${w}×${h}"
done

desktop-file-validate "$PREFIX/share/applications/ro.kovra.desktop"
grep -qx 'StartupWMClass=ro.kovra' "$PREFIX/share/applications/ro.kovra.desktop" ||
  fail "the desktop entry's window class is not the application id"
# The application id ro.kovra has two parts (it also names the data folder, so it stays);
# AppStream would like three, and says so as a warning that is let through here, alone.
appstreamcli validate --no-net --override=cid-desktopapp-is-not-rdns=info \
  "$PREFIX/share/metainfo/ro.kovra.metainfo.xml" >&2 || fail "AppStream metadata not valid"
grep -q "<release version=\"$VERSION\"" "$PREFIX/share/metainfo/ro.kovra.metainfo.xml" ||
  fail "the AppStream release is not version $VERSION"

[[ $("$PREFIX/bin/kovra" --version) == "Kovra $VERSION" ]] || fail "kovra --version"
help=$("$PREFIX/bin/kovra" --help)
[[ $help == *--invoke* && $help == *KOVRA_CONTINUT* ]] || fail "kovra --help: $help"

check_installed_course "$PREFIX" "$SOURCE/continut"
echo "installed tree under $PREFIX: ok"
