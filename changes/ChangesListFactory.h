#pragma once

#include "ComponentFactory.h"

#include <QObject>

// Root object of the Tamblor plugin: creates change lists for the registry.
class ChangesListFactory : public QObject, public ComponentFactory {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID ComponentFactory_iid FILE "tamblor.json")
    Q_INTERFACES(ComponentFactory)

public:
    // A change list is no control, so it gets no parent.
    QObject *createInstance(QWidget *parent) override;
};
