#pragma once

#include <QWidget>

class QFrame;
class QLabel;

// A bar that grows from the left with one line of text over it: white where the bar
// covers the text, dark elsewhere. Its one operation is RefreshBar.
class BrixtalStatusBar : public QWidget {
    Q_OBJECT

public:
    explicit BrixtalStatusBar(QWidget *parent = nullptr);

    // Repaints at once, before returning: callers do not go back to the event loop while
    // they work. An empty Text keeps the last one.
    Q_INVOKABLE void RefreshBar(quint8 Prozent, const QString &Text = QString());

    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void setCaptions(const QString &text);

    QFrame *Holder;
    // The inside of Holder's border; it clips the bar, which may be wider.
    QWidget *m_holderArea;
    QLabel *Label1;
    QWidget *PerzBar;
    QLabel *Label2;
};
