<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name></name>
    <message id="about">
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message id="active_connection">
        <source>Active Connection</source>
        <translation>Connexions actives</translation>
    </message>
    <message id="add_to_favorites">
        <source>Add to favorites</source>
        <translation>Ajouter aux favoris</translation>
    </message>
    <message id="added_to_favorites">
        <source>Added to favorites</source>
        <translation>Ajouté aux favoris</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>Tout</translation>
    </message>
    <message id="all_datas_are_stored_in_device">
        <source>All data is securely stored on your device</source>
        <translation>Toutes les données sont stockées en toute sécurité sur votre appareil</translation>
    </message>
    <message id="already_in_favorites">
        <source>This item is already in favorites</source>
        <translation>Ce contenu est déjà dans les favoris</translation>
    </message>
    <message id="password_kept_in_database">
        <source>No system keyring answered, so the password is kept in the app's own database on this device.</source>
        <extracomment>Line of the Xtream playlist form when no system keyring can keep the password.</extracomment>
        <translation>Aucun trousseau système n'a répondu : le mot de passe est conservé dans la base de données de l'application sur cet appareil.</translation>
    </message>
    <message id="app_version">
        <source>App Version</source>
        <translation>Version de l'application</translation>
    </message>
    <message id="audio_track">
        <source>Audio Track</source>
        <translation>Piste audio</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message id="brightness_gesture">
        <source>Brightness Gesture</source>
        <translation>Geste de luminosité</translation>
    </message>
    <message id="brightness_gesture_description">
        <source>Control brightness by swiping vertically on the left side</source>
        <translation>Réglez la luminosité en glissant verticalement sur le côté gauche</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message id="cast">
        <source>Cast</source>
        <translation>Distribution</translation>
    </message>
    <message id="categories">
        <source>Categories</source>
        <translation>Catégories</translation>
    </message>
    <message id="category">
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
    <message id="category_id">
        <source>Category ID</source>
        <translation>ID de catégorie</translation>
    </message>
    <message id="clear_all">
        <source>Clear All</source>
        <translation>Tout effacer</translation>
    </message>
    <message id="clear_all_confirmation_message">
        <source>Are you sure want to delete all history?</source>
        <translation>Voulez-vous vraiment supprimer tout l'historique ?</translation>
    </message>
    <message id="connected">
        <source>Connected</source>
        <translation>Connecté</translation>
    </message>
    <message id="connecting">
        <source>Connecting</source>
        <translation>Connexion en cours</translation>
    </message>
    <message id="content_live_load_error">
        <source>Error loading live channels: %1</source>
        <extracomment>%1: the error text</extracomment>
        <translation>Erreur lors du chargement des chaînes en direct : %1</translation>
    </message>
    <message id="content_load_error">
        <source>Error loading content: %1</source>
        <extracomment>%1: the error text</extracomment>
        <translation>Erreur lors du chargement du contenu : %1</translation>
    </message>
    <message id="content_movies_load_error">
        <source>Error loading movies: %1</source>
        <extracomment>%1: the error text</extracomment>
        <translation>Erreur lors du chargement des films : %1</translation>
    </message>
    <message id="content_series_load_error">
        <source>Error loading series: %1</source>
        <extracomment>%1: the error text</extracomment>
        <translation>Erreur lors du chargement des séries : %1</translation>
    </message>
    <message id="content_type">
        <source>Content Type</source>
        <translation>Type de contenu</translation>
    </message>
    <message id="continue_on_background">
        <source>Continue Playing in Background</source>
        <translation>Continuer la lecture en arrière-plan</translation>
    </message>
    <message id="continue_on_background_description">
        <source>Keep playing even when app is in the background</source>
        <translation>Poursuivre la lecture même lorsque l'application est en arrière-plan</translation>
    </message>
    <message id="continue_watching">
        <source>Continue Watching</source>
        <translation>Reprendre la lecture</translation>
    </message>
    <message id="copied_to_clipboard">
        <source>Copied to clipboard</source>
        <translation>Copié dans le presse-papiers</translation>
    </message>
    <message id="create_new_playlist">
        <source>Create New Playlist</source>
        <translation>Créer une playlist</translation>
    </message>
    <message id="creation_date">
        <source>Added Date</source>
        <translation>Date d'ajout</translation>
    </message>
    <message id="day">
        <source>Day</source>
        <translation>Jour</translation>
    </message>
    <message id="days_ago">
        <source>%1 days ago</source>
        <extracomment>%1: whole days elapsed</extracomment>
        <translation>Il y a %1 jours</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message id="description">
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message id="deselect_all">
        <source>Deselect All</source>
        <translation>Tout désélectionner</translation>
    </message>
    <message id="director">
        <source>Director</source>
        <translation>Réalisation</translation>
    </message>
    <message id="empty_playlist_button">
        <source>Create My First Playlist</source>
        <translation>Créer ma première playlist</translation>
    </message>
    <message id="empty_playlist_message">
        <source>Start by creating your first playlist.
