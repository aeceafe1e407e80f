<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="cs">
<context>
    <name>Accessibility</name>
    <message>
        <source>Buňka s %1. tříděným číslem</source>
        <translation>Cell holding number %1 of those being sorted</translation>
    </message>
    <message>
        <source>Pomocná proměnná, která drží číslo při prohození dvou čísel</source>
        <translation>Helper variable that holds a number while two numbers are swapped</translation>
    </message>
    <message>
        <source>Postupně vytvoří vývojový diagram, jeden blok za sekundu</source>
        <translation>Builds the flowchart, one block a second</translation>
    </message>
    <message>
        <source>Prochází program řádek po řádku</source>
        <translation>Walks through the program line by line</translation>
    </message>
    <message>
        <source>Setřídí náhodná čísla a ukáže každý krok algoritmu</source>
        <translation>Sorts random numbers and shows every step of the algorithm</translation>
    </message>
    <message>
        <source>Krok dál ve výpočtu</source>
        <translation>Next step of the run</translation>
    </message>
    <message>
        <source>Provede následující příkaz animovaného výpočtu</source>
        <translation>Carries out the next statement of the animated run</translation>
    </message>
    <message>
        <source>Krok dál v programu</source>
        <translation>Next step in the program</translation>
    </message>
    <message>
        <source>Posune výpis programu o jeden příkaz</source>
        <translation>Moves the program listing on by one statement</translation>
    </message>
    <message>
        <source>Krok dál v tvorbě algoritmu</source>
        <translation>Next step in building the chart</translation>
    </message>
    <message>
        <source>Přidá do vývojového diagramu další blok</source>
        <translation>Adds the next block to the flowchart</translation>
    </message>
    <message>
        <source>Počet čísel</source>
        <translation>Item count</translation>
    </message>
    <message>
        <source>Kolik čísel se třídí, od 2 do 10</source>
        <translation>How many numbers are sorted, from 2 to 10</translation>
    </message>
    <message>
        <source>Rychlost výpočtu</source>
        <translation>Speed of the run</translation>
    </message>
    <message>
        <source>Index i</source>
        <translation>Index i</translation>
    </message>
    <message>
        <source>Hodnota řídicí proměnné i během výpočtu</source>
        <translation>Value of the loop variable i during the run</translation>
    </message>
    <message>
        <source>Poznámky</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Průběh proměnných během výpočtu a vysvětlení bloků diagramu</source>
        <translation>The variables during the run, and explanations of the chart&apos;s blocks</translation>
    </message>
    <message>
        <source>Proběhla záměna</source>
        <translation>Swap made</translation>
    </message>
    <message>
        <source>Zaškrtnuto, když se v tomto průchodu prohodila dvě čísla</source>
        <translation>Ticked when two numbers were swapped in this pass</translation>
    </message>
    <message>
        <source>Vývojový diagram a program</source>
        <translation>Flowchart and program</translation>
    </message>
    <message>
        <source>Vývojový diagram třídění a výpis programu; kliknutí na blok diagramu vypíše do poznámek jeho vysvětlení</source>
        <translation>The sorting flowchart and the program listing; clicking a block of the chart explains it in the notes</translation>
    </message>
    <message>
        <source>Běžec</source>
        <translation>Runner</translation>
    </message>
    <message>
        <source>Čím rychleji běžec běží, tím rychlejší je výpočet</source>
        <translation>The faster the runner runs, the faster the run</translation>
    </message>
    <message>
        <source>%1, prázdná</source>
        <translation>%1, empty</translation>
    </message>
    <message>
        <source>Rychlost animovaného výpočtu, od 0 (nejpomalejší) do 20 (nejrychlejší)</source>
        <translation>Speed of the animated run, from 0 (slowest) to 20 (fastest)</translation>
    </message>
</context>
<context>
    <name>ApplicationInfo</name>
    <message>
        <source>Třídění čísel podle velikosti</source>
        <translation>Sorting Numbers by Size</translation>
    </message>
</context>
<context>
    <name>BlockNames</name>
    <message>
        <source>začátek programu</source>
        <translation>start of the program</translation>
    </message>
    <message>
        <source>konec programu</source>
        <translation>end of the program</translation>
    </message>
    <message>
        <source>přiřazení</source>
        <translation>assignment</translation>
    </message>
    <message>
        <source>podprogram</source>
        <translation>subroutine</translation>
    </message>
    <message>
        <source>výstup</source>
        <translation>output</translation>
    </message>
    <message>
        <source>spojka</source>
        <translation>connector</translation>
    </message>
    <message>
        <source>rozhodování</source>
        <translation>decision</translation>
    </message>
    <message>
        <source>začátek cyklu</source>
        <translation>loop start</translation>
    </message>
    <message>
        <source>konec cyklu</source>
        <translation>end of the loop</translation>
    </message>
    <message>
        <source>%1 „%2“</source>
        <extracomment>A block in words: its kind, then what it says in quotes.</extracomment>
        <translation>%1 “%2”</translation>
    </message>
</context>
<context>
    <name>BlockTray</name>
    <message>
        <source>Šipkami se vybírá blok, Enter nebo mezerník jej vezme</source>
        <translation>The arrow keys choose a block, Enter or Space takes it</translation>
    </message>
    <message>
        <source>Zásobník bloků</source>
        <translation>Tray of blocks</translation>
    </message>
</context>
<context>
    <name>BuildYourselfMode</name>
    <message>
        <source>Přetáhni bloky ze zásobníku na jejich místa v diagramu.</source>
        <translation>Drag the blocks from the tray to their places in the flowchart.</translation>
    </message>
    <message>
        <source>Seřaď řádky programu: přetáhni je myší, nebo Alt+šipkou.</source>
        <translation>Put the lines of the program in order: drag them with the mouse, or use Alt+arrow.</translation>
    </message>
    <message>
        <source>Zvolen blok %1. Vyber jeho místo v diagramu šipkami a Enterem, nebo kliknutím.</source>
        <translation>Chosen: %1. Choose its place in the flowchart with the arrow keys and Enter, or by a click.</translation>
    </message>
    <message>
        <source>Výborně! Všech 17 bloků stojí na svém místě. Kliknutím na blok se zobrazí jeho popis.</source>
        <translation>Well done! All 17 blocks stand in their places. Click a block to see what it is.</translation>
    </message>
    <message>
        <source>Na diagramu stojí %1 ze 17 bloků.</source>
        <translation>%1 of 17 blocks stand on the flowchart.</translation>
    </message>
    <message>
        <source>Výborně! Všech 20 řádků stojí na svém místě.</source>
        <translation>Well done! All 20 lines stand in their places.</translation>
    </message>
    <message>
        <source>Správně %1 ze 17.</source>
        <translation>Right: %1 of 17.</translation>
    </message>
    <message>
        <source>Bloky, které stojí špatně, jsou označené křížkem.</source>
        <translation>The blocks that stand wrong are marked with a cross.</translation>
    </message>
    <message>
        <source>Správně %1 z 20.</source>
        <translation>Right: %1 of 20.</translation>
    </message>
    <message>
        <source>První řádek, který stojí špatně, je %1. řádek.</source>
        <translation>The first line that stands wrong is line %1.</translation>
    </message>
    <message>
        <source>Všechna místa jsou obsazená, ale %1 tam nepatří.</source>
        <translation>Every place is taken, but the block on the %1 does not belong there.</translation>
    </message>
    <message>
        <source>Na %1 patří %2.</source>
        <translation>The %1 takes the %2.</translation>
    </message>
    <message>
        <source>Na %1. řádek patří „%2“.</source>
        <translation>Line %1 is “%2”.</translation>
    </message>
    <message>
        <source>místo ve sloupci %1, řádku %2</source>
        <translation>place in column %1, row %2</translation>
    </message>
    <message>
        <source>Blok v zásobníku: %1</source>
        <translation>Block in the tray: %1</translation>
    </message>
    <message>
        <source>Prázdné %1</source>
        <translation>Empty %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Sestav sám</source>
        <translation>Build it yourself</translation>
    </message>
    <message>
        <source>&amp;Diagram</source>
        <translation>&amp;Flowchart</translation>
    </message>
    <message>
        <source>Sestav diagram z bloků a nech si jej zkontrolovat</source>
        <translation>Build the flowchart from its blocks and have it checked</translation>
    </message>
    <message>
        <source>&amp;Program</source>
        <translation>&amp;Order the program</translation>
    </message>
    <message>
        <source>Seřaď řádky programu a nech si je zkontrolovat</source>
        <translation>Put the lines of the program in order and have them checked</translation>
    </message>
    <message>
        <source>Zkontrolovat</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>Nápověda (H)</source>
        <translation>Hint (H)</translation>
    </message>
    <message>
        <source>Konec (Esc)</source>
        <translation>Close (Esc)</translation>
    </message>
    <message>
        <source>Cvičení „Sestav sám: diagram“ je zapnuté; ukončíte je klávesou Esc nebo tlačítkem Konec.</source>
        <translation>The exercise “Build it yourself: flowchart” is on; press Esc or Close to end it.</translation>
    </message>
    <message>
        <source>Cvičení „Sestav sám: program“ je zapnuté; ukončíte je klávesou Esc nebo tlačítkem Konec.</source>
        <translation>The exercise “Build it yourself: order the program” is on; press Esc or Close to end it.</translation>
    </message>
</context>
<context>
    <name>ChartBlockPicker</name>
    <message>
        <source>Výběr bloku</source>
        <translation>Choosing a block</translation>
    </message>
    <message>
        <source>Blok %1</source>
        <translation>Block %1</translation>
    </message>
    <message>
        <source>Šipkami se vybírá blok diagramu, Enter nebo mezerník jej zvolí</source>
        <translation>The arrow keys choose a block of the chart; Enter or Space picks it</translation>
    </message>
