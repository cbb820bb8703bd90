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
# the tools said is in build/PRESET/last-build.log, and shown when they fail. The build always runs: a dry run stops at
# the check of the source folders for new files, which runs every time, and so never tells that nothing changed.
build_quietly() {
    local preset=$1 folder=$root/build/$1 log=$root/build/$1/last-build.log line
    shift
    install_packages $(sed 's/#.*//' "$root/tools/packages.txt")
    mkdir -p "$folder"
    local tty=false said=false
    [[ -t 2 ]] && tty=true
    {
        [[ -f $folder/build.ninja ]] || cmake -S "$root" --preset "$preset"
        NINJA_STATUS='[%f/%t] ' cmake --build "$folder" --target "$@"
    } >"$log" 2>&1 &
    local builder=$!
    while kill -0 "$builder" 2>/dev/null; do
        # Only compiling, linking or configuring is worth a word; the step counter of the build, on one line.
        if $said || grep -q -E '^\[[0-9]+/[0-9]+\] (Building|Linking)|^-- Configuring' "$log" 2>/dev/null; then
            if $tty; then
                line=$(grep -o '^\[[0-9]*/[0-9]*\]' "$log" 2>/dev/null | tail -1)
                printf '\rBuilding %s in build/%s... %s ' "$*" "$preset" "${line//[][]/}" >&2
            elif ! $said; then
                echo "Building $* in build/$preset..." >&2
            fi
            said=true
        fi
        sleep 0.1
    done
    if ! wait "$builder"; then
        $said && $tty && echo >&2
        grep -E -A3 'error|FAILED' "$log" | head -40 >&2
        echo "The build failed: see $log" >&2
        return 1
    fi
    $said && $tty && printf '\rBuilding %s in build/%s... done\033[K\n' "$*" "$preset" >&2
    return 0
}

# run_tests PRESET [CTEST OPTION...]
run_tests() {
    (cd "$root" && ctest --parallel "$(nproc)" --preset "$@")
}
