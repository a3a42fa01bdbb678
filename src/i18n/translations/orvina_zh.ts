<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh" sourcelanguage="en">
<context>
    <name></name>
    <message id="about">
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message id="active_connection">
        <source>Active Connection</source>
        <translation>活动连接</translation>
    </message>
    <message id="add_to_favorites">
        <source>Add to favorites</source>
        <translation>添加到收藏</translation>
    </message>
    <message id="added_to_favorites">
        <source>Added to favorites</source>
        <translation>已添加到收藏</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message id="all_datas_are_stored_in_device">
        <source>All data is securely stored on your device</source>
        <translation>所有数据都安全地存储在您的设备上</translation>
    </message>
    <message id="already_in_favorites">
        <source>This item is already in favorites</source>
        <translation>该内容已在收藏中</translation>
    </message>
    <message id="password_kept_in_database">
        <source>No system keyring answered, so the password is kept in the app's own database on this device.</source>
        <extracomment>Line of the Xtream playlist form when no system keyring can keep the password.</extracomment>
        <translation>系统密钥环没有响应，因此密码保存在本设备上应用自己的数据库中。</translation>
    </message>
    <message id="app_version">
        <source>App Version</source>
        <translation>应用版本</translation>
    </message>
    <message id="audio_track">
        <source>Audio Track</source>
        <translation>音轨</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message id="brightness_gesture">
        <source>Brightness Gesture</source>
        <translation>亮度手势</translation>
    </message>
    <message id="brightness_gesture_description">
        <source>Control brightness by swiping vertically on the left side</source>
        <translation>在左侧上下滑动以调节亮度</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message id="cast">
        <source>Cast</source>
        <translation>演员</translation>
    </message>
    <message id="categories">
        <source>Categories</source>
        <translation>分类</translation>
    </message>
    <message id="category">
        <source>Category</source>
        <translation>分类</translation>
    </message>
    <message id="category_id">
        <source>Category ID</source>
        <translation>分类 ID</translation>
    </message>
    <message id="clear_all">
        <source>Clear All</source>
        <translation>全部清除</translation>
    </message>
    <message id="clear_all_confirmation_message">
        <source>Are you sure want to delete all history?</source>
        <translation>确定要删除全部历史记录吗？</translation>
    </message>
    <message id="connected">
        <source>Connected</source>
        <translation>已连接</translation>
    </message>
    <message id="connecting">
        <source>Connecting</source>
        <translation>正在连接</translation>
    </message>
    <message id="content_live_load_error">
        <source>Error loading live channels: %1</source>
        <extracomment>%1: the error text</extracomment>
        <translation>加载直播频道时出错：%1</translation>
    </message>
    <message id="content_load_error">
        <source>Error loading content: %1</source>
        <extracomment>%1: the error text</extracomment>
        <translation>加载内容时出错：%1</translation>
    </message>
    <message id="content_movies_load_error">
        <source>Error loading movies: %1</source>
        <extracomment>%1: the error text</extracomment>
        <translation>加载电影时出错：%1</translation>
    </message>
    <message id="content_series_load_error">
        <source>Error loading series: %1</source>
        <extracomment>%1: the error text</extracomment>
        <translation>加载剧集时出错：%1</translation>
    </message>
    <message id="content_type">
        <source>Content Type</source>
        <translation>内容类型</translation>
    </message>
    <message id="continue_on_background">
        <source>Continue Playing in Background</source>
        <translation>后台继续播放</translation>
    </message>
    <message id="continue_on_background_description">
        <source>Keep playing even when app is in the background</source>
        <translation>应用在后台时仍继续播放</translation>
    </message>
    <message id="continue_watching">
        <source>Continue Watching</source>
        <translation>继续观看</translation>
    </message>
    <message id="copied_to_clipboard">
        <source>Copied to clipboard</source>
        <translation>已复制到剪贴板</translation>
    </message>
    <message id="create_new_playlist">
        <source>Create New Playlist</source>
        <translation>新建播放列表</translation>
    </message>
    <message id="creation_date">
        <source>Added Date</source>
        <translation>添加日期</translation>
    </message>
    <message id="day">
        <source>Day</source>
        <translation>天</translation>
    </message>
    <message id="days_ago">
        <source>%1 days ago</source>
        <extracomment>%1: whole days elapsed</extracomment>
        <translation>%1 天前</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message id="description">
        <source>Description</source>
        <translation>简介</translation>
    </message>
    <message id="deselect_all">
        <source>Deselect All</source>
        <translation>取消全选</translation>
    </message>
    <message id="director">
        <source>Director</source>
        <translation>导演</translation>
    </message>
    <message id="empty_playlist_button">
        <source>Create My First Playlist</source>
        <translation>创建我的第一个播放列表</translation>
    </message>
    <message id="empty_playlist_message">
        <source>Start by creating your first playlist.
