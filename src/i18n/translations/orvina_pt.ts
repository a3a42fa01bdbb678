<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="en">
<context>
    <name></name>
    <message id="about">
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message id="active_connection">
        <source>Active Connection</source>
        <translation>Conexões ativas</translation>
    </message>
    <message id="add_to_favorites">
        <source>Add to favorites</source>
        <translation>Adicionar aos favoritos</translation>
    </message>
    <message id="added_to_favorites">
        <source>Added to favorites</source>
        <translation>Adicionado aos favoritos</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message id="all_datas_are_stored_in_device">
        <source>All data is securely stored on your device</source>
        <translation>Todos os dados ficam armazenados com segurança no seu dispositivo</translation>
    </message>
    <message id="already_in_favorites">
        <source>This item is already in favorites</source>
        <translation>Este conteúdo já está nos favoritos</translation>
    </message>
    <message id="password_kept_in_database">
        <source>No system keyring answered, so the password is kept in the app's own database on this device.</source>
        <extracomment>Line of the Xtream playlist form when no system keyring can keep the password.</extracomment>
        <translation>Nenhum chaveiro do sistema respondeu, por isso a senha é guardada no banco de dados do próprio aplicativo neste dispositivo.</translation>
    </message>
    <message id="app_version">
        <source>App Version</source>
        <translation>Versão do app</translation>
    </message>
    <message id="audio_track">
        <source>Audio Track</source>
        <translation>Faixa de áudio</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message id="brightness_gesture">
        <source>Brightness Gesture</source>
        <translation>Gesto de brilho</translation>
    </message>
    <message id="brightness_gesture_description">
        <source>Control brightness by swiping vertically on the left side</source>
        <translation>Controle o brilho deslizando verticalmente no lado esquerdo</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message id="cast">
        <source>Cast</source>
        <translation>Elenco</translation>
    </message>
    <message id="categories">
        <source>Categories</source>
        <translation>Categorias</translation>
    </message>
    <message id="category">
        <source>Category</source>
        <translation>Categoria</translation>
    </message>
    <message id="category_id">
        <source>Category ID</source>
        <translation>ID da categoria</translation>
    </message>
    <message id="clear_all">
        <source>Clear All</source>
        <translation>Limpar tudo</translation>
    </message>
    <message id="clear_all_confirmation_message">
        <source>Are you sure want to delete all history?</source>
        <translation>Tem certeza de que deseja apagar todo o histórico?</translation>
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
        <translation>Erro ao carregar os canais ao vivo: %1</translation>
    </message>
    <message id="content_load_error">
        <source>Error loading content: %1</source>
        <extracomment>%1: the error text</extracomment>
        <translation>Erro ao carregar o conteúdo: %1</translation>
    </message>
    <message id="content_movies_load_error">
        <source>Error loading movies: %1</source>
        <extracomment>%1: the error text</extracomment>
        <translation>Erro ao carregar os filmes: %1</translation>
    </message>
    <message id="content_series_load_error">
        <source>Error loading series: %1</source>
        <extracomment>%1: the error text</extracomment>
        <translation>Erro ao carregar as séries: %1</translation>
    </message>
    <message id="content_type">
        <source>Content Type</source>
        <translation>Tipo de conteúdo</translation>
    </message>
    <message id="continue_on_background">
        <source>Continue Playing in Background</source>
        <translation>Continuar reproduzindo em segundo plano</translation>
    </message>
    <message id="continue_on_background_description">
        <source>Keep playing even when app is in the background</source>
        <translation>Continua reproduzindo mesmo com o app em segundo plano</translation>
    </message>
    <message id="continue_watching">
        <source>Continue Watching</source>
        <translation>Continuar assistindo</translation>
    </message>
    <message id="copied_to_clipboard">
        <source>Copied to clipboard</source>
        <translation>Copiado para a área de transferência</translation>
    </message>
    <message id="create_new_playlist">
        <source>Create New Playlist</source>
        <translation>Criar nova playlist</translation>
    </message>
    <message id="creation_date">
        <source>Added Date</source>
        <translation>Data de adição</translation>
    </message>
    <message id="day">
        <source>Day</source>
        <translation>Dia</translation>
    </message>
    <message id="days_ago">
        <source>%1 days ago</source>
        <extracomment>%1: whole days elapsed</extracomment>
        <translation>Há %1 dias</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message id="description">
        <source>Description</source>
        <translation>Descrição</translation>
    </message>
    <message id="deselect_all">
        <source>Deselect All</source>
        <translation>Desmarcar tudo</translation>
    </message>
    <message id="director">
        <source>Director</source>
        <translation>Diretor</translation>
    </message>
    <message id="empty_playlist_button">
        <source>Create My First Playlist</source>
        <translation>Criar minha primeira playlist</translation>
    </message>
    <message id="empty_playlist_message">
        <source>Start by creating your first playlist.
