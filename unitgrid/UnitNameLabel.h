#pragma once

#include <QLabel>

// The word-wrapped name over a row's default picture. A name with a word longer than the
// label is broken inside that word instead of being cut off at the label's edge.
class UnitNameLabel : public QLabel {
    Q_OBJECT

public:
    explicit UnitNameLabel(QWidget *parent = nullptr);

    // The text flags the name is drawn with.
    int TextFlags() const;

protected:
    void paintEvent(QPaintEvent *event) override;
};
