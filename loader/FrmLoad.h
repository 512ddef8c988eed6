#pragma once

#include "EditorPages.h"
#include "MdlRulesINI.h"

#include <QDialog>
#include <QString>
#include <QTimer>

class QLabel;
class RulesDocument;

// The modal progress dialog that opens or saves a rules file. The caller sets DoOpen and
// FileName, shows it with exec() and learns from OperationFile whether it worked.
class FrmLoad : public QDialog {
    Q_OBJECT

public:
    FrmLoad(EditorPages pages, const QString &componentsDir, QWidget *parent = nullptr);

    bool DoOpen = true;
    QString FileName;
    // The kept lines read or saved; nothing after a failed read or write.
    OptionalLines OperationFile;

    // Loads or saves as DoOpen says, then hides the dialog. Runs without the dialog's
    // event loop too.
    void DoWork();

    // The status bar control, or nullptr when the component could not be created.
    QWidget *Status() const { return m_status; }

signals:
    // Every progress step, also those that the status bar already shows; an empty text keeps
    // the last one.
    void Progress(quint8 Prozent, const QString &Text);

protected:
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void Activate();
    void Load();
    void Save();
    bool TakeOver(RulesDocument &read);
    void ReportProgress(quint8 percent, const QString &text);
    ProgressReporter reporter();

    EditorPages m_pages;
    QWidget *m_status = nullptr;
    QLabel *Label1;
    QTimer Timer1;
    bool m_awaitingPaint = false;
    int m_shownPercent = -1; // -1: nothing shown yet in this run
    QString m_shownText;
};
