<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en">
<context>
    <name></name>
    <message id="about">
        <source>About</source>
        <translation>Hakkında</translation>
    </message>
    <message id="active_connection">
        <source>Active Connection</source>
        <translation>Aktif Bağlantı</translation>
    </message>
    <message id="add_to_favorites">
        <source>Add to favorites</source>
        <translation>Favorilere ekle</translation>
    </message>
    <message id="added_to_favorites">
        <source>Added to favorites</source>
        <translation>Favorilere eklendi</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>Tümü</translation>
    </message>
    <message id="all_datas_are_stored_in_device">
        <source>All data is securely stored on your device</source>
        <translation>Tüm veriler cihazınızda güvenle saklanır</translation>
    </message>
    <message id="already_in_favorites">
        <source>This item is already in favorites</source>
        <translation>Bu içerik zaten favorilerde</translation>
    </message>
    <message id="password_kept_in_database">
        <source>No system keyring answered, so the password is kept in the app's own database on this device.</source>
        <extracomment>Line of the Xtream playlist form when no system keyring can keep the password.</extracomment>
        <translation>Sistem anahtarlığı yanıt vermedi; parola bu cihazda uygulamanın kendi veritabanında saklanır.</translation>
    </message>
    <message id="app_version">
        <source>App Version</source>
        <translation>Uygulama Sürümü</translation>
    </message>
    <message id="audio_track">
        <source>Audio Track</source>
        <translation>Ses Parçası</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>Geri</translation>
    </message>
    <message id="brightness_gesture">
        <source>Brightness Gesture</source>
        <translation>Parlaklık Hareketi</translation>
    </message>
    <message id="brightness_gesture_description">
        <source>Control brightness by swiping vertically on the left side</source>
        <translation>Sol tarafta dikey kaydırarak parlaklığı ayarlayın</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message id="cast">
        <source>Cast</source>
        <translation>Oyuncular</translation>
    </message>
    <message id="categories">
        <source>Categories</source>
        <translation>Kategoriler</translation>
    </message>
    <message id="category">
        <source>Category</source>
        <translation>Kategori</translation>
    </message>
    <message id="category_id">
        <source>Category ID</source>
        <translation>Kategori Kimliği</translation>
    </message>
    <message id="clear_all">
        <source>Clear All</source>
        <translation>Tümünü Temizle</translation>
    </message>
    <message id="clear_all_confirmation_message">
        <source>Are you sure want to delete all history?</source>
        <translation>Tüm geçmişi silmek istediğinizden emin misiniz?</translation>
    </message>
    <message id="connected">
        <source>Connected</source>
        <translation>Bağlandı</translation>
    </message>
    <message id="connecting">
        <source>Connecting</source>
        <translation>Bağlanıyor</translation>
    </message>
    <message id="content_live_load_error">
        <source>Error loading live channels: %1</source>
        <extracomment>%1: the error text</extracomment>
        <translation>Canlı kanallar yüklenirken hata: %1</translation>
    </message>
    <message id="content_load_error">
        <source>Error loading content: %1</source>
        <extracomment>%1: the error text</extracomment>
        <translation>İçerik yüklenirken hata oluştu: %1</translation>
    </message>
    <message id="content_movies_load_error">
        <source>Error loading movies: %1</source>
        <extracomment>%1: the error text</extracomment>
        <translation>Filmler yüklenirken hata: %1</translation>
    </message>
    <message id="content_series_load_error">
        <source>Error loading series: %1</source>
        <extracomment>%1: the error text</extracomment>
        <translation>Diziler yüklenirken hata: %1</translation>
    </message>
    <message id="content_type">
        <source>Content Type</source>
        <translation>İçerik Türü</translation>
    </message>
    <message id="continue_on_background">
        <source>Continue Playing in Background</source>
        <translation>Arka Planda Oynatmaya Devam Et</translation>
    </message>
    <message id="continue_on_background_description">
        <source>Keep playing even when app is in the background</source>
        <translation>Uygulama arka plandayken bile oynatmaya devam eder</translation>
    </message>
    <message id="continue_watching">
        <source>Continue Watching</source>
        <translation>İzlemeye Devam Et</translation>
    </message>
    <message id="copied_to_clipboard">
        <source>Copied to clipboard</source>
        <translation>Panoya kopyalandı</translation>
    </message>
    <message id="create_new_playlist">
        <source>Create New Playlist</source>
        <translation>Yeni Oynatma Listesi Oluştur</translation>
    </message>
    <message id="creation_date">
        <source>Added Date</source>
        <translation>Eklenme Tarihi</translation>
    </message>
    <message id="day">
        <source>Day</source>
        <translation>Gün</translation>
    </message>
    <message id="days_ago">
        <source>%1 days ago</source>
        <extracomment>%1: whole days elapsed</extracomment>
        <translation>%1 gün önce</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message id="description">
        <source>Description</source>
        <translation>Açıklama</translation>
    </message>
    <message id="deselect_all">
        <source>Deselect All</source>
        <translation>Tümünün Seçimini Kaldır</translation>
    </message>
    <message id="director">
        <source>Director</source>
        <translation>Yönetmen</translation>
    </message>
    <message id="empty_playlist_button">
        <source>Create My First Playlist</source>
        <translation>İlk Oynatma Listemi Oluştur</translation>
    </message>
    <message id="empty_playlist_message">
        <source>Start by creating your first playlist.
