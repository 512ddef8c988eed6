#pragma once

#include <QWidget>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

// A top-level, modeless, resizable window of rows narrowed by a filter text: the filter above
// the rows; below them an optional note line, then the count of shown rows, "Kopieren" (the
// shown rows as text) and "Schliessen". Escape closes it.
class FilteredListWindow : public QWidget {
    Q_OBJECT

public:
    // The shown rows, one tab-separated line each.
    virtual QString ShownText() const = 0;

    QLineEdit *const Filter;
    QLabel *const ShownCount;
    QPushButton *const CopyButton;
    QPushButton *const Command1;

protected:
    // The words of the count: one row, several rows, and "n of m" rows.
    struct CountWords {
        QString one;
        QString many;
        QString ofMany;
    };

    enum Note { WithoutNote, WithNote };

    // copyToolTip says what "Kopieren" copies.
    explicit FilteredListWindow(const QString &copyToolTip, Note note = WithoutNote);

    // The view of the rows, between the filter and the count.
    QTreeWidget *rows() const { return m_rows; }
    // The line between the rows and the count; nullptr without one.
    QLabel *noteLine() const { return m_note; }

    // Fills the rows anew for the filter text; runs on every change of it.
    virtual void applyFilter() = 0;
    void showCount(qsizetype shown, qsizetype total, const CountWords &words);

    void resizeEvent(QResizeEvent *event) override;

    // Gives the window the size and place it had when last hidden under name; the first time
    // designWidth wide and at least 60 % of the screen's height, its rows being many, placed
    // by place. The geometry is kept for the next run whenever the window hides.
    void rememberGeometry(const QString &name, int designWidth, const std::function<void()> &place);

private:
    void copyShown() const;

    QTreeWidget *const m_rows;
    QLabel *const m_note;
};
