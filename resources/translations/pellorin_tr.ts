<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR">
<context>
    <name>AdvancedSettingsView</name>
    <message>
        <source>Restart Required</source>
        <translation>Yeniden Başlatma Gerekli</translation>
    </message>
    <message>
        <source>The app needs to restart to fully apply the language change.</source>
        <translation>Dil değişikliğinin tam olarak uygulanması için uygulamanın yeniden başlatılması gerekiyor.</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Şimdi Yeniden Başlat</translation>
    </message>
    <message>
        <source>Send Logs to Developer</source>
        <translation>Günlükleri Geliştiriciye Gönder</translation>
    </message>
    <message>
        <source>No log files yet - enable Debug Logging first.</source>
        <translation>Henüz günlük dosyası yok - önce Hata Ayıklama Günlüğü&apos;nü etkinleştirin.</translation>
    </message>
    <message>
        <source>Show Browser Extension</source>
        <translation>Tarayıcı Uzantısını Göster</translation>
    </message>
    <message>
        <source>Browser Extension</source>
        <translation>Tarayıcı Uzantısı</translation>
    </message>
    <message>
        <source>Shows the extension&apos;s folder, to load it in your browser&apos;s extension settings</source>
        <translation>Uzantının klasörünü gösterir; böylece onu tarayıcınızın uzantı ayarlarında yükleyebilirsiniz</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>Debug Logging</source>
        <translation>Hata Ayıklama Günlüğü</translation>
    </message>
    <message>
        <source>Enable detailed logging for troubleshooting</source>
        <translation>Sorun gidermek için ayrıntılı günlük kaydını etkinleştirir</translation>
    </message>
    <message>
        <source>Open Logs Folder</source>
        <translation>Günlük Klasörünü Aç</translation>
    </message>
    <message>
        <source>Packs all logs into a ZIP and attaches it to an email</source>
        <translation>Tüm günlükleri bir ZIP dosyasında toplar ve bir e-postaya ekler</translation>
    </message>
    <message>
        <source>Development</source>
        <translation>Geliştirme</translation>
    </message>
    <message>
        <source>Feedback / Report Issue</source>
        <translation>Geri Bildirim / Sorun Bildir</translation>
    </message>
    <message>
        <source>Opens an email with app and system info prefilled</source>
        <translation>Uygulama ve sistem bilgileri önceden doldurulmuş bir e-posta açar</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Geri Bildirim</translation>
    </message>
    <message>
        <source>Set up the extension in your browser&apos;s extension settings</source>
        <translation>Uzantıyı tarayıcınızın uzantı ayarlarında kurun</translation>
    </message>
    <message>
        <source>Extension is set up for your browser</source>
        <translation>Uzantı tarayıcınız için kuruldu</translation>
    </message>
    <message>
        <source>Extension is not set up - load it in your browser&apos;s extension settings</source>
        <translation>Uzantı kurulu değil - tarayıcınızın uzantı ayarlarında yükleyin</translation>
    </message>
</context>
<context>
    <name>AppLanguage</name>
    <message>
        <source>System Default</source>
        <translation>Sistem Varsayılanı</translation>
    </message>
</context>
<context>
    <name>AppLifecycleManager</name>
    <message>
        <source>The replacement of your library from a backup was interrupted. It has been undone: your library is as it was before.</source>
        <translation>Kitaplığınızın bir yedekten değiştirilmesi yarıda kaldı. İşlem geri alındı: kitaplığınız önceki gibi.</translation>
    </message>
    <message>
        <source>The replacement of your library from a backup was interrupted. It has now been completed; your previous library is in the library&apos;s trash.</source>
        <translation>Kitaplığınızın bir yedekten değiştirilmesi yarıda kaldı. İşlem şimdi tamamlandı; önceki kitaplığınız kitaplığın çöp kutusunda.</translation>
    </message>
    <message>
        <source>The restore of a backup into your library was interrupted. It has now been completed.</source>
        <translation>Bir yedeğin kitaplığınıza geri yüklenmesi yarıda kaldı. İşlem şimdi tamamlandı.</translation>
    </message>
    <message>
        <source>A restore of your library was interrupted and cannot be brought to an end (%2). Nothing more was changed; nothing will be cleaned up while its record %1 remains.</source>
        <translation>Kitaplığınızın geri yüklenmesi yarıda kaldı ve tamamlanamıyor (%2). Başka hiçbir şey değiştirilmedi; kaydı %1 durduğu sürece hiçbir şey temizlenmeyecek.</translation>
    </message>
    <message numerus="yes">
        <source>The restore of a backup into your library was interrupted after %1 of %n items. Every item of your library is still there; restore the backup again to bring in the rest.</source>
        <translation>
            <numerusform>Bir yedeğin kitaplığınıza geri yüklenmesi %n öğeden %1 tanesinden sonra kesildi. Kitaplığınızdaki her öğe hâlâ yerinde; kalanını getirmek için yedeği yeniden geri yükleyin.</numerusform>
        </translation>
    </message>
    <message>
        <source>The restore of a backup into your library was interrupted before any item was brought in. Every item of your library is still there; restore the backup again to bring its items in.</source>
        <translation>Bir yedeğin kitaplığınıza geri yüklenmesi hiçbir öğe getirilmeden kesildi. Kitaplığınızdaki her öğe hâlâ yerinde; öğelerini getirmek için yedeği yeniden geri yükleyin.</translation>
    </message>
</context>
<context>
    <name>AppearanceSettingsView</name>
    <message>
        <source>Preview:</source>
        <translation>Önizleme:</translation>
    </message>
    <message>
        <source>Choose how toolbar buttons are displayed:</source>
        <translation>Araç çubuğu düğmelerinin nasıl gösterileceğini seçin:</translation>
    </message>
    <message>
        <source>Icon Only</source>
        <translation>Yalnızca Simge</translation>
    </message>
    <message>
        <source>Text Only</source>
        <translation>Yalnızca Metin</translation>
    </message>
    <message>
        <source>Icon and Text</source>
        <translation>Simge ve Metin</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>Favori</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Okundu</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Seçenekler</translation>
    </message>
    <message>
        <source>Toolbar Display</source>
        <translation>Araç Çubuğu Görünümü</translation>
    </message>
    <message>
        <source>Choose which buttons appear in the toolbar:</source>
        <translation>Araç çubuğunda hangi düğmelerin görüneceğini seçin:</translation>
    </message>
    <message>
        <source>Delete Button</source>
        <translation>Silme Düğmesi</translation>
    </message>
    <message>
        <source>Show/hide the delete button in the toolbar</source>
        <translation>Araç çubuğundaki silme düğmesini gösterir/gizler</translation>
    </message>
    <message>
        <source>Crawler Button</source>
        <translation>Tarama Aracı Düğmesi</translation>
    </message>
    <message>
        <source>Show/hide the Crawler button in the main window toolbar</source>
        <translation>Ana pencere araç çubuğundaki Tarama Aracı düğmesini gösterir/gizler</translation>
    </message>
    <message>
        <source>Favorite Button</source>
        <translation>Favori Düğmesi</translation>
    </message>
    <message>
        <source>Show/hide the favorite button in the toolbar</source>
        <translation>Araç çubuğundaki favori düğmesini gösterir/gizler</translation>
    </message>
    <message>
        <source>Mark Read Button</source>
        <translation>Okundu Düğmesi</translation>
    </message>
    <message>
        <source>Show/hide the mark as read/unread button in the toolbar</source>
        <translation>Araç çubuğundaki okundu/okunmadı düğmesini gösterir/gizler</translation>
    </message>
    <message>
        <source>Options Menu</source>
        <translation>Seçenekler Menüsü</translation>
    </message>
    <message>
        <source>Show/hide the options menu button in the toolbar. Its export commands are also available under File → Export.</source>
        <translation>Araç çubuğundaki seçenekler menüsü düğmesini gösterir/gizler. Buradaki dışa aktarma komutları Dosya → Dışa Aktar altında da bulunur.</translation>
    </message>
    <message>
        <source>Toolbar Button Visibility</source>
        <translation>Araç Çubuğu Düğmeleri</translation>
    </message>
    <message>
        <source>Choose which icons appear in the list view:</source>
        <translation>Liste görünümünde hangi simgelerin görüneceğini seçin:</translation>
    </message>
    <message>
        <source>Show Favorite Icons</source>
        <translation>Favori Simgelerini Göster</translation>
    </message>
    <message>
        <source>Show/hide favorite heart icons in the item list</source>
        <translation>Öğe listesindeki favori kalp simgelerini gösterir/gizler</translation>
    </message>
    <message>
        <source>Show Read/Unread Indicators</source>
        <translation>Okundu/Okunmadı Göstergelerini Göster</translation>
    </message>
    <message>
        <source>Show/hide read status indicators in the item list</source>
        <translation>Öğe listesindeki okunma durumu göstergelerini gösterir/gizler</translation>
    </message>
    <message>
        <source>Show Favicons in List</source>
        <translation>Listede Site Simgelerini Göster</translation>
    </message>
    <message>
        <source>Show/hide website favicons in the item list</source>
        <translation>Öğe listesindeki web sitesi simgelerini gösterir/gizler</translation>
    </message>
    <message>
        <source>Show Tags in List</source>
        <translation>Listede Etiketleri Göster</translation>
    </message>
    <message>
        <source>Show/hide tags in the item list</source>
        <translation>Öğe listesindeki etiketleri gösterir/gizler</translation>
    </message>
    <message>
        <source>Show File Sizes in List</source>
        <translation>Listede Dosya Boyutlarını Göster</translation>
    </message>
    <message>
        <source>Show/hide file sizes in the item list view</source>
        <translation>Öğe listesi görünümündeki dosya boyutlarını gösterir/gizler</translation>
    </message>
    <message>
        <source>Show File Sizes in Header</source>
        <translation>Başlıkta Dosya Boyutlarını Göster</translation>
    </message>
    <message>
        <source>Show/hide file sizes in the item detail header</source>
        <translation>Öğe ayrıntı başlığındaki dosya boyutlarını gösterir/gizler</translation>
    </message>
    <message>
        <source>Example Item Title</source>
        <translation>Örnek Öğe Başlığı</translation>
    </message>
    <message>
        <source>List View Display</source>
        <translation>Liste Görünümü</translation>
    </message>
    <message>
        <source>Choose which sections appear in the sidebar:</source>
        <translation>Kenar çubuğunda hangi bölümlerin görüneceğini seçin:</translation>
    </message>
    <message>
        <source>Library Section</source>
        <translation>Kitaplık Bölümü</translation>
    </message>
    <message>
        <source>Show/hide the Library section (Inbox, Recent, All Items, etc.)</source>
        <translation>Kitaplık bölümünü (Gelen Kutusu, Son Eklenenler, Tüm Öğeler vb.) gösterir/gizler</translation>
    </message>
    <message>
        <source>Collections Section</source>
        <translation>Koleksiyonlar Bölümü</translation>
    </message>
    <message>
        <source>Show/hide the Collections section</source>
        <translation>Koleksiyonlar bölümünü gösterir/gizler</translation>
    </message>
    <message>
        <source>Tags Section</source>
        <translation>Etiketler Bölümü</translation>
    </message>
    <message>
        <source>Show/hide the Tags section</source>
        <translation>Etiketler bölümünü gösterir/gizler</translation>
    </message>
    <message>
        <source>At least one section should be visible</source>
        <translation>En az bir bölüm görünür olmalıdır</translation>
    </message>
    <message>
        <source>Sidebar Visibility</source>
        <translation>Kenar Çubuğu Görünürlüğü</translation>
    </message>
    <message>
        <source>Archive Section</source>
        <translation>Arşiv Bölümü</translation>
    </message>
    <message>
        <source>Show/hide the Archive folders section</source>
        <translation>Arşiv klasörleri bölümünü gösterir/gizler</translation>
    </message>
</context>
<context>
    <name>ArchivFolderError</name>
    <message>
        <source>The new name is the same as the current name</source>
        <translation>Yeni ad, geçerli adla aynı</translation>
    </message>
    <message>
        <source>A folder with this name already exists</source>
        <translation>Bu adda bir klasör zaten var</translation>
    </message>
    <message>
        <source>Invalid folder name provided</source>
        <translation>Geçersiz klasör adı</translation>
    </message>
    <message>
        <source>The Inbox folder cannot be renamed or moved</source>
        <translation>Gelen Kutusu klasörü yeniden adlandırılamaz veya taşınamaz</translation>
    </message>
    <message>
        <source>The Inbox folder cannot be deleted</source>
        <translation>Gelen Kutusu klasörü silinemez</translation>
    </message>
    <message>
        <source>A folder cannot be moved into itself or one of its subfolders</source>
        <translation>Bir klasör kendi içine veya alt klasörlerinden birine taşınamaz</translation>
    </message>
    <message>
        <source>The folder is already in this location</source>
        <translation>Klasör zaten bu konumda</translation>
    </message>
    <message>
        <source>No library is currently loaded</source>
        <translation>Yüklü bir kitaplık yok</translation>
    </message>
    <message>
        <source>Not a folder of the library&apos;s Archiv: %1</source>
        <translation>Kitaplığın Archiv klasörüne ait bir klasör değil: %1</translation>
    </message>
    <message>
        <source>The items in %1 could not be deleted; the folder was kept</source>
        <translation>Şu klasördeki öğeler silinemedi, klasör korundu: %1</translation>
    </message>
</context>
<context>
    <name>ArchivFolderRenameSheet</name>
    <message>
        <source>Rename Folder</source>
        <translation>Klasörü Yeniden Adlandır</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Renaming folder...</source>
        <translation>Klasör yeniden adlandırılıyor...</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Hata: %1</translation>
    </message>
</context>
<context>
    <name>ArticleReaderView</name>
    <message>
        <source>Preparing Reader View…</source>
        <translation>Okuyucu görünümü hazırlanıyor…</translation>
    </message>
    <message>
        <source>The saved content for this page could not be found.</source>
        <translation>Bu sayfanın kayıtlı içeriği bulunamadı.</translation>
    </message>
    <message>
        <source>There is no saved content to build the reader view from.</source>
        <translation>Okuyucu görünümünü oluşturmak için kayıtlı içerik yok.</translation>
    </message>
    <message>
        <source>This page is an overview rather than an article, so Reader mode can&apos;t simplify it.</source>
        <translation>Bu sayfa bir makale değil, bir genel bakış sayfası; bu yüzden okuyucu görünümü onu sadeleştiremiyor.</translation>
    </message>
</context>
<context>
    <name>BackForwardControls</name>
    <message>
        <source>Back</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>İleri</translation>
    </message>
</context>
<context>
    <name>BackupError</name>
    <message>
        <source>too many entries: %1</source>
        <translation>çok fazla girdi: %1</translation>
    </message>
    <message>
        <source>not enough free space for %1</source>
        <translation>şunun için yeterli boş alan yok: %1</translation>
    </message>
    <message>
        <source>entry larger than it declares: %1</source>
        <translation>girdi, bildirdiğinden daha büyük: %1</translation>
    </message>
    <message>
        <source>unsafe entry path: %1</source>
        <translation>güvenli olmayan girdi yolu: %1</translation>
    </message>
    <message>
        <source>no Archiv folder inside</source>
        <translation>içinde Archiv klasörü yok</translation>
    </message>
    <message>
        <source>This file is not a valid library backup: %1</source>
        <translation>Bu dosya geçerli bir kitaplık yedeği değil: %1</translation>
    </message>
    <message>
        <source>The library is not available.</source>
        <translation>Kitaplık kullanılamıyor.</translation>
    </message>
    <message>
        <source>unpacks to far more than the archive&apos;s size at %1</source>
        <translation>arşivin boyutunun çok üzerinde açılıyor: %1</translation>
    </message>
</context>
<context>
    <name>BackupExportControls</name>
    <message>
        <source>Export Library…</source>
        <translation>Kitaplığı Dışa Aktar…</translation>
    </message>
    <message>
        <source>Exports all archived pages and collections as a .zip file.</source>
        <translation>Arşivlenmiş tüm sayfaları ve koleksiyonları bir .zip dosyası olarak dışa aktarır.</translation>
    </message>
    <message>
        <source>Export Library</source>
        <translation>Kitaplığı Dışa Aktar</translation>
    </message>
    <message>
        <source>ZIP archives (*.zip)</source>
        <translation>ZIP arşivleri (*.zip)</translation>
    </message>
    <message>
        <source>Backup saved to %1.</source>
        <translation>Yedek kaydedildi: %1.</translation>
    </message>
    <message numerus="yes">
        <source>Archiving %1 of %n files…</source>
        <translation>
            <numerusform>Dosyalar arşivleniyor: %1 / %n…</numerusform>
        </translation>
    </message>
    <message>
        <source>Could not save the backup to %1: %2. The earlier backup there is unchanged; the new one is kept at %3.</source>
        <translation>Yedek kaydedilemedi (%1): %2. Oradaki önceki yedek değişmedi; yenisi %3 konumunda tutuluyor.</translation>
    </message>
    <message>
        <source>Could not save the backup to %1: %2. The new backup is kept at %3.</source>
        <translation>Yedek kaydedilemedi (%1): %2. Yeni yedek %3 konumunda tutuluyor.</translation>
    </message>
</context>
<context>
    <name>CaptureCoordinator</name>
    <message>
        <source>The library is not open.</source>
        <translation>Kitaplık açık değil.</translation>
    </message>
</context>
<context>
    <name>CaptureError</name>
    <message>
        <source>Capture timed out</source>
        <translation>Yakalama zaman aşımına uğradı</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>Geçersiz URL</translation>
    </message>
    <message>
        <source>Queue is full - please wait until a capture finishes.</source>
        <translation>Kuyruk dolu - lütfen bir yakalamanın bitmesini bekleyin.</translation>
    </message>
    <message>
        <source>The page to replace no longer exists in the library.</source>
        <translation>Değiştirilecek sayfa artık kitaplıkta yok.</translation>
    </message>
    <message>
        <source>URL already archived: %1</source>
        <translation>URL zaten arşivlenmiş: %1</translation>
    </message>
    <message>
        <source>Network error: %1</source>
        <translation>Ağ hatası: %1</translation>
    </message>
    <message>
        <source>File system error: %1</source>
        <translation>Dosya sistemi hatası: %1</translation>
    </message>
    <message>
        <source>Indexing error: %1</source>
        <translation>Dizinleme hatası: %1</translation>
    </message>
</context>
<context>
    <name>CaptureErrorView</name>
    <message>
        <source>Capture Failed</source>
        <translation>Yakalama Başarısız</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Yeniden Dene</translation>
    </message>
</context>
<context>
    <name>CaptureNotices</name>
    <message>
        <source>This page is already in your library.</source>
        <translation>Bu sayfa zaten kitaplığınızda.</translation>
    </message>
    <message>
        <source>“%1” is already in your library.</source>
        <translation>“%1” zaten kitaplığınızda.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Aç</translation>
    </message>
    <message>
        <source>Already in Your Library</source>
        <translation>Zaten kitaplığınızda</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>ve %n tane daha</numerusform>
        </translation>
    </message>
    <message>
        <source>The capture queue was full, so these pages were not saved:</source>
        <translation>Yakalama kuyruğu dolu olduğu için bu sayfalar kaydedilmedi:</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Yeniden Dene</translation>
    </message>
    <message>
        <source>Capture Queue Full</source>
        <translation>Yakalama kuyruğu dolu</translation>
    </message>
</context>
<context>
    <name>CaptureOutput</name>
    <message>
        <source>The Markdown conversion is not available</source>
        <translation>Markdown dönüştürme kullanılamıyor</translation>
    </message>
    <message>
        <source>The library store is closed</source>
        <translation>Kitaplık deposu kapalı</translation>
    </message>
</context>
<context>
    <name>CaptureProgressView</name>
    <message>
        <source>Capturing...</source>
        <translation>Yakalanıyor...</translation>
    </message>
</context>
<context>
    <name>CaptureQueueRow</name>
    <message>
        <source>Completed</source>
        <translation>Tamamlandı</translation>
    </message>
    <message>
        <source>Waiting…</source>
        <translation>Bekleniyor…</translation>
    </message>
    <message>
        <source>Already archived</source>
        <translation>Zaten arşivlenmiş</translation>
    </message>
    <message>
        <source>Consent wall detected - &quot;Fix&quot; uses saved cookies, &quot;Open Browser&quot; lets you accept them.</source>
        <translation>Çerez onay ekranı algılandı - &quot;Düzelt&quot; kayıtlı çerezleri kullanır, &quot;Tarayıcıyı Aç&quot; çerezleri kabul etmenizi sağlar.</translation>
    </message>
    <message>
        <source>Save Duplicate</source>
        <translation>Kopyayı Kaydet</translation>
    </message>
    <message>
        <source>Fix</source>
        <translation>Düzelt</translation>
    </message>
    <message>
        <source>Retry using saved cookies</source>
        <translation>Kayıtlı çerezlerle yeniden dene</translation>
    </message>
    <message>
        <source>Open Browser</source>
        <translation>Tarayıcıyı Aç</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Yeniden Dene</translation>
    </message>
    <message>
        <source>Cancel capture</source>
        <translation>Yakalamayı iptal et</translation>
    </message>
    <message>
        <source>Remove from queue</source>
        <translation>Kuyruktan kaldır</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Aç</translation>
    </message>
</context>
<context>
    <name>CaptureRun</name>
    <message>
        <source>The library store was closed during the capture</source>
        <translation>Kitaplık deposu yakalama sırasında kapatıldı</translation>
    </message>
    <message>
        <source>No capture engine is available</source>
        <translation>Kullanılabilir yakalama motoru yok</translation>
    </message>
</context>
<context>
    <name>CaptureRunError</name>
    <message>
        <source>Capture cancelled</source>
        <translation>Yakalama iptal edildi</translation>
    </message>
