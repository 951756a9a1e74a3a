<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>AdvancedSettingsView</name>
    <message>
        <source>Restart Required</source>
        <translation>Требуется перезапуск</translation>
    </message>
    <message>
        <source>The app needs to restart to fully apply the language change.</source>
        <translation>Чтобы полностью сменить язык, приложение нужно перезапустить.</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Перезапустить</translation>
    </message>
    <message>
        <source>Send Logs to Developer</source>
        <translation>Отправить журналы разработчику</translation>
    </message>
    <message>
        <source>No log files yet - enable Debug Logging first.</source>
        <translation>Файлов журнала пока нет — сначала включите отладочный журнал.</translation>
    </message>
    <message>
        <source>Show Browser Extension</source>
        <translation>Показать расширение браузера</translation>
    </message>
    <message>
        <source>Browser Extension</source>
        <translation>Расширение браузера</translation>
    </message>
    <message>
        <source>Shows the extension&apos;s folder, to load it in your browser&apos;s extension settings</source>
        <translation>Открывает папку расширения, чтобы загрузить его в настройках расширений браузера</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Debug Logging</source>
        <translation>Отладочный журнал</translation>
    </message>
    <message>
        <source>Enable detailed logging for troubleshooting</source>
        <translation>Подробный журнал для диагностики проблем</translation>
    </message>
    <message>
        <source>Open Logs Folder</source>
        <translation>Открыть папку журналов</translation>
    </message>
    <message>
        <source>Packs all logs into a ZIP and attaches it to an email</source>
        <translation>Упаковывает все журналы в ZIP и прикладывает его к письму</translation>
    </message>
    <message>
        <source>Development</source>
        <translation>Разработка</translation>
    </message>
    <message>
        <source>Feedback / Report Issue</source>
        <translation>Отзыв / сообщить о проблеме</translation>
    </message>
    <message>
        <source>Opens an email with app and system info prefilled</source>
        <translation>Открывает письмо с уже заполненными сведениями о приложении и системе</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Обратная связь</translation>
    </message>
    <message>
        <source>Set up the extension in your browser&apos;s extension settings</source>
        <translation>Установите расширение в настройках расширений браузера</translation>
    </message>
    <message>
        <source>Extension is set up for your browser</source>
        <translation>Расширение установлено в браузере</translation>
    </message>
    <message>
        <source>Extension is not set up - load it in your browser&apos;s extension settings</source>
        <translation>Расширение не установлено — загрузите его в настройках расширений браузера</translation>
    </message>
</context>
<context>
    <name>AppLanguage</name>
    <message>
        <source>System Default</source>
        <translation>Как в системе</translation>
    </message>
</context>
<context>
    <name>AppLifecycleManager</name>
    <message>
        <source>The replacement of your library from a backup was interrupted. It has been undone: your library is as it was before.</source>
        <translation>Замена библиотеки из резервной копии была прервана. Она отменена: библиотека осталась прежней.</translation>
    </message>
    <message>
        <source>The replacement of your library from a backup was interrupted. It has now been completed; your previous library is in the library&apos;s trash.</source>
        <translation>Замена библиотеки из резервной копии была прервана. Теперь она завершена; прежняя библиотека находится в корзине библиотеки.</translation>
    </message>
    <message>
        <source>The restore of a backup into your library was interrupted. It has now been completed.</source>
        <translation>Восстановление резервной копии в библиотеку было прервано. Теперь оно завершено.</translation>
    </message>
    <message>
        <source>A restore of your library was interrupted and cannot be brought to an end (%2). Nothing more was changed; nothing will be cleaned up while its record %1 remains.</source>
        <translation>Восстановление библиотеки было прервано, и его нельзя довести до конца (%2). Больше ничего не изменено; ничего не будет очищено, пока существует его запись %1.</translation>
    </message>
    <message numerus="yes">
        <source>The restore of a backup into your library was interrupted after %1 of %n items. Every item of your library is still there; restore the backup again to bring in the rest.</source>
        <translation>
            <numerusform>Восстановление резервной копии в библиотеку было прервано после %1 из %n элемента. Все элементы библиотеки на месте; восстановите резервную копию снова, чтобы перенести остальное.</numerusform>
            <numerusform>Восстановление резервной копии в библиотеку было прервано после %1 из %n элементов. Все элементы библиотеки на месте; восстановите резервную копию снова, чтобы перенести остальное.</numerusform>
            <numerusform>Восстановление резервной копии в библиотеку было прервано после %1 из %n элементов. Все элементы библиотеки на месте; восстановите резервную копию снова, чтобы перенести остальное.</numerusform>
        </translation>
    </message>
    <message>
        <source>The restore of a backup into your library was interrupted before any item was brought in. Every item of your library is still there; restore the backup again to bring its items in.</source>
        <translation>Восстановление резервной копии в библиотеку было прервано до того, как был перенесён хотя бы один элемент. Все элементы библиотеки на месте; восстановите резервную копию снова, чтобы перенести её элементы.</translation>
    </message>
</context>
<context>
    <name>AppearanceSettingsView</name>
    <message>
        <source>Preview:</source>
        <translation>Образец:</translation>
    </message>
    <message>
        <source>Choose how toolbar buttons are displayed:</source>
        <translation>Выберите вид кнопок панели инструментов:</translation>
    </message>
    <message>
        <source>Icon Only</source>
        <translation>Только значок</translation>
    </message>
    <message>
        <source>Text Only</source>
        <translation>Только текст</translation>
    </message>
    <message>
        <source>Icon and Text</source>
        <translation>Значок и текст</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>Избранное</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Прочитано</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Ещё</translation>
    </message>
    <message>
        <source>Toolbar Display</source>
        <translation>Вид панели инструментов</translation>
    </message>
    <message>
        <source>Choose which buttons appear in the toolbar:</source>
        <translation>Выберите кнопки для панели инструментов:</translation>
    </message>
    <message>
        <source>Delete Button</source>
        <translation>Кнопка «Удалить»</translation>
    </message>
    <message>
        <source>Show/hide the delete button in the toolbar</source>
        <translation>Показывать кнопку удаления на панели инструментов</translation>
    </message>
    <message>
        <source>Crawler Button</source>
        <translation>Кнопка «Краулер»</translation>
    </message>
    <message>
        <source>Show/hide the Crawler button in the main window toolbar</source>
        <translation>Показывать кнопку краулера на панели инструментов главного окна</translation>
    </message>
    <message>
        <source>Favorite Button</source>
        <translation>Кнопка «Избранное»</translation>
    </message>
    <message>
        <source>Show/hide the favorite button in the toolbar</source>
        <translation>Показывать кнопку избранного на панели инструментов</translation>
    </message>
    <message>
        <source>Mark Read Button</source>
        <translation>Кнопка «Прочитано»</translation>
    </message>
    <message>
        <source>Show/hide the mark as read/unread button in the toolbar</source>
        <translation>Показывать кнопку «Прочитано / Не прочитано» на панели инструментов</translation>
    </message>
    <message>
        <source>Options Menu</source>
        <translation>Меню «Ещё»</translation>
    </message>
    <message>
        <source>Show/hide the options menu button in the toolbar. Its export commands are also available under File → Export.</source>
        <translation>Показывать кнопку меню «Ещё» на панели инструментов. Команды экспорта из него есть также в меню «Файл → Экспорт».</translation>
    </message>
    <message>
        <source>Toolbar Button Visibility</source>
        <translation>Кнопки панели инструментов</translation>
    </message>
    <message>
        <source>Choose which icons appear in the list view:</source>
        <translation>Выберите значки для списка:</translation>
    </message>
    <message>
        <source>Show Favorite Icons</source>
        <translation>Значки избранного</translation>
    </message>
    <message>
        <source>Show/hide favorite heart icons in the item list</source>
        <translation>Показывать значок-сердечко избранного в списке элементов</translation>
    </message>
    <message>
        <source>Show Read/Unread Indicators</source>
        <translation>Отметки прочтения</translation>
    </message>
    <message>
        <source>Show/hide read status indicators in the item list</source>
        <translation>Показывать отметки прочтения в списке элементов</translation>
    </message>
    <message>
        <source>Show Favicons in List</source>
        <translation>Значки сайтов в списке</translation>
    </message>
    <message>
        <source>Show/hide website favicons in the item list</source>
        <translation>Показывать значки сайтов в списке элементов</translation>
    </message>
    <message>
        <source>Show Tags in List</source>
        <translation>Теги в списке</translation>
    </message>
    <message>
        <source>Show/hide tags in the item list</source>
        <translation>Показывать теги в списке элементов</translation>
    </message>
    <message>
        <source>Show File Sizes in List</source>
        <translation>Размеры файлов в списке</translation>
    </message>
    <message>
        <source>Show/hide file sizes in the item list view</source>
        <translation>Показывать размеры файлов в списке элементов</translation>
    </message>
    <message>
        <source>Show File Sizes in Header</source>
        <translation>Размеры файлов в заголовке</translation>
    </message>
    <message>
        <source>Show/hide file sizes in the item detail header</source>
        <translation>Показывать размеры файлов в заголовке элемента</translation>
    </message>
    <message>
        <source>Example Item Title</source>
        <translation>Пример заголовка элемента</translation>
    </message>
    <message>
        <source>List View Display</source>
        <translation>Вид списка</translation>
    </message>
    <message>
        <source>Choose which sections appear in the sidebar:</source>
        <translation>Выберите разделы боковой панели:</translation>
    </message>
    <message>
        <source>Library Section</source>
        <translation>Раздел «Библиотека»</translation>
    </message>
    <message>
        <source>Show/hide the Library section (Inbox, Recent, All Items, etc.)</source>
        <translation>Показывать раздел «Библиотека» («Входящие», «Недавние», «Все элементы» и т. д.)</translation>
    </message>
    <message>
        <source>Collections Section</source>
        <translation>Раздел «Коллекции»</translation>
    </message>
    <message>
        <source>Show/hide the Collections section</source>
        <translation>Показывать раздел «Коллекции»</translation>
    </message>
    <message>
        <source>Tags Section</source>
        <translation>Раздел «Теги»</translation>
    </message>
    <message>
        <source>Show/hide the Tags section</source>
        <translation>Показывать раздел «Теги»</translation>
    </message>
    <message>
        <source>At least one section should be visible</source>
        <translation>Должен быть виден хотя бы один раздел</translation>
    </message>
    <message>
        <source>Sidebar Visibility</source>
        <translation>Разделы боковой панели</translation>
    </message>
    <message>
        <source>Archive Section</source>
        <translation>Раздел «Архив»</translation>
    </message>
    <message>
        <source>Show/hide the Archive folders section</source>
        <translation>Показывать раздел папок «Архив»</translation>
    </message>
</context>
<context>
    <name>ArchivFolderError</name>
    <message>
        <source>The new name is the same as the current name</source>
        <translation>Новое имя совпадает с текущим</translation>
    </message>
    <message>
        <source>A folder with this name already exists</source>
        <translation>Папка с таким именем уже существует</translation>
    </message>
    <message>
        <source>Invalid folder name provided</source>
        <translation>Недопустимое имя папки</translation>
    </message>
    <message>
        <source>The Inbox folder cannot be renamed or moved</source>
        <translation>Папку «Входящие» нельзя переименовать или переместить</translation>
    </message>
    <message>
        <source>The Inbox folder cannot be deleted</source>
        <translation>Папку «Входящие» нельзя удалить</translation>
    </message>
    <message>
        <source>A folder cannot be moved into itself or one of its subfolders</source>
        <translation>Папку нельзя переместить в саму себя или в её подпапку</translation>
    </message>
    <message>
        <source>The folder is already in this location</source>
        <translation>Папка уже находится здесь</translation>
    </message>
    <message>
        <source>No library is currently loaded</source>
        <translation>Библиотека не загружена</translation>
    </message>
    <message>
        <source>Not a folder of the library&apos;s Archiv: %1</source>
        <translation>Это не папка в Archiv библиотеки: %1</translation>
    </message>
    <message>
        <source>The items in %1 could not be deleted; the folder was kept</source>
        <translation>Не удалось удалить элементы в %1; папка сохранена</translation>
    </message>
</context>
<context>
    <name>ArchivFolderRenameSheet</name>
    <message>
        <source>Rename Folder</source>
        <translation>Переименовать папку</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Renaming folder...</source>
        <translation>Переименование папки…</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Ошибка: %1</translation>
    </message>
</context>
<context>
    <name>ArticleReaderView</name>
    <message>
        <source>Preparing Reader View…</source>
        <translation>Подготовка режима чтения…</translation>
    </message>
    <message>
        <source>The saved content for this page could not be found.</source>
        <translation>Сохранённое содержимое этой страницы не найдено.</translation>
    </message>
    <message>
        <source>There is no saved content to build the reader view from.</source>
        <translation>Нет сохранённого содержимого для режима чтения.</translation>
    </message>
    <message>
        <source>This page is an overview rather than an article, so Reader mode can&apos;t simplify it.</source>
        <translation>Эта страница — обзорная, а не статья, поэтому режим чтения не может её упростить.</translation>
    </message>
</context>
<context>
    <name>BackForwardControls</name>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Вперёд</translation>
    </message>
</context>
<context>
    <name>BackupError</name>
    <message>
        <source>too many entries: %1</source>
        <translation>слишком много записей: %1</translation>
    </message>
    <message>
        <source>not enough free space for %1</source>
        <translation>недостаточно свободного места для %1</translation>
    </message>
    <message>
        <source>entry larger than it declares: %1</source>
        <translation>запись больше заявленного размера: %1</translation>
    </message>
    <message>
        <source>unsafe entry path: %1</source>
        <translation>небезопасный путь записи: %1</translation>
    </message>
    <message>
        <source>no Archiv folder inside</source>
        <translation>внутри нет папки Archiv</translation>
    </message>
    <message>
        <source>This file is not a valid library backup: %1</source>
        <translation>Этот файл не является резервной копией библиотеки: %1</translation>
    </message>
    <message>
        <source>The library is not available.</source>
        <translation>Библиотека недоступна.</translation>
    </message>
    <message>
        <source>unpacks to far more than the archive&apos;s size at %1</source>
        <translation>распаковывается во много раз больше размера архива: %1</translation>
    </message>
</context>
<context>
    <name>BackupExportControls</name>
    <message>
        <source>Export Library…</source>
        <translation>Экспорт библиотеки…</translation>
    </message>
    <message>
        <source>Exports all archived pages and collections as a .zip file.</source>
        <translation>Экспортирует все сохранённые страницы и коллекции в файл .zip.</translation>
    </message>
    <message>
        <source>Export Library</source>
        <translation>Экспорт библиотеки</translation>
    </message>
    <message>
        <source>ZIP archives (*.zip)</source>
        <translation>Архивы ZIP (*.zip)</translation>
    </message>
    <message>
        <source>Backup saved to %1.</source>
        <translation>Резервная копия сохранена в %1.</translation>
    </message>
    <message numerus="yes">
        <source>Archiving %1 of %n files…</source>
        <translation>
            <numerusform>Архивация: %1 из %n файла…</numerusform>
            <numerusform>Архивация: %1 из %n файлов…</numerusform>
            <numerusform>Архивация: %1 из %n файлов…</numerusform>
        </translation>
    </message>
    <message>
        <source>Could not save the backup to %1: %2. The earlier backup there is unchanged; the new one is kept at %3.</source>
        <translation>Не удалось сохранить резервную копию в %1: %2. Прежняя копия там не изменилась; новая сохранена в %3.</translation>
    </message>
    <message>
        <source>Could not save the backup to %1: %2. The new backup is kept at %3.</source>
        <translation>Не удалось сохранить резервную копию в %1: %2. Новая копия сохранена в %3.</translation>
    </message>
</context>
<context>
    <name>CaptureCoordinator</name>
    <message>
        <source>The library is not open.</source>
        <translation>Библиотека не открыта.</translation>
    </message>
</context>
<context>
    <name>CaptureError</name>
    <message>
        <source>Capture timed out</source>
        <translation>Время захвата истекло</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>Недопустимый URL</translation>
    </message>
    <message>
        <source>Queue is full - please wait until a capture finishes.</source>
        <translation>Очередь заполнена — дождитесь завершения одного из захватов.</translation>
    </message>
    <message>
        <source>The page to replace no longer exists in the library.</source>
        <translation>Заменяемой страницы больше нет в библиотеке.</translation>
    </message>
    <message>
        <source>URL already archived: %1</source>
        <translation>URL уже сохранён: %1</translation>
    </message>
    <message>
        <source>Network error: %1</source>
        <translation>Ошибка сети: %1</translation>
    </message>
    <message>
        <source>File system error: %1</source>
        <translation>Ошибка файловой системы: %1</translation>
    </message>
    <message>
        <source>Indexing error: %1</source>
        <translation>Ошибка индексации: %1</translation>
    </message>
</context>
<context>
    <name>CaptureErrorView</name>
    <message>
        <source>Capture Failed</source>
        <translation>Ошибка захвата</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Повторить</translation>
    </message>
</context>
<context>
    <name>CaptureNotices</name>
    <message>
        <source>This page is already in your library.</source>
        <translation>Эта страница уже есть в вашей библиотеке.</translation>
    </message>
    <message>
        <source>“%1” is already in your library.</source>
        <translation>«%1» уже есть в вашей библиотеке.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Already in Your Library</source>
        <translation>Уже в вашей библиотеке</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>и ещё %n</numerusform>
            <numerusform>и ещё %n</numerusform>
            <numerusform>и ещё %n</numerusform>
        </translation>
    </message>
    <message>
        <source>The capture queue was full, so these pages were not saved:</source>
        <translation>Очередь захвата была заполнена, поэтому эти страницы не сохранены:</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Capture Queue Full</source>
        <translation>Очередь захвата заполнена</translation>
    </message>
</context>
<context>
    <name>CaptureOutput</name>
    <message>
        <source>The Markdown conversion is not available</source>
        <translation>Преобразование в Markdown недоступно</translation>
    </message>
    <message>
        <source>The library store is closed</source>
        <translation>Хранилище библиотеки закрыто</translation>
    </message>
</context>
<context>
    <name>CaptureProgressView</name>
    <message>
        <source>Capturing...</source>
        <translation>Захват…</translation>
    </message>
</context>
<context>
    <name>CaptureQueueRow</name>
    <message>
        <source>Completed</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Waiting…</source>
        <translation>Ожидание…</translation>
    </message>
    <message>
        <source>Already archived</source>
        <translation>Уже сохранено</translation>
    </message>
    <message>
        <source>Consent wall detected - &quot;Fix&quot; uses saved cookies, &quot;Open Browser&quot; lets you accept them.</source>
        <translation>Обнаружен запрос согласия — «Исправить» использует сохранённые cookie, «Открыть браузер» позволяет принять их.</translation>
    </message>
    <message>
        <source>Save Duplicate</source>
        <translation>Сохранить дубликат</translation>
    </message>
    <message>
        <source>Fix</source>
        <translation>Исправить</translation>
    </message>
    <message>
        <source>Retry using saved cookies</source>
        <translation>Повторить с сохранёнными cookie</translation>
    </message>
    <message>
        <source>Open Browser</source>
        <translation>Открыть браузер</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Cancel capture</source>
        <translation>Отменить захват</translation>
    </message>
    <message>
        <source>Remove from queue</source>
        <translation>Убрать из очереди</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
</context>
<context>
    <name>CaptureRun</name>
    <message>
        <source>The library store was closed during the capture</source>
        <translation>Хранилище библиотеки было закрыто во время захвата</translation>
    </message>
    <message>
        <source>No capture engine is available</source>
        <translation>Нет доступного движка захвата</translation>
    </message>
</context>
<context>
    <name>CaptureRunError</name>
    <message>
        <source>Capture cancelled</source>
        <translation>Захват отменён</translation>
    </message>
