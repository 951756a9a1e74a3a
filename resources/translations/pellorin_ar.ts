<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_EG">
<context>
    <name>AdvancedSettingsView</name>
    <message>
        <source>Restart Required</source>
        <translation>يلزم إعادة التشغيل</translation>
    </message>
    <message>
        <source>The app needs to restart to fully apply the language change.</source>
        <translation>يجب إعادة تشغيل التطبيق لتطبيق تغيير اللغة بالكامل.</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>إعادة التشغيل الآن</translation>
    </message>
    <message>
        <source>Send Logs to Developer</source>
        <translation>إرسال السجلات إلى المطوّر</translation>
    </message>
    <message>
        <source>No log files yet - enable Debug Logging first.</source>
        <translation>لا توجد ملفات سجل بعد - فعّل سجل التصحيح أولًا.</translation>
    </message>
    <message>
        <source>Show Browser Extension</source>
        <translation>إظهار امتداد المتصفح</translation>
    </message>
    <message>
        <source>Browser Extension</source>
        <translation>امتداد المتصفح</translation>
    </message>
    <message>
        <source>Shows the extension&apos;s folder, to load it in your browser&apos;s extension settings</source>
        <translation>يعرض مجلد الامتداد لتحميله من إعدادات الامتدادات في متصفحك</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>Debug Logging</source>
        <translation>سجل التصحيح</translation>
    </message>
    <message>
        <source>Enable detailed logging for troubleshooting</source>
        <translation>تفعيل السجل المفصّل لتشخيص المشكلات</translation>
    </message>
    <message>
        <source>Open Logs Folder</source>
        <translation>فتح مجلد السجلات</translation>
    </message>
    <message>
        <source>Packs all logs into a ZIP and attaches it to an email</source>
        <translation>يحزم كل السجلات في ملف ZIP ويرفقه برسالة بريد إلكتروني</translation>
    </message>
    <message>
        <source>Development</source>
        <translation>التطوير</translation>
    </message>
    <message>
        <source>Feedback / Report Issue</source>
        <translation>ملاحظات / الإبلاغ عن مشكلة</translation>
    </message>
    <message>
        <source>Opens an email with app and system info prefilled</source>
        <translation>يفتح رسالة بريد إلكتروني مملوءة مسبقًا بمعلومات التطبيق والنظام</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>الملاحظات</translation>
    </message>
    <message>
        <source>Set up the extension in your browser&apos;s extension settings</source>
        <translation>اضبط الامتداد من إعدادات الامتدادات في متصفحك</translation>
    </message>
    <message>
        <source>Extension is set up for your browser</source>
        <translation>الامتداد مضبوط لمتصفحك</translation>
    </message>
    <message>
        <source>Extension is not set up - load it in your browser&apos;s extension settings</source>
        <translation>الامتداد غير مضبوط - حمّله من إعدادات الامتدادات في متصفحك</translation>
    </message>
</context>
<context>
    <name>AppLanguage</name>
    <message>
        <source>System Default</source>
        <translation>لغة النظام</translation>
    </message>
</context>
<context>
    <name>AppLifecycleManager</name>
    <message>
        <source>The replacement of your library from a backup was interrupted. It has been undone: your library is as it was before.</source>
        <translation>انقطع استبدال مكتبتك من نسخة احتياطية. تم التراجع عنه: مكتبتك كما كانت من قبل.</translation>
    </message>
    <message>
        <source>The replacement of your library from a backup was interrupted. It has now been completed; your previous library is in the library&apos;s trash.</source>
        <translation>انقطع استبدال مكتبتك من نسخة احتياطية. اكتمل الآن؛ مكتبتك السابقة في سلة مهملات المكتبة.</translation>
    </message>
    <message>
        <source>The restore of a backup into your library was interrupted. It has now been completed.</source>
        <translation>انقطعت استعادة نسخة احتياطية إلى مكتبتك. اكتملت الآن.</translation>
    </message>
    <message>
        <source>A restore of your library was interrupted and cannot be brought to an end (%2). Nothing more was changed; nothing will be cleaned up while its record %1 remains.</source>
        <translation>انقطعت استعادة لمكتبتك ولا يمكن إتمامها (%2). لم يتغير شيء آخر؛ ولن يُنظَّف شيء ما دام سجلها %1 موجودًا.</translation>
    </message>
    <message numerus="yes">
        <source>The restore of a backup into your library was interrupted after %1 of %n items. Every item of your library is still there; restore the backup again to bring in the rest.</source>
        <translation>
            <numerusform>انقطعت استعادة نسخة احتياطية إلى مكتبتك بعد %1 من %n عنصر. كل عناصر مكتبتك ما زالت موجودة؛ استعد النسخة الاحتياطية مرة أخرى لجلب الباقي.</numerusform>
            <numerusform>انقطعت استعادة نسخة احتياطية إلى مكتبتك بعد %1 من %n عنصر. كل عناصر مكتبتك ما زالت موجودة؛ استعد النسخة الاحتياطية مرة أخرى لجلب الباقي.</numerusform>
            <numerusform>انقطعت استعادة نسخة احتياطية إلى مكتبتك بعد %1 من %n عنصرين. كل عناصر مكتبتك ما زالت موجودة؛ استعد النسخة الاحتياطية مرة أخرى لجلب الباقي.</numerusform>
            <numerusform>انقطعت استعادة نسخة احتياطية إلى مكتبتك بعد %1 من %n عناصر. كل عناصر مكتبتك ما زالت موجودة؛ استعد النسخة الاحتياطية مرة أخرى لجلب الباقي.</numerusform>
            <numerusform>انقطعت استعادة نسخة احتياطية إلى مكتبتك بعد %1 من %n عنصرًا. كل عناصر مكتبتك ما زالت موجودة؛ استعد النسخة الاحتياطية مرة أخرى لجلب الباقي.</numerusform>
            <numerusform>انقطعت استعادة نسخة احتياطية إلى مكتبتك بعد %1 من %n عنصر. كل عناصر مكتبتك ما زالت موجودة؛ استعد النسخة الاحتياطية مرة أخرى لجلب الباقي.</numerusform>
        </translation>
    </message>
    <message>
        <source>The restore of a backup into your library was interrupted before any item was brought in. Every item of your library is still there; restore the backup again to bring its items in.</source>
        <translation>انقطعت استعادة نسخة احتياطية إلى مكتبتك قبل جلب أي عنصر. كل عناصر مكتبتك ما زالت موجودة؛ استعد النسخة الاحتياطية مرة أخرى لجلب عناصرها.</translation>
    </message>
</context>
<context>
    <name>AppearanceSettingsView</name>
    <message>
        <source>Preview:</source>
        <translation>معاينة:</translation>
    </message>
    <message>
        <source>Choose how toolbar buttons are displayed:</source>
        <translation>اختر طريقة عرض أزرار شريط الأدوات:</translation>
    </message>
    <message>
        <source>Icon Only</source>
        <translation>الأيقونة فقط</translation>
    </message>
    <message>
        <source>Text Only</source>
        <translation>النص فقط</translation>
    </message>
    <message>
        <source>Icon and Text</source>
        <translation>الأيقونة والنص</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>المفضلة</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>مقروء</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>خيارات</translation>
    </message>
    <message>
        <source>Toolbar Display</source>
        <translation>عرض شريط الأدوات</translation>
    </message>
    <message>
        <source>Choose which buttons appear in the toolbar:</source>
        <translation>اختر الأزرار التي تظهر في شريط الأدوات:</translation>
    </message>
    <message>
        <source>Delete Button</source>
        <translation>زر الحذف</translation>
    </message>
    <message>
        <source>Show/hide the delete button in the toolbar</source>
        <translation>إظهار/إخفاء زر الحذف في شريط الأدوات</translation>
    </message>
    <message>
        <source>Crawler Button</source>
        <translation>زر الزاحف</translation>
    </message>
    <message>
        <source>Show/hide the Crawler button in the main window toolbar</source>
        <translation>إظهار/إخفاء زر الزاحف في شريط أدوات النافذة الرئيسية</translation>
    </message>
    <message>
        <source>Favorite Button</source>
        <translation>زر المفضلة</translation>
    </message>
    <message>
        <source>Show/hide the favorite button in the toolbar</source>
        <translation>إظهار/إخفاء زر المفضلة في شريط الأدوات</translation>
    </message>
    <message>
        <source>Mark Read Button</source>
        <translation>زر التعليم كمقروء</translation>
    </message>
    <message>
        <source>Show/hide the mark as read/unread button in the toolbar</source>
        <translation>إظهار/إخفاء زر التعليم كمقروء/غير مقروء في شريط الأدوات</translation>
    </message>
    <message>
        <source>Options Menu</source>
        <translation>قائمة الخيارات</translation>
    </message>
    <message>
        <source>Show/hide the options menu button in the toolbar. Its export commands are also available under File → Export.</source>
        <translation>إظهار/إخفاء زر قائمة الخيارات في شريط الأدوات. أوامر التصدير فيها متاحة أيضًا من ملف ← تصدير.</translation>
    </message>
    <message>
        <source>Toolbar Button Visibility</source>
        <translation>ظهور أزرار شريط الأدوات</translation>
    </message>
    <message>
        <source>Choose which icons appear in the list view:</source>
        <translation>اختر الأيقونات التي تظهر في عرض القائمة:</translation>
    </message>
    <message>
        <source>Show Favorite Icons</source>
        <translation>إظهار أيقونات المفضلة</translation>
    </message>
    <message>
        <source>Show/hide favorite heart icons in the item list</source>
        <translation>إظهار/إخفاء أيقونات القلب للمفضلة في قائمة العناصر</translation>
    </message>
    <message>
        <source>Show Read/Unread Indicators</source>
        <translation>إظهار مؤشرات المقروء/غير المقروء</translation>
    </message>
    <message>
        <source>Show/hide read status indicators in the item list</source>
        <translation>إظهار/إخفاء مؤشرات حالة القراءة في قائمة العناصر</translation>
    </message>
    <message>
        <source>Show Favicons in List</source>
        <translation>إظهار أيقونات المواقع في القائمة</translation>
    </message>
    <message>
        <source>Show/hide website favicons in the item list</source>
        <translation>إظهار/إخفاء أيقونات المواقع في قائمة العناصر</translation>
    </message>
    <message>
        <source>Show Tags in List</source>
        <translation>إظهار الوسوم في القائمة</translation>
    </message>
    <message>
        <source>Show/hide tags in the item list</source>
        <translation>إظهار/إخفاء الوسوم في قائمة العناصر</translation>
    </message>
    <message>
        <source>Show File Sizes in List</source>
        <translation>إظهار أحجام الملفات في القائمة</translation>
    </message>
    <message>
        <source>Show/hide file sizes in the item list view</source>
        <translation>إظهار/إخفاء أحجام الملفات في عرض قائمة العناصر</translation>
    </message>
    <message>
        <source>Show File Sizes in Header</source>
        <translation>إظهار أحجام الملفات في الترويسة</translation>
    </message>
    <message>
        <source>Show/hide file sizes in the item detail header</source>
        <translation>إظهار/إخفاء أحجام الملفات في ترويسة تفاصيل العنصر</translation>
    </message>
    <message>
        <source>Example Item Title</source>
        <translation>عنوان عنصر للمثال</translation>
    </message>
    <message>
        <source>List View Display</source>
        <translation>عرض القائمة</translation>
    </message>
    <message>
        <source>Choose which sections appear in the sidebar:</source>
        <translation>اختر الأقسام التي تظهر في الشريط الجانبي:</translation>
    </message>
    <message>
        <source>Library Section</source>
        <translation>قسم المكتبة</translation>
    </message>
    <message>
        <source>Show/hide the Library section (Inbox, Recent, All Items, etc.)</source>
        <translation>إظهار/إخفاء قسم المكتبة (الوارد، الأحدث، كل العناصر، إلخ)</translation>
    </message>
    <message>
        <source>Collections Section</source>
        <translation>قسم المجموعات</translation>
    </message>
    <message>
        <source>Show/hide the Collections section</source>
        <translation>إظهار/إخفاء قسم المجموعات</translation>
    </message>
    <message>
        <source>Tags Section</source>
        <translation>قسم الوسوم</translation>
    </message>
    <message>
        <source>Show/hide the Tags section</source>
        <translation>إظهار/إخفاء قسم الوسوم</translation>
    </message>
    <message>
        <source>At least one section should be visible</source>
        <translation>يجب أن يظهر قسم واحد على الأقل</translation>
    </message>
    <message>
        <source>Sidebar Visibility</source>
        <translation>ظهور الشريط الجانبي</translation>
    </message>
    <message>
        <source>Archive Section</source>
        <translation>قسم الأرشيف</translation>
    </message>
    <message>
        <source>Show/hide the Archive folders section</source>
        <translation>إظهار/إخفاء قسم مجلدات الأرشيف</translation>
    </message>
</context>
<context>
    <name>ArchivFolderError</name>
    <message>
        <source>The new name is the same as the current name</source>
        <translation>الاسم الجديد مطابق للاسم الحالي</translation>
    </message>
    <message>
        <source>A folder with this name already exists</source>
        <translation>يوجد مجلد بهذا الاسم بالفعل</translation>
    </message>
    <message>
        <source>Invalid folder name provided</source>
        <translation>اسم المجلد غير صالح</translation>
    </message>
    <message>
        <source>The Inbox folder cannot be renamed or moved</source>
        <translation>لا يمكن إعادة تسمية مجلد الوارد أو نقله</translation>
    </message>
    <message>
        <source>The Inbox folder cannot be deleted</source>
        <translation>لا يمكن حذف مجلد الوارد</translation>
    </message>
    <message>
        <source>A folder cannot be moved into itself or one of its subfolders</source>
        <translation>لا يمكن نقل مجلد إلى داخله أو إلى أحد مجلداته الفرعية</translation>
    </message>
    <message>
        <source>The folder is already in this location</source>
        <translation>المجلد موجود بالفعل في هذا الموقع</translation>
    </message>
    <message>
        <source>No library is currently loaded</source>
        <translation>لا توجد مكتبة محمّلة حاليًا</translation>
    </message>
    <message>
        <source>Not a folder of the library&apos;s Archiv: %1</source>
        <translation>ليس مجلدًا من Archiv المكتبة: %1</translation>
    </message>
    <message>
        <source>The items in %1 could not be deleted; the folder was kept</source>
        <translation>تعذّر حذف العناصر في %1؛ وتم الإبقاء على المجلد</translation>
    </message>
</context>
<context>
    <name>ArchivFolderRenameSheet</name>
    <message>
        <source>Rename Folder</source>
        <translation>إعادة تسمية المجلد</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Renaming folder...</source>
        <translation>جارٍ إعادة تسمية المجلد...</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>خطأ: %1</translation>
    </message>
</context>
<context>
    <name>ArticleReaderView</name>
    <message>
        <source>Preparing Reader View…</source>
        <translation>جارٍ تجهيز عرض القارئ…</translation>
    </message>
    <message>
        <source>The saved content for this page could not be found.</source>
        <translation>تعذّر العثور على المحتوى المحفوظ لهذه الصفحة.</translation>
    </message>
    <message>
        <source>There is no saved content to build the reader view from.</source>
        <translation>لا يوجد محتوى محفوظ لإنشاء عرض القارئ منه.</translation>
    </message>
    <message>
        <source>This page is an overview rather than an article, so Reader mode can&apos;t simplify it.</source>
        <translation>هذه الصفحة صفحة عامة وليست مقالة، لذا لا يستطيع القارئ تبسيطها.</translation>
    </message>
</context>
<context>
    <name>BackForwardControls</name>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>تقدّم</translation>
    </message>
</context>
<context>
    <name>BackupError</name>
    <message>
        <source>too many entries: %1</source>
        <translation>عدد كبير جدًا من الإدخالات: %1</translation>
    </message>
    <message>
        <source>not enough free space for %1</source>
        <translation>لا توجد مساحة فارغة كافية لـ %1</translation>
    </message>
    <message>
        <source>entry larger than it declares: %1</source>
        <translation>الإدخال أكبر من الحجم المعلن: %1</translation>
    </message>
    <message>
        <source>unsafe entry path: %1</source>
        <translation>مسار إدخال غير آمن: %1</translation>
    </message>
    <message>
        <source>no Archiv folder inside</source>
        <translation>لا يوجد مجلد Archiv بداخله</translation>
    </message>
    <message>
        <source>This file is not a valid library backup: %1</source>
        <translation>هذا الملف ليس نسخة احتياطية صالحة للمكتبة: %1</translation>
    </message>
    <message>
        <source>The library is not available.</source>
        <translation>المكتبة غير متاحة.</translation>
    </message>
    <message>
        <source>unpacks to far more than the archive&apos;s size at %1</source>
        <translation>يُفك إلى حجم يفوق حجم الأرشيف بكثير عند %1</translation>
    </message>
</context>
<context>
    <name>BackupExportControls</name>
    <message>
        <source>Export Library…</source>
        <translation>تصدير المكتبة…</translation>
    </message>
    <message>
        <source>Exports all archived pages and collections as a .zip file.</source>
        <translation>يصدّر كل الصفحات المؤرشفة والمجموعات كملف ZIP.</translation>
    </message>
    <message>
        <source>Export Library</source>
        <translation>تصدير المكتبة</translation>
    </message>
    <message>
        <source>ZIP archives (*.zip)</source>
        <translation>أرشيفات ZIP (*.zip)</translation>
    </message>
    <message>
        <source>Backup saved to %1.</source>
        <translation>حُفظت النسخة الاحتياطية في %1.</translation>
    </message>
    <message numerus="yes">
        <source>Archiving %1 of %n files…</source>
        <translation>
            <numerusform>جارٍ أرشفة الملف %1 من أصل %n…</numerusform>
            <numerusform>جارٍ أرشفة الملف %1 من أصل %n…</numerusform>
            <numerusform>جارٍ أرشفة الملف %1 من أصل %n…</numerusform>
            <numerusform>جارٍ أرشفة الملف %1 من أصل %n…</numerusform>
            <numerusform>جارٍ أرشفة الملف %1 من أصل %n…</numerusform>
            <numerusform>جارٍ أرشفة الملف %1 من أصل %n…</numerusform>
        </translation>
    </message>
    <message>
        <source>Could not save the backup to %1: %2. The earlier backup there is unchanged; the new one is kept at %3.</source>
        <translation>تعذّر حفظ النسخة الاحتياطية في %1: %2. النسخة السابقة هناك لم تتغيّر؛ والجديدة محفوظة في %3.</translation>
    </message>
    <message>
        <source>Could not save the backup to %1: %2. The new backup is kept at %3.</source>
        <translation>تعذّر حفظ النسخة الاحتياطية في %1: %2. النسخة الجديدة محفوظة في %3.</translation>
    </message>
</context>
<context>
    <name>CaptureCoordinator</name>
    <message>
        <source>The library is not open.</source>
        <translation>المكتبة غير مفتوحة.</translation>
    </message>
</context>
<context>
    <name>CaptureError</name>
    <message>
        <source>Capture timed out</source>
        <translation>انتهت مهلة الالتقاط</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>رابط غير صالح</translation>
    </message>
    <message>
        <source>Queue is full - please wait until a capture finishes.</source>
        <translation>قائمة الانتظار ممتلئة - انتظر حتى ينتهي أحد الالتقاطات.</translation>
    </message>
    <message>
        <source>The page to replace no longer exists in the library.</source>
        <translation>الصفحة المراد استبدالها لم تعد موجودة في المكتبة.</translation>
    </message>
    <message>
        <source>URL already archived: %1</source>
        <translation>الرابط مؤرشف بالفعل: %1</translation>
    </message>
    <message>
        <source>Network error: %1</source>
        <translation>خطأ في الشبكة: %1</translation>
    </message>
    <message>
        <source>File system error: %1</source>
        <translation>خطأ في نظام الملفات: %1</translation>
    </message>
    <message>
        <source>Indexing error: %1</source>
        <translation>خطأ في الفهرسة: %1</translation>
    </message>
</context>
<context>
    <name>CaptureErrorView</name>
    <message>
        <source>Capture Failed</source>
        <translation>فشل الالتقاط</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>إعادة المحاولة</translation>
    </message>
</context>
<context>
    <name>CaptureNotices</name>
    <message>
        <source>This page is already in your library.</source>
        <translation>هذه الصفحة موجودة بالفعل في مكتبتك.</translation>
    </message>
    <message>
        <source>“%1” is already in your library.</source>
        <translation>«%1» موجودة بالفعل في مكتبتك.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>فتح</translation>
    </message>
    <message>
        <source>Already in Your Library</source>
        <translation>موجودة بالفعل في مكتبتك</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>و%n أخرى</numerusform>
            <numerusform>و%n أخرى</numerusform>
            <numerusform>و%n أخرى</numerusform>
            <numerusform>و%n أخرى</numerusform>
            <numerusform>و%n أخرى</numerusform>
            <numerusform>و%n أخرى</numerusform>
        </translation>
    </message>
    <message>
        <source>The capture queue was full, so these pages were not saved:</source>
        <translation>كانت قائمة انتظار الالتقاط ممتلئة، لذا لم تُحفظ هذه الصفحات:</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>إعادة المحاولة</translation>
    </message>
    <message>
        <source>Capture Queue Full</source>
        <translation>قائمة انتظار الالتقاط ممتلئة</translation>
    </message>
</context>
<context>
    <name>CaptureOutput</name>
    <message>
        <source>The Markdown conversion is not available</source>
        <translation>التحويل إلى Markdown غير متاح</translation>
    </message>
    <message>
        <source>The library store is closed</source>
        <translation>مخزن المكتبة مغلق</translation>
    </message>
</context>
<context>
    <name>CaptureProgressView</name>
    <message>
        <source>Capturing...</source>
        <translation>جارٍ الالتقاط...</translation>
    </message>
</context>
<context>
    <name>CaptureQueueRow</name>
    <message>
        <source>Completed</source>
        <translation>مكتمل</translation>
    </message>
    <message>
        <source>Waiting…</source>
        <translation>في الانتظار…</translation>
    </message>
    <message>
        <source>Already archived</source>
        <translation>مؤرشف بالفعل</translation>
    </message>
    <message>
        <source>Consent wall detected - &quot;Fix&quot; uses saved cookies, &quot;Open Browser&quot; lets you accept them.</source>
        <translation>اكتُشفت شاشة موافقة على ملفات تعريف الارتباط - &quot;إصلاح&quot; يستخدم ملفات تعريف الارتباط المحفوظة، و&quot;فتح المتصفح&quot; يتيح لك قبولها.</translation>
    </message>
    <message>
        <source>Save Duplicate</source>
        <translation>حفظ نسخة مكررة</translation>
    </message>
    <message>
        <source>Fix</source>
        <translation>إصلاح</translation>
    </message>
    <message>
        <source>Retry using saved cookies</source>
        <translation>إعادة المحاولة بملفات تعريف الارتباط المحفوظة</translation>
    </message>
    <message>
        <source>Open Browser</source>
        <translation>فتح المتصفح</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>إعادة المحاولة</translation>
    </message>
    <message>
        <source>Cancel capture</source>
        <translation>إلغاء الالتقاط</translation>
    </message>
    <message>
        <source>Remove from queue</source>
        <translation>إزالة من قائمة الانتظار</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>فتح</translation>
    </message>
</context>
<context>
    <name>CaptureRun</name>
    <message>
        <source>The library store was closed during the capture</source>
        <translation>أُغلق مخزن المكتبة أثناء الالتقاط</translation>
    </message>
    <message>
        <source>No capture engine is available</source>
        <translation>لا يتوفر محرك التقاط</translation>
    </message>
</context>
<context>
    <name>CaptureRunError</name>
    <message>
        <source>Capture cancelled</source>
        <translation>أُلغي الالتقاط</translation>
    </message>
