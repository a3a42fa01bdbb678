/*
 * Holds the translation sources, the compiled catalogues and the composed messages against one
 * table of keys and English texts. The table kEnglish is the reference: translationFiles()
 * compares each .ts file, parsed by readTs(), with it, and compiledCatalogues() then compares the
 * answers of AppLocalizations with the same .ts text. The per-language tests take their rows from
 * supportedLanguages() through codes(), so a new language is covered by them at once. The
 * remaining tests fix how locales are matched and how values are put into sentences.
 */
#include "i18n/applocalizations.h"
#include "i18n/supportedlanguages.h"
#include "support/testmain.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>

namespace {
// A row of kEnglish. Both pointers refer to string literals, so they stay valid for the whole run.
// The literals are UTF-8 and some hold characters outside ASCII, hence the fromUtf8() wherever one
// becomes a QString. A new message needs a row here and an entry in every .ts file, because the
// two key sets must be equal.
struct KeyText {
    const char *key;
    const char *english;
};

// Every message key with its English text; parametrised texts show their Qt placeholders.
const KeyText kEnglish[] = {
    {"about", "About"},
    {"active_connection", "Active Connection"},
    {"added_to_favorites", "Added to favorites"},
    {"all", "All"},
    {"all_datas_are_stored_in_device", "All data is securely stored on your device"},
    {"app_version", "App Version"},
    {"audio_track", "Audio Track"},
    {"back", "Back"},
    {"brightness_gesture", "Brightness Gesture"},
    {"brightness_gesture_description", "Control brightness by swiping vertically on the left side"},
    {"cancel", "Cancel"},
    {"cast", "Cast"},
    {"catchup_available", "In the archive: Enter to play"},
    {"catchup_failed", "The recording of this programme could not be opened. Back to live."},
    {"catchup_no_archive", "This channel keeps no archive of past programmes."},
    {"catchup_outside_window", "This programme is no longer in the channel's archive."},
    {"catchup_watch_from_start", "Watch from the start"},
    {"categories", "Categories"},
    {"category", "Category"},
    {"category_id", "Category ID"},
    {"clear_all", "Clear All"},
    {"clear_all_confirmation_message", "Are you sure want to delete all history?"},
    {"connected", "Connected"},
    {"connecting", "Connecting"},
    {"content_type", "Content Type"},
    {"continue_on_background", "Continue Playing in Background"},
    {"continue_on_background_description", "Keep playing even when app is in the background"},
    {"continue_watching", "Continue Watching"},
    {"copied_to_clipboard", "Copied to clipboard"},
    {"create_new_playlist", "Create New Playlist"},
    {"creation_date", "Added Date"},
    {"day", "Day"},
    {"delete", "Delete"},
    {"description", "Description"},
    {"deselect_all", "Deselect All"},
    {"director", "Director"},
    {"empty_playlist_button", "Create My First Playlist"},
    {"empty_playlist_message",
     "Start by creating your first playlist.\nEnter the playlist name, username and password."},
    {"empty_playlist_title", "No Playlist Yet"},
    {"epg_channel_id", "EPG Channel ID"},
    {"episode_duration", "Episode Duration"},
    {"episodes", "Episodes"},
    {"error_occurred", "An error occurred"},
    {"error_occurred_title", "Error Occurred"},
    {"expired", "Expired"},
    {"favorites", "Favorites"},
    {"file_selection_error", "Error occurred while selecting file"},
    {"format", "Format"},
    {"general_settings", "General Settings"},
    {"genre", "Genre"},
    {"guide_grid_button", "Guide"},
    {"guide_grid_no_information", "No programme information"},
    {"guide_grid_now", "Now"},
    {"guide_grid_title", "Guide: %1"},
    {"guide_grid_today", "Today"},
    {"guide_grid_tomorrow", "Tomorrow"},
    {"guide_grid_yesterday", "Yesterday"},
    {"hide_category", "Hide categories"},
    {"history", "History"},
    {"history_empty_message", "Your watched videos will appear here"},
    {"image_loading", "Loading image..."},
    {"image_not_found", "Image Not Found"},
    {"info", "Info"},
    {"invalid_credentials",
     "Could not get a response from your IPTV provider, please check your information"},
    {"last_update", "Last Update"},
    {"live", "Live"},
    {"live_content", "LIVE"},
    {"live_stream_content_type", "Live Stream"},
    {"live_stream_not_found", "No live stream found"},
    {"live_streams", "Live Streams"},
    {"loading_lists", "Loading Lists..."},
    {"loading_m3u", "Loading M3U"},
    {"loading_playlists", "Loading Playlists..."},
    {"mark_as_unwatched", "Mark as unwatched"},
    {"mark_as_watched", "Mark as watched"},
    {"maximum_connection", "Maximum Connection"},
    {"media_content", "MEDIA"},
    {"minutes", "min"},
    {"movie_content", "MOVIE"},
    {"movie_content_type", "Movie"},
    {"movie_not_found", "No movie found"},
    {"movies", "Movies"},
    {"my_playlists", "My Playlists"},
    {"name", "Name"},
    {"new_ep", "New"},
    {"no_connection", "No Connection"},
    {"no_tracks_available", "No tracks available"},
    {"not_found_in_category", "No content found in this category"},
    {"password", "Password"},
    {"password_min_3", "Password should at least 3 character"},
    {"password_placeholder", "Enter your password"},
    {"password_required", "Password is required"},
    {"player_settings", "Player Settings"},
    {"autoplay_next", "Play the next item automatically"},
    {"autoplay_next_all", "Episodes and films"},
    {"autoplay_next_description", "What starts by itself when an episode or a film ends"},
    {"autoplay_next_episodes", "Episodes"},
    {"autoplay_next_off", "Off"},
    {"player_attempt", "Attempt %1"},
    {"player_back_to_live", "Back to live"},
    {"player_error_interrupted", "The stream was interrupted."},
    {"player_error_refused", "The provider refused this stream."},
    {"player_error_unreachable", "The provider could not be reached."},
    {"player_error_unsupported", "This stream's format is not supported."},
    {"player_next_episode_in", "Next episode in %1 s"},
    {"player_next_film_in", "Next film in %1 s"},
    {"player_play_now", "Play now"},
    {"player_provider_retrying", "The provider did not answer. Trying again..."},
    {"player_reconnecting", "Reconnecting..."},
    {"player_variant_playing", "Now playing %1"},
    {"playlist_delete_confirmation_title", "Delete Playlist"},
    {"playlist_information", "Playlist Information"},
    {"playlist_list", "Playlist List"},
    {"playlist_name", "Playlist Name"},
    {"playlist_name_min_2", "Playlist should at least 2 character"},
    {"playlist_name_placeholder", "Name for your playlist"},
    {"playlist_name_required", "Playlist name is required"},
    {"plot", "Plot"},
    {"preparing_categories", "Preparing categories"},
    {"preparing_live_streams", "Loading live channels"},
    {"preparing_live_streams_exception_1", "Could not get live channels"},
    {"preparing_movies", "Opening movie library"},
    {"preparing_movies_exception_1", "Could not get movies"},
    {"preparing_series", "Preparing series library"},
    {"preparing_series_exception_1", "Could not get series"},
    {"preparing_user_info_exception_1", "Could not get user information"},
    {"rating", "Rating"},
    {"refresh", "Refresh"},
    {"refresh_contents", "Refresh Content"},
    {"release_date", "Release Date"},
    {"remaining_day_title", "Time Remaining"},
    {"remove", "Remove"},
    {"remove_from_history", "Remove from History"},
    {"remove_from_history_confirmation", "Are you sure you want to remove this item from watch history?"},
    {"removed_from_favorites", "Removed from favorites"},
    {"search", "Search"},
    {"search_live_stream", "Search live stream"},
    {"search_movie", "Search movie"},
    {"search_series", "Search series"},
    {"season", "Seasons"},
    {"see_all", "View All"},
    {"see_all_favorites", "See All"},
    {"seek_gesture", "Seek Gesture"},
    {"seek_gesture_description", "Seek by swiping horizontally"},
    {"seek_on_double_tap", "Seek on Double Tap"},
    {"seek_on_double_tap_description", "Seek forward/backward by double tapping"},
    {"select_all", "Select All"},
    {"select_channel", "Select Channel"},
    {"series_content", "SERIES"},
    {"series_content_type", "Series"},
    {"series_id", "Series ID"},
    {"series_plural", "Series"},
    {"settings", "Settings"},
    {"slogan", "Plataforma exclusiva de Orvina"},
    {"speed_up_on_long_press", "Speed Up on Long Press"},
    {"speed_up_on_long_press_description", "Speed up playback when long pressing"},
    {"start_watching", "Start Watching"},
    {"submit_create_playlist", "Save Playlist"},
    {"submitting", "Saving..."},
    {"subscription_details", "Subscription Details"},
    {"subtitle_track", "Subtitle Track"},
    {"trailer", "Trailer"},
    {"try_again", "Try Again"},
    {"unknown_channel", "Unknown Channel"},
    {"url_copied_to_clipboard", "URL copied to clipboard"},
    {"username", "Username"},
    {"username_min_3", "Username should at least 3 character"},
    {"username_placeholder", "Enter your username"},
    {"username_required", "Username is required"},
    {"variant_count_format", "%1 variants"},
    {"variant_number_format", "Variant %1"},
    {"variants", "Variants"},
    {"video_info", "Video Information"},
    {"video_info_not_found", "Video information not found"},
    {"video_track", "Video Track"},
    {"volume_gesture", "Volume Gesture"},
    {"volume_gesture_description", "Control volume by swiping vertically on the right side"},
    {"xtream_code_description", "Use your Orvina account credentials to sign in."},
    // Texts of the screens and controllers that the fixed texts of the design left outside the catalogue,
    // and the language setting.
    {"add_to_favorites", "Add to favorites"},
    {"already_in_favorites", "This item is already in favorites"},
    {"content_live_load_error", "Error loading live channels: %1"},
    {"content_load_error", "Error loading content: %1"},
    {"content_movies_load_error", "Error loading movies: %1"},
    {"content_series_load_error", "Error loading series: %1"},
    {"days_ago", "%1 days ago"},
    {"error_occurred_with_cause", "An error occurred: %1"},
    {"error_with_cause", "Error: %1"},
    {"favorite_not_found", "Favorite not found"},
    {"favorites_coming_soon", "The favorites list is coming soon"},
    {"favorites_empty_message", "Your favorites will appear here"},
    {"go_to_playlists", "Go to playlists"},
    {"history_load_error", "Error loading watch history: %1"},
    {"language", "Language"},
    {"language_system", "System"},
    {"last_playlist_open_failed", "The last playlist could not be opened."},
    {"m3u_file_read_error", "Could not read the M3U file: %1"},
    {"m3u_http_error", "HTTP %1: the M3U address could not be reached"},
    {"m3u_url_read_error", "Could not read the M3U address: %1"},
    {"no_active_playlist", "No active playlist found"},
    {"online", "Online"},
    {"playback_error", "Error playing the video: %1"},
    {"playlist_name_exists", "A playlist with this name already exists"},
    {"playlist_name_too_short", "Playlist name must be at least 2 characters"},
    {"playlists_load_error", "Could not load playlists: %1"},
    {"remove_from_favorites", "Remove from favorites"},
    {"series_not_found", "No series found"},
    {"timeshift_off", "Off"},
    {"timeshift_window", "Pause and rewind live TV"},
    {"timeshift_window_description",
     "How much of a live channel is kept in memory while it plays, to pause it and go back"},
    {"today", "Today"},
    {"url_invalid", "Enter a valid URL"},
    {"url_required", "URL is required"},
    {"yesterday", "Yesterday"},
    // Keys of our own: the films entry of the Xtream navigation, the loading failure panel's way back to
    // the playlist list, the channel selector's title over the season list.
    {"movies_navigation", "Movies"},
    {"back_to_playlists", "Back to Playlists"},
    {"seasons_title", "Seasons"},
    // Parametrised messages.
    {"channel_count_format", "%1 channels"},
    {"episode_count_format", "%1 episodes"},
    {"episode_count", "%1 Episodes"},
    {"episodes_watched", "%1 of %2 watched"},
    {"iptv_channels_count", "IPTV Channels (%1)"},
    {"season_number_format", "Season %1"},
    {"season_number", "%1. Season"},
    {"continue_watching_label", "Continue: S %1 Episode %2"},
    {"duration", "Duration: %1"},
    {"remaining_day", "%1 Days"},
    {"subscription_remaining_day", "Subscription: %1"},
    {"playlist_deleted", "%1 deleted"},
    {"playlist_delete_confirmation_message",
     "Are you sure you want to delete the playlist '%1'?\nThis action cannot be undone."},
    {"preparing_categories_exception", "Could not load categories: %1"},
    {"preparing_user_info_exception_2", "Error loading user information: %1"},
    {"preparing_live_streams_exception_2", "Error loading live channels: %1"},
    {"preparing_movies_exception_2", "Error loading movies: %1"},
    {"preparing_series_exception_2", "Error loading series: %1"},
    {"loading", "Loading..."},
    {"watched", "Watched"},
    {"xtream_account", "Xtream Account"},
    {"m3u_playlist", "M3U Playlist"},
    {"m3u_description", "Add a playlist from a web address or from a file on this computer."},
    {"m3u_source", "Address or File"},
    {"m3u_source_placeholder", "Web address or file path"},
    {"m3u_choose_file", "Choose File"},
    {"m3u_source_required", "Enter an address or choose a file"},
    {"m3u_source_invalid", "Enter an http(s) address or choose an existing file"},
    {"m3u_no_entries", "The playlist has no entries"},
    {"m3u_not_a_playlist", "This is not an M3U playlist: it has no #EXTM3U header and no stream address"},
    {"password_kept_in_database",
     "No system keyring answered, so the password is kept in the app's own database on this device."},
    {"guide_updating", "Updating the programme guide…"},
    {"guide_update_failed", "The programme guide could not be updated: %1"},
    {"guide_now", "Now"},
    {"guide_next", "Next"},
    {"guide_retry", "Update the guide"},
    {"guide_none", "This playlist names no programme guide"},
};

// Texts that are rightly the same as the English ones: the brand slogan everywhere, and words that the
// language itself shares with English.
const QSet<QString> kSameAsEnglish = {
    "*/slogan",   "es/director",    "es/minutes",      "es/series_plural", "de/format",  "de/genre",
    "de/info",    "de/live",        "de/live_content", "de/name",          "de/trailer", "pt/minutes",
    "pt/trailer", "fr/description", "fr/format",       "fr/genre",         "fr/minutes",
    "es/error_with_cause",
};

// The parts of a .ts message that the tests compare, with placeholders such as %1 still in place.
// A part the file leaves out stays empty, and translationFiles() turns down an empty translation
// or a source that differs from the table.
struct TsMessage {
    QString source;
    QString translation;
    QString translationType; // "unfinished", "vanished", "obsolete", or empty when done
};

// Reads the .ts file of a language into a map from message id to its texts. Problems end the whole
// test program through qFatal(), since QVERIFY leaves by a plain return and cannot be used in a
// function that returns a value.
QMap<QString, TsMessage> readTs(const QString &code) {
    // The path leads into the source tree and not into the resources, so this is the text as
    // translators edit it. ORVINA_SOURCE_DIR has to be a string literal, because it is joined with
    // the rest of the path at compile time.
    QFile file(QStringLiteral(ORVINA_SOURCE_DIR "/src/i18n/translations/orvina_%1.ts").arg(code));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot open %s", qPrintable(file.fileName()));
    QMap<QString, TsMessage> messages;
    QXmlStreamReader xml(&file);
    // Lives outside the loop because source and translation arrive as later elements and belong to
    // the message opened last.
    QString id;
    while (!xml.atEnd()) {
        // End tags, white space and comments are passed over; the text of an element is fetched by
        // readElementText() below.
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"message") {
            id = xml.attributes().value("id").toString();
            // Without this check the map would merge two messages with the same id, and the later
            // text would quietly replace the earlier one.
            if (messages.contains(id))
                qFatal("duplicate id %s in %s", qPrintable(id), qPrintable(code));
            // Creates the entry at once, so a message with no source or translation still counts
            // as a key and is found by the duplicate check. A message without an id ends up under
            // an empty key, which is not in kEnglish, and so fails the comparison of the keys.
            messages[id];
        } else if (xml.name() == u"source") {
            // readElementText() accepts only text. A nested element, such as the plural forms of a
            // numerus message, raises an error that ends the loop and is reported after it.
            messages[id].source = xml.readElementText();
        } else if (xml.name() == u"translation") {
            // The attribute must be read before the text: readElementText() moves the reader on to
            // the end tag, where the attributes of the start tag are gone.
            messages[id].translationType = xml.attributes().value("type").toString();
            messages[id].translation = xml.readElementText();
        } else if (xml.name() == u"extracomment") {
            // Steps over the note with everything inside it, so nothing in there can be taken for
            // a part of the message.
            xml.skipCurrentElement();
        }
    }
    // atEnd() is also true after an error, so a malformed or cut-off file leaves the loop just
    // like a complete one. Only this check tells them apart.
    if (xml.hasError())
        qFatal("%s: %s", qPrintable(code), qPrintable(xml.errorString()));
    return messages;
}

