#pragma once

#include <QtQml/qqmlextensionplugin.h>

// The QML modules are static libraries; their plugins must be imported by the executable.
Q_IMPORT_QML_PLUGIN(Orvina_CorePlugin)
Q_IMPORT_QML_PLUGIN(Orvina_AppPlugin)
Q_IMPORT_QML_PLUGIN(OrvinaPlugin)
