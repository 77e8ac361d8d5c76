#!/usr/bin/env bash
# Installs the Debian packages that building and testing need, only those that
# are missing. Called by ./run and ./test; run it alone to prepare a machine.
set -euo pipefail

packages=(cmake ninja-build g++ qt6-base-dev qt6-multimedia-dev libgl-dev libxcb1-dev libx11-dev
          libgtest-dev qt6-translations-l10n libbenchmark-dev
          qt6-wayland  # the windows natively on Wayland, where no X server is offered
          # For the tests: a real X server with window managers (dbus-run-session gives
          # mutter and xfwm4 a bus of their own; mutter composites with Mesa's software
          # GL), another program's window, desktop themes (qt6ct; GNOME's GTK theme with
          # Adwaita's dark variant).
          xvfb x11-utils xdotool metacity openbox mutter xfwm4 dbus-daemon libgl1-mesa-dri xterm
          qt6ct qt6-gtk-platformtheme gnome-themes-extra)
if [ "${1:-}" = "--ci" ]; then
  # The checks CI runs besides the tests, and the installed desktop entry's check.
  packages+=(clang-format clang-tidy git desktop-file-utils)
  # The sans face of GNOME's and KDE's desktops, so the tests also run as on a
  # player's desktop; they pass with and without it.
  packages+=(fonts-noto-core)
fi

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null 2>&1; then
    sudo=(sudo)
  else
    echo "These packages are missing and installing them needs root: ${missing[*]}" >&2
    exit 1
  fi
fi
"${sudo[@]}" apt-get update -q
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
