<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name></name>
    <message id="about">
        <source>About</source>
        <translation>حول التطبيق</translation>
    </message>
    <message id="active_connection">
        <source>Active Connection</source>
        <translation>الاتصالات النشطة</translation>
    </message>
    <message id="add_to_favorites">
        <source>Add to favorites</source>
        <translation>إضافة إلى المفضلة</translation>
    </message>
    <message id="added_to_favorites">
        <source>Added to favorites</source>
        <translation>تمت الإضافة إلى المفضلة</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>الكل</translation>
    </message>
    <message id="all_datas_are_stored_in_device">
        <source>All data is securely stored on your device</source>
        <translation>جميع البيانات مخزّنة بأمان على جهازك</translation>
    </message>
    <message id="already_in_favorites">
        <source>This item is already in favorites</source>
        <translation>هذا المحتوى موجود بالفعل في المفضلة</translation>
    </message>
    <message id="password_kept_in_database">
        <source>No system keyring answered, so the password is kept in the app's own database on this device.</source>
        <extracomment>Line of the Xtream playlist form when no system keyring can keep the password.</extracomment>
        <translation>لم تستجب أي سلسلة مفاتيح للنظام، لذلك تُحفظ كلمة المرور في قاعدة بيانات التطبيق نفسه على هذا الجهاز.</translation>
    </message>
    <message id="app_version">
        <source>App Version</source>
        <translation>إصدار التطبيق</translation>
    </message>
    <message id="audio_track">
        <source>Audio Track</source>
        <translation>المسار الصوتي</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
    <message id="brightness_gesture">
        <source>Brightness Gesture</source>
        <translation>إيماءة السطوع</translation>
    </message>
    <message id="brightness_gesture_description">
        <source>Control brightness by swiping vertically on the left side</source>
        <translation>تحكّم في السطوع بالسحب عموديًا على الجانب الأيسر</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message id="cast">
        <source>Cast</source>
        <translation>طاقم التمثيل</translation>
    </message>
    <message id="categories">
        <source>Categories</source>
        <translation>الفئات</translation>
    </message>
    <message id="category">
        <source>Category</source>
        <translation>الفئة</translation>
    </message>
    <message id="category_id">
        <source>Category ID</source>
        <translation>معرّف الفئة</translation>
    </message>
    <message id="clear_all">
        <source>Clear All</source>
        <translation>مسح الكل</translation>
    </message>
    <message id="clear_all_confirmation_message">
        <source>Are you sure want to delete all history?</source>
        <translation>هل أنت متأكد من أنك تريد حذف السجل بالكامل؟</translation>
    </message>
    <message id="connected">
        <source>Connected</source>
        <translation>متصل</translation>
    </message>
    <message id="connecting">
        <source>Connecting</source>
        <translation>جارٍ الاتصال</translation>
    </message>
    <message id="content_live_load_error">
        <source>Error loading live channels: %1</source>
        <extracomment>%1: the error text</extracomment>
        <translation>خطأ أثناء تحميل القنوات المباشرة: %1</translation>
    </message>
    <message id="content_load_error">
        <source>Error loading content: %1</source>
        <extracomment>%1: the error text</extracomment>
        <translation>خطأ أثناء تحميل المحتوى: %1</translation>
    </message>
    <message id="content_movies_load_error">
        <source>Error loading movies: %1</source>
        <extracomment>%1: the error text</extracomment>
        <translation>خطأ أثناء تحميل الأفلام: %1</translation>
    </message>
    <message id="content_series_load_error">
        <source>Error loading series: %1</source>
        <extracomment>%1: the error text</extracomment>
        <translation>خطأ أثناء تحميل المسلسلات: %1</translation>
    </message>
    <message id="content_type">
        <source>Content Type</source>
        <translation>نوع المحتوى</translation>
    </message>
    <message id="continue_on_background">
        <source>Continue Playing in Background</source>
        <translation>متابعة التشغيل في الخلفية</translation>
    </message>
    <message id="continue_on_background_description">
        <source>Keep playing even when app is in the background</source>
        <translation>مواصلة التشغيل حتى عندما يكون التطبيق في الخلفية</translation>
    </message>
    <message id="continue_watching">
        <source>Continue Watching</source>
        <translation>متابعة المشاهدة</translation>
    </message>
    <message id="copied_to_clipboard">
        <source>Copied to clipboard</source>
        <translation>تم النسخ إلى الحافظة</translation>
    </message>
    <message id="create_new_playlist">
        <source>Create New Playlist</source>
        <translation>إنشاء قائمة تشغيل جديدة</translation>
    </message>
    <message id="creation_date">
        <source>Added Date</source>
        <translation>تاريخ الإضافة</translation>
    </message>
    <message id="day">
        <source>Day</source>
        <translation>يوم</translation>
    </message>
    <message id="days_ago">
        <source>%1 days ago</source>
        <extracomment>%1: whole days elapsed</extracomment>
        <translation>منذ %1 أيام</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message id="description">
        <source>Description</source>
        <translation>الوصف</translation>
    </message>
    <message id="deselect_all">
        <source>Deselect All</source>
        <translation>إلغاء تحديد الكل</translation>
    </message>
    <message id="director">
        <source>Director</source>
        <translation>المخرج</translation>
    </message>
    <message id="empty_playlist_button">
        <source>Create My First Playlist</source>
        <translation>إنشاء قائمة التشغيل الأولى</translation>
    </message>
    <message id="empty_playlist_message">
        <source>Start by creating your first playlist.
