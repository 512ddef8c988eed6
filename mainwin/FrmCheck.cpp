#include "FrmCheck.h"

#include "Twips.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTreeWidget>

namespace {

// The design, in twips: wide enough for a reason beside section, key and value.
constexpr int DesignWidth = 11400;
constexpr int DesignHeight = 4800;

// The row's place in the findings is kept with it, so that filtering needs no search.
constexpr int FindingRole = Qt::UserRole;

bool matches(const RulesFinding &finding, const QString &filter)
{
    for (const QString *field : {&finding.Section, &finding.Key, &finding.Value, &finding.Reason}) {
        if (field->contains(filter, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

} // namespace

FrmCheck::FrmCheck()
    : FilteredListWindow(QStringLiteral("Die angezeigten Einträge in die Zwischenablage kopieren")),
      List(rows())
{
    setWindowTitle(QStringLiteral("Prüfen"));
    List->setObjectName(QStringLiteral("List"));
    List->setRootIsDecorated(false);
    List->setHeaderLabels({QStringLiteral("Abschnitt"), QStringLiteral("Schlüssel"), QStringLiteral("Wert"),
                           QStringLiteral("Grund")});
    List->header()->setStretchLastSection(true);
    // Section, key and value are short; the reason takes the rest.
    for (const auto &[column, width] : {std::pair{0, 1800}, std::pair{1, 1500}, std::pair{2, 2100}})
        List->setColumnWidth(column, Twips::toPixels(width));
    List->setToolTip(QStringLiteral("Doppelklick: dort bearbeiten"));
    connect(List, &QTreeWidget::itemDoubleClicked, this, &FrmCheck::onDoubleClicked);
    resize(Twips::size(DesignWidth, DesignHeight));
    // Beside the editor, whose pages a double click brings forward, rather than over it.
    rememberGeometry(QStringLiteral("Pruefen"), DesignWidth, [this] {
        if (const QScreen *screen = QGuiApplication::primaryScreen()) {
            const QRect room = screen->availableGeometry();
            move(room.right() - frameGeometry().width(), room.top() + (room.height() - height()) / 2);
        }
    });
}

void FrmCheck::setFindings(const QList<RulesFinding> &findings)
{
    m_findings = findings;
    applyFilter();
}

void FrmCheck::applyFilter()
{
    const QString filter = Filter->text();
    m_shown.clear();
    QList<QTreeWidgetItem *> rows;
    for (qsizetype i = 0; i < m_findings.size(); ++i) {
        const RulesFinding &finding = m_findings.at(i);
        if (!filter.isEmpty() && !matches(finding, filter))
            continue;
        auto *row = new QTreeWidgetItem({finding.Section, finding.Key, finding.Value, finding.Reason});
        row->setData(0, FindingRole, i);
        for (int column = 0; column < 4; ++column)
            row->setToolTip(column, row->text(column));
        rows.append(row);
        m_shown.append(i);
    }
    List->setUpdatesEnabled(false);
    List->clear();
    List->addTopLevelItems(rows);
    List->setUpdatesEnabled(true);
    if (m_findings.isEmpty())
        ShownCount->setText(QStringLiteral("Nichts gefunden."));
    else
        showCount(m_shown.size(), m_findings.size(),
                  {QStringLiteral("1 Eintrag"), QStringLiteral("%1 Einträge"),
                   QStringLiteral("%1 von %2 Einträgen")});
}

QString FrmCheck::ShownText() const
{
    QString text;
    for (const qsizetype i : m_shown)
        text += m_findings.at(i).tabSeparated() + QLatin1Char('\n');
    return text;
}

void FrmCheck::onDoubleClicked(QTreeWidgetItem *item)
{
    emit FindingChosen(m_findings.at(item->data(0, FindingRole).toLongLong()));
}