</context>
<context>
    <name>CaptureSettingsView</name>
    <message>
        <source>Image Storage</source>
        <translation>Хранение изображений</translation>
    </message>
    <message>
        <source>Separate Files</source>
        <translation>Отдельные файлы</translation>
    </message>
    <message>
        <source>One HTML File</source>
        <translation>Один файл HTML</translation>
    </message>
    <message>
        <source>Saves snapshot.html as a self-extracting archive, about half the size</source>
        <translation>Сохраняет snapshot.html как самораспаковывающийся архив, примерно вдвое меньше</translation>
    </message>
    <message>
        <source>The saved page is stored as a self-extracting archive (gzip). It opens normally in the app and in browsers, but the file is not readable as plain HTML in a text editor. Turn this off or use File → Export as HTML for a plain file.</source>
        <translation>Сохранённая страница хранится как самораспаковывающийся архив (gzip). В приложении и в браузерах она открывается как обычно, но в текстовом редакторе её нельзя прочитать как простой HTML. Отключите этот параметр или используйте «Файл → Экспорт в HTML», чтобы получить обычный файл.</translation>
    </message>
    <message>
        <source>Archive Format</source>
        <translation>Формат архива</translation>
    </message>
    <message>
        <source>Save duplicates without asking</source>
        <translation>Сохранять дубликаты без вопроса</translation>
    </message>
    <message>
        <source>Skip the warning when a page is already in your library</source>
        <translation>Не предупреждать, если страница уже есть в библиотеке</translation>
    </message>
    <message>
        <source>When you save a page that is already in your library, it is saved again as a duplicate right away instead of showing a warning.</source>
        <translation>Если сохраняемая страница уже есть в библиотеке, она сразу сохраняется ещё раз как дубликат, без предупреждения.</translation>
    </message>
    <message>
        <source>Collapse empty ad slots</source>
        <translation>Скрывать пустые рекламные блоки</translation>
    </message>
    <message>
        <source>Blank ad boxes are hidden in the saved page</source>
        <translation>Пустые рекламные блоки скрываются на сохранённой странице</translation>
    </message>
    <message>
        <source>Hides advertising containers that stay empty in the saved page (they otherwise appear as blank boxes).</source>
        <translation>Скрывает рекламные контейнеры, оставшиеся пустыми на сохранённой странице (иначе они выглядят как пустые прямоугольники).</translation>
    </message>
    <message>
        <source>Skip hidden page elements</source>
        <translation>Пропускать скрытые элементы</translation>
    </message>
    <message>
        <source>Smaller archives: hidden variants and their images are left out</source>
        <translation>Архивы меньше: скрытые варианты и их изображения не сохраняются</translation>
    </message>
    <message>
        <source>Leaves out elements the page hides (display:none) together with their images, as the SingleFile browser extension does by default. Pages archived with scripts keep everything, because their scripts may reveal hidden content offline.</source>
        <translation>Не сохраняет элементы, которые страница скрывает (display:none), вместе с их изображениями — как по умолчанию делает расширение SingleFile. Страницы, сохранённые со скриптами, сохраняются целиком, потому что скрипты могут показать скрытое содержимое офлайн.</translation>
    </message>
    <message>
        <source>URL from Clipboard (Ctrl+Shift+V)</source>
        <translation>URL из буфера обмена (Ctrl+Shift+V)</translation>
    </message>
    <message>
        <source>Show Quick Capture with URL pre-filled</source>
        <translation>Открыть быстрый захват с этим URL</translation>
    </message>
    <message>
        <source>Save immediately to Inbox</source>
        <translation>Сразу сохранить во «Входящие»</translation>
    </message>
    <message>
        <source>Choose what happens when you press Ctrl+Shift+V with a URL in the clipboard.</source>
        <translation>Выберите, что происходит при нажатии Ctrl+Shift+V, когда в буфере обмена URL.</translation>
    </message>
    <message>
        <source>Capture Behavior</source>
        <translation>Поведение захвата</translation>
    </message>
    <message>
        <source>Always use saved cookies</source>
        <translation>Всегда использовать сохранённые cookie</translation>
    </message>
    <message>
        <source>When capturing directly into inbox via Ctrl+Shift+V. Note: some sites like Reddit may produce archives up to 3× larger with cookies enabled.</source>
        <translation>При захвате прямо во «Входящие» через Ctrl+Shift+V. Примечание: на некоторых сайтах, например Reddit, архивы с cookie бывают до 3 раз больше.</translation>
    </message>
    <message>
        <source>JavaScript &amp; compatibility improvements for animations</source>
        <translation>JavaScript и улучшенная совместимость для анимаций</translation>
    </message>
    <message>
        <source>Keeps scripts and reveals scroll-animated content</source>
        <translation>Сохраняет скрипты и показывает содержимое с анимацией прокрутки</translation>
    </message>
    <message>
        <source>For Quick URL captures into the inbox: keeps the page&apos;s scripts in the archive and reveals scroll-animated content while capturing, so animation-heavy pages are saved completely. Archives get larger; features that need the original server won&apos;t work offline. Saved pages still display without scripts unless enabled per item.</source>
        <translation>Для захватов быстрого URL во «Входящие»: сохраняет скрипты страницы в архиве и при захвате раскрывает содержимое с анимацией прокрутки, чтобы страницы с обилием анимаций сохранялись полностью. Архивы становятся больше; функции, которым нужен исходный сервер, офлайн работать не будут. Сохранённые страницы по-прежнему отображаются без скриптов, если их не включить для элемента.</translation>
    </message>
    <message>
        <source>Open all Reddit comments</source>
        <translation>Раскрыть все комментарии Reddit</translation>
    </message>
    <message>
        <source>Load all collapsed comment threads before saving</source>
        <translation>Загрузить все свёрнутые ветки комментариев перед сохранением</translation>
    </message>
    <message>
        <source>For Reddit links saved directly to the Inbox: expands all collapsed comments and loads every &quot;more replies&quot; thread before saving, so the full discussion is archived. Also sets the default for the checkbox in the Quick Capture window. Capturing takes longer.</source>
        <translation>Для ссылок Reddit, сохраняемых прямо во «Входящие»: перед сохранением раскрывает все свёрнутые комментарии и загружает все ветки «more replies», чтобы обсуждение сохранилось целиком. Также задаёт значение флажка по умолчанию в окне быстрого захвата. Захват длится дольше.</translation>
    </message>
    <message>
        <source>Remove images</source>
        <translation>Удалять изображения</translation>
    </message>
    <message>
        <source>Removes all images from pages captured directly into the Inbox. Use the size limit to keep small images such as icons.</source>
        <translation>Удаляет все изображения со страниц, захваченных прямо во «Входящие». Ограничение размера позволяет сохранить мелкие изображения, например значки.</translation>
    </message>
    <message>
        <source>Save as Markdown only</source>
        <translation>Сохранять только Markdown</translation>
    </message>
    <message>
        <source>Stores only a Markdown version of the article text and its images; the saved HTML page is not kept. Saved pages can be converted later from their context menu. Combinable with &quot;Remove images&quot;.</source>
        <translation>Сохраняет только версию Markdown с текстом статьи и её изображениями; сохранённая страница HTML не хранится. Сохранённые страницы можно преобразовать позже из их контекстного меню. Сочетается с параметром «Удалять изображения».</translation>
    </message>
    <message>
        <source>Quick URL Captures</source>
        <translation>Захват быстрого URL</translation>
    </message>
    <message>
        <source>Applies to pages captured straight to the Inbox via Ctrl+Shift+V. The Quick Capture window offers the same options per page.</source>
        <translation>Действует для страниц, захваченных прямо во «Входящие» через Ctrl+Shift+V. Окно быстрого захвата предлагает те же параметры для каждой страницы.</translation>
    </message>
    <message>
        <source>Open Browser</source>
        <translation>Открыть браузер</translation>
    </message>
    <message>
        <source>Sign in to websites and store their cookies</source>
        <translation>Войти на сайты и сохранить их cookie</translation>
    </message>
    <message>
        <source>Cookie Manager</source>
        <translation>Менеджер cookie</translation>
    </message>
    <message>
        <source>Review and delete saved cookies</source>
        <translation>Просмотр и удаление сохранённых cookie</translation>
    </message>
    <message>
        <source>Website Login</source>
        <translation>Вход на сайты</translation>
    </message>
    <message>
        <source>Log into websites so their cookies are available for captures with &quot;Use saved cookies&quot; enabled.</source>
        <translation>Войдите на сайты, чтобы их cookie были доступны для захватов с включённым параметром «Использовать сохранённые cookie».</translation>
    </message>
    <message>
        <source>Allow crawling external domains</source>
        <translation>Разрешить обход внешних доменов</translation>
    </message>
    <message>
        <source>Unlocks a per-crawl option to follow external links</source>
        <translation>Открывает для каждого обхода параметр перехода по внешним ссылкам</translation>
    </message>
    <message>
        <source>By default the crawler stays on the start page&apos;s domain. Unlock this to make an &quot;allow external domains&quot; option available per crawl. Use with care - following external links can make crawls very large.</source>
        <translation>По умолчанию краулер не покидает домен начальной страницы. Включите этот параметр, чтобы для каждого обхода был доступен параметр «Разрешить внешние домены». Используйте осторожно: переходы по внешним ссылкам могут сильно увеличить обход.</translation>
    </message>
    <message>
        <source>Hide crawl folders in sidebar</source>
        <translation>Скрывать папки обходов на боковой панели</translation>
    </message>
    <message>
        <source>The crawl still appears as a single row in the item list</source>
        <translation>В списке элементов обход по-прежнему показан одной строкой</translation>
    </message>
    <message>
        <source>Each crawl stores its pages in its own subfolder. Hide these folders to keep the sidebar tidy - the crawl still appears as a single row in the item list.</source>
        <translation>Каждый обход хранит страницы в собственной подпапке. Скройте эти папки, чтобы не загромождать боковую панель, — в списке элементов обход по-прежнему показан одной строкой.</translation>
    </message>
    <message>
        <source>Respect robots.txt</source>
        <translation>Учитывать robots.txt</translation>
    </message>
    <message>
        <source>Skips pages that a site&apos;s robots.txt asks crawlers not to fetch.</source>
        <translation>Пропускает страницы, которые robots.txt сайта запрещает загружать краулерам.</translation>
    </message>
    <message>
        <source>Applies to the static download engine. The browser engine always captures one page at a time.</source>
        <translation>Действует для статической загрузки. Браузерный движок всегда захватывает по одной странице.</translation>
    </message>
    <message>
        <source>Prefills for new crawls; both can be changed in the Crawler window.</source>
        <translation>Значения для новых обходов; оба можно изменить в окне краулера.</translation>
    </message>
    <message>
        <source>Delay between requests</source>
        <translation>Задержка между запросами</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>мс</translation>
    </message>
    <message>
        <source>Parallel downloads</source>
        <translation>Параллельные загрузки</translation>
    </message>
    <message>
        <source>Default link depth</source>
        <translation>Глубина ссылок по умолчанию</translation>
    </message>
    <message>
        <source>Default page limit</source>
        <translation>Лимит страниц по умолчанию</translation>
    </message>
    <message>
        <source>Crawler</source>
        <translation>Краулер</translation>
    </message>
    <message>
        <source>Delay and parallel downloads apply to the static download engine - the browser engine always captures one page at a time. Link depth and page limit are prefills for new crawls and can be changed in the Crawler window.</source>
        <translation>Задержка и параллельные загрузки действуют для статической загрузки — браузерный движок всегда захватывает по одной странице. Глубина ссылок и лимит страниц — начальные значения для новых обходов; их можно изменить в окне краулера.</translation>
    </message>
    <message>
        <source>Images are kept as separate files in their original format</source>
        <translation>Изображения хранятся отдельными файлами в исходном формате</translation>
    </message>
    <message>
        <source>Images are embedded as Base64 in a single HTML file</source>
        <translation>Изображения встраиваются в один файл HTML в виде Base64</translation>
    </message>
    <message>
        <source>Images are saved in a separate folder in their original format (JPEG, PNG, WebP, …). Smaller HTML file, original image quality.</source>
        <translation>Изображения сохраняются в отдельную папку в исходном формате (JPEG, PNG, WebP, …). Файл HTML меньше, качество изображений исходное.</translation>
    </message>
    <message>
        <source>Images are embedded as Base64 directly in the HTML. Single self-contained file, but larger and no original image files.</source>
        <translation>Изображения встраиваются прямо в HTML в виде Base64. Один самодостаточный файл, но больше по размеру и без исходных файлов изображений.</translation>
    </message>
    <message>
        <source>URLs will be saved immediately to the Inbox collection</source>
        <translation>URL будут сразу сохраняться в коллекцию «Входящие»</translation>
    </message>
    <message>
        <source>Compress Saved Pages</source>
        <translation>Сжимать сохранённые страницы</translation>
    </message>
</context>
<context>
    <name>CaptureStatus</name>
    <message>
        <source>Starting...</source>
        <translation>Запуск…</translation>
    </message>
    <message>
        <source>Checking for duplicates</source>
        <translation>Проверка на дубликаты</translation>
    </message>
    <message>
        <source>Capturing content</source>
        <translation>Захват содержимого</translation>
    </message>
    <message>
        <source>Loading page...</source>
        <translation>Загрузка страницы…</translation>
    </message>
    <message>
        <source>Processing page...</source>
        <translation>Обработка страницы…</translation>
    </message>
    <message>
        <source>Post-processing...</source>
        <translation>Постобработка…</translation>
    </message>
    <message>
        <source>Compressing...</source>
        <translation>Сжатие…</translation>
    </message>
    <message>
        <source>Saving files</source>
        <translation>Сохранение файлов</translation>
    </message>
    <message>
        <source>Organizing</source>
        <translation>Упорядочивание</translation>
    </message>
    <message>
        <source>Indexing</source>
        <translation>Индексация</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Ошибка</translation>
    </message>
</context>
<context>
    <name>CaptureSuccessView</name>
    <message>
        <source>Captured Successfully!</source>
        <translation>Захват выполнен!</translation>
    </message>
</context>
<context>
    <name>CloudLibraryFolderPrompts</name>
    <message>
        <source>This folder is synced by %1. Your archives will leave this computer, and the database inside a synced folder can get corrupted or evicted.</source>
        <translation>Эта папка синхронизируется через %1. Ваши архивы покинут этот компьютер, а база данных в синхронизируемой папке может быть повреждена или выгружена в облако.</translation>
    </message>
    <message>
        <source>Folder Not Usable</source>
        <translation>Папка не подходит</translation>
    </message>
    <message>
        <source>This folder is Pellorin&apos;s own sync folder and cannot be used as the library.</source>
        <translation>Это собственная папка синхронизации Pellorin, её нельзя использовать для библиотеки.</translation>
    </message>
    <message>
        <source>Use a cloud-synced folder?</source>
        <translation>Использовать облачную папку?</translation>
    </message>
    <message>
        <source>Use This Folder</source>
        <translation>Использовать эту папку</translation>
    </message>
    <message>
        <source>Choose Another Folder…</source>
        <translation>Выбрать другую папку…</translation>
    </message>
</context>
<context>
    <name>CloudSyncedLibraryRow</name>
    <message>
        <source>Synced by %1</source>
        <translation>Синхронизация: %1</translation>
    </message>
    <message>
        <source>Archives leave this computer; the database may get corrupted.</source>
        <translation>Архивы покидают этот компьютер; база данных может быть повреждена.</translation>
    </message>
</context>
<context>
    <name>CollectionDestinationField</name>
    <message>
        <source>No matching collections</source>
        <translation>Нет подходящих коллекций</translation>
    </message>
    <message>
        <source>Search collections...</source>
        <translation>Поиск коллекций…</translation>
    </message>
    <message>
        <source>No Collection</source>
        <translation>Без коллекции</translation>
    </message>
</context>
<context>
    <name>CollectionDestinationModel</name>
    <message>
        <source>No Collection</source>
        <translation>Без коллекции</translation>
    </message>
</context>
<context>
    <name>CollectionEditView</name>
    <message>
        <source>Edit Collection</source>
        <translation>Изменить коллекцию</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Collection Name</source>
        <translation>Имя коллекции</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Значок</translation>
    </message>
    <message>
        <source>Renaming collection...</source>
        <translation>Переименование коллекции…</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Ошибка: %1</translation>
    </message>
</context>
<context>
    <name>CollectionError</name>
    <message numerus="yes">
        <source>Collection contains %Ln items and cannot be deleted</source>
        <translation>
            <numerusform>В коллекции %Ln элемент, её нельзя удалить</numerusform>
            <numerusform>В коллекции %Ln элемента, её нельзя удалить</numerusform>
            <numerusform>В коллекции %Ln элементов, её нельзя удалить</numerusform>
        </translation>
    </message>
    <message>
        <source>No library is currently loaded</source>
        <translation>Библиотека не загружена</translation>
    </message>
    <message>
        <source>Collection not found</source>
        <translation>Коллекция не найдена</translation>
    </message>
    <message>
        <source>A collection with that name already exists</source>
        <translation>Коллекция с таким именем уже существует</translation>
    </message>
    <message>
        <source>Collection has subfolders and cannot be deleted</source>
        <translation>В коллекции есть вложенные папки, её нельзя удалить</translation>
    </message>
    <message>
        <source>Invalid collection name (empty, too long, or contains forbidden characters)</source>
        <translation>Недопустимое имя коллекции (пустое, слишком длинное или с запрещёнными символами)</translation>
    </message>
    <message>
        <source>Invalid collection path</source>
        <translation>Недопустимый путь коллекции</translation>
    </message>
    <message>
        <source>Item is already in this collection</source>
        <translation>Элемент уже есть в этой коллекции</translation>
    </message>
    <message>
        <source>Item is not in this collection</source>
        <translation>Элемента нет в этой коллекции</translation>
    </message>
</context>
<context>
    <name>CollectionRow</name>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>%n элемент</numerusform>
            <numerusform>%n элемента</numerusform>
            <numerusform>%n элементов</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CollectionSelectionView</name>
    <message>
        <source>Select Collections</source>
        <translation>Выбор коллекций</translation>
    </message>
    <message>
        <source>Search collections...</source>
        <translation>Поиск коллекций…</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Collections</source>
        <translation>Коллекции</translation>
    </message>
    <message>
        <source>Smart Collections</source>
        <translation>Смарт-коллекции</translation>
    </message>
    <message>
        <source>No Collections Found</source>
        <translation>Коллекции не найдены</translation>
    </message>
    <message>
        <source>Try adjusting your search terms or create new collections.</source>
        <translation>Измените условия поиска или создайте новые коллекции.</translation>
    </message>
</context>
<context>
    <name>CompactQuickCaptureWindow</name>
    <message>
        <source>Compact Quick Capture</source>
        <translation>Компактный быстрый захват</translation>
    </message>
</context>
<context>
    <name>ConfirmDuplicateCapture</name>
    <message>
        <source>Duplicate URL</source>
        <translation>Повторяющийся URL</translation>
    </message>
    <message>
        <source>This URL has already been saved as &quot;%1&quot;. Do you want to save it again as a duplicate?</source>
        <translation>Этот URL уже сохранён как «%1». Сохранить его ещё раз как дубликат?</translation>
    </message>
    <message>
        <source>This URL has already been saved. Do you want to save it again as a duplicate?</source>
        <translation>Этот URL уже сохранён. Сохранить его ещё раз как дубликат?</translation>
    </message>
    <message>
        <source>Save Duplicate</source>
        <translation>Сохранить дубликат</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Don&apos;t ask me again</source>
        <translation>Больше не спрашивать</translation>
    </message>
</context>
<context>
    <name>ContentView</name>
    <message>
        <source>Toggle sidebar visibility</source>
        <translation>Показать или скрыть боковую панель</translation>
    </message>
    <message>
        <source>Toggle item list visibility</source>
        <translation>Показать или скрыть список элементов</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Граф</translation>
    </message>
    <message>
        <source>Show link graph of this crawl</source>
        <translation>Показать граф ссылок этого обхода</translation>
    </message>
    <message>
        <source>Quick URL</source>
        <translation>Быстрый URL</translation>
    </message>
    <message>
        <source>Quick Capture URL (Direct to Inbox)</source>
        <translation>Быстрый захват URL (сразу во «Входящие»)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Delete selected item (%1)</source>
        <translation>Удалить выбранный элемент (%1)</translation>
    </message>
    <message>
        <source>Pellorin could not open the library&apos;s database and is working with a temporary one. Changes made now will not be saved when Pellorin quits.</source>
        <translation>Pellorin не удалось открыть базу данных библиотеки, сейчас используется временная. Изменения, сделанные сейчас, не сохранятся после выхода из Pellorin.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &quot;%1&quot;? This action can be undone with %2.</source>
        <translation>Удалить «%1»? Это действие можно отменить с помощью %2.</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>Удалить элемент</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>The folder is not inside the library&apos;s Archiv folder.</source>
        <translation>Папка находится вне папки Archiv библиотеки.</translation>
    </message>
    <message>
        <source>Action Failed</source>
        <translation>Не удалось выполнить действие</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Search %1</source>
        <translation>Поиск: %1</translation>
    </message>
    <message>
        <source>&amp;Sidebar</source>
        <translation>&amp;Панель</translation>
    </message>
    <message>
        <source>&amp;List</source>
        <translation>&amp;Список</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to delete %n items? This action can be undone with %2.</source>
        <translation>
            <numerusform>Удалить %n элемент? Это действие можно отменить с помощью %2.</numerusform>
            <numerusform>Удалить %n элемента? Это действие можно отменить с помощью %2.</numerusform>
            <numerusform>Удалить %n элементов? Это действие можно отменить с помощью %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Переименовать</translation>
    </message>
    <message>
        <source>Edit &amp;Tags</source>
        <translation>Изменить &amp;теги</translation>
    </message>
    <message>
        <source>Remove &amp;Images</source>
        <translation>Удалить &amp;изображения</translation>
    </message>
    <message>
        <source>&amp;Save Markdown Version</source>
        <translation>&amp;Сохранить версию Markdown</translation>
    </message>
    <message>
        <source>Con&amp;vert to Markdown Only</source>
        <translation>Оставить только &amp;Markdown</translation>
    </message>
    <message>
        <source>E&amp;xport</source>
        <translation>&amp;Экспорт</translation>
    </message>
    <message>
        <source>Export Whole &amp;Crawl</source>
        <translation>Экспорт всего &amp;обхода</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Удалить</translation>
    </message>
    <message>
        <source>&amp;Show All Pages</source>
        <translation>Показать &amp;все страницы</translation>
    </message>
    <message>
        <source>&amp;Rename Folder</source>
        <translation>&amp;Переименовать папку</translation>
    </message>
    <message>
        <source>&amp;Move To</source>
        <translation>Пере&amp;местить в</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this item? This action can be undone with %1.</source>
        <translation>Удалить этот элемент? Это действие можно отменить с помощью %1.</translation>
    </message>
    <message>
        <source>Search Options</source>
        <translation>Параметры поиска</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>This page is already in your library.</source>
        <translation>Эта страница уже есть в вашей библиотеке.</translation>
    </message>
    <message>
        <source>“%1” is already in your library.</source>
        <translation>«%1» уже есть в вашей библиотеке.</translation>
    </message>
