/*
 * Builds the two-field dialog for a new key and value. The key field completes keys that the
 * reference lists for the section's kinds but the section lacks, and a label under the fields
 * explains the typed key. Refusal decides, check by check, whether the pair may be added. The
 * label gets its room by moving the refusal and the buttons down and growing the fixed size.
 */
#include "FrmNewValue.h"

#include "KeyReference.h"
#include "Twips.h"

#include <QCompleter>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The keys of kinds that the section lacks, each once, in the reference's order.
QStringList missingKeys(SectionKindSet kinds, const QStringList &keys)
{
    QStringList missing;
    for (SectionKind kind : SectionKinds::All) {
        if (!SectionKinds::contains(kinds, kind))
            continue;
        for (const QString &key : KeyReference::Shared().Keys(kind)) {
            // Both checks ignore case, so with "armor" in the section a reference key "Armor" is
            // not offered, and a key listed under two kinds is offered once.
            if (!keys.contains(key, Qt::CaseInsensitive) && !missing.contains(key, Qt::CaseInsensitive))
                missing.append(key);
        }
    }
    return missing;
}

// Room for two lines of description between the fields and the refusal.
constexpr int DescriptionTop = 1350;
constexpr int DescriptionHeight = 630;

} // namespace

FrmNewValue::FrmNewValue(const QString &section, const QStringList &keys, SectionKindSet kinds,
                         QWidget *parent)
    : TwoFieldDialog(
          tr("Neuer Wert"), tr("Neuer Wert in [%1]").arg(section), tr("Schlüssel:"), tr("Wert:"),
          [keys](const QString &key, const QString &value) { return Refusal(keys, key, value); }, parent),
      TxtKey(First), TxtValue(Second), KeyCompleter(new QCompleter(missingKeys(kinds, keys), this)),
      KeyDescription(new QLabel(this)), m_kinds(kinds)
{
    TxtKey->setObjectName(QStringLiteral("TxtKey"));
    TxtValue->setObjectName(QStringLiteral("TxtValue"));
    KeyCompleter->setCaseSensitivity(Qt::CaseInsensitive);
    TxtKey->setCompleter(KeyCompleter);
    placeDescription();
    connect(TxtKey, &QLineEdit::textChanged, this, &FrmNewValue::describeKey);
}

void FrmNewValue::placeDescription()
{
    KeyDescription->setObjectName(QStringLiteral("KeyDescription"));
    KeyDescription->setWordWrap(true);
    KeyDescription->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Inset 120 twips from each side of the dialog's width.
    KeyDescription->setGeometry(
        Twips::rect(120, DescriptionTop, Twips::fromPixels(width()) - 240, DescriptionHeight));
    // Everything below moves down by the label's height in pixels, and the dialog grows by the
    // same amount.
    const int shift = Twips::toPixels(DescriptionHeight);
    for (QWidget *below :
         {static_cast<QWidget *>(Reason), static_cast<QWidget *>(CmdOK), static_cast<QWidget *>(CmdCancel)})
        below->move(below->x(), below->y() + shift);
    setFixedSize(width(), height() + shift);
}

void FrmNewValue::describeKey(const QString &key)
{
    const KeyInfo *info = KeyReference::Shared().Find(m_kinds, key);
    // Shown as "type: description"; a key the reference lacks clears the label.
    KeyDescription->setText(info ? info->TypeName() + QStringLiteral(": ") + info->Description() : QString());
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
    // Case is ignored, so "cost" is refused where "Cost" exists.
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
