<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs" sourcelanguage="cs">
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