</context>
<context>
    <name>CaptureSettingsView</name>
    <message>
        <source>Image Storage</source>
        <translation>Görsel Depolama</translation>
    </message>
    <message>
        <source>Separate Files</source>
        <translation>Ayrı Dosyalar</translation>
    </message>
    <message>
        <source>One HTML File</source>
        <translation>Tek HTML Dosyası</translation>
    </message>
    <message>
        <source>Saves snapshot.html as a self-extracting archive, about half the size</source>
        <translation>snapshot.html dosyasını kendiliğinden açılan bir arşiv olarak kaydeder, boyutu yaklaşık yarıya iner</translation>
    </message>
    <message>
        <source>The saved page is stored as a self-extracting archive (gzip). It opens normally in the app and in browsers, but the file is not readable as plain HTML in a text editor. Turn this off or use File → Export as HTML for a plain file.</source>
        <translation>Kayıtlı sayfa kendiliğinden açılan bir arşiv (gzip) olarak saklanır. Uygulamada ve tarayıcılarda normal şekilde açılır, ancak dosya bir metin düzenleyicide düz HTML olarak okunamaz. Düz bir dosya için bunu kapatın veya Dosya → HTML Olarak Dışa Aktar&apos;ı kullanın.</translation>
    </message>
    <message>
        <source>Archive Format</source>
        <translation>Arşiv Biçimi</translation>
    </message>
    <message>
        <source>Save duplicates without asking</source>
        <translation>Kopyaları sormadan kaydet</translation>
    </message>
    <message>
        <source>Skip the warning when a page is already in your library</source>
        <translation>Sayfa kitaplığınızda zaten varsa uyarıyı atla</translation>
    </message>
    <message>
        <source>When you save a page that is already in your library, it is saved again as a duplicate right away instead of showing a warning.</source>
        <translation>Kitaplığınızda zaten bulunan bir sayfayı kaydettiğinizde, uyarı gösterilmeden hemen bir kopya olarak yeniden kaydedilir.</translation>
    </message>
    <message>
        <source>Collapse empty ad slots</source>
        <translation>Boş reklam alanlarını daralt</translation>
    </message>
    <message>
        <source>Blank ad boxes are hidden in the saved page</source>
        <translation>Boş reklam kutuları kayıtlı sayfada gizlenir</translation>
    </message>
    <message>
        <source>Hides advertising containers that stay empty in the saved page (they otherwise appear as blank boxes).</source>
        <translation>Kayıtlı sayfada boş kalan reklam kapsayıcılarını gizler (aksi hâlde boş kutular olarak görünürler).</translation>
    </message>
    <message>
        <source>Skip hidden page elements</source>
        <translation>Gizli sayfa öğelerini atla</translation>
    </message>
    <message>
        <source>Smaller archives: hidden variants and their images are left out</source>
        <translation>Daha küçük arşivler: gizli varyantlar ve görselleri dışarıda bırakılır</translation>
    </message>
    <message>
        <source>Leaves out elements the page hides (display:none) together with their images, as the SingleFile browser extension does by default. Pages archived with scripts keep everything, because their scripts may reveal hidden content offline.</source>
        <translation>Sayfanın gizlediği öğeleri (display:none) görselleriyle birlikte dışarıda bırakır; SingleFile tarayıcı uzantısı da varsayılan olarak böyle yapar. Betiklerle arşivlenen sayfalar her şeyi korur, çünkü betikleri gizli içeriği çevrimdışıyken gösterebilir.</translation>
    </message>
    <message>
        <source>URL from Clipboard (Ctrl+Shift+V)</source>
        <translation>Panodaki URL (Ctrl+Shift+V)</translation>
    </message>
    <message>
        <source>Show Quick Capture with URL pre-filled</source>
        <translation>Hızlı Yakalama&apos;yı URL ile aç</translation>
    </message>
    <message>
        <source>Save immediately to Inbox</source>
        <translation>Hemen Gelen Kutusu&apos;na kaydet</translation>
    </message>
    <message>
        <source>Choose what happens when you press Ctrl+Shift+V with a URL in the clipboard.</source>
        <translation>Panoda bir URL varken Ctrl+Shift+V tuşlarına bastığınızda ne olacağını seçin.</translation>
    </message>
    <message>
        <source>Capture Behavior</source>
        <translation>Yakalama Davranışı</translation>
    </message>
    <message>
        <source>Always use saved cookies</source>
        <translation>Her zaman kayıtlı çerezleri kullan</translation>
    </message>
    <message>
        <source>When capturing directly into inbox via Ctrl+Shift+V. Note: some sites like Reddit may produce archives up to 3× larger with cookies enabled.</source>
        <translation>Ctrl+Shift+V ile doğrudan Gelen Kutusu&apos;na yakalarken. Not: Reddit gibi bazı sitelerde çerezler etkinken arşivler 3 kata kadar büyük olabilir.</translation>
    </message>
    <message>
        <source>JavaScript &amp; compatibility improvements for animations</source>
        <translation>JavaScript ve animasyonlar için uyumluluk iyileştirmeleri</translation>
    </message>
    <message>
        <source>Keeps scripts and reveals scroll-animated content</source>
        <translation>Betikleri korur ve kaydırma animasyonlu içeriği görünür kılar</translation>
    </message>
    <message>
        <source>For Quick URL captures into the inbox: keeps the page&apos;s scripts in the archive and reveals scroll-animated content while capturing, so animation-heavy pages are saved completely. Archives get larger; features that need the original server won&apos;t work offline. Saved pages still display without scripts unless enabled per item.</source>
        <translation>Gelen Kutusu&apos;na yapılan Hızlı URL yakalamaları için: sayfanın betiklerini arşivde tutar ve yakalama sırasında kaydırma animasyonlu içeriği görünür kılar; böylece animasyon ağırlıklı sayfalar eksiksiz kaydedilir. Arşivler büyür; özgün sunucuya ihtiyaç duyan özellikler çevrimdışı çalışmaz. Kayıtlı sayfalar, öğe bazında etkinleştirilmedikçe yine betiksiz görüntülenir.</translation>
    </message>
    <message>
        <source>Open all Reddit comments</source>
        <translation>Tüm Reddit yorumlarını aç</translation>
    </message>
    <message>
        <source>Load all collapsed comment threads before saving</source>
        <translation>Kaydetmeden önce daraltılmış tüm yorum dizilerini yükle</translation>
    </message>
    <message>
        <source>For Reddit links saved directly to the Inbox: expands all collapsed comments and loads every &quot;more replies&quot; thread before saving, so the full discussion is archived. Also sets the default for the checkbox in the Quick Capture window. Capturing takes longer.</source>
        <translation>Doğrudan Gelen Kutusu&apos;na kaydedilen Reddit bağlantıları için: kaydetmeden önce daraltılmış tüm yorumları genişletir ve her &quot;more replies&quot; dizisini yükler; böylece tartışmanın tamamı arşivlenir. Ayrıca Hızlı Yakalama penceresindeki onay kutusunun varsayılanını belirler. Yakalama daha uzun sürer.</translation>
    </message>
    <message>
        <source>Remove images</source>
        <translation>Görselleri kaldır</translation>
    </message>
    <message>
        <source>Removes all images from pages captured directly into the Inbox. Use the size limit to keep small images such as icons.</source>
        <translation>Doğrudan Gelen Kutusu&apos;na yakalanan sayfalardan tüm görselleri kaldırır. Simgeler gibi küçük görselleri tutmak için boyut sınırını kullanın.</translation>
    </message>
    <message>
        <source>Save as Markdown only</source>
        <translation>Yalnızca Markdown olarak kaydet</translation>
    </message>
    <message>
        <source>Stores only a Markdown version of the article text and its images; the saved HTML page is not kept. Saved pages can be converted later from their context menu. Combinable with &quot;Remove images&quot;.</source>
        <translation>Makale metninin ve görsellerinin yalnızca Markdown sürümünü saklar; kayıtlı HTML sayfası tutulmaz. Kayıtlı sayfalar daha sonra bağlam menülerinden dönüştürülebilir. &quot;Görselleri kaldır&quot; ile birlikte kullanılabilir.</translation>
    </message>
    <message>
        <source>Quick URL Captures</source>
        <translation>Hızlı URL Yakalamaları</translation>
    </message>
    <message>
        <source>Applies to pages captured straight to the Inbox via Ctrl+Shift+V. The Quick Capture window offers the same options per page.</source>
        <translation>Ctrl+Shift+V ile doğrudan Gelen Kutusu&apos;na yakalanan sayfalar için geçerlidir. Hızlı Yakalama penceresi aynı seçenekleri sayfa bazında sunar.</translation>
    </message>
    <message>
        <source>Open Browser</source>
        <translation>Tarayıcıyı Aç</translation>
    </message>
    <message>
        <source>Sign in to websites and store their cookies</source>
        <translation>Web sitelerinde oturum açın ve çerezlerini saklayın</translation>
    </message>
    <message>
        <source>Cookie Manager</source>
        <translation>Çerez Yöneticisi</translation>
    </message>
    <message>
        <source>Review and delete saved cookies</source>
        <translation>Kayıtlı çerezleri inceleyin ve silin</translation>
    </message>
    <message>
        <source>Website Login</source>
        <translation>Web Sitesi Oturumu</translation>
    </message>
    <message>
        <source>Log into websites so their cookies are available for captures with &quot;Use saved cookies&quot; enabled.</source>
        <translation>&quot;Kayıtlı çerezleri kullan&quot; etkinken çerezlerinin yakalamalarda kullanılabilmesi için web sitelerinde oturum açın.</translation>
    </message>
    <message>
        <source>Allow crawling external domains</source>
        <translation>Dış alan adlarının taranmasına izin ver</translation>
    </message>
    <message>
        <source>Unlocks a per-crawl option to follow external links</source>
        <translation>Her tarama için dış bağlantıları izleme seçeneğini açar</translation>
    </message>
    <message>
        <source>By default the crawler stays on the start page&apos;s domain. Unlock this to make an &quot;allow external domains&quot; option available per crawl. Use with care - following external links can make crawls very large.</source>
        <translation>Tarama aracı varsayılan olarak başlangıç sayfasının alan adında kalır. Her tarama için &quot;Dış alan adlarına izin ver&quot; seçeneğini kullanılabilir kılmak için bunu açın. Dikkatli kullanın - dış bağlantıları izlemek taramaları çok büyütebilir.</translation>
    </message>
    <message>
        <source>Hide crawl folders in sidebar</source>
        <translation>Tarama klasörlerini kenar çubuğunda gizle</translation>
    </message>
    <message>
        <source>The crawl still appears as a single row in the item list</source>
        <translation>Tarama, öğe listesinde yine tek bir satır olarak görünür</translation>
    </message>
    <message>
        <source>Each crawl stores its pages in its own subfolder. Hide these folders to keep the sidebar tidy - the crawl still appears as a single row in the item list.</source>
        <translation>Her tarama, sayfalarını kendi alt klasöründe saklar. Kenar çubuğunu düzenli tutmak için bu klasörleri gizleyin - tarama, öğe listesinde yine tek bir satır olarak görünür.</translation>
    </message>
    <message>
        <source>Respect robots.txt</source>
        <translation>robots.txt kurallarına uy</translation>
    </message>
    <message>
        <source>Skips pages that a site&apos;s robots.txt asks crawlers not to fetch.</source>
        <translation>Sitenin robots.txt dosyasının tarama araçlarından almamalarını istediği sayfaları atlar.</translation>
    </message>
    <message>
        <source>Applies to the static download engine. The browser engine always captures one page at a time.</source>
        <translation>Statik indirme motoru için geçerlidir. Tarayıcı motoru her zaman sayfaları tek tek yakalar.</translation>
    </message>
    <message>
        <source>Prefills for new crawls; both can be changed in the Crawler window.</source>
        <translation>Yeni taramalar için ön değerler; ikisi de Tarama Aracı penceresinde değiştirilebilir.</translation>
    </message>
    <message>
        <source>Delay between requests</source>
        <translation>İstekler arası gecikme</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Parallel downloads</source>
        <translation>Paralel indirmeler</translation>
    </message>
    <message>
        <source>Default link depth</source>
        <translation>Varsayılan bağlantı derinliği</translation>
    </message>
    <message>
        <source>Default page limit</source>
        <translation>Varsayılan sayfa sınırı</translation>
    </message>
    <message>
        <source>Crawler</source>
        <translation>Tarama Aracı</translation>
    </message>
    <message>
        <source>Delay and parallel downloads apply to the static download engine - the browser engine always captures one page at a time. Link depth and page limit are prefills for new crawls and can be changed in the Crawler window.</source>
        <translation>Gecikme ve paralel indirmeler statik indirme motoru için geçerlidir - tarayıcı motoru her zaman sayfaları tek tek yakalar. Bağlantı derinliği ve sayfa sınırı yeni taramalar için ön değerlerdir ve Tarama Aracı penceresinde değiştirilebilir.</translation>
    </message>
    <message>
        <source>Images are kept as separate files in their original format</source>
        <translation>Görseller özgün biçimlerinde ayrı dosyalar olarak tutulur</translation>
    </message>
    <message>
        <source>Images are embedded as Base64 in a single HTML file</source>
        <translation>Görseller tek bir HTML dosyasına Base64 olarak gömülür</translation>
    </message>
    <message>
        <source>Images are saved in a separate folder in their original format (JPEG, PNG, WebP, …). Smaller HTML file, original image quality.</source>
        <translation>Görseller özgün biçimlerinde (JPEG, PNG, WebP, …) ayrı bir klasöre kaydedilir. HTML dosyası daha küçük, görsel kalitesi özgün.</translation>
    </message>
    <message>
        <source>Images are embedded as Base64 directly in the HTML. Single self-contained file, but larger and no original image files.</source>
        <translation>Görseller doğrudan HTML içine Base64 olarak gömülür. Kendi kendine yeten tek bir dosya, ancak daha büyük ve özgün görsel dosyaları yok.</translation>
    </message>
    <message>
        <source>URLs will be saved immediately to the Inbox collection</source>
        <translation>URL&apos;ler hemen Gelen Kutusu koleksiyonuna kaydedilecek</translation>
    </message>
    <message>
        <source>Compress Saved Pages</source>
        <translation>Kaydedilen Sayfaları Sıkıştır</translation>
    </message>
</context>
<context>
    <name>CaptureStatus</name>
    <message>
        <source>Starting...</source>
        <translation>Başlatılıyor...</translation>
    </message>
    <message>
        <source>Checking for duplicates</source>
        <translation>Kopyalar denetleniyor</translation>
    </message>
    <message>
        <source>Capturing content</source>
        <translation>İçerik yakalanıyor</translation>
    </message>
    <message>
        <source>Loading page...</source>
        <translation>Sayfa yükleniyor...</translation>
    </message>
    <message>
        <source>Processing page...</source>
        <translation>Sayfa işleniyor...</translation>
    </message>
    <message>
        <source>Post-processing...</source>
        <translation>Son işlemler yapılıyor...</translation>
    </message>
    <message>
        <source>Compressing...</source>
        <translation>Sıkıştırılıyor...</translation>
    </message>
    <message>
        <source>Saving files</source>
        <translation>Dosyalar kaydediliyor</translation>
    </message>
    <message>
        <source>Organizing</source>
        <translation>Düzenleniyor</translation>
    </message>
    <message>
        <source>Indexing</source>
        <translation>Dizinleniyor</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Tamamlandı</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Başarısız</translation>
    </message>
</context>
<context>
    <name>CaptureSuccessView</name>
    <message>
        <source>Captured Successfully!</source>
        <translation>Başarıyla Yakalandı!</translation>
    </message>
</context>
<context>
    <name>CloudLibraryFolderPrompts</name>
    <message>
        <source>This folder is synced by %1. Your archives will leave this computer, and the database inside a synced folder can get corrupted or evicted.</source>
        <translation>Bu klasör %1 tarafından eşitleniyor. Arşivleriniz bu bilgisayarın dışına çıkar ve eşitlenen bir klasördeki veritabanı bozulabilir veya yerelden kaldırılabilir.</translation>
    </message>
    <message>
        <source>Folder Not Usable</source>
        <translation>Klasör Kullanılamaz</translation>
    </message>
    <message>
        <source>This folder is Pellorin&apos;s own sync folder and cannot be used as the library.</source>
        <translation>Bu klasör Pellorin&apos;in kendi eşitleme klasörüdür ve kitaplık olarak kullanılamaz.</translation>
    </message>
    <message>
        <source>Use a cloud-synced folder?</source>
        <translation>Bulutla eşitlenen bir klasör kullanılsın mı?</translation>
    </message>
    <message>
        <source>Use This Folder</source>
        <translation>Bu Klasörü Kullan</translation>
    </message>
    <message>
        <source>Choose Another Folder…</source>
        <translation>Başka Klasör Seç…</translation>
    </message>
</context>
<context>
    <name>CloudSyncedLibraryRow</name>
    <message>
        <source>Synced by %1</source>
        <translation>Eşitleyen: %1</translation>
    </message>
    <message>
        <source>Archives leave this computer; the database may get corrupted.</source>
        <translation>Arşivler bu bilgisayarın dışına çıkar; veritabanı bozulabilir.</translation>
    </message>
</context>
<context>
    <name>CollectionDestinationField</name>
    <message>
        <source>No matching collections</source>
        <translation>Eşleşen koleksiyon yok</translation>
    </message>
    <message>
        <source>Search collections...</source>
        <translation>Koleksiyonlarda ara...</translation>
    </message>
    <message>
        <source>No Collection</source>
        <translation>Koleksiyon Yok</translation>
    </message>
</context>
<context>
    <name>CollectionDestinationModel</name>
    <message>
        <source>No Collection</source>
        <translation>Koleksiyon Yok</translation>
    </message>
</context>
<context>
    <name>CollectionEditView</name>
    <message>
        <source>Edit Collection</source>
        <translation>Koleksiyonu Düzenle</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Collection Name</source>
        <translation>Koleksiyon Adı</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Simge</translation>
    </message>
    <message>
        <source>Renaming collection...</source>
        <translation>Koleksiyon yeniden adlandırılıyor...</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Hata: %1</translation>
    </message>
</context>
<context>
    <name>CollectionError</name>
    <message numerus="yes">
        <source>Collection contains %Ln items and cannot be deleted</source>
        <translation>
            <numerusform>Koleksiyonda %Ln öğe var, silinemez</numerusform>
        </translation>
    </message>
    <message>
        <source>No library is currently loaded</source>
        <translation>Yüklü bir kitaplık yok</translation>
    </message>
    <message>
        <source>Collection not found</source>
        <translation>Koleksiyon bulunamadı</translation>
    </message>
    <message>
        <source>A collection with that name already exists</source>
        <translation>Bu adda bir koleksiyon zaten var</translation>
    </message>
    <message>
        <source>Collection has subfolders and cannot be deleted</source>
        <translation>Koleksiyonun alt klasörleri var, silinemez</translation>
    </message>
    <message>
        <source>Invalid collection name (empty, too long, or contains forbidden characters)</source>
        <translation>Geçersiz koleksiyon adı (boş, çok uzun veya yasak karakterler içeriyor)</translation>
    </message>
    <message>
        <source>Invalid collection path</source>
        <translation>Geçersiz koleksiyon yolu</translation>
    </message>
    <message>
        <source>Item is already in this collection</source>
        <translation>Öğe zaten bu koleksiyonda</translation>
    </message>
    <message>
        <source>Item is not in this collection</source>
        <translation>Öğe bu koleksiyonda değil</translation>
    </message>
</context>
<context>
    <name>CollectionRow</name>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>%n öğe</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CollectionSelectionView</name>
    <message>
        <source>Select Collections</source>
        <translation>Koleksiyonları Seç</translation>
    </message>
    <message>
        <source>Search collections...</source>
        <translation>Koleksiyonlarda ara...</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Temizle</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Bitti</translation>
    </message>
    <message>
        <source>Collections</source>
        <translation>Koleksiyonlar</translation>
    </message>
    <message>
        <source>Smart Collections</source>
        <translation>Akıllı Koleksiyonlar</translation>
    </message>
    <message>
        <source>No Collections Found</source>
        <translation>Koleksiyon Bulunamadı</translation>
    </message>
    <message>
        <source>Try adjusting your search terms or create new collections.</source>
        <translation>Arama terimlerinizi değiştirmeyi veya yeni koleksiyonlar oluşturmayı deneyin.</translation>
    </message>
</context>
<context>
    <name>CompactQuickCaptureWindow</name>
    <message>
        <source>Compact Quick Capture</source>
        <translation>Kompakt Hızlı Yakalama</translation>
    </message>
</context>
<context>
    <name>ConfirmDuplicateCapture</name>
    <message>
        <source>Duplicate URL</source>
        <translation>Yinelenen URL</translation>
    </message>
    <message>
        <source>This URL has already been saved as &quot;%1&quot;. Do you want to save it again as a duplicate?</source>
        <translation>Bu URL zaten &quot;%1&quot; olarak kaydedilmiş. Bir kopya olarak yeniden kaydetmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>This URL has already been saved. Do you want to save it again as a duplicate?</source>
        <translation>Bu URL zaten kaydedilmiş. Bir kopya olarak yeniden kaydetmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>Save Duplicate</source>
        <translation>Kopyayı Kaydet</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Don&apos;t ask me again</source>
        <translation>Bir daha sorma</translation>
    </message>
