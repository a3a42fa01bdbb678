<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name></name>
    <message id="about">
        <source>About</source>
        <translation>О приложении</translation>
    </message>
    <message id="active_connection">
        <source>Active Connection</source>
        <translation>Активные подключения</translation>
    </message>
    <message id="add_to_favorites">
        <source>Add to favorites</source>
        <translation>Добавить в избранное</translation>
    </message>
    <message id="added_to_favorites">
        <source>Added to favorites</source>
        <translation>Добавлено в избранное</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message id="all_datas_are_stored_in_device">
        <source>All data is securely stored on your device</source>
        <translation>Все данные надёжно хранятся на вашем устройстве</translation>
    </message>
    <message id="already_in_favorites">
        <source>This item is already in favorites</source>
        <translation>Это уже есть в избранном</translation>
    </message>
    <message id="password_kept_in_database">
        <source>No system keyring answered, so the password is kept in the app's own database on this device.</source>
        <extracomment>Line of the Xtream playlist form when no system keyring can keep the password.</extracomment>
        <translation>Системная связка ключей не ответила, поэтому пароль хранится в собственной базе данных приложения на этом устройстве.</translation>
    </message>
    <message id="app_version">
        <source>App Version</source>
        <translation>Версия приложения</translation>
    </message>
    <message id="audio_track">
        <source>Audio Track</source>
        <translation>Аудиодорожка</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message id="brightness_gesture">
        <source>Brightness Gesture</source>
        <translation>Жест яркости</translation>
    </message>
    <message id="brightness_gesture_description">
        <source>Control brightness by swiping vertically on the left side</source>
        <translation>Регулируйте яркость вертикальным свайпом по левой стороне экрана</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message id="cast">
        <source>Cast</source>
        <translation>В ролях</translation>
    </message>
    <message id="categories">
        <source>Categories</source>
        <translation>Категории</translation>
    </message>
    <message id="category">
        <source>Category</source>
        <translation>Категория</translation>
    </message>
    <message id="category_id">
        <source>Category ID</source>
        <translation>ID категории</translation>
    </message>
    <message id="clear_all">
        <source>Clear All</source>
        <translation>Очистить всё</translation>
    </message>
    <message id="clear_all_confirmation_message">
        <source>Are you sure want to delete all history?</source>
        <translation>Вы уверены, что хотите удалить всю историю?</translation>
    </message>
    <message id="connected">
        <source>Connected</source>
        <translation>Подключено</translation>
    </message>
    <message id="connecting">
        <source>Connecting</source>
        <translation>Подключение</translation>
    </message>
    <message id="content_live_load_error">
        <source>Error loading live channels: %1</source>
        <extracomment>%1: the error text</extracomment>
        <translation>Ошибка загрузки прямых каналов: %1</translation>
    </message>
    <message id="content_load_error">
        <source>Error loading content: %1</source>
        <extracomment>%1: the error text</extracomment>
        <translation>Ошибка загрузки содержимого: %1</translation>
    </message>
    <message id="content_movies_load_error">
        <source>Error loading movies: %1</source>
        <extracomment>%1: the error text</extracomment>
        <translation>Ошибка загрузки фильмов: %1</translation>
    </message>
    <message id="content_series_load_error">
        <source>Error loading series: %1</source>
        <extracomment>%1: the error text</extracomment>
        <translation>Ошибка загрузки сериалов: %1</translation>
    </message>
    <message id="content_type">
        <source>Content Type</source>
        <translation>Тип контента</translation>
    </message>
    <message id="continue_on_background">
        <source>Continue Playing in Background</source>
        <translation>Воспроизведение в фоне</translation>
    </message>
    <message id="continue_on_background_description">
        <source>Keep playing even when app is in the background</source>
        <translation>Продолжать воспроизведение, даже когда приложение свёрнуто</translation>
    </message>
    <message id="continue_watching">
        <source>Continue Watching</source>
        <translation>Продолжить просмотр</translation>
    </message>
    <message id="copied_to_clipboard">
        <source>Copied to clipboard</source>
        <translation>Скопировано в буфер обмена</translation>
    </message>
    <message id="create_new_playlist">
        <source>Create New Playlist</source>
        <translation>Создать плейлист</translation>
    </message>
    <message id="creation_date">
        <source>Added Date</source>
        <translation>Дата добавления</translation>
    </message>
    <message id="day">
        <source>Day</source>
        <translation>День</translation>
    </message>
    <message id="days_ago">
        <source>%1 days ago</source>
        <extracomment>%1: whole days elapsed</extracomment>
        <translation>%1 дн. назад</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message id="description">
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message id="deselect_all">
        <source>Deselect All</source>
        <translation>Снять выделение</translation>
    </message>
    <message id="director">
        <source>Director</source>
        <translation>Режиссёр</translation>
    </message>
    <message id="empty_playlist_button">
        <source>Create My First Playlist</source>
        <translation>Создать первый плейлист</translation>
    </message>
    <message id="empty_playlist_message">
        <source>Start by creating your first playlist.
