#pragma once

#include <QComboBox>

// An editable drop-down of the property page. Its text is what the user typed or chose,
// case included: matches are offered in a popup list, never completed into the field. The
// list opens on the entry that the field shows.
class ChoiceBox : public QComboBox {
    Q_OBJECT

public:
    ChoiceBox(const QStringList &choices, QWidget *parent = nullptr);

    // Shows value from its start, as the program sets it.
    void ShowValue(const QString &value);

    void showPopup() override;
};
