/*
 * Answers the player's store reads from public fields that a test fills in first. Each read raises
 * its own counter, so a test can choose the data or the failure and then check how often the store
 * was asked.
 */
#pragma once

#include "player/playbackstore.h"

#include <QHash>
#include <QList>
#include <stdexcept>

// A store that answers from memory and counts what it was asked, as the database would be.
class FakePlaybackStore : public PlaybackStore {
public:
    QHash<QString, QList<ContentItem>> channelsByCategory;
    QHash<QString, qint64> storedPositions;
    bool positionsFail = false;
    int channelReads = 0;
    int positionReads = 0;
    QString zone;
    int zoneReads = 0;

    QCoro::Task<QList<ContentItem>> liveChannels(const Playlist &, const QString &categoryId) override {
        ++channelReads;
        co_return channelsByCategory.value(categoryId);
    }
    QCoro::Task<QHash<QString, qint64>> positions(const QString &, const QStringList &keys) override {
        ++positionReads;
        if (positionsFail)
            throw std::runtime_error("database is locked");
        // A key without a stored position is left out of the answer, not given a zero.
        QHash<QString, qint64> out;
        for (const QString &key : keys)
            if (storedPositions.contains(key))
                out.insert(key, storedPositions.value(key));
        co_return out;
    }
    QCoro::Task<QString> panelTimeZone(const QString &) override {
        ++zoneReads;
        co_return zone;
    }
};
