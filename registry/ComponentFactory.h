#pragma once

#include <QtPlugin>

class QObject;
class QWidget;

// The root object of every component plugin: creates instances of its class.
// A control is created as a child widget of parent; other objects get no parent.
class ComponentFactory {
public:
    virtual ~ComponentFactory() = default;
    virtual QObject *createInstance(QWidget *parent) = 0;
};

#define ComponentFactory_iid "org.quorvath.ComponentFactory/1.0"
Q_DECLARE_INTERFACE(ComponentFactory, ComponentFactory_iid)
