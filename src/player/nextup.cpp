/*
 * Decides whether the next entry may follow the current one and when its countdown shows. reset()
 * settles the permission for each new item, update() turns position reports into whole seconds,
 * and completed() or playNow() request the change by signal, leaving the actual start to the
 * receiver.
 */
#include "nextup.h"

NextUp::Policy NextUp::policyFromText(const QString &text) {
    if (text == QLatin1String("off"))
        return Policy::off;
    if (text == QLatin1String("all"))
        return Policy::all;
    return Policy::episodes;
}

QString NextUp::policyText(Policy policy) {
    switch (policy) {
    case Policy::off:
        return QStringLiteral("off");
    case Policy::all:
        return QStringLiteral("all");
    case Policy::episodes:
        break;
    }
    return QStringLiteral("episodes");
}

void NextUp::reset(ContentType currentType, const std::optional<ContentItem> &next, Policy policy) {
    m_next = next;
    m_allowed = currentType != ContentType::liveStream &&
                (policy == Policy::all || (policy == Policy::episodes && currentType == ContentType::series));
    m_cancelled = false;
    setShown(false, 0);
}

void NextUp::update(qint64 positionMs, qint64 durationMs) {
    const qint64 left = durationMs - positionMs;
    if (!allowed() || durationMs <= 0 || left > kLeadMs || left < 0) {
        setShown(false, 0);
        return;
    }
    // Rounds up, so 19001 ms shows 20 and the last millisecond still shows 1.
    setShown(true, int((left + 999) / 1000));
}

void NextUp::completed() {
    if (!allowed())
        return;
    setShown(false, 0);
    emit advanceRequested();
}

// Needs only a next entry: neither the policy nor an earlier cancel() holds back an explicit
// request.
void NextUp::playNow() {
    if (!m_next)
        return;
    setShown(false, 0);
    emit advanceRequested();
}

void NextUp::cancel() {
    // Lasts until the next reset(), so later position reports cannot bring the countdown back and
    // completed() does not advance.
    m_cancelled = true;
    setShown(false, 0);
}

void NextUp::setShown(bool active, int secondsLeft) {
    if (active == m_active && secondsLeft == m_secondsLeft)
        return;
    m_active = active;
    m_secondsLeft = secondsLeft;
    emit changed();
}