</context>
<context>
    <name>CookieManagerView</name>
    <message>
        <source>Cookie Manager</source>
        <translation>Менеджер cookie</translation>
    </message>
    <message>
        <source>Search by domain or cookie name…</source>
        <translation>Поиск по домену или имени cookie…</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Loading cookies…</source>
        <translation>Загрузка cookie…</translation>
    </message>
    <message>
        <source>Delete All Cookies</source>
        <translation>Удалить все cookie</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>This will remove all cookies from the in-app browser. You will be logged out of all websites.</source>
        <translation>Все cookie встроенного браузера будут удалены. Вы выйдете из всех сайтов.</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Удалить все</translation>
    </message>
    <message>
        <source>No cookies matching &quot;%1&quot;</source>
        <translation>Нет cookie, соответствующих «%1»</translation>
    </message>
    <message>
        <source>No cookies stored</source>
        <translation>Нет сохранённых cookie</translation>
    </message>
    <message>
        <source>Delete all cookies for %1</source>
        <translation>Удалить все cookie для %1</translation>
    </message>
    <message numerus="yes">
        <source>Delete all %n cookies?</source>
        <translation>
            <numerusform>Удалить %n файл cookie?</numerusform>
            <numerusform>Удалить все %n файла cookie?</numerusform>
            <numerusform>Удалить все %n файлов cookie?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cookies</source>
        <translation>
            <numerusform>%n файл cookie</numerusform>
            <numerusform>%n файла cookie</numerusform>
            <numerusform>%n файлов cookie</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Delete All for %1</source>
        <translation>&amp;Удалить все для %1</translation>
    </message>
</context>
<context>
    <name>CookieRowView</name>
    <message>
        <source>Secure</source>
        <translation>Защищённый</translation>
    </message>
    <message>
        <source>HTTP</source>
        <translation>HTTP</translation>
    </message>
    <message>
        <source>Delete this cookie</source>
        <translation>Удалить этот cookie</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Сеанс</translation>
    </message>
    <message>
        <source>&amp;Delete Cookie</source>
        <translation>&amp;Удалить cookie</translation>
    </message>
</context>
<context>
    <name>CrawlCapture</name>
    <message>
        <source>The library&apos;s store is closed.</source>
        <translation>Хранилище библиотеки закрыто.</translation>
    </message>
    <message>
        <source>The capture ended without a result.</source>
        <translation>Захват завершился без результата.</translation>
    </message>
    <message numerus="yes">
        <source>The page did not finish loading within %n seconds, so it was not saved.</source>
        <translation>
            <numerusform>Страница не загрузилась полностью за %n секунду, поэтому она не сохранена.</numerusform>
            <numerusform>Страница не загрузилась полностью за %n секунды, поэтому она не сохранена.</numerusform>
            <numerusform>Страница не загрузилась полностью за %n секунд, поэтому она не сохранена.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CrawlError</name>
    <message>
        <source>Server responded with status %1.</source>
        <translation>Сервер ответил с кодом %1.</translation>
    </message>
    <message>
        <source>Not an HTML page (%1).</source>
        <translation>Это не страница HTML (%1).</translation>
    </message>
    <message>
        <source>The start URL is not valid.</source>
        <translation>Недопустимый начальный URL.</translation>
    </message>
    <message>
        <source>No library folder is available.</source>
        <translation>Нет доступной папки библиотеки.</translation>
    </message>
    <message>
        <source>A crawl is already running.</source>
        <translation>Обход уже выполняется.</translation>
    </message>
    <message>
        <source>The crawl&apos;s manifest (crawl.json) could not be read.</source>
        <translation>Не удалось прочитать манифест обхода (crawl.json).</translation>
    </message>
    <message>
        <source>This page is already saved in this crawl.</source>
        <translation>Эта страница уже сохранена в этом обходе.</translation>
    </message>
    <message>
        <source>The page content could not be decoded.</source>
        <translation>Не удалось декодировать содержимое страницы.</translation>
    </message>
    <message>
        <source>The request timed out.</source>
        <translation>Время ожидания запроса истекло.</translation>
    </message>
    <message>
        <source>The network connection was lost.</source>
        <translation>Сетевое соединение потеряно.</translation>
    </message>
    <message>
        <source>The server&apos;s response could not be read.</source>
        <translation>Не удалось прочитать ответ сервера.</translation>
    </message>
    <message>
        <source>The response is larger than %1 bytes.</source>
        <translation>Ответ больше %1 байт.</translation>
    </message>
    <message>
        <source>The request failed.</source>
        <translation>Запрос не выполнен.</translation>
    </message>
    <message>
        <source>The page could not be written to the library.</source>
        <translation>Не удалось записать страницу в библиотеку.</translation>
    </message>
    <message>
        <source>The library was replaced from a backup while the crawl ran; the page was not saved.</source>
        <translation>Во время обхода библиотека была заменена из резервной копии; страница не сохранена.</translation>
    </message>
</context>
<context>
    <name>CrawlExportCoordinator</name>
    <message>
        <source>Another export is already in progress. Please wait.</source>
        <translation>Уже идёт другой экспорт. Подождите.</translation>
    </message>
    <message>
        <source>Export Combined PDF</source>
        <translation>Экспорт общего PDF</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>Документы PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Export Combined WARC</source>
        <translation>Экспорт общего WARC</translation>
    </message>
    <message>
        <source>WARC files (*.warc)</source>
        <translation>Файлы WARC (*.warc)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
</context>
<context>
    <name>CrawlExportProgressPanel</name>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Cancelling after the current page…</source>
        <translation>Отмена после текущей страницы…</translation>
    </message>
    <message>
        <source>Exporting Combined PDF…</source>
        <translation>Экспорт общего PDF…</translation>
    </message>
    <message>
        <source>Exporting Combined WARC…</source>
        <translation>Экспорт общего WARC…</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Страница %1 из %2</translation>
    </message>
    <message>
        <source>About %1 remaining</source>
        <translation>Осталось около %1</translation>
    </message>
    <message>
        <source>Cancelled - %1 of %2 pages exported</source>
        <translation>Отменено: экспортировано страниц — %1 из %2</translation>
    </message>
    <message>
        <source>Done - %1 of %2 pages exported</source>
        <translation>Готово: экспортировано страниц — %1 из %2</translation>
    </message>
    <message numerus="yes">
        <source>%n pages could not be exported:</source>
        <translation>
            <numerusform>Не удалось экспортировать %n страницу:</numerusform>
            <numerusform>Не удалось экспортировать %n страницы:</numerusform>
            <numerusform>Не удалось экспортировать %n страниц:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CrawlExportService</name>
    <message>
        <source>None of the crawl&apos;s pages could be exported.</source>
        <translation>Не удалось экспортировать ни одной страницы обхода.</translation>
    </message>
    <message>
        <source>Failed to write the combined PDF file.</source>
        <translation>Не удалось записать общий файл PDF.</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Сохранено в %1</translation>
    </message>
    <message>
        <source>Crawl Export Successful</source>
        <translation>Экспорт обхода выполнен</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>No saved content found for &quot;%1&quot;.</source>
        <translation>Для «%1» не найдено сохранённое содержимое.</translation>
    </message>
    <message>
        <source>The page &quot;%1&quot; has an invalid URL.</source>
        <translation>У страницы «%1» недопустимый URL.</translation>
    </message>
    <message>
        <source>Failed to render &quot;%1&quot; as PDF.</source>
        <translation>Не удалось создать PDF из «%1».</translation>
    </message>
    <message numerus="yes">
        <source>%Ln hours</source>
        <translation>
            <numerusform>%Ln часа</numerusform>
            <numerusform>%Ln часов</numerusform>
            <numerusform>%Ln часов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln minutes</source>
        <translation>
            <numerusform>%Ln минуты</numerusform>
            <numerusform>%Ln минут</numerusform>
            <numerusform>%Ln минут</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This crawl has %Ln pages. Rendering a combined PDF could take about %1. The estimate will be refined live once the export starts.</source>
        <translation>
            <numerusform>В этом обходе %Ln страница. Создание общего PDF может занять около %1. Оценка уточнится после начала экспорта.</numerusform>
            <numerusform>В этом обходе %Ln страницы. Создание общего PDF может занять около %1. Оценка уточнится после начала экспорта.</numerusform>
            <numerusform>В этом обходе %Ln страниц. Создание общего PDF может занять около %1. Оценка уточнится после начала экспорта.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CrawlFolderLock</name>
    <message>
        <source>The crawl in &quot;%1&quot; is in use by a running crawl.</source>
        <translation>Обход в &quot;%1&quot; используется идущим обходом.</translation>
    </message>
</context>
<context>
    <name>CrawlFolderRenameSheet</name>
    <message>
        <source>Rename Folder</source>
        <translation>Переименовать папку</translation>
    </message>
    <message>
        <source>Folder Name</source>
        <translation>Имя папки</translation>
    </message>
    <message>
        <source>Action Failed</source>
        <translation>Не удалось выполнить действие</translation>
    </message>
</context>
<context>
    <name>CrawlGraphCanvas</name>
    <message>
        <source>Zoom In</source>
        <translation>Увеличить</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Уменьшить</translation>
    </message>
    <message>
        <source>Fit Graph</source>
        <translation>Вписать граф</translation>
    </message>
    <message>
        <source>Toggle Labels</source>
        <translation>Показать или скрыть подписи</translation>
    </message>
    <message>
        <source>Graph Settings</source>
        <translation>Настройки графа</translation>
    </message>
</context>
<context>
    <name>CrawlGraphSettingsPanel</name>
    <message>
        <source>Node Size</source>
        <translation>Размер узлов</translation>
    </message>
    <message>
        <source>Node Color</source>
        <translation>Цвет узлов</translation>
    </message>
    <message>
        <source>Link Thickness</source>
        <translation>Толщина связей</translation>
    </message>
    <message>
        <source>Link Distance</source>
        <translation>Длина связей</translation>
    </message>
    <message>
        <source>Repel Force</source>
        <translation>Сила отталкивания</translation>
    </message>
    <message>
        <source>Full Titles</source>
        <translation>Полные заголовки</translation>
    </message>
    <message>
        <source>Show Link Direction</source>
        <translation>Показывать направление ссылок</translation>
    </message>
    <message>
        <source>Arrow Size</source>
        <translation>Размер стрелок</translation>
    </message>
    <message>
        <source>Arrows Only on Hover</source>
        <translation>Стрелки только при наведении</translation>
    </message>
    <message>
        <source>Hide Navigation Links</source>
        <translation>Скрыть навигационные ссылки</translation>
    </message>
</context>
<context>
    <name>CrawlGraphView</name>
    <message>
        <source>Graph Unavailable</source>
        <translation>Граф недоступен</translation>
    </message>
    <message>
        <source>The crawl manifest could not be read.</source>
        <translation>Не удалось прочитать манифест обхода.</translation>
    </message>
    <message>
        <source>No Pages Found</source>
        <translation>Страницы не найдены</translation>
    </message>
    <message>
        <source>This crawl folder has no pages to show.</source>
        <translation>В этой папке обхода нет страниц для показа.</translation>
    </message>
    <message>
        <source>Crawl running — links may be incomplete</source>
        <translation>Обход выполняется — ссылки могут быть неполными</translation>
    </message>
    <message>
        <source>Close Graph</source>
        <translation>Закрыть граф</translation>
    </message>
    <message>
        <source>Analyzing pages… %1/%2</source>
        <translation>Анализ страниц… %1/%2</translation>
    </message>
    <message>
        <source>Analyzing pages…</source>
        <translation>Анализ страниц…</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln pages</source>
        <translation>
            <numerusform>%Ln страница</numerusform>
            <numerusform>%Ln страницы</numerusform>
            <numerusform>%Ln страниц</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln links</source>
        <translation>
            <numerusform>%Ln ссылка</numerusform>
            <numerusform>%Ln ссылки</numerusform>
            <numerusform>%Ln ссылок</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CrawlItemWriter</name>
    <message>
        <source>The crawl folder &quot;%1&quot; is not allowed: %2</source>
        <translation>Папка обхода «%1» недопустима: %2</translation>
    </message>
    <message>
        <source>No free name for the crawl folder &quot;%1&quot;</source>
        <translation>Нет свободного имени для папки обхода «%1»</translation>
    </message>
</context>
<context>
    <name>CrawlProgressView</name>
    <message>
        <source>Crawler</source>
        <translation>Краулер</translation>
    </message>
    <message>
        <source>Scanning for links…</source>
        <translation>Поиск ссылок…</translation>
    </message>
    <message>
        <source>Review pages</source>
        <translation>Просмотр страниц</translation>
    </message>
    <message>
        <source>Downloading pages…</source>
        <translation>Загрузка страниц…</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Приостановлено</translation>
    </message>
    <message>
        <source>Linking pages for offline use…</source>
        <translation>Связывание страниц для офлайн-просмотра…</translation>
    </message>
    <message>
        <source>Reloading pages with the browser engine…</source>
        <translation>Перезагрузка страниц браузерным движком…</translation>
    </message>
    <message>
        <source>Crawl finished</source>
        <translation>Обход завершён</translation>
    </message>
    <message>
        <source>Crawl cancelled</source>
        <translation>Обход отменён</translation>
    </message>
    <message>
        <source>Crawl failed</source>
        <translation>Ошибка обхода</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>New Crawl</source>
        <translation>Новый обход</translation>
    </message>
    <message>
        <source>Found</source>
        <translation>Найдено</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Сохранено</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Ошибки</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Пропущено</translation>
    </message>
    <message>
        <source>Reload with Browser Engine</source>
        <translation>Перезагрузить браузерным движком</translation>
    </message>
    <message>
        <source>Reloading replaces their static snapshots with browser captures for better compatibility.</source>
        <translation>Перезагрузка заменит их статические снимки браузерными захватами для лучшей совместимости.</translation>
    </message>
    <message>
        <source>Show pages</source>
        <translation>Показать страницы</translation>
    </message>
    <message>
        <source>Retry Failed</source>
        <translation>Повторить неудачные</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Stop &amp;&amp; Review</source>
        <translation>Стоп и просмотр</translation>
    </message>
    <message numerus="yes">
        <source>%n failed pages</source>
        <translation>
            <numerusform>%n страница с ошибкой</numerusform>
            <numerusform>%n страницы с ошибками</numerusform>
            <numerusform>%n страниц с ошибками</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pages use JavaScript-driven layouts</source>
        <translation>
            <numerusform>%n страница использует макет на JavaScript</numerusform>
            <numerusform>%n страницы используют макет на JavaScript</numerusform>
            <numerusform>%n страниц используют макет на JavaScript</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pages saved as far as they had loaded</source>
        <translation>
            <numerusform>%n страница сохранена в том виде, в каком успела загрузиться</numerusform>
            <numerusform>%n страницы сохранены в том виде, в каком успели загрузиться</numerusform>
            <numerusform>%n страниц сохранены в том виде, в каком успели загрузиться</numerusform>
        </translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Повторить</translation>
    </message>
    <message numerus="yes">
        <source>%n pages still link to the web</source>
        <translation>
            <numerusform>%n страница всё ещё ведёт в интернет</numerusform>
            <numerusform>%n страницы всё ещё ведут в интернет</numerusform>
            <numerusform>%n страниц всё ещё ведут в интернет</numerusform>
        </translation>
    </message>
    <message>
        <source>The library cannot be written to: %1. Pages saved so far are kept.</source>
        <translation>В библиотеку нельзя записывать: %1. Уже сохранённые страницы остаются.</translation>
    </message>
</context>
<context>
    <name>CrawlReviewView</name>
    <message>
        <source>Filter pages</source>
        <translation>Фильтр страниц</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Выбрать все</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Снять выделение</translation>
    </message>
    <message>
        <source>No pages match</source>
        <translation>Нет подходящих страниц</translation>
    </message>
    <message>
        <source>Download All (%1)</source>
        <translation>Загрузить все (%1)</translation>
    </message>
    <message numerus="yes">
        <source>%n pages found</source>
        <translation>
            <numerusform>Найдена %n страница</numerusform>
            <numerusform>Найдено %n страницы</numerusform>
            <numerusform>Найдено %n страниц</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pages could not be scanned - they are listed, but their links were not followed.</source>
        <translation>
            <numerusform>Не удалось просканировать %n страницу — она есть в списке, но ссылки с неё не отслеживались.</numerusform>
            <numerusform>Не удалось просканировать %n страницы — они есть в списке, но ссылки с них не отслеживались.</numerusform>
            <numerusform>Не удалось просканировать %n страниц — они есть в списке, но ссылки с них не отслеживались.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n selected</source>
        <translation>
            <numerusform>Выбрано: %1 из %n</numerusform>
            <numerusform>Выбрано: %1 из %n</numerusform>
            <numerusform>Выбрано: %1 из %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n matches</source>
        <translation>
            <numerusform>%n совпадение</numerusform>
            <numerusform>%n совпадения</numerusform>
            <numerusform>%n совпадений</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>Download Selected (%1)</source>
        <translation>Загрузить выбранные (%1)</translation>
    </message>
</context>
<context>
    <name>CrawlSession</name>
    <message>
        <source>Too many redirects.</source>
        <translation>Слишком много перенаправлений.</translation>
    </message>
    <message>
        <source>The crawl&apos;s session has ended.</source>
        <translation>Сеанс обхода завершён.</translation>
    </message>
</context>
<context>
    <name>CrawlSessionController</name>
    <message>
        <source>No pages found - check the URL and the scope settings.</source>
        <translation>Страницы не найдены — проверьте URL и параметры охвата.</translation>
    </message>
    <message numerus="yes">
        <source>Saved as far as it had loaded when its time ran out after %n seconds.</source>
        <translation>
            <numerusform>Время истекло через %n секунду; страница сохранена в том виде, в каком успела загрузиться.</numerusform>
            <numerusform>Время истекло через %n секунды; страница сохранена в том виде, в каком успела загрузиться.</numerusform>
            <numerusform>Время истекло через %n секунд; страница сохранена в том виде, в каком успела загрузиться.</numerusform>
        </translation>
    </message>
    <message>
        <source>It did not answer in time during the scan; retry it to ask again.</source>
        <translation>Страница не ответила вовремя при сканировании; повторите, чтобы запросить её снова.</translation>
    </message>
    <message>
        <source>Another crawl is running; resume this one when it is done.</source>
        <translation>Идёт другой обход; продолжите этот, когда он закончится.</translation>
    </message>
    <message>
        <source>The crawl in &quot;%1&quot; keeps no record of the pages chosen for it.</source>
        <translation>Обход в «%1» не хранит списка выбранных для него страниц.</translation>
    </message>
    <message numerus="yes">
        <source>%n pages still link to the web</source>
        <translation>
            <numerusform>%n страница всё ещё ведёт в интернет</numerusform>
            <numerusform>%n страницы всё ещё ведут в интернет</numerusform>
            <numerusform>%n страниц всё ещё ведут в интернет</numerusform>
        </translation>
    </message>
    <message>
        <source>The crawl could not be marked as finished: %1</source>
        <translation>Не удалось отметить обход как завершённый: %1</translation>
    </message>