</context>
<context>
    <name>ContentView</name>
    <message>
        <source>Toggle sidebar visibility</source>
        <translation>Kenar çubuğunu göster/gizle</translation>
    </message>
    <message>
        <source>Toggle item list visibility</source>
        <translation>Öğe listesini göster/gizle</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Grafik</translation>
    </message>
    <message>
        <source>Show link graph of this crawl</source>
        <translation>Bu taramanın bağlantı grafiğini göster</translation>
    </message>
    <message>
        <source>Quick URL</source>
        <translation>Hızlı URL</translation>
    </message>
    <message>
        <source>Quick Capture URL (Direct to Inbox)</source>
        <translation>Hızlı URL Yakalama (Doğrudan Gelen Kutusu&apos;na)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Delete selected item (%1)</source>
        <translation>Seçili öğeyi sil (%1)</translation>
    </message>
    <message>
        <source>Pellorin could not open the library&apos;s database and is working with a temporary one. Changes made now will not be saved when Pellorin quits.</source>
        <translation>Pellorin kitaplığın veritabanını açamadı ve geçici bir veritabanıyla çalışıyor. Şimdi yapılan değişiklikler Pellorin kapatıldığında kaydedilmeyecek.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &quot;%1&quot;? This action can be undone with %2.</source>
        <translation>&quot;%1&quot; öğesini silmek istediğinizden emin misiniz? Bu işlem %2 ile geri alınabilir.</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>Öğeyi Sil</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>The folder is not inside the library&apos;s Archiv folder.</source>
        <translation>Klasör, kitaplığın Archiv klasörünün içinde değil.</translation>
    </message>
    <message>
        <source>Action Failed</source>
        <translation>İşlem Başarısız</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Search %1</source>
        <translation>Ara: %1</translation>
    </message>
    <message>
        <source>&amp;Sidebar</source>
        <translation>&amp;Kenar Çubuğu</translation>
    </message>
    <message>
        <source>&amp;List</source>
        <translation>&amp;Liste</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to delete %n items? This action can be undone with %2.</source>
        <translation>
            <numerusform>%n öğeyi silmek istediğinizden emin misiniz? Bu işlem %2 ile geri alınabilir.</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Yeniden Adlandır</translation>
    </message>
    <message>
        <source>Edit &amp;Tags</source>
        <translation>&amp;Etiketleri Düzenle</translation>
    </message>
    <message>
        <source>Remove &amp;Images</source>
        <translation>&amp;Görselleri Kaldır</translation>
    </message>
    <message>
        <source>&amp;Save Markdown Version</source>
        <translation>Markdown Sürümünü &amp;Kaydet</translation>
    </message>
    <message>
        <source>Con&amp;vert to Markdown Only</source>
        <translation>Yalnızca Markdown&apos;a &amp;Dönüştür</translation>
    </message>
    <message>
        <source>E&amp;xport</source>
        <translation>Dışa &amp;Aktar</translation>
    </message>
    <message>
        <source>Export Whole &amp;Crawl</source>
        <translation>&amp;Tüm Taramayı Dışa Aktar</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Sil</translation>
    </message>
    <message>
        <source>&amp;Show All Pages</source>
        <translation>Tüm Sayfaları &amp;Göster</translation>
    </message>
    <message>
        <source>&amp;Rename Folder</source>
        <translation>Klasörü &amp;Yeniden Adlandır</translation>
    </message>
    <message>
        <source>&amp;Move To</source>
        <translation>Ta&amp;şı</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this item? This action can be undone with %1.</source>
        <translation>Bu öğeyi silmek istediğinizden emin misiniz? Bu işlem %1 ile geri alınabilir.</translation>
    </message>
    <message>
        <source>Search Options</source>
        <translation>Arama Seçenekleri</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Aç</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>This page is already in your library.</source>
        <translation>Bu sayfa zaten kitaplığınızda.</translation>
    </message>
    <message>
        <source>“%1” is already in your library.</source>
        <translation>“%1” zaten kitaplığınızda.</translation>
    </message>
</context>
<context>
    <name>CookieManagerView</name>
    <message>
        <source>Cookie Manager</source>
        <translation>Çerez Yöneticisi</translation>
    </message>
    <message>
        <source>Search by domain or cookie name…</source>
        <translation>Alan adına veya çerez adına göre ara…</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Temizle</translation>
    </message>
    <message>
        <source>Loading cookies…</source>
        <translation>Çerezler yükleniyor…</translation>
    </message>
    <message>
        <source>Delete All Cookies</source>
        <translation>Tüm Çerezleri Sil</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Bitti</translation>
    </message>
    <message>
        <source>This will remove all cookies from the in-app browser. You will be logged out of all websites.</source>
        <translation>Bu işlem uygulama içi tarayıcıdaki tüm çerezleri kaldırır. Tüm web sitelerinde oturumunuz kapanır.</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Tümünü Sil</translation>
    </message>
    <message>
        <source>No cookies matching &quot;%1&quot;</source>
        <translation>&quot;%1&quot; ile eşleşen çerez yok</translation>
    </message>
    <message>
        <source>No cookies stored</source>
        <translation>Saklanan çerez yok</translation>
    </message>
    <message>
        <source>Delete all cookies for %1</source>
        <translation>%1 için tüm çerezleri sil</translation>
    </message>
    <message numerus="yes">
        <source>Delete all %n cookies?</source>
        <translation>
            <numerusform>%n çerezin tümü silinsin mi?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cookies</source>
        <translation>
            <numerusform>%n çerez</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Delete All for %1</source>
        <translation>%1 için &amp;Tümünü Sil</translation>
    </message>
</context>
<context>
    <name>CookieRowView</name>
    <message>
        <source>Secure</source>
        <translation>Güvenli</translation>
    </message>
    <message>
        <source>HTTP</source>
        <translation>HTTP</translation>
    </message>
    <message>
        <source>Delete this cookie</source>
        <translation>Bu çerezi sil</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Oturum</translation>
    </message>
    <message>
        <source>&amp;Delete Cookie</source>
        <translation>Çerezi &amp;Sil</translation>
    </message>
</context>
<context>
    <name>CrawlCapture</name>
    <message>
        <source>The library&apos;s store is closed.</source>
        <translation>Kitaplığın deposu kapalı.</translation>
    </message>
    <message>
        <source>The capture ended without a result.</source>
        <translation>Yakalama sonuçsuz bitti.</translation>
    </message>
    <message numerus="yes">
        <source>The page did not finish loading within %n seconds, so it was not saved.</source>
        <translation>
            <numerusform>Sayfa %n saniye içinde yüklenmeyi bitirmediği için kaydedilmedi.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CrawlError</name>
    <message>
        <source>Server responded with status %1.</source>
        <translation>Sunucu %1 durum koduyla yanıt verdi.</translation>
    </message>
    <message>
        <source>Not an HTML page (%1).</source>
        <translation>HTML sayfası değil (%1).</translation>
    </message>
    <message>
        <source>The start URL is not valid.</source>
        <translation>Başlangıç URL&apos;si geçerli değil.</translation>
    </message>
    <message>
        <source>No library folder is available.</source>
        <translation>Kullanılabilir kitaplık klasörü yok.</translation>
    </message>
    <message>
        <source>A crawl is already running.</source>
        <translation>Zaten bir tarama sürüyor.</translation>
    </message>
    <message>
        <source>The crawl&apos;s manifest (crawl.json) could not be read.</source>
        <translation>Taramanın bildirim dosyası (crawl.json) okunamadı.</translation>
    </message>
    <message>
        <source>This page is already saved in this crawl.</source>
        <translation>Bu sayfa bu taramada zaten kayıtlı.</translation>
    </message>
    <message>
        <source>The page content could not be decoded.</source>
        <translation>Sayfa içeriğinin kodu çözülemedi.</translation>
    </message>
    <message>
        <source>The request timed out.</source>
        <translation>İstek zaman aşımına uğradı.</translation>
    </message>
    <message>
        <source>The network connection was lost.</source>
        <translation>Ağ bağlantısı kesildi.</translation>
    </message>
    <message>
        <source>The server&apos;s response could not be read.</source>
        <translation>Sunucunun yanıtı okunamadı.</translation>
    </message>
    <message>
        <source>The response is larger than %1 bytes.</source>
        <translation>Yanıt %1 bayttan büyük.</translation>
    </message>
    <message>
        <source>The request failed.</source>
        <translation>İstek başarısız oldu.</translation>
    </message>
    <message>
        <source>The page could not be written to the library.</source>
        <translation>Sayfa kitaplığa yazılamadı.</translation>
    </message>
    <message>
        <source>The library was replaced from a backup while the crawl ran; the page was not saved.</source>
        <translation>Tarama sırasında kitaplık bir yedekten değiştirildi; sayfa kaydedilmedi.</translation>
    </message>
</context>
<context>
    <name>CrawlExportCoordinator</name>
    <message>
        <source>Another export is already in progress. Please wait.</source>
        <translation>Başka bir dışa aktarma zaten sürüyor. Lütfen bekleyin.</translation>
    </message>
    <message>
        <source>Export Combined PDF</source>
        <translation>Birleşik PDF Olarak Dışa Aktar</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>PDF belgeleri (*.pdf)</translation>
    </message>
    <message>
        <source>Export Combined WARC</source>
        <translation>Birleşik WARC Olarak Dışa Aktar</translation>
    </message>
    <message>
        <source>WARC files (*.warc)</source>
        <translation>WARC dosyaları (*.warc)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tüm dosyalar (*)</translation>
    </message>
</context>
<context>
    <name>CrawlExportProgressPanel</name>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Bitti</translation>
    </message>
    <message>
        <source>Cancelling after the current page…</source>
        <translation>Geçerli sayfadan sonra iptal ediliyor…</translation>
    </message>
    <message>
        <source>Exporting Combined PDF…</source>
        <translation>Birleşik PDF dışa aktarılıyor…</translation>
    </message>
    <message>
        <source>Exporting Combined WARC…</source>
        <translation>Birleşik WARC dışa aktarılıyor…</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Sayfa %1 / %2</translation>
    </message>
    <message>
        <source>About %1 remaining</source>
        <translation>Yaklaşık %1 kaldı</translation>
    </message>
    <message>
        <source>Cancelled - %1 of %2 pages exported</source>
        <translation>İptal edildi - %2 sayfadan %1 tanesi dışa aktarıldı</translation>
    </message>
    <message>
        <source>Done - %1 of %2 pages exported</source>
        <translation>Tamamlandı - %2 sayfadan %1 tanesi dışa aktarıldı</translation>
    </message>
    <message numerus="yes">
        <source>%n pages could not be exported:</source>
        <translation>
            <numerusform>%n sayfa dışa aktarılamadı:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CrawlExportService</name>
    <message>
        <source>None of the crawl&apos;s pages could be exported.</source>
        <translation>Taramanın sayfalarından hiçbiri dışa aktarılamadı.</translation>
    </message>
    <message>
        <source>Failed to write the combined PDF file.</source>
        <translation>Birleşik PDF dosyası yazılamadı.</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Kaydedildi: %1</translation>
    </message>
    <message>
        <source>Crawl Export Successful</source>
        <translation>Tarama Dışa Aktarıldı</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>No saved content found for &quot;%1&quot;.</source>
        <translation>&quot;%1&quot; için kayıtlı içerik bulunamadı.</translation>
    </message>
    <message>
        <source>The page &quot;%1&quot; has an invalid URL.</source>
        <translation>&quot;%1&quot; sayfasının URL&apos;si geçersiz.</translation>
    </message>
    <message>
        <source>Failed to render &quot;%1&quot; as PDF.</source>
        <translation>&quot;%1&quot; PDF olarak oluşturulamadı.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln hours</source>
        <translation>
            <numerusform>%Ln saat</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln minutes</source>
        <translation>
            <numerusform>%Ln dakika</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This crawl has %Ln pages. Rendering a combined PDF could take about %1. The estimate will be refined live once the export starts.</source>
        <translation>
            <numerusform>Bu taramada %Ln sayfa var. Birleşik bir PDF oluşturmak yaklaşık %1 sürebilir. Tahmin, dışa aktarma başladığında canlı olarak iyileştirilecek.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CrawlFolderLock</name>
    <message>
        <source>The crawl in &quot;%1&quot; is in use by a running crawl.</source>
        <translation>&quot;%1&quot; içindeki tarama, süren bir tarama tarafından kullanılıyor.</translation>
    </message>
</context>
<context>
    <name>CrawlFolderRenameSheet</name>
    <message>
        <source>Rename Folder</source>
        <translation>Klasörü Yeniden Adlandır</translation>
    </message>
    <message>
        <source>Folder Name</source>
        <translation>Klasör Adı</translation>
    </message>
    <message>
        <source>Action Failed</source>
        <translation>İşlem Başarısız</translation>
    </message>
</context>
<context>
    <name>CrawlGraphCanvas</name>
    <message>
        <source>Zoom In</source>
        <translation>Yakınlaştır</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Uzaklaştır</translation>
    </message>
    <message>
        <source>Fit Graph</source>
        <translation>Grafiği Sığdır</translation>
    </message>
    <message>
        <source>Toggle Labels</source>
        <translation>Etiketleri Göster/Gizle</translation>
    </message>
    <message>
        <source>Graph Settings</source>
        <translation>Grafik Ayarları</translation>
    </message>
</context>
<context>
    <name>CrawlGraphSettingsPanel</name>
    <message>
        <source>Node Size</source>
        <translation>Düğüm Boyutu</translation>
    </message>
    <message>
        <source>Node Color</source>
        <translation>Düğüm Rengi</translation>
    </message>
    <message>
        <source>Link Thickness</source>
        <translation>Bağlantı Kalınlığı</translation>
    </message>
    <message>
        <source>Link Distance</source>
        <translation>Bağlantı Mesafesi</translation>
    </message>
    <message>
        <source>Repel Force</source>
        <translation>İtme Kuvveti</translation>
    </message>
    <message>
        <source>Full Titles</source>
        <translation>Tam Başlıklar</translation>
    </message>
    <message>
        <source>Show Link Direction</source>
        <translation>Bağlantı Yönünü Göster</translation>
    </message>
    <message>
        <source>Arrow Size</source>
        <translation>Ok Boyutu</translation>
    </message>
    <message>
        <source>Arrows Only on Hover</source>
        <translation>Oklar Yalnızca Üzerine Gelince</translation>
    </message>
    <message>
        <source>Hide Navigation Links</source>
        <translation>Gezinme Bağlantılarını Gizle</translation>
    </message>
</context>
<context>
    <name>CrawlGraphView</name>
    <message>
        <source>Graph Unavailable</source>
        <translation>Grafik Kullanılamıyor</translation>
    </message>
    <message>
        <source>The crawl manifest could not be read.</source>
        <translation>Tarama bildirim dosyası okunamadı.</translation>
    </message>
    <message>
        <source>No Pages Found</source>
        <translation>Sayfa Bulunamadı</translation>
    </message>
    <message>
        <source>This crawl folder has no pages to show.</source>
        <translation>Bu tarama klasöründe gösterilecek sayfa yok.</translation>
    </message>
    <message>
        <source>Crawl running — links may be incomplete</source>
        <translation>Tarama sürüyor — bağlantılar eksik olabilir</translation>
    </message>
    <message>
        <source>Close Graph</source>
        <translation>Grafiği Kapat</translation>
    </message>
    <message>
        <source>Analyzing pages… %1/%2</source>
        <translation>Sayfalar inceleniyor… %1/%2</translation>
    </message>
    <message>
        <source>Analyzing pages…</source>
        <translation>Sayfalar inceleniyor…</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln pages</source>
        <translation>
            <numerusform>%Ln sayfa</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln links</source>
        <translation>
            <numerusform>%Ln bağlantı</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CrawlItemWriter</name>
    <message>
        <source>The crawl folder &quot;%1&quot; is not allowed: %2</source>
        <translation>&quot;%1&quot; tarama klasörüne izin verilmiyor: %2</translation>
    </message>
    <message>
        <source>No free name for the crawl folder &quot;%1&quot;</source>
        <translation>&quot;%1&quot; tarama klasörü için boş ad yok</translation>
    </message>
</context>
<context>
    <name>CrawlProgressView</name>
    <message>
        <source>Crawler</source>
        <translation>Tarama Aracı</translation>
    </message>
    <message>
        <source>Scanning for links…</source>
        <translation>Bağlantılar aranıyor…</translation>
    </message>
    <message>
        <source>Review pages</source>
        <translation>Sayfaları incele</translation>
    </message>
    <message>
        <source>Downloading pages…</source>
        <translation>Sayfalar indiriliyor…</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Duraklatıldı</translation>
    </message>
    <message>
        <source>Linking pages for offline use…</source>
        <translation>Sayfalar çevrimdışı kullanım için bağlanıyor…</translation>
    </message>
    <message>
        <source>Reloading pages with the browser engine…</source>
        <translation>Sayfalar tarayıcı motoruyla yeniden yükleniyor…</translation>
    </message>
    <message>
        <source>Crawl finished</source>
        <translation>Tarama tamamlandı</translation>
    </message>
    <message>
        <source>Crawl cancelled</source>
        <translation>Tarama iptal edildi</translation>
    </message>
    <message>
        <source>Crawl failed</source>
        <translation>Tarama başarısız oldu</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Durdur</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Duraklat</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Sürdür</translation>
    </message>
    <message>
        <source>New Crawl</source>
        <translation>Yeni Tarama</translation>
    </message>
    <message>
        <source>Found</source>
        <translation>Bulunan</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Kaydedilen</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Başarısız</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Atlanan</translation>
    </message>
    <message>
        <source>Reload with Browser Engine</source>
        <translation>Tarayıcı Motoruyla Yeniden Yükle</translation>
    </message>
    <message>
        <source>Reloading replaces their static snapshots with browser captures for better compatibility.</source>
        <translation>Yeniden yükleme, daha iyi uyumluluk için statik anlık görüntüleri tarayıcı yakalamalarıyla değiştirir.</translation>
    </message>
    <message>
        <source>Show pages</source>
        <translation>Sayfaları göster</translation>
    </message>
    <message>
        <source>Retry Failed</source>
        <translation>Başarısızları Yeniden Dene</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Stop &amp;&amp; Review</source>
        <translation>Durdur ve İncele</translation>
    </message>
    <message numerus="yes">
        <source>%n failed pages</source>
        <translation>
            <numerusform>%n başarısız sayfa</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pages use JavaScript-driven layouts</source>
        <translation>
            <numerusform>%n sayfa JavaScript tabanlı düzen kullanıyor</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pages saved as far as they had loaded</source>
        <translation>
            <numerusform>%n sayfa yüklenebildiği kadarıyla kaydedildi</numerusform>
        </translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Yeniden dene</translation>
    </message>
    <message numerus="yes">
        <source>%n pages still link to the web</source>
        <translation>
            <numerusform>%n sayfa hâlâ web&apos;e bağlantı veriyor</numerusform>
        </translation>
    </message>
    <message>
        <source>The library cannot be written to: %1. Pages saved so far are kept.</source>
        <translation>Kitaplığa yazılamıyor: %1. Şimdiye kadar kaydedilen sayfalar korunur.</translation>
    </message>
</context>
<context>
    <name>CrawlReviewView</name>
    <message>
        <source>Filter pages</source>
        <translation>Sayfaları filtrele</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Temizle</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tümünü Seç</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Seçimi Kaldır</translation>
    </message>
    <message>
        <source>No pages match</source>
        <translation>Eşleşen sayfa yok</translation>
    </message>
    <message>
        <source>Download All (%1)</source>
        <translation>Tümünü İndir (%1)</translation>
    </message>
    <message numerus="yes">
        <source>%n pages found</source>
        <translation>
            <numerusform>%n sayfa bulundu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pages could not be scanned - they are listed, but their links were not followed.</source>
        <translation>
            <numerusform>%n sayfa taranamadı - listede yer alıyorlar ancak bağlantıları izlenmedi.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n selected</source>
        <translation>
            <numerusform>%1 / %n seçili</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n matches</source>
        <translation>
            <numerusform>%n eşleşme</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>Download Selected (%1)</source>
        <translation>Seçilenleri İndir (%1)</translation>
    </message>
</context>
<context>
    <name>CrawlSession</name>
    <message>
        <source>Too many redirects.</source>
        <translation>Çok fazla yönlendirme.</translation>
    </message>
    <message>
        <source>The crawl&apos;s session has ended.</source>
        <translation>Taramanın oturumu sona erdi.</translation>
    </message>
</context>
<context>
    <name>CrawlSessionController</name>
    <message>
        <source>No pages found - check the URL and the scope settings.</source>
        <translation>Sayfa bulunamadı - URL&apos;yi ve kapsam ayarlarını kontrol edin.</translation>
    </message>
    <message numerus="yes">
        <source>Saved as far as it had loaded when its time ran out after %n seconds.</source>
        <translation>
            <numerusform>Süre %n saniye sonra doldu; sayfa yüklenebildiği kadarıyla kaydedildi.</numerusform>
        </translation>
    </message>
    <message>
        <source>It did not answer in time during the scan; retry it to ask again.</source>
        <translation>Tarama sırasında zamanında yanıt vermedi; yeniden istemek için yeniden deneyin.</translation>
    </message>
    <message>
        <source>Another crawl is running; resume this one when it is done.</source>
        <translation>Başka bir tarama sürüyor; o bittiğinde bunu sürdürün.</translation>
    </message>
    <message>
        <source>The crawl in &quot;%1&quot; keeps no record of the pages chosen for it.</source>
        <translation>&quot;%1&quot; içindeki tarama, bunun için seçilen sayfaların kaydını tutmuyor.</translation>
    </message>
    <message numerus="yes">
        <source>%n pages still link to the web</source>
        <translation>
            <numerusform>%n sayfa hâlâ web&apos;e bağlantı veriyor</numerusform>
        </translation>
    </message>
    <message>
        <source>The crawl could not be marked as finished: %1</source>
        <translation>Tarama bitti olarak işaretlenemedi: %1</translation>
    </message>
