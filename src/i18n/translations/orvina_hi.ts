<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi" sourcelanguage="en">
<context>
    <name></name>
    <message id="about">
        <source>About</source>
        <translation>ऐप के बारे में</translation>
    </message>
    <message id="active_connection">
        <source>Active Connection</source>
        <translation>सक्रिय कनेक्शन</translation>
    </message>
    <message id="add_to_favorites">
        <source>Add to favorites</source>
        <translation>पसंदीदा में जोड़ें</translation>
    </message>
    <message id="added_to_favorites">
        <source>Added to favorites</source>
        <translation>पसंदीदा में जोड़ा गया</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>सभी</translation>
    </message>
    <message id="all_datas_are_stored_in_device">
        <source>All data is securely stored on your device</source>
        <translation>सारा डेटा आपके डिवाइस पर सुरक्षित रूप से संग्रहीत है</translation>
    </message>
    <message id="already_in_favorites">
        <source>This item is already in favorites</source>
        <translation>यह सामग्री पहले से पसंदीदा में है</translation>
    </message>
    <message id="password_kept_in_database">
        <source>No system keyring answered, so the password is kept in the app's own database on this device.</source>
        <extracomment>Line of the Xtream playlist form when no system keyring can keep the password.</extracomment>
        <translation>किसी सिस्टम कीरिंग ने उत्तर नहीं दिया, इसलिए पासवर्ड इस डिवाइस पर ऐप के अपने डेटाबेस में रखा जाता है।</translation>
    </message>
    <message id="app_version">
        <source>App Version</source>
        <translation>ऐप संस्करण</translation>
    </message>
    <message id="audio_track">
        <source>Audio Track</source>
        <translation>ऑडियो ट्रैक</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>वापस</translation>
    </message>
    <message id="brightness_gesture">
        <source>Brightness Gesture</source>
        <translation>चमक जेस्चर</translation>
    </message>
    <message id="brightness_gesture_description">
        <source>Control brightness by swiping vertically on the left side</source>
        <translation>बाईं ओर ऊपर-नीचे स्वाइप करके चमक नियंत्रित करें</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message id="cast">
        <source>Cast</source>
        <translation>कलाकार</translation>
    </message>
    <message id="categories">
        <source>Categories</source>
        <translation>श्रेणियाँ</translation>
    </message>
    <message id="category">
        <source>Category</source>
        <translation>श्रेणी</translation>
    </message>
    <message id="category_id">
        <source>Category ID</source>
        <translation>श्रेणी आईडी</translation>
    </message>
    <message id="clear_all">
        <source>Clear All</source>
        <translation>सब साफ़ करें</translation>
    </message>
    <message id="clear_all_confirmation_message">
        <source>Are you sure want to delete all history?</source>
        <translation>क्या आप वाकई पूरा इतिहास हटाना चाहते हैं?</translation>
    </message>
    <message id="connected">
        <source>Connected</source>
        <translation>कनेक्ट है</translation>
    </message>
    <message id="connecting">
        <source>Connecting</source>
        <translation>कनेक्ट हो रहा है</translation>
    </message>
    <message id="content_live_load_error">
        <source>Error loading live channels: %1</source>
        <extracomment>%1: the error text</extracomment>
        <translation>लाइव चैनल लोड करते समय त्रुटि: %1</translation>
    </message>
    <message id="content_load_error">
        <source>Error loading content: %1</source>
        <extracomment>%1: the error text</extracomment>
        <translation>सामग्री लोड करते समय त्रुटि: %1</translation>
    </message>
    <message id="content_movies_load_error">
        <source>Error loading movies: %1</source>
        <extracomment>%1: the error text</extracomment>
        <translation>फ़िल्में लोड करते समय त्रुटि: %1</translation>
    </message>
    <message id="content_series_load_error">
        <source>Error loading series: %1</source>
        <extracomment>%1: the error text</extracomment>
        <translation>सीरीज़ लोड करते समय त्रुटि: %1</translation>
    </message>
    <message id="content_type">
        <source>Content Type</source>
        <translation>सामग्री का प्रकार</translation>
    </message>
    <message id="continue_on_background">
        <source>Continue Playing in Background</source>
        <translation>बैकग्राउंड में चलाना जारी रखें</translation>
    </message>
    <message id="continue_on_background_description">
        <source>Keep playing even when app is in the background</source>
        <translation>ऐप बैकग्राउंड में होने पर भी चलाना जारी रखें</translation>
    </message>
    <message id="continue_watching">
        <source>Continue Watching</source>
        <translation>देखना जारी रखें</translation>
    </message>
    <message id="copied_to_clipboard">
        <source>Copied to clipboard</source>
        <translation>क्लिपबोर्ड पर कॉपी किया गया</translation>
    </message>
    <message id="create_new_playlist">
        <source>Create New Playlist</source>
        <translation>नई प्लेलिस्ट बनाएँ</translation>
    </message>
    <message id="creation_date">
        <source>Added Date</source>
        <translation>जोड़ने की तारीख</translation>
    </message>
    <message id="day">
        <source>Day</source>
        <translation>दिन</translation>
    </message>
    <message id="days_ago">
        <source>%1 days ago</source>
        <extracomment>%1: whole days elapsed</extracomment>
        <translation>%1 दिन पहले</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>हटाएँ</translation>
    </message>
    <message id="description">
        <source>Description</source>
        <translation>विवरण</translation>
    </message>
    <message id="deselect_all">
        <source>Deselect All</source>
        <translation>सभी का चयन हटाएँ</translation>
    </message>
    <message id="director">
        <source>Director</source>
        <translation>निर्देशक</translation>
    </message>
    <message id="empty_playlist_button">
        <source>Create My First Playlist</source>
        <translation>मेरी पहली प्लेलिस्ट बनाएँ</translation>
    </message>
    <message id="empty_playlist_message">
        <source>Start by creating your first playlist.
