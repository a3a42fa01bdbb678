/*
 * Pulls channels and programmes out of an XMLTV document in one forward pass. readFile opens the
 * file, puts a GzipDevice in between when the first two bytes call for it, and passes the device
 * to read, which walks the elements, builds one record at a time and gives it to the sinks.
 * parseTime and episodeFromXmltvNs turn attribute and element text into the values of a record.
 * Nothing is kept between calls except the options, so counts and known channel ids belong to one
 * read.
 */
#include "xmltvreader.h"

#include "gzipdevice.h"

#include <QFile>
#include <QSet>
#include <QXmlStreamReader>

namespace {
// Picks the text of the wanted language among an element's variants, else the first one seen.
struct LanguageText {
    QString text;
    bool preferred = false;
    // The first text that is not empty stands until one in the wanted language replaces it and
    // locks the choice. With "de" wanted, "News" (en) then "Nachrichten" (de) gives "Nachrichten",
    // and a later "de" text is ignored. An empty wanted never matches, so the first text stays.
    void offer(const QString &value, QStringView lang, const QString &wanted) {
        if (preferred)
            return;
        const bool matches = !wanted.isEmpty() && lang.compare(wanted, Qt::CaseInsensitive) == 0;
        if (text.isEmpty() || matches) {
            text = value;
            preferred = matches;
        }
    }
};

// Only ever sets *ok to false, so one flag can collect the outcome of several calls. The caller
// must make sure that from + count lies inside text.
int digits(QStringView text, qsizetype from, qsizetype count, bool *ok) {
    int value = 0;
    for (qsizetype i = from; i < from + count; ++i) {
        const QChar c = text[i];
        // isDigit also accepts digits of other scripts, which the subtraction below would turn
        // into wrong values.
        if (!c.isDigit() || c.unicode() > '9') {
            *ok = false;
            return 0;
        }
        value = value * 10 + (c.unicode() - '0');
    }
    return value;
}

constexpr qint64 kDay = 24 * 3600;
} // namespace

XmltvReader::XmltvReader() = default;
XmltvReader::XmltvReader(Options options) : m_options(std::move(options)) {}

std::optional<qint64> XmltvReader::parseTime(QStringView text, const QTimeZone &zone) {
    text = text.trimmed();
    qsizetype n = 0;
    while (n < text.size() && text[n].isDigit() && text[n].unicode() <= '9')
        ++n;
    // The count of leading digits decides the precision: 8 for a date, then 10, 12 or 14 with
    // hours, minutes and seconds. Parts left out become 0.
    if (n != 8 && n != 10 && n != 12 && n != 14)
        return std::nullopt;
    bool ok = true;
    const int year = digits(text, 0, 4, &ok), month = digits(text, 4, 2, &ok), day = digits(text, 6, 2, &ok);
    const int hour = n >= 10 ? digits(text, 8, 2, &ok) : 0;
    const int minute = n >= 12 ? digits(text, 10, 2, &ok) : 0;
    const int second = n >= 14 ? digits(text, 12, 2, &ok) : 0;
    const QDate date(year, month, day);
    const QTime time(hour, minute, second);
    if (!ok || !date.isValid() || !time.isValid())
        return std::nullopt;
    const QStringView rest = text.mid(n).trimmed();
    if (rest.size() == 5 && (rest[0] == u'+' || rest[0] == u'-')) {
        const int offsetHours = digits(rest, 1, 2, &ok), offsetMinutes = digits(rest, 3, 2, &ok);
        if (ok) {
            // The offset is taken off to get UTC: 12:00 at +0130 gives 5,400 seconds and so 10:30
            // UTC, while -0500 gives -18,000 and so 17:00 UTC.
            const qint64 offset = (offsetHours * 60 + offsetMinutes) * 60 * (rest[0] == u'-' ? -1 : 1);
            return QDateTime(date, time, Qt::UTC).toSecsSinceEpoch() - offset;
        }
    }
    // No offset, or a zone name such as BST that no rule defines: the documented default zone.
    return QDateTime(date, time, zone).toSecsSinceEpoch();
}

QString XmltvReader::episodeFromXmltvNs(QStringView text) {
    const auto parts = text.split(u'.');
    const auto number = [&](int index) -> std::optional<int> {
        if (index >= parts.size())
            return std::nullopt;
        // A part may be "number/total"; just the number counts. An empty part fails toInt, so " .
        // 4 . " has no season and gives "E5".
        const QStringView part = parts[index].trimmed().split(u'/').first().trimmed();
        bool ok = false;
        const int value = part.toInt(&ok);
        return ok && value >= 0 ? std::optional<int>(value + 1) : std::nullopt;
    };
    const auto season = number(0), episode = number(1);
    if (season && episode)
        return QStringLiteral("S%1 E%2").arg(*season).arg(*episode);
    if (episode)
        return QStringLiteral("E%1").arg(*episode);
    if (season)
        return QStringLiteral("S%1").arg(*season);
    return {};
}

