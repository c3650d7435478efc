#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Tallybox authors
# SPDX-License-Identifier: MIT
# Configures and builds tallybox-eval as a machine without Qt, GoogleTest, Google Benchmark
# and muParser would: CMake is told that none of them can be found.
set -euo pipefail
source=$1 work=$2
rm -rf "$work"
cmake -S "$source" -B "$work" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DBUILD_TESTING=OFF -DTALLYBOX_BUILD_GUI=OFF \
  -DCMAKE_DISABLE_FIND_PACKAGE_Qt6=ON -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON \
  -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON -DCMAKE_DISABLE_FIND_PACKAGE_muparser=ON \
  ${CMAKE_CXX_COMPILER_LAUNCHER:+-DCMAKE_CXX_COMPILER_LAUNCHER=$CMAKE_CXX_COMPILER_LAUNCHER} >/dev/null
cmake --build "$work" --target tallybox-eval >/dev/null
test "$("$work/cli/tallybox-eval" 1+2)" = 3