Enter the playlist name, username and password.</source>
        <translation>अपनी पहली प्लेलिस्ट बनाकर शुरुआत करें।
प्लेलिस्ट का नाम, उपयोगकर्ता नाम और पासवर्ड दर्ज करें।</translation>
    </message>
    <message id="empty_playlist_title">
        <source>No Playlist Yet</source>
        <translation>अभी तक कोई प्लेलिस्ट नहीं</translation>
    </message>
    <message id="epg_channel_id">
        <source>EPG Channel ID</source>
        <translation>EPG चैनल आईडी</translation>
    </message>
    <message id="episode_duration">
        <source>Episode Duration</source>
        <translation>एपिसोड की अवधि</translation>
    </message>
    <message id="episodes">
        <source>Episodes</source>
        <translation>एपिसोड</translation>
    </message>
    <message id="error_occurred">
        <source>An error occurred</source>
        <translation>एक त्रुटि हुई</translation>
    </message>
    <message id="error_occurred_title">
        <source>Error Occurred</source>
        <translation>त्रुटि हुई</translation>
    </message>
    <message id="error_occurred_with_cause">
        <source>An error occurred: %1</source>
        <extracomment>%1: the error text</extracomment>
        <translation>एक त्रुटि हुई: %1</translation>
    </message>
    <message id="error_with_cause">
        <source>Error: %1</source>
        <extracomment>%1: the error text</extracomment>
        <translation>त्रुटि: %1</translation>
    </message>
    <message id="expired">
        <source>Expired</source>
        <translation>समाप्त</translation>
    </message>
    <message id="favorite_not_found">
        <source>Favorite not found</source>
        <translation>पसंदीदा नहीं मिला</translation>
    </message>
    <message id="favorites">
        <source>Favorites</source>
        <translation>पसंदीदा</translation>
    </message>
    <message id="favorites_coming_soon">
        <source>The favorites list is coming soon</source>
        <translation>पसंदीदा सूची जल्द ही आ रही है</translation>
    </message>
    <message id="favorites_empty_message">
        <source>Your favorites will appear here</source>
        <translation>आपके पसंदीदा यहाँ दिखाई देंगे</translation>
    </message>
    <message id="file_selection_error">
        <source>Error occurred while selecting file</source>
        <translation>फ़ाइल चुनते समय त्रुटि हुई</translation>
    </message>
    <message id="format">
        <source>Format</source>
        <translation>फ़ॉर्मैट</translation>
    </message>
    <message id="general_settings">
        <source>General Settings</source>
        <translation>सामान्य सेटिंग्स</translation>
    </message>
    <message id="genre">
        <source>Genre</source>
        <translation>शैली</translation>
    </message>
    <message id="go_to_playlists">
        <source>Go to playlists</source>
        <translation>प्लेलिस्ट पर जाएँ</translation>
    </message>
    <message id="guide_grid_button">
        <source>Guide</source>
        <translation>गाइड</translation>
    </message>
    <message id="guide_grid_no_information">
        <source>No programme information</source>
        <translation>कार्यक्रम की कोई जानकारी नहीं</translation>
    </message>
    <message id="guide_grid_now">
        <source>Now</source>
        <translation>अभी</translation>
    </message>
    <message id="guide_grid_title">
        <source>Guide: %1</source>
        <translation>गाइड: %1</translation>
    </message>
    <message id="guide_grid_today">
        <source>Today</source>
        <translation>आज</translation>
    </message>
    <message id="guide_grid_tomorrow">
        <source>Tomorrow</source>
        <translation>आने वाला कल</translation>
    </message>
    <message id="guide_grid_yesterday">
        <source>Yesterday</source>
        <translation>बीता कल</translation>
    </message>
    <message id="guide_next">
        <source>Next</source>
        <translation>आगे</translation>
    </message>
    <message id="guide_none">
        <source>This playlist names no programme guide</source>
        <translation>इस प्लेलिस्ट में कोई कार्यक्रम गाइड नहीं दी गई है</translation>
    </message>
    <message id="guide_now">
        <source>Now</source>
        <translation>अभी</translation>
    </message>
    <message id="guide_retry">
        <source>Update the guide</source>
        <translation>गाइड अपडेट करें</translation>
    </message>
    <message id="guide_update_failed">
        <source>The programme guide could not be updated: %1</source>
        <translation>कार्यक्रम गाइड अपडेट नहीं हो सकी: %1</translation>
    </message>
    <message id="guide_updating">
        <source>Updating the programme guide…</source>
        <translation>कार्यक्रम गाइड अपडेट हो रही है…</translation>
    </message>
    <message id="hide_category">
        <source>Hide categories</source>
        <translation>श्रेणियाँ छिपाएँ</translation>
    </message>
    <message id="history">
        <source>History</source>
        <translation>इतिहास</translation>
    </message>
    <message id="history_empty_message">
        <source>Your watched videos will appear here</source>
        <translation>आपके देखे गए वीडियो यहाँ दिखाई देंगे</translation>
    </message>
    <message id="history_load_error">
        <source>Error loading watch history: %1</source>
        <extracomment>%1: the error text</extracomment>
        <translation>देखने का इतिहास लोड करते समय त्रुटि: %1</translation>
    </message>
    <message id="image_loading">
        <source>Loading image...</source>
        <translation>छवि लोड हो रही है...</translation>
    </message>
    <message id="image_not_found">
        <source>Image Not Found</source>
        <translation>छवि नहीं मिली</translation>
    </message>
    <message id="info">
        <source>Info</source>
        <translation>जानकारी</translation>
    </message>
    <message id="invalid_credentials">
        <source>Could not get a response from your IPTV provider, please check your information</source>
        <translation>आपके IPTV प्रदाता से कोई जवाब नहीं मिला, कृपया अपनी जानकारी जाँचें</translation>
    </message>
    <message id="last_update">
        <source>Last Update</source>
        <translation>अंतिम अपडेट</translation>
    </message>
    <message id="live">
        <source>Live</source>
        <translation>लाइव</translation>
    </message>
    <message id="live_content">
        <source>LIVE</source>
        <translation>लाइव</translation>
    </message>
    <message id="live_stream_content_type">
        <source>Live Stream</source>
        <translation>लाइव स्ट्रीम</translation>
    </message>
    <message id="live_stream_not_found">
        <source>No live stream found</source>
        <translation>कोई लाइव स्ट्रीम नहीं मिली</translation>
    </message>
    <message id="live_streams">
        <source>Live Streams</source>
        <translation>लाइव स्ट्रीम</translation>
    </message>
    <message id="loading">
        <source>Loading...</source>
        <translation>लोड हो रहा है...</translation>
    </message>
    <message id="loading_lists">
        <source>Loading Lists...</source>
        <translation>सूचियाँ लोड हो रही हैं...</translation>
    </message>
    <message id="loading_m3u">
        <source>Loading M3U</source>
        <translation>M3U लोड हो रहा है</translation>
    </message>
    <message id="loading_playlists">
        <source>Loading Playlists...</source>
        <translation>प्लेलिस्ट लोड हो रही हैं...</translation>
    </message>
    <message id="m3u_choose_file">
        <source>Choose File</source>
        <translation>फ़ाइल चुनें</translation>
    </message>
    <message id="m3u_description">
        <source>Add a playlist from a web address or from a file on this computer.</source>
        <translation>किसी वेब पते से या इस कंप्यूटर की किसी फ़ाइल से प्लेलिस्ट जोड़ें।</translation>
    </message>
    <message id="m3u_file_read_error">
        <source>Could not read the M3U file: %1</source>
        <extracomment>%1: the error text</extracomment>
        <translation>M3U फ़ाइल पढ़ी नहीं जा सकी: %1</translation>
    </message>
    <message id="m3u_http_error">
        <source>HTTP %1: the M3U address could not be reached</source>
        <extracomment>%1: the HTTP status code</extracomment>
        <translation>HTTP %1: M3U पते तक नहीं पहुँचा जा सका</translation>
    </message>
    <message id="m3u_no_entries">
        <source>The playlist has no entries</source>
        <translation>प्लेलिस्ट में कोई प्रविष्टि नहीं है</translation>
    </message>
    <message id="m3u_not_a_playlist">
        <source>This is not an M3U playlist: it has no #EXTM3U header and no stream address</source>
        <translation>यह M3U प्लेलिस्ट नहीं है: इसमें न #EXTM3U हेडर है, न कोई स्ट्रीम पता</translation>
    </message>
    <message id="m3u_playlist">
        <source>M3U Playlist</source>
        <translation>M3U प्लेलिस्ट</translation>
    </message>
    <message id="m3u_source">
        <source>Address or File</source>
        <translation>पता या फ़ाइल</translation>
    </message>
    <message id="m3u_source_invalid">
        <source>Enter an http(s) address or choose an existing file</source>
        <translation>कोई http(s) पता दर्ज करें या मौजूदा फ़ाइल चुनें</translation>
    </message>
    <message id="m3u_source_placeholder">
        <source>Web address or file path</source>
        <translation>वेब पता या फ़ाइल पथ</translation>
    </message>
    <message id="m3u_source_required">
        <source>Enter an address or choose a file</source>
        <translation>कोई पता दर्ज करें या फ़ाइल चुनें</translation>
    </message>
    <message id="m3u_url_read_error">
        <source>Could not read the M3U address: %1</source>
        <extracomment>%1: the error text</extracomment>
        <translation>M3U पता पढ़ा नहीं जा सका: %1</translation>
    </message>
    <message id="mark_as_unwatched">
        <source>Mark as unwatched</source>
        <translation>न देखा गया चिह्नित करें</translation>
    </message>
    <message id="mark_as_watched">
        <source>Mark as watched</source>
        <translation>देखा गया चिह्नित करें</translation>
    </message>
    <message id="maximum_connection">
        <source>Maximum Connection</source>
        <translation>अधिकतम कनेक्शन</translation>
    </message>
    <message id="media_content">
        <source>MEDIA</source>
        <translation>मीडिया</translation>
    </message>
    <message id="minutes">
        <source>min</source>
        <translation>मिनट</translation>
    </message>
    <message id="movie_content">
        <source>MOVIE</source>
        <translation>फ़िल्म</translation>
    </message>
    <message id="movie_content_type">
        <source>Movie</source>
        <translation>फ़िल्म</translation>
    </message>
    <message id="movie_not_found">
        <source>No movie found</source>
        <translation>कोई फ़िल्म नहीं मिली</translation>
    </message>
    <message id="movies">
        <source>Movies</source>
        <translation>फ़िल्में</translation>
    </message>
    <message id="my_playlists">
        <source>My Playlists</source>
        <translation>मेरी प्लेलिस्ट</translation>
    </message>
    <message id="name">
        <source>Name</source>
        <translation>नाम</translation>
    </message>
    <message id="new_ep">
        <source>New</source>
        <translation>नया</translation>
    </message>
    <message id="no_active_playlist">
        <source>No active playlist found</source>
        <translation>कोई सक्रिय प्लेलिस्ट नहीं मिली</translation>
    </message>
    <message id="no_connection">
        <source>No Connection</source>
        <translation>कोई कनेक्शन नहीं</translation>
    </message>
    <message id="no_tracks_available">
        <source>No tracks available</source>
        <translation>कोई ट्रैक उपलब्ध नहीं है</translation>
    </message>
    <message id="not_found_in_category">
        <source>No content found in this category</source>
        <translation>इस श्रेणी में कोई सामग्री नहीं मिली</translation>
    </message>
    <message id="online">
        <source>Online</source>
        <translation>ऑनलाइन</translation>
    </message>
    <message id="password">
        <source>Password</source>
        <translation>पासवर्ड</translation>
    </message>
    <message id="password_min_3">
        <source>Password should at least 3 character</source>
        <translation>पासवर्ड कम से कम 3 अक्षरों का होना चाहिए</translation>
    </message>
    <message id="password_placeholder">
        <source>Enter your password</source>
        <translation>अपना पासवर्ड दर्ज करें</translation>
    </message>
    <message id="password_required">
        <source>Password is required</source>
        <translation>पासवर्ड आवश्यक है</translation>
    </message>
    <message id="playback_error">
        <source>Error playing the video: %1</source>
        <extracomment>%1: the error text</extracomment>
        <translation>वीडियो चलाते समय त्रुटि: %1</translation>
    </message>
    <message id="player_settings">
        <source>Player Settings</source>
        <translation>प्लेयर सेटिंग्स</translation>
    </message>
    <message id="playlist_delete_confirmation_title">
        <source>Delete Playlist</source>
        <translation>प्लेलिस्ट हटाएँ</translation>
    </message>
    <message id="playlist_information">
        <source>Playlist Information</source>
        <translation>प्लेलिस्ट की जानकारी</translation>
    </message>
    <message id="playlist_list">
        <source>Playlist List</source>
        <translation>प्लेलिस्ट सूची</translation>
    </message>
    <message id="playlist_name">
        <source>Playlist Name</source>
        <translation>प्लेलिस्ट का नाम</translation>
    </message>
    <message id="playlist_name_exists">
        <source>A playlist with this name already exists</source>
        <translation>इस नाम की प्लेलिस्ट पहले से मौजूद है</translation>
    </message>
    <message id="playlist_name_min_2">
        <source>Playlist should at least 2 character</source>
        <translation>प्लेलिस्ट का नाम कम से कम 2 अक्षरों का होना चाहिए</translation>
    </message>
    <message id="playlist_name_placeholder">
        <source>Name for your playlist</source>
        <translation>अपनी प्लेलिस्ट के लिए नाम</translation>
    </message>
    <message id="playlist_name_required">
        <source>Playlist name is required</source>
        <translation>प्लेलिस्ट का नाम आवश्यक है</translation>
    </message>
    <message id="playlist_name_too_short">
        <source>Playlist name must be at least 2 characters</source>
        <translation>प्लेलिस्ट का नाम कम से कम 2 अक्षरों का होना चाहिए</translation>
    </message>
    <message id="playlists_load_error">
        <source>Could not load playlists: %1</source>
        <extracomment>%1: the error text</extracomment>
        <translation>प्लेलिस्ट लोड नहीं हो सकीं: %1</translation>
    </message>
    <message id="plot">
        <source>Plot</source>
        <translation>कहानी</translation>
    </message>
    <message id="preparing_categories">
        <source>Preparing categories</source>
        <translation>श्रेणियाँ तैयार की जा रही हैं</translation>
    </message>
    <message id="preparing_live_streams">
        <source>Loading live channels</source>
        <translation>लाइव चैनल लोड हो रहे हैं</translation>
    </message>
    <message id="preparing_live_streams_exception_1">
        <source>Could not get live channels</source>
        <translation>लाइव चैनल प्राप्त नहीं हो सके</translation>
    </message>
    <message id="preparing_movies">
        <source>Opening movie library</source>
        <translation>फ़िल्म लाइब्रेरी खुल रही है</translation>
    </message>
    <message id="preparing_movies_exception_1">
        <source>Could not get movies</source>
        <translation>फ़िल्में प्राप्त नहीं हो सकीं</translation>
    </message>
    <message id="preparing_series">
        <source>Preparing series library</source>
        <translation>सीरीज़ लाइब्रेरी तैयार की जा रही है</translation>
    </message>
    <message id="preparing_series_exception_1">
        <source>Could not get series</source>
        <translation>सीरीज़ प्राप्त नहीं हो सकीं</translation>
    </message>
    <message id="preparing_user_info_exception_1">
        <source>Could not get user information</source>
        <translation>उपयोगकर्ता की जानकारी प्राप्त नहीं हो सकी</translation>
    </message>
    <message id="rating">
        <source>Rating</source>
        <translation>रेटिंग</translation>
    </message>
    <message id="refresh">
        <source>Refresh</source>
        <translation>रीफ़्रेश करें</translation>
    </message>
    <message id="refresh_contents">
        <source>Refresh Content</source>
        <translation>सामग्री रीफ़्रेश करें</translation>
    </message>
    <message id="release_date">
        <source>Release Date</source>
        <translation>रिलीज़ की तारीख</translation>
    </message>
    <message id="remaining_day_title">
        <source>Time Remaining</source>
        <translation>शेष समय</translation>
    </message>
    <message id="remove">
        <source>Remove</source>
        <translation>हटाएँ</translation>
    </message>
    <message id="remove_from_favorites">
        <source>Remove from favorites</source>
        <translation>पसंदीदा से हटाएँ</translation>
    </message>
    <message id="remove_from_history">
        <source>Remove from History</source>
        <translation>इतिहास से हटाएँ</translation>
    </message>
    <message id="remove_from_history_confirmation">
        <source>Are you sure you want to remove this item from watch history?</source>
        <translation>क्या आप वाकई इस आइटम को देखने के इतिहास से हटाना चाहते हैं?</translation>
    </message>
    <message id="removed_from_favorites">
        <source>Removed from favorites</source>
        <translation>पसंदीदा से हटाया गया</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>खोजें</translation>
    </message>
    <message id="search_live_stream">
        <source>Search live stream</source>
        <translation>लाइव स्ट्रीम खोजें</translation>
    </message>
    <message id="search_movie">
        <source>Search movie</source>
        <translation>फ़िल्म खोजें</translation>
    </message>
    <message id="search_series">
        <source>Search series</source>
        <translation>सीरीज़ खोजें</translation>
    </message>
    <message id="season">
        <source>Seasons</source>
        <translation>सीज़न</translation>
    </message>
    <message id="see_all">
        <source>View All</source>
        <translation>सभी देखें</translation>
    </message>
    <message id="see_all_favorites">
        <source>See All</source>
        <translation>सब देखें</translation>
    </message>
    <message id="seek_gesture">
        <source>Seek Gesture</source>
        <translation>सीक जेस्चर</translation>
    </message>
    <message id="seek_gesture_description">
        <source>Seek by swiping horizontally</source>
        <translation>क्षैतिज स्वाइप करके आगे-पीछे जाएँ</translation>
    </message>
    <message id="seek_on_double_tap">
        <source>Seek on Double Tap</source>
        <translation>डबल टैप से आगे-पीछे जाएँ</translation>
    </message>
    <message id="seek_on_double_tap_description">
        <source>Seek forward/backward by double tapping</source>
        <translation>डबल टैप करके आगे/पीछे जाएँ</translation>
    </message>
    <message id="select_all">
        <source>Select All</source>
        <translation>सभी चुनें</translation>
    </message>
    <message id="select_channel">
        <source>Select Channel</source>
        <translation>चैनल चुनें</translation>
    </message>
    <message id="series_content">
        <source>SERIES</source>
        <translation>सीरीज़</translation>
    </message>
    <message id="series_content_type">
        <source>Series</source>
        <translation>सीरीज़</translation>
    </message>
    <message id="series_id">
        <source>Series ID</source>
        <translation>सीरीज़ आईडी</translation>
    </message>
    <message id="series_not_found">
        <source>No series found</source>
        <translation>कोई सीरीज़ नहीं मिली</translation>
    </message>
    <message id="series_plural">
        <source>Series</source>
        <translation>सीरीज़</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>सेटिंग्स</translation>
    </message>
    <message id="slogan">
        <source>Plataforma exclusiva de Orvina</source>
        <translation>Plataforma exclusiva de Orvina</translation>
    </message>
    <message id="speed_up_on_long_press">
        <source>Speed Up on Long Press</source>
        <translation>देर तक दबाने पर तेज़ करें</translation>
    </message>
    <message id="speed_up_on_long_press_description">
        <source>Speed up playback when long pressing</source>
        <translation>देर तक दबाने पर प्लेबैक तेज़ करें</translation>
    </message>
    <message id="start_watching">
        <source>Start Watching</source>
        <translation>देखना शुरू करें</translation>
    </message>
    <message id="submit_create_playlist">
        <source>Save Playlist</source>
        <translation>प्लेलिस्ट सहेजें</translation>
    </message>
    <message id="submitting">
        <source>Saving...</source>
        <translation>सहेजा जा रहा है...</translation>
    </message>
    <message id="subscription_details">
        <source>Subscription Details</source>
        <translation>सदस्यता विवरण</translation>
    </message>
    <message id="subtitle_track">
        <source>Subtitle Track</source>
        <translation>सबटाइटल ट्रैक</translation>
    </message>
    <message id="timeshift_off">
        <source>Off</source>
        <translation>बंद</translation>
    </message>
    <message id="timeshift_window">
        <source>Pause and rewind live TV</source>
        <translation>लाइव टीवी रोकें और पीछे करें</translation>
    </message>
    <message id="timeshift_window_description">
        <source>How much of a live channel is kept in memory while it plays, to pause it and go back</source>
        <translation>लाइव चैनल चलते समय उसका कितना हिस्सा मेमोरी में रखा जाए, ताकि उसे रोका और पीछे किया जा सके</translation>
    </message>
    <message id="today">
        <source>Today</source>
        <translation>आज</translation>
    </message>
    <message id="trailer">
        <source>Trailer</source>
        <translation>ट्रेलर</translation>
    </message>
    <message id="try_again">
        <source>Try Again</source>
        <translation>फिर से प्रयास करें</translation>
    </message>
    <message id="unknown_channel">
        <source>Unknown Channel</source>
        <translation>अज्ञात चैनल</translation>
    </message>
    <message id="url_copied_to_clipboard">
        <source>URL copied to clipboard</source>
        <translation>URL क्लिपबोर्ड पर कॉपी किया गया</translation>
    </message>
    <message id="url_invalid">
        <source>Enter a valid URL</source>
        <translation>मान्य URL दर्ज करें</translation>
    </message>
    <message id="url_required">
        <source>URL is required</source>
        <translation>URL आवश्यक है</translation>
    </message>
    <message id="username">
        <source>Username</source>
        <translation>उपयोगकर्ता नाम</translation>
    </message>
    <message id="username_min_3">
        <source>Username should at least 3 character</source>
        <translation>उपयोगकर्ता नाम कम से कम 3 अक्षरों का होना चाहिए</translation>
    </message>
    <message id="username_placeholder">
        <source>Enter your username</source>
        <translation>अपना उपयोगकर्ता नाम दर्ज करें</translation>
    </message>
    <message id="username_required">
        <source>Username is required</source>
        <translation>उपयोगकर्ता नाम आवश्यक है</translation>
    </message>
    <message id="variant_count_format">
        <source>%1 variants</source>
        <extracomment>%1: how many variants (other sources) of one channel the list holds (integer)</extracomment>
        <translation>%1 विकल्प</translation>
    </message>
    <message id="variant_number_format">
        <source>Variant %1</source>
        <extracomment>%1: the place of a variant (source) of a channel among its variants, from 1 (integer)</extracomment>
        <translation>विकल्प %1</translation>
    </message>
    <message id="variants">
        <source>Variants</source>
        <extracomment>Heading of a channel's variants: the same channel from other sources of the list</extracomment>
        <translation>विकल्प</translation>
    </message>
    <message id="video_info">
        <source>Video Information</source>
        <translation>वीडियो जानकारी</translation>
    </message>
    <message id="video_info_not_found">
        <source>Video information not found</source>
        <translation>वीडियो की जानकारी नहीं मिली</translation>
    </message>
    <message id="video_track">
        <source>Video Track</source>
        <translation>वीडियो ट्रैक</translation>
    </message>
    <message id="volume_gesture">
        <source>Volume Gesture</source>
        <translation>वॉल्यूम जेस्चर</translation>
    </message>
    <message id="volume_gesture_description">
        <source>Control volume by swiping vertically on the right side</source>
        <translation>दाईं ओर ऊपर-नीचे स्वाइप करके वॉल्यूम नियंत्रित करें</translation>
    </message>
    <message id="watched">
        <source>Watched</source>
        <translation>देखा गया</translation>
    </message>
    <message id="xtream_account">
        <source>Xtream Account</source>
        <translation>Xtream खाता</translation>
    </message>
    <message id="xtream_code_description">
        <source>Use your Orvina account credentials to sign in.</source>
        <translation>साइन इन करने के लिए अपने Orvina खाते के क्रेडेंशियल का उपयोग करें।</translation>
    </message>
    <message id="yesterday">
        <source>Yesterday</source>
        <translation>कल</translation>
    </message>
    <message id="movies_navigation">
        <source>Movies</source>
        <extracomment>Label of the films entry in the Xtream home navigation (short).</extracomment>
        <translation>फ़िल्में</translation>
    </message>
    <message id="back_to_playlists">
        <source>Back to Playlists</source>
        <extracomment>Button of the catalogue loading failure panel that returns to the playlist list.</extracomment>
        <translation>प्लेलिस्ट पर वापस जाएँ</translation>
    </message>
    <message id="seasons_title">
        <source>Seasons</source>
        <extracomment>Title of the channel selector while it lists the seasons of a series.</extracomment>
        <translation>सीज़न</translation>
    </message>
    <message id="channel_count_format">
        <source>%1 channels</source>
        <extracomment>%1: the number of channels (integer)</extracomment>
        <translation>%1 चैनल</translation>
    </message>
    <message id="episode_count_format">
        <source>%1 episodes</source>
        <extracomment>%1: the number of episodes (integer)</extracomment>
        <translation>%1 एपिसोड</translation>
    </message>
    <message id="episode_count">
        <source>%1 Episodes</source>
        <extracomment>%1: the number of episodes (text)</extracomment>
        <translation>%1 एपिसोड</translation>
    </message>
    <message id="episodes_watched">
        <source>%1 of %2 watched</source>
        <extracomment>%1: the episodes of the season marked watched, %2: all episodes of the season (integers)</extracomment>
        <translation>%2 में से %1 देखे गए</translation>
    </message>
    <message id="iptv_channels_count">
        <source>IPTV Channels (%1)</source>
        <extracomment>%1: the number of channels (integer)</extracomment>
        <translation>IPTV चैनल (%1)</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>भाषा</translation>
    </message>
    <message id="language_system">
        <source>System</source>
        <translation>सिस्टम भाषा</translation>
    </message>
    <message id="last_playlist_open_failed">
        <source>The last playlist could not be opened.</source>
        <translation>पिछली प्लेलिस्ट नहीं खोली जा सकी।</translation>
    </message>
    <message id="season_number_format">
        <source>Season %1</source>
        <extracomment>%1: the season number (integer)</extracomment>
        <translation>सीज़न %1</translation>
    </message>
    <message id="season_number">
        <source>%1. Season</source>
        <extracomment>%1: the season number (text)</extracomment>
        <translation>सीज़न %1</translation>
    </message>
    <message id="continue_watching_label">
        <source>Continue: S %1 Episode %2</source>
        <extracomment>%1: the season (text), %2: the episode (text)</extracomment>
        <translation>जारी रखें: सीज़न %1 एपिसोड %2</translation>
    </message>
    <message id="duration">
        <source>Duration: %1</source>
        <extracomment>%1: the duration (text)</extracomment>
        <translation>अवधि: %1</translation>
    </message>
    <message id="remaining_day">
        <source>%1 Days</source>
        <extracomment>%1: the number of days (text)</extracomment>
        <translation>%1 दिन</translation>
    </message>
    <message id="subscription_remaining_day">
        <source>Subscription: %1</source>
        <extracomment>%1: the remaining time (text)</extracomment>
        <translation>सदस्यता: %1</translation>
    </message>
    <message id="playlist_deleted">
        <source>%1 deleted</source>
        <extracomment>%1: the playlist name</extracomment>
        <translation>%1 हटा दी गई</translation>
    </message>
    <message id="playlist_delete_confirmation_message">
        <source>Are you sure you want to delete the playlist '%1'?
