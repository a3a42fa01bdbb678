#pragma once

#include <QList>
#include <QQuickItem>
#include <QQuickWindow>
#include <QString>
#include <QTest>

// A step whose failure ends the test function, not only the helper it failed in.
#define STEP(call)                                                                                                 \
    do {                                                                                                           \
        call;                                                                                                      \
        if (QTest::currentTestFailed())                                                                            \
            return;                                                                                                \
    } while (false)

namespace testsupport {
inline void collectItems(QQuickItem *from, const QString &name, QList<QQuickItem *> &found) {
    for (QQuickItem *child : from->childItems()) {
        if (child->objectName() == name && !found.contains(child))
            found << child;
        collectItems(child, name, found);
    }
}

// Items made by views, repeaters and popups have no object parent: the visual tree is walked from the
// window's root, so popups beside the content are found too. A visible match is preferred.
inline QQuickItem *findItem(QQuickWindow *window, const QString &name) {
    QList<QQuickItem *> items = window->findChildren<QQuickItem *>(name);
    QQuickItem *root = window->contentItem()->parentItem() ? window->contentItem()->parentItem() : window->contentItem();
    collectItems(root, name, items);
    for (QQuickItem *item : items)
        if (item->isVisible())
            return item;
    return items.isEmpty() ? nullptr : items.first();
}
} // namespace testsupport
