/*
 * Tells heading entries from channels by the two characters after leading white space, checking
 * the length first.
 */
#include "livechannelfilter.h"

bool LiveChannelFilter::isSeparatorName(QStringView name) {
    qsizetype i = 0;
    while (i < name.size() && name.at(i).isSpace())
        ++i;
    return name.size() - i >= 2 && name.at(i) == u'#' && name.at(i + 1) == u'#';
}
