#!/usr/bin/env bash
# The built program's command line with no display at all and the X11
# platform asked for: --help and --version print Czech text and exit 0, and a
# mistake prints one Czech line and exits 2; the same in English with --lang en
# or on an English desktop. Had the program opened a display
# or loaded a platform plugin first, it would abort or report the plugin.
# Asked to open its window, it says in one line that there is no display and
# exits 2. --export-chart writes its picture without a display in the format
# its name's suffix names and exits 0, refuses a name without a picture's
# suffix as a mistake, or says in one line why it could not write and exits
# 1; with --lang en in English, and the chart too. Every line of a mistake or
# a failure starts with "trideni: ".
# --export-trace and --export-worksheet write the run's trace table as CSV and
# its worksheet as PDF the same way, and outside a session too (no
# XDG_RUNTIME_DIR: a cron job, a container) an export that succeeds prints
# nothing and leaves nothing behind.
# usage: command_line_test.sh PROGRAM
set -euo pipefail
program=$1
scratch=$(mktemp -d "${TMPDIR:-/tmp}/trideni-command-line.XXXXXX")
trap 'rm -rf "$scratch"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# run ARGUMENT...: the program without a display and outside a session (no
# XDG_RUNTIME_DIR), on a Czech desktop (an English one with
# DESKTOP_LOCALE=en_GB.UTF-8) and with no language chosen before; sets
# status, out and err.
run() {
    status=0
    mkdir -p "$scratch/run-tmp"
    env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR TMPDIR="$scratch/run-tmp" \
        QT_QPA_PLATFORM=xcb QT_DEBUG_PLUGINS=1 \
        XDG_CONFIG_HOME="$scratch/config" LC_ALL="${DESKTOP_LOCALE:-C.UTF-8}" LANGUAGE="" \
        "$program" "$@" >"$scratch/out" 2>"$scratch/err" || status=$?
    out=$(cat "$scratch/out")
    err=$(cat "$scratch/err")
}

for option in --help -h; do
    run "$option"
    [ "$status" -eq 0 ] || fail "$option exits with $status: $err"
    [ -z "$err" ] || fail "$option writes to the error output: $err"
    [[ "$out" == "Použití: trideni [volby]"* ]] || fail "$option prints: $out"
    grep -q -- '--version' <<<"$out" || fail "$option does not list --version"
done

for option in --version -v; do
    run "$option"
    [ "$status" -eq 0 ] || fail "$option exits with $status: $err"
    [ -z "$err" ] || fail "$option writes to the error output: $err"
    [[ "$out" =~ ^Třídění\ čísel\ podle\ velikosti\ \(trideni\)\ [0-9]+\.[0-9]+\.[0-9]+ ]] ||
        fail "$option prints: $out"
done

check_refused() {
    local expected=$1
    shift
    run "$@"
    [ "$status" -eq 2 ] || fail "$* exits with $status"
    [ -z "$out" ] || fail "$* prints to the standard output: $out"
    [ "$err" = "trideni: $expected; nápovědu vypíše „trideni --help“" ] ||
        fail "$* writes: $err"
}
check_refused "neznámá volba „--full-screen“" --full-screen
check_refused "neznámá volba „-platform“" -platform offscreen
check_refused "nečekaný argument „cisla.txt“" cisla.txt
check_refused "hodnota „9,x“ volby „--values“: „x“ není celé číslo od 0 do 99" --values 9,x
check_refused "hodnota „abc“ volby „--seed“ není celé číslo od 0 do 4294967295" --seed abc

# In English when --lang says so, wherever it stands, or on an English desktop.
check_refused_in_english() {
    local expected=$1
    shift
    run "$@"
    [ "$status" -eq 2 ] || fail "$* exits with $status"
    [ "$err" = "trideni: $expected; \"trideni --help\" prints the help" ] ||
        fail "$* writes: $err"
}
check_refused_in_english "value \"9,x\" of option \"--values\": \"x\" is not a whole number from 0 to 99" \
    --lang en --values 9,x
check_refused_in_english "unknown option \"--bogus\"" --bogus --lang=en
DESKTOP_LOCALE=en_GB.UTF-8 check_refused_in_english \
    "value \"abc\" of option \"--seed\" is not a whole number from 0 to 4294967295" --seed abc
DESKTOP_LOCALE=en_GB.UTF-8 run --help
[[ "$out" == "Usage: trideni [options]"* ]] || fail "--help on an English desktop prints: $out"

# Asked for the window, with no display to open it on.
for language in cs en; do
    run --lang "$language" --values 9,3,7
    [ "$status" -eq 2 ] || fail "the window without a display exits with $status: $err"
    [ -z "$out" ] || fail "the window without a display prints: $out"
    case $language in
    cs) expected="trideni: není grafická obrazovka, na které by se otevřelo okno" ;;
    en) expected="trideni: there is no display to open the window on" ;;
    esac
    [ "$err" = "$expected" ] || fail "the window without a display writes: $err"
done

