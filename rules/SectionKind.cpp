/*
 * Gives a SectionKind's display name: English when language is exactly "en", German otherwise.
 */
#include "SectionKind.h"

#include <QString>

namespace SectionKinds {

QString displayName(SectionKind kind, QStringView language)
{
    struct Names {
        const char *german;
        const char *english;
    };
    // The table is indexed by the kind's numeric value, so its entries must stay in the order in
    // which SectionKind declares its kinds.
    static constexpr std::array<Names, 10> names{{{"Allgemein", "general"},
                                                  {"Gebäude", "building"},
                                                  {"Fahrzeug", "vehicle"},
                                                  {"Infanterie", "infantry"},
                                                  {"Flugzeug", "aircraft"},
                                                  {"Waffe", "weapon"},
                                                  {"Gefechtskopf", "warhead"},
                                                  {"Projektil", "projectile"},
                                                  {"Tiberium", "Tiberium"},
                                                  {"Gelände", "terrain"}}};
    const Names &name = names[static_cast<std::size_t>(kind)];
    // The literals are read as UTF-8, which the umlauts in the German names need.
    return QString::fromUtf8(language == u"en" ? name.english : name.german);
}

} // namespace SectionKinds