// Collects the numbered placeholders of a text, repeats included, in sorted order. Sorting lets a
// translation change the word order: "%2 ... %1" and "%1 ... %2" both give %1, %2. A text that
// uses %1 twice gives %1, %1 and does not match one that uses it once. The form %L1 is not
// recognised, so a translation using it counts as having lost the value.
QStringList placeholders(const QString &text) {
    static const QRegularExpression placeholder(QStringLiteral("%[0-9]+"));
    QStringList found;
    for (auto it = placeholder.globalMatch(text); it.hasNext();)
        found << it.next().captured();
    found.sort();
    return found;
}

// Keeps the order of supportedLanguages(), which languagesInOrder() relies on.
QStringList codes() {
    QStringList result;
    for (const auto &language : supportedLanguages())
        result << language.code;
    return result;
}
} // namespace

// The tests share no state: each looks up its catalogue and reads its .ts file afresh, so they can
// run alone or in any order.
class TestCatalogue : public QObject {
    Q_OBJECT

private slots:
    void languagesInOrder() {
        // Compares the order as well as the content, so adding or moving a language means changing
        // this list too.
        QCOMPARE(codes(), QStringList({"tr", "en", "es", "de", "pt", "ru", "fr", "zh", "ar", "hi"}));
        for (const auto &language : supportedLanguages()) {
            QVERIFY(!language.name.isEmpty());
            // Each code on the list must lead to a catalogue that carries the same code; a listed
            // language without a catalogue would throw here.
            QCOMPARE(lookupAppLocalizations(language.code).localeName(), language.code);
        }
        // Index 8 is "ar" in the list above, counting from "tr" at 0. The first comparison has
        // already returned if the list is shorter, so at() stays in range. The name is expected in
        // the language's own script.
        QCOMPARE(supportedLanguages().at(8).name, QStringLiteral("العربية"));
    }

