/*
 * Shows a fixed-size black splash window, centred on the primary screen, with a picture and a red
 * label, and runs the given defaults reader from a single-shot timer started by a non-spontaneous
 * show. When the reader answers true, the window closes and DefaultsLoaded follows. When it
 * answers false, the window stays open, DefaultsMissing is emitted, and what happens to the window
 * is left to the receiver.
 */
#include "FrmSplashScreen.h"

#include "PicturePaths.h"
#include "Twips.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QShowEvent>

FrmSplashScreen::FrmSplashScreen(std::function<bool()> readDefaults, QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint), m_readDefaults(std::move(readDefaults))
{
    setFixedSize(Twips::size(6060, 4575));
    setAutoFillBackground(true);
    QPalette background = palette();
    background.setColor(QPalette::Window, Qt::black);
    setPalette(background);

    auto *picture = new QLabel(this);
    picture->setPixmap(QPixmap(QString::fromLatin1(PicturePaths::SplashBackground)));
    picture->move(0, 0);
    picture->adjustSize();

    Label4 = new QLabel(QStringLiteral("BETA 2"), this);
    Label4->setGeometry(Twips::rect(960, 3840, 2655, 735));
    QFont font(QStringLiteral("Arial Black"));
    font.setPointSizeF(26.25);
    font.setBold(true);
    Label4->setFont(font);
    QPalette red = Label4->palette();
    red.setColor(QPalette::WindowText, QColor(255, 0, 0));
    Label4->setPalette(red);

    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    // With an interval of 1 ms the blocking read runs from the event loop after showEvent has
    // returned, not inside the show itself.
    Timer1.setInterval(1);
    Timer1.setSingleShot(true);
    connect(&Timer1, &QTimer::timeout, this, &FrmSplashScreen::Timer1_Timer);
}

void FrmSplashScreen::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The window system's own show events (after un-minimising) must not start it again.
    if (!event->spontaneous())
        Timer1.start();
}

void FrmSplashScreen::Timer1_Timer()
{
    // The reader is called again on each later non-spontaneous show, since the timer does not
    // remember that it has already run.
    if (!m_readDefaults()) {
        emit DefaultsMissing();
        return;
    }
    // close() comes before the signal, so receivers of DefaultsLoaded already find the window
    // closed.
    close();
    emit DefaultsLoaded();
}
