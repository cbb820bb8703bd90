# Shared by the project's scripts, which source it. Sets $root and leaves the working directory alone.
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# install_packages NAME...: installs those that are missing.
install_packages() {
    local package name status missing=() as_root=()
    local -A installed=()
    # One query for all: this runs at every launch.
    while read -r name status; do
        [[ $status == installed ]] && installed[$name]=1
    done < <(dpkg-query -W -f='${Package} ${db:Status-Status}\n' "$@" 2>/dev/null)
    for package in "$@"; do
        [[ -n ${installed[$package]-} ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    echo "Installing missing Debian packages: ${missing[*]}" >&2
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# build PRESET [TARGET...]: installs what the project needs, then builds the targets (all of them by default).
build() {
    local preset=$1
    shift
    install_packages $(sed 's/#.*//' "$root/tools/packages.txt")
    [[ -f $root/build/$preset/build.ninja ]] || cmake -S "$root" --preset "$preset" >&2
    cmake --build "$root/build/$preset" ${1:+--target "$@"} >&2
}

# build_quietly PRESET TARGET...: the same, saying nothing when all is up to date and one line while it builds. What
# the tools said is in build/PRESET/last-build.log, and shown when they fail.
build_quietly() {
    local preset=$1 folder=$root/build/$1 log=$root/build/$1/last-build.log line
    shift
    install_packages $(sed 's/#.*//' "$root/tools/packages.txt")
    if [[ -f $folder/build.ninja ]] && ninja -C "$folder" -n "$@" 2>/dev/null | grep -q '^ninja: no work to do'; then
        return 0
    fi
    mkdir -p "$folder"
    local tty=false
    [[ -t 2 ]] && tty=true
    $tty || echo "Building $* in build/$preset..." >&2
    {
        [[ -f $folder/build.ninja ]] || cmake -S "$root" --preset "$preset"
        NINJA_STATUS='[%f/%t] ' cmake --build "$folder" --target "$@"
    } >"$log" 2>&1 &
    local builder=$!
    if $tty; then
        # The step counter of the build, on one line.
        while kill -0 "$builder" 2>/dev/null; do
            line=$(grep -o '^\[[0-9]*/[0-9]*\]' "$log" 2>/dev/null | tail -1)
            printf '\rBuilding %s in build/%s... %s ' "$*" "$preset" "${line//[][]/}" >&2
            sleep 0.5
        done
    fi
    if ! wait "$builder"; then
        $tty && echo >&2
        grep -E -A3 'error|FAILED' "$log" | head -40 >&2
        echo "The build failed: see $log" >&2
        return 1
    fi
    $tty && printf '\rBuilding %s in build/%s... done\033[K\n' "$*" "$preset" >&2
    return 0
}

# run_tests PRESET [CTEST OPTION...]
run_tests() {
    (cd "$root" && ctest --parallel "$(nproc)" --preset "$@")
}
