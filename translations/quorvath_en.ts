<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>BatchRunner</name>
    <message>
        <source>%1 hat diese Werte schon anders geändert; %2 wurde nicht geschrieben. Mit --force werden die Änderungen trotzdem übernommen.</source>
        <translation>%1 has changed these values differently already; %2 was not written. With --force the changes are applied all the same.</translation>
    </message>
</context>
<context>
    <name>ChangeCategory</name>
    <message>
        <source>Allgemein</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Tiberium</source>
        <translation>Tiberium</translation>
    </message>
    <message>
        <source>Waffen</source>
        <translation>Weapons</translation>
    </message>
    <message>
        <source>Gelände</source>
        <translation>Terrain</translation>
    </message>
    <message>
        <source>Übrige</source>
        <translation>Other</translation>
    </message>
</context>
<context>
    <name>ChangeTransferCommands</name>
    <message>
        <source>[%1] %2: hier %3, in den Änderungen %4 (Standard: %5)</source>
        <translation>[%1] %2: here %3, in the changes %4 (default: %5)</translation>
    </message>
    <message>
        <source>Änderungen exportieren...</source>
        <translation>Export changes...</translation>
    </message>
    <message>
        <source>Änderungen übernehmen...</source>
        <translation>Apply changes...</translation>
    </message>
    <message>
        <source>Änderungen exportieren</source>
        <translation>Export changes</translation>
    </message>
    <message>
        <source>Änderungen übernehmen</source>
        <translation>Apply changes</translation>
    </message>
    <message>
        <source>... und %1 weitere</source>
        <translation>... and %1 more</translation>
    </message>
    <message>
        <source>Diese Werte hat die Datei schon anders geändert:

%1

Die Werte der Änderungen trotzdem übernehmen?</source>
        <translation>The file has changed these values differently already:

%1

Apply the values of the changes all the same?</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Unbenannt</source>
        <translation>Untitled</translation>
    </message>
    <message>
        <source>%1-Änderungen.ini</source>
        <translation>%1-changes.ini</translation>
    </message>
</context>
<context>
    <name>ChangeValue</name>
    <message>
        <source>%1 (statt: %2)</source>
        <translation>%1 (instead of: %2)</translation>
    </message>
    <message>
        <source>%1 (neu)</source>
        <translation>%1 (new)</translation>
    </message>
</context>
<context>
    <name>ChangesExport</name>
    <message>
        <source>Unbenannt</source>
        <translation>Untitled</translation>
    </message>
    <message>
        <source>Änderungen von %1 gegenüber %2</source>
        <translation>Changes of %1 against %2</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Liest &lt;datei&gt; ohne Fenster ein und gibt die Liste der Veränderungen aus (Bereich, Objekt, Wert, neuer Wert; durch Tabulatoren getrennt).</source>
        <translation>Reads &lt;file&gt; without a window and prints the list of changes (category, object, value, new value; separated by tabs).</translation>
    </message>
    <message>
        <source>Liest &lt;datei&gt; ohne Fenster ein und gibt aus, was das Spiel nicht lesen kann (Abschnitt, Schlüssel, Wert, Grund; durch Tabulatoren getrennt). Rückgabewert 3, wenn etwas gefunden wurde.</source>
        <translation>Reads &lt;file&gt; without a window and prints what the game cannot read (section, key, value, reason; separated by tabs). Exit status 3 when something was found.</translation>
    </message>
    <message>
        <source>Liest &lt;datei&gt; ohne Fenster ein und speichert sie als &lt;ziel&gt;, wie &quot;Speichern unter...&quot;: ohne Bearbeitung ist &lt;ziel&gt; Byte für Byte gleich &lt;datei&gt;.</source>
        <translation>Reads &lt;file&gt; without a window and saves it as &lt;target&gt;, as &quot;Save as...&quot; does: without an edit, &lt;target&gt; is &lt;file&gt; byte for byte.</translation>
    </message>
    <message>
        <source>Die Datei mit den Standard-Werten für diesen Lauf (sonst die mit &quot;Standardwerte...&quot; gewählte oder Defrules.ini im Programmordner).</source>
        <translation>The file with the default values for this run (else the one chosen with &quot;Defaults...&quot; or Defrules.ini in the program folder).</translation>
    </message>
    <message>
        <source>standard</source>
        <translation>defaults</translation>
    </message>
    <message>
        <source>Die Sprache der Oberfläche, de oder en (sonst die in &quot;Sprache&quot; gewählte oder die des Desktops).</source>
        <translation>The language of the interface, de or en (else the one chosen in &quot;Language&quot; or the desktop&apos;s).</translation>
    </message>
    <message>
        <source>Editor für Rules.ini-Dateien</source>
        <translation>Editor for Rules.ini files</translation>
    </message>
    <message>
        <source>datei</source>
        <translation>file</translation>
    </message>
    <message>
        <source>Die Rules-Datei, die geöffnet wird.</source>
        <translation>The rules file to open.</translation>
    </message>
    <message>
        <source>[datei]</source>
        <translation>[file]</translation>
    </message>
    <message>
        <source>ziel</source>
        <translation>target</translation>
    </message>
    <message>
        <source>[ziel]</source>
        <translation>[target]</translation>
    </message>
    <message>
        <source>--changes braucht genau eine Datei.</source>
        <translation>--changes needs exactly one file.</translation>
    </message>
    <message>
        <source>--check braucht genau eine Datei.</source>
        <translation>--check needs exactly one file.</translation>
    </message>
    <message>
        <source>--resave braucht eine Datei und ein Ziel.</source>
        <translation>--resave needs a file and a target.</translation>
    </message>
    <message>
        <source>Es kann nur eine Datei geöffnet werden.</source>
        <translation>Only one file can be opened.</translation>
    </message>
    <message>
        <source>--language braucht de oder en.</source>
        <translation>--language needs de or en.</translation>
    </message>
    <message>
        <source>Liest &lt;datei&gt; ohne Fenster ein und schreibt nach &lt;ziel&gt; nur, was sich von den Standard-Werten unterscheidet: je Abschnitt seine geänderten und neuen Zeilen, neue Abschnitte ganz, aus den Listen nur die neuen Einheiten.</source>
        <translation>Reads &lt;file&gt; without a window and writes to &lt;target&gt; only what differs from the default values: for each section its changed and new lines, new sections whole, of the lists only the new units.</translation>
    </message>
    <message>
        <source>Mit &lt;änderungen&gt; &lt;datei&gt; &lt;ziel&gt;: übernimmt jeden Wert der Änderungsdatei in &lt;datei&gt; und speichert das Ergebnis als &lt;ziel&gt;. Werte, die &lt;datei&gt; schon anders geändert hat, werden ausgegeben (Abschnitt, Schlüssel, Wert in &lt;datei&gt;, Wert der Änderungen, Standardwert; durch Tabulatoren getrennt); dann wird nichts geschrieben, Rückgabewert 4.</source>
        <translation>With &lt;changes&gt; &lt;file&gt; &lt;target&gt;: applies every value of the change file to &lt;file&gt; and saves the result as &lt;target&gt;. Values that &lt;file&gt; has changed differently already are printed (section, key, value in &lt;file&gt;, value of the changes, default value; separated by tabs); then nothing is written, exit status 4.</translation>
    </message>
    <message>
        <source>Nur mit --apply: übernimmt die Änderungen auch bei Widersprüchen.</source>
        <translation>Only with --apply: applies the changes despite conflicts too.</translation>
    </message>
    <message>
        <source>Nur mit --resave, --export-changes und --apply: die Zieldatei.</source>
        <translation>Only with --resave, --export-changes and --apply: the target file.</translation>
    </message>
    <message>
        <source>--changes, --check, --resave, --export-changes und --apply schließen einander aus.</source>
        <translation>--changes, --check, --resave, --export-changes and --apply exclude each other.</translation>
    </message>
    <message>
        <source>--force gilt nur mit --apply.</source>
        <translation>--force applies only with --apply.</translation>
    </message>
    <message>
        <source>--export-changes braucht eine Datei und ein Ziel.</source>
        <translation>--export-changes needs a file and a target.</translation>
    </message>
    <message>
        <source>--apply braucht eine Änderungsdatei, eine Datei und ein Ziel.</source>
        <translation>--apply needs a change file, a file and a target.</translation>
    </message>
