/*
 * Provides the defaults for a catalogue with neither guide nor archive: an empty XMLTV document,
 * an empty listing and -1 archive days for whatever stream is asked.
 */
#include "catalogue.h"

#include <QStringList>

// DemoProvider::playerApi() calls listAnswer() only for names found here.
bool Catalogue::isListAction(const QString &action) {
    static const QStringList actions{"get_live_categories", "get_vod_categories", "get_series_categories",
                                     "get_live_streams",    "get_vod_streams",    "get_series"};
    return actions.contains(action);
}

void Catalogue::writeXmltv(qint64, const GuideSink &write) const {
    write(QByteArrayLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<tv generator-info-name=\"orvina-demo-provider\"/>\n"));
}

QByteArray Catalogue::shortEpg(const QString &, int, qint64) const {
    return QByteArrayLiteral(R"({"epg_listings":[]})");
}

int Catalogue::archiveDays(qint64) const {
    return -1;
}
