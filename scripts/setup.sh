#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, those missing only.
# Runs unattended (no prompts, no standard input), as root or through sudo.
set -euo pipefail

packages=(
  cmake ninja-build g++ clang pkg-config python3
  libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev libcli11-dev
  # The Python package: its binding, NumPy, pandas, Dask and pytest.
  pybind11-dev python3-pybind11 python3-numpy python3-pandas python3-dask python3-distributed python3-pytest
  # The browser tests of the HTML report: headless Chromium driven through
  # WebDriver, its PDF rendered to pictures; SVG to PNG for looking at the
  # pictures.
  chromium chromium-driver python3-selenium poppler-utils librsvg2-bin
)

# The sanitizer and libFuzzer runtimes of the clang that is (or will be)
# installed.
clang_major() {
  local version=""
  if command -v clang >/dev/null 2>&1; then
    version=$(clang -dumpversion 2>/dev/null || true)
  fi
  if [[ -z $version ]] && command -v apt-cache >/dev/null 2>&1; then
    # Candidate of Debian's clang package, e.g. "1:14.0-55.7~deb12u1".
    version=$(apt-cache policy clang 2>/dev/null | awk '/Candidate:/ {print $2}' | sed -E 's/^[0-9]+://')
  fi
  version=${version%%.*}
  [[ $version =~ ^[0-9]+$ ]] && echo "$version" || echo 14
}

is_installed() {
  dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"
}

missing() {
  local pkg
  for pkg in "$@"; do
    is_installed "$pkg" || echo "$pkg"
  done
}

as_root() {
  if [[ $(id -u) -eq 0 ]]; then
    "$@"
  elif command -v sudo >/dev/null 2>&1; then
    sudo -n "$@"
  else
    echo "setup: installing packages needs root (or sudo)" >&2
    exit 1
  fi
}

export DEBIAN_FRONTEND=noninteractive
apt_opts=(-y -qq --no-install-recommends -o Dpkg::Use-Pty=0)
updated=0

install_missing() {
  local todo
  mapfile -t todo < <(missing "$@")
  if [[ ${#todo[@]} -eq 0 ]]; then
    return
  fi
  echo "setup: installing ${todo[*]}"
  if [[ $updated -eq 0 ]]; then
    as_root apt-get update -qq </dev/null
    updated=1
  fi
  as_root apt-get install "${apt_opts[@]}" "${todo[@]}" </dev/null >/dev/null
}

install_missing "${packages[@]}"
install_missing "libclang-rt-$(clang_major)-dev"
