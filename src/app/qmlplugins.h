#pragma once

#include <QtQml/qqmlextensionplugin.h>

// The QML modules are static libraries; their plugins must be imported by the executable.
Q_IMPORT_QML_PLUGIN(Orvina_CorePlugin)
Q_IMPORT_QML_PLUGIN(Orvina_AppPlugin)
Q_IMPORT_QML_PLUGIN(Orvina_PlaylistsPlugin)
Q_IMPORT_QML_PLUGIN(Orvina_XtreamPlugin)
Q_IMPORT_QML_PLUGIN(Orvina_M3uPlugin)
Q_IMPORT_QML_PLUGIN(Orvina_BrowsePlugin)
Q_IMPORT_QML_PLUGIN(Orvina_SettingsPlugin)
Q_IMPORT_QML_PLUGIN(Orvina_PlayerPlugin)
Q_IMPORT_QML_PLUGIN(Orvina_LibraryPlugin)
Q_IMPORT_QML_PLUGIN(Orvina_GuidePlugin)
Q_IMPORT_QML_PLUGIN(OrvinaPlugin)
