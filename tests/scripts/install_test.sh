#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks what lands there: every
# file and nothing else, the icons' sizes, that the desktop entry, the file
# type and the metainfo agree with each other (and pass their validators when
# those are installed), that the help pages link only to each other, that the
# manual covers the command line, and that the installed command works.
#   install_test.sh <build folder> <source folder>
set -uo pipefail
build=$1
source=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
failures=0
fail() { echo "FAIL [install]: $*"; failures=$((failures + 1)); }
id=org.formwright.Formwright

cmake --install "$build" --prefix "$prefix" > "$prefix.log" 2>&1 || { cat "$prefix.log"; rm -f "$prefix.log"; exit 1; }
rm -f "$prefix.log"

help_pages="index getting-started gadgets properties arranging project-file preferences shortcuts files"
expected=(
  bin/formwright
  libexec/formwright/formwright
  share/applications/$id.desktop
  share/metainfo/$id.metainfo.xml
  share/mime/packages/formwright-korvex.xml
  share/icons/hicolor/scalable/apps/$id.svg
  share/icons/hicolor/48x48/apps/$id.png
  share/icons/hicolor/128x128/apps/$id.png
  share/man/man1/formwright.1.gz
  share/doc/formwright/copyright
  share/doc/formwright/changelog.gz
  share/formwright/help/style.css
)
for page in $help_pages; do expected+=("share/formwright/help/$page.html"); done
catalog_name="Formwright Language.Catalog"
languages=$(cd "$source/share/catalogs" && ls)
for language in $languages; do expected+=("share/formwright/catalogs/$language/$catalog_name"); done

installed=$(cd "$prefix" && find . -type f -o -type l | sed 's|^\./||' | sort)
wanted=$(printf '%s\n' "${expected[@]}" | sort)
missing=$(comm -13 <(echo "$installed") <(echo "$wanted"))
extra=$(comm -23 <(echo "$installed") <(echo "$wanted"))
[ -z "$missing" ] || fail "not installed: $missing"
[ -z "$extra" ] || fail "installed but not expected: $extra"
for program in bin/formwright libexec/formwright/formwright; do
  [ -x "$prefix/$program" ] || fail "$program is not executable"
done

# The shipped catalogs are copied into a working folder byte for byte, so
# they must be installed so (Greek is not in the project files' code page).
[ "$(wc -w <<< "$languages")" -eq 7 ] || fail "the source tree ships $(wc -w <<< "$languages") catalogs, not 7"
for language in $languages; do
  cmp -s "$source/share/catalogs/$language/$catalog_name" "$prefix/share/formwright/catalogs/$language/$catalog_name" \
    || fail "the installed $language catalog differs from the source tree's"
done

# PNG width and height are the big-endian words at bytes 16 and 20.
for size in 48 128; do
  png="$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png"
  [ -f "$png" ] || continue
  dims=$(od -An -tu1 -j16 -N8 "$png" | awk '{ print $1*16777216+$2*65536+$3*256+$4 "x" $5*16777216+$6*65536+$7*256+$8 }')
  [ "$dims" = "${size}x${size}" ] || fail "the ${size} px icon is $dims"
done

desktop="$prefix/share/applications/$id.desktop"
metainfo="$prefix/share/metainfo/$id.metainfo.xml"
mime="$prefix/share/mime/packages/formwright-korvex.xml"
key() { sed -n "s/^$1=//p" "$desktop"; }
[ "$(key Exec)" = "formwright %F" ] || fail "desktop Exec is '$(key Exec)'"
[ "$(key StartupWMClass)" = "$id" ] || fail "desktop StartupWMClass is '$(key StartupWMClass)', not $id"
for locale in de el es fr it nl pt; do
  for field in Name GenericName Comment; do
    [ -n "$(key "$field\\[$locale\\]")" ] || fail "desktop entry has no $field[$locale]"
  done
