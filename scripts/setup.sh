#!/usr/bin/env bash
# Installs the Debian packages that the build needs. As root it runs apt-get; otherwise it prints
# the line to run and stops, so a developer is never surprised by sudo.
set -euo pipefail
# clang and its runtimes (libFuzzer, ASan, UBSan) build the fuzz targets; curl and stb back the
# network and image code.
packages=(cmake g++ make pkg-config libsqlite3-dev nlohmann-json3-dev libgtest-dev libbenchmark-dev
  clang libclang-rt-14-dev libcurl4-openssl-dev libstb-dev)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
if [ "$(id -u)" -ne 0 ]; then
  echo "storypick needs these packages; run:" >&2
  echo "  sudo apt-get update && sudo apt-get install -y ${missing[*]}" >&2
  exit 1
fi
apt-get update -qq
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