This action cannot be undone.</source>
        <extracomment>%1: the playlist name</extracomment>
        <translation>क्या आप वाकई प्लेलिस्ट '%1' हटाना चाहते हैं?
यह कार्रवाई पूर्ववत नहीं की जा सकती।</translation>
    </message>
    <message id="preparing_categories_exception">
        <source>Could not load categories: %1</source>
        <extracomment>%1: the error text</extracomment>
        <translation>श्रेणियाँ लोड नहीं हो सकीं: %1</translation>
    </message>
    <message id="preparing_user_info_exception_2">
        <source>Error loading user information: %1</source>
        <extracomment>%1: the error text</extracomment>
        <translation>उपयोगकर्ता की जानकारी लोड करने में त्रुटि: %1</translation>
    </message>
    <message id="preparing_live_streams_exception_2">
        <source>Error loading live channels: %1</source>
        <extracomment>%1: the error text</extracomment>
        <translation>लाइव चैनल लोड करने में त्रुटि: %1</translation>
    </message>
    <message id="preparing_movies_exception_2">
        <source>Error loading movies: %1</source>
        <extracomment>%1: the error text</extracomment>
        <translation>फ़िल्में लोड करने में त्रुटि: %1</translation>
    </message>
    <message id="preparing_series_exception_2">
        <source>Error loading series: %1</source>
        <extracomment>%1: the error text</extracomment>
        <translation>सीरीज़ लोड करने में त्रुटि: %1</translation>
    </message>
    <message id="player_error_unreachable">
        <source>The provider could not be reached.</source>
        <translation>प्रदाता से संपर्क नहीं हो सका।</translation>
    </message>
    <message id="player_error_refused">
        <source>The provider refused this stream.</source>
        <translation>प्रदाता ने इस स्ट्रीम को अस्वीकार कर दिया।</translation>
    </message>
    <message id="player_error_unsupported">
        <source>This stream's format is not supported.</source>
        <translation>इस स्ट्रीम का फ़ॉर्मैट समर्थित नहीं है।</translation>
    </message>
    <message id="player_error_interrupted">
        <source>The stream was interrupted.</source>
        <translation>स्ट्रीम बाधित हो गई।</translation>
    </message>
    <message id="player_reconnecting">
        <source>Reconnecting...</source>
        <translation>फिर से कनेक्ट हो रहा है...</translation>
    </message>
    <message id="player_provider_retrying">
        <source>The provider did not answer. Trying again...</source>
        <translation>प्रदाता ने जवाब नहीं दिया। फिर से कोशिश की जा रही है...</translation>
    </message>
    <message id="player_attempt">
        <source>Attempt %1</source>
        <translation>प्रयास %1</translation>
    </message>
    <message id="player_back_to_live">
        <source>Back to live</source>
        <translation>लाइव पर लौटें</translation>
    </message>
    <message id="player_variant_playing">
        <source>Now playing %1</source>
        <translation>अब चल रहा है: %1</translation>
    </message>
    <message id="player_next_episode_in">
        <source>Next episode in %1 s</source>
        <translation>अगला एपिसोड %1 सेकंड में</translation>
    </message>
    <message id="player_next_film_in">
        <source>Next film in %1 s</source>
        <translation>अगली फ़िल्म %1 सेकंड में</translation>
    </message>
    <message id="player_play_now">
        <source>Play now</source>
        <translation>अभी चलाएँ</translation>
    </message>
    <message id="autoplay_next">
        <source>Play the next item automatically</source>
        <translation>अगला आइटम अपने आप चलाएँ</translation>
    </message>
    <message id="autoplay_next_description">
        <source>What starts by itself when an episode or a film ends</source>
        <translation>एपिसोड या फ़िल्म खत्म होने पर अपने आप क्या शुरू हो</translation>
    </message>
    <message id="autoplay_next_episodes">
        <source>Episodes</source>
        <translation>एपिसोड</translation>
    </message>
    <message id="autoplay_next_all">
        <source>Episodes and films</source>
        <translation>एपिसोड और फ़िल्में</translation>
    </message>
    <message id="autoplay_next_off">
        <source>Off</source>
        <translation>बंद</translation>
    </message>
    <message id="catchup_no_archive">
        <source>This channel keeps no archive of past programmes.</source>
        <translation>यह चैनल पिछले कार्यक्रमों का संग्रह नहीं रखता।</translation>
    </message>
    <message id="catchup_outside_window">
        <source>This programme is no longer in the channel's archive.</source>
        <translation>यह कार्यक्रम अब चैनल के संग्रह में नहीं है।</translation>
    </message>
    <message id="catchup_failed">
        <source>The recording of this programme could not be opened. Back to live.</source>
        <translation>इस कार्यक्रम की रिकॉर्डिंग नहीं खुल सकी। लाइव पर वापस।</translation>
    </message>
    <message id="catchup_available">
        <source>In the archive: Enter to play</source>
        <translation>संग्रह में: चलाने के लिए Enter</translation>
    </message>
    <message id="catchup_watch_from_start">
        <source>Watch from the start</source>
        <translation>शुरू से देखें</translation>
    </message>
</context>
</TS>
