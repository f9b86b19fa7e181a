#!/usr/bin/env bash
# Installs what is missing, builds, makes or refreshes the install tree FOLDER/XUD-VOQV and starts
# the launcher in it; with --windows, writes FOLDER/XUD-VOQV.zip, the install tree of the Windows
# programs. FOLDER is the user's home unless it is given.
set -euo pipefail

usage() {
    cat <<'END'
Uso: ./run.sh [--no-start | --supervisor-password | --windows] [CARPETA]

Instala o actualiza el sistema en CARPETA/XUD-VOQV y lo inicia. Sin CARPETA, usa la del usuario.
  --no-start             no inicia el sistema
  --supervisor-password  solo cambia la contraseña del supervisor
  --windows              escribe CARPETA/XUD-VOQV.zip, el sistema para Windows, que se descomprime
                         en la raíz de una unidad
END
}

mode=start
folders=()
for argument in "$@"; do
    case $argument in
        --no-start) [ $mode = supervisor ] || mode=install ;;
        --supervisor-password) mode=supervisor ;;
        --windows) mode=windows ;;
        -h | --help) usage && exit ;;
        -*) usage >&2 && exit 2 ;;
        *) folders+=("$argument") ;;
    esac
done
[ ${#folders[@]} -le 1 ] || { usage >&2 && exit 2; }
folder=$(realpath -m -- "${folders[0]:-$HOME}")

cd "$(dirname "$0")"
scripts/install-packages.sh
echo "Compilando; la primera vez tarda unos minutos."
cmake --preset release >/dev/null
cmake --build --preset release

installer=$PWD/build/release/bin/installer
[ $mode != supervisor ] || exec "$installer" --supervisor-password "$folder"

if [ $mode = windows ]; then
    scripts/install-packages.sh --windows
    echo "Compilando Qt y las bibliotecas para Windows; la primera vez tarda una media hora."
    XUD_WINDOWS_TOOLCHAIN=$(scripts/windows-toolchain.sh)
    export XUD_WINDOWS_TOOLCHAIN

    # The tree is made with the Linux programs in a scratch folder, whose icon the Windows
    # programs then carry; then theirs take the place of the Linux ones.
    scratch=$(mktemp -d)
    trap 'rm -rf "$scratch"' EXIT
    "$installer" "$scratch" | sed '/^El sistema está instalado en /d'
    tree=$scratch/XUD-VOQV
    icon=$PWD/build/windows-release/QIZVOQ.ICO
    mkdir -p "${icon%/*}"
    cmp -s "$tree/QIZVOQ.ICO" "$icon" || cp "$tree/QIZVOQ.ICO" "$icon"
    echo "Compilando los programas para Windows."
    cmake --preset windows-release -DXUD_WINDOWS_ICON="$icon" >/dev/null
    cmake --build --preset windows-release
    "$installer" --programs "$PWD/build/windows-release/bin" "$scratch" >/dev/null
    rm "$tree/launcher"
    # The installer beside the launcher updates a tree from the command prompt.
    find "$tree" -iname '*.exe' ! -name installer.exe \
        -exec scripts/check-windows-program.sh --icon {} +
    scripts/check-windows-program.sh --icon --console "$tree/installer.exe"

    # An earlier archive is replaced only by a whole one.
    zip=$folder/XUD-VOQV.zip
    mkdir -p "$folder"
    rm -f "$zip.part"
    (cd "$scratch" && zip -qrX "$zip.part" XUD-VOQV)
    mv "$zip.part" "$zip"
    echo "El sistema para Windows está en $zip: descomprímalo en C:\\."
    exit
fi
mkdir -p "$folder"
"$installer" "$folder"

cd "$folder/XUD-VOQV"
if [ $mode = start ]; then
    unset XUDVOQV_{ADMIN,OPERADOR,SUPERVISOR}_PASSWORD
    [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] || exec ./launcher
    echo "Aquí no hay una pantalla en la que abrirlo."
fi
printf 'Para iniciarlo, escriba en una terminal del escritorio:\n    cd %q && ./launcher\n' "$PWD"
