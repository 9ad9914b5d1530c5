#!/usr/bin/env bash
# Builds Quillory for release in build-package/ and makes the Debian package
# quillory_<version>_<arch>.deb in this folder, then checks it with lintian and the desktop's
# software catalogue entry with appstreamcli and desktop-file-validate.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake -S . -B build-package -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr >/dev/null
cmake --build build-package
rm -f build-package/quillory_*.deb
(cd build-package && cpack -G DEB)

package=$(ls build-package/quillory_*.deb)
mv -f "$package" .
package=$(basename "$package")

appstreamcli validate --no-net packaging/*.metainfo.xml
desktop-file-validate assets/desktop/quillory.desktop
lintian --fail-on error "$package"

echo
echo "Made $package. Install it with:"
echo "  sudo apt install ./$package"
