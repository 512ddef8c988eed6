#pragma once

#include <QString>
#include <QStringView>

// A Verses value: one percentage per armour, joined by ",". A part is read without the
// spaces around it; replacing one keeps every other character of the value.
namespace ArmourVerses {

// Part i, trimmed; empty when the value has fewer parts.
QString part(QStringView verses, qsizetype i);

// verses with part i replaced by text (spaces around the old part stay); missing parts
// before it are added empty.
QString withPart(QStringView verses, qsizetype i, QStringView text);

} // namespace ArmourVerses
