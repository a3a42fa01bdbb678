<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name></name>
    <message id="about">
        <source>About</source>
        <translation>About</translation>
    </message>
    <message id="active_connection">
        <source>Active Connection</source>
        <translation>Active Connection</translation>
    </message>
    <message id="add_to_favorites">
        <source>Add to favorites</source>
        <translation>Add to favorites</translation>
    </message>
    <message id="added_to_favorites">
        <source>Added to favorites</source>
        <translation>Added to favorites</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>All</translation>
    </message>
    <message id="all_datas_are_stored_in_device">
        <source>All data is securely stored on your device</source>
        <translation>All data is securely stored on your device</translation>
    </message>
    <message id="already_in_favorites">
        <source>This item is already in favorites</source>
        <translation>This item is already in favorites</translation>
    </message>
    <message id="password_kept_in_database">
        <source>No system keyring answered, so the password is kept in the app's own database on this device.</source>
        <extracomment>Line of the Xtream playlist form when no system keyring can keep the password.</extracomment>
        <translation>No system keyring answered, so the password is kept in the app's own database on this device.</translation>
    </message>
    <message id="app_version">
        <source>App Version</source>
        <translation>App Version</translation>
    </message>
    <message id="audio_track">
        <source>Audio Track</source>
        <translation>Audio Track</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message id="brightness_gesture">
        <source>Brightness Gesture</source>
        <translation>Brightness Gesture</translation>
    </message>
    <message id="brightness_gesture_description">
        <source>Control brightness by swiping vertically on the left side</source>
        <translation>Control brightness by swiping vertically on the left side</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="cast">
        <source>Cast</source>
        <translation>Cast</translation>
    </message>
    <message id="categories">
        <source>Categories</source>
        <translation>Categories</translation>
    </message>
    <message id="category">
        <source>Category</source>
        <translation>Category</translation>
    </message>
    <message id="category_id">
        <source>Category ID</source>
        <translation>Category ID</translation>
    </message>
    <message id="clear_all">
        <source>Clear All</source>
        <translation>Clear All</translation>
    </message>
    <message id="clear_all_confirmation_message">
        <source>Are you sure want to delete all history?</source>
        <translation>Are you sure want to delete all history?</translation>
    </message>
    <message id="connected">
        <source>Connected</source>
        <translation>Connected</translation>
    </message>
    <message id="connecting">
        <source>Connecting</source>
        <translation>Connecting</translation>
    </message>
    <message id="content_live_load_error">
        <source>Error loading live channels: %1</source>
        <extracomment>%1: the error text</extracomment>
        <translation>Error loading live channels: %1</translation>
    </message>
    <message id="content_load_error">
        <source>Error loading content: %1</source>
        <extracomment>%1: the error text</extracomment>
        <translation>Error loading content: %1</translation>
    </message>
    <message id="content_movies_load_error">
        <source>Error loading movies: %1</source>
        <extracomment>%1: the error text</extracomment>
        <translation>Error loading movies: %1</translation>
    </message>
    <message id="content_series_load_error">
        <source>Error loading series: %1</source>
        <extracomment>%1: the error text</extracomment>
        <translation>Error loading series: %1</translation>
    </message>
    <message id="content_type">
        <source>Content Type</source>
        <translation>Content Type</translation>
    </message>
    <message id="continue_on_background">
        <source>Continue Playing in Background</source>
        <translation>Continue Playing in Background</translation>
    </message>
    <message id="continue_on_background_description">
        <source>Keep playing even when app is in the background</source>
        <translation>Keep playing even when app is in the background</translation>
    </message>
    <message id="continue_watching">
        <source>Continue Watching</source>
        <translation>Continue Watching</translation>
    </message>
    <message id="copied_to_clipboard">
        <source>Copied to clipboard</source>
        <translation>Copied to clipboard</translation>
    </message>
    <message id="create_new_playlist">
        <source>Create New Playlist</source>
        <translation>Create New Playlist</translation>
    </message>
    <message id="creation_date">
        <source>Added Date</source>
        <translation>Added Date</translation>
    </message>
    <message id="day">
        <source>Day</source>
        <translation>Day</translation>
    </message>
    <message id="days_ago">
        <source>%1 days ago</source>
        <extracomment>%1: whole days elapsed</extracomment>
        <translation>%1 days ago</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message id="description">
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message id="deselect_all">
        <source>Deselect All</source>
        <translation>Deselect All</translation>
    </message>
    <message id="director">
        <source>Director</source>
        <translation>Director</translation>
    </message>
    <message id="empty_playlist_button">
        <source>Create My First Playlist</source>
        <translation>Create My First Playlist</translation>
    </message>
    <message id="empty_playlist_message">
        <source>Start by creating your first playlist.