</context>
<context>
    <name>CrawlerWindowView</name>
    <message>
        <source>Crawler</source>
        <translation>Краулер</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Start Crawl</source>
        <translation>Начать обход</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Сайт</translation>
    </message>
    <message>
        <source>Paste from Clipboard</source>
        <translation>Вставить из буфера</translation>
    </message>
    <message>
        <source>Paste URL from clipboard</source>
        <translation>Вставить URL из буфера обмена</translation>
    </message>
    <message>
        <source>Start Crawl first scans the site for links within the chosen depth. You then pick which pages to download.</source>
        <translation>«Начать обход» сначала ищет на сайте ссылки в пределах выбранной глубины. Затем вы выбираете, какие страницы загрузить.</translation>
    </message>
    <message>
        <source>Scope</source>
        <translation>Охват</translation>
    </message>
    <message>
        <source>How many link hops away from the start page the crawler follows</source>
        <translation>Сколько переходов по ссылкам от начальной страницы делает краулер</translation>
    </message>
    <message>
        <source>Link depth</source>
        <translation>Глубина ссылок</translation>
    </message>
    <message>
        <source>Stop the crawl after this many pages have been saved</source>
        <translation>Остановить обход после сохранения этого числа страниц</translation>
    </message>
    <message>
        <source>Page limit</source>
        <translation>Лимит страниц</translation>
    </message>
    <message>
        <source>Include subdomains</source>
        <translation>Включая поддомены</translation>
    </message>
    <message>
        <source>Also follow links to subdomains of the start domain, e.g. docs.example.org</source>
        <translation>Также переходить по ссылкам на поддомены начального домена, например docs.example.org</translation>
    </message>
    <message>
        <source>Allow external domains</source>
        <translation>Разрешить внешние домены</translation>
    </message>
    <message>
        <source>Follow links to other websites beyond the start domain</source>
        <translation>Переходить по ссылкам на другие сайты за пределами начального домена</translation>
    </message>
    <message>
        <source>Engine</source>
        <translation>Движок</translation>
    </message>
    <message>
        <source>Static Download</source>
        <translation>Статическая загрузка</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Браузер</translation>
    </message>
    <message>
        <source>Use saved cookies</source>
        <translation>Использовать сохранённые cookie</translation>
    </message>
    <message>
        <source>Use cookies saved from the in-app browser - helpful for dismissing cookie banners or accessing login-required pages</source>
        <translation>Использовать cookie, сохранённые во встроенном браузере, — помогает закрыть баннеры cookie или открыть страницы, требующие входа</translation>
    </message>
    <message>
        <source>Save JavaScript</source>
        <translation>Сохранять JavaScript</translation>
    </message>
    <message>
        <source>Keep the page&apos;s scripts in the archive. Larger file; features that need the original server won&apos;t work offline.</source>
        <translation>Сохранить скрипты страницы в архиве. Файл больше; функции, которым нужен исходный сервер, офлайн работать не будут.</translation>
    </message>
    <message>
        <source>Remove images</source>
        <translation>Удалять изображения</translation>
    </message>
    <message>
        <source>Don&apos;t inline images into the saved page. Smaller file size. Keep small images by setting a size limit.</source>
        <translation>Не встраивать изображения в сохранённую страницу. Файл меньше. Мелкие изображения можно сохранить, задав ограничение размера.</translation>
    </message>
    <message>
        <source>Save as Markdown only</source>
        <translation>Сохранять только Markdown</translation>
    </message>
    <message>
        <source>Convert the page to Markdown and store only the Markdown version, without the saved HTML page.</source>
        <translation>Преобразовать страницу в Markdown и хранить только версию Markdown, без сохранённой страницы HTML.</translation>
    </message>
    <message>
        <source>Only images above </source>
        <translation>Только изображения больше </translation>
    </message>
    <message>
        <source> KB</source>
        <translation> КБ</translation>
    </message>
    <message>
        <source>Markdown-only pages have no saved HTML, so links between crawled pages won&apos;t work offline.</source>
        <translation>У страниц только в Markdown нет сохранённого HTML, поэтому ссылки между страницами обхода офлайн работать не будут.</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Место сохранения</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Папка</translation>
    </message>
    <message>
        <source>Leave empty to use page title</source>
        <translation>Если пусто — заголовок страницы</translation>
    </message>
    <message>
        <source>Crawl subfolder</source>
        <translation>Подпапка обхода</translation>
    </message>
    <message>
        <source>Collection</source>
        <translation>Коллекция</translation>
    </message>
    <message>
        <source>Separate with commas</source>
        <translation>Через запятую</translation>
    </message>
    <message>
        <source>Subfolder</source>
        <translation>Подпапка</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Теги</translation>
    </message>
    <message>
        <source>Renders each page in the hidden browser like a normal capture. Works on JavaScript-heavy sites, but saves one page at a time.</source>
        <translation>Отображает каждую страницу в скрытом браузере, как при обычном захвате. Работает на сайтах с обилием JavaScript, но сохраняет по одной странице.</translation>
    </message>
    <message>
        <source>Fast parallel downloads without a browser - best for static sites and self-hosted wikis. JavaScript is not executed.</source>
        <translation>Быстрые параллельные загрузки без браузера — лучше всего для статических сайтов и собственных вики. JavaScript не выполняется.</translation>
    </message>
    <message>
        <source>The crawler stays on the start page&apos;s domain. Unlock external domains in Settings → Capture → Crawler.</source>
        <translation>Краулер не покидает домен начальной страницы. Внешние домены можно разрешить в меню «Настройки → Захват → Краулер».</translation>
    </message>
    <message>
        <source>Caution: following external links can make crawls very large.</source>
        <translation>Внимание: переходы по внешним ссылкам могут сильно увеличить обход.</translation>
    </message>
</context>
<context>
    <name>DatabaseError</name>
    <message>
        <source>Database initialization failed: %1</source>
        <translation>Не удалось инициализировать базу данных: %1</translation>
    </message>
    <message>
        <source>Database migration failed: %1</source>
        <translation>Не удалось выполнить миграцию базы данных: %1</translation>
    </message>
    <message>
        <source>Using in-memory database due to initialization issues</source>
        <translation>Из-за ошибок инициализации используется база данных в памяти</translation>
    </message>
    <message>
        <source>Database integrity check failed</source>
        <translation>Проверка целостности базы данных не пройдена</translation>
    </message>
</context>
<context>
    <name>ExportProgressModel</name>
    <message>
        <source>Exporting “%1”…</source>
        <translation>Экспорт «%1»…</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Сохранено в %1</translation>
    </message>
    <message>
        <source>“%1” could not be exported: %2</source>
        <translation>Не удалось экспортировать «%1»: %2</translation>
    </message>
</context>
<context>
    <name>ExportService</name>
    <message>
        <source>Cannot read “%1”: %2</source>
        <translation>Не удалось прочитать «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot write “%1”: %2</source>
        <translation>Не удалось записать «%1»: %2</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <source>Save as:</source>
        <translation>Сохранить как:</translation>
    </message>
    <message>
        <source>Export as WARC</source>
        <translation>Экспорт в WARC</translation>
    </message>
    <message>
        <source>WARC archives (*.warc)</source>
        <translation>Архивы WARC (*.warc)</translation>
    </message>
    <message>
        <source>WARC Export Successful</source>
        <translation>Экспорт в WARC выполнен</translation>
    </message>
    <message>
        <source>Export as Web Archive</source>
        <translation>Экспорт в веб-архив</translation>
    </message>
    <message>
        <source>Web archives (*.webarchive)</source>
        <translation>Веб-архивы (*.webarchive)</translation>
    </message>
    <message>
        <source>Web Archive Export Successful</source>
        <translation>Экспорт в веб-архив выполнен</translation>
    </message>
    <message>
        <source>Export as MHTML</source>
        <translation>Экспорт в MHTML</translation>
    </message>
    <message>
        <source>MHTML archives (*.mhtml)</source>
        <translation>Архивы MHTML (*.mhtml)</translation>
    </message>
    <message>
        <source>MHTML Export Successful</source>
        <translation>Экспорт в MHTML выполнен</translation>
    </message>
    <message>
        <source>Export as HTML</source>
        <translation>Экспорт в HTML</translation>
    </message>
    <message>
        <source>HTML files (*.html *.htm)</source>
        <translation>Файлы HTML (*.html *.htm)</translation>
    </message>
    <message>
        <source>HTML Export Successful</source>
        <translation>Экспорт в HTML выполнен</translation>
    </message>
    <message>
        <source>Export as Markdown</source>
        <translation>Экспорт в Markdown</translation>
    </message>
    <message>
        <source>Markdown files (*.md *.markdown)</source>
        <translation>Файлы Markdown (*.md *.markdown)</translation>
    </message>
    <message>
        <source>Markdown Export Successful</source>
        <translation>Экспорт в Markdown выполнен</translation>
    </message>
    <message>
        <source>No saved HTML content found. Please ensure the item has been captured.</source>
        <translation>Сохранённое содержимое HTML не найдено. Убедитесь, что элемент был захвачен.</translation>
    </message>
    <message>
        <source>This item is saved as Markdown only and has no HTML version to export.</source>
        <translation>Этот элемент сохранён только в Markdown, и у него нет версии HTML для экспорта.</translation>
    </message>
    <message>
        <source>The saved page is stored in a compressed format that cannot be unpacked for export.</source>
        <translation>Сохранённая страница хранится в сжатом формате, который нельзя распаковать для экспорта.</translation>
    </message>
    <message>
        <source>Another export is already in progress. Please wait.</source>
        <translation>Уже идёт другой экспорт. Подождите.</translation>
    </message>
    <message>
        <source>No saved content found to export. Please ensure the item has been captured.</source>
        <translation>Нет сохранённого содержимого для экспорта. Убедитесь, что элемент был захвачен.</translation>
    </message>
    <message>
        <source>Converting a saved page to Markdown is not available.</source>
        <translation>Преобразование сохранённой страницы в Markdown недоступно.</translation>
    </message>
    <message>
        <source>Failed to encode the MHTML document.</source>
        <translation>Не удалось закодировать документ MHTML.</translation>
    </message>
    <message>
        <source>Failed to render PDF: %1</source>
        <translation>Не удалось создать PDF: %1</translation>
    </message>
    <message>
        <source>No saved HTML content found. Please ensure the item has been captured with HTML format.</source>
        <translation>Сохранённое содержимое HTML не найдено. Убедитесь, что элемент был захвачен в формате HTML.</translation>
    </message>
    <message>
        <source>Library location not initialized. Please check your storage settings.</source>
        <translation>Расположение библиотеки не задано. Проверьте настройки хранилища.</translation>
    </message>
    <message>
        <source>Another export is already in progress. Please wait for it to complete.</source>
        <translation>Уже идёт другой экспорт. Дождитесь его завершения.</translation>
    </message>
    <message>
        <source>The saved page did not finish loading.</source>
        <translation>Сохранённая страница не загрузилась до конца.</translation>
    </message>
    <message>
        <source>A part of the page could not be rendered.</source>
        <translation>Не удалось отобразить часть страницы.</translation>
    </message>
    <message>
        <source>The page could not be assembled into a PDF.</source>
        <translation>Не удалось собрать страницу в PDF.</translation>
    </message>
    <message>
        <source>The item&apos;s URL is invalid.</source>
        <translation>Недопустимый URL элемента.</translation>
    </message>
    <message>
        <source>Cannot list “%1”: %2</source>
        <translation>Не удалось получить список «%1»: %2</translation>
    </message>
    <message>
        <source>Failed to render the web archive: %1</source>
        <translation>Не удалось создать веб-архив: %1</translation>
    </message>
    <message>
        <source>Export to PDF</source>
        <translation>Экспорт в PDF</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>Документы PDF (*.pdf)</translation>
    </message>
    <message>
        <source>PDF Export Successful</source>
        <translation>Экспорт в PDF выполнен</translation>
    </message>
    <message>
        <source>PDF saved to %1</source>
        <translation>PDF сохранён в %1</translation>
    </message>
    <message>
        <source>WARC saved to %1</source>
        <translation>WARC сохранён в %1</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Сохранено в %1</translation>
    </message>
</context>
<context>
    <name>ExportStatusBar</name>
    <message>
        <source>Show in Folder</source>
        <translation>Показать в папке</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>FileStructureError</name>
    <message>
        <source>File system error: %1</source>
        <translation>Ошибка файловой системы: %1</translation>
    </message>
    <message>
        <source>Invalid collection path: %1</source>
        <translation>Недопустимый путь коллекции: %1</translation>
    </message>
    <message>
        <source>Library root URL not set</source>
        <translation>Корневой URL библиотеки не задан</translation>
    </message>
    <message>
        <source>Item directory not found</source>
        <translation>Папка элемента не найдена</translation>
    </message>
    <message>
        <source>Invalid or corrupted metadata</source>
        <translation>Метаданные недопустимы или повреждены</translation>
    </message>
    <message>
        <source>The library is not open yet.</source>
        <translation>Библиотека ещё не открыта.</translation>
    </message>
</context>
<context>
    <name>FolderDestinationField</name>
    <message>
        <source>Search folders...</source>
        <translation>Поиск папок…</translation>
    </message>
    <message>
        <source>No matching folders</source>
        <translation>Нет подходящих папок</translation>
    </message>
</context>
<context>
    <name>FolderDestinationModel</name>
    <message>
        <source>Inbox</source>
        <translation>Входящие</translation>
    </message>
</context>
<context>
    <name>FolderSearchField</name>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
</context>
<context>
    <name>FolderTargetPickerSheet</name>
    <message>
        <source>Move Contents To…</source>
        <translation>Переместить содержимое в…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Search folders...</source>
        <translation>Поиск папок…</translation>
    </message>
    <message>
        <source>Inbox</source>
        <translation>Входящие</translation>
    </message>
</context>
<context>
    <name>HTMLExportService</name>
    <message>
        <source>The page has no UTF-8 form.</source>
        <translation>Страницу нельзя представить в UTF-8.</translation>
    </message>
</context>
<context>
    <name>HtmlError</name>
    <message>
        <source>The HTML could not be parsed: %1</source>
        <translation>Не удалось разобрать HTML: %1</translation>
    </message>
    <message>
        <source>The selector &quot;%1&quot; is not valid.</source>
        <translation>Недопустимый селектор «%1».</translation>
    </message>
    <message>
        <source>The HTML document could not be changed: %1</source>
        <translation>Не удалось изменить документ HTML: %1</translation>
    </message>
</context>
<context>
    <name>InitializationErrorView</name>
    <message>
        <source>Initialization Failed</source>
        <translation>Ошибка инициализации</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Повторить</translation>
    </message>
</context>
<context>
    <name>InitializationView</name>
    <message>
        <source>Initializing Pellorin...</source>
        <translation>Запуск Pellorin…</translation>
    </message>
    <message>
        <source>Reading the library folder...</source>
        <translation>Чтение папки библиотеки…</translation>
    </message>
    <message numerus="yes">
        <source>Reading the library folder... %n items</source>
        <translation>
            <numerusform>Чтение папки библиотеки… %n элемент</numerusform>
            <numerusform>Чтение папки библиотеки… %n элемента</numerusform>
            <numerusform>Чтение папки библиотеки… %n элементов</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>InterruptedCrawlsView</name>
    <message>
        <source>Interrupted Crawls</source>
        <translation>Прерванные обходы</translation>
    </message>
    <message>
        <source>These crawls were cut short before their download ended. Resume downloads the pages chosen and not saved; Finish keeps the crawl as it is.</source>
        <translation>Эти обходы прервались до конца загрузки. «Продолжить» загружает выбранные, но не сохранённые страницы; «Завершить» оставляет обход как есть.</translation>
    </message>
    <message>
        <source>%1 • Interrupted</source>
        <translation>%1 • Прерван</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>Download the pages chosen for this crawl that were not saved, then link its pages</source>
        <translation>Загрузить выбранные для этого обхода несохранённые страницы, затем связать его страницы</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Завершить</translation>
    </message>
    <message>
        <source>Keep the crawl with the pages it has</source>
        <translation>Оставить обход с теми страницами, что в нём есть</translation>
    </message>
    <message>
        <source>The library is not open.</source>
        <translation>Библиотека не открыта.</translation>
    </message>
    <message>
        <source>The crawl could not be resumed: %1</source>
        <translation>Не удалось продолжить обход: %1</translation>
    </message>
    <message>
        <source>The crawl could not be finished: %1</source>
        <translation>Не удалось завершить обход: %1</translation>
    </message>
</context>
<context>
    <name>ItemDetailPlaceholder</name>
    <message>
        <source>Select an item to view details</source>
        <translation>Выберите элемент, чтобы увидеть сведения</translation>
    </message>
</context>
<context>
    <name>ItemDetailView</name>
    <message>
        <source>Item Removed</source>
        <translation>Элемент удалён</translation>
    </message>
    <message>
        <source>This item was deleted on another device.</source>
        <translation>Этот элемент удалён на другом устройстве.</translation>
    </message>
    <message>
        <source>JavaScript</source>
        <translation>JavaScript</translation>
    </message>
    <message>
        <source>Disable JavaScript for this saved page</source>
        <translation>Отключить JavaScript для этой сохранённой страницы</translation>
    </message>
    <message>
        <source>Run the saved page&apos;s JavaScript offline - features that need the original server won&apos;t work</source>
        <translation>Выполнять JavaScript сохранённой страницы офлайн — функции, которым нужен исходный сервер, работать не будут</translation>
    </message>
    <message>
        <source>Unfavorite</source>
        <translation>Из избранного</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>Избранное</translation>
    </message>
    <message>
        <source>Remove from favorites</source>
        <translation>Убрать из избранного</translation>
    </message>
    <message>
        <source>Add to favorites</source>
        <translation>Добавить в избранное</translation>
    </message>
    <message>
        <source>Mark Unread</source>
        <translation>Не прочитано</translation>
    </message>
    <message>
        <source>Mark Read</source>
        <translation>Прочитано</translation>
    </message>
    <message>
        <source>Mark as unread</source>
        <translation>Отметить как непрочитанное</translation>
    </message>
    <message>
        <source>Mark as read</source>
        <translation>Отметить как прочитанное</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Ещё</translation>
    </message>
    <message>
        <source>Export, Copy URL, Show in File Manager, Delete</source>
        <translation>Экспорт, копирование URL, показ в файловом менеджере, удаление</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &quot;%1&quot;?</source>
        <translation>Удалить «%1»?</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>Удалить элемент</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>PDF Export Error</source>
        <translation>Ошибка экспорта в PDF</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Export as &amp;PDF</source>
        <translation>Экспорт в &amp;PDF</translation>
    </message>
    <message>
        <source>Export as &amp;WARC</source>
        <translation>Экспорт в &amp;WARC</translation>
    </message>
    <message>
        <source>Export as .web&amp;archive</source>
        <translation>Экспорт в .web&amp;archive</translation>
    </message>
    <message>
        <source>Export as &amp;MHTML</source>
        <translation>Экспорт в &amp;MHTML</translation>
    </message>
    <message>
        <source>Export as &amp;HTML</source>
        <translation>Экспорт в &amp;HTML</translation>
    </message>
    <message>
        <source>Export as Mar&amp;kdown</source>
        <translation>Экспорт в Mar&amp;kdown</translation>
    </message>
    <message>
        <source>Copy &amp;URL</source>
        <translation>Копировать &amp;URL</translation>
    </message>
    <message>
        <source>Export Whole &amp;Crawl</source>
        <translation>Экспорт всего &amp;обхода</translation>
    </message>
    <message>
        <source>Export as Combined &amp;PDF</source>
        <translation>Экспорт в общий &amp;PDF</translation>
    </message>
    <message>
        <source>Export as Combined &amp;WARC</source>
        <translation>Экспорт в общий &amp;WARC</translation>
    </message>
    <message>
        <source>&amp;Show in File Manager</source>
        <translation>Показать в &amp;файловом менеджере</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Удалить</translation>
    </message>
    <message>
        <source>Run Saved JavaScript?</source>
        <translation>Выполнить сохранённый JavaScript?</translation>
    </message>
    <message>
        <source>The saved page &quot;%1&quot; will run its own scripts on this computer. They stay offline and see only this page&apos;s files. Allow them?</source>
        <translation>Сохранённая страница «%1» будет выполнять свои скрипты на этом компьютере. Они остаются офлайн и видят только файлы этой страницы. Разрешить?</translation>
    </message>
    <message>
        <source>Don&apos;t Allow</source>
        <translation>Не разрешать</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Разрешить</translation>
    </message>
</context>
<context>
    <name>ItemExportKind</name>
    <message>
        <source>Export as &amp;PDF</source>
        <translation>Экспорт в &amp;PDF</translation>
    </message>
    <message>
        <source>Export as &amp;WARC</source>
        <translation>Экспорт в &amp;WARC</translation>
    </message>
    <message>
        <source>Export as Web&amp;Archive</source>
        <translation>Экспорт в Web&amp;Archive</translation>
    </message>
    <message>
        <source>Export as &amp;MHTML</source>
        <translation>Экспорт в &amp;MHTML</translation>
    </message>
    <message>
        <source>Export as &amp;HTML</source>
        <translation>Экспорт в &amp;HTML</translation>
    </message>
    <message>
        <source>Export as Mar&amp;kdown</source>
        <translation>Экспорт в Mar&amp;kdown</translation>
    </message>
    <message>
        <source>Combined &amp;PDF</source>
        <translation>Общий &amp;PDF</translation>
    </message>
    <message>
        <source>Combined &amp;WARC</source>
        <translation>Общий &amp;WARC</translation>
    </message>
</context>
<context>
    <name>ItemHeaderView</name>
    <message>
        <source>Open in browser</source>
        <translation>Открыть в браузере</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Копировать ссылку</translation>
    </message>
    <message>
        <source>Link copied!</source>
        <translation>Ссылка скопирована!</translation>
    </message>
    <message>
        <source>Edit tags</source>
        <translation>Изменить теги</translation>
    </message>
