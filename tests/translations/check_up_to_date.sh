#!/usr/bin/env bash
# usage: check_up_to_date.sh LUPDATE SOURCE_ROOT SCRATCH TESTS TS_FILE...
set -euo pipefail
lupdate=$1
root=$2
scratch=$3
tests=$4
shift 4

rm -rf "$scratch"
mkdir -p "$scratch"
copies=()
for ts in "$@"; do
    copy="$scratch/$(basename "$ts")"
    cp "$ts" "$copy"
    copies+=("$copy")
done
# No heuristics: a new text must not borrow the translation of a similar one.
# The Czech file holds only the plural forms of the Czech texts.
for copy in "${copies[@]}"; do
    plurals=()
    case "$copy" in *_cs.ts) plurals=(-pluralonly) ;; esac
    "$lupdate" -silent -locations none -disable-heuristic sametext -disable-heuristic similartext \
        -disable-heuristic number "${plurals[@]}" "$root/src" -ts "$copy"
done
TRIDENI_TS_FILES=$(IFS=';'; echo "${copies[*]}") \
    "$tests" --gtest_filter='TranslationFileTest.EveryMarkedTextHasAFinishedTranslation'