</context>
<context>
    <name>CaptureSettingsView</name>
    <message>
        <source>Image Storage</source>
        <translation>تخزين الصور</translation>
    </message>
    <message>
        <source>Separate Files</source>
        <translation>ملفات منفصلة</translation>
    </message>
    <message>
        <source>One HTML File</source>
        <translation>ملف HTML واحد</translation>
    </message>
    <message>
        <source>Saves snapshot.html as a self-extracting archive, about half the size</source>
        <translation>يحفظ snapshot.html كأرشيف ذاتي الاستخراج بنحو نصف الحجم</translation>
    </message>
    <message>
        <source>The saved page is stored as a self-extracting archive (gzip). It opens normally in the app and in browsers, but the file is not readable as plain HTML in a text editor. Turn this off or use File → Export as HTML for a plain file.</source>
        <translation>تُخزَّن الصفحة المحفوظة كأرشيف ذاتي الاستخراج (gzip). تُفتح بشكل طبيعي في التطبيق وفي المتصفحات، لكن لا يمكن قراءة الملف كـ HTML عادي في محرر نصوص. أوقف هذا الخيار أو استخدم ملف ← تصدير بتنسيق HTML للحصول على ملف عادي.</translation>
    </message>
    <message>
        <source>Archive Format</source>
        <translation>تنسيق الأرشيف</translation>
    </message>
    <message>
        <source>Save duplicates without asking</source>
        <translation>حفظ النسخ المكررة دون سؤال</translation>
    </message>
    <message>
        <source>Skip the warning when a page is already in your library</source>
        <translation>تخطي التحذير عندما تكون الصفحة موجودة في مكتبتك بالفعل</translation>
    </message>
    <message>
        <source>When you save a page that is already in your library, it is saved again as a duplicate right away instead of showing a warning.</source>
        <translation>عند حفظ صفحة موجودة في مكتبتك بالفعل، تُحفظ مرة أخرى كنسخة مكررة فورًا بدلًا من عرض تحذير.</translation>
    </message>
    <message>
        <source>Collapse empty ad slots</source>
        <translation>طي مساحات الإعلانات الفارغة</translation>
    </message>
    <message>
        <source>Blank ad boxes are hidden in the saved page</source>
        <translation>تُخفى مربعات الإعلانات الفارغة في الصفحة المحفوظة</translation>
    </message>
    <message>
        <source>Hides advertising containers that stay empty in the saved page (they otherwise appear as blank boxes).</source>
        <translation>يخفي حاويات الإعلانات التي تبقى فارغة في الصفحة المحفوظة (وإلا ظهرت كمربعات فارغة).</translation>
    </message>
    <message>
        <source>Skip hidden page elements</source>
        <translation>تخطي عناصر الصفحة المخفية</translation>
    </message>
    <message>
        <source>Smaller archives: hidden variants and their images are left out</source>
        <translation>أرشيفات أصغر: تُستبعد البدائل المخفية وصورها</translation>
    </message>
    <message>
        <source>Leaves out elements the page hides (display:none) together with their images, as the SingleFile browser extension does by default. Pages archived with scripts keep everything, because their scripts may reveal hidden content offline.</source>
        <translation>يستبعد العناصر التي تخفيها الصفحة (display:none) مع صورها، كما يفعل امتداد المتصفح SingleFile افتراضيًا. تحتفظ الصفحات المؤرشفة مع سكربتاتها بكل شيء، لأن سكربتاتها قد تكشف محتوى مخفيًا دون اتصال.</translation>
    </message>
    <message>
        <source>URL from Clipboard (Ctrl+Shift+V)</source>
        <translation>رابط من الحافظة (Ctrl+Shift+V)</translation>
    </message>
    <message>
        <source>Show Quick Capture with URL pre-filled</source>
        <translation>إظهار الالتقاط السريع مع ملء الرابط مسبقًا</translation>
    </message>
    <message>
        <source>Save immediately to Inbox</source>
        <translation>الحفظ فورًا في الوارد</translation>
    </message>
    <message>
        <source>Choose what happens when you press Ctrl+Shift+V with a URL in the clipboard.</source>
        <translation>اختر ما يحدث عند الضغط على Ctrl+Shift+V وفي الحافظة رابط.</translation>
    </message>
    <message>
        <source>Capture Behavior</source>
        <translation>سلوك الالتقاط</translation>
    </message>
    <message>
        <source>Always use saved cookies</source>
        <translation>استخدام ملفات تعريف الارتباط المحفوظة دائمًا</translation>
    </message>
    <message>
        <source>When capturing directly into inbox via Ctrl+Shift+V. Note: some sites like Reddit may produce archives up to 3× larger with cookies enabled.</source>
        <translation>عند الالتقاط مباشرةً إلى الوارد عبر Ctrl+Shift+V. ملاحظة: قد تنتج بعض المواقع مثل Reddit أرشيفات أكبر حتى 3× عند تفعيل ملفات تعريف الارتباط.</translation>
    </message>
    <message>
        <source>JavaScript &amp; compatibility improvements for animations</source>
        <translation>تحسينات JavaScript والتوافق مع الرسوم المتحركة</translation>
    </message>
    <message>
        <source>Keeps scripts and reveals scroll-animated content</source>
        <translation>يحتفظ بالسكربتات ويكشف المحتوى المتحرك عند التمرير</translation>
    </message>
    <message>
        <source>For Quick URL captures into the inbox: keeps the page&apos;s scripts in the archive and reveals scroll-animated content while capturing, so animation-heavy pages are saved completely. Archives get larger; features that need the original server won&apos;t work offline. Saved pages still display without scripts unless enabled per item.</source>
        <translation>لالتقاطات الرابط السريع إلى الوارد: يحتفظ بسكربتات الصفحة في الأرشيف ويكشف المحتوى المتحرك عند التمرير أثناء الالتقاط، لتُحفظ الصفحات الغنية بالرسوم المتحركة كاملةً. تصبح الأرشيفات أكبر، ولن تعمل دون اتصال الميزات التي تحتاج إلى الخادم الأصلي. تُعرض الصفحات المحفوظة دون سكربتات ما لم تُفعَّل لكل عنصر.</translation>
    </message>
    <message>
        <source>Open all Reddit comments</source>
        <translation>فتح كل تعليقات Reddit</translation>
    </message>
    <message>
        <source>Load all collapsed comment threads before saving</source>
        <translation>تحميل كل سلاسل التعليقات المطوية قبل الحفظ</translation>
    </message>
    <message>
        <source>For Reddit links saved directly to the Inbox: expands all collapsed comments and loads every &quot;more replies&quot; thread before saving, so the full discussion is archived. Also sets the default for the checkbox in the Quick Capture window. Capturing takes longer.</source>
        <translation>لروابط Reddit المحفوظة مباشرةً في الوارد: يوسّع كل التعليقات المطوية ويحمّل كل سلسلة &quot;more replies&quot; قبل الحفظ، لتُؤرشف المناقشة كاملةً. ويحدد أيضًا القيمة الافتراضية لمربع الاختيار في نافذة الالتقاط السريع. يستغرق الالتقاط وقتًا أطول.</translation>
    </message>
    <message>
        <source>Remove images</source>
        <translation>إزالة الصور</translation>
    </message>
    <message>
        <source>Removes all images from pages captured directly into the Inbox. Use the size limit to keep small images such as icons.</source>
        <translation>يزيل كل الصور من الصفحات الملتقطة مباشرةً إلى الوارد. استخدم حد الحجم للإبقاء على الصور الصغيرة مثل الأيقونات.</translation>
    </message>
    <message>
        <source>Save as Markdown only</source>
        <translation>الحفظ بتنسيق Markdown فقط</translation>
    </message>
    <message>
        <source>Stores only a Markdown version of the article text and its images; the saved HTML page is not kept. Saved pages can be converted later from their context menu. Combinable with &quot;Remove images&quot;.</source>
        <translation>يخزّن نسخة Markdown فقط من نص المقالة وصورها؛ ولا يُحتفظ بصفحة HTML المحفوظة. يمكن تحويل الصفحات المحفوظة لاحقًا من قائمة السياق الخاصة بها. يمكن دمجه مع &quot;إزالة الصور&quot;.</translation>
    </message>
    <message>
        <source>Quick URL Captures</source>
        <translation>التقاطات الرابط السريع</translation>
    </message>
    <message>
        <source>Applies to pages captured straight to the Inbox via Ctrl+Shift+V. The Quick Capture window offers the same options per page.</source>
        <translation>ينطبق على الصفحات الملتقطة مباشرةً إلى الوارد عبر Ctrl+Shift+V. توفر نافذة الالتقاط السريع الخيارات نفسها لكل صفحة.</translation>
    </message>
    <message>
        <source>Open Browser</source>
        <translation>فتح المتصفح</translation>
    </message>
    <message>
        <source>Sign in to websites and store their cookies</source>
        <translation>تسجيل الدخول إلى المواقع وحفظ ملفات تعريف الارتباط الخاصة بها</translation>
    </message>
    <message>
        <source>Cookie Manager</source>
        <translation>مدير ملفات تعريف الارتباط</translation>
    </message>
    <message>
        <source>Review and delete saved cookies</source>
        <translation>مراجعة ملفات تعريف الارتباط المحفوظة وحذفها</translation>
    </message>
    <message>
        <source>Website Login</source>
        <translation>تسجيل الدخول إلى المواقع</translation>
    </message>
    <message>
        <source>Log into websites so their cookies are available for captures with &quot;Use saved cookies&quot; enabled.</source>
        <translation>سجّل الدخول إلى المواقع لتتوفر ملفات تعريف الارتباط الخاصة بها للالتقاطات عند تفعيل &quot;ملفات الارتباط المحفوظة&quot;.</translation>
    </message>
    <message>
        <source>Allow crawling external domains</source>
        <translation>السماح بالزحف إلى نطاقات خارجية</translation>
    </message>
    <message>
        <source>Unlocks a per-crawl option to follow external links</source>
        <translation>يتيح لكل زحف خيار تتبّع الروابط الخارجية</translation>
    </message>
    <message>
        <source>By default the crawler stays on the start page&apos;s domain. Unlock this to make an &quot;allow external domains&quot; option available per crawl. Use with care - following external links can make crawls very large.</source>
        <translation>افتراضيًا يبقى الزاحف في نطاق صفحة البداية. فعّل هذا الخيار ليصبح خيار &quot;السماح بنطاقات خارجية&quot; متاحًا لكل زحف. استخدمه بحذر - فتتبّع الروابط الخارجية قد يجعل الزحف كبيرًا جدًا.</translation>
    </message>
    <message>
        <source>Hide crawl folders in sidebar</source>
        <translation>إخفاء مجلدات الزحف في الشريط الجانبي</translation>
    </message>
    <message>
        <source>The crawl still appears as a single row in the item list</source>
        <translation>يظل الزحف ظاهرًا كصف واحد في قائمة العناصر</translation>
    </message>
    <message>
        <source>Each crawl stores its pages in its own subfolder. Hide these folders to keep the sidebar tidy - the crawl still appears as a single row in the item list.</source>
        <translation>يخزّن كل زحف صفحاته في مجلد فرعي خاص به. أخفِ هذه المجلدات للحفاظ على ترتيب الشريط الجانبي - يظل الزحف ظاهرًا كصف واحد في قائمة العناصر.</translation>
    </message>
    <message>
        <source>Respect robots.txt</source>
        <translation>احترام robots.txt</translation>
    </message>
    <message>
        <source>Skips pages that a site&apos;s robots.txt asks crawlers not to fetch.</source>
        <translation>يتخطى الصفحات التي يطلب ملف robots.txt للموقع ألّا تجلبها الزواحف.</translation>
    </message>
    <message>
        <source>Applies to the static download engine. The browser engine always captures one page at a time.</source>
        <translation>ينطبق على محرك التنزيل الثابت. يلتقط محرك المتصفح دائمًا صفحة واحدة في كل مرة.</translation>
    </message>
    <message>
        <source>Prefills for new crawls; both can be changed in the Crawler window.</source>
        <translation>قيم مسبقة لعمليات الزحف الجديدة؛ ويمكن تغيير كلتيهما في نافذة الزاحف.</translation>
    </message>
    <message>
        <source>Delay between requests</source>
        <translation>التأخير بين الطلبات</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>مللي ثانية</translation>
    </message>
    <message>
        <source>Parallel downloads</source>
        <translation>التنزيلات المتوازية</translation>
    </message>
    <message>
        <source>Default link depth</source>
        <translation>عمق الروابط الافتراضي</translation>
    </message>
    <message>
        <source>Default page limit</source>
        <translation>حد الصفحات الافتراضي</translation>
    </message>
    <message>
        <source>Crawler</source>
        <translation>الزاحف</translation>
    </message>
    <message>
        <source>Delay and parallel downloads apply to the static download engine - the browser engine always captures one page at a time. Link depth and page limit are prefills for new crawls and can be changed in the Crawler window.</source>
        <translation>ينطبق التأخير والتنزيلات المتوازية على محرك التنزيل الثابت - يلتقط محرك المتصفح دائمًا صفحة واحدة في كل مرة. عمق الروابط وحد الصفحات قيم مسبقة لعمليات الزحف الجديدة ويمكن تغييرها في نافذة الزاحف.</translation>
    </message>
    <message>
        <source>Images are kept as separate files in their original format</source>
        <translation>تُحفظ الصور كملفات منفصلة بتنسيقها الأصلي</translation>
    </message>
    <message>
        <source>Images are embedded as Base64 in a single HTML file</source>
        <translation>تُضمَّن الصور بترميز Base64 في ملف HTML واحد</translation>
    </message>
    <message>
        <source>Images are saved in a separate folder in their original format (JPEG, PNG, WebP, …). Smaller HTML file, original image quality.</source>
        <translation>تُحفظ الصور في مجلد منفصل بتنسيقها الأصلي (JPEG وPNG وWebP و…). ملف HTML أصغر وجودة الصور الأصلية.</translation>
    </message>
    <message>
        <source>Images are embedded as Base64 directly in the HTML. Single self-contained file, but larger and no original image files.</source>
        <translation>تُضمَّن الصور بترميز Base64 داخل HTML مباشرةً. ملف واحد مستقل بذاته، لكنه أكبر ودون ملفات الصور الأصلية.</translation>
    </message>
    <message>
        <source>URLs will be saved immediately to the Inbox collection</source>
        <translation>ستُحفظ الروابط فورًا في الوارد</translation>
    </message>
    <message>
        <source>Compress Saved Pages</source>
        <translation>ضغط الصفحات المحفوظة</translation>
    </message>
</context>
<context>
    <name>CaptureStatus</name>
    <message>
        <source>Starting...</source>
        <translation>جارٍ البدء...</translation>
    </message>
    <message>
        <source>Checking for duplicates</source>
        <translation>جارٍ التحقق من التكرارات</translation>
    </message>
    <message>
        <source>Capturing content</source>
        <translation>جارٍ التقاط المحتوى</translation>
    </message>
    <message>
        <source>Loading page...</source>
        <translation>جارٍ تحميل الصفحة...</translation>
    </message>
    <message>
        <source>Processing page...</source>
        <translation>جارٍ معالجة الصفحة...</translation>
    </message>
    <message>
        <source>Post-processing...</source>
        <translation>جارٍ المعالجة اللاحقة...</translation>
    </message>
    <message>
        <source>Compressing...</source>
        <translation>جارٍ الضغط...</translation>
    </message>
    <message>
        <source>Saving files</source>
        <translation>جارٍ حفظ الملفات</translation>
    </message>
    <message>
        <source>Organizing</source>
        <translation>جارٍ التنظيم</translation>
    </message>
    <message>
        <source>Indexing</source>
        <translation>جارٍ الفهرسة</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>مكتمل</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>فشل</translation>
    </message>
</context>
<context>
    <name>CaptureSuccessView</name>
    <message>
        <source>Captured Successfully!</source>
        <translation>تم الالتقاط بنجاح!</translation>
    </message>
</context>
<context>
    <name>CloudLibraryFolderPrompts</name>
    <message>
        <source>This folder is synced by %1. Your archives will leave this computer, and the database inside a synced folder can get corrupted or evicted.</source>
        <translation>هذا المجلد تتم مزامنته بواسطة %1. ستغادر أرشيفاتك هذا الحاسوب، وقد تتلف قاعدة البيانات داخل مجلد متزامن أو تُزال منه.</translation>
    </message>
    <message>
        <source>Folder Not Usable</source>
        <translation>المجلد غير صالح للاستخدام</translation>
    </message>
    <message>
        <source>This folder is Pellorin&apos;s own sync folder and cannot be used as the library.</source>
        <translation>هذا المجلد هو مجلد المزامنة الخاص بـ Pellorin ولا يمكن استخدامه كمكتبة.</translation>
    </message>
    <message>
        <source>Use a cloud-synced folder?</source>
        <translation>استخدام مجلد متزامن مع السحابة؟</translation>
    </message>
    <message>
        <source>Use This Folder</source>
        <translation>استخدام هذا المجلد</translation>
    </message>
    <message>
        <source>Choose Another Folder…</source>
        <translation>اختيار مجلد آخر…</translation>
    </message>
</context>
<context>
    <name>CloudSyncedLibraryRow</name>
    <message>
        <source>Synced by %1</source>
        <translation>متزامن بواسطة %1</translation>
    </message>
    <message>
        <source>Archives leave this computer; the database may get corrupted.</source>
        <translation>تغادر الأرشيفات هذا الحاسوب؛ وقد تتلف قاعدة البيانات.</translation>
    </message>
</context>
<context>
    <name>CollectionDestinationField</name>
    <message>
        <source>No matching collections</source>
        <translation>لا توجد مجموعات مطابقة</translation>
    </message>
    <message>
        <source>Search collections...</source>
        <translation>البحث في المجموعات...</translation>
    </message>
    <message>
        <source>No Collection</source>
        <translation>بلا مجموعة</translation>
    </message>
</context>
<context>
    <name>CollectionDestinationModel</name>
    <message>
        <source>No Collection</source>
        <translation>بلا مجموعة</translation>
    </message>
</context>
<context>
    <name>CollectionEditView</name>
    <message>
        <source>Edit Collection</source>
        <translation>تحرير المجموعة</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Collection Name</source>
        <translation>اسم المجموعة</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>الأيقونة</translation>
    </message>
    <message>
        <source>Renaming collection...</source>
        <translation>جارٍ إعادة تسمية المجموعة...</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>خطأ: %1</translation>
    </message>
</context>
<context>
    <name>CollectionError</name>
    <message numerus="yes">
        <source>Collection contains %Ln items and cannot be deleted</source>
        <translation>
            <numerusform>تحتوي المجموعة على %Ln عنصر ولا يمكن حذفها</numerusform>
            <numerusform>تحتوي المجموعة على %Ln عنصر ولا يمكن حذفها</numerusform>
            <numerusform>تحتوي المجموعة على %Ln عنصرين ولا يمكن حذفها</numerusform>
            <numerusform>تحتوي المجموعة على %Ln عناصر ولا يمكن حذفها</numerusform>
            <numerusform>تحتوي المجموعة على %Ln عنصرًا ولا يمكن حذفها</numerusform>
            <numerusform>تحتوي المجموعة على %Ln عنصر ولا يمكن حذفها</numerusform>
        </translation>
    </message>
    <message>
        <source>No library is currently loaded</source>
        <translation>لا توجد مكتبة محمّلة حاليًا</translation>
    </message>
    <message>
        <source>Collection not found</source>
        <translation>لم يُعثر على المجموعة</translation>
    </message>
    <message>
        <source>A collection with that name already exists</source>
        <translation>توجد مجموعة بهذا الاسم بالفعل</translation>
    </message>
    <message>
        <source>Collection has subfolders and cannot be deleted</source>
        <translation>تحتوي المجموعة على مجلدات فرعية ولا يمكن حذفها</translation>
    </message>
    <message>
        <source>Invalid collection name (empty, too long, or contains forbidden characters)</source>
        <translation>اسم مجموعة غير صالح (فارغ أو طويل جدًا أو يحتوي على أحرف محظورة)</translation>
    </message>
    <message>
        <source>Invalid collection path</source>
        <translation>مسار مجموعة غير صالح</translation>
    </message>
    <message>
        <source>Item is already in this collection</source>
        <translation>العنصر موجود بالفعل في هذه المجموعة</translation>
    </message>
    <message>
        <source>Item is not in this collection</source>
        <translation>العنصر ليس في هذه المجموعة</translation>
    </message>
</context>
<context>
    <name>CollectionRow</name>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>%n عنصر</numerusform>
            <numerusform>%n عنصر</numerusform>
            <numerusform>%n عنصران</numerusform>
            <numerusform>%n عناصر</numerusform>
            <numerusform>%n عنصرًا</numerusform>
            <numerusform>%n عنصر</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CollectionSelectionView</name>
    <message>
        <source>Select Collections</source>
        <translation>اختيار المجموعات</translation>
    </message>
    <message>
        <source>Search collections...</source>
        <translation>البحث في المجموعات...</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>مسح</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>تم</translation>
    </message>
    <message>
        <source>Collections</source>
        <translation>المجموعات</translation>
    </message>
    <message>
        <source>Smart Collections</source>
        <translation>المجموعات الذكية</translation>
    </message>
    <message>
        <source>No Collections Found</source>
        <translation>لم يُعثر على مجموعات</translation>
    </message>
    <message>
        <source>Try adjusting your search terms or create new collections.</source>
        <translation>جرّب تعديل كلمات البحث أو أنشئ مجموعات جديدة.</translation>
    </message>
</context>
<context>
    <name>CompactQuickCaptureWindow</name>
    <message>
        <source>Compact Quick Capture</source>
        <translation>الالتقاط السريع المصغّر</translation>
    </message>
</context>
<context>
    <name>ConfirmDuplicateCapture</name>
    <message>
        <source>Duplicate URL</source>
        <translation>رابط مكرر</translation>
    </message>
    <message>
        <source>This URL has already been saved as &quot;%1&quot;. Do you want to save it again as a duplicate?</source>
        <translation>سبق حفظ هذا الرابط باسم &quot;%1&quot;. هل تريد حفظه مرة أخرى كنسخة مكررة؟</translation>
    </message>
    <message>
        <source>This URL has already been saved. Do you want to save it again as a duplicate?</source>
        <translation>سبق حفظ هذا الرابط. هل تريد حفظه مرة أخرى كنسخة مكررة؟</translation>
    </message>
    <message>
        <source>Save Duplicate</source>
        <translation>حفظ نسخة مكررة</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Don&apos;t ask me again</source>
        <translation>عدم السؤال مرة أخرى</translation>
    </message>
