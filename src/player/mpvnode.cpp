/*
 * Translates recursively in both directions. On the way to mpv, build() fills a node supplied by
 * its caller and parks every string, array and list it allocates in the builder's vectors, while
 * the tree itself holds only raw pointers to them. On the way back, mpvNodeToVariant() copies
 * everything, so its result does not depend on the node's lifetime.
 */
#include "mpvnode.h"

// The returned pointer survives later additions: when the vector grows it moves the unique_ptr,
// not the QByteArray behind it.
char *MpvNodeBuilder::keep(const QString &text) {
    m_strings.push_back(std::make_unique<QByteArray>(text.toUtf8()));
    return m_strings.back()->data();
}

void MpvNodeBuilder::build(mpv_node *dst, const QVariant &value) {
    switch (value.typeId()) {
    case QMetaType::Bool:
        dst->format = MPV_FORMAT_FLAG;
        dst->u.flag = value.toBool() ? 1 : 0;
        return;
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        dst->format = MPV_FORMAT_INT64;
        dst->u.int64 = value.toLongLong();
        return;
    case QMetaType::Double:
    case QMetaType::Float:
        dst->format = MPV_FORMAT_DOUBLE;
        dst->u.double_ = value.toDouble();
        return;
    case QMetaType::QVariantList:
    case QMetaType::QStringList: {
        const QVariantList items = value.toList();
        auto list = std::make_unique<mpv_node_list>();
        auto values = std::make_unique<mpv_node[]>(size_t(items.size()));
        // Children are written straight into the array that the list will point to. An empty list
        // simply gives num 0.
        for (qsizetype i = 0; i < items.size(); ++i)
            build(&values[size_t(i)], items[i]);
        list->num = int(items.size());
        list->values = values.get();
        list->keys = nullptr;
        dst->format = MPV_FORMAT_NODE_ARRAY;
        dst->u.list = list.get();
        // Ownership is handed over after the raw pointers were taken; moving a unique_ptr leaves
        // its block at the same address.
        m_values.push_back(std::move(values));
        m_lists.push_back(std::move(list));
        return;
    }
    case QMetaType::QVariantMap: {
        const QVariantMap map = value.toMap();
        auto list = std::make_unique<mpv_node_list>();
        auto values = std::make_unique<mpv_node[]>(size_t(map.size()));
        auto keys = std::make_unique<char *[]>(size_t(map.size()));
        size_t i = 0;
        // One counter fills both arrays, which keeps keys[i] paired with values[i] as mpv expects.
        for (auto it = map.cbegin(); it != map.cend(); ++it, ++i) {
            keys[i] = keep(it.key());
            build(&values[i], it.value());
        }
        list->num = int(map.size());
        list->values = values.get();
        list->keys = keys.get();
        dst->format = MPV_FORMAT_NODE_MAP;
        dst->u.list = list.get();
        m_values.push_back(std::move(values));
        m_keys.push_back(std::move(keys));
        m_lists.push_back(std::move(list));
        return;
    }
    default:
        // Types without a case of their own travel as text, so an invalid QVariant arrives as an
        // empty string and not as an absent value.
        dst->format = MPV_FORMAT_STRING;
        dst->u.string = keep(value.toString());
        return;
    }
}

// A round trip can change the type: an Int returns as a qlonglong and a QStringList as a
// QVariantList of strings. Formats not handled here give an invalid QVariant.
QVariant mpvNodeToVariant(const mpv_node *node) {
    switch (node->format) {
    case MPV_FORMAT_STRING:
    case MPV_FORMAT_OSD_STRING:
        return QString::fromUtf8(node->u.string);
    case MPV_FORMAT_FLAG:
        // The flag is stored as an int; without the cast the variant would hold a number instead
        // of a bool.
        return bool(node->u.flag);
    case MPV_FORMAT_INT64:
        return qlonglong(node->u.int64);
    case MPV_FORMAT_DOUBLE:
        return node->u.double_;
    case MPV_FORMAT_NODE_ARRAY: {
        QVariantList list;
        list.reserve(node->u.list->num);
        for (int i = 0; i < node->u.list->num; ++i)
            list.append(mpvNodeToVariant(&node->u.list->values[i]));
        return list;
    }
    case MPV_FORMAT_NODE_MAP: {
        QVariantMap map;
        for (int i = 0; i < node->u.list->num; ++i)
            map.insert(QString::fromUtf8(node->u.list->keys[i]), mpvNodeToVariant(&node->u.list->values[i]));
        return map;
    }
    default:
        return {};
    }
}
