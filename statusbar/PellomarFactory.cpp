/*
 * Makes each requested status bar as a new child of the given parent.
 */
#include "PellomarFactory.h"

#include "BrixtalStatusBar.h"

QObject *PellomarFactory::createInstance(QWidget *parent)
{
    return new BrixtalStatusBar(parent);
}
