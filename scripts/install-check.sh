#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs and removes the Debian packages of DIR/packages/ (default build/; scripts/package.sh
# makes them when they are missing) on a clean Debian 12 that has nothing but their dependencies:
# a debootstrap minbase root under DIR/install-check/, entered with chroot. It checks that apt
# installs each package with its dependencies from the mirror apt uses here and dpkg -i is clean
# too, that tessellon-join runs and joins (one input converted by lame) without a desktop library
# installed, that the window says what it needs without a display and, on one, previews, converts
# and merges (three of the end-to-end scenarios of tests/app/window_e2e.py), and that
# dpkg -r and dpkg -P leave nothing of ours behind. Needs root (runs itself under sudo otherwise).
# The debootstrap root is kept as a tarball beside it, keyed by what made it; each run unpacks a
# fresh copy, so only the first run downloads the base system, and leaves it after a failure only.
set -euo pipefail
self=$(realpath "$0")
[ "$(id -u)" -eq 0 ] || exec sudo -- "$self" "$@"
cd "$(dirname "$self")/.."
dir=$(realpath -m "${1:-build}")
suite=bookworm

scripts/setup.sh debootstrap
if ! compgen -G "$dir/packages/tessellon-join_*.deb" >/dev/null ||
    ! compgen -G "$dir/packages/tessellon_*.deb" >/dev/null; then
    scripts/package.sh "$dir"
fi
join_deb=$(ls "$dir"/packages/tessellon-join_*.deb)
window_deb=$(ls "$dir"/packages/tessellon_*.deb)
version=$(dpkg-deb -f "$join_deb" Version)

work=$dir/install-check
root=$work/root
logs=$work/logs
mkdir -p "$work"

say() { printf 'install-check: %s\n' "$*"; }
fail() {
    say "FAILED: $*" >&2
    exit 1
}

# Everything mounted below the root, deepest first: removing the root must never reach through
# a mount into the machine's own files.
unmount_root() {
    local target
    while read -r target; do
        umount "$target" 2>/dev/null || umount --lazy "$target"
    done < <(findmnt -rn -o TARGET | grep -F "$root/" | sort -r)
}

trap unmount_root EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# The Debian 12 sources apt uses on this machine (main, with its updates and security suites),
# which the clean system gets too.
mapfile -t sources < <(apt-get indextargets --format '$(REPO_URI) $(RELEASE)' \
    'Identifier: Packages' 'Component: main' |
    awk -v s="$suite" '$2 == s || index($2, s "-") == 1' | sort -u)
mirror=$(printf '%s\n' "${sources[@]}" | awk -v s="$suite" '$2 == s { print $1; exit }')
[ -n "$mirror" ] || fail "apt has no source of Debian $suite main here (/etc/apt/sources.list*)"

# The cached base system, made once for each set of arguments and debootstrap version.
arch=$(dpkg --print-architecture)
key=$(printf '%s\n' "$suite" "$arch" minbase "$mirror" "$(debootstrap --version)" |
    sha256sum | cut -c1-12)
base=$work/debian-$suite-$arch-minbase-$key.tar
if [ ! -f "$base" ]; then
    say "making a Debian $suite minbase root from $mirror (once; kept as $base)"
    find "$work" -maxdepth 1 -name "debian-$suite-*.tar" -delete
    unmount_root
    mkdir -p "$logs"
    # A second try for a download that failed on the way.
    for try in 1 2; do
        rm -rf --one-file-system "$root"
        debootstrap --variant=minbase --arch="$arch" "$suite" "$root" "$mirror" \
            >"$logs/debootstrap.log" 2>&1 && break
        [ "$try" -eq 1 ] || fail "debootstrap: see $logs/debootstrap.log"
        say "debootstrap failed; trying again"
    done
    tar -C "$root" -cf "$base.part" .
    mv "$base.part" "$base"
fi

unmount_root
rm -rf --one-file-system "$root" "$logs"
mkdir -p "$root" "$logs"
tar -C "$root" -xf "$base"
for source in "${sources[@]}"; do
    read -r uri release <<<"$source"
    echo "deb $uri $release main"
