# Shared by ./play and ./test, which source it from the project's root.

# Installs whatever packages.txt names and this machine lacks.
install_packages() {
  if ! command -v dpkg-query >/dev/null; then
    echo "This is no Debian system: install the counterparts of packages.txt yourself." >&2
    return
  fi
  local package missing=() as_root=()
  for package in $(sed 's/#.*//' packages.txt); do
    [[ $(dpkg-query -W -f='${Status}\n' "$package" 2>/dev/null) == *"ok installed"* ]] || missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  echo "Installing ${missing[*]}"
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" apt-get update
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
# As many compiles run at once as CMAKE_BUILD_PARALLEL_LEVEL says, the baker runs TRELLOWIN_BAKE_THREADS jobs, and the
# software renderer that draws its icons uses LP_NUM_THREADS threads; each uses every core when unset.
build() {
  local preset=$1
  shift
  [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset"
  cmake --build --preset "$preset" ${1:+--target "$@"}
}
