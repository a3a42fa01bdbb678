#pragma once

#include <QVariant>
#include <memory>
#include <mpv/client.h>
#include <vector>

// Conversions between mpv's node trees and QVariant. A MpvNodeBuilder owns the storage of the tree
// it builds, so the node stays valid while the builder lives.
class MpvNodeBuilder {
public:
    explicit MpvNodeBuilder(const QVariant &value) { build(&m_root, value); }
    mpv_node *node() { return &m_root; }

private:
    char *keep(const QString &text);
    void build(mpv_node *dst, const QVariant &value);

    mpv_node m_root{};
    std::vector<std::unique_ptr<QByteArray>> m_strings;
    std::vector<std::unique_ptr<mpv_node[]>> m_values;
    std::vector<std::unique_ptr<char *[]>> m_keys;
    std::vector<std::unique_ptr<mpv_node_list>> m_lists;
};

QVariant mpvNodeToVariant(const mpv_node *node);
