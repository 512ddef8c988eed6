/*
 * Tells whether a document has the sections the editor needs: [General] and the list sections of
 * the first four unit kinds, in that order. Each must appear in the index and hold at least one
 * line with "="; the first one that fails gives the message.
 */
#include "RequiredSections.h"

#include "UnitKind.h"

#include <QCoreApplication>
#include <array>

namespace {

using namespace MdlRulesINI;

// Saving writes the general section up to its last key line only.
const std::array<QStringView, 5> Required{{u"General", UnitKinds::All[0].ListSection,
                                           UnitKinds::All[1].ListSection, UnitKinds::All[2].ListSection,
                                           UnitKinds::All[3].ListSection}};

bool hasKeyLine(const OptionalLines &body)
{
    const OptionalLines keys = GetSektionKeys(body);
    // The key list runs up to the last line with "=", so a non-empty list means a key line exists;
    // a missing or empty body gives nothing.
    return keys && !keys->isEmpty();
}

} // namespace

namespace RequiredSections {

QString RefusalReason(const OptionalLines &lines, const SektionIndex &index)
{
    for (QStringView name : Required) {
        const QString section = name.toString();
        if (index.indexOf(section) < 0)
            return QCoreApplication::translate("RequiredSections", "Abschnitt [%1] fehlt.").arg(section);
        if (!hasKeyLine(GetSektion(lines, index, section)))
            return QCoreApplication::translate("RequiredSections",
                                               "Abschnitt [%1] hat keine Zeile mit Schlüssel.")
                .arg(section);
    }
    return {};
}

} // namespace RequiredSections