</context>
<context>
    <name>ComponentRegistry</name>
    <message>
        <source>Die Komponente %1 wurde im Ordner %2 nicht gefunden.</source>
        <translation>The component %1 was not found in the folder %2.</translation>
    </message>
    <message>
        <source>
Nicht lesbare Dateien:</source>
        <translation>
Unreadable files:</translation>
    </message>
    <message>
        <source>Die Komponente %1 (%2) lässt sich nicht laden: %3</source>
        <translation>The component %1 (%2) cannot be loaded: %3</translation>
    </message>
    <message>
        <source>Die Datei %1 ist keine Komponente der Klasse %2: sie bietet keine Fabrik an.</source>
        <translation>The file %1 is no component of the class %2: it offers no factory.</translation>
    </message>
    <message>
        <source>Die Komponente %1 aus dem Ordner %2 hat kein Objekt erzeugt.</source>
        <translation>The component %1 from the folder %2 created no object.</translation>
    </message>
    <message>
        <source>Die Komponente %1 kann nicht erzeugt werden: der Ordner %2 fehlt.</source>
        <translation>The component %1 cannot be created: the folder %2 is missing.</translation>
    </message>
    <message>
        <source>Das Objekt der Klasse %1 aus dem Ordner %2 bietet die Schnittstelle %3 nicht an.</source>
        <translation>The object of the class %1 from the folder %2 does not offer the interface %3.</translation>
    </message>
</context>
<context>
    <name>CtlUnitGrid</name>
    <message>
        <source>alle</source>
        <translation>all</translation>
    </message>
    <message>
        <source>nur GDI</source>
        <translation>GDI only</translation>
    </message>
    <message>
        <source>nur Nod</source>
        <translation>Nod only</translation>
    </message>
    <message>
        <source>sonstige</source>
        <translation>others</translation>
    </message>
    <message>
        <source>&amp;Hinzufügen</source>
        <translation>&amp;Add</translation>
    </message>
