/*
 * The button stores its default as a kind letter followed by the value. DefaultValue drops that
 * letter, so "V-1" gives "-1". The two setters differ only in their tooltip text.
 */
#include "UnitDefaultButton.h"

#include "PicturePaths.h"

#include <QIcon>

UnitDefaultButton::UnitDefaultButton(QWidget *parent) : QToolButton(parent)
{
    setIcon(QIcon(QString::fromLatin1(PicturePaths::DefaultButton)));
    setIconSize(QSize(16, 16));
    setFocusPolicy(Qt::NoFocus);
    // The page's own background shows around the picture, in a light and a dark theme.
    setStyleSheet(QStringLiteral("QToolButton { border: none; background: transparent; padding: 0px; }"));
}

QString UnitDefaultButton::DefaultValue() const
{
    return m_default.mid(1);
}

void UnitDefaultButton::setBuiltInDefault(QChar kindLetter, const QString &value)
{
    m_default = kindLetter + value;
    setToolTip(tr("Standardwert verwenden (") + value + u')');
}

void UnitDefaultButton::setRulesDefault(QChar kindLetter, const QString &value)
{
    m_default = kindLetter + value;
    setToolTip(tr("Standard verwenden (") + value + u')');
}
