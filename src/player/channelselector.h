#pragma once

#include "channelvariants.h"
#include "core/category.h"
#include "core/contentitem.h"
#include "core/eventbus.h"
#include "playbackrequest.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>
#include <optional>
#include <qcorotask.h>

class AppState;
class LiveCatalogue;
class PlayerState;

// The player's selector panel: live categories and their channels, seasons and their episodes, or
// the films of the list. One for the whole process; the panel shows its rows and asks it to act.
// Rows of a category of thousands of channels are read from the shared list, never copied. A live
// channel with variants is one row (its first entry, or the one playing), marked with their number.
class ChannelSelector : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool open READ isOpen NOTIFY changed)
    Q_PROPERTY(Body body READ body NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString counter READ counter NOTIFY changed)
    Q_PROPERTY(bool showBack READ showBack NOTIFY changed)
    Q_PROPERTY(int selectedRow READ selectedRow NOTIFY changed)
    // Where the keyboard starts in the list shown: the selected item, else the current category or season.
    Q_PROPERTY(int focusRow READ focusRow NOTIFY changed)
    // The variants of the playing channel in the player's queue, for the information panel: maps of
    // position, label and playing; empty when the channel has no other variant.
    Q_PROPERTY(QVariantList currentVariants READ currentVariants NOTIFY variantsChanged)
    // The player's queue with each channel once, as queue positions (the channel list panel).
    Q_PROPERTY(QVariantList queueRows READ queueRows NOTIFY variantsChanged)

public:
    enum class Body { categories, seasons, items };
    Q_ENUM(Body)
    enum Role {
        KindRole = Qt::UserRole + 1,
        NameRole,
        DetailRole,
        ImagePathRole,
        ContentTypeRole,
        CurrentRole,
        GuideKeysRole,
        VariantCountRole,
        ArchiveRole
    };

    static ChannelSelector &instance();
    static ChannelSelector *create(class QQmlEngine *, class QJSEngine *);

    // Where the live categories and their channels come from; without one the selector lists none.
    void setCatalogue(LiveCatalogue *catalogue);

    // The button exists for Xtream playlists with a queue of two or more.
    Q_INVOKABLE bool availableFor(int queueLength) const;

    // Opens from the current item of the player (waits for the live catalogue when it is not loaded).
    Q_INVOKABLE void show();
    QCoro::Task<> showAsync();
    Q_INVOKABLE void hide();
    Q_INVOKABLE void toggle();
    // Closes and forgets where the user was browsing (the player's back button).
    Q_INVOKABLE void hideOverlay();
    // A tap or Enter on a row.
    Q_INVOKABLE void activate(int row);
    // The back arrow: to the category or season list.
    Q_INVOKABLE void back();
    // How many variants the entry at this position of the player's queue has (1 when none).
    Q_INVOKABLE int variantCount(int queuePosition) const;
    // Asks the player for a position of its queue, as a row of the list does.
    Q_INVOKABLE void requestQueuePosition(int queuePosition);

    bool isOpen() const { return m_open; }
    Body body() const { return m_body; }
    QString title() const;
    QString counter() const;
    bool showBack() const;
    int selectedRow() const { return m_selectedRow; }
    int focusRow() const;
    std::optional<QString> selectedCategoryId() const { return m_selectedCategoryId; }
    std::optional<int> selectedSeason() const { return m_selectedSeason; }
    QVariantList currentVariants() const;
    QVariantList queueRows() const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void changed();
    // The list moves to its top, as after choosing a category or going back to the categories.
    void scrollToTop();
    // The list shows its selected row, as after opening.
    void scrollToSelected();
    // The player's queue or its playing entry changed.
    void variantsChanged();
    // A row was chosen: the player plays it (a channel of a listed category with that category as queue).
    void playRequested(const PlaybackRequest &request);

private:
    // The player's state and the application's, read through these references rather than from
    // everywhere.
    ChannelSelector(PlayerState &state, AppState &app, QObject *parent = nullptr);
    QList<Category> liveCategories() const;
    QList<ContentItem> playerQueue() const;
    bool currentIsLive() const;
    bool currentIsEpisode() const;
    std::optional<QString> currentCategoryId() const;
    void rebuild();
    void onPlayerStateChanged();
    // The groups of the player's queue, made again only when the queue changes.
    const ChannelVariants::Groups &queueGroups() const;
    // Where the playing entry is in the player's queue, or -1.
    int playingPosition() const;

    struct GroupRow {
        QString id; // category id, or the season number as text
        QString name;
        QString detail;
        bool current = false;
    };

    PlayerState &m_state;
    AppState &m_app;
    LiveCatalogue *m_catalogue = nullptr;
    bool m_open = false;
    bool m_opening = false;
    EventSubscription m_indexSubscription;
    std::optional<QString> m_selectedCategoryId;
    bool m_showCategories = false;
    std::optional<int> m_selectedSeason;
    bool m_showSeasons = false;

    // What the panel shows now.
    Body m_body = Body::items;
    QList<GroupRow> m_groups;
    QList<ContentItem> m_items;
    QList<ChannelVariants::Row> m_rows; // one per listed row: its position in m_items
    int m_selectedRow = -1;

    // The player's queue as last seen (held, so that its data cannot be freed and reused under the
    // cache), its groups once asked for, and the playing position: the panels hear only of changes.
    mutable QList<ContentItem> m_groupedQueue;
    mutable ChannelVariants::Groups m_queueGroups;
    mutable bool m_queueGrouped = false;
    int m_seenPosition = -1;
};
