#!/usr/bin/env bash
# Checks that the importer's stages include one way: each folder of FOLDER
# (the importer's sources) includes headers only of the stages listed for
# it below, and the base files at its top include no stage at all. Prints
# each include that breaks this as FILE:LINE: INCLUDE and exits 1.
#   tests/import/stage_includes.sh FOLDER
set -euo pipefail

folder=${1:?usage: stage_includes.sh FOLDER}
declare -A allowed=(
    [notation]=""
    [read]="notation"
    [resolve]="read notation"
    [clean]="notation"
    [store]="notation"
    [invert]="store notation"
    [order]="store"
    [write]="order store"
)
# The pipeline itself and the program may include every stage.
program="importer.cpp importer.h command_line.cpp command_line.h main.cpp"

faults=0
while IFS= read -r -d '' file; do
    relative=${file#"$folder"/}
    stage=${relative%%/*}
    if [ "$stage" = "$relative" ]; then
        case " $program " in *" $relative "*) continue ;; esac
        permitted=""
    elif [ -n "${allowed[$stage]+set}" ]; then
        permitted="$stage ${allowed[$stage]}"
    else
        echo "$relative: in a folder that is no known stage"
        faults=$((faults + 1))
        continue
    fi
    while IFS=: read -r line text; do
        included=${text#*\"}
        included=${included%%\"*}
        target=${included%%/*}
        [ "$target" = "$included" ] && continue
        case " $permitted " in *" $target "*) continue ;; esac
        echo "$relative:$line: $included"
        faults=$((faults + 1))
    done < <(grep -n '^#include "' "$file" || true)
done < <(find "$folder" \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z)
[ "$faults" -eq 0 ]
