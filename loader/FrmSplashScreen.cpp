#include "FrmSplashScreen.h"

#include "MdlRulesINI.h"
#include "MessageBox.h"
#include "PicturePaths.h"
#include "Twips.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QShowEvent>

FrmSplashScreen::FrmSplashScreen(QString programDir, QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint), m_programDir(std::move(programDir))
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

    Timer1.setInterval(1);
    Timer1.setSingleShot(true);
    connect(&Timer1, &QTimer::timeout, this, &FrmSplashScreen::Timer1_Timer);
}

bool FrmSplashScreen::LoadDefaults(const QString &path, QWidget *messageParent)
{
    using namespace MdlRulesINI;
    DefLines = ReadRulesFile(path);
    if (!DefLines || DefLines->isEmpty()) {
        MessageBox::show(messageParent, MessageBox::Critical,
                         QStringLiteral("Die Datei mit den Standard-Werten konnte nicht gefunden werden..."));
        return false;
    }
    BuildSektionIndex(*DefLines, DefIndex);
    return true;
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
    if (!LoadDefaults(m_programDir + QStringLiteral("/Defrules.ini"), this)) {
        emit DefaultsMissing();
        return;
    }
    close();
    emit DefaultsLoaded();
}
