#!/usr/bin/env bash
# Installs with apt-get whatever the build, the tests and the program need and the machine lacks.
set -euo pipefail
paquets=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-multimedia-dev
         libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth fonts-liberation imagemagick
         desktop-file-utils qt6-translations-l10n)
manquants=()
for p in "${paquets[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || manquants+=("$p")
done
[ ${#manquants[@]} -eq 0 ] && exit 0
echo "Installation de : ${manquants[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${manquants[@]}"
