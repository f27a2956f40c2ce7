# Sourced by the set-up scripts: installs the Debian packages the build needs, when missing.
# Packages for building and testing the game core and the desktop app on Debian 12.
CHESTBOUND_PACKAGES=(
  cmake ninja-build g++ pkg-config ccache
  libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev libcurl4-openssl-dev
  qt6-base-dev qt6-base-private-dev qt6-base-dev-tools qt6-declarative-dev qt6-multimedia-dev qt6-svg-dev qt6-tools-dev-tools
  qml6-module-qtquick qml6-module-qtquick-controls qml6-module-qtquick-layouts qml6-module-qtquick-window
  qml6-module-qtquick-templates qml6-module-qtqml-workerscript qml6-module-qtquick-particles
  qml6-module-qtquick-shapes qml6-module-qtmultimedia qml6-module-qttest
  qml6-module-qtquick-dialogs qml6-module-qt-labs-folderlistmodel
  fonts-dejavu-core fonts-noto-cjk xvfb xauth dbus-daemon
  python3-pyatspi at-spi2-core
  qt6-wayland weston phoc
  clang libclang-rt-14-dev
  python3-aiosmtpd openssl
  dpkg-dev file
)

chestbound_install_deps() {
  local missing=()
  local p
  for p in "${CHESTBOUND_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing Debian packages: ${missing[*]}"
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# Configures (once) and builds the tree in build/; arguments are extra CMake targets.
chestbound_build() {
  local root="$1"; shift
  local jobs
  jobs=$(nproc 2>/dev/null || echo 2)
  if [ ! -f "$root/build/build.ninja" ]; then
    # A second build from a fresh clone on the same machine takes what the first one compiled
    # from the compiler cache (CCACHE_DISABLE=1 turns it off).
    local cache=()
    command -v ccache >/dev/null && cache=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
    cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCHESTBOUND_WERROR="${CHESTBOUND_WERROR:-OFF}" "${cache[@]}"
  fi
  # Heavy C++ units: about 1.5 GB each at most; one job per core fits every machine we build on.
  cmake --build "$root/build" --parallel "$jobs" "$@"
}
