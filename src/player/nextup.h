#pragma once

#include "core/contentitem.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>

// What plays after the current item once it ends: in its last seconds a countdown names the next
// entry of the queue, which the viewer can start at once or cancel; at the end it starts by itself.
// Which kinds continue by themselves is the viewer's setting: episodes (the default), episodes and
// films, or nothing.
class NextUp : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The countdown belongs to its player controller")
    Q_PROPERTY(bool active READ active NOTIFY changed)
    Q_PROPERTY(int secondsLeft READ secondsLeft NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString imagePath READ imagePath NOTIFY changed)
    Q_PROPERTY(bool episode READ episode NOTIFY changed)

public:
    enum class Policy { off, episodes, all };
    static constexpr qint64 kLeadMs = 20000;

    explicit NextUp(QObject *parent = nullptr) : QObject(parent) {}

    // "off", "episodes" or "all", as stored; anything else is the default.
    static Policy policyFromText(const QString &text);
    static QString policyText(Policy policy);

    // A new item plays: what would follow it (nothing at the end of the queue) and its kind.
    void reset(ContentType currentType, const std::optional<ContentItem> &next, Policy policy);
    // Each position report of the current item.
    void update(qint64 positionMs, qint64 durationMs);
    // The current item reached its end.
    void completed();

    Q_INVOKABLE void playNow();
    Q_INVOKABLE void cancel();

    bool active() const { return m_active; }
    int secondsLeft() const { return m_secondsLeft; }
    QString title() const { return m_next ? m_next->name() : QString(); }
    QString imagePath() const { return m_next ? m_next->imagePath() : QString(); }
    bool episode() const { return m_next && m_next->contentType() == ContentType::series; }
    bool allowed() const { return m_allowed && m_next && !m_cancelled; }

signals:
    void changed();
    // Start the next entry now.
    void advanceRequested();

private:
    void setShown(bool active, int secondsLeft);

    std::optional<ContentItem> m_next;
    bool m_allowed = false;
    bool m_cancelled = false;
    bool m_active = false;
    int m_secondsLeft = 0;
};
