#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Tallybox authors
# SPDX-License-Identifier: MIT
# The engine's development package on a clean Debian 12: installs it with apt in a minimal tree
# made by debootstrap, with CMake, Ninja and g++ only, checks that apt brought nothing of Qt,
# and builds the engine consumer there, which must print 7 for 1+2*3.
#   check-clean-chroot.sh dist/libtallybox-engine-dev_<version>_<arch>.deb [<tree folder>]
# As root, with debootstrap and a Debian mirror in reach; the tree is kept for another run.
set -euo pipefail
deb=$(realpath "$1") root=${2:-/tmp/tallybox-chroot} here=$(cd "$(dirname "$0")" && pwd)
mirror=${DEBIAN_MIRROR:-http://deb.debian.org/debian}
[ -x "$root/usr/bin/apt-get" ] || debootstrap --variant=minbase bookworm "$root" "$mirror"
cp /etc/resolv.conf "$root/etc/resolv.conf"
mountpoint -q "$root/proc" || { mount -t proc proc "$root/proc"; trap 'umount "$root/proc"' EXIT; }
in_tree() { chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root "$@"; }

before=$(in_tree dpkg-query -W -f='${Package}\n' | sort)
rm -rf "$root/tmp/check"
mkdir -p "$root/tmp/check"
cp "$deb" "$root/tmp/check/"
cp -r "$here/consumer-engine" "$root/tmp/check/consumer"
in_tree apt-get update -qq
in_tree env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
  "/tmp/check/${deb##*/}" cmake ninja-build g++ >/dev/null
added=$(comm -13 <(echo "$before") <(in_tree dpkg-query -W -f='${Package}\n' | sort))
echo "apt installed: $(echo $added)"
if grep -iE '^(lib)?qt|qt6' <<<"$added"; then
  echo "the engine's package brought Qt with it" >&2
  exit 1
fi
in_tree cmake -S /tmp/check/consumer -B /tmp/check/build -G Ninja >/dev/null
in_tree cmake --build /tmp/check/build >/dev/null
said=$(in_tree /tmp/check/build/engine_consumer '1+2*3')
[ "$said" = 7 ] || { echo "the consumer printed '$said' for 1+2*3, not 7" >&2; exit 1; }
echo "clean tree: the engine consumer prints $said for 1+2*3"