Enter the playlist name, username and password.</source>
        <translation>从创建您的第一个播放列表开始。
请输入播放列表名称、用户名和密码。</translation>
    </message>
    <message id="empty_playlist_title">
        <source>No Playlist Yet</source>
        <translation>暂无播放列表</translation>
    </message>
    <message id="epg_channel_id">
        <source>EPG Channel ID</source>
        <translation>EPG 频道 ID</translation>
    </message>
    <message id="episode_duration">
        <source>Episode Duration</source>
        <translation>单集时长</translation>
    </message>
    <message id="episodes">
        <source>Episodes</source>
        <translation>剧集</translation>
    </message>
    <message id="error_occurred">
        <source>An error occurred</source>
        <translation>发生错误</translation>
    </message>
    <message id="error_occurred_title">
        <source>Error Occurred</source>
        <translation>出错了</translation>
    </message>
    <message id="error_occurred_with_cause">
        <source>An error occurred: %1</source>
        <extracomment>%1: the error text</extracomment>
        <translation>发生错误：%1</translation>
    </message>
    <message id="error_with_cause">
        <source>Error: %1</source>
        <extracomment>%1: the error text</extracomment>
        <translation>错误：%1</translation>
    </message>
    <message id="expired">
        <source>Expired</source>
        <translation>已过期</translation>
    </message>
    <message id="favorite_not_found">
        <source>Favorite not found</source>
        <translation>未找到收藏</translation>
    </message>
    <message id="favorites">
        <source>Favorites</source>
        <translation>收藏</translation>
    </message>
    <message id="favorites_coming_soon">
        <source>The favorites list is coming soon</source>
        <translation>收藏列表即将推出</translation>
    </message>
    <message id="favorites_empty_message">
        <source>Your favorites will appear here</source>
        <translation>你的收藏将显示在这里</translation>
    </message>
    <message id="file_selection_error">
        <source>Error occurred while selecting file</source>
        <translation>选择文件时出错</translation>
    </message>
    <message id="format">
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message id="general_settings">
        <source>General Settings</source>
        <translation>常规设置</translation>
    </message>
    <message id="genre">
        <source>Genre</source>
        <translation>类型</translation>
    </message>
    <message id="go_to_playlists">
        <source>Go to playlists</source>
        <translation>前往播放列表</translation>
    </message>
    <message id="guide_grid_button">
        <source>Guide</source>
        <translation>节目单</translation>
    </message>
    <message id="guide_grid_no_information">
        <source>No programme information</source>
        <translation>无节目信息</translation>
    </message>
    <message id="guide_grid_now">
        <source>Now</source>
        <translation>现在</translation>
    </message>
    <message id="guide_grid_title">
        <source>Guide: %1</source>
        <translation>节目单：%1</translation>
    </message>
    <message id="guide_grid_today">
        <source>Today</source>
        <translation>今天</translation>
    </message>
    <message id="guide_grid_tomorrow">
        <source>Tomorrow</source>
        <translation>明天</translation>
    </message>
    <message id="guide_grid_yesterday">
        <source>Yesterday</source>
        <translation>昨天</translation>
    </message>
    <message id="guide_next">
        <source>Next</source>
        <translation>接下来</translation>
    </message>
    <message id="guide_none">
        <source>This playlist names no programme guide</source>
        <translation>此播放列表未提供节目指南</translation>
    </message>
    <message id="guide_now">
        <source>Now</source>
        <translation>正在播出</translation>
    </message>
    <message id="guide_retry">
        <source>Update the guide</source>
        <translation>更新节目指南</translation>
    </message>
    <message id="guide_update_failed">
        <source>The programme guide could not be updated: %1</source>
        <translation>无法更新节目指南：%1</translation>
    </message>
    <message id="guide_updating">
        <source>Updating the programme guide…</source>
        <translation>正在更新节目指南…</translation>
    </message>
    <message id="hide_category">
        <source>Hide categories</source>
        <translation>隐藏分类</translation>
    </message>
    <message id="history">
        <source>History</source>
        <translation>历史记录</translation>
    </message>
    <message id="history_empty_message">
        <source>Your watched videos will appear here</source>
        <translation>您观看过的视频将显示在这里</translation>
    </message>
    <message id="history_load_error">
        <source>Error loading watch history: %1</source>
        <extracomment>%1: the error text</extracomment>
        <translation>加载观看记录时出错：%1</translation>
    </message>
    <message id="image_loading">
        <source>Loading image...</source>
        <translation>正在加载图片...</translation>
    </message>
    <message id="image_not_found">
        <source>Image Not Found</source>
        <translation>未找到图片</translation>
    </message>
    <message id="info">
        <source>Info</source>
        <translation>信息</translation>
    </message>
    <message id="invalid_credentials">
        <source>Could not get a response from your IPTV provider, please check your information</source>
        <translation>无法从您的 IPTV 提供商获得响应，请检查您的信息</translation>
    </message>
    <message id="last_update">
        <source>Last Update</source>
        <translation>最后更新</translation>
    </message>
    <message id="live">
        <source>Live</source>
        <translation>直播</translation>
    </message>
    <message id="live_content">
        <source>LIVE</source>
        <translation>直播</translation>
    </message>
    <message id="live_stream_content_type">
        <source>Live Stream</source>
        <translation>直播</translation>
    </message>
    <message id="live_stream_not_found">
        <source>No live stream found</source>
        <translation>未找到直播</translation>
    </message>
    <message id="live_streams">
        <source>Live Streams</source>
        <translation>直播频道</translation>
    </message>
    <message id="loading">
        <source>Loading...</source>
        <translation>加载中...</translation>
    </message>
    <message id="loading_lists">
        <source>Loading Lists...</source>
        <translation>正在加载列表...</translation>
    </message>
    <message id="loading_m3u">
        <source>Loading M3U</source>
        <translation>正在加载 M3U</translation>
    </message>
    <message id="loading_playlists">
        <source>Loading Playlists...</source>
        <translation>正在加载播放列表...</translation>
    </message>
    <message id="m3u_choose_file">
        <source>Choose File</source>
        <translation>选择文件</translation>
    </message>
    <message id="m3u_description">
        <source>Add a playlist from a web address or from a file on this computer.</source>
        <translation>从网址或本机文件添加播放列表。</translation>
    </message>
    <message id="m3u_file_read_error">
        <source>Could not read the M3U file: %1</source>
        <extracomment>%1: the error text</extracomment>
        <translation>无法读取 M3U 文件：%1</translation>
    </message>
    <message id="m3u_http_error">
        <source>HTTP %1: the M3U address could not be reached</source>
        <extracomment>%1: the HTTP status code</extracomment>
        <translation>HTTP %1：无法访问 M3U 地址</translation>
    </message>
    <message id="m3u_no_entries">
        <source>The playlist has no entries</source>
        <translation>该播放列表没有任何条目</translation>
    </message>
    <message id="m3u_not_a_playlist">
        <source>This is not an M3U playlist: it has no #EXTM3U header and no stream address</source>
        <translation>这不是 M3U 播放列表：既没有 #EXTM3U 文件头，也没有任何流地址</translation>
    </message>
    <message id="m3u_playlist">
        <source>M3U Playlist</source>
        <translation>M3U 播放列表</translation>
    </message>
    <message id="m3u_source">
        <source>Address or File</source>
        <translation>地址或文件</translation>
    </message>
    <message id="m3u_source_invalid">
        <source>Enter an http(s) address or choose an existing file</source>
        <translation>请输入 http(s) 地址或选择已有文件</translation>
    </message>
    <message id="m3u_source_placeholder">
        <source>Web address or file path</source>
        <translation>网址或文件路径</translation>
    </message>
    <message id="m3u_source_required">
        <source>Enter an address or choose a file</source>
        <translation>请输入地址或选择文件</translation>
    </message>
    <message id="m3u_url_read_error">
        <source>Could not read the M3U address: %1</source>
        <extracomment>%1: the error text</extracomment>
        <translation>无法读取 M3U 地址：%1</translation>
    </message>
    <message id="mark_as_unwatched">
        <source>Mark as unwatched</source>
        <translation>标记为未看</translation>
    </message>
    <message id="mark_as_watched">
        <source>Mark as watched</source>
        <translation>标记为已看</translation>
    </message>
    <message id="maximum_connection">
        <source>Maximum Connection</source>
        <translation>最大连接数</translation>
    </message>
    <message id="media_content">
        <source>MEDIA</source>
        <translation>媒体</translation>
    </message>
    <message id="minutes">
        <source>min</source>
        <translation>分钟</translation>
    </message>
    <message id="movie_content">
        <source>MOVIE</source>
        <translation>电影</translation>
    </message>
    <message id="movie_content_type">
        <source>Movie</source>
        <translation>电影</translation>
    </message>
    <message id="movie_not_found">
        <source>No movie found</source>
        <translation>未找到电影</translation>
    </message>
    <message id="movies">
        <source>Movies</source>
        <translation>电影</translation>
    </message>
    <message id="my_playlists">
        <source>My Playlists</source>
        <translation>我的播放列表</translation>
    </message>
    <message id="name">
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message id="new_ep">
        <source>New</source>
        <translation>新</translation>
    </message>
    <message id="no_active_playlist">
        <source>No active playlist found</source>
        <translation>未找到当前播放列表</translation>
    </message>
    <message id="no_connection">
        <source>No Connection</source>
        <translation>未连接</translation>
    </message>
    <message id="no_tracks_available">
        <source>No tracks available</source>
        <translation>没有可用的轨道</translation>
    </message>
    <message id="not_found_in_category">
        <source>No content found in this category</source>
        <translation>此分类中没有内容</translation>
    </message>
    <message id="online">
        <source>Online</source>
        <translation>网络已连接</translation>
    </message>
    <message id="password">
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message id="password_min_3">
        <source>Password should at least 3 character</source>
        <translation>密码至少需要 3 个字符</translation>
    </message>
    <message id="password_placeholder">
        <source>Enter your password</source>
        <translation>请输入密码</translation>
    </message>
    <message id="password_required">
        <source>Password is required</source>
        <translation>密码为必填项</translation>
    </message>
    <message id="playback_error">
        <source>Error playing the video: %1</source>
        <extracomment>%1: the error text</extracomment>
        <translation>播放视频时出错：%1</translation>
    </message>
    <message id="player_settings">
        <source>Player Settings</source>
        <translation>播放器设置</translation>
    </message>
    <message id="playlist_delete_confirmation_title">
        <source>Delete Playlist</source>
        <translation>删除播放列表</translation>
    </message>
    <message id="playlist_information">
        <source>Playlist Information</source>
        <translation>播放列表信息</translation>
    </message>
    <message id="playlist_list">
        <source>Playlist List</source>
        <translation>播放列表</translation>
    </message>
    <message id="playlist_name">
        <source>Playlist Name</source>
        <translation>播放列表名称</translation>
    </message>
    <message id="playlist_name_exists">
        <source>A playlist with this name already exists</source>
        <translation>已存在同名播放列表</translation>
    </message>
    <message id="playlist_name_min_2">
        <source>Playlist should at least 2 character</source>
        <translation>播放列表名称至少需要 2 个字符</translation>
    </message>
    <message id="playlist_name_placeholder">
        <source>Name for your playlist</source>
        <translation>为您的播放列表命名</translation>
    </message>
    <message id="playlist_name_required">
        <source>Playlist name is required</source>
        <translation>播放列表名称为必填项</translation>
    </message>
    <message id="playlist_name_too_short">
        <source>Playlist name must be at least 2 characters</source>
        <translation>播放列表名称至少需要 2 个字符</translation>
    </message>
    <message id="playlists_load_error">
        <source>Could not load playlists: %1</source>
        <extracomment>%1: the error text</extracomment>
        <translation>无法加载播放列表：%1</translation>
    </message>
    <message id="plot">
        <source>Plot</source>
        <translation>剧情</translation>
    </message>
    <message id="preparing_categories">
        <source>Preparing categories</source>
        <translation>正在准备分类</translation>
    </message>
    <message id="preparing_live_streams">
        <source>Loading live channels</source>
        <translation>正在加载直播频道</translation>
    </message>
    <message id="preparing_live_streams_exception_1">
        <source>Could not get live channels</source>
        <translation>无法获取直播频道</translation>
    </message>
    <message id="preparing_movies">
        <source>Opening movie library</source>
        <translation>正在打开电影库</translation>
    </message>
    <message id="preparing_movies_exception_1">
        <source>Could not get movies</source>
        <translation>无法获取电影</translation>
    </message>
    <message id="preparing_series">
        <source>Preparing series library</source>
        <translation>正在准备剧集库</translation>
    </message>
    <message id="preparing_series_exception_1">
        <source>Could not get series</source>
        <translation>无法获取剧集</translation>
    </message>
    <message id="preparing_user_info_exception_1">
        <source>Could not get user information</source>
        <translation>无法获取用户信息</translation>
    </message>
    <message id="rating">
        <source>Rating</source>
        <translation>评分</translation>
    </message>
    <message id="refresh">
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message id="refresh_contents">
        <source>Refresh Content</source>
        <translation>刷新内容</translation>
    </message>
    <message id="release_date">
        <source>Release Date</source>
        <translation>上映日期</translation>
    </message>
    <message id="remaining_day_title">
        <source>Time Remaining</source>
        <translation>剩余时间</translation>
    </message>
    <message id="remove">
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message id="remove_from_favorites">
        <source>Remove from favorites</source>
        <translation>从收藏中移除</translation>
    </message>
    <message id="remove_from_history">
        <source>Remove from History</source>
        <translation>从历史记录中移除</translation>
    </message>
    <message id="remove_from_history_confirmation">
        <source>Are you sure you want to remove this item from watch history?</source>
        <translation>确定要从观看历史中移除此项吗？</translation>
    </message>
    <message id="removed_from_favorites">
        <source>Removed from favorites</source>
        <translation>已从收藏中移除</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message id="search_live_stream">
        <source>Search live stream</source>
        <translation>搜索直播</translation>
    </message>
    <message id="search_movie">
        <source>Search movie</source>
        <translation>搜索电影</translation>
    </message>
    <message id="search_series">
        <source>Search series</source>
        <translation>搜索剧集</translation>
    </message>
    <message id="season">
        <source>Seasons</source>
        <translation>季</translation>
    </message>
    <message id="see_all">
        <source>View All</source>
        <translation>查看全部</translation>
    </message>
    <message id="see_all_favorites">
        <source>See All</source>
        <translation>全部</translation>
    </message>
    <message id="seek_gesture">
        <source>Seek Gesture</source>
        <translation>快进手势</translation>
    </message>
    <message id="seek_gesture_description">
        <source>Seek by swiping horizontally</source>
        <translation>左右滑动以快进或快退</translation>
    </message>
    <message id="seek_on_double_tap">
        <source>Seek on Double Tap</source>
        <translation>双击快进</translation>
    </message>
    <message id="seek_on_double_tap_description">
        <source>Seek forward/backward by double tapping</source>
        <translation>双击以快进/快退</translation>
    </message>
    <message id="select_all">
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message id="select_channel">
        <source>Select Channel</source>
        <translation>选择频道</translation>
    </message>
    <message id="series_content">
        <source>SERIES</source>
        <translation>剧集</translation>
    </message>
    <message id="series_content_type">
        <source>Series</source>
        <translation>剧集</translation>
    </message>
    <message id="series_id">
        <source>Series ID</source>
        <translation>剧集 ID</translation>
    </message>
    <message id="series_not_found">
        <source>No series found</source>
        <translation>未找到剧集</translation>
    </message>
    <message id="series_plural">
        <source>Series</source>
        <translation>剧集</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message id="slogan">
        <source>Plataforma exclusiva de Orvina</source>
        <translation>Plataforma exclusiva de Orvina</translation>
    </message>
    <message id="speed_up_on_long_press">
        <source>Speed Up on Long Press</source>
        <translation>长按加速</translation>
    </message>
    <message id="speed_up_on_long_press_description">
        <source>Speed up playback when long pressing</source>
        <translation>长按时加速播放</translation>
    </message>
    <message id="start_watching">
        <source>Start Watching</source>
        <translation>开始观看</translation>
    </message>
    <message id="submit_create_playlist">
        <source>Save Playlist</source>
        <translation>保存播放列表</translation>
    </message>
    <message id="submitting">
        <source>Saving...</source>
        <translation>正在保存...</translation>
    </message>
    <message id="subscription_details">
        <source>Subscription Details</source>
        <translation>订阅详情</translation>
    </message>
    <message id="subtitle_track">
        <source>Subtitle Track</source>
        <translation>字幕轨道</translation>
    </message>
    <message id="timeshift_off">
        <source>Off</source>
        <translation>关闭</translation>
    </message>
    <message id="timeshift_window">
        <source>Pause and rewind live TV</source>
        <translation>暂停和回看直播</translation>
    </message>
    <message id="timeshift_window_description">
        <source>How much of a live channel is kept in memory while it plays, to pause it and go back</source>
        <translation>播放直播频道时在内存中保留的时长，用于暂停和回看</translation>
    </message>
    <message id="today">
        <source>Today</source>
        <translation>今天</translation>
    </message>
    <message id="trailer">
        <source>Trailer</source>
        <translation>预告片</translation>
    </message>
    <message id="try_again">
        <source>Try Again</source>
        <translation>重试</translation>
    </message>
    <message id="unknown_channel">
        <source>Unknown Channel</source>
        <translation>未知频道</translation>
    </message>
    <message id="url_copied_to_clipboard">
        <source>URL copied to clipboard</source>
        <translation>网址已复制到剪贴板</translation>
    </message>
    <message id="url_invalid">
        <source>Enter a valid URL</source>
        <translation>请输入有效的 URL</translation>
    </message>
    <message id="url_required">
        <source>URL is required</source>
        <translation>URL 为必填项</translation>
    </message>
    <message id="username">
        <source>Username</source>
        <translation>用户名</translation>
    </message>
    <message id="username_min_3">
        <source>Username should at least 3 character</source>
        <translation>用户名至少需要 3 个字符</translation>
    </message>
    <message id="username_placeholder">
        <source>Enter your username</source>
        <translation>请输入用户名</translation>
    </message>
    <message id="username_required">
        <source>Username is required</source>
        <translation>用户名为必填项</translation>
    </message>
    <message id="variant_count_format">
        <source>%1 variants</source>
        <extracomment>%1: how many variants (other sources) of one channel the list holds (integer)</extracomment>
        <translation>%1 条线路</translation>
    </message>
    <message id="variant_number_format">
        <source>Variant %1</source>
        <extracomment>%1: the place of a variant (source) of a channel among its variants, from 1 (integer)</extracomment>
        <translation>线路 %1</translation>
    </message>
    <message id="variants">
        <source>Variants</source>
        <extracomment>Heading of a channel's variants: the same channel from other sources of the list</extracomment>
        <translation>线路</translation>
    </message>
    <message id="video_info">
        <source>Video Information</source>
        <translation>视频信息</translation>
    </message>
    <message id="video_info_not_found">
        <source>Video information not found</source>
        <translation>未找到视频信息</translation>
    </message>
    <message id="video_track">
        <source>Video Track</source>
        <translation>视频轨道</translation>
    </message>
    <message id="volume_gesture">
        <source>Volume Gesture</source>
        <translation>音量手势</translation>
    </message>
    <message id="volume_gesture_description">
        <source>Control volume by swiping vertically on the right side</source>
        <translation>在右侧上下滑动以调节音量</translation>
    </message>
    <message id="watched">
        <source>Watched</source>
        <translation>已看</translation>
    </message>
    <message id="xtream_account">
        <source>Xtream Account</source>
        <translation>Xtream 账户</translation>
    </message>
    <message id="xtream_code_description">
        <source>Use your Orvina account credentials to sign in.</source>
        <translation>请使用您的 Orvina 账户凭据登录。</translation>
    </message>
    <message id="yesterday">
        <source>Yesterday</source>
        <translation>昨天</translation>
    </message>
    <message id="movies_navigation">
        <source>Movies</source>
        <extracomment>Label of the films entry in the Xtream home navigation (short).</extracomment>
        <translation>电影</translation>
    </message>
    <message id="back_to_playlists">
        <source>Back to Playlists</source>
        <extracomment>Button of the catalogue loading failure panel that returns to the playlist list.</extracomment>
        <translation>返回播放列表</translation>
    </message>
    <message id="seasons_title">
        <source>Seasons</source>
        <extracomment>Title of the channel selector while it lists the seasons of a series.</extracomment>
        <translation>季</translation>
    </message>
    <message id="channel_count_format">
        <source>%1 channels</source>
        <extracomment>%1: the number of channels (integer)</extracomment>
        <translation>%1 个频道</translation>
    </message>
    <message id="episode_count_format">
        <source>%1 episodes</source>
        <extracomment>%1: the number of episodes (integer)</extracomment>
        <translation>%1 集</translation>
    </message>
    <message id="episode_count">
        <source>%1 Episodes</source>
        <extracomment>%1: the number of episodes (text)</extracomment>
        <translation>%1 集</translation>
    </message>
    <message id="episodes_watched">
        <source>%1 of %2 watched</source>
        <extracomment>%1: the episodes of the season marked watched, %2: all episodes of the season (integers)</extracomment>
        <translation>已看 %1 集，共 %2 集</translation>
    </message>
    <message id="iptv_channels_count">
        <source>IPTV Channels (%1)</source>
        <extracomment>%1: the number of channels (integer)</extracomment>
        <translation>IPTV 频道（%1）</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message id="language_system">
        <source>System</source>
        <translation>跟随系统</translation>
    </message>
    <message id="last_playlist_open_failed">
        <source>The last playlist could not be opened.</source>
        <translation>无法打开上次的播放列表。</translation>
    </message>
    <message id="season_number_format">
        <source>Season %1</source>
        <extracomment>%1: the season number (integer)</extracomment>
        <translation>第 %1 季</translation>
    </message>
    <message id="season_number">
        <source>%1. Season</source>
        <extracomment>%1: the season number (text)</extracomment>
        <translation>第 %1 季</translation>
    </message>
    <message id="continue_watching_label">
        <source>Continue: S %1 Episode %2</source>
        <extracomment>%1: the season (text), %2: the episode (text)</extracomment>
        <translation>继续观看：第 %1 季 第 %2 集</translation>
    </message>
    <message id="duration">
        <source>Duration: %1</source>
        <extracomment>%1: the duration (text)</extracomment>
        <translation>时长：%1</translation>
    </message>
    <message id="remaining_day">
        <source>%1 Days</source>
        <extracomment>%1: the number of days (text)</extracomment>
        <translation>%1 天</translation>
    </message>
    <message id="subscription_remaining_day">
        <source>Subscription: %1</source>
        <extracomment>%1: the remaining time (text)</extracomment>
        <translation>订阅：%1</translation>
    </message>
    <message id="playlist_deleted">
        <source>%1 deleted</source>
        <extracomment>%1: the playlist name</extracomment>
        <translation>已删除“%1”</translation>
    </message>
    <message id="playlist_delete_confirmation_message">
        <source>Are you sure you want to delete the playlist '%1'?
