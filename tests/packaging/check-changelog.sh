#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Tallybox authors
# SPDX-License-Identifier: MIT
# The Debian changelog's newest version must be the project's version.
set -euo pipefail
changelog=$1 version=$2
top=$(head -n 1 "$changelog" | sed -n 's/^[^ ]* (\([^)-]*\).*/\1/p')
if [ "$top" != "$version" ]; then
  echo "debian/changelog says $top, CMake says $version" >&2
  exit 1
fi