done >"$root/etc/apt/sources.list"
cp /etc/resolv.conf "$root/etc/resolv.conf"
echo 'Acquire::Retries "3";' >"$root/etc/apt/apt.conf.d/80retries"
# No service of a package starts in the chroot.
printf '#!/bin/sh\nexit 101\n' >"$root/usr/sbin/policy-rc.d"
chmod 755 "$root/usr/sbin/policy-rc.d"
mount -t proc proc "$root/proc"
mkdir -p "$root/tmp/check"
cp "$join_deb" "$window_deb" "$root/tmp/check/"
join_deb=/tmp/check/$(basename "$join_deb")
window_deb=/tmp/check/$(basename "$window_deb")

# A command in the clean system with a clean environment (no display), its output in a log.
in_root() {
    chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LC_ALL=C.UTF-8 \
        DEBIAN_FRONTEND=noninteractive "$@"
}
step=0
run() {
    local name=$1 log
    shift
    step=$((step + 1))
    log=$logs/$(printf '%02d' "$step")-$name.log
    say "$name"
    if ! in_root "$@" >"$log" 2>&1; then
        tail -n 30 "$log" >&2
        fail "$name: $* (see $log)"
    fi
    last_log=$log
}
# dpkg says "warning" or "error" about anything it did not do as asked.
clean_dpkg() {
    if grep -iE 'warning|error' "$last_log" >&2; then
        fail "dpkg was not clean: see $last_log"
    fi
}
installed() {
    in_root dpkg-query -W -f '${db:Status-Abbrev} ${Package}\n' | awk '$1 ~ /^i/ { print $2 }'
}

run apt-update apt-get update
installed >"$logs/base-packages.txt"

# Desktop libraries the command line must not bring, also through Recommends.
desktop='^(libqt6(gui|widgets|multimedia|dbus|opengl|network)6|libx11-6|libxcb1|'
desktop+='libwayland-client0|libgl1|libegl1|libpulse0|libgtk-3-0)$'
run join-simulated apt-get install -s "$join_deb"
if sed -n 's/^Inst \([^ ]*\) .*/\1/p' "$last_log" | grep -E "$desktop" >&2; then
    fail "installing tessellon-join with its Recommends brings desktop libraries (above)"
fi
run join-apt-install apt-get install -y --no-install-recommends "$join_deb"
if installed | grep -E "$desktop" >&2; then
    fail "tessellon-join brings desktop libraries (above)"
fi
run join-dpkg-remove dpkg -r tessellon-join
clean_dpkg
run join-dpkg-install dpkg -i "$join_deb"
clean_dpkg

run join-version tessellon-join --version
head -n 1 "$last_log" | grep -qxF "tessellon-join (Tessellon) $version" ||
    fail "tessellon-join --version says $(head -n 1 "$last_log"), not version $version"
run join-help tessellon-join --help
grep -q '^Usage: tessellon-join ' "$last_log" || fail "tessellon-join --help gives no usage"