    // Only the language part of a locale decides, whether "-" or "_" follows it: "pt-BR" gives pt
    // and "ru_RU.UTF-8" gives ru. The third column is read for supported rows alone.
    void supportedLocales_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<bool>("supported");
        QTest::addColumn<QString>("catalogue");
        QTest::newRow("bare code") << "de" << true << "de";
        QTest::newRow("with country") << "pt-BR" << true << "pt";
        QTest::newRow("posix form") << "ru_RU.UTF-8" << true << "ru";
        QTest::newRow("with script") << "zh-Hant-TW" << true << "zh";
        QTest::newRow("unsupported") << "it" << false << "";
        QTest::newRow("posix C") << "C" << false << "";
        // This row and the next rule out matching by prefix in both directions: "d" is the
        // beginning of "de", and "de" is the beginning of "deu", yet neither may find German.
        QTest::newRow("prefix of a code") << "d" << false << "";
        QTest::newRow("longer code") << "deu" << false << "";
        QTest::newRow("empty") << "" << false << "";
    }
    void supportedLocales() {
        QFETCH(QString, locale);
        QFETCH(bool, supported);
        QFETCH(QString, catalogue);
        // isSupported() and lookupAppLocalizations() must agree: what the first accepts the second
        // has to find, and what the first refuses makes the second throw.
        QCOMPARE(AppLocalizations::isSupported(locale), supported);
        if (supported) {
            QCOMPARE(lookupAppLocalizations(locale).localeName(), catalogue);
            return;
        }
        // QFAIL notes the failure and leaves the test. The handler takes UnsupportedLocaleError
        // alone, so an exception of another type is not mistaken for the expected one.
        try {
            lookupAppLocalizations(locale);
            QFAIL("an unsupported locale must not give a catalogue");
        } catch (const UnsupportedLocaleError &error) {
            // The error has to carry the locale just as it was passed in and quote it in its
            // message, so for "deu" the text must contain "deu" with the quotation marks.
            QCOMPARE(error.locale(), locale);
            QVERIFY(QString::fromStdString(error.what()).contains(QStringLiteral("\"%1\"").arg(locale)));
        }
    }

    // The .ts files are the source of truth: each defines exactly our keys, finished, with the English
    // engineering text as source, and keeps every placeholder of the English text.
    void translationFiles_data() {
        // Also supplies the rows for compiledCatalogues() and compositionsKeepTheirValues(), so
        // all three run once per language.
        QTest::addColumn<QString>("code");
        for (const QString &code : codes())
            QTest::newRow(qPrintable(code)) << code;
    }
    void translationFiles() {
        QFETCH(QString, code);
        const auto messages = readTs(code);
        QSet<QString> expectedKeys;
        for (const auto &entry : kEnglish)
            expectedKeys << QString::fromUtf8(entry.key);
        // Kept in a variable because keys() builds a new list on each call, and both iterators
        // below must come from the same list.
        const auto keys = messages.keys();
        // Set equality catches a key missing from the file as well as one the table does not know.
        // It comes before the loop, so each lookup in there finds a real entry.
        QCOMPARE(QSet<QString>(keys.cbegin(), keys.cend()), expectedKeys);

        for (const auto &entry : kEnglish) {
            const QString key = QString::fromUtf8(entry.key);
            const QString english = QString::fromUtf8(entry.english);
            // On a const map operator[] returns a value and inserts nothing. The reference keeps
            // that value alive until the end of the iteration.
            const TsMessage &message = messages[key];
            // Names language and key, for example "de/cancel", since a failed QVERIFY2 in this
            // loop would not otherwise say which message it was about.
            const QByteArray where = (code + "/" + key).toUtf8();
            // Any type at all fails, so vanished and obsolete messages have to be deleted from the
            // file and not just left marked.
            QVERIFY2(message.translationType.isEmpty(), where);
            // Trimmed first, so a translation made of spaces or line breaks counts as empty.
            QVERIFY2(!message.translation.trimmed().isEmpty(), where);
            // The source is the same English text in every language, so rewording a message means
            // changing the table and all the .ts files together.
            QVERIFY2(message.source == english, where);
            // For "%1 of %2 watched" a translation may name the total first, but it fails if it
            // drops %2 or adds a %3.
            QVERIFY2(placeholders(message.translation) == placeholders(english), where);
            if (code == QLatin1String("en")) {
                // English has a translation of its own besides the source, and the two may not
                // drift apart.
                QVERIFY2(message.translation == english, where);
            } else if (message.translation == english) {
                QVERIFY2(kSameAsEnglish.contains(code + "/" + key) || kSameAsEnglish.contains("*/" + key),
                         where + " is still the English text");
            }
        }
    }

    // The compiled catalogues in the resources answer every key with the text of their .ts file.
    void compiledCatalogues_data() { translationFiles_data(); }
    // The .ts file is read from the source tree and the catalogue from the program, so a catalogue
    // that was not rebuilt after an edit of its .ts file shows up here.
    void compiledCatalogues() {
        QFETCH(QString, code);
        const auto messages = readTs(code);
        const AppLocalizations &catalogue = lookupAppLocalizations(code);
        for (const auto &entry : kEnglish)
            QCOMPARE(catalogue.message(entry.key), messages[QString::fromUtf8(entry.key)].translation);
        // The loop accepts any slogan on which catalogue and .ts file agree, and kSameAsEnglish
        // merely permits the common text. This line demands it in every language.
        QCOMPARE(catalogue.message("slogan"), QStringLiteral("Plataforma exclusiva de Orvina"));
        // An unknown key reads as itself, as qtTrId does, rather than as nothing.
        QCOMPARE(catalogue.message("no_such_key"), QStringLiteral("no_such_key"));
    }

    // Fixes which message each method uses and where its values go. The expected sentences are
    // written out in full and not built from kEnglish, so a method that picks a wrong but similar
    // key is noticed.
    void englishCompositions() {
        const AppLocalizations &en = lookupAppLocalizations("en");
        QCOMPARE(
            en.playlistDeleteConfirmationMessage("Sports"),
            QStringLiteral("Are you sure you want to delete the playlist 'Sports'?\nThis action cannot be "
                           "undone."));
        // The season comes first and the episode second; swapped arguments would give "S 5 Episode
        // 2".
        QCOMPARE(en.continueWatchingLabel("2", "5"), QStringLiteral("Continue: S 2 Episode 5"));
        QCOMPARE(en.channelCountFormat(12), QStringLiteral("12 channels"));
        // Two messages differ only in their capital letter: this one takes a number and gives "5
        // episodes", while episodeCount() takes a text and gives "8 Episodes".
        QCOMPARE(en.episodeCountFormat(5), QStringLiteral("5 episodes"));
        QCOMPARE(en.episodeCount("8"), QStringLiteral("8 Episodes"));
        QCOMPARE(en.iptvChannelsCount(1234), QStringLiteral("IPTV Channels (1234)")); // no digit grouping
        // Here too a number and a text lead to different messages, "Season %1" and "%1. Season".
        QCOMPARE(en.seasonNumberFormat(3), QStringLiteral("Season 3"));
        QCOMPARE(en.seasonNumber("3"), QStringLiteral("3. Season"));
        QCOMPARE(en.duration("01:45:00"), QStringLiteral("Duration: 01:45:00"));
        QCOMPARE(en.remainingDay("30"), QStringLiteral("30 Days"));
        // Takes a finished phrase and not a number: remainingDay("30") gives "30 Days", and that
        // result is what goes in here.
        QCOMPARE(en.subscriptionRemainingDay("30 Days"), QStringLiteral("Subscription: 30 Days"));
        QCOMPARE(en.playlistDeleted("Sports"), QStringLiteral("Sports deleted"));
        // From here on the value is the cause of a failure, given as text and placed at the end of
        // the sentence.
        QCOMPARE(en.preparingCategoriesException("timeout"),
                 QStringLiteral("Could not load categories: timeout"));
        QCOMPARE(en.preparingUserInfoException2("x"), QStringLiteral("Error loading user information: x"));
        QCOMPARE(en.preparingLiveStreamsException2("x"), QStringLiteral("Error loading live channels: x"));
        QCOMPARE(en.preparingMoviesException2("x"), QStringLiteral("Error loading movies: x"));
        QCOMPARE(en.preparingSeriesException2("x"), QStringLiteral("Error loading series: x"));
    }

    // Values are inserted once: a name or error that looks like a placeholder stays as it is.
    void valuesAreNotSubstitutedAgain() {
        const AppLocalizations &en = lookupAppLocalizations("en");
        // Filling in one value after the other would break this: "S %1 Episode %2" becomes "S %2
        // Episode %2" after the first step and "S 5 Episode 5" after the second.
        QCOMPARE(en.continueWatchingLabel("%2", "5"), QStringLiteral("Continue: S %2 Episode 5"));
        // The opposite case, which fails if the second value goes in first: "S %1 Episode %1"
        // would then become "S 1 Episode 1".
        QCOMPARE(en.continueWatchingLabel("1", "%1"), QStringLiteral("Continue: S 1 Episode %1"));
        QCOMPARE(en.playlistDeleted("50%1 off"), QStringLiteral("50%1 off deleted"));
        // The cause comes from elsewhere and may hold several placeholders; none of them may be
        // filled, removed or reported as left over.
        QCOMPARE(en.preparingMoviesException2("HTTP 404 %1%2"),
                 QStringLiteral("Error loading movies: HTTP 404 %1%2"));
    }

    // Every language places every value somewhere in its sentence.
    void compositionsKeepTheirValues_data() { translationFiles_data(); }
    void compositionsKeepTheirValues() {
        QFETCH(QString, code);
        const AppLocalizations &c = lookupAppLocalizations(code);
        // The markers are unlike ordinary words in any of the languages and contain no percent
        // sign, so finding one in a sentence means that the value was put there.
        const QString v = QStringLiteral("<v>");
        const QString w = QStringLiteral("<w>");
        // The methods that take a single text. A new one of this kind belongs in this list to be
        // checked in every language.
        const QStringList withValue = {c.episodeCount(v),
                                       c.seasonNumber(v),
                                       c.duration(v),
                                       c.remainingDay(v),
                                       c.subscriptionRemainingDay(v),
                                       c.playlistDeleted(v),
                                       c.playlistDeleteConfirmationMessage(v),
                                       c.preparingCategoriesException(v),
                                       c.preparingUserInfoException2(v),
                                       c.preparingLiveStreamsException2(v),
                                       c.preparingMoviesException2(v),
                                       c.preparingSeriesException2(v)};
        // Exactly once: a count of 0 means the translation lost the value, 2 that it repeats it.
        for (const QString &text : withValue)
            QVERIFY2(text.count(v) == 1, qPrintable(text));
        // Three digits need no grouping sign, so the number must appear as 987 in every language,
        // in these digits also for Arabic and Hindi. A percent sign left in the text would point
        // to a placeholder that was not filled.
        for (const QString &text : {c.channelCountFormat(987), c.episodeCountFormat(987),
                                    c.iptvChannelsCount(987), c.seasonNumberFormat(987)})
            QVERIFY2(text.contains(QStringLiteral("987")) && !text.contains('%'), qPrintable(text));
        const QString label = c.continueWatchingLabel(v, w);
        // Both values must be there once each, but their order is left to the language.
        QVERIFY2(label.count(v) == 1 && label.count(w) == 1, qPrintable(label));
        // The line break separates the question from the warning that follows it. The comparison
        // of placeholders does not cover it, so it is checked here for each language.
        QVERIFY2(c.playlistDeleteConfirmationMessage(v).contains('\n'), qPrintable(code));
    }
};

// No window is opened here, so a QCoreApplication is enough and the test needs no display.
ORVINA_TEST_MAIN(QCoreApplication, TestCatalogue)
#include "tst_catalogue.moc"
