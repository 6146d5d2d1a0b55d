#!/usr/bin/env bash
# Fails when the engine binds a library at load time that the system does not
# preload from its own folder (KnownDLLs): such a library would be searched
# beside the setup program first, before the engine can restrict the search.
# Load them at run time through platform/system_library.h instead.
#   known_imports_check.sh OBJDUMP ENGINE_EXE
set -eu
objdump=$1 engine=$2
known=" advapi32.dll comdlg32.dll gdi32.dll kernel32.dll msvcrt.dll ole32.dll oleaut32.dll
 shell32.dll user32.dll "
status=0
for dll in $("$objdump" -p "$engine" | sed -n 's/^\s*DLL Name: //p' | tr 'A-Z' 'a-z'); do
  case "$known" in
    *" $dll "* | *" $dll"$'\n'*) ;;
    *) echo "load-time import of $dll: load it at run time from the system folder"; status=1 ;;
  esac
done
exit $status
