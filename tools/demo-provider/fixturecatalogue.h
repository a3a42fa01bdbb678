#pragma once

#include "catalogue.h"

#include <QHash>
#include <QJsonObject>
#include <QStringList>

// Serves the answers saved from a real panel, a folder laid out as auth.json and
// get_<action>.json. Series and film details come from get_series_info-<id>.json and
// get_vod_info-<id>.json when present, else they are made up from the listing row (series get
// generated seasons and episodes), else they take the shape panels use for unknown identifiers.
class FixtureCatalogue : public Catalogue {
public:
    FixtureCatalogue(const QString &folder, std::uint64_t seed, std::string imageBase);

    // Empty when the folder was read; a list that does not parse is only a warning, since a
    // broken answer is a legitimate thing to serve.
    QString error() const { return m_error; }
    QStringList warnings() const { return m_warnings; }

    QByteArray listAnswer(const QString &action) const override;
    QByteArray accountAnswer() const override { return m_account; }
    QByteArray seriesInfo(const QString &seriesId) const override;
    QByteArray vodInfo(const QString &vodId) const override;
    QString imageTitle(const QString &kind, qint64 id) const override;
    int archiveDays(qint64 streamId) const override;

private:
    QByteArray readOptional(const QString &name) const;
    void indexRows(const QByteArray &list, const char *idKey, QHash<QString, QJsonObject> &into);

    QString m_folder;
    std::uint64_t m_seed;
    std::string m_imageBase;
    QByteArray m_account;
    QHash<QString, QByteArray> m_lists;
    QHash<QString, QJsonObject> m_seriesRows;
    QHash<QString, QJsonObject> m_filmRows;
    QHash<qint64, int> m_archiveDays; // of every listed live stream, 0 without archive
    QString m_error;
    QStringList m_warnings;
};