</context>
<context>
    <name>CrawlerWindowView</name>
    <message>
        <source>Crawler</source>
        <translation>Tarama Aracı</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Start Crawl</source>
        <translation>Taramayı Başlat</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Bitti</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Web Sitesi</translation>
    </message>
    <message>
        <source>Paste from Clipboard</source>
        <translation>Panodan Yapıştır</translation>
    </message>
    <message>
        <source>Paste URL from clipboard</source>
        <translation>URL&apos;yi panodan yapıştır</translation>
    </message>
    <message>
        <source>Start Crawl first scans the site for links within the chosen depth. You then pick which pages to download.</source>
        <translation>&quot;Taramayı Başlat&quot; önce sitede seçilen derinlikteki bağlantıları tarar. Ardından hangi sayfaların indirileceğini siz seçersiniz.</translation>
    </message>
    <message>
        <source>Scope</source>
        <translation>Kapsam</translation>
    </message>
    <message>
        <source>How many link hops away from the start page the crawler follows</source>
        <translation>Tarama aracının başlangıç sayfasından kaç bağlantı adımı uzağa gideceği</translation>
    </message>
    <message>
        <source>Link depth</source>
        <translation>Bağlantı derinliği</translation>
    </message>
    <message>
        <source>Stop the crawl after this many pages have been saved</source>
        <translation>Bu kadar sayfa kaydedildikten sonra taramayı durdur</translation>
    </message>
    <message>
        <source>Page limit</source>
        <translation>Sayfa sınırı</translation>
    </message>
    <message>
        <source>Include subdomains</source>
        <translation>Alt alan adlarını dahil et</translation>
    </message>
    <message>
        <source>Also follow links to subdomains of the start domain, e.g. docs.example.org</source>
        <translation>Başlangıç alan adının alt alan adlarına giden bağlantıları da izle, ör. docs.example.org</translation>
    </message>
    <message>
        <source>Allow external domains</source>
        <translation>Dış alan adlarına izin ver</translation>
    </message>
    <message>
        <source>Follow links to other websites beyond the start domain</source>
        <translation>Başlangıç alan adının ötesindeki diğer web sitelerine giden bağlantıları izle</translation>
    </message>
    <message>
        <source>Engine</source>
        <translation>Motor</translation>
    </message>
    <message>
        <source>Static Download</source>
        <translation>Statik İndirme</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Tarayıcı</translation>
    </message>
    <message>
        <source>Use saved cookies</source>
        <translation>Kayıtlı çerezleri kullan</translation>
    </message>
    <message>
        <source>Use cookies saved from the in-app browser - helpful for dismissing cookie banners or accessing login-required pages</source>
        <translation>Uygulama içi tarayıcıdan kaydedilen çerezleri kullan - çerez afişlerini kapatmak veya oturum gerektiren sayfalara erişmek için yararlıdır</translation>
    </message>
    <message>
        <source>Save JavaScript</source>
        <translation>JavaScript&apos;i kaydet</translation>
    </message>
    <message>
        <source>Keep the page&apos;s scripts in the archive. Larger file; features that need the original server won&apos;t work offline.</source>
        <translation>Sayfanın betiklerini arşivde tut. Dosya daha büyük olur; özgün sunucuya ihtiyaç duyan özellikler çevrimdışı çalışmaz.</translation>
    </message>
    <message>
        <source>Remove images</source>
        <translation>Görselleri kaldır</translation>
    </message>
    <message>
        <source>Don&apos;t inline images into the saved page. Smaller file size. Keep small images by setting a size limit.</source>
        <translation>Görselleri kayıtlı sayfaya gömme. Dosya boyutu daha küçük olur. Bir boyut sınırı belirleyerek küçük görselleri tutabilirsiniz.</translation>
    </message>
    <message>
        <source>Save as Markdown only</source>
        <translation>Yalnızca Markdown olarak kaydet</translation>
    </message>
    <message>
        <source>Convert the page to Markdown and store only the Markdown version, without the saved HTML page.</source>
        <translation>Sayfayı Markdown&apos;a dönüştür ve kayıtlı HTML sayfası olmadan yalnızca Markdown sürümünü sakla.</translation>
    </message>
    <message>
        <source>Only images above </source>
        <translation>Yalnızca şundan büyük görseller: </translation>
    </message>
    <message>
        <source> KB</source>
        <translation> KB</translation>
    </message>
    <message>
        <source>Markdown-only pages have no saved HTML, so links between crawled pages won&apos;t work offline.</source>
        <translation>Yalnızca Markdown olan sayfaların kayıtlı HTML&apos;si yoktur; bu yüzden taranan sayfalar arasındaki bağlantılar çevrimdışı çalışmaz.</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Hedef</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Klasör</translation>
    </message>
    <message>
        <source>Leave empty to use page title</source>
        <translation>Sayfa başlığını kullanmak için boş bırakın</translation>
    </message>
    <message>
        <source>Crawl subfolder</source>
        <translation>Tarama alt klasörü</translation>
    </message>
    <message>
        <source>Collection</source>
        <translation>Koleksiyon</translation>
    </message>
    <message>
        <source>Separate with commas</source>
        <translation>Virgülle ayırın</translation>
    </message>
    <message>
        <source>Subfolder</source>
        <translation>Alt klasör</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Etiketler</translation>
    </message>
    <message>
        <source>Renders each page in the hidden browser like a normal capture. Works on JavaScript-heavy sites, but saves one page at a time.</source>
        <translation>Her sayfayı normal bir yakalamada olduğu gibi gizli tarayıcıda işler. JavaScript ağırlıklı sitelerde çalışır, ancak sayfaları tek tek kaydeder.</translation>
    </message>
    <message>
        <source>Fast parallel downloads without a browser - best for static sites and self-hosted wikis. JavaScript is not executed.</source>
        <translation>Tarayıcı olmadan hızlı paralel indirmeler - statik siteler ve kendi barındırdığınız wikiler için en iyisi. JavaScript çalıştırılmaz.</translation>
    </message>
    <message>
        <source>The crawler stays on the start page&apos;s domain. Unlock external domains in Settings → Capture → Crawler.</source>
        <translation>Tarama aracı başlangıç sayfasının alan adında kalır. Dış alan adlarının kilidini Ayarlar → Yakalama → Tarama Aracı altında açın.</translation>
    </message>
    <message>
        <source>Caution: following external links can make crawls very large.</source>
        <translation>Dikkat: dış bağlantıları izlemek taramaları çok büyütebilir.</translation>
    </message>
</context>
<context>
    <name>DatabaseError</name>
    <message>
        <source>Database initialization failed: %1</source>
        <translation>Veritabanı başlatılamadı: %1</translation>
    </message>
    <message>
        <source>Database migration failed: %1</source>
        <translation>Veritabanı geçişi başarısız oldu: %1</translation>
    </message>
    <message>
        <source>Using in-memory database due to initialization issues</source>
        <translation>Başlatma sorunları nedeniyle bellek içi veritabanı kullanılıyor</translation>
    </message>
    <message>
        <source>Database integrity check failed</source>
        <translation>Veritabanı bütünlük denetimi başarısız oldu</translation>
    </message>
</context>
<context>
    <name>ExportProgressModel</name>
    <message>
        <source>Exporting “%1”…</source>
        <translation>“%1” dışa aktarılıyor…</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Kaydedildi: %1</translation>
    </message>
    <message>
        <source>“%1” could not be exported: %2</source>
        <translation>“%1” dışa aktarılamadı: %2</translation>
    </message>
</context>
<context>
    <name>ExportService</name>
    <message>
        <source>Cannot read “%1”: %2</source>
        <translation>“%1” okunamıyor: %2</translation>
    </message>
    <message>
        <source>Cannot write “%1”: %2</source>
        <translation>“%1” yazılamıyor: %2</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tüm dosyalar (*)</translation>
    </message>
    <message>
        <source>Save as:</source>
        <translation>Farklı kaydet:</translation>
    </message>
    <message>
        <source>Export as WARC</source>
        <translation>WARC Olarak Dışa Aktar</translation>
    </message>
    <message>
        <source>WARC archives (*.warc)</source>
        <translation>WARC arşivleri (*.warc)</translation>
    </message>
    <message>
        <source>WARC Export Successful</source>
        <translation>WARC Dışa Aktarıldı</translation>
    </message>
    <message>
        <source>Export as Web Archive</source>
        <translation>Web Arşivi Olarak Dışa Aktar</translation>
    </message>
    <message>
        <source>Web archives (*.webarchive)</source>
        <translation>Web arşivleri (*.webarchive)</translation>
    </message>
    <message>
        <source>Web Archive Export Successful</source>
        <translation>Web Arşivi Dışa Aktarıldı</translation>
    </message>
    <message>
        <source>Export as MHTML</source>
        <translation>MHTML Olarak Dışa Aktar</translation>
    </message>
    <message>
        <source>MHTML archives (*.mhtml)</source>
        <translation>MHTML arşivleri (*.mhtml)</translation>
    </message>
    <message>
        <source>MHTML Export Successful</source>
        <translation>MHTML Dışa Aktarıldı</translation>
    </message>
    <message>
        <source>Export as HTML</source>
        <translation>HTML Olarak Dışa Aktar</translation>
    </message>
    <message>
        <source>HTML files (*.html *.htm)</source>
        <translation>HTML dosyaları (*.html *.htm)</translation>
    </message>
    <message>
        <source>HTML Export Successful</source>
        <translation>HTML Dışa Aktarıldı</translation>
    </message>
    <message>
        <source>Export as Markdown</source>
        <translation>Markdown Olarak Dışa Aktar</translation>
    </message>
    <message>
        <source>Markdown files (*.md *.markdown)</source>
        <translation>Markdown dosyaları (*.md *.markdown)</translation>
    </message>
    <message>
        <source>Markdown Export Successful</source>
        <translation>Markdown Dışa Aktarıldı</translation>
    </message>
    <message>
        <source>No saved HTML content found. Please ensure the item has been captured.</source>
        <translation>Kayıtlı HTML içeriği bulunamadı. Lütfen öğenin yakalandığından emin olun.</translation>
    </message>
    <message>
        <source>This item is saved as Markdown only and has no HTML version to export.</source>
        <translation>Bu öğe yalnızca Markdown olarak kaydedilmiş ve dışa aktarılacak bir HTML sürümü yok.</translation>
    </message>
    <message>
        <source>The saved page is stored in a compressed format that cannot be unpacked for export.</source>
        <translation>Kayıtlı sayfa, dışa aktarma için açılamayan sıkıştırılmış bir biçimde saklanıyor.</translation>
    </message>
    <message>
        <source>Another export is already in progress. Please wait.</source>
        <translation>Başka bir dışa aktarma zaten sürüyor. Lütfen bekleyin.</translation>
    </message>
    <message>
        <source>No saved content found to export. Please ensure the item has been captured.</source>
        <translation>Dışa aktarılacak kayıtlı içerik bulunamadı. Lütfen öğenin yakalandığından emin olun.</translation>
    </message>
    <message>
        <source>Converting a saved page to Markdown is not available.</source>
        <translation>Kayıtlı bir sayfayı Markdown&apos;a dönüştürme kullanılamıyor.</translation>
    </message>
    <message>
        <source>Failed to encode the MHTML document.</source>
        <translation>MHTML belgesi kodlanamadı.</translation>
    </message>
    <message>
        <source>Failed to render PDF: %1</source>
        <translation>PDF oluşturulamadı: %1</translation>
    </message>
    <message>
        <source>No saved HTML content found. Please ensure the item has been captured with HTML format.</source>
        <translation>Kayıtlı HTML içeriği bulunamadı. Lütfen öğenin HTML biçiminde yakalandığından emin olun.</translation>
    </message>
    <message>
        <source>Library location not initialized. Please check your storage settings.</source>
        <translation>Kitaplık konumu belirlenmemiş. Lütfen depolama ayarlarınızı kontrol edin.</translation>
    </message>
    <message>
        <source>Another export is already in progress. Please wait for it to complete.</source>
        <translation>Başka bir dışa aktarma zaten sürüyor. Lütfen tamamlanmasını bekleyin.</translation>
    </message>
    <message>
        <source>The saved page did not finish loading.</source>
        <translation>Kayıtlı sayfanın yüklenmesi tamamlanmadı.</translation>
    </message>
    <message>
        <source>A part of the page could not be rendered.</source>
        <translation>Sayfanın bir kısmı işlenemedi.</translation>
    </message>
    <message>
        <source>The page could not be assembled into a PDF.</source>
        <translation>Sayfa bir PDF&apos;de birleştirilemedi.</translation>
    </message>
    <message>
        <source>The item&apos;s URL is invalid.</source>
        <translation>Öğenin URL&apos;si geçersiz.</translation>
    </message>
    <message>
        <source>Cannot list “%1”: %2</source>
        <translation>“%1” listelenemiyor: %2</translation>
    </message>
    <message>
        <source>Failed to render the web archive: %1</source>
        <translation>Web arşivi oluşturulamadı: %1</translation>
    </message>
    <message>
        <source>Export to PDF</source>
        <translation>PDF Olarak Dışa Aktar</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>PDF belgeleri (*.pdf)</translation>
    </message>
    <message>
        <source>PDF Export Successful</source>
        <translation>PDF Dışa Aktarıldı</translation>
    </message>
    <message>
        <source>PDF saved to %1</source>
        <translation>PDF kaydedildi: %1</translation>
    </message>
    <message>
        <source>WARC saved to %1</source>
        <translation>WARC kaydedildi: %1</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Kaydedildi: %1</translation>
    </message>
</context>
<context>
    <name>ExportStatusBar</name>
    <message>
        <source>Show in Folder</source>
        <translation>Klasörde Göster</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
</context>
<context>
    <name>FileStructureError</name>
    <message>
        <source>File system error: %1</source>
        <translation>Dosya sistemi hatası: %1</translation>
    </message>
    <message>
        <source>Invalid collection path: %1</source>
        <translation>Geçersiz koleksiyon yolu: %1</translation>
    </message>
    <message>
        <source>Library root URL not set</source>
        <translation>Kitaplık kök URL&apos;si belirlenmemiş</translation>
    </message>
    <message>
        <source>Item directory not found</source>
        <translation>Öğe dizini bulunamadı</translation>
    </message>
    <message>
        <source>Invalid or corrupted metadata</source>
        <translation>Geçersiz veya bozuk meta veri</translation>
    </message>
    <message>
        <source>The library is not open yet.</source>
        <translation>Kitaplık henüz açık değil.</translation>
    </message>
</context>
<context>
    <name>FolderDestinationField</name>
    <message>
        <source>Search folders...</source>
        <translation>Klasörlerde ara...</translation>
    </message>
    <message>
        <source>No matching folders</source>
        <translation>Eşleşen klasör yok</translation>
    </message>
</context>
<context>
    <name>FolderDestinationModel</name>
    <message>
        <source>Inbox</source>
        <translation>Gelen Kutusu</translation>
    </message>
</context>
<context>
    <name>FolderSearchField</name>
    <message>
        <source>Clear</source>
        <translation>Temizle</translation>
    </message>
</context>
<context>
    <name>FolderTargetPickerSheet</name>
    <message>
        <source>Move Contents To…</source>
        <translation>İçeriği Taşı…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Search folders...</source>
        <translation>Klasörlerde ara...</translation>
    </message>
    <message>
        <source>Inbox</source>
        <translation>Gelen Kutusu</translation>
    </message>
</context>
<context>
    <name>HTMLExportService</name>
    <message>
        <source>The page has no UTF-8 form.</source>
        <translation>Sayfa UTF-8 olarak ifade edilemiyor.</translation>
    </message>
</context>
<context>
    <name>HtmlError</name>
    <message>
        <source>The HTML could not be parsed: %1</source>
        <translation>HTML ayrıştırılamadı: %1</translation>
    </message>
    <message>
        <source>The selector &quot;%1&quot; is not valid.</source>
        <translation>&quot;%1&quot; seçicisi geçerli değil.</translation>
    </message>
    <message>
        <source>The HTML document could not be changed: %1</source>
        <translation>HTML belgesi değiştirilemedi: %1</translation>
    </message>
</context>
<context>
    <name>InitializationErrorView</name>
    <message>
        <source>Initialization Failed</source>
        <translation>Başlatma Başarısız</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Yeniden Dene</translation>
    </message>
</context>
<context>
    <name>InitializationView</name>
    <message>
        <source>Initializing Pellorin...</source>
        <translation>Pellorin başlatılıyor...</translation>
    </message>
    <message>
        <source>Reading the library folder...</source>
        <translation>Kitaplık klasörü okunuyor...</translation>
    </message>
    <message numerus="yes">
        <source>Reading the library folder... %n items</source>
        <translation>
            <numerusform>Kitaplık klasörü okunuyor... %n öğe</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>InterruptedCrawlsView</name>
    <message>
        <source>Interrupted Crawls</source>
        <translation>Yarıda kalan taramalar</translation>
    </message>
    <message>
        <source>These crawls were cut short before their download ended. Resume downloads the pages chosen and not saved; Finish keeps the crawl as it is.</source>
        <translation>Bu taramalar indirmeleri bitmeden yarıda kaldı. Sürdür, seçilip kaydedilmeyen sayfaları indirir; Bitir, taramayı olduğu gibi bırakır.</translation>
    </message>
    <message>
        <source>%1 • Interrupted</source>
        <translation>%1 • Yarıda kaldı</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Sürdür</translation>
    </message>
    <message>
        <source>Download the pages chosen for this crawl that were not saved, then link its pages</source>
        <translation>Bu tarama için seçilip kaydedilmeyen sayfaları indir, sonra sayfalarını birbirine bağla</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Bitir</translation>
    </message>
    <message>
        <source>Keep the crawl with the pages it has</source>
        <translation>Taramayı içindeki sayfalarla koru</translation>
    </message>
    <message>
        <source>The library is not open.</source>
        <translation>Kitaplık açık değil.</translation>
    </message>
    <message>
        <source>The crawl could not be resumed: %1</source>
        <translation>Tarama sürdürülemedi: %1</translation>
    </message>
    <message>
        <source>The crawl could not be finished: %1</source>
        <translation>Tarama bitirilemedi: %1</translation>
    </message>
</context>
<context>
    <name>ItemDetailPlaceholder</name>
    <message>
        <source>Select an item to view details</source>
        <translation>Ayrıntıları görmek için bir öğe seçin</translation>
    </message>
</context>
<context>
    <name>ItemDetailView</name>
    <message>
        <source>Item Removed</source>
        <translation>Öğe Kaldırıldı</translation>
    </message>
    <message>
        <source>This item was deleted on another device.</source>
        <translation>Bu öğe başka bir cihazda silindi.</translation>
    </message>
    <message>
        <source>JavaScript</source>
        <translation>JavaScript</translation>
    </message>
    <message>
        <source>Disable JavaScript for this saved page</source>
        <translation>Bu kayıtlı sayfa için JavaScript&apos;i devre dışı bırak</translation>
    </message>
    <message>
        <source>Run the saved page&apos;s JavaScript offline - features that need the original server won&apos;t work</source>
        <translation>Kayıtlı sayfanın JavaScript&apos;ini çevrimdışı çalıştır - özgün sunucuya ihtiyaç duyan özellikler çalışmaz</translation>
    </message>
    <message>
        <source>Unfavorite</source>
        <translation>Favoriden Çıkar</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>Favori</translation>
    </message>
    <message>
        <source>Remove from favorites</source>
        <translation>Favorilerden kaldır</translation>
    </message>
    <message>
        <source>Add to favorites</source>
        <translation>Favorilere ekle</translation>
    </message>
    <message>
        <source>Mark Unread</source>
        <translation>Okunmadı İşaretle</translation>
    </message>
    <message>
        <source>Mark Read</source>
        <translation>Okundu İşaretle</translation>
    </message>
    <message>
        <source>Mark as unread</source>
        <translation>Okunmadı olarak işaretle</translation>
    </message>
    <message>
        <source>Mark as read</source>
        <translation>Okundu olarak işaretle</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Seçenekler</translation>
    </message>
    <message>
        <source>Export, Copy URL, Show in File Manager, Delete</source>
        <translation>Dışa Aktar, URL&apos;yi Kopyala, Dosya Yöneticisinde Göster, Sil</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &quot;%1&quot;?</source>
        <translation>&quot;%1&quot; öğesini silmek istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>Öğeyi Sil</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>PDF Export Error</source>
        <translation>PDF Dışa Aktarma Hatası</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Export as &amp;PDF</source>
        <translation>&amp;PDF Olarak Dışa Aktar</translation>
    </message>
    <message>
        <source>Export as &amp;WARC</source>
        <translation>&amp;WARC Olarak Dışa Aktar</translation>
    </message>
    <message>
        <source>Export as .web&amp;archive</source>
        <translation>.web&amp;archive Olarak Dışa Aktar</translation>
    </message>
    <message>
        <source>Export as &amp;MHTML</source>
        <translation>&amp;MHTML Olarak Dışa Aktar</translation>
    </message>
    <message>
        <source>Export as &amp;HTML</source>
        <translation>&amp;HTML Olarak Dışa Aktar</translation>
    </message>
    <message>
        <source>Export as Mar&amp;kdown</source>
        <translation>Mar&amp;kdown Olarak Dışa Aktar</translation>
    </message>
    <message>
        <source>Copy &amp;URL</source>
        <translation>&amp;URL&apos;yi Kopyala</translation>
    </message>
    <message>
        <source>Export Whole &amp;Crawl</source>
        <translation>&amp;Tüm Taramayı Dışa Aktar</translation>
    </message>
    <message>
        <source>Export as Combined &amp;PDF</source>
        <translation>Birleşik &amp;PDF Olarak Dışa Aktar</translation>
    </message>
    <message>
        <source>Export as Combined &amp;WARC</source>
        <translation>Birleşik &amp;WARC Olarak Dışa Aktar</translation>
    </message>
    <message>
        <source>&amp;Show in File Manager</source>
        <translation>Dosya &amp;Yöneticisinde Göster</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Sil</translation>
    </message>
    <message>
        <source>Run Saved JavaScript?</source>
        <translation>Kayıtlı JavaScript çalıştırılsın mı?</translation>
    </message>
    <message>
        <source>The saved page &quot;%1&quot; will run its own scripts on this computer. They stay offline and see only this page&apos;s files. Allow them?</source>
        <translation>Kayıtlı sayfa &quot;%1&quot; kendi betiklerini bu bilgisayarda çalıştıracak. Betikler çevrimdışı kalır ve yalnızca bu sayfanın dosyalarını görür. İzin verilsin mi?</translation>
    </message>
    <message>
        <source>Don&apos;t Allow</source>
        <translation>İzin Verme</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>İzin Ver</translation>
    </message>
</context>
<context>
    <name>ItemExportKind</name>
    <message>
        <source>Export as &amp;PDF</source>
        <translation>&amp;PDF Olarak Dışa Aktar</translation>
    </message>
    <message>
        <source>Export as &amp;WARC</source>
        <translation>&amp;WARC Olarak Dışa Aktar</translation>
    </message>
    <message>
        <source>Export as Web&amp;Archive</source>
        <translation>Web&amp;Archive Olarak Dışa Aktar</translation>
    </message>
    <message>
        <source>Export as &amp;MHTML</source>
        <translation>&amp;MHTML Olarak Dışa Aktar</translation>
    </message>
    <message>
        <source>Export as &amp;HTML</source>
        <translation>&amp;HTML Olarak Dışa Aktar</translation>
    </message>
    <message>
        <source>Export as Mar&amp;kdown</source>
        <translation>Mar&amp;kdown Olarak Dışa Aktar</translation>
    </message>
    <message>
        <source>Combined &amp;PDF</source>
        <translation>Birleşik &amp;PDF</translation>
    </message>
    <message>
        <source>Combined &amp;WARC</source>
        <translation>Birleşik &amp;WARC</translation>
    </message>
</context>
<context>
    <name>ItemHeaderView</name>
    <message>
        <source>Open in browser</source>
        <translation>Tarayıcıda aç</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Bağlantıyı kopyala</translation>
    </message>
    <message>
        <source>Link copied!</source>
        <translation>Bağlantı kopyalandı!</translation>
    </message>
    <message>
        <source>Edit tags</source>
        <translation>Etiketleri düzenle</translation>
    </message>
