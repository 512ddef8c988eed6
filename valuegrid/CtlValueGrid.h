#pragma once

#include <QStringList>
#include <QVector>
#include <QWidget>

class PictureButton;
class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QScrollBar;

// Lists named values one below the other: name, description, a text box or a check box
// for yes/no values, and a button that puts the default back. A field whose value differs
// from its default is marked. Rows are created once by AddItem and afterwards only shown,
// hidden and moved; every row that the view reaches is shown.
class CtlValueGrid : public QWidget {
    Q_OBJECT

public:
    explicit CtlValueGrid(QWidget *parent = nullptr);

    void AddItem(const QString &Item, const QString &ItemValue, const QString &ToolTip,
                 const QString &DefaultValue = QString(), bool RefreshGUI = false);
    void Clear();
    qint16 Count() const;
    bool IsValueChanged(const QString &Item) const;
    QString GetValue(const QString &Item) const;
    // Shows NewValue in Item's row as an edit would (its change is reported); nothing without the row.
    void SetValue(const QString &Item, const QString &NewValue);
    void RefreshList();
    // The names of the rows, top to bottom, and the description of one.
    QStringList Items() const;
    QString Description(const QString &Item) const;
    // Explanation becomes the tooltip of Item's row: its name, description and field.
    void ExplainItem(const QString &Item, const QString &Explanation);
    // Scrolls Item's row into view; nothing without the row.
    void ShowItem(const QString &Item);
    // The row at the top of the view (1: the first), and scrolling it back there after a refill.
    int FirstRowInView() const;
    void ScrollToRow(int row);

    QSize sizeHint() const override;

signals:
    // Value is the row's new value, or empty when its default button was used;
    // DefaultValue is the row's default.
    void ItemChange(const QString &Item, const QString &Value, const QString &DefaultValue);

protected:
    void resizeEvent(QResizeEvent *event) override;
    // The wheel scrolls the rows wherever it turns over the grid.
    void wheelEvent(QWheelEvent *event) override;
    // Tab goes from row to row, top to bottom, scrolling the next row into view.
    bool focusNextPrevChild(bool next) override;

private:
    void createTemplates();
    QFrame *newPItem();
    QLabel *newItemText();
    QLabel *newItemToolTip();
    PictureButton *newDefBttn();
    QLineEdit *newValue();
    QCheckBox *newCheck();

    int wholeRowsInView() const;
    int rowsInView() const;
    void RefreshScroll();
    // Scrolls row i into view; nothing for row 0.
    void showRow(int i);
    void RefreshRows();
    void applyResizeSteps();
    void setMainShapeSize(int width, int height);
    // Wider than the page's design room, the name column widens (by up to half of the extra
    // width) until the longest name fits; the buttons and fields move along.
    int nameColumnExtra() const;
    void hideRow(int i);
    void placeRow(int i, int s);
    bool isCheckRow(int i) const;
    QWidget *editorOf(int i) const;
    int rowOf(const QString &Item) const;
    QString valueOf(int i) const;
    QString defaultOf(int i) const;
    // Marks the row's field when its value differs from the default.
    void markRow(int i);

    void onValueTextChanged(int i, const QString &text);
    void onCheckToggled(int i);
    void useDefault(int i);

    QScrollBar *VScroll1;
    QFrame *MainShape;
    // The inside of MainShape's border; the rows live here so that it clips them.
    QWidget *m_rowArea;

    // Index 0 of each array is the hidden template, index i belongs to row i.
    QVector<QFrame *> PItem;
    QVector<QLabel *> ItemText;
    QVector<QLabel *> ItemToolTip;
    QVector<PictureButton *> DefBttn;
    QVector<QLineEdit *> Value; // nullptr for check box rows
    QVector<QCheckBox *> Check; // nullptr for text rows
    QVector<bool> ChangedFlags;
    qint16 LastScroll = 0;
};
