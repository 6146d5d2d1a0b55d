# Sourced by the end-to-end drivers: reads the options CTest passes them
#   --wine-run SCRIPT --prefix DIR --engine EXE --vek DLL --probe EXE
#   --pack BRENNIC_PACK --work DIR [--fixture EXE] [--maker EXE] [CASE...]
# into the variables of the same names, the names after the options into the
# array $cases (drivers that run cases by name run only those), and sets
# $here to the drivers' folder.
cases=()
while [ $# -gt 0 ]; do
  case "$1" in
    --wine-run) wine_run=$2 ;;
    --prefix) prefix=$2 ;;
    --engine) engine=$2 ;;
    --vek) vek=$2 ;;
    --probe) probe=$2 ;;
    --fixture) fixture=$2 ;;
    --pack) pack=$2 ;;
    --work) work=$2 ;;
    --maker) maker=$2 ;;
    --*) echo "unknown argument $1" >&2; exit 2 ;;
    *) cases=("$@"); break ;;
  esac
  shift 2
done
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
