/*
 * Builds a tool button whose menu offers the interface languages as checkable actions in an
 * exclusive group, with the one in effect checked. Choosing an action stores that language through
 * LanguageChoice and shows a message saying when it applies.
 */
#include "LanguageButton.h"

#include "MessageBox.h"

#include <QActionGroup>
#include <QMenu>

LanguageButton::LanguageButton(QWidget *parent) : QToolButton(parent)
{
    setObjectName(QStringLiteral("LanguageButton"));
    setText(tr("Sprache"));
    setToolTip(tr("Die Sprache der Oberfläche"));
    setPopupMode(QToolButton::InstantPopup);
    setAutoRaise(true);
    setMenu(new QMenu(this));
    // An action group is exclusive by default, so checking one language unchecks the other.
    auto *group = new QActionGroup(this);
    addLanguage(group, QStringLiteral("Deutsch"), LanguageChoice::Language::German);
    addLanguage(group, QStringLiteral("English"), LanguageChoice::Language::English);
}

void LanguageButton::addLanguage(QActionGroup *group, const QString &name, LanguageChoice::Language language)
{
    QAction *action = menu()->addAction(name);
    action->setCheckable(true);
    // The remembered choice wins over the running language, so a choice made earlier in this
    // session stays checked even before the next start.
    action->setChecked(LanguageChoice::remembered().value_or(LanguageChoice::current()) == language);
    group->addAction(action);
    connect(action, &QAction::triggered, this, [this, language] { choose(language); });
}

// The windows are built in one language; the other one shows after a new start.
void LanguageButton::choose(LanguageChoice::Language language)
{
    LanguageChoice::remember(language);
    // Choosing the running language only confirms that it stays; choosing another one says it
    // applies from the next start.
    MessageBox::show(window(), MessageBox::Information,
                     language == LanguageChoice::current()
                         ? tr("Diese Sprache gilt auch bei den nächsten Starts.")
                         : tr("Die gewählte Sprache gilt ab dem nächsten Start von Zindelkor."));
}
