#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Tallybox authors
# SPDX-License-Identifier: MIT
# Fails when a GoogleTest file (a source that includes gtest) uses a Qt Test macro (QTRY_*,
# QVERIFY*, QCOMPARE*): they report to Qt Test, which GoogleTest never reads, so such a case
# passes whatever they find. A GoogleTest case waits with ASSERT_TRUE(QTest::qWaitFor(...)).
#   check-qt-test-macros.sh [root]   (default: this tree)
set -euo pipefail
root=${1:-$(cd "$(dirname "$0")/../.." && pwd)}
status=0
folders=()
for folder in engine functions calculator cli geometry tests bench fuzz examples tools; do
  [ -d "$root/$folder" ] && folders+=("$root/$folder")
done
[ ${#folders[@]} -gt 0 ] || { echo "no sources under $root" >&2; exit 2; }
while IFS= read -r -d '' file; do
  grep -qE '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]gtest/' "$file" || continue
  # A use outside a // comment.
  if uses=$(grep -nP '^(?:(?!//).)*\b(QTRY_\w+|QVERIFY\w*|QCOMPARE\w*)\s*\(' "$file"); then
    sed "s|^|${file#"$root"/}:|" <<<"$uses" >&2
    status=1
  fi
done < <(find "${folders[@]}" -type f \( -name '*.cpp' -o -name '*.h' \) -print0)
[ $status -eq 0 ] || echo "Qt Test macros in GoogleTest files: use gtest assertions and QTest::qWaitFor" >&2
exit $status
