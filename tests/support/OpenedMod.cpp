/*
 * Writes the given rules bytes to mod.ini in a temporary folder and opens them in a shown main
 * window, with the samples folder as program folder and the fixture defaults. Opening calls
 * OpenRules directly instead of the load dialog, with progress display off. page, selectTab and
 * type then work the window as a user does, and saveAs saves to out.ini and returns the saved
 * bytes.
 */
#include "OpenedMod.h"

#include "FrmMain.h"
#include "MessageBox.h"
#include "RulesFixture.h"
#include "TestFiles.h"
#include "TestWidgets.h"

#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTabBar>
#include <QtTest>

OpenedMod::OpenedMod(const QByteArray &rules) : m_input(m_dir.filePath(QStringLiteral("mod.ini")))
{
    QFile file(m_input);
    // A write that stores fewer bytes than given fails the test.
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(rules), rules.size());
    file.close();
    m_window = std::make_unique<FrmMain>(QFileInfo(TestFiles::sample("Newrules.ini")).path(),
                                         QStringLiteral(QUORVATH_COMPONENTS_DIR), RulesFixture::defaults());
    // Progress display is turned off before loading, so OpenRules runs without its progress
    // window.
    m_window->setShowsProgress(false);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    // OpenRules gives back the path it opened; any other result fails the set-up.
    QCOMPARE(m_window->OpenRules(m_input), m_input);
}

OpenedMod::~OpenedMod() = default;

QWidget *OpenedMod::page(const char *name) const
{
    return TestWidgets::child<QWidget>(*m_window, QString::fromLatin1(name));
}

void OpenedMod::selectTab(const QString &caption) const
{
    auto *tabs = TestWidgets::child<QTabBar>(*m_window, QStringLiteral("TabMain"));
    for (int i = 0; i < tabs->count(); ++i) {
        if (TestWidgets::caption(tabs->tabText(i)) == caption)
            QVERIFY(TestWidgets::clickVisible(tabs, tabs->tabRect(i).center()));
    }
}

void OpenedMod::type(QLineEdit *box, const QString &text)
{
    box->setFocus();
    // Ctrl+A selects the whole text first, so the typed text replaces it instead of being added.
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, text);
}

QByteArray OpenedMod::saveAs() const
{
    const QString out = m_dir.filePath(QStringLiteral("out.ini"));
    // Answers the question box that saving may show, so SaveRules does not wait on it.
    MessageBox::setNextAnswer();
    if (m_window->SaveRules(out) != out)
        return QByteArray("save failed");
    QFile file(out);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
