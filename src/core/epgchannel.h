#pragma once

#include <QString>

// A channel of a guide: its id (free text), the display name in the wanted language, and its icon.
struct EpgChannel {
    QString id;
    QString displayName;
    QString icon;
};
