#!/usr/bin/env bash
# Installs what is missing, builds, and starts Kavelori. Options go to the game (see --help).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
"$here/scripts/install-packages.sh"
"$here/scripts/build.sh"
exec "${KV_BUILD_DIR:-$here/build}/kavelori" "$@"