# export_file WHAT ARGUMENT...: --export-WHAT with the arguments, without a
# display, in a session's runtime directory (with NO_RUNTIME_DIR=1 outside any
# session, as a cron job runs, and with its own temporary folder); sets status,
# out and err.
export_file() {
    local what=$1 session=(XDG_RUNTIME_DIR="$scratch/runtime")
    shift
    if [ -n "${NO_RUNTIME_DIR:-}" ]; then
        session=(-u XDG_RUNTIME_DIR TMPDIR="$scratch/tmp")
    fi
    status=0
    env -u DISPLAY -u WAYLAND_DISPLAY "${session[@]}" QT_QPA_PLATFORM=xcb \
        XDG_CONFIG_HOME="$scratch/config" LC_ALL="${DESKTOP_LOCALE:-C.UTF-8}" LANGUAGE="" \
        "$program" "--export-$what" "$@" >"$scratch/out" 2>"$scratch/err" || status=$?
    out=$(cat "$scratch/out")
    err=$(cat "$scratch/err")
}

export_chart() {
    export_file chart "$@"
}

# The width and height of a PNG file, from its header.
png_size() {
    od -An -tu1 -j16 -N8 "$1" |
        awk '{ printf "%dx%d", (($1 * 256 + $2) * 256 + $3) * 256 + $4, (($5 * 256 + $6) * 256 + $7) * 256 + $8 }'
}

mkdir -m 700 "$scratch/runtime"
export_chart "$scratch/chart.png" --scale 2
[ "$status" -eq 0 ] || fail "--export-chart exits with $status: $err"
[ -z "$err" ] || fail "--export-chart writes to the error output: $err"
[ "$(png_size "$scratch/chart.png")" = 1120x1144 ] ||
    fail "--export-chart --scale 2 writes a picture of $(png_size "$scratch/chart.png")"
export_chart "$scratch/chart.JPG" --scale 1
[ "$status" -eq 0 ] || fail "--export-chart into a JPEG file exits with $status: $err"
[ "$(od -An -tx1 -N3 "$scratch/chart.JPG" | tr -d ' ')" = ffd8ff ] ||
    fail "--export-chart into chart.JPG writes no JPEG"
for name in chart.txt chart; do
    export_chart "$scratch/$name"
    [ "$status" -eq 2 ] || fail "--export-chart into $name exits with $status"
    [[ "$err" == "trideni: jméno souboru „$scratch/$name“ nekončí příponou obrázku: png, jpg, "*"; nápovědu vypíše „trideni --help“" ]] ||
        fail "--export-chart into $name writes: $err"
    [ ! -e "$scratch/$name" ] || fail "--export-chart into $name leaves a file"
done
export_chart "$scratch/missing/chart.png"
[ "$status" -eq 1 ] || fail "--export-chart into a missing folder exits with $status"
[ "$err" = "trideni: obrázek nelze zapsat do souboru „$scratch/missing/chart.png“" ] ||
    fail "--export-chart into a missing folder writes: $err"
export_chart "$scratch/missing/chart.png" --lang en
[ "$err" = "trideni: the picture cannot be written to the file \"$scratch/missing/chart.png\"" ] ||
    fail "--export-chart --lang en into a missing folder writes: $err"
# The English chart has the Czech one's size and words of its own.
export_chart "$scratch/english.png" --scale 1 --lang en
export_chart "$scratch/czech.png" --scale 1 --lang cs
[ "$(png_size "$scratch/english.png")" = 560x572 ] ||
    fail "--export-chart --lang en writes a picture of $(png_size "$scratch/english.png")"
! cmp -s "$scratch/english.png" "$scratch/czech.png" ||
    fail "--export-chart --lang en writes the Czech chart"

# 9, 3, 7 sort in 30 steps: a header line and a line for each, CR LF ended.
export_file trace "$scratch/run.csv" --values 9,3,7
[ "$status" -eq 0 ] || fail "--export-trace exits with $status: $err"
[ -z "$err" ] || fail "--export-trace writes to the error output: $err"
[ "$(wc -l <"$scratch/run.csv")" -eq 31 ] ||
    fail "--export-trace --values 9,3,7 writes $(wc -l <"$scratch/run.csv") lines"
[ "$(head -c 12 "$scratch/run.csv")" = "krok,blok,ř" ] ||
    fail "--export-trace starts with: $(head -c 40 "$scratch/run.csv")"
last=$(tail -n 1 "$scratch/run.csv" | tr -d '\r')
[ "$last" = '30,,,2,9,7,3,7,false,4,3,1,0,"Výpočet skončil: 2 průchody, 4 porovnání, 1 záměna."' ] ||
    fail "--export-trace ends with: $last"
export_file trace "$scratch/english.csv" --values 9,3,7 --lang en
[ "$(head -c 10 "$scratch/english.csv")" = "step,block" ] ||
    fail "--export-trace --lang en starts with: $(head -c 40 "$scratch/english.csv")"