Enter the playlist name, username and password.</source>
        <translation>Comece criando sua primeira playlist.
Informe o nome da playlist, o usuário e a senha.</translation>
    </message>
    <message id="empty_playlist_title">
        <source>No Playlist Yet</source>
        <translation>Nenhuma playlist ainda</translation>
    </message>
    <message id="epg_channel_id">
        <source>EPG Channel ID</source>
        <translation>ID do canal EPG</translation>
    </message>
    <message id="episode_duration">
        <source>Episode Duration</source>
        <translation>Duração do episódio</translation>
    </message>
    <message id="episodes">
        <source>Episodes</source>
        <translation>Episódios</translation>
    </message>
    <message id="error_occurred">
        <source>An error occurred</source>
        <translation>Ocorreu um erro</translation>
    </message>
    <message id="error_occurred_title">
        <source>Error Occurred</source>
        <translation>Erro</translation>
    </message>
    <message id="error_occurred_with_cause">
        <source>An error occurred: %1</source>
        <extracomment>%1: the error text</extracomment>
        <translation>Ocorreu um erro: %1</translation>
    </message>
    <message id="error_with_cause">
        <source>Error: %1</source>
        <extracomment>%1: the error text</extracomment>
        <translation>Erro: %1</translation>
    </message>
    <message id="expired">
        <source>Expired</source>
        <translation>Expirada</translation>
    </message>
    <message id="favorite_not_found">
        <source>Favorite not found</source>
        <translation>Favorito não encontrado</translation>
    </message>
    <message id="favorites">
        <source>Favorites</source>
        <translation>Favoritos</translation>
    </message>
    <message id="favorites_coming_soon">
        <source>The favorites list is coming soon</source>
        <translation>A lista de favoritos chegará em breve</translation>
    </message>
    <message id="favorites_empty_message">
        <source>Your favorites will appear here</source>
        <translation>Seus favoritos aparecerão aqui</translation>
    </message>
    <message id="file_selection_error">
        <source>Error occurred while selecting file</source>
        <translation>Ocorreu um erro ao selecionar o arquivo</translation>
    </message>
    <message id="format">
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message id="general_settings">
        <source>General Settings</source>
        <translation>Configurações gerais</translation>
    </message>
    <message id="genre">
        <source>Genre</source>
        <translation>Gênero</translation>
    </message>
    <message id="go_to_playlists">
        <source>Go to playlists</source>
        <translation>Ir para as listas de reprodução</translation>
    </message>
    <message id="guide_grid_button">
        <source>Guide</source>
        <translation>Guia</translation>
    </message>
    <message id="guide_grid_no_information">
        <source>No programme information</source>
        <translation>Sem informação de programação</translation>
    </message>
    <message id="guide_grid_now">
        <source>Now</source>
        <translation>Agora</translation>
    </message>
    <message id="guide_grid_title">
        <source>Guide: %1</source>
        <translation>Guia: %1</translation>
    </message>
    <message id="guide_grid_today">
        <source>Today</source>
        <translation>Hoje</translation>
    </message>
    <message id="guide_grid_tomorrow">
        <source>Tomorrow</source>
        <translation>Amanhã</translation>
    </message>
    <message id="guide_grid_yesterday">
        <source>Yesterday</source>
        <translation>Ontem</translation>
    </message>
    <message id="guide_next">
        <source>Next</source>
        <translation>A seguir</translation>
    </message>
    <message id="guide_none">
        <source>This playlist names no programme guide</source>
        <translation>Esta lista não indica nenhum guia de programação</translation>
    </message>
    <message id="guide_now">
        <source>Now</source>
        <translation>Agora</translation>
    </message>
    <message id="guide_retry">
        <source>Update the guide</source>
        <translation>Atualizar o guia</translation>
    </message>
    <message id="guide_update_failed">
        <source>The programme guide could not be updated: %1</source>
        <translation>Não foi possível atualizar o guia de programação: %1</translation>
    </message>
    <message id="guide_updating">
        <source>Updating the programme guide…</source>
        <translation>Atualizando o guia de programação…</translation>
    </message>
    <message id="hide_category">
        <source>Hide categories</source>
        <translation>Ocultar categorias</translation>
    </message>
    <message id="history">
        <source>History</source>
        <translation>Histórico</translation>
    </message>
    <message id="history_empty_message">
        <source>Your watched videos will appear here</source>
        <translation>Os vídeos que você assistiu aparecerão aqui</translation>
    </message>
    <message id="history_load_error">
        <source>Error loading watch history: %1</source>
        <extracomment>%1: the error text</extracomment>
        <translation>Erro ao carregar o histórico: %1</translation>
    </message>
    <message id="image_loading">
        <source>Loading image...</source>
        <translation>Carregando imagem...</translation>
    </message>
    <message id="image_not_found">
        <source>Image Not Found</source>
        <translation>Imagem não encontrada</translation>
    </message>
    <message id="info">
        <source>Info</source>
        <translation>Informações</translation>
    </message>
    <message id="invalid_credentials">
        <source>Could not get a response from your IPTV provider, please check your information</source>
        <translation>Não foi possível obter resposta do seu provedor de IPTV. Verifique suas informações</translation>
    </message>
    <message id="last_update">
        <source>Last Update</source>
        <translation>Última atualização</translation>
    </message>
    <message id="live">
        <source>Live</source>
        <translation>Ao vivo</translation>
    </message>
    <message id="live_content">
        <source>LIVE</source>
        <translation>AO VIVO</translation>
    </message>
    <message id="live_stream_content_type">
        <source>Live Stream</source>
        <translation>Canal ao vivo</translation>
    </message>
    <message id="live_stream_not_found">
        <source>No live stream found</source>
        <translation>Nenhum canal ao vivo encontrado</translation>
    </message>
    <message id="live_streams">
        <source>Live Streams</source>
        <translation>Canais ao vivo</translation>
    </message>
    <message id="loading">
        <source>Loading...</source>
        <translation>Carregando...</translation>
    </message>
    <message id="loading_lists">
        <source>Loading Lists...</source>
        <translation>Carregando listas...</translation>
    </message>
    <message id="loading_m3u">
        <source>Loading M3U</source>
        <translation>Carregando M3U</translation>
    </message>
    <message id="loading_playlists">
        <source>Loading Playlists...</source>
        <translation>Carregando playlists...</translation>
    </message>
    <message id="m3u_choose_file">
        <source>Choose File</source>
        <translation>Escolher arquivo</translation>
    </message>
    <message id="m3u_description">
        <source>Add a playlist from a web address or from a file on this computer.</source>
        <translation>Adicione uma lista a partir de um endereço web ou de um arquivo deste computador.</translation>
    </message>
    <message id="m3u_file_read_error">
        <source>Could not read the M3U file: %1</source>
        <extracomment>%1: the error text</extracomment>
        <translation>Não foi possível ler o arquivo M3U: %1</translation>
    </message>
    <message id="m3u_http_error">
        <source>HTTP %1: the M3U address could not be reached</source>
        <extracomment>%1: the HTTP status code</extracomment>
        <translation>HTTP %1: não foi possível acessar o endereço M3U</translation>
    </message>
    <message id="m3u_no_entries">
        <source>The playlist has no entries</source>
        <translation>A lista não tem entradas</translation>
    </message>
    <message id="m3u_not_a_playlist">
        <source>This is not an M3U playlist: it has no #EXTM3U header and no stream address</source>
        <translation>Isto não é uma lista M3U: não tem o cabeçalho #EXTM3U nem nenhum endereço de transmissão</translation>
    </message>
    <message id="m3u_playlist">
        <source>M3U Playlist</source>
        <translation>Lista M3U</translation>
    </message>
    <message id="m3u_source">
        <source>Address or File</source>
        <translation>Endereço ou arquivo</translation>
    </message>
    <message id="m3u_source_invalid">
        <source>Enter an http(s) address or choose an existing file</source>
        <translation>Informe um endereço http(s) ou escolha um arquivo existente</translation>
    </message>
    <message id="m3u_source_placeholder">
        <source>Web address or file path</source>
        <translation>Endereço web ou caminho do arquivo</translation>
    </message>
    <message id="m3u_source_required">
        <source>Enter an address or choose a file</source>
        <translation>Informe um endereço ou escolha um arquivo</translation>
    </message>
    <message id="m3u_url_read_error">
        <source>Could not read the M3U address: %1</source>
        <extracomment>%1: the error text</extracomment>
        <translation>Não foi possível ler o endereço M3U: %1</translation>
    </message>
    <message id="mark_as_unwatched">
        <source>Mark as unwatched</source>
        <translation>Marcar como não assistido</translation>
    </message>
    <message id="mark_as_watched">
        <source>Mark as watched</source>
        <translation>Marcar como assistido</translation>
    </message>
    <message id="maximum_connection">
        <source>Maximum Connection</source>
        <translation>Máximo de conexões</translation>
    </message>
    <message id="media_content">
        <source>MEDIA</source>
        <translation>MÍDIA</translation>
    </message>
    <message id="minutes">
        <source>min</source>
        <translation>min</translation>
    </message>
    <message id="movie_content">
        <source>MOVIE</source>
        <translation>FILME</translation>
    </message>
    <message id="movie_content_type">
        <source>Movie</source>
        <translation>Filme</translation>
    </message>
    <message id="movie_not_found">
        <source>No movie found</source>
        <translation>Nenhum filme encontrado</translation>
    </message>
    <message id="movies">
        <source>Movies</source>
        <translation>Filmes</translation>
    </message>
    <message id="my_playlists">
        <source>My Playlists</source>
        <translation>Minhas playlists</translation>
    </message>
    <message id="name">
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message id="new_ep">
        <source>New</source>
        <translation>Novo</translation>
    </message>
    <message id="no_active_playlist">
        <source>No active playlist found</source>
        <translation>Nenhuma lista ativa encontrada</translation>
    </message>
    <message id="no_connection">
        <source>No Connection</source>
        <translation>Sem conexão</translation>
    </message>
    <message id="no_tracks_available">
        <source>No tracks available</source>
        <translation>Nenhuma faixa disponível</translation>
    </message>
    <message id="not_found_in_category">
        <source>No content found in this category</source>
        <translation>Nenhum conteúdo encontrado nesta categoria</translation>
    </message>
    <message id="online">
        <source>Online</source>
        <translation>On-line</translation>
    </message>
    <message id="password">
        <source>Password</source>
        <translation>Senha</translation>
    </message>
    <message id="password_min_3">
        <source>Password should at least 3 character</source>
        <translation>A senha deve ter pelo menos 3 caracteres</translation>
    </message>
    <message id="password_placeholder">
        <source>Enter your password</source>
        <translation>Digite sua senha</translation>
    </message>
    <message id="password_required">
        <source>Password is required</source>
        <translation>A senha é obrigatória</translation>
    </message>
    <message id="playback_error">
        <source>Error playing the video: %1</source>
        <extracomment>%1: the error text</extracomment>
        <translation>Erro ao reproduzir o vídeo: %1</translation>
    </message>
    <message id="player_settings">
        <source>Player Settings</source>
        <translation>Configurações do player</translation>
    </message>
    <message id="playlist_delete_confirmation_title">
        <source>Delete Playlist</source>
        <translation>Excluir playlist</translation>
    </message>
    <message id="playlist_information">
        <source>Playlist Information</source>
        <translation>Informações da playlist</translation>
    </message>
    <message id="playlist_list">
        <source>Playlist List</source>
        <translation>Lista de playlists</translation>
    </message>
    <message id="playlist_name">
        <source>Playlist Name</source>
        <translation>Nome da playlist</translation>
    </message>
    <message id="playlist_name_exists">
        <source>A playlist with this name already exists</source>
        <translation>Já existe uma lista com este nome</translation>
    </message>
    <message id="playlist_name_min_2">
        <source>Playlist should at least 2 character</source>
        <translation>O nome da playlist deve ter pelo menos 2 caracteres</translation>
    </message>
    <message id="playlist_name_placeholder">
        <source>Name for your playlist</source>
        <translation>Nome da sua playlist</translation>
    </message>
    <message id="playlist_name_required">
        <source>Playlist name is required</source>
        <translation>O nome da playlist é obrigatório</translation>
    </message>
    <message id="playlist_name_too_short">
        <source>Playlist name must be at least 2 characters</source>
        <translation>O nome da lista deve ter pelo menos 2 caracteres</translation>
    </message>
    <message id="playlists_load_error">
        <source>Could not load playlists: %1</source>
        <extracomment>%1: the error text</extracomment>
        <translation>Não foi possível carregar as listas: %1</translation>
    </message>
    <message id="plot">
        <source>Plot</source>
        <translation>Enredo</translation>
    </message>
    <message id="preparing_categories">
        <source>Preparing categories</source>
        <translation>Preparando categorias</translation>
    </message>
    <message id="preparing_live_streams">
        <source>Loading live channels</source>
        <translation>Carregando canais ao vivo</translation>
    </message>
    <message id="preparing_live_streams_exception_1">
        <source>Could not get live channels</source>
        <translation>Não foi possível obter os canais ao vivo</translation>
    </message>
    <message id="preparing_movies">
        <source>Opening movie library</source>
        <translation>Abrindo a biblioteca de filmes</translation>
    </message>
    <message id="preparing_movies_exception_1">
        <source>Could not get movies</source>
        <translation>Não foi possível obter os filmes</translation>
    </message>
    <message id="preparing_series">
        <source>Preparing series library</source>
        <translation>Preparando a biblioteca de séries</translation>
    </message>
    <message id="preparing_series_exception_1">
        <source>Could not get series</source>
        <translation>Não foi possível obter as séries</translation>
    </message>
    <message id="preparing_user_info_exception_1">
        <source>Could not get user information</source>
        <translation>Não foi possível obter as informações do usuário</translation>
    </message>
    <message id="rating">
        <source>Rating</source>
        <translation>Avaliação</translation>
    </message>
    <message id="refresh">
        <source>Refresh</source>
        <translation>Atualizar</translation>
    </message>
    <message id="refresh_contents">
        <source>Refresh Content</source>
        <translation>Atualizar conteúdo</translation>
    </message>
    <message id="release_date">
        <source>Release Date</source>
        <translation>Data de lançamento</translation>
    </message>
    <message id="remaining_day_title">
        <source>Time Remaining</source>
        <translation>Tempo restante</translation>
    </message>
    <message id="remove">
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message id="remove_from_favorites">
        <source>Remove from favorites</source>
        <translation>Remover dos favoritos</translation>
    </message>
    <message id="remove_from_history">
        <source>Remove from History</source>
        <translation>Remover do histórico</translation>
    </message>
    <message id="remove_from_history_confirmation">
        <source>Are you sure you want to remove this item from watch history?</source>
        <translation>Tem certeza de que deseja remover este item do histórico de exibição?</translation>
    </message>
    <message id="removed_from_favorites">
        <source>Removed from favorites</source>
        <translation>Removido dos favoritos</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Pesquisar</translation>
    </message>
    <message id="search_live_stream">
        <source>Search live stream</source>
        <translation>Pesquisar canal ao vivo</translation>
    </message>
    <message id="search_movie">
        <source>Search movie</source>
        <translation>Pesquisar filme</translation>
    </message>
    <message id="search_series">
        <source>Search series</source>
        <translation>Pesquisar série</translation>
    </message>
    <message id="season">
        <source>Seasons</source>
        <translation>Temporadas</translation>
    </message>
    <message id="see_all">
        <source>View All</source>
        <translation>Ver tudo</translation>
    </message>
    <message id="see_all_favorites">
        <source>See All</source>
        <translation>Ver todos</translation>
    </message>
    <message id="seek_gesture">
        <source>Seek Gesture</source>
        <translation>Gesto de avanço</translation>
    </message>
    <message id="seek_gesture_description">
        <source>Seek by swiping horizontally</source>
        <translation>Avance ou volte deslizando horizontalmente</translation>
    </message>
    <message id="seek_on_double_tap">
        <source>Seek on Double Tap</source>
        <translation>Avançar com toque duplo</translation>
    </message>
    <message id="seek_on_double_tap_description">
        <source>Seek forward/backward by double tapping</source>
        <translation>Avance ou volte com um toque duplo</translation>
    </message>
    <message id="select_all">
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message id="select_channel">
        <source>Select Channel</source>
        <translation>Selecionar canal</translation>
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
        <translation>ID da série</translation>
    </message>
    <message id="series_not_found">
        <source>No series found</source>
        <translation>Nenhuma série encontrada</translation>
    </message>
    <message id="series_plural">
        <source>Series</source>
        <translation>Séries</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message id="slogan">
        <source>Plataforma exclusiva de Orvina</source>
        <translation>Plataforma exclusiva de Orvina</translation>
    </message>
    <message id="speed_up_on_long_press">
        <source>Speed Up on Long Press</source>
        <translation>Acelerar ao manter pressionado</translation>
    </message>
    <message id="speed_up_on_long_press_description">
        <source>Speed up playback when long pressing</source>
        <translation>Acelera a reprodução enquanto você mantém pressionado</translation>
    </message>
    <message id="start_watching">
        <source>Start Watching</source>
        <translation>Começar a assistir</translation>
    </message>
    <message id="submit_create_playlist">
        <source>Save Playlist</source>
        <translation>Salvar playlist</translation>
    </message>
    <message id="submitting">
        <source>Saving...</source>
        <translation>Salvando...</translation>
    </message>
    <message id="subscription_details">
        <source>Subscription Details</source>
        <translation>Detalhes da assinatura</translation>
    </message>
    <message id="subtitle_track">
        <source>Subtitle Track</source>
        <translation>Faixa de legenda</translation>
    </message>
    <message id="timeshift_off">
        <source>Off</source>
        <translation>Desativado</translation>
    </message>
    <message id="timeshift_window">
        <source>Pause and rewind live TV</source>
        <translation>Pausar e retroceder a TV ao vivo</translation>
    </message>
    <message id="timeshift_window_description">
        <source>How much of a live channel is kept in memory while it plays, to pause it and go back</source>
        <translation>Quanto de um canal ao vivo fica guardado na memória durante a reprodução, para pausá-lo e voltar atrás</translation>
    </message>
    <message id="today">
        <source>Today</source>
        <translation>Hoje</translation>
    </message>
    <message id="trailer">
        <source>Trailer</source>
        <translation>Trailer</translation>
    </message>
    <message id="try_again">
        <source>Try Again</source>
        <translation>Tentar novamente</translation>
    </message>
    <message id="unknown_channel">
        <source>Unknown Channel</source>
        <translation>Canal desconhecido</translation>
    </message>
    <message id="url_copied_to_clipboard">
        <source>URL copied to clipboard</source>
        <translation>URL copiada para a área de transferência</translation>
    </message>
    <message id="url_invalid">
        <source>Enter a valid URL</source>
        <translation>Insira uma URL válida</translation>
    </message>
    <message id="url_required">
        <source>URL is required</source>
        <translation>A URL é obrigatória</translation>
    </message>
    <message id="username">
        <source>Username</source>
        <translation>Nome de usuário</translation>
    </message>
    <message id="username_min_3">
        <source>Username should at least 3 character</source>
        <translation>O nome de usuário deve ter pelo menos 3 caracteres</translation>
    </message>
    <message id="username_placeholder">
        <source>Enter your username</source>
        <translation>Digite seu nome de usuário</translation>
    </message>
    <message id="username_required">
        <source>Username is required</source>
        <translation>O nome de usuário é obrigatório</translation>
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
        <translation>Informações do vídeo</translation>
    </message>
    <message id="video_info_not_found">
        <source>Video information not found</source>
        <translation>Informações do vídeo não encontradas</translation>
    </message>
    <message id="video_track">
        <source>Video Track</source>
        <translation>Faixa de vídeo</translation>
    </message>
    <message id="volume_gesture">
        <source>Volume Gesture</source>
        <translation>Gesto de volume</translation>
    </message>
    <message id="volume_gesture_description">
        <source>Control volume by swiping vertically on the right side</source>
        <translation>Controle o volume deslizando verticalmente no lado direito</translation>
    </message>
    <message id="watched">
        <source>Watched</source>
        <translation>Assistido</translation>
    </message>
    <message id="xtream_account">
        <source>Xtream Account</source>
        <translation>Conta Xtream</translation>
    </message>
    <message id="xtream_code_description">
        <source>Use your Orvina account credentials to sign in.</source>
        <translation>Use as credenciais da sua conta Orvina para entrar.</translation>
    </message>
    <message id="yesterday">
        <source>Yesterday</source>
        <translation>Ontem</translation>
    </message>
    <message id="movies_navigation">
        <source>Movies</source>
        <extracomment>Label of the films entry in the Xtream home navigation (short).</extracomment>
        <translation>Filmes</translation>
    </message>
    <message id="back_to_playlists">
        <source>Back to Playlists</source>
        <extracomment>Button of the catalogue loading failure panel that returns to the playlist list.</extracomment>
        <translation>Voltar às playlists</translation>
    </message>
    <message id="seasons_title">
        <source>Seasons</source>
        <extracomment>Title of the channel selector while it lists the seasons of a series.</extracomment>
        <translation>Temporadas</translation>
    </message>
    <message id="channel_count_format">
        <source>%1 channels</source>
        <extracomment>%1: the number of channels (integer)</extracomment>
        <translation>%1 canais</translation>
    </message>
    <message id="episode_count_format">
        <source>%1 episodes</source>
        <extracomment>%1: the number of episodes (integer)</extracomment>
        <translation>%1 episódios</translation>
    </message>
    <message id="episode_count">
        <source>%1 Episodes</source>
        <extracomment>%1: the number of episodes (text)</extracomment>
        <translation>%1 episódios</translation>
    </message>
    <message id="episodes_watched">
        <source>%1 of %2 watched</source>
        <extracomment>%1: the episodes of the season marked watched, %2: all episodes of the season (integers)</extracomment>
        <translation>%1 de %2 assistidos</translation>
    </message>
    <message id="iptv_channels_count">
        <source>IPTV Channels (%1)</source>
        <extracomment>%1: the number of channels (integer)</extracomment>
        <translation>Canais IPTV (%1)</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message id="language_system">
        <source>System</source>
        <translation>Idioma do sistema</translation>
    </message>
    <message id="last_playlist_open_failed">
        <source>The last playlist could not be opened.</source>
        <translation>Não foi possível abrir a última lista de reprodução.</translation>
    </message>
    <message id="season_number_format">
        <source>Season %1</source>
        <extracomment>%1: the season number (integer)</extracomment>
        <translation>Temporada %1</translation>
    </message>
    <message id="season_number">
        <source>%1. Season</source>
        <extracomment>%1: the season number (text)</extracomment>
        <translation>%1ª temporada</translation>
    </message>
    <message id="continue_watching_label">
        <source>Continue: S %1 Episode %2</source>
        <extracomment>%1: the season (text), %2: the episode (text)</extracomment>
        <translation>Continuar: T%1 Episódio %2</translation>
    </message>
    <message id="duration">
        <source>Duration: %1</source>
        <extracomment>%1: the duration (text)</extracomment>
        <translation>Duração: %1</translation>
    </message>
    <message id="remaining_day">
        <source>%1 Days</source>
        <extracomment>%1: the number of days (text)</extracomment>
        <translation>%1 dias</translation>
    </message>
    <message id="subscription_remaining_day">
        <source>Subscription: %1</source>
        <extracomment>%1: the remaining time (text)</extracomment>
        <translation>Assinatura: %1</translation>
    </message>
    <message id="playlist_deleted">
        <source>%1 deleted</source>
        <extracomment>%1: the playlist name</extracomment>
        <translation>%1 excluída</translation>
    </message>
    <message id="playlist_delete_confirmation_message">
        <source>Are you sure you want to delete the playlist '%1'?
