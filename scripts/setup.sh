# Shared by ./run, ./test, bench/run and .ci/run. Source it with the working directory at the root of the project.

# Installs whatever packages.txt lists and this machine lacks.
install_packages() {
  if ! command -v dpkg-query >/dev/null; then
    echo "This is not a Debian system: please install the equivalents of packages.txt yourself." >&2
    return
  fi
  local package missing=() sudo=()
  for package in $(sed 's/#.*//' packages.txt); do
    [[ $(dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  echo "Installing these Debian packages: ${missing[*]}"
  ((EUID == 0)) || sudo=(sudo)
  "${sudo[@]}" apt-get update
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
  local preset=$1
  shift
  [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING
  cmake --build --preset "$preset" ${1:+--target} "$@"
}

# run_tests PRESET [CTEST OPTION...]
run_tests() {
  ctest --test-dir "build/$1" --parallel "$(nproc)" --output-on-failure --no-tests=error "${@:2}"
}
