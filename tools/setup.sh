# shellcheck shell=bash
# What ./run, ./test and ./bench share. Sourcing it enters the source folder and installs the missing packages.

set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

JOBS=${JOBS:-$(nproc)}

packages=(
    g++ cmake ninja-build ccache mold python3 clang-format
    qt6-base-dev qt6-svg-dev qt6-qpa-plugins libgl-dev fonts-noto-core
    libpq-dev postgresql-15 postgresql-15-plpgsql-check
    libboost-dev libboost-context-dev libfmt-dev libgtest-dev libgmock-dev
)

fail() {
    echo "$0: $*" >&2
    exit 1
}

install_missing_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "$0: this is not Debian, so the counterparts of these must be installed: ${packages[*]}" >&2
        return
    fi

    local installed package missing=() as_root=()
    installed=$(dpkg-query --show --showformat '${Package} ${db:Status-Status}\n' "${packages[@]}" 2>/dev/null || true)
    for package in "${packages[@]}"; do
        [[ $'\n'$installed == *$'\n'"$package installed"* ]] || missing+=("$package")
    done
    ((${#missing[@]} > 0)) || return 0

    if ((EUID != 0)); then
        command -v sudo >/dev/null || fail "packages are missing. As root, run: apt-get install ${missing[*]}"
        as_root=(sudo)
    fi
    echo "Installing ${missing[*]}" >&2
    # The server's package would create and start a system-wide cluster, which nothing here uses.
    # shellcheck disable=SC2016
    "${as_root[@]}" sh -ec '
        no_cluster=/etc/postgresql-common/createcluster.d/stkbas.conf
        trap "rm -f $no_cluster" EXIT
        trap "exit 1" HUP INT TERM
        mkdir -p "${no_cluster%/*}"
        echo "create_main_cluster = false" >$no_cluster
        apt-get update
        DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends "$@"
    ' install "${missing[@]}" >&2 || fail "these packages could not be installed: ${missing[*]}"
}

# build PRESET TARGET: leaves the preset's build folder in $build_folder, and the standard output to the caller.
build() {
    build_folder=build
    [[ $1 == default ]] || build_folder=build-$1
    [[ -f $build_folder/build.ninja ]] || cmake --preset "$1" >&2
    cmake --build --preset "$1" --parallel "$JOBS" --target "$2" >&2
}

install_missing_packages
