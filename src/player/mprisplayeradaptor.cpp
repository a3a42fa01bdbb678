/*
 * Publishes the media session on D-Bus as the MPRIS player interface. Property reads and method
 * calls go straight to the handler, with times converted between its milliseconds and the bus's
 * microseconds. In the other direction, handler signals schedule one queued announcement, which
 * compares the present properties with those last announced and sends just the differences. Seeks
 * are reported at once by their own signal. The handler must not be null: the constructor already
 * reads from it.
 */
#include "mprisplayeradaptor.h"

#include "myaudiohandler.h"

#include <QDBusMessage>
#include <QMetaObject>
#include <algorithm>

namespace {
const QString playerInterface = QStringLiteral("org.mpris.MediaPlayer2.Player");
const QString noTrack = QStringLiteral("/org/mpris/MediaPlayer2/TrackList/NoTrack");
constexpr qint64 usPerMs = 1000;
} // namespace

MprisPlayerAdaptor::MprisPlayerAdaptor(QObject *parent, MyAudioHandler *handler,
                                       const QDBusConnection &connection, const QString &objectPath)
    : QDBusAbstractAdaptor(parent), m_handler(handler), m_connection(connection), m_objectPath(objectPath) {
    // The state at construction is the baseline, so the first announcement carries only what has
    // changed since then.
    m_announced = announcedProperties();
    connect(handler, &MyAudioHandler::playbackStateChanged, this, &MprisPlayerAdaptor::scheduleAnnouncement);
    connect(handler, &MyAudioHandler::queueChanged, this, &MprisPlayerAdaptor::scheduleAnnouncement);
    connect(handler, &MyAudioHandler::mediaItemChanged, this, &MprisPlayerAdaptor::scheduleAnnouncement);
    connect(handler, &MyAudioHandler::playerChanged, this, &MprisPlayerAdaptor::scheduleAnnouncement);
    connect(handler, &MyAudioHandler::volumeChanged, this, &MprisPlayerAdaptor::scheduleAnnouncement);
    // Position is not among the announced properties, so this signal is how clients learn of a
    // jump.
    connect(handler, &MyAudioHandler::seeked, this,
            [this](qint64 positionMs) { emit Seeked(positionMs * usPerMs); });
}

// For example, "a_1" gives the last element "ta_5F1", since '_' is byte 5F, and an empty
// identifier gives "t".
QDBusObjectPath MprisPlayerAdaptor::trackPath(const QString &entryId) {
    // Path elements allow only [A-Za-z0-9_]: every other byte, '_' included, becomes _XX, so two
    // identifiers never share a path. The leading letter keeps an empty identifier a valid element.
    QString element = QStringLiteral("t");
    for (const char byte : entryId.toUtf8()) {
        // Where char is signed, bytes above 7F are negative and would give wrong hexadecimal
        // digits without this cast.
        const auto c = static_cast<unsigned char>(byte);
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
            element += QLatin1Char(char(c));
        else
            element += QStringLiteral("_%1").arg(uint(c), 2, 16, QLatin1Char('0')).toUpper();
    }
    return QDBusObjectPath(QStringLiteral("/org/orvina/track/") + element);
}

QString MprisPlayerAdaptor::playbackStatus() const {
    const PlaybackState &state = m_handler->playbackState();
    // An idle player counts as stopped even if the state still says playing.
    if (!m_handler->player() || state.processingState == AudioProcessingState::idle)
        return QStringLiteral("Stopped");
    return state.playing ? QStringLiteral("Playing") : QStringLiteral("Paused");
}

double MprisPlayerAdaptor::rate() const {
    return m_handler->playbackState().speed;
}

// The session cannot change the speed; a client's request is ignored, as the interface allows when
// the minimum and maximum rate say so.
void MprisPlayerAdaptor::setRate(double) {}

QVariantMap MprisPlayerAdaptor::metadata() const {
    const auto &item = m_handler->mediaItem();
    if (!item)
        return {{QStringLiteral("mpris:trackid"), QVariant::fromValue(QDBusObjectPath(noTrack))}};
    // No xesam:url: stream addresses carry the account's credentials.
    QVariantMap map{
        {QStringLiteral("mpris:trackid"), QVariant::fromValue(trackPath(item->id))},
        {QStringLiteral("xesam:title"), item->title},
    };
    if (!item->album.isEmpty())
        map.insert(QStringLiteral("xesam:album"), item->album);
    // MPRIS defines the artist as a list of strings, so the single name is wrapped in one.
    if (!item->artist.isEmpty())
        map.insert(QStringLiteral("xesam:artist"), QStringList{item->artist});
    if (!item->artUri.isEmpty())
        map.insert(QStringLiteral("mpris:artUrl"), item->artUri.toString());
    // The length is left out while it is unknown, as for live streams, instead of announcing a
    // duration of 0.
    if (item->durationMs > 0)
        map.insert(QStringLiteral("mpris:length"), qlonglong(item->durationMs * usPerMs));
    return map;
}

