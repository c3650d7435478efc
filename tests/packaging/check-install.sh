#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Tallybox authors
# SPDX-License-Identifier: MIT
# Installs the build into a staging folder as a package would (prefix /usr, DESTDIR) and
# checks the layout: only programs in bin/, data under share/<program>/, valid desktop files
# and metainfo, man pages, and the CMake package.
set -euo pipefail
build=$1 stage=$2
rm -rf "$stage"
DESTDIR="$stage" cmake --install "$build" --prefix /usr >/dev/null
usr="$stage/usr"
fail() { echo "install: $*" >&2; exit 1; }

for f in "$usr"/bin/*; do
  [ -x "$f" ] && [ "$(head -c 4 "$f" | tail -c 3)" = ELF ] || fail "not a program in bin/: ${f##*/}"
done
for p in tallybox shapewright tallybox-eval; do
  [ -x "$usr/bin/$p" ] || fail "missing bin/$p"
  [ -f "$usr/share/man/man1/$p.1" ] || fail "missing the man page of $p"
done
[ -f "$usr/share/tallybox/tallybox.hlp" ] || fail "missing share/tallybox/tallybox.hlp"
for picture in $(grep -o '<img src="[^"]*"' "$usr/share/tallybox/tallybox.hlp" | cut -d'"' -f2); do
  [ -f "$usr/share/tallybox/$picture" ] || fail "missing share/tallybox/$picture, shown in the help"
done
pictures=$(find "$usr/share/shapewright" -name '*.bmp' | wc -l)
[ "$pictures" -eq 0 ] || fail "share/shapewright holds $pictures pictures; Shapewright draws them"
for id in org.tallybox.Tallybox org.tallybox.Shapewright; do
  desktop-file-validate "$usr/share/applications/$id.desktop"
  appstreamcli validate --no-net --pedantic "$usr/share/metainfo/$id.metainfo.xml" >/dev/null ||
    appstreamcli validate --no-net "$usr/share/metainfo/$id.metainfo.xml"
done
for icon in tallybox shapewright; do
  [ -f "$usr/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "missing the $icon icon"
done
ls "$usr"/lib/*/cmake/Tallybox/TallyboxConfig.cmake >/dev/null 2>&1 ||
  ls "$usr"/lib/cmake/Tallybox/TallyboxConfig.cmake >/dev/null || fail "missing the CMake package"
# One .qm per program and language, for every .ts file of translations/.
for ts in "$(dirname "$0")"/../../translations/*_*.ts; do
  name=$(basename "$ts" .ts)
  program=${name%%_*}
  [ -f "$usr/share/$program/translations/$name.qm" ] ||
    fail "missing share/$program/translations/$name.qm (from translations/$name.ts)"
done
# The installed programs find their own translations under share/<program>/ (the description,
# line 2 of --help, is the program's own text, not Qt's).
for p in tallybox shapewright; do
  english=$(QT_QPA_PLATFORM=offscreen "$usr/bin/$p" --lang en --help 2>/dev/null | sed -n 2p)
  german=$(QT_QPA_PLATFORM=offscreen "$usr/bin/$p" --lang de --help 2>/dev/null | sed -n 2p)
  [ -n "$english" ] && [ "$english" != "$german" ] || fail "the installed $p finds no translation"
done
