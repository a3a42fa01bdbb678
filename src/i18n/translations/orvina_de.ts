<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name></name>
    <message id="about">
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message id="active_connection">
        <source>Active Connection</source>
        <translation>Aktive Verbindungen</translation>
    </message>
    <message id="add_to_favorites">
        <source>Add to favorites</source>
        <translation>Zu Favoriten hinzufügen</translation>
    </message>
    <message id="added_to_favorites">
        <source>Added to favorites</source>
        <translation>Zu Favoriten hinzugefügt</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message id="all_datas_are_stored_in_device">
        <source>All data is securely stored on your device</source>
        <translation>Alle Daten werden sicher auf deinem Gerät gespeichert</translation>
    </message>
    <message id="already_in_favorites">
        <source>This item is already in favorites</source>
        <translation>Dieser Inhalt ist bereits in den Favoriten</translation>
    </message>
    <message id="password_kept_in_database">
        <source>No system keyring answered, so the password is kept in the app's own database on this device.</source>
        <extracomment>Line of the Xtream playlist form when no system keyring can keep the password.</extracomment>
        <translation>Kein System-Schlüsselbund hat geantwortet, daher wird das Passwort in der eigenen Datenbank der App auf diesem Gerät gespeichert.</translation>
    </message>
    <message id="app_version">
        <source>App Version</source>
        <translation>App-Version</translation>
    </message>
    <message id="audio_track">
        <source>Audio Track</source>
        <translation>Tonspur</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message id="brightness_gesture">
        <source>Brightness Gesture</source>
        <translation>Helligkeitsgeste</translation>
    </message>
    <message id="brightness_gesture_description">
        <source>Control brightness by swiping vertically on the left side</source>
        <translation>Helligkeit durch senkrechtes Wischen auf der linken Seite steuern</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message id="cast">
        <source>Cast</source>
        <translation>Besetzung</translation>
    </message>
    <message id="categories">
        <source>Categories</source>
        <translation>Kategorien</translation>
    </message>
    <message id="category">
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message id="category_id">
        <source>Category ID</source>
        <translation>Kategorie-ID</translation>
    </message>
    <message id="clear_all">
        <source>Clear All</source>
        <translation>Alles löschen</translation>
    </message>
    <message id="clear_all_confirmation_message">
        <source>Are you sure want to delete all history?</source>
        <translation>Möchtest du wirklich den gesamten Verlauf löschen?</translation>
    </message>
    <message id="connected">
        <source>Connected</source>
        <translation>Verbunden</translation>
    </message>
    <message id="connecting">
        <source>Connecting</source>
        <translation>Verbindung wird hergestellt</translation>
    </message>
    <message id="content_live_load_error">
        <source>Error loading live channels: %1</source>
        <extracomment>%1: the error text</extracomment>
        <translation>Fehler beim Laden der Live-Sender: %1</translation>
    </message>
    <message id="content_load_error">
        <source>Error loading content: %1</source>
        <extracomment>%1: the error text</extracomment>
        <translation>Fehler beim Laden der Inhalte: %1</translation>
    </message>
    <message id="content_movies_load_error">
        <source>Error loading movies: %1</source>
        <extracomment>%1: the error text</extracomment>
        <translation>Fehler beim Laden der Filme: %1</translation>
    </message>
    <message id="content_series_load_error">
        <source>Error loading series: %1</source>
        <extracomment>%1: the error text</extracomment>
        <translation>Fehler beim Laden der Serien: %1</translation>
    </message>
    <message id="content_type">
        <source>Content Type</source>
        <translation>Inhaltstyp</translation>
    </message>
    <message id="continue_on_background">
        <source>Continue Playing in Background</source>
        <translation>Im Hintergrund weiterspielen</translation>
    </message>
    <message id="continue_on_background_description">
        <source>Keep playing even when app is in the background</source>
        <translation>Wiedergabe fortsetzen, auch wenn die App im Hintergrund ist</translation>
    </message>
    <message id="continue_watching">
        <source>Continue Watching</source>
        <translation>Weiterschauen</translation>
    </message>
    <message id="copied_to_clipboard">
        <source>Copied to clipboard</source>
        <translation>In die Zwischenablage kopiert</translation>
    </message>
    <message id="create_new_playlist">
        <source>Create New Playlist</source>
        <translation>Neue Playlist erstellen</translation>
    </message>
    <message id="creation_date">
        <source>Added Date</source>
        <translation>Hinzugefügt am</translation>
    </message>
    <message id="day">
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message id="days_ago">
        <source>%1 days ago</source>
        <extracomment>%1: whole days elapsed</extracomment>
        <translation>Vor %1 Tagen</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message id="description">
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message id="deselect_all">
        <source>Deselect All</source>
        <translation>Auswahl aufheben</translation>
    </message>
    <message id="director">
        <source>Director</source>
        <translation>Regie</translation>
    </message>
    <message id="empty_playlist_button">
        <source>Create My First Playlist</source>
        <translation>Meine erste Playlist erstellen</translation>
    </message>
    <message id="empty_playlist_message">
        <source>Start by creating your first playlist.