</context>
<context>
    <name>ItemInfoView</name>
    <message>
        <source>Removed at capture</source>
        <translation>Удалены при захвате</translation>
    </message>
    <message>
        <source>None on the page</source>
        <translation>На странице нет</translation>
    </message>
    <message>
        <source>%1 of %2 saved</source>
        <translation>Сохранено %1 из %2</translation>
    </message>
    <message>
        <source>Item Information</source>
        <translation>Сведения об элементе</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Обзор</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Заголовок</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Copy URL</source>
        <translation>Копировать URL</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Домен</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Прочитано</translation>
    </message>
    <message>
        <source>Unread</source>
        <translation>Не прочитано</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Хронология</translation>
    </message>
    <message>
        <source>Captured</source>
        <translation>Захвачено</translation>
    </message>
    <message>
        <source>Storage &amp; Technical</source>
        <translation>Хранение и технические данные</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Размер файла</translation>
    </message>
    <message>
        <source>UUID</source>
        <translation>UUID</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Расположение</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Снимок</translation>
    </message>
    <message>
        <source>Self-extracting archive (compressed)</source>
        <translation>Самораспаковывающийся архив (сжатый)</translation>
    </message>
    <message>
        <source>Plain HTML</source>
        <translation>Обычный HTML</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Изображения</translation>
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
        <translation>Теги</translation>
    </message>
    <message>
        <source>Located In</source>
        <translation>Находится в</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>Total Size</source>
        <translation>Общий размер</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Файлы</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 saved · %n could not be downloaded</source>
        <translation>
            <numerusform>Сохранено %1 из %2 · %n не загружено</numerusform>
            <numerusform>Сохранено %1 из %2 · %n не загружены</numerusform>
            <numerusform>Сохранено %1 из %2 · %n не загружено</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ItemListModel</name>
    <message>
        <source>Start Page</source>
        <translation>Начальная страница</translation>
    </message>
    <message numerus="yes">
        <source>%n Pages</source>
        <translation>
            <numerusform>%n страница</numerusform>
            <numerusform>%n страницы</numerusform>
            <numerusform>%n страниц</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Show More (%n remaining)</source>
        <translation>
            <numerusform>Показать ещё (осталось: %n)</numerusform>
            <numerusform>Показать ещё (осталось: %n)</numerusform>
            <numerusform>Показать ещё (осталось: %n)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ItemListView</name>
    <message>
        <source>Clear Tag Filter</source>
        <translation>Сбросить фильтр по тегу</translation>
    </message>
    <message>
        <source>Remove Images?</source>
        <translation>Удалить изображения?</translation>
    </message>
    <message>
        <source>Remove Images</source>
        <translation>Удалить изображения</translation>
    </message>
    <message>
        <source>Convert to Markdown Only?</source>
        <translation>Оставить только Markdown?</translation>
    </message>
    <message>
        <source>Date (&amp;Newest)</source>
        <translation>Дата (&amp;новые)</translation>
    </message>
    <message>
        <source>Date (&amp;Oldest)</source>
        <translation>Дата (&amp;старые)</translation>
    </message>
    <message>
        <source>&amp;Title (A-Z)</source>
        <translation>&amp;Заголовок (А–Я)</translation>
    </message>
    <message>
        <source>T&amp;itle (Z-A)</source>
        <translation>З&amp;аголовок (Я–А)</translation>
    </message>
    <message>
        <source>&amp;Domain (A-Z)</source>
        <translation>&amp;Домен (А–Я)</translation>
    </message>
    <message>
        <source>Do&amp;main (Z-A)</source>
        <translation>Д&amp;омен (Я–А)</translation>
    </message>
    <message>
        <source>Size (&amp;Largest)</source>
        <translation>Размер (&amp;большие)</translation>
    </message>
    <message>
        <source>&amp;Size (Smallest)</source>
        <translation>Размер (&amp;маленькие)</translation>
    </message>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>%n элемент</numerusform>
            <numerusform>%n элемента</numerusform>
            <numerusform>%n элементов</numerusform>
        </translation>
    </message>
    <message>
        <source>Tag: %1</source>
        <translation>Тег: %1</translation>
    </message>
    <message>
        <source>&amp;Group Crawls</source>
        <translation>&amp;Группировать обходы</translation>
    </message>
    <message>
        <source>Back to %1</source>
        <translation>Назад: %1</translation>
    </message>
    <message>
        <source>Convert &amp;&amp; Delete HTML</source>
        <translation>Преобразовать и удалить HTML</translation>
    </message>
    <message numerus="yes">
        <source>&amp;Delete Crawl (%n pages)</source>
        <translation>
            <numerusform>&amp;Удалить обход (%n страница)</numerusform>
            <numerusform>&amp;Удалить обход (%n страницы)</numerusform>
            <numerusform>&amp;Удалить обход (%n страниц)</numerusform>
        </translation>
    </message>
    <message>
        <source>No results for “%1”.</source>
        <translation>Ничего не найдено по запросу «%1».</translation>
    </message>
    <message>
        <source>To look inside the saved pages too, turn on “Search page content” in the search options.</source>
        <translation>Чтобы искать и внутри сохранённых страниц, включите «Искать в содержимом страниц» в параметрах поиска.</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n items</source>
        <translation>
            <numerusform>%1 из %n элемента</numerusform>
            <numerusform>%1 из %n элементов</numerusform>
            <numerusform>%1 из %n элементов</numerusform>
        </translation>
    </message>
    <message>
        <source>Converting to Markdown</source>
        <translation>Преобразование в Markdown</translation>
    </message>
    <message>
        <source>Saving Markdown Versions</source>
        <translation>Сохранение версий Markdown</translation>
    </message>
    <message>
        <source>Nothing saved yet. Press %1 to capture a page, open a pellorin: link, or use the browser extension&apos;s button.</source>
        <translation>Пока ничего не сохранено. Нажмите %1, чтобы сохранить страницу, откройте ссылку pellorin: или воспользуйтесь кнопкой расширения браузера.</translation>
    </message>
</context>
<context>
    <name>ItemMoveError</name>
    <message>
        <source>File system error: %1</source>
        <translation>Ошибка файловой системы: %1</translation>
    </message>
    <message>
        <source>Source file or directory not found</source>
        <translation>Исходный файл или папка не найдены</translation>
    </message>
    <message>
        <source>Library root directory not found</source>
        <translation>Корневая папка библиотеки не найдена</translation>
    </message>
    <message>
        <source>Target location already contains an item with this name</source>
        <translation>В целевом месте уже есть элемент с таким именем</translation>
    </message>
    <message>
        <source>Insufficient permissions to move files</source>
        <translation>Недостаточно прав для перемещения файлов</translation>
    </message>
</context>
<context>
    <name>ItemPostProcessing</name>
    <message>
        <source>Convert “%1” to Markdown and delete its saved HTML?</source>
        <translation>Преобразовать «%1» в Markdown и удалить сохранённый HTML?</translation>
    </message>
    <message>
        <source>Only the article text and its images are kept.</source>
        <translation>Сохраняются только текст статьи и её изображения.</translation>
    </message>
    <message>
        <source>Some of these pages belong to a crawl: other pages of the crawl will no longer link to them offline, and images outside the article text are removed.</source>
        <translation>Некоторые из этих страниц входят в обход: другие страницы обхода больше не будут ссылаться на них офлайн, а изображения вне текста статьи будут удалены.</translation>
    </message>
    <message>
        <source>The saved HTML is moved to the library trash and can be restored with Undo.</source>
        <translation>Сохранённый HTML перемещается в корзину библиотеки, и его можно восстановить командой «Отменить».</translation>
    </message>
    <message>
        <source>This removes all images from the saved page and deletes the extracted image files. This action cannot be undone.</source>
        <translation>Все изображения будут удалены с сохранённой страницы, а извлечённые файлы изображений — стёрты. Это действие нельзя отменить.</translation>
    </message>
    <message>
        <source>Could not create the folder %1</source>
        <translation>Не удалось создать папку %1</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>Не удалось записать %1: %2</translation>
    </message>
    <message>
        <source>Not an item identifier: %1</source>
        <translation>Не является идентификатором элемента: %1</translation>
    </message>
    <message>
        <source>Could not create the trash folder %1</source>
        <translation>Не удалось создать папку корзины %1</translation>
    </message>
    <message>
        <source>Could not move %1 to the trash</source>
        <translation>Не удалось переместить %1 в корзину</translation>
    </message>
    <message>
        <source>The trash folder %1 cannot be listed</source>
        <translation>Не удалось получить список папки корзины %1</translation>
    </message>
    <message>
        <source>Could not move %1 back</source>
        <translation>Не удалось вернуть %1</translation>
    </message>
    <message numerus="yes">
        <source>Convert %Ln items to Markdown and delete their saved HTML?</source>
        <translation>
            <numerusform>Преобразовать %Ln элемент в Markdown и удалить его сохранённый HTML?</numerusform>
            <numerusform>Преобразовать %Ln элемента в Markdown и удалить их сохранённый HTML?</numerusform>
            <numerusform>Преобразовать %Ln элементов в Markdown и удалить их сохранённый HTML?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Remove images from %Ln items? This removes all images from the saved pages and deletes the extracted image files. This action cannot be undone.</source>
        <translation>
            <numerusform>Удалить изображения из %Ln элемента? Все изображения будут удалены с сохранённых страниц, а извлечённые файлы изображений — стёрты. Это действие нельзя отменить.</numerusform>
            <numerusform>Удалить изображения из %Ln элементов? Все изображения будут удалены с сохранённых страниц, а извлечённые файлы изображений — стёрты. Это действие нельзя отменить.</numerusform>
            <numerusform>Удалить изображения из %Ln элементов? Все изображения будут удалены с сохранённых страниц, а извлечённые файлы изображений — стёрты. Это действие нельзя отменить.</numerusform>
        </translation>
    </message>
    <message>
        <source>The library is being restored from a backup. Try again once the restore has finished.</source>
        <translation>Библиотека восстанавливается из резервной копии. Повторите попытку после завершения восстановления.</translation>
    </message>
    <message>
        <source>“%1” is no longer in the library: it was replaced from a backup.</source>
        <translation>«%1» больше нет в библиотеке: она была заменена из резервной копии.</translation>
    </message>
</context>
<context>
    <name>ItemPostProcessingError</name>
    <message>
        <source>No saved content found for this item.</source>
        <translation>Для этого элемента не найдено сохранённое содержимое.</translation>
    </message>
    <message>
        <source>The compressed snapshot could not be unpacked.</source>
        <translation>Не удалось распаковать сжатый снимок.</translation>
    </message>
</context>
<context>
    <name>ItemRenameSheet</name>
    <message>
        <source>Rename Item</source>
        <translation>Переименовать элемент</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Заголовок</translation>
    </message>
</context>
<context>
    <name>ItemRowDelegate</name>
    <message>
        <source>Show all pages of this crawl</source>
        <translation>Показать все страницы этого обхода</translation>
    </message>
    <message numerus="yes">
        <source>%n Pages</source>
        <translation>
            <numerusform>%n страница</numerusform>
            <numerusform>%n страницы</numerusform>
            <numerusform>%n страниц</numerusform>
        </translation>
    </message>
    <message>
        <source>Interrupted</source>
        <translation>Прервано</translation>
    </message>
</context>
<context>
    <name>LibrarySidebar</name>
    <message>
        <source>Tags</source>
        <translation>Теги</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Show &apos;%1&apos;</source>
        <translation>Показать «%1»</translation>
    </message>
    <message>
        <source>Delete Folder</source>
        <translation>Удалить папку</translation>
    </message>
    <message>
        <source>Delete Collection</source>
        <translation>Удалить коллекцию</translation>
    </message>
    <message>
        <source>Action Failed</source>
        <translation>Не удалось выполнить действие</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;?</source>
        <translation>Удалить «%1»?</translation>
    </message>
    <message>
        <source>The folder is empty.</source>
        <translation>Папка пуста.</translation>
    </message>
    <message>
        <source>What should happen to the items inside?</source>
        <translation>Что сделать с элементами внутри?</translation>
    </message>
    <message>
        <source>Move Contents to Another Folder…</source>
        <translation>Переместить содержимое в другую папку…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the collection &apos;%1&apos;? This action cannot be undone.</source>
        <translation>Удалить коллекцию «%1»? Это действие нельзя отменить.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Библиотека</translation>
    </message>
    <message>
        <source>Collections</source>
        <translation>Коллекции</translation>
    </message>
    <message>
        <source>No collections yet</source>
        <translation>Коллекций пока нет</translation>
    </message>
    <message>
        <source>Create new folder</source>
        <translation>Создать папку</translation>
    </message>
    <message>
        <source>Create new collection</source>
        <translation>Создать коллекцию</translation>
    </message>
    <message>
        <source>&amp;Hide &apos;%1&apos;</source>
        <translation>&amp;Скрыть «%1»</translation>
    </message>
    <message>
        <source>&amp;Show Hidden</source>
        <translation>&amp;Показать скрытые</translation>
    </message>
    <message>
        <source>Show &amp;All Hidden</source>
        <translation>Показать &amp;все скрытые</translation>
    </message>
    <message>
        <source>&amp;Create Sub-Folder</source>
        <translation>&amp;Создать подпапку</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Переименовать</translation>
    </message>
    <message>
        <source>&amp;Delete Folder</source>
        <translation>&amp;Удалить папку</translation>
    </message>
    <message>
        <source>&amp;Hide Crawl Folders</source>
        <translation>С&amp;крыть папки обходов</translation>
    </message>
    <message>
        <source>&amp;Create Sub-Collection</source>
        <translation>&amp;Создать подколлекцию</translation>
    </message>
    <message>
        <source>&amp;Edit Collection</source>
        <translation>&amp;Изменить коллекцию</translation>
    </message>
    <message>
        <source>&amp;Delete Collection</source>
        <translation>&amp;Удалить коллекцию</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n Items &amp;&amp; Folder</source>
        <translation>
            <numerusform>Удалить %n элемент и папку</numerusform>
            <numerusform>Удалить %n элемента и папку</numerusform>
            <numerusform>Удалить %n элементов и папку</numerusform>
        </translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Архив</translation>
    </message>
</context>
<context>
    <name>LiveWebView</name>
    <message>
        <source>Loading live content...</source>
        <translation>Загрузка онлайн-версии…</translation>
    </message>
    <message>
        <source>Failed to Load Live Content</source>
        <translation>Не удалось загрузить онлайн-версию</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>Недопустимый URL</translation>
    </message>
    <message>
        <source>The request timed out.</source>
        <translation>Время ожидания запроса истекло.</translation>
    </message>
    <message>
        <source>the server answered with status %1</source>
        <translation>сервер ответил со статусом %1</translation>
    </message>
    <message>
        <source>the server refused the connection</source>
        <translation>сервер отклонил соединение</translation>
    </message>
    <message>
        <source>the server&apos;s name could not be found</source>
        <translation>имя сервера не найдено</translation>
    </message>
    <message>
        <source>the server did not answer in time</source>
        <translation>сервер не ответил вовремя</translation>
    </message>
    <message>
        <source>this computer is not connected to a network</source>
        <translation>этот компьютер не подключён к сети</translation>
    </message>
    <message>
        <source>the server answered with an error</source>
        <translation>сервер ответил ошибкой</translation>
    </message>
    <message>
        <source>the server&apos;s certificate is not valid</source>
        <translation>сертификат сервера недействителен</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>ошибка %1</translation>
    </message>
    <message>
        <source>The page at %1 could not be loaded: %2.</source>
        <translation>Не удалось загрузить страницу %1: %2.</translation>
    </message>
</context>
<context>
    <name>LoginBrowserView</name>
    <message>
        <source>Browser</source>
        <translation>Браузер</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>Вперёд</translation>
    </message>
    <message>
        <source>Enter URL...</source>
        <translation>Введите URL…</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Capture Page</source>
        <translation>Захватить страницу</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Toolbar</source>
        <translation>Панель инструментов</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Сортировка</translation>
    </message>
    <message>
        <source>Toolbar Settings…</source>
        <translation>Настройка панели инструментов…</translation>
    </message>
    <message>
        <source>Check for &amp;Updates…</source>
        <translation>Проверить о&amp;бновления…</translation>
    </message>
    <message>
        <source>&amp;Settings…</source>
        <translation>&amp;Настройки…</translation>
    </message>
    <message>
        <source>&amp;Quit Pellorin</source>
        <translation>&amp;Выйти из Pellorin</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Close Window</source>
        <translation>&amp;Закрыть окно</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Экспорт</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Вид</translation>
    </message>
    <message>
        <source>Show &amp;Toolbar</source>
        <translation>Показать панель &amp;инструментов</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Окно</translation>
    </message>
    <message>
        <source>&amp;New Window</source>
        <translation>&amp;Новое окно</translation>
    </message>
    <message>
        <source>&amp;Minimize</source>
        <translation>&amp;Свернуть</translation>
    </message>
    <message>
        <source>Crawl Website (save linked pages for offline)</source>
        <translation>Обойти сайт (сохранить связанные страницы для чтения офлайн)</translation>
    </message>
    <message>
        <source>&amp;About %1</source>
        <translation>О про&amp;грамме %1</translation>
    </message>
</context>
<context>
    <name>MarkdownConversionError</name>
    <message>
        <source>No saved HTML content found to convert.</source>
        <translation>Не найдено сохранённое содержимое HTML для преобразования.</translation>
    </message>
    <message>
        <source>Failed to convert HTML to Markdown: %1</source>
        <translation>Не удалось преобразовать HTML в Markdown: %1</translation>
    </message>
    <message>
        <source>turndown.js could not be loaded from the program&apos;s files.</source>
        <translation>Не удалось загрузить turndown.js из файлов программы.</translation>
    </message>
</context>
<context>
    <name>MarkdownExportService</name>
    <message>
        <source>The Markdown text has no UTF-8 form.</source>
        <translation>Текст Markdown нельзя представить в UTF-8.</translation>
    </message>
</context>
<context>
    <name>MarkdownReaderView</name>
    <message>
        <source>Loading Markdown...</source>
        <translation>Загрузка Markdown…</translation>
    </message>
    <message>
        <source>Failed to Load</source>
        <translation>Ошибка загрузки</translation>
    </message>
    <message>
        <source>Could not find saved content directory</source>
        <translation>Папка сохранённого содержимого не найдена</translation>
    </message>
    <message>
        <source>No saved Markdown content found</source>
        <translation>Сохранённое содержимое Markdown не найдено</translation>
    </message>
</context>
<context>
    <name>MirrorMaintainer</name>
    <message>
        <source>Restoring %1 of %2…</source>
        <translation>Восстановление: %1 из %2…</translation>
    </message>
    <message>
        <source>Backing up item %1 of %2…</source>
        <translation>Резервное копирование элемента %1 из %2…</translation>
    </message>
</context>
<context>
    <name>NameEntrySheet</name>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
</context>
<context>
    <name>NewSubfolderSheet</name>
    <message>
        <source>New Subfolder</source>
        <translation>Новая подпапка</translation>
    </message>
    <message>
        <source>Folder name</source>
        <translation>Имя папки</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>Create New Subfolder in &apos;%1&apos;</source>
        <translation>Создать подпапку в «%1»</translation>
    </message>
</context>
<context>
    <name>ObjectStoreError</name>
    <message>
        <source>The store cannot be opened</source>
        <translation>Не удалось открыть хранилище</translation>
    </message>
    <message>
        <source>The store file is not a readable database</source>
        <translation>Файл хранилища не является читаемой базой данных</translation>
    </message>
    <message>
        <source>The store file does not match the expected schema</source>
        <translation>Файл хранилища не соответствует ожидаемой схеме</translation>
    </message>
    <message>
        <source>The store was written by a newer version of Pellorin</source>
        <translation>Хранилище записано более новой версией Pellorin</translation>
    </message>
    <message>
        <source>Fetching from the store failed</source>
        <translation>Ошибка чтения из хранилища</translation>
    </message>
    <message>
        <source>Saving to the store failed</source>
        <translation>Ошибка сохранения в хранилище</translation>
    </message>
    <message>
        <source>Invalid store request</source>
        <translation>Недопустимый запрос к хранилищу</translation>
    </message>
    <message>
        <source>Store context used on the wrong thread</source>
        <translation>Контекст хранилища используется не в том потоке</translation>
    </message>
</context>
<context>
    <name>OnboardingView</name>
    <message>
        <source>Welcome to Pellorin</source>
        <translation>Добро пожаловать в Pellorin</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Пропустить</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>Get Started</source>
        <translation>Начать</translation>
    </message>
    <message>
        <source>Archive web pages for offline reading with powerful search and organization features.</source>
        <translation>Сохраняйте веб-страницы для чтения офлайн — с мощным поиском и удобной организацией.</translation>
    </message>
    <message>
        <source>Offline First</source>
        <translation>Прежде всего офлайн</translation>
    </message>
    <message>
        <source>Read archived pages without internet</source>
        <translation>Читайте сохранённые страницы без интернета</translation>
    </message>
    <message>
        <source>Website Crawler</source>
        <translation>Краулер сайтов</translation>
    </message>
    <message>
        <source>Archive entire websites automatically</source>
        <translation>Автоматически сохраняйте сайты целиком</translation>
    </message>
    <message>
        <source>Full-Text Search</source>
        <translation>Полнотекстовый поиск</translation>
    </message>
    <message>
        <source>Find content across all your archives</source>
        <translation>Находите нужное во всех своих архивах</translation>
    </message>
    <message>
        <source>Reader</source>
        <translation>Режим чтения</translation>
    </message>
    <message>
        <source>Distraction-free reading for archived pages</source>
        <translation>Чтение сохранённых страниц без отвлекающих элементов</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Export as PDF, WARC, WebArchive or HTML from File → Export</source>
        <translation>Экспорт в PDF, WARC, WebArchive или HTML через «Файл → Экспорт»</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Синхронизация</translation>
    </message>
    <message>
        <source>Keep your library in sync across your devices</source>
        <translation>Синхронизируйте библиотеку на всех своих устройствах</translation>
    </message>
    <message>
        <source>Choose Library Location</source>
        <translation>Расположение библиотеки</translation>
    </message>
    <message>
        <source>Select where to store your archived websites. This folder will contain all your archives and be accessible from other apps.</source>
        <translation>Выберите, где хранить сохранённые сайты. В этой папке будут все ваши архивы, и она будет доступна другим приложениям.</translation>
    </message>
    <message>
        <source>Choose Custom Location</source>
        <translation>Выбрать своё расположение</translation>
    </message>
    <message>
        <source>Use Default Location</source>
        <translation>Расположение по умолчанию</translation>
    </message>
    <message>
        <source>You can change this later in Settings → Storage.</source>
        <translation>Это можно изменить позже в меню «Настройки → Хранилище».</translation>
    </message>
    <message>
        <source>Sync &amp; Backup</source>
        <translation>Синхронизация и резервное копирование</translation>
    </message>
    <message>
        <source>Pellorin can keep your library in sync across your computers via a sync folder.</source>
        <translation>Pellorin может синхронизировать библиотеку между вашими компьютерами через папку синхронизации.</translation>
    </message>
    <message>
        <source>Enable Extensions</source>
        <translation>Включите расширения</translation>
    </message>
    <message>
        <source>Enable the Pellorin extension in your browser to save pages with one click.</source>
        <translation>Включите расширение Pellorin в браузере, чтобы сохранять страницы одним щелчком.</translation>
    </message>
    <message>
        <source>Browser Extension</source>
        <translation>Расширение браузера</translation>
    </message>
    <message>
        <source>One-click archiving from your browser&apos;s toolbar</source>
        <translation>Сохранение одним щелчком с панели инструментов браузера</translation>
    </message>
    <message>
        <source>Open Browser Extension Settings</source>
        <translation>Открыть настройки расширений браузера</translation>
    </message>
    <message>
        <source>Selected Location:</source>
        <translation>Выбранное расположение:</translation>
    </message>
    <message>
        <source>Default location:</source>
        <translation>Расположение по умолчанию:</translation>
    </message>
    <message>
        <source>Synced by %1: archives leave this computer and the database may get corrupted.</source>
        <translation>Синхронизация через %1: архивы покидают этот компьютер, а база данных может быть повреждена.</translation>
    </message>
    <message>
        <source>The extension&apos;s folder could not be opened. Load the folder extension/browser of Pellorin&apos;s sources in your browser&apos;s extensions page.</source>
        <translation>Не удалось открыть папку расширения. Загрузите папку extension/browser из исходников Pellorin на странице расширений вашего браузера.</translation>
    </message>
    <message>
        <source>Open Sync Settings</source>
        <translation>Открыть настройки синхронизации</translation>
    </message>
    <message>
        <source>The extension&apos;s folder “%1” is open in your file manager. In Chromium or Chrome, open chrome://extensions, turn on Developer mode and choose Load unpacked with this folder; in Firefox, open about:debugging and load its manifest.json.</source>
        <translation>Папка расширения «%1» открыта в файловом менеджере. В Chromium или Chrome откройте chrome://extensions, включите режим разработчика и выберите «Загрузить распакованное расширение» с этой папкой; в Firefox откройте about:debugging и загрузите её manifest.json.</translation>
    </message>
