#pragma once

#include <QList>
#include <QString>

// The units that carry a picture of their own, with the faction and the outline that their
// picture shows.
class UnitCatalog {
public:
    enum class Faction { Gdi, Nod, Shared, Neutral };
    enum class Shape {
        Block,
        PowerPlant,
        Tower,
        Wall,
        Radar,
        Helipad,
        Tracked,
        Wheeled,
        Truck,
        Bike,
        Walker,
        Figure,
        Animal,
        Plane,
        Helicopter,
        Missile
    };
    struct Entry {
        QString id;
        Shape shape;
        Faction faction;
    };

    static QList<Entry> entries();

private:
    static Faction factionOf(const QString &id);
    static Shape shapeOf(const QString &id);
    static bool isBuilding(const QString &id);
    static Shape buildingShape(const QString &id);
    static Shape vehicleShape(const QString &id);
};