</context>
<context>
    <name>CtlValueGrid</name>
    <message>
        <source>Standardwert verwenden</source>
        <translation>Use the default value</translation>
    </message>
    <message>
        <source>Standardwert verwenden (</source>
        <translation>Use the default value (</translation>
    </message>
</context>
<context>
    <name>DefaultsChoice</name>
    <message>
        <source>Datei mit den Standard-Werten</source>
        <translation>File with the default values</translation>
    </message>
    <message>
        <source>Diese Datei kann nicht als Standardwerte dienen:
%1
%2

Es gelten weiter die Standard-Werte aus %3.</source>
        <translation>This file cannot serve as the defaults:
%1
%2

The default values from %3 still apply.</translation>
    </message>
</context>
<context>
    <name>DefaultsFile</name>
    <message>
        <source>Die Datei gibt es nicht.</source>
        <translation>The file does not exist.</translation>
    </message>
    <message>
        <source>Das ist ein Ordner.</source>
        <translation>That is a folder.</translation>
    </message>
    <message>
        <source>Die Datei lässt sich nicht lesen oder hält mehr als %1 Zeilen.</source>
        <translation>The file cannot be read or holds more than %1 lines.</translation>
    </message>
    <message>
        <source>Die Datei enthält keine Zeile mit Werten.</source>
        <translation>The file holds no line with values.</translation>
    </message>
    <message>
        <source>Die Datei mit den Standard-Werten konnte nicht gefunden werden...

%1
%2</source>
        <translation>The file with the default values could not be found...

%1
%2</translation>
    </message>
</context>
<context>
    <name>DefaultsLookup</name>
    <message>
        <source>Die gewählte Datei mit den Standard-Werten lässt sich nicht mehr verwenden:
%1
%2

Es gelten die Standard-Werte aus %3.</source>
        <translation>The chosen file with the default values can no longer be used:
%1
%2

The default values from %3 apply.</translation>
    </message>
    <message>
        <source>Standardwerte: %1%2</source>
        <translation>Defaults: %1%2</translation>
    </message>
    <message>
        <source> (mitgeliefertes Beispiel)</source>
        <translation> (the sample that comes with the program)</translation>
    </message>
</context>
<context>
    <name>DocumentComparison</name>
    <message>
        <source>Neue Einheit</source>
        <translation>New unit</translation>
    </message>
    <message>
        <source>Neue Waffe</source>
        <translation>New weapon</translation>
    </message>
    <message>
        <source>Neuer Gefechtskopf</source>
        <translation>New warhead</translation>
    </message>
    <message>
        <source>Neuer Abschnitt</source>
        <translation>New section</translation>
    </message>
    <message>
        <source>hinzugefügt</source>
        <translation>added</translation>
    </message>
    <message>
        <source>entfernt</source>
        <translation>removed</translation>
    </message>
</context>
<context>
    <name>DocumentFiles</name>
    <message>
        <source>Rules.ini - Datei</source>
        <translation>Rules.ini file</translation>
    </message>
    <message>
        <source>Unbenannt</source>
        <translation>Untitled</translation>
    </message>
    <message>
        <source>Die Änderungen an %1 speichern?</source>
        <translation>Save the changes to %1?</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Verwerfen</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Die Datei %1 wurde außerhalb von Zindelkor geändert. Trotzdem überschreiben?</source>
        <translation>The file %1 was changed outside Zindelkor. Overwrite it all the same?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>EditorFiller</name>
    <message>
        <source>Gebäude werden aufgelistet...</source>
        <translation>Listing the buildings...</translation>
    </message>
    <message>
        <source>Einheiten werden aufgelistet...</source>
        <translation>Listing the vehicles...</translation>
    </message>
    <message>
        <source>Infanteristen werden aufgelistet...</source>
        <translation>Listing the infantry...</translation>
    </message>
    <message>
        <source>Flugzeuge werden aufgelistet...</source>
        <translation>Listing the aircraft...</translation>
    </message>
    <message>
        <source>Allgemein-Teil wird ausgewertet...</source>
        <translation>Reading the general part...</translation>
    </message>
</context>
<context>
    <name>EditorTabs</name>
    <message>
        <source>&amp;Allgemein</source>
        <translation>&amp;General</translation>
    </message>
    <message>
        <source>&amp;Tiberium</source>
        <translation>&amp;Tiberium</translation>
    </message>
    <message>
        <source>&amp;Gebäude</source>
        <translation>&amp;Buildings</translation>
    </message>
    <message>
        <source>&amp;Einheiten</source>
        <translation>&amp;Vehicles</translation>
    </message>
    <message>
        <source>&amp;Infanterie</source>
        <translation>&amp;Infantry</translation>
    </message>
    <message>
        <source>&amp;Flugzeuge</source>
        <translation>Air&amp;craft</translation>
    </message>
    <message>
        <source>&amp;Waffen</source>
        <translation>&amp;Weapons</translation>
    </message>
    <message>
        <source>Gelä&amp;nde</source>
        <translation>Te&amp;rrain</translation>
    </message>
    <message>
        <source>Ü&amp;brige</source>
        <translation>&amp;Other</translation>
    </message>
    <message>
        <source>Die Einheit kann nicht hinzugefügt werden: die Datei hätte mehr als %1 Zeilen mit Werten.</source>
        <translation>The unit cannot be added: the file would have more than %1 lines with values.</translation>
    </message>
</context>
<context>
    <name>EditsWriter</name>
    <message>
        <source>Allgemein-Daten werden ausgewertet...</source>
        <translation>Reading the general data...</translation>
    </message>
    <message>
        <source>Eingaben werden ausgewertet...</source>
        <translation>Reading the entries...</translation>
    </message>
</context>
<context>
    <name>FileDialog</name>
    <message>
        <source>INI-Dateien (*.ini)</source>
        <translation>INI files (*.ini)</translation>
    </message>
    <message>
        <source>Alle Dateien (*.*)</source>
        <translation>All files (*.*)</translation>
    </message>
</context>
<context>
    <name>FilteredListWindow</name>
    <message>
        <source>&amp;Kopieren</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>&amp;Schliessen</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
</context>
<context>
    <name>FrmAllValues</name>
    <message>
        <source>&amp;Neuer Wert</source>
        <translation>&amp;New value</translation>
    </message>
    <message>
        <source>&amp;Schliessen</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Standardwert übernehmen</source>
        <translation>Take the default value</translation>
    </message>
    <message>
        <source>Alle Werte</source>
        <translation>All values</translation>
    </message>
    <message>
        <source>Einen Schlüssel mit Wert nach der letzten Zeile des Abschnitts anfügen</source>
        <translation>Add a key with a value after the last line of the section</translation>
    </message>
    <message>
        <source>Alle Werte - </source>
        <translation>All values - </translation>
    </message>
    <message>
        <source>  (Abschnitt fehlt)</source>
        <translation>  (section missing)</translation>
    </message>
    <message>
        <source>  (die Standardwerte kennen diesen Abschnitt nicht)</source>
        <translation>  (the defaults do not know this section)</translation>
    </message>
</context>
<context>
    <name>FrmCheck</name>
    <message>
        <source>Die angezeigten Einträge in die Zwischenablage kopieren</source>
        <translation>Copy the shown entries to the clipboard</translation>
    </message>
    <message>
        <source>Prüfen</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>Abschnitt</source>
        <translation>Section</translation>
    </message>
    <message>
        <source>Schlüssel</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Grund</source>
        <translation>Reason</translation>
    </message>
    <message>
        <source>Schwere</source>
        <translation>Severity</translation>
    </message>
    <message>
        <source>Alle</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Nur Einträge dieser Schwere zeigen</source>
        <translation>Show only entries of this severity</translation>
    </message>
    <message>
        <source>Doppelklick: dort bearbeiten</source>
        <translation>Double click: edit it there</translation>
    </message>
    <message>
        <source>Nichts gefunden.</source>
        <translation>Nothing found.</translation>
    </message>
    <message>
        <source>1 Eintrag</source>
        <translation>1 entry</translation>
    </message>
    <message>
        <source>%1 Einträge</source>
        <translation>%1 entries</translation>
    </message>
    <message>
        <source>%1 von %2 Einträgen</source>
        <translation>%1 of %2 entries</translation>
    </message>
</context>
<context>
    <name>FrmLoad</name>
    <message>
        <source>Zindelkor wird aufgebaut...</source>
        <translation>Zindelkor is being set up...</translation>
    </message>
    <message>
        <source>Hack wird gespeichert...</source>
        <translation>Saving the hack...</translation>
    </message>
    <message>
        <source>Lese .ini-Datei ein...</source>
        <translation>Reading the .ini file...</translation>
    </message>
    <message>
        <source>Speicher wird zugeordnet...</source>
        <translation>Allocating memory...</translation>
    </message>
    <message>
        <source>Standardwerte werden verglichen...</source>
        <translation>Comparing with the defaults...</translation>
    </message>
    <message>
        <source>Schreibe .ini-Datei...</source>
        <translation>Writing the .ini file...</translation>
    </message>
</context>
<context>
    <name>FrmMain</name>
    <message>
        <source>Neu</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Öffnen</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Speichern unter...</source>
        <translation>Save as...</translation>
    </message>
    <message>
        <source>Dateiübersicht</source>
        <translation>Overview</translation>
    </message>
    <message>
        <source>Schliessen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Standardwerte...</source>
        <translation>Defaults...</translation>
    </message>
    <message>
        <source>Prüfen</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>Rückgängig</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Wiederholen</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Command &amp; Conquer 3 - Zindelkor</source>
        <translation>Command &amp; Conquer 3 - Zindelkor</translation>
    </message>
    <message>
        <source>nichts gefunden</source>
        <translation>nothing found</translation>
    </message>
    <message>
        <source>1 Fund</source>
        <translation>1 finding</translation>
    </message>
    <message>
        <source>%1 Funde</source>
        <translation>%1 findings</translation>
    </message>
    <message>
        <source>Prüfen (%1)</source>
        <translation>Check (%1)</translation>
    </message>
</context>
<context>
    <name>FrmNewUnit</name>
    <message>
        <source>Einheit hinzufügen</source>
        <translation>Add unit</translation>
    </message>
    <message>
        <source>Kopie von [%1]</source>
        <translation>Copy of [%1]</translation>
    </message>
    <message>
        <source>Kennung:</source>
        <translation>Id:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
</context>
<context>
    <name>FrmNewValue</name>
    <message>
        <source>Neuer Wert</source>
        <translation>New value</translation>
    </message>
    <message>
        <source>Neuer Wert in [%1]</source>
        <translation>New value in [%1]</translation>
    </message>
    <message>
        <source>Schlüssel:</source>
        <translation>Key:</translation>
    </message>
    <message>
        <source>Wert:</source>
        <translation>Value:</translation>
    </message>
    <message>
        <source>Bitte einen Schlüssel eingeben.</source>
        <translation>Please enter a key.</translation>
    </message>
    <message>
        <source>Der Schlüssel darf kein &quot;%1&quot; enthalten.</source>
        <translation>The key must not contain &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Der Schlüssel darf keine Leerzeichen enthalten.</source>
        <translation>The key must not contain spaces.</translation>
    </message>
    <message>
        <source>Den Schlüssel %1 gibt es hier schon.</source>
        <translation>The key %1 is here already.</translation>
    </message>
    <message>
        <source>Bitte einen Wert eingeben.</source>
        <translation>Please enter a value.</translation>
    </message>
</context>
<context>
    <name>FrmSelBuilding</name>
    <message>
        <source>Gebäude auswählen</source>
        <translation>Choose a building</translation>
    </message>
    <message>
        <source>alle</source>
        <translation>all</translation>
    </message>
    <message>
        <source>GDI</source>
        <translation>GDI</translation>
    </message>
    <message>
        <source>Nod</source>
        <translation>Nod</translation>
    </message>
    <message>
        <source>Gebäude:</source>
        <translation>Building:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>GeneralPageKeys</name>
    <message>
        <source>Veteranen</source>
        <translation>Veterans</translation>
    </message>
    <message>
        <source>Kaufen, Verkaufen &amp; Reparieren</source>
        <translation>Buying, selling &amp; repairing</translation>
    </message>
    <message>
        <source>Geschwindigkeit &amp; Reichweite</source>
        <translation>Speed &amp; range</translation>
    </message>
    <message>
        <source>Spezial-Waffen &amp; Ereignisse</source>
        <translation>Special weapons &amp; events</translation>
    </message>
    <message>
        <source>Sonstiges</source>
        <translation>Miscellaneous</translation>
    </message>
</context>
<context>
    <name>KeyCheck</name>
    <message>
        <source>Keine Zahl und keine Prozentangabe.</source>
        <translation>Neither a number nor a percentage.</translation>
    </message>
    <message>
        <source>Kleiner als %1.</source>
        <translation>Less than %1.</translation>
    </message>
    <message>
        <source>Größer als %1.</source>
        <translation>Greater than %1.</translation>
    </message>
    <message>
        <source>Unbekannter Schlüssel %1: das Spiel liest ihn hier nicht.</source>
        <translation>Unknown key %1: the game does not read it here.</translation>
    </message>
    <message>
        <source>Unbekannter Schlüssel %1: meinten Sie %2?</source>
        <translation>Unknown key %1: did you mean %2?</translation>
    </message>
    <message>
        <source>Weder ja noch nein (yes, no, true, false).</source>
        <translation>Neither yes nor no (yes, no, true, false).</translation>
    </message>
    <message>
        <source>Keines von: %1.</source>
        <translation>None of: %1.</translation>
    </message>
    <message>
        <source>Kein Abschnitt [%1] (%2).</source>
        <translation>No section [%1] (%2).</translation>
    </message>
    <message>
        <source>%1 steht nicht in [%2].</source>
        <translation>%1 is not listed in [%2].</translation>
    </message>
</context>
<context>
    <name>KeyInfo</name>
    <message>
        <source>de</source>
        <extracomment>The code of the language that this translation is in: &quot;de&quot; or &quot;en&quot;.</extracomment>
        <translation>en</translation>
    </message>
</context>
<context>
    <name>KeyToolTip</name>
    <message>
        <source>Kein Standardwert</source>
        <translation>No default</translation>
    </message>
    <message>
        <source>Standardwert: %1</source>
        <translation>Default: %1</translation>
    </message>
    <message>
        <source>Typ: %1</source>
        <translation>Type: %1</translation>
    </message>
    <message>
        <source>Typ: %1, %2</source>
        <translation>Type: %1, %2</translation>
    </message>
</context>
<context>
    <name>LandPage</name>
    <message>
        <source>Normales Gras</source>
        <translation>Clear grass</translation>
    </message>
    <message>
        <source>Steiniges Gelände</source>
        <translation>Rough ground</translation>
    </message>
    <message>
        <source>Strasse</source>
        <translation>Road</translation>
    </message>
    <message>
        <source>Wasser</source>
        <translation>Water</translation>
    </message>
    <message>
        <source>Felsen</source>
        <translation>Rock</translation>
    </message>
    <message>
        <source>Mauern (erbaute)</source>
        <translation>Walls (built)</translation>
    </message>
    <message>
        <source>Tiberium</source>
        <translation>Tiberium</translation>
    </message>
    <message>
        <source>Tiberium-Abfall</source>
        <translation>Tiberium veins</translation>
    </message>
    <message>
        <source>Sandiger Strand</source>
        <translation>Sandy beach</translation>
    </message>
    <message>
        <source>Eis</source>
        <translation>Ice</translation>
    </message>
    <message>
        <source>Schienen</source>
        <translation>Railroad</translation>
    </message>
    <message>
        <source>Tunnel</source>
        <translation>Tunnel</translation>
    </message>
    <message>
        <source>zu Fuss:</source>
        <translation>Foot:</translation>
    </message>
    <message>
        <source>Reifen-Fahrzeuge:</source>
        <translation>Wheeled vehicles:</translation>
    </message>
    <message>
        <source>Ketten-Fahrzeuge:</source>
        <translation>Tracked vehicles:</translation>
    </message>
    <message>
        <source>Schiffe:</source>
        <translation>Ships:</translation>
    </message>
    <message>
        <source>Hover-Fahrzeuge:</source>
        <translation>Hover vehicles:</translation>
    </message>
    <message>
        <source>Amphibienfahrzeuge:</source>
        <translation>Amphibious vehicles:</translation>
    </message>
    <message>
        <source>Gelände</source>
        <translation>Terrain</translation>
    </message>
    <message>
        <source>Bebaubar</source>
        <translation>Buildable</translation>
    </message>
    <message>
        <source>Passierbar:</source>
        <translation>Passable:</translation>
    </message>
    <message>
        <source>Fortbewegungs-Speed:</source>
        <translation>Movement speed:</translation>
    </message>
</context>
<context>
    <name>LanguageButton</name>
    <message>
        <source>Sprache</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Die Sprache der Oberfläche</source>
        <translation>The language of the interface</translation>
    </message>
    <message>
        <source>Diese Sprache gilt auch bei den nächsten Starts.</source>
        <translation>This language stays at the next starts too.</translation>
    </message>
    <message>
        <source>Die gewählte Sprache gilt ab dem nächsten Start von Zindelkor.</source>
        <translation>The chosen language applies from the next start of Zindelkor on.</translation>
    </message>
</context>
<context>
    <name>NewUnitId</name>
    <message>
        <source>Bitte eine Kennung für die neue Einheit eingeben.</source>
        <translation>Please enter an id for the new unit.</translation>
    </message>
    <message>
        <source>Die Kennung darf kein &quot;%1&quot; enthalten.</source>
        <translation>The id must not contain &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Die Kennung darf keine Leerzeichen enthalten.</source>
        <translation>The id must not contain spaces.</translation>
    </message>
    <message>
        <source>Einen Abschnitt [%1] gibt es schon.</source>
        <translation>A section [%1] exists already.</translation>
    </message>
</context>
<context>
    <name>NumberFieldMark</name>
    <message>
        <source>Das Spiel liest hier keine Zahl: der Wert beginnt nicht mit einer Zahl.
%1</source>
        <translation>The game reads no number here: the value does not start with a number.
%1</translation>
    </message>
</context>
<context>
    <name>OtherSectionsPage</name>
    <message>
        <source>Alle We&amp;rte...</source>
        <translation>All val&amp;ues...</translation>
    </message>
    <message>
        <source>Abschnitt suchen</source>
        <translation>Search a section</translation>
    </message>
    <message>
        <source>Die Abschnitte, die keine andere Seite bearbeitet. Doppelklick: alle Werte</source>
        <translation>The sections that no other page edits. Double click: all values</translation>
    </message>
    <message>
        <source>Jeden Schlüssel des gewählten Abschnitts zeigen und bearbeiten</source>
        <translation>Show and edit every key of the chosen section</translation>
    </message>
</context>
<context>
    <name>PageControls</name>
    <message>
        <source>Standard verwenden (</source>
        <translation>Use the default (</translation>
    </message>
</context>
<context>
    <name>RecoveryKeeper</name>
    <message>
        <source>Sie lässt sich nicht lesen.</source>
        <translation>It cannot be read.</translation>
    </message>
    <message>
        <source>Sie ist keine Wiederherstellungsdatei dieser Version von Zindelkor.</source>
        <translation>It is no recovery file of this version of Zindelkor.</translation>
    </message>
    <message>
        <source>Sie gehört zu einer anderen Datei.</source>
        <translation>It belongs to another file.</translation>
    </message>
    <message>
        <source>Sie ist beschädigt.</source>
        <translation>It is damaged.</translation>
    </message>
    <message>
        <source>Wiederherstellen</source>
        <translation>Recover</translation>
    </message>
    <message>
        <source>Verwerfen</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>Sie hat mehr als %1 Zeilen mit Werten.</source>
        <translation>It has more than %1 lines with values.</translation>
    </message>
    <message>
        <source>Die Wiederherstellungsdatei zu %1 kann nicht verwendet werden. %2

Sie wird gelöscht; die Datei selbst bleibt, wie sie ist.</source>
        <translation>The recovery file of %1 cannot be used. %2

It is deleted; the file itself stays as it is.</translation>
    </message>
    <message>
        <source>Zindelkor wurde beendet, ohne die Änderungen an %1 zu speichern (zuletzt bearbeitet am %2 Uhr).</source>
        <translation>Zindelkor ended without saving the changes to %1 (last edited on %2).</translation>
    </message>
    <message>
        <source>

Die Datei wurde seitdem außerhalb von Zindelkor geändert. Die wiederhergestellten Änderungen lassen sich nur mit &quot;Speichern unter...&quot; speichern.</source>
        <translation>

The file was changed outside Zindelkor since. The recovered changes can only be saved with &quot;Save as...&quot;.</translation>
    </message>
    <message>
        <source>

Die Änderungen wiederherstellen?</source>
        <translation>

Recover the changes?</translation>
    </message>
</context>
<context>
    <name>RequiredSections</name>
    <message>
        <source>Abschnitt [%1] fehlt.</source>
        <translation>Section [%1] is missing.</translation>
    </message>
    <message>
        <source>Abschnitt [%1] hat keine Zeile mit Schlüssel.</source>
        <translation>Section [%1] has no line with a key.</translation>
    </message>
</context>
<context>
    <name>RulesCheck</name>
    <message>
        <source>Die Nummer %1 steht zweimal in [%2]; das Spiel liest nur die erste Zeile (%3).</source>
        <translation>The number %1 stands twice in [%2]; the game reads only the first line (%3).</translation>
    </message>
    <message>
        <source>Steht zweimal in [%1] (auch unter %2).</source>
        <translation>Listed twice in [%1] (also under %2).</translation>
    </message>
    <message>
        <source>Steht auch in [%1] (unter %2).</source>
        <translation>Also listed in [%1] (under %2).</translation>
    </message>
    <message>
        <source>Kein Abschnitt [%1]: das Spiel überspringt diese Einheit.</source>
        <translation>No section [%1]: the game skips this unit.</translation>
    </message>
    <message>
        <source>Benötigt %1, das weder in [%2] steht noch in [General] als %3%1= definiert ist.</source>
        <translation>Needs %1, which is neither listed in [%2] nor defined in [General] as %3%1=.</translation>
    </message>
    <message>
        <source>Kein Gebäude dieses Namens in [%1].</source>
        <translation>No building of this name in [%1].</translation>
    </message>
    <message>
        <source>Kein Fahrzeug dieses Namens in [%1].</source>
        <translation>No vehicle of this name in [%1].</translation>
    </message>
    <message>
        <source>Kein Abschnitt [%1] für diese Waffe.</source>
        <translation>No section [%1] for this weapon.</translation>
    </message>
    <message>
        <source>Kein Abschnitt [%1] für dieses Projektil.</source>
        <translation>No section [%1] for this projectile.</translation>
    </message>
    <message>
        <source>Kein Abschnitt [%1] für diesen Gefechtskopf.</source>
        <translation>No section [%1] for this warhead.</translation>
    </message>
</context>
<context>
    <name>RulesFileMessages</name>
    <message>
        <source>Datei konnte nicht gelesen werden...</source>
        <translation>The file could not be read...</translation>
    </message>
    <message>
        <source>Datei konnte nicht geschrieben werden...</source>
        <translation>The file could not be written...</translation>
    </message>
    <message>
        <source>Datei oder Ordner nicht gefunden.</source>
        <translation>File or folder not found.</translation>
    </message>
    <message>
        <source>Keine Berechtigung.</source>
        <translation>No permission.</translation>
    </message>
    <message>
        <source>Das ist ein Ordner.</source>
        <translation>That is a folder.</translation>
    </message>
    <message>
        <source>Keine Berechtigung, in den Ordner %1 zu schreiben.</source>
        <translation>No permission to write into the folder %1.</translation>
    </message>
    <message>
        <source>Die Datei lässt sich nicht lesen.</source>
        <translation>The file cannot be read.</translation>
    </message>
    <message>
        <source>Zu viele Zeilen (höchstens 32767 Zeilen mit Werten).</source>
        <translation>Too many lines (at most 32767 lines with values).</translation>
    </message>
    <message>
        <source>Ein Zeichen ist in Windows-1252 nicht darstellbar.</source>
        <translation>A character cannot be written in Windows-1252.</translation>
    </message>
    <message>
        <source>Der Datenträger ist voll.</source>
        <translation>The disk is full.</translation>
    </message>
    <message>
        <source>Die Datei lässt sich nicht schreiben.</source>
        <translation>The file cannot be written.</translation>
    </message>
</context>
<context>
    <name>RulesFinding</name>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Note</translation>
    </message>
</context>
<context>
    <name>SearchField</name>
    <message>
        <source>Suchen</source>
        <translation>Search</translation>
    </message>
</context>
<context>
    <name>SectionValuesModel</name>
    <message>
        <source>Doppelte Zeile: es gilt die erste Zeile mit %1.</source>
        <translation>Duplicate line: the first line with %1 applies.</translation>
    </message>
    <message>
        <source>Schlüssel</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Standardwert</source>
        <translation>Default value</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Sie bietet die Schnittstelle der Änderungsliste nicht an.</source>
        <translation>It does not offer the interface of the change list.</translation>
    </message>
    <message>
        <source>Änderungsliste (%1)</source>
        <translation>Change list (%1)</translation>
    </message>
    <message>
        <source>Sie bietet die Methode RefreshBar nicht an.</source>
        <translation>It does not offer the method RefreshBar.</translation>
    </message>
    <message>
        <source>Statusleiste (%1)</source>
        <translation>Status bar (%1)</translation>
    </message>
    <message>
        <source>Die Komponente %1 fehlt oder lässt sich nicht laden. Das Programm wird beendet.

%2</source>
        <translation>The component %1 is missing or cannot be loaded. The program ends.

%2</translation>
    </message>
</context>
<context>
    <name>TerrainValues</name>
    <message>
        <source>Bebaubar</source>
        <translation>Buildable</translation>
    </message>
</context>
<context>
    <name>TiberiumPage</name>
    <message>
        <source>Tiberium wächst</source>
        <translation>Tiberium grows</translation>
    </message>
    <message>
        <source>Tiberium breitet sich aus</source>
        <translation>Tiberium spreads</translation>
    </message>
    <message>
        <source>Allgemeiner Tiberium Wachsintervall (in Minuten)</source>
        <translation>General Tiberium growth interval (in minutes)</translation>
    </message>
    <message>
        <source>Wachsintervall des Tiberiumabfalls</source>
        <translation>Growth interval of the veins</translation>
    </message>
    <message>
        <source>Maximale Größe des Tiberiumabfalls</source>
        <translation>Maximum size of the veins</translation>
    </message>
    <message>
        <source>Zerstörkraft des Tiberiumabfalls</source>
        <translation>Damage of the veins</translation>
    </message>
    <message>
        <source>Wert pro Einheit</source>
        <translation>Value per unit</translation>
    </message>
    <message>
        <source>Wachsgeschwindigkeit</source>
        <translation>Growth rate</translation>
    </message>
    <message>
        <source>(je kleiner der Wert, umso schneller wächst das Tiberium)</source>
        <translation>(the smaller the value, the faster the Tiberium grows)</translation>
    </message>
    <message>
        <source>Ausbreitungsgrad</source>
        <translation>Spread rate</translation>
    </message>
    <message>
        <source>(je kleiner der Wert, umso schneller breitet sich das Tiberium aus)</source>
        <translation>(the smaller the value, the faster the Tiberium spreads)</translation>
    </message>
    <message>
        <source>Grünes Tiberium</source>
        <translation>Green Tiberium</translation>
    </message>
    <message>
        <source>Blaues Tiberium</source>
        <translation>Blue Tiberium</translation>
    </message>
</context>
<context>
    <name>TiberiumValues</name>
    <message>
        <source>Allgemein</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Tiberium wächst</source>
        <translation>Tiberium grows</translation>
    </message>
    <message>
        <source>Tiberium breitet sich aus</source>
        <translation>Tiberium spreads</translation>
    </message>
    <message>
        <source>Wachsgeschwindigkeit</source>
        <translation>Growth rate</translation>
    </message>
    <message>
        <source>Tiberiumabfall Wachsrate</source>
        <translation>Veinhole growth rate</translation>
    </message>
    <message>
        <source>Max. Tiberiumabfall Größe</source>
        <translation>Max. veinhole growth</translation>
    </message>
    <message>
        <source>Tiberiumabfall Zerstörkraft</source>
        <translation>Vein damage</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Wachsrate</source>
        <translation>Growth</translation>
    </message>
    <message>
        <source>Ausbreitrate</source>
        <translation>Spread</translation>
    </message>
    <message>
        <source>Grünes Tib.</source>
        <translation>Green Tib.</translation>
    </message>
    <message>
        <source>Blaues Tib.</source>
        <translation>Blue Tib.</translation>
    </message>
</context>
<context>
    <name>TwoFieldDialog</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>UnitDefaultButton</name>
    <message>
        <source>Standardwert verwenden (</source>
        <translation>Use the default value (</translation>
    </message>
    <message>
        <source>Standard verwenden (</source>
        <translation>Use the default (</translation>
    </message>
</context>
<context>
    <name>UnitFieldDesign</name>
    <message>
        <source>Kann zu Gebäude aufgebaut werden:</source>
        <translation>Deploys into building:</translation>
    </message>
    <message>
        <source>Preis:</source>
        <translation>Cost:</translation>
    </message>
    <message>
        <source>Panzerung:</source>
        <translation>Armor:</translation>
    </message>
    <message>
        <source>Schild:</source>
        <translation>Strength:</translation>
    </message>
    <message>
        <source>Besitzer:</source>
        <translation>Owner:</translation>
    </message>
    <message>
        <source>Max. Anzahl:</source>
        <translation>Build limit:</translation>
    </message>
    <message>
        <source>-1  =  Unendlich</source>
        <translation>-1  =  unlimited</translation>
    </message>
    <message>
        <source>Gültiges Ziel für Angriffe</source>
        <translation>Legal target for attacks</translation>
    </message>
    <message>
        <source>Unzerstörbar</source>
        <translation>Immune</translation>
    </message>
    <message>
        <source>Gibt es im Multiplayermodus als Gratiseinheit beim Start</source>
        <translation>Given free at the start in multiplayer</translation>
    </message>
    <message>
        <source>Kann im Multiplayermodus von allen gebaut werden</source>
        <translation>Can be built by everyone in multiplayer</translation>
    </message>
    <message>
        <source>Tarnmodus aktivieren</source>
        <translation>Cloakable</translation>
    </message>
    <message>
        <source>Absolut Unsichtbar</source>
        <translation>Fully invisible</translation>
    </message>
    <message>
        <source>Krasse Explosion wenn das Objekt zerstört wurde</source>
        <translation>Explodes when destroyed</translation>
    </message>
    <message>
        <source>Selbstheilend (bis 50% Energie aufgeladen sind)</source>
        <translation>Self-healing (up to 50% strength)</translation>
    </message>
    <message>
        <source>Sichtweite:</source>
        <translation>Sight:</translation>
    </message>
    <message>
        <source>1. Waffe:</source>
        <translation>Weapon 1:</translation>
    </message>
    <message>
        <source>2. Waffe:</source>
        <translation>Weapon 2:</translation>
    </message>
    <message>
        <source>Technik-Level:</source>
        <translation>Tech level:</translation>
    </message>
    <message>
        <source>-1  =  Nicht Baubar</source>
        <translation>-1  =  not buildable</translation>
    </message>
    <message>
        <source>Unsichtbar auf dem Radar</source>
        <translation>Invisible on the radar</translation>
    </message>
    <message>
        <source>Immun gegen Beschädigung gleicher Einheiten (nur Eigene)</source>
        <translation>Immune to damage from units of its own type (own units only)</translation>
    </message>
    <message>
        <source>Kann angeklickt werden</source>
        <translation>Selectable</translation>
    </message>
    <message>
        <source>Immun gegen Visceroiden</source>
        <translation>Immune to visceroids</translation>
    </message>
    <message>
        <source>Ist mit einem Zielsuchsystem bestückt</source>
        <translation>Seeker (homing)</translation>
    </message>
    <message>
        <source>Benötigt:</source>
        <translation>Needs:</translation>
    </message>
    <message>
        <source>Gewicht:</source>
        <translation>Weight:</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Speed:</translation>
    </message>
    <message>
        <source>Passagiere:</source>
        <translation>Passengers:</translation>
    </message>
    <message>
        <source>Dreh-Speed:</source>
        <translation>Turn speed (ROT):</translation>
    </message>
    <message>
        <source>Tarnmodus aktivieren wenn die Einheit nicht fährt</source>
        <translation>Cloak while the unit stands still</translation>
    </message>
    <message>
        <source>Einheit kann nur Feuern, wenn sie sich nicht bewegt</source>
        <translation>Fires only while it does not move</translation>
    </message>
    <message>
        <source>Einheit muss sich aufbauen bevor sie Feuern kann</source>
        <translation>Must deploy before it can fire</translation>
    </message>
    <message>
        <source>Strom:</source>
        <translation>Power:</translation>
    </message>
    <message>
        <source>Max. Upgrades:</source>
        <translation>Max. upgrades:</translation>
    </message>
    <message>
        <source>Ist Invasierbar</source>
        <translation>Capturable</translation>
    </message>
    <message>
        <source>Braucht Strom, damit es funktioniert</source>
        <translation>Needs power to work</translation>
    </message>
    <message>
        <source>Reparierbar</source>
        <translation>Repairable</translation>
    </message>
    <message>
        <source>Kann nicht verkauft werden</source>
        <translation>Cannot be sold</translation>
    </message>
    <message>
        <source>Andere Gebäude können angebaut werden</source>
        <translation>Other buildings can be built next to it</translation>
    </message>
    <message>
        <source>Farbe (Aufgeladen):</source>
        <translation>Pip colour (loaded):</translation>
    </message>
    <message>
        <source>Ist mit C4 Sprengsätzen bewaffnet</source>
        <translation>Armed with C4 charges</translation>
    </message>
    <message>
        <source>Immun gegen Tiberium</source>
        <translation>Immune to Tiberium</translation>
    </message>
    <message>
        <source>Ist ein Cyborg</source>
        <translation>Is a cyborg</translation>
    </message>
    <message>
        <source>Bekommt keine Angst wenn er beschossen wird</source>
        <translation>Fearless under fire</translation>
    </message>
    <message>
        <source>Pitch Speed:</source>
        <translation>Pitch speed:</translation>
    </message>
    <message>
        <source>Alles-Transporter</source>
        <translation>Carryall</translation>
    </message>
    <message>
        <source>Kann auf dem Boden Landen</source>
        <translation>Can land on the ground</translation>
    </message>
</context>
<context>
    <name>UnitKinds</name>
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
</context>
<context>
    <name>UnitPropertyPage</name>
    <message>
        <source>Neue Einheit</source>
        <translation>New unit</translation>
    </message>
    <message>
        <source>Die Standardwerte kennen diese Einheit nicht.</source>
        <translation>The defaults do not know this unit.</translation>
    </message>
    <message>
        <source>Baubar (Techniklevel &gt;0)</source>
        <translation>Buildable (tech level &gt;0)</translation>
    </message>
    <message>
        <source>Alle We&amp;rte...</source>
        <translation>All val&amp;ues...</translation>
    </message>
    <message>
        <source>Jede Zeile des Abschnitts der Einheit</source>
        <translation>Every line of the unit&apos;s section</translation>
    </message>
    <message>
        <source>Hinzufügen</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>(Einheit)</source>
        <translation>(unit)</translation>
    </message>
    <message>
        <source>Entfernen</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Diese Waffe auf der Seite &quot;Waffen&quot; zeigen</source>
        <translation>Show this weapon on &quot;Weapons&quot;</translation>
    </message>
</context>
<context>
    <name>WeaponsPage</name>
    <message>
        <source>Alle We&amp;rte...</source>
        <translation>All val&amp;ues...</translation>
    </message>
    <message>
        <source>A&amp;lle Werte...</source>
        <translation>A&amp;ll values...</translation>
    </message>
    <message>
        <source>Abschnitt fehlt</source>
        <translation>Section missing</translation>
    </message>
    <message>
        <source>Jede Zeile des Abschnitts</source>
        <translation>Every line of the section</translation>
    </message>
    <message>
        <source>auch von: </source>
        <translation>also used by: </translation>
    </message>
    <message>
        <source>Benutzt von: </source>
        <translation>Used by: </translation>
    </message>
    <message>
        <source>Diesen Gefechtskopf zeigen</source>
        <translation>Show this warhead</translation>
    </message>
    <message>
        <source>Dieses Projektil unter &quot;Übrige&quot; zeigen</source>
        <translation>Show this projectile under &quot;Other&quot;</translation>
    </message>
</context>
</TS>