</context>
<context>
    <name>ItemInfoView</name>
    <message>
        <source>Removed at capture</source>
        <translation>Yakalama sırasında kaldırıldı</translation>
    </message>
    <message>
        <source>None on the page</source>
        <translation>Sayfada yok</translation>
    </message>
    <message>
        <source>%1 of %2 saved</source>
        <translation>%1 / %2 kaydedildi</translation>
    </message>
    <message>
        <source>Item Information</source>
        <translation>Öğe Bilgileri</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Bitti</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Genel Bakış</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Başlık</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Copy URL</source>
        <translation>URL&apos;yi Kopyala</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Alan Adı</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Durum</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Okundu</translation>
    </message>
    <message>
        <source>Unread</source>
        <translation>Okunmadı</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Zaman Çizelgesi</translation>
    </message>
    <message>
        <source>Captured</source>
        <translation>Yakalanma</translation>
    </message>
    <message>
        <source>Storage &amp; Technical</source>
        <translation>Depolama ve Teknik Bilgiler</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Dosya Boyutu</translation>
    </message>
    <message>
        <source>UUID</source>
        <translation>UUID</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Konum</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Anlık Görüntü</translation>
    </message>
    <message>
        <source>Self-extracting archive (compressed)</source>
        <translation>Kendiliğinden açılan arşiv (sıkıştırılmış)</translation>
    </message>
    <message>
        <source>Plain HTML</source>
        <translation>Düz HTML</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Görseller</translation>
    </message>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>Markdown</source>
        <translation>Markdown</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Etiketler</translation>
    </message>
    <message>
        <source>Located In</source>
        <translation>Bulunduğu Yer</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>İstatistikler</translation>
    </message>
    <message>
        <source>Total Size</source>
        <translation>Toplam Boyut</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Dosyalar</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 saved · %n could not be downloaded</source>
        <translation>
            <numerusform>%1 / %2 kaydedildi · %n indirilemedi</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ItemListModel</name>
    <message>
        <source>Start Page</source>
        <translation>Başlangıç Sayfası</translation>
    </message>
    <message numerus="yes">
        <source>%n Pages</source>
        <translation>
            <numerusform>%n Sayfa</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Show More (%n remaining)</source>
        <translation>
            <numerusform>Daha Fazla Göster (%n kaldı)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ItemListView</name>
    <message>
        <source>Clear Tag Filter</source>
        <translation>Etiket Filtresini Temizle</translation>
    </message>
    <message>
        <source>Remove Images?</source>
        <translation>Görseller Kaldırılsın mı?</translation>
    </message>
    <message>
        <source>Remove Images</source>
        <translation>Görselleri Kaldır</translation>
    </message>
    <message>
        <source>Convert to Markdown Only?</source>
        <translation>Yalnızca Markdown&apos;a Dönüştürülsün mü?</translation>
    </message>
    <message>
        <source>Date (&amp;Newest)</source>
        <translation>Tarih (En &amp;Yeni)</translation>
    </message>
    <message>
        <source>Date (&amp;Oldest)</source>
        <translation>Tarih (En &amp;Eski)</translation>
    </message>
    <message>
        <source>&amp;Title (A-Z)</source>
        <translation>&amp;Başlık (A-Z)</translation>
    </message>
    <message>
        <source>T&amp;itle (Z-A)</source>
        <translation>Baş&amp;lık (Z-A)</translation>
    </message>
    <message>
        <source>&amp;Domain (A-Z)</source>
        <translation>&amp;Alan Adı (A-Z)</translation>
    </message>
    <message>
        <source>Do&amp;main (Z-A)</source>
        <translation>Ala&amp;n Adı (Z-A)</translation>
    </message>
    <message>
        <source>Size (&amp;Largest)</source>
        <translation>Boy&amp;ut (En Büyük)</translation>
    </message>
    <message>
        <source>&amp;Size (Smallest)</source>
        <translation>Boyut (En &amp;Küçük)</translation>
    </message>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>%n öğe</numerusform>
        </translation>
    </message>
    <message>
        <source>Tag: %1</source>
        <translation>Etiket: %1</translation>
    </message>
    <message>
        <source>&amp;Group Crawls</source>
        <translation>&amp;Taramaları Grupla</translation>
    </message>
    <message>
        <source>Back to %1</source>
        <translation>Geri dön: %1</translation>
    </message>
    <message>
        <source>Convert &amp;&amp; Delete HTML</source>
        <translation>Dönüştür ve HTML&apos;yi Sil</translation>
    </message>
    <message numerus="yes">
        <source>&amp;Delete Crawl (%n pages)</source>
        <translation>
            <numerusform>Taramayı &amp;Sil (%n sayfa)</numerusform>
        </translation>
    </message>
    <message>
        <source>No results for “%1”.</source>
        <translation>“%1” için sonuç yok.</translation>
    </message>
    <message>
        <source>To look inside the saved pages too, turn on “Search page content” in the search options.</source>
        <translation>Kaydedilen sayfaların içinde de aramak için arama seçeneklerinde “Sayfa içeriğinde ara”yı açın.</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n items</source>
        <translation>
            <numerusform>%1 / %n öğe</numerusform>
        </translation>
    </message>
    <message>
        <source>Converting to Markdown</source>
        <translation>Markdown&apos;a dönüştürülüyor</translation>
    </message>
    <message>
        <source>Saving Markdown Versions</source>
        <translation>Markdown sürümleri kaydediliyor</translation>
    </message>
    <message>
        <source>Nothing saved yet. Press %1 to capture a page, open a pellorin: link, or use the browser extension&apos;s button.</source>
        <translation>Henüz bir şey kaydedilmedi. Bir sayfayı yakalamak için %1 tuşlarına basın, bir pellorin: bağlantısı açın ya da tarayıcı uzantısının düğmesini kullanın.</translation>
    </message>
</context>
<context>
    <name>ItemMoveError</name>
    <message>
        <source>File system error: %1</source>
        <translation>Dosya sistemi hatası: %1</translation>
    </message>
    <message>
        <source>Source file or directory not found</source>
        <translation>Kaynak dosya veya dizin bulunamadı</translation>
    </message>
    <message>
        <source>Library root directory not found</source>
        <translation>Kitaplık kök dizini bulunamadı</translation>
    </message>
    <message>
        <source>Target location already contains an item with this name</source>
        <translation>Hedef konumda bu adda bir öğe zaten var</translation>
    </message>
    <message>
        <source>Insufficient permissions to move files</source>
        <translation>Dosyaları taşımak için yetersiz izin</translation>
    </message>
</context>
<context>
    <name>ItemPostProcessing</name>
    <message>
        <source>Convert “%1” to Markdown and delete its saved HTML?</source>
        <translation>“%1” Markdown&apos;a dönüştürülsün ve kayıtlı HTML&apos;si silinsin mi?</translation>
    </message>
    <message>
        <source>Only the article text and its images are kept.</source>
        <translation>Yalnızca makale metni ve görselleri tutulur.</translation>
    </message>
    <message>
        <source>Some of these pages belong to a crawl: other pages of the crawl will no longer link to them offline, and images outside the article text are removed.</source>
        <translation>Bu sayfalardan bazıları bir taramaya ait: taramanın diğer sayfaları çevrimdışıyken artık bunlara bağlantı vermeyecek ve makale metni dışındaki görseller kaldırılacak.</translation>
    </message>
    <message>
        <source>The saved HTML is moved to the library trash and can be restored with Undo.</source>
        <translation>Kayıtlı HTML, kitaplığın çöp kutusuna taşınır ve Geri Al ile geri yüklenebilir.</translation>
    </message>
    <message>
        <source>This removes all images from the saved page and deletes the extracted image files. This action cannot be undone.</source>
        <translation>Bu işlem, kayıtlı sayfadaki tüm görselleri kaldırır ve çıkarılmış görsel dosyalarını siler. Bu işlem geri alınamaz.</translation>
    </message>
    <message>
        <source>Could not create the folder %1</source>
        <translation>Klasör oluşturulamadı: %1</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>Yazılamadı (%1): %2</translation>
    </message>
    <message>
        <source>Not an item identifier: %1</source>
        <translation>Öğe kimliği değil: %1</translation>
    </message>
    <message>
        <source>Could not create the trash folder %1</source>
        <translation>Çöp kutusu klasörü oluşturulamadı: %1</translation>
    </message>
    <message>
        <source>Could not move %1 to the trash</source>
        <translation>Çöp kutusuna taşınamadı: %1</translation>
    </message>
    <message>
        <source>The trash folder %1 cannot be listed</source>
        <translation>Çöp kutusu klasörü listelenemiyor: %1</translation>
    </message>
    <message>
        <source>Could not move %1 back</source>
        <translation>Geri taşınamadı: %1</translation>
    </message>
    <message numerus="yes">
        <source>Convert %Ln items to Markdown and delete their saved HTML?</source>
        <translation>
            <numerusform>%Ln öğe Markdown&apos;a dönüştürülsün ve kayıtlı HTML&apos;leri silinsin mi?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Remove images from %Ln items? This removes all images from the saved pages and deletes the extracted image files. This action cannot be undone.</source>
        <translation>
            <numerusform>%Ln öğedeki görseller kaldırılsın mı? Bu işlem, kayıtlı sayfalardaki tüm görselleri kaldırır ve çıkarılmış görsel dosyalarını siler. Bu işlem geri alınamaz.</numerusform>
        </translation>
    </message>
    <message>
        <source>The library is being restored from a backup. Try again once the restore has finished.</source>
        <translation>Kitaplık bir yedekten geri yükleniyor. Geri yükleme bittikten sonra yeniden deneyin.</translation>
    </message>
    <message>
        <source>“%1” is no longer in the library: it was replaced from a backup.</source>
        <translation>“%1” artık kitaplıkta değil: kitaplık bir yedekten değiştirildi.</translation>
    </message>
</context>
<context>
    <name>ItemPostProcessingError</name>
    <message>
        <source>No saved content found for this item.</source>
        <translation>Bu öğe için kayıtlı içerik bulunamadı.</translation>
    </message>
    <message>
        <source>The compressed snapshot could not be unpacked.</source>
        <translation>Sıkıştırılmış anlık görüntü açılamadı.</translation>
    </message>
</context>
<context>
    <name>ItemRenameSheet</name>
    <message>
        <source>Rename Item</source>
        <translation>Öğeyi Yeniden Adlandır</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Başlık</translation>
    </message>
</context>
<context>
    <name>ItemRowDelegate</name>
    <message>
        <source>Show all pages of this crawl</source>
        <translation>Bu taramanın tüm sayfalarını göster</translation>
    </message>
    <message numerus="yes">
        <source>%n Pages</source>
        <translation>
            <numerusform>%n Sayfa</numerusform>
        </translation>
    </message>
    <message>
        <source>Interrupted</source>
        <translation>Yarıda kesildi</translation>
    </message>
</context>
<context>
    <name>LibrarySidebar</name>
    <message>
        <source>Tags</source>
        <translation>Etiketler</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Show &apos;%1&apos;</source>
        <translation>Göster: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Delete Folder</source>
        <translation>Klasörü Sil</translation>
    </message>
    <message>
        <source>Delete Collection</source>
        <translation>Koleksiyonu Sil</translation>
    </message>
    <message>
        <source>Action Failed</source>
        <translation>İşlem Başarısız</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;?</source>
        <translation>&quot;%1&quot; silinsin mi?</translation>
    </message>
    <message>
        <source>The folder is empty.</source>
        <translation>Klasör boş.</translation>
    </message>
    <message>
        <source>What should happen to the items inside?</source>
        <translation>İçindeki öğelere ne yapılsın?</translation>
    </message>
    <message>
        <source>Move Contents to Another Folder…</source>
        <translation>İçeriği Başka Bir Klasöre Taşı…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the collection &apos;%1&apos;? This action cannot be undone.</source>
        <translation>&apos;%1&apos; koleksiyonunu silmek istediğinizden emin misiniz? Bu işlem geri alınamaz.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Kitaplık</translation>
    </message>
    <message>
        <source>Collections</source>
        <translation>Koleksiyonlar</translation>
    </message>
    <message>
        <source>No collections yet</source>
        <translation>Henüz koleksiyon yok</translation>
    </message>
    <message>
        <source>Create new folder</source>
        <translation>Yeni klasör oluştur</translation>
    </message>
    <message>
        <source>Create new collection</source>
        <translation>Yeni koleksiyon oluştur</translation>
    </message>
    <message>
        <source>&amp;Hide &apos;%1&apos;</source>
        <translation>Gi&amp;zle: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>&amp;Show Hidden</source>
        <translation>&amp;Gizlenenleri Göster</translation>
    </message>
    <message>
        <source>Show &amp;All Hidden</source>
        <translation>&amp;Tüm Gizlenenleri Göster</translation>
    </message>
    <message>
        <source>&amp;Create Sub-Folder</source>
        <translation>&amp;Alt Klasör Oluştur</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Yeniden Adlandır</translation>
    </message>
    <message>
        <source>&amp;Delete Folder</source>
        <translation>Klasörü &amp;Sil</translation>
    </message>
    <message>
        <source>&amp;Hide Crawl Folders</source>
        <translation>&amp;Tarama Klasörlerini Gizle</translation>
    </message>
    <message>
        <source>&amp;Create Sub-Collection</source>
        <translation>&amp;Alt Koleksiyon Oluştur</translation>
    </message>
    <message>
        <source>&amp;Edit Collection</source>
        <translation>Koleksiyonu &amp;Düzenle</translation>
    </message>
    <message>
        <source>&amp;Delete Collection</source>
        <translation>Koleksiyonu &amp;Sil</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n Items &amp;&amp; Folder</source>
        <translation>
            <numerusform>%n Öğeyi ve Klasörü Sil</numerusform>
        </translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Arşiv</translation>
    </message>
</context>
<context>
    <name>LiveWebView</name>
    <message>
        <source>Loading live content...</source>
        <translation>Canlı içerik yükleniyor...</translation>
    </message>
    <message>
        <source>Failed to Load Live Content</source>
        <translation>Canlı İçerik Yüklenemedi</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>Geçersiz URL</translation>
    </message>
    <message>
        <source>The request timed out.</source>
        <translation>İstek zaman aşımına uğradı.</translation>
    </message>
    <message>
        <source>the server answered with status %1</source>
        <translation>sunucu %1 durumuyla yanıt verdi</translation>
    </message>
    <message>
        <source>the server refused the connection</source>
        <translation>sunucu bağlantıyı reddetti</translation>
    </message>
    <message>
        <source>the server&apos;s name could not be found</source>
        <translation>sunucunun adı bulunamadı</translation>
    </message>
    <message>
        <source>the server did not answer in time</source>
        <translation>sunucu zamanında yanıt vermedi</translation>
    </message>
    <message>
        <source>this computer is not connected to a network</source>
        <translation>bu bilgisayar hiçbir ağa bağlı değil</translation>
    </message>
    <message>
        <source>the server answered with an error</source>
        <translation>sunucu bir hatayla yanıt verdi</translation>
    </message>
    <message>
        <source>the server&apos;s certificate is not valid</source>
        <translation>sunucunun sertifikası geçerli değil</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>hata %1</translation>
    </message>
    <message>
        <source>The page at %1 could not be loaded: %2.</source>
        <translation>%1 sayfası yüklenemedi: %2.</translation>
    </message>
</context>
<context>
    <name>LoginBrowserView</name>
    <message>
        <source>Browser</source>
        <translation>Tarayıcı</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Geri git</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>İleri git</translation>
    </message>
    <message>
        <source>Enter URL...</source>
        <translation>URL girin...</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Yeniden Yükle</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Bitti</translation>
    </message>
    <message>
        <source>Capture Page</source>
        <translation>Sayfayı Yakala</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Toolbar</source>
        <translation>Araç Çubuğu</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Sırala</translation>
    </message>
    <message>
        <source>Toolbar Settings…</source>
        <translation>Araç Çubuğu Ayarları…</translation>
    </message>
    <message>
        <source>Check for &amp;Updates…</source>
        <translation>Güncellemeleri De&amp;netle…</translation>
    </message>
    <message>
        <source>&amp;Settings…</source>
        <translation>&amp;Ayarlar…</translation>
    </message>
    <message>
        <source>&amp;Quit Pellorin</source>
        <translation>Pellorin&apos;den &amp;Çık</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Dosya</translation>
    </message>
    <message>
        <source>&amp;Close Window</source>
        <translation>Pencereyi &amp;Kapat</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Dışa Aktar</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Dü&amp;zen</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Görünüm</translation>
    </message>
    <message>
        <source>Show &amp;Toolbar</source>
        <translation>&amp;Araç Çubuğunu Göster</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>Pe&amp;ncere</translation>
    </message>
    <message>
        <source>&amp;New Window</source>
        <translation>&amp;Yeni Pencere</translation>
    </message>
    <message>
        <source>&amp;Minimize</source>
        <translation>&amp;Küçült</translation>
    </message>
    <message>
        <source>Crawl Website (save linked pages for offline)</source>
        <translation>Web Sitesini Tara (bağlantılı sayfaları çevrimdışı için kaydet)</translation>
    </message>
    <message>
        <source>&amp;About %1</source>
        <translation>%1 &amp;Hakkında</translation>
    </message>
</context>
<context>
    <name>MarkdownConversionError</name>
    <message>
        <source>No saved HTML content found to convert.</source>
        <translation>Dönüştürülecek kayıtlı HTML içeriği bulunamadı.</translation>
    </message>
    <message>
        <source>Failed to convert HTML to Markdown: %1</source>
        <translation>HTML, Markdown&apos;a dönüştürülemedi: %1</translation>
    </message>
    <message>
        <source>turndown.js could not be loaded from the program&apos;s files.</source>
        <translation>turndown.js program dosyalarından yüklenemedi.</translation>
    </message>
</context>
<context>
    <name>MarkdownExportService</name>
    <message>
        <source>The Markdown text has no UTF-8 form.</source>
        <translation>Markdown metni UTF-8 olarak ifade edilemiyor.</translation>
    </message>
</context>
<context>
    <name>MarkdownReaderView</name>
    <message>
        <source>Loading Markdown...</source>
        <translation>Markdown yükleniyor...</translation>
    </message>
    <message>
        <source>Failed to Load</source>
        <translation>Yüklenemedi</translation>
    </message>
    <message>
        <source>Could not find saved content directory</source>
        <translation>Kayıtlı içerik dizini bulunamadı</translation>
    </message>
    <message>
        <source>No saved Markdown content found</source>
        <translation>Kayıtlı Markdown içeriği bulunamadı</translation>
    </message>
</context>
<context>
    <name>MirrorMaintainer</name>
    <message>
        <source>Restoring %1 of %2…</source>
        <translation>Geri yükleniyor: %1 / %2…</translation>
    </message>
    <message>
        <source>Backing up item %1 of %2…</source>
        <translation>Öğe yedekleniyor: %1 / %2…</translation>
    </message>
</context>
<context>
    <name>NameEntrySheet</name>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
</context>
<context>
    <name>NewSubfolderSheet</name>
    <message>
        <source>New Subfolder</source>
        <translation>Yeni Alt Klasör</translation>
    </message>
    <message>
        <source>Folder name</source>
        <translation>Klasör adı</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Oluştur</translation>
    </message>
    <message>
        <source>Create New Subfolder in &apos;%1&apos;</source>
        <translation>Yeni alt klasör oluştur: &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>ObjectStoreError</name>
    <message>
        <source>The store cannot be opened</source>
        <translation>Depo açılamıyor</translation>
    </message>
    <message>
        <source>The store file is not a readable database</source>
        <translation>Depo dosyası okunabilir bir veritabanı değil</translation>
    </message>
    <message>
        <source>The store file does not match the expected schema</source>
        <translation>Depo dosyası beklenen şemayla eşleşmiyor</translation>
    </message>
    <message>
        <source>The store was written by a newer version of Pellorin</source>
        <translation>Depo, Pellorin&apos;in daha yeni bir sürümüyle yazılmış</translation>
    </message>
    <message>
        <source>Fetching from the store failed</source>
        <translation>Depodan okuma başarısız oldu</translation>
    </message>
    <message>
        <source>Saving to the store failed</source>
        <translation>Depoya kaydetme başarısız oldu</translation>
    </message>
    <message>
        <source>Invalid store request</source>
        <translation>Geçersiz depo isteği</translation>
    </message>
    <message>
        <source>Store context used on the wrong thread</source>
        <translation>Depo bağlamı yanlış iş parçacığında kullanıldı</translation>
    </message>
