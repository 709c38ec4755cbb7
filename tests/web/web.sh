#!/usr/bin/env bash
# Runs one browser case of cases.mjs: web.sh CASE [ARGUMENT]. Skips (77)
# where the site, Chromium or Node.js is missing, unless
# QUORVEL_E2E_REQUIRED=1.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"

missing=()
[[ -f "$WEB_SITE/index.html" && -f "$WEB_SITE/quorvel.wasm" ]] || missing+=("the site ($WEB_SITE: bash tools/build-web.sh)")
[[ -x "${CHROMIUM:-/usr/bin/chromium}" ]] || missing+=(chromium)
command -v node > /dev/null || missing+=(nodejs)
command -v python3 > /dev/null || missing+=(python3)
if [[ ${#missing[@]} -gt 0 ]]; then
  echo "missing: ${missing[*]}"
  [[ "${QUORVEL_E2E_REQUIRED:-}" == 1 ]] && exit 1
  exit 77
fi
exec node "$here/cases.mjs" "$@"
