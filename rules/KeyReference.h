#pragma once

#include "KeyInfo.h"
#include "SectionKind.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>

// The keys the game reads in each kind of section, with their types and descriptions, read from
// the reference's text format (see resources/keys/keys.txt). A later line for the same key of a
// kind replaces the earlier one, so a user's file can add and correct keys.
class KeyReference {
public:
    // Adds the keys of text; answers the lines it could not read, each "Zeile N: why".
    QStringList Add(QStringView text);

    // The key's entry for kind (ignoring case; a prefix key answers every key beginning so), or
    // nothing.
    const KeyInfo *Find(SectionKind kind, QStringView key) const;
    // The first entry for key among kinds, in the kinds' order, or nothing.
    const KeyInfo *Find(SectionKindSet kinds, QStringView key) const;
    // Every key of kind in the order the reference gives them (prefix keys without their "*").
    QStringList Keys(SectionKind kind) const;
    // The known key of one of kinds that is nearest to key in spelling, or empty when none is
    // close enough to be meant.
    QString Nearest(SectionKindSet kinds, QStringView key) const;

    // The reference that comes with the program, and the user's file beside the settings, read once.
    static const KeyReference &Shared();
    // <settings folder>/keys.txt: the user's own keys, in the same format.
    static QString UserFilePath();

private:
    struct KindKeys {
        QList<KeyInfo> Entries;
        QHash<QString, qsizetype> ByUpperKey; // exact keys only
    };

    void put(SectionKindSet kinds, const KeyInfo &info);

    std::array<KindKeys, SectionKinds::All.size()> m_kinds;
};
