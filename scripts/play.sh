#!/usr/bin/env bash
# play.sh: install what is missing, build, and start the game.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/build.sh" "$root/build"
exec "$root/build/app/gridiron" "$@"