Enter the playlist name, username and password.</source>
        <translation>İlk oynatma listenizi oluşturarak başlayın.
Oynatma listesi adını, kullanıcı adını ve şifreyi girin.</translation>
    </message>
    <message id="empty_playlist_title">
        <source>No Playlist Yet</source>
        <translation>Henüz Oynatma Listesi Yok</translation>
    </message>
    <message id="epg_channel_id">
        <source>EPG Channel ID</source>
        <translation>EPG Kanal Kimliği</translation>
    </message>
    <message id="episode_duration">
        <source>Episode Duration</source>
        <translation>Bölüm Süresi</translation>
    </message>
    <message id="episodes">
        <source>Episodes</source>
        <translation>Bölümler</translation>
    </message>
    <message id="error_occurred">
        <source>An error occurred</source>
        <translation>Bir hata oluştu</translation>
    </message>
    <message id="error_occurred_title">
        <source>Error Occurred</source>
        <translation>Hata Oluştu</translation>
    </message>
    <message id="error_occurred_with_cause">
        <source>An error occurred: %1</source>
        <extracomment>%1: the error text</extracomment>
        <translation>Hata oluştu: %1</translation>
    </message>
    <message id="error_with_cause">
        <source>Error: %1</source>
        <extracomment>%1: the error text</extracomment>
        <translation>Hata: %1</translation>
    </message>
    <message id="expired">
        <source>Expired</source>
        <translation>Süresi Doldu</translation>
    </message>
    <message id="favorite_not_found">
        <source>Favorite not found</source>
        <translation>Favori bulunamadı</translation>
    </message>
    <message id="favorites">
        <source>Favorites</source>
        <translation>Favoriler</translation>
    </message>
    <message id="favorites_coming_soon">
        <source>The favorites list is coming soon</source>
        <translation>Favoriler listesi yakında eklenecek</translation>
    </message>
    <message id="favorites_empty_message">
        <source>Your favorites will appear here</source>
        <translation>Favorileriniz burada görünecek</translation>
    </message>
    <message id="file_selection_error">
        <source>Error occurred while selecting file</source>
        <translation>Dosya seçilirken bir hata oluştu</translation>
    </message>
    <message id="format">
        <source>Format</source>
        <translation>Biçim</translation>
    </message>
    <message id="general_settings">
        <source>General Settings</source>
        <translation>Genel Ayarlar</translation>
    </message>
    <message id="genre">
        <source>Genre</source>
        <translation>Tür</translation>
    </message>
    <message id="go_to_playlists">
        <source>Go to playlists</source>
        <translation>Oynatma listelerine git</translation>
    </message>
    <message id="guide_grid_button">
        <source>Guide</source>
        <translation>Yayın akışı</translation>
    </message>
    <message id="guide_grid_no_information">
        <source>No programme information</source>
        <translation>Program bilgisi yok</translation>
    </message>
    <message id="guide_grid_now">
        <source>Now</source>
        <translation>Şimdi</translation>
    </message>
    <message id="guide_grid_title">
        <source>Guide: %1</source>
        <translation>Yayın akışı: %1</translation>
    </message>
    <message id="guide_grid_today">
        <source>Today</source>
        <translation>Bugün</translation>
    </message>
    <message id="guide_grid_tomorrow">
        <source>Tomorrow</source>
        <translation>Yarın</translation>
    </message>
    <message id="guide_grid_yesterday">
        <source>Yesterday</source>
        <translation>Dün</translation>
    </message>
    <message id="guide_next">
        <source>Next</source>
        <translation>Sonra</translation>
    </message>
    <message id="guide_none">
        <source>This playlist names no programme guide</source>
        <translation>Bu oynatma listesi bir yayın akışı belirtmiyor</translation>
    </message>
    <message id="guide_now">
        <source>Now</source>
        <translation>Şimdi</translation>
    </message>
    <message id="guide_retry">
        <source>Update the guide</source>
        <translation>Yayın akışını güncelle</translation>
    </message>
    <message id="guide_update_failed">
        <source>The programme guide could not be updated: %1</source>
        <translation>Yayın akışı güncellenemedi: %1</translation>
    </message>
    <message id="guide_updating">
        <source>Updating the programme guide…</source>
        <translation>Yayın akışı güncelleniyor…</translation>
    </message>
    <message id="hide_category">
        <source>Hide categories</source>
        <translation>Kategorileri gizle</translation>
    </message>
    <message id="history">
        <source>History</source>
        <translation>Geçmiş</translation>
    </message>
    <message id="history_empty_message">
        <source>Your watched videos will appear here</source>
        <translation>İzlediğiniz videolar burada görünecek</translation>
    </message>
    <message id="history_load_error">
        <source>Error loading watch history: %1</source>
        <extracomment>%1: the error text</extracomment>
        <translation>İzleme geçmişi yüklenirken hata oluştu: %1</translation>
    </message>
    <message id="image_loading">
        <source>Loading image...</source>
        <translation>Görsel yükleniyor...</translation>
    </message>
    <message id="image_not_found">
        <source>Image Not Found</source>
        <translation>Görsel Bulunamadı</translation>
    </message>
    <message id="info">
        <source>Info</source>
        <translation>Bilgi</translation>
    </message>
    <message id="invalid_credentials">
        <source>Could not get a response from your IPTV provider, please check your information</source>
        <translation>IPTV sağlayıcınızdan yanıt alınamadı, lütfen bilgilerinizi kontrol edin</translation>
    </message>
    <message id="last_update">
        <source>Last Update</source>
        <translation>Son Güncelleme</translation>
    </message>
    <message id="live">
        <source>Live</source>
        <translation>Canlı</translation>
    </message>
    <message id="live_content">
        <source>LIVE</source>
        <translation>CANLI</translation>
    </message>
    <message id="live_stream_content_type">
        <source>Live Stream</source>
        <translation>Canlı Yayın</translation>
    </message>
    <message id="live_stream_not_found">
        <source>No live stream found</source>
        <translation>Canlı yayın bulunamadı</translation>
    </message>
    <message id="live_streams">
        <source>Live Streams</source>
        <translation>Canlı Yayınlar</translation>
    </message>
    <message id="loading">
        <source>Loading...</source>
        <translation>Yükleniyor...</translation>
    </message>
    <message id="loading_lists">
        <source>Loading Lists...</source>
        <translation>Listeler Yükleniyor...</translation>
    </message>
    <message id="loading_m3u">
        <source>Loading M3U</source>
        <translation>M3U Yükleniyor</translation>
    </message>
    <message id="loading_playlists">
        <source>Loading Playlists...</source>
        <translation>Oynatma Listeleri Yükleniyor...</translation>
    </message>
    <message id="m3u_choose_file">
        <source>Choose File</source>
        <translation>Dosya Seç</translation>
    </message>
    <message id="m3u_description">
        <source>Add a playlist from a web address or from a file on this computer.</source>
        <translation>Bir web adresinden veya bu bilgisayardaki bir dosyadan liste ekleyin.</translation>
    </message>
    <message id="m3u_file_read_error">
        <source>Could not read the M3U file: %1</source>
        <extracomment>%1: the error text</extracomment>
        <translation>M3U dosyası okunamadı: %1</translation>
    </message>
    <message id="m3u_http_error">
        <source>HTTP %1: the M3U address could not be reached</source>
        <extracomment>%1: the HTTP status code</extracomment>
        <translation>HTTP %1: M3U URL'sine erişilemedi</translation>
    </message>
    <message id="m3u_no_entries">
        <source>The playlist has no entries</source>
        <translation>Listede hiç kayıt yok</translation>
    </message>
    <message id="m3u_not_a_playlist">
        <source>This is not an M3U playlist: it has no #EXTM3U header and no stream address</source>
        <translation>Bu bir M3U listesi değil: #EXTM3U başlığı da yayın adresi de yok</translation>
    </message>
    <message id="m3u_playlist">
        <source>M3U Playlist</source>
        <translation>M3U Listesi</translation>
    </message>
    <message id="m3u_source">
        <source>Address or File</source>
        <translation>Adres veya Dosya</translation>
    </message>
    <message id="m3u_source_invalid">
        <source>Enter an http(s) address or choose an existing file</source>
        <translation>Bir http(s) adresi girin veya mevcut bir dosya seçin</translation>
    </message>
    <message id="m3u_source_placeholder">
        <source>Web address or file path</source>
        <translation>Web adresi veya dosya yolu</translation>
    </message>
    <message id="m3u_source_required">
        <source>Enter an address or choose a file</source>
        <translation>Bir adres girin veya bir dosya seçin</translation>
    </message>
    <message id="m3u_url_read_error">
        <source>Could not read the M3U address: %1</source>
        <extracomment>%1: the error text</extracomment>
        <translation>M3U URL'si okunamadı: %1</translation>
    </message>
    <message id="mark_as_unwatched">
        <source>Mark as unwatched</source>
        <translation>İzlenmedi olarak işaretle</translation>
    </message>
    <message id="mark_as_watched">
        <source>Mark as watched</source>
        <translation>İzlendi olarak işaretle</translation>
    </message>
    <message id="maximum_connection">
        <source>Maximum Connection</source>
        <translation>Maksimum Bağlantı</translation>
    </message>
    <message id="media_content">
        <source>MEDIA</source>
        <translation>MEDYA</translation>
    </message>
    <message id="minutes">
        <source>min</source>
        <translation>dk</translation>
    </message>
    <message id="movie_content">
        <source>MOVIE</source>
        <translation>FİLM</translation>
    </message>
    <message id="movie_content_type">
        <source>Movie</source>
        <translation>Film</translation>
    </message>
    <message id="movie_not_found">
        <source>No movie found</source>
        <translation>Film bulunamadı</translation>
    </message>
    <message id="movies">
        <source>Movies</source>
        <translation>Filmler</translation>
    </message>
    <message id="my_playlists">
        <source>My Playlists</source>
        <translation>Oynatma Listelerim</translation>
    </message>
    <message id="name">
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message id="new_ep">
        <source>New</source>
        <translation>Yeni</translation>
    </message>
    <message id="no_active_playlist">
        <source>No active playlist found</source>
        <translation>Aktif playlist bulunamadı</translation>
    </message>
    <message id="no_connection">
        <source>No Connection</source>
        <translation>Bağlantı Yok</translation>
    </message>
    <message id="no_tracks_available">
        <source>No tracks available</source>
        <translation>Kullanılabilir parça yok</translation>
    </message>
    <message id="not_found_in_category">
        <source>No content found in this category</source>
        <translation>Bu kategoride içerik bulunamadı</translation>
    </message>
    <message id="online">
        <source>Online</source>
        <translation>Çevrimiçi</translation>
    </message>
    <message id="password">
        <source>Password</source>
        <translation>Şifre</translation>
    </message>
    <message id="password_min_3">
        <source>Password should at least 3 character</source>
        <translation>Şifre en az 3 karakter olmalıdır</translation>
    </message>
    <message id="password_placeholder">
        <source>Enter your password</source>
        <translation>Şifrenizi girin</translation>
    </message>
    <message id="password_required">
        <source>Password is required</source>
        <translation>Şifre gereklidir</translation>
    </message>
    <message id="playback_error">
        <source>Error playing the video: %1</source>
        <extracomment>%1: the error text</extracomment>
        <translation>Video oynatılırken hata oluştu: %1</translation>
    </message>
    <message id="player_settings">
        <source>Player Settings</source>
        <translation>Oynatıcı Ayarları</translation>
    </message>
    <message id="playlist_delete_confirmation_title">
        <source>Delete Playlist</source>
        <translation>Oynatma Listesini Sil</translation>
    </message>
    <message id="playlist_information">
        <source>Playlist Information</source>
        <translation>Oynatma Listesi Bilgileri</translation>
    </message>
    <message id="playlist_list">
        <source>Playlist List</source>
        <translation>Oynatma Listeleri</translation>
    </message>
    <message id="playlist_name">
        <source>Playlist Name</source>
        <translation>Oynatma Listesi Adı</translation>
    </message>
    <message id="playlist_name_exists">
        <source>A playlist with this name already exists</source>
        <translation>Bu isimde bir playlist zaten mevcut</translation>
    </message>
    <message id="playlist_name_min_2">
        <source>Playlist should at least 2 character</source>
        <translation>Oynatma listesi adı en az 2 karakter olmalıdır</translation>
    </message>
    <message id="playlist_name_placeholder">
        <source>Name for your playlist</source>
        <translation>Oynatma listeniz için bir ad</translation>
    </message>
    <message id="playlist_name_required">
        <source>Playlist name is required</source>
        <translation>Oynatma listesi adı gereklidir</translation>
    </message>
    <message id="playlist_name_too_short">
        <source>Playlist name must be at least 2 characters</source>
        <translation>Playlist adı en az 2 karakter olmalıdır</translation>
    </message>
    <message id="playlists_load_error">
        <source>Could not load playlists: %1</source>
        <extracomment>%1: the error text</extracomment>
        <translation>Playlistler yüklenemedi: %1</translation>
    </message>
    <message id="plot">
        <source>Plot</source>
        <translation>Konu</translation>
    </message>
    <message id="preparing_categories">
        <source>Preparing categories</source>
        <translation>Kategoriler hazırlanıyor</translation>
    </message>
    <message id="preparing_live_streams">
        <source>Loading live channels</source>
        <translation>Canlı kanallar yükleniyor</translation>
    </message>
    <message id="preparing_live_streams_exception_1">
        <source>Could not get live channels</source>
        <translation>Canlı kanallar alınamadı</translation>
    </message>
    <message id="preparing_movies">
        <source>Opening movie library</source>
        <translation>Film kütüphanesi açılıyor</translation>
    </message>
    <message id="preparing_movies_exception_1">
        <source>Could not get movies</source>
        <translation>Filmler alınamadı</translation>
    </message>
    <message id="preparing_series">
        <source>Preparing series library</source>
        <translation>Dizi kütüphanesi hazırlanıyor</translation>
    </message>
    <message id="preparing_series_exception_1">
        <source>Could not get series</source>
        <translation>Diziler alınamadı</translation>
    </message>
    <message id="preparing_user_info_exception_1">
        <source>Could not get user information</source>
        <translation>Kullanıcı bilgileri alınamadı</translation>
    </message>
    <message id="rating">
        <source>Rating</source>
        <translation>Puan</translation>
    </message>
    <message id="refresh">
        <source>Refresh</source>
        <translation>Yenile</translation>
    </message>
    <message id="refresh_contents">
        <source>Refresh Content</source>
        <translation>İçeriği Yenile</translation>
    </message>
    <message id="release_date">
        <source>Release Date</source>
        <translation>Çıkış Tarihi</translation>
    </message>
    <message id="remaining_day_title">
        <source>Time Remaining</source>
        <translation>Kalan Süre</translation>
    </message>
    <message id="remove">
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
    <message id="remove_from_favorites">
        <source>Remove from favorites</source>
        <translation>Favorilerden çıkar</translation>
    </message>
    <message id="remove_from_history">
        <source>Remove from History</source>
        <translation>Geçmişten Kaldır</translation>
    </message>
    <message id="remove_from_history_confirmation">
        <source>Are you sure you want to remove this item from watch history?</source>
        <translation>Bu öğeyi izleme geçmişinden kaldırmak istediğinizden emin misiniz?</translation>
    </message>
    <message id="removed_from_favorites">
        <source>Removed from favorites</source>
        <translation>Favorilerden kaldırıldı</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Ara</translation>
    </message>
    <message id="search_live_stream">
        <source>Search live stream</source>
        <translation>Canlı yayın ara</translation>
    </message>
    <message id="search_movie">
        <source>Search movie</source>
        <translation>Film ara</translation>
    </message>
    <message id="search_series">
        <source>Search series</source>
        <translation>Dizi ara</translation>
    </message>
    <message id="season">
        <source>Seasons</source>
        <translation>Sezonlar</translation>
    </message>
    <message id="see_all">
        <source>View All</source>
        <translation>Tümünü Gör</translation>
    </message>
    <message id="see_all_favorites">
        <source>See All</source>
        <translation>Tümünü Gör</translation>
    </message>
    <message id="seek_gesture">
        <source>Seek Gesture</source>
        <translation>Sarma Hareketi</translation>
    </message>
    <message id="seek_gesture_description">
        <source>Seek by swiping horizontally</source>
        <translation>Yatay kaydırarak ileri veya geri sarın</translation>
    </message>
    <message id="seek_on_double_tap">
        <source>Seek on Double Tap</source>
        <translation>Çift Dokunarak Sar</translation>
    </message>
    <message id="seek_on_double_tap_description">
        <source>Seek forward/backward by double tapping</source>
        <translation>Çift dokunarak ileri/geri sarın</translation>
    </message>
    <message id="select_all">
        <source>Select All</source>
        <translation>Tümünü Seç</translation>
    </message>
    <message id="select_channel">
        <source>Select Channel</source>
        <translation>Kanal Seç</translation>
    </message>
    <message id="series_content">
        <source>SERIES</source>
        <translation>DİZİ</translation>
    </message>
    <message id="series_content_type">
        <source>Series</source>
        <translation>Dizi</translation>
    </message>
    <message id="series_id">
        <source>Series ID</source>
        <translation>Dizi Kimliği</translation>
    </message>
    <message id="series_not_found">
        <source>No series found</source>
        <translation>Dizi bulunamadı</translation>
    </message>
    <message id="series_plural">
        <source>Series</source>
        <translation>Diziler</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message id="slogan">
        <source>Plataforma exclusiva de Orvina</source>
        <translation>Plataforma exclusiva de Orvina</translation>
    </message>
    <message id="speed_up_on_long_press">
        <source>Speed Up on Long Press</source>
        <translation>Uzun Basınca Hızlandır</translation>
    </message>
    <message id="speed_up_on_long_press_description">
        <source>Speed up playback when long pressing</source>
        <translation>Uzun basıldığında oynatmayı hızlandırır</translation>
    </message>
    <message id="start_watching">
        <source>Start Watching</source>
        <translation>İzlemeye Başla</translation>
    </message>
    <message id="submit_create_playlist">
        <source>Save Playlist</source>
        <translation>Oynatma Listesini Kaydet</translation>
    </message>
    <message id="submitting">
        <source>Saving...</source>
        <translation>Kaydediliyor...</translation>
    </message>
    <message id="subscription_details">
        <source>Subscription Details</source>
        <translation>Abonelik Ayrıntıları</translation>
    </message>
    <message id="subtitle_track">
        <source>Subtitle Track</source>
        <translation>Altyazı Parçası</translation>
    </message>
    <message id="timeshift_off">
        <source>Off</source>
        <translation>Kapalı</translation>
    </message>
    <message id="timeshift_window">
        <source>Pause and rewind live TV</source>
        <translation>Canlı yayını duraklatma ve geri sarma</translation>
    </message>
    <message id="timeshift_window_description">
        <source>How much of a live channel is kept in memory while it plays, to pause it and go back</source>
        <translation>Canlı kanal oynarken duraklatıp geri gidebilmek için bellekte ne kadarının tutulacağı</translation>
    </message>
    <message id="today">
        <source>Today</source>
        <translation>Bugün</translation>
    </message>
    <message id="trailer">
        <source>Trailer</source>
        <translation>Fragman</translation>
    </message>
    <message id="try_again">
        <source>Try Again</source>
        <translation>Tekrar Dene</translation>
    </message>
    <message id="unknown_channel">
        <source>Unknown Channel</source>
        <translation>Bilinmeyen Kanal</translation>
    </message>
    <message id="url_copied_to_clipboard">
        <source>URL copied to clipboard</source>
        <translation>URL panoya kopyalandı</translation>
    </message>
    <message id="url_invalid">
        <source>Enter a valid URL</source>
        <translation>Geçerli bir URL giriniz</translation>
    </message>
    <message id="url_required">
        <source>URL is required</source>
        <translation>URL gereklidir</translation>
    </message>
    <message id="username">
        <source>Username</source>
        <translation>Kullanıcı Adı</translation>
    </message>
    <message id="username_min_3">
        <source>Username should at least 3 character</source>
        <translation>Kullanıcı adı en az 3 karakter olmalıdır</translation>
    </message>
    <message id="username_placeholder">
        <source>Enter your username</source>
        <translation>Kullanıcı adınızı girin</translation>
    </message>
    <message id="username_required">
        <source>Username is required</source>
        <translation>Kullanıcı adı gereklidir</translation>
    </message>
    <message id="variant_count_format">
        <source>%1 variants</source>
        <extracomment>%1: how many variants (other sources) of one channel the list holds (integer)</extracomment>
        <translation>%1 varyant</translation>
    </message>
    <message id="variant_number_format">
        <source>Variant %1</source>
        <extracomment>%1: the place of a variant (source) of a channel among its variants, from 1 (integer)</extracomment>
        <translation>Varyant %1</translation>
    </message>
    <message id="variants">
        <source>Variants</source>
        <extracomment>Heading of a channel's variants: the same channel from other sources of the list</extracomment>
        <translation>Varyantlar</translation>
    </message>
    <message id="video_info">
        <source>Video Information</source>
        <translation>Video Bilgileri</translation>
    </message>
    <message id="video_info_not_found">
        <source>Video information not found</source>
        <translation>Video bilgisi bulunamadı</translation>
    </message>
    <message id="video_track">
        <source>Video Track</source>
        <translation>Video Parçası</translation>
    </message>
    <message id="volume_gesture">
        <source>Volume Gesture</source>
        <translation>Ses Hareketi</translation>
    </message>
    <message id="volume_gesture_description">
        <source>Control volume by swiping vertically on the right side</source>
        <translation>Sağ tarafta dikey kaydırarak sesi ayarlayın</translation>
    </message>
    <message id="watched">
        <source>Watched</source>
        <translation>İzlendi</translation>
    </message>
    <message id="xtream_account">
        <source>Xtream Account</source>
        <translation>Xtream Hesabı</translation>
    </message>
    <message id="xtream_code_description">
        <source>Use your Orvina account credentials to sign in.</source>
        <translation>Giriş yapmak için Orvina hesap bilgilerinizi kullanın.</translation>
    </message>
    <message id="yesterday">
        <source>Yesterday</source>
        <translation>Dün</translation>
    </message>
    <message id="movies_navigation">
        <source>Movies</source>
        <extracomment>Label of the films entry in the Xtream home navigation (short).</extracomment>
        <translation>Filmler</translation>
    </message>
    <message id="back_to_playlists">
        <source>Back to Playlists</source>
        <extracomment>Button of the catalogue loading failure panel that returns to the playlist list.</extracomment>
        <translation>Oynatma Listelerine Dön</translation>
    </message>
    <message id="seasons_title">
        <source>Seasons</source>
        <extracomment>Title of the channel selector while it lists the seasons of a series.</extracomment>
        <translation>Sezonlar</translation>
    </message>
    <message id="channel_count_format">
        <source>%1 channels</source>
        <extracomment>%1: the number of channels (integer)</extracomment>
        <translation>%1 kanal</translation>
    </message>
    <message id="episode_count_format">
        <source>%1 episodes</source>
        <extracomment>%1: the number of episodes (integer)</extracomment>
        <translation>%1 bölüm</translation>
    </message>
    <message id="episode_count">
        <source>%1 Episodes</source>
        <extracomment>%1: the number of episodes (text)</extracomment>
        <translation>%1 Bölüm</translation>
    </message>
    <message id="episodes_watched">
        <source>%1 of %2 watched</source>
        <extracomment>%1: the episodes of the season marked watched, %2: all episodes of the season (integers)</extracomment>
        <translation>%2 bölümden %1 izlendi</translation>
    </message>
    <message id="iptv_channels_count">
        <source>IPTV Channels (%1)</source>
        <extracomment>%1: the number of channels (integer)</extracomment>
        <translation>IPTV Kanalları (%1)</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Dil</translation>
    </message>
    <message id="language_system">
        <source>System</source>
        <translation>Sistem dili</translation>
    </message>
    <message id="last_playlist_open_failed">
        <source>The last playlist could not be opened.</source>
        <translation>Son oynatma listesi açılamadı.</translation>
    </message>
    <message id="season_number_format">
        <source>Season %1</source>
        <extracomment>%1: the season number (integer)</extracomment>
        <translation>Sezon %1</translation>
    </message>
    <message id="season_number">
        <source>%1. Season</source>
        <extracomment>%1: the season number (text)</extracomment>
        <translation>%1. Sezon</translation>
    </message>
    <message id="continue_watching_label">
        <source>Continue: S %1 Episode %2</source>
        <extracomment>%1: the season (text), %2: the episode (text)</extracomment>
        <translation>Devam et: %1. Sezon %2. Bölüm</translation>
    </message>
    <message id="duration">
        <source>Duration: %1</source>
        <extracomment>%1: the duration (text)</extracomment>
        <translation>Süre: %1</translation>
    </message>
    <message id="remaining_day">
        <source>%1 Days</source>
        <extracomment>%1: the number of days (text)</extracomment>
        <translation>%1 Gün</translation>
    </message>
    <message id="subscription_remaining_day">
        <source>Subscription: %1</source>
        <extracomment>%1: the remaining time (text)</extracomment>
        <translation>Abonelik: %1</translation>
    </message>
    <message id="playlist_deleted">
        <source>%1 deleted</source>
        <extracomment>%1: the playlist name</extracomment>
        <translation>%1 silindi</translation>
    </message>
    <message id="playlist_delete_confirmation_message">
        <source>Are you sure you want to delete the playlist '%1'?
