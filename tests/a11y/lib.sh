# SPDX-FileCopyrightText: 2026 Karunedora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the runs over the accessibility bus: the Python they use, how they fail, and, outside
# the private session, the check of the tools they need and the private X server of the
# end-to-end runs (tests/e2e/lib.sh), with its work folder.
#   source lib.sh; private_desktop [TOOL...]
set -euo pipefail
a11y_here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# Debian's own Python 3: python3-pyatspi is installed for it alone, and another python3 may come
# first on PATH.
python=/usr/bin/python3

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Fails unless the X server's tools, every TOOL given and Debian's pyatspi are there; then starts
# the private X server.
private_desktop() {
  local tool
  for tool in dbus-run-session Xvfb xdotool "$@"; do
    command -v "$tool" >/dev/null || fail "$tool is missing: scripts/setup.sh installs it"
  done
  "$python" -c 'import pyatspi' 2>/dev/null ||
    fail "Debian's python3-pyatspi is missing for $python: scripts/setup.sh installs it"
  # shellcheck source=../e2e/lib.sh
  source "$a11y_here/../e2e/lib.sh"
  start_x
}
