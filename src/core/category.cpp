/*
 * Builds category records from a list answer, one per array element, and hashes them. Playlist id
 * and type come from the caller, not from the JSON.
 */
#include "category.h"

#include "valueconverters.h"

Category Category::fromJson(const simdjson::dom::element &json, const QString &playlistId,
                            CategoryType type) {
    const simdjson::dom::object object = requireObject(json);
    Category c;
    c.categoryId = safeString(object["category_id"]);
    c.categoryName = safeString(object["category_name"]);
    c.parentId = safeInt(object["parent_id"]);
    c.playlistId = playlistId.trimmed();
    c.type = type;
    return c;
}

QList<Category> Category::listFromJson(const QByteArray &text, const QString &playlistId, CategoryType type) {
    return recordsFromJsonArray<Category>(text, [&](const simdjson::dom::element &element) {
        return fromJson(element, playlistId, type);
    });
}

size_t qHash(const Category &category, size_t seed) noexcept {
    // Must stay in step with operator==: a field hashed here but not compared there would give
    // equal categories different hashes, so the dates stay out.
    return qHashMulti(seed, category.categoryId, category.categoryName, category.parentId,
                      category.playlistId, int(category.type));
}
