# Sourced by scripts/phone: the arm64 .deb, with its Depends worked out from the arm64 root
# (dpkg-shlibdeps reads only the build machine's own package state).

# The packages that own FILE (a path inside the root, from /), one a line.
chestbound_sysroot_owner() {
  local sysroot="$1" file="$2"
  local alt="$file"
  # /lib and /usr/lib are one folder in the root; a package may list the file under either.
  case "$file" in
    /usr/lib/*) alt="${file#/usr}" ;;
    /lib/*) alt="/usr$file" ;;
  esac
  grep -lxF -e "$file" -e "$alt" "$sysroot"/var/lib/dpkg/info/*.list 2>/dev/null |
    sed -e 's|.*/||' -e 's|\.list$||' || true
}

# The version of PACKAGE in the root without its Debian revision: the least one to ask for.
chestbound_sysroot_version() {
  awk -v p="$2" '$1 == "Package:" { hit = ($2 == p) } hit && $1 == "Version:" { print $2; exit }' \
    "$1/var/lib/dpkg/status" | sed -e 's/-[^-]*$//'
}

# chestbound_phone_depends ROOT STAGE SYSROOT: prints the Depends field for what STAGE holds.
chestbound_phone_depends() {
  local root="$1" stage="$2" sysroot="$3"
  local arch_libs=/usr/lib/aarch64-linux-gnu
  local -A libs=() others=()
  local f so pkg missing=0
  # The libraries the programs link, and those they open themselves (the feedback mail's libcurl).
  local sonames=(libcurl.so.4)
  while IFS= read -r -d '' f; do
    head -c 4 "$f" | grep -q $'\x7fELF' || continue
    while read -r so; do sonames+=("$so"); done < <(aarch64-linux-gnu-readelf -d "$f" |
      sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
  done < <(find "$stage" -type f -print0)
  for so in $(printf '%s\n' "${sonames[@]}" | sort -u); do
    [ -e "$stage$arch_libs/$so" ] && continue
    pkg=$(chestbound_sysroot_owner "$sysroot" "$arch_libs/$so" | head -1)
    if [ -z "$pkg" ]; then echo "phone: no package in the arm64 root holds $so" >&2; missing=1; continue; fi
    libs[$pkg]=1
  done
  # QML modules are loaded by import, not linked: the package of each import's qmldir, and of the
  # modules those import in turn (their qmldir and their own layout files name them).
  local mod dir queue=() seen=" Chestbound "
  queue=($(grep -rhoE '^\s*import\s+[A-Za-z][A-Za-z0-9_.]*' "$root/qml" | awk '{print $2}' | sort -u))
  local direct=" ${queue[*]} "
  while [ ${#queue[@]} -gt 0 ]; do
    mod="${queue[0]}"; queue=("${queue[@]:1}")
    case "$seen" in *" $mod "*) continue ;; esac
    seen+="$mod "
    dir="$arch_libs/qt6/qml/${mod//.//}"
    pkg=$(chestbound_sysroot_owner "$sysroot" "$dir/qmldir" | head -1)
    if [ -z "$pkg" ]; then
      # A module of the game's own layout must be there; one a library's file names may be a tool's.
      case "$direct" in *" $mod "*) echo "phone: no package in the arm64 root holds the QML module $mod" >&2; missing=1 ;; esac
      continue
    fi
    others[$pkg]=1
    queue+=($( { grep -hE '^(import|depends) ' "$sysroot$dir/qmldir" | awk '{print $2}' || true
                 grep -rhoE --include='*.qml' '^\s*import\s+[A-Za-z][A-Za-z0-9_.]*' "$sysroot$dir" | awk '{print $2}'
               } | sort -u || true))
  done
  # Plugins Qt loads at run time: Wayland (the phone's display), SVG pictures, the sound back end.
  for f in platforms/libqwayland-generic.so imageformats/libqsvg.so; do
    pkg=$(chestbound_sysroot_owner "$sysroot" "$arch_libs/qt6/plugins/$f" | head -1)
    if [ -z "$pkg" ]; then echo "phone: no package in the arm64 root holds the plugin $f" >&2; missing=1; continue; fi
    others[$pkg]=1
  done
  f=$(cd "$sysroot" && ls usr/lib/aarch64-linux-gnu/qt6/plugins/multimedia/*.so 2>/dev/null | head -1)
  [ -n "$f" ] && pkg=$(chestbound_sysroot_owner "$sysroot" "/$f" | head -1) && [ -n "$pkg" ] && others[$pkg]=1
  [ "$missing" -eq 0 ] || return 1
  local out=()
  for pkg in $(printf '%s\n' "${!libs[@]}" | sort); do
    out+=("$pkg (>= $(chestbound_sysroot_version "$sysroot" "$pkg"))")
    unset "others[$pkg]"
  done
  for pkg in $(printf '%s\n' "${!others[@]}" | sort); do out+=("$pkg"); done
  # The texts' fonts (Latin and Cyrillic; Chinese, Japanese, Korean), found through fontconfig.
  out+=(fonts-dejavu-core fonts-noto-cjk)
  local IFS=,
  echo "${out[*]}" | sed 's/,/, /g'
}

# chestbound_phone_deb ROOT BUILD SYSROOT OUT: installs BUILD into a staging root and packs it.
chestbound_phone_deb() {
  local root="$1" build="$2" sysroot="$3" out="$4"
  local stage="$build/deb-root"
  rm -rf "$stage"
  DESTDIR="$stage" cmake --install "$build" --prefix /usr >/dev/null
  local f
  while IFS= read -r -d '' f; do
    head -c 4 "$f" | grep -q $'\x7fELF' && aarch64-linux-gnu-strip --strip-unneeded "$f"
  done < <(find "$stage" -type f -print0)
  local version depends size
  version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
  depends=$(chestbound_phone_depends "$root" "$stage" "$sysroot")
  size=$(du -sk "$stage" | cut -f1)
  mkdir -p "$stage/DEBIAN"
  cat >"$stage/DEBIAN/control" <<CONTROL
Package: chestbound
Version: $version
Architecture: arm64
Maintainer: Chestbound developers <dev@chestbound.invalid>
Installed-Size: $size
Depends: $depends
Section: games
Priority: optional
Description: Open chests, collect heroes and climb the leaderboard
 A single-player casual game for phones: open chests whose odds adapt after
 every roll, play quick matches in twelve modes, level heroes up and climb a
 leaderboard. Made for touch screens in portrait.
CONTROL
  local deb="$out/chestbound_${version}_arm64.deb"
  dpkg-deb --root-owner-group -Zxz --build "$stage" "$deb" >/dev/null
  echo "phone: $deb"
  echo "  Depends: $depends"
}