Enter the playlist name, username and password.</source>
        <translation>ابدأ بإنشاء قائمة التشغيل الأولى.
أدخل اسم قائمة التشغيل واسم المستخدم وكلمة المرور.</translation>
    </message>
    <message id="empty_playlist_title">
        <source>No Playlist Yet</source>
        <translation>لا توجد قوائم تشغيل بعد</translation>
    </message>
    <message id="epg_channel_id">
        <source>EPG Channel ID</source>
        <translation>معرّف قناة EPG</translation>
    </message>
    <message id="episode_duration">
        <source>Episode Duration</source>
        <translation>مدة الحلقة</translation>
    </message>
    <message id="episodes">
        <source>Episodes</source>
        <translation>الحلقات</translation>
    </message>
    <message id="error_occurred">
        <source>An error occurred</source>
        <translation>حدث خطأ</translation>
    </message>
    <message id="error_occurred_title">
        <source>Error Occurred</source>
        <translation>خطأ</translation>
    </message>
    <message id="error_occurred_with_cause">
        <source>An error occurred: %1</source>
        <extracomment>%1: the error text</extracomment>
        <translation>حدث خطأ: %1</translation>
    </message>
    <message id="error_with_cause">
        <source>Error: %1</source>
        <extracomment>%1: the error text</extracomment>
        <translation>خطأ: %1</translation>
    </message>
    <message id="expired">
        <source>Expired</source>
        <translation>منتهي الصلاحية</translation>
    </message>
    <message id="favorite_not_found">
        <source>Favorite not found</source>
        <translation>لم يتم العثور على العنصر المفضل</translation>
    </message>
    <message id="favorites">
        <source>Favorites</source>
        <translation>المفضلة</translation>
    </message>
    <message id="favorites_coming_soon">
        <source>The favorites list is coming soon</source>
        <translation>قائمة المفضلة قادمة قريبًا</translation>
    </message>
    <message id="favorites_empty_message">
        <source>Your favorites will appear here</source>
        <translation>ستظهر مفضلاتك هنا</translation>
    </message>
    <message id="file_selection_error">
        <source>Error occurred while selecting file</source>
        <translation>حدث خطأ أثناء اختيار الملف</translation>
    </message>
    <message id="format">
        <source>Format</source>
        <translation>الصيغة</translation>
    </message>
    <message id="general_settings">
        <source>General Settings</source>
        <translation>الإعدادات العامة</translation>
    </message>
    <message id="genre">
        <source>Genre</source>
        <translation>النوع</translation>
    </message>
    <message id="go_to_playlists">
        <source>Go to playlists</source>
        <translation>الانتقال إلى قوائم التشغيل</translation>
    </message>
    <message id="guide_grid_button">
        <source>Guide</source>
        <translation>الدليل</translation>
    </message>
    <message id="guide_grid_no_information">
        <source>No programme information</source>
        <translation>لا توجد معلومات عن البرامج</translation>
    </message>
    <message id="guide_grid_now">
        <source>Now</source>
        <translation>الآن</translation>
    </message>
    <message id="guide_grid_title">
        <source>Guide: %1</source>
        <translation>الدليل: %1</translation>
    </message>
    <message id="guide_grid_today">
        <source>Today</source>
        <translation>اليوم</translation>
    </message>
    <message id="guide_grid_tomorrow">
        <source>Tomorrow</source>
        <translation>غدًا</translation>
    </message>
    <message id="guide_grid_yesterday">
        <source>Yesterday</source>
        <translation>أمس</translation>
    </message>
    <message id="guide_next">
        <source>Next</source>
        <translation>التالي</translation>
    </message>
    <message id="guide_none">
        <source>This playlist names no programme guide</source>
        <translation>لا تذكر قائمة التشغيل هذه أي دليل برامج</translation>
    </message>
    <message id="guide_now">
        <source>Now</source>
        <translation>الآن</translation>
    </message>
    <message id="guide_retry">
        <source>Update the guide</source>
        <translation>تحديث الدليل</translation>
    </message>
    <message id="guide_update_failed">
        <source>The programme guide could not be updated: %1</source>
        <translation>تعذّر تحديث دليل البرامج: %1</translation>
    </message>
    <message id="guide_updating">
        <source>Updating the programme guide…</source>
        <translation>جارٍ تحديث دليل البرامج…</translation>
    </message>
    <message id="hide_category">
        <source>Hide categories</source>
        <translation>إخفاء الفئات</translation>
    </message>
    <message id="history">
        <source>History</source>
        <translation>السجل</translation>
    </message>
    <message id="history_empty_message">
        <source>Your watched videos will appear here</source>
        <translation>ستظهر هنا مقاطع الفيديو التي شاهدتها</translation>
    </message>
    <message id="history_load_error">
        <source>Error loading watch history: %1</source>
        <extracomment>%1: the error text</extracomment>
        <translation>خطأ أثناء تحميل سجل المشاهدة: %1</translation>
    </message>
    <message id="image_loading">
        <source>Loading image...</source>
        <translation>جارٍ تحميل الصورة...</translation>
    </message>
    <message id="image_not_found">
        <source>Image Not Found</source>
        <translation>لم يتم العثور على الصورة</translation>
    </message>
    <message id="info">
        <source>Info</source>
        <translation>معلومات</translation>
    </message>
    <message id="invalid_credentials">
        <source>Could not get a response from your IPTV provider, please check your information</source>
        <translation>تعذّر الحصول على رد من مزوّد IPTV، يُرجى التحقق من بياناتك</translation>
    </message>
    <message id="last_update">
        <source>Last Update</source>
        <translation>آخر تحديث</translation>
    </message>
    <message id="live">
        <source>Live</source>
        <translation>مباشر</translation>
    </message>
    <message id="live_content">
        <source>LIVE</source>
        <translation>مباشر</translation>
    </message>
    <message id="live_stream_content_type">
        <source>Live Stream</source>
        <translation>بث مباشر</translation>
    </message>
    <message id="live_stream_not_found">
        <source>No live stream found</source>
        <translation>لم يتم العثور على بث مباشر</translation>
    </message>
    <message id="live_streams">
        <source>Live Streams</source>
        <translation>البث المباشر</translation>
    </message>
    <message id="loading">
        <source>Loading...</source>
        <translation>جارٍ التحميل...</translation>
    </message>
    <message id="loading_lists">
        <source>Loading Lists...</source>
        <translation>جارٍ تحميل القوائم...</translation>
    </message>
    <message id="loading_m3u">
        <source>Loading M3U</source>
        <translation>جارٍ تحميل M3U</translation>
    </message>
    <message id="loading_playlists">
        <source>Loading Playlists...</source>
        <translation>جارٍ تحميل قوائم التشغيل...</translation>
    </message>
    <message id="m3u_choose_file">
        <source>Choose File</source>
        <translation>اختيار ملف</translation>
    </message>
    <message id="m3u_description">
        <source>Add a playlist from a web address or from a file on this computer.</source>
        <translation>أضف قائمة تشغيل من عنوان ويب أو من ملف على هذا الكمبيوتر.</translation>
    </message>
    <message id="m3u_file_read_error">
        <source>Could not read the M3U file: %1</source>
        <extracomment>%1: the error text</extracomment>
        <translation>تعذّرت قراءة ملف M3U: %1</translation>
    </message>
    <message id="m3u_http_error">
        <source>HTTP %1: the M3U address could not be reached</source>
        <extracomment>%1: the HTTP status code</extracomment>
        <translation>HTTP %1: تعذّر الوصول إلى عنوان M3U</translation>
    </message>
    <message id="m3u_no_entries">
        <source>The playlist has no entries</source>
        <translation>لا تحتوي قائمة التشغيل على أي عناصر</translation>
    </message>
    <message id="m3u_not_a_playlist">
        <source>This is not an M3U playlist: it has no #EXTM3U header and no stream address</source>
        <translation>هذه ليست قائمة تشغيل M3U: لا تحتوي على ترويسة #EXTM3U ولا على أي عنوان بث</translation>
    </message>
    <message id="m3u_playlist">
        <source>M3U Playlist</source>
        <translation>قائمة تشغيل M3U</translation>
    </message>
    <message id="m3u_source">
        <source>Address or File</source>
        <translation>العنوان أو الملف</translation>
    </message>
    <message id="m3u_source_invalid">
        <source>Enter an http(s) address or choose an existing file</source>
        <translation>أدخل عنوان http(s) أو اختر ملفًا موجودًا</translation>
    </message>
    <message id="m3u_source_placeholder">
        <source>Web address or file path</source>
        <translation>عنوان ويب أو مسار ملف</translation>
    </message>
    <message id="m3u_source_required">
        <source>Enter an address or choose a file</source>
        <translation>أدخل عنوانًا أو اختر ملفًا</translation>
    </message>
    <message id="m3u_url_read_error">
        <source>Could not read the M3U address: %1</source>
        <extracomment>%1: the error text</extracomment>
        <translation>تعذّرت قراءة عنوان M3U: %1</translation>
    </message>
    <message id="mark_as_unwatched">
        <source>Mark as unwatched</source>
        <translation>إزالة علامة المشاهدة</translation>
    </message>
    <message id="mark_as_watched">
        <source>Mark as watched</source>
        <translation>وضع علامة كمُشاهَد</translation>
    </message>
    <message id="maximum_connection">
        <source>Maximum Connection</source>
        <translation>الحد الأقصى للاتصالات</translation>
    </message>
    <message id="media_content">
        <source>MEDIA</source>
        <translation>وسائط</translation>
    </message>
    <message id="minutes">
        <source>min</source>
        <translation>دقيقة</translation>
    </message>
    <message id="movie_content">
        <source>MOVIE</source>
        <translation>فيلم</translation>
    </message>
    <message id="movie_content_type">
        <source>Movie</source>
        <translation>فيلم</translation>
    </message>
    <message id="movie_not_found">
        <source>No movie found</source>
        <translation>لم يتم العثور على أي فيلم</translation>
    </message>
    <message id="movies">
        <source>Movies</source>
        <translation>الأفلام</translation>
    </message>
    <message id="my_playlists">
        <source>My Playlists</source>
        <translation>قوائم التشغيل الخاصة بي</translation>
    </message>
    <message id="name">
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message id="new_ep">
        <source>New</source>
        <translation>جديد</translation>
    </message>
    <message id="no_active_playlist">
        <source>No active playlist found</source>
        <translation>لم يتم العثور على قائمة تشغيل نشطة</translation>
    </message>
    <message id="no_connection">
        <source>No Connection</source>
        <translation>لا يوجد اتصال</translation>
    </message>
    <message id="no_tracks_available">
        <source>No tracks available</source>
        <translation>لا توجد مسارات متاحة</translation>
    </message>
    <message id="not_found_in_category">
        <source>No content found in this category</source>
        <translation>لا يوجد محتوى في هذه الفئة</translation>
    </message>
    <message id="online">
        <source>Online</source>
        <translation>متصل</translation>
    </message>
    <message id="password">
        <source>Password</source>
        <translation>كلمة المرور</translation>
    </message>
    <message id="password_min_3">
        <source>Password should at least 3 character</source>
        <translation>يجب أن تتكون كلمة المرور من 3 أحرف على الأقل</translation>
    </message>
    <message id="password_placeholder">
        <source>Enter your password</source>
        <translation>أدخل كلمة المرور</translation>
    </message>
    <message id="password_required">
        <source>Password is required</source>
        <translation>كلمة المرور مطلوبة</translation>
    </message>
    <message id="playback_error">
        <source>Error playing the video: %1</source>
        <extracomment>%1: the error text</extracomment>
        <translation>خطأ أثناء تشغيل الفيديو: %1</translation>
    </message>
    <message id="player_settings">
        <source>Player Settings</source>
        <translation>إعدادات المشغّل</translation>
    </message>
    <message id="playlist_delete_confirmation_title">
        <source>Delete Playlist</source>
        <translation>حذف قائمة التشغيل</translation>
    </message>
    <message id="playlist_information">
        <source>Playlist Information</source>
        <translation>معلومات قائمة التشغيل</translation>
    </message>
    <message id="playlist_list">
        <source>Playlist List</source>
        <translation>قوائم التشغيل</translation>
    </message>
    <message id="playlist_name">
        <source>Playlist Name</source>
        <translation>اسم قائمة التشغيل</translation>
    </message>
    <message id="playlist_name_exists">
        <source>A playlist with this name already exists</source>
        <translation>توجد قائمة تشغيل بهذا الاسم بالفعل</translation>
    </message>
    <message id="playlist_name_min_2">
        <source>Playlist should at least 2 character</source>
        <translation>يجب أن يتكون اسم قائمة التشغيل من حرفين على الأقل</translation>
    </message>
    <message id="playlist_name_placeholder">
        <source>Name for your playlist</source>
        <translation>اسم لقائمة التشغيل</translation>
    </message>
    <message id="playlist_name_required">
        <source>Playlist name is required</source>
        <translation>اسم قائمة التشغيل مطلوب</translation>
    </message>
    <message id="playlist_name_too_short">
        <source>Playlist name must be at least 2 characters</source>
        <translation>يجب أن يتكون اسم قائمة التشغيل من حرفين على الأقل</translation>
    </message>
    <message id="playlists_load_error">
        <source>Could not load playlists: %1</source>
        <extracomment>%1: the error text</extracomment>
        <translation>تعذّر تحميل قوائم التشغيل: %1</translation>
    </message>
    <message id="plot">
        <source>Plot</source>
        <translation>القصة</translation>
    </message>
    <message id="preparing_categories">
        <source>Preparing categories</source>
        <translation>جارٍ تجهيز الفئات</translation>
    </message>
    <message id="preparing_live_streams">
        <source>Loading live channels</source>
        <translation>جارٍ تحميل القنوات المباشرة</translation>
    </message>
    <message id="preparing_live_streams_exception_1">
        <source>Could not get live channels</source>
        <translation>تعذّر جلب القنوات المباشرة</translation>
    </message>
    <message id="preparing_movies">
        <source>Opening movie library</source>
        <translation>جارٍ فتح مكتبة الأفلام</translation>
    </message>
    <message id="preparing_movies_exception_1">
        <source>Could not get movies</source>
        <translation>تعذّر جلب الأفلام</translation>
    </message>
    <message id="preparing_series">
        <source>Preparing series library</source>
        <translation>جارٍ تجهيز مكتبة المسلسلات</translation>
    </message>
    <message id="preparing_series_exception_1">
        <source>Could not get series</source>
        <translation>تعذّر جلب المسلسلات</translation>
    </message>
    <message id="preparing_user_info_exception_1">
        <source>Could not get user information</source>
        <translation>تعذّر جلب معلومات المستخدم</translation>
    </message>
    <message id="rating">
        <source>Rating</source>
        <translation>التقييم</translation>
    </message>
    <message id="refresh">
        <source>Refresh</source>
        <translation>تحديث</translation>
    </message>
    <message id="refresh_contents">
        <source>Refresh Content</source>
        <translation>تحديث المحتوى</translation>
    </message>
    <message id="release_date">
        <source>Release Date</source>
        <translation>تاريخ الإصدار</translation>
    </message>
    <message id="remaining_day_title">
        <source>Time Remaining</source>
        <translation>الوقت المتبقي</translation>
    </message>
    <message id="remove">
        <source>Remove</source>
        <translation>إزالة</translation>
    </message>
    <message id="remove_from_favorites">
        <source>Remove from favorites</source>
        <translation>إزالة من المفضلة</translation>
    </message>
    <message id="remove_from_history">
        <source>Remove from History</source>
        <translation>إزالة من السجل</translation>
    </message>
    <message id="remove_from_history_confirmation">
        <source>Are you sure you want to remove this item from watch history?</source>
        <translation>هل أنت متأكد من أنك تريد إزالة هذا العنصر من سجل المشاهدة؟</translation>
    </message>
    <message id="removed_from_favorites">
        <source>Removed from favorites</source>
        <translation>تمت الإزالة من المفضلة</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>بحث</translation>
    </message>
    <message id="search_live_stream">
        <source>Search live stream</source>
        <translation>البحث في البث المباشر</translation>
    </message>
    <message id="search_movie">
        <source>Search movie</source>
        <translation>البحث عن فيلم</translation>
    </message>
    <message id="search_series">
        <source>Search series</source>
        <translation>البحث عن مسلسل</translation>
    </message>
    <message id="season">
        <source>Seasons</source>
        <translation>المواسم</translation>
    </message>
    <message id="see_all">
        <source>View All</source>
        <translation>عرض الكل</translation>
    </message>
    <message id="see_all_favorites">
        <source>See All</source>
        <translation>عرض الجميع</translation>
    </message>
    <message id="seek_gesture">
        <source>Seek Gesture</source>
        <translation>إيماءة التقديم</translation>
    </message>
    <message id="seek_gesture_description">
        <source>Seek by swiping horizontally</source>
        <translation>قدّم أو أرجِع بالسحب أفقيًا</translation>
    </message>
    <message id="seek_on_double_tap">
        <source>Seek on Double Tap</source>
        <translation>التقديم بالنقر المزدوج</translation>
    </message>
    <message id="seek_on_double_tap_description">
        <source>Seek forward/backward by double tapping</source>
        <translation>التقديم أو الإرجاع بالنقر المزدوج</translation>
    </message>
    <message id="select_all">
        <source>Select All</source>
        <translation>تحديد الكل</translation>
    </message>
    <message id="select_channel">
        <source>Select Channel</source>
        <translation>اختيار القناة</translation>
    </message>
    <message id="series_content">
        <source>SERIES</source>
        <translation>مسلسل</translation>
    </message>
    <message id="series_content_type">
        <source>Series</source>
        <translation>مسلسل</translation>
    </message>
    <message id="series_id">
        <source>Series ID</source>
        <translation>معرّف المسلسل</translation>
    </message>
    <message id="series_not_found">
        <source>No series found</source>
        <translation>لم يتم العثور على مسلسلات</translation>
    </message>
    <message id="series_plural">
        <source>Series</source>
        <translation>المسلسلات</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message id="slogan">
        <source>Plataforma exclusiva de Orvina</source>
        <translation>Plataforma exclusiva de Orvina</translation>
    </message>
    <message id="speed_up_on_long_press">
        <source>Speed Up on Long Press</source>
        <translation>التسريع بالضغط المطوّل</translation>
    </message>
    <message id="speed_up_on_long_press_description">
        <source>Speed up playback when long pressing</source>
        <translation>تسريع التشغيل عند الضغط المطوّل</translation>
    </message>
    <message id="start_watching">
        <source>Start Watching</source>
        <translation>ابدأ المشاهدة</translation>
    </message>
    <message id="submit_create_playlist">
        <source>Save Playlist</source>
        <translation>حفظ قائمة التشغيل</translation>
    </message>
    <message id="submitting">
        <source>Saving...</source>
        <translation>جارٍ الحفظ...</translation>
    </message>
    <message id="subscription_details">
        <source>Subscription Details</source>
        <translation>تفاصيل الاشتراك</translation>
    </message>
    <message id="subtitle_track">
        <source>Subtitle Track</source>
        <translation>مسار الترجمة</translation>
    </message>
    <message id="timeshift_off">
        <source>Off</source>
        <translation>إيقاف</translation>
    </message>
    <message id="timeshift_window">
        <source>Pause and rewind live TV</source>
        <translation>إيقاف البث المباشر مؤقتًا وإرجاعه</translation>
    </message>
    <message id="timeshift_window_description">
        <source>How much of a live channel is kept in memory while it plays, to pause it and go back</source>
        <translation>المدة التي تُحفظ في الذاكرة من القناة المباشرة أثناء تشغيلها، لإيقافها مؤقتًا والرجوع إلى الخلف</translation>
    </message>
    <message id="today">
        <source>Today</source>
        <translation>اليوم</translation>
    </message>
    <message id="trailer">
        <source>Trailer</source>
        <translation>الإعلان الترويجي</translation>
    </message>
    <message id="try_again">
        <source>Try Again</source>
        <translation>إعادة المحاولة</translation>
    </message>
    <message id="unknown_channel">
        <source>Unknown Channel</source>
        <translation>قناة غير معروفة</translation>
    </message>
    <message id="url_copied_to_clipboard">
        <source>URL copied to clipboard</source>
        <translation>تم نسخ الرابط إلى الحافظة</translation>
    </message>
    <message id="url_invalid">
        <source>Enter a valid URL</source>
        <translation>أدخل عنوان URL صالحًا</translation>
    </message>
    <message id="url_required">
        <source>URL is required</source>
        <translation>عنوان URL مطلوب</translation>
    </message>
    <message id="username">
        <source>Username</source>
        <translation>اسم المستخدم</translation>
    </message>
    <message id="username_min_3">
        <source>Username should at least 3 character</source>
        <translation>يجب أن يتكون اسم المستخدم من 3 أحرف على الأقل</translation>
    </message>
    <message id="username_placeholder">
        <source>Enter your username</source>
        <translation>أدخل اسم المستخدم</translation>
    </message>
    <message id="username_required">
        <source>Username is required</source>
        <translation>اسم المستخدم مطلوب</translation>
    </message>
    <message id="variant_count_format">
        <source>%1 variants</source>
        <extracomment>%1: how many variants (other sources) of one channel the list holds (integer)</extracomment>
        <translation>عدد البدائل: %1</translation>
    </message>
    <message id="variant_number_format">
        <source>Variant %1</source>
        <extracomment>%1: the place of a variant (source) of a channel among its variants, from 1 (integer)</extracomment>
        <translation>البديل %1</translation>
    </message>
    <message id="variants">
        <source>Variants</source>
        <extracomment>Heading of a channel's variants: the same channel from other sources of the list</extracomment>
        <translation>البدائل</translation>
    </message>
    <message id="video_info">
        <source>Video Information</source>
        <translation>معلومات الفيديو</translation>
    </message>
    <message id="video_info_not_found">
        <source>Video information not found</source>
        <translation>لم يتم العثور على معلومات الفيديو</translation>
    </message>
    <message id="video_track">
        <source>Video Track</source>
        <translation>مسار الفيديو</translation>
    </message>
    <message id="volume_gesture">
        <source>Volume Gesture</source>
        <translation>إيماءة مستوى الصوت</translation>
    </message>
    <message id="volume_gesture_description">
        <source>Control volume by swiping vertically on the right side</source>
        <translation>تحكّم في مستوى الصوت بالسحب عموديًا على الجانب الأيمن</translation>
    </message>
    <message id="watched">
        <source>Watched</source>
        <translation>تمت المشاهدة</translation>
    </message>
    <message id="xtream_account">
        <source>Xtream Account</source>
        <translation>حساب Xtream</translation>
    </message>
    <message id="xtream_code_description">
        <source>Use your Orvina account credentials to sign in.</source>
        <translation>استخدم بيانات اعتماد حساب Orvina لتسجيل الدخول.</translation>
    </message>
    <message id="yesterday">
        <source>Yesterday</source>
        <translation>أمس</translation>
    </message>
    <message id="movies_navigation">
        <source>Movies</source>
        <extracomment>Label of the films entry in the Xtream home navigation (short).</extracomment>
        <translation>الأفلام</translation>
    </message>
    <message id="back_to_playlists">
        <source>Back to Playlists</source>
        <extracomment>Button of the catalogue loading failure panel that returns to the playlist list.</extracomment>
        <translation>العودة إلى قوائم التشغيل</translation>
    </message>
    <message id="seasons_title">
        <source>Seasons</source>
        <extracomment>Title of the channel selector while it lists the seasons of a series.</extracomment>
        <translation>المواسم</translation>
    </message>
    <message id="channel_count_format">
        <source>%1 channels</source>
        <extracomment>%1: the number of channels (integer)</extracomment>
        <translation>عدد القنوات: %1</translation>
    </message>
    <message id="episode_count_format">
        <source>%1 episodes</source>
        <extracomment>%1: the number of episodes (integer)</extracomment>
        <translation>عدد الحلقات: %1</translation>
    </message>
    <message id="episode_count">
        <source>%1 Episodes</source>
        <extracomment>%1: the number of episodes (text)</extracomment>
        <translation>عدد الحلقات: %1</translation>
    </message>
    <message id="episodes_watched">
        <source>%1 of %2 watched</source>
        <extracomment>%1: the episodes of the season marked watched, %2: all episodes of the season (integers)</extracomment>
        <translation>تمت مشاهدة %1 من %2</translation>
    </message>
    <message id="iptv_channels_count">
        <source>IPTV Channels (%1)</source>
        <extracomment>%1: the number of channels (integer)</extracomment>
        <translation>قنوات IPTV (%1)</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message id="language_system">
        <source>System</source>
        <translation>لغة النظام</translation>
    </message>
    <message id="last_playlist_open_failed">
        <source>The last playlist could not be opened.</source>
        <translation>تعذّر فتح قائمة التشغيل الأخيرة.</translation>
    </message>
    <message id="season_number_format">
        <source>Season %1</source>
        <extracomment>%1: the season number (integer)</extracomment>
        <translation>الموسم %1</translation>
    </message>
    <message id="season_number">
        <source>%1. Season</source>
        <extracomment>%1: the season number (text)</extracomment>
        <translation>الموسم %1</translation>
    </message>
    <message id="continue_watching_label">
        <source>Continue: S %1 Episode %2</source>
        <extracomment>%1: the season (text), %2: the episode (text)</extracomment>
        <translation>متابعة: الموسم %1 الحلقة %2</translation>
    </message>
    <message id="duration">
        <source>Duration: %1</source>
        <extracomment>%1: the duration (text)</extracomment>
        <translation>المدة: %1</translation>
    </message>
    <message id="remaining_day">
        <source>%1 Days</source>
        <extracomment>%1: the number of days (text)</extracomment>
        <translation>عدد الأيام: %1</translation>
    </message>
    <message id="subscription_remaining_day">
        <source>Subscription: %1</source>
        <extracomment>%1: the remaining time (text)</extracomment>
        <translation>الاشتراك: %1</translation>
    </message>
    <message id="playlist_deleted">
        <source>%1 deleted</source>
        <extracomment>%1: the playlist name</extracomment>
        <translation>تم حذف %1</translation>
    </message>
    <message id="playlist_delete_confirmation_message">
        <source>Are you sure you want to delete the playlist '%1'?