</context>
<context>
    <name>OnboardingView</name>
    <message>
        <source>Welcome to Pellorin</source>
        <translation>Pellorin&apos;e Hoş Geldiniz</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Atla</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>İleri</translation>
    </message>
    <message>
        <source>Get Started</source>
        <translation>Başlayın</translation>
    </message>
    <message>
        <source>Archive web pages for offline reading with powerful search and organization features.</source>
        <translation>Web sayfalarını güçlü arama ve düzenleme özellikleriyle çevrimdışı okumak için arşivleyin.</translation>
    </message>
    <message>
        <source>Offline First</source>
        <translation>Önce Çevrimdışı</translation>
    </message>
    <message>
        <source>Read archived pages without internet</source>
        <translation>Arşivlenmiş sayfaları internet olmadan okuyun</translation>
    </message>
    <message>
        <source>Website Crawler</source>
        <translation>Web Sitesi Tarama Aracı</translation>
    </message>
    <message>
        <source>Archive entire websites automatically</source>
        <translation>Tüm web sitelerini otomatik olarak arşivleyin</translation>
    </message>
    <message>
        <source>Full-Text Search</source>
        <translation>Tam Metin Arama</translation>
    </message>
    <message>
        <source>Find content across all your archives</source>
        <translation>Tüm arşivlerinizde içerik bulun</translation>
    </message>
    <message>
        <source>Reader</source>
        <translation>Okuyucu</translation>
    </message>
    <message>
        <source>Distraction-free reading for archived pages</source>
        <translation>Arşivlenmiş sayfalar için dikkat dağıtmayan okuma</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Dışa Aktar</translation>
    </message>
    <message>
        <source>Export as PDF, WARC, WebArchive or HTML from File → Export</source>
        <translation>Dosya → Dışa Aktar üzerinden PDF, WARC, WebArchive veya HTML olarak dışa aktarın</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Eşitleme</translation>
    </message>
    <message>
        <source>Keep your library in sync across your devices</source>
        <translation>Kitaplığınızı tüm cihazlarınızda eşitli tutun</translation>
    </message>
    <message>
        <source>Choose Library Location</source>
        <translation>Kitaplık Konumunu Seçin</translation>
    </message>
    <message>
        <source>Select where to store your archived websites. This folder will contain all your archives and be accessible from other apps.</source>
        <translation>Arşivlenmiş web sitelerinizin nerede saklanacağını seçin. Bu klasör tüm arşivlerinizi içerecek ve diğer uygulamalardan erişilebilir olacak.</translation>
    </message>
    <message>
        <source>Choose Custom Location</source>
        <translation>Özel Konum Seç</translation>
    </message>
    <message>
        <source>Use Default Location</source>
        <translation>Varsayılan Konumu Kullan</translation>
    </message>
    <message>
        <source>You can change this later in Settings → Storage.</source>
        <translation>Bunu daha sonra Ayarlar → Depolama bölümünden değiştirebilirsiniz.</translation>
    </message>
    <message>
        <source>Sync &amp; Backup</source>
        <translation>Eşitleme ve Yedekleme</translation>
    </message>
    <message>
        <source>Pellorin can keep your library in sync across your computers via a sync folder.</source>
        <translation>Pellorin, bir eşitleme klasörü aracılığıyla kitaplığınızı bilgisayarlarınız arasında eşitli tutabilir.</translation>
    </message>
    <message>
        <source>Enable Extensions</source>
        <translation>Uzantıları Etkinleştirin</translation>
    </message>
    <message>
        <source>Enable the Pellorin extension in your browser to save pages with one click.</source>
        <translation>Sayfaları tek tıklamayla kaydetmek için tarayıcınızda Pellorin uzantısını etkinleştirin.</translation>
    </message>
    <message>
        <source>Browser Extension</source>
        <translation>Tarayıcı Uzantısı</translation>
    </message>
    <message>
        <source>One-click archiving from your browser&apos;s toolbar</source>
        <translation>Tarayıcınızın araç çubuğundan tek tıklamayla arşivleme</translation>
    </message>
    <message>
        <source>Open Browser Extension Settings</source>
        <translation>Tarayıcı Uzantısı Ayarlarını Aç</translation>
    </message>
    <message>
        <source>Selected Location:</source>
        <translation>Seçilen Konum:</translation>
    </message>
    <message>
        <source>Default location:</source>
        <translation>Varsayılan konum:</translation>
    </message>
    <message>
        <source>Synced by %1: archives leave this computer and the database may get corrupted.</source>
        <translation>Eşitleyen: %1. Arşivler bu bilgisayarın dışına çıkar ve veritabanı bozulabilir.</translation>
    </message>
    <message>
        <source>The extension&apos;s folder could not be opened. Load the folder extension/browser of Pellorin&apos;s sources in your browser&apos;s extensions page.</source>
        <translation>Uzantının klasörü açılamadı. Pellorin kaynaklarındaki extension/browser klasörünü tarayıcınızın uzantılar sayfasında yükleyin.</translation>
    </message>
    <message>
        <source>Open Sync Settings</source>
        <translation>Eşitleme Ayarlarını Aç</translation>
    </message>
    <message>
        <source>The extension&apos;s folder “%1” is open in your file manager. In Chromium or Chrome, open chrome://extensions, turn on Developer mode and choose Load unpacked with this folder; in Firefox, open about:debugging and load its manifest.json.</source>
        <translation>Uzantının “%1” klasörü dosya yöneticinizde açıldı. Chromium veya Chrome&apos;da chrome://extensions sayfasını açın, Geliştirici modunu açın ve bu klasörle “Paketlenmemiş öğe yükle”yi seçin; Firefox&apos;ta about:debugging sayfasını açın ve klasördeki manifest.json dosyasını yükleyin.</translation>
    </message>
</context>
<context>
    <name>OpenLoginBrowserRow</name>
    <message>
        <source>Open Browser</source>
        <translation>Tarayıcıyı Aç</translation>
    </message>
    <message>
        <source>Open a browser to log in and save cookies - useful for sites that require a login or show cookie banners</source>
        <translation>Oturum açıp çerezleri kaydetmek için bir tarayıcı açın - oturum gerektiren veya çerez afişi gösteren siteler için yararlıdır</translation>
    </message>
    <message>
        <source>Log into the site first so its cookies are available when &quot;Use saved cookies&quot; is enabled.</source>
        <translation>&quot;Kayıtlı çerezleri kullan&quot; etkinken çerezlerinin kullanılabilmesi için önce siteye oturum açın.</translation>
    </message>
</context>
<context>
    <name>OverflowIndicatorView</name>
    <message>
        <source>... (+%1)</source>
        <translation>... (+%1)</translation>
    </message>
    <message>
        <source>Click to edit tags</source>
        <translation>Etiketleri düzenlemek için tıklayın</translation>
    </message>
</context>
<context>
    <name>PDFExportError</name>
    <message>
        <source>Check that the saved HTML content is valid and not corrupted.</source>
        <translation>Kayıtlı HTML içeriğinin geçerli ve bozulmamış olduğunu kontrol edin.</translation>
    </message>
    <message>
        <source>Try recapturing the item with HTML format enabled.</source>
        <translation>Öğeyi HTML biçimi etkinken yeniden yakalamayı deneyin.</translation>
    </message>
    <message>
        <source>Go to Settings &gt; Storage and verify your library location.</source>
        <translation>Ayarlar &gt; Depolama bölümüne gidip kitaplık konumunuzu doğrulayın.</translation>
    </message>
    <message>
        <source>Wait a moment and try again.</source>
        <translation>Biraz bekleyip yeniden deneyin.</translation>
    </message>
</context>
<context>
    <name>PageStatusIndicator</name>
    <message>
        <source>Viewing live web page - not saved</source>
        <translation>Canlı web sayfası görüntüleniyor - kaydedilmedi</translation>
    </message>
    <message>
        <source>Already archived: %1</source>
        <translation>Zaten arşivlenmiş: %1</translation>
    </message>
    <message>
        <source>Saved as a static snapshot - click to fix rendering issues</source>
        <translation>Statik anlık görüntü olarak kaydedildi - görüntüleme sorunlarını düzeltmek için tıklayın</translation>
    </message>
    <message>
        <source>Viewing the saved copy</source>
        <translation>Kayıtlı kopya görüntüleniyor</translation>
    </message>
    <message>
        <source>Couldn&apos;t Save Page into Crawl</source>
        <translation>Sayfa Taramaya Kaydedilemedi</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>This page was saved as a static snapshot in crawl &quot;%1&quot;.</source>
        <translation>Bu sayfa &quot;%1&quot; taramasında statik anlık görüntü olarak kaydedildi.</translation>
    </message>
    <message>
        <source>This page was saved with the browser engine in crawl &quot;%1&quot;.</source>
        <translation>Bu sayfa &quot;%1&quot; taramasında tarayıcı motoruyla kaydedildi.</translation>
    </message>
    <message>
        <source>If the page looks broken or elements are missing, reload it with the browser engine for better compatibility.</source>
        <translation>Sayfa bozuk görünüyorsa veya öğeler eksikse, daha iyi uyumluluk için tarayıcı motoruyla yeniden yükleyin.</translation>
    </message>
    <message>
        <source>Reload as Browser Version</source>
        <translation>Tarayıcı Sürümü Olarak Yeniden Yükle</translation>
    </message>
    <message>
        <source>&amp;Save Page…</source>
        <translation>Sayfayı &amp;Kaydet…</translation>
    </message>
    <message>
        <source>Save into &amp;Crawl &quot;%1&quot;</source>
        <translation>&quot;%1&quot; &amp;Taramasına Kaydet</translation>
    </message>
    <message>
        <source>&amp;Return to Saved Copy</source>
        <translation>Kayıtlı Kopyaya &amp;Dön</translation>
    </message>
    <message>
        <source>The live page could not be loaded</source>
        <translation>Canlı sayfa yüklenemedi</translation>
    </message>
</context>
<context>
    <name>PellorinApp</name>
    <message>
        <source>© %1 The Pellorin developers. Free software under the GNU AGPL, version 3 or later.</source>
        <translation>© %1 Pellorin geliştiricileri. GNU AGPL sürüm 3 veya sonrası kapsamında özgür yazılım.</translation>
    </message>
    <message>
        <source>Saves web pages and whole websites into your own offline library.</source>
        <translation>Web sayfalarını ve tüm web sitelerini kendi çevrimdışı kitaplığınıza kaydeder.</translation>
    </message>
    <message>
        <source>About Pellorin</source>
        <translation>Pellorin Hakkında</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Sürüm %1</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Güncellemeleri Denetle…</translation>
    </message>
    <message>
        <source>Pellorin is updated by your distribution&apos;s package manager.

To get a newer version, update the system&apos;s packages with its software updater (for example &quot;sudo apt update &amp;&amp; sudo apt upgrade&quot;).</source>
        <translation>Pellorin, dağıtımınızın paket yöneticisi tarafından güncellenir.

Daha yeni bir sürüm edinmek için sistemin paketlerini yazılım güncelleyicisiyle güncelleyin (örneğin &quot;sudo apt update &amp;&amp; sudo apt upgrade&quot;).</translation>
    </message>
    <message>
        <source>Library Restore</source>
        <translation>Kitaplık Geri Yükleme</translation>
    </message>
    <message>
        <source>Capture a Local Address?</source>
        <translation>Yerel bir adres yakalansın mı?</translation>
    </message>
    <message>
        <source>A link from another program asks Pellorin to capture %1. This address is on this computer or your local network, where a page can reach devices and services that are not on the internet.

Capture this page?</source>
        <translation>Başka bir programdan gelen bir bağlantı, Pellorin’den %1 adresini yakalamasını istiyor. Bu adres bu bilgisayarda ya da yerel ağınızda; orada bir sayfa internette olmayan cihazlara ve hizmetlere erişebilir.

Bu sayfa yakalansın mı?</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Yakala</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>PellorinCommands</name>
    <message>
        <source>Restart Required</source>
        <translation>Yeniden Başlatma Gerekli</translation>
    </message>
    <message>
        <source>The app needs to restart to fully apply the language change.</source>
        <translation>Dil değişikliğinin tam olarak uygulanması için uygulamanın yeniden başlatılması gerekiyor.</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Şimdi Yeniden Başlat</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Export Whole &amp;Crawl</source>
        <translation>&amp;Tüm Taramayı Dışa Aktar</translation>
    </message>
    <message>
        <source>&amp;Item</source>
        <translation>&amp;Öğe</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Yeniden Adlandır</translation>
    </message>
    <message>
        <source>Edit &amp;Tags</source>
        <translation>&amp;Etiketleri Düzenle</translation>
    </message>
    <message>
        <source>Toggle &amp;Favorite</source>
        <translation>&amp;Favori Durumunu Değiştir</translation>
    </message>
    <message>
        <source>Toggle R&amp;ead Status</source>
        <translation>&amp;Okunma Durumunu Değiştir</translation>
    </message>
    <message>
        <source>Remove &amp;Images</source>
        <translation>&amp;Görselleri Kaldır</translation>
    </message>
    <message>
        <source>&amp;Save Markdown Version</source>
        <translation>Markdown Sürümünü &amp;Kaydet</translation>
    </message>
    <message>
        <source>Con&amp;vert to Markdown Only</source>
        <translation>Yalnızca Markdown&apos;a &amp;Dönüştür</translation>
    </message>
    <message>
        <source>E&amp;xport</source>
        <translation>Dışa &amp;Aktar</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Sil</translation>
    </message>
    <message>
        <source>&amp;Capture</source>
        <translation>&amp;Yakalama</translation>
    </message>
    <message>
        <source>&amp;Quick Capture</source>
        <translation>&amp;Hızlı Yakalama</translation>
    </message>
    <message>
        <source>C&amp;ompact Quick Capture</source>
        <translation>&amp;Kompakt Hızlı Yakalama</translation>
    </message>
    <message>
        <source>Quick &amp;Paste URL</source>
        <translation>Hızlı URL &amp;Yapıştır</translation>
    </message>
    <message>
        <source>&amp;Crawler</source>
        <translation>&amp;Tarama Aracı</translation>
    </message>
    <message>
        <source>C&amp;ollection</source>
        <translation>&amp;Koleksiyon</translation>
    </message>
    <message>
        <source>New &amp;Folder</source>
        <translation>Yeni &amp;Klasör</translation>
    </message>
    <message>
        <source>New &amp;Collection</source>
        <translation>Yeni K&amp;oleksiyon</translation>
    </message>
    <message>
        <source>&amp;Expand All</source>
        <translation>Tümünü &amp;Genişlet</translation>
    </message>
    <message>
        <source>Co&amp;llapse All</source>
        <translation>Tümünü &amp;Daralt</translation>
    </message>
    <message>
        <source>&amp;Graph View</source>
        <translation>&amp;Grafik Görünümü</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ya&amp;rdım</translation>
    </message>
    <message>
        <source>Change &amp;Language</source>
        <translation>&amp;Dili Değiştir</translation>
    </message>
    <message>
        <source>Send &amp;Feedback…</source>
        <translation>&amp;Geri Bildirim Gönder…</translation>
    </message>
</context>
<context>
    <name>PreviewPreparation</name>
    <message>
        <source>The page file is not UTF-8 text: %1</source>
        <translation>Sayfa dosyası UTF-8 metin değil: %1</translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Folder Name</source>
        <translation>Klasör Adı</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Hata: %1</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Pellorin is already running</source>
        <translation>Pellorin zaten çalışıyor</translation>
    </message>
    <message>
        <source>Two instances working on the same library can corrupt data and crash. Please quit one of them.</source>
        <translation>Aynı kitaplık üzerinde çalışan iki örnek verileri bozabilir ve çökebilir. Lütfen birini kapatın.</translation>
    </message>
    <message>
        <source>Quit This Instance</source>
        <translation>Bu Örnekten Çık</translation>
    </message>
    <message>
        <source>Continue Anyway</source>
        <translation>Yine de Devam Et</translation>
    </message>
    <message>
        <source>Export Combined PDF</source>
        <translation>Birleşik PDF Olarak Dışa Aktar</translation>
    </message>
    <message>
        <source>Export Anyway</source>
        <translation>Yine de Dışa Aktar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Export Combined WARC</source>
        <translation>Birleşik WARC Olarak Dışa Aktar</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>Dışa Aktarma Başarısız</translation>
    </message>
    <message>
        <source>Action Failed</source>
        <translation>İşlem Başarısız</translation>
    </message>
    <message>
        <source>Add Page to Crawl</source>
        <translation>Taramaya Sayfa Ekle</translation>
    </message>
    <message>
        <source>Address of the page to add:</source>
        <translation>Eklenecek sayfanın adresi:</translation>
    </message>
    <message>
        <source>&amp;Capture Again in Browser</source>
        <translation>&amp;Tarayıcıda Yeniden Yakala</translation>
    </message>
    <message>
        <source>&amp;Add Page to Crawl…</source>
        <translation>Ta&amp;ramaya Sayfa Ekle…</translation>
    </message>
    <message>
        <source>Library Not Found</source>
        <translation>Kitaplık Bulunamadı</translation>
    </message>
    <message>
        <source>The library folder “%1” cannot be found.</source>
        <translation>“%1” kitaplık klasörü bulunamıyor.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Yeniden Dene</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Seç…</translation>
    </message>
    <message>
        <source>Use Default</source>
        <translation>Varsayılanı Kullan</translation>
    </message>
    <message>
        <source>Choose Library Location</source>
        <translation>Kitaplık Konumunu Seçin</translation>
    </message>
    <message>
        <source>Library Cannot Be Written</source>
        <translation>Kitaplığa Yazılamıyor</translation>
    </message>
    <message>
        <source>The library folder “%1” cannot be written to: %2.</source>
        <translation>“%1” kitaplık klasörüne yazılamıyor: %2.</translation>
    </message>
    <message>
        <source>If its drive was mounted read-only, make it writable and choose Retry.</source>
        <translation>Sürücüsü salt okunur bağlandıysa yazılabilir yapın ve “Yeniden Dene”yi seçin.</translation>
    </message>
    <message>
        <source>The library folder “%1” holds no library: the drive or share it is on may not be mounted.</source>
        <translation>“%1” kitaplık klasöründe kitaplık yok: bulunduğu sürücü veya paylaşım bağlı olmayabilir.</translation>
    </message>
    <message>
        <source>Mount it and choose Retry.</source>
        <translation>Bağlayın ve “Yeniden Dene”yi seçin.</translation>
    </message>
    <message>
        <source>If it is on a drive or network share, connect it and choose Retry.</source>
        <translation>Bir sürücüde veya ağ paylaşımındaysa bağlayın ve “Yeniden Dene”yi seçin.</translation>
    </message>
    <message>
        <source>Choose… opens another folder as the library; Quit ends Pellorin.</source>
        <translation>“Seç…” başka bir klasörü kitaplık olarak açar; “Çık” Pellorin’i kapatır.</translation>
    </message>
    <message>
        <source>Use Default opens the default library for this launch only; you will be asked again next time.</source>
        <translation>“Varsayılanı Kullan” varsayılan kitaplığı yalnızca bu açılış için açar; bir dahaki sefere yeniden sorulur.</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Çık</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
</context>
<context>
    <name>QuickCaptureCoreView</name>
    <message>
        <source>Quick Capture</source>
        <translation>Hızlı Yakalama</translation>
    </message>
    <message>
        <source>Enter URL...</source>
        <translation>URL girin...</translation>
    </message>
    <message>
        <source>Paste from clipboard</source>
        <translation>Panodan yapıştır</translation>
    </message>
    <message>
        <source>Please enter a valid URL</source>
        <translation>Lütfen geçerli bir URL girin</translation>
    </message>
    <message>
        <source>Custom title (optional)</source>
        <translation>Özel başlık (isteğe bağlı)</translation>
    </message>
    <message>
        <source>Tags (comma-separated)</source>
        <translation>Etiketler (virgülle ayrılmış)</translation>
    </message>
    <message>
        <source>Collections</source>
        <translation>Koleksiyonlar</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seç</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Seçenekler</translation>
    </message>
    <message>
        <source>Handle Cookie Consent</source>
        <translation>Çerez Onayını Yönet</translation>
    </message>
    <message>
        <source>Allow Duplicate URLs</source>
        <translation>Yinelenen URL&apos;lere İzin Ver</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Yakala</translation>
    </message>
    <message>
        <source>Collections: %1</source>
        <translation>Koleksiyonlar: %1</translation>
    </message>
    <message>
        <source>Smart Collections: %1</source>
        <translation>Akıllı Koleksiyonlar: %1</translation>
    </message>
    <message>
        <source>Duplicate URL Found</source>
        <translation>Yinelenen URL Bulundu</translation>
    </message>
    <message>
        <source>This URL was already captured as &apos;%1&apos;. Would you like to capture it again?</source>
        <translation>Bu URL zaten &apos;%1&apos; olarak yakalanmış. Yeniden yakalamak ister misiniz?</translation>
    </message>
    <message>
        <source>This URL has already been captured. Would you like to capture it again?</source>
        <translation>Bu URL zaten yakalanmış. Yeniden yakalamak ister misiniz?</translation>
    </message>
    <message>
        <source>Capture Anyway</source>
        <translation>Yine de Yakala</translation>
    </message>
    <message>
        <source>View Existing</source>
        <translation>Mevcut Olanı Görüntüle</translation>
    </message>
</context>
<context>
    <name>QuickCaptureError</name>
    <message>
        <source>The page has no address to capture.</source>
        <translation>Sayfanın yakalanacak bir adresi yok.</translation>
    </message>
</context>
<context>
    <name>QuickCaptureForm</name>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Enter website URL</source>
        <translation>Web sitesi URL&apos;sini girin</translation>
    </message>
    <message>
        <source>Paste from Clipboard</source>
        <translation>Panodan Yapıştır</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>Geçersiz URL</translation>
    </message>
    <message>
        <source>Use saved cookies</source>
        <translation>Kayıtlı çerezleri kullan</translation>
    </message>
    <message>
        <source>Use cookies saved from the in-app browser - helpful for dismissing cookie banners or accessing login-required pages</source>
        <translation>Uygulama içi tarayıcıdan kaydedilen çerezleri kullan - çerez afişlerini kapatmak veya oturum gerektiren sayfalara erişmek için yararlıdır</translation>
    </message>
    <message>
        <source>Save JavaScript</source>
        <translation>JavaScript&apos;i kaydet</translation>
    </message>
    <message>
        <source>Keep the page&apos;s scripts in the archive. Larger file; features that need the original server won&apos;t work offline. The saved page displays without scripts unless enabled per item.</source>
        <translation>Sayfanın betiklerini arşivde tut. Dosya daha büyük olur; özgün sunucuya ihtiyaç duyan özellikler çevrimdışı çalışmaz. Kayıtlı sayfa, öğe bazında etkinleştirilmedikçe betiksiz görüntülenir.</translation>
    </message>
    <message>
        <source>Open all Reddit comments</source>
        <translation>Tüm Reddit yorumlarını aç</translation>
    </message>
    <message>
        <source>Load all collapsed comment threads before saving</source>
        <translation>Kaydetmeden önce daraltılmış tüm yorum dizilerini yükle</translation>
    </message>
    <message>
        <source>Expands all collapsed comments and loads every &quot;more replies&quot; thread before saving, so the full discussion is archived. Capturing takes longer.</source>
        <translation>Kaydetmeden önce daraltılmış tüm yorumları genişletir ve her &quot;more replies&quot; dizisini yükler; böylece tartışmanın tamamı arşivlenir. Yakalama daha uzun sürer.</translation>
    </message>
    <message>
        <source>Remove images</source>
        <translation>Görselleri kaldır</translation>
    </message>
    <message>
        <source>Don&apos;t inline images into the saved page. Smaller file size. Use the slider to keep small images and only remove images above a size limit.</source>
        <translation>Görselleri kayıtlı sayfaya gömme. Dosya boyutu daha küçük olur. Küçük görselleri tutup yalnızca belirli bir boyutun üzerindekileri kaldırmak için kaydırıcıyı kullanın.</translation>
    </message>
    <message>
        <source>Save as Markdown only</source>
        <translation>Yalnızca Markdown</translation>
    </message>
    <message>
        <source>Convert the page to Markdown and store only the Markdown version, without the saved HTML page. Combinable with &quot;Remove images&quot;.</source>
        <translation>Sayfayı Markdown&apos;a dönüştür ve kayıtlı HTML sayfası olmadan yalnızca Markdown sürümünü sakla. &quot;Görselleri kaldır&quot; ile birlikte kullanılabilir.</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Hedef</translation>
    </message>
    <message>
        <source>Custom Title</source>
        <translation>Özel Başlık</translation>
    </message>
    <message>
        <source>Leave empty to use page title</source>
        <translation>Sayfa başlığını kullanmak için boş bırakın</translation>
    </message>
    <message>
        <source>Separate with commas</source>
        <translation>Virgülle ayırın</translation>
    </message>
    <message>
        <source>URL length: %1/%2 characters</source>
        <translation>URL uzunluğu: %1/%2 karakter</translation>
    </message>
    <message>
        <source>Paste URL from clipboard (%1)</source>
        <translation>URL&apos;yi panodan yapıştır (%1)</translation>
    </message>
