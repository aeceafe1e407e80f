<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs" sourcelanguage="cs">
<context>
    <name>PracticeTexts</name>
    <message numerus="yes">
        <source>Správně %1 z %n</source>
        <extracomment>%1 answers right of %n questions scored.</extracomment>
        <translation>
            <numerusform>Správně %1 z %n</numerusform>
            <numerusform>Správně %1 z %n</numerusform>
            <numerusform>Správně %1 z %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: správně %2 z %n</source>
        <extracomment>%1 is the kind of question, %2 answers right of %n.</extracomment>
        <translation>
            <numerusform>%1: správně %2 z %n</numerusform>
            <numerusform>%1: správně %2 z %n</numerusform>
            <numerusform>%1: správně %2 z %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Celkem správně %1 z %n otázek</source>
        <translation>
            <numerusform>Celkem správně %1 z %n otázky</numerusform>
            <numerusform>Celkem správně %1 z %n otázek</numerusform>
            <numerusform>Celkem správně %1 z %n otázek</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Napište právě tolik čísel, kolik jich pole má: %n.</source>
        <translation>
            <numerusform>Napište právě tolik čísel, kolik jich pole má: %n.</numerusform>
            <numerusform>Napište právě tolik čísel, kolik jich pole má: %n.</numerusform>
            <numerusform>Napište právě tolik čísel, kolik jich pole má: %n.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RunStatusText</name>
    <message numerus="yes">
        <source>%n průchod</source>
        <translation>
            <numerusform>%n průchod</numerusform>
            <numerusform>%n průchody</numerusform>
            <numerusform>%n průchodů</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n porovnání</source>
        <translation>
            <numerusform>%n porovnání</numerusform>
            <numerusform>%n porovnání</numerusform>
            <numerusform>%n porovnání</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n záměna</source>
        <translation>
            <numerusform>%n záměna</numerusform>
            <numerusform>%n záměny</numerusform>
            <numerusform>%n záměn</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WalkthroughStatus</name>
    <message numerus="yes">
        <source>po %n krocích</source>
        <extracomment>Follows &quot;... ended&quot;: after n steps.</extracomment>
        <translation>
            <numerusform>po %n kroku</numerusform>
            <numerusform>po %n krocích</numerusform>
            <numerusform>po %n krocích</numerusform>
        </translation>
    </message>
</context>
</TS>
