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
    # Through env: sudo drops the caller's environment, and debconf would then try a dialog.
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
    # A first install takes minutes: apt's status, a line at every tenth of each stage.
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
        -o APT::Status-Fd=3 "${missing[@]}" 3>&1 >/dev/null \
        | awk -F: '/^(dlstatus|pmstatus)/ {
              stage = $1 == "dlstatus" ? "downloading" : "installing"
              tenth = int($3 / 10) * 10
              if (stage != shown || tenth != last) { printf "  %s: %d%%\n", stage, tenth; shown = stage; last = tenth }
              fflush()
          }' >&2
    # Whether or not the caller fails on a failed pipe, apt's own failure is the answer.
    return "${PIPESTATUS[0]}"
}

# packages ROLE...: the packages packaging/packages.list gives for the roles.
packages() {
    local roles=" $* "
    awk -v roles="$roles" '/^[a-z]/ && index(roles, " " $1 " ") { print $2 }' \
        "$(dirname "${BASH_SOURCE[0]}")/../packaging/packages.list"
}

# What building the game needs, what playing it from the source needs on top, what the
# developers' builds use on top, what building
# its Debian package needs on top, what the benchmarks need, and what its tests need, listed
# with the tools they bring in tests/tools.list.
mapfile -t BUILD_PACKAGES < <(packages toolchain build)
mapfile -t PLAY_PACKAGES < <(packages play)
mapfile -t DEVELOP_PACKAGES < <(packages develop)
mapfile -t PACKAGE_PACKAGES < <(packages package)
mapfile -t BENCH_PACKAGES < <(packages bench)
mapfile -t TEST_PACKAGES < <(awk '/^[a-z]/ { print $3 }' "$(dirname "${BASH_SOURCE[0]}")/../tests/tools.list" | sort -u)