Enter the playlist name, username and password.</source>
        <translation>Start by creating your first playlist.
Enter the playlist name, username and password.</translation>
    </message>
    <message id="empty_playlist_title">
        <source>No Playlist Yet</source>
        <translation>No Playlist Yet</translation>
    </message>
    <message id="epg_channel_id">
        <source>EPG Channel ID</source>
        <translation>EPG Channel ID</translation>
    </message>
    <message id="episode_duration">
        <source>Episode Duration</source>
        <translation>Episode Duration</translation>
    </message>
    <message id="episodes">
        <source>Episodes</source>
        <translation>Episodes</translation>
    </message>
    <message id="error_occurred">
        <source>An error occurred</source>
        <translation>An error occurred</translation>
    </message>
    <message id="error_occurred_title">
        <source>Error Occurred</source>
        <translation>Error Occurred</translation>
    </message>
    <message id="error_occurred_with_cause">
        <source>An error occurred: %1</source>
        <extracomment>%1: the error text</extracomment>
        <translation>An error occurred: %1</translation>
    </message>
    <message id="error_with_cause">
        <source>Error: %1</source>
        <extracomment>%1: the error text</extracomment>
        <translation>Error: %1</translation>
    </message>
    <message id="expired">
        <source>Expired</source>
        <translation>Expired</translation>
    </message>
    <message id="favorite_not_found">
        <source>Favorite not found</source>
        <translation>Favorite not found</translation>
    </message>
    <message id="favorites">
        <source>Favorites</source>
        <translation>Favorites</translation>
    </message>
    <message id="favorites_coming_soon">
        <source>The favorites list is coming soon</source>
        <translation>The favorites list is coming soon</translation>
    </message>
    <message id="favorites_empty_message">
        <source>Your favorites will appear here</source>
        <translation>Your favorites will appear here</translation>
    </message>
    <message id="file_selection_error">
        <source>Error occurred while selecting file</source>
        <translation>Error occurred while selecting file</translation>
    </message>
    <message id="format">
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message id="general_settings">
        <source>General Settings</source>
        <translation>General Settings</translation>
    </message>
    <message id="genre">
        <source>Genre</source>
        <translation>Genre</translation>
    </message>
    <message id="go_to_playlists">
        <source>Go to playlists</source>
        <translation>Go to playlists</translation>
    </message>
    <message id="guide_grid_button">
        <source>Guide</source>
        <translation>Guide</translation>
    </message>
    <message id="guide_grid_no_information">
        <source>No programme information</source>
        <translation>No programme information</translation>
    </message>
    <message id="guide_grid_now">
        <source>Now</source>
        <translation>Now</translation>
    </message>
    <message id="guide_grid_title">
        <source>Guide: %1</source>
        <translation>Guide: %1</translation>
    </message>
    <message id="guide_grid_today">
        <source>Today</source>
        <translation>Today</translation>
    </message>
    <message id="guide_grid_tomorrow">
        <source>Tomorrow</source>
        <translation>Tomorrow</translation>
    </message>
    <message id="guide_grid_yesterday">
        <source>Yesterday</source>
        <translation>Yesterday</translation>
    </message>
    <message id="guide_next">
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message id="guide_none">
        <source>This playlist names no programme guide</source>
        <translation>This playlist names no programme guide</translation>
    </message>
    <message id="guide_now">
        <source>Now</source>
        <translation>Now</translation>
    </message>
    <message id="guide_retry">
        <source>Update the guide</source>
        <translation>Update the guide</translation>
    </message>
    <message id="guide_update_failed">
        <source>The programme guide could not be updated: %1</source>
        <translation>The programme guide could not be updated: %1</translation>
    </message>
    <message id="guide_updating">
        <source>Updating the programme guide…</source>
        <translation>Updating the programme guide…</translation>
    </message>
    <message id="hide_category">
        <source>Hide categories</source>
        <translation>Hide categories</translation>
    </message>
    <message id="history">
        <source>History</source>
        <translation>History</translation>
    </message>
    <message id="history_empty_message">
        <source>Your watched videos will appear here</source>
        <translation>Your watched videos will appear here</translation>
    </message>
    <message id="history_load_error">
        <source>Error loading watch history: %1</source>
        <extracomment>%1: the error text</extracomment>
        <translation>Error loading watch history: %1</translation>
    </message>
    <message id="image_loading">
        <source>Loading image...</source>
        <translation>Loading image...</translation>
    </message>
    <message id="image_not_found">
        <source>Image Not Found</source>
        <translation>Image Not Found</translation>
    </message>
    <message id="info">
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message id="invalid_credentials">
        <source>Could not get a response from your IPTV provider, please check your information</source>
        <translation>Could not get a response from your IPTV provider, please check your information</translation>
    </message>
    <message id="last_update">
        <source>Last Update</source>
        <translation>Last Update</translation>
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
        <translation>Live Stream</translation>
    </message>
    <message id="live_stream_not_found">
        <source>No live stream found</source>
        <translation>No live stream found</translation>
    </message>
    <message id="live_streams">
        <source>Live Streams</source>
        <translation>Live Streams</translation>
    </message>
    <message id="loading">
        <source>Loading...</source>
        <translation>Loading...</translation>
    </message>
    <message id="loading_lists">
        <source>Loading Lists...</source>
        <translation>Loading Lists...</translation>
    </message>
    <message id="loading_m3u">
        <source>Loading M3U</source>
        <translation>Loading M3U</translation>
    </message>
    <message id="loading_playlists">
        <source>Loading Playlists...</source>
        <translation>Loading Playlists...</translation>
    </message>
    <message id="m3u_choose_file">
        <source>Choose File</source>
        <translation>Choose File</translation>
    </message>
    <message id="m3u_description">
        <source>Add a playlist from a web address or from a file on this computer.</source>
        <translation>Add a playlist from a web address or from a file on this computer.</translation>
    </message>
    <message id="m3u_file_read_error">
        <source>Could not read the M3U file: %1</source>
        <extracomment>%1: the error text</extracomment>
        <translation>Could not read the M3U file: %1</translation>
    </message>
    <message id="m3u_http_error">
        <source>HTTP %1: the M3U address could not be reached</source>
        <extracomment>%1: the HTTP status code</extracomment>
        <translation>HTTP %1: the M3U address could not be reached</translation>
    </message>
    <message id="m3u_no_entries">
        <source>The playlist has no entries</source>
        <translation>The playlist has no entries</translation>
    </message>
    <message id="m3u_not_a_playlist">
        <source>This is not an M3U playlist: it has no #EXTM3U header and no stream address</source>
        <translation>This is not an M3U playlist: it has no #EXTM3U header and no stream address</translation>
    </message>
    <message id="m3u_playlist">
        <source>M3U Playlist</source>
        <translation>M3U Playlist</translation>
    </message>
    <message id="m3u_source">
        <source>Address or File</source>
        <translation>Address or File</translation>
    </message>
    <message id="m3u_source_invalid">
        <source>Enter an http(s) address or choose an existing file</source>
        <translation>Enter an http(s) address or choose an existing file</translation>
    </message>
    <message id="m3u_source_placeholder">
        <source>Web address or file path</source>
        <translation>Web address or file path</translation>
    </message>
    <message id="m3u_source_required">
        <source>Enter an address or choose a file</source>
        <translation>Enter an address or choose a file</translation>
    </message>
    <message id="m3u_url_read_error">
        <source>Could not read the M3U address: %1</source>
        <extracomment>%1: the error text</extracomment>
        <translation>Could not read the M3U address: %1</translation>
    </message>
    <message id="mark_as_unwatched">
        <source>Mark as unwatched</source>
        <translation>Mark as unwatched</translation>
    </message>
    <message id="mark_as_watched">
        <source>Mark as watched</source>
        <translation>Mark as watched</translation>
    </message>
    <message id="maximum_connection">
        <source>Maximum Connection</source>
        <translation>Maximum Connection</translation>
    </message>
    <message id="media_content">
        <source>MEDIA</source>
        <translation>MEDIA</translation>
    </message>
    <message id="minutes">
        <source>min</source>
        <translation>min</translation>
    </message>
    <message id="movie_content">
        <source>MOVIE</source>
        <translation>MOVIE</translation>
    </message>
    <message id="movie_content_type">
        <source>Movie</source>
        <translation>Movie</translation>
    </message>
    <message id="movie_not_found">
        <source>No movie found</source>
        <translation>No movie found</translation>
    </message>
    <message id="movies">
        <source>Movies</source>
        <translation>Movies</translation>
    </message>
    <message id="my_playlists">
        <source>My Playlists</source>
        <translation>My Playlists</translation>
    </message>
    <message id="name">
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message id="new_ep">
        <source>New</source>
        <translation>New</translation>
    </message>
    <message id="no_active_playlist">
        <source>No active playlist found</source>
        <translation>No active playlist found</translation>
    </message>
    <message id="no_connection">
        <source>No Connection</source>
        <translation>No Connection</translation>
    </message>
    <message id="no_tracks_available">
        <source>No tracks available</source>
        <translation>No tracks available</translation>
    </message>
    <message id="not_found_in_category">
        <source>No content found in this category</source>
        <translation>No content found in this category</translation>
    </message>
    <message id="online">
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message id="password">
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message id="password_min_3">
        <source>Password should at least 3 character</source>
        <translation>Password should at least 3 character</translation>
    </message>
    <message id="password_placeholder">
        <source>Enter your password</source>
        <translation>Enter your password</translation>
    </message>
    <message id="password_required">
        <source>Password is required</source>
        <translation>Password is required</translation>
    </message>
    <message id="playback_error">
        <source>Error playing the video: %1</source>
        <extracomment>%1: the error text</extracomment>
        <translation>Error playing the video: %1</translation>
    </message>
    <message id="player_settings">
        <source>Player Settings</source>
        <translation>Player Settings</translation>
    </message>
    <message id="playlist_delete_confirmation_title">
        <source>Delete Playlist</source>
        <translation>Delete Playlist</translation>
    </message>
    <message id="playlist_information">
        <source>Playlist Information</source>
        <translation>Playlist Information</translation>
    </message>
    <message id="playlist_list">
        <source>Playlist List</source>
        <translation>Playlist List</translation>
    </message>
    <message id="playlist_name">
        <source>Playlist Name</source>
        <translation>Playlist Name</translation>
    </message>
    <message id="playlist_name_exists">
        <source>A playlist with this name already exists</source>
        <translation>A playlist with this name already exists</translation>
    </message>
    <message id="playlist_name_min_2">
        <source>Playlist should at least 2 character</source>
        <translation>Playlist should at least 2 character</translation>
    </message>
    <message id="playlist_name_placeholder">
        <source>Name for your playlist</source>
        <translation>Name for your playlist</translation>
    </message>
    <message id="playlist_name_required">
        <source>Playlist name is required</source>
        <translation>Playlist name is required</translation>
    </message>
    <message id="playlist_name_too_short">
        <source>Playlist name must be at least 2 characters</source>
        <translation>Playlist name must be at least 2 characters</translation>
    </message>
    <message id="playlists_load_error">
        <source>Could not load playlists: %1</source>
        <extracomment>%1: the error text</extracomment>
        <translation>Could not load playlists: %1</translation>
    </message>
    <message id="plot">
        <source>Plot</source>
        <translation>Plot</translation>
    </message>
    <message id="preparing_categories">
        <source>Preparing categories</source>
        <translation>Preparing categories</translation>
    </message>
    <message id="preparing_live_streams">
        <source>Loading live channels</source>
        <translation>Loading live channels</translation>
    </message>
    <message id="preparing_live_streams_exception_1">
        <source>Could not get live channels</source>
        <translation>Could not get live channels</translation>
    </message>
    <message id="preparing_movies">
        <source>Opening movie library</source>
        <translation>Opening movie library</translation>
    </message>
    <message id="preparing_movies_exception_1">
        <source>Could not get movies</source>
        <translation>Could not get movies</translation>
    </message>
    <message id="preparing_series">
        <source>Preparing series library</source>
        <translation>Preparing series library</translation>
    </message>
    <message id="preparing_series_exception_1">
        <source>Could not get series</source>
        <translation>Could not get series</translation>
    </message>
    <message id="preparing_user_info_exception_1">
        <source>Could not get user information</source>
        <translation>Could not get user information</translation>
    </message>
    <message id="rating">
        <source>Rating</source>
        <translation>Rating</translation>
    </message>
    <message id="refresh">
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message id="refresh_contents">
        <source>Refresh Content</source>
        <translation>Refresh Content</translation>
    </message>
    <message id="release_date">
        <source>Release Date</source>
        <translation>Release Date</translation>
    </message>
    <message id="remaining_day_title">
        <source>Time Remaining</source>
        <translation>Time Remaining</translation>
    </message>
    <message id="remove">
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message id="remove_from_favorites">
        <source>Remove from favorites</source>
        <translation>Remove from favorites</translation>
    </message>
    <message id="remove_from_history">
        <source>Remove from History</source>
        <translation>Remove from History</translation>
    </message>
    <message id="remove_from_history_confirmation">
        <source>Are you sure you want to remove this item from watch history?</source>
        <translation>Are you sure you want to remove this item from watch history?</translation>
    </message>
    <message id="removed_from_favorites">
        <source>Removed from favorites</source>
        <translation>Removed from favorites</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message id="search_live_stream">
        <source>Search live stream</source>
        <translation>Search live stream</translation>
    </message>
    <message id="search_movie">
        <source>Search movie</source>
        <translation>Search movie</translation>
    </message>
    <message id="search_series">
        <source>Search series</source>
        <translation>Search series</translation>
    </message>
    <message id="season">
        <source>Seasons</source>
        <translation>Seasons</translation>
    </message>
    <message id="see_all">
        <source>View All</source>
        <translation>View All</translation>
    </message>
    <message id="see_all_favorites">
        <source>See All</source>
        <translation>See All</translation>
    </message>
    <message id="seek_gesture">
        <source>Seek Gesture</source>
        <translation>Seek Gesture</translation>
    </message>
    <message id="seek_gesture_description">
        <source>Seek by swiping horizontally</source>
        <translation>Seek by swiping horizontally</translation>
    </message>
    <message id="seek_on_double_tap">
        <source>Seek on Double Tap</source>
        <translation>Seek on Double Tap</translation>
    </message>
    <message id="seek_on_double_tap_description">
        <source>Seek forward/backward by double tapping</source>
        <translation>Seek forward/backward by double tapping</translation>
    </message>
    <message id="select_all">
        <source>Select All</source>
        <translation>Select All</translation>
    </message>
    <message id="select_channel">
        <source>Select Channel</source>
        <translation>Select Channel</translation>
    </message>
    <message id="series_content">
        <source>SERIES</source>
        <translation>SERIES</translation>
    </message>
    <message id="series_content_type">
        <source>Series</source>
        <translation>Series</translation>
    </message>
    <message id="series_id">
        <source>Series ID</source>
        <translation>Series ID</translation>
    </message>
    <message id="series_not_found">
        <source>No series found</source>
        <translation>No series found</translation>
    </message>
    <message id="series_plural">
        <source>Series</source>
        <translation>Series</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message id="slogan">
        <source>Plataforma exclusiva de Orvina</source>
        <translation>Plataforma exclusiva de Orvina</translation>
    </message>
    <message id="speed_up_on_long_press">
        <source>Speed Up on Long Press</source>
        <translation>Speed Up on Long Press</translation>
    </message>
    <message id="speed_up_on_long_press_description">
        <source>Speed up playback when long pressing</source>
        <translation>Speed up playback when long pressing</translation>
    </message>
    <message id="start_watching">
        <source>Start Watching</source>
        <translation>Start Watching</translation>
    </message>
    <message id="submit_create_playlist">
        <source>Save Playlist</source>
        <translation>Save Playlist</translation>
    </message>
    <message id="submitting">
        <source>Saving...</source>
        <translation>Saving...</translation>
    </message>
    <message id="subscription_details">
        <source>Subscription Details</source>
        <translation>Subscription Details</translation>
    </message>
    <message id="subtitle_track">
        <source>Subtitle Track</source>
        <translation>Subtitle Track</translation>
    </message>
    <message id="timeshift_off">
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message id="timeshift_window">
        <source>Pause and rewind live TV</source>
        <translation>Pause and rewind live TV</translation>
    </message>
    <message id="timeshift_window_description">
        <source>How much of a live channel is kept in memory while it plays, to pause it and go back</source>
        <translation>How much of a live channel is kept in memory while it plays, to pause it and go back</translation>
    </message>
    <message id="today">
        <source>Today</source>
        <translation>Today</translation>
    </message>
    <message id="trailer">
        <source>Trailer</source>
        <translation>Trailer</translation>
    </message>
    <message id="try_again">
        <source>Try Again</source>
        <translation>Try Again</translation>
    </message>
    <message id="unknown_channel">
        <source>Unknown Channel</source>
        <translation>Unknown Channel</translation>
    </message>
    <message id="url_copied_to_clipboard">
        <source>URL copied to clipboard</source>
        <translation>URL copied to clipboard</translation>
    </message>
    <message id="url_invalid">
        <source>Enter a valid URL</source>
        <translation>Enter a valid URL</translation>
    </message>
    <message id="url_required">
        <source>URL is required</source>
        <translation>URL is required</translation>
    </message>
    <message id="username">
        <source>Username</source>
        <translation>Username</translation>
    </message>
    <message id="username_min_3">
        <source>Username should at least 3 character</source>
        <translation>Username should at least 3 character</translation>
    </message>
    <message id="username_placeholder">
        <source>Enter your username</source>
        <translation>Enter your username</translation>
    </message>
    <message id="username_required">
        <source>Username is required</source>
        <translation>Username is required</translation>
    </message>
    <message id="variant_count_format">
        <source>%1 variants</source>
        <extracomment>%1: how many variants (other sources) of one channel the list holds (integer)</extracomment>
        <translation>%1 variants</translation>
    </message>
    <message id="variant_number_format">
        <source>Variant %1</source>
        <extracomment>%1: the place of a variant (source) of a channel among its variants, from 1 (integer)</extracomment>
        <translation>Variant %1</translation>
    </message>
    <message id="variants">
        <source>Variants</source>
        <extracomment>Heading of a channel's variants: the same channel from other sources of the list</extracomment>
        <translation>Variants</translation>
    </message>
    <message id="video_info">
        <source>Video Information</source>
        <translation>Video Information</translation>
    </message>
    <message id="video_info_not_found">
        <source>Video information not found</source>
        <translation>Video information not found</translation>
    </message>
    <message id="video_track">
        <source>Video Track</source>
        <translation>Video Track</translation>
    </message>
    <message id="volume_gesture">
        <source>Volume Gesture</source>
        <translation>Volume Gesture</translation>
    </message>
    <message id="volume_gesture_description">
        <source>Control volume by swiping vertically on the right side</source>
        <translation>Control volume by swiping vertically on the right side</translation>
    </message>
    <message id="watched">
        <source>Watched</source>
        <translation>Watched</translation>
    </message>
    <message id="xtream_account">
        <source>Xtream Account</source>
        <translation>Xtream Account</translation>
    </message>
    <message id="xtream_code_description">
        <source>Use your Orvina account credentials to sign in.</source>
        <translation>Use your Orvina account credentials to sign in.</translation>
    </message>
    <message id="yesterday">
        <source>Yesterday</source>
        <translation>Yesterday</translation>
    </message>
    <message id="movies_navigation">
        <source>Movies</source>
        <extracomment>Label of the films entry in the Xtream home navigation (short).</extracomment>
        <translation>Movies</translation>
    </message>
    <message id="back_to_playlists">
        <source>Back to Playlists</source>
        <extracomment>Button of the catalogue loading failure panel that returns to the playlist list.</extracomment>
        <translation>Back to Playlists</translation>
    </message>
    <message id="seasons_title">
        <source>Seasons</source>
        <extracomment>Title of the channel selector while it lists the seasons of a series.</extracomment>
        <translation>Seasons</translation>
    </message>
    <message id="channel_count_format">
        <source>%1 channels</source>
        <extracomment>%1: the number of channels (integer)</extracomment>
        <translation>%1 channels</translation>
    </message>
    <message id="episode_count_format">
        <source>%1 episodes</source>
        <extracomment>%1: the number of episodes (integer)</extracomment>
        <translation>%1 episodes</translation>
    </message>
    <message id="episode_count">
        <source>%1 Episodes</source>
        <extracomment>%1: the number of episodes (text)</extracomment>
        <translation>%1 Episodes</translation>
    </message>
    <message id="episodes_watched">
        <source>%1 of %2 watched</source>
        <extracomment>%1: the episodes of the season marked watched, %2: all episodes of the season (integers)</extracomment>
        <translation>%1 of %2 watched</translation>
    </message>
    <message id="iptv_channels_count">
        <source>IPTV Channels (%1)</source>
        <extracomment>%1: the number of channels (integer)</extracomment>
        <translation>IPTV Channels (%1)</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message id="language_system">
        <source>System</source>
        <translation>System</translation>
    </message>
    <message id="last_playlist_open_failed">
        <source>The last playlist could not be opened.</source>
        <translation>The last playlist could not be opened.</translation>
    </message>
    <message id="season_number_format">
        <source>Season %1</source>
        <extracomment>%1: the season number (integer)</extracomment>
        <translation>Season %1</translation>
    </message>
    <message id="season_number">
        <source>%1. Season</source>
        <extracomment>%1: the season number (text)</extracomment>
        <translation>%1. Season</translation>
    </message>
    <message id="continue_watching_label">
        <source>Continue: S %1 Episode %2</source>
        <extracomment>%1: the season (text), %2: the episode (text)</extracomment>
        <translation>Continue: S %1 Episode %2</translation>
    </message>
    <message id="duration">
        <source>Duration: %1</source>
        <extracomment>%1: the duration (text)</extracomment>
        <translation>Duration: %1</translation>
    </message>
    <message id="remaining_day">
        <source>%1 Days</source>
        <extracomment>%1: the number of days (text)</extracomment>
        <translation>%1 Days</translation>
    </message>
    <message id="subscription_remaining_day">
        <source>Subscription: %1</source>
        <extracomment>%1: the remaining time (text)</extracomment>
        <translation>Subscription: %1</translation>
    </message>
    <message id="playlist_deleted">
        <source>%1 deleted</source>
        <extracomment>%1: the playlist name</extracomment>
        <translation>%1 deleted</translation>
    </message>
    <message id="playlist_delete_confirmation_message">
        <source>Are you sure you want to delete the playlist '%1'?