</context>
<context>
    <name>ContentView</name>
    <message>
        <source>Toggle sidebar visibility</source>
        <translation>إظهار/إخفاء الشريط الجانبي</translation>
    </message>
    <message>
        <source>Toggle item list visibility</source>
        <translation>إظهار/إخفاء قائمة العناصر</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>المخطط</translation>
    </message>
    <message>
        <source>Show link graph of this crawl</source>
        <translation>إظهار مخطط روابط هذا الزحف</translation>
    </message>
    <message>
        <source>Quick URL</source>
        <translation>رابط سريع</translation>
    </message>
    <message>
        <source>Quick Capture URL (Direct to Inbox)</source>
        <translation>التقاط سريع لرابط (مباشرةً إلى الوارد)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Delete selected item (%1)</source>
        <translation>حذف العنصر المحدد (%1)</translation>
    </message>
    <message>
        <source>Pellorin could not open the library&apos;s database and is working with a temporary one. Changes made now will not be saved when Pellorin quits.</source>
        <translation>تعذّر على Pellorin فتح قاعدة بيانات المكتبة، وهو يعمل بقاعدة بيانات مؤقتة. لن تُحفظ التغييرات التي تجريها الآن عند إنهاء Pellorin.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &quot;%1&quot;? This action can be undone with %2.</source>
        <translation>هل تريد بالتأكيد حذف &quot;%1&quot;؟ يمكن التراجع عن هذا الإجراء باستخدام %2.</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>حذف العنصر</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>The folder is not inside the library&apos;s Archiv folder.</source>
        <translation>المجلد ليس داخل مجلد Archiv الخاص بالمكتبة.</translation>
    </message>
    <message>
        <source>Action Failed</source>
        <translation>فشل الإجراء</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Search %1</source>
        <translation>البحث في %1</translation>
    </message>
    <message>
        <source>&amp;Sidebar</source>
        <translation>الشريط الجانبي (&amp;S)</translation>
    </message>
    <message>
        <source>&amp;List</source>
        <translation>القائمة (&amp;L)</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to delete %n items? This action can be undone with %2.</source>
        <translation>
            <numerusform>هل تريد بالتأكيد حذف %n عنصر؟ يمكن التراجع عن هذا الإجراء باستخدام %2.</numerusform>
            <numerusform>هل تريد بالتأكيد حذف %n عنصر؟ يمكن التراجع عن هذا الإجراء باستخدام %2.</numerusform>
            <numerusform>هل تريد بالتأكيد حذف %n عنصرين؟ يمكن التراجع عن هذا الإجراء باستخدام %2.</numerusform>
            <numerusform>هل تريد بالتأكيد حذف %n عناصر؟ يمكن التراجع عن هذا الإجراء باستخدام %2.</numerusform>
            <numerusform>هل تريد بالتأكيد حذف %n عنصرًا؟ يمكن التراجع عن هذا الإجراء باستخدام %2.</numerusform>
            <numerusform>هل تريد بالتأكيد حذف %n عنصر؟ يمكن التراجع عن هذا الإجراء باستخدام %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>إعادة التسمية (&amp;R)</translation>
    </message>
    <message>
        <source>Edit &amp;Tags</source>
        <translation>تحرير الوسوم (&amp;T)</translation>
    </message>
    <message>
        <source>Remove &amp;Images</source>
        <translation>إزالة الصور (&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Save Markdown Version</source>
        <translation>حفظ نسخة Markdown (&amp;S)</translation>
    </message>
    <message>
        <source>Con&amp;vert to Markdown Only</source>
        <translation>التحويل إلى Markdown فقط (&amp;V)</translation>
    </message>
    <message>
        <source>E&amp;xport</source>
        <translation>تصدير (&amp;X)</translation>
    </message>
    <message>
        <source>Export Whole &amp;Crawl</source>
        <translation>تصدير الزحف كاملًا (&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>حذف (&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Show All Pages</source>
        <translation>إظهار كل الصفحات (&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Rename Folder</source>
        <translation>إعادة تسمية المجلد (&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Move To</source>
        <translation>نقل إلى (&amp;M)</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this item? This action can be undone with %1.</source>
        <translation>هل تريد بالتأكيد حذف هذا العنصر؟ يمكن التراجع عن هذا الإجراء باستخدام %1.</translation>
    </message>
    <message>
        <source>Search Options</source>
        <translation>خيارات البحث</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>فتح</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>This page is already in your library.</source>
        <translation>هذه الصفحة موجودة بالفعل في مكتبتك.</translation>
    </message>
    <message>
        <source>“%1” is already in your library.</source>
        <translation>«%1» موجودة بالفعل في مكتبتك.</translation>
    </message>
</context>
<context>
    <name>CookieManagerView</name>
    <message>
        <source>Cookie Manager</source>
        <translation>مدير ملفات تعريف الارتباط</translation>
    </message>
    <message>
        <source>Search by domain or cookie name…</source>
        <translation>البحث حسب النطاق أو اسم ملف تعريف الارتباط…</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>مسح</translation>
    </message>
    <message>
        <source>Loading cookies…</source>
        <translation>جارٍ تحميل ملفات تعريف الارتباط…</translation>
    </message>
    <message>
        <source>Delete All Cookies</source>
        <translation>حذف كل ملفات تعريف الارتباط</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>تم</translation>
    </message>
    <message>
        <source>This will remove all cookies from the in-app browser. You will be logged out of all websites.</source>
        <translation>سيؤدي هذا إلى إزالة كل ملفات تعريف الارتباط من متصفح التطبيق. سيتم تسجيل خروجك من كل المواقع.</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>حذف الكل</translation>
    </message>
    <message>
        <source>No cookies matching &quot;%1&quot;</source>
        <translation>لا توجد ملفات تعريف ارتباط تطابق &quot;%1&quot;</translation>
    </message>
    <message>
        <source>No cookies stored</source>
        <translation>لا توجد ملفات تعريف ارتباط مخزّنة</translation>
    </message>
    <message>
        <source>Delete all cookies for %1</source>
        <translation>حذف كل ملفات تعريف الارتباط لـ %1</translation>
    </message>
    <message numerus="yes">
        <source>Delete all %n cookies?</source>
        <translation>
            <numerusform>حذف كل ملفات تعريف الارتباط (%n)؟</numerusform>
            <numerusform>حذف كل ملفات تعريف الارتباط (%n)؟</numerusform>
            <numerusform>حذف كل ملفات تعريف الارتباط (%n)؟</numerusform>
            <numerusform>حذف كل ملفات تعريف الارتباط (%n)؟</numerusform>
            <numerusform>حذف كل ملفات تعريف الارتباط (%n)؟</numerusform>
            <numerusform>حذف كل ملفات تعريف الارتباط (%n)؟</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cookies</source>
        <translation>
            <numerusform>ملفات تعريف الارتباط: %n</numerusform>
            <numerusform>ملفات تعريف الارتباط: %n</numerusform>
            <numerusform>ملفات تعريف الارتباط: %n</numerusform>
            <numerusform>ملفات تعريف الارتباط: %n</numerusform>
            <numerusform>ملفات تعريف الارتباط: %n</numerusform>
            <numerusform>ملفات تعريف الارتباط: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Delete All for %1</source>
        <translation>حذف الكل لـ %1 (&amp;D)</translation>
    </message>
</context>
<context>
    <name>CookieRowView</name>
    <message>
        <source>Secure</source>
        <translation>آمن</translation>
    </message>
    <message>
        <source>HTTP</source>
        <translation>HTTP</translation>
    </message>
    <message>
        <source>Delete this cookie</source>
        <translation>حذف ملف تعريف الارتباط هذا</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>جلسة</translation>
    </message>
    <message>
        <source>&amp;Delete Cookie</source>
        <translation>حذف ملف تعريف الارتباط (&amp;D)</translation>
    </message>
</context>
<context>
    <name>CrawlCapture</name>
    <message>
        <source>The library&apos;s store is closed.</source>
        <translation>مخزن المكتبة مغلق.</translation>
    </message>
    <message>
        <source>The capture ended without a result.</source>
        <translation>انتهى الالتقاط دون نتيجة.</translation>
    </message>
    <message numerus="yes">
        <source>The page did not finish loading within %n seconds, so it was not saved.</source>
        <translation>
            <numerusform>لم يكتمل تحميل الصفحة خلال %n ثانية، لذا لم تُحفظ.</numerusform>
            <numerusform>لم يكتمل تحميل الصفحة خلال %n ثانية، لذا لم تُحفظ.</numerusform>
            <numerusform>لم يكتمل تحميل الصفحة خلال %n ثانيتين، لذا لم تُحفظ.</numerusform>
            <numerusform>لم يكتمل تحميل الصفحة خلال %n ثوانٍ، لذا لم تُحفظ.</numerusform>
            <numerusform>لم يكتمل تحميل الصفحة خلال %n ثانيةً، لذا لم تُحفظ.</numerusform>
            <numerusform>لم يكتمل تحميل الصفحة خلال %n ثانية، لذا لم تُحفظ.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CrawlError</name>
    <message>
        <source>Server responded with status %1.</source>
        <translation>استجاب الخادم بالحالة %1.</translation>
    </message>
    <message>
        <source>Not an HTML page (%1).</source>
        <translation>ليست صفحة HTML ‏(%1).</translation>
    </message>
    <message>
        <source>The start URL is not valid.</source>
        <translation>رابط البداية غير صالح.</translation>
    </message>
    <message>
        <source>No library folder is available.</source>
        <translation>لا يتوفر مجلد للمكتبة.</translation>
    </message>
    <message>
        <source>A crawl is already running.</source>
        <translation>هناك زحف قيد التشغيل بالفعل.</translation>
    </message>
    <message>
        <source>The crawl&apos;s manifest (crawl.json) could not be read.</source>
        <translation>تعذّرت قراءة بيان الزحف (crawl.json).</translation>
    </message>
    <message>
        <source>This page is already saved in this crawl.</source>
        <translation>هذه الصفحة محفوظة بالفعل في هذا الزحف.</translation>
    </message>
    <message>
        <source>The page content could not be decoded.</source>
        <translation>تعذّر فك ترميز محتوى الصفحة.</translation>
    </message>
    <message>
        <source>The request timed out.</source>
        <translation>انتهت مهلة الطلب.</translation>
    </message>
    <message>
        <source>The network connection was lost.</source>
        <translation>انقطع الاتصال بالشبكة.</translation>
    </message>
    <message>
        <source>The server&apos;s response could not be read.</source>
        <translation>تعذّرت قراءة استجابة الخادم.</translation>
    </message>
    <message>
        <source>The response is larger than %1 bytes.</source>
        <translation>الاستجابة أكبر من %1 بايت.</translation>
    </message>
    <message>
        <source>The request failed.</source>
        <translation>فشل الطلب.</translation>
    </message>
    <message>
        <source>The page could not be written to the library.</source>
        <translation>تعذّرت كتابة الصفحة في المكتبة.</translation>
    </message>
    <message>
        <source>The library was replaced from a backup while the crawl ran; the page was not saved.</source>
        <translation>استُبدلت المكتبة من نسخة احتياطية أثناء الزحف؛ لم تُحفظ الصفحة.</translation>
    </message>
</context>
<context>
    <name>CrawlExportCoordinator</name>
    <message>
        <source>Another export is already in progress. Please wait.</source>
        <translation>عملية تصدير أخرى قيد التنفيذ. يُرجى الانتظار.</translation>
    </message>
    <message>
        <source>Export Combined PDF</source>
        <translation>تصدير PDF مجمّع</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>مستندات PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Export Combined WARC</source>
        <translation>تصدير WARC مجمّع</translation>
    </message>
    <message>
        <source>WARC files (*.warc)</source>
        <translation>ملفات WARC (*.warc)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>كل الملفات (*)</translation>
    </message>
</context>
<context>
    <name>CrawlExportProgressPanel</name>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>تم</translation>
    </message>
    <message>
        <source>Cancelling after the current page…</source>
        <translation>جارٍ الإلغاء بعد الصفحة الحالية…</translation>
    </message>
    <message>
        <source>Exporting Combined PDF…</source>
        <translation>جارٍ تصدير PDF مجمّع…</translation>
    </message>
    <message>
        <source>Exporting Combined WARC…</source>
        <translation>جارٍ تصدير WARC مجمّع…</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>الصفحة %1 من %2</translation>
    </message>
    <message>
        <source>About %1 remaining</source>
        <translation>يتبقى نحو %1</translation>
    </message>
    <message>
        <source>Cancelled - %1 of %2 pages exported</source>
        <translation>أُلغي - صُدّرت %1 من %2 صفحة</translation>
    </message>
    <message>
        <source>Done - %1 of %2 pages exported</source>
        <translation>اكتمل - صُدّرت %1 من %2 صفحة</translation>
    </message>
    <message numerus="yes">
        <source>%n pages could not be exported:</source>
        <translation>
            <numerusform>تعذّر تصدير %n صفحة:</numerusform>
            <numerusform>تعذّر تصدير صفحة واحدة:</numerusform>
            <numerusform>تعذّر تصدير صفحتين:</numerusform>
            <numerusform>تعذّر تصدير %n صفحات:</numerusform>
            <numerusform>تعذّر تصدير %n صفحة:</numerusform>
            <numerusform>تعذّر تصدير %n صفحة:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CrawlExportService</name>
    <message>
        <source>None of the crawl&apos;s pages could be exported.</source>
        <translation>تعذّر تصدير أي صفحة من صفحات الزحف.</translation>
    </message>
    <message>
        <source>Failed to write the combined PDF file.</source>
        <translation>فشلت كتابة ملف PDF المجمّع.</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>حُفظ في %1</translation>
    </message>
    <message>
        <source>Crawl Export Successful</source>
        <translation>نجح تصدير الزحف</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1، %2</translation>
    </message>
    <message>
        <source>No saved content found for &quot;%1&quot;.</source>
        <translation>لم يُعثر على محتوى محفوظ لـ &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The page &quot;%1&quot; has an invalid URL.</source>
        <translation>رابط الصفحة &quot;%1&quot; غير صالح.</translation>
    </message>
    <message>
        <source>Failed to render &quot;%1&quot; as PDF.</source>
        <translation>فشل إنشاء PDF من &quot;%1&quot;.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln hours</source>
        <translation>
            <numerusform>%Ln ساعة</numerusform>
            <numerusform>%Ln ساعة</numerusform>
            <numerusform>%Ln ساعتين</numerusform>
            <numerusform>%Ln ساعات</numerusform>
            <numerusform>%Ln ساعة</numerusform>
            <numerusform>%Ln ساعة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln minutes</source>
        <translation>
            <numerusform>%Ln دقيقة</numerusform>
            <numerusform>%Ln دقيقة</numerusform>
            <numerusform>%Ln دقيقتين</numerusform>
            <numerusform>%Ln دقائق</numerusform>
            <numerusform>%Ln دقيقة</numerusform>
            <numerusform>%Ln دقيقة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This crawl has %Ln pages. Rendering a combined PDF could take about %1. The estimate will be refined live once the export starts.</source>
        <translation>
            <numerusform>يحتوي هذا الزحف على %Ln صفحة. قد يستغرق إنشاء ملف PDF مجمّع نحو %1. سيُحدَّث التقدير مباشرةً بعد بدء التصدير.</numerusform>
            <numerusform>يحتوي هذا الزحف على %Ln صفحة. قد يستغرق إنشاء ملف PDF مجمّع نحو %1. سيُحدَّث التقدير مباشرةً بعد بدء التصدير.</numerusform>
            <numerusform>يحتوي هذا الزحف على %Ln صفحتين. قد يستغرق إنشاء ملف PDF مجمّع نحو %1. سيُحدَّث التقدير مباشرةً بعد بدء التصدير.</numerusform>
            <numerusform>يحتوي هذا الزحف على %Ln صفحات. قد يستغرق إنشاء ملف PDF مجمّع نحو %1. سيُحدَّث التقدير مباشرةً بعد بدء التصدير.</numerusform>
            <numerusform>يحتوي هذا الزحف على %Ln صفحة. قد يستغرق إنشاء ملف PDF مجمّع نحو %1. سيُحدَّث التقدير مباشرةً بعد بدء التصدير.</numerusform>
            <numerusform>يحتوي هذا الزحف على %Ln صفحة. قد يستغرق إنشاء ملف PDF مجمّع نحو %1. سيُحدَّث التقدير مباشرةً بعد بدء التصدير.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CrawlFolderLock</name>
    <message>
        <source>The crawl in &quot;%1&quot; is in use by a running crawl.</source>
        <translation>الزحف في &quot;%1&quot; قيد الاستخدام من قِبل زحف جارٍ.</translation>
    </message>
</context>
<context>
    <name>CrawlFolderRenameSheet</name>
    <message>
        <source>Rename Folder</source>
        <translation>إعادة تسمية المجلد</translation>
    </message>
    <message>
        <source>Folder Name</source>
        <translation>اسم المجلد</translation>
    </message>
    <message>
        <source>Action Failed</source>
        <translation>فشل الإجراء</translation>
    </message>
</context>
<context>
    <name>CrawlGraphCanvas</name>
    <message>
        <source>Zoom In</source>
        <translation>تكبير</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>تصغير</translation>
    </message>
    <message>
        <source>Fit Graph</source>
        <translation>ملاءمة المخطط</translation>
    </message>
    <message>
        <source>Toggle Labels</source>
        <translation>إظهار/إخفاء التسميات</translation>
    </message>
    <message>
        <source>Graph Settings</source>
        <translation>إعدادات المخطط</translation>
    </message>
</context>
<context>
    <name>CrawlGraphSettingsPanel</name>
    <message>
        <source>Node Size</source>
        <translation>حجم العقدة</translation>
    </message>
    <message>
        <source>Node Color</source>
        <translation>لون العقدة</translation>
    </message>
    <message>
        <source>Link Thickness</source>
        <translation>سُمك الرابط</translation>
    </message>
    <message>
        <source>Link Distance</source>
        <translation>مسافة الرابط</translation>
    </message>
    <message>
        <source>Repel Force</source>
        <translation>قوة التنافر</translation>
    </message>
    <message>
        <source>Full Titles</source>
        <translation>العناوين الكاملة</translation>
    </message>
    <message>
        <source>Show Link Direction</source>
        <translation>إظهار اتجاه الروابط</translation>
    </message>
    <message>
        <source>Arrow Size</source>
        <translation>حجم السهم</translation>
    </message>
    <message>
        <source>Arrows Only on Hover</source>
        <translation>الأسهم عند التمرير فقط</translation>
    </message>
    <message>
        <source>Hide Navigation Links</source>
        <translation>إخفاء روابط التنقل</translation>
    </message>
</context>
<context>
    <name>CrawlGraphView</name>
    <message>
        <source>Graph Unavailable</source>
        <translation>المخطط غير متاح</translation>
    </message>
    <message>
        <source>The crawl manifest could not be read.</source>
        <translation>تعذّرت قراءة بيان الزحف.</translation>
    </message>
    <message>
        <source>No Pages Found</source>
        <translation>لم يُعثر على صفحات</translation>
    </message>
    <message>
        <source>This crawl folder has no pages to show.</source>
        <translation>لا يحتوي مجلد الزحف هذا على صفحات لعرضها.</translation>
    </message>
    <message>
        <source>Crawl running — links may be incomplete</source>
        <translation>الزحف قيد التشغيل — قد تكون الروابط غير مكتملة</translation>
    </message>
    <message>
        <source>Close Graph</source>
        <translation>إغلاق المخطط</translation>
    </message>
    <message>
        <source>Analyzing pages… %1/%2</source>
        <translation>جارٍ تحليل الصفحات… %1/%2</translation>
    </message>
    <message>
        <source>Analyzing pages…</source>
        <translation>جارٍ تحليل الصفحات…</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln pages</source>
        <translation>
            <numerusform>%Ln صفحة</numerusform>
            <numerusform>%Ln صفحة</numerusform>
            <numerusform>%Ln صفحتان</numerusform>
            <numerusform>%Ln صفحات</numerusform>
            <numerusform>%Ln صفحة</numerusform>
            <numerusform>%Ln صفحة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln links</source>
        <translation>
            <numerusform>%Ln رابط</numerusform>
            <numerusform>%Ln رابط</numerusform>
            <numerusform>%Ln رابطان</numerusform>
            <numerusform>%Ln روابط</numerusform>
            <numerusform>%Ln رابطًا</numerusform>
            <numerusform>%Ln رابط</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CrawlItemWriter</name>
    <message>
        <source>The crawl folder &quot;%1&quot; is not allowed: %2</source>
        <translation>مجلد الزحف &quot;%1&quot; غير مسموح به: %2</translation>
    </message>
    <message>
        <source>No free name for the crawl folder &quot;%1&quot;</source>
        <translation>لا يوجد اسم متاح لمجلد الزحف &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>CrawlProgressView</name>
    <message>
        <source>Crawler</source>
        <translation>الزاحف</translation>
    </message>
    <message>
        <source>Scanning for links…</source>
        <translation>جارٍ البحث عن الروابط…</translation>
    </message>
    <message>
        <source>Review pages</source>
        <translation>مراجعة الصفحات</translation>
    </message>
    <message>
        <source>Downloading pages…</source>
        <translation>جارٍ تنزيل الصفحات…</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>متوقف مؤقتًا</translation>
    </message>
    <message>
        <source>Linking pages for offline use…</source>
        <translation>جارٍ ربط الصفحات للاستخدام دون اتصال…</translation>
    </message>
    <message>
        <source>Reloading pages with the browser engine…</source>
        <translation>جارٍ إعادة تحميل الصفحات بمحرك المتصفح…</translation>
    </message>
    <message>
        <source>Crawl finished</source>
        <translation>انتهى الزحف</translation>
    </message>
    <message>
        <source>Crawl cancelled</source>
        <translation>أُلغي الزحف</translation>
    </message>
    <message>
        <source>Crawl failed</source>
        <translation>فشل الزحف</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>إيقاف مؤقت</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>استئناف</translation>
    </message>
    <message>
        <source>New Crawl</source>
        <translation>زحف جديد</translation>
    </message>
    <message>
        <source>Found</source>
        <translation>المكتشفة</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>المحفوظة</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>الفاشلة</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>المتخطاة</translation>
    </message>
    <message>
        <source>Reload with Browser Engine</source>
        <translation>إعادة التحميل بمحرك المتصفح</translation>
    </message>
    <message>
        <source>Reloading replaces their static snapshots with browser captures for better compatibility.</source>
        <translation>تستبدل إعادة التحميل لقطاتها الثابتة بالتقاطات من المتصفح لتوافق أفضل.</translation>
    </message>
    <message>
        <source>Show pages</source>
        <translation>إظهار الصفحات</translation>
    </message>
    <message>
        <source>Retry Failed</source>
        <translation>إعادة محاولة الصفحات الفاشلة</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Stop &amp;&amp; Review</source>
        <translation>إيقاف ومراجعة</translation>
    </message>
    <message numerus="yes">
        <source>%n failed pages</source>
        <translation>
            <numerusform>%n صفحة فاشلة</numerusform>
            <numerusform>%n صفحة فاشلة</numerusform>
            <numerusform>%n صفحتان فاشلتان</numerusform>
            <numerusform>%n صفحات فاشلة</numerusform>
            <numerusform>%n صفحة فاشلة</numerusform>
            <numerusform>%n صفحة فاشلة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pages use JavaScript-driven layouts</source>
        <translation>
            <numerusform>%n صفحة تستخدم تخطيطات تعتمد على JavaScript</numerusform>
            <numerusform>%n صفحة تستخدم تخطيطات تعتمد على JavaScript</numerusform>
            <numerusform>%n صفحتان تستخدمان تخطيطات تعتمد على JavaScript</numerusform>
            <numerusform>%n صفحات تستخدم تخطيطات تعتمد على JavaScript</numerusform>
            <numerusform>%n صفحة تستخدم تخطيطات تعتمد على JavaScript</numerusform>
            <numerusform>%n صفحة تستخدم تخطيطات تعتمد على JavaScript</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pages saved as far as they had loaded</source>
        <translation>
            <numerusform>%n صفحة حُفظت بالقدر الذي حُمّل منها</numerusform>
            <numerusform>%n صفحة حُفظت بالقدر الذي حُمّل منها</numerusform>
            <numerusform>%n صفحتان حُفظتا بالقدر الذي حُمّل منهما</numerusform>
            <numerusform>%n صفحات حُفظت بالقدر الذي حُمّل منها</numerusform>
            <numerusform>%n صفحة حُفظت بالقدر الذي حُمّل منها</numerusform>
            <numerusform>%n صفحة حُفظت بالقدر الذي حُمّل منها</numerusform>
        </translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>إعادة المحاولة</translation>
    </message>
    <message numerus="yes">
        <source>%n pages still link to the web</source>
        <translation>
            <numerusform>لا تزال %n صفحة ترتبط بالويب</numerusform>
            <numerusform>لا تزال %n صفحة ترتبط بالويب</numerusform>
            <numerusform>لا تزال %n صفحة ترتبط بالويب</numerusform>
            <numerusform>لا تزال %n صفحة ترتبط بالويب</numerusform>
            <numerusform>لا تزال %n صفحة ترتبط بالويب</numerusform>
            <numerusform>لا تزال %n صفحة ترتبط بالويب</numerusform>
        </translation>
    </message>
    <message>
        <source>The library cannot be written to: %1. Pages saved so far are kept.</source>
        <translation>لا يمكن الكتابة في المكتبة: %1. تبقى الصفحات المحفوظة حتى الآن.</translation>
    </message>
</context>
<context>
    <name>CrawlReviewView</name>
    <message>
        <source>Filter pages</source>
        <translation>تصفية الصفحات</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>مسح</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>تحديد الكل</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>إلغاء تحديد الكل</translation>
    </message>
    <message>
        <source>No pages match</source>
        <translation>لا توجد صفحات مطابقة</translation>
    </message>
    <message>
        <source>Download All (%1)</source>
        <translation>تنزيل الكل (%1)</translation>
    </message>
    <message numerus="yes">
        <source>%n pages found</source>
        <translation>
            <numerusform>تم العثور على %n صفحة</numerusform>
            <numerusform>تم العثور على %n صفحة</numerusform>
            <numerusform>تم العثور على %n صفحتين</numerusform>
            <numerusform>تم العثور على %n صفحات</numerusform>
            <numerusform>تم العثور على %n صفحة</numerusform>
            <numerusform>تم العثور على %n صفحة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pages could not be scanned - they are listed, but their links were not followed.</source>
        <translation>
            <numerusform>تعذّر فحص %n صفحة - فهي مدرجة في القائمة، لكن لم تُتتبَّع روابطها.</numerusform>
            <numerusform>تعذّر فحص %n صفحة - فهي مدرجة في القائمة، لكن لم تُتتبَّع روابطها.</numerusform>
            <numerusform>تعذّر فحص %n صفحتين - فهما مدرجتان في القائمة، لكن لم تُتتبَّع روابطهما.</numerusform>
            <numerusform>تعذّر فحص %n صفحات - فهي مدرجة في القائمة، لكن لم تُتتبَّع روابطها.</numerusform>
            <numerusform>تعذّر فحص %n صفحة - فهي مدرجة في القائمة، لكن لم تُتتبَّع روابطها.</numerusform>
            <numerusform>تعذّر فحص %n صفحة - فهي مدرجة في القائمة، لكن لم تُتتبَّع روابطها.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n selected</source>
        <translation>
            <numerusform>%1 من %n محدد</numerusform>
            <numerusform>%1 من %n محدد</numerusform>
            <numerusform>%1 من %n محدد</numerusform>
            <numerusform>%1 من %n محدد</numerusform>
            <numerusform>%1 من %n محدد</numerusform>
            <numerusform>%1 من %n محدد</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n matches</source>
        <translation>
            <numerusform>%n نتيجة مطابقة</numerusform>
            <numerusform>%n نتيجة مطابقة</numerusform>
            <numerusform>%n نتيجتان مطابقتان</numerusform>
            <numerusform>%n نتائج مطابقة</numerusform>
            <numerusform>%n نتيجة مطابقة</numerusform>
            <numerusform>%n نتيجة مطابقة</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>Download Selected (%1)</source>
        <translation>تنزيل المحدد (%1)</translation>
    </message>
</context>
<context>
    <name>CrawlSession</name>
    <message>
        <source>Too many redirects.</source>
        <translation>عدد كبير جدًا من عمليات إعادة التوجيه.</translation>
    </message>
    <message>
        <source>The crawl&apos;s session has ended.</source>
        <translation>انتهت جلسة الزحف.</translation>
    </message>
</context>
<context>
    <name>CrawlSessionController</name>
    <message>
        <source>No pages found - check the URL and the scope settings.</source>
        <translation>لم يُعثر على صفحات - تحقق من الرابط وإعدادات النطاق.</translation>
    </message>
    <message numerus="yes">
        <source>Saved as far as it had loaded when its time ran out after %n seconds.</source>
        <translation>
            <numerusform>انتهى الوقت بعد %n ثانية؛ حُفظت الصفحة بالقدر الذي حُمّل منها.</numerusform>
            <numerusform>انتهى الوقت بعد %n ثانية؛ حُفظت الصفحة بالقدر الذي حُمّل منها.</numerusform>
            <numerusform>انتهى الوقت بعد %n ثانية؛ حُفظت الصفحة بالقدر الذي حُمّل منها.</numerusform>
            <numerusform>انتهى الوقت بعد %n ثانية؛ حُفظت الصفحة بالقدر الذي حُمّل منها.</numerusform>
            <numerusform>انتهى الوقت بعد %n ثانية؛ حُفظت الصفحة بالقدر الذي حُمّل منها.</numerusform>
            <numerusform>انتهى الوقت بعد %n ثانية؛ حُفظت الصفحة بالقدر الذي حُمّل منها.</numerusform>
        </translation>
    </message>
    <message>
        <source>It did not answer in time during the scan; retry it to ask again.</source>
        <translation>لم تستجب في الوقت المحدد أثناء الفحص؛ أعد المحاولة لطلبها مرة أخرى.</translation>
    </message>
    <message>
        <source>Another crawl is running; resume this one when it is done.</source>
        <translation>يجري زحف آخر؛ استأنف هذا الزحف عند انتهائه.</translation>
    </message>
    <message>
        <source>The crawl in &quot;%1&quot; keeps no record of the pages chosen for it.</source>
        <translation>لا يحتفظ الزحف في &quot;%1&quot; بسجل للصفحات المختارة له.</translation>
    </message>
    <message numerus="yes">
        <source>%n pages still link to the web</source>
        <translation>
            <numerusform>لا تزال %n صفحة ترتبط بالويب</numerusform>
            <numerusform>لا تزال %n صفحة ترتبط بالويب</numerusform>
            <numerusform>لا تزال %n صفحة ترتبط بالويب</numerusform>
            <numerusform>لا تزال %n صفحة ترتبط بالويب</numerusform>
            <numerusform>لا تزال %n صفحة ترتبط بالويب</numerusform>
            <numerusform>لا تزال %n صفحة ترتبط بالويب</numerusform>
        </translation>
    </message>
    <message>
        <source>The crawl could not be marked as finished: %1</source>
        <translation>تعذّر تسجيل الزحف على أنه منتهٍ: %1</translation>
    </message>
</context>
<context>
    <name>CrawlerWindowView</name>
    <message>
        <source>Crawler</source>
        <translation>الزاحف</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Start Crawl</source>
        <translation>بدء الزحف</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>تم</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>الموقع</translation>
    </message>
    <message>
        <source>Paste from Clipboard</source>
        <translation>لصق من الحافظة</translation>
    </message>
    <message>
        <source>Paste URL from clipboard</source>
        <translation>لصق الرابط من الحافظة</translation>
    </message>
    <message>
        <source>Start Crawl first scans the site for links within the chosen depth. You then pick which pages to download.</source>
        <translation>يفحص &quot;بدء الزحف&quot; الموقع أولًا بحثًا عن الروابط ضمن العمق المختار. ثم تختار الصفحات التي تريد تنزيلها.</translation>
    </message>
    <message>
        <source>Scope</source>
        <translation>النطاق</translation>
    </message>
    <message>
        <source>How many link hops away from the start page the crawler follows</source>
        <translation>عدد قفزات الروابط التي يتتبعها الزاحف بعيدًا عن صفحة البداية</translation>
    </message>
    <message>
        <source>Link depth</source>
        <translation>عمق الروابط</translation>
    </message>
    <message>
        <source>Stop the crawl after this many pages have been saved</source>
        <translation>إيقاف الزحف بعد حفظ هذا العدد من الصفحات</translation>
    </message>
    <message>
        <source>Page limit</source>
        <translation>حد الصفحات</translation>
    </message>
    <message>
        <source>Include subdomains</source>
        <translation>تضمين النطاقات الفرعية</translation>
    </message>
    <message>
        <source>Also follow links to subdomains of the start domain, e.g. docs.example.org</source>
        <translation>تتبّع أيضًا الروابط إلى النطاقات الفرعية لنطاق البداية، مثل docs.example.org</translation>
    </message>
    <message>
        <source>Allow external domains</source>
        <translation>السماح بنطاقات خارجية</translation>
    </message>
    <message>
        <source>Follow links to other websites beyond the start domain</source>
        <translation>تتبّع الروابط إلى مواقع أخرى خارج نطاق البداية</translation>
    </message>
    <message>
        <source>Engine</source>
        <translation>المحرك</translation>
    </message>
    <message>
        <source>Static Download</source>
        <translation>تنزيل ثابت</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>المتصفح</translation>
    </message>
    <message>
        <source>Use saved cookies</source>
        <translation>ملفات الارتباط المحفوظة</translation>
    </message>
    <message>
        <source>Use cookies saved from the in-app browser - helpful for dismissing cookie banners or accessing login-required pages</source>
        <translation>استخدام ملفات تعريف الارتباط المحفوظة من متصفح التطبيق - مفيد لتجاوز لافتات ملفات تعريف الارتباط أو الوصول إلى صفحات تتطلب تسجيل الدخول</translation>
    </message>
    <message>
        <source>Save JavaScript</source>
        <translation>حفظ JavaScript</translation>
    </message>
    <message>
        <source>Keep the page&apos;s scripts in the archive. Larger file; features that need the original server won&apos;t work offline.</source>
        <translation>الاحتفاظ بسكربتات الصفحة في الأرشيف. ملف أكبر؛ ولن تعمل دون اتصال الميزات التي تحتاج إلى الخادم الأصلي.</translation>
    </message>
    <message>
        <source>Remove images</source>
        <translation>إزالة الصور</translation>
    </message>
    <message>
        <source>Don&apos;t inline images into the saved page. Smaller file size. Keep small images by setting a size limit.</source>
        <translation>عدم تضمين الصور في الصفحة المحفوظة. حجم ملف أصغر. احتفظ بالصور الصغيرة بتعيين حد للحجم.</translation>
    </message>
    <message>
        <source>Save as Markdown only</source>
        <translation>الحفظ بتنسيق Markdown فقط</translation>
    </message>
    <message>
        <source>Convert the page to Markdown and store only the Markdown version, without the saved HTML page.</source>
        <translation>تحويل الصفحة إلى Markdown وتخزين نسخة Markdown فقط، دون صفحة HTML المحفوظة.</translation>
    </message>
    <message>
        <source>Only images above </source>
        <translation>الصور الأكبر من </translation>
    </message>
    <message>
        <source> KB</source>
        <translation> كيلوبايت فقط</translation>
    </message>
    <message>
        <source>Markdown-only pages have no saved HTML, so links between crawled pages won&apos;t work offline.</source>
        <translation>لا تحتوي صفحات Markdown فقط على HTML محفوظ، لذا لن تعمل الروابط بين الصفحات المزحوف إليها دون اتصال.</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>الوجهة</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>المجلد</translation>
    </message>
    <message>
        <source>Leave empty to use page title</source>
        <translation>اتركه فارغًا لاستخدام عنوان الصفحة</translation>
    </message>
    <message>
        <source>Crawl subfolder</source>
        <translation>مجلد الزحف الفرعي</translation>
    </message>
    <message>
        <source>Collection</source>
        <translation>المجموعة</translation>
    </message>
    <message>
        <source>Separate with commas</source>
        <translation>افصل بينها بفواصل</translation>
    </message>
    <message>
        <source>Subfolder</source>
        <translation>مجلد فرعي</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>الوسوم</translation>
    </message>
    <message>
        <source>Renders each page in the hidden browser like a normal capture. Works on JavaScript-heavy sites, but saves one page at a time.</source>
        <translation>يعرض كل صفحة في المتصفح المخفي كالتقاط عادي. يعمل مع المواقع المعتمدة بكثرة على JavaScript، لكنه يحفظ صفحة واحدة في كل مرة.</translation>
    </message>
    <message>
        <source>Fast parallel downloads without a browser - best for static sites and self-hosted wikis. JavaScript is not executed.</source>
        <translation>تنزيلات متوازية سريعة دون متصفح - الأفضل للمواقع الثابتة وويكي الاستضافة الذاتية. لا تُنفَّذ JavaScript.</translation>
    </message>
    <message>
        <source>The crawler stays on the start page&apos;s domain. Unlock external domains in Settings → Capture → Crawler.</source>
        <translation>يبقى الزاحف في نطاق صفحة البداية. افتح النطاقات الخارجية من الإعدادات ← الالتقاط ← الزاحف.</translation>
    </message>
    <message>
        <source>Caution: following external links can make crawls very large.</source>
        <translation>تنبيه: تتبّع الروابط الخارجية قد يجعل الزحف كبيرًا جدًا.</translation>
    </message>
</context>
<context>
    <name>DatabaseError</name>
    <message>
        <source>Database initialization failed: %1</source>
        <translation>فشلت تهيئة قاعدة البيانات: %1</translation>
    </message>
    <message>
        <source>Database migration failed: %1</source>
        <translation>فشل ترحيل قاعدة البيانات: %1</translation>
    </message>
    <message>
        <source>Using in-memory database due to initialization issues</source>
        <translation>يتم استخدام قاعدة بيانات في الذاكرة بسبب مشكلات في التهيئة</translation>
    </message>
    <message>
        <source>Database integrity check failed</source>
        <translation>فشل التحقق من سلامة قاعدة البيانات</translation>
    </message>
</context>
<context>
    <name>ExportProgressModel</name>
    <message>
        <source>Exporting “%1”…</source>
        <translation>جارٍ تصدير «%1»…</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>حُفظ في %1</translation>
    </message>
    <message>
        <source>“%1” could not be exported: %2</source>
        <translation>تعذّر تصدير «%1»: %2</translation>
    </message>
</context>
<context>
    <name>ExportService</name>
    <message>
        <source>Cannot read “%1”: %2</source>
        <translation>تتعذّر قراءة “%1”: %2</translation>
    </message>
    <message>
        <source>Cannot write “%1”: %2</source>
        <translation>تتعذّر الكتابة إلى “%1”: %2</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>كل الملفات (*)</translation>
    </message>
    <message>
        <source>Save as:</source>
        <translation>الحفظ باسم:</translation>
    </message>
    <message>
        <source>Export as WARC</source>
        <translation>تصدير بتنسيق WARC</translation>
    </message>
    <message>
        <source>WARC archives (*.warc)</source>
        <translation>أرشيفات WARC (*.warc)</translation>
    </message>
    <message>
        <source>WARC Export Successful</source>
        <translation>نجح تصدير WARC</translation>
    </message>
    <message>
        <source>Export as Web Archive</source>
        <translation>تصدير كأرشيف ويب</translation>
    </message>
    <message>
        <source>Web archives (*.webarchive)</source>
        <translation>أرشيفات الويب (*.webarchive)</translation>
    </message>
    <message>
        <source>Web Archive Export Successful</source>
        <translation>نجح تصدير أرشيف الويب</translation>
    </message>
    <message>
        <source>Export as MHTML</source>
        <translation>تصدير بتنسيق MHTML</translation>
    </message>
    <message>
        <source>MHTML archives (*.mhtml)</source>
        <translation>أرشيفات MHTML (*.mhtml)</translation>
    </message>
    <message>
        <source>MHTML Export Successful</source>
        <translation>نجح تصدير MHTML</translation>
    </message>
    <message>
        <source>Export as HTML</source>
        <translation>تصدير بتنسيق HTML</translation>
    </message>
    <message>
        <source>HTML files (*.html *.htm)</source>
        <translation>ملفات HTML (*.html *.htm)</translation>
    </message>
    <message>
        <source>HTML Export Successful</source>
        <translation>نجح تصدير HTML</translation>
    </message>
    <message>
        <source>Export as Markdown</source>
        <translation>تصدير بتنسيق Markdown</translation>
    </message>
    <message>
        <source>Markdown files (*.md *.markdown)</source>
        <translation>ملفات Markdown (*.md *.markdown)</translation>
    </message>
    <message>
        <source>Markdown Export Successful</source>
        <translation>نجح تصدير Markdown</translation>
    </message>
    <message>
        <source>No saved HTML content found. Please ensure the item has been captured.</source>
        <translation>لم يُعثر على محتوى HTML محفوظ. يُرجى التأكد من أن العنصر قد التُقط.</translation>
    </message>
    <message>
        <source>This item is saved as Markdown only and has no HTML version to export.</source>
        <translation>هذا العنصر محفوظ بتنسيق Markdown فقط ولا توجد له نسخة HTML للتصدير.</translation>
    </message>
    <message>
        <source>The saved page is stored in a compressed format that cannot be unpacked for export.</source>
        <translation>الصفحة المحفوظة مخزّنة بتنسيق مضغوط لا يمكن فكّه للتصدير.</translation>
    </message>
    <message>
        <source>Another export is already in progress. Please wait.</source>
        <translation>عملية تصدير أخرى قيد التنفيذ. يُرجى الانتظار.</translation>
    </message>
    <message>
        <source>No saved content found to export. Please ensure the item has been captured.</source>
        <translation>لم يُعثر على محتوى محفوظ للتصدير. يُرجى التأكد من أن العنصر قد التُقط.</translation>
    </message>
    <message>
        <source>Converting a saved page to Markdown is not available.</source>
        <translation>تحويل صفحة محفوظة إلى Markdown غير متاح.</translation>
    </message>
    <message>
        <source>Failed to encode the MHTML document.</source>
        <translation>فشل ترميز مستند MHTML.</translation>
    </message>
    <message>
        <source>Failed to render PDF: %1</source>
        <translation>فشل إنشاء PDF: %1</translation>
    </message>
    <message>
        <source>No saved HTML content found. Please ensure the item has been captured with HTML format.</source>
        <translation>لم يُعثر على محتوى HTML محفوظ. يُرجى التأكد من أن العنصر قد التُقط بتنسيق HTML.</translation>
    </message>
    <message>
        <source>Library location not initialized. Please check your storage settings.</source>
        <translation>لم تتم تهيئة موقع المكتبة. يُرجى التحقق من إعدادات التخزين.</translation>
    </message>
    <message>
        <source>Another export is already in progress. Please wait for it to complete.</source>
        <translation>عملية تصدير أخرى قيد التنفيذ. يُرجى الانتظار حتى تكتمل.</translation>
    </message>
    <message>
        <source>The saved page did not finish loading.</source>
        <translation>لم يكتمل تحميل الصفحة المحفوظة.</translation>
    </message>
    <message>
        <source>A part of the page could not be rendered.</source>
        <translation>تعذّر عرض جزء من الصفحة.</translation>
    </message>
    <message>
        <source>The page could not be assembled into a PDF.</source>
        <translation>تعذّر تجميع الصفحة في ملف PDF.</translation>
    </message>
    <message>
        <source>The item&apos;s URL is invalid.</source>
        <translation>رابط العنصر غير صالح.</translation>
    </message>
    <message>
        <source>Cannot list “%1”: %2</source>
        <translation>يتعذّر سرد محتويات “%1”: %2</translation>
    </message>
    <message>
        <source>Failed to render the web archive: %1</source>
        <translation>فشل إنشاء أرشيف الويب: %1</translation>
    </message>
    <message>
        <source>Export to PDF</source>
        <translation>تصدير إلى PDF</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>مستندات PDF (*.pdf)</translation>
    </message>
    <message>
        <source>PDF Export Successful</source>
        <translation>نجح تصدير PDF</translation>
    </message>
    <message>
        <source>PDF saved to %1</source>
        <translation>حُفظ ملف PDF في %1</translation>
    </message>
    <message>
        <source>WARC saved to %1</source>
        <translation>حُفظ ملف WARC في %1</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>حُفظ في %1</translation>
    </message>
</context>
<context>
    <name>ExportStatusBar</name>
    <message>
        <source>Show in Folder</source>
        <translation>إظهار في المجلد</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
</context>
<context>
    <name>FileStructureError</name>
    <message>
        <source>File system error: %1</source>
        <translation>خطأ في نظام الملفات: %1</translation>
    </message>
    <message>
        <source>Invalid collection path: %1</source>
        <translation>مسار مجموعة غير صالح: %1</translation>
    </message>
    <message>
        <source>Library root URL not set</source>
        <translation>لم يُعيَّن رابط جذر المكتبة</translation>
    </message>
    <message>
        <source>Item directory not found</source>
        <translation>لم يُعثر على مجلد العنصر</translation>
    </message>
    <message>
        <source>Invalid or corrupted metadata</source>
        <translation>بيانات وصفية غير صالحة أو تالفة</translation>
    </message>
    <message>
        <source>The library is not open yet.</source>
        <translation>لم تُفتح المكتبة بعد.</translation>
    </message>
</context>
<context>
    <name>FolderDestinationField</name>
    <message>
        <source>Search folders...</source>
        <translation>البحث في المجلدات...</translation>
    </message>
    <message>
        <source>No matching folders</source>
        <translation>لا توجد مجلدات مطابقة</translation>
    </message>
</context>
<context>
    <name>FolderDestinationModel</name>
    <message>
        <source>Inbox</source>
        <translation>الوارد</translation>
    </message>
</context>
<context>
    <name>FolderSearchField</name>
    <message>
        <source>Clear</source>
        <translation>مسح</translation>
    </message>
</context>
<context>
    <name>FolderTargetPickerSheet</name>
    <message>
        <source>Move Contents To…</source>
        <translation>نقل المحتويات إلى…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Search folders...</source>
        <translation>البحث في المجلدات...</translation>
    </message>
    <message>
        <source>Inbox</source>
        <translation>الوارد</translation>
    </message>
</context>
<context>
    <name>HTMLExportService</name>
    <message>
        <source>The page has no UTF-8 form.</source>
        <translation>ليس للصفحة صيغة UTF-8.</translation>
    </message>
</context>
<context>
    <name>HtmlError</name>
    <message>
        <source>The HTML could not be parsed: %1</source>
        <translation>تعذّر تحليل HTML: %1</translation>
    </message>
    <message>
        <source>The selector &quot;%1&quot; is not valid.</source>
        <translation>المحدِّد &quot;%1&quot; غير صالح.</translation>
    </message>
    <message>
        <source>The HTML document could not be changed: %1</source>
        <translation>تعذّر تغيير مستند HTML: %1</translation>
    </message>
</context>
<context>
    <name>InitializationErrorView</name>
    <message>
        <source>Initialization Failed</source>
        <translation>فشلت التهيئة</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>إعادة المحاولة</translation>
    </message>
</context>
<context>
    <name>InitializationView</name>
    <message>
        <source>Initializing Pellorin...</source>
        <translation>جارٍ تهيئة Pellorin...</translation>
    </message>
    <message>
        <source>Reading the library folder...</source>
        <translation>جارٍ قراءة مجلد المكتبة...</translation>
    </message>
    <message numerus="yes">
        <source>Reading the library folder... %n items</source>
        <translation>
            <numerusform>جارٍ قراءة مجلد المكتبة... %n عنصر</numerusform>
            <numerusform>جارٍ قراءة مجلد المكتبة... %n عنصر</numerusform>
            <numerusform>جارٍ قراءة مجلد المكتبة... %n عنصران</numerusform>
            <numerusform>جارٍ قراءة مجلد المكتبة... %n عناصر</numerusform>
            <numerusform>جارٍ قراءة مجلد المكتبة... %n عنصرًا</numerusform>
            <numerusform>جارٍ قراءة مجلد المكتبة... %n عنصر</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>InterruptedCrawlsView</name>
    <message>
        <source>Interrupted Crawls</source>
        <translation>عمليات زحف متوقفة</translation>
    </message>
    <message>
        <source>These crawls were cut short before their download ended. Resume downloads the pages chosen and not saved; Finish keeps the crawl as it is.</source>
        <translation>توقفت عمليات الزحف هذه قبل انتهاء تنزيلها. يؤدي &quot;استئناف&quot; إلى تنزيل الصفحات المختارة غير المحفوظة، ويُبقي &quot;إنهاء&quot; الزحف كما هو.</translation>
    </message>
    <message>
        <source>%1 • Interrupted</source>
        <translation>%1 • متوقف</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>استئناف</translation>
    </message>
    <message>
        <source>Download the pages chosen for this crawl that were not saved, then link its pages</source>
        <translation>تنزيل الصفحات المختارة لهذا الزحف التي لم تُحفظ، ثم ربط صفحاته</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>إنهاء</translation>
    </message>
    <message>
        <source>Keep the crawl with the pages it has</source>
        <translation>الإبقاء على الزحف بالصفحات التي فيه</translation>
    </message>
    <message>
        <source>The library is not open.</source>
        <translation>المكتبة غير مفتوحة.</translation>
    </message>
    <message>
        <source>The crawl could not be resumed: %1</source>
        <translation>تعذّر استئناف الزحف: %1</translation>
    </message>
    <message>
        <source>The crawl could not be finished: %1</source>
        <translation>تعذّر إنهاء الزحف: %1</translation>
    </message>
</context>
<context>
    <name>ItemDetailPlaceholder</name>
    <message>
        <source>Select an item to view details</source>
        <translation>حدّد عنصرًا لعرض تفاصيله</translation>
    </message>
</context>
<context>
    <name>ItemDetailView</name>
    <message>
        <source>Item Removed</source>
        <translation>أُزيل العنصر</translation>
    </message>
    <message>
        <source>This item was deleted on another device.</source>
        <translation>حُذف هذا العنصر على جهاز آخر.</translation>
    </message>
    <message>
        <source>JavaScript</source>
        <translation>JavaScript</translation>
    </message>
    <message>
        <source>Disable JavaScript for this saved page</source>
        <translation>تعطيل JavaScript لهذه الصفحة المحفوظة</translation>
    </message>
    <message>
        <source>Run the saved page&apos;s JavaScript offline - features that need the original server won&apos;t work</source>
        <translation>تشغيل JavaScript الخاص بالصفحة المحفوظة دون اتصال - لن تعمل الميزات التي تحتاج إلى الخادم الأصلي</translation>
    </message>
    <message>
        <source>Unfavorite</source>
        <translation>إزالة من المفضلة</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>المفضلة</translation>
    </message>
    <message>
        <source>Remove from favorites</source>
        <translation>إزالة من المفضلة</translation>
    </message>
    <message>
        <source>Add to favorites</source>
        <translation>إضافة إلى المفضلة</translation>
    </message>
    <message>
        <source>Mark Unread</source>
        <translation>تعليم كغير مقروء</translation>
    </message>
    <message>
        <source>Mark Read</source>
        <translation>تعليم كمقروء</translation>
    </message>
    <message>
        <source>Mark as unread</source>
        <translation>التعليم كغير مقروء</translation>
    </message>
    <message>
        <source>Mark as read</source>
        <translation>التعليم كمقروء</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>خيارات</translation>
    </message>
    <message>
        <source>Export, Copy URL, Show in File Manager, Delete</source>
        <translation>تصدير، نسخ الرابط، الإظهار في مدير الملفات، حذف</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &quot;%1&quot;?</source>
        <translation>هل تريد بالتأكيد حذف &quot;%1&quot;؟</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>حذف العنصر</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>PDF Export Error</source>
        <translation>خطأ في تصدير PDF</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Export as &amp;PDF</source>
        <translation>تصدير بتنسيق PDF (&amp;P)</translation>
    </message>
    <message>
        <source>Export as &amp;WARC</source>
        <translation>تصدير بتنسيق WARC (&amp;W)</translation>
    </message>
    <message>
        <source>Export as .web&amp;archive</source>
        <translation>تصدير بتنسيق ‎.webarchive (&amp;A)</translation>
    </message>
    <message>
        <source>Export as &amp;MHTML</source>
        <translation>تصدير بتنسيق MHTML (&amp;M)</translation>
    </message>
    <message>
        <source>Export as &amp;HTML</source>
        <translation>تصدير بتنسيق HTML (&amp;H)</translation>
    </message>
    <message>
        <source>Export as Mar&amp;kdown</source>
        <translation>تصدير بتنسيق Markdown (&amp;K)</translation>
    </message>
    <message>
        <source>Copy &amp;URL</source>
        <translation>نسخ الرابط (&amp;U)</translation>
    </message>
    <message>
        <source>Export Whole &amp;Crawl</source>
        <translation>تصدير الزحف كاملًا (&amp;C)</translation>
    </message>
    <message>
        <source>Export as Combined &amp;PDF</source>
        <translation>تصدير كملف PDF مجمّع (&amp;P)</translation>
    </message>
    <message>
        <source>Export as Combined &amp;WARC</source>
        <translation>تصدير كملف WARC مجمّع (&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Show in File Manager</source>
        <translation>الإظهار في مدير الملفات (&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>حذف (&amp;D)</translation>
    </message>
    <message>
        <source>Run Saved JavaScript?</source>
        <translation>تشغيل JavaScript المحفوظ؟</translation>
    </message>
    <message>
        <source>The saved page &quot;%1&quot; will run its own scripts on this computer. They stay offline and see only this page&apos;s files. Allow them?</source>
        <translation>ستشغّل الصفحة المحفوظة &quot;%1&quot; نصوصها البرمجية الخاصة على هذا الحاسوب. تبقى دون اتصال ولا ترى إلا ملفات هذه الصفحة. هل تسمح بها؟</translation>
    </message>
    <message>
        <source>Don&apos;t Allow</source>
        <translation>عدم السماح</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>السماح</translation>
    </message>
</context>
<context>
    <name>ItemExportKind</name>
    <message>
        <source>Export as &amp;PDF</source>
        <translation>تصدير بتنسيق PDF (&amp;P)</translation>
    </message>
    <message>
        <source>Export as &amp;WARC</source>
        <translation>تصدير بتنسيق WARC (&amp;W)</translation>
    </message>
    <message>
        <source>Export as Web&amp;Archive</source>
        <translation>تصدير بتنسيق WebArchive (&amp;A)</translation>
    </message>
    <message>
        <source>Export as &amp;MHTML</source>
        <translation>تصدير بتنسيق MHTML (&amp;M)</translation>
    </message>
    <message>
        <source>Export as &amp;HTML</source>
        <translation>تصدير بتنسيق HTML (&amp;H)</translation>
    </message>
    <message>
        <source>Export as Mar&amp;kdown</source>
        <translation>تصدير بتنسيق Markdown (&amp;K)</translation>
    </message>
    <message>
        <source>Combined &amp;PDF</source>
        <translation>ملف PDF مجمّع (&amp;P)</translation>
    </message>
    <message>
        <source>Combined &amp;WARC</source>
        <translation>ملف WARC مجمّع (&amp;W)</translation>
    </message>
</context>
<context>
    <name>ItemHeaderView</name>
    <message>
        <source>Open in browser</source>
        <translation>فتح في المتصفح</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>نسخ الرابط</translation>
    </message>
    <message>
        <source>Link copied!</source>
        <translation>نُسخ الرابط!</translation>
    </message>
    <message>
        <source>Edit tags</source>
        <translation>تحرير الوسوم</translation>
    </message>
</context>
<context>
    <name>ItemInfoView</name>
    <message>
        <source>Removed at capture</source>
        <translation>أُزيلت عند الالتقاط</translation>
    </message>
    <message>
        <source>None on the page</source>
        <translation>لا شيء في الصفحة</translation>
    </message>
    <message>
        <source>%1 of %2 saved</source>
        <translation>حُفظ %1 من %2</translation>
    </message>
    <message>
        <source>Item Information</source>
        <translation>معلومات العنصر</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>تم</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>نظرة عامة</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>العنوان</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>الرابط</translation>
    </message>
    <message>
        <source>Copy URL</source>
        <translation>نسخ الرابط</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>النطاق</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>الحالة</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>مقروء</translation>
    </message>
    <message>
        <source>Unread</source>
        <translation>غير مقروء</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>الخط الزمني</translation>
    </message>
    <message>
        <source>Captured</source>
        <translation>تاريخ الالتقاط</translation>
    </message>
    <message>
        <source>Storage &amp; Technical</source>
        <translation>التخزين والتفاصيل التقنية</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>حجم الملف</translation>
    </message>
    <message>
        <source>UUID</source>
        <translation>UUID</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>الموقع</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>اللقطة</translation>
    </message>
    <message>
        <source>Self-extracting archive (compressed)</source>
        <translation>أرشيف ذاتي الاستخراج (مضغوط)</translation>
    </message>
    <message>
        <source>Plain HTML</source>
        <translation>صفحة HTML عادية</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>الصور</translation>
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
        <translation>الوسوم</translation>
    </message>
    <message>
        <source>Located In</source>
        <translation>يوجد في</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>الإحصاءات</translation>
    </message>
    <message>
        <source>Total Size</source>
        <translation>الحجم الإجمالي</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>الملفات</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 saved · %n could not be downloaded</source>
        <translation>
            <numerusform>حُفظ %1 من %2 · تعذّر تنزيل %n</numerusform>
            <numerusform>حُفظ %1 من %2 · تعذّر تنزيل %n</numerusform>
            <numerusform>حُفظ %1 من %2 · تعذّر تنزيل %n</numerusform>
            <numerusform>حُفظ %1 من %2 · تعذّر تنزيل %n</numerusform>
            <numerusform>حُفظ %1 من %2 · تعذّر تنزيل %n</numerusform>
            <numerusform>حُفظ %1 من %2 · تعذّر تنزيل %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ItemListModel</name>
    <message>
        <source>Start Page</source>
        <translation>صفحة البداية</translation>
    </message>
    <message numerus="yes">
        <source>%n Pages</source>
        <translation>
            <numerusform>%n صفحة</numerusform>
            <numerusform>%n صفحة</numerusform>
            <numerusform>%n صفحتان</numerusform>
            <numerusform>%n صفحات</numerusform>
            <numerusform>%n صفحة</numerusform>
            <numerusform>%n صفحة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Show More (%n remaining)</source>
        <translation>
            <numerusform>عرض المزيد (المتبقي: %n)</numerusform>
            <numerusform>عرض المزيد (المتبقي: %n)</numerusform>
            <numerusform>عرض المزيد (المتبقي: %n)</numerusform>
            <numerusform>عرض المزيد (المتبقي: %n)</numerusform>
            <numerusform>عرض المزيد (المتبقي: %n)</numerusform>
            <numerusform>عرض المزيد (المتبقي: %n)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ItemListView</name>
    <message>
        <source>Clear Tag Filter</source>
        <translation>مسح عامل تصفية الوسم</translation>
    </message>
    <message>
        <source>Remove Images?</source>
        <translation>إزالة الصور؟</translation>
    </message>
    <message>
        <source>Remove Images</source>
        <translation>إزالة الصور</translation>
    </message>
    <message>
        <source>Convert to Markdown Only?</source>
        <translation>التحويل إلى Markdown فقط؟</translation>
    </message>
    <message>
        <source>Date (&amp;Newest)</source>
        <translation>التاريخ (الأحدث) (&amp;N)</translation>
    </message>
    <message>
        <source>Date (&amp;Oldest)</source>
        <translation>التاريخ (الأقدم) (&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Title (A-Z)</source>
        <translation>العنوان (أ-ي) (&amp;T)</translation>
    </message>
    <message>
        <source>T&amp;itle (Z-A)</source>
        <translation>العنوان (ي-أ) (&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Domain (A-Z)</source>
        <translation>النطاق (أ-ي) (&amp;D)</translation>
    </message>
    <message>
        <source>Do&amp;main (Z-A)</source>
        <translation>النطاق (ي-أ) (&amp;M)</translation>
    </message>
    <message>
        <source>Size (&amp;Largest)</source>
        <translation>الحجم (الأكبر) (&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Size (Smallest)</source>
        <translation>الحجم (الأصغر) (&amp;S)</translation>
    </message>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>%n عنصر</numerusform>
            <numerusform>%n عنصر</numerusform>
            <numerusform>%n عنصران</numerusform>
            <numerusform>%n عناصر</numerusform>
            <numerusform>%n عنصرًا</numerusform>
            <numerusform>%n عنصر</numerusform>
        </translation>
    </message>
    <message>
        <source>Tag: %1</source>
        <translation>الوسم: %1</translation>
    </message>
    <message>
        <source>&amp;Group Crawls</source>
        <translation>تجميع عمليات الزحف (&amp;G)</translation>
    </message>
    <message>
        <source>Back to %1</source>
        <translation>العودة إلى %1</translation>
    </message>
    <message>
        <source>Convert &amp;&amp; Delete HTML</source>
        <translation>تحويل وحذف HTML</translation>
    </message>
    <message numerus="yes">
        <source>&amp;Delete Crawl (%n pages)</source>
        <translation>
            <numerusform>حذف الزحف (%n صفحة) (&amp;D)</numerusform>
            <numerusform>حذف الزحف (%n صفحة) (&amp;D)</numerusform>
            <numerusform>حذف الزحف (%n صفحتان) (&amp;D)</numerusform>
            <numerusform>حذف الزحف (%n صفحات) (&amp;D)</numerusform>
            <numerusform>حذف الزحف (%n صفحة) (&amp;D)</numerusform>
            <numerusform>حذف الزحف (%n صفحة) (&amp;D)</numerusform>
        </translation>
    </message>
    <message>
        <source>No results for “%1”.</source>
        <translation>لا توجد نتائج لـ ”%1“.</translation>
    </message>
    <message>
        <source>To look inside the saved pages too, turn on “Search page content” in the search options.</source>
        <translation>للبحث داخل الصفحات المحفوظة أيضًا، فعّل ”البحث في محتوى الصفحات“ في خيارات البحث.</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n items</source>
        <translation>
            <numerusform>%1 من %n عنصر</numerusform>
            <numerusform>%1 من عنصر واحد</numerusform>
            <numerusform>%1 من عنصرين</numerusform>
            <numerusform>%1 من %n عناصر</numerusform>
            <numerusform>%1 من %n عنصرًا</numerusform>
            <numerusform>%1 من %n عنصر</numerusform>
        </translation>
    </message>
    <message>
        <source>Converting to Markdown</source>
        <translation>جارٍ التحويل إلى Markdown</translation>
    </message>
    <message>
        <source>Saving Markdown Versions</source>
        <translation>جارٍ حفظ نسخ Markdown</translation>
    </message>
    <message>
        <source>Nothing saved yet. Press %1 to capture a page, open a pellorin: link, or use the browser extension&apos;s button.</source>
        <translation>لم يُحفظ شيء بعد. اضغط %1 لالتقاط صفحة، أو افتح رابط pellorin:، أو استخدم زر إضافة المتصفح.</translation>
    </message>
</context>
<context>
    <name>ItemMoveError</name>
    <message>
        <source>File system error: %1</source>
        <translation>خطأ في نظام الملفات: %1</translation>
    </message>
    <message>
        <source>Source file or directory not found</source>
        <translation>لم يُعثر على الملف أو المجلد المصدر</translation>
    </message>
    <message>
        <source>Library root directory not found</source>
        <translation>لم يُعثر على المجلد الجذر للمكتبة</translation>
    </message>
    <message>
        <source>Target location already contains an item with this name</source>
        <translation>يحتوي الموقع الهدف بالفعل على عنصر بهذا الاسم</translation>
    </message>
    <message>
        <source>Insufficient permissions to move files</source>
        <translation>لا توجد أذونات كافية لنقل الملفات</translation>
    </message>
</context>
<context>
    <name>ItemPostProcessing</name>
    <message>
        <source>Convert “%1” to Markdown and delete its saved HTML?</source>
        <translation>تحويل “%1” إلى Markdown وحذف HTML المحفوظ الخاص به؟</translation>
    </message>
    <message>
        <source>Only the article text and its images are kept.</source>
        <translation>يُحتفظ بنص المقالة وصورها فقط.</translation>
    </message>
    <message>
        <source>Some of these pages belong to a crawl: other pages of the crawl will no longer link to them offline, and images outside the article text are removed.</source>
        <translation>بعض هذه الصفحات ينتمي إلى زحف: لن ترتبط بها صفحات الزحف الأخرى دون اتصال، وتُزال الصور الواقعة خارج نص المقالة.</translation>
    </message>
    <message>
        <source>The saved HTML is moved to the library trash and can be restored with Undo.</source>
        <translation>يُنقل HTML المحفوظ إلى سلة مهملات المكتبة ويمكن استعادته بالتراجع.</translation>
    </message>
    <message>
        <source>This removes all images from the saved page and deletes the extracted image files. This action cannot be undone.</source>
        <translation>يزيل هذا كل الصور من الصفحة المحفوظة ويحذف ملفات الصور المستخرجة. لا يمكن التراجع عن هذا الإجراء.</translation>
    </message>
    <message>
        <source>Could not create the folder %1</source>
        <translation>تعذّر إنشاء المجلد %1</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>تعذّرت كتابة %1: %2</translation>
    </message>
    <message>
        <source>Not an item identifier: %1</source>
        <translation>ليس معرّف عنصر: %1</translation>
    </message>
    <message>
        <source>Could not create the trash folder %1</source>
        <translation>تعذّر إنشاء مجلد سلة المهملات %1</translation>
    </message>
    <message>
        <source>Could not move %1 to the trash</source>
        <translation>تعذّر نقل %1 إلى سلة المهملات</translation>
    </message>
    <message>
        <source>The trash folder %1 cannot be listed</source>
        <translation>يتعذّر سرد محتويات مجلد سلة المهملات %1</translation>
    </message>
    <message>
        <source>Could not move %1 back</source>
        <translation>تعذّرت إعادة %1 إلى مكانه</translation>
    </message>
    <message numerus="yes">
        <source>Convert %Ln items to Markdown and delete their saved HTML?</source>
        <translation>
            <numerusform>تحويل %Ln عنصر إلى Markdown وحذف HTML المحفوظ الخاص بها؟</numerusform>
            <numerusform>تحويل %Ln عنصر إلى Markdown وحذف HTML المحفوظ الخاص به؟</numerusform>
            <numerusform>تحويل %Ln عنصرين إلى Markdown وحذف HTML المحفوظ الخاص بهما؟</numerusform>
            <numerusform>تحويل %Ln عناصر إلى Markdown وحذف HTML المحفوظ الخاص بها؟</numerusform>
            <numerusform>تحويل %Ln عنصرًا إلى Markdown وحذف HTML المحفوظ الخاص بها؟</numerusform>
            <numerusform>تحويل %Ln عنصر إلى Markdown وحذف HTML المحفوظ الخاص بها؟</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Remove images from %Ln items? This removes all images from the saved pages and deletes the extracted image files. This action cannot be undone.</source>
        <translation>
            <numerusform>إزالة الصور من %Ln عنصر؟ يزيل هذا كل الصور من الصفحات المحفوظة ويحذف ملفات الصور المستخرجة. لا يمكن التراجع عن هذا الإجراء.</numerusform>
            <numerusform>إزالة الصور من %Ln عنصر؟ يزيل هذا كل الصور من الصفحة المحفوظة ويحذف ملفات الصور المستخرجة. لا يمكن التراجع عن هذا الإجراء.</numerusform>
            <numerusform>إزالة الصور من %Ln عنصرين؟ يزيل هذا كل الصور من الصفحتين المحفوظتين ويحذف ملفات الصور المستخرجة. لا يمكن التراجع عن هذا الإجراء.</numerusform>
            <numerusform>إزالة الصور من %Ln عناصر؟ يزيل هذا كل الصور من الصفحات المحفوظة ويحذف ملفات الصور المستخرجة. لا يمكن التراجع عن هذا الإجراء.</numerusform>
            <numerusform>إزالة الصور من %Ln عنصرًا؟ يزيل هذا كل الصور من الصفحات المحفوظة ويحذف ملفات الصور المستخرجة. لا يمكن التراجع عن هذا الإجراء.</numerusform>
            <numerusform>إزالة الصور من %Ln عنصر؟ يزيل هذا كل الصور من الصفحات المحفوظة ويحذف ملفات الصور المستخرجة. لا يمكن التراجع عن هذا الإجراء.</numerusform>
        </translation>
    </message>
    <message>
        <source>The library is being restored from a backup. Try again once the restore has finished.</source>
        <translation>تجري استعادة المكتبة من نسخة احتياطية. أعد المحاولة بعد انتهاء الاستعادة.</translation>
    </message>
    <message>
        <source>“%1” is no longer in the library: it was replaced from a backup.</source>
        <translation>لم يعد ”%1“ في المكتبة: استُبدلت المكتبة من نسخة احتياطية.</translation>
    </message>
</context>
<context>
    <name>ItemPostProcessingError</name>
    <message>
        <source>No saved content found for this item.</source>
        <translation>لم يُعثر على محتوى محفوظ لهذا العنصر.</translation>
    </message>
    <message>
        <source>The compressed snapshot could not be unpacked.</source>
        <translation>تعذّر فكّ اللقطة المضغوطة.</translation>
    </message>
</context>
<context>
    <name>ItemRenameSheet</name>
    <message>
        <source>Rename Item</source>
        <translation>إعادة تسمية العنصر</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>العنوان</translation>
    </message>
</context>
<context>
    <name>ItemRowDelegate</name>
    <message>
        <source>Show all pages of this crawl</source>
        <translation>إظهار كل صفحات هذا الزحف</translation>
    </message>
    <message numerus="yes">
        <source>%n Pages</source>
        <translation>
            <numerusform>%n صفحة</numerusform>
            <numerusform>%n صفحة</numerusform>
            <numerusform>%n صفحتان</numerusform>
            <numerusform>%n صفحات</numerusform>
            <numerusform>%n صفحة</numerusform>
            <numerusform>%n صفحة</numerusform>
        </translation>
    </message>
    <message>
        <source>Interrupted</source>
        <translation>مُقاطَع</translation>
    </message>
</context>
<context>
    <name>LibrarySidebar</name>
    <message>
        <source>Tags</source>
        <translation>الوسوم</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Show &apos;%1&apos;</source>
        <translation>إظهار &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Delete Folder</source>
        <translation>حذف المجلد</translation>
    </message>
    <message>
        <source>Delete Collection</source>
        <translation>حذف المجموعة</translation>
    </message>
    <message>
        <source>Action Failed</source>
        <translation>فشل الإجراء</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;?</source>
        <translation>حذف &quot;%1&quot;؟</translation>
    </message>
    <message>
        <source>The folder is empty.</source>
        <translation>المجلد فارغ.</translation>
    </message>
    <message>
        <source>What should happen to the items inside?</source>
        <translation>ماذا يحدث للعناصر الموجودة بداخله؟</translation>
    </message>
    <message>
        <source>Move Contents to Another Folder…</source>
        <translation>نقل المحتويات إلى مجلد آخر…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the collection &apos;%1&apos;? This action cannot be undone.</source>
        <translation>هل تريد بالتأكيد حذف المجموعة &apos;%1&apos;؟ لا يمكن التراجع عن هذا الإجراء.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>المكتبة</translation>
    </message>
    <message>
        <source>Collections</source>
        <translation>المجموعات</translation>
    </message>
    <message>
        <source>No collections yet</source>
        <translation>لا توجد مجموعات بعد</translation>
    </message>
    <message>
        <source>Create new folder</source>
        <translation>إنشاء مجلد جديد</translation>
    </message>
    <message>
        <source>Create new collection</source>
        <translation>إنشاء مجموعة جديدة</translation>
    </message>
    <message>
        <source>&amp;Hide &apos;%1&apos;</source>
        <translation>إخفاء &apos;%1&apos; (&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Show Hidden</source>
        <translation>إظهار المخفية (&amp;S)</translation>
    </message>
    <message>
        <source>Show &amp;All Hidden</source>
        <translation>إظهار كل المخفية (&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Create Sub-Folder</source>
        <translation>إنشاء مجلد فرعي (&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>إعادة التسمية (&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Delete Folder</source>
        <translation>حذف المجلد (&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Hide Crawl Folders</source>
        <translation>إخفاء مجلدات الزحف (&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Create Sub-Collection</source>
        <translation>إنشاء مجموعة فرعية (&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Edit Collection</source>
        <translation>تحرير المجموعة (&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Delete Collection</source>
        <translation>حذف المجموعة (&amp;D)</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n Items &amp;&amp; Folder</source>
        <translation>
            <numerusform>حذف %n عنصر والمجلد</numerusform>
            <numerusform>حذف %n عنصر والمجلد</numerusform>
            <numerusform>حذف %n عنصرين والمجلد</numerusform>
            <numerusform>حذف %n عناصر والمجلد</numerusform>
            <numerusform>حذف %n عنصرًا والمجلد</numerusform>
            <numerusform>حذف %n عنصر والمجلد</numerusform>
        </translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>الأرشيف</translation>
    </message>
</context>
<context>
    <name>LiveWebView</name>
    <message>
        <source>Loading live content...</source>
        <translation>جارٍ تحميل المحتوى المباشر...</translation>
    </message>
    <message>
        <source>Failed to Load Live Content</source>
        <translation>تعذّر تحميل المحتوى المباشر</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>رابط غير صالح</translation>
    </message>
    <message>
        <source>The request timed out.</source>
        <translation>انتهت مهلة الطلب.</translation>
    </message>
    <message>
        <source>the server answered with status %1</source>
        <translation>أجاب الخادم بالحالة %1</translation>
    </message>
    <message>
        <source>the server refused the connection</source>
        <translation>رفض الخادم الاتصال</translation>
    </message>
    <message>
        <source>the server&apos;s name could not be found</source>
        <translation>تعذّر العثور على اسم الخادم</translation>
    </message>
    <message>
        <source>the server did not answer in time</source>
        <translation>لم يُجب الخادم في الوقت المناسب</translation>
    </message>
    <message>
        <source>this computer is not connected to a network</source>
        <translation>هذا الحاسوب غير متصل بأي شبكة</translation>
    </message>
    <message>
        <source>the server answered with an error</source>
        <translation>أجاب الخادم بخطأ</translation>
    </message>
    <message>
        <source>the server&apos;s certificate is not valid</source>
        <translation>شهادة الخادم غير صالحة</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>الخطأ %1</translation>
    </message>
    <message>
        <source>The page at %1 could not be loaded: %2.</source>
        <translation>تعذّر تحميل الصفحة %1: %2.</translation>
    </message>
</context>
<context>
    <name>LoginBrowserView</name>
    <message>
        <source>Browser</source>
        <translation>المتصفح</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>تقدّم</translation>
    </message>
    <message>
        <source>Enter URL...</source>
        <translation>أدخل الرابط...</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>إعادة التحميل</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>تم</translation>
    </message>
    <message>
        <source>Capture Page</source>
        <translation>التقاط الصفحة</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Toolbar</source>
        <translation>شريط الأدوات</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>ترتيب</translation>
    </message>
    <message>
        <source>Toolbar Settings…</source>
        <translation>إعدادات شريط الأدوات…</translation>
    </message>
    <message>
        <source>Check for &amp;Updates…</source>
        <translation>التحقق من التحديثات (&amp;U)…</translation>
    </message>
    <message>
        <source>&amp;Settings…</source>
        <translation>الإعدادات (&amp;S)…</translation>
    </message>
    <message>
        <source>&amp;Quit Pellorin</source>
        <translation>إنهاء Pellorin (&amp;Q)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ملف (&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Close Window</source>
        <translation>إغلاق النافذة (&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>تصدير (&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>تحرير (&amp;E)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>عرض (&amp;V)</translation>
    </message>
    <message>
        <source>Show &amp;Toolbar</source>
        <translation>إظهار شريط الأدوات (&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>نافذة (&amp;W)</translation>
    </message>
    <message>
        <source>&amp;New Window</source>
        <translation>نافذة جديدة (&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Minimize</source>
        <translation>تصغير (&amp;M)</translation>
    </message>
    <message>
        <source>Crawl Website (save linked pages for offline)</source>
        <translation>الزحف إلى موقع ويب (حفظ الصفحات المرتبطة للقراءة دون اتصال)</translation>
    </message>
    <message>
        <source>&amp;About %1</source>
        <translation>حول %1 (&amp;A)</translation>
    </message>
</context>
<context>
    <name>MarkdownConversionError</name>
    <message>
        <source>No saved HTML content found to convert.</source>
        <translation>لم يُعثر على محتوى HTML محفوظ لتحويله.</translation>
    </message>
    <message>
        <source>Failed to convert HTML to Markdown: %1</source>
        <translation>فشل تحويل HTML إلى Markdown: %1</translation>
    </message>
    <message>
        <source>turndown.js could not be loaded from the program&apos;s files.</source>
        <translation>تعذّر تحميل turndown.js من ملفات البرنامج.</translation>
    </message>
</context>
<context>
    <name>MarkdownExportService</name>
    <message>
        <source>The Markdown text has no UTF-8 form.</source>
        <translation>ليس لنص Markdown صيغة UTF-8.</translation>
    </message>
</context>
<context>
    <name>MarkdownReaderView</name>
    <message>
        <source>Loading Markdown...</source>
        <translation>جارٍ تحميل Markdown...</translation>
    </message>
    <message>
        <source>Failed to Load</source>
        <translation>فشل التحميل</translation>
    </message>
    <message>
        <source>Could not find saved content directory</source>
        <translation>تعذّر العثور على مجلد المحتوى المحفوظ</translation>
    </message>
    <message>
        <source>No saved Markdown content found</source>
        <translation>لم يُعثر على محتوى Markdown محفوظ</translation>
    </message>
</context>
<context>
    <name>MirrorMaintainer</name>
    <message>
        <source>Restoring %1 of %2…</source>
        <translation>جارٍ استعادة %1 من %2…</translation>
    </message>
    <message>
        <source>Backing up item %1 of %2…</source>
        <translation>جارٍ النسخ الاحتياطي للعنصر %1 من %2…</translation>
    </message>
</context>
<context>
    <name>NameEntrySheet</name>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
</context>
<context>
    <name>NewSubfolderSheet</name>
    <message>
        <source>New Subfolder</source>
        <translation>مجلد فرعي جديد</translation>
    </message>
    <message>
        <source>Folder name</source>
        <translation>اسم المجلد</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>إنشاء</translation>
    </message>
    <message>
        <source>Create New Subfolder in &apos;%1&apos;</source>
        <translation>إنشاء مجلد فرعي جديد في &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>ObjectStoreError</name>
    <message>
        <source>The store cannot be opened</source>
        <translation>يتعذّر فتح المخزن</translation>
    </message>
    <message>
        <source>The store file is not a readable database</source>
        <translation>ملف المخزن ليس قاعدة بيانات قابلة للقراءة</translation>
    </message>
    <message>
        <source>The store file does not match the expected schema</source>
        <translation>ملف المخزن لا يطابق البنية المتوقعة</translation>
    </message>
    <message>
        <source>The store was written by a newer version of Pellorin</source>
        <translation>كُتب المخزن بواسطة إصدار أحدث من Pellorin</translation>
    </message>
    <message>
        <source>Fetching from the store failed</source>
        <translation>فشل الجلب من المخزن</translation>
    </message>
    <message>
        <source>Saving to the store failed</source>
        <translation>فشل الحفظ في المخزن</translation>
    </message>
    <message>
        <source>Invalid store request</source>
        <translation>طلب مخزن غير صالح</translation>
    </message>
    <message>
        <source>Store context used on the wrong thread</source>
        <translation>استُخدم سياق المخزن على سلسلة التنفيذ الخاطئة</translation>
    </message>
</context>
<context>
    <name>OnboardingView</name>
    <message>
        <source>Welcome to Pellorin</source>
        <translation>مرحبًا بك في Pellorin</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>تخطي</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>التالي</translation>
    </message>
    <message>
        <source>Get Started</source>
        <translation>البدء</translation>
    </message>
    <message>
        <source>Archive web pages for offline reading with powerful search and organization features.</source>
        <translation>أرشِف صفحات الويب لقراءتها دون اتصال مع ميزات قوية للبحث والتنظيم.</translation>
    </message>
    <message>
        <source>Offline First</source>
        <translation>دون اتصال أولًا</translation>
    </message>
    <message>
        <source>Read archived pages without internet</source>
        <translation>اقرأ الصفحات المؤرشفة دون إنترنت</translation>
    </message>
    <message>
        <source>Website Crawler</source>
        <translation>زاحف المواقع</translation>
    </message>
    <message>
        <source>Archive entire websites automatically</source>
        <translation>أرشِف مواقع كاملة تلقائيًا</translation>
    </message>
    <message>
        <source>Full-Text Search</source>
        <translation>البحث في النص الكامل</translation>
    </message>
    <message>
        <source>Find content across all your archives</source>
        <translation>اعثر على المحتوى في كل أرشيفاتك</translation>
    </message>
    <message>
        <source>Reader</source>
        <translation>القارئ</translation>
    </message>
    <message>
        <source>Distraction-free reading for archived pages</source>
        <translation>قراءة الصفحات المؤرشفة دون مشتتات</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>التصدير</translation>
    </message>
    <message>
        <source>Export as PDF, WARC, WebArchive or HTML from File → Export</source>
        <translation>صدّر بتنسيق PDF أو WARC أو WebArchive أو HTML من ملف ← تصدير</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>المزامنة</translation>
    </message>
    <message>
        <source>Keep your library in sync across your devices</source>
        <translation>أبقِ مكتبتك متزامنة بين أجهزتك</translation>
    </message>
    <message>
        <source>Choose Library Location</source>
        <translation>اختيار موقع المكتبة</translation>
    </message>
    <message>
        <source>Select where to store your archived websites. This folder will contain all your archives and be accessible from other apps.</source>
        <translation>اختر مكان تخزين مواقعك المؤرشفة. سيحتوي هذا المجلد على كل أرشيفاتك ويمكن الوصول إليه من التطبيقات الأخرى.</translation>
    </message>
    <message>
        <source>Choose Custom Location</source>
        <translation>اختيار موقع مخصص</translation>
    </message>
    <message>
        <source>Use Default Location</source>
        <translation>استخدام الموقع الافتراضي</translation>
    </message>
    <message>
        <source>You can change this later in Settings → Storage.</source>
        <translation>يمكنك تغيير ذلك لاحقًا من الإعدادات ← التخزين.</translation>
    </message>
    <message>
        <source>Sync &amp; Backup</source>
        <translation>المزامنة والنسخ الاحتياطي</translation>
    </message>
    <message>
        <source>Pellorin can keep your library in sync across your computers via a sync folder.</source>
        <translation>يمكن لـ Pellorin إبقاء مكتبتك متزامنة بين حواسيبك عبر مجلد مزامنة.</translation>
    </message>
    <message>
        <source>Enable Extensions</source>
        <translation>تفعيل الامتدادات</translation>
    </message>
    <message>
        <source>Enable the Pellorin extension in your browser to save pages with one click.</source>
        <translation>فعّل امتداد Pellorin في متصفحك لحفظ الصفحات بنقرة واحدة.</translation>
    </message>
    <message>
        <source>Browser Extension</source>
        <translation>امتداد المتصفح</translation>
    </message>
    <message>
        <source>One-click archiving from your browser&apos;s toolbar</source>
        <translation>الأرشفة بنقرة واحدة من شريط أدوات متصفحك</translation>
    </message>
    <message>
        <source>Open Browser Extension Settings</source>
        <translation>فتح إعدادات امتداد المتصفح</translation>
    </message>
    <message>
        <source>Selected Location:</source>
        <translation>الموقع المحدد:</translation>
    </message>
    <message>
        <source>Default location:</source>
        <translation>الموقع الافتراضي:</translation>
    </message>
    <message>
        <source>Synced by %1: archives leave this computer and the database may get corrupted.</source>
        <translation>متزامن بواسطة %1: تغادر الأرشيفات هذا الحاسوب وقد تتلف قاعدة البيانات.</translation>
    </message>
    <message>
        <source>The extension&apos;s folder could not be opened. Load the folder extension/browser of Pellorin&apos;s sources in your browser&apos;s extensions page.</source>
        <translation>تعذّر فتح مجلد الإضافة. حمّل المجلد extension/browser من مصادر Pellorin في صفحة الإضافات في متصفحك.</translation>
    </message>
    <message>
        <source>Open Sync Settings</source>
        <translation>فتح إعدادات المزامنة</translation>
    </message>
    <message>
        <source>The extension&apos;s folder “%1” is open in your file manager. In Chromium or Chrome, open chrome://extensions, turn on Developer mode and choose Load unpacked with this folder; in Firefox, open about:debugging and load its manifest.json.</source>
        <translation>مجلد الإضافة «%1» مفتوح في مدير الملفات. في Chromium أو Chrome افتح chrome://extensions وفعّل وضع المطوّر واختر «تحميل إضافة غير مضغوطة» بهذا المجلد؛ وفي Firefox افتح about:debugging وحمّل ملف manifest.json الخاص به.</translation>
    </message>
</context>
<context>
    <name>OpenLoginBrowserRow</name>
    <message>
        <source>Open Browser</source>
        <translation>فتح المتصفح</translation>
    </message>
    <message>
        <source>Open a browser to log in and save cookies - useful for sites that require a login or show cookie banners</source>
        <translation>افتح متصفحًا لتسجيل الدخول وحفظ ملفات تعريف الارتباط - مفيد للمواقع التي تتطلب تسجيل الدخول أو تعرض لافتات ملفات تعريف الارتباط</translation>
    </message>
    <message>
        <source>Log into the site first so its cookies are available when &quot;Use saved cookies&quot; is enabled.</source>
        <translation>سجّل الدخول إلى الموقع أولًا لتتوفر ملفات تعريف الارتباط الخاصة به عند تفعيل &quot;ملفات الارتباط المحفوظة&quot;.</translation>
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
        <translation>انقر لتحرير الوسوم</translation>
    </message>
</context>
<context>
    <name>PDFExportError</name>
    <message>
        <source>Check that the saved HTML content is valid and not corrupted.</source>
        <translation>تحقق من أن محتوى HTML المحفوظ صالح وغير تالف.</translation>
    </message>
    <message>
        <source>Try recapturing the item with HTML format enabled.</source>
        <translation>حاول إعادة التقاط العنصر مع تفعيل تنسيق HTML.</translation>
    </message>
    <message>
        <source>Go to Settings &gt; Storage and verify your library location.</source>
        <translation>انتقل إلى الإعدادات &gt; التخزين وتحقق من موقع مكتبتك.</translation>
    </message>
    <message>
        <source>Wait a moment and try again.</source>
        <translation>انتظر قليلًا ثم حاول مرة أخرى.</translation>
    </message>
</context>
<context>
    <name>PageStatusIndicator</name>
    <message>
        <source>Viewing live web page - not saved</source>
        <translation>عرض صفحة ويب مباشرة - غير محفوظة</translation>
    </message>
    <message>
        <source>Already archived: %1</source>
        <translation>مؤرشف بالفعل: %1</translation>
    </message>
    <message>
        <source>Saved as a static snapshot - click to fix rendering issues</source>
        <translation>محفوظ كلقطة ثابتة - انقر لإصلاح مشكلات العرض</translation>
    </message>
    <message>
        <source>Viewing the saved copy</source>
        <translation>عرض النسخة المحفوظة</translation>
    </message>
    <message>
        <source>Couldn&apos;t Save Page into Crawl</source>
        <translation>تعذّر حفظ الصفحة في الزحف</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>This page was saved as a static snapshot in crawl &quot;%1&quot;.</source>
        <translation>حُفظت هذه الصفحة كلقطة ثابتة في الزحف &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>This page was saved with the browser engine in crawl &quot;%1&quot;.</source>
        <translation>حُفظت هذه الصفحة بمحرك المتصفح في الزحف &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>If the page looks broken or elements are missing, reload it with the browser engine for better compatibility.</source>
        <translation>إذا بدت الصفحة معطوبة أو كانت بعض العناصر مفقودة، فأعد تحميلها بمحرك المتصفح لتوافق أفضل.</translation>
    </message>
    <message>
        <source>Reload as Browser Version</source>
        <translation>إعادة التحميل كنسخة المتصفح</translation>
    </message>
    <message>
        <source>&amp;Save Page…</source>
        <translation>حفظ الصفحة (&amp;S)…</translation>
    </message>
    <message>
        <source>Save into &amp;Crawl &quot;%1&quot;</source>
        <translation>الحفظ في الزحف &quot;%1&quot; (&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Return to Saved Copy</source>
        <translation>العودة إلى النسخة المحفوظة (&amp;R)</translation>
    </message>
    <message>
        <source>The live page could not be loaded</source>
        <translation>تعذّر تحميل الصفحة المباشرة</translation>
    </message>
</context>
<context>
    <name>PellorinApp</name>
    <message>
        <source>© %1 The Pellorin developers. Free software under the GNU AGPL, version 3 or later.</source>
        <translation>© %1 مطورو Pellorin. برنامج حر بموجب رخصة GNU AGPL، الإصدار 3 أو أحدث.</translation>
    </message>
    <message>
        <source>Saves web pages and whole websites into your own offline library.</source>
        <translation>يحفظ صفحات الويب والمواقع الكاملة في مكتبتك الخاصة دون اتصال.</translation>
    </message>
    <message>
        <source>About Pellorin</source>
        <translation>حول Pellorin</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>الإصدار %1</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>التحقق من التحديثات…</translation>
    </message>
    <message>
        <source>Pellorin is updated by your distribution&apos;s package manager.

To get a newer version, update the system&apos;s packages with its software updater (for example &quot;sudo apt update &amp;&amp; sudo apt upgrade&quot;).</source>
        <translation>يُحدَّث Pellorin بواسطة مدير الحزم في توزيعتك.

للحصول على إصدار أحدث، حدّث حزم النظام باستخدام أداة تحديث البرامج (مثلًا &quot;sudo apt update &amp;&amp; sudo apt upgrade&quot;).</translation>
    </message>
    <message>
        <source>Library Restore</source>
        <translation>استعادة المكتبة</translation>
    </message>
    <message>
        <source>Capture a Local Address?</source>
        <translation>التقاط عنوان محلي؟</translation>
    </message>
    <message>
        <source>A link from another program asks Pellorin to capture %1. This address is on this computer or your local network, where a page can reach devices and services that are not on the internet.

Capture this page?</source>
        <translation>يطلب رابط من برنامج آخر من Pellorin التقاط %1. هذا العنوان موجود على هذا الحاسوب أو على شبكتك المحلية، حيث يمكن لصفحة أن تصل إلى أجهزة وخدمات ليست على الإنترنت.

هل تريد التقاط هذه الصفحة؟</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>التقاط</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>PellorinCommands</name>
    <message>
        <source>Restart Required</source>
        <translation>يلزم إعادة التشغيل</translation>
    </message>
    <message>
        <source>The app needs to restart to fully apply the language change.</source>
        <translation>يجب إعادة تشغيل التطبيق لتطبيق تغيير اللغة بالكامل.</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>إعادة التشغيل الآن</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Export Whole &amp;Crawl</source>
        <translation>تصدير الزحف كاملًا (&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Item</source>
        <translation>عنصر (&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>إعادة التسمية (&amp;R)</translation>
    </message>
    <message>
        <source>Edit &amp;Tags</source>
        <translation>تحرير الوسوم (&amp;T)</translation>
    </message>
    <message>
        <source>Toggle &amp;Favorite</source>
        <translation>تبديل المفضلة (&amp;F)</translation>
    </message>
    <message>
        <source>Toggle R&amp;ead Status</source>
        <translation>تبديل حالة القراءة (&amp;E)</translation>
    </message>
    <message>
        <source>Remove &amp;Images</source>
        <translation>إزالة الصور (&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Save Markdown Version</source>
        <translation>حفظ نسخة Markdown (&amp;S)</translation>
    </message>
    <message>
        <source>Con&amp;vert to Markdown Only</source>
        <translation>التحويل إلى Markdown فقط (&amp;V)</translation>
    </message>
    <message>
        <source>E&amp;xport</source>
        <translation>تصدير (&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>حذف (&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Capture</source>
        <translation>التقاط (&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Quick Capture</source>
        <translation>الالتقاط السريع (&amp;Q)</translation>
    </message>
    <message>
        <source>C&amp;ompact Quick Capture</source>
        <translation>الالتقاط السريع المصغّر (&amp;O)</translation>
    </message>
    <message>
        <source>Quick &amp;Paste URL</source>
        <translation>اللصق السريع للرابط (&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Crawler</source>
        <translation>الزاحف (&amp;C)</translation>
    </message>
    <message>
        <source>C&amp;ollection</source>
        <translation>المجموعة (&amp;O)</translation>
    </message>
    <message>
        <source>New &amp;Folder</source>
        <translation>مجلد جديد (&amp;F)</translation>
    </message>
    <message>
        <source>New &amp;Collection</source>
        <translation>مجموعة جديدة (&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Expand All</source>
        <translation>توسيع الكل (&amp;E)</translation>
    </message>
    <message>
        <source>Co&amp;llapse All</source>
        <translation>طي الكل (&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Graph View</source>
        <translation>عرض المخطط (&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>تعليمات (&amp;H)</translation>
    </message>
    <message>
        <source>Change &amp;Language</source>
        <translation>تغيير اللغة (&amp;L)</translation>
    </message>
    <message>
        <source>Send &amp;Feedback…</source>
        <translation>إرسال ملاحظات (&amp;F)…</translation>
    </message>
</context>
<context>
    <name>PreviewPreparation</name>
    <message>
        <source>The page file is not UTF-8 text: %1</source>
        <translation>ملف الصفحة ليس نصًا بترميز UTF-8: %1</translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Folder Name</source>
        <translation>اسم المجلد</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>خطأ: %1</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Pellorin is already running</source>
        <translation>يعمل Pellorin بالفعل</translation>
    </message>
    <message>
        <source>Two instances working on the same library can corrupt data and crash. Please quit one of them.</source>
        <translation>قد تؤدي نسختان تعملان على المكتبة نفسها إلى إتلاف البيانات وتعطّل البرنامج. يُرجى إنهاء إحداهما.</translation>
    </message>
    <message>
        <source>Quit This Instance</source>
        <translation>إنهاء هذه النسخة</translation>
    </message>
    <message>
        <source>Continue Anyway</source>
        <translation>المتابعة على أي حال</translation>
    </message>
    <message>
        <source>Export Combined PDF</source>
        <translation>تصدير PDF مجمّع</translation>
    </message>
    <message>
        <source>Export Anyway</source>
        <translation>التصدير على أي حال</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Export Combined WARC</source>
        <translation>تصدير WARC مجمّع</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>فشل التصدير</translation>
    </message>
    <message>
        <source>Action Failed</source>
        <translation>فشل الإجراء</translation>
    </message>
    <message>
        <source>Add Page to Crawl</source>
        <translation>إضافة صفحة إلى الزحف</translation>
    </message>
    <message>
        <source>Address of the page to add:</source>
        <translation>عنوان الصفحة المراد إضافتها:</translation>
    </message>
    <message>
        <source>&amp;Capture Again in Browser</source>
        <translation>إعادة الالتقاط في المتصفح (&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Add Page to Crawl…</source>
        <translation>إضافة صفحة إلى الزحف (&amp;A)…</translation>
    </message>
    <message>
        <source>Library Not Found</source>
        <translation>تعذّر العثور على المكتبة</translation>
    </message>
    <message>
        <source>The library folder “%1” cannot be found.</source>
        <translation>تعذّر العثور على مجلد المكتبة ”%1“.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>إعادة المحاولة</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>اختيار…</translation>
    </message>
    <message>
        <source>Use Default</source>
        <translation>استخدام الافتراضية</translation>
    </message>
    <message>
        <source>Choose Library Location</source>
        <translation>اختيار موقع المكتبة</translation>
    </message>
    <message>
        <source>Library Cannot Be Written</source>
        <translation>تتعذّر الكتابة في المكتبة</translation>
    </message>
    <message>
        <source>The library folder “%1” cannot be written to: %2.</source>
        <translation>تتعذّر الكتابة في مجلد المكتبة ”%1“: %2.</translation>
    </message>
    <message>
        <source>If its drive was mounted read-only, make it writable and choose Retry.</source>
        <translation>إن كان قرصه موصولًا للقراءة فقط، فاجعله قابلًا للكتابة واختر ”إعادة المحاولة“.</translation>
    </message>
    <message>
        <source>The library folder “%1” holds no library: the drive or share it is on may not be mounted.</source>
        <translation>لا يحوي مجلد المكتبة ”%1“ أي مكتبة: ربما لم يُوصَل القرص أو المشاركة التي يقع عليها.</translation>
    </message>
    <message>
        <source>Mount it and choose Retry.</source>
        <translation>صِله واختر ”إعادة المحاولة“.</translation>
    </message>
    <message>
        <source>If it is on a drive or network share, connect it and choose Retry.</source>
        <translation>إن كان على قرص أو مشاركة شبكة، فاوصله واختر ”إعادة المحاولة“.</translation>
    </message>
    <message>
        <source>Choose… opens another folder as the library; Quit ends Pellorin.</source>
        <translation>يفتح ”اختيار…“ مجلدًا آخر مكتبةً؛ ويُنهي ”إنهاء“ Pellorin.</translation>
    </message>
    <message>
        <source>Use Default opens the default library for this launch only; you will be asked again next time.</source>
        <translation>يفتح ”استخدام الافتراضية“ المكتبة الافتراضية لهذا التشغيل فقط؛ وستُسأل مرة أخرى في المرة القادمة.</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>إنهاء</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
</context>
<context>
    <name>QuickCaptureCoreView</name>
    <message>
        <source>Quick Capture</source>
        <translation>الالتقاط السريع</translation>
    </message>
    <message>
        <source>Enter URL...</source>
        <translation>أدخل الرابط...</translation>
    </message>
    <message>
        <source>Paste from clipboard</source>
        <translation>لصق من الحافظة</translation>
    </message>
    <message>
        <source>Please enter a valid URL</source>
        <translation>يُرجى إدخال رابط صالح</translation>
    </message>
    <message>
        <source>Custom title (optional)</source>
        <translation>عنوان مخصص (اختياري)</translation>
    </message>
    <message>
        <source>Tags (comma-separated)</source>
        <translation>الوسوم (مفصولة بفواصل)</translation>
    </message>
    <message>
        <source>Collections</source>
        <translation>المجموعات</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>اختيار</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>خيارات</translation>
    </message>
    <message>
        <source>Handle Cookie Consent</source>
        <translation>التعامل مع موافقة ملفات تعريف الارتباط</translation>
    </message>
    <message>
        <source>Allow Duplicate URLs</source>
        <translation>السماح بالروابط المكررة</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>التقاط</translation>
    </message>
    <message>
        <source>Collections: %1</source>
        <translation>المجموعات: %1</translation>
    </message>
    <message>
        <source>Smart Collections: %1</source>
        <translation>المجموعات الذكية: %1</translation>
    </message>
    <message>
        <source>Duplicate URL Found</source>
        <translation>عُثر على رابط مكرر</translation>
    </message>
    <message>
        <source>This URL was already captured as &apos;%1&apos;. Would you like to capture it again?</source>
        <translation>سبق التقاط هذا الرابط باسم &apos;%1&apos;. هل تريد التقاطه مرة أخرى؟</translation>
    </message>
    <message>
        <source>This URL has already been captured. Would you like to capture it again?</source>
        <translation>سبق التقاط هذا الرابط. هل تريد التقاطه مرة أخرى؟</translation>
    </message>
    <message>
        <source>Capture Anyway</source>
        <translation>الالتقاط على أي حال</translation>
    </message>
    <message>
        <source>View Existing</source>
        <translation>عرض الموجود</translation>
    </message>
</context>
<context>
    <name>QuickCaptureError</name>
    <message>
        <source>The page has no address to capture.</source>
        <translation>ليس للصفحة عنوان يمكن التقاطه.</translation>
    </message>
</context>
<context>
    <name>QuickCaptureForm</name>
    <message>
        <source>URL</source>
        <translation>الرابط</translation>
    </message>
    <message>
        <source>Enter website URL</source>
        <translation>أدخل رابط الموقع</translation>
    </message>
    <message>
        <source>Paste from Clipboard</source>
        <translation>لصق من الحافظة</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>رابط غير صالح</translation>
    </message>
    <message>
        <source>Use saved cookies</source>
        <translation>ملفات الارتباط المحفوظة</translation>
    </message>
    <message>
        <source>Use cookies saved from the in-app browser - helpful for dismissing cookie banners or accessing login-required pages</source>
        <translation>استخدام ملفات تعريف الارتباط المحفوظة من متصفح التطبيق - مفيد لتجاوز لافتات ملفات تعريف الارتباط أو الوصول إلى صفحات تتطلب تسجيل الدخول</translation>
    </message>
    <message>
        <source>Save JavaScript</source>
        <translation>حفظ JavaScript</translation>
    </message>
    <message>
        <source>Keep the page&apos;s scripts in the archive. Larger file; features that need the original server won&apos;t work offline. The saved page displays without scripts unless enabled per item.</source>
        <translation>الاحتفاظ بسكربتات الصفحة في الأرشيف. ملف أكبر؛ ولن تعمل دون اتصال الميزات التي تحتاج إلى الخادم الأصلي. تُعرض الصفحة المحفوظة دون سكربتات ما لم تُفعَّل لكل عنصر.</translation>
    </message>
    <message>
        <source>Open all Reddit comments</source>
        <translation>فتح كل تعليقات Reddit</translation>
    </message>
    <message>
        <source>Load all collapsed comment threads before saving</source>
        <translation>تحميل كل سلاسل التعليقات المطوية قبل الحفظ</translation>
    </message>
    <message>
        <source>Expands all collapsed comments and loads every &quot;more replies&quot; thread before saving, so the full discussion is archived. Capturing takes longer.</source>
        <translation>يوسّع كل التعليقات المطوية ويحمّل كل سلسلة &quot;more replies&quot; قبل الحفظ، لتُؤرشف المناقشة كاملةً. يستغرق الالتقاط وقتًا أطول.</translation>
    </message>
    <message>
        <source>Remove images</source>
        <translation>إزالة الصور</translation>
    </message>
    <message>
        <source>Don&apos;t inline images into the saved page. Smaller file size. Use the slider to keep small images and only remove images above a size limit.</source>
        <translation>عدم تضمين الصور في الصفحة المحفوظة. حجم ملف أصغر. استخدم شريط التمرير للإبقاء على الصور الصغيرة وإزالة الصور الأكبر من حد الحجم فقط.</translation>
    </message>
    <message>
        <source>Save as Markdown only</source>
        <translation>الحفظ بتنسيق Markdown فقط</translation>
    </message>
    <message>
        <source>Convert the page to Markdown and store only the Markdown version, without the saved HTML page. Combinable with &quot;Remove images&quot;.</source>
        <translation>تحويل الصفحة إلى Markdown وتخزين نسخة Markdown فقط، دون صفحة HTML المحفوظة. يمكن دمجه مع &quot;إزالة الصور&quot;.</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>الوجهة</translation>
    </message>
    <message>
        <source>Custom Title</source>
        <translation>عنوان مخصص</translation>
    </message>
    <message>
        <source>Leave empty to use page title</source>
        <translation>اتركه فارغًا لاستخدام عنوان الصفحة</translation>
    </message>
    <message>
        <source>Separate with commas</source>
        <translation>افصل بينها بفواصل</translation>
    </message>
    <message>
        <source>URL length: %1/%2 characters</source>
        <translation>طول الرابط: %1/%2 حرف</translation>
    </message>
    <message>
        <source>Paste URL from clipboard (%1)</source>
        <translation>لصق الرابط من الحافظة (%1)</translation>
    </message>
</context>
<context>
    <name>QuickCaptureView</name>
    <message>
        <source>Quick Capture</source>
        <translation>الالتقاط السريع</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>التقاط</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>إعادة المحاولة</translation>
    </message>
    <message>
        <source>Duplicate URL</source>
        <translation>رابط مكرر</translation>
    </message>
    <message>
        <source>This URL has already been saved. Do you want to save it again as a duplicate?</source>
        <translation>سبق حفظ هذا الرابط. هل تريد حفظه مرة أخرى كنسخة مكررة؟</translation>
    </message>
    <message>
        <source>This URL has already been saved as &quot;%1&quot;. Do you want to save it again as a duplicate?</source>
        <translation>سبق حفظ هذا الرابط باسم &quot;%1&quot;. هل تريد حفظه مرة أخرى كنسخة مكررة؟</translation>
    </message>
    <message>
        <source>Save Duplicate</source>
        <translation>حفظ نسخة مكررة</translation>
    </message>
    <message>
        <source>Don&apos;t ask me again</source>
        <translation>عدم السؤال مرة أخرى</translation>
    </message>
    <message>
        <source>Capture Failed</source>
        <translation>فشل الالتقاط</translation>
    </message>
</context>
<context>
    <name>QuickURLBadge</name>
    <message>
        <source>Quick URL</source>
        <translation>رابط سريع</translation>
    </message>
</context>
<context>
    <name>ReaderDecompressionError</name>
    <message>
        <source>Timed out while expanding compressed archive HTML</source>
        <translation>انتهت المهلة أثناء فكّ ضغط HTML للأرشيف المضغوط</translation>
    </message>
    <message>
        <source>Invalid response while expanding compressed archive HTML</source>
        <translation>استجابة غير صالحة أثناء فكّ ضغط HTML للأرشيف المضغوط</translation>
    </message>
    <message>
        <source>This compressed page can only be expanded by its own scripts, which are not allowed on this device</source>
        <translation>لا يمكن فك هذه الصفحة المضغوطة إلا بواسطة نصوصها البرمجية الخاصة، وهي غير مسموح بها على هذا الجهاز</translation>
    </message>
</context>
<context>
    <name>ReaderExtractionError</name>
    <message>
        <source>This page doesn&apos;t contain an article that can be shown in Reader mode. Complex or app-like pages often can&apos;t be simplified.</source>
        <translation>لا تحتوي هذه الصفحة على مقالة يمكن عرضها في القارئ. غالبًا لا يمكن تبسيط الصفحات المعقدة أو الشبيهة بالتطبيقات.</translation>
    </message>
    <message>
        <source>Building the reader view took too long. Open the saved page instead.</source>
        <translation>استغرق إنشاء عرض القارئ وقتًا طويلًا. افتح الصفحة المحفوظة بدلًا من ذلك.</translation>
    </message>
    <message>
        <source>Reader script missing from bundle: %1.js</source>
        <translation>سكربت القارئ مفقود من الحزمة: %1.js</translation>
    </message>
    <message>
        <source>Reader extraction navigation failed: %1</source>
        <translation>فشل التنقل لاستخراج القارئ: %1</translation>
    </message>
    <message>
        <source>Reader extraction result could not be decoded: %1</source>
        <translation>تعذّر فك ترميز نتيجة استخراج القارئ: %1</translation>
    </message>
    <message>
        <source>Reader extraction script failed: %1</source>
        <translation>فشل سكربت استخراج القارئ: %1</translation>
    </message>
    <message>
        <source>The reader extraction was cancelled</source>
        <translation>أُلغي استخراج القارئ</translation>
    </message>
</context>
<context>
    <name>ReaderTypographyControls</name>
    <message>
        <source>Font</source>
        <translation>الخط</translation>
    </message>
    <message>
        <source>System</source>
        <translation>النظام</translation>
    </message>
    <message>
        <source>Serif</source>
        <translation>مذيَّل</translation>
    </message>
    <message>
        <source>Rounded</source>
        <translation>مستدير</translation>
    </message>
    <message>
        <source>Text Size</source>
        <translation>حجم النص</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>العرض</translation>
    </message>
    <message>
        <source>Narrow</source>
        <translation>ضيق</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>عادي</translation>
    </message>
    <message>
        <source>Wide</source>
        <translation>عريض</translation>
    </message>
    <message>
        <source>Line Spacing</source>
        <translation>تباعد الأسطر</translation>
    </message>
    <message>
        <source>Compact</source>
        <translation>متقارب</translation>
    </message>
    <message>
        <source>Relaxed</source>
        <translation>متباعد</translation>
    </message>
</context>
<context>
    <name>ReaderTypographyToolbarButton</name>
    <message>
        <source>Reader typography</source>
        <translation>تنسيق نص القارئ</translation>
    </message>
</context>
<context>
    <name>ReaderUnavailableView</name>
    <message>
        <source>Reader Mode Unavailable</source>
        <translation>القارئ غير متاح</translation>
    </message>
    <message>
        <source>Show Saved Page</source>
        <translation>إظهار الصفحة المحفوظة</translation>
    </message>
</context>
<context>
    <name>RelativeDateText</name>
    <message>
        <source>now</source>
        <translation>الآن</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes ago</source>
        <translation>
            <numerusform>منذ %n دقيقة</numerusform>
            <numerusform>منذ %n دقيقة</numerusform>
            <numerusform>منذ %n دقيقتين</numerusform>
            <numerusform>منذ %n دقائق</numerusform>
            <numerusform>منذ %n دقيقة</numerusform>
            <numerusform>منذ %n دقيقة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n minutes</source>
        <translation>
            <numerusform>خلال %n دقيقة</numerusform>
            <numerusform>خلال %n دقيقة</numerusform>
            <numerusform>خلال %n دقيقتين</numerusform>
            <numerusform>خلال %n دقائق</numerusform>
            <numerusform>خلال %n دقيقة</numerusform>
            <numerusform>خلال %n دقيقة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours ago</source>
        <translation>
            <numerusform>منذ %n ساعة</numerusform>
            <numerusform>منذ %n ساعة</numerusform>
            <numerusform>منذ %n ساعتين</numerusform>
            <numerusform>منذ %n ساعات</numerusform>
            <numerusform>منذ %n ساعة</numerusform>
            <numerusform>منذ %n ساعة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n hours</source>
        <translation>
            <numerusform>خلال %n ساعة</numerusform>
            <numerusform>خلال %n ساعة</numerusform>
            <numerusform>خلال %n ساعتين</numerusform>
            <numerusform>خلال %n ساعات</numerusform>
            <numerusform>خلال %n ساعة</numerusform>
            <numerusform>خلال %n ساعة</numerusform>
        </translation>
    </message>
    <message>
        <source>yesterday</source>
        <translation>أمس</translation>
    </message>
    <message>
        <source>tomorrow</source>
        <translation>غدًا</translation>
    </message>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>منذ %n يوم</numerusform>
            <numerusform>منذ %n يوم</numerusform>
            <numerusform>منذ %n يومين</numerusform>
            <numerusform>منذ %n أيام</numerusform>
            <numerusform>منذ %n يومًا</numerusform>
            <numerusform>منذ %n يوم</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n days</source>
        <translation>
            <numerusform>خلال %n يوم</numerusform>
            <numerusform>خلال %n يوم</numerusform>
            <numerusform>خلال %n يومين</numerusform>
            <numerusform>خلال %n أيام</numerusform>
            <numerusform>خلال %n يومًا</numerusform>
            <numerusform>خلال %n يوم</numerusform>
        </translation>
    </message>
    <message>
        <source>last week</source>
        <translation>الأسبوع الماضي</translation>
    </message>
    <message>
        <source>next week</source>
        <translation>الأسبوع القادم</translation>
    </message>
    <message numerus="yes">
        <source>%n weeks ago</source>
        <translation>
            <numerusform>منذ %n أسبوع</numerusform>
            <numerusform>منذ %n أسبوع</numerusform>
            <numerusform>منذ %n أسبوعين</numerusform>
            <numerusform>منذ %n أسابيع</numerusform>
            <numerusform>منذ %n أسبوعًا</numerusform>
            <numerusform>منذ %n أسبوع</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n weeks</source>
        <translation>
            <numerusform>خلال %n أسبوع</numerusform>
            <numerusform>خلال %n أسبوع</numerusform>
            <numerusform>خلال %n أسبوعين</numerusform>
            <numerusform>خلال %n أسابيع</numerusform>
            <numerusform>خلال %n أسبوعًا</numerusform>
            <numerusform>خلال %n أسبوع</numerusform>
        </translation>
    </message>
    <message>
        <source>last month</source>
        <translation>الشهر الماضي</translation>
    </message>
    <message>
        <source>next month</source>
        <translation>الشهر القادم</translation>
    </message>
    <message numerus="yes">
        <source>%n months ago</source>
        <translation>
            <numerusform>منذ %n شهر</numerusform>
            <numerusform>منذ %n شهر</numerusform>
            <numerusform>منذ %n شهرين</numerusform>
            <numerusform>منذ %n أشهر</numerusform>
            <numerusform>منذ %n شهرًا</numerusform>
            <numerusform>منذ %n شهر</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n months</source>
        <translation>
            <numerusform>خلال %n شهر</numerusform>
            <numerusform>خلال %n شهر</numerusform>
            <numerusform>خلال %n شهرين</numerusform>
            <numerusform>خلال %n أشهر</numerusform>
            <numerusform>خلال %n شهرًا</numerusform>
            <numerusform>خلال %n شهر</numerusform>
        </translation>
    </message>
    <message>
        <source>last year</source>
        <translation>العام الماضي</translation>
    </message>
    <message>
        <source>next year</source>
        <translation>العام القادم</translation>
    </message>
    <message numerus="yes">
        <source>%n years ago</source>
        <translation>
            <numerusform>منذ %n سنة</numerusform>
            <numerusform>منذ %n سنة</numerusform>
            <numerusform>منذ %n سنتين</numerusform>
            <numerusform>منذ %n سنوات</numerusform>
            <numerusform>منذ %n سنة</numerusform>
            <numerusform>منذ %n سنة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n years</source>
        <translation>
            <numerusform>خلال %n سنة</numerusform>
            <numerusform>خلال %n سنة</numerusform>
            <numerusform>خلال %n سنتين</numerusform>
            <numerusform>خلال %n سنوات</numerusform>
            <numerusform>خلال %n سنة</numerusform>
            <numerusform>خلال %n سنة</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RemoveImagesSliderRow</name>
    <message>
        <source>0 KB</source>
        <translation>0 كيلوبايت</translation>
    </message>
    <message>
        <source>5 MB</source>
        <translation>5 ميغابايت</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 كيلوبايت</translation>
    </message>
    <message>
        <source>All images are removed</source>
        <translation>تُزال كل الصور</translation>
    </message>
    <message>
        <source>Only images larger than %1 are removed</source>
        <translation>تُزال الصور الأكبر من %1 فقط</translation>
    </message>
</context>
<context>
    <name>SavedPageStyles</name>
    <message>
        <source>Video not archived</source>
        <translation>لم يُؤرشف الفيديو</translation>
    </message>
</context>
<context>
    <name>SavedWebView</name>
    <message>
        <source>Failed to Load</source>
        <translation>فشل التحميل</translation>
    </message>
    <message>
        <source>Could not find saved content directory - check library initialization</source>
        <translation>تعذّر العثور على مجلد المحتوى المحفوظ - تحقق من تهيئة المكتبة</translation>
    </message>
    <message>
        <source>Saved HTML content not found - please try recapturing this item</source>
        <translation>لم يُعثر على محتوى HTML المحفوظ - يُرجى إعادة التقاط هذا العنصر</translation>
    </message>
</context>
<context>
    <name>SearchIndexStatus</name>
    <message>
        <source>Rebuilding the search index: page text is not searched in full yet.</source>
        <translation>جارٍ إعادة بناء فهرس البحث: لا يُبحث في نص الصفحات بالكامل بعد.</translation>
    </message>
    <message numerus="yes">
        <source>Rebuilding the search index (%1 of %Ln items): page text of the rest is not searched yet.</source>
        <translation>
            <numerusform>جارٍ إعادة بناء فهرس البحث (%1 من %Ln عنصر): لا يُبحث في نص صفحات العناصر الباقية بعد.</numerusform>
            <numerusform>جارٍ إعادة بناء فهرس البحث (%1 من %Ln عنصر): لا يُبحث في نص صفحات العناصر الباقية بعد.</numerusform>
            <numerusform>جارٍ إعادة بناء فهرس البحث (%1 من %Ln عنصرين): لا يُبحث في نص صفحات العناصر الباقية بعد.</numerusform>
            <numerusform>جارٍ إعادة بناء فهرس البحث (%1 من %Ln عناصر): لا يُبحث في نص صفحات العناصر الباقية بعد.</numerusform>
            <numerusform>جارٍ إعادة بناء فهرس البحث (%1 من %Ln عنصرًا): لا يُبحث في نص صفحات العناصر الباقية بعد.</numerusform>
            <numerusform>جارٍ إعادة بناء فهرس البحث (%1 من %Ln عنصر): لا يُبحث في نص صفحات العناصر الباقية بعد.</numerusform>
        </translation>
    </message>
    <message>
        <source>Checking the search index: page text may not be searched in full yet.</source>
        <translation>جارٍ التحقق من فهرس البحث: قد لا يُبحث في نص الصفحات بالكامل بعد.</translation>
    </message>
</context>
<context>
    <name>SearchOptionsPanel</name>
    <message>
        <source>Search entire library</source>
        <translation>البحث في المكتبة كاملةً</translation>
    </message>
    <message>
        <source>Search the entire library instead of only the current view</source>
        <translation>البحث في المكتبة كاملةً بدلًا من العرض الحالي فقط</translation>
    </message>
    <message>
        <source>Search page content</source>
        <translation>البحث في محتوى الصفحات</translation>
    </message>
    <message>
        <source>Also search the archived page content, not just titles, domains, and tags</source>
        <translation>البحث أيضًا في محتوى الصفحات المؤرشفة، لا في العناوين والنطاقات والوسوم فقط</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>المظهر</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>الالتقاط</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>التخزين</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>المزامنة</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>متقدم</translation>
    </message>
</context>
<context>
    <name>SidebarCollectionCreationView</name>
    <message>
        <source>New Folder</source>
        <translation>مجلد جديد</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>إنشاء</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>No library location set. Please configure in Settings.</source>
        <translation>لم يُعيَّن موقع للمكتبة. يُرجى ضبطه في الإعدادات.</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>الموقع</translation>
    </message>
    <message>
        <source>Folders will be created in:</source>
        <translation>ستُنشأ المجلدات في:</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>خطأ: %1</translation>
    </message>
    <message>
        <source>Failed to create folder: %1</source>
        <translation>فشل إنشاء المجلد: %1</translation>
    </message>
</context>
<context>
    <name>SidebarFilter</name>
    <message>
        <source>Inbox</source>
        <translation>الوارد</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>الأحدث</translation>
    </message>
    <message>
        <source>All Items</source>
        <translation>كل العناصر</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>المفضلة</translation>
    </message>
    <message>
        <source>Unread</source>
        <translation>غير المقروءة</translation>
    </message>
</context>
<context>
    <name>SidebarSelection</name>
    <message>
        <source>Collection: %1</source>
        <translation>المجموعة: %1</translation>
    </message>
</context>
<context>
    <name>SingleFileError</name>
    <message>
        <source>Failed to load page: %1</source>
        <translation>فشل تحميل الصفحة: %1</translation>
    </message>
    <message>
        <source>JavaScript execution failed: %1</source>
        <translation>فشل تنفيذ JavaScript: %1</translation>
    </message>
    <message>
        <source>Archive processing stalled (no progress for %1s)</source>
        <translation>توقفت معالجة الأرشيف (لا تقدم منذ %1 ث)</translation>
    </message>
    <message>
        <source>Unsupported result type from JavaScript: %1</source>
        <translation>نوع نتيجة غير مدعوم من JavaScript: %1</translation>
    </message>
    <message>
        <source>File system error: %1</source>
        <translation>خطأ في نظام الملفات: %1</translation>
    </message>
    <message>
        <source>Invalid URL provided</source>
        <translation>تم تقديم رابط غير صالح</translation>
    </message>
    <message>
        <source>loader.html not found in the installation</source>
        <translation>لم يُعثر على loader.html في التثبيت</translation>
    </message>
    <message>
        <source>JavaScript resources not found in the installation</source>
        <translation>لم يُعثر على موارد JavaScript في التثبيت</translation>
    </message>
    <message>
        <source>Operation timed out</source>
        <translation>انتهت مهلة العملية</translation>
    </message>
    <message>
        <source>No content returned from archive processing</source>
        <translation>لم تُرجع معالجة الأرشيف أي محتوى</translation>
    </message>
    <message>
        <source>Archive engine libraries not properly loaded</source>
        <translation>لم تُحمَّل مكتبات محرك الأرشفة بشكل صحيح</translation>
    </message>
    <message>
        <source>Consent wall detected - accept cookies in the browser, then retry.</source>
        <translation>اكتُشفت شاشة موافقة على ملفات تعريف الارتباط - اقبلها في المتصفح، ثم أعد المحاولة.</translation>
    </message>
    <message>
        <source>Server answered %1</source>
        <translation>أجاب الخادم: %1</translation>
    </message>
    <message>
        <source>The browser did not start within %1 s (%2)</source>
        <translation>لم يبدأ المتصفح خلال %1 ث (%2)</translation>
    </message>
    <message>
        <source>The browser could not be started: %1</source>
        <translation>تعذّر تشغيل المتصفح: %1</translation>
    </message>
</context>
<context>
    <name>SingleFileRunError</name>
    <message>
        <source>The capture was cancelled.</source>
        <translation>أُلغي الالتقاط.</translation>
    </message>
</context>
<context>
    <name>SmartCollectionCreationView</name>
    <message>
        <source>Create</source>
        <translation>إنشاء</translation>
    </message>
    <message>
        <source>Collection Name</source>
        <translation>اسم المجموعة</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>الأيقونة</translation>
    </message>
    <message>
        <source>New Sub-Collection</source>
        <translation>مجموعة فرعية جديدة</translation>
    </message>
    <message>
        <source>New Collection</source>
        <translation>مجموعة جديدة</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>خطأ: %1</translation>
    </message>
</context>
<context>
    <name>SmartCollectionRow</name>
    <message numerus="yes">
        <source>%n explicit items</source>
        <translation>
            <numerusform>%n عنصر مضاف صراحةً</numerusform>
            <numerusform>%n عنصر مضاف صراحةً</numerusform>
            <numerusform>%n عنصران مضافان صراحةً</numerusform>
            <numerusform>%n عناصر مضافة صراحةً</numerusform>
            <numerusform>%n عنصرًا مضافًا صراحةً</numerusform>
            <numerusform>%n عنصر مضاف صراحةً</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SnapshotCompressionError</name>
    <message>
        <source>JavaScript execution failed: %1</source>
        <translation>فشل تنفيذ JavaScript: %1</translation>
    </message>
    <message>
        <source>File system error: %1</source>
        <translation>خطأ في نظام الملفات: %1</translation>
    </message>
    <message>
        <source>No content returned from archive processing</source>
        <translation>لم تُرجع معالجة الأرشيف أي محتوى</translation>
    </message>
    <message>
        <source>Capture cancelled</source>
        <translation>أُلغي الالتقاط</translation>
    </message>
    <message>
        <source>Compression timed out after %1 s</source>
        <translation>انتهت مهلة الضغط بعد %1 ث</translation>
    </message>
</context>
<context>
    <name>StorageSettingsModel</name>
    <message>
        <source>Calculating...</source>
        <translation>جارٍ الحساب...</translation>
    </message>
    <message>
        <source>Could not copy %1: %2</source>
        <translation>تعذّر نسخ %1: %2</translation>
    </message>
    <message>
        <source>Library replaced from backup. The previous content is in the internal trash.</source>
        <translation>استُبدلت المكتبة من النسخة الاحتياطية. المحتوى السابق موجود في سلة المهملات الداخلية.</translation>
    </message>
    <message>
        <source>Creating database...</source>
        <translation>جارٍ إنشاء قاعدة البيانات...</translation>
    </message>
    <message>
        <source>Failed to create database: %1</source>
        <translation>فشل إنشاء قاعدة البيانات: %1</translation>
    </message>
    <message>
        <source>Could not create the folder %1</source>
        <translation>تعذّر إنشاء المجلد %1</translation>
    </message>
    <message>
        <source>The library&apos;s database could not be opened.</source>
        <translation>تعذّر فتح قاعدة بيانات المكتبة.</translation>
    </message>
    <message>
        <source>Database created successfully. Ready to use.</source>
        <translation>أُنشئت قاعدة البيانات بنجاح. جاهزة للاستخدام.</translation>
    </message>
    <message>
        <source>Error: No library location set</source>
        <translation>خطأ: لم يُعيَّن موقع للمكتبة</translation>
    </message>
    <message>
        <source>Database missing. Please confirm creation.</source>
        <translation>قاعدة البيانات مفقودة. يُرجى تأكيد إنشائها.</translation>
    </message>
    <message>
        <source>Partial library found. Completing initialization...</source>
        <translation>عُثر على مكتبة جزئية. جارٍ إكمال التهيئة...</translation>
    </message>
    <message>
        <source>Library structure completed. Ready to use.</source>
        <translation>اكتملت بنية المكتبة. جاهزة للاستخدام.</translation>
    </message>
    <message>
        <source>Creating new library...</source>
        <translation>جارٍ إنشاء مكتبة جديدة...</translation>
    </message>
    <message>
        <source>New library created successfully.</source>
        <translation>أُنشئت مكتبة جديدة بنجاح.</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>خطأ: %1</translation>
    </message>
    <message numerus="yes">
        <source>The backup contains %n items. Merge keeps everything and imports what is missing or newer. Replace re-initializes the library from the backup.</source>
        <translation>
            <numerusform>تحتوي النسخة الاحتياطية على %n عنصر. يحتفظ الدمج بكل شيء ويستورد ما هو مفقود أو أحدث. ويعيد الاستبدال تهيئة المكتبة من النسخة الاحتياطية.</numerusform>
            <numerusform>تحتوي النسخة الاحتياطية على %n عنصر. يحتفظ الدمج بكل شيء ويستورد ما هو مفقود أو أحدث. ويعيد الاستبدال تهيئة المكتبة من النسخة الاحتياطية.</numerusform>
            <numerusform>تحتوي النسخة الاحتياطية على %n عنصرين. يحتفظ الدمج بكل شيء ويستورد ما هو مفقود أو أحدث. ويعيد الاستبدال تهيئة المكتبة من النسخة الاحتياطية.</numerusform>
            <numerusform>تحتوي النسخة الاحتياطية على %n عناصر. يحتفظ الدمج بكل شيء ويستورد ما هو مفقود أو أحدث. ويعيد الاستبدال تهيئة المكتبة من النسخة الاحتياطية.</numerusform>
            <numerusform>تحتوي النسخة الاحتياطية على %n عنصرًا. يحتفظ الدمج بكل شيء ويستورد ما هو مفقود أو أحدث. ويعيد الاستبدال تهيئة المكتبة من النسخة الاحتياطية.</numerusform>
            <numerusform>تحتوي النسخة الاحتياطية على %n عنصر. يحتفظ الدمج بكل شيء ويستورد ما هو مفقود أو أحدث. ويعيد الاستبدال تهيئة المكتبة من النسخة الاحتياطية.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Imported %n items.</source>
        <translation>
            <numerusform>استُورد %n عنصر.</numerusform>
            <numerusform>استُورد %n عنصر.</numerusform>
            <numerusform>استُورد %n عنصران.</numerusform>
            <numerusform>استُوردت %n عناصر.</numerusform>
            <numerusform>استُورد %n عنصرًا.</numerusform>
            <numerusform>استُورد %n عنصر.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n local items were newer and kept.</source>
        <translation>
            <numerusform>%n عنصر محلي كان أحدث فأُبقي عليه.</numerusform>
            <numerusform>%n عنصر محلي كان أحدث فأُبقي عليه.</numerusform>
            <numerusform>%n عنصران محليان كانا أحدث فأُبقي عليهما.</numerusform>
            <numerusform>%n عناصر محلية كانت أحدث فأُبقي عليها.</numerusform>
            <numerusform>%n عنصرًا محليًا كانت أحدث فأُبقي عليها.</numerusform>
            <numerusform>%n عنصر محلي كانت أحدث فأُبقي عليها.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed.</source>
        <translation>
            <numerusform>فشل %n.</numerusform>
            <numerusform>فشل %n.</numerusform>
            <numerusform>فشل %n.</numerusform>
            <numerusform>فشل %n.</numerusform>
            <numerusform>فشل %n.</numerusform>
            <numerusform>فشل %n.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Importing %1 of %n items…</source>
        <translation>
            <numerusform>جارٍ استيراد %1 من %n عنصر…</numerusform>
            <numerusform>جارٍ استيراد %1 من %n عنصر…</numerusform>
            <numerusform>جارٍ استيراد %1 من %n عنصرين…</numerusform>
            <numerusform>جارٍ استيراد %1 من %n عناصر…</numerusform>
            <numerusform>جارٍ استيراد %1 من %n عنصرًا…</numerusform>
            <numerusform>جارٍ استيراد %1 من %n عنصر…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Indexed %n items.</source>
        <translation>
            <numerusform>فُهرس %n عنصر.</numerusform>
            <numerusform>فُهرس %n عنصر.</numerusform>
            <numerusform>فُهرس %n عنصران.</numerusform>
            <numerusform>فُهرست %n عناصر.</numerusform>
            <numerusform>فُهرس %n عنصرًا.</numerusform>
            <numerusform>فُهرس %n عنصر.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Found existing library with %n items. Loading...</source>
        <translation>
            <numerusform>عُثر على مكتبة موجودة تحتوي على %n عنصر. جارٍ التحميل...</numerusform>
            <numerusform>عُثر على مكتبة موجودة تحتوي على %n عنصر. جارٍ التحميل...</numerusform>
            <numerusform>عُثر على مكتبة موجودة تحتوي على %n عنصرين. جارٍ التحميل...</numerusform>
            <numerusform>عُثر على مكتبة موجودة تحتوي على %n عناصر. جارٍ التحميل...</numerusform>
            <numerusform>عُثر على مكتبة موجودة تحتوي على %n عنصرًا. جارٍ التحميل...</numerusform>
            <numerusform>عُثر على مكتبة موجودة تحتوي على %n عنصر. جارٍ التحميل...</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Library loaded successfully with %n existing items.</source>
        <translation>
            <numerusform>حُمّلت المكتبة بنجاح مع %n عنصر موجود.</numerusform>
            <numerusform>حُمّلت المكتبة بنجاح مع %n عنصر موجود.</numerusform>
            <numerusform>حُمّلت المكتبة بنجاح مع %n عنصرين موجودين.</numerusform>
            <numerusform>حُمّلت المكتبة بنجاح مع %n عناصر موجودة.</numerusform>
            <numerusform>حُمّلت المكتبة بنجاح مع %n عنصرًا موجودًا.</numerusform>
            <numerusform>حُمّلت المكتبة بنجاح مع %n عنصر موجود.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n items were already the same.</source>
        <translation>
            <numerusform>%n عنصر كان مطابقًا بالفعل.</numerusform>
            <numerusform>%n عنصر كان مطابقًا بالفعل.</numerusform>
            <numerusform>%n عنصران كانا متطابقين بالفعل.</numerusform>
            <numerusform>%n عناصر كانت متطابقة بالفعل.</numerusform>
            <numerusform>%n عنصرًا كانت متطابقة بالفعل.</numerusform>
            <numerusform>%n عنصر كانت متطابقة بالفعل.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StorageSettingsView</name>
    <message>
        <source>Library Size</source>
        <translation>حجم المكتبة</translation>
    </message>
    <message>
        <source>Storage Usage</source>
        <translation>استخدام التخزين</translation>
    </message>
    <message>
        <source>Rebuild Index</source>
        <translation>إعادة بناء الفهرس</translation>
    </message>
    <message>
        <source>Items indexed</source>
        <translation>العناصر المفهرسة</translation>
    </message>
    <message>
        <source>Rebuilding search index...</source>
        <translation>جارٍ إعادة بناء فهرس البحث...</translation>
    </message>
    <message>
        <source>Search Index</source>
        <translation>فهرس البحث</translation>
    </message>
    <message>
        <source>Import Backup…</source>
        <translation>استيراد نسخة احتياطية…</translation>
    </message>
    <message>
        <source>Merges a backup into the library or replaces it.</source>
        <translation>يدمج نسخة احتياطية في المكتبة أو يستبدل المكتبة بها.</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>النسخ الاحتياطي</translation>
    </message>
    <message>
        <source>The backup is a plain .zip of your archive - the saved pages inside stay readable in any file manager. Importing offers to merge (nothing is lost, newer versions win) or to replace the library.</source>
        <translation>النسخة الاحتياطية ملف ZIP عادي من أرشيفك - تبقى الصفحات المحفوظة بداخله قابلة للقراءة في أي مدير ملفات. يتيح الاستيراد الدمج (لا يضيع شيء، وتفوز النسخ الأحدث) أو استبدال المكتبة.</translation>
    </message>
    <message>
        <source>Library Location</source>
        <translation>موقع المكتبة</translation>
    </message>
    <message>
        <source>Initialize/Restore Library</source>
        <translation>تهيئة/استعادة المكتبة</translation>
    </message>
    <message>
        <source>Initialize or restore library from backup</source>
        <translation>تهيئة المكتبة أو استعادتها من نسخة احتياطية</translation>
    </message>
    <message>
        <source>Initializing...</source>
        <translation>جارٍ التهيئة...</translation>
    </message>
    <message>
        <source>Detects existing backups automatically</source>
        <translation>يكتشف النسخ الاحتياطية الموجودة تلقائيًا</translation>
    </message>
    <message>
        <source>Preserves existing items if found</source>
        <translation>يحتفظ بالعناصر الموجودة إن وُجدت</translation>
    </message>
    <message>
        <source>Creates new library if folder is empty</source>
        <translation>ينشئ مكتبة جديدة إذا كان المجلد فارغًا</translation>
    </message>
    <message>
        <source>Library Management</source>
        <translation>إدارة المكتبة</translation>
    </message>
    <message>
        <source>Open in File Manager</source>
        <translation>فتح في مدير الملفات</translation>
    </message>
    <message>
        <source>Change Location</source>
        <translation>تغيير الموقع</translation>
    </message>
    <message>
        <source>No library location set</source>
        <translation>لم يُعيَّن موقع للمكتبة</translation>
    </message>
    <message>
        <source>Choose where to store your archived websites:</source>
        <translation>اختر مكان تخزين مواقعك المؤرشفة:</translation>
    </message>
    <message>
        <source>Use Default Location</source>
        <translation>استخدام الموقع الافتراضي</translation>
    </message>
    <message>
        <source>Default: %1 (local)</source>
        <translation>الافتراضي: %1 (محلي)</translation>
    </message>
    <message>
        <source>Choose Custom Location</source>
        <translation>اختيار موقع مخصص</translation>
    </message>
    <message>
        <source>Index not yet built</source>
        <translation>لم يُبنَ الفهرس بعد</translation>
    </message>
    <message>
        <source>Database Missing</source>
        <translation>قاعدة البيانات مفقودة</translation>
    </message>
    <message>
        <source>The selected library location doesn&apos;t have a database. Would you like to create a new database? This will allow you to store archives and collections.</source>
        <translation>لا يحتوي موقع المكتبة المحدد على قاعدة بيانات. هل تريد إنشاء قاعدة بيانات جديدة؟ سيتيح لك ذلك تخزين الأرشيفات والمجموعات.</translation>
    </message>
    <message>
        <source>Create New Database</source>
        <translation>إنشاء قاعدة بيانات جديدة</translation>
    </message>
    <message>
        <source>Import Backup</source>
        <translation>استيراد نسخة احتياطية</translation>
    </message>
    <message>
        <source>Merge into Library</source>
        <translation>الدمج في المكتبة</translation>
    </message>
    <message>
        <source>Replace Library…</source>
        <translation>استبدال المكتبة…</translation>
    </message>
    <message>
        <source>Replace Library?</source>
        <translation>استبدال المكتبة؟</translation>
    </message>
    <message>
        <source>Your current library is moved to the internal trash (recoverable) and replaced by the backup. If sync is active, the restored state is distributed to your other devices.</source>
        <translation>تُنقل مكتبتك الحالية إلى سلة المهملات الداخلية (قابلة للاسترداد) وتُستبدل بالنسخة الاحتياطية. إذا كانت المزامنة نشطة، فستُوزَّع الحالة المستعادة على أجهزتك الأخرى.</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>استبدال</translation>
    </message>
    <message>
        <source>Choose Library Location</source>
        <translation>اختيار موقع المكتبة</translation>
    </message>
    <message>
        <source>ZIP archives (*.zip)</source>
        <translation>أرشيفات ZIP (*.zip)</translation>
    </message>
</context>
<context>
    <name>SyncFolder</name>
    <message>
        <source>The sync folder is not available. Check that it exists and is mounted. (%1)</source>
        <translation>مجلد المزامنة غير متاح. تحقق من وجوده ومن أنه مُوصَل. (%1)</translation>
    </message>
    <message>
        <source>Choose a sync folder to sync this library.</source>
        <translation>اختر مجلد مزامنة لمزامنة هذه المكتبة.</translation>
    </message>
    <message>
        <source>The sync folder must not be inside the library or hold it. Choose another folder. (%1)</source>
        <translation>يجب ألا يكون مجلد المزامنة داخل المكتبة أو يحتويها. اختر مجلدًا آخر. (%1)</translation>
    </message>
</context>
<context>
    <name>SyncFolderChoice</name>
    <message>
        <source>The folder “%1” does not exist.</source>
        <translation>المجلد “%1” غير موجود.</translation>
    </message>
    <message>
        <source>The folder “%1” cannot be written to.</source>
        <translation>لا يمكن الكتابة في المجلد “%1”.</translation>
    </message>
    <message>
        <source>The sync folder cannot lie inside the library. Choose a folder outside it.</source>
        <translation>لا يمكن أن يكون مجلد المزامنة داخل المكتبة. اختر مجلدًا خارجها.</translation>
    </message>
    <message>
        <source>The sync folder cannot hold the library. Choose a folder outside it.</source>
        <translation>لا يمكن أن يحتوي مجلد المزامنة على المكتبة. اختر مجلدًا خارجها.</translation>
    </message>
    <message>
        <source>“%1” in that folder is not a folder of its own.</source>
        <translation>العنصر “%1” في ذلك المجلد ليس مجلدًا مستقلًا.</translation>
    </message>
</context>
<context>
    <name>SyncManager</name>
    <message>
        <source>Uploading %1 of %2…</source>
        <translation>جارٍ رفع %1 من %2…</translation>
    </message>
    <message>
        <source>Receiving %1 of %2…</source>
        <translation>جارٍ استلام %1 من %2…</translation>
    </message>
    <message>
        <source>Sync is paused - the device identity is not available yet (device locked?). It resumes automatically.</source>
        <translation>المزامنة متوقفة مؤقتًا - هوية الجهاز غير متاحة بعد (هل الجهاز مقفل؟). ستُستأنف تلقائيًا.</translation>
    </message>
    <message>
        <source>Sync cannot apply changes to this library.</source>
        <translation>لا تستطيع المزامنة تطبيق التغييرات على هذه المكتبة.</translation>
    </message>
    <message>
        <source>Not enough space on %1 to bring in the changes of other devices. Sync goes on by itself once space is freed there.</source>
        <translation>لا توجد مساحة كافية على %1 لجلب تغييرات الأجهزة الأخرى. تستمر المزامنة تلقائيًا بمجرد تحرير مساحة هناك.</translation>
    </message>
</context>
<context>
    <name>SyncSettingsView</name>
    <message>
        <source>Choose Sync Folder</source>
        <translation>اختيار مجلد المزامنة</translation>
    </message>
    <message>
        <source>Sync is off</source>
        <translation>المزامنة متوقفة</translation>
    </message>
    <message>
        <source>Preparing the sync folder…</source>
        <translation>جارٍ تجهيز مجلد المزامنة…</translation>
    </message>
    <message>
        <source>Receiving library…</source>
        <translation>جارٍ استلام المكتبة…</translation>
    </message>
    <message>
        <source>Syncing…</source>
        <translation>جارٍ المزامنة…</translation>
    </message>
    <message>
        <source>Active via %1</source>
        <translation>نشطة عبر %1</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>نشطة</translation>
    </message>
    <message>
        <source>The backup in the sync folder has no manifest yet - restoring will use whatever the backup area contains.</source>
        <translation>لم يُعثر بعد على بيان للنسخة الاحتياطية السحابية - ستستخدم الاستعادة كل ما تحتويه منطقة النسخ الاحتياطي.</translation>
    </message>
    <message>
        <source>Restore from Backup in the Sync Folder?</source>
        <translation>الاستعادة من النسخة الاحتياطية في مجلد المزامنة؟</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>استعادة</translation>
    </message>
    <message>
        <source>Restore is not available right now.</source>
        <translation>الاستعادة غير متاحة حاليًا.</translation>
    </message>
    <message>
        <source>Delete Backup in the Sync Folder?</source>
        <translation>حذف النسخة الاحتياطية في مجلد المزامنة؟</translation>
    </message>
    <message>
        <source>Removes the full library copy from the sync folder. Your devices keep their local libraries; sync keeps working in transfer mode.</source>
        <translation>يزيل نسخة المكتبة الكاملة من مجلد المزامنة. تحتفظ أجهزتك بمكتباتها المحلية، وتستمر المزامنة في وضع النقل.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>The backup in the sync folder was deleted.</source>
        <translation>حُذفت النسخة الاحتياطية في مجلد المزامنة.</translation>
    </message>
    <message>
        <source>Erase Sync Data?</source>
        <translation>مسح بيانات المزامنة؟</translation>
    </message>
    <message>
        <source>Removes ALL sync data from the sync folder - the sync journal, the device registry and any backup in the sync folder. Other devices pause syncing until you reconnect them there. The library on this device is kept and becomes the new baseline.</source>
        <translation>يزيل كل بيانات المزامنة من مجلد المزامنة - سجل المزامنة وسجل الأجهزة وأي نسخة احتياطية في مجلد المزامنة. تتوقف الأجهزة الأخرى عن المزامنة مؤقتًا حتى تعيد توصيلها هناك. يُحتفظ بمكتبة هذا الجهاز وتصبح الأساس الجديد.</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>مسح</translation>
    </message>
    <message>
        <source>Remove Device?</source>
        <translation>إزالة الجهاز؟</translation>
    </message>
    <message>
        <source>Removes “%1” from the sync registry. Only do this for a device that no longer exists - a device that is still syncing re-registers automatically.</source>
        <translation>يزيل “%1” من سجل أجهزة المزامنة. لا تفعل ذلك إلا لجهاز لم يعد موجودًا - فالجهاز الذي لا يزال يتزامن يعيد تسجيل نفسه تلقائيًا.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>إزالة</translation>
    </message>
    <message>
        <source>Sync through a shared folder</source>
        <translation>المزامنة عبر مجلد مشترك</translation>
    </message>
    <message>
        <source>Keeps your library in sync across computers through a folder that your own sync tool keeps in step.</source>
        <translation>يُبقي مكتبتك متزامنة بين الحواسيب عبر مجلد تُبقيه أداة المزامنة الخاصة بك محدّثًا.</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>اختيار…</translation>
    </message>
    <message>
        <source>Sync Folder</source>
        <translation>مجلد المزامنة</translation>
    </message>
    <message>
        <source>No folder chosen</source>
        <translation>لم يُختر أي مجلد</translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translation>المزامنة</translation>
    </message>
    <message>
        <source>Reconnect</source>
        <translation>إعادة التوصيل</translation>
    </message>
    <message>
        <source>Sync data was erased in the sync folder</source>
        <translation>مُسحت بيانات المزامنة في مجلد المزامنة</translation>
    </message>
    <message>
        <source>Another device erased the sync data. Syncing is paused on this device.</source>
        <translation>مسح جهاز آخر بيانات المزامنة. المزامنة متوقفة مؤقتًا على هذا الجهاز.</translation>
    </message>
    <message>
        <source>Reconnecting merges this device&apos;s library with the new sync data. To start this device empty instead, reset or clean up its library first.</source>
        <translation>تؤدي إعادة التوصيل إلى دمج مكتبة هذا الجهاز مع بيانات المزامنة الجديدة. لبدء هذا الجهاز فارغًا بدلًا من ذلك، أعد ضبط مكتبته أو نظّفها أولًا.</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>النقل</translation>
    </message>
    <message>
        <source>Full Backup</source>
        <translation>نسخ احتياطي كامل</translation>
    </message>
    <message>
        <source>Mode: %1</source>
        <translation>الوضع: %1</translation>
    </message>
    <message>
        <source>Sync Mode</source>
        <translation>وضع المزامنة</translation>
    </message>
    <message>
        <source>Backup up to date</source>
        <translation>النسخة الاحتياطية محدّثة</translation>
    </message>
    <message>
        <source>Backup is maintained by another device</source>
        <translation>يتولى جهاز آخر صيانة النسخة الاحتياطية</translation>
    </message>
    <message>
        <source>Use This Device for Backups</source>
        <translation>استخدام هذا الجهاز للنسخ الاحتياطي</translation>
    </message>
    <message>
        <source>The other device pauses; this device re-uploads the full backup</source>
        <translation>يتوقف الجهاز الآخر مؤقتًا، ويعيد هذا الجهاز رفع النسخة الاحتياطية الكاملة</translation>
    </message>
    <message>
        <source>Restore from Backup in the Sync Folder…</source>
        <translation>الاستعادة من النسخة الاحتياطية في مجلد المزامنة…</translation>
    </message>
    <message>
        <source>Missing items are restored; newer local versions are kept</source>
        <translation>تُستعاد العناصر المفقودة، ويُحتفظ بالنسخ المحلية الأحدث</translation>
    </message>
    <message>
        <source>Delete Backup in the Sync Folder…</source>
        <translation>حذف النسخة الاحتياطية في مجلد المزامنة…</translation>
    </message>
    <message>
        <source>Removes the full library copy from the sync folder</source>
        <translation>يزيل نسخة المكتبة الكاملة من مجلد المزامنة</translation>
    </message>
    <message>
        <source>The sync folder additionally keeps a complete copy of your library, so a new device can restore everything on its own. Uses storage in the sync folder permanently. Exactly one device maintains the backup.</source>
        <translation>يحتفظ مجلد المزامنة أيضًا بنسخة كاملة من مكتبتك، ليتمكن الجهاز الجديد من استعادة كل شيء بنفسه. يشغل مساحة في مجلد المزامنة بشكل دائم. يتولى جهاز واحد فقط صيانة النسخة الاحتياطية.</translation>
    </message>
    <message>
        <source>The sync folder holds only temporary transfer data that clears itself once every device has synced. An existing backup in the sync folder stays until you delete it.</source>
        <translation>لا يحتوي مجلد المزامنة إلا على بيانات نقل مؤقتة تُمسح تلقائيًا بعد أن يتزامن كل جهاز. تبقى أي نسخة احتياطية في مجلد المزامنة موجودة حتى تحذفها.</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>الوضع</translation>
    </message>
    <message>
        <source>Last sync %1</source>
        <translation>آخر مزامنة %1</translation>
    </message>
    <message>
        <source>Sync Now</source>
        <translation>المزامنة الآن</translation>
    </message>
    <message>
        <source>The sync folder is being prepared on this device — the first sync starts automatically.</source>
        <translation>جارٍ تجهيز مجلد المزامنة على هذا الجهاز — ستبدأ المزامنة الأولى تلقائيًا.</translation>
    </message>
    <message>
        <source>“%1” hasn&apos;t synced in a while</source>
        <translation>لم يتزامن “%1” منذ فترة</translation>
    </message>
    <message>
        <source>Changes can&apos;t reach it until the app runs there — and journal cleanup stays paused.</source>
        <translation>لا يمكن أن تصل إليه التغييرات حتى يعمل التطبيق هناك — ويظل تنظيف السجل متوقفًا.</translation>
    </message>
    <message>
        <source>Sync keeps failing</source>
        <translation>تفشل المزامنة باستمرار</translation>
    </message>
    <message>
        <source>If the error persists, erasing the sync data usually resolves it. Other devices then ask once to reconnect.</source>
        <translation>إذا استمر الخطأ، فعادةً ما يحلّه مسح بيانات المزامنة. ستطلب الأجهزة الأخرى حينها إعادة التوصيل مرة واحدة.</translation>
    </message>
    <message>
        <source>Pending Changes</source>
        <translation>التغييرات المعلّقة</translation>
    </message>
    <message>
        <source>Upload Existing Items</source>
        <translation>رفع العناصر الموجودة</translation>
    </message>
    <message>
        <source>Re-offers the whole library - normally automatic when a new device joins</source>
        <translation>يعيد طرح المكتبة كاملةً للمزامنة - يحدث ذلك تلقائيًا عادةً عند انضمام جهاز جديد</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>الحالة</translation>
    </message>
    <message>
        <source>Exporting the library to a backup file is not available in this version.</source>
        <translation>تصدير المكتبة إلى ملف نسخة احتياطية غير متاح في هذا الإصدار.</translation>
    </message>
    <message>
        <source>Local Backup</source>
        <translation>النسخ الاحتياطي المحلي</translation>
    </message>
    <message>
        <source>Could not be applied yet</source>
        <translation>تعذّر تطبيقه بعد</translation>
    </message>
    <message>
        <source>Retried automatically - other changes are never blocked</source>
        <translation>تُعاد المحاولة تلقائيًا - لا تُحظر التغييرات الأخرى أبدًا</translation>
    </message>
    <message>
        <source>…and %1 more - most are payloads still in transit and resolve on the next sync.</source>
        <translation>…و%1 أخرى - معظمها بيانات لا تزال قيد النقل وتُحل في المزامنة التالية.</translation>
    </message>
    <message>
        <source>Sync Problems</source>
        <translation>مشكلات المزامنة</translation>
    </message>
    <message>
        <source>Not available (device locked?)</source>
        <translation>غير متاح (هل الجهاز مقفل؟)</translation>
    </message>
    <message>
        <source>This Device</source>
        <translation>هذا الجهاز</translation>
    </message>
    <message>
        <source>Last seen %1</source>
        <translation>آخر ظهور %1</translation>
    </message>
    <message>
        <source>This device is holding back sync cleanup - every change since its last sync stays in the sync folder until it syncs again or is removed.</source>
        <translation>يؤخّر هذا الجهاز تنظيف المزامنة - يبقى كل تغيير منذ آخر مزامنة له في مجلد المزامنة حتى يتزامن مجددًا أو تتم إزالته.</translation>
    </message>
    <message>
        <source>Not synced recently - journal cleanup is paused until this device syncs or is removed.</source>
        <translation>لم يتزامن مؤخرًا - تنظيف السجل متوقف حتى يتزامن هذا الجهاز أو تتم إزالته.</translation>
    </message>
    <message>
        <source>Remove this device from the sync registry</source>
        <translation>إزالة هذا الجهاز من سجل أجهزة المزامنة</translation>
    </message>
    <message>
        <source>Remove only devices that no longer exist - a device that is still syncing re-registers automatically.</source>
        <translation>لا تُزل إلا الأجهزة التي لم تعد موجودة - فالجهاز الذي لا يزال يتزامن يعيد تسجيل نفسه تلقائيًا.</translation>
    </message>
    <message>
        <source>Each device syncs under its own identity. The device list appears once sync is active.</source>
        <translation>يتزامن كل جهاز بهويته الخاصة. تظهر قائمة الأجهزة بعد تنشيط المزامنة.</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>الأجهزة</translation>
    </message>
    <message>
        <source>Erase Sync Data…</source>
        <translation>مسح بيانات المزامنة…</translation>
    </message>
    <message>
        <source>Deletes the sync journal, device registry and backup in the sync folder</source>
        <translation>يحذف سجل المزامنة وسجل الأجهزة والنسخة الاحتياطية في مجلد المزامنة</translation>
    </message>
    <message>
        <source>Erasing sync data…</source>
        <translation>جارٍ مسح بيانات المزامنة…</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>الصيانة</translation>
    </message>
    <message>
        <source>The clean restart: removes everything the app stored in the sync folder for syncing. Your devices keep their local libraries; this device continues syncing and re-offers its library as the new baseline.</source>
        <translation>إعادة البدء النظيفة: تزيل كل ما خزّنه التطبيق في مجلد المزامنة لأجل المزامنة. تحتفظ أجهزتك بمكتباتها المحلية، ويواصل هذا الجهاز المزامنة ويعرض مكتبته كأساس جديد.</translation>
    </message>
    <message numerus="yes">
        <source>The backup in the sync folder offers %n items. Missing items are restored; newer local versions are kept.</source>
        <translation>
            <numerusform>توفر النسخة الاحتياطية في مجلد المزامنة %n عنصر. تُستعاد العناصر المفقودة، ويُحتفظ بالنسخ المحلية الأحدث.</numerusform>
            <numerusform>توفر النسخة الاحتياطية في مجلد المزامنة %n عنصر. تُستعاد العناصر المفقودة، ويُحتفظ بالنسخ المحلية الأحدث.</numerusform>
            <numerusform>توفر النسخة الاحتياطية في مجلد المزامنة %n عنصرين. تُستعاد العناصر المفقودة، ويُحتفظ بالنسخ المحلية الأحدث.</numerusform>
            <numerusform>توفر النسخة الاحتياطية في مجلد المزامنة %n عناصر. تُستعاد العناصر المفقودة، ويُحتفظ بالنسخ المحلية الأحدث.</numerusform>
            <numerusform>توفر النسخة الاحتياطية في مجلد المزامنة %n عنصرًا. تُستعاد العناصر المفقودة، ويُحتفظ بالنسخ المحلية الأحدث.</numerusform>
            <numerusform>توفر النسخة الاحتياطية في مجلد المزامنة %n عنصر. تُستعاد العناصر المفقودة، ويُحتفظ بالنسخ المحلية الأحدث.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n devices haven&apos;t synced in a while</source>
        <translation>
            <numerusform>لم يتزامن %n جهاز منذ فترة</numerusform>
            <numerusform>لم يتزامن %n جهاز منذ فترة</numerusform>
            <numerusform>لم يتزامن %n جهازان منذ فترة</numerusform>
            <numerusform>لم تتزامن %n أجهزة منذ فترة</numerusform>
            <numerusform>لم يتزامن %n جهازًا منذ فترة</numerusform>
            <numerusform>لم يتزامن %n جهاز منذ فترة</numerusform>
        </translation>
    </message>
    <message>
        <source>Erase &amp;&amp; Restart…</source>
        <translation>مسح وإعادة البدء…</translation>
    </message>
    <message numerus="yes">
        <source>Restored %n items; %1 already current, %2 failed.</source>
        <translation>
            <numerusform>العناصر المستعادة: %n؛ المحدّثة بالفعل: %1؛ الفاشلة: %2.</numerusform>
            <numerusform>العناصر المستعادة: %n؛ المحدّثة بالفعل: %1؛ الفاشلة: %2.</numerusform>
            <numerusform>العناصر المستعادة: %n؛ المحدّثة بالفعل: %1؛ الفاشلة: %2.</numerusform>
            <numerusform>العناصر المستعادة: %n؛ المحدّثة بالفعل: %1؛ الفاشلة: %2.</numerusform>
            <numerusform>العناصر المستعادة: %n؛ المحدّثة بالفعل: %1؛ الفاشلة: %2.</numerusform>
            <numerusform>العناصر المستعادة: %n؛ المحدّثة بالفعل: %1؛ الفاشلة: %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Restored %n items; %1 already current.</source>
        <translation>
            <numerusform>العناصر المستعادة: %n؛ المحدّثة بالفعل: %1.</numerusform>
            <numerusform>العناصر المستعادة: %n؛ المحدّثة بالفعل: %1.</numerusform>
            <numerusform>العناصر المستعادة: %n؛ المحدّثة بالفعل: %1.</numerusform>
            <numerusform>العناصر المستعادة: %n؛ المحدّثة بالفعل: %1.</numerusform>
            <numerusform>العناصر المستعادة: %n؛ المحدّثة بالفعل: %1.</numerusform>
            <numerusform>العناصر المستعادة: %n؛ المحدّثة بالفعل: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Offering this library to the sync folder…</source>
        <translation>جارٍ تقديم هذه المكتبة إلى مجلد المزامنة…</translation>
    </message>
    <message numerus="yes">
        <source>Checking that no other device has a journal here: %n s left…</source>
        <translation>
            <numerusform>جارٍ التحقق من عدم وجود سجل لجهاز آخر هنا: تبقّى %n ث…</numerusform>
            <numerusform>جارٍ التحقق من عدم وجود سجل لجهاز آخر هنا: تبقّى %n ث…</numerusform>
            <numerusform>جارٍ التحقق من عدم وجود سجل لجهاز آخر هنا: تبقّى %n ث…</numerusform>
            <numerusform>جارٍ التحقق من عدم وجود سجل لجهاز آخر هنا: تبقّى %n ث…</numerusform>
            <numerusform>جارٍ التحقق من عدم وجود سجل لجهاز آخر هنا: تبقّى %n ث…</numerusform>
            <numerusform>جارٍ التحقق من عدم وجود سجل لجهاز آخر هنا: تبقّى %n ث…</numerusform>
        </translation>
    </message>
    <message>
        <source>Keep a Full Backup in the Sync Folder?</source>
        <translation>هل تريد الاحتفاظ بنسخة احتياطية كاملة في مجلد المزامنة؟</translation>
    </message>
    <message>
        <source>Full Backup writes a complete copy of this library - every item with its saved pages - into the sync folder “%1” and keeps it there, using that much storage permanently. This device becomes the one that maintains the copy.</source>
        <translation>يكتب النسخ الاحتياطي الكامل نسخة كاملة من هذه المكتبة - كل عنصر مع صفحاته المحفوظة - في مجلد المزامنة “%1” ويبقيها هناك، فتشغل تلك المساحة بشكل دائم. يصبح هذا الجهاز هو الذي يحافظ على النسخة.</translation>
    </message>
    <message>
        <source>Start Full Backup</source>
        <translation>بدء النسخ الاحتياطي الكامل</translation>
    </message>
    <message>
        <source>Waiting for space on %1</source>
        <translation>في انتظار مساحة فارغة على %1</translation>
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
        <translation>لا توجد وسوم بعد</translation>
    </message>
</context>
<context>
    <name>TagEditorView</name>
    <message>
        <source>Edit Tags</source>
        <translation>تحرير الوسوم</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Add Tag</source>
        <translation>إضافة وسم</translation>
    </message>
    <message>
        <source>Type a tag and press Enter</source>
        <translation>اكتب وسمًا واضغط Enter</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>إضافة</translation>
    </message>
    <message>
        <source>Tip: Press Enter to quickly add a tag</source>
        <translation>تلميح: اضغط Enter لإضافة وسم بسرعة</translation>
    </message>
    <message>
        <source>Current Tags</source>
        <translation>الوسوم الحالية</translation>
    </message>
    <message>
        <source>No tags yet. Add your first tag above!</source>
        <translation>لا توجد وسوم بعد. أضف وسمك الأول أعلاه!</translation>
    </message>
    <message>
        <source>Suggested Tags</source>
        <translation>الوسوم المقترحة</translation>
    </message>
    <message numerus="yes">
        <source>%n tags</source>
        <translation>
            <numerusform>%n وسم</numerusform>
            <numerusform>%n وسم</numerusform>
            <numerusform>%n وسمان</numerusform>
            <numerusform>%n وسوم</numerusform>
            <numerusform>%n وسمًا</numerusform>
            <numerusform>%n وسم</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TagSuggestionField</name>
    <message>
        <source>Search or add tags...</source>
        <translation>البحث عن وسوم أو إضافتها...</translation>
    </message>
</context>
<context>
    <name>UndoRedoCommands</name>
    <message>
        <source>&amp;Undo %1</source>
        <translation>تراجع عن %1 (&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>إعادة %1 (&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>تراجع (&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>إعادة (&amp;R)</translation>
    </message>
</context>
<context>
    <name>UndoableAction</name>
    <message>
        <source>Delete &quot;%1&quot;</source>
        <translation>حذف &quot;%1&quot;</translation>
    </message>
    <message numerus="yes">
        <source>Delete %Ln items</source>
        <translation>
            <numerusform>حذف %Ln عنصر</numerusform>
            <numerusform>حذف %Ln عنصر</numerusform>
            <numerusform>حذف %Ln عنصرين</numerusform>
            <numerusform>حذف %Ln عناصر</numerusform>
            <numerusform>حذف %Ln عنصرًا</numerusform>
            <numerusform>حذف %Ln عنصر</numerusform>
        </translation>
    </message>
    <message>
        <source>Move</source>
        <translation>نقل</translation>
    </message>
    <message>
        <source>Move from %1 to %2</source>
        <translation>النقل من %1 إلى %2</translation>
    </message>
    <message numerus="yes">
        <source>Move %Ln items to %1</source>
        <translation>
            <numerusform>نقل %Ln عنصر إلى %1</numerusform>
            <numerusform>نقل %Ln عنصر إلى %1</numerusform>
            <numerusform>نقل %Ln عنصرين إلى %1</numerusform>
            <numerusform>نقل %Ln عناصر إلى %1</numerusform>
            <numerusform>نقل %Ln عنصرًا إلى %1</numerusform>
            <numerusform>نقل %Ln عنصر إلى %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Add to %1</source>
        <translation>الإضافة إلى %1</translation>
    </message>
    <message>
        <source>Rename item</source>
        <translation>إعادة تسمية العنصر</translation>
    </message>
    <message>
        <source>Edit item</source>
        <translation>تحرير العنصر</translation>
    </message>
    <message>
        <source>Convert &quot;%1&quot; to Markdown</source>
        <translation>تحويل &quot;%1&quot; إلى Markdown</translation>
    </message>
</context>
<context>
    <name>ViewerMode</name>
    <message>
        <source>Saved</source>
        <translation>محفوظ</translation>
    </message>
    <message>
        <source>Saved Reader</source>
        <translation>القارئ المحفوظ</translation>
    </message>
    <message>
        <source>Reader</source>
        <translation>القارئ</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>مباشر</translation>
    </message>
</context>
<context>
    <name>ViewerModeSwitcher</name>
    <message>
        <source>Viewer</source>
        <translation>العارض</translation>
    </message>
    <message>
        <source>Hide Reader</source>
        <translation>إخفاء القارئ</translation>
    </message>
    <message>
        <source>Show Reader</source>
        <translation>إظهار القارئ</translation>
    </message>
</context>
<context>
    <name>WebViewShownPage</name>
    <message>
        <source>The page&apos;s content could not be read</source>
        <translation>تعذّرت قراءة محتوى الصفحة</translation>
    </message>
    <message>
        <source>The page is no longer shown</source>
        <translation>لم تعد الصفحة معروضة</translation>
    </message>
    <message>
        <source>The page could not be drawn</source>
        <translation>تعذّر رسم الصفحة</translation>
    </message>
</context>
</TS>
