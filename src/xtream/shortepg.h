#pragma once

#include "core/epgprogramme.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

// The programmes of one channel from an Xtream `get_short_epg` answer:
// {"epg_listings":[{"title": base64, "description": base64, "start_timestamp": 1741010222,
// "stop_timestamp": "1741012393", "start": "2025-03-03 13:57:02", "end": ..., "stop": ...}, ...]}.
//
// Tolerant like the catalogue readers: an entry without a readable start is skipped, a field of the
// wrong type counts as missing, and nothing here throws. Every programme gets `channelId`; the result
// is in start order.
//
// An answer that is not JSON or not of that shape gives an empty list and, when `error` is given, a
// short reason in it; a well-formed answer leaves `error` empty, so "no programmes" and "bad answer"
// can be told apart.
QList<EpgProgramme> shortEpgFromJson(const QByteArray &answer, const QString &channelId,
                                     QString *error = nullptr);

// A time field of a listing as epoch seconds: a number, a numeric text, or "YYYY-MM-DD HH:MM:SS".
// Panels write that text in their own zone without naming it; it is read as UTC, as in every capture
// we could check against its epoch fields. None for anything else, and for 0 or below, which panels
// send for "unknown".
std::optional<qint64> shortEpgTime(QStringView text);

// A base64 field as its UTF-8 text; the text itself when it is not base64 of valid UTF-8 (some
// panels send plain titles).
QString shortEpgText(QStringView field);