This action cannot be undone.</source>
        <extracomment>%1: the playlist name</extracomment>
        <translation>Are you sure you want to delete the playlist '%1'?
This action cannot be undone.</translation>
    </message>
    <message id="preparing_categories_exception">
        <source>Could not load categories: %1</source>
        <extracomment>%1: the error text</extracomment>
        <translation>Could not load categories: %1</translation>
    </message>
    <message id="preparing_user_info_exception_2">
        <source>Error loading user information: %1</source>
        <extracomment>%1: the error text</extracomment>
        <translation>Error loading user information: %1</translation>
    </message>
    <message id="preparing_live_streams_exception_2">
        <source>Error loading live channels: %1</source>
        <extracomment>%1: the error text</extracomment>
        <translation>Error loading live channels: %1</translation>
    </message>
    <message id="preparing_movies_exception_2">
        <source>Error loading movies: %1</source>
        <extracomment>%1: the error text</extracomment>
        <translation>Error loading movies: %1</translation>
    </message>
    <message id="preparing_series_exception_2">
        <source>Error loading series: %1</source>
        <extracomment>%1: the error text</extracomment>
        <translation>Error loading series: %1</translation>
    </message>
    <message id="player_error_unreachable">
        <source>The provider could not be reached.</source>
        <translation>The provider could not be reached.</translation>
    </message>
    <message id="player_error_refused">
        <source>The provider refused this stream.</source>
        <translation>The provider refused this stream.</translation>
    </message>
    <message id="player_error_unsupported">
        <source>This stream's format is not supported.</source>
        <translation>This stream's format is not supported.</translation>
    </message>
    <message id="player_error_interrupted">
        <source>The stream was interrupted.</source>
        <translation>The stream was interrupted.</translation>
    </message>
    <message id="player_reconnecting">
        <source>Reconnecting...</source>
        <translation>Reconnecting...</translation>
    </message>
    <message id="player_provider_retrying">
        <source>The provider did not answer. Trying again...</source>
        <translation>The provider did not answer. Trying again...</translation>
    </message>
    <message id="player_attempt">
        <source>Attempt %1</source>
        <translation>Attempt %1</translation>
    </message>
    <message id="player_back_to_live">
        <source>Back to live</source>
        <translation>Back to live</translation>
    </message>
    <message id="player_variant_playing">
        <source>Now playing %1</source>
        <translation>Now playing %1</translation>
    </message>
    <message id="player_next_episode_in">
        <source>Next episode in %1 s</source>
        <translation>Next episode in %1 s</translation>
    </message>
    <message id="player_next_film_in">
        <source>Next film in %1 s</source>
        <translation>Next film in %1 s</translation>
    </message>
    <message id="player_play_now">
        <source>Play now</source>
        <translation>Play now</translation>
    </message>
    <message id="autoplay_next">
        <source>Play the next item automatically</source>
        <translation>Play the next item automatically</translation>
    </message>
    <message id="autoplay_next_description">
        <source>What starts by itself when an episode or a film ends</source>
        <translation>What starts by itself when an episode or a film ends</translation>
    </message>
    <message id="autoplay_next_episodes">
        <source>Episodes</source>
        <translation>Episodes</translation>
    </message>
    <message id="autoplay_next_all">
        <source>Episodes and films</source>
        <translation>Episodes and films</translation>
    </message>
    <message id="autoplay_next_off">
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message id="catchup_no_archive">
        <source>This channel keeps no archive of past programmes.</source>
        <translation>This channel keeps no archive of past programmes.</translation>
    </message>
    <message id="catchup_outside_window">
        <source>This programme is no longer in the channel's archive.</source>
        <translation>This programme is no longer in the channel's archive.</translation>
    </message>
    <message id="catchup_failed">
        <source>The recording of this programme could not be opened. Back to live.</source>
        <translation>The recording of this programme could not be opened. Back to live.</translation>
    </message>
    <message id="catchup_available">
        <source>In the archive: Enter to play</source>
        <translation>In the archive: Enter to play</translation>
    </message>
    <message id="catchup_watch_from_start">
        <source>Watch from the start</source>
        <translation>Watch from the start</translation>
    </message>
</context>
</TS>
