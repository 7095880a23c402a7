#!/usr/bin/env bash
# scripts/setup against stand-ins for id, dpkg-query, sudo and apt-get: which
# packages it finds missing, how it becomes root, and what it says without root.
#   setup_test.sh <source folder>
set -uo pipefail
root=$1
setup="$root/scripts/setup"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() { echo "FAIL [$case_name]: $*"; failures=$((failures + 1)); }

# A PATH with only the tools setup may use, so that the machine's own sudo or
# apt-get can never be reached.
make_bin() {
  local bin=$1
  mkdir -p "$bin"
  for tool in bash env grep cat; do ln -s "$(command -v "$tool")" "$bin/$tool"; done
  # Installed packages are those listed in $STUB_INSTALLED.
  cat > "$bin/dpkg-query" <<'STUB'
#!/bin/bash
pkg=${!#}
for p in $STUB_INSTALLED; do [ "$p" = "$pkg" ] && { printf 'install ok installed'; exit 0; }; done
exit 1
STUB
  cat > "$bin/id" <<'STUB'
#!/bin/bash
[ "$1" = "-u" ] && echo "$STUB_UID"
STUB
  cat > "$bin/apt-get" <<'STUB'
#!/bin/bash
echo "apt-get $* frontend=${DEBIAN_FRONTEND:-unset} uid=$STUB_EFFECTIVE_UID" >> "$STUB_LOG"
STUB
  chmod +x "$bin/dpkg-query" "$bin/id" "$bin/apt-get"
}

add_sudo() {  # $1 bin, $2 0 when "sudo -n true" succeeds
  cat > "$1/sudo" <<STUB
#!/bin/bash
if [ "\$1" = "-n" ]; then exit $2; fi
if [ "\$1" = "-v" ]; then exit 1; fi
echo "sudo \$*" >> "\$STUB_LOG"
STUB_EFFECTIVE_UID=0 exec "\$@"
STUB
  chmod +x "$1/sudo"
}

all_packages="cmake g++ make pkg-config qt6-base-dev qt6-base-dev-tools libgl-dev qt6-translations-l10n libqscintilla2-qt6-dev libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth xdotool x11-apps netpbm"
some_installed="cmake g++ make pkg-config qt6-base-dev qt6-base-dev-tools libgl-dev qt6-translations-l10n libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth xdotool x11-apps netpbm"
# Qt's own texts in the catalogs' languages: the program runs without them,
# but speaks English in its message boxes and requesters.
# What building and running need, without the test tools.
run_only="cmake g++ make pkg-config qt6-base-dev qt6-base-dev-tools libgl-dev qt6-translations-l10n libqscintilla2-qt6-dev"
no_qt_translations="cmake g++ make pkg-config qt6-base-dev qt6-base-dev-tools libgl-dev libqscintilla2-qt6-dev libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth xdotool x11-apps netpbm"

# name | uid | sudo (none, works, refuses) | installed | setup argument
cases=(
  "all-installed-as-user|1000|none|$all_packages|"
  "missing-as-root|0|none|$some_installed|"
  "missing-with-sudo|1000|works|$some_installed|"
  "missing-without-sudo|1000|none|$some_installed|"
  "missing-sudo-refuses|1000|refuses|$some_installed|"
  "package-extras-as-root|0|none|$all_packages|--package"
  "qt-translations-missing-as-root|0|none|$no_qt_translations|"
  "run-needs-no-test-tools|0|none|$run_only|--run"
)

for row in "${cases[@]}"; do
  IFS='|' read -r case_name uid sudo installed arg <<< "$row"
  bin="$scratch/$case_name/bin"
  make_bin "$bin"
  case $sudo in
    works) add_sudo "$bin" 0 ;;
    refuses) add_sudo "$bin" 1 ;;
  esac
  log="$scratch/$case_name/log"
  : > "$log"
  out=$(PATH="$bin" STUB_INSTALLED="$installed" STUB_UID="$uid" STUB_EFFECTIVE_UID="$uid" \
        STUB_LOG="$log" "$setup" $arg 2>&1 < /dev/null)
  status=$?
  calls=$(cat "$log")

  case $case_name in
    all-installed-as-user)
      [ $status -eq 0 ] || fail "exit $status"
      [ -z "$calls" ] || fail "ran: $calls"
      ;;
    missing-as-root)
      [ $status -eq 0 ] || fail "exit $status: $out"
      grep -qx 'apt-get update -q frontend=noninteractive uid=0' <<< "$calls" || fail "no update: $calls"
      grep -qx 'apt-get install -y -q --no-install-recommends libqscintilla2-qt6-dev frontend=noninteractive uid=0' \
        <<< "$calls" || fail "wrong install: $calls"
      grep -q '^sudo' <<< "$calls" && fail "used sudo as root"
      ;;
    missing-with-sudo)
      [ $status -eq 0 ] || fail "exit $status: $out"
      grep -qx 'sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends libqscintilla2-qt6-dev' \
        <<< "$calls" || fail "sudo call: $calls"
      grep -qx 'apt-get install -y -q --no-install-recommends libqscintilla2-qt6-dev frontend=noninteractive uid=0' \
        <<< "$calls" || fail "apt-get did not run as root, non-interactively: $calls"
      ;;
    missing-without-sudo | missing-sudo-refuses)
      [ $status -ne 0 ] || fail "exit 0 without a way to install"
      [ -z "$calls" ] || fail "ran: $calls"
      grep -q 'missing: libqscintilla2-qt6-dev$' <<< "$out" || fail "does not name the missing package: $out"
      grep -qx '  apt-get update && apt-get install -y --no-install-recommends libqscintilla2-qt6-dev' <<< "$out" \
        || fail "does not give the command for root: $out"
      ;;
    qt-translations-missing-as-root)
      [ $status -eq 0 ] || fail "exit $status: $out"
      grep -qx 'apt-get install -y -q --no-install-recommends qt6-translations-l10n frontend=noninteractive uid=0' \
        <<< "$calls" || fail "wrong install: $calls"
      ;;
    run-needs-no-test-tools)
      [ $status -eq 0 ] || fail "exit $status: $out"
      [ -z "$calls" ] || fail "ran: $calls"
      ;;
    package-extras-as-root)
      [ $status -eq 0 ] || fail "exit $status: $out"
      grep -qx 'apt-get install -y -q --no-install-recommends desktop-file-utils appstream lintian dpkg-dev file frontend=noninteractive uid=0' \
        <<< "$calls" || fail "wrong install: $calls"
      ;;
  esac
done

[ $failures -eq 0 ] && echo "setup: ${#cases[@]} situations pass"
exit $((failures > 0))
