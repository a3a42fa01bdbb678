<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name></name>
    <message id="about">
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message id="active_connection">
        <source>Active Connection</source>
        <translation>Conexión activa</translation>
    </message>
    <message id="add_to_favorites">
        <source>Add to favorites</source>
        <translation>Añadir a favoritos</translation>
    </message>
    <message id="added_to_favorites">
        <source>Added to favorites</source>
        <translation>Añadido a favoritos</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>Todo</translation>
    </message>
    <message id="all_datas_are_stored_in_device">
        <source>All data is securely stored on your device</source>
        <translation>Todos los datos se guardan de forma segura en tu dispositivo</translation>
    </message>
    <message id="already_in_favorites">
        <source>This item is already in favorites</source>
        <translation>Este contenido ya está en favoritos</translation>
    </message>
    <message id="password_kept_in_database">
        <source>No system keyring answered, so the password is kept in the app's own database on this device.</source>
        <extracomment>Line of the Xtream playlist form when no system keyring can keep the password.</extracomment>
        <translation>Ningún llavero del sistema respondió, así que la contraseña se guarda en la base de datos de la aplicación en este dispositivo.</translation>
    </message>
    <message id="app_version">
        <source>App Version</source>
        <translation>Versión de la aplicación</translation>
    </message>
    <message id="audio_track">
        <source>Audio Track</source>
        <translation>Pista de audio</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message id="brightness_gesture">
        <source>Brightness Gesture</source>
        <translation>Gesto de brillo</translation>
    </message>
    <message id="brightness_gesture_description">
        <source>Control brightness by swiping vertically on the left side</source>
        <translation>Controla el brillo deslizando verticalmente por el lado izquierdo</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message id="cast">
        <source>Cast</source>
        <translation>Reparto</translation>
    </message>
    <message id="categories">
        <source>Categories</source>
        <translation>Categorías</translation>
    </message>
    <message id="category">
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
    <message id="category_id">
        <source>Category ID</source>
        <translation>ID de categoría</translation>
    </message>
    <message id="clear_all">
        <source>Clear All</source>
        <translation>Borrar todo</translation>
    </message>
    <message id="clear_all_confirmation_message">
        <source>Are you sure want to delete all history?</source>
        <translation>¿Seguro que quieres borrar todo el historial?</translation>
    </message>
    <message id="connected">
        <source>Connected</source>
        <translation>Conectado</translation>
    </message>
    <message id="connecting">
        <source>Connecting</source>
        <translation>Conectando</translation>
    </message>
    <message id="content_live_load_error">
        <source>Error loading live channels: %1</source>
        <extracomment>%1: the error text</extracomment>
        <translation>Error al cargar los canales en directo: %1</translation>
    </message>
    <message id="content_load_error">
        <source>Error loading content: %1</source>
        <extracomment>%1: the error text</extracomment>
        <translation>Error al cargar el contenido: %1</translation>
    </message>
    <message id="content_movies_load_error">
        <source>Error loading movies: %1</source>
        <extracomment>%1: the error text</extracomment>
        <translation>Error al cargar las películas: %1</translation>
    </message>
    <message id="content_series_load_error">
        <source>Error loading series: %1</source>
        <extracomment>%1: the error text</extracomment>
        <translation>Error al cargar las series: %1</translation>
    </message>
    <message id="content_type">
        <source>Content Type</source>
        <translation>Tipo de contenido</translation>
    </message>
    <message id="continue_on_background">
        <source>Continue Playing in Background</source>
        <translation>Seguir reproduciendo en segundo plano</translation>
    </message>
    <message id="continue_on_background_description">
        <source>Keep playing even when app is in the background</source>
        <translation>Sigue reproduciendo aunque la aplicación esté en segundo plano</translation>
    </message>
    <message id="continue_watching">
        <source>Continue Watching</source>
        <translation>Seguir viendo</translation>
    </message>
    <message id="copied_to_clipboard">
        <source>Copied to clipboard</source>
        <translation>Copiado al portapapeles</translation>
    </message>
    <message id="create_new_playlist">
        <source>Create New Playlist</source>
        <translation>Crear nueva lista de reproducción</translation>
    </message>
    <message id="creation_date">
        <source>Added Date</source>
        <translation>Fecha de adición</translation>
    </message>
    <message id="day">
        <source>Day</source>
        <translation>Día</translation>
    </message>
    <message id="days_ago">
        <source>%1 days ago</source>
        <extracomment>%1: whole days elapsed</extracomment>
        <translation>Hace %1 días</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message id="description">
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message id="deselect_all">
        <source>Deselect All</source>
        <translation>Deseleccionar todo</translation>
    </message>
    <message id="director">
        <source>Director</source>
        <translation>Director</translation>
    </message>
    <message id="empty_playlist_button">
        <source>Create My First Playlist</source>
        <translation>Crear mi primera lista</translation>
    </message>
    <message id="empty_playlist_message">
        <source>Start by creating your first playlist.
