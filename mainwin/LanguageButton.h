#pragma once

#include "LanguageChoice.h"

#include <QToolButton>

class QActionGroup;

// "Sprache" beside the toolbar: a menu of the interface's languages, each named in its own
// language. The choice is remembered and applies from the next start on.
class LanguageButton : public QToolButton {
    Q_OBJECT

public:
    explicit LanguageButton(QWidget *parent = nullptr);

private:
    void addLanguage(QActionGroup *group, const QString &name, LanguageChoice::Language language);
    void choose(LanguageChoice::Language language);
};
