#!/usr/bin/env bash
# Makes the Debian package build-release/carteo_VERSION_ARCH.deb from a Release build and checks
# it: the desktop entry and the AppStream metainfo it installs must validate. As root, it then
# installs the package, runs the installed program (its version, the bundled sample as a PDF) and
# removes the package again.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh dpkg-dev desktop-file-utils appstream file
# The package holds the program alone, so only the program is built; without the install rule's
# dependency on "all", cpack does not build the tests first.
scripts/build.sh build-release -DCMAKE_BUILD_TYPE=Release -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON \
  -- carteo
rm -f build-release/carteo_*.deb
(cd build-release && cpack -G DEB >/dev/null)
debs=(build-release/carteo_*.deb)
deb=${debs[0]}
version=$(dpkg-deb -f "$deb" Version)
echo "Made $deb"

work=$(mktemp -d)
installed=
cleanup() {
  if [ -n "$installed" ]; then apt-get remove -y -qq carteo >/dev/null; fi
  rm -rf "$work"
}
fail() {
  echo "package.sh: $*" >&2
  exit 1
}
trap cleanup EXIT

dpkg-deb -x "$deb" "$work/root"
desktop-file-validate "$work/root/usr/share/applications/carteo.desktop"
for metainfo in "$work"/root/usr/share/metainfo/*.xml; do
  appstreamcli validate --no-net "$metainfo"
done
# The metainfo's launchable names the desktop entry the package installs.
appstreamcli validate-tree --no-net "$work/root"

if [ "$(id -u)" -ne 0 ]; then
  echo "Not root: $deb is made and checked, not installed." >&2
  exit 0
fi
if dpkg-query -W -f='${Status}' carteo 2>/dev/null | grep -q 'install ok installed'; then
  echo "carteo is installed already: $deb is made and checked, not installed." >&2
  exit 0
fi
export DEBIAN_FRONTEND=noninteractive
installed=yes
apt-get install -y -qq "./$deb" >/dev/null
shown=$(/usr/bin/carteo --version)
[ "$shown" = "carteo $version" ] || fail "/usr/bin/carteo --version printed \"$shown\""
# The installed program prints the bundled sample contacts from a folder of their own, with a
# profile of its own.
mkdir -p "$work/sample" "$work/home"
mkdir -m 700 "$work/runtime"
cp samples/CarteoSavedQSOCache.bin "$work/sample/"
(cd "$work/sample" &&
  env -u XDG_CONFIG_HOME -u XDG_DATA_HOME HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" \
    QT_QPA_PLATFORM=offscreen /usr/bin/carteo --export-pdf sample.pdf)
file -b "$work/sample/sample.pdf" | grep -q '^PDF document' ||
  fail "/usr/bin/carteo --export-pdf wrote no PDF"
apt-get remove -y -qq carteo >/dev/null
installed=
echo "Installed $deb, ran /usr/bin/carteo --version and --export-pdf, removed it again."
