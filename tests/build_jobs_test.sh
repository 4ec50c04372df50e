#!/usr/bin/env bash
# scripts/build.sh compiles as many jobs at a time as CMAKE_BUILD_PARALLEL_LEVEL
# says, else one a core. A stand-in cmake records what it is asked to do, so
# nothing is configured or compiled.
#   build_jobs_test.sh SOURCE_ROOT
set -uo pipefail
root="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin"
cat > "$work/bin/cmake" <<'STUB'
#!/usr/bin/env bash
[ "$1" = "--build" ] && echo "$*" >> "$CMAKE_CALLS"
exit 0
STUB
chmod +x "$work/bin/cmake"
export PATH="$work/bin:$PATH" CMAKE_CALLS="$work/calls"
failures=0

# Runs build.sh with the job limit given (empty: unset) and checks the jobs
# it asked for.
expect_jobs() {
  local limit="$1" expected="$2"
  : > "$CMAKE_CALLS"
  if [ -n "$limit" ]; then
    CMAKE_BUILD_PARALLEL_LEVEL="$limit" GLYPHARY_BUILD_DIR="$work/build" bash "$root/scripts/build.sh" >/dev/null
  else
    (unset CMAKE_BUILD_PARALLEL_LEVEL; GLYPHARY_BUILD_DIR="$work/build" bash "$root/scripts/build.sh" >/dev/null)
  fi
  if ! grep -q -- "--parallel $expected\b" "$CMAKE_CALLS"; then
    echo "FAILED: limit '${limit}' built with: $(cat "$CMAKE_CALLS"), not $expected jobs" >&2
    failures=$((failures + 1))
  fi
}

cores="$(nproc)"
expect_jobs 1 1
expect_jobs 3 3
expect_jobs "" "$cores"
[ "$failures" -eq 0 ]
