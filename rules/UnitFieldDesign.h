#pragma once

#include "UnitKind.h"

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

// The design of one field of the unit property page: what it edits and where it sits.
// Positions are twips, relative to the field's container (the page or a kind group).
struct UnitFieldDesign {
    enum Control { Text, Choice, Check, Prerequisites, DeployBuilding };

    int Number = 0;
    const char *Caption = ""; // the German source; ShownCaption() in the interface's language
    QString Key;
    Control Kind = Text;
    QString BuiltInDefault; // the design value; for check boxes the DefHolder value
    QStringList Choices;
    const char *ToolTip = ""; // as Caption

    int ButtonLeft = 0;
    int Top = 0;
    int CaptionLeft = 0;
    int CaptionWidth = 0;
    int ValueLeft = 0;
    int ValueTop = 0;
    int ValueWidth = 0;

    // "V" text, "C" yes/no, "D" choice, "L" list: the first letter of the default button's string.
    QChar KindLetter() const;
    QString ShownCaption() const;
    QString ShownToolTip() const;
};

namespace UnitFieldTable {

// The general fields 0 to 22, shown for every kind, in number order.
const QList<UnitFieldDesign> &General();
// The fields of a kind in its value group, then its check group.
const QList<UnitFieldDesign> &OfKind(UnitKind kind);
// The array prefix of a kind: "B", "U", "I", "A".
QString Prefix(UnitKind kind);

} // namespace UnitFieldTable