</context>
<context>
    <name>ClassResultsDialog</name>
    <message>
        <source>Výsledky pro známky</source>
        <translation>Results for marks</translation>
    </message>
    <message>
        <source>Všechny záznamy</source>
        <translation>All records</translation>
    </message>
    <message>
        <source>znamky.csv</source>
        <translation>marks.csv</translation>
    </message>
    <message>
        <source>zaznamy.csv</source>
        <translation>records.csv</translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <source>Soubor „%1“ nelze zapsat.</source>
        <extracomment>%1 is the file&apos;s path.</extracomment>
        <translation>The file &quot;%1&quot; cannot be written.</translation>
    </message>
    <message>
        <source>Složka s výsledky</source>
        <translation>Results folder</translation>
    </message>
    <message>
        <source>Výsledky třídy</source>
        <translation>Class results</translation>
    </message>
    <message>
        <source>Složka: %1</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation>Folder: %1</translation>
    </message>
    <message>
        <source>&amp;Jiná složka…</source>
        <translation>&amp;Another folder…</translation>
    </message>
    <message>
        <source>&amp;Třída:</source>
        <translation>&amp;Class:</translation>
    </message>
    <message>
        <source>všechny</source>
        <translation>all</translation>
    </message>
    <message>
        <source>&amp;Od:</source>
        <translation>&amp;From:</translation>
    </message>
    <message>
        <source>&amp;Do:</source>
        <translation>&amp;To:</translation>
    </message>
    <message>
        <source>Pro &amp;známky (CSV)…</source>
        <translation>For &amp;marks (CSV)…</translation>
    </message>
    <message>
        <source>&amp;Všechny záznamy (CSV)…</source>
        <translation>&amp;All records (CSV)…</translation>
    </message>
    <message>
        <source>Ti&amp;sk…</source>
        <translation>&amp;Print…</translation>
    </message>
    <message>
        <source>Zavřít</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Nepřečteno: %1</source>
        <extracomment>%1 names the files, each with what is wrong with it.</extracomment>
        <translation>Not read: %1</translation>
    </message>
    <message>
        <source>Zatím tu nejsou žádné výsledky: zapíše je až žák se zadaným jménem, který dokončí procvičování, Najdi chybu nebo cvičení Sestav sám.</source>
        <translation>No results yet: they are kept once a pupil who gave a name finishes the practice, Find the fault or a Build it yourself exercise.</translation>
    </message>
    <message>
        <source>Výsledky žáků</source>
        <translation>Pupils' results</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>„%1“</source>
        <extracomment>Quotation marks around a word of the command line.</extracomment>
        <translation>&quot;%1&quot;</translation>
    </message>
    <message>
        <source>neznámá volba %1</source>
        <translation>unknown option %1</translation>
    </message>
    <message>
        <source>volba %1 potřebuje hodnotu cs nebo en</source>
        <translation>option %1 needs the value cs or en</translation>
    </message>
    <message>
        <source>nečekaný argument %1</source>
        <translation>unexpected argument %1</translation>
    </message>
    <message>
        <source>%1 (%2) %3
Licence MIT
</source>
        <extracomment>%1 is the program&apos;s name, %2 the command, %3 the version.</extracomment>
        <translation>%1 (%2) %3
MIT License
</translation>
    </message>
    <message>
        <source>volba %1 potřebuje hodnotu</source>
        <translation>option %1 needs a value</translation>
    </message>
    <message>
        <source>hodnota %1 volby %2: %3</source>
        <extracomment>%1 is the value, %2 the option, %3 what is wrong with the value.</extracomment>
        <translation>value %1 of option %2: %3</translation>
    </message>
    <message>
        <source>hodnota %1 volby %2 není celé číslo od 0 do 4294967295</source>
        <extracomment>%1 is the value, %2 the option.</extracomment>
        <translation>value %1 of option %2 is not a whole number from 0 to 4294967295</translation>
    </message>
    <message>
        <source>měřítko %1 není celé číslo od 1 do 8</source>
        <extracomment>%1 is the scale asked for.</extracomment>
        <translation>scale %1 is not a whole number from 1 to 8</translation>
    </message>
    <message>
        <source>%1; nápovědu vypíše %2</source>
        <extracomment>%1 is the problem, %2 the command that prints the help.</extracomment>
        <translation>%1; %2 prints the help</translation>
    </message>
    <message>
        <source>volba %1 se zadává bez hodnoty</source>
        <translation>option %1 takes no value</translation>
    </message>
    <message>
        <source>neznámý jazyk %1, volba %2 přijímá cs nebo en</source>
        <extracomment>%1 is the language asked for, %2 the option.</extracomment>
        <translation>unknown language %1, option %2 takes cs or en</translation>
    </message>
    <message>
        <source>neznámé zvětšení %1, volba %2 přijímá 100, 125, 150, 175, 200, 250 nebo 300</source>
        <extracomment>%1 is the zoom asked for, %2 the option; the numbers are the zoom steps in per cent.</extracomment>
        <translation>unknown zoom %1, option %2 takes 100, 125, 150, 175, 200, 250 or 300</translation>
    </message>
    <message>
        <source>volba %1 platí jen spolu s volbou %2</source>
        <extracomment>%1 and %2 are options.</extracomment>
        <translation>option %1 only goes with option %2</translation>
    </message>
    <message>
        <source>jméno souboru %1 nekončí příponou obrázku: %2</source>
        <extracomment>%1 is the file&apos;s name, %2 the list of the suffixes a picture can have.</extracomment>
        <translation>the file name %1 does not end in a picture&apos;s suffix: %2</translation>
    </message>
    <message>
        <source>obrázek nelze zapsat do souboru %1</source>
        <extracomment>%1 is the file&apos;s path.</extracomment>
        <translation>the picture cannot be written to the file %1</translation>
    </message>
    <message>
        <source>není grafická obrazovka, na které by se otevřelo okno</source>
        <translation>there is no display to open the window on</translation>
    </message>
    <message>
        <source>volbu %1 nelze spojit s %2</source>
        <extracomment>%1 and %2 are options.</extracomment>
        <translation>option %1 cannot be used with %2</translation>
    </message>
    <message>
        <source>tabulku nelze zapsat do souboru %1</source>
        <extracomment>%1 is the file&apos;s path.</extracomment>
        <translation>the trace table cannot be written to the file %1</translation>
    </message>
    <message>
        <source>pracovní list nelze zapsat do souboru %1</source>
        <extracomment>%1 is the file&apos;s path.</extracomment>
        <translation>the worksheet cannot be written to the file %1</translation>
    </message>
    <message>
        <source>Použití: %1 [volby]

%2: výukový program, který vysvětluje jeden třídicí
algoritmus vývojovým diagramem, výpisem procedury a animovaným výpočtem.
Bez voleb otevře okno programu.

Volby:
  -h, --help       vypíše tuto nápovědu a skončí
  -v, --version    vypíše verzi programu a skončí
  --lang cs|en     otevře okno česky, nebo anglicky, jen tentokrát
  --values ČÍSLA   animovaný výpočet setřídí tato čísla: 2 až 10 celých čísel
                   od 0 do 99 oddělených čárkou, středníkem nebo mezerou,
                   např. --values 9,3,7
  --seed N         náhodná čísla ze semínka N (0 až 4294967295): stejné
                   semínko dá při každém spuštění stejná čísla
  --zoom PROCENTA  otevře okno zvětšené: 100, 125, 150, 175, 200, 250, 300
  --fullscreen     otevře okno přes celou obrazovku
  --practice       otevře okno v procvičování „Co bude dál?“
  --export-chart SOUBOR [--scale N]
                   zapíše hotový diagram s výpisem jako obrázek v měřítku N
                   (1 až 8, bez volby 4), aniž otevře okno, a skončí;
                   formát určí přípona jména souboru: png, jpg, bmp a další
  --export-trace SOUBOR.csv
                   zapíše trasovací tabulku celého animovaného výpočtu
                   (čísla podle --values, nebo --seed) jako CSV, aniž otevře
                   okno, a skončí
  --export-worksheet SOUBOR.pdf
                   zapíše pracovní list k týmž číslům jako PDF, aniž otevře
                   okno, a skončí

Chybu v příkazové řádce a chybějící grafickou obrazovku program ohlásí
jedním řádkem a skončí s návratovým kódem 2; soubor, který nelze zapsat,
ohlásí jedním řádkem a skončí s kódem 1.

Klávesy v okně:
  F8               krok dál v ukázce spuštěné naposledy
  PgDn, šipka vpravo
                   totéž co F8
  PgUp, šipka vlevo
                   krok zpět; samočinné kroky se pozastaví
  P, Pause         pozastaví samočinné kroky, nebo je nechá pokračovat
  Home             spustí tutéž ukázku znovu od začátku
  Ctrl+M           skryje nebo ukáže nabídku a stavový řádek
  Ctrl++, Ctrl+-   zvětší nebo zmenší obraz (zvětší i Ctrl+=);
                   Ctrl+0 skutečná velikost
  F11, Esc         celá obrazovka a zpět
  F10, Alt         otevře nabídku, i když je skrytá; Alt+P, Alt+Z, Alt+N
                   rovnou nabídku Program, Zobrazení, Nápověda
  Ctrl+S           uloží obraz jako obrázek (1×, 2× nebo 4×)
  Ctrl+P           vytiskne diagram s výpisem na jednu stránku
  Ctrl+E           zvolí, odkud vezme animovaný výpočet svá čísla
  R                animovaný výpočet znovu se stejnými čísly
  Ctrl+T           ukáže nebo skryje trasovací tabulku výpočtu
  Ctrl+K           procvičování „Co bude dál?“: zapne je, nebo vypne
  Ctrl+Right, Ctrl+Left
                   animovaný výpočet na další, předchozí záměnu
  Ctrl+Down, Ctrl+Up
                   animovaný výpočet na konec, začátek průchodu
  F1               nápověda k programu, i se všemi klávesami
  Ctrl+Q           konec

Podrobnosti: man %1
</source>
        <extracomment>%1 is the command, %2 the program&apos;s name. Keep the options&apos; and keys&apos; names.</extracomment>
        <translation>Usage: %1 [options]

%2: a teaching program that explains one sorting
algorithm with a flowchart, a procedure listing and an animated run.
Without options it opens the program&apos;s window.

Options:
  -h, --help       prints this help and exits
  -v, --version    prints the program&apos;s version and exits
  --lang cs|en     opens the window in Czech or in English, this time only
  --values NUMBERS the animated run sorts these numbers: 2 to 10 whole numbers
                   from 0 to 99 separated by commas, semicolons or spaces,
                   e.g. --values 9,3,7
  --seed N         random numbers from the seed N (0 to 4294967295): the same
                   seed gives the same numbers at every start
  --zoom PERCENT   opens the window zoomed: 100, 125, 150, 175, 200, 250, 300
  --fullscreen     opens the window in full screen
  --practice       opens the window in the practice “What comes next?”
  --export-chart FILE [--scale N]
                   writes the finished flowchart with its listing as a picture
                   at scale N (1 to 8, 4 by default) without opening a window,
                   and exits; the file name&apos;s suffix gives the format: png,
                   jpg, bmp and others
  --export-trace FILE.csv
                   writes the trace table of the whole animated run (its
                   numbers from --values, or --seed) as CSV without opening a
                   window, and exits
  --export-worksheet FILE.pdf
                   writes a worksheet for the same numbers as PDF without
                   opening a window, and exits

A mistake on the command line and a missing display are reported with one
line and the exit status 2; a file that cannot be written, with one line
and the exit status 1.

