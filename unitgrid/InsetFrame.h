#pragma once

#include <QFrame>

// A sunken frame whose children live in an inner area that clips them at the border,
// as a picture box clips the panels that it moves.
class InsetFrame : public QFrame {
    Q_OBJECT

public:
    explicit InsetFrame(QWidget *parent = nullptr);

    QWidget *Viewport() const { return m_viewport; }
    // The height of the inner area, in twips.
    int InnerHeight() const;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *m_viewport;
};