</context>
<context>
    <name>OpenLoginBrowserRow</name>
    <message>
        <source>Open Browser</source>
        <translation>Открыть браузер</translation>
    </message>
    <message>
        <source>Open a browser to log in and save cookies - useful for sites that require a login or show cookie banners</source>
        <translation>Открыть браузер, чтобы войти на сайт и сохранить cookie, — полезно для сайтов, которые требуют входа или показывают баннеры cookie</translation>
    </message>
    <message>
        <source>Log into the site first so its cookies are available when &quot;Use saved cookies&quot; is enabled.</source>
        <translation>Сначала войдите на сайт, чтобы его cookie были доступны при включённом параметре «Использовать сохранённые cookie».</translation>
    </message>
</context>
<context>
    <name>OverflowIndicatorView</name>
    <message>
        <source>... (+%1)</source>
        <translation>… (+%1)</translation>
    </message>
    <message>
        <source>Click to edit tags</source>
        <translation>Щёлкните, чтобы изменить теги</translation>
    </message>
</context>
<context>
    <name>PDFExportError</name>
    <message>
        <source>Check that the saved HTML content is valid and not corrupted.</source>
        <translation>Убедитесь, что сохранённое содержимое HTML корректно и не повреждено.</translation>
    </message>
    <message>
        <source>Try recapturing the item with HTML format enabled.</source>
        <translation>Попробуйте захватить элемент заново с включённым форматом HTML.</translation>
    </message>
    <message>
        <source>Go to Settings &gt; Storage and verify your library location.</source>
        <translation>Откройте «Настройки → Хранилище» и проверьте расположение библиотеки.</translation>
    </message>
    <message>
        <source>Wait a moment and try again.</source>
        <translation>Подождите немного и повторите попытку.</translation>
    </message>
</context>
<context>
    <name>PageStatusIndicator</name>
    <message>
        <source>Viewing live web page - not saved</source>
        <translation>Онлайн-версия страницы — не сохранена</translation>
    </message>
    <message>
        <source>Already archived: %1</source>
        <translation>Уже сохранено: %1</translation>
    </message>
    <message>
        <source>Saved as a static snapshot - click to fix rendering issues</source>
        <translation>Сохранено как статический снимок — щёлкните, чтобы исправить отображение</translation>
    </message>
    <message>
        <source>Viewing the saved copy</source>
        <translation>Просмотр сохранённой копии</translation>
    </message>
    <message>
        <source>Couldn&apos;t Save Page into Crawl</source>
        <translation>Не удалось сохранить страницу в обход</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>This page was saved as a static snapshot in crawl &quot;%1&quot;.</source>
        <translation>Эта страница сохранена как статический снимок в обходе «%1».</translation>
    </message>
    <message>
        <source>This page was saved with the browser engine in crawl &quot;%1&quot;.</source>
        <translation>Эта страница сохранена браузерным движком в обходе «%1».</translation>
    </message>
    <message>
        <source>If the page looks broken or elements are missing, reload it with the browser engine for better compatibility.</source>
        <translation>Если страница выглядит сломанной или на ней не хватает элементов, перезагрузите её браузерным движком для лучшей совместимости.</translation>
    </message>
    <message>
        <source>Reload as Browser Version</source>
        <translation>Перезагрузить браузером</translation>
    </message>
    <message>
        <source>&amp;Save Page…</source>
        <translation>&amp;Сохранить страницу…</translation>
    </message>
    <message>
        <source>Save into &amp;Crawl &quot;%1&quot;</source>
        <translation>Сохранить в &amp;обход «%1»</translation>
    </message>
    <message>
        <source>&amp;Return to Saved Copy</source>
        <translation>&amp;Вернуться к сохранённой копии</translation>
    </message>
    <message>
        <source>The live page could not be loaded</source>
        <translation>Не удалось загрузить живую страницу</translation>
    </message>
</context>
<context>
    <name>PellorinApp</name>
    <message>
        <source>© %1 The Pellorin developers. Free software under the GNU AGPL, version 3 or later.</source>
        <translation>© %1 Разработчики Pellorin. Свободное программное обеспечение под лицензией GNU AGPL версии 3 или более поздней.</translation>
    </message>
    <message>
        <source>Saves web pages and whole websites into your own offline library.</source>
        <translation>Сохраняет веб-страницы и целые сайты в вашу собственную офлайн-библиотеку.</translation>
    </message>
    <message>
        <source>About Pellorin</source>
        <translation>О программе Pellorin</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Версия %1</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Проверить обновления…</translation>
    </message>
    <message>
        <source>Pellorin is updated by your distribution&apos;s package manager.

To get a newer version, update the system&apos;s packages with its software updater (for example &quot;sudo apt update &amp;&amp; sudo apt upgrade&quot;).</source>
        <translation>Pellorin обновляется менеджером пакетов вашего дистрибутива.

Чтобы получить новую версию, обновите пакеты системы её средством обновления (например, «sudo apt update &amp;&amp; sudo apt upgrade»).</translation>
    </message>
    <message>
        <source>Library Restore</source>
        <translation>Восстановление библиотеки</translation>
    </message>
    <message>
        <source>Capture a Local Address?</source>
        <translation>Захватить локальный адрес?</translation>
    </message>
    <message>
        <source>A link from another program asks Pellorin to capture %1. This address is on this computer or your local network, where a page can reach devices and services that are not on the internet.

Capture this page?</source>
        <translation>Ссылка из другой программы просит Pellorin захватить %1. Этот адрес находится на этом компьютере или в вашей локальной сети, где страница может обращаться к устройствам и службам, которых нет в интернете.

Захватить эту страницу?</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Захватить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>PellorinCommands</name>
    <message>
        <source>Restart Required</source>
        <translation>Требуется перезапуск</translation>
    </message>
    <message>
        <source>The app needs to restart to fully apply the language change.</source>
        <translation>Чтобы полностью сменить язык, приложение нужно перезапустить.</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Перезапустить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Export Whole &amp;Crawl</source>
        <translation>Экспорт всего &amp;обхода</translation>
    </message>
    <message>
        <source>&amp;Item</source>
        <translation>&amp;Элемент</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Переименовать</translation>
    </message>
    <message>
        <source>Edit &amp;Tags</source>
        <translation>Изменить &amp;теги</translation>
    </message>
    <message>
        <source>Toggle &amp;Favorite</source>
        <translation>Из&amp;бранное вкл./выкл.</translation>
    </message>
    <message>
        <source>Toggle R&amp;ead Status</source>
        <translation>Про&amp;читано / не прочитано</translation>
    </message>
    <message>
        <source>Remove &amp;Images</source>
        <translation>Удалить &amp;изображения</translation>
    </message>
    <message>
        <source>&amp;Save Markdown Version</source>
        <translation>&amp;Сохранить версию Markdown</translation>
    </message>
    <message>
        <source>Con&amp;vert to Markdown Only</source>
        <translation>Оставить только &amp;Markdown</translation>
    </message>
    <message>
        <source>E&amp;xport</source>
        <translation>&amp;Экспорт</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Удалить</translation>
    </message>
    <message>
        <source>&amp;Capture</source>
        <translation>&amp;Захват</translation>
    </message>
    <message>
        <source>&amp;Quick Capture</source>
        <translation>&amp;Быстрый захват</translation>
    </message>
    <message>
        <source>C&amp;ompact Quick Capture</source>
        <translation>&amp;Компактный быстрый захват</translation>
    </message>
    <message>
        <source>Quick &amp;Paste URL</source>
        <translation>Быстрая &amp;вставка URL</translation>
    </message>
    <message>
        <source>&amp;Crawler</source>
        <translation>К&amp;раулер</translation>
    </message>
    <message>
        <source>C&amp;ollection</source>
        <translation>&amp;Коллекция</translation>
    </message>
    <message>
        <source>New &amp;Folder</source>
        <translation>Новая &amp;папка</translation>
    </message>
    <message>
        <source>New &amp;Collection</source>
        <translation>Новая &amp;коллекция</translation>
    </message>
    <message>
        <source>&amp;Expand All</source>
        <translation>&amp;Развернуть все</translation>
    </message>
    <message>
        <source>Co&amp;llapse All</source>
        <translation>&amp;Свернуть все</translation>
    </message>
    <message>
        <source>&amp;Graph View</source>
        <translation>&amp;Граф</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>Change &amp;Language</source>
        <translation>Сменить &amp;язык</translation>
    </message>
    <message>
        <source>Send &amp;Feedback…</source>
        <translation>Отправить &amp;отзыв…</translation>
    </message>
</context>
<context>
    <name>PreviewPreparation</name>
    <message>
        <source>The page file is not UTF-8 text: %1</source>
        <translation>Файл страницы не является текстом UTF-8: %1</translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Folder Name</source>
        <translation>Имя папки</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Ошибка: %1</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Pellorin is already running</source>
        <translation>Pellorin уже запущен</translation>
    </message>
    <message>
        <source>Two instances working on the same library can corrupt data and crash. Please quit one of them.</source>
        <translation>Два экземпляра, работающие с одной библиотекой, могут повредить данные и завершиться сбоем. Закройте один из них.</translation>
    </message>
    <message>
        <source>Quit This Instance</source>
        <translation>Закрыть этот экземпляр</translation>
    </message>
    <message>
        <source>Continue Anyway</source>
        <translation>Всё равно продолжить</translation>
    </message>
    <message>
        <source>Export Combined PDF</source>
        <translation>Экспорт общего PDF</translation>
    </message>
    <message>
        <source>Export Anyway</source>
        <translation>Всё равно экспортировать</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Export Combined WARC</source>
        <translation>Экспорт общего WARC</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>Ошибка экспорта</translation>
    </message>
    <message>
        <source>Action Failed</source>
        <translation>Не удалось выполнить действие</translation>
    </message>
    <message>
        <source>Add Page to Crawl</source>
        <translation>Добавить страницу в обход</translation>
    </message>
    <message>
        <source>Address of the page to add:</source>
        <translation>Адрес добавляемой страницы:</translation>
    </message>
    <message>
        <source>&amp;Capture Again in Browser</source>
        <translation>&amp;Захватить снова в браузере</translation>
    </message>
    <message>
        <source>&amp;Add Page to Crawl…</source>
        <translation>&amp;Добавить страницу в обход…</translation>
    </message>
    <message>
        <source>Library Not Found</source>
        <translation>Библиотека не найдена</translation>
    </message>
    <message>
        <source>The library folder “%1” cannot be found.</source>
        <translation>Папка библиотеки «%1» не найдена.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Выбрать…</translation>
    </message>
    <message>
        <source>Use Default</source>
        <translation>Использовать стандартную</translation>
    </message>
    <message>
        <source>Choose Library Location</source>
        <translation>Расположение библиотеки</translation>
    </message>
    <message>
        <source>Library Cannot Be Written</source>
        <translation>Запись в библиотеку невозможна</translation>
    </message>
    <message>
        <source>The library folder “%1” cannot be written to: %2.</source>
        <translation>В папку библиотеки «%1» невозможно записать: %2.</translation>
    </message>
    <message>
        <source>If its drive was mounted read-only, make it writable and choose Retry.</source>
        <translation>Если диск подключён только для чтения, сделайте его доступным для записи и нажмите «Повторить».</translation>
    </message>
    <message>
        <source>The library folder “%1” holds no library: the drive or share it is on may not be mounted.</source>
        <translation>Папка библиотеки «%1» не содержит библиотеки: возможно, диск или сетевая папка, на которой она находится, не подключены.</translation>
    </message>
    <message>
        <source>Mount it and choose Retry.</source>
        <translation>Подключите его и нажмите «Повторить».</translation>
    </message>
    <message>
        <source>If it is on a drive or network share, connect it and choose Retry.</source>
        <translation>Если она находится на диске или в сетевой папке, подключите их и нажмите «Повторить».</translation>
    </message>
    <message>
        <source>Choose… opens another folder as the library; Quit ends Pellorin.</source>
        <translation>«Выбрать…» откроет другую папку как библиотеку; «Выйти» завершит Pellorin.</translation>
    </message>
    <message>
        <source>Use Default opens the default library for this launch only; you will be asked again next time.</source>
        <translation>«Использовать стандартную» откроет стандартную библиотеку только для этого запуска; в следующий раз вопрос появится снова.</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Выйти</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>QuickCaptureCoreView</name>
    <message>
        <source>Quick Capture</source>
        <translation>Быстрый захват</translation>
    </message>
    <message>
        <source>Enter URL...</source>
        <translation>Введите URL…</translation>
    </message>
    <message>
        <source>Paste from clipboard</source>
        <translation>Вставить из буфера обмена</translation>
    </message>
    <message>
        <source>Please enter a valid URL</source>
        <translation>Введите корректный URL</translation>
    </message>
    <message>
        <source>Custom title (optional)</source>
        <translation>Свой заголовок (необязательно)</translation>
    </message>
    <message>
        <source>Tags (comma-separated)</source>
        <translation>Теги (через запятую)</translation>
    </message>
    <message>
        <source>Collections</source>
        <translation>Коллекции</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Выбрать</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Handle Cookie Consent</source>
        <translation>Обрабатывать запрос cookie</translation>
    </message>
    <message>
        <source>Allow Duplicate URLs</source>
        <translation>Разрешить повторяющиеся URL</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Захватить</translation>
    </message>
    <message>
        <source>Collections: %1</source>
        <translation>Коллекции: %1</translation>
    </message>
    <message>
        <source>Smart Collections: %1</source>
        <translation>Смарт-коллекции: %1</translation>
    </message>
    <message>
        <source>Duplicate URL Found</source>
        <translation>Найден повторяющийся URL</translation>
    </message>
    <message>
        <source>This URL was already captured as &apos;%1&apos;. Would you like to capture it again?</source>
        <translation>Этот URL уже захвачен как «%1». Захватить его снова?</translation>
    </message>
    <message>
        <source>This URL has already been captured. Would you like to capture it again?</source>
        <translation>Этот URL уже захвачен. Захватить его снова?</translation>
    </message>
    <message>
        <source>Capture Anyway</source>
        <translation>Всё равно захватить</translation>
    </message>
    <message>
        <source>View Existing</source>
        <translation>Открыть имеющийся</translation>
    </message>
</context>
<context>
    <name>QuickCaptureError</name>
    <message>
        <source>The page has no address to capture.</source>
        <translation>У страницы нет адреса для захвата.</translation>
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
        <translation>Введите URL сайта</translation>
    </message>
    <message>
        <source>Paste from Clipboard</source>
        <translation>Вставить из буфера</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>Недопустимый URL</translation>
    </message>
    <message>
        <source>Use saved cookies</source>
        <translation>С cookie</translation>
    </message>
    <message>
        <source>Use cookies saved from the in-app browser - helpful for dismissing cookie banners or accessing login-required pages</source>
        <translation>Использовать cookie, сохранённые во встроенном браузере, — помогает закрыть баннеры cookie или открыть страницы, требующие входа</translation>
    </message>
    <message>
        <source>Save JavaScript</source>
        <translation>JavaScript</translation>
    </message>
    <message>
        <source>Keep the page&apos;s scripts in the archive. Larger file; features that need the original server won&apos;t work offline. The saved page displays without scripts unless enabled per item.</source>
        <translation>Сохранить скрипты страницы в архиве. Файл больше; функции, которым нужен исходный сервер, офлайн работать не будут. Сохранённая страница отображается без скриптов, если их не включить для элемента.</translation>
    </message>
    <message>
        <source>Open all Reddit comments</source>
        <translation>Раскрыть все комментарии Reddit</translation>
    </message>
    <message>
        <source>Load all collapsed comment threads before saving</source>
        <translation>Загрузить все свёрнутые ветки комментариев перед сохранением</translation>
    </message>
    <message>
        <source>Expands all collapsed comments and loads every &quot;more replies&quot; thread before saving, so the full discussion is archived. Capturing takes longer.</source>
        <translation>Раскрывает все свёрнутые комментарии и загружает все ветки «more replies» перед сохранением, чтобы обсуждение сохранилось целиком. Захват длится дольше.</translation>
    </message>
    <message>
        <source>Remove images</source>
        <translation>Без изображений</translation>
    </message>
    <message>
        <source>Don&apos;t inline images into the saved page. Smaller file size. Use the slider to keep small images and only remove images above a size limit.</source>
        <translation>Не встраивать изображения в сохранённую страницу. Файл меньше. Ползунок позволяет сохранить мелкие изображения и удалять только изображения больше заданного размера.</translation>
    </message>
    <message>
        <source>Save as Markdown only</source>
        <translation>Только Markdown</translation>
    </message>
    <message>
        <source>Convert the page to Markdown and store only the Markdown version, without the saved HTML page. Combinable with &quot;Remove images&quot;.</source>
        <translation>Преобразовать страницу в Markdown и хранить только версию Markdown, без сохранённой страницы HTML. Сочетается с параметром «Удалять изображения».</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Место сохранения</translation>
    </message>
    <message>
        <source>Custom Title</source>
        <translation>Свой заголовок</translation>
    </message>
    <message>
        <source>Leave empty to use page title</source>
        <translation>Если пусто — заголовок страницы</translation>
    </message>
    <message>
        <source>Separate with commas</source>
        <translation>Через запятую</translation>
    </message>
    <message>
        <source>URL length: %1/%2 characters</source>
        <translation>Длина URL: %1/%2 символов</translation>
    </message>
    <message>
        <source>Paste URL from clipboard (%1)</source>
        <translation>Вставить URL из буфера обмена (%1)</translation>
    </message>
</context>
<context>
    <name>QuickCaptureView</name>
    <message>
        <source>Quick Capture</source>
        <translation>Быстрый захват</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Захватить</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Duplicate URL</source>
        <translation>Повторяющийся URL</translation>
    </message>
    <message>
        <source>This URL has already been saved. Do you want to save it again as a duplicate?</source>
        <translation>Этот URL уже сохранён. Сохранить его ещё раз как дубликат?</translation>
    </message>
    <message>
        <source>This URL has already been saved as &quot;%1&quot;. Do you want to save it again as a duplicate?</source>
        <translation>Этот URL уже сохранён как «%1». Сохранить его ещё раз как дубликат?</translation>
    </message>
    <message>
        <source>Save Duplicate</source>
        <translation>Сохранить дубликат</translation>
    </message>
    <message>
        <source>Don&apos;t ask me again</source>
        <translation>Больше не спрашивать</translation>
    </message>
    <message>
        <source>Capture Failed</source>
        <translation>Ошибка захвата</translation>
    </message>
</context>
<context>
    <name>QuickURLBadge</name>
    <message>
        <source>Quick URL</source>
        <translation>Быстрый URL</translation>
    </message>
</context>
<context>
    <name>ReaderDecompressionError</name>
    <message>
        <source>Timed out while expanding compressed archive HTML</source>
        <translation>Истекло время распаковки сжатого HTML архива</translation>
    </message>
    <message>
        <source>Invalid response while expanding compressed archive HTML</source>
        <translation>Недопустимый ответ при распаковке сжатого HTML архива</translation>
    </message>
    <message>
        <source>This compressed page can only be expanded by its own scripts, which are not allowed on this device</source>
        <translation>Эту сжатую страницу могут распаковать только её собственные скрипты, а на этом устройстве они не разрешены</translation>
    </message>
