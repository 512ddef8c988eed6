#pragma once

#include "ComponentFactory.h"

#include <QObject>

// Root object of the Pellomar plugin: places status bars for the registry.
class PellomarFactory : public QObject, public ComponentFactory {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID ComponentFactory_iid FILE "pellomar.json")
    Q_INTERFACES(ComponentFactory)

public:
    QObject *createInstance(QWidget *parent) override;
};
