#include "FrmNewUnit.h"

#include "NewUnitId.h"
#include "Twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
constexpr int Width = 5145;
constexpr int CaptionWidth = 1200;
constexpr int BoxLeft = 120 + CaptionWidth + 120;
constexpr int BoxWidth = Width - BoxLeft - 120;
constexpr int RowHeight = 315;
constexpr int ButtonWidth = 1215;
constexpr int ButtonHeight = 375;
} // namespace

FrmNewUnit::FrmNewUnit(const SektionIndex &index, const QString &copiedId, const QString &copiedName,
                       QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), TxtId(new QLineEdit(this)),
      TxtName(new QLineEdit(this)), Reason(new QLabel(this)),
      CmdOK(new QPushButton(QStringLiteral("&OK"), this)),
      CmdCancel(new QPushButton(QStringLiteral("&Abbrechen"), this)), m_index(index)
{
    setWindowTitle(QStringLiteral("Einheit hinzufügen"));
    setFixedSize(Twips::size(Width, 2280));

    auto *intro = new QLabel(QStringLiteral("Kopie von [%1]").arg(copiedId), this);
    intro->setGeometry(Twips::rect(120, 120, Width - 240, RowHeight));
    auto *idCaption = new QLabel(QStringLiteral("Kennung:"), this);
    idCaption->setGeometry(Twips::rect(120, 540, CaptionWidth, RowHeight));
    TxtId->setObjectName(QStringLiteral("TxtId"));
    TxtId->setGeometry(Twips::rect(BoxLeft, 540, BoxWidth, RowHeight));
    auto *nameCaption = new QLabel(QStringLiteral("Name:"), this);
    nameCaption->setGeometry(Twips::rect(120, 960, CaptionWidth, RowHeight));
    TxtName->setObjectName(QStringLiteral("TxtName"));
    TxtName->setGeometry(Twips::rect(BoxLeft, 960, BoxWidth, RowHeight));
    TxtName->setText(copiedName);
    idCaption->setBuddy(TxtId);
    nameCaption->setBuddy(TxtName);

    Reason->setObjectName(QStringLiteral("Reason"));
    Reason->setGeometry(Twips::rect(120, 1350, Width - 240, RowHeight));
    Reason->setStyleSheet(QStringLiteral("color: #b00000"));

    CmdOK->setObjectName(QStringLiteral("CmdOK"));
    CmdOK->setGeometry(Twips::rect(Width - 240 - 2 * ButtonWidth, 1800, ButtonWidth, ButtonHeight));
    CmdOK->setDefault(true);
    CmdCancel->setObjectName(QStringLiteral("CmdCancel"));
    CmdCancel->setGeometry(Twips::rect(Width - 120 - ButtonWidth, 1800, ButtonWidth, ButtonHeight));

    connect(CmdOK, &QPushButton::clicked, this, &FrmNewUnit::tryAccept);
    connect(CmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    TxtId->setFocus();
}

QString FrmNewUnit::NewId() const
{
    return TxtId->text();
}

QString FrmNewUnit::NewName() const
{
    return TxtName->text();
}

void FrmNewUnit::tryAccept()
{
    const QString refusal = NewUnitId::Refusal(m_index, NewId());
    Reason->setText(refusal);
    if (refusal.isEmpty())
        accept();
    else
        TxtId->setFocus();
}
