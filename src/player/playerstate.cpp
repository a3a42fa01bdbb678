#include "playerstate.h"

#include <QQmlEngine>

PlayerState &PlayerState::instance() {
    static PlayerState *state = new PlayerState;
    return *state;
}

PlayerState *PlayerState::create(QQmlEngine *, QJSEngine *) {
    PlayerState *state = &instance();
    QQmlEngine::setObjectOwnership(state, QQmlEngine::CppOwnership);
    return state;
}

QVariantList PlayerState::currentQueueVariant() const {
    QVariantList list;
    if (!currentQueue)
        return list;
    list.reserve(currentQueue->size());
    for (const ContentItem &item : *currentQueue)
        list.append(QVariant::fromValue(item));
    return list;
}

void PlayerState::setShowVideoInfo(bool show) {
    showVideoInfo = show;
    notify();
}

void PlayerState::setShowVideoSettings(bool show) {
    showVideoSettings = show;
    notify();
}
