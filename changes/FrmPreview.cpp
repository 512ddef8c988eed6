#include "FrmPreview.h"

#include "Twips.h"
#include "_ClsChangesList.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTreeWidget>

namespace {
const QStringList fixedCategories{QStringLiteral("Allgemein"),  QStringLiteral("Tiberium"),
                                  QStringLiteral("Gebäude"),    QStringLiteral("Einheiten"),
                                  QStringLiteral("Infanterie"), QStringLiteral("Flugzeuge"),
                                  QStringLiteral("Waffen"),     QStringLiteral("Gelände")};

// A magnifying glass: a glass disc in a dark rim with a handle to the lower right.
QIcon magnifierIcon()
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(90, 60, 30), 5, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(19.5, 19.5), QPointF(28, 28));
    painter.setPen(QPen(QColor(60, 60, 70), 3));
    painter.setBrush(QColor(190, 225, 250));
    painter.drawEllipse(QPointF(12.5, 12.5), 9, 9);
    painter.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap));
    painter.drawArc(QRectF(7, 7, 11, 11), 100 * 16, 70 * 16);
    return QIcon(pixmap);
}
} // namespace

FrmPreview::FrmPreview()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowCloseButtonHint),
      Tree(new QTreeWidget(this)), Command1(new QPushButton(QStringLiteral("&Schliessen"), this)),
      DefaultsNote(new QLabel(this))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Übersicht der Veränderungen"));
    setWindowIcon(magnifierIcon());
    setFixedSize(Twips::size(4860, 4320));

    Tree->setObjectName(QStringLiteral("Tree"));
    Tree->setGeometry(Twips::rect(120, 120, 4575, 3615));
    Tree->setHeaderHidden(true);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(Twips::rect(3360, 3840, 1335, 375));
    DefaultsNote->setObjectName(QStringLiteral("DefaultsNote"));
    DefaultsNote->setGeometry(Twips::rect(120, 3780, 3135, 495));
    DefaultsNote->setWordWrap(true);
    setTabOrder(Tree, Command1);
    Tree->setFocus();
    connect(Command1, &QPushButton::clicked, this, &QWidget::close);

    centreOnScreen();
}

void FrmPreview::centreOnScreen()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame = rect();
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
}

void FrmPreview::setDefaultsNote(const QString &note)
{
    DefaultsNote->setText(note);
    DefaultsNote->setToolTip(note);
}

void FrmPreview::CreateGUI()
{
    Tree->clear();
    for (const QString &category : fixedCategories)
        Tree->addTopLevelItem(new QTreeWidgetItem(QStringList{category}));
    if (!m_changeList)
        return;
    const qint16 count = m_changeList->Count();
    for (qint16 i = 0; i < count; ++i) {
        RulesChangeType entry;
        if (m_changeList->GetChange(i, entry) != ComponentError::None || entry.Value.isEmpty())
            continue;
        QTreeWidgetItem *object = objectNode(categoryNode(entry.Abschnitt), entry.Name);
        new QTreeWidgetItem(object, QStringList{entry.Wert + QStringLiteral(" = ") + entry.Value});
    }
}

QTreeWidgetItem *FrmPreview::categoryNode(const QString &Abschnitt)
{
    for (int i = 0; i < Tree->topLevelItemCount(); ++i) {
        if (Tree->topLevelItem(i)->text(0) == Abschnitt)
            return Tree->topLevelItem(i);
    }
    auto *category = new QTreeWidgetItem(QStringList{Abschnitt});
    Tree->addTopLevelItem(category);
    return category;
}

QTreeWidgetItem *FrmPreview::objectNode(QTreeWidgetItem *category, const QString &Name)
{
    for (int i = 0; i < category->childCount(); ++i) {
        if (category->child(i)->text(0) == Name)
            return category->child(i);
    }
    return new QTreeWidgetItem(category, QStringList{Name});
}