done
[ "$(key Icon)" = "$id" ] || fail "desktop Icon '$(key Icon)' is not the installed icon"
[[ ";$(key Categories)" == *";Development;"* ]] || fail "desktop entry not in Development"
mime_type=$(sed -n 's/.*<mime-type type="\([^"]*\)".*/\1/p' "$mime")
[ "$mime_type" = "text/x-korvex" ] || fail "the file type is '$mime_type'"
grep -q '<glob pattern="\*\.kx"/>' "$mime" || fail "the file type does not match *.kx"
[[ ";$(key MimeType)" == *";$mime_type;"* ]] || fail "desktop MimeType '$(key MimeType)' lacks $mime_type"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" || fail "metainfo launches another desktop entry"
grep -q "<mediatype>$mime_type</mediatype>" "$metainfo" || fail "metainfo does not name $mime_type"
if command -v desktop-file-validate > /dev/null; then
  out=$(desktop-file-validate "$desktop" 2>&1) && [ -z "$out" ] || fail "desktop-file-validate: $out"
else
  echo "note: desktop-file-validate is not installed; the desktop entry was not validated"
fi
if command -v appstreamcli > /dev/null; then
  out=$(appstreamcli validate --no-net --pedantic "$metainfo" 2>&1) || fail "appstreamcli validate: $out"
  # The one remark allowed: the capitals that the reverse-domain id shares with the desktop file.
  remarks=$(grep -E '^[EWIP]:' <<< "$out" | grep -v 'cid-contains-uppercase-letter')
  [ -z "$remarks" ] || fail "appstreamcli remarks: $remarks"
else
  echo "note: appstreamcli is not installed; the metainfo was not validated"
fi
if command -v xmllint > /dev/null; then
  xmllint --noout "$mime" "$metainfo" || fail "malformed XML"
fi

# Help pages: self-contained, every link resolves.
help="$prefix/share/formwright/help"
for page in "$help"/*.html; do
  name=$(basename "$page")
  grep -qi '<script' "$page" && fail "$name has a script"
  grep -qiE '(href|src)="(https?:|//)' "$page" && fail "$name loads or links outside resources"
  grep -q '<title>.*</title>' "$page" || fail "$name has no title"
  grep -q 'href="style.css"' "$page" || fail "$name does not use the stylesheet"
  for target in $(grep -o 'href="[^"#]*' "$page" | sed 's/^href="//'); do
    [ -f "$help/$target" ] || fail "$name links to missing $target"
  done
done
for page in $help_pages; do
  [ "$page" = index ] && continue
  grep -q "href=\"$page.html\"" "$help/index.html" || fail "the contents page does not link $page.html"
done
grep -qiE 'url\(|@import' "$help/style.css" && fail "the stylesheet loads other resources"

# The manual documents every option that --help prints.
man="$prefix/man.1"
gzip -dc "$prefix/share/man/man1/formwright.1.gz" > "$man" || fail "the manual is not gzip-compressed"
for option in $("$prefix/libexec/formwright/formwright" --help | grep -oE '(^|[^a-z-])-{1,2}[a-z]+' | sed 's/^[^-]*//' | sort -u); do
  grep -qF -- "$(sed 's/-/\\-/g' <<< "$option")" "$man" || fail "the manual does not mention $option"
done
if command -v groff > /dev/null; then
  warnings=$(groff -man -Tutf8 -ww -z "$man" 2>&1)
  [ -z "$warnings" ] || fail "groff: $warnings"
fi

rm -f "$man"
grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
  "$prefix/share/doc/formwright/copyright" || fail "the copyright file is not machine-readable"
grep -q '<project_license>GPL-3.0-or-later</project_license>' "$metainfo" || fail "the metainfo names no licence"

# The installed command, from this prefix. The Greek catalog here gets a
# line of its own first, so that the launcher checks see a copy of this one,
# not of the source tree's.
printf '; installed in %s\r\n' "$prefix" >> "$prefix/share/formwright/catalogs/Greek/$catalog_name"
"$source/tests/scripts/launcher_checks.sh" "$prefix/bin/formwright" "${FW_WINDOW_SECONDS:-3}" || failures=$((failures + 1))

[ $failures -eq 0 ] && echo "install: ${#expected[@]} files, all checks pass"
exit $((failures > 0))
