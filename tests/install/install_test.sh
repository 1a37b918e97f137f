#!/usr/bin/env bash
# Installs the build into a temporary prefix and a temporary DESTDIR and
# checks what lands where, runs the desktop's validators on the installed
# files, builds the Debian package and checks its contents, fields and
# dependencies, runs lintian on it, and installs and removes it with dpkg
# in a scratch root folder (never in the machine's own).
#   install_test.sh <build folder> <version> <has vordana-import (and its manual page): 0|1>
set -euo pipefail
build=$(realpath "$1")
version=$2
has_import=$3

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "install test: $*" >&2
  failures=$((failures + 1))
}

# What an installation holds, relative to its prefix.
expected=(
  bin/vordana
  share/applications/vordana.desktop
  share/doc/vordana/LICENSE
  share/doc/vordana/README.md
  share/icons/hicolor/16x16/apps/vordana.png
  share/icons/hicolor/32x32/apps/vordana.png
  share/icons/hicolor/48x48/apps/vordana.png
  share/icons/hicolor/64x64/apps/vordana.png
  share/icons/hicolor/128x128/apps/vordana.png
  share/icons/hicolor/256x256/apps/vordana.png
  share/icons/hicolor/scalable/apps/vordana.svg
  share/man/man1/vordana.1.gz
  share/metainfo/vordana.metainfo.xml
  share/vordana/examples/dict.cfg
  share/vordana/examples/en-ro.txt
  share/vordana/examples/ro-en.txt
)
[ "$has_import" = 1 ] && expected+=(bin/vordana-import share/man/man1/vordana-import.1.gz)
expected_list=$(printf '%s\n' "${expected[@]}" | sort)

# Every file under |root|, relative to it, sorted.
files_under() { (cd "$1" && find . -type f -o -type l | sed 's|^\./||' | sort); }

same_list() {
  local what=$1 actual=$2 want=$3
  if [ "$actual" != "$want" ]; then
    fail "$what differs from what was expected:"
    diff <(echo "$want") <(echo "$actual") | sed 's/^/    /' >&2 || true
  fi
}

# --- cmake --install with a prefix, and with DESTDIR.
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" > "$work/install.log"
same_list "the installation under --prefix" "$(files_under "$prefix")" "$expected_list"

DESTDIR=$work/dest cmake --install "$build" --prefix /opt/vordana > "$work/install-destdir.log"
same_list "the installation under DESTDIR" "$(files_under "$work/dest")" \
  "$(echo "$expected_list" | sed 's|^|opt/vordana/|')"

# The installed program runs from where it was installed, and the pages and
# metadata carry the version it reports.
installed_version=$("$prefix/bin/vordana" --version) || fail "the installed vordana --version failed"
[ "$installed_version" = "vordana $version" ] || fail "the installed vordana reports '$installed_version'"
zcat "$prefix/share/man/man1/vordana.1.gz" | grep -q "^\.TH VORDANA 1 .* \"vordana $version\"" ||
  fail "the manual page does not name version $version"
grep -q "<release version=\"$version\"" "$prefix/share/metainfo/vordana.metainfo.xml" ||
  fail "the AppStream metadata does not name release $version"

# Each icon has the size of its folder.
for size in 16 32 48 64 128 256; do
  icon=$prefix/share/icons/hicolor/${size}x${size}/apps/vordana.png
  file -b "$icon" | grep -q "^PNG image data, $size x $size," ||
    fail "$icon is not a $size-pixel PNG: $(file -b "$icon")"
done

# --- The validators.
if ! desktop-file-validate "$prefix/share/applications/vordana.desktop" > "$work/desktop.txt" 2>&1 ||
  [ -s "$work/desktop.txt" ]; then
  fail "desktop-file-validate: $(cat "$work/desktop.txt")"
fi
# Its action looks up the selection; a desktop binds it to a key.
sed -n '/^\[Desktop Action lookup-selection\]/,$p' "$prefix/share/applications/vordana.desktop" |
  grep -q -x 'Exec=vordana --lookup' || fail "the desktop entry has no action running vordana --lookup"

# The component id is the program's name, as the file names are; AppStream
# would rather have a reverse domain name there, which the project does not
# have yet. That one warning is expected; anything else fails.
appstreamcli validate --no-net "$prefix/share/metainfo/vordana.metainfo.xml" > "$work/appstream.txt" 2>&1 || true
if grep -E '^[EW]:' "$work/appstream.txt" | grep -v -q ' cid-desktopapp-is-not-rdns vordana$'; then
  fail "appstreamcli validate: $(cat "$work/appstream.txt")"
fi
grep -q -E '^[IEW]:|Validation was successful|Validation failed' "$work/appstream.txt" ||
  fail "appstreamcli validate said nothing recognisable: $(cat "$work/appstream.txt")"