Keys in the window:
  F8               next step of the demonstration started last
  PgDn, Right      the same as F8
  PgUp, Left       one step back; the automatic steps pause
  P, Pause         pauses the automatic steps, or lets them go on
  Home             starts the same demonstration again from its beginning
  Ctrl+M           hides or shows the menu and the status bar
  Ctrl++, Ctrl+-   zooms the picture in or out (Ctrl+= zooms in too);
                   Ctrl+0 actual size
  F11, Esc         full screen and back
  F10, Alt         opens the menu even when it is hidden; Alt+P, Alt+V, Alt+H
                   open the Program, View and Help menus
  Ctrl+S           saves the picture as an image (1×, 2× or 4×)
  Ctrl+P           prints the flowchart with its listing on one page
  Ctrl+E           chooses where the animated run takes its numbers from
  R                the animated run again with the same numbers
  Ctrl+T           shows or hides the run&apos;s trace table
  Ctrl+K           the practice “What comes next?”: turns it on or off
  Ctrl+Right, Ctrl+Left
                   the animated run to the next, the previous swap
  Ctrl+Down, Ctrl+Up
                   the animated run to the end, the start of the pass
  F1               the program&apos;s help, with all the keys
  Ctrl+Q           quit

Details: man %1
</translation>
    </message>
    <message>
        <source>hodnota %1 volby %2 není číslo chyby od 1 do %3</source>
        <extracomment>%1 is the value, %2 the option, %3 the highest fault number.</extracomment>
        <translation>value %1 of option %2 is not a fault number from 1 to %3</translation>
    </message>
    <message>
        <source>
Najdi chybu:
  --fault N        otevře okno v režimu „Najdi chybu“ s chybou N; spolu
                   s --export-chart, --export-trace a --export-worksheet
                   zapíše diagram či výpočet programu s touto chybou.
                   Chyby:
</source>
        <extracomment>Keep the option&apos;s name.</extracomment>
        <translation>
Find the fault:
  --fault N        opens the window in &quot;Find the fault&quot; with fault N; with
                   --export-chart, --export-trace and --export-worksheet it
                   writes the chart or the run of the program with this fault.
                   The faults:
</translation>
    </message>
    <message>
        <source>výsledky nelze zapsat do souboru %1</source>
        <extracomment>%1 is the file&apos;s path.</extracomment>
        <translation>results cannot be written to the file %1</translation>
    </message>
    <message>
        <source>
Výsledky žáků:
  --results-dir SLOŽKA
                   výsledky žáků se zapisují do této složky (i sdílené
                   síťové) místo té z nastavení, i když je ukládání
                   v nastavení vypnuté
  --export-results SOUBOR.csv [--per-pupil]
                   zapíše všechny záznamy ze složky výsledků jako CSV, s
                   volbou --per-pupil jeden řádek na žáka se skóre prvního
                   pokusu každé činnosti v procentech (pro známky), aniž
                   otevře okno, a skončí; soubory, které nejdou přečíst,
                   vyjmenuje na chybovém výstupu; složku, kterou nelze
                   číst, ohlásí jedním řádkem a skončí s kódem 1
</source>
        <extracomment>Keep the options&apos; names.</extracomment>
        <translation>
Pupils&apos; results:
  --results-dir FOLDER
                   the pupils&apos; results are written to this folder (a shared
                   network folder too) instead of the one in the settings,
                   even where keeping them is switched off in the settings
  --export-results FILE.csv [--per-pupil]
                   writes every record of the results folder as CSV, with
                   --per-pupil one row per pupil with the score of the first
                   attempt at each activity in per cent (for marks), without
                   opening the window, and exits; names the files it cannot
                   read on the error output; a folder that cannot be read is
                   reported in one line with exit code 1
</translation>
    </message>
</context>
<context>
    <name>ComparedPairFrame</name>
    <message>
        <source>Porovnávaná dvojice</source>
        <translation>Compared pair</translation>
    </message>
    <message>
        <source>Rámeček kolem dvou čísel, která se právě porovnávají nebo vyměňují</source>
        <translation>A frame around the two numbers being compared or swapped</translation>
    </message>
</context>
<context>
    <name>FaultDialog</name>
    <message>
        <source>Vybrat chybu</source>
        <translation>Choose the fault</translation>
    </message>
    <message>
        <source>&amp;Chyba, kterou program dostane:</source>
        <translation>The &amp;fault the program gets:</translation>
    </message>
    <message>
        <source>&amp;Zobrazit popisy chyb</source>
        <translation>&amp;Show what the faults are</translation>
    </message>
    <message>
        <source>Popisy prozradí, co je na programu špatně: nezapínejte je před třídou</source>
        <translation>The descriptions tell what is wrong with the program: do not show them to the class</translation>
    </message>
    <message>
        <source>Chyba %1</source>
        <extracomment>A fault by its number alone, in the teacher&apos;s choice.</extracomment>
        <translation>Fault %1</translation>
    </message>
</context>
<context>
    <name>FaultFinding</name>
    <message>
        <source>Na&amp;jdi chybu</source>
        <translation>&amp;Find the fault</translation>
    </message>
    <message>
        <source>Program dostane jednu chybu a žák hledá blok, který ji způsobuje</source>
        <translation>The program gets one fault and the pupil looks for the block that causes it</translation>
    </message>
    <message>
        <source>Učitel vybere, jakou chybu program dostane</source>
        <translation>The teacher chooses which fault the program gets</translation>
    </message>
    <message>
        <source>Ukáže chybný blok a vysvětlí, co chyba dělá</source>
        <translation>Shows the faulty block and explains what the fault does</translation>
    </message>
    <message>
        <source>Najdi chybu</source>
        <translation>Find the fault</translation>
    </message>
    <message>
        <source>Správně, chyba je v bloku %1.</source>
        <translation>Right, the fault is in block %1.</translation>
    </message>
    <message>
        <source>Chyba je v bloku %1.</source>
        <translation>The fault is in block %1.</translation>
    </message>
    <message>
        <source>Tento blok je v pořádku</source>
        <translation>This block is all right</translation>
    </message>
    <message>
        <source>Správně, chyba je v bloku %1</source>
        <translation>Right, the fault is in block %1</translation>
    </message>
    <message>
        <source>Chyba je v bloku %1</source>
        <translation>The fault is in block %1</translation>
    </message>
    <message>
        <source>%1 · špatných odpovědí: %2</source>
        <extracomment>%1 says what the last answer was, %2 counts the wrong answers.</extracomment>
        <translation>%1 · wrong answers: %2</translation>
    </message>
    <message>
        <source>Najdi chybu: spusťte výpočet a ukažte na blok, který je špatně</source>
        <translation>Find the fault: start the run and point at the block that is wrong</translation>
    </message>
    <message>
        <source>V diagramu je:  %1
Správně má být:  %2
Ve výpisu je:  %3
Správně má být:  %4</source>
        <extracomment>%1 is the faulty block&apos;s text, %2 the right one; %3 and %4 the same listing line.</extracomment>
        <translation>The chart has:  %1
It should be:  %2
The listing has:  %3
It should be:  %4</translation>
    </message>
    <message>
        <source>Blok %1</source>
        <extracomment>%1 is the block&apos;s number, %2 its words in the chart.</extracomment>
        <translation>Block %1</translation>
    </message>
    <message>
        <source>Blok %1: %2</source>
        <translation>Block %1: %2</translation>
    </message>
    <message>
        <source>Vybrat ch&amp;ybu…</source>
        <translation>C&amp;hoose the fault…</translation>
    </message>
    <message>
        <source>Uka&amp;ž chybu</source>
        <translation>Displa&amp;y the fault</translation>
    </message>
    <message>
        <source>Režim „Najdi chybu“ je zapnutý; ukončíte jej v nabídce Program volbou Najdi chybu.</source>
        <translation>“Find the fault” is on; choose Program › Find the fault to end it.</translation>
    </message>
    <message>
        <source>Tento blok je v pořádku, chyba je jinde.</source>
        <extracomment>%1 is the block&apos;s words in the chart.</extracomment>
        <translation>This block is right; the fault is elsewhere.</translation>
    </message>
    <message>
        <source>Blok „%1“ je v pořádku, chyba je jinde.</source>
        <translation>The block “%1” is right; the fault is elsewhere.</translation>
    </message>
</context>
<context>
    <name>FaultTexts</name>
    <message>
        <source>správný program</source>
        <translation>the right program</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>qrc:/help/napoveda.html</source>
        <extracomment>The help page of this language, shipped inside the program.</extracomment>
        <translation>qrc:/help/help_en.html</translation>
    </message>
    <message>
        <source>Nápověda – </source>
        <extracomment>The help window&apos;s title; the program&apos;s name follows.</extracomment>
        <translation>Help – </translation>
    </message>