Enter the playlist name, username and password.</source>
        <translation>Commencez par créer votre première playlist.
Saisissez le nom de la playlist, le nom d'utilisateur et le mot de passe.</translation>
    </message>
    <message id="empty_playlist_title">
        <source>No Playlist Yet</source>
        <translation>Aucune playlist pour l'instant</translation>
    </message>
    <message id="epg_channel_id">
        <source>EPG Channel ID</source>
        <translation>ID de chaîne EPG</translation>
    </message>
    <message id="episode_duration">
        <source>Episode Duration</source>
        <translation>Durée de l'épisode</translation>
    </message>
    <message id="episodes">
        <source>Episodes</source>
        <translation>Épisodes</translation>
    </message>
    <message id="error_occurred">
        <source>An error occurred</source>
        <translation>Une erreur s'est produite</translation>
    </message>
    <message id="error_occurred_title">
        <source>Error Occurred</source>
        <translation>Erreur</translation>
    </message>
    <message id="error_occurred_with_cause">
        <source>An error occurred: %1</source>
        <extracomment>%1: the error text</extracomment>
        <translation>Une erreur s'est produite : %1</translation>
    </message>
    <message id="error_with_cause">
        <source>Error: %1</source>
        <extracomment>%1: the error text</extracomment>
        <translation>Erreur : %1</translation>
    </message>
    <message id="expired">
        <source>Expired</source>
        <translation>Expiré</translation>
    </message>
    <message id="favorite_not_found">
        <source>Favorite not found</source>
        <translation>Favori introuvable</translation>
    </message>
    <message id="favorites">
        <source>Favorites</source>
        <translation>Favoris</translation>
    </message>
    <message id="favorites_coming_soon">
        <source>The favorites list is coming soon</source>
        <translation>La liste des favoris arrive bientôt</translation>
    </message>
    <message id="favorites_empty_message">
        <source>Your favorites will appear here</source>
        <translation>Vos favoris apparaîtront ici</translation>
    </message>
    <message id="file_selection_error">
        <source>Error occurred while selecting file</source>
        <translation>Une erreur s'est produite lors de la sélection du fichier</translation>
    </message>
    <message id="format">
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message id="general_settings">
        <source>General Settings</source>
        <translation>Paramètres généraux</translation>
    </message>
    <message id="genre">
        <source>Genre</source>
        <translation>Genre</translation>
    </message>
    <message id="go_to_playlists">
        <source>Go to playlists</source>
        <translation>Aller aux listes de lecture</translation>
    </message>
    <message id="guide_grid_button">
        <source>Guide</source>
        <translation>Guide TV</translation>
    </message>
    <message id="guide_grid_no_information">
        <source>No programme information</source>
        <translation>Aucune information sur les programmes</translation>
    </message>
    <message id="guide_grid_now">
        <source>Now</source>
        <translation>Maintenant</translation>
    </message>
    <message id="guide_grid_title">
        <source>Guide: %1</source>
        <translation>Guide TV : %1</translation>
    </message>
    <message id="guide_grid_today">
        <source>Today</source>
        <translation>Aujourd&apos;hui</translation>
    </message>
    <message id="guide_grid_tomorrow">
        <source>Tomorrow</source>
        <translation>Demain</translation>
    </message>
    <message id="guide_grid_yesterday">
        <source>Yesterday</source>
        <translation>Hier</translation>
    </message>
    <message id="guide_next">
        <source>Next</source>
        <translation>Ensuite</translation>
    </message>
    <message id="guide_none">
        <source>This playlist names no programme guide</source>
        <translation>Cette liste n’indique aucun guide des programmes</translation>
    </message>
    <message id="guide_now">
        <source>Now</source>
        <translation>Maintenant</translation>
    </message>
    <message id="guide_retry">
        <source>Update the guide</source>
        <translation>Mettre à jour le guide</translation>
    </message>
    <message id="guide_update_failed">
        <source>The programme guide could not be updated: %1</source>
        <translation>Le guide des programmes n’a pas pu être mis à jour : %1</translation>
    </message>
    <message id="guide_updating">
        <source>Updating the programme guide…</source>
        <translation>Mise à jour du guide des programmes…</translation>
    </message>
    <message id="hide_category">
        <source>Hide categories</source>
        <translation>Masquer des catégories</translation>
    </message>
    <message id="history">
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message id="history_empty_message">
        <source>Your watched videos will appear here</source>
        <translation>Les vidéos que vous avez regardées apparaîtront ici</translation>
    </message>
    <message id="history_load_error">
        <source>Error loading watch history: %1</source>
        <extracomment>%1: the error text</extracomment>
        <translation>Erreur lors du chargement de l'historique : %1</translation>
    </message>
    <message id="image_loading">
        <source>Loading image...</source>
        <translation>Chargement de l'image...</translation>
    </message>
    <message id="image_not_found">
        <source>Image Not Found</source>
        <translation>Image introuvable</translation>
    </message>
    <message id="info">
        <source>Info</source>
        <translation>Infos</translation>
    </message>
    <message id="invalid_credentials">
        <source>Could not get a response from your IPTV provider, please check your information</source>
        <translation>Impossible d'obtenir une réponse de votre fournisseur IPTV, veuillez vérifier vos informations</translation>
    </message>
    <message id="last_update">
        <source>Last Update</source>
        <translation>Dernière mise à jour</translation>
    </message>
    <message id="live">
        <source>Live</source>
        <translation>Direct</translation>
    </message>
    <message id="live_content">
        <source>LIVE</source>
        <translation>DIRECT</translation>
    </message>
    <message id="live_stream_content_type">
        <source>Live Stream</source>
        <translation>Chaîne en direct</translation>
    </message>
    <message id="live_stream_not_found">
        <source>No live stream found</source>
        <translation>Aucune chaîne en direct trouvée</translation>
    </message>
    <message id="live_streams">
        <source>Live Streams</source>
        <translation>Chaînes en direct</translation>
    </message>
    <message id="loading">
        <source>Loading...</source>
        <translation>Chargement...</translation>
    </message>
    <message id="loading_lists">
        <source>Loading Lists...</source>
        <translation>Chargement des listes...</translation>
    </message>
    <message id="loading_m3u">
        <source>Loading M3U</source>
        <translation>Chargement du M3U</translation>
    </message>
    <message id="loading_playlists">
        <source>Loading Playlists...</source>
        <translation>Chargement des playlists...</translation>
    </message>
    <message id="m3u_choose_file">
        <source>Choose File</source>
        <translation>Choisir un fichier</translation>
    </message>
    <message id="m3u_description">
        <source>Add a playlist from a web address or from a file on this computer.</source>
        <translation>Ajoutez une playlist depuis une adresse web ou depuis un fichier de cet ordinateur.</translation>
    </message>
    <message id="m3u_file_read_error">
        <source>Could not read the M3U file: %1</source>
        <extracomment>%1: the error text</extracomment>
        <translation>Impossible de lire le fichier M3U : %1</translation>
    </message>
    <message id="m3u_http_error">
        <source>HTTP %1: the M3U address could not be reached</source>
        <extracomment>%1: the HTTP status code</extracomment>
        <translation>HTTP %1 : l'adresse M3U est injoignable</translation>
    </message>
    <message id="m3u_no_entries">
        <source>The playlist has no entries</source>
        <translation>La playlist ne contient aucune entrée</translation>
    </message>
    <message id="m3u_not_a_playlist">
        <source>This is not an M3U playlist: it has no #EXTM3U header and no stream address</source>
        <translation>Ce n'est pas une playlist M3U : elle n'a ni en-tête #EXTM3U ni adresse de flux</translation>
    </message>
    <message id="m3u_playlist">
        <source>M3U Playlist</source>
        <translation>Playlist M3U</translation>
    </message>
    <message id="m3u_source">
        <source>Address or File</source>
        <translation>Adresse ou fichier</translation>
    </message>
    <message id="m3u_source_invalid">
        <source>Enter an http(s) address or choose an existing file</source>
        <translation>Saisissez une adresse http(s) ou choisissez un fichier existant</translation>
    </message>
    <message id="m3u_source_placeholder">
        <source>Web address or file path</source>
        <translation>Adresse web ou chemin du fichier</translation>
    </message>
    <message id="m3u_source_required">
        <source>Enter an address or choose a file</source>
        <translation>Saisissez une adresse ou choisissez un fichier</translation>
    </message>
    <message id="m3u_url_read_error">
        <source>Could not read the M3U address: %1</source>
        <extracomment>%1: the error text</extracomment>
        <translation>Impossible de lire l'adresse M3U : %1</translation>
    </message>
    <message id="mark_as_unwatched">
        <source>Mark as unwatched</source>
        <translation>Marquer comme non vu</translation>
    </message>
    <message id="mark_as_watched">
        <source>Mark as watched</source>
        <translation>Marquer comme vu</translation>
    </message>
    <message id="maximum_connection">
        <source>Maximum Connection</source>
        <translation>Connexions maximales</translation>
    </message>
    <message id="media_content">
        <source>MEDIA</source>
        <translation>MÉDIA</translation>
    </message>
    <message id="minutes">
        <source>min</source>
        <translation>min</translation>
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
        <translation>Aucun film trouvé</translation>
    </message>
    <message id="movies">
        <source>Movies</source>
        <translation>Films</translation>
    </message>
    <message id="my_playlists">
        <source>My Playlists</source>
        <translation>Mes playlists</translation>
    </message>
    <message id="name">
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message id="new_ep">
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message id="no_active_playlist">
        <source>No active playlist found</source>
        <translation>Aucune liste de lecture active trouvée</translation>
    </message>
    <message id="no_connection">
        <source>No Connection</source>
        <translation>Aucune connexion</translation>
    </message>
    <message id="no_tracks_available">
        <source>No tracks available</source>
        <translation>Aucune piste disponible</translation>
    </message>
    <message id="not_found_in_category">
        <source>No content found in this category</source>
        <translation>Aucun contenu trouvé dans cette catégorie</translation>
    </message>
    <message id="online">
        <source>Online</source>
        <translation>En ligne</translation>
    </message>
    <message id="password">
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message id="password_min_3">
        <source>Password should at least 3 character</source>
        <translation>Le mot de passe doit comporter au moins 3 caractères</translation>
    </message>
    <message id="password_placeholder">
        <source>Enter your password</source>
        <translation>Saisissez votre mot de passe</translation>
    </message>
    <message id="password_required">
        <source>Password is required</source>
        <translation>Le mot de passe est obligatoire</translation>
    </message>
    <message id="playback_error">
        <source>Error playing the video: %1</source>
        <extracomment>%1: the error text</extracomment>
        <translation>Erreur lors de la lecture de la vidéo : %1</translation>
    </message>
    <message id="player_settings">
        <source>Player Settings</source>
        <translation>Paramètres du lecteur</translation>
    </message>
    <message id="playlist_delete_confirmation_title">
        <source>Delete Playlist</source>
        <translation>Supprimer la playlist</translation>
    </message>
    <message id="playlist_information">
        <source>Playlist Information</source>
        <translation>Informations sur la playlist</translation>
    </message>
    <message id="playlist_list">
        <source>Playlist List</source>
        <translation>Liste des playlists</translation>
    </message>
    <message id="playlist_name">
        <source>Playlist Name</source>
        <translation>Nom de la playlist</translation>
    </message>
    <message id="playlist_name_exists">
        <source>A playlist with this name already exists</source>
        <translation>Une liste de lecture porte déjà ce nom</translation>
    </message>
    <message id="playlist_name_min_2">
        <source>Playlist should at least 2 character</source>
        <translation>Le nom de la playlist doit comporter au moins 2 caractères</translation>
    </message>
    <message id="playlist_name_placeholder">
        <source>Name for your playlist</source>
        <translation>Nom de votre playlist</translation>
    </message>
    <message id="playlist_name_required">
        <source>Playlist name is required</source>
        <translation>Le nom de la playlist est obligatoire</translation>
    </message>
    <message id="playlist_name_too_short">
        <source>Playlist name must be at least 2 characters</source>
        <translation>Le nom de la liste doit comporter au moins 2 caractères</translation>
    </message>
    <message id="playlists_load_error">
        <source>Could not load playlists: %1</source>
        <extracomment>%1: the error text</extracomment>
        <translation>Impossible de charger les listes de lecture : %1</translation>
    </message>
    <message id="plot">
        <source>Plot</source>
        <translation>Résumé</translation>
    </message>
    <message id="preparing_categories">
        <source>Preparing categories</source>
        <translation>Préparation des catégories</translation>
    </message>
    <message id="preparing_live_streams">
        <source>Loading live channels</source>
        <translation>Chargement des chaînes en direct</translation>
    </message>
    <message id="preparing_live_streams_exception_1">
        <source>Could not get live channels</source>
        <translation>Impossible de récupérer les chaînes en direct</translation>
    </message>
    <message id="preparing_movies">
        <source>Opening movie library</source>
        <translation>Ouverture de la vidéothèque</translation>
    </message>
    <message id="preparing_movies_exception_1">
        <source>Could not get movies</source>
        <translation>Impossible de récupérer les films</translation>
    </message>
    <message id="preparing_series">
        <source>Preparing series library</source>
        <translation>Préparation de la bibliothèque de séries</translation>
    </message>
    <message id="preparing_series_exception_1">
        <source>Could not get series</source>
        <translation>Impossible de récupérer les séries</translation>
    </message>
    <message id="preparing_user_info_exception_1">
        <source>Could not get user information</source>
        <translation>Impossible de récupérer les informations utilisateur</translation>
    </message>
    <message id="rating">
        <source>Rating</source>
        <translation>Note</translation>
    </message>
    <message id="refresh">
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message id="refresh_contents">
        <source>Refresh Content</source>
        <translation>Actualiser le contenu</translation>
    </message>
    <message id="release_date">
        <source>Release Date</source>
        <translation>Date de sortie</translation>
    </message>
    <message id="remaining_day_title">
        <source>Time Remaining</source>
        <translation>Temps restant</translation>
    </message>
    <message id="remove">
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message id="remove_from_favorites">
        <source>Remove from favorites</source>
        <translation>Retirer des favoris</translation>
    </message>
    <message id="remove_from_history">
        <source>Remove from History</source>
        <translation>Retirer de l'historique</translation>
    </message>
    <message id="remove_from_history_confirmation">
        <source>Are you sure you want to remove this item from watch history?</source>
        <translation>Voulez-vous vraiment retirer cet élément de l'historique de visionnage ?</translation>
    </message>
    <message id="removed_from_favorites">
        <source>Removed from favorites</source>
        <translation>Retiré des favoris</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message id="search_live_stream">
        <source>Search live stream</source>
        <translation>Rechercher une chaîne en direct</translation>
    </message>
    <message id="search_movie">
        <source>Search movie</source>
        <translation>Rechercher un film</translation>
    </message>
    <message id="search_series">
        <source>Search series</source>
        <translation>Rechercher une série</translation>
    </message>
    <message id="season">
        <source>Seasons</source>
        <translation>Saisons</translation>
    </message>
    <message id="see_all">
        <source>View All</source>
        <translation>Tout afficher</translation>
    </message>
    <message id="see_all_favorites">
        <source>See All</source>
        <translation>Tout voir</translation>
    </message>
    <message id="seek_gesture">
        <source>Seek Gesture</source>
        <translation>Geste d'avance rapide</translation>
    </message>
    <message id="seek_gesture_description">
        <source>Seek by swiping horizontally</source>
        <translation>Avancez ou reculez en glissant horizontalement</translation>
    </message>
    <message id="seek_on_double_tap">
        <source>Seek on Double Tap</source>
        <translation>Avancer par double appui</translation>
    </message>
    <message id="seek_on_double_tap_description">
        <source>Seek forward/backward by double tapping</source>
        <translation>Avancez ou reculez d'un double appui</translation>
    </message>
    <message id="select_all">
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message id="select_channel">
        <source>Select Channel</source>
        <translation>Choisir une chaîne</translation>
    </message>
    <message id="series_content">
        <source>SERIES</source>
        <translation>SÉRIE</translation>
    </message>
    <message id="series_content_type">
        <source>Series</source>
        <translation>Série</translation>
    </message>
    <message id="series_id">
        <source>Series ID</source>
        <translation>ID de la série</translation>
    </message>
    <message id="series_not_found">
        <source>No series found</source>
        <translation>Aucune série trouvée</translation>
    </message>
    <message id="series_plural">
        <source>Series</source>
        <translation>Séries</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message id="slogan">
        <source>Plataforma exclusiva de Orvina</source>
        <translation>Plataforma exclusiva de Orvina</translation>
    </message>
    <message id="speed_up_on_long_press">
        <source>Speed Up on Long Press</source>
        <translation>Accélérer par appui long</translation>
    </message>
    <message id="speed_up_on_long_press_description">
        <source>Speed up playback when long pressing</source>
        <translation>Accélérer la lecture lors d'un appui long</translation>
    </message>
    <message id="start_watching">
        <source>Start Watching</source>
        <translation>Commencer la lecture</translation>
    </message>
    <message id="submit_create_playlist">
        <source>Save Playlist</source>
        <translation>Enregistrer la playlist</translation>
    </message>
    <message id="submitting">
        <source>Saving...</source>
        <translation>Enregistrement...</translation>
    </message>
    <message id="subscription_details">
        <source>Subscription Details</source>
        <translation>Détails de l'abonnement</translation>
    </message>
    <message id="subtitle_track">
        <source>Subtitle Track</source>
        <translation>Piste de sous-titres</translation>
    </message>
    <message id="timeshift_off">
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message id="timeshift_window">
        <source>Pause and rewind live TV</source>
        <translation>Pause et retour en arrière sur le direct</translation>
    </message>
    <message id="timeshift_window_description">
        <source>How much of a live channel is kept in memory while it plays, to pause it and go back</source>
        <translation>Quelle part d'une chaîne en direct est gardée en mémoire pendant la lecture, pour la mettre en pause et revenir en arrière</translation>
    </message>
    <message id="today">
        <source>Today</source>
        <translation>Aujourd'hui</translation>
    </message>
    <message id="trailer">
        <source>Trailer</source>
        <translation>Bande-annonce</translation>
    </message>
    <message id="try_again">
        <source>Try Again</source>
        <translation>Réessayer</translation>
    </message>
    <message id="unknown_channel">
        <source>Unknown Channel</source>
        <translation>Chaîne inconnue</translation>
    </message>
    <message id="url_copied_to_clipboard">
        <source>URL copied to clipboard</source>
        <translation>URL copiée dans le presse-papiers</translation>
    </message>
    <message id="url_invalid">
        <source>Enter a valid URL</source>
        <translation>Saisissez une URL valide</translation>
    </message>
    <message id="url_required">
        <source>URL is required</source>
        <translation>L'URL est obligatoire</translation>
    </message>
    <message id="username">
        <source>Username</source>
        <translation>Nom d'utilisateur</translation>
    </message>
    <message id="username_min_3">
        <source>Username should at least 3 character</source>
        <translation>Le nom d'utilisateur doit comporter au moins 3 caractères</translation>
    </message>
    <message id="username_placeholder">
        <source>Enter your username</source>
        <translation>Saisissez votre nom d'utilisateur</translation>
    </message>
    <message id="username_required">
        <source>Username is required</source>
        <translation>Le nom d'utilisateur est obligatoire</translation>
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
        <translation>Informations vidéo</translation>
    </message>
    <message id="video_info_not_found">
        <source>Video information not found</source>
        <translation>Informations vidéo introuvables</translation>
    </message>
    <message id="video_track">
        <source>Video Track</source>
        <translation>Piste vidéo</translation>
    </message>
    <message id="volume_gesture">
        <source>Volume Gesture</source>
        <translation>Geste de volume</translation>
    </message>
    <message id="volume_gesture_description">
        <source>Control volume by swiping vertically on the right side</source>
        <translation>Réglez le volume en glissant verticalement sur le côté droit</translation>
    </message>
    <message id="watched">
        <source>Watched</source>
        <translation>Vu</translation>
    </message>
    <message id="xtream_account">
        <source>Xtream Account</source>
        <translation>Compte Xtream</translation>
    </message>
    <message id="xtream_code_description">
        <source>Use your Orvina account credentials to sign in.</source>
        <translation>Utilisez les identifiants de votre compte Orvina pour vous connecter.</translation>
    </message>
    <message id="yesterday">
        <source>Yesterday</source>
        <translation>Hier</translation>
    </message>
    <message id="movies_navigation">
        <source>Movies</source>
        <extracomment>Label of the films entry in the Xtream home navigation (short).</extracomment>
        <translation>Films</translation>
    </message>
    <message id="back_to_playlists">
        <source>Back to Playlists</source>
        <extracomment>Button of the catalogue loading failure panel that returns to the playlist list.</extracomment>
        <translation>Retour aux playlists</translation>
    </message>
    <message id="seasons_title">
        <source>Seasons</source>
        <extracomment>Title of the channel selector while it lists the seasons of a series.</extracomment>
        <translation>Saisons</translation>
    </message>
    <message id="channel_count_format">
        <source>%1 channels</source>
        <extracomment>%1: the number of channels (integer)</extracomment>
        <translation>%1 chaînes</translation>
    </message>
    <message id="episode_count_format">
        <source>%1 episodes</source>
        <extracomment>%1: the number of episodes (integer)</extracomment>
        <translation>%1 épisodes</translation>
    </message>
    <message id="episode_count">
        <source>%1 Episodes</source>
        <extracomment>%1: the number of episodes (text)</extracomment>
        <translation>%1 épisodes</translation>
    </message>
    <message id="episodes_watched">
        <source>%1 of %2 watched</source>
        <extracomment>%1: the episodes of the season marked watched, %2: all episodes of the season (integers)</extracomment>
        <translation>%1 sur %2 vus</translation>
    </message>
    <message id="iptv_channels_count">
        <source>IPTV Channels (%1)</source>
        <extracomment>%1: the number of channels (integer)</extracomment>
        <translation>Chaînes IPTV (%1)</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message id="language_system">
        <source>System</source>
        <translation>Langue du système</translation>
    </message>
    <message id="last_playlist_open_failed">
        <source>The last playlist could not be opened.</source>
        <translation>La dernière liste de lecture n'a pas pu être ouverte.</translation>
    </message>
    <message id="season_number_format">
        <source>Season %1</source>
        <extracomment>%1: the season number (integer)</extracomment>
        <translation>Saison %1</translation>
    </message>
    <message id="season_number">
        <source>%1. Season</source>
        <extracomment>%1: the season number (text)</extracomment>
        <translation>Saison %1</translation>
    </message>
    <message id="continue_watching_label">
        <source>Continue: S %1 Episode %2</source>
        <extracomment>%1: the season (text), %2: the episode (text)</extracomment>
        <translation>Reprendre : saison %1, épisode %2</translation>
    </message>
    <message id="duration">
        <source>Duration: %1</source>
        <extracomment>%1: the duration (text)</extracomment>
        <translation>Durée : %1</translation>
    </message>
    <message id="remaining_day">
        <source>%1 Days</source>
        <extracomment>%1: the number of days (text)</extracomment>
        <translation>%1 jours</translation>
    </message>
    <message id="subscription_remaining_day">
        <source>Subscription: %1</source>
        <extracomment>%1: the remaining time (text)</extracomment>
        <translation>Abonnement : %1</translation>
    </message>
    <message id="playlist_deleted">
        <source>%1 deleted</source>
        <extracomment>%1: the playlist name</extracomment>
        <translation>%1 supprimée</translation>
    </message>
    <message id="playlist_delete_confirmation_message">
        <source>Are you sure you want to delete the playlist '%1'?
