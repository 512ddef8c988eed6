<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>ClsChangesList</name>
    <message>
        <source>Sorry, nicht implementiert...</source>
        <translation>Sorry, not implemented...</translation>
    </message>
</context>
<context>
    <name>FrmPreview</name>
    <message>
        <source>Die angezeigten Änderungen in die Zwischenablage kopieren</source>
        <translation>Copy the shown changes to the clipboard</translation>
    </message>
    <message>
        <source>Übersicht der Veränderungen</source>
        <translation>Overview of the changes</translation>
    </message>
    <message>
        <source>1 Änderung</source>
        <translation>1 change</translation>
    </message>
    <message>
        <source>%1 Änderungen</source>
        <translation>%1 changes</translation>
    </message>
    <message>
        <source>%1 von %2 Änderungen</source>
        <translation>%1 of %2 changes</translation>
    </message>
    <message>
        <source>Allgemein</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Tiberium</source>
        <translation>Tiberium</translation>
    </message>
    <message>
        <source>Gebäude</source>
        <translation>Buildings</translation>
    </message>
    <message>
        <source>Einheiten</source>
        <translation>Vehicles</translation>
    </message>
    <message>
        <source>Infanterie</source>
        <translation>Infantry</translation>
    </message>
    <message>
        <source>Flugzeuge</source>
        <translation>Aircraft</translation>
    </message>
    <message>
        <source>Waffen</source>
        <translation>Weapons</translation>
    </message>
    <message>
        <source>Gelände</source>
        <translation>Terrain</translation>
    </message>
</context>
</TS>
