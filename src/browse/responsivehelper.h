#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// Window-width metrics: card sizes, grid columns and the desktop breakpoint. Always the width of the
// whole window, not of the box that asks, so a rail beside the content does not shrink the cards.
class ResponsiveHelper : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;
    static int getCardWidth(double windowWidth);
    static int getCardHeight(double windowWidth);
    static int getCrossAxisCount(double windowWidth);
    static bool isDesktopOrTV(double windowWidth);
    // Wide enough for the navigation rail's labels beside its icons.
    static bool isRailExtended(double windowWidth);
    // Wide enough for a detail page's poster beside its text rather than above it.
    static bool isDetailSideBySide(double windowWidth);

    Q_INVOKABLE int cardWidth(double w) const { return getCardWidth(w); }
    Q_INVOKABLE int cardHeight(double w) const { return getCardHeight(w); }
    Q_INVOKABLE int crossAxisCount(double w) const { return getCrossAxisCount(w); }
    Q_INVOKABLE bool desktopOrTV(double w) const { return isDesktopOrTV(w); }
    Q_INVOKABLE bool railExtended(double w) const { return isRailExtended(w); }
    Q_INVOKABLE bool detailSideBySide(double w) const { return isDetailSideBySide(w); }
};
