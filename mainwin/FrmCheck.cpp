/*
 * Lists the findings of a check in five columns, filtered by text and by a severity choice.
 * setFindings stores the full list, and applyFilter rebuilds the shown rows from it. Each row
 * keeps its index into m_findings, and m_shown keeps those indexes in display order, so copying
 * and double-clicking reach the finding without searching. A double click emits FindingChosen with
 * the finding. FilteredListWindow supplies the filter field, the count label and the list.
 */
#include "FrmCheck.h"

#include "Twips.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTreeWidget>

#include <array>

namespace {

// The design, in twips: wide enough for a reason beside section, key and value.
constexpr int DesignWidth = 11400;
constexpr int DesignHeight = 4800;

// The row's place in the findings is kept with it, so that filtering needs no search.
constexpr int FindingRole = Qt::UserRole;
constexpr int ReasonColumn = 3;
constexpr int SeverityColumn = 4;
// The severity choice at the filter's right end; the margin of the window's design.
constexpr int ChoiceWidth = 1500;
constexpr int ChoiceGap = 60;
constexpr int Margin = 120;
// The order follows entries 1 to 3 of SeverityChoice; entry 0 is "Alle".
constexpr std::array<RulesFinding::Severity, 3> Severities{
    RulesFinding::Severity::Error, RulesFinding::Severity::Warning, RulesFinding::Severity::Hint};

bool matches(const RulesFinding &finding, const QString &filter)
{
    // A finding matches when any of these four fields contains the filter, ignoring case; the
    // severity name is not searched.
    for (const QString *field : {&finding.Section, &finding.Key, &finding.Value, &finding.Reason}) {
        if (field->contains(filter, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

} // namespace

FrmCheck::FrmCheck()
    : FilteredListWindow(tr("Die angezeigten Einträge in die Zwischenablage kopieren")), List(rows()),
      SeverityChoice(new QComboBox(this))
{
    setWindowTitle(tr("Prüfen"));
    List->setObjectName(QStringLiteral("List"));
    List->setRootIsDecorated(false);
    List->setHeaderLabels({tr("Abschnitt"), tr("Schlüssel"), tr("Wert"), tr("Grund"), tr("Schwere")});
    List->header()->setStretchLastSection(false);
    // Section, key, value and severity are short; the reason takes the rest.
    List->header()->setSectionResizeMode(ReasonColumn, QHeaderView::Stretch);
    for (const auto &[column, width] :
         {std::pair{0, 1800}, std::pair{1, 1500}, std::pair{2, 2100}, std::pair{SeverityColumn, 1050}})
        List->setColumnWidth(column, Twips::toPixels(width));
    SeverityChoice->setObjectName(QStringLiteral("SeverityChoice"));
    SeverityChoice->addItem(tr("Alle"));
    for (const RulesFinding::Severity level : Severities)
        SeverityChoice->addItem(RulesFinding::SeverityName(level));
    SeverityChoice->setToolTip(tr("Nur Einträge dieser Schwere zeigen"));
    setTabOrder(Filter, SeverityChoice);
    setTabOrder(SeverityChoice, List);
    connect(SeverityChoice, &QComboBox::currentIndexChanged, this, [this] { applyFilter(); });
    List->setToolTip(tr("Doppelklick: dort bearbeiten"));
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
        // An empty filter lets every finding of the chosen severity through.
        if (!shows(finding) || (!filter.isEmpty() && !matches(finding, filter)))
            continue;
        auto *row = new QTreeWidgetItem({finding.Section, finding.Key, finding.Value, finding.Reason,
                                         RulesFinding::SeverityName(finding.Level)});
        // The finding's index goes into column 0, where onDoubleClicked reads it back.
        row->setData(0, FindingRole, i);
        for (int column = 0; column <= SeverityColumn; ++column)
            row->setToolTip(column, row->text(column));
        rows.append(row);
        m_shown.append(i);
    }
    // All rows are built first and then swapped in with updates off, so the list repaints once
    // rather than once for each row.
    List->setUpdatesEnabled(false);
    List->clear();
    List->addTopLevelItems(rows);
    List->setUpdatesEnabled(true);
    // "Nichts gefunden." appears only when there are no findings at all; a filter that hides all
    // of them shows the count instead.
    if (m_findings.isEmpty())
        ShownCount->setText(tr("Nichts gefunden."));
    else
        showCount(m_shown.size(), m_findings.size(),
                  {tr("1 Eintrag"), tr("%1 Einträge"), tr("%1 von %2 Einträgen")});
}

bool FrmCheck::shows(const RulesFinding &finding) const
{
    const int chosen = SeverityChoice->currentIndex();
    // Index 0 ("Alle") or -1 (no choice) shows everything. Index 2 compares against Severities[1],
    // Warning.
    return chosen <= 0 || Severities.at(std::size_t(chosen - 1)) == finding.Level;
}

void FrmCheck::resizeEvent(QResizeEvent *event)
{
    FilteredListWindow::resizeEvent(event);
    // The severity choice takes the filter's right end.
    const QRect filter = Filter->geometry();
    const int choiceWidth = Twips::toPixels(ChoiceWidth);
    // The filter gives up the choice's width plus the gap. The choice takes that space, ending one
    // margin from the window's right edge at the filter's top and height.
    Filter->resize(filter.width() - choiceWidth - Twips::toPixels(ChoiceGap), filter.height());
    SeverityChoice->setGeometry(width() - Twips::toPixels(Margin) - choiceWidth, filter.top(), choiceWidth,
                                filter.height());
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
    // The index stored in column 0 selects the finding, whatever filter is applied.
    emit FindingChosen(m_findings.at(item->data(0, FindingRole).toLongLong()));
}
