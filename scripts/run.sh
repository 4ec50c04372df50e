#!/usr/bin/env bash
# Installs what is missing, builds the program, and starts it. A build folder
# that the test or demo command set up keeps its options: turning the tests
# off there would only drop the suites and demos from the build.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${GLYPHARY_BUILD_DIR:-$root/build}"
bash "$root/scripts/install-deps.sh"
options=()
[ -f "$build/CMakeCache.txt" ] || options=(-DGLYPHARY_TESTS=OFF)
GLYPHARY_BUILD_TARGETS=glyphary bash "$root/scripts/build.sh" "${options[@]}"
exec "$build/app/glyphary" "$@"
