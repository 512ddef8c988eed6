/*
 * Answers the next modal message box from the event loop. A zero-delay timer fires once a modal
 * box's own loop is running; if no box is active yet, it schedules itself again.
 */
#include "QuestionBoxes.h"

#include "TestWidgets.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

namespace QuestionBoxes {

void answerNext(const QString &answer, QString *shown)
{
    // A zero timeout runs the lambda only after control returns to an event loop, such as the one
    // a modal box starts.
    QTimer::singleShot(0, [answer, shown] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box) {
            // Keeps retrying until a message box is the active modal widget, with no limit.
            answerNext(answer, shown);
            return;
        }
        if (shown)
            *shown = box->text();
        if (answer == QLatin1String("Enter"))
            QTest::keyClick(box, Qt::Key_Return);
        else if (answer == QLatin1String("Esc"))
            QTest::keyClick(box, Qt::Key_Escape);
        // Every visible button whose text equals answer is clicked; with "Enter" or "Esc" the key
        // is typed first.
        for (QAbstractButton *button : box->buttons()) {
            if (button->text() == answer)
                QVERIFY(TestWidgets::clickVisible(button));
        }
    });
}

} // namespace QuestionBoxes
