#!/usr/bin/env bash
# Configures and builds into build/ (or $GLYPHARY_BUILD_DIR). Extra arguments go to CMake
# (without any, a folder configured already is only built);
# GLYPHARY_BUILD_TARGETS, when set, names the only targets built (blank-separated);
# CMAKE_BUILD_PARALLEL_LEVEL, when set, the number of compile jobs (else one a core).
# Compiles through ccache when it is installed. Paths are hashed relative to the
# source root, so a clone in another folder still finds what an earlier build cached.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${GLYPHARY_BUILD_DIR:-$root/build}"
launcher=()
if command -v ccache >/dev/null; then
  export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$root}"
  # Debug info would otherwise tie every cached object to the clone's folder.
  export CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-1}"
  # Lets ccache cache the sources compiled with a precompiled header (the test suites).
  export CCACHE_SLOPPINESS="${CCACHE_SLOPPINESS:-pch_defines,time_macros}"
  launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
# A folder set up already is configured again only when given options: Ninja
# runs CMake itself when a CMake file, or a folder it globs, has changed.
if [ $# -gt 0 ] || [ ! -f "$build/build.ninja" ]; then
  cmake -S "$root" -B "$build" -G Ninja "${launcher[@]}" "$@"
fi
targets=()
for target in ${GLYPHARY_BUILD_TARGETS:-}; do targets+=(--target "$target"); done
cmake --build "$build" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" "${targets[@]}"
