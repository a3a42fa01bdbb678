#pragma once

#include <QHash>
#include <QJsonObject>
#include <QSet>
#include <QString>
#include <QStringList>

// The faults a test can switch on, per request key: the player_api action ("account" for the
// account request), or "live", "movie", "series", "hls", "images" for the other addresses.
// The same option names work on the command line (--fail-action A=404) and on the control
// address (/__control?fail-action=A=404).
class FaultSwitches {
public:
    struct Fault {
        int status = 0; // 0: answer normally
        int delayMs = 0;
        bool truncate = false;
        bool malformed = false;
        bool drop = false;
        bool silent = false;
    };

    static const QStringList &optionNames();

    // Applies one option; returns an error text, or an empty text when the option was understood.
    QString apply(const QString &option, const QString &value);
    void reset();
    Fault faultFor(const QString &key) const;
    QJsonObject toJson() const;

private:
    QHash<QString, int> m_status;
    QHash<QString, int> m_delayMs;
    int m_globalDelayMs = 0;
    QSet<QString> m_truncate;
    QSet<QString> m_malformed;
    QSet<QString> m_drop;
    QSet<QString> m_silent;
    bool m_silentEverywhere = false;
};