</context>
<context>
    <name>ListingOrderBoard</name>
    <message>
        <source>Šipkami se vybírá řádek, Alt se šipkou jej posune</source>
        <translation>The arrow keys choose a line, Alt with an arrow moves it</translation>
    </message>
    <message>
        <source>Řádek %1 z %2: %3</source>
        <translation>Line %1 of %2: %3</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&amp;Program</source>
        <translation>&amp;Program</translation>
    </message>
    <message>
        <source>&amp;Tvorba algoritmu</source>
        <translation>&amp;Build the chart</translation>
    </message>
    <message>
        <source>&amp;Program v Delphi</source>
        <translation>&amp;Program in Delphi</translation>
    </message>
    <message>
        <source>&amp;Animovaný výpočet</source>
        <translation>&amp;Animated run</translation>
    </message>
    <message>
        <source>Krok &amp;dál</source>
        <translation>&amp;Next step</translation>
    </message>
    <message>
        <source>Provede jeden krok ukázky, která byla spuštěna nebo krokována naposledy</source>
        <translation>Carries out one step of the demonstration started or stepped last</translation>
    </message>
    <message>
        <source>&amp;Konec</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>Ukončí program</source>
        <translation>Quits the program</translation>
    </message>
    <message>
        <source>&amp;Zobrazení</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>&amp;Nabídka a stavový řádek</source>
        <translation>&amp;Menu and status bar</translation>
    </message>
    <message>
        <source>&amp;Nápověda</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Nápověda k programu</source>
        <translation>&amp;Help on the program</translation>
    </message>
    <message>
        <source>Otevře nápovědu k programu</source>
        <translation>Opens the program&apos;s help</translation>
    </message>
    <message>
        <source>&amp;Klávesové zkratky</source>
        <translation>&amp;Keyboard shortcuts</translation>
    </message>
    <message>
        <source>&amp;O programu</source>
        <translation>&amp;About the program</translation>
    </message>
    <message>
        <source>Název, verze a licence programu</source>
        <translation>The program&apos;s name, version and license</translation>
    </message>
    <message>
        <source>Přidá do vývojového diagramu další blok</source>
        <translation>Adds the next block to the flowchart</translation>
    </message>
    <message>
        <source>Kolik čísel se třídí: 2 až 10</source>
        <translation>How many numbers are sorted: 2 to 10</translation>
    </message>
    <message>
        <source>O programu</source>
        <translation>About the program</translation>
    </message>
    <message>
        <source>&lt;h3&gt;%1&lt;/h3&gt;&lt;p&gt;Verze %2&lt;/p&gt;&lt;p&gt;Výukový program o třídění čísel podle velikosti. Vysvětluje jeden algoritmus: průchody polem se opakují, dokud předchozí průchod něco vyměnil (proměnná &lt;i&gt;zmena&lt;/i&gt;), a v každém se sousední čísla, která nejsou seřazena sestupně, vymění přes pomocnou proměnnou. Algoritmus ukazuje třikrát současně: vývojovým diagramem, výpisem procedury a animovaným výpočtem s buňkami hodnot.&lt;/p&gt;&lt;p&gt;Licence MIT.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;%1&lt;/h3&gt;&lt;p&gt;Version %2&lt;/p&gt;&lt;p&gt;A teaching program about sorting numbers by size. It explains one algorithm: passes through the array repeat as long as the previous pass swapped something (the variable &lt;i&gt;swap&lt;/i&gt;), and in each pass, neighbouring numbers that are not in descending order are swapped through a helper variable. It shows the algorithm three times at once: as a flowchart, as a procedure listing and as an animated run with value cells.&lt;/p&gt;&lt;p&gt;MIT License.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Vrátí ukázku přesně do stavu po předchozím kroku a pozastaví ji</source>
        <translation>Takes the demonstration back to exactly where it stood after the previous step, and pauses it</translation>
    </message>
    <message>
        <source>Spustí ukázku znovu od začátku; výpočet si ponechá svá čísla</source>
        <translation>Starts the demonstration again from the beginning; a run keeps its numbers</translation>
    </message>
    <message>
        <source>Čí&amp;sla…</source>
        <translation>Nu&amp;mbers…</translation>
    </message>
    <message>
        <source>Zvolí, odkud vezme animovaný výpočet svá čísla</source>
        <translation>Chooses where the animated run takes its numbers from</translation>
    </message>
    <message>
        <source>Opakovat s&amp;e stejnými čísly</source>
        <translation>Repeat &amp;with the same numbers</translation>
    </message>
    <message>
        <source>Spustí animovaný výpočet znovu se stejnými čísly jako posledně</source>
        <translation>Starts the animated run again with the same numbers as last time</translation>
    </message>
    <message>
        <source>&amp;Uložit obrázek…</source>
        <translation>&amp;Save picture…</translation>
    </message>
    <message>
        <source>Uloží obraz programu, jak právě vypadá, jako obrázek</source>
        <translation>Saves the program&apos;s picture, as it looks now, as an image</translation>
    </message>
    <message>
        <source>T&amp;isk…</source>
        <translation>Pr&amp;int…</translation>
    </message>
    <message>
        <source>Vytiskne hotový vývojový diagram s výpisem na jednu stránku</source>
        <translation>Prints the finished flowchart with its listing on one page</translation>
    </message>
    <message>
        <source>&amp;Zvětšit</source>
        <translation>Zoom &amp;in</translation>
    </message>
    <message>
        <source>Z&amp;menšit</source>
        <translation>Zoom &amp;out</translation>
    </message>
    <message>
        <source>&amp;Skutečná velikost (100 %)</source>
        <translation>&amp;Actual size (100 %)</translation>
    </message>
    <message>
        <source>&amp;Celá obrazovka</source>
        <translation>&amp;Full screen</translation>
    </message>
    <message>
        <source>%1× (%2 × %3 bodů)</source>
        <extracomment>%1 is the scale, %2 × %3 the picture&apos;s size in pixels.</extracomment>
        <translation>%1× (%2 × %3 pixels)</translation>
    </message>
    <message>
        <source>Uložit obrázek</source>
        <translation>Save Picture</translation>
    </message>
    <message>
        <source>Velikost obrázku:</source>
        <translation>Size of the picture:</translation>
    </message>
    <message>
        <source>Obrázek PNG (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <source>Otevře v nápovědě seznam kláves</source>
        <translation>Opens the help at the list of keys</translation>
    </message>
    <message>
        <source>Pozastaví samočinné kroky ukázky, nebo je nechá pokračovat</source>
        <translation>Pauses the demonstration&apos;s automatic steps, or lets them continue</translation>
    </message>
    <message>
        <source>Poznámky: delší text posouvá kolečko myši, šipky a klávesy PgUp a PgDn</source>
        <translation>Notes: the mouse wheel, the arrow keys and the PgUp and PgDn keys scroll a longer text</translation>
    </message>
    <message>
        <source>Skryje nebo ukáže nabídku a stavový řádek; když jsou skryté, vrátí je Ctrl+M</source>
        <translation>Hides or shows the menu and the status bar; when they are hidden, Ctrl+M brings them back</translation>
    </message>
    <message>
        <source>Obraz v největším zvětšení, které se vejde na obrazovku; zpět vede Esc nebo F11</source>
        <translation>The picture at the largest zoom that fits the screen; Esc or F11 leaves it</translation>
    </message>
    <message>
        <source>Obrázek JPEG (*.jpg *.jpeg)</source>
        <translation>JPEG image (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Obrázek BMP (*.bmp)</source>
        <translation>BMP image (*.bmp)</translation>
    </message>
    <message>
        <source>Obrázek uložen do souboru „%1“</source>
        <extracomment>%1 is the file&apos;s path.</extracomment>
        <translation>Picture saved to the file &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>NotesPanel</name>
    <message>
        <source>POZNÁMKY:</source>
        <translation>NOTES:</translation>
    </message>
</context>
<context>
    <name>NumberText</name>
    <message>
        <source>Čísel je víc než deset: %1 je jedenácté.</source>
        <translation>There are more than ten numbers: %1 is the eleventh.</translation>
    </message>
    <message>
        <source>%1 není celé číslo od 0 do 99.</source>
        <translation>%1 is not a whole number from 0 to 99.</translation>
    </message>
    <message>
        <source>Číslo %1 leží mimo rozsah 0 až 99.</source>
        <translation>The number %1 lies outside the range 0 to 99.</translation>
    </message>
    <message>
        <source>Zadejte 2 až 10 celých čísel od 0 do 99 oddělených mezerou, čárkou nebo středníkem.</source>
        <translation>Type 2 to 10 whole numbers from 0 to 99 separated by spaces, commas or semicolons.</translation>
    </message>
    <message>
        <source>Zadané je jen jedno číslo, %1: třídit se dají 2 až 10 čísel.</source>
        <translation>Only one number is given, %1: 2 to 10 numbers can be sorted.</translation>
    </message>
    <message>
        <source>„%1“</source>
        <extracomment>Quotation marks around a number as it was typed.</extracomment>
        <translation>&quot;%1&quot;</translation>
    </message>
    <message>
        <source>chybí čísla, třídí se 2 až 10 celých čísel od 0 do 99</source>
        <translation>no numbers, 2 to 10 whole numbers from 0 to 99 are sorted</translation>
    </message>
    <message>
        <source>jen jedno číslo, %1, třídí se 2 až 10 čísel</source>
        <translation>only one number, %1, 2 to 10 numbers are sorted</translation>
    </message>
    <message>
        <source>víc než deset čísel, %1 je jedenácté</source>
        <translation>more than ten numbers, %1 is the eleventh</translation>
    </message>
    <message>
        <source>%1 není celé číslo od 0 do 99</source>
        <translation>%1 is not a whole number from 0 to 99</translation>
    </message>
    <message>
        <source>číslo %1 leží mimo rozsah 0 až 99</source>
        <translation>the number %1 lies outside the range 0 to 99</translation>
    </message>
</context>
<context>
    <name>NumbersDialog</name>
    <message>
        <source>Čísla</source>
        <translation>Numbers</translation>
    </message>
    <message>
        <source>Odkud vezme čísla příští animovaný výpočet:</source>
        <translation>Where the next animated run takes its numbers from:</translation>
    </message>
    <message>
        <source>&amp;Náhodná</source>
        <translation>&amp;Random</translation>
    </message>
    <message>
        <source>&amp;Zadaná:</source>
        <translation>&amp;Given:</translation>
    </message>
    <message>
        <source>Seřazená &amp;sestupně (nejlepší případ)</source>
        <translation>Sorted in &amp;descending order (best case)</translation>
    </message>
    <message>
        <source>Seřazená &amp;vzestupně (nejhorší případ)</source>
        <translation>Sorted in &amp;ascending order (worst case)</translation>
    </message>
    <message>
        <source>2 až 10 celých čísel od 0 do 99 oddělených mezerou, čárkou nebo středníkem</source>
        <translation>2 to 10 whole numbers from 0 to 99 separated by spaces, commas or semicolons</translation>
    </message>
    <message>
        <source>např. 9 3 7</source>
        <translation>e.g. 9 3 7</translation>
    </message>
    <message>
        <source>Zadaná čísla</source>
        <translation>Given numbers</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Zrušit</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>PictureExport</name>
    <message>
        <source>Obrázek nelze zapsat do souboru „%1“.</source>
        <extracomment>%1 is the file&apos;s path.</extracomment>
        <translation>The picture cannot be written to the file &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>%1 nebo %2</source>
        <extracomment>The last two of a list of choices: &quot;png, jpg or bmp&quot;.</extracomment>
        <translation>%1 or %2</translation>
    </message>
    <message>
        <source>Obrázek nelze uložit do souboru „%1“: jméno nekončí příponou obrázku (%2).</source>
        <extracomment>%1 is the file&apos;s name, %2 the list of the suffixes a picture can have.</extracomment>
        <translation>The picture cannot be saved to the file &quot;%1&quot;: its name does not end in a picture&apos;s suffix (%2).</translation>
    </message>
</context>
<context>
    <name>PicturePrint</name>
    <message>
        <source>cs_CZ</source>
        <extracomment>The locale whose way of writing dates the printed footer follows.</extracomment>
        <translation>en_GB</translation>
    </message>
    <message>
        <source>d. M. yyyy</source>
        <extracomment>The date in the printed footer, as QDate::toString writes it.</extracomment>
        <translation>d MMMM yyyy</translation>
    </message>
</context>
<context>
    <name>PracticeMode</name>
    <message>
        <source>Výpočet skončil. Nové procvičování začne tlačítkem Animovaný výpočet.</source>
        <translation>The run has ended. The Animated run button starts a new practice.</translation>
    </message>
    <message>
        <source>Další krok ukáže tlačítko Krok dál.</source>
        <translation>The Next step button shows the next step.</translation>
    </message>
    <message>
        <source>Odpověď ukáže Enter nebo Page Down.</source>
        <translation>Enter or Page Down reveals the answer.</translation>
    </message>
    <message>
        <source>Co bude dál?</source>
        <translation>What &amp;comes next?</translation>
    </message>
    <message>
        <source>Procvičování: před kroky výpočtu se zeptá, co udělají, a počítá správné odpovědi</source>
        <translation>Practice: before the run&apos;s steps, asks what they will do and counts the right answers</translation>
    </message>
    <message>
        <source>Nastavení procvičo&amp;vání…</source>
        <translation>Practice s&amp;ettings…</translation>
    </message>
    <message>
        <source>Na které otázky se procvičování ptá a zda odpověď ukáže učitel</source>
        <translation>Which questions the practice asks, and whether the teacher reveals the answer</translation>
    </message>
    <message>
        <source>Procvičování „Co bude dál?“ je zapnuté; ukončíte je klávesami Ctrl+K.</source>
        <translation>The practice “What comes next?” is on; press Ctrl+K to end it.</translation>
    </message>
</context>
<context>
    <name>PracticeSettingsDialog</name>
    <message>
        <source>Odpověď ukáže &amp;učitel</source>
        <translation>The &amp;teacher reveals the answer</translation>
    </message>
    <message>
        <source>Nastavení procvičování</source>
        <translation>Practice settings</translation>
    </message>
    <message>
        <source>&amp;Který blok přijde na řadu?</source>
        <translation>&amp;Which block comes next?</translation>
    </message>
    <message>
        <source>&amp;Vymění se porovnávaná dvojice?</source>
        <translation>Will the compared pair be &amp;swapped?</translation>
    </message>
    <message>
        <source>&amp;Co bude v poli po průchodu?</source>
        <translation>What will the &amp;array hold after the pass?</translation>
    </message>
    <message>
        <source>&amp;Bude třídění pokračovat dalším průchodem?</source>
        <translation>Will the sort go on with another &amp;pass?</translation>
    </message>
    <message>
        <source>Ptát se</source>
        <translation>Ask</translation>
    </message>
    <message>
        <source>Otázka se jen ukáže, třída odpoví nahlas a Enter nebo Page Down ukáže další krok; nic se nepočítá</source>
        <translation>The question only shows, the class answers aloud, and Enter or Page Down shows the next step; nothing is counted</translation>
    </message>
    <message>
        <source>Zvolte alespoň jeden druh otázek.</source>
        <translation>Choose at least one kind of question.</translation>
    </message>
</context>
<context>
    <name>PracticeSummaryDialog</name>
    <message>
        <source>Výsledek procvičování</source>
        <translation>Practice result</translation>
    </message>
    <message>
        <source>&amp;Kopírovat</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>&amp;Zavřít</source>
        <translation>C&amp;lose</translation>
    </message>
</context>
<context>
    <name>PracticeTexts</name>
    <message>
        <source>Který blok diagramu přijde na řadu? Klikněte na něj, nebo jej vyberte šipkami a potvrďte klávesou Enter.</source>
        <translation>Which block of the chart comes next? Click it, or move to it with the arrow keys and press Enter.</translation>
    </message>
    <message>
        <source>Vymění se p[%1] = %2 a p[%3] = %4?</source>
        <extracomment>%1 and %3 are i and i - 1, %2 and %4 the values p[i] and p[i-1].</extracomment>
        <translation>Will p[%1] = %2 and p[%3] = %4 be swapped?</translation>
    </message>
    <message>
        <source>Co bude v poli po %1. průchodu? Napište p[1] až p[%2].</source>
        <extracomment>%1 is the pass&apos;s number, %2 is n.</extracomment>
        <translation>What will the array hold after pass %1? Type p[1] to p[%2].</translation>
    </message>
    <message>
        <source>Bude třídění po tomto průchodu pokračovat dalším průchodem?</source>
        <translation>Will the sort go on with another pass after this one?</translation>
    </message>
    <message>
        <source>ano</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>ne</source>
        <translation>no</translation>
    </message>
    <message>
        <source>Průchod porovná dvojice od p[n] a p[n-1] dolů až po p[2] a p[1] a každou, v níž je p[i] větší než p[i-1], prohodí.</source>
        <translation>The pass compares the pairs from p[n] and p[n-1] down to p[2] and p[1] and swaps each in which p[i] is greater than p[i-1].</translation>
    </message>
    <message>
        <source>Správně: %1.</source>
        <translation>Right: %1.</translation>
    </message>
    <message>
        <source>Chyba: správně je %1. %2 Pokračujte tlačítkem Krok dál.</source>
        <extracomment>%1 is the right answer, %2 the sentence that says why.</extracomment>
        <translation>Wrong: the answer is %1. %2 Go on with Next step.</translation>
    </message>
    <message>
        <source>Odpověď: %1. %2</source>
        <translation>Answer: %1. %2</translation>
    </message>
    <message numerus="yes">
        <source>Správně %1 z %n</source>
        <extracomment>%1 answers right of %n questions scored.</extracomment>
        <translation>
            <numerusform>%1 of %n correct</numerusform>
            <numerusform>%1 of %n correct</numerusform>
        </translation>
    </message>
    <message>
        <source>Který blok přijde na řadu</source>
        <translation>Which block comes next</translation>
    </message>
    <message>
        <source>Vymění se porovnávaná dvojice</source>
        <translation>Will the compared pair be swapped</translation>
    </message>
    <message>
        <source>Co bude v poli po průchodu</source>
        <translation>What the array holds after the pass</translation>
    </message>
    <message>
        <source>Bude třídění pokračovat</source>
        <translation>Will the sort go on</translation>
    </message>
    <message>
        <source>Procvičování „Co bude dál?“ skončilo.</source>
        <translation>The practice “What comes next?” has ended.</translation>
    </message>
    <message numerus="yes">
        <source>%1: správně %2 z %n</source>
        <extracomment>%1 is the kind of question, %2 answers right of %n.</extracomment>
        <translation>
            <numerusform>%1: %2 of %n correct</numerusform>
            <numerusform>%1: %2 of %n correct</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Celkem správně %1 z %n otázek</source>
        <translation>
            <numerusform>In all %1 of %n question correct</numerusform>
            <numerusform>In all %1 of %n questions correct</numerusform>
        </translation>
    </message>
    <message>
        <source>Čas: %1 min %2 s</source>
        <extracomment>The time the practice took: minutes and seconds.</extracomment>
        <translation>Time: %1 min %2 s</translation>
    </message>
    <message numerus="yes">
        <source>Napište právě tolik čísel, kolik jich pole má: %n.</source>
        <translation>
            <numerusform>Type exactly as many numbers as the array holds: %n.</numerusform>
            <numerusform>Type exactly as many numbers as the array holds: %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>Který blok diagramu přijde na řadu?</source>
        <translation>Which block of the chart comes next?</translation>
    </message>
    <message>
        <source>Co bude v poli p[1] až p[%2] po %1. průchodu?</source>
        <extracomment>%1 is the pass&apos;s number, %2 is n.</extracomment>
        <translation>What will p[1] to p[%2] hold after pass %1?</translation>
    </message>
    <message>
        <source>blok „%1“</source>
        <extracomment>A block named by its words in the chart.</extracomment>
        <translation>block “%1”</translation>
    </message>
</context>
<context>
    <name>ProgramErrorText</name>
    <message>
        <source>Program: %1.</source>
        <extracomment>A program&apos;s fault that is no one block&apos;s: %1 says what is wrong.</extracomment>
        <translation>Program: %1.</translation>
    </message>
    <message>
        <source>Blok %1 „%2“, %3. znak: %4.</source>
        <extracomment>%1 the block&apos;s number, %2 its text, %3 the place in the text counted from 1, %4 what is wrong.</extracomment>
        <translation>Block %1 “%2”, character %3: %4.</translation>
    </message>
    <message>
        <source>znak „%1“ v jazyce bloků nic neznamená</source>
        <translation>the character “%1” means nothing in the blocks&apos; language</translation>
    </message>
    <message>
        <source>proměnnou %1 program nemá</source>
        <translation>the program has no variable %1</translation>
    </message>
    <message>
        <source>tady má být „%1“</source>
        <translation>“%1” should stand here</translation>
    </message>
    <message>
        <source>tady má být číslo, proměnná nebo p[index]</source>
        <translation>a number, a variable or p[index] should stand here</translation>
    </message>
    <message>
        <source>tady má být podmínka</source>
        <translation>a condition should stand here</translation>
    </message>
    <message>
        <source>tady má být porovnání: &gt;, &lt;, &gt;=, &lt;=, = nebo &lt;&gt;</source>
        <translation>a comparison should stand here: &gt;, &lt;, &gt;=, &lt;=, = or &lt;&gt;</translation>
    </message>
    <message>
        <source>tady má být proměnná</source>
        <translation>a variable should stand here</translation>
    </message>
    <message>
        <source>%1 není číslo</source>
        <translation>%1 is not a number</translation>
    </message>
    <message>
        <source>%1 není podmínka</source>
        <translation>%1 is not a condition</translation>
    </message>
    <message>
        <source>za polem %1 chybí index v [ ]</source>
        <translation>the array %1 needs an index in [ ]</translation>
    </message>
    <message>
        <source>do %1 program přiřazovat nesmí</source>
        <translation>the program may not assign to %1</translation>
    </message>
    <message>
        <source>%1 nemůže být proměnná cyklu</source>
        <translation>%1 cannot be a loop&apos;s variable</translation>
    </message>
    <message>
        <source>číslo %1 je příliš velké</source>
        <translation>the number %1 is too large</translation>
    </message>
    <message>
        <source>příkaz už skončil, „%1“ je navíc</source>
        <translation>the statement is over, “%1” is one too many</translation>
    </message>
    <message>
        <source>text je vnořený příliš hluboko</source>
        <translation>the text is nested too deeply</translation>
    </message>
    <message>
        <source>text je příliš dlouhý</source>
        <translation>the text is too long</translation>
    </message>
    <message>
        <source>má příliš mnoho proměnných</source>
        <translation>it has too many variables</translation>
    </message>
</context>
<context>
    <name>ProgramNames</name>
    <message>
        <source>zmena</source>
        <extracomment>A Pascal identifier: the flag that the pass swapped a pair. Short: it must fit the chart&apos;s block as &quot;&lt;flag&gt;:=false&quot;.</extracomment>
        <translation>swap</translation>
    </message>
    <message>
        <source>pole_cisel</source>
        <extracomment>A Pascal identifier: the procedure that fills the array with numbers.</extracomment>
        <translation>num_array</translation>
    </message>
    <message>
        <source>pole</source>
        <extracomment>A Pascal identifier (not a reserved word): the array in the print statement.</extracomment>
        <translation>arr</translation>
    </message>
    <message>
        <source>trideni</source>
        <extracomment>A Pascal identifier: the name of the sorting procedure.</extracomment>
        <translation>sorting</translation>
    </message>
</context>
<context>
    <name>ProgramWords</name>
    <message>
        <source>cs</source>
        <extracomment>The language a program&apos;s own words are shown in: &quot;en&quot; in the English translation.</extracomment>
        <translation>en</translation>
    </message>
</context>
<context>
    <name>PupilDialog</name>
    <message>
        <source>Žák</source>
        <translation>Pupil</translation>
    </message>
    <message>
        <source>&amp;Jméno a příjmení:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>&amp;Třída (nepovinné):</source>
        <translation>&amp;Class (optional):</translation>
    </message>
    <message>
        <source>&amp;ID (číslo žáka):</source>
        <translation>&amp;ID (pupil number):</translation>
    </message>
</context>
<context>
    <name>QuestionBar</name>
    <message>
        <source>Ano (A)</source>
        <translation>Yes (Y)</translation>
    </message>
    <message>
        <source>A</source>
        <comment>the key that answers yes</comment>
        <translation>Y</translation>
    </message>
    <message>
        <source>Ne (N)</source>
        <translation>No (N)</translation>
    </message>
    <message>
        <source>N</source>
        <comment>the key that answers no</comment>
        <translation>N</translation>
    </message>
    <message>
        <source>Čísla v poli</source>
        <translation>Numbers in the array</translation>
    </message>
    <message>
        <source>např. 9 7 5 3</source>
        <translation>e.g. 9 7 5 3</translation>
    </message>
    <message>
        <source>Odpovědět</source>
        <translation>Answer</translation>
    </message>
    <message>
        <source>Krok dál</source>
        <translation>Next step</translation>
    </message>
    <message>
        <source>Vaše odpověď:</source>
        <translation>Your answer:</translation>
    </message>
    <message>
        <source>Správně:</source>
        <translation>Right:</translation>
    </message>
    <message>
        <source>%1 a %2</source>
        <extracomment>The last two places that differ: &quot;p[2] a p[4]&quot;.</extracomment>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <source>Vaše odpověď: %1. Správně: %2. Liší se %3.</source>
        <extracomment>%1 the numbers typed, %2 the right ones, %3 the places where they differ.</extracomment>
        <translation>Your answer: %1. Right: %2. They differ at %3.</translation>
    </message>
</context>
<context>
    <name>ResultTexts</name>
    <message>
        <source>Co bude dál?</source>
        <translation>What comes next?</translation>
    </message>
    <message>
        <source>Najdi chybu</source>
        <translation>Find the fault</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>%1 is the activity, %2 the sort&apos;s name in the records.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Jméno</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Třída</source>
        <translation>Class</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Činnost</source>
        <translation>Activity</translation>
    </message>
    <message>
        <source>Skóre (%)</source>
        <translation>Score (%)</translation>
    </message>
    <message>
        <source>Chybné pokusy</source>
        <translation>Wrong tries</translation>
    </message>
    <message>
        <source>Čas (s)</source>
        <translation>Time (s)</translation>
    </message>
    <message>
        <source>Dokončeno</source>
        <translation>Finished</translation>
    </message>
    <message>
        <source>Sestav sám: diagram</source>
        <translation>Build it yourself: flowchart</translation>
    </message>
    <message>
        <source>Sestav sám: program</source>
        <translation>Build it yourself: program</translation>
    </message>
    <message>
        <source>cs_CZ</source>
        <extracomment>The locale whose names of months and days the results&apos; calendar shows.</extracomment>
        <translation>en_GB</translation>
    </message>
    <message>
        <source>d. M. yyyy</source>
        <extracomment>A day of the results&apos; filter, as QDate::toString writes it.</extracomment>
        <translation>dd/MM/yyyy</translation>
    </message>
    <message>
        <source>d. M. yyyy H:mm</source>
        <extracomment>When a record was finished, as QDateTime::toString writes it.</extracomment>
        <translation>dd/MM/yyyy HH:mm</translation>
    </message>
</context>
<context>
    <name>ResultsControls</name>
    <message>
        <source>Žák: %1</source>
        <extracomment>%1 is the pupil&apos;s name.</extracomment>
        <translation>Pupil: %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>%1 is the pupil and their name, %2 the class.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Ž&amp;ák…</source>
        <translation>Pupil…</translation>
    </message>
    <message>
        <source>Kdo pracuje: jméno a třída žáka, pod kterými se ukládají jeho výsledky</source>
        <translation>Who is working: the pupil&apos;s name and class, under which their results are kept</translation>
    </message>
    <message>
        <source>U&amp;čitel</source>
        <translation>Teacher</translation>
    </message>
    <message>
        <source>&amp;Výsledky třídy…</source>
        <translation>&amp;Class results…</translation>
    </message>
    <message>
        <source>Tabulka výsledků všech žáků ve složce s výsledky a jejich export pro známky</source>
        <translation>A table of every pupil&apos;s results in the results folder, and their export for marks</translation>
    </message>
    <message>
        <source>&amp;Nastavení výsledků…</source>
        <translation>&amp;Results settings…</translation>
    </message>
    <message>
        <source>Zda se výsledky ukládají, do které složky a zda žáci zadávají ID</source>
        <translation>Whether results are kept, in which folder, and whether pupils give an ID</translation>
    </message>
</context>
<context>
    <name>ResultsFolder</name>
    <message>
        <source>příliš velký, nejde o soubor výsledků</source>
        <translation>too large to be a results file</translation>
    </message>
    <message>
        <source>nelze jej otevřít</source>
        <translation>it cannot be opened</translation>
    </message>
    <message>
        <source>není v kódování UTF-8</source>
        <translation>it is not in UTF-8</translation>
    </message>
    <message>
        <source>je neúplný</source>
        <translation>it is incomplete</translation>
    </message>
    <message>
        <source>obsahuje řádek, který není záznamem výsledku</source>
        <translation>it holds a line that is not a result record</translation>
    </message>
    <message>
        <source>Složku výsledků „%1“ nelze číst.</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation>The results folder &quot;%1&quot; cannot be read.</translation>
    </message>
    <message>
        <source>není soubor výsledků</source>
        <translation>it is not a results file</translation>
    </message>
    <message>
        <source>Soubor „%1“ vynechán: %2.</source>
        <extracomment>%1 is the file&apos;s name, %2 why it was left out.</extracomment>
        <translation>File &quot;%1&quot; left out: %2.</translation>
    </message>
</context>
<context>
    <name>ResultsJournal</name>
    <message>
        <source>Výsledek nelze zapsat do složky „%1“.</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation>The result cannot be written to the folder &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>ResultsSettingsDialog</name>
    <message>
        <source>Složka s výsledky</source>
        <translation>Results folder</translation>
    </message>
    <message>
        <source>Nastavení výsledků</source>
        <translation>Results settings</translation>
    </message>
    <message>
        <source>&amp;Ukládat výsledky žáků</source>
        <translation>&amp;Keep the pupils&apos; results</translation>
    </message>
    <message>
        <source>&amp;Složka:</source>
        <translation>&amp;Folder:</translation>
    </message>
    <message>
        <source>&amp;Procházet…</source>
        <translation>&amp;Browse…</translation>
    </message>
    <message>
        <source>Žáci zadávají i &amp;ID (číslo žáka)</source>
        <translation>Pupils also give an &amp;ID (pupil number)</translation>
    </message>
    <message>
        <source>Záznamy jsou čitelné soubory s textem: jména (a ID) v nich stojí, jak byla zadána, a ve sdílené složce je žák může změnit.</source>
        <translation>The records are readable text files: the names (and IDs) stand in them as typed, and in a shared folder a pupil can change them.</translation>
    </message>
</context>
<context>
    <name>RunStatusText</name>
    <message>
        <source>Před 1. průchodem</source>
        <translation>Before pass 1</translation>
    </message>
    <message>
        <source>%1. průchod</source>
        <extracomment>The pass under way: &quot;2. průchod&quot; is the second pass.</extracomment>
        <translation>Pass %1</translation>
    </message>
    <message numerus="yes">
        <source>%n průchod</source>
        <translation>
            <numerusform>%n pass</numerusform>
            <numerusform>%n passes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n porovnání</source>
        <translation>
            <numerusform>%n comparison</numerusform>
            <numerusform>%n comparisons</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n záměna</source>
        <translation>
            <numerusform>%n swap</numerusform>
            <numerusform>%n swaps</numerusform>
        </translation>
    </message>
    <message>
        <source>Seřazeno: %1</source>
        <extracomment>%1 is the sorted numbers, largest first, separated by spaces.</extracomment>
        <translation>Sorted: %1</translation>
    </message>
    <message>
        <source>Výpočet zastaven: i = 1 a p[i-1] je p[0], které v poli p[1..10] není</source>
        <translation>Run stopped: i = 1 and p[i-1] is p[0], which the array p[1..10] does not have</translation>
    </message>
    <message>
        <source>Výpočet zastaven po %1. průchodu: program by průchody opakoval bez konce (správný program jich potřebuje nejvýš n = %2)</source>
        <extracomment>%1 is the pass the run stopped in, %2 is n.</extracomment>
        <translation>Run stopped after pass %1: the program would repeat its passes without end (the right program needs at most n = %2)</translation>
    </message>
    <message>
        <source>Vypsáno: %1</source>
        <extracomment>%1 is the numbers a faulty program printed, in the order it left them.</extracomment>
        <translation>Printed: %1</translation>
    </message>
</context>
<context>
    <name>SignatureTicker</name>
    <message>
        <source>Učíme se algoritmy! </source>
        <extracomment>The motto written one letter at a time in the window&apos;s corner: exactly 20 characters.</extracomment>
        <translation>Learning algorithms!</translation>
    </message>
</context>
<context>
    <name>SortChart</name>
    <message>
        <source>není zmena</source>
        <extracomment>The repeat test&apos;s wording in the first pass; the second pass covers it at once.</extracomment>
        <translation>  no swap</translation>
    </message>
    <message>
        <source> je zmena?</source>
        <extracomment>The repeat test: did this pass swap anything? The leading spaces centre it in the diamond.</extracomment>
        <translation> any swap?</translation>
    </message>
    <message>
        <source>       tisk</source>
        <extracomment>The output block&apos;s statement; the leading spaces centre the word.</extracomment>
        <translation>      print</translation>
    </message>
    <message>
        <source>Načti</source>
        <extracomment>The subroutine block&apos;s first line: read ...</extracomment>
        <translation>Read</translation>
    </message>
    <message>
        <source>hodnoty</source>
        <extracomment>... the values of ... (the procedure&apos;s name follows)</extracomment>
        <translation>values of</translation>
    </message>
    <message>
        <source>    konec</source>
        <extracomment>The loop end&apos;s first line; the leading spaces centre the word.</extracomment>
        <translation>      end</translation>
    </message>
    <message>
        <source>      cyklu</source>
        <extracomment>The loop end&apos;s second line: ... of the loop (i follows).</extracomment>
        <translation>     of loop</translation>
    </message>
</context>
<context>
    <name>SpeedHint</name>
    <message>
        <source>cs_CZ</source>
        <extracomment>The locale whose decimal separator the step time is written with.</extracomment>
        <translation>en_GB</translation>
    </message>
    <message>
        <source>%1 s na krok</source>
        <extracomment>%1 is the time of one step in seconds.</extracomment>
        <translation>%1 s per step</translation>
    </message>
    <message>
        <source>Rychlost animovaného výpočtu: </source>
        <translation>Speed of the animated run: </translation>
    </message>
</context>
<context>
    <name>StepSentence</name>
    <message>
        <source>Začátek algoritmu.</source>
        <translation>The algorithm begins.</translation>
    </message>
    <message>
        <source>Spojka 1: výpočet pokračuje v druhém sloupci diagramu.</source>
        <translation>Connector 1: the run goes on in the chart&apos;s second column.</translation>
    </message>
    <message>
        <source>Navážu spojkou 1 v druhém sloupci.</source>
        <translation>Carry on from connector 1 in the second column.</translation>
    </message>
    <message>
        <source>Spojka 2: výpočet pokračuje ve třetím sloupci diagramu.</source>
        <translation>Connector 2: the run goes on in the chart&apos;s third column.</translation>
    </message>
    <message>
        <source>Navážu spojkou 2 ve třetím sloupci.</source>
        <translation>Carry on from connector 2 in the third column.</translation>
    </message>
    <message>
        <source>Konec algoritmu.</source>
        <translation>The algorithm ends.</translation>
    </message>
    <message>
        <source>Zhasnu zvýraznění v diagramu i ve výpisu.</source>
        <translation>Clear the marks in the chart and the listing.</translation>
    </message>
    <message>
        <source>Porovnám p[%1] = %3 a p[%2] = %4: %3 &gt; %4, proto je prohodím.</source>
        <extracomment>%3 and %4 are the values of p[%1] and p[%2].</extracomment>
        <translation>Compare p[%1] = %3 with p[%2] = %4: %3 &gt; %4, so swap them.</translation>
    </message>
    <message>
        <source>Porovnám p[%1] = %3 a p[%2] = %4: %3 není větší než %4, proto je nechám.</source>
        <translation>Compare p[%1] = %3 with p[%2] = %4: %3 is not greater than %4, so leave them.</translation>
    </message>
    <message>
        <source>Odložím p[%1] = %2 do pomocné proměnné: pp := %2.</source>
        <translation>Put p[%1] = %2 aside in the helper variable: pp := %2.</translation>
    </message>
    <message>
        <source>Posunu p[%2] do p[%1]: p[%1] := %3.</source>
        <translation>Move p[%2] down into p[%1]: p[%1] := %3.</translation>
    </message>
    <message>
        <source>Vrátím odložené číslo do p[%1]: p[%1] := pp = %2.</source>
        <translation>Put the number set aside into p[%1]: p[%1] := pp = %2.</translation>
    </message>
    <message>
        <source>Načtu čísla do pole p: %1.</source>
        <translation>Read the numbers into the array p: %1.</translation>
    </message>
    <message>
        <source>Zapamatuji si, že došlo k záměně: zmena := true.</source>
        <translation>Note that a swap took place: zmena := true.</translation>
    </message>
    <message>
        <source>Byla v průchodu záměna? Ano (zmena = true), proto projdu pole znovu.</source>
        <translation>Was there a swap in the pass? Yes (zmena = true), so go through the array again.</translation>
    </message>
    <message>
        <source>Byla v průchodu záměna? Ne (zmena = false), čísla jsou seřazena.</source>
        <translation>Was there a swap in the pass? No (zmena = false), so the numbers are in order.</translation>
    </message>
    <message>
        <source>Vypíšu seřazená čísla: %1.</source>
        <translation>Print the sorted numbers: %1.</translation>
    </message>
    <message>
        <source>Výpočet skončil: %1, %2, %3.</source>
        <extracomment>%1, %2 and %3 count the passes, the comparisons and the exchanges.</extracomment>
        <translation>The run is over: %1, %2, %3.</translation>
    </message>
    <message>
        <source>Porovnám p[%1] = %3 a p[%2] = %4: %3 &lt; %4, proto je prohodím.</source>
        <translation>Compare p[%1] = %3 with p[%2] = %4: %3 &lt; %4, so swap them.</translation>
    </message>
    <message>
        <source>Porovnám p[%1] = %3 a p[%2] = %4: %3 není menší než %4, proto je nechám.</source>
        <translation>Compare p[%1] = %3 with p[%2] = %4: %3 is not less than %4, so leave them.</translation>
    </message>
    <message>
        <source>Zapíšu do p[%2] číslo z p[%1]: p[%2] := p[%1] = %3.</source>
        <translation>Write the number of p[%1] into p[%2]: p[%2] := p[%1] = %3.</translation>
    </message>
    <message>
        <source>Zapíšu zmena := false, i když došlo k záměně.</source>
        <translation>Write zmena := false, although a swap took place.</translation>
    </message>
    <message>
        <source>Byla v průchodu záměna? Podle zmena ano, i po %1. průchodu: program by průchody opakoval bez konce, proto se výpočet zastavil.</source>
        <translation>Was there a swap in the pass? zmena says yes, even after pass %1: the program would repeat its passes without end, so the run stopped.</translation>
    </message>
    <message>
        <source>i := %1: na řadě je dvojice p[%1] a p[%2].</source>
        <translation>i := %1: the pair p[%1] and p[%2] is next.</translation>
    </message>
    <message>
        <source>Začínám %1. průchod: zmena := false.</source>
        <translation>Begin pass %1: zmena := false.</translation>
    </message>
    <message>
        <source>Začínám %1. průchod: zmena := true.</source>
        <extracomment>%1 is the pass&apos;s number.</extracomment>
        <translation>Begin pass %1: zmena := true.</translation>
    </message>
    <message>
        <source>Porovnám %1 = %3 a %2 = %4: %3 %5 %4 platí.</source>
        <extracomment>%1 and %2 name the cells, %3 and %4 are their values, %5 the operator.</extracomment>
        <translation>Compare %1 = %3 and %2 = %4: %3 %5 %4 holds.</translation>
    </message>
    <message>
        <source>Porovnám %1 = %3 a %2 = %4: %3 %5 %4 neplatí.</source>
        <translation>Compare %1 = %3 and %2 = %4: %3 %5 %4 does not hold.</translation>
    </message>
    <message>
        <source>Cyklus od i = %1 dolů do %2 neproběhne ani jednou.</source>
        <extracomment>%1 is the loop&apos;s first index, %2 its last.</extracomment>
        <translation>The loop from i = %1 down to %2 does not run even once.</translation>
    </message>
    <message>
        <source>Konec cyklu: i = %1 je větší než %2, pokračuji další dvojicí.</source>
        <extracomment>%2 is the loop&apos;s last index.</extracomment>
        <translation>End of the loop: i = %1 is greater than %2, so go on with the next pair.</translation>
    </message>
    <message>
        <source>Konec cyklu: i = %1, průchod polem skončil.</source>
        <translation>End of the loop: i = %1, the pass through the array is over.</translation>
    </message>
    <message>
        <source>Porovnal bych p[%2] = %1 s p[%3], ale prvek p[%3] v poli p[1..10] není: výpočet se zastavil.</source>
        <extracomment>%1 is the value of p[%2], %3 the index outside the array.</extracomment>
        <translation>Compare p[%2] = %1 with p[%3]: but the array p[1..10] has no element p[%3], so the run stopped.</translation>
    </message>
    <message>
        <source>Sáhl bych do p[%1], ale prvek p[%1] v poli p[1..10] není: výpočet se zastavil.</source>
        <translation>Reach p[%1]: but the array p[1..10] has no element p[%1], so the run stopped.</translation>
    </message>
</context>
<context>
    <name>SymbolGeometry</name>
    <message>
        <source>    začátek</source>
        <extracomment>The start terminal&apos;s word; the leading spaces centre it in the rounded shape.</extracomment>
        <translation>      start</translation>
    </message>
    <message>
        <source>     konec</source>
        <extracomment>The end terminal&apos;s word; the leading spaces centre it in the rounded shape.</extracomment>
        <translation>       end</translation>
    </message>
    <message>
        <source>ano</source>
        <extracomment>The label of a decision&apos;s exit taken when the condition holds.</extracomment>
        <translation>yes</translation>
    </message>
    <message>
        <source>ne</source>
        <extracomment>The label of a decision&apos;s exit taken when the condition fails.</extracomment>
        <translation>no</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Třídění čísel podle velikosti</source>
        <translation>Sorting Numbers by Size</translation>
    </message>
    <message>
        <source>Počet čísel</source>
        <translation>Item count</translation>
    </message>
    <message>
        <source>Pomocná proměnná</source>
        <extracomment>Above the value cell of pp, which holds a number while two are swapped.</extracomment>
        <translation>Helper variable</translation>
    </message>
    <message>
        <source>Proběhla zaměna</source>
        <extracomment>Above the tick box that shows the swap flag.</extracomment>
        <translation>Swap made</translation>
    </message>
    <message>
        <source>Krok dál</source>
        <extracomment>The caption of the three buttons that run one step at once.</extracomment>
        <translation>Next step</translation>
    </message>
    <message>
        <source>Indikuje počet prvků v poli</source>
        <translation>Shows the number of items in the array</translation>
    </message>
    <message>
        <source>Indikuje prohození prvků pole</source>
        <translation>Shows that items of the array were swapped</translation>
    </message>
    <message>
        <source>Tvorba algoritmu</source>
        <translation>Build the chart</translation>
    </message>
    <message>
        <source>Program v Delphi</source>
        <translation>Program in Delphi</translation>
    </message>
    <message>
        <source>Animovaný výpočet</source>
        <translation>Animated run</translation>
    </message>
    <message>
        <source>Postupně vytvoří vývojový diagram</source>
        <translation>Builds the flowchart block by block</translation>
    </message>
    <message>
        <source>Zobrazí odpovídající program v Delphi</source>
        <translation>Shows the matching program in Delphi</translation>
    </message>
    <message>
        <source>Provede postupně jednotlivé příkazy programu</source>
        <translation>Carries out the program&apos;s statements one by one</translation>
    </message>
    <message>
        <source>Provede následující příkaz programu</source>
        <translation>Carries out the program&apos;s next statement</translation>
    </message>
    <message>
        <source>Provede posun o jeden příkaz programu</source>
        <translation>Moves on by one statement of the program</translation>
    </message>
    <message>
        <source>Neznámo</source>
        <extracomment>In the narrow loop index field: i has no value yet.</extracomment>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>blok%1,%2  </source>
        <extracomment>Before a block&apos;s help: the block&apos;s column and row, then two spaces.</extracomment>
        <translation>block %1,%2  </translation>
    </message>
    <message>
        <source>krok = %1</source>
        <extracomment>The trace&apos;s line of the loop index i.</extracomment>
        <translation>step = %1</translation>
    </message>
    <message>
        <source>Počet čísel nelze měnit, dokud běží animovaný výpočet</source>
        <translation>The item count cannot change while the animated run is in progress</translation>
    </message>
</context>
<context>
    <name>TraceColumns</name>
    <message>
        <source>krok</source>
        <extracomment>The trace table&apos;s column of the step&apos;s number.</extracomment>
        <translation>step</translation>
    </message>
    <message>
        <source>blok</source>
        <translation>block</translation>
    </message>
    <message>
        <source>řádek</source>
        <translation>line</translation>
    </message>
    <message>
        <source>porovnání</source>
        <translation>comparisons</translation>
    </message>
    <message>
        <source>záměny</source>
        <translation>swaps</translation>
    </message>
    <message>
        <source>co krok udělal</source>
        <translation>what the step did</translation>
    </message>
    <message>
        <source>průchod</source>
        <extracomment>The trace table by passes: the column of the pass&apos;s number.</extracomment>
        <translation>pass</translation>
    </message>
    <message>
        <source>přiřazení</source>
        <translation>assignments</translation>
    </message>
    <message>
        <source>posuny</source>
        <translation>shifts</translation>
    </message>
</context>
<context>
    <name>TraceCsv</name>
    <message>
        <source>Tabulku nelze zapsat do souboru „%1“.</source>
        <extracomment>%1 is the file&apos;s path.</extracomment>
        <translation>The table cannot be written to the file &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>TraceDock</name>
    <message>
        <source>Trasovací tabulka</source>
        <translation>Trace table</translation>
    </message>
    <message>
        <source>Po průchodech</source>
        <translation>By passes</translation>
    </message>
    <message>
        <source>Jeden řádek za každý průchod polem, jak jej píše učitel na tabuli</source>
        <translation>One row for each pass through the array, as a teacher writes it on the board</translation>
    </message>
    <message>
        <source>Trasovací tabulka výpočtu</source>
        <translation>Trace table of the run</translation>
    </message>
    <message>
        <source>Řádek za každý krok výpočtu; výběr řádku přenese výpočet do tohoto kroku</source>
        <translation>A row for each step of the run; choosing a row takes the run to that step</translation>
    </message>
</context>
<context>
    <name>TraceViews</name>
    <message>
        <source>&amp;Trasovací tabulka</source>
        <translation>&amp;Trace table</translation>
    </message>
    <message>
        <source>Tabulka kroků výpočtu vedle obrazu; výběrem řádku se výpočet přenese do toho kroku</source>
        <translation>A table of the run&apos;s steps beside the picture; choosing a row takes the run to that step</translation>
    </message>
    <message>
        <source>&amp;Komentář kroků</source>
        <translation>Step &amp;captions</translation>
    </message>
    <message>
        <source>Pod obrazem řekne větou, co udělal právě provedený krok</source>
        <translation>Says under the picture, in a sentence, what the step just taken did</translation>
    </message>
    <message>
        <source>Zvýraznit &amp;porovnávanou dvojici</source>
        <translation>Mark the com&amp;pared pair</translation>
    </message>
    <message>
        <source>Orámuje dvě čísla, která se právě porovnávají nebo vyměňují</source>
        <translation>Frames the two numbers being compared or swapped</translation>
    </message>
    <message>
        <source>Na da&amp;lší záměnu</source>
        <translation>To the ne&amp;xt swap</translation>
    </message>
    <message>
        <source>Na předchozí zá&amp;měnu</source>
        <translation>To the pre&amp;vious swap</translation>
    </message>
    <message>
        <source>Provede výpočet až k první operaci další záměny a pozastaví jej</source>
        <translation>Runs on to the first operation of the next swap and pauses</translation>
    </message>
    <message>
        <source>Vrátí výpočet k první operaci předchozí záměny a pozastaví jej</source>
        <translation>Goes back to the first operation of the previous swap and pauses</translation>
    </message>
    <message>
        <source>Provede výpočet až k poslednímu kroku průchodu a pozastaví jej</source>
        <translation>Runs on to the last step of the pass and pauses</translation>
    </message>
    <message>
        <source>Vrátí výpočet k prvnímu kroku průchodu a pozastaví jej</source>
        <translation>Goes back to the first step of the pass and pauses</translation>
    </message>
    <message>
        <source>Uložit ta&amp;bulku…</source>
        <translation>Save the tab&amp;le…</translation>
    </message>
    <message>
        <source>Uložit tabulku</source>
        <translation>Save the table</translation>
    </message>
    <message>
        <source>Tabulka CSV (*.csv)</source>
        <translation>CSV table (*.csv)</translation>
    </message>
    <message>
        <source>Na konec p&amp;růchodu</source>
        <translation>To the en&amp;d of the pass</translation>
    </message>
    <message>
        <source>Na začátek průc&amp;hodu</source>
        <translation>To the s&amp;tart of the pass</translation>
    </message>
    <message>
        <source>Pra&amp;covní list…</source>
        <translation>W&amp;orksheet…</translation>
    </message>
    <message>
        <source>Vytiskne pracovní list s čísly výpočtu, tabulkou k vyplnění a řešením</source>
        <translation>Prints a worksheet with the run&apos;s numbers, a table to fill in and the answers</translation>
    </message>
    <message>
        <source>Pracovní list</source>
        <translation>Worksheet</translation>
    </message>
    <message>
        <source>Uloží jako soubor CSV trasovací tabulku celého výpočtu s těmito čísly</source>
        <translation>Saves the trace table of the whole run with these numbers as a CSV file</translation>
    </message>
</context>
<context>
    <name>WalkthroughActions</name>
    <message>
        <source>Krok &amp;zpět</source>
        <translation>Step bac&amp;k</translation>
    </message>
    <message>
        <source>Krok &amp;dál</source>
        <translation>&amp;Next step</translation>
    </message>
    <message>
        <source>Z&amp;novu od začátku</source>
        <translation>&amp;Restart from the beginning</translation>
    </message>
    <message>
        <source>P&amp;okračovat</source>
        <translation>C&amp;ontinue</translation>
    </message>
    <message>
        <source>P&amp;ozastavit</source>
        <translation>Pa&amp;use</translation>
    </message>
    <message>
        <source>pozastaveno</source>
        <extracomment>In the status bar while the walkthrough is paused.</extracomment>
        <translation>paused</translation>
    </message>
</context>
<context>
    <name>WalkthroughStatus</name>
    <message>
        <source>Tvorba algoritmu skončila</source>
        <translation>Building the chart ended</translation>
    </message>
    <message>
        <source>Program v Delphi skončil</source>
        <translation>Program in Delphi ended</translation>
    </message>
    <message>
        <source>Animovaný výpočet skončil</source>
        <translation>Animated run ended</translation>
    </message>
    <message numerus="yes">
        <source>po %n krocích</source>
        <extracomment>Follows &quot;... ended&quot;: after n steps.</extracomment>
        <translation>
            <numerusform>after %n step</numerusform>
            <numerusform>after %n steps</numerusform>
        </translation>
    </message>
    <message>
        <source>Vyberte, co se má předvést: tlačítkem vpravo dole nebo v nabídce Program</source>
        <translation>Choose what to demonstrate: with a button at the bottom right or in the Program menu</translation>
    </message>
    <message>
        <source>, začátek</source>
        <extracomment>After a walkthrough&apos;s name: it has just started.</extracomment>
        <translation>, start</translation>
    </message>
    <message>
        <source>, krok %1</source>
        <extracomment>After a walkthrough&apos;s name: the number of the step it has taken last.</extracomment>
        <translation>, step %1</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>ano</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>ne</source>
        <translation>no</translation>
    </message>
    <message>
        <source>průchod</source>
        <extracomment>The worksheet&apos;s columns: the pass, i, p[i], p[i-1], whether the pair is swapped, the array after the step and zmena.</extracomment>
        <translation>pass</translation>
    </message>
    <message>
        <source>výměna</source>
        <translation>swap</translation>
    </message>
    <message>
        <source>pole potom</source>
        <translation>array after</translation>
    </message>
    <message>
        <source>%1: pracovní list</source>
        <translation>%1: worksheet</translation>
    </message>
    <message>
        <source>Čísla: %1 (n = %2)</source>
        <extracomment>%1 is the numbers, %2 how many there are.</extracomment>
        <translation>Numbers: %1 (n = %2)</translation>
    </message>
    <message>
        <source>Projděte algoritmus s těmito čísly a do tabulky zapište každé porovnání p[i] &gt; p[i-1]: průchod, i, obě čísla, zda se vymění (ano, nebo ne), celé pole po tomto kroku a hodnotu zmena.</source>
        <translation>Work through the algorithm with these numbers and write each comparison p[i] &gt; p[i-1] in the table: the pass, i, both numbers, whether they are swapped (yes or no), the whole array after the step and the value of zmena.</translation>
    </message>
    <message>
        <source>Řešení</source>
        <translation>Answers</translation>
    </message>
    <message>
        <source>Pracovní list nelze zapsat do souboru „%1“.</source>
        <extracomment>%1 is the file&apos;s path.</extracomment>
        <translation>The worksheet cannot be written to the file &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Žák: %1</source>
        <extracomment>%1 is the pupil&apos;s name.</extracomment>
        <translation>Pupil: %1</translation>
    </message>
    <message>
        <source>Žák: %1, třída %2</source>
        <extracomment>%1 is the pupil&apos;s name, %2 the class.</extracomment>
        <translation>Pupil: %1, class %2</translation>
    </message>
</context>
</TS>
