<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>ClsChangesList</name>
    <message>
        <source>Sorry, nicht implementiert...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FrmPreview</name>
    <message>
        <source>Die angezeigten Änderungen in die Zwischenablage kopieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Übersicht der Veränderungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 Änderung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Änderungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 von %2 Änderungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allgemein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tiberium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gebäude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einheiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Infanterie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flugzeuge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waffen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gelände</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
