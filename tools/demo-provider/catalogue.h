#pragma once

#include <QByteArray>
#include <QString>

// What the provider serves on player_api.php, apart from the account and the faults.
class Catalogue {
public:
    virtual ~Catalogue() = default;

    // The bytes of a list action (the three category lists and the three stream lists), built once;
    // a null array for any other action.
    virtual QByteArray listAnswer(const QString &action) const = 0;
    // The stored account answer, or a null array when the provider should describe its own account.
    virtual QByteArray accountAnswer() const { return {}; }
    virtual QByteArray seriesInfo(const QString &seriesId) const = 0;
    virtual QByteArray vodInfo(const QString &vodId) const = 0;
    // The programme guide (XMLTV) of the live channels that have a guide id, around the given time.
    virtual QByteArray xmltv(qint64 now) const;
    // The text drawn on a poster of /images/<kind>/<id>.
    virtual QString imageTitle(const QString &kind, qint64 id) const = 0;

    static bool isListAction(const QString &action);
};