</context>
<context>
    <name>QuickCaptureView</name>
    <message>
        <source>Quick Capture</source>
        <translation>Hızlı Yakalama</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Yakala</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Yeniden Dene</translation>
    </message>
    <message>
        <source>Duplicate URL</source>
        <translation>Yinelenen URL</translation>
    </message>
    <message>
        <source>This URL has already been saved. Do you want to save it again as a duplicate?</source>
        <translation>Bu URL zaten kaydedilmiş. Bir kopya olarak yeniden kaydetmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>This URL has already been saved as &quot;%1&quot;. Do you want to save it again as a duplicate?</source>
        <translation>Bu URL zaten &quot;%1&quot; olarak kaydedilmiş. Bir kopya olarak yeniden kaydetmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>Save Duplicate</source>
        <translation>Kopyayı Kaydet</translation>
    </message>
    <message>
        <source>Don&apos;t ask me again</source>
        <translation>Bir daha sorma</translation>
    </message>
    <message>
        <source>Capture Failed</source>
        <translation>Yakalama Başarısız</translation>
    </message>
</context>
<context>
    <name>QuickURLBadge</name>
    <message>
        <source>Quick URL</source>
        <translation>Hızlı URL</translation>
    </message>
</context>
<context>
    <name>ReaderDecompressionError</name>
    <message>
        <source>Timed out while expanding compressed archive HTML</source>
        <translation>Sıkıştırılmış arşiv HTML&apos;si açılırken zaman aşımı oluştu</translation>
    </message>
    <message>
        <source>Invalid response while expanding compressed archive HTML</source>
        <translation>Sıkıştırılmış arşiv HTML&apos;si açılırken geçersiz yanıt alındı</translation>
    </message>
    <message>
        <source>This compressed page can only be expanded by its own scripts, which are not allowed on this device</source>
        <translation>Bu sıkıştırılmış sayfa yalnızca kendi betikleriyle açılabilir ve bu cihazda betiklere izin verilmiyor</translation>
    </message>
</context>
<context>
    <name>ReaderExtractionError</name>
    <message>
        <source>This page doesn&apos;t contain an article that can be shown in Reader mode. Complex or app-like pages often can&apos;t be simplified.</source>
        <translation>Bu sayfada okuyucu görünümünde gösterilebilecek bir makale yok. Karmaşık veya uygulama benzeri sayfalar çoğu zaman sadeleştirilemez.</translation>
    </message>
    <message>
        <source>Building the reader view took too long. Open the saved page instead.</source>
        <translation>Okuyucu görünümünün oluşturulması çok uzun sürdü. Bunun yerine kayıtlı sayfayı açın.</translation>
    </message>
    <message>
        <source>Reader script missing from bundle: %1.js</source>
        <translation>Okuyucu betiği pakette yok: %1.js</translation>
    </message>
    <message>
        <source>Reader extraction navigation failed: %1</source>
        <translation>Okuyucu için içerik çıkarılırken gezinme başarısız oldu: %1</translation>
    </message>
    <message>
        <source>Reader extraction result could not be decoded: %1</source>
        <translation>Okuyucu için çıkarma sonucunun kodu çözülemedi: %1</translation>
    </message>
    <message>
        <source>Reader extraction script failed: %1</source>
        <translation>Okuyucu çıkarma betiği başarısız oldu: %1</translation>
    </message>
    <message>
        <source>The reader extraction was cancelled</source>
        <translation>Okuyucu için içerik çıkarma iptal edildi</translation>
    </message>
</context>
<context>
    <name>ReaderTypographyControls</name>
    <message>
        <source>Font</source>
        <translation>Yazı Tipi</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistem</translation>
    </message>
    <message>
        <source>Serif</source>
        <translation>Tırnaklı</translation>
    </message>
    <message>
        <source>Rounded</source>
        <translation>Yuvarlak</translation>
    </message>
    <message>
        <source>Text Size</source>
        <translation>Metin Boyutu</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Genişlik</translation>
    </message>
    <message>
        <source>Narrow</source>
        <translation>Dar</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Orta</translation>
    </message>
    <message>
        <source>Wide</source>
        <translation>Geniş</translation>
    </message>
    <message>
        <source>Line Spacing</source>
        <translation>Satır Aralığı</translation>
    </message>
    <message>
        <source>Compact</source>
        <translation>Sıkı</translation>
    </message>
    <message>
        <source>Relaxed</source>
        <translation>Rahat</translation>
    </message>
</context>
<context>
    <name>ReaderTypographyToolbarButton</name>
    <message>
        <source>Reader typography</source>
        <translation>Okuyucu yazı biçimi</translation>
    </message>
</context>
<context>
    <name>ReaderUnavailableView</name>
    <message>
        <source>Reader Mode Unavailable</source>
        <translation>Okuyucu Görünümü Kullanılamıyor</translation>
    </message>
    <message>
        <source>Show Saved Page</source>
        <translation>Kayıtlı Sayfayı Göster</translation>
    </message>
</context>
<context>
    <name>RelativeDateText</name>
    <message>
        <source>now</source>
        <translation>şimdi</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes ago</source>
        <translation>
            <numerusform>%n dakika önce</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n minutes</source>
        <translation>
            <numerusform>%n dakika sonra</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours ago</source>
        <translation>
            <numerusform>%n saat önce</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n hours</source>
        <translation>
            <numerusform>%n saat sonra</numerusform>
        </translation>
    </message>
    <message>
        <source>yesterday</source>
        <translation>dün</translation>
    </message>
    <message>
        <source>tomorrow</source>
        <translation>yarın</translation>
    </message>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>%n gün önce</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n days</source>
        <translation>
            <numerusform>%n gün sonra</numerusform>
        </translation>
    </message>
    <message>
        <source>last week</source>
        <translation>geçen hafta</translation>
    </message>
    <message>
        <source>next week</source>
        <translation>gelecek hafta</translation>
    </message>
    <message numerus="yes">
        <source>%n weeks ago</source>
        <translation>
            <numerusform>%n hafta önce</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n weeks</source>
        <translation>
            <numerusform>%n hafta sonra</numerusform>
        </translation>
    </message>
    <message>
        <source>last month</source>
        <translation>geçen ay</translation>
    </message>
    <message>
        <source>next month</source>
        <translation>gelecek ay</translation>
    </message>
    <message numerus="yes">
        <source>%n months ago</source>
        <translation>
            <numerusform>%n ay önce</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n months</source>
        <translation>
            <numerusform>%n ay sonra</numerusform>
        </translation>
    </message>
    <message>
        <source>last year</source>
        <translation>geçen yıl</translation>
    </message>
    <message>
        <source>next year</source>
        <translation>gelecek yıl</translation>
    </message>
    <message numerus="yes">
        <source>%n years ago</source>
        <translation>
            <numerusform>%n yıl önce</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n years</source>
        <translation>
            <numerusform>%n yıl sonra</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RemoveImagesSliderRow</name>
    <message>
        <source>0 KB</source>
        <translation>0 KB</translation>
    </message>
    <message>
        <source>5 MB</source>
        <translation>5 MB</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>All images are removed</source>
        <translation>Tüm görseller kaldırılır</translation>
    </message>
    <message>
        <source>Only images larger than %1 are removed</source>
        <translation>Yalnızca %1 boyutundan büyük görseller kaldırılır</translation>
    </message>
</context>
<context>
    <name>SavedPageStyles</name>
    <message>
        <source>Video not archived</source>
        <translation>Video arşivlenmedi</translation>
    </message>
</context>
<context>
    <name>SavedWebView</name>
    <message>
        <source>Failed to Load</source>
        <translation>Yüklenemedi</translation>
    </message>
    <message>
        <source>Could not find saved content directory - check library initialization</source>
        <translation>Kayıtlı içerik dizini bulunamadı - kitaplığın başlatılmasını kontrol edin</translation>
    </message>
    <message>
        <source>Saved HTML content not found - please try recapturing this item</source>
        <translation>Kayıtlı HTML içeriği bulunamadı - lütfen bu öğeyi yeniden yakalamayı deneyin</translation>
    </message>
</context>
<context>
    <name>SearchIndexStatus</name>
    <message>
        <source>Rebuilding the search index: page text is not searched in full yet.</source>
        <translation>Arama dizini yeniden oluşturuluyor: sayfa metninde henüz tam arama yapılamıyor.</translation>
    </message>
    <message numerus="yes">
        <source>Rebuilding the search index (%1 of %Ln items): page text of the rest is not searched yet.</source>
        <translation>
            <numerusform>Arama dizini yeniden oluşturuluyor (%1 / %Ln öğe): kalanların sayfa metninde henüz arama yapılamıyor.</numerusform>
        </translation>
    </message>
    <message>
        <source>Checking the search index: page text may not be searched in full yet.</source>
        <translation>Arama dizini denetleniyor: sayfa metninin tamamı henüz aranmıyor olabilir.</translation>
    </message>
</context>
<context>
    <name>SearchOptionsPanel</name>
    <message>
        <source>Search entire library</source>
        <translation>Tüm kitaplıkta ara</translation>
    </message>
    <message>
        <source>Search the entire library instead of only the current view</source>
        <translation>Yalnızca geçerli görünümde değil, tüm kitaplıkta ara</translation>
    </message>
    <message>
        <source>Search page content</source>
        <translation>Sayfa içeriğinde ara</translation>
    </message>
    <message>
        <source>Also search the archived page content, not just titles, domains, and tags</source>
        <translation>Yalnızca başlıklar, alan adları ve etiketlerde değil, arşivlenmiş sayfa içeriğinde de ara</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Görünüm</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Yakalama</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Depolama</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Eşitleme</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Gelişmiş</translation>
    </message>
</context>
<context>
    <name>SidebarCollectionCreationView</name>
    <message>
        <source>New Folder</source>
        <translation>Yeni Klasör</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Oluştur</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>No library location set. Please configure in Settings.</source>
        <translation>Kitaplık konumu belirlenmemiş. Lütfen Ayarlar&apos;dan yapılandırın.</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Konum</translation>
    </message>
    <message>
        <source>Folders will be created in:</source>
        <translation>Klasörlerin oluşturulacağı yer:</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Hata: %1</translation>
    </message>
    <message>
        <source>Failed to create folder: %1</source>
        <translation>Klasör oluşturulamadı: %1</translation>
    </message>
</context>
<context>
    <name>SidebarFilter</name>
    <message>
        <source>Inbox</source>
        <translation>Gelen Kutusu</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Son Eklenenler</translation>
    </message>
    <message>
        <source>All Items</source>
        <translation>Tüm Öğeler</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoriler</translation>
    </message>
    <message>
        <source>Unread</source>
        <translation>Okunmamış</translation>
    </message>
</context>
<context>
    <name>SidebarSelection</name>
    <message>
        <source>Collection: %1</source>
        <translation>Koleksiyon: %1</translation>
    </message>
</context>
<context>
    <name>SingleFileError</name>
    <message>
        <source>Failed to load page: %1</source>
        <translation>Sayfa yüklenemedi: %1</translation>
    </message>
    <message>
        <source>JavaScript execution failed: %1</source>
        <translation>JavaScript çalıştırılamadı: %1</translation>
    </message>
    <message>
        <source>Archive processing stalled (no progress for %1s)</source>
        <translation>Arşiv işleme takıldı (%1 sn boyunca ilerleme yok)</translation>
    </message>
    <message>
        <source>Unsupported result type from JavaScript: %1</source>
        <translation>JavaScript&apos;ten desteklenmeyen sonuç türü: %1</translation>
    </message>
    <message>
        <source>File system error: %1</source>
        <translation>Dosya sistemi hatası: %1</translation>
    </message>
    <message>
        <source>Invalid URL provided</source>
        <translation>Geçersiz URL verildi</translation>
    </message>
    <message>
        <source>loader.html not found in the installation</source>
        <translation>loader.html kurulumda bulunamadı</translation>
    </message>
    <message>
        <source>JavaScript resources not found in the installation</source>
        <translation>JavaScript kaynakları kurulumda bulunamadı</translation>
    </message>
    <message>
        <source>Operation timed out</source>
        <translation>İşlem zaman aşımına uğradı</translation>
    </message>
    <message>
        <source>No content returned from archive processing</source>
        <translation>Arşiv işleme hiçbir içerik döndürmedi</translation>
    </message>
    <message>
        <source>Archive engine libraries not properly loaded</source>
        <translation>Arşiv motoru kitaplıkları düzgün yüklenmedi</translation>
    </message>
    <message>
        <source>Consent wall detected - accept cookies in the browser, then retry.</source>
        <translation>Çerez onay ekranı algılandı - tarayıcıda çerezleri kabul edin, ardından yeniden deneyin.</translation>
    </message>
    <message>
        <source>Server answered %1</source>
        <translation>Sunucu yanıtı: %1</translation>
    </message>
    <message>
        <source>The browser did not start within %1 s (%2)</source>
        <translation>Tarayıcı %1 sn içinde başlamadı (%2)</translation>
    </message>
    <message>
        <source>The browser could not be started: %1</source>
        <translation>Tarayıcı başlatılamadı: %1</translation>
    </message>
</context>
<context>
    <name>SingleFileRunError</name>
    <message>
        <source>The capture was cancelled.</source>
        <translation>Yakalama iptal edildi.</translation>
    </message>
</context>
<context>
    <name>SmartCollectionCreationView</name>
    <message>
        <source>Create</source>
        <translation>Oluştur</translation>
    </message>
    <message>
        <source>Collection Name</source>
        <translation>Koleksiyon Adı</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Simge</translation>
    </message>
    <message>
        <source>New Sub-Collection</source>
        <translation>Yeni Alt Koleksiyon</translation>
    </message>
    <message>
        <source>New Collection</source>
        <translation>Yeni Koleksiyon</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Hata: %1</translation>
    </message>
</context>
<context>
    <name>SmartCollectionRow</name>
    <message numerus="yes">
        <source>%n explicit items</source>
        <translation>
            <numerusform>%n doğrudan eklenmiş öğe</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SnapshotCompressionError</name>
    <message>
        <source>JavaScript execution failed: %1</source>
        <translation>JavaScript çalıştırılamadı: %1</translation>
    </message>
    <message>
        <source>File system error: %1</source>
        <translation>Dosya sistemi hatası: %1</translation>
    </message>
    <message>
        <source>No content returned from archive processing</source>
        <translation>Arşiv işleme hiçbir içerik döndürmedi</translation>
    </message>
    <message>
        <source>Capture cancelled</source>
        <translation>Yakalama iptal edildi</translation>
    </message>
    <message>
        <source>Compression timed out after %1 s</source>
        <translation>Sıkıştırma %1 sn sonra zaman aşımına uğradı</translation>
    </message>
</context>
<context>
    <name>StorageSettingsModel</name>
    <message>
        <source>Calculating...</source>
        <translation>Hesaplanıyor...</translation>
    </message>
    <message>
        <source>Could not copy %1: %2</source>
        <translation>Kopyalanamadı (%1): %2</translation>
    </message>
    <message>
        <source>Library replaced from backup. The previous content is in the internal trash.</source>
        <translation>Kitaplık yedekten değiştirildi. Önceki içerik dahili çöp kutusunda.</translation>
    </message>
    <message>
        <source>Creating database...</source>
        <translation>Veritabanı oluşturuluyor...</translation>
    </message>
    <message>
        <source>Failed to create database: %1</source>
        <translation>Veritabanı oluşturulamadı: %1</translation>
    </message>
    <message>
        <source>Could not create the folder %1</source>
        <translation>Klasör oluşturulamadı: %1</translation>
    </message>
    <message>
        <source>The library&apos;s database could not be opened.</source>
        <translation>Kitaplığın veritabanı açılamadı.</translation>
    </message>
    <message>
        <source>Database created successfully. Ready to use.</source>
        <translation>Veritabanı başarıyla oluşturuldu. Kullanıma hazır.</translation>
    </message>
    <message>
        <source>Error: No library location set</source>
        <translation>Hata: Kitaplık konumu belirlenmemiş</translation>
    </message>
    <message>
        <source>Database missing. Please confirm creation.</source>
        <translation>Veritabanı eksik. Lütfen oluşturmayı onaylayın.</translation>
    </message>
    <message>
        <source>Partial library found. Completing initialization...</source>
        <translation>Eksik bir kitaplık bulundu. Başlatma tamamlanıyor...</translation>
    </message>
    <message>
        <source>Library structure completed. Ready to use.</source>
        <translation>Kitaplık yapısı tamamlandı. Kullanıma hazır.</translation>
    </message>
    <message>
        <source>Creating new library...</source>
        <translation>Yeni kitaplık oluşturuluyor...</translation>
    </message>
    <message>
        <source>New library created successfully.</source>
        <translation>Yeni kitaplık başarıyla oluşturuldu.</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Hata: %1</translation>
    </message>
    <message numerus="yes">
        <source>The backup contains %n items. Merge keeps everything and imports what is missing or newer. Replace re-initializes the library from the backup.</source>
        <translation>
            <numerusform>Yedekte %n öğe var. Birleştir her şeyi korur ve eksik ya da daha yeni olanları içe aktarır. Değiştir, kitaplığı yedekten yeniden başlatır.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Imported %n items.</source>
        <translation>
            <numerusform>%n öğe içe aktarıldı.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n local items were newer and kept.</source>
        <translation>
            <numerusform>%n yerel öğe daha yeni olduğu için korundu.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed.</source>
        <translation>
            <numerusform>%n öğe başarısız oldu.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Importing %1 of %n items…</source>
        <translation>
            <numerusform>Öğeler içe aktarılıyor: %1 / %n…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Indexed %n items.</source>
        <translation>
            <numerusform>%n öğe dizinlendi.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Found existing library with %n items. Loading...</source>
        <translation>
            <numerusform>%n öğeli mevcut bir kitaplık bulundu. Yükleniyor...</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Library loaded successfully with %n existing items.</source>
        <translation>
            <numerusform>Kitaplık %n mevcut öğeyle başarıyla yüklendi.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n items were already the same.</source>
        <translation>
            <numerusform>%n öğe zaten aynıydı.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StorageSettingsView</name>
    <message>
        <source>Library Size</source>
        <translation>Kitaplık Boyutu</translation>
    </message>
    <message>
        <source>Storage Usage</source>
        <translation>Depolama Kullanımı</translation>
    </message>
    <message>
        <source>Rebuild Index</source>
        <translation>Dizini Yeniden Oluştur</translation>
    </message>
    <message>
        <source>Items indexed</source>
        <translation>Dizinlenen öğeler</translation>
    </message>
    <message>
        <source>Rebuilding search index...</source>
        <translation>Arama dizini yeniden oluşturuluyor...</translation>
    </message>
    <message>
        <source>Search Index</source>
        <translation>Arama Dizini</translation>
    </message>
    <message>
        <source>Import Backup…</source>
        <translation>Yedeği İçe Aktar…</translation>
    </message>
    <message>
        <source>Merges a backup into the library or replaces it.</source>
        <translation>Bir yedeği kitaplıkla birleştirir veya kitaplığı onunla değiştirir.</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Yedekleme</translation>
    </message>
    <message>
        <source>The backup is a plain .zip of your archive - the saved pages inside stay readable in any file manager. Importing offers to merge (nothing is lost, newer versions win) or to replace the library.</source>
        <translation>Yedek, arşivinizin düz bir .zip dosyasıdır - içindeki kayıtlı sayfalar her dosya yöneticisinde okunabilir kalır. İçe aktarırken birleştirme (hiçbir şey kaybolmaz, daha yeni sürümler kazanır) veya kitaplığı değiştirme seçeneği sunulur.</translation>
    </message>
    <message>
        <source>Library Location</source>
        <translation>Kitaplık Konumu</translation>
    </message>
    <message>
        <source>Initialize/Restore Library</source>
        <translation>Kitaplığı Başlat/Geri Yükle</translation>
    </message>
    <message>
        <source>Initialize or restore library from backup</source>
        <translation>Kitaplığı başlat veya yedekten geri yükle</translation>
    </message>
    <message>
        <source>Initializing...</source>
        <translation>Başlatılıyor...</translation>
    </message>
    <message>
        <source>Detects existing backups automatically</source>
        <translation>Mevcut yedekleri otomatik olarak algılar</translation>
    </message>
    <message>
        <source>Preserves existing items if found</source>
        <translation>Bulunursa mevcut öğeleri korur</translation>
    </message>
    <message>
        <source>Creates new library if folder is empty</source>
        <translation>Klasör boşsa yeni kitaplık oluşturur</translation>
    </message>
    <message>
        <source>Library Management</source>
        <translation>Kitaplık Yönetimi</translation>
    </message>
    <message>
        <source>Open in File Manager</source>
        <translation>Dosya Yöneticisinde Aç</translation>
    </message>
    <message>
        <source>Change Location</source>
        <translation>Konumu Değiştir</translation>
    </message>
    <message>
        <source>No library location set</source>
        <translation>Kitaplık konumu belirlenmemiş</translation>
    </message>
    <message>
        <source>Choose where to store your archived websites:</source>
        <translation>Arşivlenmiş web sitelerinizin nerede saklanacağını seçin:</translation>
    </message>
    <message>
        <source>Use Default Location</source>
        <translation>Varsayılan Konumu Kullan</translation>
    </message>
    <message>
        <source>Default: %1 (local)</source>
        <translation>Varsayılan: %1 (yerel)</translation>
    </message>
    <message>
        <source>Choose Custom Location</source>
        <translation>Özel Konum Seç</translation>
    </message>
    <message>
        <source>Index not yet built</source>
        <translation>Dizin henüz oluşturulmadı</translation>
    </message>
    <message>
        <source>Database Missing</source>
        <translation>Veritabanı Eksik</translation>
    </message>
    <message>
        <source>The selected library location doesn&apos;t have a database. Would you like to create a new database? This will allow you to store archives and collections.</source>
        <translation>Seçilen kitaplık konumunda bir veritabanı yok. Yeni bir veritabanı oluşturmak ister misiniz? Bu, arşivleri ve koleksiyonları saklamanızı sağlar.</translation>
    </message>
    <message>
        <source>Create New Database</source>
        <translation>Yeni Veritabanı Oluştur</translation>
    </message>
    <message>
        <source>Import Backup</source>
        <translation>Yedeği İçe Aktar</translation>
    </message>
    <message>
        <source>Merge into Library</source>
        <translation>Kitaplıkla Birleştir</translation>
    </message>
    <message>
        <source>Replace Library…</source>
        <translation>Kitaplığı Değiştir…</translation>
    </message>
    <message>
        <source>Replace Library?</source>
        <translation>Kitaplık Değiştirilsin mi?</translation>
    </message>
    <message>
        <source>Your current library is moved to the internal trash (recoverable) and replaced by the backup. If sync is active, the restored state is distributed to your other devices.</source>
        <translation>Geçerli kitaplığınız dahili çöp kutusuna taşınır (geri alınabilir) ve yedekle değiştirilir. Eşitleme etkinse geri yüklenen durum diğer cihazlarınıza dağıtılır.</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Değiştir</translation>
    </message>
    <message>
        <source>Choose Library Location</source>
        <translation>Kitaplık Konumunu Seçin</translation>
    </message>
    <message>
        <source>ZIP archives (*.zip)</source>
        <translation>ZIP arşivleri (*.zip)</translation>
    </message>