This action cannot be undone.</source>
        <extracomment>%1: the playlist name</extracomment>
        <translation>هل أنت متأكد من أنك تريد حذف قائمة التشغيل «%1»؟
لا يمكن التراجع عن هذا الإجراء.</translation>
    </message>
    <message id="preparing_categories_exception">
        <source>Could not load categories: %1</source>
        <extracomment>%1: the error text</extracomment>
        <translation>تعذّر تحميل الفئات: %1</translation>
    </message>
    <message id="preparing_user_info_exception_2">
        <source>Error loading user information: %1</source>
        <extracomment>%1: the error text</extracomment>
        <translation>خطأ في تحميل معلومات المستخدم: %1</translation>
    </message>
    <message id="preparing_live_streams_exception_2">
        <source>Error loading live channels: %1</source>
        <extracomment>%1: the error text</extracomment>
        <translation>خطأ في تحميل القنوات المباشرة: %1</translation>
    </message>
    <message id="preparing_movies_exception_2">
        <source>Error loading movies: %1</source>
        <extracomment>%1: the error text</extracomment>
        <translation>خطأ في تحميل الأفلام: %1</translation>
    </message>
    <message id="preparing_series_exception_2">
        <source>Error loading series: %1</source>
        <extracomment>%1: the error text</extracomment>
        <translation>خطأ في تحميل المسلسلات: %1</translation>
    </message>
    <message id="player_error_unreachable">
        <source>The provider could not be reached.</source>
        <translation>تعذّر الوصول إلى المزوّد.</translation>
    </message>
    <message id="player_error_refused">
        <source>The provider refused this stream.</source>
        <translation>رفض المزوّد هذا البث.</translation>
    </message>
    <message id="player_error_unsupported">
        <source>This stream's format is not supported.</source>
        <translation>صيغة هذا البث غير مدعومة.</translation>
    </message>
    <message id="player_error_interrupted">
        <source>The stream was interrupted.</source>
        <translation>انقطع البث.</translation>
    </message>
    <message id="player_reconnecting">
        <source>Reconnecting...</source>
        <translation>جارٍ إعادة الاتصال...</translation>
    </message>
    <message id="player_provider_retrying">
        <source>The provider did not answer. Trying again...</source>
        <translation>لم يستجب المزوّد. جارٍ المحاولة مجددًا...</translation>
    </message>
    <message id="player_attempt">
        <source>Attempt %1</source>
        <translation>المحاولة %1</translation>
    </message>
    <message id="player_back_to_live">
        <source>Back to live</source>
        <translation>العودة إلى البث المباشر</translation>
    </message>
    <message id="player_variant_playing">
        <source>Now playing %1</source>
        <translation>يُعرض الآن %1</translation>
    </message>
    <message id="player_next_episode_in">
        <source>Next episode in %1 s</source>
        <translation>الحلقة التالية بعد %1 ث</translation>
    </message>
    <message id="player_next_film_in">
        <source>Next film in %1 s</source>
        <translation>الفيلم التالي بعد %1 ث</translation>
    </message>
    <message id="player_play_now">
        <source>Play now</source>
        <translation>شغّل الآن</translation>
    </message>
    <message id="autoplay_next">
        <source>Play the next item automatically</source>
        <translation>تشغيل العنصر التالي تلقائيًا</translation>
    </message>
    <message id="autoplay_next_description">
        <source>What starts by itself when an episode or a film ends</source>
        <translation>ما يبدأ تلقائيًا عند انتهاء حلقة أو فيلم</translation>
    </message>
    <message id="autoplay_next_episodes">
        <source>Episodes</source>
        <translation>الحلقات</translation>
    </message>
    <message id="autoplay_next_all">
        <source>Episodes and films</source>
        <translation>الحلقات والأفلام</translation>
    </message>
    <message id="autoplay_next_off">
        <source>Off</source>
        <translation>إيقاف</translation>
    </message>
    <message id="catchup_no_archive">
        <source>This channel keeps no archive of past programmes.</source>
        <translation>لا تحتفظ هذه القناة بأرشيف للبرامج السابقة.</translation>
    </message>
    <message id="catchup_outside_window">
        <source>This programme is no longer in the channel's archive.</source>
        <translation>لم يعد هذا البرنامج متاحًا في أرشيف القناة.</translation>
    </message>
    <message id="catchup_failed">
        <source>The recording of this programme could not be opened. Back to live.</source>
        <translation>تعذّر فتح تسجيل هذا البرنامج. العودة إلى البث المباشر.</translation>
    </message>
    <message id="catchup_available">
        <source>In the archive: Enter to play</source>
        <translation>في الأرشيف: اضغط Enter للتشغيل</translation>
    </message>
    <message id="catchup_watch_from_start">
        <source>Watch from the start</source>
        <translation>المشاهدة من البداية</translation>
    </message>
</context>
</TS>