This action cannot be undone.</source>
        <extracomment>%1: the playlist name</extracomment>
        <translation>确定要删除播放列表“%1”吗？
此操作无法撤销。</translation>
    </message>
    <message id="preparing_categories_exception">
        <source>Could not load categories: %1</source>
        <extracomment>%1: the error text</extracomment>
        <translation>无法加载分类：%1</translation>
    </message>
    <message id="preparing_user_info_exception_2">
        <source>Error loading user information: %1</source>
        <extracomment>%1: the error text</extracomment>
        <translation>加载用户信息时出错：%1</translation>
    </message>
    <message id="preparing_live_streams_exception_2">
        <source>Error loading live channels: %1</source>
        <extracomment>%1: the error text</extracomment>
        <translation>加载直播频道时出错：%1</translation>
    </message>
    <message id="preparing_movies_exception_2">
        <source>Error loading movies: %1</source>
        <extracomment>%1: the error text</extracomment>
        <translation>加载电影时出错：%1</translation>
    </message>
    <message id="preparing_series_exception_2">
        <source>Error loading series: %1</source>
        <extracomment>%1: the error text</extracomment>
        <translation>加载剧集时出错：%1</translation>
    </message>
    <message id="player_error_unreachable">
        <source>The provider could not be reached.</source>
        <translation>无法连接到提供商。</translation>
    </message>
    <message id="player_error_refused">
        <source>The provider refused this stream.</source>
        <translation>提供商拒绝了此串流。</translation>
    </message>
    <message id="player_error_unsupported">
        <source>This stream's format is not supported.</source>
        <translation>不支持此串流的格式。</translation>
    </message>
    <message id="player_error_interrupted">
        <source>The stream was interrupted.</source>
        <translation>串流已中断。</translation>
    </message>
    <message id="player_reconnecting">
        <source>Reconnecting...</source>
        <translation>正在重新连接...</translation>
    </message>
    <message id="player_provider_retrying">
        <source>The provider did not answer. Trying again...</source>
        <translation>提供商没有响应。正在重试...</translation>
    </message>
    <message id="player_attempt">
        <source>Attempt %1</source>
        <translation>第 %1 次尝试</translation>
    </message>
    <message id="player_back_to_live">
        <source>Back to live</source>
        <translation>返回直播</translation>
    </message>
    <message id="player_variant_playing">
        <source>Now playing %1</source>
        <translation>正在播放 %1</translation>
    </message>
    <message id="player_next_episode_in">
        <source>Next episode in %1 s</source>
        <translation>%1 秒后播放下一集</translation>
    </message>
    <message id="player_next_film_in">
        <source>Next film in %1 s</source>
        <translation>%1 秒后播放下一部电影</translation>
    </message>
    <message id="player_play_now">
        <source>Play now</source>
        <translation>立即播放</translation>
    </message>
    <message id="autoplay_next">
        <source>Play the next item automatically</source>
        <translation>自动播放下一个</translation>
    </message>
    <message id="autoplay_next_description">
        <source>What starts by itself when an episode or a film ends</source>
        <translation>剧集或电影结束时自动开始的内容</translation>
    </message>
    <message id="autoplay_next_episodes">
        <source>Episodes</source>
        <translation>剧集</translation>
    </message>
    <message id="autoplay_next_all">
        <source>Episodes and films</source>
        <translation>剧集和电影</translation>
    </message>
    <message id="autoplay_next_off">
        <source>Off</source>
        <translation>关闭</translation>
    </message>
    <message id="catchup_no_archive">
        <source>This channel keeps no archive of past programmes.</source>
        <translation>此频道不保存以往节目的回看存档。</translation>
    </message>
    <message id="catchup_outside_window">
        <source>This programme is no longer in the channel's archive.</source>
        <translation>此节目已不在频道的回看存档中。</translation>
    </message>
    <message id="catchup_failed">
        <source>The recording of this programme could not be opened. Back to live.</source>
        <translation>无法打开此节目的录像，已返回直播。</translation>
    </message>
    <message id="catchup_available">
        <source>In the archive: Enter to play</source>
        <translation>可回看：按 Enter 播放</translation>
    </message>
    <message id="catchup_watch_from_start">
        <source>Watch from the start</source>
        <translation>从头观看</translation>
    </message>
</context>
</TS>
