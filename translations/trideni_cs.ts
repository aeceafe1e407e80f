<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs" sourcelanguage="cs">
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