export_file trace "$scratch/seeded.csv" --seed 4242
export_file trace "$scratch/again.csv" --seed 4242
cmp -s "$scratch/seeded.csv" "$scratch/again.csv" || fail "--export-trace --seed 4242 differs"
export_file trace "$scratch/missing/run.csv"
[ "$status" -eq 1 ] || fail "--export-trace into a missing folder exits with $status"
[ "$err" = "trideni: tabulku nelze zapsat do souboru „$scratch/missing/run.csv“" ] ||
    fail "--export-trace into a missing folder writes: $err"
export_file worksheet "$scratch/list.pdf" --values 9,3,7 --lang en
[ "$status" -eq 0 ] || fail "--export-worksheet exits with $status: $err"
[ "$(head -c 5 "$scratch/list.pdf")" = "%PDF-" ] || fail "--export-worksheet writes no PDF"
export_file worksheet "$scratch/missing/list.pdf" --lang en
[ "$status" -eq 1 ] || fail "--export-worksheet into a missing folder exits with $status"
[ "$err" = "trideni: the worksheet cannot be written to the file \"$scratch/missing/list.pdf\"" ] ||
    fail "--export-worksheet --lang en into a missing folder writes: $err"

# Outside any session (a cron job, a container) each export that succeeds
# prints nothing at all and leaves nothing behind in the temporary folder; one
# that fails still says why.
mkdir "$scratch/tmp"
for export in "trace cron.csv" "worksheet cron.pdf" "chart cron.png"; do
    read -r what name <<<"$export"
    NO_RUNTIME_DIR=1 export_file "$what" "$scratch/$name" --values 9,3,7
    [ "$status" -eq 0 ] || fail "--export-$what outside a session exits with $status: $err"
    [ -z "$out" ] || fail "--export-$what outside a session prints: $out"
    [ -z "$err" ] || fail "--export-$what outside a session writes to the error output: $err"
    [ -s "$scratch/$name" ] || fail "--export-$what outside a session writes no $name"
    [ -z "$(ls -A "$scratch/tmp")" ] ||
        fail "--export-$what outside a session leaves $(ls -A "$scratch/tmp") in the temporary folder"
    NO_RUNTIME_DIR=1 export_file "$what" "$scratch/missing/$name" --values 9,3,7
    [ "$status" -eq 1 ] || fail "--export-$what outside a session into a missing folder exits with $status"
    [[ "$err" == "trideni: "* && "$err" != *$'\n'* ]] ||
        fail "--export-$what outside a session into a missing folder writes: $err"
done
# The pupils' results: every record of the folder, or one row per pupil with
# the first attempt's score; each file that cannot be read is named, and a
# folder that cannot be read is one line and exit code 1.
results=$scratch/vysledky
mkdir "$results"
record() {
    printf '{"format":"trideni-results","version":1,"pupil":"%s","class":"7.A","id":"",' "$1"
    printf '"activity":"%s","algorithm":"exchange","score":%s,"wrongTries":0,"seconds":60,' "$2" "$3"
    printf '"finished":"%s","kinds":[]}\n' "$4"
}
{
    record "Eva Nová" practice 40 2026-12-18T09:00:00
    record "Eva Nová" practice 90 2026-12-18T09:30:00
    record "Jan Malý" find-fault 75 2026-12-18T09:10:00
} >"$results/a.jsonl"
printf 'nedopsan' >"$results/b.jsonl"
export_file results "$scratch/trida.csv" --results-dir "$results" --per-pupil
[ "$status" -eq 0 ] || fail "--export-results exits with $status: $err"
[ "$err" = "trideni: Soubor „b.jsonl“ vynechán: je neúplný." ] ||
    fail "--export-results names the unreadable file so: $err"
[ "$(cat "$scratch/trida.csv")" = $'Jméno,Třída,Co bude dál?,Najdi chybu\r\nEva Nová,7.A,40,\r\nJan Malý,7.A,,75\r' ] ||
    fail "--export-results --per-pupil writes: $(cat "$scratch/trida.csv")"
export_file results "$scratch/vse.csv" --results-dir "$results" --lang en
[ "$(wc -l <"$scratch/vse.csv")" -eq 4 ] || fail "--export-results writes: $(cat "$scratch/vse.csv")"
export_file results "$scratch/x.csv" --results-dir "$scratch/missing"
[ "$status" -eq 1 ] || fail "--export-results from a missing folder exits with $status"
[ "$err" = "trideni: Složku výsledků „$scratch/missing“ nelze číst." ] ||
    fail "--export-results from a missing folder writes: $err"
# Before any pupil has finished anything the default folder does not exist:
# the export holds the header alone.
XDG_DATA_HOME="$scratch/fresh-data" export_file results "$scratch/none.csv"
[ "$status" -eq 0 ] || fail "--export-results before any results exits with $status: $err"
[ "$(cat "$scratch/none.csv")" = $'Jméno,Třída,Činnost,Skóre (%),Chybné pokusy,Čas (s),Dokončeno\r' ] ||
    fail "--export-results before any results writes: $(cat "$scratch/none.csv")"

echo "the command line is read before any display is opened, the window says it has none, and" \
    "the chart, the trace table, the worksheet and the pupils' results are exported without one"
