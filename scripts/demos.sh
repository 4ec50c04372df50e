#!/usr/bin/env bash
# Installs what is missing and builds the demo windows alone, without the
# test suites, into the build folder the other commands use.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/install-deps.sh"
GLYPHARY_BUILD_TARGETS=demos bash "$root/scripts/build.sh" -DGLYPHARY_TESTS=ON
