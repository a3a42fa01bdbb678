/*
 * Reads the environment at each call; a variable set to empty text still wins.
 */
#include "providerserver.h"

#include <QtGlobal>

QString providerServerUrl() {
    if (qEnvironmentVariableIsSet("ORVINA_SERVER_URL"))
        return qEnvironmentVariable("ORVINA_SERVER_URL");
    return QStringLiteral(ORVINA_SERVER_URL);
}