XmltvReader::Result XmltvReader::read(QIODevice &device, const ChannelSink &onChannel,
                                      const ProgrammeSink &onProgramme, const Progress &onProgress) const {
    Result result;
    QXmlStreamReader xml(&device);
    // Lives for one call: a channel declared again in another file reaches the sink again.
    QSet<QString> channelIds;
    qint64 lastReported = 0;
    const QString &wanted = m_options.language;

    // The text of the current element, its children's texts joined (entities and CDATA resolved).
    const auto elementText = [&xml] {
        // Leaves the reader on the element's end tag, so attributes have to be read before this is
        // called.
        return xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
    };

    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        // A view into the reader's data, so it is compared before the reader moves on.
        const QStringView name = xml.name();
        if (name == u"channel") {
            EpgChannel channel;
            channel.id = xml.attributes().value(QLatin1String("id")).toString();
            LanguageText displayName;
            while (xml.readNextStartElement()) {
                if (xml.name() == u"display-name") {
                    const QString lang = xml.attributes().value(QLatin1String("lang")).toString();
                    displayName.offer(elementText(), lang, wanted);
                } else if (xml.name() == u"icon") {
                    if (channel.icon.isEmpty())
                        channel.icon = xml.attributes().value(QLatin1String("src")).toString();
                    // Moves past the element's content so that the next readNextStartElement finds
                    // a sibling, not a child.
                    xml.skipCurrentElement();
                } else {
                    xml.skipCurrentElement();
                }
            }
            channel.displayName = displayName.text;
            // A guide may declare a channel more than once: the first declaration counts.
            if (!channel.id.isEmpty() && !channelIds.contains(channel.id)) {
                channelIds.insert(channel.id);
                ++result.channels;
                if (onChannel)
                    onChannel(channel);
            }
        } else if (name == u"programme") {
            EpgProgramme programme;
            const QXmlStreamAttributes attributes = xml.attributes();
            programme.channelId = attributes.value(QLatin1String("channel")).toString();
            // A start that cannot be parsed drops the programme below; a missing or bad stop just
            // leaves its end open.
            const auto start =
                parseTime(attributes.value(QLatin1String("start")), m_options.zoneWithoutOffset);
            auto stop = parseTime(attributes.value(QLatin1String("stop")), m_options.zoneWithoutOffset);
            LanguageText title, subTitle, description;
            QString onscreen, xmltvNs;
            while (xml.readNextStartElement()) {
                const QStringView child = xml.name();
                const QString lang = xml.attributes().value(QLatin1String("lang")).toString();
                if (child == u"title") {
                    title.offer(elementText(), lang, wanted);
                } else if (child == u"sub-title") {
                    subTitle.offer(elementText(), lang, wanted);
                } else if (child == u"desc") {
                    description.offer(elementText(), lang, wanted);
                } else if (child == u"category") {
                    const QString category = elementText();
                    if (!category.isEmpty() && !programme.categories.contains(category))
                        programme.categories << category;
                } else if (child == u"episode-num") {
                    const QString system = xml.attributes().value(QLatin1String("system")).toString();
                    const QString text = elementText();
                    // Each of the two numbering systems keeps its first text that is not empty.
                    if (system == u"onscreen" && onscreen.isEmpty())
                        onscreen = text;
                    else if (system == u"xmltv_ns" && xmltvNs.isEmpty())
                        xmltvNs = text;
                } else {
                    xml.skipCurrentElement();
                }
            }
            if (programme.channelId.isEmpty() || !start) {
                ++result.skipped;
                continue;
            }
            programme.start = *start;
            // A stop on the start's date but before it crosses midnight; anything else not after the
            // start is no stop at all.
            if (stop && *stop <= *start && *stop + kDay > *start)
                *stop += kDay;
            // A start of 23:30 with a stop of 00:15 on the same date lies 83,700 seconds back,
            // less than a day, so it has become 00:15 of the next day. A stop two days back was
            // left as it is, fails this test and leaves programme.stop unset.
            if (stop && *stop > *start)
                programme.stop = stop;
            programme.title = title.text;
            programme.subTitle = subTitle.text;
            programme.description = description.text;
            programme.episode = !onscreen.isEmpty() ? onscreen : episodeFromXmltvNs(xmltvNs);
            ++result.programmes;
            if (onProgramme)
                onProgramme(programme);
        }
        // characterOffset merely spaces the reports about a million characters apart. The value
        // handed over is the device's position, which is 0 for a sequential device, so readFile
        // replaces it for gzip.
        if (onProgress && xml.characterOffset() - lastReported > (1 << 20)) {
            lastReported = xml.characterOffset();
            onProgress(device.pos());
        }
    }
    result.complete = !xml.hasError();
    if (xml.hasError()) {
        result.error =
            xml.error() == QXmlStreamReader::PrematureEndOfDocumentError
                ? QStringLiteral("The guide ends early (line %1): it was cut off").arg(xml.lineNumber())
                : QStringLiteral("The guide is not valid XML at line %1: %2")
                      .arg(xml.lineNumber())
                      .arg(xml.errorString());
    }
    return result;
}

XmltvReader::Result XmltvReader::readFile(const QString &path, const ChannelSink &onChannel,
                                          const ProgrammeSink &onProgramme,
                                          const Progress &onProgress) const {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        Result failed;
        failed.error = QStringLiteral("Cannot open the guide %1: %2").arg(path, file.errorString());
        return failed;
    }
    // peek leaves the position at the start, so read still sees these two bytes.
    if (!GzipDevice::hasGzipSignature(file.peek(2)))
        return read(file, onChannel, onProgramme, onProgress);
    GzipDevice inflated(&file);
    inflated.open(QIODevice::ReadOnly);
    Result result =
        read(inflated, onChannel, onProgramme,
             onProgress ? Progress([&](qint64) { onProgress(inflated.compressedPosition()); }) : Progress());
    // A cut archive can show up as an XML error too; the gzip message replaces it because it names
    // the cause. The counts and the records already handed over stand.
    if (inflated.isTruncated()) {
        result.complete = false;
        result.error = inflated.errorString();
    }
    return result;
}
