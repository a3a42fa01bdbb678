/*
 * Attaches the adaptor to its parent, the object exported on the bus.
 */
#include "mprisrootadaptor.h"

MprisRootAdaptor::MprisRootAdaptor(QObject *parent) : QDBusAbstractAdaptor(parent) {}
