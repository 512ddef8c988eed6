#pragma once

#include <QDialog>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

// Asks for two texts under an introducing line. "&OK" closes it only when the check finds
// nothing against them; otherwise it says why and stays open, the cursor in the first field.
class TwoFieldDialog : public QDialog {
    Q_OBJECT

public:
    // Why the two texts cannot be taken (German, for the user); empty when they can.
    using Check = std::function<QString(const QString &first, const QString &second)>;

    TwoFieldDialog(const QString &title, const QString &intro, const QString &firstCaption,
                   const QString &secondCaption, Check refusal, QWidget *parent = nullptr);

    QLineEdit *const First;
    QLineEdit *const Second;
    QLabel *const Reason;
    QPushButton *const CmdOK;
    QPushButton *const CmdCancel;

private:
    void tryAccept();

    Check m_refusal;
};
