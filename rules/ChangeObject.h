#pragma once

#include <QString>
#include <QStringView>

// The change list's object of a section that has an id and maybe a name (a unit, a weapon, a
// warhead): "Name (ID)", or the id alone without a name, so that two objects never merge.
namespace ChangeObject {

QString Named(const QString &name, const QString &id);

// The id of an object that Named made; the whole text when it holds no "(ID)" at its end.
QString IdOf(const QString &object);

} // namespace ChangeObject
