#pragma once

#include <QString>

// The provider's fixed Xtream server address: the build setting ORVINA_SERVER_URL, which the
// environment variable of the same name overrides at run time (demos and tests point it elsewhere).
QString providerServerUrl();