This action cannot be undone.</source>
        <extracomment>%1: the playlist name</extracomment>
        <translation>Voulez-vous vraiment supprimer la playlist « %1 » ?
Cette action est irréversible.</translation>
    </message>
    <message id="preparing_categories_exception">
        <source>Could not load categories: %1</source>
        <extracomment>%1: the error text</extracomment>
        <translation>Impossible de charger les catégories : %1</translation>
    </message>
    <message id="preparing_user_info_exception_2">
        <source>Error loading user information: %1</source>
        <extracomment>%1: the error text</extracomment>
        <translation>Erreur lors du chargement des informations utilisateur : %1</translation>
    </message>
    <message id="preparing_live_streams_exception_2">
        <source>Error loading live channels: %1</source>
        <extracomment>%1: the error text</extracomment>
        <translation>Erreur lors du chargement des chaînes en direct : %1</translation>
    </message>
    <message id="preparing_movies_exception_2">
        <source>Error loading movies: %1</source>
        <extracomment>%1: the error text</extracomment>
        <translation>Erreur lors du chargement des films : %1</translation>
    </message>
    <message id="preparing_series_exception_2">
        <source>Error loading series: %1</source>
        <extracomment>%1: the error text</extracomment>
        <translation>Erreur lors du chargement des séries : %1</translation>
    </message>
    <message id="player_error_unreachable">
        <source>The provider could not be reached.</source>
        <translation>Impossible de joindre le fournisseur.</translation>
    </message>
    <message id="player_error_refused">
        <source>The provider refused this stream.</source>
        <translation>Le fournisseur a refusé ce flux.</translation>
    </message>
    <message id="player_error_unsupported">
        <source>This stream's format is not supported.</source>
        <translation>Le format de ce flux n'est pas pris en charge.</translation>
    </message>
    <message id="player_error_interrupted">
        <source>The stream was interrupted.</source>
        <translation>Le flux a été interrompu.</translation>
    </message>
    <message id="player_reconnecting">
        <source>Reconnecting...</source>
        <translation>Reconnexion...</translation>
    </message>
    <message id="player_provider_retrying">
        <source>The provider did not answer. Trying again...</source>
        <translation>Le fournisseur n'a pas répondu. Nouvelle tentative...</translation>
    </message>
    <message id="player_attempt">
        <source>Attempt %1</source>
        <translation>Tentative %1</translation>
    </message>
    <message id="player_back_to_live">
        <source>Back to live</source>
        <translation>Revenir au direct</translation>
    </message>
    <message id="player_variant_playing">
        <source>Now playing %1</source>
        <translation>Lecture de %1</translation>
    </message>
    <message id="player_next_episode_in">
        <source>Next episode in %1 s</source>
        <translation>Épisode suivant dans %1 s</translation>
    </message>
    <message id="player_next_film_in">
        <source>Next film in %1 s</source>
        <translation>Film suivant dans %1 s</translation>
    </message>
    <message id="player_play_now">
        <source>Play now</source>
        <translation>Lire maintenant</translation>
    </message>
    <message id="autoplay_next">
        <source>Play the next item automatically</source>
        <translation>Lire automatiquement la suite</translation>
    </message>
    <message id="autoplay_next_description">
        <source>What starts by itself when an episode or a film ends</source>
        <translation>Ce qui démarre seul à la fin d'un épisode ou d'un film</translation>
    </message>
    <message id="autoplay_next_episodes">
        <source>Episodes</source>
        <translation>Épisodes</translation>
    </message>
    <message id="autoplay_next_all">
        <source>Episodes and films</source>
        <translation>Épisodes et films</translation>
    </message>
    <message id="autoplay_next_off">
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message id="catchup_no_archive">
        <source>This channel keeps no archive of past programmes.</source>
        <translation>Cette chaîne ne conserve pas d'archive des programmes passés.</translation>
    </message>
    <message id="catchup_outside_window">
        <source>This programme is no longer in the channel's archive.</source>
        <translation>Ce programme n'est plus dans l'archive de la chaîne.</translation>
    </message>
    <message id="catchup_failed">
        <source>The recording of this programme could not be opened. Back to live.</source>
        <translation>L'enregistrement de ce programme n'a pas pu être ouvert. Retour au direct.</translation>
    </message>
    <message id="catchup_available">
        <source>In the archive: Enter to play</source>
        <translation>Dans l'archive : Entrée pour lire</translation>
    </message>
    <message id="catchup_watch_from_start">
        <source>Watch from the start</source>
        <translation>Regarder depuis le début</translation>
    </message>
</context>
</TS>