Enter the playlist name, username and password.</source>
        <translation>Erstelle zuerst deine erste Playlist.
Gib den Namen der Playlist, den Benutzernamen und das Passwort ein.</translation>
    </message>
    <message id="empty_playlist_title">
        <source>No Playlist Yet</source>
        <translation>Noch keine Playlist</translation>
    </message>
    <message id="epg_channel_id">
        <source>EPG Channel ID</source>
        <translation>EPG-Sender-ID</translation>
    </message>
    <message id="episode_duration">
        <source>Episode Duration</source>
        <translation>Folgenlänge</translation>
    </message>
    <message id="episodes">
        <source>Episodes</source>
        <translation>Folgen</translation>
    </message>
    <message id="error_occurred">
        <source>An error occurred</source>
        <translation>Ein Fehler ist aufgetreten</translation>
    </message>
    <message id="error_occurred_title">
        <source>Error Occurred</source>
        <translation>Fehler aufgetreten</translation>
    </message>
    <message id="error_occurred_with_cause">
        <source>An error occurred: %1</source>
        <extracomment>%1: the error text</extracomment>
        <translation>Ein Fehler ist aufgetreten: %1</translation>
    </message>
    <message id="error_with_cause">
        <source>Error: %1</source>
        <extracomment>%1: the error text</extracomment>
        <translation>Fehler: %1</translation>
    </message>
    <message id="expired">
        <source>Expired</source>
        <translation>Abgelaufen</translation>
    </message>
    <message id="favorite_not_found">
        <source>Favorite not found</source>
        <translation>Favorit nicht gefunden</translation>
    </message>
    <message id="favorites">
        <source>Favorites</source>
        <translation>Favoriten</translation>
    </message>
    <message id="favorites_coming_soon">
        <source>The favorites list is coming soon</source>
        <translation>Die Favoritenliste kommt bald</translation>
    </message>
    <message id="favorites_empty_message">
        <source>Your favorites will appear here</source>
        <translation>Deine Favoriten erscheinen hier</translation>
    </message>
    <message id="file_selection_error">
        <source>Error occurred while selecting file</source>
        <translation>Beim Auswählen der Datei ist ein Fehler aufgetreten</translation>
    </message>
    <message id="format">
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message id="general_settings">
        <source>General Settings</source>
        <translation>Allgemeine Einstellungen</translation>
    </message>
    <message id="genre">
        <source>Genre</source>
        <translation>Genre</translation>
    </message>
    <message id="go_to_playlists">
        <source>Go to playlists</source>
        <translation>Zu den Playlists</translation>
    </message>
    <message id="guide_grid_button">
        <source>Guide</source>
        <translation>Programm</translation>
    </message>
    <message id="guide_grid_no_information">
        <source>No programme information</source>
        <translation>Keine Programminformationen</translation>
    </message>
    <message id="guide_grid_now">
        <source>Now</source>
        <translation>Jetzt</translation>
    </message>
    <message id="guide_grid_title">
        <source>Guide: %1</source>
        <translation>Programm: %1</translation>
    </message>
    <message id="guide_grid_today">
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message id="guide_grid_tomorrow">
        <source>Tomorrow</source>
        <translation>Morgen</translation>
    </message>
    <message id="guide_grid_yesterday">
        <source>Yesterday</source>
        <translation>Gestern</translation>
    </message>
    <message id="guide_next">
        <source>Next</source>
        <translation>Danach</translation>
    </message>
    <message id="guide_none">
        <source>This playlist names no programme guide</source>
        <translation>Diese Playlist nennt keinen Programmführer</translation>
    </message>
    <message id="guide_now">
        <source>Now</source>
        <translation>Jetzt</translation>
    </message>
    <message id="guide_retry">
        <source>Update the guide</source>
        <translation>Programmführer aktualisieren</translation>
    </message>
    <message id="guide_update_failed">
        <source>The programme guide could not be updated: %1</source>
        <translation>Der Programmführer konnte nicht aktualisiert werden: %1</translation>
    </message>
    <message id="guide_updating">
        <source>Updating the programme guide…</source>
        <translation>Programmführer wird aktualisiert…</translation>
    </message>
    <message id="hide_category">
        <source>Hide categories</source>
        <translation>Kategorien ausblenden</translation>
    </message>
    <message id="history">
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message id="history_empty_message">
        <source>Your watched videos will appear here</source>
        <translation>Deine angesehenen Videos erscheinen hier</translation>
    </message>
    <message id="history_load_error">
        <source>Error loading watch history: %1</source>
        <extracomment>%1: the error text</extracomment>
        <translation>Fehler beim Laden des Wiedergabeverlaufs: %1</translation>
    </message>
    <message id="image_loading">
        <source>Loading image...</source>
        <translation>Bild wird geladen...</translation>
    </message>
    <message id="image_not_found">
        <source>Image Not Found</source>
        <translation>Bild nicht gefunden</translation>
    </message>
    <message id="info">
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message id="invalid_credentials">
        <source>Could not get a response from your IPTV provider, please check your information</source>
        <translation>Keine Antwort von deinem IPTV-Anbieter erhalten, bitte überprüfe deine Angaben</translation>
    </message>
    <message id="last_update">
        <source>Last Update</source>
        <translation>Letzte Aktualisierung</translation>
    </message>
    <message id="live">
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message id="live_content">
        <source>LIVE</source>
        <translation>LIVE</translation>
    </message>
    <message id="live_stream_content_type">
        <source>Live Stream</source>
        <translation>Livestream</translation>
    </message>
    <message id="live_stream_not_found">
        <source>No live stream found</source>
        <translation>Kein Livestream gefunden</translation>
    </message>
    <message id="live_streams">
        <source>Live Streams</source>
        <translation>Livestreams</translation>
    </message>
    <message id="loading">
        <source>Loading...</source>
        <translation>Wird geladen...</translation>
    </message>
    <message id="loading_lists">
        <source>Loading Lists...</source>
        <translation>Listen werden geladen...</translation>
    </message>
    <message id="loading_m3u">
        <source>Loading M3U</source>
        <translation>M3U wird geladen</translation>
    </message>
    <message id="loading_playlists">
        <source>Loading Playlists...</source>
        <translation>Playlists werden geladen...</translation>
    </message>
    <message id="m3u_choose_file">
        <source>Choose File</source>
        <translation>Datei auswählen</translation>
    </message>
    <message id="m3u_description">
        <source>Add a playlist from a web address or from a file on this computer.</source>
        <translation>Fügen Sie eine Playlist von einer Webadresse oder aus einer Datei auf diesem Computer hinzu.</translation>
    </message>
    <message id="m3u_file_read_error">
        <source>Could not read the M3U file: %1</source>
        <extracomment>%1: the error text</extracomment>
        <translation>Die M3U-Datei konnte nicht gelesen werden: %1</translation>
    </message>
    <message id="m3u_http_error">
        <source>HTTP %1: the M3U address could not be reached</source>
        <extracomment>%1: the HTTP status code</extracomment>
        <translation>HTTP %1: Die M3U-Adresse war nicht erreichbar</translation>
    </message>
    <message id="m3u_no_entries">
        <source>The playlist has no entries</source>
        <translation>Die Playlist enthält keine Einträge</translation>
    </message>
    <message id="m3u_not_a_playlist">
        <source>This is not an M3U playlist: it has no #EXTM3U header and no stream address</source>
        <translation>Dies ist keine M3U-Playlist: Sie hat weder eine #EXTM3U-Kopfzeile noch eine Stream-Adresse</translation>
    </message>
    <message id="m3u_playlist">
        <source>M3U Playlist</source>
        <translation>M3U-Playlist</translation>
    </message>
    <message id="m3u_source">
        <source>Address or File</source>
        <translation>Adresse oder Datei</translation>
    </message>
    <message id="m3u_source_invalid">
        <source>Enter an http(s) address or choose an existing file</source>
        <translation>Geben Sie eine http(s)-Adresse ein oder wählen Sie eine vorhandene Datei</translation>
    </message>
    <message id="m3u_source_placeholder">
        <source>Web address or file path</source>
        <translation>Webadresse oder Dateipfad</translation>
    </message>
    <message id="m3u_source_required">
        <source>Enter an address or choose a file</source>
        <translation>Geben Sie eine Adresse ein oder wählen Sie eine Datei</translation>
    </message>
    <message id="m3u_url_read_error">
        <source>Could not read the M3U address: %1</source>
        <extracomment>%1: the error text</extracomment>
        <translation>Die M3U-Adresse konnte nicht gelesen werden: %1</translation>
    </message>
    <message id="mark_as_unwatched">
        <source>Mark as unwatched</source>
        <translation>Als ungesehen markieren</translation>
    </message>
    <message id="mark_as_watched">
        <source>Mark as watched</source>
        <translation>Als gesehen markieren</translation>
    </message>
    <message id="maximum_connection">
        <source>Maximum Connection</source>
        <translation>Maximale Verbindungen</translation>
    </message>
    <message id="media_content">
        <source>MEDIA</source>
        <translation>MEDIEN</translation>
    </message>
    <message id="minutes">
        <source>min</source>
        <translation>Min.</translation>
    </message>
    <message id="movie_content">
        <source>MOVIE</source>
        <translation>FILM</translation>
    </message>
    <message id="movie_content_type">
        <source>Movie</source>
        <translation>Film</translation>
    </message>
    <message id="movie_not_found">
        <source>No movie found</source>
        <translation>Kein Film gefunden</translation>
    </message>
    <message id="movies">
        <source>Movies</source>
        <translation>Filme</translation>
    </message>
    <message id="my_playlists">
        <source>My Playlists</source>
        <translation>Meine Playlists</translation>
    </message>
    <message id="name">
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message id="new_ep">
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message id="no_active_playlist">
        <source>No active playlist found</source>
        <translation>Keine aktive Playlist gefunden</translation>
    </message>
    <message id="no_connection">
        <source>No Connection</source>
        <translation>Keine Verbindung</translation>
    </message>
    <message id="no_tracks_available">
        <source>No tracks available</source>
        <translation>Keine Spuren verfügbar</translation>
    </message>
    <message id="not_found_in_category">
        <source>No content found in this category</source>
        <translation>In dieser Kategorie wurden keine Inhalte gefunden</translation>
    </message>
    <message id="online">
        <source>Online</source>
        <translation>Wieder online</translation>
    </message>
    <message id="password">
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message id="password_min_3">
        <source>Password should at least 3 character</source>
        <translation>Das Passwort muss mindestens 3 Zeichen lang sein</translation>
    </message>
    <message id="password_placeholder">
        <source>Enter your password</source>
        <translation>Passwort eingeben</translation>
    </message>
    <message id="password_required">
        <source>Password is required</source>
        <translation>Passwort ist erforderlich</translation>
    </message>
    <message id="playback_error">
        <source>Error playing the video: %1</source>
        <extracomment>%1: the error text</extracomment>
        <translation>Fehler beim Abspielen des Videos: %1</translation>
    </message>
    <message id="player_settings">
        <source>Player Settings</source>
        <translation>Player-Einstellungen</translation>
    </message>
    <message id="playlist_delete_confirmation_title">
        <source>Delete Playlist</source>
        <translation>Playlist löschen</translation>
    </message>
    <message id="playlist_information">
        <source>Playlist Information</source>
        <translation>Playlist-Informationen</translation>
    </message>
    <message id="playlist_list">
        <source>Playlist List</source>
        <translation>Playlist-Übersicht</translation>
    </message>
    <message id="playlist_name">
        <source>Playlist Name</source>
        <translation>Playlist-Name</translation>
    </message>
    <message id="playlist_name_exists">
        <source>A playlist with this name already exists</source>
        <translation>Eine Playlist mit diesem Namen gibt es bereits</translation>
    </message>
    <message id="playlist_name_min_2">
        <source>Playlist should at least 2 character</source>
        <translation>Der Playlist-Name muss mindestens 2 Zeichen lang sein</translation>
    </message>
    <message id="playlist_name_placeholder">
        <source>Name for your playlist</source>
        <translation>Name für deine Playlist</translation>
    </message>
    <message id="playlist_name_required">
        <source>Playlist name is required</source>
        <translation>Playlist-Name ist erforderlich</translation>
    </message>
    <message id="playlist_name_too_short">
        <source>Playlist name must be at least 2 characters</source>
        <translation>Der Name der Playlist muss mindestens 2 Zeichen haben</translation>
    </message>
    <message id="playlists_load_error">
        <source>Could not load playlists: %1</source>
        <extracomment>%1: the error text</extracomment>
        <translation>Playlists konnten nicht geladen werden: %1</translation>
    </message>
    <message id="plot">
        <source>Plot</source>
        <translation>Handlung</translation>
    </message>
    <message id="preparing_categories">
        <source>Preparing categories</source>
        <translation>Kategorien werden vorbereitet</translation>
    </message>
    <message id="preparing_live_streams">
        <source>Loading live channels</source>
        <translation>Live-Sender werden geladen</translation>
    </message>
    <message id="preparing_live_streams_exception_1">
        <source>Could not get live channels</source>
        <translation>Live-Sender konnten nicht abgerufen werden</translation>
    </message>
    <message id="preparing_movies">
        <source>Opening movie library</source>
        <translation>Filmbibliothek wird geöffnet</translation>
    </message>
    <message id="preparing_movies_exception_1">
        <source>Could not get movies</source>
        <translation>Filme konnten nicht abgerufen werden</translation>
    </message>
    <message id="preparing_series">
        <source>Preparing series library</source>
        <translation>Serienbibliothek wird vorbereitet</translation>
    </message>
    <message id="preparing_series_exception_1">
        <source>Could not get series</source>
        <translation>Serien konnten nicht abgerufen werden</translation>
    </message>
    <message id="preparing_user_info_exception_1">
        <source>Could not get user information</source>
        <translation>Benutzerinformationen konnten nicht abgerufen werden</translation>
    </message>
    <message id="rating">
        <source>Rating</source>
        <translation>Bewertung</translation>
    </message>
    <message id="refresh">
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message id="refresh_contents">
        <source>Refresh Content</source>
        <translation>Inhalte aktualisieren</translation>
    </message>
    <message id="release_date">
        <source>Release Date</source>
        <translation>Erscheinungsdatum</translation>
    </message>
    <message id="remaining_day_title">
        <source>Time Remaining</source>
        <translation>Verbleibende Zeit</translation>
    </message>
    <message id="remove">
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message id="remove_from_favorites">
        <source>Remove from favorites</source>
        <translation>Aus Favoriten entfernen</translation>
    </message>
    <message id="remove_from_history">
        <source>Remove from History</source>
        <translation>Aus dem Verlauf entfernen</translation>
    </message>
    <message id="remove_from_history_confirmation">
        <source>Are you sure you want to remove this item from watch history?</source>
        <translation>Möchtest du diesen Eintrag wirklich aus dem Wiedergabeverlauf entfernen?</translation>
    </message>
    <message id="removed_from_favorites">
        <source>Removed from favorites</source>
        <translation>Aus Favoriten entfernt</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message id="search_live_stream">
        <source>Search live stream</source>
        <translation>Livestream suchen</translation>
    </message>
    <message id="search_movie">
        <source>Search movie</source>
        <translation>Film suchen</translation>
    </message>
    <message id="search_series">
        <source>Search series</source>
        <translation>Serie suchen</translation>
    </message>
    <message id="season">
        <source>Seasons</source>
        <translation>Staffeln</translation>
    </message>
    <message id="see_all">
        <source>View All</source>
        <translation>Alle anzeigen</translation>
    </message>
    <message id="see_all_favorites">
        <source>See All</source>
        <translation>Alle ansehen</translation>
    </message>
    <message id="seek_gesture">
        <source>Seek Gesture</source>
        <translation>Spulgeste</translation>
    </message>
    <message id="seek_gesture_description">
        <source>Seek by swiping horizontally</source>
        <translation>Durch waagerechtes Wischen spulen</translation>
    </message>
    <message id="seek_on_double_tap">
        <source>Seek on Double Tap</source>
        <translation>Spulen per Doppeltippen</translation>
    </message>
    <message id="seek_on_double_tap_description">
        <source>Seek forward/backward by double tapping</source>
        <translation>Durch Doppeltippen vor- oder zurückspulen</translation>
    </message>
    <message id="select_all">
        <source>Select All</source>
        <translation>Alle auswählen</translation>
    </message>
    <message id="select_channel">
        <source>Select Channel</source>
        <translation>Sender auswählen</translation>
    </message>
    <message id="series_content">
        <source>SERIES</source>
        <translation>SERIE</translation>
    </message>
    <message id="series_content_type">
        <source>Series</source>
        <translation>Serie</translation>
    </message>
    <message id="series_id">
        <source>Series ID</source>
        <translation>Serien-ID</translation>
    </message>
    <message id="series_not_found">
        <source>No series found</source>
        <translation>Keine Serie gefunden</translation>
    </message>
    <message id="series_plural">
        <source>Series</source>
        <translation>Serien</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message id="slogan">
        <source>Plataforma exclusiva de Orvina</source>
        <translation>Plataforma exclusiva de Orvina</translation>
    </message>
    <message id="speed_up_on_long_press">
        <source>Speed Up on Long Press</source>
        <translation>Beschleunigen bei langem Drücken</translation>
    </message>
    <message id="speed_up_on_long_press_description">
        <source>Speed up playback when long pressing</source>
        <translation>Wiedergabe beschleunigen, solange lange gedrückt wird</translation>
    </message>
    <message id="start_watching">
        <source>Start Watching</source>
        <translation>Jetzt ansehen</translation>
    </message>
    <message id="submit_create_playlist">
        <source>Save Playlist</source>
        <translation>Playlist speichern</translation>
    </message>
    <message id="submitting">
        <source>Saving...</source>
        <translation>Wird gespeichert...</translation>
    </message>
    <message id="subscription_details">
        <source>Subscription Details</source>
        <translation>Abonnementdetails</translation>
    </message>
    <message id="subtitle_track">
        <source>Subtitle Track</source>
        <translation>Untertitelspur</translation>
    </message>
    <message id="timeshift_off">
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message id="timeshift_window">
        <source>Pause and rewind live TV</source>
        <translation>Live-TV pausieren und zurückspulen</translation>
    </message>
    <message id="timeshift_window_description">
        <source>How much of a live channel is kept in memory while it plays, to pause it and go back</source>
        <translation>Wie viel eines Live-Senders während der Wiedergabe im Speicher bleibt, um ihn anzuhalten und zurückzuspringen</translation>
    </message>
    <message id="today">
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message id="trailer">
        <source>Trailer</source>
        <translation>Trailer</translation>
    </message>
    <message id="try_again">
        <source>Try Again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message id="unknown_channel">
        <source>Unknown Channel</source>
        <translation>Unbekannter Sender</translation>
    </message>
    <message id="url_copied_to_clipboard">
        <source>URL copied to clipboard</source>
        <translation>URL in die Zwischenablage kopiert</translation>
    </message>
    <message id="url_invalid">
        <source>Enter a valid URL</source>
        <translation>Gib eine gültige URL ein</translation>
    </message>
    <message id="url_required">
        <source>URL is required</source>
        <translation>Die URL ist erforderlich</translation>
    </message>
    <message id="username">
        <source>Username</source>
        <translation>Benutzername</translation>
    </message>
    <message id="username_min_3">
        <source>Username should at least 3 character</source>
        <translation>Der Benutzername muss mindestens 3 Zeichen lang sein</translation>
    </message>
    <message id="username_placeholder">
        <source>Enter your username</source>
        <translation>Benutzernamen eingeben</translation>
    </message>
    <message id="username_required">
        <source>Username is required</source>
        <translation>Benutzername ist erforderlich</translation>
    </message>
    <message id="variant_count_format">
        <source>%1 variants</source>
        <extracomment>%1: how many variants (other sources) of one channel the list holds (integer)</extracomment>
        <translation>%1 Varianten</translation>
    </message>
    <message id="variant_number_format">
        <source>Variant %1</source>
        <extracomment>%1: the place of a variant (source) of a channel among its variants, from 1 (integer)</extracomment>
        <translation>Variante %1</translation>
    </message>
    <message id="variants">
        <source>Variants</source>
        <extracomment>Heading of a channel's variants: the same channel from other sources of the list</extracomment>
        <translation>Varianten</translation>
    </message>
    <message id="video_info">
        <source>Video Information</source>
        <translation>Videoinformationen</translation>
    </message>
    <message id="video_info_not_found">
        <source>Video information not found</source>
        <translation>Keine Videoinformationen gefunden</translation>
    </message>
    <message id="video_track">
        <source>Video Track</source>
        <translation>Videospur</translation>
    </message>
    <message id="volume_gesture">
        <source>Volume Gesture</source>
        <translation>Lautstärkegeste</translation>
    </message>
    <message id="volume_gesture_description">
        <source>Control volume by swiping vertically on the right side</source>
        <translation>Lautstärke durch senkrechtes Wischen auf der rechten Seite steuern</translation>
    </message>
    <message id="watched">
        <source>Watched</source>
        <translation>Gesehen</translation>
    </message>
    <message id="xtream_account">
        <source>Xtream Account</source>
        <translation>Xtream-Konto</translation>
    </message>
    <message id="xtream_code_description">
        <source>Use your Orvina account credentials to sign in.</source>
        <translation>Melde dich mit den Zugangsdaten deines Orvina-Kontos an.</translation>
    </message>
    <message id="yesterday">
        <source>Yesterday</source>
        <translation>Gestern</translation>
    </message>
    <message id="movies_navigation">
        <source>Movies</source>
        <extracomment>Label of the films entry in the Xtream home navigation (short).</extracomment>
        <translation>Filme</translation>
    </message>
    <message id="back_to_playlists">
        <source>Back to Playlists</source>
        <extracomment>Button of the catalogue loading failure panel that returns to the playlist list.</extracomment>
        <translation>Zurück zu den Playlists</translation>
    </message>
    <message id="seasons_title">
        <source>Seasons</source>
        <extracomment>Title of the channel selector while it lists the seasons of a series.</extracomment>
        <translation>Staffeln</translation>
    </message>
    <message id="channel_count_format">
        <source>%1 channels</source>
        <extracomment>%1: the number of channels (integer)</extracomment>
        <translation>%1 Sender</translation>
    </message>
    <message id="episode_count_format">
        <source>%1 episodes</source>
        <extracomment>%1: the number of episodes (integer)</extracomment>
        <translation>%1 Folgen</translation>
    </message>
    <message id="episode_count">
        <source>%1 Episodes</source>
        <extracomment>%1: the number of episodes (text)</extracomment>
        <translation>%1 Folgen</translation>
    </message>
    <message id="episodes_watched">
        <source>%1 of %2 watched</source>
        <extracomment>%1: the episodes of the season marked watched, %2: all episodes of the season (integers)</extracomment>
        <translation>%1 von %2 gesehen</translation>
    </message>
    <message id="iptv_channels_count">
        <source>IPTV Channels (%1)</source>
        <extracomment>%1: the number of channels (integer)</extracomment>
        <translation>IPTV-Sender (%1)</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message id="language_system">
        <source>System</source>
        <translation>Systemsprache</translation>
    </message>
    <message id="last_playlist_open_failed">
        <source>The last playlist could not be opened.</source>
        <translation>Die letzte Playlist konnte nicht geöffnet werden.</translation>
    </message>
    <message id="season_number_format">
        <source>Season %1</source>
        <extracomment>%1: the season number (integer)</extracomment>
        <translation>Staffel %1</translation>
    </message>
    <message id="season_number">
        <source>%1. Season</source>
        <extracomment>%1: the season number (text)</extracomment>
        <translation>%1. Staffel</translation>
    </message>
    <message id="continue_watching_label">
        <source>Continue: S %1 Episode %2</source>
        <extracomment>%1: the season (text), %2: the episode (text)</extracomment>
        <translation>Weiterschauen: Staffel %1, Folge %2</translation>
    </message>
    <message id="duration">
        <source>Duration: %1</source>
        <extracomment>%1: the duration (text)</extracomment>
        <translation>Dauer: %1</translation>
    </message>
    <message id="remaining_day">
        <source>%1 Days</source>
        <extracomment>%1: the number of days (text)</extracomment>
        <translation>%1 Tage</translation>
    </message>
    <message id="subscription_remaining_day">
        <source>Subscription: %1</source>
        <extracomment>%1: the remaining time (text)</extracomment>
        <translation>Abonnement: %1</translation>
    </message>
    <message id="playlist_deleted">
        <source>%1 deleted</source>
        <extracomment>%1: the playlist name</extracomment>
        <translation>%1 gelöscht</translation>
    </message>
    <message id="playlist_delete_confirmation_message">
        <source>Are you sure you want to delete the playlist '%1'?