Enter the playlist name, username and password.</source>
        <translation>Начните с создания первого плейлиста.
Введите название плейлиста, имя пользователя и пароль.</translation>
    </message>
    <message id="empty_playlist_title">
        <source>No Playlist Yet</source>
        <translation>Плейлистов пока нет</translation>
    </message>
    <message id="epg_channel_id">
        <source>EPG Channel ID</source>
        <translation>ID канала EPG</translation>
    </message>
    <message id="episode_duration">
        <source>Episode Duration</source>
        <translation>Длительность эпизода</translation>
    </message>
    <message id="episodes">
        <source>Episodes</source>
        <translation>Эпизоды</translation>
    </message>
    <message id="error_occurred">
        <source>An error occurred</source>
        <translation>Произошла ошибка</translation>
    </message>
    <message id="error_occurred_title">
        <source>Error Occurred</source>
        <translation>Ошибка</translation>
    </message>
    <message id="error_occurred_with_cause">
        <source>An error occurred: %1</source>
        <extracomment>%1: the error text</extracomment>
        <translation>Произошла ошибка: %1</translation>
    </message>
    <message id="error_with_cause">
        <source>Error: %1</source>
        <extracomment>%1: the error text</extracomment>
        <translation>Ошибка: %1</translation>
    </message>
    <message id="expired">
        <source>Expired</source>
        <translation>Истекла</translation>
    </message>
    <message id="favorite_not_found">
        <source>Favorite not found</source>
        <translation>Элемент избранного не найден</translation>
    </message>
    <message id="favorites">
        <source>Favorites</source>
        <translation>Избранное</translation>
    </message>
    <message id="favorites_coming_soon">
        <source>The favorites list is coming soon</source>
        <translation>Список избранного скоро появится</translation>
    </message>
    <message id="favorites_empty_message">
        <source>Your favorites will appear here</source>
        <translation>Здесь появится ваше избранное</translation>
    </message>
    <message id="file_selection_error">
        <source>Error occurred while selecting file</source>
        <translation>Ошибка при выборе файла</translation>
    </message>
    <message id="format">
        <source>Format</source>
        <translation>Формат</translation>
    </message>
    <message id="general_settings">
        <source>General Settings</source>
        <translation>Общие настройки</translation>
    </message>
    <message id="genre">
        <source>Genre</source>
        <translation>Жанр</translation>
    </message>
    <message id="go_to_playlists">
        <source>Go to playlists</source>
        <translation>К плейлистам</translation>
    </message>
    <message id="guide_grid_button">
        <source>Guide</source>
        <translation>Программа</translation>
    </message>
    <message id="guide_grid_no_information">
        <source>No programme information</source>
        <translation>Нет информации о передачах</translation>
    </message>
    <message id="guide_grid_now">
        <source>Now</source>
        <translation>Сейчас</translation>
    </message>
    <message id="guide_grid_title">
        <source>Guide: %1</source>
        <translation>Программа: %1</translation>
    </message>
    <message id="guide_grid_today">
        <source>Today</source>
        <translation>Сегодня</translation>
    </message>
    <message id="guide_grid_tomorrow">
        <source>Tomorrow</source>
        <translation>Завтра</translation>
    </message>
    <message id="guide_grid_yesterday">
        <source>Yesterday</source>
        <translation>Вчера</translation>
    </message>
    <message id="guide_next">
        <source>Next</source>
        <translation>Далее</translation>
    </message>
    <message id="guide_none">
        <source>This playlist names no programme guide</source>
        <translation>В этом плейлисте не указана телепрограмма</translation>
    </message>
    <message id="guide_now">
        <source>Now</source>
        <translation>Сейчас</translation>
    </message>
    <message id="guide_retry">
        <source>Update the guide</source>
        <translation>Обновить телепрограмму</translation>
    </message>
    <message id="guide_update_failed">
        <source>The programme guide could not be updated: %1</source>
        <translation>Не удалось обновить телепрограмму: %1</translation>
    </message>
    <message id="guide_updating">
        <source>Updating the programme guide…</source>
        <translation>Обновление телепрограммы…</translation>
    </message>
    <message id="hide_category">
        <source>Hide categories</source>
        <translation>Скрыть категории</translation>
    </message>
    <message id="history">
        <source>History</source>
        <translation>История</translation>
    </message>
    <message id="history_empty_message">
        <source>Your watched videos will appear here</source>
        <translation>Здесь появятся просмотренные видео</translation>
    </message>
    <message id="history_load_error">
        <source>Error loading watch history: %1</source>
        <extracomment>%1: the error text</extracomment>
        <translation>Ошибка загрузки истории просмотра: %1</translation>
    </message>
    <message id="image_loading">
        <source>Loading image...</source>
        <translation>Загрузка изображения...</translation>
    </message>
    <message id="image_not_found">
        <source>Image Not Found</source>
        <translation>Изображение не найдено</translation>
    </message>
    <message id="info">
        <source>Info</source>
        <translation>Информация</translation>
    </message>
    <message id="invalid_credentials">
        <source>Could not get a response from your IPTV provider, please check your information</source>
        <translation>Не удалось получить ответ от IPTV-провайдера, проверьте введённые данные</translation>
    </message>
    <message id="last_update">
        <source>Last Update</source>
        <translation>Последнее обновление</translation>
    </message>
    <message id="live">
        <source>Live</source>
        <translation>Эфир</translation>
    </message>
    <message id="live_content">
        <source>LIVE</source>
        <translation>ЭФИР</translation>
    </message>
    <message id="live_stream_content_type">
        <source>Live Stream</source>
        <translation>Прямой эфир</translation>
    </message>
    <message id="live_stream_not_found">
        <source>No live stream found</source>
        <translation>Прямые трансляции не найдены</translation>
    </message>
    <message id="live_streams">
        <source>Live Streams</source>
        <translation>Прямые трансляции</translation>
    </message>
    <message id="loading">
        <source>Loading...</source>
        <translation>Загрузка...</translation>
    </message>
    <message id="loading_lists">
        <source>Loading Lists...</source>
        <translation>Загрузка списков...</translation>
    </message>
    <message id="loading_m3u">
        <source>Loading M3U</source>
        <translation>Загрузка M3U</translation>
    </message>
    <message id="loading_playlists">
        <source>Loading Playlists...</source>
        <translation>Загрузка плейлистов...</translation>
    </message>
    <message id="m3u_choose_file">
        <source>Choose File</source>
        <translation>Выбрать файл</translation>
    </message>
    <message id="m3u_description">
        <source>Add a playlist from a web address or from a file on this computer.</source>
        <translation>Добавьте плейлист по веб-адресу или из файла на этом компьютере.</translation>
    </message>
    <message id="m3u_file_read_error">
        <source>Could not read the M3U file: %1</source>
        <extracomment>%1: the error text</extracomment>
        <translation>Не удалось прочитать файл M3U: %1</translation>
    </message>
    <message id="m3u_http_error">
        <source>HTTP %1: the M3U address could not be reached</source>
        <extracomment>%1: the HTTP status code</extracomment>
        <translation>HTTP %1: адрес M3U недоступен</translation>
    </message>
    <message id="m3u_no_entries">
        <source>The playlist has no entries</source>
        <translation>В плейлисте нет записей</translation>
    </message>
    <message id="m3u_not_a_playlist">
        <source>This is not an M3U playlist: it has no #EXTM3U header and no stream address</source>
        <translation>Это не плейлист M3U: в нём нет ни заголовка #EXTM3U, ни адреса потока</translation>
    </message>
    <message id="m3u_playlist">
        <source>M3U Playlist</source>
        <translation>Плейлист M3U</translation>
    </message>
    <message id="m3u_source">
        <source>Address or File</source>
        <translation>Адрес или файл</translation>
    </message>
    <message id="m3u_source_invalid">
        <source>Enter an http(s) address or choose an existing file</source>
        <translation>Введите адрес http(s) или выберите существующий файл</translation>
    </message>
    <message id="m3u_source_placeholder">
        <source>Web address or file path</source>
        <translation>Веб-адрес или путь к файлу</translation>
    </message>
    <message id="m3u_source_required">
        <source>Enter an address or choose a file</source>
        <translation>Введите адрес или выберите файл</translation>
    </message>
    <message id="m3u_url_read_error">
        <source>Could not read the M3U address: %1</source>
        <extracomment>%1: the error text</extracomment>
        <translation>Не удалось прочитать адрес M3U: %1</translation>
    </message>
    <message id="mark_as_unwatched">
        <source>Mark as unwatched</source>
        <translation>Снять отметку о просмотре</translation>
    </message>
    <message id="mark_as_watched">
        <source>Mark as watched</source>
        <translation>Отметить как просмотренное</translation>
    </message>
    <message id="maximum_connection">
        <source>Maximum Connection</source>
        <translation>Максимум подключений</translation>
    </message>
    <message id="media_content">
        <source>MEDIA</source>
        <translation>МЕДИА</translation>
    </message>
    <message id="minutes">
        <source>min</source>
        <translation>мин</translation>
    </message>
    <message id="movie_content">
        <source>MOVIE</source>
        <translation>ФИЛЬМ</translation>
    </message>
    <message id="movie_content_type">
        <source>Movie</source>
        <translation>Фильм</translation>
    </message>
    <message id="movie_not_found">
        <source>No movie found</source>
        <translation>Фильмы не найдены</translation>
    </message>
    <message id="movies">
        <source>Movies</source>
        <translation>Фильмы</translation>
    </message>
    <message id="my_playlists">
        <source>My Playlists</source>
        <translation>Мои плейлисты</translation>
    </message>
    <message id="name">
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message id="new_ep">
        <source>New</source>
        <translation>Новинка</translation>
    </message>
    <message id="no_active_playlist">
        <source>No active playlist found</source>
        <translation>Активный плейлист не найден</translation>
    </message>
    <message id="no_connection">
        <source>No Connection</source>
        <translation>Нет подключения</translation>
    </message>
    <message id="no_tracks_available">
        <source>No tracks available</source>
        <translation>Нет доступных дорожек</translation>
    </message>
    <message id="not_found_in_category">
        <source>No content found in this category</source>
        <translation>В этой категории ничего не найдено</translation>
    </message>
    <message id="online">
        <source>Online</source>
        <translation>В сети</translation>
    </message>
    <message id="password">
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message id="password_min_3">
        <source>Password should at least 3 character</source>
        <translation>Пароль должен содержать не менее 3 символов</translation>
    </message>
    <message id="password_placeholder">
        <source>Enter your password</source>
        <translation>Введите пароль</translation>
    </message>
    <message id="password_required">
        <source>Password is required</source>
        <translation>Пароль обязателен</translation>
    </message>
    <message id="playback_error">
        <source>Error playing the video: %1</source>
        <extracomment>%1: the error text</extracomment>
        <translation>Ошибка воспроизведения видео: %1</translation>
    </message>
    <message id="player_settings">
        <source>Player Settings</source>
        <translation>Настройки плеера</translation>
    </message>
    <message id="playlist_delete_confirmation_title">
        <source>Delete Playlist</source>
        <translation>Удалить плейлист</translation>
    </message>
    <message id="playlist_information">
        <source>Playlist Information</source>
        <translation>Информация о плейлисте</translation>
    </message>
    <message id="playlist_list">
        <source>Playlist List</source>
        <translation>Список плейлистов</translation>
    </message>
    <message id="playlist_name">
        <source>Playlist Name</source>
        <translation>Название плейлиста</translation>
    </message>
    <message id="playlist_name_exists">
        <source>A playlist with this name already exists</source>
        <translation>Плейлист с таким названием уже существует</translation>
    </message>
    <message id="playlist_name_min_2">
        <source>Playlist should at least 2 character</source>
        <translation>Название плейлиста должно содержать не менее 2 символов</translation>
    </message>
    <message id="playlist_name_placeholder">
        <source>Name for your playlist</source>
        <translation>Название вашего плейлиста</translation>
    </message>
    <message id="playlist_name_required">
        <source>Playlist name is required</source>
        <translation>Название плейлиста обязательно</translation>
    </message>
    <message id="playlist_name_too_short">
        <source>Playlist name must be at least 2 characters</source>
        <translation>Название плейлиста должно содержать не менее 2 символов</translation>
    </message>
    <message id="playlists_load_error">
        <source>Could not load playlists: %1</source>
        <extracomment>%1: the error text</extracomment>
        <translation>Не удалось загрузить плейлисты: %1</translation>
    </message>
    <message id="plot">
        <source>Plot</source>
        <translation>Сюжет</translation>
    </message>
    <message id="preparing_categories">
        <source>Preparing categories</source>
        <translation>Подготовка категорий</translation>
    </message>
    <message id="preparing_live_streams">
        <source>Loading live channels</source>
        <translation>Загрузка телеканалов</translation>
    </message>
    <message id="preparing_live_streams_exception_1">
        <source>Could not get live channels</source>
        <translation>Не удалось получить телеканалы</translation>
    </message>
    <message id="preparing_movies">
        <source>Opening movie library</source>
        <translation>Открываем фильмотеку</translation>
    </message>
    <message id="preparing_movies_exception_1">
        <source>Could not get movies</source>
        <translation>Не удалось получить фильмы</translation>
    </message>
    <message id="preparing_series">
        <source>Preparing series library</source>
        <translation>Подготовка библиотеки сериалов</translation>
    </message>
    <message id="preparing_series_exception_1">
        <source>Could not get series</source>
        <translation>Не удалось получить сериалы</translation>
    </message>
    <message id="preparing_user_info_exception_1">
        <source>Could not get user information</source>
        <translation>Не удалось получить данные пользователя</translation>
    </message>
    <message id="rating">
        <source>Rating</source>
        <translation>Рейтинг</translation>
    </message>
    <message id="refresh">
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
    <message id="refresh_contents">
        <source>Refresh Content</source>
        <translation>Обновить контент</translation>
    </message>
    <message id="release_date">
        <source>Release Date</source>
        <translation>Дата выхода</translation>
    </message>
    <message id="remaining_day_title">
        <source>Time Remaining</source>
        <translation>Осталось времени</translation>
    </message>
    <message id="remove">
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message id="remove_from_favorites">
        <source>Remove from favorites</source>
        <translation>Удалить из избранного</translation>
    </message>
    <message id="remove_from_history">
        <source>Remove from History</source>
        <translation>Удалить из истории</translation>
    </message>
    <message id="remove_from_history_confirmation">
        <source>Are you sure you want to remove this item from watch history?</source>
        <translation>Вы уверены, что хотите удалить этот элемент из истории просмотра?</translation>
    </message>
    <message id="removed_from_favorites">
        <source>Removed from favorites</source>
        <translation>Удалено из избранного</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message id="search_live_stream">
        <source>Search live stream</source>
        <translation>Поиск трансляций</translation>
    </message>
    <message id="search_movie">
        <source>Search movie</source>
        <translation>Поиск фильмов</translation>
    </message>
    <message id="search_series">
        <source>Search series</source>
        <translation>Поиск сериалов</translation>
    </message>
    <message id="season">
        <source>Seasons</source>
        <translation>Сезоны</translation>
    </message>
    <message id="see_all">
        <source>View All</source>
        <translation>Показать все</translation>
    </message>
    <message id="see_all_favorites">
        <source>See All</source>
        <translation>Смотреть все</translation>
    </message>
    <message id="seek_gesture">
        <source>Seek Gesture</source>
        <translation>Жест перемотки</translation>
    </message>
    <message id="seek_gesture_description">
        <source>Seek by swiping horizontally</source>
        <translation>Перематывайте горизонтальным свайпом</translation>
    </message>
    <message id="seek_on_double_tap">
        <source>Seek on Double Tap</source>
        <translation>Перемотка двойным касанием</translation>
    </message>
    <message id="seek_on_double_tap_description">
        <source>Seek forward/backward by double tapping</source>
        <translation>Перемотка вперёд/назад двойным касанием</translation>
    </message>
    <message id="select_all">
        <source>Select All</source>
        <translation>Выбрать все</translation>
    </message>
    <message id="select_channel">
        <source>Select Channel</source>
        <translation>Выбор канала</translation>
    </message>
    <message id="series_content">
        <source>SERIES</source>
        <translation>СЕРИАЛ</translation>
    </message>
    <message id="series_content_type">
        <source>Series</source>
        <translation>Сериал</translation>
    </message>
    <message id="series_id">
        <source>Series ID</source>
        <translation>ID сериала</translation>
    </message>
    <message id="series_not_found">
        <source>No series found</source>
        <translation>Сериалы не найдены</translation>
    </message>
    <message id="series_plural">
        <source>Series</source>
        <translation>Сериалы</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message id="slogan">
        <source>Plataforma exclusiva de Orvina</source>
        <translation>Plataforma exclusiva de Orvina</translation>
    </message>
    <message id="speed_up_on_long_press">
        <source>Speed Up on Long Press</source>
        <translation>Ускорение долгим нажатием</translation>
    </message>
    <message id="speed_up_on_long_press_description">
        <source>Speed up playback when long pressing</source>
        <translation>Ускорять воспроизведение при долгом нажатии</translation>
    </message>
    <message id="start_watching">
        <source>Start Watching</source>
        <translation>Начать просмотр</translation>
    </message>
    <message id="submit_create_playlist">
        <source>Save Playlist</source>
        <translation>Сохранить плейлист</translation>
    </message>
    <message id="submitting">
        <source>Saving...</source>
        <translation>Сохранение...</translation>
    </message>
    <message id="subscription_details">
        <source>Subscription Details</source>
        <translation>Сведения о подписке</translation>
    </message>
    <message id="subtitle_track">
        <source>Subtitle Track</source>
        <translation>Дорожка субтитров</translation>
    </message>
    <message id="timeshift_off">
        <source>Off</source>
        <translation>Выкл.</translation>
    </message>
    <message id="timeshift_window">
        <source>Pause and rewind live TV</source>
        <translation>Пауза и перемотка прямого эфира</translation>
    </message>
    <message id="timeshift_window_description">
        <source>How much of a live channel is kept in memory while it plays, to pause it and go back</source>
        <translation>Сколько прямого эфира хранится в памяти во время просмотра, чтобы ставить его на паузу и перематывать назад</translation>
    </message>
    <message id="today">
        <source>Today</source>
        <translation>Сегодня</translation>
    </message>
    <message id="trailer">
        <source>Trailer</source>
        <translation>Трейлер</translation>
    </message>
    <message id="try_again">
        <source>Try Again</source>
        <translation>Повторить</translation>
    </message>
    <message id="unknown_channel">
        <source>Unknown Channel</source>
        <translation>Неизвестный канал</translation>
    </message>
    <message id="url_copied_to_clipboard">
        <source>URL copied to clipboard</source>
        <translation>URL скопирован в буфер обмена</translation>
    </message>
    <message id="url_invalid">
        <source>Enter a valid URL</source>
        <translation>Введите корректный URL</translation>
    </message>
    <message id="url_required">
        <source>URL is required</source>
        <translation>Укажите URL</translation>
    </message>
    <message id="username">
        <source>Username</source>
        <translation>Имя пользователя</translation>
    </message>
    <message id="username_min_3">
        <source>Username should at least 3 character</source>
        <translation>Имя пользователя должно содержать не менее 3 символов</translation>
    </message>
    <message id="username_placeholder">
        <source>Enter your username</source>
        <translation>Введите имя пользователя</translation>
    </message>
    <message id="username_required">
        <source>Username is required</source>
        <translation>Имя пользователя обязательно</translation>
    </message>
    <message id="variant_count_format">
        <source>%1 variants</source>
        <extracomment>%1: how many variants (other sources) of one channel the list holds (integer)</extracomment>
        <translation>Вариантов: %1</translation>
    </message>
    <message id="variant_number_format">
        <source>Variant %1</source>
        <extracomment>%1: the place of a variant (source) of a channel among its variants, from 1 (integer)</extracomment>
        <translation>Вариант %1</translation>
    </message>
    <message id="variants">
        <source>Variants</source>
        <extracomment>Heading of a channel's variants: the same channel from other sources of the list</extracomment>
        <translation>Варианты</translation>
    </message>
    <message id="video_info">
        <source>Video Information</source>
        <translation>Информация о видео</translation>
    </message>
    <message id="video_info_not_found">
        <source>Video information not found</source>
        <translation>Информация о видео не найдена</translation>
    </message>
    <message id="video_track">
        <source>Video Track</source>
        <translation>Видеодорожка</translation>
    </message>
    <message id="volume_gesture">
        <source>Volume Gesture</source>
        <translation>Жест громкости</translation>
    </message>
    <message id="volume_gesture_description">
        <source>Control volume by swiping vertically on the right side</source>
        <translation>Регулируйте громкость вертикальным свайпом по правой стороне экрана</translation>
    </message>
    <message id="watched">
        <source>Watched</source>
        <translation>Просмотрено</translation>
    </message>
    <message id="xtream_account">
        <source>Xtream Account</source>
        <translation>Аккаунт Xtream</translation>
    </message>
    <message id="xtream_code_description">
        <source>Use your Orvina account credentials to sign in.</source>
        <translation>Для входа используйте данные своей учётной записи Orvina.</translation>
    </message>
    <message id="yesterday">
        <source>Yesterday</source>
        <translation>Вчера</translation>
    </message>
    <message id="movies_navigation">
        <source>Movies</source>
        <extracomment>Label of the films entry in the Xtream home navigation (short).</extracomment>
        <translation>Фильмы</translation>
    </message>
    <message id="back_to_playlists">
        <source>Back to Playlists</source>
        <extracomment>Button of the catalogue loading failure panel that returns to the playlist list.</extracomment>
        <translation>К списку плейлистов</translation>
    </message>
    <message id="seasons_title">
        <source>Seasons</source>
        <extracomment>Title of the channel selector while it lists the seasons of a series.</extracomment>
        <translation>Сезоны</translation>
    </message>
    <message id="channel_count_format">
        <source>%1 channels</source>
        <extracomment>%1: the number of channels (integer)</extracomment>
        <translation>Каналов: %1</translation>
    </message>
    <message id="episode_count_format">
        <source>%1 episodes</source>
        <extracomment>%1: the number of episodes (integer)</extracomment>
        <translation>Эпизодов: %1</translation>
    </message>
    <message id="episode_count">
        <source>%1 Episodes</source>
        <extracomment>%1: the number of episodes (text)</extracomment>
        <translation>Эпизодов: %1</translation>
    </message>
    <message id="episodes_watched">
        <source>%1 of %2 watched</source>
        <extracomment>%1: the episodes of the season marked watched, %2: all episodes of the season (integers)</extracomment>
        <translation>Просмотрено %1 из %2</translation>
    </message>
    <message id="iptv_channels_count">
        <source>IPTV Channels (%1)</source>
        <extracomment>%1: the number of channels (integer)</extracomment>
        <translation>IPTV-каналы (%1)</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message id="language_system">
        <source>System</source>
        <translation>Язык системы</translation>
    </message>
    <message id="last_playlist_open_failed">
        <source>The last playlist could not be opened.</source>
        <translation>Не удалось открыть последний плейлист.</translation>
    </message>
    <message id="season_number_format">
        <source>Season %1</source>
        <extracomment>%1: the season number (integer)</extracomment>
        <translation>Сезон %1</translation>
    </message>
    <message id="season_number">
        <source>%1. Season</source>
        <extracomment>%1: the season number (text)</extracomment>
        <translation>Сезон %1</translation>
    </message>
    <message id="continue_watching_label">
        <source>Continue: S %1 Episode %2</source>
        <extracomment>%1: the season (text), %2: the episode (text)</extracomment>
        <translation>Продолжить: сезон %1, эпизод %2</translation>
    </message>
    <message id="duration">
        <source>Duration: %1</source>
        <extracomment>%1: the duration (text)</extracomment>
        <translation>Длительность: %1</translation>
    </message>
    <message id="remaining_day">
        <source>%1 Days</source>
        <extracomment>%1: the number of days (text)</extracomment>
        <translation>Дней: %1</translation>
    </message>
    <message id="subscription_remaining_day">
        <source>Subscription: %1</source>
        <extracomment>%1: the remaining time (text)</extracomment>
        <translation>Подписка: %1</translation>
    </message>
    <message id="playlist_deleted">
        <source>%1 deleted</source>
        <extracomment>%1: the playlist name</extracomment>
        <translation>Плейлист «%1» удалён</translation>
    </message>
    <message id="playlist_delete_confirmation_message">
        <source>Are you sure you want to delete the playlist '%1'?