# Two seconds of noise at 128 kbps twice and once at 96 kbps: a join of the first two copies
# frames, one with the third converts it with lame, as installed with the package.
# Two seconds each; c at another sample rate, so that a join with it re-encodes one of the two.
for input in a:44.1:352800 b:44.1:352800 c:48:384000; do
    name=${input%%:*} rest=${input#*:}
    run "lame-$name" sh -c "head -c ${rest#*:} /dev/urandom |
        lame --quiet -r -s ${rest%:*} --bitwidth 16 -b 128 - /tmp/check/$name.mp3"
done
run join-copy tessellon-join -q -o /tmp/check/copy.mp3 /tmp/check/a.mp3 /tmp/check/b.mp3
run join-convert tessellon-join -q -o /tmp/check/convert.mp3 /tmp/check/a.mp3 /tmp/check/c.mp3
for output in copy convert; do
    seconds=$(ffprobe -v error -show_entries format=duration -of csv=p=0 \
        "$root/tmp/check/$output.mp3")
    awk -v s="$seconds" 'BEGIN { exit !(s > 3.9 && s < 4.1) }' ||
        fail "the $output join lasts $seconds s, not 4"
done

run window-apt-install apt-get install -y --no-install-recommends "$window_deb"
run window-dpkg-remove dpkg -r tessellon
clean_dpkg
run window-dpkg-install dpkg -i "$window_deb"
clean_dpkg
run window-version tessellon --version
head -n 1 "$last_log" | grep -qxF "tessellon (Tessellon) $version" ||
    fail "tessellon --version says $(head -n 1 "$last_log"), not version $version"
run window-help tessellon --help
say "window-no-display"
status=0
in_root tessellon >"$logs/window-no-display.log" 2>&1 || status=$?
if [ "$status" -ne 1 ] || ! grep -q 'needs a graphical session' "$logs/window-no-display.log"; then
    fail "tessellon without a display: exit $status, $(cat "$logs/window-no-display.log")"
fi

# The window as people use it, from the end-to-end scenarios that need most of what it links and
# runs: sound for a preview (through a sound server of the machine's), lame from the window, and a
# merge with the default settings. The X server and the window manager are the machine's, reached
# through the X server's abstract socket, which a chroot shares; the scenarios' files are in a
# folder mounted at the same path inside, so that paths are the same on both sides.
say "window-scenarios"
e2e=$work/e2e
mkdir -p "$e2e" "$root$e2e"
mount --bind "$e2e" "$root$e2e"
printf '#!/bin/bash\nexec chroot %q /usr/bin/tessellon "$@"\n' "$root" >"$work/tessellon-in-root"
chmod 755 "$work/tessellon-in-root"
if ! TMPDIR=$e2e python3 tests/app/window_e2e.py --program "$work/tessellon-in-root" \
    --shots "$work/shots" closes_during_a_preview bad_files_do_not_lock_the_window \
    mixed_formats_are_announced_and_a_conversion_can_be_cancelled \
    >"$logs/window-scenarios.log" 2>&1; then
    cat "$logs/window-scenarios.log" >&2
    fail "the window in the clean system (see $logs/window-scenarios.log)"
fi
umount "$root$e2e"
# The mount point's folders, as far as they are empty.
folder=$e2e
while [ "$folder" != / ] && rmdir "$root$folder" 2>/dev/null; do
    folder=$(dirname "$folder")
done

dpkg_list=$logs/package-files.txt
in_root dpkg -L tessellon-join tessellon | grep -vxE '|/\.' | sort -u >"$dpkg_list"
# After a removal: none of the packages' files is left but folders that other packages own, dpkg
# knows of neither package but as removed, and nothing named after them is anywhere (docs, dpkg's
# own records, alternatives) but the check's own files.
check_gone() {
    local how=$1 path package status left='' found=$logs/left-after-${1// /-}.txt
    while read -r path; do
        [ -e "$root$path" ] || [ -L "$root$path" ] || continue
        if [ -d "$root$path" ] && [ ! -L "$root$path" ] &&
            in_root dpkg -S "$path" >/dev/null 2>&1; then
            continue
        fi
        echo "left after $how: $path" >&2
        left=1
    done <"$dpkg_list"
    [ -z "$left" ] || fail "$how left files of the packages (above)"
    for package in tessellon-join tessellon; do
        status=$(in_root dpkg-query -W -f '${db:Status-Abbrev}' "$package" 2>/dev/null || true)
        [ -z "$status" ] || [ "${status:0:2}" = "un" ] || [ "${status:0:2}" = "rc" ] ||
            fail "$package after $how: $status"
    done
    in_root find / -xdev -name '*tessellon*' -not -path '/tmp/check/*' >"$found"
    if [ -s "$found" ]; then
        cat "$found" >&2
        fail "files named after the packages are left after $how (above)"
    fi
    if in_root update-alternatives --get-selections | grep -i tessellon >&2; then
        fail "alternatives of the packages are left after $how (above)"
    fi
}
run dpkg-remove dpkg -r tessellon tessellon-join
clean_dpkg
check_gone "dpkg -r"
# Installed again with dpkg alone, then purged.
run dpkg-reinstall dpkg -i "$join_deb" "$window_deb"
clean_dpkg
run dpkg-purge dpkg -P tessellon tessellon-join
clean_dpkg
check_gone "dpkg -P"
for package in tessellon-join tessellon; do
    if in_root dpkg-query -W "$package" >/dev/null 2>&1; then
        fail "dpkg -P left $package known to dpkg"
    fi
done
# And what apt installed for them goes with them: the system is back to the packages it had.
run autoremove apt-get autoremove --purge -y
if ! diff "$logs/base-packages.txt" <(installed) >&2; then
    fail "the system's packages differ from before the check (above)"
fi
# The root stays for a look after a failure only.
unmount_root
rm -rf --one-file-system "$root"
say "passed: on a clean Debian $suite both packages install with their dependencies, run, and" \
    "leave nothing behind"
