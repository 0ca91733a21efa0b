# Installs the Debian packages given as arguments that are not installed yet.
# Sourced by the other scripts; does nothing when all are present.
ensure_packages() {
    local missing=()
    local package
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$package")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0

    echo "Installing ${missing[*]}" >&2
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

# What building the game needs, what building its Debian package needs on top (its
# dependencies, its flags, its check), and what its tests need.
BUILD_PACKAGES=(cmake g++ make qt6-base-dev qt6-svg-dev fonts-liberation)
PACKAGE_PACKAGES=(dpkg-dev file lintian)
TEST_PACKAGES=(libgtest-dev libbenchmark-dev xvfb xauth xdotool x11-utils x11-xkb-utils x11-xserver-utils openbox
    libx11-dev libxtst-dev python3-xlib orca speech-dispatcher imagemagick desktop-file-utils valgrind
    dbus python3-pyatspi at-spi2-core appstream man-db weston qt6-wayland "${PACKAGE_PACKAGES[@]}")