Enter the playlist name, username and password.</source>
        <translation>Empieza creando tu primera lista de reproducción.
Introduce el nombre de la lista, el usuario y la contraseña.</translation>
    </message>
    <message id="empty_playlist_title">
        <source>No Playlist Yet</source>
        <translation>Aún no hay listas de reproducción</translation>
    </message>
    <message id="epg_channel_id">
        <source>EPG Channel ID</source>
        <translation>ID de canal EPG</translation>
    </message>
    <message id="episode_duration">
        <source>Episode Duration</source>
        <translation>Duración del episodio</translation>
    </message>
    <message id="episodes">
        <source>Episodes</source>
        <translation>Episodios</translation>
    </message>
    <message id="error_occurred">
        <source>An error occurred</source>
        <translation>Se ha producido un error</translation>
    </message>
    <message id="error_occurred_title">
        <source>Error Occurred</source>
        <translation>Error</translation>
    </message>
    <message id="error_occurred_with_cause">
        <source>An error occurred: %1</source>
        <extracomment>%1: the error text</extracomment>
        <translation>Se produjo un error: %1</translation>
    </message>
    <message id="error_with_cause">
        <source>Error: %1</source>
        <extracomment>%1: the error text</extracomment>
        <translation>Error: %1</translation>
    </message>
    <message id="expired">
        <source>Expired</source>
        <translation>Caducada</translation>
    </message>
    <message id="favorite_not_found">
        <source>Favorite not found</source>
        <translation>Favorito no encontrado</translation>
    </message>
    <message id="favorites">
        <source>Favorites</source>
        <translation>Favoritos</translation>
    </message>
    <message id="favorites_coming_soon">
        <source>The favorites list is coming soon</source>
        <translation>La lista de favoritos llegará pronto</translation>
    </message>
    <message id="favorites_empty_message">
        <source>Your favorites will appear here</source>
        <translation>Tus favoritos aparecerán aquí</translation>
    </message>
    <message id="file_selection_error">
        <source>Error occurred while selecting file</source>
        <translation>Se ha producido un error al seleccionar el archivo</translation>
    </message>
    <message id="format">
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message id="general_settings">
        <source>General Settings</source>
        <translation>Ajustes generales</translation>
    </message>
    <message id="genre">
        <source>Genre</source>
        <translation>Género</translation>
    </message>
    <message id="go_to_playlists">
        <source>Go to playlists</source>
        <translation>Ir a las listas de reproducción</translation>
    </message>
    <message id="guide_grid_button">
        <source>Guide</source>
        <translation>Guía</translation>
    </message>
    <message id="guide_grid_no_information">
        <source>No programme information</source>
        <translation>Sin información de programación</translation>
    </message>
    <message id="guide_grid_now">
        <source>Now</source>
        <translation>Ahora</translation>
    </message>
    <message id="guide_grid_title">
        <source>Guide: %1</source>
        <translation>Guía: %1</translation>
    </message>
    <message id="guide_grid_today">
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message id="guide_grid_tomorrow">
        <source>Tomorrow</source>
        <translation>Mañana</translation>
    </message>
    <message id="guide_grid_yesterday">
        <source>Yesterday</source>
        <translation>Ayer</translation>
    </message>
    <message id="guide_next">
        <source>Next</source>
        <translation>A continuación</translation>
    </message>
    <message id="guide_none">
        <source>This playlist names no programme guide</source>
        <translation>Esta lista no indica ninguna guía de programación</translation>
    </message>
    <message id="guide_now">
        <source>Now</source>
        <translation>Ahora</translation>
    </message>
    <message id="guide_retry">
        <source>Update the guide</source>
        <translation>Actualizar la guía</translation>
    </message>
    <message id="guide_update_failed">
        <source>The programme guide could not be updated: %1</source>
        <translation>No se pudo actualizar la guía de programación: %1</translation>
    </message>
    <message id="guide_updating">
        <source>Updating the programme guide…</source>
        <translation>Actualizando la guía de programación…</translation>
    </message>
    <message id="hide_category">
        <source>Hide categories</source>
        <translation>Ocultar categorías</translation>
    </message>
    <message id="history">
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message id="history_empty_message">
        <source>Your watched videos will appear here</source>
        <translation>Los vídeos que veas aparecerán aquí</translation>
    </message>
    <message id="history_load_error">
        <source>Error loading watch history: %1</source>
        <extracomment>%1: the error text</extracomment>
        <translation>Error al cargar el historial: %1</translation>
    </message>
    <message id="image_loading">
        <source>Loading image...</source>
        <translation>Cargando imagen...</translation>
    </message>
    <message id="image_not_found">
        <source>Image Not Found</source>
        <translation>Imagen no encontrada</translation>
    </message>
    <message id="info">
        <source>Info</source>
        <translation>Información</translation>
    </message>
    <message id="invalid_credentials">
        <source>Could not get a response from your IPTV provider, please check your information</source>
        <translation>No se ha obtenido respuesta de tu proveedor de IPTV; comprueba tus datos</translation>
    </message>
    <message id="last_update">
        <source>Last Update</source>
        <translation>Última actualización</translation>
    </message>
    <message id="live">
        <source>Live</source>
        <translation>En directo</translation>
    </message>
    <message id="live_content">
        <source>LIVE</source>
        <translation>EN DIRECTO</translation>
    </message>
    <message id="live_stream_content_type">
        <source>Live Stream</source>
        <translation>Canal en directo</translation>
    </message>
    <message id="live_stream_not_found">
        <source>No live stream found</source>
        <translation>No se ha encontrado ningún canal en directo</translation>
    </message>
    <message id="live_streams">
        <source>Live Streams</source>
        <translation>Canales en directo</translation>
    </message>
    <message id="loading">
        <source>Loading...</source>
        <translation>Cargando...</translation>
    </message>
    <message id="loading_lists">
        <source>Loading Lists...</source>
        <translation>Cargando listas...</translation>
    </message>
    <message id="loading_m3u">
        <source>Loading M3U</source>
        <translation>Cargando M3U</translation>
    </message>
    <message id="loading_playlists">
        <source>Loading Playlists...</source>
        <translation>Cargando listas de reproducción...</translation>
    </message>
    <message id="m3u_choose_file">
        <source>Choose File</source>
        <translation>Elegir archivo</translation>
    </message>
    <message id="m3u_description">
        <source>Add a playlist from a web address or from a file on this computer.</source>
        <translation>Añade una lista desde una dirección web o desde un archivo de este equipo.</translation>
    </message>
    <message id="m3u_file_read_error">
        <source>Could not read the M3U file: %1</source>
        <extracomment>%1: the error text</extracomment>
        <translation>No se pudo leer el archivo M3U: %1</translation>
    </message>
    <message id="m3u_http_error">
        <source>HTTP %1: the M3U address could not be reached</source>
        <extracomment>%1: the HTTP status code</extracomment>
        <translation>HTTP %1: no se pudo acceder a la dirección M3U</translation>
    </message>
    <message id="m3u_no_entries">
        <source>The playlist has no entries</source>
        <translation>La lista no tiene entradas</translation>
    </message>
    <message id="m3u_not_a_playlist">
        <source>This is not an M3U playlist: it has no #EXTM3U header and no stream address</source>
        <translation>No es una lista M3U: no tiene la cabecera #EXTM3U ni ninguna dirección de emisión</translation>
    </message>
    <message id="m3u_playlist">
        <source>M3U Playlist</source>
        <translation>Lista M3U</translation>
    </message>
    <message id="m3u_source">
        <source>Address or File</source>
        <translation>Dirección o archivo</translation>
    </message>
    <message id="m3u_source_invalid">
        <source>Enter an http(s) address or choose an existing file</source>
        <translation>Introduce una dirección http(s) o elige un archivo existente</translation>
    </message>
    <message id="m3u_source_placeholder">
        <source>Web address or file path</source>
        <translation>Dirección web o ruta del archivo</translation>
    </message>
    <message id="m3u_source_required">
        <source>Enter an address or choose a file</source>
        <translation>Introduce una dirección o elige un archivo</translation>
    </message>
    <message id="m3u_url_read_error">
        <source>Could not read the M3U address: %1</source>
        <extracomment>%1: the error text</extracomment>
        <translation>No se pudo leer la dirección M3U: %1</translation>
    </message>
    <message id="mark_as_unwatched">
        <source>Mark as unwatched</source>
        <translation>Marcar como no visto</translation>
    </message>
    <message id="mark_as_watched">
        <source>Mark as watched</source>
        <translation>Marcar como visto</translation>
    </message>
    <message id="maximum_connection">
        <source>Maximum Connection</source>
        <translation>Conexiones máximas</translation>
    </message>
    <message id="media_content">
        <source>MEDIA</source>
        <translation>MULTIMEDIA</translation>
    </message>
    <message id="minutes">
        <source>min</source>
        <translation>min</translation>
    </message>
    <message id="movie_content">
        <source>MOVIE</source>
        <translation>PELÍCULA</translation>
    </message>
    <message id="movie_content_type">
        <source>Movie</source>
        <translation>Película</translation>
    </message>
    <message id="movie_not_found">
        <source>No movie found</source>
        <translation>No se ha encontrado ninguna película</translation>
    </message>
    <message id="movies">
        <source>Movies</source>
        <translation>Películas</translation>
    </message>
    <message id="my_playlists">
        <source>My Playlists</source>
        <translation>Mis listas de reproducción</translation>
    </message>
    <message id="name">
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message id="new_ep">
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message id="no_active_playlist">
        <source>No active playlist found</source>
        <translation>No se encontró ninguna lista activa</translation>
    </message>
    <message id="no_connection">
        <source>No Connection</source>
        <translation>Sin conexión</translation>
    </message>
    <message id="no_tracks_available">
        <source>No tracks available</source>
        <translation>No hay pistas disponibles</translation>
    </message>
    <message id="not_found_in_category">
        <source>No content found in this category</source>
        <translation>No hay contenido en esta categoría</translation>
    </message>
    <message id="online">
        <source>Online</source>
        <translation>En línea</translation>
    </message>
    <message id="password">
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message id="password_min_3">
        <source>Password should at least 3 character</source>
        <translation>La contraseña debe tener al menos 3 caracteres</translation>
    </message>
    <message id="password_placeholder">
        <source>Enter your password</source>
        <translation>Introduce tu contraseña</translation>
    </message>
    <message id="password_required">
        <source>Password is required</source>
        <translation>La contraseña es obligatoria</translation>
    </message>
    <message id="playback_error">
        <source>Error playing the video: %1</source>
        <extracomment>%1: the error text</extracomment>
        <translation>Error al reproducir el vídeo: %1</translation>
    </message>
    <message id="player_settings">
        <source>Player Settings</source>
        <translation>Ajustes del reproductor</translation>
    </message>
    <message id="playlist_delete_confirmation_title">
        <source>Delete Playlist</source>
        <translation>Eliminar lista de reproducción</translation>
    </message>
    <message id="playlist_information">
        <source>Playlist Information</source>
        <translation>Información de la lista</translation>
    </message>
    <message id="playlist_list">
        <source>Playlist List</source>
        <translation>Listas de reproducción</translation>
    </message>
    <message id="playlist_name">
        <source>Playlist Name</source>
        <translation>Nombre de la lista</translation>
    </message>
    <message id="playlist_name_exists">
        <source>A playlist with this name already exists</source>
        <translation>Ya existe una lista con este nombre</translation>
    </message>
    <message id="playlist_name_min_2">
        <source>Playlist should at least 2 character</source>
        <translation>El nombre de la lista debe tener al menos 2 caracteres</translation>
    </message>
    <message id="playlist_name_placeholder">
        <source>Name for your playlist</source>
        <translation>Nombre para tu lista de reproducción</translation>
    </message>
    <message id="playlist_name_required">
        <source>Playlist name is required</source>
        <translation>El nombre de la lista es obligatorio</translation>
    </message>
    <message id="playlist_name_too_short">
        <source>Playlist name must be at least 2 characters</source>
        <translation>El nombre de la lista debe tener al menos 2 caracteres</translation>
    </message>
    <message id="playlists_load_error">
        <source>Could not load playlists: %1</source>
        <extracomment>%1: the error text</extracomment>
        <translation>No se pudieron cargar las listas: %1</translation>
    </message>
    <message id="plot">
        <source>Plot</source>
        <translation>Argumento</translation>
    </message>
    <message id="preparing_categories">
        <source>Preparing categories</source>
        <translation>Preparando categorías</translation>
    </message>
    <message id="preparing_live_streams">
        <source>Loading live channels</source>
        <translation>Cargando canales en directo</translation>
    </message>
    <message id="preparing_live_streams_exception_1">
        <source>Could not get live channels</source>
        <translation>No se han podido obtener los canales en directo</translation>
    </message>
    <message id="preparing_movies">
        <source>Opening movie library</source>
        <translation>Abriendo la videoteca de películas</translation>
    </message>
    <message id="preparing_movies_exception_1">
        <source>Could not get movies</source>
        <translation>No se han podido obtener las películas</translation>
    </message>
    <message id="preparing_series">
        <source>Preparing series library</source>
        <translation>Preparando la biblioteca de series</translation>
    </message>
    <message id="preparing_series_exception_1">
        <source>Could not get series</source>
        <translation>No se han podido obtener las series</translation>
    </message>
    <message id="preparing_user_info_exception_1">
        <source>Could not get user information</source>
        <translation>No se ha podido obtener la información del usuario</translation>
    </message>
    <message id="rating">
        <source>Rating</source>
        <translation>Valoración</translation>
    </message>
    <message id="refresh">
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message id="refresh_contents">
        <source>Refresh Content</source>
        <translation>Actualizar contenido</translation>
    </message>
    <message id="release_date">
        <source>Release Date</source>
        <translation>Fecha de estreno</translation>
    </message>
    <message id="remaining_day_title">
        <source>Time Remaining</source>
        <translation>Tiempo restante</translation>
    </message>
    <message id="remove">
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message id="remove_from_favorites">
        <source>Remove from favorites</source>
        <translation>Quitar de favoritos</translation>
    </message>
    <message id="remove_from_history">
        <source>Remove from History</source>
        <translation>Quitar del historial</translation>
    </message>
    <message id="remove_from_history_confirmation">
        <source>Are you sure you want to remove this item from watch history?</source>
        <translation>¿Seguro que quieres quitar este elemento del historial de reproducción?</translation>
    </message>
    <message id="removed_from_favorites">
        <source>Removed from favorites</source>
        <translation>Eliminado de favoritos</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message id="search_live_stream">
        <source>Search live stream</source>
        <translation>Buscar canal en directo</translation>
    </message>
    <message id="search_movie">
        <source>Search movie</source>
        <translation>Buscar película</translation>
    </message>
    <message id="search_series">
        <source>Search series</source>
        <translation>Buscar serie</translation>
    </message>
    <message id="season">
        <source>Seasons</source>
        <translation>Temporadas</translation>
    </message>
    <message id="see_all">
        <source>View All</source>
        <translation>Ver todo</translation>
    </message>
    <message id="see_all_favorites">
        <source>See All</source>
        <translation>Ver todos</translation>
    </message>
    <message id="seek_gesture">
        <source>Seek Gesture</source>
        <translation>Gesto de avance</translation>
    </message>
    <message id="seek_gesture_description">
        <source>Seek by swiping horizontally</source>
        <translation>Avanza o retrocede deslizando horizontalmente</translation>
    </message>
    <message id="seek_on_double_tap">
        <source>Seek on Double Tap</source>
        <translation>Avanzar con doble toque</translation>
    </message>
    <message id="seek_on_double_tap_description">
        <source>Seek forward/backward by double tapping</source>
        <translation>Avanza o retrocede con un doble toque</translation>
    </message>
    <message id="select_all">
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message id="select_channel">
        <source>Select Channel</source>
        <translation>Seleccionar canal</translation>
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
        <translation>ID de serie</translation>
    </message>
    <message id="series_not_found">
        <source>No series found</source>
        <translation>No se encontraron series</translation>
    </message>
    <message id="series_plural">
        <source>Series</source>
        <translation>Series</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message id="slogan">
        <source>Plataforma exclusiva de Orvina</source>
        <translation>Plataforma exclusiva de Orvina</translation>
    </message>
    <message id="speed_up_on_long_press">
        <source>Speed Up on Long Press</source>
        <translation>Acelerar al mantener pulsado</translation>
    </message>
    <message id="speed_up_on_long_press_description">
        <source>Speed up playback when long pressing</source>
        <translation>Acelera la reproducción al mantener pulsado</translation>
    </message>
    <message id="start_watching">
        <source>Start Watching</source>
        <translation>Empezar a ver</translation>
    </message>
    <message id="submit_create_playlist">
        <source>Save Playlist</source>
        <translation>Guardar lista</translation>
    </message>
    <message id="submitting">
        <source>Saving...</source>
        <translation>Guardando...</translation>
    </message>
    <message id="subscription_details">
        <source>Subscription Details</source>
        <translation>Detalles de la suscripción</translation>
    </message>
    <message id="subtitle_track">
        <source>Subtitle Track</source>
        <translation>Pista de subtítulos</translation>
    </message>
    <message id="timeshift_off">
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message id="timeshift_window">
        <source>Pause and rewind live TV</source>
        <translation>Pausar y rebobinar la TV en directo</translation>
    </message>
    <message id="timeshift_window_description">
        <source>How much of a live channel is kept in memory while it plays, to pause it and go back</source>
        <translation>Cuánto de un canal en directo se guarda en memoria mientras se reproduce, para pausarlo y volver atrás</translation>
    </message>
    <message id="today">
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message id="trailer">
        <source>Trailer</source>
        <translation>Tráiler</translation>
    </message>
    <message id="try_again">
        <source>Try Again</source>
        <translation>Reintentar</translation>
    </message>
    <message id="unknown_channel">
        <source>Unknown Channel</source>
        <translation>Canal desconocido</translation>
    </message>
    <message id="url_copied_to_clipboard">
        <source>URL copied to clipboard</source>
        <translation>URL copiada al portapapeles</translation>
    </message>
    <message id="url_invalid">
        <source>Enter a valid URL</source>
        <translation>Introduce una URL válida</translation>
    </message>
    <message id="url_required">
        <source>URL is required</source>
        <translation>La URL es obligatoria</translation>
    </message>
    <message id="username">
        <source>Username</source>
        <translation>Nombre de usuario</translation>
    </message>
    <message id="username_min_3">
        <source>Username should at least 3 character</source>
        <translation>El nombre de usuario debe tener al menos 3 caracteres</translation>
    </message>
    <message id="username_placeholder">
        <source>Enter your username</source>
        <translation>Introduce tu nombre de usuario</translation>
    </message>
    <message id="username_required">
        <source>Username is required</source>
        <translation>El nombre de usuario es obligatorio</translation>
    </message>
    <message id="variant_count_format">
        <source>%1 variants</source>
        <extracomment>%1: how many variants (other sources) of one channel the list holds (integer)</extracomment>
        <translation>%1 variantes</translation>
    </message>
    <message id="variant_number_format">
        <source>Variant %1</source>
        <extracomment>%1: the place of a variant (source) of a channel among its variants, from 1 (integer)</extracomment>
        <translation>Variante %1</translation>
    </message>
    <message id="variants">
        <source>Variants</source>
        <extracomment>Heading of a channel's variants: the same channel from other sources of the list</extracomment>
        <translation>Variantes</translation>
    </message>
    <message id="video_info">
        <source>Video Information</source>
        <translation>Información del vídeo</translation>
    </message>
    <message id="video_info_not_found">
        <source>Video information not found</source>
        <translation>No se ha encontrado información del vídeo</translation>
    </message>
    <message id="video_track">
        <source>Video Track</source>
        <translation>Pista de vídeo</translation>
    </message>
    <message id="volume_gesture">
        <source>Volume Gesture</source>
        <translation>Gesto de volumen</translation>
    </message>
    <message id="volume_gesture_description">
        <source>Control volume by swiping vertically on the right side</source>
        <translation>Controla el volumen deslizando verticalmente por el lado derecho</translation>
    </message>
    <message id="watched">
        <source>Watched</source>
        <translation>Visto</translation>
    </message>
    <message id="xtream_account">
        <source>Xtream Account</source>
        <translation>Cuenta Xtream</translation>
    </message>
    <message id="xtream_code_description">
        <source>Use your Orvina account credentials to sign in.</source>
        <translation>Usa las credenciales de tu cuenta de Orvina para iniciar sesión.</translation>
    </message>
    <message id="yesterday">
        <source>Yesterday</source>
        <translation>Ayer</translation>
    </message>
    <message id="movies_navigation">
        <source>Movies</source>
        <extracomment>Label of the films entry in the Xtream home navigation (short).</extracomment>
        <translation>Películas</translation>
    </message>
    <message id="back_to_playlists">
        <source>Back to Playlists</source>
        <extracomment>Button of the catalogue loading failure panel that returns to the playlist list.</extracomment>
        <translation>Volver a las listas</translation>
    </message>
    <message id="seasons_title">
        <source>Seasons</source>
        <extracomment>Title of the channel selector while it lists the seasons of a series.</extracomment>
        <translation>Temporadas</translation>
    </message>
    <message id="channel_count_format">
        <source>%1 channels</source>
        <extracomment>%1: the number of channels (integer)</extracomment>
        <translation>%1 canales</translation>
    </message>
    <message id="episode_count_format">
        <source>%1 episodes</source>
        <extracomment>%1: the number of episodes (integer)</extracomment>
        <translation>%1 episodios</translation>
    </message>
    <message id="episode_count">
        <source>%1 Episodes</source>
        <extracomment>%1: the number of episodes (text)</extracomment>
        <translation>%1 episodios</translation>
    </message>
    <message id="episodes_watched">
        <source>%1 of %2 watched</source>
        <extracomment>%1: the episodes of the season marked watched, %2: all episodes of the season (integers)</extracomment>
        <translation>%1 de %2 vistos</translation>
    </message>
    <message id="iptv_channels_count">
        <source>IPTV Channels (%1)</source>
        <extracomment>%1: the number of channels (integer)</extracomment>
        <translation>Canales IPTV (%1)</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message id="language_system">
        <source>System</source>
        <translation>Idioma del sistema</translation>
    </message>
    <message id="last_playlist_open_failed">
        <source>The last playlist could not be opened.</source>
        <translation>No se pudo abrir la última lista de reproducción.</translation>
    </message>
    <message id="season_number_format">
        <source>Season %1</source>
        <extracomment>%1: the season number (integer)</extracomment>
        <translation>Temporada %1</translation>
    </message>
    <message id="season_number">
        <source>%1. Season</source>
        <extracomment>%1: the season number (text)</extracomment>
        <translation>Temporada %1</translation>
    </message>
    <message id="continue_watching_label">
        <source>Continue: S %1 Episode %2</source>
        <extracomment>%1: the season (text), %2: the episode (text)</extracomment>
        <translation>Continuar: T %1 Episodio %2</translation>
    </message>
    <message id="duration">
        <source>Duration: %1</source>
        <extracomment>%1: the duration (text)</extracomment>
        <translation>Duración: %1</translation>
    </message>
    <message id="remaining_day">
        <source>%1 Days</source>
        <extracomment>%1: the number of days (text)</extracomment>
        <translation>%1 días</translation>
    </message>
    <message id="subscription_remaining_day">
        <source>Subscription: %1</source>
        <extracomment>%1: the remaining time (text)</extracomment>
        <translation>Suscripción: %1</translation>
    </message>
    <message id="playlist_deleted">
        <source>%1 deleted</source>
        <extracomment>%1: the playlist name</extracomment>
        <translation>Se ha eliminado %1</translation>
    </message>
    <message id="playlist_delete_confirmation_message">
        <source>Are you sure you want to delete the playlist '%1'?
