#!/usr/bin/env bash
# Checks that each program named is a Windows program that runs alone on a clerk's machine: one PE
# file of the GUI subsystem, which opens no console (with --console, of the console subsystem, for
# the command prompt), needs no DLL but those of Windows itself, and carries version information
# and, with --icon, an icon.
set -euo pipefail

usage() {
    echo "Uso: scripts/check-windows-program.sh [--icon] [--console] PROGRAM..." >&2
    exit 2
}

icon=false
console=false
while [[ ${1:-} == --* ]]; do
    case $1 in
        --icon) icon=true ;;
        --console) console=true ;;
        *) usage ;;
    esac
    shift
done
[ $# -gt 0 ] || usage

# What every Windows from 10 on has in its system folder, besides the loader's api-ms-win-* sets.
system_dlls=(
    advapi32.dll authz.dll bcrypt.dll comctl32.dll comdlg32.dll crypt32.dll d3d11.dll d3d12.dll
    d3d9.dll dwmapi.dll dwrite.dll dxgi.dll gdi32.dll imm32.dll iphlpapi.dll kernel32.dll mpr.dll
    msvcrt.dll netapi32.dll ntdll.dll ole32.dll oleaut32.dll opengl32.dll secur32.dll setupapi.dll
    shcore.dll shell32.dll shlwapi.dll user32.dll userenv.dll uxtheme.dll version.dll winmm.dll
    winspool.drv ws2_32.dll wtsapi32.dll
)

objdump=x86_64-w64-mingw32-objdump
failed=0
fail() {
    echo "$program: $1" >&2
    failed=1
}

for program in "$@"; do
    if ! headers=$("$objdump" -p "$program" 2>&1); then
        fail "no es un archivo PE: $headers"
        continue
    fi
    grep -q "file format pei-x86-64" <<<"$headers" || fail "no es un programa de Windows de 64 bits"
    if $console; then
        grep -Eq "^Subsystem[[:space:]]+0+3[[:space:]]" <<<"$headers" ||
            fail "no es del subsistema de consola de Windows: no escribiría en la ventana de comandos"
    else
        grep -Eq "^Subsystem[[:space:]]+0+2[[:space:]]" <<<"$headers" ||
            fail "no es del subsistema gráfico de Windows: abriría una consola"
    fi

    while read -r dll; do
        [[ ${dll,,} == api-ms-win-* ]] || printf '%s\n' "${system_dlls[@]}" | grep -qxF "${dll,,}" ||
            fail "necesita $dll, que Windows no trae"
    done < <(sed -n 's/^[[:space:]]*DLL Name: //p' <<<"$headers")

    # The resource types are the entries of the directory's first level: 3 ICON, 14 GROUP_ICON,
    # 16 VERSION.
    types=$(sed -En 's/^[0-9a-f]+   Entry: ID: 0x0*([0-9a-f]+),.*/\1/p' <<<"$headers" | tr '\n' ' ')
    [[ " $types" == *" 10 "* ]] || fail "no lleva la información de versión"
    if $icon && ! [[ " $types" == *" 3 "* && " $types" == *" e "* ]]; then
        fail "no lleva su icono"
    fi
done
exit $failed
