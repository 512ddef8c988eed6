#include "UnitPictureRow.h"

#include "DesignFont.h"
#include "Twips.h"
#include "UnitNameLabel.h"

#include <QMouseEvent>

UnitPictureRow::UnitPictureRow(QWidget *parent) : QLabel(parent), m_nameLabel(new UnitNameLabel(this))
{
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_nameLabel->setFont(DesignFont::font({QStringLiteral("Arial")}));
    m_nameLabel->setAttribute(Qt::WA_TranslucentBackground);
    // Clicks on the name belong to the row.
    m_nameLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_nameLabel->setGeometry(Twips::rect(80, 240, 880, 495));
    m_nameLabel->hide();
    hide();
}

void UnitPictureRow::ShowUnit(const QPixmap &ownPicture, const QPixmap &defaultPicture,
                              const QString &unitName, bool selected)
{
    const bool hasOwnPicture = !ownPicture.isNull();
    setPixmap(hasOwnPicture ? ownPicture : defaultPicture);
    m_nameLabel->setText(unitName);
    m_nameLabel->setVisible(!hasOwnPicture);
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
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}
