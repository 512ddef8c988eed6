/*
 * Creates a new ClsChangesList with no parent on every call.
 */
#include "ChangesListFactory.h"

#include "ClsChangesList.h"

QObject *ChangesListFactory::createInstance(QWidget *)
{
    return new ClsChangesList;
}
