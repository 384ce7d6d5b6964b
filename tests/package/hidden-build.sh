#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Karunedora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The part of without-test-packages.sh that runs in its own mount namespace: covers /usr with an
# overlay that deletes the files listed in WORK/hidden-files, then builds with the tests off and
# installs. Nothing of it is seen outside the namespace, and it all goes when the script ends.
#   hidden-build.sh WORK SOURCE_DIR
set -euo pipefail
work=$1
source=$2
id=io.github.karunedora.Karunedora

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

mount --make-rprivate /
layers=$work/layers
mkdir -p "$layers"
mount -t tmpfs tmpfs "$layers"
mkdir "$layers/upper" "$layers/work"
# A deleted file is a character device 0:0 in the upper layer. Paths are taken as /usr sees
# them (/bin is /usr/bin on a merged /usr); folders stay, their files go.
python3 - "$layers/upper" "$work/hidden-files" <<'EOF'
import os, stat, sys
upper, listing = sys.argv[1], sys.argv[2]
count = 0
for line in open(listing, encoding="utf-8", errors="surrogateescape"):
    path = line.rstrip("\n")
    if not path.startswith("/") or not os.path.lexists(path) or os.path.isdir(path):
        continue
    folder = os.path.realpath(os.path.dirname(path))
    if not folder.startswith("/usr/"):
        continue
    target = upper + folder[len("/usr"):]
    os.makedirs(target, exist_ok=True)
    whiteout = os.path.join(target, os.path.basename(path))
    if not os.path.lexists(whiteout):
        os.mknod(whiteout, stat.S_IFCHR | 0o600, os.makedev(0, 0))
        count += 1
print(f"{count} files hidden")
EOF
mount -t overlay overlay -o "lowerdir=/usr,upperdir=$layers/upper,workdir=$layers/work" /usr

# The hiding holds: the test libraries and tools are gone, the build tools are not.
for program in reuse clang-format clang-tidy run-clang-tidy valgrind Xvfb weston xdotool; do
  ! command -v "$program" >/dev/null || fail "$program is still there"
done
for file in /usr/include/gtest/gtest.h /usr/include/gmock/gmock.h \
  /usr/include/benchmark/benchmark.h /usr/include/X11/extensions/XTest.h; do
  [ ! -e "$file" ] || fail "$file is still there"
done
for program in cmake ninja g++ gzip; do
  command -v "$program" >/dev/null || fail "$program is hidden too"
done

# As debhelper drives CMake: Debian's build flags with every hardening feature in the
# environment, build type None, and the project's own hardening off, so that whatever hardens
# the program comes from the distribution's flags (CPPFLAGS' fortify among them).
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
eval "$(dpkg-buildflags --export=sh)"
build=$work/build
prefix=$work/prefix
cmake -S "$source" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=None -DKARU_HARDENING=OFF \
  -DBUILD_TESTING=OFF
# Installed before it is built, the build says what to run first.
if early=$(cmake --install "$build" --prefix "$work/too-early" 2>&1); then
  fail "an install before the build succeeded"
fi
grep -qF "is not built: run \"cmake --build $build\" first" < <(tr -s ' \n' ' ' <<<"$early") ||
  fail "an install before the build does not say what to run first: $early"
cmake --build "$build"
cmake --install "$build" --prefix "$prefix"

# A distribution's test step runs, and passes with nothing to run.
(cd "$build" && ctest) || fail "the empty test run failed"
ninja -C "$build" test >/dev/null || fail "the build has no test target"

for file in games/karunedora share/man/man6/karunedora.6.gz share/applications/$id.desktop \
  share/icons/hicolor/scalable/apps/$id.svg share/metainfo/$id.metainfo.xml \
  share/doc/karunedora/changelog.gz share/doc/karunedora/copyright; do
  [ -s "$prefix/$file" ] || fail "$file was not installed"
done
for size in 16 32 48 64 128 256; do
  [ -s "$prefix/share/icons/hicolor/${size}x$size/apps/$id.png" ] ||
    fail "the ${size}x$size icon was not installed"
done
[ -x "$prefix/games/karunedora" ] || fail "the program is not executable"
grep -qx "Exec=$prefix/games/karunedora" "$prefix/share/applications/$id.desktop" ||
  fail "the desktop entry does not start the installed program"
# Nothing of the tests was built.
[ ! -e "$build/tests" ] || fail "the tests' folder was configured"
[ ! -e "$build/bench" ] || fail "the benchmarks' folder was configured"

# Without the window, nothing is installed: no program, entry, icon, metainfo or manual page.
cmake -S "$source" -B "$work/build-nogui" -G Ninja -DBUILD_TESTING=OFF -DKARU_BUILD_GUI=OFF \
  >/dev/null
cmake --install "$work/build-nogui" --prefix "$work/prefix-nogui"
if [ -e "$work/prefix-nogui" ] && [ -n "$(find "$work/prefix-nogui" -type f)" ]; then
  fail "a build without the window installs: $(find "$work/prefix-nogui" -type f)"
fi
echo "built and installed with the tests off and the test-only packages hidden"
