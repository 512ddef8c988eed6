#pragma once

#include "DocumentView.h"
#include "KeyReference.h"
#include "SectionKind.h"

#include <QHash>
#include <QSet>
#include <QString>

// The kinds of the sections of one document, as the game comes to read them: [General]; the units
// of the four lists; what a key of a unit, weapon or projectile names as a weapon, warhead or
// projectile (and the list [Warheads]); the kinds of Tiberium; the terrain types.
class DocumentSectionKinds {
public:
    DocumentSectionKinds(DocumentView document, const KeyReference &reference);

    // The kinds of section name (ignoring case); 0 for a section no kind reads.
    SectionKindSet Of(QStringView name) const;
    // The sections of one or more kinds, each once, in the document's order.
    const QStringList &Sections() const { return m_sections; }
    // True when a section of kind holds key (ignoring case).
    bool Uses(SectionKind kind, QStringView key) const;

private:
    void add(const QString &name, SectionKind kind);
    void addListed(QStringView list, SectionKind kind);
    void addNamedBy(const QString &section, SectionKindSet kinds);

    DocumentView m_document;
    const KeyReference &m_reference;
    QHash<QString, SectionKindSet> m_kinds; // upper-cased name -> kinds
    QStringList m_sections;
    QSet<QString> m_usedKeys; // "<kind number>:<upper-cased key>"
};
