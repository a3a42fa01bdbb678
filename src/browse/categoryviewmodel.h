#pragma once

#include "core/category.h"
#include "core/contentitem.h"

#include <QList>

// A category and its preview items: what one home section shows and what its page opens with.
struct CategoryViewModel {
    Category category;
    QList<ContentItem> contentItems;
};
