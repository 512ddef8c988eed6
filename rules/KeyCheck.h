#pragma once

#include "DocumentSectionKinds.h"
#include "KeyReference.h"
#include "RulesFinding.h"

#include <QList>

// Checks every key of every section that a kind reads against the key reference: a key the game
// does not read there (a "Hinweis" naming the nearest known key, unless the defaults use that key
// in a section of that kind), a value that is not of its key's type, and a name that names no
// section of the kind it must. Keys with a check of their own in RulesCheck are left to it. A
// value that the default rules hold for the key is the game's own and never of a wrong type.
class KeyCheck {
public:
    static QList<RulesFinding> Run(DocumentView document, const DocumentView *defaults,
                                   const KeyReference &reference = KeyReference::Shared());

private:
    KeyCheck(DocumentView document, const DocumentView *defaults, const KeyReference &reference);

    void checkSection(const QString &section, SectionKindSet kinds);
    void checkUnknown(const QString &section, SectionKindSet kinds, const QString &key, const QString &value);
    void checkValue(const QString &section, const KeyInfo &info, const QString &key, const QString &value);
    void checkNames(const QString &section, const KeyInfo &info, const QString &key, const QString &value);
    // Why value is not of the type of info, or empty when it is.
    QString typeFault(const KeyInfo &info, QStringView value) const;
    bool usedByDefaults(SectionKindSet kinds, QStringView key) const;
    // Whether value is what the default rules give key in section, as the game reads both.
    bool heldByDefaults(const QString &section, const QString &key, const QString &value) const;
    void add(const QString &section, SectionKindSet kinds, const QString &key, const QString &value,
             const QString &reason, RulesFinding::Severity level);

    DocumentView m_document;
    const KeyReference &m_reference;
    DocumentSectionKinds m_kinds;
    std::optional<DocumentView> m_defaults;
    std::optional<DocumentSectionKinds> m_defaultKinds;
    QList<RulesFinding> m_findings;
};