This action cannot be undone.</source>
        <extracomment>%1: the playlist name</extracomment>
        <translation>Tem certeza de que deseja excluir a playlist '%1'?
Esta ação não pode ser desfeita.</translation>
    </message>
    <message id="preparing_categories_exception">
        <source>Could not load categories: %1</source>
        <extracomment>%1: the error text</extracomment>
        <translation>Não foi possível carregar as categorias: %1</translation>
    </message>
    <message id="preparing_user_info_exception_2">
        <source>Error loading user information: %1</source>
        <extracomment>%1: the error text</extracomment>
        <translation>Erro ao carregar as informações do usuário: %1</translation>
    </message>
    <message id="preparing_live_streams_exception_2">
        <source>Error loading live channels: %1</source>
        <extracomment>%1: the error text</extracomment>
        <translation>Erro ao carregar os canais ao vivo: %1</translation>
    </message>
    <message id="preparing_movies_exception_2">
        <source>Error loading movies: %1</source>
        <extracomment>%1: the error text</extracomment>
        <translation>Erro ao carregar os filmes: %1</translation>
    </message>
    <message id="preparing_series_exception_2">
        <source>Error loading series: %1</source>
        <extracomment>%1: the error text</extracomment>
        <translation>Erro ao carregar as séries: %1</translation>
    </message>
    <message id="player_error_unreachable">
        <source>The provider could not be reached.</source>
        <translation>Não foi possível contactar o fornecedor.</translation>
    </message>
    <message id="player_error_refused">
        <source>The provider refused this stream.</source>
        <translation>O fornecedor recusou esta transmissão.</translation>
    </message>
    <message id="player_error_unsupported">
        <source>This stream's format is not supported.</source>
        <translation>O formato desta transmissão não é suportado.</translation>
    </message>
    <message id="player_error_interrupted">
        <source>The stream was interrupted.</source>
        <translation>A transmissão foi interrompida.</translation>
    </message>
    <message id="player_reconnecting">
        <source>Reconnecting...</source>
        <translation>A restabelecer a ligação...</translation>
    </message>
    <message id="player_provider_retrying">
        <source>The provider did not answer. Trying again...</source>
        <translation>O fornecedor não respondeu. A tentar novamente...</translation>
    </message>
    <message id="player_attempt">
        <source>Attempt %1</source>
        <translation>Tentativa %1</translation>
    </message>
    <message id="player_back_to_live">
        <source>Back to live</source>
        <translation>Voltar ao vivo</translation>
    </message>
    <message id="player_variant_playing">
        <source>Now playing %1</source>
        <translation>A reproduzir agora %1</translation>
    </message>
    <message id="player_next_episode_in">
        <source>Next episode in %1 s</source>
        <translation>Próximo episódio em %1 s</translation>
    </message>
    <message id="player_next_film_in">
        <source>Next film in %1 s</source>
        <translation>Próximo filme em %1 s</translation>
    </message>
    <message id="player_play_now">
        <source>Play now</source>
        <translation>Reproduzir agora</translation>
    </message>
    <message id="autoplay_next">
        <source>Play the next item automatically</source>
        <translation>Reproduzir automaticamente o seguinte</translation>
    </message>
    <message id="autoplay_next_description">
        <source>What starts by itself when an episode or a film ends</source>
        <translation>O que começa sozinho quando um episódio ou filme termina</translation>
    </message>
    <message id="autoplay_next_episodes">
        <source>Episodes</source>
        <translation>Episódios</translation>
    </message>
    <message id="autoplay_next_all">
        <source>Episodes and films</source>
        <translation>Episódios e filmes</translation>
    </message>
    <message id="autoplay_next_off">
        <source>Off</source>
        <translation>Desligado</translation>
    </message>
    <message id="catchup_no_archive">
        <source>This channel keeps no archive of past programmes.</source>
        <translation>Este canal não mantém um arquivo de programas anteriores.</translation>
    </message>
    <message id="catchup_outside_window">
        <source>This programme is no longer in the channel's archive.</source>
        <translation>Este programa já não está no arquivo do canal.</translation>
    </message>
    <message id="catchup_failed">
        <source>The recording of this programme could not be opened. Back to live.</source>
        <translation>Não foi possível abrir a gravação deste programa. De volta ao vivo.</translation>
    </message>
    <message id="catchup_available">
        <source>In the archive: Enter to play</source>
        <translation>No arquivo: Enter para reproduzir</translation>
    </message>
    <message id="catchup_watch_from_start">
        <source>Watch from the start</source>
        <translation>Ver desde o início</translation>
    </message>
</context>
</TS>