This action cannot be undone.</source>
        <extracomment>%1: the playlist name</extracomment>
        <translation>Möchtest du die Playlist „%1“ wirklich löschen?
Diese Aktion kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message id="preparing_categories_exception">
        <source>Could not load categories: %1</source>
        <extracomment>%1: the error text</extracomment>
        <translation>Kategorien konnten nicht geladen werden: %1</translation>
    </message>
    <message id="preparing_user_info_exception_2">
        <source>Error loading user information: %1</source>
        <extracomment>%1: the error text</extracomment>
        <translation>Fehler beim Laden der Benutzerinformationen: %1</translation>
    </message>
    <message id="preparing_live_streams_exception_2">
        <source>Error loading live channels: %1</source>
        <extracomment>%1: the error text</extracomment>
        <translation>Fehler beim Laden der Live-Sender: %1</translation>
    </message>
    <message id="preparing_movies_exception_2">
        <source>Error loading movies: %1</source>
        <extracomment>%1: the error text</extracomment>
        <translation>Fehler beim Laden der Filme: %1</translation>
    </message>
    <message id="preparing_series_exception_2">
        <source>Error loading series: %1</source>
        <extracomment>%1: the error text</extracomment>
        <translation>Fehler beim Laden der Serien: %1</translation>
    </message>
    <message id="player_error_unreachable">
        <source>The provider could not be reached.</source>
        <translation>Der Anbieter ist nicht erreichbar.</translation>
    </message>
    <message id="player_error_refused">
        <source>The provider refused this stream.</source>
        <translation>Der Anbieter hat diesen Stream abgelehnt.</translation>
    </message>
    <message id="player_error_unsupported">
        <source>This stream's format is not supported.</source>
        <translation>Das Format dieses Streams wird nicht unterstützt.</translation>
    </message>
    <message id="player_error_interrupted">
        <source>The stream was interrupted.</source>
        <translation>Der Stream wurde unterbrochen.</translation>
    </message>
    <message id="player_reconnecting">
        <source>Reconnecting...</source>
        <translation>Verbindung wird wiederhergestellt...</translation>
    </message>
    <message id="player_provider_retrying">
        <source>The provider did not answer. Trying again...</source>
        <translation>Der Anbieter hat nicht geantwortet. Neuer Versuch...</translation>
    </message>
    <message id="player_attempt">
        <source>Attempt %1</source>
        <translation>Versuch %1</translation>
    </message>
    <message id="player_back_to_live">
        <source>Back to live</source>
        <translation>Zurück zum Live-Bild</translation>
    </message>
    <message id="player_variant_playing">
        <source>Now playing %1</source>
        <translation>Jetzt läuft %1</translation>
    </message>
    <message id="player_next_episode_in">
        <source>Next episode in %1 s</source>
        <translation>Nächste Folge in %1 s</translation>
    </message>
    <message id="player_next_film_in">
        <source>Next film in %1 s</source>
        <translation>Nächster Film in %1 s</translation>
    </message>
    <message id="player_play_now">
        <source>Play now</source>
        <translation>Jetzt abspielen</translation>
    </message>
    <message id="autoplay_next">
        <source>Play the next item automatically</source>
        <translation>Nächsten Titel automatisch abspielen</translation>
    </message>
    <message id="autoplay_next_description">
        <source>What starts by itself when an episode or a film ends</source>
        <translation>Was von selbst startet, wenn eine Folge oder ein Film endet</translation>
    </message>
    <message id="autoplay_next_episodes">
        <source>Episodes</source>
        <translation>Folgen</translation>
    </message>
    <message id="autoplay_next_all">
        <source>Episodes and films</source>
        <translation>Folgen und Filme</translation>
    </message>
    <message id="autoplay_next_off">
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message id="catchup_no_archive">
        <source>This channel keeps no archive of past programmes.</source>
        <translation>Dieser Sender hat kein Archiv vergangener Sendungen.</translation>
    </message>
    <message id="catchup_outside_window">
        <source>This programme is no longer in the channel's archive.</source>
        <translation>Diese Sendung ist nicht mehr im Archiv des Senders.</translation>
    </message>
    <message id="catchup_failed">
        <source>The recording of this programme could not be opened. Back to live.</source>
        <translation>Die Aufzeichnung dieser Sendung konnte nicht geöffnet werden. Zurück zum Live-Bild.</translation>
    </message>
    <message id="catchup_available">
        <source>In the archive: Enter to play</source>
        <translation>Im Archiv: Eingabe zum Abspielen</translation>
    </message>
    <message id="catchup_watch_from_start">
        <source>Watch from the start</source>
        <translation>Von Anfang an ansehen</translation>
    </message>
</context>
</TS>
