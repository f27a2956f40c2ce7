# Sourced by scripts/phone: a private arm64 root of Debian's packages to build and run against.
#
# The build machine's own package state is never touched: multiarch on it would upgrade its amd64
# libc, systemd and mesa to the newer arm64 versions in the archive. apt gets a state directory of
# its own, only downloads, and each package is unpacked with dpkg-deb into the root, which is kept
# (with a stamp naming its package list) and reused by the next run.

# What the phone build compiles against and what its tests and scripted play load at run time.
CHESTBOUND_SYSROOT_PACKAGES=(
  libc6-dev libstdc++-12-dev libgcc-12-dev
  qt6-base-dev qt6-base-private-dev qt6-declarative-dev qt6-multimedia-dev qt6-svg-dev libqt6svg6
  nlohmann-json3-dev libcurl4-openssl-dev libgtest-dev libgmock-dev
  qml6-module-qtqml qml6-module-qtqml-models qml6-module-qtquick qml6-module-qtquick-controls
  qml6-module-qtquick-layouts qml6-module-qtquick-window
  qml6-module-qtquick-templates qml6-module-qtqml-workerscript qml6-module-qtquick-particles
  qml6-module-qtquick-shapes qml6-module-qtmultimedia qml6-module-qtquick-dialogs
  qml6-module-qt-labs-folderlistmodel qt6-wayland
)

# chestbound_sysroot DIR: makes (or reuses) the root in DIR.
chestbound_sysroot() {
  local root="$1"
  local stamp="$root/.chestbound-sysroot"
  local want
  want="arm64 bookworm ${CHESTBOUND_SYSROOT_PACKAGES[*]}"
  if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$want" ]; then
    echo "phone: reusing the arm64 root in $root"
    return 0
  fi
  echo "phone: making the arm64 root in $root"
  rm -rf "$root"
  local state="$root.apt"
  rm -rf "$state"
  mkdir -p "$state/lists/partial" "$state/archives/partial" "$state/cache" "$state/etc/preferences.d"
  : >"$state/status"
  # The machine's sources and apt settings (proxies, mirrors), with our own state and architecture.
  local apt=(apt-get -q
    -o "APT::Architecture=arm64" -o "APT::Architectures::=arm64"
    -o "Dir::State=$state" -o "Dir::State::Lists=$state/lists" -o "Dir::State::status=$state/status"
    -o "Dir::Cache=$state/cache" -o "Dir::Cache::Archives=$state/archives"
    -o "Dir::Etc::Preferences=$state/etc/preferences" -o "Dir::Etc::PreferencesParts=$state/etc/preferences.d"
    -o "APT::Install-Recommends=false" -o "Debug::NoLocking=true")
  "${apt[@]}" update
  "${apt[@]}" install -y --download-only "${CHESTBOUND_SYSROOT_PACKAGES[@]}"

  mkdir -p "$root/usr/bin" "$root/usr/sbin" "$root/usr/lib" "$root/var/lib/dpkg/info"
  # The merged /usr of a Debian 12 system, so files under /lib land where /usr/lib's are.
  ln -s usr/bin "$root/bin"
  ln -s usr/sbin "$root/sbin"
  ln -s usr/lib "$root/lib"
  local deb name
  for deb in "$state"/archives/*.deb; do
    name=$(dpkg-deb -f "$deb" Package)
    # The listing is what dpkg would keep, so files can be traced back to their package.
    dpkg-deb --fsys-tarfile "$deb" | tar -x -v --keep-directory-symlink -C "$root" \
      | sed -e 's|^\./|/|' -e 's|/$||' | grep -v '^/*$' >"$root/var/lib/dpkg/info/$name.list" || true
    printf 'Package: %s\nVersion: %s\n\n' "$name" "$(dpkg-deb -f "$deb" Version)" >>"$root/var/lib/dpkg/status"
  done
  # Absolute links point at the build machine's own files: make them point inside the root.
  local link target
  while IFS= read -r -d '' link; do
    target=$(readlink "$link")
    case "$target" in
      /*) ln -sfn "$(realpath -m -s --relative-to="$(dirname "$link")" "$root$target")" "$link" ;;
    esac
  done < <(find "$root" -type l -print0)
  rm -rf "$state/archives"
  echo "$want" >"$stamp"
}
