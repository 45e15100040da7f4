#!/bin/bash
# SPDX-License-Identifier: Apache-2.0
# Tries each command of the README's first code block alone on a fresh minimal Debian 12, as a new
# user would: a root with nothing but apt, git and ca-certificates, the repository cloned into it,
# then one command. ./run.sh must show the window on an Xvfb display shared into the root;
# ./test.sh must pass. Each command gets its own copy of the root; they run side by side, and so
# does a third copy that follows the README's section on the Debian package (without sudo, which
# a minimal root lacks) and installs the package. Before that, ./run.sh as a normal user must stop
# and print the apt-get line.
#   scripts/fresh-machine.sh [REVISION]      (as root; REVISION defaults to HEAD)
# The minimal root is made once with debootstrap (the mirror from this machine's apt sources) and
# kept in $VELMORA_FRESH_CACHE (default /var/cache/velmora-fresh), together with the window's
# screenshot and the logs of the last run. The copies download through this machine's .deb cache
# and the .debs of earlier copies; apt checks each file against the archive's index, and the
# project's own scripts install every package.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
cache=${VELMORA_FRESH_CACHE:-/var/cache/velmora-fresh}
revision=${1:-HEAD}
window_timeout=1800 # seconds for ./run.sh to install, build and show the window

((EUID == 0)) || { echo "fresh-machine.sh: run as root (it makes and enters chroots)" >&2; exit 1; }
commit=$(git -C "$repo" rev-parse --verify "$revision^{commit}")

host_tools=(debootstrap xvfb xdotool imagemagick)
missing=()
for package in "${host_tools[@]}"; do
  [[ $(dpkg-query -W -f='${Status}' "$package" 2>/dev/null) == "install ok installed" ]] ||
    missing+=("$package")
done
if ((${#missing[@]})); then
  echo "== installing ${missing[*]} on this machine"
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# "URI SUITE" of this machine's Debian 12 sources, one-line and deb822 formats.
debian_sources() {
  {
    [[ -f /etc/apt/sources.list ]] && awk '$1 == "deb" {
      i = 2; if ($i ~ /^\[/) { while ($i !~ /\]$/) i++; i++ } print $i, $(i + 1) }' /etc/apt/sources.list
    for file in /etc/apt/sources.list.d/*.list; do
      [[ -f $file ]] && awk '$1 == "deb" {
        i = 2; if ($i ~ /^\[/) { while ($i !~ /\]$/) i++; i++ } print $i, $(i + 1) }' "$file"
    done
    for file in /etc/apt/sources.list.d/*.sources; do
      [[ -f $file ]] && awk '
        function flush(  n, m, i, j, u, s) {
          if (types ~ /(^| )deb( |$)/ && tolower(enabled) != "no") {
            n = split(uris, u, " "); m = split(suites, s, " ")
            for (i = 1; i <= n; i++) for (j = 1; j <= m; j++) print u[i], s[j]
          }
          types = uris = suites = enabled = ""
        }
        /^[ \t]*#/ { next }
        /^[ \t]*$/ { flush(); next }
        { field = tolower($1); sub(/^[^:]*:[ \t]*/, "") }
        field == "types:" { types = $0 } field == "uris:" { uris = $0 }
        field == "suites:" { suites = $0 } field == "enabled:" { enabled = $0 }
        END { flush() }' "$file"
    done
  } | awk '$2 ~ /^bookworm(-updates|-security)?$/' | sort -u
}
sources=$(debian_sources)
mirror=$(awk '$2 == "bookworm" { print $1; exit }' <<<"$sources")
[[ -n $mirror ]] || { echo "fresh-machine.sh: no Debian 12 (bookworm) source in /etc/apt" >&2; exit 1; }

