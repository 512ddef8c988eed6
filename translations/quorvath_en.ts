<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>ChangeCategory</name>
    <message>
        <source>Allgemein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tiberium</source>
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
    <message>
        <source>Übrige</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChangeValue</name>
    <message>
        <source>%1 (statt: %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (neu)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Liest &lt;datei&gt; ohne Fenster ein und gibt die Liste der Veränderungen aus (Bereich, Objekt, Wert, neuer Wert; durch Tabulatoren getrennt).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liest &lt;datei&gt; ohne Fenster ein und gibt aus, was das Spiel nicht lesen kann (Abschnitt, Schlüssel, Wert, Grund; durch Tabulatoren getrennt). Rückgabewert 3, wenn etwas gefunden wurde.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liest &lt;datei&gt; ohne Fenster ein und speichert sie als &lt;ziel&gt;, wie &quot;Speichern unter...&quot;: ohne Bearbeitung ist &lt;ziel&gt; Byte für Byte gleich &lt;datei&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei mit den Standard-Werten für diesen Lauf (sonst die mit &quot;Standardwerte...&quot; gewählte oder Defrules.ini im Programmordner).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>standard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Sprache der Oberfläche, de oder en (sonst die in &quot;Sprache&quot; gewählte oder die des Desktops).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Editor für Rules.ini-Dateien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>datei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Rules-Datei, die geöffnet wird.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[datei]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ziel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nur mit --resave: die Zieldatei.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[ziel]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--changes, --check und --resave schließen einander aus.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--changes braucht genau eine Datei.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--check braucht genau eine Datei.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--resave braucht eine Datei und ein Ziel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es kann nur eine Datei geöffnet werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--language braucht de oder en.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ComponentRegistry</name>
    <message>
        <source>Die Komponente %1 wurde im Ordner %2 nicht gefunden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Nicht lesbare Dateien:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Komponente %1 (%2) lässt sich nicht laden: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei %1 ist keine Komponente der Klasse %2: sie bietet keine Fabrik an.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Komponente %1 aus dem Ordner %2 hat kein Objekt erzeugt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Komponente %1 kann nicht erzeugt werden: der Ordner %2 fehlt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Objekt der Klasse %1 aus dem Ordner %2 bietet die Schnittstelle %3 nicht an.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CtlUnitGrid</name>
    <message>
        <source>alle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nur GDI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nur Nod</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sonstige</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hinzufügen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CtlValueGrid</name>
    <message>
        <source>Standardwert verwenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standardwert verwenden (</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DefaultsFile</name>
    <message>
        <source>Die Datei gibt es nicht.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das ist ein Ordner.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei lässt sich nicht lesen oder hält mehr als %1 Zeilen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei enthält keine Zeile mit Werten.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei mit den Standard-Werten konnte nicht gefunden werden...

%1
%2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DefaultsLookup</name>
    <message>
        <source>Die gewählte Datei mit den Standard-Werten lässt sich nicht mehr verwenden:
%1
%2

Es gelten die Standard-Werte aus %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standardwerte: %1%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (mitgeliefertes Beispiel)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DocumentComparison</name>
    <message>
        <source>Neue Einheit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neue Waffe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neuer Gefechtskopf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neuer Abschnitt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hinzugefügt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>entfernt</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditorFiller</name>
    <message>
        <source>Gebäude werden aufgelistet...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einheiten werden aufgelistet...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Infanteristen werden aufgelistet...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flugzeuge werden aufgelistet...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allgemein-Teil wird ausgewertet...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditsWriter</name>
    <message>
        <source>Allgemein-Daten werden ausgewertet...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eingaben werden ausgewertet...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FilteredListWindow</name>
    <message>
        <source>&amp;Kopieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Schliessen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FrmAllValues</name>
    <message>
        <source>&amp;Neuer Wert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Schliessen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standardwert übernehmen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle Werte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einen Schlüssel mit Wert nach der letzten Zeile des Abschnitts anfügen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle Werte - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  (Abschnitt fehlt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  (die Standardwerte kennen diesen Abschnitt nicht)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FrmCheck</name>
    <message>
        <source>Die angezeigten Einträge in die Zwischenablage kopieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prüfen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abschnitt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schlüssel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grund</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schwere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nur Einträge dieser Schwere zeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Doppelklick: dort bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nichts gefunden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 Eintrag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Einträge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 von %2 Einträgen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FrmLoad</name>
    <message>
        <source>Zindelkor wird aufgebaut...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hack wird gespeichert...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lese .ini-Datei ein...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speicher wird zugeordnet...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standardwerte werden verglichen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schreibe .ini-Datei...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FrmNewUnit</name>
    <message>
        <source>Einheit hinzufügen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kopie von [%1]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kennung:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FrmNewValue</name>
    <message>
        <source>Neuer Wert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neuer Wert in [%1]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schlüssel:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wert:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte einen Schlüssel eingeben.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Schlüssel darf kein &quot;%1&quot; enthalten.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Schlüssel darf keine Leerzeichen enthalten.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Den Schlüssel %1 gibt es hier schon.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte einen Wert eingeben.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FrmSelBuilding</name>
    <message>
        <source>Gebäude auswählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>alle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GDI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nod</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gebäude:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GeneralPageKeys</name>
    <message>
        <source>Veteranen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kaufen, Verkaufen &amp; Reparieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geschwindigkeit &amp; Reichweite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spezial-Waffen &amp; Ereignisse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sonstiges</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LandPage</name>
    <message>
        <source>Normales Gras</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Steiniges Gelände</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strasse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wasser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Felsen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mauern (erbaute)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tiberium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tiberium-Abfall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sandiger Strand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schienen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tunnel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zu Fuss:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reifen-Fahrzeuge:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ketten-Fahrzeuge:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schiffe:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hover-Fahrzeuge:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amphibienfahrzeuge:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gelände</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bebaubar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passierbar:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fortbewegungs-Speed:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NewUnitId</name>
    <message>
        <source>Bitte eine Kennung für die neue Einheit eingeben.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Kennung darf kein &quot;%1&quot; enthalten.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Kennung darf keine Leerzeichen enthalten.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einen Abschnitt [%1] gibt es schon.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NumberFieldMark</name>
    <message>
        <source>Das Spiel liest hier keine Zahl: der Wert beginnt nicht mit einer Zahl.
%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OtherSectionsPage</name>
    <message>
        <source>Alle We&amp;rte...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abschnitt suchen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Abschnitte, die keine andere Seite bearbeitet. Doppelklick: alle Werte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jeden Schlüssel des gewählten Abschnitts zeigen und bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PageControls</name>
    <message>
        <source>Standard verwenden (</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecoveryKeeper</name>
    <message>
        <source>Sie lässt sich nicht lesen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sie ist keine Wiederherstellungsdatei dieser Version von Zindelkor.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sie gehört zu einer anderen Datei.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sie ist beschädigt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wiederherstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verwerfen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sie hat mehr als %1 Zeilen mit Werten.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Wiederherstellungsdatei zu %1 kann nicht verwendet werden. %2

Sie wird gelöscht; die Datei selbst bleibt, wie sie ist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zindelkor wurde beendet, ohne die Änderungen an %1 zu speichern (zuletzt bearbeitet am %2 Uhr).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>

Die Datei wurde seitdem außerhalb von Zindelkor geändert. Die wiederhergestellten Änderungen lassen sich nur mit &quot;Speichern unter...&quot; speichern.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>

Die Änderungen wiederherstellen?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RequiredSections</name>
    <message>
        <source>Abschnitt [%1] fehlt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abschnitt [%1] hat keine Zeile mit Schlüssel.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RulesCheck</name>
    <message>
        <source>Die Nummer %1 steht zweimal in [%2]; das Spiel liest nur die erste Zeile (%3).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Steht zweimal in [%1] (auch unter %2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Steht auch in [%1] (unter %2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kein Abschnitt [%1]: das Spiel überspringt diese Einheit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Benötigt %1, das weder in [%2] steht noch in [General] als %3%1= definiert ist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kein Gebäude dieses Namens in [%1].</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kein Fahrzeug dieses Namens in [%1].</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kein Abschnitt [%1] für diese Waffe.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kein Abschnitt [%1] für dieses Projektil.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kein Abschnitt [%1] für diesen Gefechtskopf.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine Zahl und keine Prozentangabe.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RulesFileMessages</name>
    <message>
        <source>Datei konnte nicht gelesen werden...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datei konnte nicht geschrieben werden...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datei oder Ordner nicht gefunden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine Berechtigung.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das ist ein Ordner.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine Berechtigung, in den Ordner %1 zu schreiben.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei lässt sich nicht lesen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zu viele Zeilen (höchstens 32767 Zeilen mit Werten).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ein Zeichen ist in Windows-1252 nicht darstellbar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Datenträger ist voll.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei lässt sich nicht schreiben.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RulesFinding</name>
    <message>
        <source>Fehler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SectionValuesModel</name>
    <message>
        <source>Doppelte Zeile: es gilt die erste Zeile mit %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schlüssel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standardwert</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Sie bietet die Schnittstelle der Änderungsliste nicht an.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Änderungsliste (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sie bietet die Methode RefreshBar nicht an.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statusleiste (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Komponente %1 fehlt oder lässt sich nicht laden. Das Programm wird beendet.

%2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TerrainValues</name>
    <message>
        <source>Bebaubar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TiberiumPage</name>
    <message>
        <source>Tiberium wächst</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tiberium breitet sich aus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allgemeiner Tiberium Wachsintervall (in Minuten)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wachsintervall des Tiberiumabfalls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximale Größe des Tiberiumabfalls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zerstörkraft des Tiberiumabfalls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wert pro Einheit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wachsgeschwindigkeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(je kleiner der Wert, umso schneller wächst das Tiberium)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ausbreitungsgrad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(je kleiner der Wert, umso schneller breitet sich das Tiberium aus)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grünes Tiberium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blaues Tiberium</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TiberiumValues</name>
    <message>
        <source>Allgemein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tiberium wächst</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tiberium breitet sich aus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wachsgeschwindigkeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tiberiumabfall Wachsrate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max. Tiberiumabfall Größe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tiberiumabfall Zerstörkraft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wachsrate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ausbreitrate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grünes Tib.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blaues Tib.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TwoFieldDialog</name>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UnitDefaultButton</name>
    <message>
        <source>Standardwert verwenden (</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard verwenden (</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UnitFieldDesign</name>
    <message>
        <source>Kann zu Gebäude aufgebaut werden:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preis:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Panzerung:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schild:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Besitzer:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max. Anzahl:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-1  =  Unendlich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gültiges Ziel für Angriffe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unzerstörbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gibt es im Multiplayermodus als Gratiseinheit beim Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kann im Multiplayermodus von allen gebaut werden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarnmodus aktivieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Absolut Unsichtbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Krasse Explosion wenn das Objekt zerstört wurde</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selbstheilend (bis 50% Energie aufgeladen sind)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sichtweite:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1. Waffe:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2. Waffe:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Technik-Level:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-1  =  Nicht Baubar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsichtbar auf dem Radar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Immun gegen Beschädigung gleicher Einheiten (nur Eigene)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kann angeklickt werden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Immun gegen Visceroiden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ist mit einem Zielsuchsystem bestückt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Benötigt:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gewicht:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passagiere:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dreh-Speed:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarnmodus aktivieren wenn die Einheit nicht fährt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einheit kann nur Feuern, wenn sie sich nicht bewegt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einheit muss sich aufbauen bevor sie Feuern kann</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strom:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max. Upgrades:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ist Invasierbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Braucht Strom, damit es funktioniert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reparierbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kann nicht verkauft werden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Andere Gebäude können angebaut werden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbe (Aufgeladen):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ist mit C4 Sprengsätzen bewaffnet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Immun gegen Tiberium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ist ein Cyborg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bekommt keine Angst wenn er beschossen wird</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pitch Speed:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alles-Transporter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kann auf dem Boden Landen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UnitKinds</name>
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
</context>
<context>
    <name>UnitPropertyPage</name>
    <message>
        <source>Neue Einheit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Standardwerte kennen diese Einheit nicht.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baubar (Techniklevel &gt;0)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle We&amp;rte...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jede Zeile des Abschnitts der Einheit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hinzufügen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WeaponsPage</name>
    <message>
        <source>Alle We&amp;rte...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A&amp;lle Werte...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abschnitt fehlt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jede Zeile des Abschnitts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>auch von: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Benutzt von: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
