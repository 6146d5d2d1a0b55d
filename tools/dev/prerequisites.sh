#!/usr/bin/env bash
# Installs what building and testing need on Debian 12. Safe to run again:
# apt-get runs only when a package is missing.
set -eu
packages=(
  build-essential cmake ninja-build clang libclang-rt-14-dev clang-format
  googletest libgtest-dev libbenchmark-dev valgrind
  mingw-w64 g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix
  wine64 wine wixl msitools 7zip lzma-dev libssl-dev
  xvfb x11-utils imagemagick fonts-dejavu-core fonts-wine fontforge-nox
  locales
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo=""; [ "$(id -u)" -eq 0 ] || sudo=sudo
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
fi
