#!/usr/bin/env bash
# Installs what is missing, builds, makes or refreshes the install tree FOLDER/XUD-VOQV and starts
# the launcher in it. FOLDER is the user's home unless it is given.
set -euo pipefail

usage() {
    cat <<'END'
Uso: ./run.sh [--no-start | --supervisor-password] [CARPETA]

Instala o actualiza el sistema en CARPETA/XUD-VOQV y lo inicia. Sin CARPETA, usa la del usuario.
  --no-start             no inicia el sistema
  --supervisor-password  solo cambia la contraseña del supervisor
END
}

mode=start
folders=()
for argument in "$@"; do
    case $argument in
        --no-start) [ $mode = supervisor ] || mode=install ;;
        --supervisor-password) mode=supervisor ;;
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
mkdir -p "$folder"
"$installer" "$folder"

cd "$folder/XUD-VOQV"
if [ $mode = start ]; then
    unset XUDVOQV_{ADMIN,OPERADOR,SUPERVISOR}_PASSWORD
    [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] || exec ./launcher
    echo "Aquí no hay una pantalla en la que abrirlo."
fi
printf 'Para iniciarlo, escriba en una terminal del escritorio:\n    cd %q && ./launcher\n' "$PWD"
