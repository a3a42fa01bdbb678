#include "eventbus.h"

#include <QCoreApplication>
#include <QQmlEngine>

EventBus &EventBus::instance() {
    // Created at first use and never destroyed: subscribers may outlive any owner we could give it.
    static EventBus *bus = new EventBus;
    return *bus;
}

EventBus *EventBus::create(QQmlEngine *, QJSEngine *) {
    EventBus *bus = &instance();
    QQmlEngine::setObjectOwnership(bus, QQmlEngine::CppOwnership);
    return bus;
}

void EventBus::emitEvent(const QString &event, const QVariant &data) {
    m_pending.append({event, data});
    if (m_scheduled)
        return;
    m_scheduled = true;
    QMetaObject::invokeMethod(this, &EventBus::deliverPending, Qt::QueuedConnection);
}

EventSubscription EventBus::subscribe(const QString &event, std::function<void(const QVariant &)> deliver) {
    auto listener = std::make_shared<EventBusListener>(EventBusListener{event, std::move(deliver), true});
    m_listeners.append(listener);
    return EventSubscription(listener);
}

void EventBus::deliverPending() {
    m_scheduled = false;
    // Events emitted by listeners join the end of the queue and go out in this same pass, in order.
    while (!m_pending.isEmpty()) {
        const Record record = m_pending.takeFirst();
        m_listeners.removeIf([](const auto &l) { return !l->active; });
        const auto listeners = m_listeners; // those that exist now; later subscribers miss this event
        for (const auto &listener : listeners) {
            if (listener->active && listener->event == record.event)
                listener->deliver(record.data);
        }
    }
}

void EventListener::setEvent(const QString &event) {
    if (event == m_event)
        return;
    m_event = event;
    m_subscription = EventBus::instance().on<QVariant>(event, [this](const QVariant &data) { emit received(data); });
    emit eventChanged();
}