This action cannot be undone.</source>
        <extracomment>%1: the playlist name</extracomment>
        <translation>¿Seguro que quieres eliminar la lista de reproducción '%1'?
Esta acción no se puede deshacer.</translation>
    </message>
    <message id="preparing_categories_exception">
        <source>Could not load categories: %1</source>
        <extracomment>%1: the error text</extracomment>
        <translation>No se han podido cargar las categorías: %1</translation>
    </message>
    <message id="preparing_user_info_exception_2">
        <source>Error loading user information: %1</source>
        <extracomment>%1: the error text</extracomment>
        <translation>Error al cargar la información del usuario: %1</translation>
    </message>
    <message id="preparing_live_streams_exception_2">
        <source>Error loading live channels: %1</source>
        <extracomment>%1: the error text</extracomment>
        <translation>Error al cargar los canales en directo: %1</translation>
    </message>
    <message id="preparing_movies_exception_2">
        <source>Error loading movies: %1</source>
        <extracomment>%1: the error text</extracomment>
        <translation>Error al cargar las películas: %1</translation>
    </message>
    <message id="preparing_series_exception_2">
        <source>Error loading series: %1</source>
        <extracomment>%1: the error text</extracomment>
        <translation>Error al cargar las series: %1</translation>
    </message>
    <message id="player_error_unreachable">
        <source>The provider could not be reached.</source>
        <translation>No se pudo contactar con el proveedor.</translation>
    </message>
    <message id="player_error_refused">
        <source>The provider refused this stream.</source>
        <translation>El proveedor rechazó esta emisión.</translation>
    </message>
    <message id="player_error_unsupported">
        <source>This stream's format is not supported.</source>
        <translation>El formato de esta emisión no es compatible.</translation>
    </message>
    <message id="player_error_interrupted">
        <source>The stream was interrupted.</source>
        <translation>La emisión se interrumpió.</translation>
    </message>
    <message id="player_reconnecting">
        <source>Reconnecting...</source>
        <translation>Reconectando...</translation>
    </message>
    <message id="player_provider_retrying">
        <source>The provider did not answer. Trying again...</source>
        <translation>El proveedor no respondió. Reintentando...</translation>
    </message>
    <message id="player_attempt">
        <source>Attempt %1</source>
        <translation>Intento %1</translation>
    </message>
    <message id="player_back_to_live">
        <source>Back to live</source>
        <translation>Volver al directo</translation>
    </message>
    <message id="player_variant_playing">
        <source>Now playing %1</source>
        <translation>Ahora se reproduce %1</translation>
    </message>
    <message id="player_next_episode_in">
        <source>Next episode in %1 s</source>
        <translation>Siguiente episodio en %1 s</translation>
    </message>
    <message id="player_next_film_in">
        <source>Next film in %1 s</source>
        <translation>Siguiente película en %1 s</translation>
    </message>
    <message id="player_play_now">
        <source>Play now</source>
        <translation>Reproducir ahora</translation>
    </message>
    <message id="autoplay_next">
        <source>Play the next item automatically</source>
        <translation>Reproducir automáticamente el siguiente</translation>
    </message>
    <message id="autoplay_next_description">
        <source>What starts by itself when an episode or a film ends</source>
        <translation>Qué empieza solo cuando termina un episodio o una película</translation>
    </message>
    <message id="autoplay_next_episodes">
        <source>Episodes</source>
        <translation>Episodios</translation>
    </message>
    <message id="autoplay_next_all">
        <source>Episodes and films</source>
        <translation>Episodios y películas</translation>
    </message>
    <message id="autoplay_next_off">
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message id="catchup_no_archive">
        <source>This channel keeps no archive of past programmes.</source>
        <translation>Este canal no guarda un archivo de programas anteriores.</translation>
    </message>
    <message id="catchup_outside_window">
        <source>This programme is no longer in the channel's archive.</source>
        <translation>Este programa ya no está en el archivo del canal.</translation>
    </message>
    <message id="catchup_failed">
        <source>The recording of this programme could not be opened. Back to live.</source>
        <translation>No se pudo abrir la grabación de este programa. Volviendo al directo.</translation>
    </message>
    <message id="catchup_available">
        <source>In the archive: Enter to play</source>
        <translation>En el archivo: Intro para reproducir</translation>
    </message>
    <message id="catchup_watch_from_start">
        <source>Watch from the start</source>
        <translation>Ver desde el principio</translation>
    </message>
</context>
</TS>