</context>
<context>
    <name>SyncFolder</name>
    <message>
        <source>The sync folder is not available. Check that it exists and is mounted. (%1)</source>
        <translation>Eşitleme klasörü kullanılamıyor. Var olduğunu ve bağlı olduğunu kontrol edin. (%1)</translation>
    </message>
    <message>
        <source>Choose a sync folder to sync this library.</source>
        <translation>Bu kitaplığı eşitlemek için bir eşitleme klasörü seçin.</translation>
    </message>
    <message>
        <source>The sync folder must not be inside the library or hold it. Choose another folder. (%1)</source>
        <translation>Eşitleme klasörü kitaplığın içinde olamaz veya onu içeremez. Başka bir klasör seçin. (%1)</translation>
    </message>
</context>
<context>
    <name>SyncFolderChoice</name>
    <message>
        <source>The folder “%1” does not exist.</source>
        <translation>“%1” klasörü yok.</translation>
    </message>
    <message>
        <source>The folder “%1” cannot be written to.</source>
        <translation>“%1” klasörüne yazılamıyor.</translation>
    </message>
    <message>
        <source>The sync folder cannot lie inside the library. Choose a folder outside it.</source>
        <translation>Eşitleme klasörü kitaplığın içinde olamaz. Kitaplığın dışında bir klasör seçin.</translation>
    </message>
    <message>
        <source>The sync folder cannot hold the library. Choose a folder outside it.</source>
        <translation>Eşitleme klasörü kitaplığı içeremez. Kitaplığın dışında bir klasör seçin.</translation>
    </message>
    <message>
        <source>“%1” in that folder is not a folder of its own.</source>
        <translation>O klasördeki “%1” ayrı bir klasör değil.</translation>
    </message>
</context>
<context>
    <name>SyncManager</name>
    <message>
        <source>Uploading %1 of %2…</source>
        <translation>Karşıya yükleniyor: %1 / %2…</translation>
    </message>
    <message>
        <source>Receiving %1 of %2…</source>
        <translation>Alınıyor: %1 / %2…</translation>
    </message>
    <message>
        <source>Sync is paused - the device identity is not available yet (device locked?). It resumes automatically.</source>
        <translation>Eşitleme duraklatıldı - cihaz kimliği henüz kullanılamıyor (cihaz kilitli mi?). Otomatik olarak devam edecek.</translation>
    </message>
    <message>
        <source>Sync cannot apply changes to this library.</source>
        <translation>Eşitleme bu kitaplığa değişiklik uygulayamıyor.</translation>
    </message>
    <message>
        <source>Not enough space on %1 to bring in the changes of other devices. Sync goes on by itself once space is freed there.</source>
        <translation>Diğer cihazların değişikliklerini almak için %1 üzerinde yeterli alan yok. Orada yer açıldığında eşitleme kendiliğinden devam eder.</translation>
    </message>
</context>
<context>
    <name>SyncSettingsView</name>
    <message>
        <source>Choose Sync Folder</source>
        <translation>Eşitleme Klasörünü Seç</translation>
    </message>
    <message>
        <source>Sync is off</source>
        <translation>Eşitleme kapalı</translation>
    </message>
    <message>
        <source>Preparing the sync folder…</source>
        <translation>Eşitleme klasörü hazırlanıyor…</translation>
    </message>
    <message>
        <source>Receiving library…</source>
        <translation>Kitaplık alınıyor…</translation>
    </message>
    <message>
        <source>Syncing…</source>
        <translation>Eşitleniyor…</translation>
    </message>
    <message>
        <source>Active via %1</source>
        <translation>Etkin (%1 üzerinden)</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Etkin</translation>
    </message>
    <message>
        <source>The backup in the sync folder has no manifest yet - restoring will use whatever the backup area contains.</source>
        <translation>Henüz bir eşitleme klasöründeki yedek bildirim dosyası bulunamadı - geri yükleme, yedek alanında ne varsa onu kullanacak.</translation>
    </message>
    <message>
        <source>Restore from Backup in the Sync Folder?</source>
        <translation>Eşitleme Klasöründeki Yedekten Geri Yüklensin mi?</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Geri Yükle</translation>
    </message>
    <message>
        <source>Restore is not available right now.</source>
        <translation>Geri yükleme şu anda kullanılamıyor.</translation>
    </message>
    <message>
        <source>Delete Backup in the Sync Folder?</source>
        <translation>Eşitleme Klasöründeki Yedek Silinsin mi?</translation>
    </message>
    <message>
        <source>Removes the full library copy from the sync folder. Your devices keep their local libraries; sync keeps working in transfer mode.</source>
        <translation>Kitaplığın tam kopyasını eşitleme klasöründen kaldırır. Cihazlarınız yerel kitaplıklarını korur; eşitleme aktarım modunda çalışmaya devam eder.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>The backup in the sync folder was deleted.</source>
        <translation>Eşitleme klasöründeki yedek silindi.</translation>
    </message>
    <message>
        <source>Erase Sync Data?</source>
        <translation>Eşitleme Verileri Silinsin mi?</translation>
    </message>
    <message>
        <source>Removes ALL sync data from the sync folder - the sync journal, the device registry and any backup in the sync folder. Other devices pause syncing until you reconnect them there. The library on this device is kept and becomes the new baseline.</source>
        <translation>Eşitleme klasöründeki TÜM eşitleme verilerini kaldırır - eşitleme günlüğü, cihaz kaydı ve varsa oradaki yedek. Diğer cihazlar, siz onları orada yeniden bağlayana kadar eşitlemeyi duraklatır. Bu cihazdaki kitaplık korunur ve yeni temel olur.</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Remove Device?</source>
        <translation>Cihaz Kaldırılsın mı?</translation>
    </message>
    <message>
        <source>Removes “%1” from the sync registry. Only do this for a device that no longer exists - a device that is still syncing re-registers automatically.</source>
        <translation>“%1” cihazını eşitleme kaydından kaldırır. Bunu yalnızca artık var olmayan bir cihaz için yapın - hâlâ eşitlenen bir cihaz kendini otomatik olarak yeniden kaydeder.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
    <message>
        <source>Sync through a shared folder</source>
        <translation>Paylaşılan bir klasör üzerinden eşitle</translation>
    </message>
    <message>
        <source>Keeps your library in sync across computers through a folder that your own sync tool keeps in step.</source>
        <translation>Kitaplığınızı, kendi eşitleme aracınızın güncel tuttuğu bir klasör aracılığıyla bilgisayarlar arasında eşitli tutar.</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Seç…</translation>
    </message>
    <message>
        <source>Sync Folder</source>
        <translation>Eşitleme Klasörü</translation>
    </message>
    <message>
        <source>No folder chosen</source>
        <translation>Klasör seçilmedi</translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translation>Eşitleme</translation>
    </message>
    <message>
        <source>Reconnect</source>
        <translation>Yeniden Bağlan</translation>
    </message>
    <message>
        <source>Sync data was erased in the sync folder</source>
        <translation>Eşitleme klasöründeki eşitleme verileri silindi</translation>
    </message>
    <message>
        <source>Another device erased the sync data. Syncing is paused on this device.</source>
        <translation>Başka bir cihaz eşitleme verilerini sildi. Bu cihazda eşitleme duraklatıldı.</translation>
    </message>
    <message>
        <source>Reconnecting merges this device&apos;s library with the new sync data. To start this device empty instead, reset or clean up its library first.</source>
        <translation>Yeniden bağlanmak, bu cihazın kitaplığını yeni eşitleme verileriyle birleştirir. Bunun yerine bu cihazı boş başlatmak için önce kitaplığını sıfırlayın veya temizleyin.</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Aktarım</translation>
    </message>
    <message>
        <source>Full Backup</source>
        <translation>Tam Yedek</translation>
    </message>
    <message>
        <source>Mode: %1</source>
        <translation>Mod: %1</translation>
    </message>
    <message>
        <source>Sync Mode</source>
        <translation>Eşitleme Modu</translation>
    </message>
    <message>
        <source>Backup up to date</source>
        <translation>Yedek güncel</translation>
    </message>
    <message>
        <source>Backup is maintained by another device</source>
        <translation>Yedek başka bir cihaz tarafından yönetiliyor</translation>
    </message>
    <message>
        <source>Use This Device for Backups</source>
        <translation>Yedekler İçin Bu Cihazı Kullan</translation>
    </message>
    <message>
        <source>The other device pauses; this device re-uploads the full backup</source>
        <translation>Diğer cihaz duraklar; bu cihaz tam yedeği yeniden yükler</translation>
    </message>
    <message>
        <source>Restore from Backup in the Sync Folder…</source>
        <translation>Eşitleme Klasöründeki Yedekten Geri Yükle…</translation>
    </message>
    <message>
        <source>Missing items are restored; newer local versions are kept</source>
        <translation>Eksik öğeler geri yüklenir; daha yeni yerel sürümler korunur</translation>
    </message>
    <message>
        <source>Delete Backup in the Sync Folder…</source>
        <translation>Eşitleme Klasöründeki Yedeği Sil…</translation>
    </message>
    <message>
        <source>Removes the full library copy from the sync folder</source>
        <translation>Kitaplığın tam kopyasını eşitleme klasöründen kaldırır</translation>
    </message>
    <message>
        <source>The sync folder additionally keeps a complete copy of your library, so a new device can restore everything on its own. Uses storage in the sync folder permanently. Exactly one device maintains the backup.</source>
        <translation>Eşitleme klasörü ek olarak kitaplığınızın tam bir kopyasını tutar; böylece yeni bir cihaz her şeyi kendi başına geri yükleyebilir. Eşitleme klasöründe kalıcı olarak yer kaplar. Yedeği tam olarak bir cihaz yönetir.</translation>
    </message>
    <message>
        <source>The sync folder holds only temporary transfer data that clears itself once every device has synced. An existing backup in the sync folder stays until you delete it.</source>
        <translation>Eşitleme klasörü yalnızca her cihaz eşitlendiğinde kendiliğinden temizlenen geçici aktarım verilerini tutar. Mevcut bir eşitleme klasöründeki yedek, siz silene kadar kalır.</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mod</translation>
    </message>
    <message>
        <source>Last sync %1</source>
        <translation>Son eşitleme: %1</translation>
    </message>
    <message>
        <source>Sync Now</source>
        <translation>Şimdi Eşitle</translation>
    </message>
    <message>
        <source>The sync folder is being prepared on this device — the first sync starts automatically.</source>
        <translation>Eşitleme klasörü bu cihazda hazırlanıyor — ilk eşitleme otomatik olarak başlayacak.</translation>
    </message>
    <message>
        <source>“%1” hasn&apos;t synced in a while</source>
        <translation>“%1” bir süredir eşitlenmedi</translation>
    </message>
    <message>
        <source>Changes can&apos;t reach it until the app runs there — and journal cleanup stays paused.</source>
        <translation>Uygulama orada çalışana kadar değişiklikler ona ulaşamaz — ve günlük temizliği duraklatılmış kalır.</translation>
    </message>
    <message>
        <source>Sync keeps failing</source>
        <translation>Eşitleme sürekli başarısız oluyor</translation>
    </message>
    <message>
        <source>If the error persists, erasing the sync data usually resolves it. Other devices then ask once to reconnect.</source>
        <translation>Hata sürerse eşitleme verilerini silmek genellikle sorunu çözer. Diğer cihazlar bunun ardından bir kez yeniden bağlanmayı ister.</translation>
    </message>
    <message>
        <source>Pending Changes</source>
        <translation>Bekleyen Değişiklikler</translation>
    </message>
    <message>
        <source>Upload Existing Items</source>
        <translation>Mevcut Öğeleri Yükle</translation>
    </message>
    <message>
        <source>Re-offers the whole library - normally automatic when a new device joins</source>
        <translation>Tüm kitaplığı yeniden sunar - yeni bir cihaz katıldığında normalde otomatik yapılır</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Durum</translation>
    </message>
    <message>
        <source>Exporting the library to a backup file is not available in this version.</source>
        <translation>Kitaplığı bir yedek dosyasına dışa aktarma bu sürümde kullanılamıyor.</translation>
    </message>
    <message>
        <source>Local Backup</source>
        <translation>Yerel Yedek</translation>
    </message>
    <message>
        <source>Could not be applied yet</source>
        <translation>Henüz uygulanamadı</translation>
    </message>
    <message>
        <source>Retried automatically - other changes are never blocked</source>
        <translation>Otomatik olarak yeniden denenir - diğer değişiklikler hiçbir zaman engellenmez</translation>
    </message>
    <message>
        <source>…and %1 more - most are payloads still in transit and resolve on the next sync.</source>
        <translation>…ve %1 tane daha - çoğu hâlâ aktarılmakta olan veriler ve bir sonraki eşitlemede çözülür.</translation>
    </message>
    <message>
        <source>Sync Problems</source>
        <translation>Eşitleme Sorunları</translation>
    </message>
    <message>
        <source>Not available (device locked?)</source>
        <translation>Kullanılamıyor (cihaz kilitli mi?)</translation>
    </message>
    <message>
        <source>This Device</source>
        <translation>Bu Cihaz</translation>
    </message>
    <message>
        <source>Last seen %1</source>
        <translation>Son görülme: %1</translation>
    </message>
    <message>
        <source>This device is holding back sync cleanup - every change since its last sync stays in the sync folder until it syncs again or is removed.</source>
        <translation>Bu cihaz eşitleme temizliğini bekletiyor - son eşitlemesinden bu yana yapılan her değişiklik, cihaz yeniden eşitlenene veya kaldırılana kadar eşitleme klasöründe kalır.</translation>
    </message>
    <message>
        <source>Not synced recently - journal cleanup is paused until this device syncs or is removed.</source>
        <translation>Son zamanlarda eşitlenmedi - bu cihaz eşitlenene veya kaldırılana kadar günlük temizliği duraklatıldı.</translation>
    </message>
    <message>
        <source>Remove this device from the sync registry</source>
        <translation>Bu cihazı eşitleme kaydından kaldır</translation>
    </message>
    <message>
        <source>Remove only devices that no longer exist - a device that is still syncing re-registers automatically.</source>
        <translation>Yalnızca artık var olmayan cihazları kaldırın - hâlâ eşitlenen bir cihaz kendini otomatik olarak yeniden kaydeder.</translation>
    </message>
    <message>
        <source>Each device syncs under its own identity. The device list appears once sync is active.</source>
        <translation>Her cihaz kendi kimliğiyle eşitlenir. Cihaz listesi, eşitleme etkin olduğunda görünür.</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Cihazlar</translation>
    </message>
    <message>
        <source>Erase Sync Data…</source>
        <translation>Eşitleme Verilerini Sil…</translation>
    </message>
    <message>
        <source>Deletes the sync journal, device registry and backup in the sync folder</source>
        <translation>Eşitleme günlüğünü, cihaz kaydını ve eşitleme klasöründeki yedeği siler</translation>
    </message>
    <message>
        <source>Erasing sync data…</source>
        <translation>Eşitleme verileri siliniyor…</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Bakım</translation>
    </message>
    <message>
        <source>The clean restart: removes everything the app stored in the sync folder for syncing. Your devices keep their local libraries; this device continues syncing and re-offers its library as the new baseline.</source>
        <translation>Temiz yeniden başlangıç: uygulamanın eşitleme için eşitleme klasöründe sakladığı her şeyi kaldırır. Cihazlarınız yerel kitaplıklarını korur; bu cihaz eşitlemeye devam eder ve kitaplığını yeni temel olarak sunar.</translation>
    </message>
    <message numerus="yes">
        <source>The backup in the sync folder offers %n items. Missing items are restored; newer local versions are kept.</source>
        <translation>
            <numerusform>Eşitleme klasöründeki yedek %n öğe sunuyor. Eksik öğeler geri yüklenir; daha yeni yerel sürümler korunur.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n devices haven&apos;t synced in a while</source>
        <translation>
            <numerusform>%n cihaz bir süredir eşitlenmedi</numerusform>
        </translation>
    </message>
    <message>
        <source>Erase &amp;&amp; Restart…</source>
        <translation>Sil ve Yeniden Başlat…</translation>
    </message>
    <message numerus="yes">
        <source>Restored %n items; %1 already current, %2 failed.</source>
        <translation>
            <numerusform>%n öğe geri yüklendi; %1 öğe zaten güncel, %2 öğe başarısız.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Restored %n items; %1 already current.</source>
        <translation>
            <numerusform>%n öğe geri yüklendi; %1 öğe zaten güncel.</numerusform>
        </translation>
    </message>
    <message>
        <source>Offering this library to the sync folder…</source>
        <translation>Bu kitaplık eşitleme klasörüne sunuluyor…</translation>
    </message>
    <message numerus="yes">
        <source>Checking that no other device has a journal here: %n s left…</source>
        <translation>
            <numerusform>Burada başka bir cihazın günlüğü olmadığı denetleniyor: %n sn kaldı…</numerusform>
        </translation>
    </message>
    <message>
        <source>Keep a Full Backup in the Sync Folder?</source>
        <translation>Eşitleme klasöründe tam yedek tutulsun mu?</translation>
    </message>
    <message>
        <source>Full Backup writes a complete copy of this library - every item with its saved pages - into the sync folder “%1” and keeps it there, using that much storage permanently. This device becomes the one that maintains the copy.</source>
        <translation>Tam yedek, bu kitaplığın eksiksiz bir kopyasını (kaydedilmiş sayfalarıyla birlikte her öğeyi) “%1” eşitleme klasörüne yazar ve orada tutar; bu kadar alanı kalıcı olarak kullanır. Kopyayı bu cihaz sürdürür.</translation>
    </message>
    <message>
        <source>Start Full Backup</source>
        <translation>Tam Yedeği Başlat</translation>
    </message>
    <message>
        <source>Waiting for space on %1</source>
        <translation>%1 üzerinde boş alan bekleniyor</translation>
    </message>
</context>
<context>
    <name>TagChipDelegate</name>
    <message>
        <source>(%1)</source>
        <translation>(%1)</translation>
    </message>
</context>
<context>
    <name>TagCloudView</name>
    <message>
        <source>No tags yet</source>
        <translation>Henüz etiket yok</translation>
    </message>
</context>
<context>
    <name>TagEditorView</name>
    <message>
        <source>Edit Tags</source>
        <translation>Etiketleri Düzenle</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Add Tag</source>
        <translation>Etiket Ekle</translation>
    </message>
    <message>
        <source>Type a tag and press Enter</source>
        <translation>Bir etiket yazıp Enter&apos;a basın</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ekle</translation>
    </message>
    <message>
        <source>Tip: Press Enter to quickly add a tag</source>
        <translation>İpucu: Hızlıca etiket eklemek için Enter&apos;a basın</translation>
    </message>
    <message>
        <source>Current Tags</source>
        <translation>Geçerli Etiketler</translation>
    </message>
    <message>
        <source>No tags yet. Add your first tag above!</source>
        <translation>Henüz etiket yok. İlk etiketinizi yukarıdan ekleyin!</translation>
    </message>
    <message>
        <source>Suggested Tags</source>
        <translation>Önerilen Etiketler</translation>
    </message>
    <message numerus="yes">
        <source>%n tags</source>
        <translation>
            <numerusform>%n etiket</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TagSuggestionField</name>
    <message>
        <source>Search or add tags...</source>
        <translation>Etiket ara veya ekle...</translation>
    </message>
</context>
<context>
    <name>UndoRedoCommands</name>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Geri Al %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Yinele %1</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Geri Al</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Yinele</translation>
    </message>
</context>
<context>
    <name>UndoableAction</name>
    <message>
        <source>Delete &quot;%1&quot;</source>
        <translation>&quot;%1&quot; Silme</translation>
    </message>
    <message numerus="yes">
        <source>Delete %Ln items</source>
        <translation>
            <numerusform>%Ln Öğeyi Silme</numerusform>
        </translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Taşıma</translation>
    </message>
    <message>
        <source>Move from %1 to %2</source>
        <translation>Taşıma (%1 → %2)</translation>
    </message>
    <message numerus="yes">
        <source>Move %Ln items to %1</source>
        <translation>
            <numerusform>%Ln Öğeyi Taşıma (%1)</numerusform>
        </translation>
    </message>
    <message>
        <source>Add to %1</source>
        <translation>Ekleme (%1)</translation>
    </message>
    <message>
        <source>Rename item</source>
        <translation>Öğeyi Yeniden Adlandırma</translation>
    </message>
    <message>
        <source>Edit item</source>
        <translation>Öğeyi Düzenleme</translation>
    </message>
    <message>
        <source>Convert &quot;%1&quot; to Markdown</source>
        <translation>&quot;%1&quot; Öğesini Markdown&apos;a Dönüştürme</translation>
    </message>
</context>
<context>
    <name>ViewerMode</name>
    <message>
        <source>Saved</source>
        <translation>Kayıtlı</translation>
    </message>
    <message>
        <source>Saved Reader</source>
        <translation>Kayıtlı Okuyucu</translation>
    </message>
    <message>
        <source>Reader</source>
        <translation>Okuyucu</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Canlı</translation>
    </message>
</context>
<context>
    <name>ViewerModeSwitcher</name>
    <message>
        <source>Viewer</source>
        <translation>Görüntüleyici</translation>
    </message>
    <message>
        <source>Hide Reader</source>
        <translation>Okuyucuyu Gizle</translation>
    </message>
    <message>
        <source>Show Reader</source>
        <translation>Okuyucuyu Göster</translation>
    </message>
</context>
<context>
    <name>WebViewShownPage</name>
    <message>
        <source>The page&apos;s content could not be read</source>
        <translation>Sayfanın içeriği okunamadı</translation>
    </message>
    <message>
        <source>The page is no longer shown</source>
        <translation>Sayfa artık gösterilmiyor</translation>
    </message>
    <message>
        <source>The page could not be drawn</source>
        <translation>Sayfa çizilemedi</translation>
    </message>
</context>
</TS>
