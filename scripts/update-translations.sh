#!/usr/bin/env bash
# Brings translations/quillory_*.ts up to the texts of the sources (new texts come in unfinished,
# texts no longer in the sources go). The test command fails while a .ts lags behind the sources.
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
for ts in translations/quillory_*.ts; do
  "$lupdate" -I src -locations none -no-obsolete -source-language ja \
    -target-language "$(basename "$ts" .ts | sed 's/^quillory_//')" src tools -ts "$ts"
done
