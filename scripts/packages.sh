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
# dependencies, its flags, its check), and what its tests need, listed with the tools
# they bring in tests/tools.list.
BUILD_PACKAGES=(cmake g++ make qt6-base-dev qt6-svg-dev qt6-tools-dev qt6-l10n-tools gettext fonts-liberation)
PACKAGE_PACKAGES=(dpkg-dev file lintian)
mapfile -t TEST_PACKAGES < <(awk '/^[a-z]/ { print $3 }' "$(dirname "${BASH_SOURCE[0]}")/../tests/tools.list" | sort -u)
