# Shared by ./play and ./check, which run it from the project's folder.

# install_packages SECTION...: installs what is missing of those sections of packages.txt.
install_packages() {
  local section package missing=() as_root=()
  for section in "$@"; do
    for package in $(awk -v name="[$section]" '/^\[/ { on = $0 == name; next } { sub(/#.*/, "") } on' packages.txt); do
      dpkg-query -W -f '${Status}\n' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
    done
  done
  ((${#missing[@]})) || return 0

  echo "These packages are missing: ${missing[*]}"
  if ! command -v apt-get >/dev/null; then
    echo "This is not Debian, so the build goes on in the hope that their like is installed."
    return 0
  fi
  if ((EUID != 0)); then
    if ! command -v sudo >/dev/null; then
      echo "Installing them takes root, and sudo is not here. As root, run" >&2
      echo "  apt-get install --no-install-recommends ${missing[*]}" >&2
      echo "and then this command again." >&2
      return 1
    fi
    as_root=(sudo)
  fi
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
  local preset=$1
  shift
  cmake --preset "$preset" --log-level=WARNING >/dev/null
  cmake --build --preset "$preset" --target "${@:-all}"
}
