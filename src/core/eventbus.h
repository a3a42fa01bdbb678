#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

// What a subscription holds; shared between the bus and the handle that cancels it.
struct EventBusListener {
    QString event;
    std::function<void(const QVariant &)> deliver;
    bool active = true;
};

// Cancels its subscription when it goes, or earlier through cancel(). Move-only.
class EventSubscription {
public:
    EventSubscription() = default;
    explicit EventSubscription(std::shared_ptr<EventBusListener> listener) : m_listener(std::move(listener)) {}
    EventSubscription(EventSubscription &&) noexcept = default;
    EventSubscription &operator=(EventSubscription &&other) noexcept {
        if (this != &other) {
            cancel();
            m_listener = std::move(other.m_listener);
        }
        return *this;
    }
    EventSubscription(const EventSubscription &) = delete;
    EventSubscription &operator=(const EventSubscription &) = delete;
    ~EventSubscription() { cancel(); }

    void cancel() {
        if (m_listener)
            m_listener->active = false;
        m_listener.reset();
    }
    bool isActive() const { return m_listener && m_listener->active; }

private:
    std::shared_ptr<EventBusListener> m_listener;
};

// The process-wide publish/subscribe channel between the player and the pieces laid over it.
// Delivery happens after emitEvent returns, on the interface thread, in emission order, and only to
// the subscriptions that exist at delivery time: nothing is stored or replayed.
class EventBus : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static EventBus &instance();
    static EventBus *create(class QQmlEngine *, class QJSEngine *);

    // ("emit" is a Qt keyword, hence the longer name.)
    Q_INVOKABLE void emitEvent(const QString &event, const QVariant &data = {});

    // Payloads of every later event with exactly this name, as T; a payload of another type reaches
    // onError with a message instead. T = QVariant takes any payload.
    template <typename T>
    EventSubscription on(const QString &event, std::function<void(const T &)> onData,
                         std::function<void(const QString &)> onError = {}) {
        auto deliver = [event, onData = std::move(onData), onError = std::move(onError)](const QVariant &data) {
            if constexpr (std::is_same_v<T, QVariant>) {
                onData(data);
            } else {
                if (const auto value = payloadAs<T>(data)) {
                    onData(*value);
                } else if (onError) {
                    onError(QStringLiteral("Event %1 carries %2, not %3")
                                .arg(event, QString::fromLatin1(data.metaType().name() ? data.metaType().name()
                                                                                       : "nothing"),
                                     QString::fromLatin1(QMetaType::fromType<T>().name())));
                }
            }
        };
        return subscribe(event, std::move(deliver));
    }

private:
    explicit EventBus(QObject *parent = nullptr) : QObject(parent) {}
    EventSubscription subscribe(const QString &event, std::function<void(const QVariant &)> deliver);
    void deliverPending();

    template <typename T> static std::optional<T> payloadAs(const QVariant &data) {
        if (data.metaType() == QMetaType::fromType<T>())
            return data.value<T>();
        // Numbers from QML arrive as int or double; an integral value is still an integer.
        if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
            const int id = data.metaType().id();
            if (id == QMetaType::Int || id == QMetaType::LongLong || id == QMetaType::UInt ||
                id == QMetaType::ULongLong || id == QMetaType::Double) {
                const double v = data.toDouble();
                if (v == double(T(v)))
                    return T(v);
            }
        }
        return std::nullopt;
    }

    struct Record {
        QString event;
        QVariant data;
    };
    QList<Record> m_pending;
    bool m_scheduled = false;
    QList<std::shared_ptr<EventBusListener>> m_listeners;
};

// A QML subscription: `EventListener { event: "player_content_item"; onReceived: (data) => ... }`.
class EventListener : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString event READ event WRITE setEvent NOTIFY eventChanged)

public:
    explicit EventListener(QObject *parent = nullptr) : QObject(parent) {}
    QString event() const { return m_event; }
    void setEvent(const QString &event);

signals:
    void eventChanged();
    void received(const QVariant &data);

private:
    QString m_event;
    EventSubscription m_subscription;
};