</context>
<context>
    <name>ReaderExtractionError</name>
    <message>
        <source>This page doesn&apos;t contain an article that can be shown in Reader mode. Complex or app-like pages often can&apos;t be simplified.</source>
        <translation>На этой странице нет статьи, которую можно показать в режиме чтения. Сложные страницы и страницы-приложения часто нельзя упростить.</translation>
    </message>
    <message>
        <source>Building the reader view took too long. Open the saved page instead.</source>
        <translation>Подготовка режима чтения заняла слишком много времени. Откройте сохранённую страницу.</translation>
    </message>
    <message>
        <source>Reader script missing from bundle: %1.js</source>
        <translation>В комплекте нет скрипта режима чтения: %1.js</translation>
    </message>
    <message>
        <source>Reader extraction navigation failed: %1</source>
        <translation>Ошибка перехода при извлечении для режима чтения: %1</translation>
    </message>
    <message>
        <source>Reader extraction result could not be decoded: %1</source>
        <translation>Не удалось декодировать результат извлечения для режима чтения: %1</translation>
    </message>
    <message>
        <source>Reader extraction script failed: %1</source>
        <translation>Ошибка скрипта извлечения для режима чтения: %1</translation>
    </message>
    <message>
        <source>The reader extraction was cancelled</source>
        <translation>Извлечение для режима чтения отменено</translation>
    </message>
</context>
<context>
    <name>ReaderTypographyControls</name>
    <message>
        <source>Font</source>
        <translation>Шрифт</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Системный</translation>
    </message>
    <message>
        <source>Serif</source>
        <translation>С засечками</translation>
    </message>
    <message>
        <source>Rounded</source>
        <translation>Скруглённый</translation>
    </message>
    <message>
        <source>Text Size</source>
        <translation>Размер текста</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ширина</translation>
    </message>
    <message>
        <source>Narrow</source>
        <translation>Узкая</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Обычная</translation>
    </message>
    <message>
        <source>Wide</source>
        <translation>Широкая</translation>
    </message>
    <message>
        <source>Line Spacing</source>
        <translation>Межстрочный интервал</translation>
    </message>
    <message>
        <source>Compact</source>
        <translation>Плотный</translation>
    </message>
    <message>
        <source>Relaxed</source>
        <translation>Свободный</translation>
    </message>
</context>
<context>
    <name>ReaderTypographyToolbarButton</name>
    <message>
        <source>Reader typography</source>
        <translation>Оформление текста для чтения</translation>
    </message>
</context>
<context>
    <name>ReaderUnavailableView</name>
    <message>
        <source>Reader Mode Unavailable</source>
        <translation>Режим чтения недоступен</translation>
    </message>
    <message>
        <source>Show Saved Page</source>
        <translation>Показать сохранённую страницу</translation>
    </message>
</context>
<context>
    <name>RelativeDateText</name>
    <message>
        <source>now</source>
        <translation>сейчас</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes ago</source>
        <translation>
            <numerusform>%n минуту назад</numerusform>
            <numerusform>%n минуты назад</numerusform>
            <numerusform>%n минут назад</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n minutes</source>
        <translation>
            <numerusform>через %n минуту</numerusform>
            <numerusform>через %n минуты</numerusform>
            <numerusform>через %n минут</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours ago</source>
        <translation>
            <numerusform>%n час назад</numerusform>
            <numerusform>%n часа назад</numerusform>
            <numerusform>%n часов назад</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n hours</source>
        <translation>
            <numerusform>через %n час</numerusform>
            <numerusform>через %n часа</numerusform>
            <numerusform>через %n часов</numerusform>
        </translation>
    </message>
    <message>
        <source>yesterday</source>
        <translation>вчера</translation>
    </message>
    <message>
        <source>tomorrow</source>
        <translation>завтра</translation>
    </message>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>%n день назад</numerusform>
            <numerusform>%n дня назад</numerusform>
            <numerusform>%n дней назад</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n days</source>
        <translation>
            <numerusform>через %n день</numerusform>
            <numerusform>через %n дня</numerusform>
            <numerusform>через %n дней</numerusform>
        </translation>
    </message>
    <message>
        <source>last week</source>
        <translation>на прошлой неделе</translation>
    </message>
    <message>
        <source>next week</source>
        <translation>на следующей неделе</translation>
    </message>
    <message numerus="yes">
        <source>%n weeks ago</source>
        <translation>
            <numerusform>%n неделю назад</numerusform>
            <numerusform>%n недели назад</numerusform>
            <numerusform>%n недель назад</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n weeks</source>
        <translation>
            <numerusform>через %n неделю</numerusform>
            <numerusform>через %n недели</numerusform>
            <numerusform>через %n недель</numerusform>
        </translation>
    </message>
    <message>
        <source>last month</source>
        <translation>в прошлом месяце</translation>
    </message>
    <message>
        <source>next month</source>
        <translation>в следующем месяце</translation>
    </message>
    <message numerus="yes">
        <source>%n months ago</source>
        <translation>
            <numerusform>%n месяц назад</numerusform>
            <numerusform>%n месяца назад</numerusform>
            <numerusform>%n месяцев назад</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n months</source>
        <translation>
            <numerusform>через %n месяц</numerusform>
            <numerusform>через %n месяца</numerusform>
            <numerusform>через %n месяцев</numerusform>
        </translation>
    </message>
    <message>
        <source>last year</source>
        <translation>в прошлом году</translation>
    </message>
    <message>
        <source>next year</source>
        <translation>в следующем году</translation>
    </message>
    <message numerus="yes">
        <source>%n years ago</source>
        <translation>
            <numerusform>%n год назад</numerusform>
            <numerusform>%n года назад</numerusform>
            <numerusform>%n лет назад</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n years</source>
        <translation>
            <numerusform>через %n год</numerusform>
            <numerusform>через %n года</numerusform>
            <numerusform>через %n лет</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RemoveImagesSliderRow</name>
    <message>
        <source>0 KB</source>
        <translation>0 КБ</translation>
    </message>
    <message>
        <source>5 MB</source>
        <translation>5 МБ</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 КБ</translation>
    </message>
    <message>
        <source>All images are removed</source>
        <translation>Удаляются все изображения</translation>
    </message>
    <message>
        <source>Only images larger than %1 are removed</source>
        <translation>Удаляются только изображения больше %1</translation>
    </message>
</context>
<context>
    <name>SavedPageStyles</name>
    <message>
        <source>Video not archived</source>
        <translation>Видео не сохранено</translation>
    </message>
</context>
<context>
    <name>SavedWebView</name>
    <message>
        <source>Failed to Load</source>
        <translation>Ошибка загрузки</translation>
    </message>
    <message>
        <source>Could not find saved content directory - check library initialization</source>
        <translation>Папка сохранённого содержимого не найдена — проверьте инициализацию библиотеки</translation>
    </message>
    <message>
        <source>Saved HTML content not found - please try recapturing this item</source>
        <translation>Сохранённое содержимое HTML не найдено — попробуйте захватить этот элемент заново</translation>
    </message>
</context>
<context>
    <name>SearchIndexStatus</name>
    <message>
        <source>Rebuilding the search index: page text is not searched in full yet.</source>
        <translation>Перестроение поискового индекса: текст страниц пока ищется не полностью.</translation>
    </message>
    <message numerus="yes">
        <source>Rebuilding the search index (%1 of %Ln items): page text of the rest is not searched yet.</source>
        <translation>
            <numerusform>Перестроение поискового индекса (%1 из %Ln элемента): текст остальных страниц пока не ищется.</numerusform>
            <numerusform>Перестроение поискового индекса (%1 из %Ln элементов): текст остальных страниц пока не ищется.</numerusform>
            <numerusform>Перестроение поискового индекса (%1 из %Ln элементов): текст остальных страниц пока не ищется.</numerusform>
        </translation>
    </message>
    <message>
        <source>Checking the search index: page text may not be searched in full yet.</source>
        <translation>Проверка поискового индекса: текст страниц, возможно, ещё ищется не полностью.</translation>
    </message>
</context>
<context>
    <name>SearchOptionsPanel</name>
    <message>
        <source>Search entire library</source>
        <translation>Искать во всей библиотеке</translation>
    </message>
    <message>
        <source>Search the entire library instead of only the current view</source>
        <translation>Искать во всей библиотеке, а не только в текущем представлении</translation>
    </message>
    <message>
        <source>Search page content</source>
        <translation>Искать в содержимом страниц</translation>
    </message>
    <message>
        <source>Also search the archived page content, not just titles, domains, and tags</source>
        <translation>Искать также в содержимом сохранённых страниц, а не только в заголовках, доменах и тегах</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Внешний вид</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Захват</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Хранилище</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Синхронизация</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Дополнительно</translation>
    </message>
</context>
<context>
    <name>SidebarCollectionCreationView</name>
    <message>
        <source>New Folder</source>
        <translation>Новая папка</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>No library location set. Please configure in Settings.</source>
        <translation>Расположение библиотеки не задано. Укажите его в настройках.</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Расположение</translation>
    </message>
    <message>
        <source>Folders will be created in:</source>
        <translation>Папки будут созданы в:</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Ошибка: %1</translation>
    </message>
    <message>
        <source>Failed to create folder: %1</source>
        <translation>Не удалось создать папку: %1</translation>
    </message>
</context>
<context>
    <name>SidebarFilter</name>
    <message>
        <source>Inbox</source>
        <translation>Входящие</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Недавние</translation>
    </message>
    <message>
        <source>All Items</source>
        <translation>Все элементы</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Избранное</translation>
    </message>
    <message>
        <source>Unread</source>
        <translation>Непрочитанные</translation>
    </message>
</context>
<context>
    <name>SidebarSelection</name>
    <message>
        <source>Collection: %1</source>
        <translation>Коллекция: %1</translation>
    </message>
</context>
<context>
    <name>SingleFileError</name>
    <message>
        <source>Failed to load page: %1</source>
        <translation>Не удалось загрузить страницу: %1</translation>
    </message>
    <message>
        <source>JavaScript execution failed: %1</source>
        <translation>Ошибка выполнения JavaScript: %1</translation>
    </message>
    <message>
        <source>Archive processing stalled (no progress for %1s)</source>
        <translation>Обработка архива зависла (нет прогресса %1 с)</translation>
    </message>
    <message>
        <source>Unsupported result type from JavaScript: %1</source>
        <translation>Неподдерживаемый тип результата JavaScript: %1</translation>
    </message>
    <message>
        <source>File system error: %1</source>
        <translation>Ошибка файловой системы: %1</translation>
    </message>
    <message>
        <source>Invalid URL provided</source>
        <translation>Указан недопустимый URL</translation>
    </message>
    <message>
        <source>loader.html not found in the installation</source>
        <translation>Файл loader.html не найден в установке</translation>
    </message>
    <message>
        <source>JavaScript resources not found in the installation</source>
        <translation>Ресурсы JavaScript не найдены в установке</translation>
    </message>
    <message>
        <source>Operation timed out</source>
        <translation>Время операции истекло</translation>
    </message>
    <message>
        <source>No content returned from archive processing</source>
        <translation>Обработка архива не вернула содержимое</translation>
    </message>
    <message>
        <source>Archive engine libraries not properly loaded</source>
        <translation>Библиотеки движка архивации загружены неправильно</translation>
    </message>
    <message>
        <source>Consent wall detected - accept cookies in the browser, then retry.</source>
        <translation>Обнаружен запрос согласия — примите cookie в браузере и повторите.</translation>
    </message>
    <message>
        <source>Server answered %1</source>
        <translation>Сервер ответил: %1</translation>
    </message>
    <message>
        <source>The browser did not start within %1 s (%2)</source>
        <translation>Браузер не запустился за %1 с (%2)</translation>
    </message>
    <message>
        <source>The browser could not be started: %1</source>
        <translation>Не удалось запустить браузер: %1</translation>
    </message>
</context>
<context>
    <name>SingleFileRunError</name>
    <message>
        <source>The capture was cancelled.</source>
        <translation>Захват отменён.</translation>
    </message>
</context>
<context>
    <name>SmartCollectionCreationView</name>
    <message>
        <source>Create</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>Collection Name</source>
        <translation>Имя коллекции</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Значок</translation>
    </message>
    <message>
        <source>New Sub-Collection</source>
        <translation>Новая подколлекция</translation>
    </message>
    <message>
        <source>New Collection</source>
        <translation>Новая коллекция</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Ошибка: %1</translation>
    </message>
</context>
<context>
    <name>SmartCollectionRow</name>
    <message numerus="yes">
        <source>%n explicit items</source>
        <translation>
            <numerusform>%n элемент добавлен вручную</numerusform>
            <numerusform>%n элемента добавлены вручную</numerusform>
            <numerusform>%n элементов добавлено вручную</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SnapshotCompressionError</name>
    <message>
        <source>JavaScript execution failed: %1</source>
        <translation>Ошибка выполнения JavaScript: %1</translation>
    </message>
    <message>
        <source>File system error: %1</source>
        <translation>Ошибка файловой системы: %1</translation>
    </message>
    <message>
        <source>No content returned from archive processing</source>
        <translation>Обработка архива не вернула содержимое</translation>
    </message>
    <message>
        <source>Capture cancelled</source>
        <translation>Захват отменён</translation>
    </message>
    <message>
        <source>Compression timed out after %1 s</source>
        <translation>Время сжатия истекло через %1 с</translation>
    </message>
</context>
<context>
    <name>StorageSettingsModel</name>
    <message>
        <source>Calculating...</source>
        <translation>Вычисление…</translation>
    </message>
    <message>
        <source>Could not copy %1: %2</source>
        <translation>Не удалось скопировать %1: %2</translation>
    </message>
    <message>
        <source>Library replaced from backup. The previous content is in the internal trash.</source>
        <translation>Библиотека заменена из резервной копии. Прежнее содержимое находится во внутренней корзине.</translation>
    </message>
    <message>
        <source>Creating database...</source>
        <translation>Создание базы данных…</translation>
    </message>
    <message>
        <source>Failed to create database: %1</source>
        <translation>Не удалось создать базу данных: %1</translation>
    </message>
    <message>
        <source>Could not create the folder %1</source>
        <translation>Не удалось создать папку %1</translation>
    </message>
    <message>
        <source>The library&apos;s database could not be opened.</source>
        <translation>Не удалось открыть базу данных библиотеки.</translation>
    </message>
    <message>
        <source>Database created successfully. Ready to use.</source>
        <translation>База данных создана. Можно работать.</translation>
    </message>
    <message>
        <source>Error: No library location set</source>
        <translation>Ошибка: расположение библиотеки не задано</translation>
    </message>
    <message>
        <source>Database missing. Please confirm creation.</source>
        <translation>База данных отсутствует. Подтвердите её создание.</translation>
    </message>
    <message>
        <source>Partial library found. Completing initialization...</source>
        <translation>Найдена неполная библиотека. Завершение инициализации…</translation>
    </message>
    <message>
        <source>Library structure completed. Ready to use.</source>
        <translation>Структура библиотеки восстановлена. Можно работать.</translation>
    </message>
    <message>
        <source>Creating new library...</source>
        <translation>Создание библиотеки…</translation>
    </message>
    <message>
        <source>New library created successfully.</source>
        <translation>Библиотека создана.</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Ошибка: %1</translation>
    </message>
    <message numerus="yes">
        <source>The backup contains %n items. Merge keeps everything and imports what is missing or newer. Replace re-initializes the library from the backup.</source>
        <translation>
            <numerusform>В резервной копии %n элемент. «Объединить» сохраняет всё и импортирует недостающее или более новое. «Заменить» заново инициализирует библиотеку из резервной копии.</numerusform>
            <numerusform>В резервной копии %n элемента. «Объединить» сохраняет всё и импортирует недостающее или более новое. «Заменить» заново инициализирует библиотеку из резервной копии.</numerusform>
            <numerusform>В резервной копии %n элементов. «Объединить» сохраняет всё и импортирует недостающее или более новое. «Заменить» заново инициализирует библиотеку из резервной копии.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Imported %n items.</source>
        <translation>
            <numerusform>Импортирован %n элемент.</numerusform>
            <numerusform>Импортировано %n элемента.</numerusform>
            <numerusform>Импортировано %n элементов.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n local items were newer and kept.</source>
        <translation>
            <numerusform>%n локальный элемент был новее и сохранён.</numerusform>
            <numerusform>%n локальных элемента были новее и сохранены.</numerusform>
            <numerusform>%n локальных элементов были новее и сохранены.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed.</source>
        <translation>
            <numerusform>%n элемент не импортирован.</numerusform>
            <numerusform>%n элемента не импортированы.</numerusform>
            <numerusform>%n элементов не импортировано.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Importing %1 of %n items…</source>
        <translation>
            <numerusform>Импорт: %1 из %n элемента…</numerusform>
            <numerusform>Импорт: %1 из %n элементов…</numerusform>
            <numerusform>Импорт: %1 из %n элементов…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Indexed %n items.</source>
        <translation>
            <numerusform>Проиндексирован %n элемент.</numerusform>
            <numerusform>Проиндексировано %n элемента.</numerusform>
            <numerusform>Проиндексировано %n элементов.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Found existing library with %n items. Loading...</source>
        <translation>
            <numerusform>Найдена библиотека: %n элемент. Загрузка…</numerusform>
            <numerusform>Найдена библиотека: %n элемента. Загрузка…</numerusform>
            <numerusform>Найдена библиотека: %n элементов. Загрузка…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Library loaded successfully with %n existing items.</source>
        <translation>
            <numerusform>Библиотека загружена: %n элемент.</numerusform>
            <numerusform>Библиотека загружена: %n элемента.</numerusform>
            <numerusform>Библиотека загружена: %n элементов.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n items were already the same.</source>
        <translation>
            <numerusform>%n элемент уже совпадал.</numerusform>
            <numerusform>%n элемента уже совпадали.</numerusform>
            <numerusform>%n элементов уже совпадали.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StorageSettingsView</name>
    <message>
        <source>Library Size</source>
        <translation>Размер библиотеки</translation>
    </message>
    <message>
        <source>Storage Usage</source>
        <translation>Использование хранилища</translation>
    </message>
    <message>
        <source>Rebuild Index</source>
        <translation>Перестроить индекс</translation>
    </message>
    <message>
        <source>Items indexed</source>
        <translation>Проиндексировано элементов</translation>
    </message>
    <message>
        <source>Rebuilding search index...</source>
        <translation>Перестроение поискового индекса…</translation>
    </message>
    <message>
        <source>Search Index</source>
        <translation>Поисковый индекс</translation>
    </message>
    <message>
        <source>Import Backup…</source>
        <translation>Импорт резервной копии…</translation>
    </message>
    <message>
        <source>Merges a backup into the library or replaces it.</source>
        <translation>Объединяет резервную копию с библиотекой или заменяет её.</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Резервная копия</translation>
    </message>
    <message>
        <source>The backup is a plain .zip of your archive - the saved pages inside stay readable in any file manager. Importing offers to merge (nothing is lost, newer versions win) or to replace the library.</source>
        <translation>Резервная копия — это обычный .zip вашего архива: сохранённые страницы в нём можно открыть в любом файловом менеджере. При импорте можно объединить (ничего не теряется, побеждают более новые версии) или заменить библиотеку.</translation>
    </message>
    <message>
        <source>Library Location</source>
        <translation>Расположение библиотеки</translation>
    </message>
    <message>
        <source>Initialize/Restore Library</source>
        <translation>Инициализировать/восстановить</translation>
    </message>
    <message>
        <source>Initialize or restore library from backup</source>
        <translation>Инициализировать библиотеку или восстановить её из резервной копии</translation>
    </message>
    <message>
        <source>Initializing...</source>
        <translation>Инициализация…</translation>
    </message>
    <message>
        <source>Detects existing backups automatically</source>
        <translation>Автоматически находит имеющиеся резервные копии</translation>
    </message>
    <message>
        <source>Preserves existing items if found</source>
        <translation>Сохраняет имеющиеся элементы, если они есть</translation>
    </message>
    <message>
        <source>Creates new library if folder is empty</source>
        <translation>Создаёт новую библиотеку, если папка пуста</translation>
    </message>
    <message>
        <source>Library Management</source>
        <translation>Управление библиотекой</translation>
    </message>
    <message>
        <source>Open in File Manager</source>
        <translation>Открыть в файловом менеджере</translation>
    </message>
    <message>
        <source>Change Location</source>
        <translation>Изменить расположение</translation>
    </message>
    <message>
        <source>No library location set</source>
        <translation>Расположение библиотеки не задано</translation>
    </message>
    <message>
        <source>Choose where to store your archived websites:</source>
        <translation>Выберите, где хранить сохранённые сайты:</translation>
    </message>
    <message>
        <source>Use Default Location</source>
        <translation>Расположение по умолчанию</translation>
    </message>
    <message>
        <source>Default: %1 (local)</source>
        <translation>По умолчанию: %1 (локально)</translation>
    </message>
    <message>
        <source>Choose Custom Location</source>
        <translation>Выбрать своё расположение</translation>
    </message>
    <message>
        <source>Index not yet built</source>
        <translation>Индекс ещё не построен</translation>
    </message>
    <message>
        <source>Database Missing</source>
        <translation>Нет базы данных</translation>
    </message>
    <message>
        <source>The selected library location doesn&apos;t have a database. Would you like to create a new database? This will allow you to store archives and collections.</source>
        <translation>В выбранном расположении библиотеки нет базы данных. Создать новую? В ней будут храниться архивы и коллекции.</translation>
    </message>
    <message>
        <source>Create New Database</source>
        <translation>Создать базу данных</translation>
    </message>
    <message>
        <source>Import Backup</source>
        <translation>Импорт резервной копии</translation>
    </message>
    <message>
        <source>Merge into Library</source>
        <translation>Объединить с библиотекой</translation>
    </message>
    <message>
        <source>Replace Library…</source>
        <translation>Заменить библиотеку…</translation>
    </message>
    <message>
        <source>Replace Library?</source>
        <translation>Заменить библиотеку?</translation>
    </message>
    <message>
        <source>Your current library is moved to the internal trash (recoverable) and replaced by the backup. If sync is active, the restored state is distributed to your other devices.</source>
        <translation>Текущая библиотека перемещается во внутреннюю корзину (её можно восстановить) и заменяется резервной копией. Если синхронизация включена, восстановленное состояние передаётся на другие ваши устройства.</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Заменить</translation>
    </message>
    <message>
        <source>Choose Library Location</source>
        <translation>Расположение библиотеки</translation>
    </message>
    <message>
        <source>ZIP archives (*.zip)</source>
        <translation>Архивы ZIP (*.zip)</translation>
    </message>
