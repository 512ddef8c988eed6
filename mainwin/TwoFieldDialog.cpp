/*
 * Builds a fixed-size dialog from twip coordinates: an intro line, two captioned text fields, a
 * line for the refusal reason, and OK and Cancel buttons. OK passes both texts to the caller's
 * check. An empty answer accepts the dialog; any other answer is shown in the reason line and the
 * dialog stays open. Cancel rejects at once.
 */
#include "TwoFieldDialog.h"

#include "Twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
constexpr int Width = 5145;
constexpr int CaptionWidth = 1200;
// BoxLeft is 120 + 1200 + 120 = 1440, so BoxWidth is 5145 - 1440 - 120 = 3585, which leaves the
// same 120 margin on the right as on the left.
constexpr int BoxLeft = 120 + CaptionWidth + 120;
constexpr int BoxWidth = Width - BoxLeft - 120;
constexpr int RowHeight = 315;
constexpr int ButtonWidth = 1215;
constexpr int ButtonHeight = 375;

void addRow(QWidget *dialog, const QString &caption, QLineEdit *box, int top)
{
    auto *label = new QLabel(caption, dialog);
    label->setGeometry(Twips::rect(120, top, CaptionWidth, RowHeight));
    // With the box as buddy, a mnemonic in the caption moves focus to that box.
    label->setBuddy(box);
    box->setGeometry(Twips::rect(BoxLeft, top, BoxWidth, RowHeight));
}
} // namespace

TwoFieldDialog::TwoFieldDialog(const QString &title, const QString &intro, const QString &firstCaption,
                               const QString &secondCaption, Check refusal, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), First(new QLineEdit(this)),
      Second(new QLineEdit(this)), Reason(new QLabel(this)), CmdOK(new QPushButton(tr("&OK"), this)),
      CmdCancel(new QPushButton(tr("&Abbrechen"), this)), m_refusal(std::move(refusal))
{
    setWindowTitle(title);
    setFixedSize(Twips::size(Width, 2280));

    auto *introLabel = new QLabel(intro, this);
    introLabel->setGeometry(Twips::rect(120, 120, Width - 240, RowHeight));
    addRow(this, firstCaption, First, 540);
    addRow(this, secondCaption, Second, 960);

    Reason->setObjectName(QStringLiteral("Reason"));
    Reason->setGeometry(Twips::rect(120, 1350, Width - 240, RowHeight));
    Reason->setStyleSheet(QStringLiteral("color: #b00000"));

    CmdOK->setObjectName(QStringLiteral("CmdOK"));
    // OK starts at 5145 - 240 - 2 * 1215 = 2475 and ends at 3690; Cancel starts at 5145 - 120 -
    // 1215 = 3810, which leaves 120 between the buttons and 120 to the right edge.
    CmdOK->setGeometry(Twips::rect(Width - 240 - 2 * ButtonWidth, 1800, ButtonWidth, ButtonHeight));
    // Enter in either field presses OK, so it also goes through the check rather than closing
    // directly.
    CmdOK->setDefault(true);
    CmdCancel->setObjectName(QStringLiteral("CmdCancel"));
    CmdCancel->setGeometry(Twips::rect(Width - 120 - ButtonWidth, 1800, ButtonWidth, ButtonHeight));

    // OK goes to tryAccept, not accept, so the check runs before the dialog can close.
    connect(CmdOK, &QPushButton::clicked, this, &TwoFieldDialog::tryAccept);
    connect(CmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    First->setFocus();
}

void TwoFieldDialog::tryAccept()
{
    const QString refusal = m_refusal(First->text(), Second->text());
    // The reason is set before branching, so an empty answer also clears a reason left from an
    // earlier attempt.
    Reason->setText(refusal);
    if (refusal.isEmpty())
        accept();
    else
        First->setFocus();
}
