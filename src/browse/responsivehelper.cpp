/*
 * Maps a window width to card sizes, column counts and layout switches through fixed breakpoints.
 */
#include "responsivehelper.h"

int ResponsiveHelper::getCardWidth(double w) { return w >= 1200 ? 160 : w >= 600 ? 130 : 110; }
int ResponsiveHelper::getCardHeight(double w) { return w >= 1200 ? 220 : w >= 600 ? 190 : 160; }

int ResponsiveHelper::getCrossAxisCount(double w) {
    if (w >= 1200)
        return 6;
    if (w >= 900)
        return 5;
    if (w >= 600)
        return 4;
    if (w >= 400)
        return 3;
    return 2;
}

bool ResponsiveHelper::isDesktopOrTV(double w) { return w >= 900; }
bool ResponsiveHelper::isRailExtended(double w) { return w >= 1200; }
// Unlike the other breakpoints, this one excludes its own value: 700 stays stacked, 701 goes side
// by side.
bool ResponsiveHelper::isDetailSideBySide(double w) { return w > 700; }
