#!/usr/bin/env bash
# Installs the Debian packages the build, the program and the tests need.
# Runs apt-get update only when something is missing.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config ccache
  qt6-base-dev qt6-image-formats-plugins libqt6svg6
  libagg-dev libopenjp2-7-dev libgif-dev libpng-dev libtiff-dev libstb-dev libsqlite3-dev sqlite3
  libgtest-dev libgmock-dev libbenchmark-dev libtsan2
  icnsutils imagemagick fonts-wine fonts-dejavu-core locales-all
  xvfb xauth openbox xdotool x11-utils libxcb-damage0-dev dbus-daemon
)

# One query for them all: two processes a package took seconds on a loaded
# machine. Packages dpkg has never heard of are left out of its answer.
installed=" $({ dpkg-query -W -f='${Package} ${Status}\n' "${packages[@]}" 2>/dev/null || true; } |
  sed -n 's/ install ok installed$//p' | tr '\n' ' ')"
missing=()
for p in "${packages[@]}"; do
  [[ "$installed" == *" $p "* ]] || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -q
  $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
