#!/usr/bin/env bash
# Prints how many compilers can run at once: one a core, as far as the free memory goes.
# CMAKE_BUILD_PARALLEL_LEVEL, when set, overrides it.
set -euo pipefail

readonly kib_per_job=$((1536 * 1024))

free_kib=$(awk '/^MemAvailable:/ { print $2 }' /proc/meminfo)
# A container sees all of its host's memory, but may only use its own allowance.
for file in /sys/fs/cgroup/memory.max /sys/fs/cgroup/memory/memory.limit_in_bytes; do
  limit=$(cat "$file" 2>/dev/null || true)
  if [[ $limit =~ ^[0-9]+$ ]] && ((limit / 1024 < free_kib)); then free_kib=$((limit / 1024)); fi
done

cores=$(nproc)
jobs=$((free_kib / kib_per_job))
echo "${CMAKE_BUILD_PARALLEL_LEVEL:-$((jobs < 1 ? 1 : jobs > cores ? cores : jobs))}"
