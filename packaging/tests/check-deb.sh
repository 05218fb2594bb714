#!/usr/bin/env bash
# Builds the Debian package of the build folder in a scratch folder, checks its control data
# (the run-time libraries and players it needs, no development package) and its files, unpacks
# it into a scratch root and checks the unpacked program reads the course installed with it.
#   check-deb.sh BUILD-FOLDER VERSION
set -euo pipefail
BUILD=$1
VERSION=$2
HERE=$(cd "$(dirname "$0")" && pwd)
source "$HERE/installed-course.sh"

cpack -G DEB --config "$BUILD/CPackConfig.cmake" -B "$SCRATCH/pachet" >/dev/null
debs=("$SCRATCH"/pachet/kovra_"$VERSION"_*.deb)
[[ -f ${debs[0]} ]] || fail "no kovra_${VERSION}_*.deb was built"
deb=${debs[0]}

depends=$(dpkg-deb -f "$deb" Depends)
for needed in libwebkit2gtk-4.1-0 libgtk-3-0 libsqlite3-0 libcurl4 gstreamer1.0-plugins-base \
  gstreamer1.0-plugins-good; do
  [[ ", $depends," =~ ,\ $needed[\ ,] ]] || fail "Depends lacks $needed: $depends"
done
[[ ! ", $depends," =~ -dev[\ ,] ]] || fail "Depends names a development package: $depends"
[[ $(dpkg-deb -f "$deb" Version) == "$VERSION" ]] || fail "package version"

contents=$(dpkg-deb -c "$deb")
for file in ./usr/bin/kovra ./usr/share/applications/ro.kovra.desktop \
  ./usr/share/metainfo/ro.kovra.metainfo.xml ./usr/share/icons/hicolor/scalable/apps/ro.kovra.svg \
  ./usr/share/kovra/continut/profesor/; do
  grep -q " $file\$" <<<"$contents" || fail "the package lacks $file"
done

dpkg -x "$deb" "$SCRATCH/root"
check_installed_course "$SCRATCH/root/usr" "$SOURCE/continut"
echo "package $(basename "$deb"): ok"
