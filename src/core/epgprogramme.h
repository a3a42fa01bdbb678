#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// A programme of a guide, times in seconds since the epoch (UTC).
struct EpgProgramme {
    QString channelId;
    qint64 start = 0;
    std::optional<qint64> stop; // none when missing or not after the start
    QString title;
    QString subTitle;
    QString description;
    QStringList categories;
    QString episode; // as shown ("S19 E6"), from onscreen or xmltv_ns numbering
};
