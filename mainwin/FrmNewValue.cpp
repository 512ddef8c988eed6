#include "FrmNewValue.h"

#include <QLineEdit>

FrmNewValue::FrmNewValue(const QString &section, const QStringList &keys, QWidget *parent)
    : TwoFieldDialog(
          tr("Neuer Wert"), tr("Neuer Wert in [%1]").arg(section), tr("Schlüssel:"), tr("Wert:"),
          [keys](const QString &key, const QString &value) { return Refusal(keys, key, value); }, parent),
      TxtKey(First), TxtValue(Second)
{
    TxtKey->setObjectName(QStringLiteral("TxtKey"));
    TxtValue->setObjectName(QStringLiteral("TxtValue"));
}

QString FrmNewValue::Refusal(const QStringList &keys, const QString &key, const QString &value)
{
    if (key.isEmpty())
        return tr("Bitte einen Schlüssel eingeben.");
    // Each would make the line a header or a note, or end the key early.
    for (const QChar c : {u'[', u']', u'=', u';'}) {
        if (key.contains(c))
            return tr("Der Schlüssel darf kein \"%1\" enthalten.").arg(c);
    }
    if (key.contains(u' ') || key.contains(u'\t'))
        return tr("Der Schlüssel darf keine Leerzeichen enthalten.");
    if (keys.contains(key, Qt::CaseInsensitive))
        return tr("Den Schlüssel %1 gibt es hier schon.").arg(key);
    // "K=" alone is too short a line for the file to keep.
    if (value.isEmpty())
        return tr("Bitte einen Wert eingeben.");
    return {};
}

QString FrmNewValue::NewKey() const
{
    return TxtKey->text();
}

QString FrmNewValue::NewValue() const
{
    return TxtValue->text();
}
