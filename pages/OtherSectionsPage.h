#pragma once

#include <QWidget>

class QLineEdit;
class QListWidget;
class QPushButton;
class RulesDocument;

// The "Weitere" page: the sections of the working file that no other page edits, in file order,
// narrowed by a search text. A double click, Enter or "Alle Werte..." asks for the chosen
// section's table of every key.
class OtherSectionsPage : public QWidget {
    Q_OBJECT

public:
    explicit OtherSectionsPage(const RulesDocument &work, QWidget *parent = nullptr);

    // Lists the sections anew from the working file.
    void FillSectionsPage();
    // Selects section (ignoring case), clearing the search when it hides it; false when not listed.
    bool SelectSection(const QString &section);
    void FocusSearch();

    QLineEdit *const Search;
    QListWidget *const Sections;
    QPushButton *const AllValues;

signals:
    void SectionChosen(const QString &section);

private:
    void applySearch();
    void chooseCurrent();

    const RulesDocument &m_work;
};
