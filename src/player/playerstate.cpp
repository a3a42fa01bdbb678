/*
 * Creates one process-wide state on first use and gives C++ and QML that same object.
 */
#include "playerstate.h"

#include "core/contentitemlist.h"

#include <QQmlEngine>

PlayerState &PlayerState::instance() {
    static PlayerState *state = new PlayerState;
    return *state;
}

PlayerState *PlayerState::create(QQmlEngine *, QJSEngine *) {
    PlayerState *state = &instance();
    // The engine would otherwise own what create() returns and could delete it while C++ still
    // holds the reference.
    QQmlEngine::setObjectOwnership(state, QQmlEngine::CppOwnership);
    return state;
}

QVariantList PlayerState::currentQueueVariant() const {
    return currentQueue ? contentItemsToVariant(*currentQueue) : QVariantList();
}

void PlayerState::setShowVideoInfo(bool show) {
    showVideoInfo = show;
    notify();
}

void PlayerState::setShowVideoSettings(bool show) {
    showVideoSettings = show;
    notify();
}