</context>
<context>
    <name>SyncFolder</name>
    <message>
        <source>The sync folder is not available. Check that it exists and is mounted. (%1)</source>
        <translation>Папка синхронизации недоступна. Проверьте, что она существует и подключена. (%1)</translation>
    </message>
    <message>
        <source>Choose a sync folder to sync this library.</source>
        <translation>Выберите папку синхронизации для этой библиотеки.</translation>
    </message>
    <message>
        <source>The sync folder must not be inside the library or hold it. Choose another folder. (%1)</source>
        <translation>Папка синхронизации не может находиться внутри библиотеки или содержать её. Выберите другую папку. (%1)</translation>
    </message>
</context>
<context>
    <name>SyncFolderChoice</name>
    <message>
        <source>The folder “%1” does not exist.</source>
        <translation>Папка «%1» не существует.</translation>
    </message>
    <message>
        <source>The folder “%1” cannot be written to.</source>
        <translation>Нет прав на запись в папку «%1».</translation>
    </message>
    <message>
        <source>The sync folder cannot lie inside the library. Choose a folder outside it.</source>
        <translation>Папка синхронизации не может находиться внутри библиотеки. Выберите папку вне её.</translation>
    </message>
    <message>
        <source>The sync folder cannot hold the library. Choose a folder outside it.</source>
        <translation>Папка синхронизации не может содержать библиотеку. Выберите папку вне её.</translation>
    </message>
    <message>
        <source>“%1” in that folder is not a folder of its own.</source>
        <translation>«%1» в этой папке не является отдельной папкой.</translation>
    </message>
</context>
<context>
    <name>SyncManager</name>
    <message>
        <source>Uploading %1 of %2…</source>
        <translation>Отправка: %1 из %2…</translation>
    </message>
    <message>
        <source>Receiving %1 of %2…</source>
        <translation>Получение: %1 из %2…</translation>
    </message>
    <message>
        <source>Sync is paused - the device identity is not available yet (device locked?). It resumes automatically.</source>
        <translation>Синхронизация приостановлена — идентификатор устройства пока недоступен (устройство заблокировано?). Она возобновится автоматически.</translation>
    </message>
    <message>
        <source>Sync cannot apply changes to this library.</source>
        <translation>Синхронизация не может применить изменения к этой библиотеке.</translation>
    </message>
    <message>
        <source>Not enough space on %1 to bring in the changes of other devices. Sync goes on by itself once space is freed there.</source>
        <translation>Недостаточно места на %1, чтобы принять изменения с других устройств. Синхронизация продолжится сама, как только там освободится место.</translation>
    </message>
</context>
<context>
    <name>SyncSettingsView</name>
    <message>
        <source>Choose Sync Folder</source>
        <translation>Выбрать папку синхронизации</translation>
    </message>
    <message>
        <source>Sync is off</source>
        <translation>Синхронизация выключена</translation>
    </message>
    <message>
        <source>Preparing the sync folder…</source>
        <translation>Подготовка папки синхронизации…</translation>
    </message>
    <message>
        <source>Receiving library…</source>
        <translation>Получение библиотеки…</translation>
    </message>
    <message>
        <source>Syncing…</source>
        <translation>Синхронизация…</translation>
    </message>
    <message>
        <source>Active via %1</source>
        <translation>Включена через %1</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Включена</translation>
    </message>
    <message>
        <source>The backup in the sync folder has no manifest yet - restoring will use whatever the backup area contains.</source>
        <translation>Манифест резервной копии в папке синхронизации пока не найден — восстановление использует всё, что есть в области резервных копий.</translation>
    </message>
    <message>
        <source>Restore from Backup in the Sync Folder?</source>
        <translation>Восстановить из резервной копии в папке синхронизации?</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Восстановить</translation>
    </message>
    <message>
        <source>Restore is not available right now.</source>
        <translation>Восстановление сейчас недоступно.</translation>
    </message>
    <message>
        <source>Delete Backup in the Sync Folder?</source>
        <translation>Удалить резервную копию в папке синхронизации?</translation>
    </message>
    <message>
        <source>Removes the full library copy from the sync folder. Your devices keep their local libraries; sync keeps working in transfer mode.</source>
        <translation>Удаляет полную копию библиотеки из папки синхронизации. Устройства сохраняют свои локальные библиотеки; синхронизация продолжает работать в режиме передачи.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>The backup in the sync folder was deleted.</source>
        <translation>Резервная копия в папке синхронизации удалена.</translation>
    </message>
    <message>
        <source>Erase Sync Data?</source>
        <translation>Стереть данные синхронизации?</translation>
    </message>
    <message>
        <source>Removes ALL sync data from the sync folder - the sync journal, the device registry and any backup in the sync folder. Other devices pause syncing until you reconnect them there. The library on this device is kept and becomes the new baseline.</source>
        <translation>Удаляет ВСЕ данные синхронизации из папки синхронизации — журнал синхронизации, реестр устройств и резервную копию в папке синхронизации. Другие устройства приостановят синхронизацию, пока вы не подключите их заново. Библиотека на этом устройстве сохраняется и становится новой отправной точкой.</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Стереть</translation>
    </message>
    <message>
        <source>Remove Device?</source>
        <translation>Удалить устройство?</translation>
    </message>
    <message>
        <source>Removes “%1” from the sync registry. Only do this for a device that no longer exists - a device that is still syncing re-registers automatically.</source>
        <translation>Удаляет «%1» из реестра синхронизации. Делайте это только для устройства, которого больше нет, — устройство, которое ещё синхронизируется, регистрируется снова автоматически.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Sync through a shared folder</source>
        <translation>Синхронизация через общую папку</translation>
    </message>
    <message>
        <source>Keeps your library in sync across computers through a folder that your own sync tool keeps in step.</source>
        <translation>Синхронизирует библиотеку между компьютерами через папку, которую поддерживает в актуальном состоянии ваша собственная программа синхронизации.</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Выбрать…</translation>
    </message>
    <message>
        <source>Sync Folder</source>
        <translation>Папка синхронизации</translation>
    </message>
    <message>
        <source>No folder chosen</source>
        <translation>Папка не выбрана</translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translation>Синхронизация</translation>
    </message>
    <message>
        <source>Reconnect</source>
        <translation>Подключить заново</translation>
    </message>
    <message>
        <source>Sync data was erased in the sync folder</source>
        <translation>Данные синхронизации в папке синхронизации стёрты</translation>
    </message>
    <message>
        <source>Another device erased the sync data. Syncing is paused on this device.</source>
        <translation>Другое устройство стёрло данные синхронизации. Синхронизация на этом устройстве приостановлена.</translation>
    </message>
    <message>
        <source>Reconnecting merges this device&apos;s library with the new sync data. To start this device empty instead, reset or clean up its library first.</source>
        <translation>При повторном подключении библиотека этого устройства объединяется с новыми данными синхронизации. Чтобы начать на этом устройстве с пустой библиотеки, сначала сбросьте или очистите её.</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Передача</translation>
    </message>
    <message>
        <source>Full Backup</source>
        <translation>Полная копия</translation>
    </message>
    <message>
        <source>Mode: %1</source>
        <translation>Режим: %1</translation>
    </message>
    <message>
        <source>Sync Mode</source>
        <translation>Режим синхронизации</translation>
    </message>
    <message>
        <source>Backup up to date</source>
        <translation>Резервная копия актуальна</translation>
    </message>
    <message>
        <source>Backup is maintained by another device</source>
        <translation>Резервную копию ведёт другое устройство</translation>
    </message>
    <message>
        <source>Use This Device for Backups</source>
        <translation>Вести копию на этом устройстве</translation>
    </message>
    <message>
        <source>The other device pauses; this device re-uploads the full backup</source>
        <translation>Другое устройство приостановится; это устройство заново отправит полную резервную копию</translation>
    </message>
    <message>
        <source>Restore from Backup in the Sync Folder…</source>
        <translation>Восстановить из резервной копии в папке синхронизации…</translation>
    </message>
    <message>
        <source>Missing items are restored; newer local versions are kept</source>
        <translation>Недостающие элементы восстанавливаются; более новые локальные версии сохраняются</translation>
    </message>
    <message>
        <source>Delete Backup in the Sync Folder…</source>
        <translation>Удалить резервную копию в папке синхронизации…</translation>
    </message>
    <message>
        <source>Removes the full library copy from the sync folder</source>
        <translation>Удаляет полную копию библиотеки из папки синхронизации</translation>
    </message>
    <message>
        <source>The sync folder additionally keeps a complete copy of your library, so a new device can restore everything on its own. Uses storage in the sync folder permanently. Exactly one device maintains the backup.</source>
        <translation>Папка синхронизации дополнительно хранит полную копию библиотеки, чтобы новое устройство могло восстановить всё самостоятельно. Постоянно занимает место в папке синхронизации. Резервную копию ведёт ровно одно устройство.</translation>
    </message>
    <message>
        <source>The sync folder holds only temporary transfer data that clears itself once every device has synced. An existing backup in the sync folder stays until you delete it.</source>
        <translation>Папка синхронизации хранит только временные данные передачи, которые удаляются, когда все устройства синхронизируются. Имеющаяся резервная копия в папке синхронизации остаётся, пока вы её не удалите.</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Режим</translation>
    </message>
    <message>
        <source>Last sync %1</source>
        <translation>Последняя синхронизация: %1</translation>
    </message>
    <message>
        <source>Sync Now</source>
        <translation>Синхронизировать</translation>
    </message>
    <message>
        <source>The sync folder is being prepared on this device — the first sync starts automatically.</source>
        <translation>Папка синхронизации готовится на этом устройстве — первая синхронизация начнётся автоматически.</translation>
    </message>
    <message>
        <source>“%1” hasn&apos;t synced in a while</source>
        <translation>Устройство «%1» давно не синхронизировалось</translation>
    </message>
    <message>
        <source>Changes can&apos;t reach it until the app runs there — and journal cleanup stays paused.</source>
        <translation>Изменения не дойдут до него, пока там не запустится приложение, — а очистка журнала остаётся приостановленной.</translation>
    </message>
    <message>
        <source>Sync keeps failing</source>
        <translation>Синхронизация постоянно завершается ошибкой</translation>
    </message>
    <message>
        <source>If the error persists, erasing the sync data usually resolves it. Other devices then ask once to reconnect.</source>
        <translation>Если ошибка не исчезает, обычно помогает стереть данные синхронизации. Другие устройства затем один раз попросят подключиться заново.</translation>
    </message>
    <message>
        <source>Pending Changes</source>
        <translation>Ожидающие изменения</translation>
    </message>
    <message>
        <source>Upload Existing Items</source>
        <translation>Отправить имеющиеся элементы</translation>
    </message>
    <message>
        <source>Re-offers the whole library - normally automatic when a new device joins</source>
        <translation>Заново предлагает всю библиотеку — обычно происходит автоматически при подключении нового устройства</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Exporting the library to a backup file is not available in this version.</source>
        <translation>Экспорт библиотеки в файл резервной копии в этой версии недоступен.</translation>
    </message>
    <message>
        <source>Local Backup</source>
        <translation>Локальная резервная копия</translation>
    </message>
    <message>
        <source>Could not be applied yet</source>
        <translation>Пока не удалось применить</translation>
    </message>
    <message>
        <source>Retried automatically - other changes are never blocked</source>
        <translation>Повторяется автоматически — остальные изменения не блокируются</translation>
    </message>
    <message>
        <source>…and %1 more - most are payloads still in transit and resolve on the next sync.</source>
        <translation>…и ещё %1 — в основном это данные, которые ещё передаются; они применятся при следующей синхронизации.</translation>
    </message>
    <message>
        <source>Sync Problems</source>
        <translation>Проблемы синхронизации</translation>
    </message>
    <message>
        <source>Not available (device locked?)</source>
        <translation>Недоступно (устройство заблокировано?)</translation>
    </message>
    <message>
        <source>This Device</source>
        <translation>Это устройство</translation>
    </message>
    <message>
        <source>Last seen %1</source>
        <translation>Последний раз в сети: %1</translation>
    </message>
    <message>
        <source>This device is holding back sync cleanup - every change since its last sync stays in the sync folder until it syncs again or is removed.</source>
        <translation>Это устройство задерживает очистку синхронизации — все изменения с его последней синхронизации остаются в папке синхронизации, пока оно снова не синхронизируется или не будет удалено.</translation>
    </message>
    <message>
        <source>Not synced recently - journal cleanup is paused until this device syncs or is removed.</source>
        <translation>Давно не синхронизировалось — очистка журнала приостановлена, пока это устройство не синхронизируется или не будет удалено.</translation>
    </message>
    <message>
        <source>Remove this device from the sync registry</source>
        <translation>Удалить это устройство из реестра синхронизации</translation>
    </message>
    <message>
        <source>Remove only devices that no longer exist - a device that is still syncing re-registers automatically.</source>
        <translation>Удаляйте только устройства, которых больше нет, — устройство, которое ещё синхронизируется, регистрируется снова автоматически.</translation>
    </message>
    <message>
        <source>Each device syncs under its own identity. The device list appears once sync is active.</source>
        <translation>Каждое устройство синхронизируется под собственным идентификатором. Список устройств появится, когда синхронизация включится.</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Устройства</translation>
    </message>
    <message>
        <source>Erase Sync Data…</source>
        <translation>Стереть данные синхронизации…</translation>
    </message>
    <message>
        <source>Deletes the sync journal, device registry and backup in the sync folder</source>
        <translation>Удаляет журнал синхронизации, реестр устройств и резервную копию в папке синхронизации</translation>
    </message>
    <message>
        <source>Erasing sync data…</source>
        <translation>Удаление данных синхронизации…</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Обслуживание</translation>
    </message>
    <message>
        <source>The clean restart: removes everything the app stored in the sync folder for syncing. Your devices keep their local libraries; this device continues syncing and re-offers its library as the new baseline.</source>
        <translation>Чистый перезапуск: удаляет всё, что приложение хранило в папке синхронизации для синхронизации. Устройства сохраняют свои локальные библиотеки; это устройство продолжает синхронизацию и предлагает свою библиотеку как новую отправную точку.</translation>
    </message>
    <message numerus="yes">
        <source>The backup in the sync folder offers %n items. Missing items are restored; newer local versions are kept.</source>
        <translation>
            <numerusform>В резервной копии в папке синхронизации %n элемент. Недостающие элементы восстанавливаются; более новые локальные версии сохраняются.</numerusform>
            <numerusform>В резервной копии в папке синхронизации %n элемента. Недостающие элементы восстанавливаются; более новые локальные версии сохраняются.</numerusform>
            <numerusform>В резервной копии в папке синхронизации %n элементов. Недостающие элементы восстанавливаются; более новые локальные версии сохраняются.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n devices haven&apos;t synced in a while</source>
        <translation>
            <numerusform>%n устройство давно не синхронизировалось</numerusform>
            <numerusform>%n устройства давно не синхронизировались</numerusform>
            <numerusform>%n устройств давно не синхронизировались</numerusform>
        </translation>
    </message>
    <message>
        <source>Erase &amp;&amp; Restart…</source>
        <translation>Стереть и начать заново…</translation>
    </message>
    <message numerus="yes">
        <source>Restored %n items; %1 already current, %2 failed.</source>
        <translation>
            <numerusform>Восстановлен %n элемент; уже актуальны: %1; ошибок: %2.</numerusform>
            <numerusform>Восстановлено %n элемента; уже актуальны: %1; ошибок: %2.</numerusform>
            <numerusform>Восстановлено %n элементов; уже актуальны: %1; ошибок: %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Restored %n items; %1 already current.</source>
        <translation>
            <numerusform>Восстановлен %n элемент; уже актуальны: %1.</numerusform>
            <numerusform>Восстановлено %n элемента; уже актуальны: %1.</numerusform>
            <numerusform>Восстановлено %n элементов; уже актуальны: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Offering this library to the sync folder…</source>
        <translation>Передача этой библиотеки в папку синхронизации…</translation>
    </message>
    <message numerus="yes">
        <source>Checking that no other device has a journal here: %n s left…</source>
        <translation>
            <numerusform>Проверка, что здесь нет журнала другого устройства: осталось %n с…</numerusform>
            <numerusform>Проверка, что здесь нет журнала другого устройства: осталось %n с…</numerusform>
            <numerusform>Проверка, что здесь нет журнала другого устройства: осталось %n с…</numerusform>
        </translation>
    </message>
    <message>
        <source>Keep a Full Backup in the Sync Folder?</source>
        <translation>Хранить полную копию в папке синхронизации?</translation>
    </message>
    <message>
        <source>Full Backup writes a complete copy of this library - every item with its saved pages - into the sync folder “%1” and keeps it there, using that much storage permanently. This device becomes the one that maintains the copy.</source>
        <translation>Полная копия записывает всю эту библиотеку — каждый элемент с сохранёнными страницами — в папку синхронизации «%1» и хранит её там, постоянно занимая столько же места. Это устройство становится тем, которое поддерживает копию.</translation>
    </message>
    <message>
        <source>Start Full Backup</source>
        <translation>Начать полное копирование</translation>
    </message>
    <message>
        <source>Waiting for space on %1</source>
        <translation>Ожидание свободного места на %1</translation>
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
        <translation>Тегов пока нет</translation>
    </message>
</context>
<context>
    <name>TagEditorView</name>
    <message>
        <source>Edit Tags</source>
        <translation>Изменить теги</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Add Tag</source>
        <translation>Добавить тег</translation>
    </message>
    <message>
        <source>Type a tag and press Enter</source>
        <translation>Введите тег и нажмите Enter</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Tip: Press Enter to quickly add a tag</source>
        <translation>Совет: нажмите Enter, чтобы быстро добавить тег</translation>
    </message>
    <message>
        <source>Current Tags</source>
        <translation>Текущие теги</translation>
    </message>
    <message>
        <source>No tags yet. Add your first tag above!</source>
        <translation>Тегов пока нет. Добавьте первый тег выше!</translation>
    </message>
    <message>
        <source>Suggested Tags</source>
        <translation>Предлагаемые теги</translation>
    </message>
    <message numerus="yes">
        <source>%n tags</source>
        <translation>
            <numerusform>%n тег</numerusform>
            <numerusform>%n тега</numerusform>
            <numerusform>%n тегов</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TagSuggestionField</name>
    <message>
        <source>Search or add tags...</source>
        <translation>Найти или добавить теги…</translation>
    </message>
</context>
<context>
    <name>UndoRedoCommands</name>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Отменить %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Повторить %1</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Отменить</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Повторить</translation>
    </message>
</context>
<context>
    <name>UndoableAction</name>
    <message>
        <source>Delete &quot;%1&quot;</source>
        <translation>удаление «%1»</translation>
    </message>
    <message numerus="yes">
        <source>Delete %Ln items</source>
        <translation>
            <numerusform>удаление %Ln элемента</numerusform>
            <numerusform>удаление %Ln элементов</numerusform>
            <numerusform>удаление %Ln элементов</numerusform>
        </translation>
    </message>
    <message>
        <source>Move</source>
        <translation>перемещение</translation>
    </message>
    <message>
        <source>Move from %1 to %2</source>
        <translation>перемещение из %1 в %2</translation>
    </message>
    <message numerus="yes">
        <source>Move %Ln items to %1</source>
        <translation>
            <numerusform>перемещение %Ln элемента в %1</numerusform>
            <numerusform>перемещение %Ln элементов в %1</numerusform>
            <numerusform>перемещение %Ln элементов в %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Add to %1</source>
        <translation>добавление в %1</translation>
    </message>
    <message>
        <source>Rename item</source>
        <translation>переименование элемента</translation>
    </message>
    <message>
        <source>Edit item</source>
        <translation>изменение элемента</translation>
    </message>
    <message>
        <source>Convert &quot;%1&quot; to Markdown</source>
        <translation>преобразование «%1» в Markdown</translation>
    </message>
</context>
<context>
    <name>ViewerMode</name>
    <message>
        <source>Saved</source>
        <translation>Сохранённая</translation>
    </message>
    <message>
        <source>Saved Reader</source>
        <translation>Сохранённый текст</translation>
    </message>
    <message>
        <source>Reader</source>
        <translation>Чтение</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Онлайн</translation>
    </message>
</context>
<context>
    <name>ViewerModeSwitcher</name>
    <message>
        <source>Viewer</source>
        <translation>Просмотр</translation>
    </message>
    <message>
        <source>Hide Reader</source>
        <translation>Скрыть режим чтения</translation>
    </message>
    <message>
        <source>Show Reader</source>
        <translation>Показать режим чтения</translation>
    </message>
</context>
<context>
    <name>WebViewShownPage</name>
    <message>
        <source>The page&apos;s content could not be read</source>
        <translation>Не удалось прочитать содержимое страницы</translation>
    </message>
    <message>
        <source>The page is no longer shown</source>
        <translation>Страница больше не отображается</translation>
    </message>
    <message>
        <source>The page could not be drawn</source>
        <translation>Не удалось отрисовать страницу</translation>
    </message>
</context>
</TS>