This action cannot be undone.</source>
        <extracomment>%1: the playlist name</extracomment>
        <translation>Вы уверены, что хотите удалить плейлист «%1»?
Это действие нельзя отменить.</translation>
    </message>
    <message id="preparing_categories_exception">
        <source>Could not load categories: %1</source>
        <extracomment>%1: the error text</extracomment>
        <translation>Не удалось загрузить категории: %1</translation>
    </message>
    <message id="preparing_user_info_exception_2">
        <source>Error loading user information: %1</source>
        <extracomment>%1: the error text</extracomment>
        <translation>Ошибка загрузки данных пользователя: %1</translation>
    </message>
    <message id="preparing_live_streams_exception_2">
        <source>Error loading live channels: %1</source>
        <extracomment>%1: the error text</extracomment>
        <translation>Ошибка загрузки телеканалов: %1</translation>
    </message>
    <message id="preparing_movies_exception_2">
        <source>Error loading movies: %1</source>
        <extracomment>%1: the error text</extracomment>
        <translation>Ошибка загрузки фильмов: %1</translation>
    </message>
    <message id="preparing_series_exception_2">
        <source>Error loading series: %1</source>
        <extracomment>%1: the error text</extracomment>
        <translation>Ошибка загрузки сериалов: %1</translation>
    </message>
    <message id="player_error_unreachable">
        <source>The provider could not be reached.</source>
        <translation>Не удалось связаться с провайдером.</translation>
    </message>
    <message id="player_error_refused">
        <source>The provider refused this stream.</source>
        <translation>Провайдер отклонил этот поток.</translation>
    </message>
    <message id="player_error_unsupported">
        <source>This stream's format is not supported.</source>
        <translation>Формат этого потока не поддерживается.</translation>
    </message>
    <message id="player_error_interrupted">
        <source>The stream was interrupted.</source>
        <translation>Поток прервался.</translation>
    </message>
    <message id="player_reconnecting">
        <source>Reconnecting...</source>
        <translation>Переподключение...</translation>
    </message>
    <message id="player_provider_retrying">
        <source>The provider did not answer. Trying again...</source>
        <translation>Провайдер не ответил. Повторная попытка...</translation>
    </message>
    <message id="player_attempt">
        <source>Attempt %1</source>
        <translation>Попытка %1</translation>
    </message>
    <message id="player_back_to_live">
        <source>Back to live</source>
        <translation>Вернуться в эфир</translation>
    </message>
    <message id="player_variant_playing">
        <source>Now playing %1</source>
        <translation>Сейчас воспроизводится %1</translation>
    </message>
    <message id="player_next_episode_in">
        <source>Next episode in %1 s</source>
        <translation>Следующая серия через %1 с</translation>
    </message>
    <message id="player_next_film_in">
        <source>Next film in %1 s</source>
        <translation>Следующий фильм через %1 с</translation>
    </message>
    <message id="player_play_now">
        <source>Play now</source>
        <translation>Смотреть сейчас</translation>
    </message>
    <message id="autoplay_next">
        <source>Play the next item automatically</source>
        <translation>Автоматически включать следующее</translation>
    </message>
    <message id="autoplay_next_description">
        <source>What starts by itself when an episode or a film ends</source>
        <translation>Что запускается само после окончания серии или фильма</translation>
    </message>
    <message id="autoplay_next_episodes">
        <source>Episodes</source>
        <translation>Серии</translation>
    </message>
    <message id="autoplay_next_all">
        <source>Episodes and films</source>
        <translation>Серии и фильмы</translation>
    </message>
    <message id="autoplay_next_off">
        <source>Off</source>
        <translation>Выкл.</translation>
    </message>
    <message id="catchup_no_archive">
        <source>This channel keeps no archive of past programmes.</source>
        <translation>Этот канал не хранит архив прошедших передач.</translation>
    </message>
    <message id="catchup_outside_window">
        <source>This programme is no longer in the channel's archive.</source>
        <translation>Этой передачи больше нет в архиве канала.</translation>
    </message>
    <message id="catchup_failed">
        <source>The recording of this programme could not be opened. Back to live.</source>
        <translation>Не удалось открыть запись этой передачи. Возврат к прямому эфиру.</translation>
    </message>
    <message id="catchup_available">
        <source>In the archive: Enter to play</source>
        <translation>В архиве: Enter для просмотра</translation>
    </message>
    <message id="catchup_watch_from_start">
        <source>Watch from the start</source>
        <translation>Смотреть с начала</translation>
    </message>
</context>
</TS>