base=$cache/bookworm-minbase
mkdir -p "$cache/debs"
(
  flock 9
  if [[ ! -d $base ]]; then
    echo "== making the minimal Debian 12 root once, from $mirror"
    start=$SECONDS
    rm -rf "$base.new"
    debootstrap --variant=minbase --include=git,ca-certificates bookworm "$base.new" "$mirror" \
      >"$cache/debootstrap.log" 2>&1 || { tail -20 "$cache/debootstrap.log" >&2; exit 1; }
    rm -rf "$base.new"/var/cache/apt/archives/*.deb
    mv "$base.new" "$base"
    echo "   made in $((SECONDS - start)) s"
  fi
) 9>"$cache/lock"

work=$(mktemp -d /var/tmp/velmora-fresh.XXXXXX)
pids=()
# Ends what still runs inside a copy of the root (all of it started here).
end_root() { # NAME
  local proc
  for proc in /proc/[0-9]*; do
    if [[ $(readlink "$proc/root" 2>/dev/null) == "$work/$1" ]]; then
      kill "${proc#/proc/}" 2>/dev/null || true
    fi
  done
}
cleanup() {
  local pid name
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for name in run test package; do end_root "$name"; done
  wait 2>/dev/null || true
  # The chroots' mounts live in private mount namespaces that end with their processes; never
  # delete through a mount that is still there.
  if grep -q " $work/" /proc/self/mountinfo; then
    echo "fresh-machine.sh: mounts left under $work; not deleting it" >&2
  else
    rm -rf --one-file-system "$work"
  fi
}
trap cleanup EXIT

git init -q --bare "$work/velmora.git"
git -C "$repo" push -q "$work/velmora.git" "$commit:refs/heads/main"
git -C "$work/velmora.git" symbolic-ref HEAD refs/heads/main

# A fresh copy of the minimal root with this machine's way of reaching the archive.
new_root() {
  local root=$work/$1
  cp -a "$base" "$root"
  awk '{ print "deb", $1, $2, "main" }' <<<"$sources" >"$root/etc/apt/sources.list"
  grep -l 'Acquire::' /etc/apt/apt.conf.d/* 2>/dev/null | xargs -r cp -t "$root/etc/apt/apt.conf.d/"
  cp /etc/resolv.conf "$root/etc/resolv.conf"
  # And to npm's registry: the certificate authorities this machine adds to Debian's (a network
  # that inspects TLS has one), which the root's node then trusts as this machine's does.
  if compgen -G '/usr/local/share/ca-certificates/*.crt' >/dev/null; then
    mkdir -p "$root/usr/local/share/ca-certificates"
    cp /usr/local/share/ca-certificates/*.crt "$root/usr/local/share/ca-certificates/"
    chroot "$root" update-ca-certificates >/dev/null 2>&1
  fi
  cp -a "$work/velmora.git" "$root/srv/velmora.git"
  find "$cache/debs" /var/cache/apt/archives -maxdepth 1 -name '*.deb' \
    -exec cp -l -t "$root/var/cache/apt/archives/" {} + 2>/dev/null || true
  mkdir -p "$root/tmp/.X11-unix"
}

# Runs a shell command in a copy of the root, in a private mount namespace whose mounts go when
# it ends; the trap unmounts them and ends what the command left running in the root.
in_root() { # NAME COMMAND [DISPLAY]
  local root=$work/$1
  unshare --mount --propagation private /bin/bash -euc '
    root=$1 command=$2 display=$3
    leave() {
      for proc in /proc/[0-9]*; do
        [[ $(readlink "$proc/root" 2>/dev/null) == "$root" ]] && kill -9 "${proc#/proc/}" 2>/dev/null
      done
      umount -R "$root/proc" "$root/sys" "$root/dev" "$root/tmp/.X11-unix" 2>/dev/null || true
    }
    trap leave EXIT
    mount -t proc proc "$root/proc"
    mount -t sysfs sysfs "$root/sys"
    mount --bind /dev "$root/dev"
    mount --bind /dev/pts "$root/dev/pts"
    mount -t tmpfs -o mode=1777 shm "$root/dev/shm"
    environment=(HOME=/root PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin)
    # Where this machine points node at extra authorities, the root points it at its own list.
    [[ -n ${NODE_EXTRA_CA_CERTS:-} ]] && environment+=(NODE_EXTRA_CA_CERTS=/etc/ssl/certs/ca-certificates.crt)
    if [[ -n $display ]]; then
      mount --bind /tmp/.X11-unix "$root/tmp/.X11-unix"
      environment+=(DISPLAY="$display")
    fi
    chroot "$root" /usr/bin/env -i "${environment[@]}" /bin/bash -euc "$command"
  ' in_root "$root" "$2" "${3:-}"
}

# Harvests the .debs a copy downloaded, for the next run.
keep_debs() {
  find "$work/$1/var/cache/apt/archives" -maxdepth 1 -name '*.deb' -newer "$work/velmora.git" \
    -exec cp -n -l -t "$cache/debs/" {} + 2>/dev/null || true
}

echo "== fresh roots for $(git -C "$repo" log -1 --format='%h %s' "$commit")"
new_root run
new_root test
new_root package

# As a normal user, ./run.sh installs nothing and says what to install.
user_check='useradd -m learner && cp -a /srv/velmora.git ~learner/ && chown -R learner ~learner
  su learner -c "cd ~ && git clone -q velmora.git velmora && cd velmora && ./run.sh" 2>&1 && exit 1
  true'
if ! output=$(in_root run "$user_check"); then
  echo "FAIL: ./run.sh as a normal user went on instead of stopping:" >&2
  echo "$output" >&2
  exit 1
fi
grep -q 'apt-get install -y' <<<"$output" || {
  echo "FAIL: ./run.sh as a normal user did not print the apt-get line:" >&2
  echo "$output" >&2
  exit 1
}
echo "   ./run.sh as a normal user stops with: $(grep 'apt-get install' <<<"$output" | cut -c1-80)..."

clone='cd /root && git clone -q /srv/velmora.git velmora && cd velmora'
exec 3< <(Xvfb -displayfd 1 -screen 0 1600x900x24 -nolisten tcp 2>/dev/null)
xvfb=$!
pids+=("$xvfb")
read -r -t 30 number <&3 || { echo "fresh-machine.sh: Xvfb did not start" >&2; exit 1; }
display=:$number

# The README's package commands, as root.
package_commands=$(git -C "$repo" show "$commit:README.md" | awk '
  /^## Installing from the Debian package/ { on = 1; next } /^## / { on = 0 }
  on && /^    / { sub(/^    (sudo )?/, ""); print }')
[[ -n $package_commands ]] || { echo "fresh-machine.sh: no package commands in the README" >&2; exit 1; }

start=$SECONDS
in_root test "$clone && ./test.sh" >"$cache/test.log" 2>&1 &
test_job=$!
pids+=("$test_job")
in_root package "$clone
  $package_commands
  dpkg-query -W velmora && velmora --version" >"$cache/package.log" 2>&1 &
package_job=$!
pids+=("$package_job")
in_root run "$clone && ./run.sh" "$display" >"$cache/run.log" 2>&1 &
run_job=$!
pids+=("$run_job")

# The run command passes when its window is on the display; then it is ended.
run_status=fail
while ((SECONDS - start < window_timeout)); do
  window=$(DISPLAY=$display xdotool search --onlyvisible --name '^Velmora Ver1\.0$' 2>/dev/null | head -1 || true)
  if [[ -n $window ]]; then
    run_seconds=$((SECONDS - start))
    sleep 1
    import -display "$display" -window root "$cache/window.png"
    end_root run
    run_status=pass
    break
  fi
  kill -0 "$run_job" 2>/dev/null || break
  sleep 2
done
[[ $run_status == pass ]] || run_seconds=$((SECONDS - start))
wait "$run_job" || true
keep_debs run

package_status=pass
wait "$package_job" || package_status=fail
package_seconds=$((SECONDS - start))
keep_debs package

test_status=pass
wait "$test_job" || test_status=fail
test_seconds=$((SECONDS - start))
keep_debs test

echo "== each README command alone on a fresh Debian 12 (logs in $cache)"
if [[ $run_status == pass ]]; then
  echo "./run.sh   pass: window shown after $run_seconds s (screenshot $cache/window.png)"
else
  echo "./run.sh   FAIL: no window after $run_seconds s; the end of run.log:"
  tail -30 "$cache/run.log"
fi
if [[ $package_status == pass ]]; then
  echo "package    pass in $package_seconds s: the README's commands made and installed $(grep -o 'velmora_[^ ]*\.deb' "$cache/package.log" | tail -1)"
else
  echo "package    FAIL after $package_seconds s; the end of package.log:"
  tail -30 "$cache/package.log"
fi
if [[ $test_status == pass ]]; then
  echo "./test.sh  pass in $test_seconds s"
else
  echo "./test.sh  FAIL after $test_seconds s; the end of test.log:"
  tail -60 "$cache/test.log"
fi
[[ $run_status == pass && $package_status == pass && $test_status == pass ]]