This action cannot be undone.</source>
        <extracomment>%1: the playlist name</extracomment>
        <translation>'%1' oynatma listesini silmek istediğinizden emin misiniz?
Bu işlem geri alınamaz.</translation>
    </message>
    <message id="preparing_categories_exception">
        <source>Could not load categories: %1</source>
        <extracomment>%1: the error text</extracomment>
        <translation>Kategoriler yüklenemedi: %1</translation>
    </message>
    <message id="preparing_user_info_exception_2">
        <source>Error loading user information: %1</source>
        <extracomment>%1: the error text</extracomment>
        <translation>Kullanıcı bilgileri yüklenirken hata oluştu: %1</translation>
    </message>
    <message id="preparing_live_streams_exception_2">
        <source>Error loading live channels: %1</source>
        <extracomment>%1: the error text</extracomment>
        <translation>Canlı kanallar yüklenirken hata oluştu: %1</translation>
    </message>
    <message id="preparing_movies_exception_2">
        <source>Error loading movies: %1</source>
        <extracomment>%1: the error text</extracomment>
        <translation>Filmler yüklenirken hata oluştu: %1</translation>
    </message>
    <message id="preparing_series_exception_2">
        <source>Error loading series: %1</source>
        <extracomment>%1: the error text</extracomment>
        <translation>Diziler yüklenirken hata oluştu: %1</translation>
    </message>
    <message id="player_error_unreachable">
        <source>The provider could not be reached.</source>
        <translation>Sağlayıcıya ulaşılamadı.</translation>
    </message>
    <message id="player_error_refused">
        <source>The provider refused this stream.</source>
        <translation>Sağlayıcı bu yayını reddetti.</translation>
    </message>
    <message id="player_error_unsupported">
        <source>This stream's format is not supported.</source>
        <translation>Bu yayının biçimi desteklenmiyor.</translation>
    </message>
    <message id="player_error_interrupted">
        <source>The stream was interrupted.</source>
        <translation>Yayın kesildi.</translation>
    </message>
    <message id="player_reconnecting">
        <source>Reconnecting...</source>
        <translation>Yeniden bağlanılıyor...</translation>
    </message>
    <message id="player_provider_retrying">
        <source>The provider did not answer. Trying again...</source>
        <translation>Sağlayıcı yanıt vermedi. Yeniden deneniyor...</translation>
    </message>
    <message id="player_attempt">
        <source>Attempt %1</source>
        <translation>Deneme %1</translation>
    </message>
    <message id="player_back_to_live">
        <source>Back to live</source>
        <translation>Canlı yayına dön</translation>
    </message>
    <message id="player_variant_playing">
        <source>Now playing %1</source>
        <translation>Şimdi oynatılıyor: %1</translation>
    </message>
    <message id="player_next_episode_in">
        <source>Next episode in %1 s</source>
        <translation>Sonraki bölüm %1 sn içinde</translation>
    </message>
    <message id="player_next_film_in">
        <source>Next film in %1 s</source>
        <translation>Sonraki film %1 sn içinde</translation>
    </message>
    <message id="player_play_now">
        <source>Play now</source>
        <translation>Şimdi oynat</translation>
    </message>
    <message id="autoplay_next">
        <source>Play the next item automatically</source>
        <translation>Sonrakini otomatik oynat</translation>
    </message>
    <message id="autoplay_next_description">
        <source>What starts by itself when an episode or a film ends</source>
        <translation>Bir bölüm ya da film bittiğinde kendiliğinden başlayan</translation>
    </message>
    <message id="autoplay_next_episodes">
        <source>Episodes</source>
        <translation>Bölümler</translation>
    </message>
    <message id="autoplay_next_all">
        <source>Episodes and films</source>
        <translation>Bölümler ve filmler</translation>
    </message>
    <message id="autoplay_next_off">
        <source>Off</source>
        <translation>Kapalı</translation>
    </message>
    <message id="catchup_no_archive">
        <source>This channel keeps no archive of past programmes.</source>
        <translation>Bu kanal geçmiş programların arşivini tutmuyor.</translation>
    </message>
    <message id="catchup_outside_window">
        <source>This programme is no longer in the channel's archive.</source>
        <translation>Bu program artık kanalın arşivinde değil.</translation>
    </message>
    <message id="catchup_failed">
        <source>The recording of this programme could not be opened. Back to live.</source>
        <translation>Bu programın kaydı açılamadı. Canlı yayına dönüldü.</translation>
    </message>
    <message id="catchup_available">
        <source>In the archive: Enter to play</source>
        <translation>Arşivde: oynatmak için Enter</translation>
    </message>
    <message id="catchup_watch_from_start">
        <source>Watch from the start</source>
        <translation>Baştan izle</translation>
    </message>
</context>
</TS>