for page in "$prefix"/share/man/man1/*.1.gz; do
  if ! man --warnings -l "$page" > /dev/null 2> "$work/man.txt" || [ -s "$work/man.txt" ]; then
    fail "man --warnings on $(basename "$page"): $(cat "$work/man.txt")"
  fi
done

# --- The Debian package, made in a folder of its own.
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/package" > "$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log" >&2; fail "cpack failed"; exit 1; }
deb=$(find "$work/package" -maxdepth 1 -name '*.deb')
[ "$(echo "$deb" | wc -l)" = 1 ] && [ -n "$deb" ] || { fail "cpack made no single .deb: $deb"; exit 1; }
[ "$(basename "$deb")" = "vordana_${version}-1_$(dpkg --print-architecture).deb" ] ||
  fail "the package is named $(basename "$deb")"

# Its files: the installation under /usr, with the package's copyright and
# changelog beside the documents, all owned by root.
deb_files=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sed 's|^\./usr/||' | sort)
same_list "the package's files" "$deb_files" \
  "$(printf '%s\n' "${expected[@]}" share/doc/vordana/copyright share/doc/vordana/changelog.Debian.gz | sort)"
owners=$(dpkg-deb -c "$deb" | awk '{print $2}' | sort -u)
[ "$owners" = "root/root" ] || fail "the package's files belong to $owners"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = vordana ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version-1" ] || fail "Version: $(field Version)"
[ "$(field Section)" = text ] || fail "Section: $(field Section)"
[[ "$(field Maintainer)" == "The vordana developers <"*@*">" ]] || fail "Maintainer: $(field Maintainer)"
# A synopsis and an extended description under it.
[ "$(field Description | head -n 1)" = "look up words in a bilingual dictionary" ] ||
  fail "Description starts '$(field Description | head -n 1)'"
[ "$(field Description | wc -l)" -ge 4 ] || fail "the Description has no extended text"
# dpkg-shlibdeps read the dependencies from the programs.
depends=$(field Depends)
depends_names=$(echo "$depends" | tr ',' '\n' | awk '{print $1}')
for library in libc6 libqt6core6 libqt6gui6 libqt6widgets6 libstdc++6; do
  echo "$depends_names" | grep -q -x -F "$library" || fail "Depends lacks $library: $depends"
done

# Under Debian's Wayland session Qt needs its plugin for it; typing finds
# dictionary forms with the Hunspell dictionaries of the languages most
# imported.
recommends_names=$(field Recommends | tr ',' '\n' | awk '{print $1}')
for package in qt6-wayland hunspell-en-us hunspell-de-de hunspell-es hunspell-it hunspell-ru; do
  echo "$recommends_names" | grep -q -x -F "$package" || fail "Recommends lacks $package: $(field Recommends)"
done

# The fonts of the scripts FreeDict covers beyond Latin, Greek and Cyrillic
# are suggested.
suggests_names=$(field Suggests | tr ',' '\n' | awk '{print $1}')
for package in fonts-noto-core fonts-noto-cjk; do
  echo "$suggests_names" | grep -q -x -F "$package" || fail "Suggests lacks $package: $(field Suggests)"
done

# lintian: no errors. Warnings are printed for the record.
lintian_status=0
lintian --tag-display-limit 0 "$deb" > "$work/lintian.txt" 2>&1 || lintian_status=$?
grep -v '^running with root privileges' "$work/lintian.txt" | sed 's/^/lintian: /' || true
if grep -q '^E:' "$work/lintian.txt"; then
  fail "lintian reports errors"
elif [ "$lintian_status" -ne 0 ]; then
  fail "lintian failed with status $lintian_status"
fi

# --- Install and remove with dpkg in a scratch root: every file arrives, and
# nothing is left but dpkg's own records. Dependencies are not installed
# there, so dpkg is told to go on without them.
root=$work/root
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
touch "$root/var/lib/dpkg/status" "$root/var/lib/dpkg/available"
scratch_dpkg() {
  dpkg --root="$root" --log="$work/dpkg.log" --force-depends --force-not-root --path-include='*' "$@"
}
scratch_dpkg -i "$deb" > "$work/dpkg-install.txt" 2>&1 || fail "dpkg -i: $(cat "$work/dpkg-install.txt")"
same_list "the files dpkg installed" "$(files_under "$root/usr")" \
  "$(printf '%s\n' "${expected[@]}" share/doc/vordana/copyright share/doc/vordana/changelog.Debian.gz | sort)"
[ "$(dpkg-query --admindir="$root/var/lib/dpkg" -W -f='${Status}' vordana)" = "install ok installed" ] ||
  fail "dpkg does not list vordana as installed"
scratch_dpkg -r vordana > "$work/dpkg-remove.txt" 2>&1 || fail "dpkg -r: $(cat "$work/dpkg-remove.txt")"
left=$(cd "$root" && find . -mindepth 1 -not -path './var' -not -path './var/lib' -not -path './var/lib/dpkg' \
  -not -path './var/lib/dpkg/*')
[ -z "$left" ] || fail "dpkg -r left behind: $left"

if [ "$failures" -ne 0 ]; then
  echo "install test: $failures failures" >&2
  exit 1
fi
echo "install test: installed under a prefix and DESTDIR, validated, packaged, linted, installed and removed in a scratch root"