double MprisPlayerAdaptor::volume() const {
    return m_handler->volume() / 100.0;
}

// The bus counts full volume as 1.0 and the handler as 100, so 0.4 becomes 40; a negative request
// is raised to 0.
void MprisPlayerAdaptor::setVolume(double volume) {
    m_handler->setVolume(std::max(0.0, volume) * 100.0);
}

// This is the position last stored in the playback state; no time elapsed since then is added.
qlonglong MprisPlayerAdaptor::position() const {
    return m_handler->playbackState().updatePositionMs * usPerMs;
}

// The range is stretched to hold both 1.0 and the present speed: at 1.5 it runs from 1.0 to 1.5,
// at 0.5 from 0.5 to 1.0.
double MprisPlayerAdaptor::minimumRate() const {
    return std::min(1.0, rate());
}

double MprisPlayerAdaptor::maximumRate() const {
    return std::max(1.0, rate());
}

bool MprisPlayerAdaptor::canGoNext() const {
    return m_handler->canSkipToNext();
}

bool MprisPlayerAdaptor::canGoPrevious() const {
    return m_handler->canSkipToPrevious();
}

// Playing needs an entry to play as well as a player, while pausing asks for the player alone.
bool MprisPlayerAdaptor::canPlay() const {
    return m_handler->player() && m_handler->mediaItem();
}

bool MprisPlayerAdaptor::canPause() const {
    return m_handler->player() != nullptr;
}

bool MprisPlayerAdaptor::canSeek() const {
    return m_handler->canSeek();
}

void MprisPlayerAdaptor::Next() {
    m_handler->skipToNext();
}

void MprisPlayerAdaptor::Previous() {
    m_handler->skipToPrevious();
}

void MprisPlayerAdaptor::Pause() {
    m_handler->pause();
}

void MprisPlayerAdaptor::PlayPause() {
    m_handler->playPause();
}

void MprisPlayerAdaptor::Stop() {
    m_handler->stop();
}

void MprisPlayerAdaptor::Play() {
    m_handler->play();
}

// The offset is relative and may be negative. Division drops the part below a millisecond, so
// -1500 becomes -1.
void MprisPlayerAdaptor::Seek(qlonglong Offset) {
    m_handler->seekBy(Offset / usPerMs);
}

void MprisPlayerAdaptor::SetPosition(const QDBusObjectPath &TrackId, qlonglong Position) {
    // A request for a track that is no longer current is stale.
    const auto &item = m_handler->mediaItem();
    // The current identifier is encoded again and the paths compared, so a path never has to be
    // decoded. The "no track" path cannot match, as it lies outside the prefix used for tracks.
    if (item && TrackId == trackPath(item->id))
        m_handler->seekTo(Position / usPerMs);
}

void MprisPlayerAdaptor::OpenUri(const QString &) {}

// Serves both as baseline and as present state; a property missing from this map is never
// announced as changed.
QVariantMap MprisPlayerAdaptor::announcedProperties() const {
    // Position is left out: clients poll it, and a change for every position report would flood the bus.
    return {
        {QStringLiteral("PlaybackStatus"), playbackStatus()},
        {QStringLiteral("Rate"), rate()},
        {QStringLiteral("Metadata"), metadata()},
        {QStringLiteral("Volume"), volume()},
        {QStringLiteral("MinimumRate"), minimumRate()},
        {QStringLiteral("MaximumRate"), maximumRate()},
        {QStringLiteral("CanGoNext"), canGoNext()},
        {QStringLiteral("CanGoPrevious"), canGoPrevious()},
        {QStringLiteral("CanPlay"), canPlay()},
        {QStringLiteral("CanPause"), canPause()},
        {QStringLiteral("CanSeek"), canSeek()},
    };
}

void MprisPlayerAdaptor::scheduleAnnouncement() {
    // The handler often changes several values in one step; one signal tells them all.
    if (m_announcementPending)
        return;
    m_announcementPending = true;
    // Queued, so it runs from the event loop after the handler's current step has finished and its
    // values agree with each other.
    QMetaObject::invokeMethod(this, &MprisPlayerAdaptor::announceChanges, Qt::QueuedConnection);
}

void MprisPlayerAdaptor::announceChanges() {
    // Cleared before anything is read, so a change arriving from here on schedules a new
    // announcement.
    m_announcementPending = false;
    const QVariantMap current = announcedProperties();
    QVariantMap changed;
    for (auto it = current.cbegin(); it != current.cend(); ++it) {
        // Values are compared, not counted as changed because a signal came: a pause undone before
        // this runs sends nothing.
        if (m_announced.value(it.key()) != it.value())
            changed.insert(it.key(), it.value());
    }
    m_announced = current;
    if (changed.isEmpty())
        return;
    QDBusMessage signal = QDBusMessage::createSignal(
        m_objectPath, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("PropertiesChanged"));
    // The standard signal takes three arguments: the interface, the changed values, and the names
    // of properties invalidated without a value, of which there are none.
    signal << playerInterface << changed << QStringList();
    m_connection.send(signal);
}
