# shellcheck shell=bash
# Shared by the scripts beside it.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Installs those of scripts/packages that are missing. Other systems than Debian's are left to their owners.
install_packages() {
    command -v dpkg-query >/dev/null || return 0
    local package missing=() sudo=()
    while read -r package; do
        [[ $(dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null) =~ (^|$'\n')installed ]] ||
            missing+=("$package")
    done < <(grep -vE '^(#|$)' "$root/scripts/packages")
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}"
    ((EUID == 0)) || sudo=(sudo)
    "${sudo[@]}" apt-get update
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() (
    local preset=$1
    shift
    install_packages
    cd "$root"
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset" ${1:+--target "$@"}
)
