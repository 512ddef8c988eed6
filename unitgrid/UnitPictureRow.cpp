/*
 * Shows one reused row of the picture column and turns left clicks on it into clicked(). ShowUnit
 * uses the unit's own picture if it has one; otherwise it uses the default picture with the name
 * label on top. It also fills the beside label with name and id and sets the selection frame.
 * resizeEvent places the beside label right of the picture column and hides it when there is no
 * room. ClearRow hides the row until ShowUnit is called again.
 */
#include "UnitPictureRow.h"

#include "DesignFont.h"
#include "Twips.h"
#include "UnitGridScroll.h"
#include "UnitNameLabel.h"

#include <QMouseEvent>
#include <algorithm>

namespace {
constexpr int BesideGap = 90;
} // namespace

UnitPictureRow::UnitPictureRow(QWidget *parent)
    : QLabel(parent), m_nameLabel(new UnitNameLabel(this)), m_besideLabel(new QLabel(this))
{
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_nameLabel->setFont(DesignFont::font({QStringLiteral("Arial")}));
    m_nameLabel->setAttribute(Qt::WA_TranslucentBackground);
    // Clicks on the name belong to the row.
    m_nameLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_nameLabel->setGeometry(Twips::rect(80, 240, 880, 495));
    m_nameLabel->hide();
    m_besideLabel->setTextFormat(Qt::PlainText);
    m_besideLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_besideLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_besideLabel->hide();
    hide();
}

void UnitPictureRow::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    // The beside label starts BesideGap twips past the picture column's width, converted to
    // pixels.
    const int left = Twips::toPixels(UnitGridScroll::PictureWidth + BesideGap);
    m_besideLabel->setGeometry(left, 0, std::max(width() - left, 0), height());
    // Shown only when the row is strictly wider than that left edge, so it never appears with zero
    // or negative width.
    m_besideLabel->setVisible(width() > left);
}

void UnitPictureRow::ShowUnit(const QPixmap &ownPicture, const QPixmap &defaultPicture,
                              const QString &unitName, const QString &unitId, bool selected)
{
    const bool hasOwnPicture = !ownPicture.isNull();
    setPixmap(hasOwnPicture ? ownPicture : defaultPicture);
    m_nameLabel->setText(unitName);
    m_nameLabel->setVisible(!hasOwnPicture);
    // Without a name the text is the id alone; otherwise it is name, a line break, then id, e.g.
    // "Tank\nTNK".
    m_besideLabel->setText(unitName.isEmpty() ? unitId : unitName + u'\n' + unitId);
    show();
    setFrameStyle(selected ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
}

void UnitPictureRow::ClearRow()
{
    m_nameLabel->hide();
    hide();
}

void UnitPictureRow::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    // A press dragged out of the row and released elsewhere is not counted as a click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}
