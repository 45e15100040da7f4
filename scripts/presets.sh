# SPDX-License-Identifier: Apache-2.0
# Sourced by every build and test script.
# VELMORA_JOBS processors for compiling, tests and fuzzing alike (default: all of the machine's),
# exported for the builds that tests start.
VELMORA_JOBS=${VELMORA_JOBS:-$(nproc)}
if [[ ! $VELMORA_JOBS =~ ^[1-9][0-9]*$ ]]; then
  echo "velmora: VELMORA_JOBS must be a number of processors, not '$VELMORA_JOBS'" >&2
  exit 2
fi
export VELMORA_JOBS

# Configures a preset's folder (CMakePresets.json names it) when it has none yet or the presets
# changed since; otherwise the build re-runs CMake only where a CMakeLists.txt changed, so that
# switching between ./run.sh and ./test.sh reconfigures nothing.
#   velmora_configure PRESET [FOLDER] [COMMAND...]   COMMAND: what runs cmake (emcmake)
velmora_configure() {
  local preset=$1 folder presets=CMakePresets.json
  folder=$(realpath -m "${2:-build-$1}")
  shift $(($# > 1 ? 2 : 1))
  [[ $preset == fuzz* ]] && presets=fuzz/CMakePresets.json
  if [[ -f $folder/CMakeCache.txt && ! $presets -nt $folder/CMakeCache.txt ]]; then
    return 0
  fi
  if [[ $presets == fuzz/* ]]; then
    (cd fuzz && "$@" cmake --preset "$preset" -B "$folder" >/dev/null)
  else
    "$@" cmake --preset "$preset" -B "$folder" >/dev/null
  fi
}
