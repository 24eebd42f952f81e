# Shared by ./play and ./check; sourced with the project's root as the working folder.

# install_packages play|check: installs what packages.txt lists and this machine lacks.
install_packages() {
    local last='$' missing=() package sudo=()
    [ "$1" = play ] && last='/^# \[check\]/'
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian: make sure that what packages.txt lists is installed." >&2
        return
    fi
    for package in $(sed -n "1,${last}p" packages.txt | grep -v '^#'); do
        [ "$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    echo "Installing ${missing[*]}"
    [ "$(id -u)" = 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    [ -f "build/$preset/build.ninja" ] || cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset" ${1:+--target "$@"}
}

# wait_for_line FILE PATTERN PID: waits up to a minute for a running program to print a line.
wait_for_line() {
    for _ in $(seq 600); do
        grep -qsE "$2" "$1" && return 0
        kill -0 "$3" 2>/dev/null || break
        sleep 0.1
    done
    grep -qsE "$2" "$1"
}
