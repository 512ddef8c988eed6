#include "FrmCheck.h"

#include "Twips.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTreeWidget>

namespace {

// The design, in twips: the filter above the list, the count and the two buttons below it.
constexpr int DesignWidth = 11400;
constexpr int DesignHeight = 4800;
constexpr int Margin = 120;
constexpr int FilterHeight = 315;
constexpr int ListTop = Margin + FilterHeight + 60;
constexpr int ButtonWidth = 1335;
constexpr int ButtonHeight = 375;
constexpr int ButtonGap = 105;
constexpr int BelowList = 105 + ButtonHeight + 210;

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
    : QWidget(nullptr, Qt::Window), Filter(new QLineEdit(this)), List(new QTreeWidget(this)),
      ShownCount(new QLabel(this)), CopyButton(new QPushButton(QStringLiteral("Kopieren"), this)),
      Command1(new QPushButton(QStringLiteral("&Schliessen"), this))
{
    setWindowTitle(QStringLiteral("Prüfen"));
    setMinimumSize(Twips::size(4860, 2 * ListTop + BelowList));

    Filter->setObjectName(QStringLiteral("Filter"));
    Filter->setPlaceholderText(QStringLiteral("Filter"));
    Filter->setClearButtonEnabled(true);
    List->setObjectName(QStringLiteral("List"));
    List->setRootIsDecorated(false);
    List->setUniformRowHeights(true);
    List->setHeaderLabels({QStringLiteral("Abschnitt"), QStringLiteral("Schlüssel"), QStringLiteral("Wert"),
                           QStringLiteral("Grund")});
    List->header()->setStretchLastSection(true);
    // Section, key and value are short; the reason takes the rest.
    for (const auto &[column, width] : {std::pair{0, 1800}, std::pair{1, 1500}, std::pair{2, 2100}})
        List->setColumnWidth(column, Twips::toPixels(width));
    List->setToolTip(QStringLiteral("Doppelklick: dort bearbeiten"));
    ShownCount->setObjectName(QStringLiteral("ShownCount"));
    CopyButton->setObjectName(QStringLiteral("CopyButton"));
    CopyButton->setToolTip(QStringLiteral("Die angezeigten Einträge in die Zwischenablage kopieren"));
    Command1->setObjectName(QStringLiteral("Command1"));
    setTabOrder(Filter, List);
    setTabOrder(List, CopyButton);
    setTabOrder(CopyButton, Command1);

    connect(Filter, &QLineEdit::textChanged, this, &FrmCheck::applyFilter);
    connect(List, &QTreeWidget::itemDoubleClicked, this, &FrmCheck::onDoubleClicked);
    connect(CopyButton, &QPushButton::clicked, this, &FrmCheck::copyShown);
    connect(Command1, &QPushButton::clicked, this, &QWidget::close);
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);

    resize(Twips::size(DesignWidth, DesignHeight));
}

void FrmCheck::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int width = Twips::fromPixels(this->width());
    const int height = Twips::fromPixels(this->height());
    const int buttonTop = height - BelowList + 105;
    const int closeLeft = width - Margin - ButtonWidth;
    const int copyLeft = closeLeft - ButtonGap - ButtonWidth;
    Filter->setGeometry(Twips::rect(Margin, Margin, width - 2 * Margin, FilterHeight));
    List->setGeometry(Twips::rect(Margin, ListTop, width - 2 * Margin, height - ListTop - BelowList));
    ShownCount->setGeometry(Twips::rect(Margin, buttonTop, copyLeft - 2 * Margin, ButtonHeight));
    CopyButton->setGeometry(Twips::rect(copyLeft, buttonTop, ButtonWidth, ButtonHeight));
    Command1->setGeometry(Twips::rect(closeLeft, buttonTop, ButtonWidth, ButtonHeight));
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
    showCount();
}

void FrmCheck::showCount()
{
    const qsizetype total = m_findings.size();
    if (total == 0)
        ShownCount->setText(QStringLiteral("Nichts gefunden."));
    else if (m_shown.size() == total)
        ShownCount->setText(total == 1 ? QStringLiteral("1 Eintrag")
                                       : QStringLiteral("%1 Einträge").arg(total));
    else
        ShownCount->setText(QStringLiteral("%1 von %2 Einträgen").arg(m_shown.size()).arg(total));
}

QString FrmCheck::ShownText() const
{
    QString text;
    for (const qsizetype i : m_shown)
        text += m_findings.at(i).tabSeparated() + QLatin1Char('\n');
    return text;
}

void FrmCheck::copyShown() const
{
    QGuiApplication::clipboard()->setText(ShownText());
}

void FrmCheck::onDoubleClicked(QTreeWidgetItem *item)
{
    emit FindingChosen(m_findings.at(item->data(0, FindingRole).toLongLong()));
}
