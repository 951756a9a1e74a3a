<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AdvancedSettingsView</name>
    <message>
        <source>Restart Required</source>
        <translation>Neustart erforderlich</translation>
    </message>
    <message>
        <source>The app needs to restart to fully apply the language change.</source>
        <translation>Die App muss neu gestartet werden, damit die neue Sprache vollständig übernommen wird.</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Jetzt neu starten</translation>
    </message>
    <message>
        <source>Send Logs to Developer</source>
        <translation>Protokolle an Entwickler senden</translation>
    </message>
    <message>
        <source>No log files yet - enable Debug Logging first.</source>
        <translation>Noch keine Protokolldateien – aktivieren Sie zuerst die Debug-Protokollierung.</translation>
    </message>
    <message>
        <source>Show Browser Extension</source>
        <translation>Browsererweiterung zeigen</translation>
    </message>
    <message>
        <source>Browser Extension</source>
        <translation>Browsererweiterung</translation>
    </message>
    <message>
        <source>Shows the extension&apos;s folder, to load it in your browser&apos;s extension settings</source>
        <translation>Zeigt den Ordner der Erweiterung, um sie in den Erweiterungseinstellungen Ihres Browsers zu laden</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Debug Logging</source>
        <translation>Debug-Protokollierung</translation>
    </message>
    <message>
        <source>Enable detailed logging for troubleshooting</source>
        <translation>Ausführliche Protokollierung zur Fehlersuche aktivieren</translation>
    </message>
    <message>
        <source>Open Logs Folder</source>
        <translation>Protokollordner öffnen</translation>
    </message>
    <message>
        <source>Packs all logs into a ZIP and attaches it to an email</source>
        <translation>Packt alle Protokolle in ein ZIP und hängt es an eine E-Mail an</translation>
    </message>
    <message>
        <source>Development</source>
        <translation>Entwicklung</translation>
    </message>
    <message>
        <source>Feedback / Report Issue</source>
        <translation>Rückmeldung / Problem melden</translation>
    </message>
    <message>
        <source>Opens an email with app and system info prefilled</source>
        <translation>Öffnet eine E-Mail mit vorausgefüllten App- und Systeminfos</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Rückmeldung</translation>
    </message>
    <message>
        <source>Set up the extension in your browser&apos;s extension settings</source>
        <translation>Richten Sie die Erweiterung in den Erweiterungseinstellungen Ihres Browsers ein</translation>
    </message>
    <message>
        <source>Extension is set up for your browser</source>
        <translation>Die Erweiterung ist für Ihren Browser eingerichtet</translation>
    </message>
    <message>
        <source>Extension is not set up - load it in your browser&apos;s extension settings</source>
        <translation>Die Erweiterung ist nicht eingerichtet – laden Sie sie in den Erweiterungseinstellungen Ihres Browsers</translation>
    </message>
</context>
<context>
    <name>AppLanguage</name>
    <message>
        <source>System Default</source>
        <translation>Systemstandard</translation>
    </message>
</context>
<context>
    <name>AppLifecycleManager</name>
    <message>
        <source>The replacement of your library from a backup was interrupted. It has been undone: your library is as it was before.</source>
        <translation>Das Ersetzen Ihrer Bibliothek aus einer Sicherung wurde unterbrochen. Es wurde rückgängig gemacht: Ihre Bibliothek ist wie zuvor.</translation>
    </message>
    <message>
        <source>The replacement of your library from a backup was interrupted. It has now been completed; your previous library is in the library&apos;s trash.</source>
        <translation>Das Ersetzen Ihrer Bibliothek aus einer Sicherung wurde unterbrochen. Es wurde nun abgeschlossen; Ihre vorherige Bibliothek liegt im Papierkorb der Bibliothek.</translation>
    </message>
    <message>
        <source>The restore of a backup into your library was interrupted. It has now been completed.</source>
        <translation>Die Wiederherstellung einer Sicherung in Ihre Bibliothek wurde unterbrochen. Sie wurde nun abgeschlossen.</translation>
    </message>
    <message>
        <source>A restore of your library was interrupted and cannot be brought to an end (%2). Nothing more was changed; nothing will be cleaned up while its record %1 remains.</source>
        <translation>Eine Wiederherstellung Ihrer Bibliothek wurde unterbrochen und lässt sich nicht zu Ende bringen (%2). Sonst wurde nichts verändert; aufgeräumt wird nichts, solange ihr Protokoll %1 besteht.</translation>
    </message>
    <message numerus="yes">
        <source>The restore of a backup into your library was interrupted after %1 of %n items. Every item of your library is still there; restore the backup again to bring in the rest.</source>
        <translation>
            <numerusform>Die Wiederherstellung einer Sicherung in Ihre Bibliothek wurde nach %1 von %n Eintrag unterbrochen. Jeder Eintrag Ihrer Bibliothek ist noch vorhanden; stellen Sie die Sicherung erneut wieder her, um den Rest zu übernehmen.</numerusform>
            <numerusform>Die Wiederherstellung einer Sicherung in Ihre Bibliothek wurde nach %1 von %n Einträgen unterbrochen. Jeder Eintrag Ihrer Bibliothek ist noch vorhanden; stellen Sie die Sicherung erneut wieder her, um den Rest zu übernehmen.</numerusform>
        </translation>
    </message>
    <message>
        <source>The restore of a backup into your library was interrupted before any item was brought in. Every item of your library is still there; restore the backup again to bring its items in.</source>
        <translation>Die Wiederherstellung einer Sicherung in Ihre Bibliothek wurde unterbrochen, bevor ein Eintrag übernommen wurde. Jeder Eintrag Ihrer Bibliothek ist noch vorhanden; stellen Sie die Sicherung erneut wieder her, um ihre Einträge zu übernehmen.</translation>
    </message>
</context>
<context>
    <name>AppearanceSettingsView</name>
    <message>
        <source>Preview:</source>
        <translation>Vorschau:</translation>
    </message>
    <message>
        <source>Choose how toolbar buttons are displayed:</source>
        <translation>Wählen Sie, wie Symbolleistentasten angezeigt werden:</translation>
    </message>
    <message>
        <source>Icon Only</source>
        <translation>Nur Symbol</translation>
    </message>
    <message>
        <source>Text Only</source>
        <translation>Nur Text</translation>
    </message>
    <message>
        <source>Icon and Text</source>
        <translation>Symbol und Text</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>Favorit</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Gelesen</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Mehr</translation>
    </message>
    <message>
        <source>Toolbar Display</source>
        <translation>Symbolleistenanzeige</translation>
    </message>
    <message>
        <source>Choose which buttons appear in the toolbar:</source>
        <translation>Wählen Sie, welche Tasten in der Symbolleiste erscheinen:</translation>
    </message>
    <message>
        <source>Delete Button</source>
        <translation>Taste „Löschen“</translation>
    </message>
    <message>
        <source>Show/hide the delete button in the toolbar</source>
        <translation>Taste „Löschen“ in der Symbolleiste zeigen/ausblenden</translation>
    </message>
    <message>
        <source>Crawler Button</source>
        <translation>Taste „Webcrawler“</translation>
    </message>
    <message>
        <source>Show/hide the Crawler button in the main window toolbar</source>
        <translation>Taste „Webcrawler“ in der Symbolleiste des Hauptfensters zeigen/ausblenden</translation>
    </message>
    <message>
        <source>Favorite Button</source>
        <translation>Taste „Favorit“</translation>
    </message>
    <message>
        <source>Show/hide the favorite button in the toolbar</source>
        <translation>Taste „Favorit“ in der Symbolleiste zeigen/ausblenden</translation>
    </message>
    <message>
        <source>Mark Read Button</source>
        <translation>Taste „Als gelesen markieren“</translation>
    </message>
    <message>
        <source>Show/hide the mark as read/unread button in the toolbar</source>
        <translation>Taste „Als gelesen/ungelesen markieren“ in der Symbolleiste zeigen/ausblenden</translation>
    </message>
    <message>
        <source>Options Menu</source>
        <translation>Menü „Mehr“</translation>
    </message>
    <message>
        <source>Show/hide the options menu button in the toolbar. Its export commands are also available under File → Export.</source>
        <translation>Taste für das Menü „Mehr“ in der Symbolleiste zeigen/ausblenden. Seine Exportbefehle gibt es auch unter Datei → Exportieren.</translation>
    </message>
    <message>
        <source>Toolbar Button Visibility</source>
        <translation>Sichtbarkeit der Symbolleistentasten</translation>
    </message>
    <message>
        <source>Choose which icons appear in the list view:</source>
        <translation>Wählen Sie, welche Symbole in der Liste erscheinen:</translation>
    </message>
    <message>
        <source>Show Favorite Icons</source>
        <translation>Favoritensymbole zeigen</translation>
    </message>
    <message>
        <source>Show/hide favorite heart icons in the item list</source>
        <translation>Herzsymbole für Favoriten in der Eintragsliste zeigen/ausblenden</translation>
    </message>
    <message>
        <source>Show Read/Unread Indicators</source>
        <translation>Gelesen/Ungelesen-Markierung zeigen</translation>
    </message>
    <message>
        <source>Show/hide read status indicators in the item list</source>
        <translation>Lesestatus in der Eintragsliste zeigen/ausblenden</translation>
    </message>
    <message>
        <source>Show Favicons in List</source>
        <translation>Favicons in der Liste zeigen</translation>
    </message>
    <message>
        <source>Show/hide website favicons in the item list</source>
        <translation>Favicons der Websites in der Eintragsliste zeigen/ausblenden</translation>
    </message>
    <message>
        <source>Show Tags in List</source>
        <translation>Schlagwörter in der Liste zeigen</translation>
    </message>
    <message>
        <source>Show/hide tags in the item list</source>
        <translation>Schlagwörter in der Eintragsliste zeigen/ausblenden</translation>
    </message>
    <message>
        <source>Show File Sizes in List</source>
        <translation>Dateigrößen in der Liste zeigen</translation>
    </message>
    <message>
        <source>Show/hide file sizes in the item list view</source>
        <translation>Dateigrößen in der Eintragsliste zeigen/ausblenden</translation>
    </message>
    <message>
        <source>Show File Sizes in Header</source>
        <translation>Dateigrößen im Kopfbereich zeigen</translation>
    </message>
    <message>
        <source>Show/hide file sizes in the item detail header</source>
        <translation>Dateigrößen im Kopfbereich der Eintragsdetails zeigen/ausblenden</translation>
    </message>
    <message>
        <source>Example Item Title</source>
        <translation>Beispieltitel eines Eintrags</translation>
    </message>
    <message>
        <source>List View Display</source>
        <translation>Listenanzeige</translation>
    </message>
    <message>
        <source>Choose which sections appear in the sidebar:</source>
        <translation>Wählen Sie, welche Bereiche in der Seitenleiste erscheinen:</translation>
    </message>
    <message>
        <source>Library Section</source>
        <translation>Bereich „Bibliothek“</translation>
    </message>
    <message>
        <source>Show/hide the Library section (Inbox, Recent, All Items, etc.)</source>
        <translation>Bereich „Bibliothek“ zeigen/ausblenden (Eingang, Zuletzt, Alle Einträge usw.)</translation>
    </message>
    <message>
        <source>Collections Section</source>
        <translation>Bereich „Sammlungen“</translation>
    </message>
    <message>
        <source>Show/hide the Collections section</source>
        <translation>Bereich „Sammlungen“ zeigen/ausblenden</translation>
    </message>
    <message>
        <source>Tags Section</source>
        <translation>Bereich „Schlagwörter“</translation>
    </message>
    <message>
        <source>Show/hide the Tags section</source>
        <translation>Bereich „Schlagwörter“ zeigen/ausblenden</translation>
    </message>
    <message>
        <source>At least one section should be visible</source>
        <translation>Mindestens ein Bereich muss sichtbar sein</translation>
    </message>
    <message>
        <source>Sidebar Visibility</source>
        <translation>Sichtbarkeit der Seitenleiste</translation>
    </message>
    <message>
        <source>Archive Section</source>
        <translation>Bereich „Archiv“</translation>
    </message>
    <message>
        <source>Show/hide the Archive folders section</source>
        <translation>Bereich mit den Archiv-Ordnern zeigen/ausblenden</translation>
    </message>
</context>
<context>
    <name>ArchivFolderError</name>
    <message>
        <source>The new name is the same as the current name</source>
        <translation>Der neue Name entspricht dem aktuellen Namen</translation>
    </message>
    <message>
        <source>A folder with this name already exists</source>
        <translation>Ein Ordner mit diesem Namen existiert bereits</translation>
    </message>
    <message>
        <source>Invalid folder name provided</source>
        <translation>Ungültiger Ordnername</translation>
    </message>
    <message>
        <source>The Inbox folder cannot be renamed or moved</source>
        <translation>Der Ordner „Eingang“ kann nicht umbenannt oder verschoben werden</translation>
    </message>
    <message>
        <source>The Inbox folder cannot be deleted</source>
        <translation>Der Ordner „Eingang“ kann nicht gelöscht werden</translation>
    </message>
    <message>
        <source>A folder cannot be moved into itself or one of its subfolders</source>
        <translation>Ein Ordner kann nicht in sich selbst oder einen seiner Unterordner verschoben werden</translation>
    </message>
    <message>
        <source>The folder is already in this location</source>
        <translation>Der Ordner befindet sich bereits an diesem Ort</translation>
    </message>
    <message>
        <source>No library is currently loaded</source>
        <translation>Derzeit ist keine Bibliothek geladen</translation>
    </message>
    <message>
        <source>Not a folder of the library&apos;s Archiv: %1</source>
        <translation>Kein Ordner im Archiv der Bibliothek: %1</translation>
    </message>
    <message>
        <source>The items in %1 could not be deleted; the folder was kept</source>
        <translation>Die Einträge in %1 konnten nicht gelöscht werden; der Ordner wurde behalten</translation>
    </message>
</context>
<context>
    <name>ArchivFolderRenameSheet</name>
    <message>
        <source>Rename Folder</source>
        <translation>Ordner umbenennen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Renaming folder...</source>
        <translation>Ordner wird umbenannt …</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Fehler: %1</translation>
    </message>
</context>
<context>
    <name>ArticleReaderView</name>
    <message>
        <source>Preparing Reader View…</source>
        <translation>Leseansicht wird vorbereitet …</translation>
    </message>
    <message>
        <source>The saved content for this page could not be found.</source>
        <translation>Der gespeicherte Inhalt dieser Seite wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>There is no saved content to build the reader view from.</source>
        <translation>Es gibt keinen gespeicherten Inhalt, aus dem die Leseansicht erstellt werden kann.</translation>
    </message>
    <message>
        <source>This page is an overview rather than an article, so Reader mode can&apos;t simplify it.</source>
        <translation>Diese Seite ist eher eine Übersicht als ein Artikel, daher kann die Leseansicht sie nicht vereinfachen.</translation>
    </message>
</context>
<context>
    <name>BackForwardControls</name>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vorwärts</translation>
    </message>
</context>
<context>
    <name>BackupError</name>
    <message>
        <source>too many entries: %1</source>
        <translation>zu viele Einträge: %1</translation>
    </message>
    <message>
        <source>not enough free space for %1</source>
        <translation>nicht genug freier Speicher für %1</translation>
    </message>
    <message>
        <source>entry larger than it declares: %1</source>
        <translation>Eintrag größer als angegeben: %1</translation>
    </message>
    <message>
        <source>unsafe entry path: %1</source>
        <translation>unsicherer Pfad im Archiv: %1</translation>
    </message>
    <message>
        <source>no Archiv folder inside</source>
        <translation>kein Archiv-Ordner enthalten</translation>
    </message>
    <message>
        <source>This file is not a valid library backup: %1</source>
        <translation>Diese Datei ist keine gültige Sicherung einer Bibliothek: %1</translation>
    </message>
    <message>
        <source>The library is not available.</source>
        <translation>Die Bibliothek ist nicht verfügbar.</translation>
    </message>
    <message>
        <source>unpacks to far more than the archive&apos;s size at %1</source>
        <translation>wird beim Entpacken weit größer als das Archiv, bei %1</translation>
    </message>
</context>
<context>
    <name>BackupExportControls</name>
    <message>
        <source>Export Library…</source>
        <translation>Bibliothek exportieren …</translation>
    </message>
    <message>
        <source>Exports all archived pages and collections as a .zip file.</source>
        <translation>Exportiert alle archivierten Seiten und Sammlungen als .zip-Datei.</translation>
    </message>
    <message>
        <source>Export Library</source>
        <translation>Bibliothek exportieren</translation>
    </message>
    <message>
        <source>ZIP archives (*.zip)</source>
        <translation>ZIP-Archive (*.zip)</translation>
    </message>
    <message>
        <source>Backup saved to %1.</source>
        <translation>Sicherung unter %1 gespeichert.</translation>
    </message>
    <message numerus="yes">
        <source>Archiving %1 of %n files…</source>
        <translation>
            <numerusform>Datei %1 von %n wird archiviert …</numerusform>
            <numerusform>Datei %1 von %n wird archiviert …</numerusform>
        </translation>
    </message>
    <message>
        <source>Could not save the backup to %1: %2. The earlier backup there is unchanged; the new one is kept at %3.</source>
        <translation>Die Sicherung konnte nicht unter %1 gespeichert werden: %2. Die frühere Sicherung dort ist unverändert; die neue liegt unter %3.</translation>
    </message>
    <message>
        <source>Could not save the backup to %1: %2. The new backup is kept at %3.</source>
        <translation>Die Sicherung konnte nicht unter %1 gespeichert werden: %2. Die neue Sicherung liegt unter %3.</translation>
    </message>
</context>
<context>
    <name>CaptureCoordinator</name>
    <message>
        <source>The library is not open.</source>
        <translation>Die Bibliothek ist nicht geöffnet.</translation>
    </message>
</context>
<context>
    <name>CaptureError</name>
    <message>
        <source>Capture timed out</source>
        <translation>Zeitüberschreitung bei der Erfassung</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>Ungültige URL</translation>
    </message>
    <message>
        <source>Queue is full - please wait until a capture finishes.</source>
        <translation>Die Warteschlange ist voll – bitte warten Sie, bis eine Erfassung abgeschlossen ist.</translation>
    </message>
    <message>
        <source>The page to replace no longer exists in the library.</source>
        <translation>Die zu ersetzende Seite existiert nicht mehr in der Bibliothek.</translation>
    </message>
    <message>
        <source>URL already archived: %1</source>
        <translation>URL bereits archiviert: %1</translation>
    </message>
    <message>
        <source>Network error: %1</source>
        <translation>Netzwerkfehler: %1</translation>
    </message>
    <message>
        <source>File system error: %1</source>
        <translation>Dateisystemfehler: %1</translation>
    </message>
    <message>
        <source>Indexing error: %1</source>
        <translation>Indexierungsfehler: %1</translation>
    </message>
</context>
<context>
    <name>CaptureErrorView</name>
    <message>
        <source>Capture Failed</source>
        <translation>Erfassung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Wiederholen</translation>
    </message>
</context>
<context>
    <name>CaptureNotices</name>
    <message>
        <source>This page is already in your library.</source>
        <translation>Diese Seite ist bereits in Ihrer Bibliothek.</translation>
    </message>
    <message>
        <source>“%1” is already in your library.</source>
        <translation>„%1“ ist bereits in Ihrer Bibliothek.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Already in Your Library</source>
        <translation>Bereits in Ihrer Bibliothek</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>und %n weitere</numerusform>
            <numerusform>und %n weitere</numerusform>
        </translation>
    </message>
    <message>
        <source>The capture queue was full, so these pages were not saved:</source>
        <translation>Die Erfassungswarteschlange war voll, daher wurden diese Seiten nicht gespeichert:</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Capture Queue Full</source>
        <translation>Erfassungswarteschlange voll</translation>
    </message>
</context>
<context>
    <name>CaptureOutput</name>
    <message>
        <source>The Markdown conversion is not available</source>
        <translation>Die Markdown-Umwandlung ist nicht verfügbar</translation>
    </message>
    <message>
        <source>The library store is closed</source>
        <translation>Der Datenspeicher der Bibliothek ist geschlossen</translation>
    </message>
</context>
<context>
    <name>CaptureProgressView</name>
    <message>
        <source>Capturing...</source>
        <translation>Wird erfasst …</translation>
    </message>
</context>
<context>
    <name>CaptureQueueRow</name>
    <message>
        <source>Completed</source>
        <translation>Abgeschlossen</translation>
    </message>
    <message>
        <source>Waiting…</source>
        <translation>Wartet …</translation>
    </message>
    <message>
        <source>Already archived</source>
        <translation>Bereits archiviert</translation>
    </message>
    <message>
        <source>Consent wall detected - &quot;Fix&quot; uses saved cookies, &quot;Open Browser&quot; lets you accept them.</source>
        <translation>Einwilligungsbanner erkannt – „Beheben“ verwendet gespeicherte Cookies, mit „Browser öffnen“ können Sie sie akzeptieren.</translation>
    </message>
    <message>
        <source>Save Duplicate</source>
        <translation>Duplikat speichern</translation>
    </message>
    <message>
        <source>Fix</source>
        <translation>Beheben</translation>
    </message>
    <message>
        <source>Retry using saved cookies</source>
        <translation>Mit gespeicherten Cookies wiederholen</translation>
    </message>
    <message>
        <source>Open Browser</source>
        <translation>Browser öffnen</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Cancel capture</source>
        <translation>Erfassung abbrechen</translation>
    </message>
    <message>
        <source>Remove from queue</source>
        <translation>Aus der Warteschlange entfernen</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
</context>
<context>
    <name>CaptureRun</name>
    <message>
        <source>The library store was closed during the capture</source>
        <translation>Der Datenspeicher der Bibliothek wurde während der Erfassung geschlossen</translation>
    </message>
    <message>
        <source>No capture engine is available</source>
        <translation>Keine Erfassungs-Engine verfügbar</translation>
    </message>
</context>
<context>
    <name>CaptureRunError</name>
    <message>
        <source>Capture cancelled</source>
        <translation>Erfassung abgebrochen</translation>
    </message>
</context>
<context>
    <name>CaptureSettingsView</name>
    <message>
        <source>Image Storage</source>
        <translation>Bildspeicherung</translation>
    </message>
    <message>
        <source>Separate Files</source>
        <translation>Separate Dateien</translation>
    </message>
    <message>
        <source>One HTML File</source>
        <translation>Eine HTML-Datei</translation>
    </message>
    <message>
        <source>Saves snapshot.html as a self-extracting archive, about half the size</source>
        <translation>Speichert snapshot.html als selbstentpackendes Archiv, etwa halb so groß</translation>
    </message>
    <message>
        <source>The saved page is stored as a self-extracting archive (gzip). It opens normally in the app and in browsers, but the file is not readable as plain HTML in a text editor. Turn this off or use File → Export as HTML for a plain file.</source>
        <translation>Die gespeicherte Seite wird als selbstentpackendes Archiv (gzip) gespeichert. Sie öffnet sich normal in der App und in Browsern, ist in einem Texteditor aber nicht als reines HTML lesbar. Schalten Sie dies aus oder verwenden Sie Datei → Als HTML exportieren, um eine einfache Datei zu erhalten.</translation>
    </message>
    <message>
        <source>Archive Format</source>
        <translation>Archivformat</translation>
    </message>
    <message>
        <source>Save duplicates without asking</source>
        <translation>Duplikate ohne Nachfrage speichern</translation>
    </message>
    <message>
        <source>Skip the warning when a page is already in your library</source>
        <translation>Keine Warnung, wenn eine Seite bereits in Ihrer Bibliothek ist</translation>
    </message>
    <message>
        <source>When you save a page that is already in your library, it is saved again as a duplicate right away instead of showing a warning.</source>
        <translation>Wenn Sie eine Seite speichern, die bereits in Ihrer Bibliothek ist, wird sie sofort erneut als Duplikat gespeichert, statt eine Warnung anzuzeigen.</translation>
    </message>
    <message>
        <source>Collapse empty ad slots</source>
        <translation>Leere Werbeflächen ausblenden</translation>
    </message>
    <message>
        <source>Blank ad boxes are hidden in the saved page</source>
        <translation>Leere Werbekästen werden in der gespeicherten Seite ausgeblendet</translation>
    </message>
    <message>
        <source>Hides advertising containers that stay empty in the saved page (they otherwise appear as blank boxes).</source>
        <translation>Blendet Werbecontainer aus, die in der gespeicherten Seite leer bleiben (sie erscheinen sonst als leere Kästen).</translation>
    </message>
    <message>
        <source>Skip hidden page elements</source>
        <translation>Ausgeblendete Seitenelemente weglassen</translation>
    </message>
    <message>
        <source>Smaller archives: hidden variants and their images are left out</source>
        <translation>Kleinere Archive: ausgeblendete Varianten und ihre Bilder werden weggelassen</translation>
    </message>
    <message>
        <source>Leaves out elements the page hides (display:none) together with their images, as the SingleFile browser extension does by default. Pages archived with scripts keep everything, because their scripts may reveal hidden content offline.</source>
        <translation>Lässt Elemente weg, die die Seite ausblendet (display:none), samt ihrer Bilder – so wie es die Browsererweiterung SingleFile standardmäßig tut. Mit Skripten archivierte Seiten behalten alles, da ihre Skripte ausgeblendete Inhalte offline einblenden können.</translation>
    </message>
    <message>
        <source>URL from Clipboard (Ctrl+Shift+V)</source>
        <translation>URL einfügen (Ctrl+Shift+V)</translation>
    </message>
    <message>
        <source>Show Quick Capture with URL pre-filled</source>
        <translation>Schnellerfassung mit URL öffnen</translation>
    </message>
    <message>
        <source>Save immediately to Inbox</source>
        <translation>Sofort im Eingang speichern</translation>
    </message>
    <message>
        <source>Choose what happens when you press Ctrl+Shift+V with a URL in the clipboard.</source>
        <translation>Legen Sie fest, was geschieht, wenn Sie Ctrl+Shift+V mit einer URL in der Zwischenablage drücken.</translation>
    </message>
    <message>
        <source>Capture Behavior</source>
        <translation>Erfassungsverhalten</translation>
    </message>
    <message>
        <source>Always use saved cookies</source>
        <translation>Immer gespeicherte Cookies verwenden</translation>
    </message>
    <message>
        <source>When capturing directly into inbox via Ctrl+Shift+V. Note: some sites like Reddit may produce archives up to 3× larger with cookies enabled.</source>
        <translation>Beim direkten Erfassen in den Eingang mit Ctrl+Shift+V. Hinweis: Manche Websites wie Reddit erzeugen mit Cookies bis zu 3× größere Archive.</translation>
    </message>
    <message>
        <source>JavaScript &amp; compatibility improvements for animations</source>
        <translation>JavaScript und bessere Kompatibilität bei Animationen</translation>
    </message>
    <message>
        <source>Keeps scripts and reveals scroll-animated content</source>
        <translation>Behält Skripte und zeigt beim Scrollen animierte Inhalte</translation>
    </message>
    <message>
        <source>For Quick URL captures into the inbox: keeps the page&apos;s scripts in the archive and reveals scroll-animated content while capturing, so animation-heavy pages are saved completely. Archives get larger; features that need the original server won&apos;t work offline. Saved pages still display without scripts unless enabled per item.</source>
        <translation>Für Schnell-URL-Erfassungen in den Eingang: behält die Skripte der Seite im Archiv und zeigt beim Erfassen Inhalte, die beim Scrollen animiert werden, damit animationsreiche Seiten vollständig gespeichert werden. Archive werden größer; Funktionen, die den ursprünglichen Server brauchen, funktionieren offline nicht. Gesicherte Seiten werden weiterhin ohne Skripte angezeigt, sofern sie nicht pro Eintrag aktiviert werden.</translation>
    </message>
    <message>
        <source>Open all Reddit comments</source>
        <translation>Alle Reddit-Kommentare öffnen</translation>
    </message>
    <message>
        <source>Load all collapsed comment threads before saving</source>
        <translation>Alle eingeklappten Kommentarstränge vor dem Speichern laden</translation>
    </message>
    <message>
        <source>For Reddit links saved directly to the Inbox: expands all collapsed comments and loads every &quot;more replies&quot; thread before saving, so the full discussion is archived. Also sets the default for the checkbox in the Quick Capture window. Capturing takes longer.</source>
        <translation>Für Reddit-Links, die direkt im Eingang gespeichert werden: klappt alle eingeklappten Kommentare aus und lädt vor dem Speichern jeden „more replies“-Strang, damit die gesamte Diskussion archiviert wird. Legt auch die Voreinstellung für das Kästchen im Fenster „Schnellerfassung“ fest. Das Erfassen dauert länger.</translation>
    </message>
    <message>
        <source>Remove images</source>
        <translation>Bilder entfernen</translation>
    </message>
    <message>
        <source>Removes all images from pages captured directly into the Inbox. Use the size limit to keep small images such as icons.</source>
        <translation>Entfernt alle Bilder aus Seiten, die direkt in den Eingang erfasst werden. Mit der Größengrenze behalten Sie kleine Bilder wie Symbole.</translation>
    </message>
    <message>
        <source>Save as Markdown only</source>
        <translation>Nur als Markdown speichern</translation>
    </message>
    <message>
        <source>Stores only a Markdown version of the article text and its images; the saved HTML page is not kept. Saved pages can be converted later from their context menu. Combinable with &quot;Remove images&quot;.</source>
        <translation>Speichert nur eine Markdown-Fassung des Artikeltexts und seiner Bilder; die gespeicherte HTML-Seite wird nicht behalten. Gesicherte Seiten lassen sich später über ihr Kontextmenü umwandeln. Kombinierbar mit „Bilder entfernen“.</translation>
    </message>
    <message>
        <source>Quick URL Captures</source>
        <translation>Schnell-URL-Erfassungen</translation>
    </message>
    <message>
        <source>Applies to pages captured straight to the Inbox via Ctrl+Shift+V. The Quick Capture window offers the same options per page.</source>
        <translation>Gilt für Seiten, die mit Ctrl+Shift+V direkt in den Eingang erfasst werden. Das Fenster „Schnellerfassung“ bietet dieselben Optionen pro Seite.</translation>
    </message>
    <message>
        <source>Open Browser</source>
        <translation>Browser öffnen</translation>
    </message>
    <message>
        <source>Sign in to websites and store their cookies</source>
        <translation>Bei Websites anmelden und ihre Cookies speichern</translation>
    </message>
    <message>
        <source>Cookie Manager</source>
        <translation>Cookie-Verwaltung</translation>
    </message>
    <message>
        <source>Review and delete saved cookies</source>
        <translation>Gespeicherte Cookies prüfen und löschen</translation>
    </message>
    <message>
        <source>Website Login</source>
        <translation>Website-Anmeldung</translation>
    </message>
    <message>
        <source>Log into websites so their cookies are available for captures with &quot;Use saved cookies&quot; enabled.</source>
        <translation>Melden Sie sich bei Websites an, damit ihre Cookies für Erfassungen mit „Gespeicherte Cookies verwenden“ bereitstehen.</translation>
    </message>
    <message>
        <source>Allow crawling external domains</source>
        <translation>Crawlen externer Domains erlauben</translation>
    </message>
    <message>
        <source>Unlocks a per-crawl option to follow external links</source>
        <translation>Schaltet eine Option pro Crawl frei, um externen Links zu folgen</translation>
    </message>
    <message>
        <source>By default the crawler stays on the start page&apos;s domain. Unlock this to make an &quot;allow external domains&quot; option available per crawl. Use with care - following external links can make crawls very large.</source>
        <translation>Standardmäßig bleibt der Webcrawler auf der Domain der Startseite. Schalten Sie dies frei, um pro Crawl die Option „Externe Domains erlauben“ zu erhalten. Mit Vorsicht verwenden – das Folgen externer Links kann Crawls sehr groß machen.</translation>
    </message>
    <message>
        <source>Hide crawl folders in sidebar</source>
        <translation>Crawl-Ordner in der Seitenleiste ausblenden</translation>
    </message>
    <message>
        <source>The crawl still appears as a single row in the item list</source>
        <translation>Der Crawl erscheint weiterhin als eine Zeile in der Eintragsliste</translation>
    </message>
    <message>
        <source>Each crawl stores its pages in its own subfolder. Hide these folders to keep the sidebar tidy - the crawl still appears as a single row in the item list.</source>
        <translation>Jeder Crawl speichert seine Seiten in einem eigenen Unterordner. Blenden Sie diese Ordner aus, um die Seitenleiste übersichtlich zu halten – der Crawl erscheint weiterhin als eine Zeile in der Eintragsliste.</translation>
    </message>
    <message>
        <source>Respect robots.txt</source>
        <translation>robots.txt beachten</translation>
    </message>
    <message>
        <source>Skips pages that a site&apos;s robots.txt asks crawlers not to fetch.</source>
        <translation>Überspringt Seiten, die Crawler laut robots.txt der Website nicht abrufen sollen.</translation>
    </message>
    <message>
        <source>Applies to the static download engine. The browser engine always captures one page at a time.</source>
        <translation>Gilt für die statische Download-Engine. Die Browser-Engine erfasst immer eine Seite nach der anderen.</translation>
    </message>
    <message>
        <source>Prefills for new crawls; both can be changed in the Crawler window.</source>
        <translation>Vorgaben für neue Crawls; beide lassen sich im Fenster „Webcrawler“ ändern.</translation>
    </message>
    <message>
        <source>Delay between requests</source>
        <translation>Pause zwischen Anfragen</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Parallel downloads</source>
        <translation>Parallele Downloads</translation>
    </message>
    <message>
        <source>Default link depth</source>
        <translation>Standard-Linktiefe</translation>
    </message>
    <message>
        <source>Default page limit</source>
        <translation>Standard-Seitenlimit</translation>
    </message>
    <message>
        <source>Crawler</source>
        <translation>Webcrawler</translation>
    </message>
    <message>
        <source>Delay and parallel downloads apply to the static download engine - the browser engine always captures one page at a time. Link depth and page limit are prefills for new crawls and can be changed in the Crawler window.</source>
        <translation>Pause und parallele Downloads gelten für die statische Download-Engine – die Browser-Engine erfasst immer eine Seite nach der anderen. Linktiefe und Seitenlimit sind Vorgaben für neue Crawls und lassen sich im Fenster „Webcrawler“ ändern.</translation>
    </message>
    <message>
        <source>Images are kept as separate files in their original format</source>
        <translation>Bilder bleiben als separate Dateien im Originalformat erhalten</translation>
    </message>
    <message>
        <source>Images are embedded as Base64 in a single HTML file</source>
        <translation>Bilder werden als Base64 in eine einzige HTML-Datei eingebettet</translation>
    </message>
    <message>
        <source>Images are saved in a separate folder in their original format (JPEG, PNG, WebP, …). Smaller HTML file, original image quality.</source>
        <translation>Bilder werden in einem separaten Ordner im Originalformat gespeichert (JPEG, PNG, WebP, …). Kleinere HTML-Datei, originale Bildqualität.</translation>
    </message>
    <message>
        <source>Images are embedded as Base64 directly in the HTML. Single self-contained file, but larger and no original image files.</source>
        <translation>Bilder werden als Base64 direkt in das HTML eingebettet. Eine einzige, in sich geschlossene Datei, aber größer und ohne originale Bilddateien.</translation>
    </message>
    <message>
        <source>URLs will be saved immediately to the Inbox collection</source>
        <translation>URLs werden sofort im Eingang gespeichert</translation>
    </message>
    <message>
        <source>Compress Saved Pages</source>
        <translation>Gespeicherte Seiten komprimieren</translation>
    </message>
</context>
<context>
    <name>CaptureStatus</name>
    <message>
        <source>Starting...</source>
        <translation>Wird gestartet …</translation>
    </message>
    <message>
        <source>Checking for duplicates</source>
        <translation>Suche nach Duplikaten</translation>
    </message>
    <message>
        <source>Capturing content</source>
        <translation>Inhalt wird erfasst</translation>
    </message>
    <message>
        <source>Loading page...</source>
        <translation>Seite wird geladen …</translation>
    </message>
    <message>
        <source>Processing page...</source>
        <translation>Seite wird verarbeitet …</translation>
    </message>
    <message>
        <source>Post-processing...</source>
        <translation>Nachbearbeitung …</translation>
    </message>
    <message>
        <source>Compressing...</source>
        <translation>Wird komprimiert …</translation>
    </message>
    <message>
        <source>Saving files</source>
        <translation>Dateien werden gespeichert</translation>
    </message>
    <message>
        <source>Organizing</source>
        <translation>Wird einsortiert</translation>
    </message>
    <message>
        <source>Indexing</source>
        <translation>Wird indexiert</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Abgeschlossen</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>CaptureSuccessView</name>
    <message>
        <source>Captured Successfully!</source>
        <translation>Erfolgreich erfasst!</translation>
    </message>
</context>
<context>
    <name>CloudLibraryFolderPrompts</name>
    <message>
        <source>This folder is synced by %1. Your archives will leave this computer, and the database inside a synced folder can get corrupted or evicted.</source>
        <translation>Dieser Ordner wird von %1 synchronisiert. Ihre Archive verlassen diesen Computer, und die Datenbank in einem synchronisierten Ordner kann beschädigt oder ausgelagert werden.</translation>
    </message>
    <message>
        <source>Folder Not Usable</source>
        <translation>Ordner nicht verwendbar</translation>
    </message>
    <message>
        <source>This folder is Pellorin&apos;s own sync folder and cannot be used as the library.</source>
        <translation>Dieser Ordner ist Pellorins eigener Synchronisierungsordner und kann nicht als Bibliothek verwendet werden.</translation>
    </message>
    <message>
        <source>Use a cloud-synced folder?</source>
        <translation>Einen Cloud-synchronisierten Ordner verwenden?</translation>
    </message>
    <message>
        <source>Use This Folder</source>
        <translation>Diesen Ordner verwenden</translation>
    </message>
    <message>
        <source>Choose Another Folder…</source>
        <translation>Anderen Ordner wählen …</translation>
    </message>
</context>
<context>
    <name>CloudSyncedLibraryRow</name>
    <message>
        <source>Synced by %1</source>
        <translation>Synchronisiert von %1</translation>
    </message>
    <message>
        <source>Archives leave this computer; the database may get corrupted.</source>
        <translation>Archive verlassen diesen Computer; die Datenbank kann beschädigt werden.</translation>
    </message>
</context>
<context>
    <name>CollectionDestinationField</name>
    <message>
        <source>No matching collections</source>
        <translation>Keine passenden Sammlungen</translation>
    </message>
    <message>
        <source>Search collections...</source>
        <translation>Sammlungen durchsuchen …</translation>
    </message>
    <message>
        <source>No Collection</source>
        <translation>Keine Sammlung</translation>
    </message>
</context>
<context>
    <name>CollectionDestinationModel</name>
    <message>
        <source>No Collection</source>
        <translation>Keine Sammlung</translation>
    </message>
</context>
<context>
    <name>CollectionEditView</name>
    <message>
        <source>Edit Collection</source>
        <translation>Sammlung bearbeiten</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Collection Name</source>
        <translation>Name der Sammlung</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>Renaming collection...</source>
        <translation>Sammlung wird umbenannt …</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Fehler: %1</translation>
    </message>
</context>
<context>
    <name>CollectionError</name>
    <message numerus="yes">
        <source>Collection contains %Ln items and cannot be deleted</source>
        <translation>
            <numerusform>Die Sammlung enthält %Ln Eintrag und kann nicht gelöscht werden</numerusform>
            <numerusform>Die Sammlung enthält %Ln Einträge und kann nicht gelöscht werden</numerusform>
        </translation>
    </message>
    <message>
        <source>No library is currently loaded</source>
        <translation>Derzeit ist keine Bibliothek geladen</translation>
    </message>
    <message>
        <source>Collection not found</source>
        <translation>Sammlung nicht gefunden</translation>
    </message>
    <message>
        <source>A collection with that name already exists</source>
        <translation>Eine Sammlung mit diesem Namen existiert bereits</translation>
    </message>
    <message>
        <source>Collection has subfolders and cannot be deleted</source>
        <translation>Die Sammlung hat Unterordner und kann nicht gelöscht werden</translation>
    </message>
    <message>
        <source>Invalid collection name (empty, too long, or contains forbidden characters)</source>
        <translation>Ungültiger Sammlungsname (leer, zu lang oder mit unzulässigen Zeichen)</translation>
    </message>
    <message>
        <source>Invalid collection path</source>
        <translation>Ungültiger Sammlungspfad</translation>
    </message>
    <message>
        <source>Item is already in this collection</source>
        <translation>Der Eintrag ist bereits in dieser Sammlung</translation>
    </message>
    <message>
        <source>Item is not in this collection</source>
        <translation>Der Eintrag ist nicht in dieser Sammlung</translation>
    </message>
</context>
<context>
    <name>CollectionRow</name>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>%n Eintrag</numerusform>
            <numerusform>%n Einträge</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CollectionSelectionView</name>
    <message>
        <source>Select Collections</source>
        <translation>Sammlungen auswählen</translation>
    </message>
    <message>
        <source>Search collections...</source>
        <translation>Sammlungen durchsuchen …</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Collections</source>
        <translation>Sammlungen</translation>
    </message>
    <message>
        <source>Smart Collections</source>
        <translation>Intelligente Sammlungen</translation>
    </message>
    <message>
        <source>No Collections Found</source>
        <translation>Keine Sammlungen gefunden</translation>
    </message>
    <message>
        <source>Try adjusting your search terms or create new collections.</source>
        <translation>Passen Sie Ihre Suchbegriffe an oder erstellen Sie neue Sammlungen.</translation>
    </message>
</context>
<context>
    <name>CompactQuickCaptureWindow</name>
    <message>
        <source>Compact Quick Capture</source>
        <translation>Kompakte Schnellerfassung</translation>
    </message>
</context>
<context>
    <name>ConfirmDuplicateCapture</name>
    <message>
        <source>Duplicate URL</source>
        <translation>Doppelte URL</translation>
    </message>
    <message>
        <source>This URL has already been saved as &quot;%1&quot;. Do you want to save it again as a duplicate?</source>
        <translation>Diese URL wurde bereits als „%1“ gespeichert. Möchten Sie sie erneut als Duplikat speichern?</translation>
    </message>
    <message>
        <source>This URL has already been saved. Do you want to save it again as a duplicate?</source>
        <translation>Diese URL wurde bereits gespeichert. Möchten Sie sie erneut als Duplikat speichern?</translation>
    </message>
    <message>
        <source>Save Duplicate</source>
        <translation>Duplikat speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Don&apos;t ask me again</source>
        <translation>Nicht mehr fragen</translation>
    </message>
</context>
<context>
    <name>ContentView</name>
    <message>
        <source>Toggle sidebar visibility</source>
        <translation>Seitenleiste ein-/ausblenden</translation>
    </message>
    <message>
        <source>Toggle item list visibility</source>
        <translation>Eintragsliste ein-/ausblenden</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Linkgraph</translation>
    </message>
    <message>
        <source>Show link graph of this crawl</source>
        <translation>Linkgraph dieses Crawls zeigen</translation>
    </message>
    <message>
        <source>Quick URL</source>
        <translation>Schnell-URL</translation>
    </message>
    <message>
        <source>Quick Capture URL (Direct to Inbox)</source>
        <translation>URL schnell erfassen (direkt in den Eingang)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Delete selected item (%1)</source>
        <translation>Ausgewählten Eintrag löschen (%1)</translation>
    </message>
    <message>
        <source>Pellorin could not open the library&apos;s database and is working with a temporary one. Changes made now will not be saved when Pellorin quits.</source>
        <translation>Pellorin konnte die Datenbank der Bibliothek nicht öffnen und arbeitet mit einer temporären. Jetzt vorgenommene Änderungen gehen beim Beenden von Pellorin verloren.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &quot;%1&quot;? This action can be undone with %2.</source>
        <translation>Möchten Sie „%1“ wirklich löschen? Dies lässt sich mit %2 rückgängig machen.</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>Eintrag löschen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The folder is not inside the library&apos;s Archiv folder.</source>
        <translation>Der Ordner liegt nicht im Archiv-Ordner der Bibliothek.</translation>
    </message>
    <message>
        <source>Action Failed</source>
        <translation>Aktion fehlgeschlagen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Search %1</source>
        <translation>%1 durchsuchen</translation>
    </message>
    <message>
        <source>&amp;Sidebar</source>
        <translation>&amp;Seitenleiste</translation>
    </message>
    <message>
        <source>&amp;List</source>
        <translation>&amp;Liste</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Umbenennen</translation>
    </message>
    <message>
        <source>Edit &amp;Tags</source>
        <translation>Schlag&amp;wörter bearbeiten</translation>
    </message>
    <message>
        <source>Remove &amp;Images</source>
        <translation>&amp;Bilder entfernen</translation>
    </message>
    <message>
        <source>&amp;Save Markdown Version</source>
        <translation>Markdown-Fassung &amp;speichern</translation>
    </message>
    <message>
        <source>Con&amp;vert to Markdown Only</source>
        <translation>&amp;Nur in Markdown umwandeln</translation>
    </message>
    <message>
        <source>E&amp;xport</source>
        <translation>&amp;Exportieren</translation>
    </message>
    <message>
        <source>Export Whole &amp;Crawl</source>
        <translation>Gesamten &amp;Crawl exportieren</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>&amp;Show All Pages</source>
        <translation>Alle Seiten &amp;zeigen</translation>
    </message>
    <message>
        <source>&amp;Rename Folder</source>
        <translation>Ordner &amp;umbenennen</translation>
    </message>
    <message>
        <source>&amp;Move To</source>
        <translation>&amp;Verschieben nach</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to delete %n items? This action can be undone with %2.</source>
        <translation>
            <numerusform>Möchten Sie %n Eintrag wirklich löschen? Dies lässt sich mit %2 rückgängig machen.</numerusform>
            <numerusform>Möchten Sie %n Einträge wirklich löschen? Dies lässt sich mit %2 rückgängig machen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to delete this item? This action can be undone with %1.</source>
        <translation>Möchten Sie diesen Eintrag wirklich löschen? Dies lässt sich mit %1 rückgängig machen.</translation>
    </message>
    <message>
        <source>Search Options</source>
        <translation>Suchoptionen</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>This page is already in your library.</source>
        <translation>Diese Seite ist bereits in Ihrer Bibliothek.</translation>
    </message>
    <message>
        <source>“%1” is already in your library.</source>
        <translation>„%1“ ist bereits in Ihrer Bibliothek.</translation>
    </message>
</context>
<context>
    <name>CookieManagerView</name>
    <message>
        <source>Cookie Manager</source>
        <translation>Cookie-Verwaltung</translation>
    </message>
    <message>
        <source>Search by domain or cookie name…</source>
        <translation>Nach Domain oder Cookie-Name suchen …</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Loading cookies…</source>
        <translation>Cookies werden geladen …</translation>
    </message>
    <message>
        <source>Delete All Cookies</source>
        <translation>Alle Cookies löschen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>This will remove all cookies from the in-app browser. You will be logged out of all websites.</source>
        <translation>Dadurch werden alle Cookies aus dem integrierten Browser entfernt. Sie werden von allen Websites abgemeldet.</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Alle löschen</translation>
    </message>
    <message>
        <source>No cookies matching &quot;%1&quot;</source>
        <translation>Keine Cookies zu „%1“</translation>
    </message>
    <message>
        <source>No cookies stored</source>
        <translation>Keine Cookies gespeichert</translation>
    </message>
    <message>
        <source>Delete all cookies for %1</source>
        <translation>Alle Cookies für %1 löschen</translation>
    </message>
    <message>
        <source>&amp;Delete All for %1</source>
        <translation>Alle für %1 &amp;löschen</translation>
    </message>
    <message numerus="yes">
        <source>Delete all %n cookies?</source>
        <translation>
            <numerusform>%n Cookie löschen?</numerusform>
            <numerusform>Alle %n Cookies löschen?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cookies</source>
        <translation>
            <numerusform>%n Cookie</numerusform>
            <numerusform>%n Cookies</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CookieRowView</name>
    <message>
        <source>Secure</source>
        <translation>Sicher</translation>
    </message>
    <message>
        <source>HTTP</source>
        <translation>HTTP</translation>
    </message>
    <message>
        <source>Delete this cookie</source>
        <translation>Dieses Cookie löschen</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Sitzung</translation>
    </message>
    <message>
        <source>&amp;Delete Cookie</source>
        <translation>Cookie &amp;löschen</translation>
    </message>
</context>
<context>
    <name>CrawlCapture</name>
    <message>
        <source>The library&apos;s store is closed.</source>
        <translation>Der Datenspeicher der Bibliothek ist geschlossen.</translation>
    </message>
    <message>
        <source>The capture ended without a result.</source>
        <translation>Die Erfassung endete ohne Ergebnis.</translation>
    </message>
    <message numerus="yes">
        <source>The page did not finish loading within %n seconds, so it was not saved.</source>
        <translation>
            <numerusform>Die Seite wurde nicht innerhalb von %n Sekunde fertig geladen und daher nicht gespeichert.</numerusform>
            <numerusform>Die Seite wurde nicht innerhalb von %n Sekunden fertig geladen und daher nicht gespeichert.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CrawlError</name>
    <message>
        <source>Server responded with status %1.</source>
        <translation>Der Server antwortete mit Status %1.</translation>
    </message>
    <message>
        <source>Not an HTML page (%1).</source>
        <translation>Keine HTML-Seite (%1).</translation>
    </message>
    <message>
        <source>The start URL is not valid.</source>
        <translation>Die Start-URL ist ungültig.</translation>
    </message>
    <message>
        <source>No library folder is available.</source>
        <translation>Kein Bibliotheksordner verfügbar.</translation>
    </message>
    <message>
        <source>A crawl is already running.</source>
        <translation>Ein Crawl läuft bereits.</translation>
    </message>
    <message>
        <source>The crawl&apos;s manifest (crawl.json) could not be read.</source>
        <translation>Das Manifest des Crawls (crawl.json) konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>This page is already saved in this crawl.</source>
        <translation>Diese Seite ist in diesem Crawl bereits gespeichert.</translation>
    </message>
    <message>
        <source>The page content could not be decoded.</source>
        <translation>Der Seiteninhalt konnte nicht dekodiert werden.</translation>
    </message>
    <message>
        <source>The request timed out.</source>
        <translation>Zeitüberschreitung der Anfrage.</translation>
    </message>
    <message>
        <source>The network connection was lost.</source>
        <translation>Die Netzwerkverbindung wurde unterbrochen.</translation>
    </message>
    <message>
        <source>The server&apos;s response could not be read.</source>
        <translation>Die Antwort des Servers konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The response is larger than %1 bytes.</source>
        <translation>Die Antwort ist größer als %1 Byte.</translation>
    </message>
    <message>
        <source>The request failed.</source>
        <translation>Die Anfrage ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>The page could not be written to the library.</source>
        <translation>Die Seite konnte nicht in die Bibliothek geschrieben werden.</translation>
    </message>
    <message>
        <source>The library was replaced from a backup while the crawl ran; the page was not saved.</source>
        <translation>Die Bibliothek wurde während des Crawls aus einer Sicherung ersetzt; die Seite wurde nicht gespeichert.</translation>
    </message>
</context>
<context>
    <name>CrawlExportCoordinator</name>
    <message>
        <source>Another export is already in progress. Please wait.</source>
        <translation>Ein anderer Export läuft bereits. Bitte warten.</translation>
    </message>
    <message>
        <source>Export Combined PDF</source>
        <translation>Kombiniertes PDF exportieren</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>PDF-Dokumente (*.pdf)</translation>
    </message>
    <message>
        <source>Export Combined WARC</source>
        <translation>Kombiniertes WARC exportieren</translation>
    </message>
    <message>
        <source>WARC files (*.warc)</source>
        <translation>WARC-Dateien (*.warc)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>CrawlExportProgressPanel</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Cancelling after the current page…</source>
        <translation>Abbruch nach der aktuellen Seite …</translation>
    </message>
    <message>
        <source>Exporting Combined PDF…</source>
        <translation>Kombiniertes PDF wird exportiert …</translation>
    </message>
    <message>
        <source>Exporting Combined WARC…</source>
        <translation>Kombiniertes WARC wird exportiert …</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>About %1 remaining</source>
        <translation>Noch etwa %1</translation>
    </message>
    <message>
        <source>Cancelled - %1 of %2 pages exported</source>
        <translation>Abgebrochen – %1 von %2 Seiten exportiert</translation>
    </message>
    <message>
        <source>Done - %1 of %2 pages exported</source>
        <translation>Fertig – %1 von %2 Seiten exportiert</translation>
    </message>
    <message numerus="yes">
        <source>%n pages could not be exported:</source>
        <translation>
            <numerusform>%n Seite konnte nicht exportiert werden:</numerusform>
            <numerusform>%n Seiten konnten nicht exportiert werden:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CrawlExportService</name>
    <message>
        <source>None of the crawl&apos;s pages could be exported.</source>
        <translation>Keine Seite des Crawls konnte exportiert werden.</translation>
    </message>
    <message>
        <source>Failed to write the combined PDF file.</source>
        <translation>Die kombinierte PDF-Datei konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Gespeichert unter %1</translation>
    </message>
    <message>
        <source>Crawl Export Successful</source>
        <translation>Crawl erfolgreich exportiert</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>No saved content found for &quot;%1&quot;.</source>
        <translation>Kein gespeicherter Inhalt für „%1“ gefunden.</translation>
    </message>
    <message>
        <source>The page &quot;%1&quot; has an invalid URL.</source>
        <translation>Die Seite „%1“ hat eine ungültige URL.</translation>
    </message>
    <message>
        <source>Failed to render &quot;%1&quot; as PDF.</source>
        <translation>„%1“ konnte nicht als PDF erstellt werden.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln hours</source>
        <translation>
            <numerusform>%Ln Stunde</numerusform>
            <numerusform>%Ln Stunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln minutes</source>
        <translation>
            <numerusform>%Ln Minute</numerusform>
            <numerusform>%Ln Minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This crawl has %Ln pages. Rendering a combined PDF could take about %1. The estimate will be refined live once the export starts.</source>
        <translation>
            <numerusform>Dieser Crawl hat %Ln Seite. Das Erstellen eines kombinierten PDFs kann etwa %1 dauern. Die Schätzung wird laufend verfeinert, sobald der Export beginnt.</numerusform>
            <numerusform>Dieser Crawl hat %Ln Seiten. Das Erstellen eines kombinierten PDFs kann etwa %1 dauern. Die Schätzung wird laufend verfeinert, sobald der Export beginnt.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CrawlFolderLock</name>
    <message>
        <source>The crawl in &quot;%1&quot; is in use by a running crawl.</source>
        <translation>Der Crawl in &quot;%1&quot; wird von einem laufenden Crawl verwendet.</translation>
    </message>
</context>
<context>
    <name>CrawlFolderRenameSheet</name>
    <message>
        <source>Rename Folder</source>
        <translation>Ordner umbenennen</translation>
    </message>
    <message>
        <source>Folder Name</source>
        <translation>Ordnername</translation>
    </message>
    <message>
        <source>Action Failed</source>
        <translation>Aktion fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>CrawlGraphCanvas</name>
    <message>
        <source>Zoom In</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Fit Graph</source>
        <translation>Graph einpassen</translation>
    </message>
    <message>
        <source>Toggle Labels</source>
        <translation>Beschriftungen ein/aus</translation>
    </message>
    <message>
        <source>Graph Settings</source>
        <translation>Graph-Einstellungen</translation>
    </message>
</context>
<context>
    <name>CrawlGraphSettingsPanel</name>
    <message>
        <source>Node Size</source>
        <translation>Knotengröße</translation>
    </message>
    <message>
        <source>Node Color</source>
        <translation>Knotenfarbe</translation>
    </message>
    <message>
        <source>Link Thickness</source>
        <translation>Linkstärke</translation>
    </message>
    <message>
        <source>Link Distance</source>
        <translation>Linkabstand</translation>
    </message>
    <message>
        <source>Repel Force</source>
        <translation>Abstoßungskraft</translation>
    </message>
    <message>
        <source>Full Titles</source>
        <translation>Vollständige Titel</translation>
    </message>
    <message>
        <source>Show Link Direction</source>
        <translation>Linkrichtung zeigen</translation>
    </message>
    <message>
        <source>Arrow Size</source>
        <translation>Pfeilgröße</translation>
    </message>
    <message>
        <source>Arrows Only on Hover</source>
        <translation>Pfeile nur beim Überfahren</translation>
    </message>
    <message>
        <source>Hide Navigation Links</source>
        <translation>Navigationslinks ausblenden</translation>
    </message>
</context>
<context>
    <name>CrawlGraphView</name>
    <message>
        <source>Graph Unavailable</source>
        <translation>Graph nicht verfügbar</translation>
    </message>
    <message>
        <source>The crawl manifest could not be read.</source>
        <translation>Das Manifest des Crawls konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>No Pages Found</source>
        <translation>Keine Seiten gefunden</translation>
    </message>
    <message>
        <source>This crawl folder has no pages to show.</source>
        <translation>Dieser Crawl-Ordner enthält keine Seiten zum Anzeigen.</translation>
    </message>
    <message>
        <source>Crawl running — links may be incomplete</source>
        <translation>Crawl läuft – Links sind eventuell unvollständig</translation>
    </message>
    <message>
        <source>Close Graph</source>
        <translation>Graph schließen</translation>
    </message>
    <message>
        <source>Analyzing pages… %1/%2</source>
        <translation>Seiten werden analysiert … %1/%2</translation>
    </message>
    <message>
        <source>Analyzing pages…</source>
        <translation>Seiten werden analysiert …</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln pages</source>
        <translation>
            <numerusform>%Ln Seite</numerusform>
            <numerusform>%Ln Seiten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln links</source>
        <translation>
            <numerusform>%Ln Link</numerusform>
            <numerusform>%Ln Links</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CrawlItemWriter</name>
    <message>
        <source>The crawl folder &quot;%1&quot; is not allowed: %2</source>
        <translation>Der Crawl-Ordner „%1“ ist nicht zulässig: %2</translation>
    </message>
    <message>
        <source>No free name for the crawl folder &quot;%1&quot;</source>
        <translation>Kein freier Name für den Crawl-Ordner „%1“</translation>
    </message>
</context>
<context>
    <name>CrawlProgressView</name>
    <message>
        <source>Crawler</source>
        <translation>Webcrawler</translation>
    </message>
    <message>
        <source>Scanning for links…</source>
        <translation>Links werden gesucht …</translation>
    </message>
    <message>
        <source>Review pages</source>
        <translation>Seiten prüfen</translation>
    </message>
    <message>
        <source>Downloading pages…</source>
        <translation>Seiten werden heruntergeladen …</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Angehalten</translation>
    </message>
    <message>
        <source>Linking pages for offline use…</source>
        <translation>Seiten werden für die Offline-Nutzung verlinkt …</translation>
    </message>
    <message>
        <source>Reloading pages with the browser engine…</source>
        <translation>Seiten werden mit der Browser-Engine neu geladen …</translation>
    </message>
    <message>
        <source>Crawl finished</source>
        <translation>Crawl abgeschlossen</translation>
    </message>
    <message>
        <source>Crawl cancelled</source>
        <translation>Crawl abgebrochen</translation>
    </message>
    <message>
        <source>Crawl failed</source>
        <translation>Crawl fehlgeschlagen</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Anhalten</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>New Crawl</source>
        <translation>Neuer Crawl</translation>
    </message>
    <message>
        <source>Found</source>
        <translation>Gefunden</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Gespeichert</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Übersprungen</translation>
    </message>
    <message>
        <source>Reload with Browser Engine</source>
        <translation>Mit Browser-Engine neu laden</translation>
    </message>
    <message>
        <source>Reloading replaces their static snapshots with browser captures for better compatibility.</source>
        <translation>Neu laden ersetzt ihre statischen Schnappschüsse durch Browser-Erfassungen für bessere Kompatibilität.</translation>
    </message>
    <message>
        <source>Show pages</source>
        <translation>Seiten zeigen</translation>
    </message>
    <message>
        <source>Retry Failed</source>
        <translation>Fehlgeschlagene wiederholen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Stop &amp;&amp; Review</source>
        <translation>Stoppen und prüfen</translation>
    </message>
    <message numerus="yes">
        <source>%n failed pages</source>
        <translation>
            <numerusform>%n fehlgeschlagene Seite</numerusform>
            <numerusform>%n fehlgeschlagene Seiten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pages use JavaScript-driven layouts</source>
        <translation>
            <numerusform>%n Seite verwendet ein JavaScript-gesteuertes Layout</numerusform>
            <numerusform>%n Seiten verwenden JavaScript-gesteuerte Layouts</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pages saved as far as they had loaded</source>
        <translation>
            <numerusform>%n Seite so weit gespeichert, wie sie geladen war</numerusform>
            <numerusform>%n Seiten so weit gespeichert, wie sie geladen waren</numerusform>
        </translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message numerus="yes">
        <source>%n pages still link to the web</source>
        <translation>
            <numerusform>%n Seite verweist noch ins Web</numerusform>
            <numerusform>%n Seiten verweisen noch ins Web</numerusform>
        </translation>
    </message>
    <message>
        <source>The library cannot be written to: %1. Pages saved so far are kept.</source>
        <translation>In die Bibliothek kann nicht geschrieben werden: %1. Die bisher gespeicherten Seiten bleiben erhalten.</translation>
    </message>
</context>
<context>
    <name>CrawlReviewView</name>
    <message>
        <source>Filter pages</source>
        <translation>Seiten filtern</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Auswahl aufheben</translation>
    </message>
    <message>
        <source>No pages match</source>
        <translation>Keine passenden Seiten</translation>
    </message>
    <message>
        <source>Download All (%1)</source>
        <translation>Alle herunterladen (%1)</translation>
    </message>
    <message numerus="yes">
        <source>%n pages found</source>
        <translation>
            <numerusform>%n Seite gefunden</numerusform>
            <numerusform>%n Seiten gefunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pages could not be scanned - they are listed, but their links were not followed.</source>
        <translation>
            <numerusform>%n Seite konnte nicht untersucht werden – sie ist aufgeführt, aber ihren Links wurde nicht gefolgt.</numerusform>
            <numerusform>%n Seiten konnten nicht untersucht werden – sie sind aufgeführt, aber ihren Links wurde nicht gefolgt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n selected</source>
        <translation>
            <numerusform>%1 von %n ausgewählt</numerusform>
            <numerusform>%1 von %n ausgewählt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n matches</source>
        <translation>
            <numerusform>%n Treffer</numerusform>
            <numerusform>%n Treffer</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>Download Selected (%1)</source>
        <translation>Auswahl herunterladen (%1)</translation>
    </message>
</context>
<context>
    <name>CrawlSession</name>
    <message>
        <source>Too many redirects.</source>
        <translation>Zu viele Weiterleitungen.</translation>
    </message>
    <message>
        <source>The crawl&apos;s session has ended.</source>
        <translation>Die Sitzung des Crawls ist beendet.</translation>
    </message>
</context>
<context>
    <name>CrawlSessionController</name>
    <message>
        <source>No pages found - check the URL and the scope settings.</source>
        <translation>Keine Seiten gefunden – prüfen Sie die URL und die Umfangseinstellungen.</translation>
    </message>
    <message numerus="yes">
        <source>Saved as far as it had loaded when its time ran out after %n seconds.</source>
        <translation>
            <numerusform>Nach %n Sekunde war die Zeit abgelaufen; die Seite wurde so weit gespeichert, wie sie geladen war.</numerusform>
            <numerusform>Nach %n Sekunden war die Zeit abgelaufen; die Seite wurde so weit gespeichert, wie sie geladen war.</numerusform>
        </translation>
    </message>
    <message>
        <source>It did not answer in time during the scan; retry it to ask again.</source>
        <translation>Die Seite hat beim Scan nicht rechtzeitig geantwortet; wiederholen Sie sie, um sie erneut anzufragen.</translation>
    </message>
    <message>
        <source>Another crawl is running; resume this one when it is done.</source>
        <translation>Ein anderer Crawl läuft; setzen Sie diesen fort, wenn er fertig ist.</translation>
    </message>
    <message>
        <source>The crawl in &quot;%1&quot; keeps no record of the pages chosen for it.</source>
        <translation>Der Crawl in „%1“ enthält keine Aufzeichnung der für ihn gewählten Seiten.</translation>
    </message>
    <message numerus="yes">
        <source>%n pages still link to the web</source>
        <translation>
            <numerusform>%n Seite verweist noch ins Web</numerusform>
            <numerusform>%n Seiten verweisen noch ins Web</numerusform>
        </translation>
    </message>
    <message>
        <source>The crawl could not be marked as finished: %1</source>
        <translation>Der Crawl konnte nicht als abgeschlossen vermerkt werden: %1</translation>
    </message>
</context>
<context>
    <name>CrawlerWindowView</name>
    <message>
        <source>Crawler</source>
        <translation>Webcrawler</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Start Crawl</source>
        <translation>Crawl starten</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Webadresse</translation>
    </message>
    <message>
        <source>Paste from Clipboard</source>
        <translation>Aus Zwischenablage einfügen</translation>
    </message>
    <message>
        <source>Paste URL from clipboard</source>
        <translation>URL aus der Zwischenablage einfügen</translation>
    </message>
    <message>
        <source>Start Crawl first scans the site for links within the chosen depth. You then pick which pages to download.</source>
        <translation>„Crawl starten“ durchsucht die Website zuerst bis zur gewählten Tiefe nach Links. Danach wählen Sie aus, welche Seiten heruntergeladen werden.</translation>
    </message>
    <message>
        <source>Scope</source>
        <translation>Umfang</translation>
    </message>
    <message>
        <source>How many link hops away from the start page the crawler follows</source>
        <translation>Wie viele Links weit der Webcrawler sich von der Startseite entfernt</translation>
    </message>
    <message>
        <source>Link depth</source>
        <translation>Linktiefe</translation>
    </message>
    <message>
        <source>Stop the crawl after this many pages have been saved</source>
        <translation>Den Crawl beenden, nachdem so viele Seiten gespeichert wurden</translation>
    </message>
    <message>
        <source>Page limit</source>
        <translation>Seitenlimit</translation>
    </message>
    <message>
        <source>Include subdomains</source>
        <translation>Subdomains einbeziehen</translation>
    </message>
    <message>
        <source>Also follow links to subdomains of the start domain, e.g. docs.example.org</source>
        <translation>Auch Links zu Subdomains der Startdomain folgen, z. B. docs.example.org</translation>
    </message>
    <message>
        <source>Allow external domains</source>
        <translation>Externe Domains erlauben</translation>
    </message>
    <message>
        <source>Follow links to other websites beyond the start domain</source>
        <translation>Links zu anderen Websites außerhalb der Startdomain folgen</translation>
    </message>
    <message>
        <source>Engine</source>
        <translation>Verfahren</translation>
    </message>
    <message>
        <source>Static Download</source>
        <translation>Statischer Download</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Browser-Engine</translation>
    </message>
    <message>
        <source>Use saved cookies</source>
        <translation>Gespeicherte Cookies verwenden</translation>
    </message>
    <message>
        <source>Use cookies saved from the in-app browser - helpful for dismissing cookie banners or accessing login-required pages</source>
        <translation>Cookies aus dem integrierten Browser verwenden – hilfreich, um Cookie-Banner zu umgehen oder Seiten mit Anmeldung zu erreichen</translation>
    </message>
    <message>
        <source>Save JavaScript</source>
        <translation>JavaScript speichern</translation>
    </message>
    <message>
        <source>Keep the page&apos;s scripts in the archive. Larger file; features that need the original server won&apos;t work offline.</source>
        <translation>Die Skripte der Seite im Archiv behalten. Größere Datei; Funktionen, die den ursprünglichen Server brauchen, funktionieren offline nicht.</translation>
    </message>
    <message>
        <source>Remove images</source>
        <translation>Bilder entfernen</translation>
    </message>
    <message>
        <source>Don&apos;t inline images into the saved page. Smaller file size. Keep small images by setting a size limit.</source>
        <translation>Bilder nicht in die gespeicherte Seite einbetten. Kleinere Datei. Mit einer Größengrenze behalten Sie kleine Bilder.</translation>
    </message>
    <message>
        <source>Save as Markdown only</source>
        <translation>Nur als Markdown speichern</translation>
    </message>
    <message>
        <source>Convert the page to Markdown and store only the Markdown version, without the saved HTML page.</source>
        <translation>Die Seite in Markdown umwandeln und nur die Markdown-Fassung speichern, ohne die HTML-Seite.</translation>
    </message>
    <message>
        <source>Only images above </source>
        <translation>Nur Bilder über </translation>
    </message>
    <message>
        <source> KB</source>
        <translation> KB</translation>
    </message>
    <message>
        <source>Markdown-only pages have no saved HTML, so links between crawled pages won&apos;t work offline.</source>
        <translation>Reine Markdown-Seiten haben kein gespeichertes HTML, daher funktionieren Links zwischen gecrawlten Seiten offline nicht.</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Leave empty to use page title</source>
        <translation>Leer lassen, um den Seitentitel zu verwenden</translation>
    </message>
    <message>
        <source>Crawl subfolder</source>
        <translation>Crawl-Unterordner</translation>
    </message>
    <message>
        <source>Collection</source>
        <translation>Sammlung</translation>
    </message>
    <message>
        <source>Separate with commas</source>
        <translation>Durch Kommas trennen</translation>
    </message>
    <message>
        <source>Subfolder</source>
        <translation>Unterordner</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Schlagwörter</translation>
    </message>
    <message>
        <source>Renders each page in the hidden browser like a normal capture. Works on JavaScript-heavy sites, but saves one page at a time.</source>
        <translation>Stellt jede Seite wie bei einer normalen Erfassung im verborgenen Browser dar. Funktioniert bei JavaScript-lastigen Websites, speichert aber eine Seite nach der anderen.</translation>
    </message>
    <message>
        <source>Fast parallel downloads without a browser - best for static sites and self-hosted wikis. JavaScript is not executed.</source>
        <translation>Schnelle parallele Downloads ohne Browser – ideal für statische Websites und selbst gehostete Wikis. JavaScript wird nicht ausgeführt.</translation>
    </message>
    <message>
        <source>The crawler stays on the start page&apos;s domain. Unlock external domains in Settings → Capture → Crawler.</source>
        <translation>Der Webcrawler bleibt auf der Domain der Startseite. Externe Domains schalten Sie unter Einstellungen → Erfassung → Webcrawler frei.</translation>
    </message>
    <message>
        <source>Caution: following external links can make crawls very large.</source>
        <translation>Achtung: Das Folgen externer Links kann Crawls sehr groß machen.</translation>
    </message>
</context>
<context>
    <name>DatabaseError</name>
    <message>
        <source>Database initialization failed: %1</source>
        <translation>Initialisierung der Datenbank fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Database migration failed: %1</source>
        <translation>Migration der Datenbank fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Using in-memory database due to initialization issues</source>
        <translation>Wegen Initialisierungsproblemen wird eine Datenbank im Arbeitsspeicher verwendet</translation>
    </message>
    <message>
        <source>Database integrity check failed</source>
        <translation>Integritätsprüfung der Datenbank fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>ExportProgressModel</name>
    <message>
        <source>Exporting “%1”…</source>
        <translation>„%1“ wird exportiert …</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Gespeichert unter %1</translation>
    </message>
    <message>
        <source>“%1” could not be exported: %2</source>
        <translation>„%1“ konnte nicht exportiert werden: %2</translation>
    </message>
</context>
<context>
    <name>ExportService</name>
    <message>
        <source>Cannot read “%1”: %2</source>
        <translation>„%1“ kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Cannot write “%1”: %2</source>
        <translation>„%1“ kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Save as:</source>
        <translation>Speichern unter:</translation>
    </message>
    <message>
        <source>Export as WARC</source>
        <translation>Als WARC exportieren</translation>
    </message>
    <message>
        <source>WARC archives (*.warc)</source>
        <translation>WARC-Archive (*.warc)</translation>
    </message>
    <message>
        <source>WARC Export Successful</source>
        <translation>WARC-Export erfolgreich</translation>
    </message>
    <message>
        <source>Export as Web Archive</source>
        <translation>Als Webarchiv exportieren</translation>
    </message>
    <message>
        <source>Web archives (*.webarchive)</source>
        <translation>Webarchive (*.webarchive)</translation>
    </message>
    <message>
        <source>Web Archive Export Successful</source>
        <translation>Webarchiv-Export erfolgreich</translation>
    </message>
    <message>
        <source>Export as MHTML</source>
        <translation>Als MHTML exportieren</translation>
    </message>
    <message>
        <source>MHTML archives (*.mhtml)</source>
        <translation>MHTML-Archive (*.mhtml)</translation>
    </message>
    <message>
        <source>MHTML Export Successful</source>
        <translation>MHTML-Export erfolgreich</translation>
    </message>
    <message>
        <source>Export as HTML</source>
        <translation>Als HTML exportieren</translation>
    </message>
    <message>
        <source>HTML files (*.html *.htm)</source>
        <translation>HTML-Dateien (*.html *.htm)</translation>
    </message>
    <message>
        <source>HTML Export Successful</source>
        <translation>HTML-Export erfolgreich</translation>
    </message>
    <message>
        <source>Export as Markdown</source>
        <translation>Als Markdown exportieren</translation>
    </message>
    <message>
        <source>Markdown files (*.md *.markdown)</source>
        <translation>Markdown-Dateien (*.md *.markdown)</translation>
    </message>
    <message>
        <source>Markdown Export Successful</source>
        <translation>Markdown-Export erfolgreich</translation>
    </message>
    <message>
        <source>No saved HTML content found. Please ensure the item has been captured.</source>
        <translation>Kein gespeicherter HTML-Inhalt gefunden. Bitte stellen Sie sicher, dass der Eintrag erfasst wurde.</translation>
    </message>
    <message>
        <source>This item is saved as Markdown only and has no HTML version to export.</source>
        <translation>Dieser Eintrag ist nur als Markdown gespeichert und hat keine HTML-Fassung zum Exportieren.</translation>
    </message>
    <message>
        <source>The saved page is stored in a compressed format that cannot be unpacked for export.</source>
        <translation>Die gespeicherte Seite liegt in einem komprimierten Format vor, das sich für den Export nicht entpacken lässt.</translation>
    </message>
    <message>
        <source>Another export is already in progress. Please wait.</source>
        <translation>Ein anderer Export läuft bereits. Bitte warten.</translation>
    </message>
    <message>
        <source>No saved content found to export. Please ensure the item has been captured.</source>
        <translation>Kein gespeicherter Inhalt zum Exportieren gefunden. Bitte stellen Sie sicher, dass der Eintrag erfasst wurde.</translation>
    </message>
    <message>
        <source>Converting a saved page to Markdown is not available.</source>
        <translation>Das Umwandeln einer gespeicherten Seite in Markdown ist nicht verfügbar.</translation>
    </message>
    <message>
        <source>Failed to encode the MHTML document.</source>
        <translation>Das MHTML-Dokument konnte nicht kodiert werden.</translation>
    </message>
    <message>
        <source>Failed to render PDF: %1</source>
        <translation>PDF konnte nicht erstellt werden: %1</translation>
    </message>
    <message>
        <source>No saved HTML content found. Please ensure the item has been captured with HTML format.</source>
        <translation>Kein gespeicherter HTML-Inhalt gefunden. Bitte stellen Sie sicher, dass der Eintrag im HTML-Format erfasst wurde.</translation>
    </message>
    <message>
        <source>Library location not initialized. Please check your storage settings.</source>
        <translation>Bibliotheksort nicht initialisiert. Bitte prüfen Sie Ihre Speichereinstellungen.</translation>
    </message>
    <message>
        <source>Another export is already in progress. Please wait for it to complete.</source>
        <translation>Ein anderer Export läuft bereits. Bitte warten Sie, bis er abgeschlossen ist.</translation>
    </message>
    <message>
        <source>The saved page did not finish loading.</source>
        <translation>Die gespeicherte Seite wurde nicht fertig geladen.</translation>
    </message>
    <message>
        <source>A part of the page could not be rendered.</source>
        <translation>Ein Teil der Seite konnte nicht dargestellt werden.</translation>
    </message>
    <message>
        <source>The page could not be assembled into a PDF.</source>
        <translation>Die Seite konnte nicht zu einem PDF zusammengesetzt werden.</translation>
    </message>
    <message>
        <source>The item&apos;s URL is invalid.</source>
        <translation>Die URL des Eintrags ist ungültig.</translation>
    </message>
    <message>
        <source>Cannot list “%1”: %2</source>
        <translation>„%1“ kann nicht aufgelistet werden: %2</translation>
    </message>
    <message>
        <source>Failed to render the web archive: %1</source>
        <translation>Das Webarchiv konnte nicht erstellt werden: %1</translation>
    </message>
    <message>
        <source>Export to PDF</source>
        <translation>Als PDF exportieren</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>PDF-Dokumente (*.pdf)</translation>
    </message>
    <message>
        <source>PDF Export Successful</source>
        <translation>PDF-Export erfolgreich</translation>
    </message>
    <message>
        <source>PDF saved to %1</source>
        <translation>PDF gespeichert unter %1</translation>
    </message>
    <message>
        <source>WARC saved to %1</source>
        <translation>WARC gespeichert unter %1</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Gespeichert unter %1</translation>
    </message>
</context>
<context>
    <name>ExportStatusBar</name>
    <message>
        <source>Show in Folder</source>
        <translation>Im Ordner zeigen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>FileStructureError</name>
    <message>
        <source>File system error: %1</source>
        <translation>Dateisystemfehler: %1</translation>
    </message>
    <message>
        <source>Invalid collection path: %1</source>
        <translation>Ungültiger Sammlungspfad: %1</translation>
    </message>
    <message>
        <source>Library root URL not set</source>
        <translation>Stammpfad der Bibliothek nicht festgelegt</translation>
    </message>
    <message>
        <source>Item directory not found</source>
        <translation>Ordner des Eintrags nicht gefunden</translation>
    </message>
    <message>
        <source>Invalid or corrupted metadata</source>
        <translation>Ungültige oder beschädigte Metadaten</translation>
    </message>
    <message>
        <source>The library is not open yet.</source>
        <translation>Die Bibliothek ist noch nicht geöffnet.</translation>
    </message>
</context>
<context>
    <name>FolderDestinationField</name>
    <message>
        <source>Search folders...</source>
        <translation>Ordner durchsuchen …</translation>
    </message>
    <message>
        <source>No matching folders</source>
        <translation>Keine passenden Ordner</translation>
    </message>
</context>
<context>
    <name>FolderDestinationModel</name>
    <message>
        <source>Inbox</source>
        <translation>Eingang</translation>
    </message>
</context>
<context>
    <name>FolderSearchField</name>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
</context>
<context>
    <name>FolderTargetPickerSheet</name>
    <message>
        <source>Move Contents To…</source>
        <translation>Inhalt verschieben nach …</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Search folders...</source>
        <translation>Ordner durchsuchen …</translation>
    </message>
    <message>
        <source>Inbox</source>
        <translation>Eingang</translation>
    </message>
</context>
<context>
    <name>HTMLExportService</name>
    <message>
        <source>The page has no UTF-8 form.</source>
        <translation>Die Seite lässt sich nicht als UTF-8 darstellen.</translation>
    </message>
</context>
<context>
    <name>HtmlError</name>
    <message>
        <source>The HTML could not be parsed: %1</source>
        <translation>Das HTML konnte nicht analysiert werden: %1</translation>
    </message>
    <message>
        <source>The selector &quot;%1&quot; is not valid.</source>
        <translation>Der Selektor „%1“ ist ungültig.</translation>
    </message>
    <message>
        <source>The HTML document could not be changed: %1</source>
        <translation>Das HTML-Dokument konnte nicht geändert werden: %1</translation>
    </message>
</context>
<context>
    <name>InitializationErrorView</name>
    <message>
        <source>Initialization Failed</source>
        <translation>Initialisierung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Wiederholen</translation>
    </message>
</context>
<context>
    <name>InitializationView</name>
    <message>
        <source>Initializing Pellorin...</source>
        <translation>Pellorin wird initialisiert …</translation>
    </message>
    <message>
        <source>Reading the library folder...</source>
        <translation>Bibliotheksordner wird gelesen …</translation>
    </message>
    <message numerus="yes">
        <source>Reading the library folder... %n items</source>
        <translation>
            <numerusform>Bibliotheksordner wird gelesen … %n Eintrag</numerusform>
            <numerusform>Bibliotheksordner wird gelesen … %n Einträge</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>InterruptedCrawlsView</name>
    <message>
        <source>Interrupted Crawls</source>
        <translation>Unterbrochene Crawls</translation>
    </message>
    <message>
        <source>These crawls were cut short before their download ended. Resume downloads the pages chosen and not saved; Finish keeps the crawl as it is.</source>
        <translation>Diese Crawls wurden vor dem Ende ihres Downloads abgebrochen. „Fortsetzen“ lädt die gewählten, nicht gesicherten Seiten; „Abschließen“ behält den Crawl, wie er ist.</translation>
    </message>
    <message>
        <source>%1 • Interrupted</source>
        <translation>%1 • Unterbrochen</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>Download the pages chosen for this crawl that were not saved, then link its pages</source>
        <translation>Die für diesen Crawl gewählten, nicht gesicherten Seiten laden und dann seine Seiten verknüpfen</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Abschließen</translation>
    </message>
    <message>
        <source>Keep the crawl with the pages it has</source>
        <translation>Den Crawl mit seinen vorhandenen Seiten behalten</translation>
    </message>
    <message>
        <source>The library is not open.</source>
        <translation>Die Bibliothek ist nicht geöffnet.</translation>
    </message>
    <message>
        <source>The crawl could not be resumed: %1</source>
        <translation>Der Crawl konnte nicht fortgesetzt werden: %1</translation>
    </message>
    <message>
        <source>The crawl could not be finished: %1</source>
        <translation>Der Crawl konnte nicht abgeschlossen werden: %1</translation>
    </message>
</context>
<context>
    <name>ItemDetailPlaceholder</name>
    <message>
        <source>Select an item to view details</source>
        <translation>Wählen Sie einen Eintrag, um Details zu sehen</translation>
    </message>
</context>
<context>
    <name>ItemDetailView</name>
    <message>
        <source>Item Removed</source>
        <translation>Eintrag entfernt</translation>
    </message>
    <message>
        <source>This item was deleted on another device.</source>
        <translation>Dieser Eintrag wurde auf einem anderen Gerät gelöscht.</translation>
    </message>
    <message>
        <source>JavaScript</source>
        <translation>JavaScript</translation>
    </message>
    <message>
        <source>Disable JavaScript for this saved page</source>
        <translation>JavaScript für diese gespeicherte Seite deaktivieren</translation>
    </message>
    <message>
        <source>Run the saved page&apos;s JavaScript offline - features that need the original server won&apos;t work</source>
        <translation>JavaScript der gespeicherten Seite offline ausführen – Funktionen, die den ursprünglichen Server brauchen, funktionieren nicht</translation>
    </message>
    <message>
        <source>Unfavorite</source>
        <translation>Favorit entfernen</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>Favorit</translation>
    </message>
    <message>
        <source>Remove from favorites</source>
        <translation>Aus Favoriten entfernen</translation>
    </message>
    <message>
        <source>Add to favorites</source>
        <translation>Zu Favoriten hinzufügen</translation>
    </message>
    <message>
        <source>Mark Unread</source>
        <translation>Als ungelesen</translation>
    </message>
    <message>
        <source>Mark Read</source>
        <translation>Als gelesen</translation>
    </message>
    <message>
        <source>Mark as unread</source>
        <translation>Als ungelesen markieren</translation>
    </message>
    <message>
        <source>Mark as read</source>
        <translation>Als gelesen markieren</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Mehr</translation>
    </message>
    <message>
        <source>Export, Copy URL, Show in File Manager, Delete</source>
        <translation>Exportieren, URL kopieren, In Dateiverwaltung zeigen, Löschen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &quot;%1&quot;?</source>
        <translation>Möchten Sie „%1“ wirklich löschen?</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>Eintrag löschen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>PDF Export Error</source>
        <translation>Fehler beim PDF-Export</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Export as &amp;PDF</source>
        <translation>Als &amp;PDF exportieren</translation>
    </message>
    <message>
        <source>Export as &amp;WARC</source>
        <translation>Als &amp;WARC exportieren</translation>
    </message>
    <message>
        <source>Export as .web&amp;archive</source>
        <translation>Als .web&amp;archive exportieren</translation>
    </message>
    <message>
        <source>Export as &amp;MHTML</source>
        <translation>Als &amp;MHTML exportieren</translation>
    </message>
    <message>
        <source>Export as &amp;HTML</source>
        <translation>Als &amp;HTML exportieren</translation>
    </message>
    <message>
        <source>Export as Mar&amp;kdown</source>
        <translation>Als Mar&amp;kdown exportieren</translation>
    </message>
    <message>
        <source>Copy &amp;URL</source>
        <translation>&amp;URL kopieren</translation>
    </message>
    <message>
        <source>Export Whole &amp;Crawl</source>
        <translation>Gesamten &amp;Crawl exportieren</translation>
    </message>
    <message>
        <source>Export as Combined &amp;PDF</source>
        <translation>Als kombiniertes &amp;PDF exportieren</translation>
    </message>
    <message>
        <source>Export as Combined &amp;WARC</source>
        <translation>Als kombiniertes &amp;WARC exportieren</translation>
    </message>
    <message>
        <source>&amp;Show in File Manager</source>
        <translation>In Datei&amp;verwaltung zeigen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Run Saved JavaScript?</source>
        <translation>Gespeichertes JavaScript ausführen?</translation>
    </message>
    <message>
        <source>The saved page &quot;%1&quot; will run its own scripts on this computer. They stay offline and see only this page&apos;s files. Allow them?</source>
        <translation>Die gespeicherte Seite „%1“ führt ihre eigenen Skripte auf diesem Computer aus. Sie bleiben offline und sehen nur die Dateien dieser Seite. Zulassen?</translation>
    </message>
    <message>
        <source>Don&apos;t Allow</source>
        <translation>Nicht zulassen</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Zulassen</translation>
    </message>
</context>
<context>
    <name>ItemExportKind</name>
    <message>
        <source>Export as &amp;PDF</source>
        <translation>Als &amp;PDF exportieren</translation>
    </message>
    <message>
        <source>Export as &amp;WARC</source>
        <translation>Als &amp;WARC exportieren</translation>
    </message>
    <message>
        <source>Export as Web&amp;Archive</source>
        <translation>Als Web&amp;Archive exportieren</translation>
    </message>
    <message>
        <source>Export as &amp;MHTML</source>
        <translation>Als &amp;MHTML exportieren</translation>
    </message>
    <message>
        <source>Export as &amp;HTML</source>
        <translation>Als &amp;HTML exportieren</translation>
    </message>
    <message>
        <source>Export as Mar&amp;kdown</source>
        <translation>Als Mar&amp;kdown exportieren</translation>
    </message>
    <message>
        <source>Combined &amp;PDF</source>
        <translation>Kombiniertes &amp;PDF</translation>
    </message>
    <message>
        <source>Combined &amp;WARC</source>
        <translation>Kombiniertes &amp;WARC</translation>
    </message>
</context>
<context>
    <name>ItemHeaderView</name>
    <message>
        <source>Open in browser</source>
        <translation>Im Browser öffnen</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Link kopieren</translation>
    </message>
    <message>
        <source>Link copied!</source>
        <translation>Link kopiert!</translation>
    </message>
    <message>
        <source>Edit tags</source>
        <translation>Schlagwörter bearbeiten</translation>
    </message>
</context>
<context>
    <name>ItemInfoView</name>
    <message>
        <source>Removed at capture</source>
        <translation>Beim Erfassen entfernt</translation>
    </message>
    <message>
        <source>None on the page</source>
        <translation>Keine auf der Seite</translation>
    </message>
    <message>
        <source>%1 of %2 saved</source>
        <translation>%1 von %2 gespeichert</translation>
    </message>
    <message>
        <source>Item Information</source>
        <translation>Eintragsinformationen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Übersicht</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Copy URL</source>
        <translation>URL kopieren</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Domäne</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Zustand</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Gelesen</translation>
    </message>
    <message>
        <source>Unread</source>
        <translation>Ungelesen</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Zeitleiste</translation>
    </message>
    <message>
        <source>Captured</source>
        <translation>Erfasst</translation>
    </message>
    <message>
        <source>Storage &amp; Technical</source>
        <translation>Speicher und Technik</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Dateigröße</translation>
    </message>
    <message>
        <source>UUID</source>
        <translation>UUID</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Speicherort</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Schnappschuss</translation>
    </message>
    <message>
        <source>Self-extracting archive (compressed)</source>
        <translation>Selbstentpackendes Archiv (komprimiert)</translation>
    </message>
    <message>
        <source>Plain HTML</source>
        <translation>Reines HTML</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Bilder</translation>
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
        <translation>Schlagwörter</translation>
    </message>
    <message>
        <source>Located In</source>
        <translation>Enthalten in</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Total Size</source>
        <translation>Gesamtgröße</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 saved · %n could not be downloaded</source>
        <translation>
            <numerusform>%1 von %2 gespeichert · %n konnte nicht heruntergeladen werden</numerusform>
            <numerusform>%1 von %2 gespeichert · %n konnten nicht heruntergeladen werden</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ItemListModel</name>
    <message>
        <source>Start Page</source>
        <translation>Startseite</translation>
    </message>
    <message numerus="yes">
        <source>%n Pages</source>
        <translation>
            <numerusform>%n Seite</numerusform>
            <numerusform>%n Seiten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Show More (%n remaining)</source>
        <translation>
            <numerusform>Mehr zeigen (noch %n)</numerusform>
            <numerusform>Mehr zeigen (noch %n)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ItemListView</name>
    <message>
        <source>Clear Tag Filter</source>
        <translation>Schlagwortfilter aufheben</translation>
    </message>
    <message>
        <source>Remove Images?</source>
        <translation>Bilder entfernen?</translation>
    </message>
    <message>
        <source>Remove Images</source>
        <translation>Bilder entfernen</translation>
    </message>
    <message>
        <source>Convert to Markdown Only?</source>
        <translation>Nur in Markdown umwandeln?</translation>
    </message>
    <message>
        <source>Date (&amp;Newest)</source>
        <translation>Datum (&amp;neueste zuerst)</translation>
    </message>
    <message>
        <source>Date (&amp;Oldest)</source>
        <translation>Datum (ält&amp;este zuerst)</translation>
    </message>
    <message>
        <source>&amp;Title (A-Z)</source>
        <translation>&amp;Titel (A-Z)</translation>
    </message>
    <message>
        <source>T&amp;itle (Z-A)</source>
        <translation>T&amp;itel (Z-A)</translation>
    </message>
    <message>
        <source>&amp;Domain (A-Z)</source>
        <translation>&amp;Domäne (A-Z)</translation>
    </message>
    <message>
        <source>Do&amp;main (Z-A)</source>
        <translation>Do&amp;mäne (Z-A)</translation>
    </message>
    <message>
        <source>Size (&amp;Largest)</source>
        <translation>Größe (&amp;größte zuerst)</translation>
    </message>
    <message>
        <source>&amp;Size (Smallest)</source>
        <translation>Größe (&amp;kleinste zuerst)</translation>
    </message>
    <message>
        <source>&amp;Group Crawls</source>
        <translation>&amp;Crawls gruppieren</translation>
    </message>
    <message>
        <source>Convert &amp;&amp; Delete HTML</source>
        <translation>Umwandeln und HTML löschen</translation>
    </message>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>%n Eintrag</numerusform>
            <numerusform>%n Einträge</numerusform>
        </translation>
    </message>
    <message>
        <source>Tag: %1</source>
        <translation>Schlagwort: %1</translation>
    </message>
    <message>
        <source>Back to %1</source>
        <translation>Zurück zu %1</translation>
    </message>
    <message numerus="yes">
        <source>&amp;Delete Crawl (%n pages)</source>
        <translation>
            <numerusform>Crawl &amp;löschen (%n Seite)</numerusform>
            <numerusform>Crawl &amp;löschen (%n Seiten)</numerusform>
        </translation>
    </message>
    <message>
        <source>No results for “%1”.</source>
        <translation>Keine Ergebnisse für „%1“.</translation>
    </message>
    <message>
        <source>To look inside the saved pages too, turn on “Search page content” in the search options.</source>
        <translation>Um auch in den gesicherten Seiten zu suchen, schalten Sie in den Suchoptionen „Seiteninhalt durchsuchen“ ein.</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n items</source>
        <translation>
            <numerusform>%1 von %n Eintrag</numerusform>
            <numerusform>%1 von %n Einträgen</numerusform>
        </translation>
    </message>
    <message>
        <source>Converting to Markdown</source>
        <translation>Umwandlung in Markdown</translation>
    </message>
    <message>
        <source>Saving Markdown Versions</source>
        <translation>Markdown-Versionen werden gespeichert</translation>
    </message>
    <message>
        <source>Nothing saved yet. Press %1 to capture a page, open a pellorin: link, or use the browser extension&apos;s button.</source>
        <translation>Noch nichts gespeichert. Drücken Sie %1, um eine Seite zu erfassen, öffnen Sie einen pellorin:-Link oder nutzen Sie die Schaltfläche der Browsererweiterung.</translation>
    </message>
</context>
<context>
    <name>ItemMoveError</name>
    <message>
        <source>File system error: %1</source>
        <translation>Dateisystemfehler: %1</translation>
    </message>
    <message>
        <source>Source file or directory not found</source>
        <translation>Quelldatei oder -ordner nicht gefunden</translation>
    </message>
    <message>
        <source>Library root directory not found</source>
        <translation>Stammordner der Bibliothek nicht gefunden</translation>
    </message>
    <message>
        <source>Target location already contains an item with this name</source>
        <translation>Am Ziel gibt es bereits einen Eintrag mit diesem Namen</translation>
    </message>
    <message>
        <source>Insufficient permissions to move files</source>
        <translation>Keine ausreichenden Rechte zum Verschieben der Dateien</translation>
    </message>
</context>
<context>
    <name>ItemPostProcessing</name>
    <message>
        <source>Convert “%1” to Markdown and delete its saved HTML?</source>
        <translation>„%1“ in Markdown umwandeln und das gespeicherte HTML löschen?</translation>
    </message>
    <message>
        <source>Only the article text and its images are kept.</source>
        <translation>Nur der Artikeltext und seine Bilder bleiben erhalten.</translation>
    </message>
    <message>
        <source>Some of these pages belong to a crawl: other pages of the crawl will no longer link to them offline, and images outside the article text are removed.</source>
        <translation>Einige dieser Seiten gehören zu einem Crawl: Andere Seiten des Crawls verlinken offline nicht mehr auf sie, und Bilder außerhalb des Artikeltexts werden entfernt.</translation>
    </message>
    <message>
        <source>The saved HTML is moved to the library trash and can be restored with Undo.</source>
        <translation>Das gespeicherte HTML wird in den Papierkorb der Bibliothek verschoben und lässt sich mit „Rückgängig“ wiederherstellen.</translation>
    </message>
    <message>
        <source>This removes all images from the saved page and deletes the extracted image files. This action cannot be undone.</source>
        <translation>Dadurch werden alle Bilder aus der gespeicherten Seite entfernt und die extrahierten Bilddateien gelöscht. Dies lässt sich nicht rückgängig machen.</translation>
    </message>
    <message>
        <source>Could not create the folder %1</source>
        <translation>Der Ordner %1 konnte nicht erstellt werden</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Not an item identifier: %1</source>
        <translation>Keine Eintragskennung: %1</translation>
    </message>
    <message>
        <source>Could not create the trash folder %1</source>
        <translation>Der Papierkorbordner %1 konnte nicht erstellt werden</translation>
    </message>
    <message>
        <source>Could not move %1 to the trash</source>
        <translation>%1 konnte nicht in den Papierkorb verschoben werden</translation>
    </message>
    <message>
        <source>The trash folder %1 cannot be listed</source>
        <translation>Der Papierkorbordner %1 kann nicht aufgelistet werden</translation>
    </message>
    <message>
        <source>Could not move %1 back</source>
        <translation>%1 konnte nicht zurückverschoben werden</translation>
    </message>
    <message numerus="yes">
        <source>Convert %Ln items to Markdown and delete their saved HTML?</source>
        <translation>
            <numerusform>%Ln Eintrag in Markdown umwandeln und sein gespeichertes HTML löschen?</numerusform>
            <numerusform>%Ln Einträge in Markdown umwandeln und ihr gespeichertes HTML löschen?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Remove images from %Ln items? This removes all images from the saved pages and deletes the extracted image files. This action cannot be undone.</source>
        <translation>
            <numerusform>Bilder aus %Ln Eintrag entfernen? Dadurch werden alle Bilder aus der gespeicherten Seite entfernt und die extrahierten Bilddateien gelöscht. Dies lässt sich nicht rückgängig machen.</numerusform>
            <numerusform>Bilder aus %Ln Einträgen entfernen? Dadurch werden alle Bilder aus den gespeicherten Seiten entfernt und die extrahierten Bilddateien gelöscht. Dies lässt sich nicht rückgängig machen.</numerusform>
        </translation>
    </message>
    <message>
        <source>The library is being restored from a backup. Try again once the restore has finished.</source>
        <translation>Die Bibliothek wird gerade aus einer Sicherung wiederhergestellt. Versuchen Sie es erneut, wenn die Wiederherstellung abgeschlossen ist.</translation>
    </message>
    <message>
        <source>“%1” is no longer in the library: it was replaced from a backup.</source>
        <translation>„%1“ ist nicht mehr in der Bibliothek: Die Bibliothek wurde aus einer Sicherung ersetzt.</translation>
    </message>
</context>
<context>
    <name>ItemPostProcessingError</name>
    <message>
        <source>No saved content found for this item.</source>
        <translation>Für diesen Eintrag wurde kein gespeicherter Inhalt gefunden.</translation>
    </message>
    <message>
        <source>The compressed snapshot could not be unpacked.</source>
        <translation>Der komprimierte Schnappschuss konnte nicht entpackt werden.</translation>
    </message>
</context>
<context>
    <name>ItemRenameSheet</name>
    <message>
        <source>Rename Item</source>
        <translation>Eintrag umbenennen</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
</context>
<context>
    <name>ItemRowDelegate</name>
    <message>
        <source>Show all pages of this crawl</source>
        <translation>Alle Seiten dieses Crawls zeigen</translation>
    </message>
    <message numerus="yes">
        <source>%n Pages</source>
        <translation>
            <numerusform>%n Seite</numerusform>
            <numerusform>%n Seiten</numerusform>
        </translation>
    </message>
    <message>
        <source>Interrupted</source>
        <translation>Unterbrochen</translation>
    </message>
</context>
<context>
    <name>LibrarySidebar</name>
    <message>
        <source>Tags</source>
        <translation>Schlagwörter</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Show &apos;%1&apos;</source>
        <translation>„%1“ einblenden</translation>
    </message>
    <message>
        <source>Delete Folder</source>
        <translation>Ordner löschen</translation>
    </message>
    <message>
        <source>Delete Collection</source>
        <translation>Sammlung löschen</translation>
    </message>
    <message>
        <source>Action Failed</source>
        <translation>Aktion fehlgeschlagen</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;?</source>
        <translation>„%1“ löschen?</translation>
    </message>
    <message>
        <source>The folder is empty.</source>
        <translation>Der Ordner ist leer.</translation>
    </message>
    <message>
        <source>What should happen to the items inside?</source>
        <translation>Was soll mit den enthaltenen Einträgen geschehen?</translation>
    </message>
    <message>
        <source>Move Contents to Another Folder…</source>
        <translation>Inhalt in anderen Ordner verschieben …</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the collection &apos;%1&apos;? This action cannot be undone.</source>
        <translation>Möchten Sie die Sammlung „%1“ wirklich löschen? Dies lässt sich nicht rückgängig machen.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Bibliothek</translation>
    </message>
    <message>
        <source>Collections</source>
        <translation>Sammlungen</translation>
    </message>
    <message>
        <source>No collections yet</source>
        <translation>Noch keine Sammlungen</translation>
    </message>
    <message>
        <source>Create new folder</source>
        <translation>Neuen Ordner erstellen</translation>
    </message>
    <message>
        <source>Create new collection</source>
        <translation>Neue Sammlung erstellen</translation>
    </message>
    <message>
        <source>&amp;Hide &apos;%1&apos;</source>
        <translation>„%1“ &amp;ausblenden</translation>
    </message>
    <message>
        <source>&amp;Show Hidden</source>
        <translation>Ausgeblendete &amp;zeigen</translation>
    </message>
    <message>
        <source>Show &amp;All Hidden</source>
        <translation>&amp;Alle ausgeblendeten zeigen</translation>
    </message>
    <message>
        <source>&amp;Create Sub-Folder</source>
        <translation>Unterordner &amp;erstellen</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Umbenennen</translation>
    </message>
    <message>
        <source>&amp;Delete Folder</source>
        <translation>Ordner &amp;löschen</translation>
    </message>
    <message>
        <source>&amp;Hide Crawl Folders</source>
        <translation>Crawl-Ordner &amp;ausblenden</translation>
    </message>
    <message>
        <source>&amp;Create Sub-Collection</source>
        <translation>&amp;Untersammlung erstellen</translation>
    </message>
    <message>
        <source>&amp;Edit Collection</source>
        <translation>Sammlung &amp;bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Delete Collection</source>
        <translation>Sammlung &amp;löschen</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n Items &amp;&amp; Folder</source>
        <translation>
            <numerusform>%n Eintrag und Ordner löschen</numerusform>
            <numerusform>%n Einträge und Ordner löschen</numerusform>
        </translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archiv</translation>
    </message>
</context>
<context>
    <name>LiveWebView</name>
    <message>
        <source>Loading live content...</source>
        <translation>Online-Inhalt wird geladen …</translation>
    </message>
    <message>
        <source>Failed to Load Live Content</source>
        <translation>Online-Inhalt konnte nicht geladen werden</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>Ungültige URL</translation>
    </message>
    <message>
        <source>The request timed out.</source>
        <translation>Zeitüberschreitung der Anfrage.</translation>
    </message>
    <message>
        <source>the server answered with status %1</source>
        <translation>der Server antwortete mit Status %1</translation>
    </message>
    <message>
        <source>the server refused the connection</source>
        <translation>der Server hat die Verbindung abgelehnt</translation>
    </message>
    <message>
        <source>the server&apos;s name could not be found</source>
        <translation>der Name des Servers wurde nicht gefunden</translation>
    </message>
    <message>
        <source>the server did not answer in time</source>
        <translation>der Server hat nicht rechtzeitig geantwortet</translation>
    </message>
    <message>
        <source>this computer is not connected to a network</source>
        <translation>dieser Computer ist mit keinem Netzwerk verbunden</translation>
    </message>
    <message>
        <source>the server answered with an error</source>
        <translation>der Server antwortete mit einem Fehler</translation>
    </message>
    <message>
        <source>the server&apos;s certificate is not valid</source>
        <translation>das Zertifikat des Servers ist ungültig</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>Fehler %1</translation>
    </message>
    <message>
        <source>The page at %1 could not be loaded: %2.</source>
        <translation>Die Seite %1 konnte nicht geladen werden: %2.</translation>
    </message>
</context>
<context>
    <name>LoginBrowserView</name>
    <message>
        <source>Browser</source>
        <translation>Webbrowser</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>Vorwärts</translation>
    </message>
    <message>
        <source>Enter URL...</source>
        <translation>URL eingeben …</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Neu laden</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Capture Page</source>
        <translation>Seite erfassen</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Toolbar</source>
        <translation>Symbolleiste</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Sortieren</translation>
    </message>
    <message>
        <source>Toolbar Settings…</source>
        <translation>Symbolleiste anpassen …</translation>
    </message>
    <message>
        <source>Check for &amp;Updates…</source>
        <translation>Nach &amp;Updates suchen …</translation>
    </message>
    <message>
        <source>&amp;Settings…</source>
        <translation>&amp;Einstellungen …</translation>
    </message>
    <message>
        <source>&amp;Quit Pellorin</source>
        <translation>Pellorin &amp;beenden</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Close Window</source>
        <translation>Fenster &amp;schließen</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exportieren</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>Show &amp;Toolbar</source>
        <translation>Sym&amp;bolleiste zeigen</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Fenster</translation>
    </message>
    <message>
        <source>&amp;New Window</source>
        <translation>&amp;Neues Fenster</translation>
    </message>
    <message>
        <source>&amp;Minimize</source>
        <translation>&amp;Minimieren</translation>
    </message>
    <message>
        <source>Crawl Website (save linked pages for offline)</source>
        <translation>Website crawlen (verlinkte Seiten für offline speichern)</translation>
    </message>
    <message>
        <source>&amp;About %1</source>
        <translation>&amp;Über %1</translation>
    </message>
</context>
<context>
    <name>MarkdownConversionError</name>
    <message>
        <source>No saved HTML content found to convert.</source>
        <translation>Kein gespeicherter HTML-Inhalt zum Umwandeln gefunden.</translation>
    </message>
    <message>
        <source>Failed to convert HTML to Markdown: %1</source>
        <translation>HTML konnte nicht in Markdown umgewandelt werden: %1</translation>
    </message>
    <message>
        <source>turndown.js could not be loaded from the program&apos;s files.</source>
        <translation>turndown.js konnte nicht aus den Programmdateien geladen werden.</translation>
    </message>
</context>
<context>
    <name>MarkdownExportService</name>
    <message>
        <source>The Markdown text has no UTF-8 form.</source>
        <translation>Der Markdown-Text lässt sich nicht als UTF-8 darstellen.</translation>
    </message>
</context>
<context>
    <name>MarkdownReaderView</name>
    <message>
        <source>Loading Markdown...</source>
        <translation>Markdown wird geladen …</translation>
    </message>
    <message>
        <source>Failed to Load</source>
        <translation>Laden fehlgeschlagen</translation>
    </message>
    <message>
        <source>Could not find saved content directory</source>
        <translation>Ordner mit dem gespeicherten Inhalt nicht gefunden</translation>
    </message>
    <message>
        <source>No saved Markdown content found</source>
        <translation>Kein gespeicherter Markdown-Inhalt gefunden</translation>
    </message>
</context>
<context>
    <name>MirrorMaintainer</name>
    <message>
        <source>Restoring %1 of %2…</source>
        <translation>%1 von %2 wird wiederhergestellt …</translation>
    </message>
    <message>
        <source>Backing up item %1 of %2…</source>
        <translation>Eintrag %1 von %2 wird gesichert …</translation>
    </message>
</context>
<context>
    <name>NameEntrySheet</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>NewSubfolderSheet</name>
    <message>
        <source>New Subfolder</source>
        <translation>Neuer Unterordner</translation>
    </message>
    <message>
        <source>Folder name</source>
        <translation>Ordnername</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Erstellen</translation>
    </message>
    <message>
        <source>Create New Subfolder in &apos;%1&apos;</source>
        <translation>Neuen Unterordner in „%1“ erstellen</translation>
    </message>
</context>
<context>
    <name>ObjectStoreError</name>
    <message>
        <source>The store cannot be opened</source>
        <translation>Der Datenspeicher kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>The store file is not a readable database</source>
        <translation>Die Speicherdatei ist keine lesbare Datenbank</translation>
    </message>
    <message>
        <source>The store file does not match the expected schema</source>
        <translation>Die Speicherdatei entspricht nicht dem erwarteten Schema</translation>
    </message>
    <message>
        <source>The store was written by a newer version of Pellorin</source>
        <translation>Der Datenspeicher wurde von einer neueren Version von Pellorin geschrieben</translation>
    </message>
    <message>
        <source>Fetching from the store failed</source>
        <translation>Lesen aus dem Datenspeicher fehlgeschlagen</translation>
    </message>
    <message>
        <source>Saving to the store failed</source>
        <translation>Speichern im Datenspeicher fehlgeschlagen</translation>
    </message>
    <message>
        <source>Invalid store request</source>
        <translation>Ungültige Anfrage an den Datenspeicher</translation>
    </message>
    <message>
        <source>Store context used on the wrong thread</source>
        <translation>Speicherkontext im falschen Thread verwendet</translation>
    </message>
</context>
<context>
    <name>OnboardingView</name>
    <message>
        <source>Welcome to Pellorin</source>
        <translation>Willkommen bei Pellorin</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Überspringen</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Get Started</source>
        <translation>Los geht&apos;s</translation>
    </message>
    <message>
        <source>Archive web pages for offline reading with powerful search and organization features.</source>
        <translation>Archivieren Sie Webseiten zum Offline-Lesen – mit leistungsstarker Suche und Ordnungsfunktionen.</translation>
    </message>
    <message>
        <source>Offline First</source>
        <translation>Offline verfügbar</translation>
    </message>
    <message>
        <source>Read archived pages without internet</source>
        <translation>Archivierte Seiten ohne Internet lesen</translation>
    </message>
    <message>
        <source>Website Crawler</source>
        <translation>Webcrawler</translation>
    </message>
    <message>
        <source>Archive entire websites automatically</source>
        <translation>Ganze Websites automatisch archivieren</translation>
    </message>
    <message>
        <source>Full-Text Search</source>
        <translation>Volltextsuche</translation>
    </message>
    <message>
        <source>Find content across all your archives</source>
        <translation>Inhalte in all Ihren Archiven finden</translation>
    </message>
    <message>
        <source>Reader</source>
        <translation>Leseansicht</translation>
    </message>
    <message>
        <source>Distraction-free reading for archived pages</source>
        <translation>Ablenkungsfreies Lesen archivierter Seiten</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Export as PDF, WARC, WebArchive or HTML from File → Export</source>
        <translation>Als PDF, WARC, WebArchive oder HTML exportieren über Datei → Exportieren</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Synchronisierung</translation>
    </message>
    <message>
        <source>Keep your library in sync across your devices</source>
        <translation>Halten Sie Ihre Bibliothek auf all Ihren Geräten synchron</translation>
    </message>
    <message>
        <source>Choose Library Location</source>
        <translation>Speicherort der Bibliothek wählen</translation>
    </message>
    <message>
        <source>Select where to store your archived websites. This folder will contain all your archives and be accessible from other apps.</source>
        <translation>Wählen Sie, wo Ihre archivierten Websites gespeichert werden. Dieser Ordner enthält alle Ihre Archive und ist auch für andere Apps zugänglich.</translation>
    </message>
    <message>
        <source>Choose Custom Location</source>
        <translation>Eigenen Speicherort wählen</translation>
    </message>
    <message>
        <source>Use Default Location</source>
        <translation>Standardort verwenden</translation>
    </message>
    <message>
        <source>You can change this later in Settings → Storage.</source>
        <translation>Sie können dies später unter Einstellungen → Speicher ändern.</translation>
    </message>
    <message>
        <source>Sync &amp; Backup</source>
        <translation>Synchronisierung und Sicherung</translation>
    </message>
    <message>
        <source>Pellorin can keep your library in sync across your computers via a sync folder.</source>
        <translation>Pellorin kann Ihre Bibliothek über einen Synchronisierungsordner auf all Ihren Computern synchron halten.</translation>
    </message>
    <message>
        <source>Enable Extensions</source>
        <translation>Erweiterungen aktivieren</translation>
    </message>
    <message>
        <source>Enable the Pellorin extension in your browser to save pages with one click.</source>
        <translation>Aktivieren Sie die Pellorin-Erweiterung in Ihrem Browser, um Seiten mit einem Klick zu speichern.</translation>
    </message>
    <message>
        <source>Browser Extension</source>
        <translation>Browsererweiterung</translation>
    </message>
    <message>
        <source>One-click archiving from your browser&apos;s toolbar</source>
        <translation>Archivieren mit einem Klick aus der Symbolleiste Ihres Browsers</translation>
    </message>
    <message>
        <source>Open Browser Extension Settings</source>
        <translation>Erweiterungseinstellungen des Browsers öffnen</translation>
    </message>
    <message>
        <source>Selected Location:</source>
        <translation>Gewählter Speicherort:</translation>
    </message>
    <message>
        <source>Default location:</source>
        <translation>Standardort:</translation>
    </message>
    <message>
        <source>Synced by %1: archives leave this computer and the database may get corrupted.</source>
        <translation>Synchronisiert von %1: Archive verlassen diesen Computer, und die Datenbank kann beschädigt werden.</translation>
    </message>
    <message>
        <source>The extension&apos;s folder could not be opened. Load the folder extension/browser of Pellorin&apos;s sources in your browser&apos;s extensions page.</source>
        <translation>Der Ordner der Erweiterung konnte nicht geöffnet werden. Laden Sie den Ordner extension/browser aus den Quellen von Pellorin auf der Erweiterungsseite Ihres Browsers.</translation>
    </message>
    <message>
        <source>Open Sync Settings</source>
        <translation>Sync-Einstellungen öffnen</translation>
    </message>
    <message>
        <source>The extension&apos;s folder “%1” is open in your file manager. In Chromium or Chrome, open chrome://extensions, turn on Developer mode and choose Load unpacked with this folder; in Firefox, open about:debugging and load its manifest.json.</source>
        <translation>Der Ordner „%1“ der Erweiterung ist in Ihrem Dateimanager geöffnet. Öffnen Sie in Chromium oder Chrome chrome://extensions, schalten Sie den Entwicklermodus ein und wählen Sie „Entpackte Erweiterung laden“ mit diesem Ordner; öffnen Sie in Firefox about:debugging und laden Sie seine manifest.json.</translation>
    </message>
</context>
<context>
    <name>OpenLoginBrowserRow</name>
    <message>
        <source>Open Browser</source>
        <translation>Browser öffnen</translation>
    </message>
    <message>
        <source>Open a browser to log in and save cookies - useful for sites that require a login or show cookie banners</source>
        <translation>Einen Browser öffnen, um sich anzumelden und Cookies zu speichern – nützlich für Websites mit Anmeldung oder Cookie-Bannern</translation>
    </message>
    <message>
        <source>Log into the site first so its cookies are available when &quot;Use saved cookies&quot; is enabled.</source>
        <translation>Melden Sie sich zuerst bei der Website an, damit ihre Cookies bereitstehen, wenn „Gespeicherte Cookies verwenden“ aktiviert ist.</translation>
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
        <translation>Klicken, um Schlagwörter zu bearbeiten</translation>
    </message>
</context>
<context>
    <name>PDFExportError</name>
    <message>
        <source>Check that the saved HTML content is valid and not corrupted.</source>
        <translation>Prüfen Sie, ob der gespeicherte HTML-Inhalt gültig und nicht beschädigt ist.</translation>
    </message>
    <message>
        <source>Try recapturing the item with HTML format enabled.</source>
        <translation>Erfassen Sie den Eintrag erneut mit aktiviertem HTML-Format.</translation>
    </message>
    <message>
        <source>Go to Settings &gt; Storage and verify your library location.</source>
        <translation>Öffnen Sie Einstellungen &gt; Speicher und prüfen Sie den Speicherort Ihrer Bibliothek.</translation>
    </message>
    <message>
        <source>Wait a moment and try again.</source>
        <translation>Warten Sie einen Moment und versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>PageStatusIndicator</name>
    <message>
        <source>Viewing live web page - not saved</source>
        <translation>Online-Webseite – nicht gespeichert</translation>
    </message>
    <message>
        <source>Already archived: %1</source>
        <translation>Bereits archiviert: %1</translation>
    </message>
    <message>
        <source>Saved as a static snapshot - click to fix rendering issues</source>
        <translation>Als statischer Schnappschuss gespeichert – klicken, um Darstellungsfehler zu beheben</translation>
    </message>
    <message>
        <source>Viewing the saved copy</source>
        <translation>Gespeicherte Kopie wird angezeigt</translation>
    </message>
    <message>
        <source>Couldn&apos;t Save Page into Crawl</source>
        <translation>Seite konnte nicht im Crawl gespeichert werden</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>This page was saved as a static snapshot in crawl &quot;%1&quot;.</source>
        <translation>Diese Seite wurde im Crawl „%1“ als statischer Schnappschuss gespeichert.</translation>
    </message>
    <message>
        <source>This page was saved with the browser engine in crawl &quot;%1&quot;.</source>
        <translation>Diese Seite wurde im Crawl „%1“ mit der Browser-Engine gespeichert.</translation>
    </message>
    <message>
        <source>If the page looks broken or elements are missing, reload it with the browser engine for better compatibility.</source>
        <translation>Wenn die Seite fehlerhaft aussieht oder Elemente fehlen, laden Sie sie für bessere Kompatibilität mit der Browser-Engine neu.</translation>
    </message>
    <message>
        <source>Reload as Browser Version</source>
        <translation>Als Browser-Fassung neu laden</translation>
    </message>
    <message>
        <source>&amp;Save Page…</source>
        <translation>Seite &amp;speichern …</translation>
    </message>
    <message>
        <source>Save into &amp;Crawl &quot;%1&quot;</source>
        <translation>In &amp;Crawl „%1“ speichern</translation>
    </message>
    <message>
        <source>&amp;Return to Saved Copy</source>
        <translation>&amp;Zur gespeicherten Kopie</translation>
    </message>
    <message>
        <source>The live page could not be loaded</source>
        <translation>Die Live-Seite konnte nicht geladen werden</translation>
    </message>
</context>
<context>
    <name>PellorinApp</name>
    <message>
        <source>© %1 The Pellorin developers. Free software under the GNU AGPL, version 3 or later.</source>
        <translation>© %1 Die Pellorin-Entwickler. Freie Software unter der GNU AGPL, Version 3 oder neuer.</translation>
    </message>
    <message>
        <source>Saves web pages and whole websites into your own offline library.</source>
        <translation>Speichert Webseiten und ganze Websites in Ihrer eigenen Offline-Bibliothek.</translation>
    </message>
    <message>
        <source>About Pellorin</source>
        <translation>Über Pellorin</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Nach Updates suchen …</translation>
    </message>
    <message>
        <source>Pellorin is updated by your distribution&apos;s package manager.

To get a newer version, update the system&apos;s packages with its software updater (for example &quot;sudo apt update &amp;&amp; sudo apt upgrade&quot;).</source>
        <translation>Pellorin wird über die Paketverwaltung Ihrer Distribution aktualisiert.

Für eine neuere Version aktualisieren Sie die Pakete des Systems mit seiner Softwareaktualisierung (zum Beispiel „sudo apt update &amp;&amp; sudo apt upgrade“).</translation>
    </message>
    <message>
        <source>Library Restore</source>
        <translation>Wiederherstellung der Bibliothek</translation>
    </message>
    <message>
        <source>Capture a Local Address?</source>
        <translation>Lokale Adresse erfassen?</translation>
    </message>
    <message>
        <source>A link from another program asks Pellorin to capture %1. This address is on this computer or your local network, where a page can reach devices and services that are not on the internet.

Capture this page?</source>
        <translation>Ein Link aus einem anderen Programm bittet Pellorin, %1 zu erfassen. Diese Adresse liegt auf diesem Computer oder in Ihrem lokalen Netzwerk, wo eine Seite Geräte und Dienste erreichen kann, die nicht im Internet sind.

Diese Seite erfassen?</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Erfassen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>PellorinCommands</name>
    <message>
        <source>Restart Required</source>
        <translation>Neustart erforderlich</translation>
    </message>
    <message>
        <source>The app needs to restart to fully apply the language change.</source>
        <translation>Die App muss neu gestartet werden, damit die neue Sprache vollständig übernommen wird.</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Jetzt neu starten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Export Whole &amp;Crawl</source>
        <translation>Gesamten &amp;Crawl exportieren</translation>
    </message>
    <message>
        <source>&amp;Item</source>
        <translation>&amp;Eintrag</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Umbenennen</translation>
    </message>
    <message>
        <source>Edit &amp;Tags</source>
        <translation>Schlag&amp;wörter bearbeiten</translation>
    </message>
    <message>
        <source>Toggle &amp;Favorite</source>
        <translation>&amp;Favorit ein/aus</translation>
    </message>
    <message>
        <source>Toggle R&amp;ead Status</source>
        <translation>&amp;Gelesen/Ungelesen umschalten</translation>
    </message>
    <message>
        <source>Remove &amp;Images</source>
        <translation>&amp;Bilder entfernen</translation>
    </message>
    <message>
        <source>&amp;Save Markdown Version</source>
        <translation>Markdown-Fassung &amp;speichern</translation>
    </message>
    <message>
        <source>Con&amp;vert to Markdown Only</source>
        <translation>&amp;Nur in Markdown umwandeln</translation>
    </message>
    <message>
        <source>E&amp;xport</source>
        <translation>&amp;Exportieren</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>&amp;Capture</source>
        <translation>E&amp;rfassen</translation>
    </message>
    <message>
        <source>&amp;Quick Capture</source>
        <translation>&amp;Schnellerfassung</translation>
    </message>
    <message>
        <source>C&amp;ompact Quick Capture</source>
        <translation>&amp;Kompakte Schnellerfassung</translation>
    </message>
    <message>
        <source>Quick &amp;Paste URL</source>
        <translation>URL schnell &amp;einfügen</translation>
    </message>
    <message>
        <source>&amp;Crawler</source>
        <translation>&amp;Webcrawler</translation>
    </message>
    <message>
        <source>C&amp;ollection</source>
        <translation>&amp;Sammlung</translation>
    </message>
    <message>
        <source>New &amp;Folder</source>
        <translation>Neuer &amp;Ordner</translation>
    </message>
    <message>
        <source>New &amp;Collection</source>
        <translation>Neue &amp;Sammlung</translation>
    </message>
    <message>
        <source>&amp;Expand All</source>
        <translation>Alle &amp;ausklappen</translation>
    </message>
    <message>
        <source>Co&amp;llapse All</source>
        <translation>Alle &amp;einklappen</translation>
    </message>
    <message>
        <source>&amp;Graph View</source>
        <translation>Link&amp;graph-Ansicht</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Change &amp;Language</source>
        <translation>&amp;Sprache ändern</translation>
    </message>
    <message>
        <source>Send &amp;Feedback…</source>
        <translation>&amp;Rückmeldung senden …</translation>
    </message>
</context>
<context>
    <name>PreviewPreparation</name>
    <message>
        <source>The page file is not UTF-8 text: %1</source>
        <translation>Die Seitendatei ist kein UTF-8-Text: %1</translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Folder Name</source>
        <translation>Ordnername</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Fehler: %1</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Pellorin is already running</source>
        <translation>Pellorin läuft bereits</translation>
    </message>
    <message>
        <source>Two instances working on the same library can corrupt data and crash. Please quit one of them.</source>
        <translation>Zwei Instanzen, die mit derselben Bibliothek arbeiten, können Daten beschädigen und abstürzen. Bitte beenden Sie eine davon.</translation>
    </message>
    <message>
        <source>Quit This Instance</source>
        <translation>Diese Instanz beenden</translation>
    </message>
    <message>
        <source>Continue Anyway</source>
        <translation>Trotzdem fortfahren</translation>
    </message>
    <message>
        <source>Export Combined PDF</source>
        <translation>Kombiniertes PDF exportieren</translation>
    </message>
    <message>
        <source>Export Anyway</source>
        <translation>Trotzdem exportieren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Export Combined WARC</source>
        <translation>Kombiniertes WARC exportieren</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>Export fehlgeschlagen</translation>
    </message>
    <message>
        <source>Action Failed</source>
        <translation>Aktion fehlgeschlagen</translation>
    </message>
    <message>
        <source>Add Page to Crawl</source>
        <translation>Seite zum Crawl hinzufügen</translation>
    </message>
    <message>
        <source>Address of the page to add:</source>
        <translation>Adresse der hinzuzufügenden Seite:</translation>
    </message>
    <message>
        <source>&amp;Capture Again in Browser</source>
        <translation>Erneut im Browser e&amp;rfassen</translation>
    </message>
    <message>
        <source>&amp;Add Page to Crawl…</source>
        <translation>Seite zum Crawl &amp;hinzufügen …</translation>
    </message>
    <message>
        <source>Library Not Found</source>
        <translation>Bibliothek nicht gefunden</translation>
    </message>
    <message>
        <source>The library folder “%1” cannot be found.</source>
        <translation>Der Bibliotheksordner „%1“ wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Wählen …</translation>
    </message>
    <message>
        <source>Use Default</source>
        <translation>Standard verwenden</translation>
    </message>
    <message>
        <source>Choose Library Location</source>
        <translation>Speicherort der Bibliothek wählen</translation>
    </message>
    <message>
        <source>Library Cannot Be Written</source>
        <translation>Bibliothek nicht beschreibbar</translation>
    </message>
    <message>
        <source>The library folder “%1” cannot be written to: %2.</source>
        <translation>In den Bibliotheksordner „%1“ kann nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>If its drive was mounted read-only, make it writable and choose Retry.</source>
        <translation>Wurde sein Laufwerk schreibgeschützt eingebunden, machen Sie es beschreibbar und wählen Sie „Wiederholen“.</translation>
    </message>
    <message>
        <source>The library folder “%1” holds no library: the drive or share it is on may not be mounted.</source>
        <translation>Der Bibliotheksordner „%1“ enthält keine Bibliothek: Das Laufwerk oder die Freigabe, auf der er liegt, ist womöglich nicht eingebunden.</translation>
    </message>
    <message>
        <source>Mount it and choose Retry.</source>
        <translation>Binden Sie es ein und wählen Sie „Wiederholen“.</translation>
    </message>
    <message>
        <source>If it is on a drive or network share, connect it and choose Retry.</source>
        <translation>Liegt er auf einem Laufwerk oder einer Netzwerkfreigabe, verbinden Sie diese und wählen Sie „Wiederholen“.</translation>
    </message>
    <message>
        <source>Choose… opens another folder as the library; Quit ends Pellorin.</source>
        <translation>„Wählen …“ öffnet einen anderen Ordner als Bibliothek; „Beenden“ beendet Pellorin.</translation>
    </message>
    <message>
        <source>Use Default opens the default library for this launch only; you will be asked again next time.</source>
        <translation>„Standard verwenden“ öffnet die Standardbibliothek nur für diesen Start; beim nächsten Mal werden Sie erneut gefragt.</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>QuickCaptureCoreView</name>
    <message>
        <source>Quick Capture</source>
        <translation>Schnellerfassung</translation>
    </message>
    <message>
        <source>Enter URL...</source>
        <translation>URL eingeben …</translation>
    </message>
    <message>
        <source>Paste from clipboard</source>
        <translation>Aus Zwischenablage einfügen</translation>
    </message>
    <message>
        <source>Please enter a valid URL</source>
        <translation>Bitte geben Sie eine gültige URL ein</translation>
    </message>
    <message>
        <source>Custom title (optional)</source>
        <translation>Eigener Titel (optional)</translation>
    </message>
    <message>
        <source>Tags (comma-separated)</source>
        <translation>Schlagwörter (durch Kommas getrennt)</translation>
    </message>
    <message>
        <source>Collections</source>
        <translation>Sammlungen</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Handle Cookie Consent</source>
        <translation>Cookie-Einwilligung behandeln</translation>
    </message>
    <message>
        <source>Allow Duplicate URLs</source>
        <translation>Doppelte URLs erlauben</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Erfassen</translation>
    </message>
    <message>
        <source>Collections: %1</source>
        <translation>Sammlungen: %1</translation>
    </message>
    <message>
        <source>Smart Collections: %1</source>
        <translation>Intelligente Sammlungen: %1</translation>
    </message>
    <message>
        <source>Duplicate URL Found</source>
        <translation>Doppelte URL gefunden</translation>
    </message>
    <message>
        <source>This URL was already captured as &apos;%1&apos;. Would you like to capture it again?</source>
        <translation>Diese URL wurde bereits als „%1“ erfasst. Möchten Sie sie erneut erfassen?</translation>
    </message>
    <message>
        <source>This URL has already been captured. Would you like to capture it again?</source>
        <translation>Diese URL wurde bereits erfasst. Möchten Sie sie erneut erfassen?</translation>
    </message>
    <message>
        <source>Capture Anyway</source>
        <translation>Trotzdem erfassen</translation>
    </message>
    <message>
        <source>View Existing</source>
        <translation>Vorhandene zeigen</translation>
    </message>
</context>
<context>
    <name>QuickCaptureError</name>
    <message>
        <source>The page has no address to capture.</source>
        <translation>Die Seite hat keine Adresse, die erfasst werden kann.</translation>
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
        <translation>URL der Website eingeben</translation>
    </message>
    <message>
        <source>Paste from Clipboard</source>
        <translation>Aus Zwischenablage einfügen</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>Ungültige URL</translation>
    </message>
    <message>
        <source>Use saved cookies</source>
        <translation>Cookies nutzen</translation>
    </message>
    <message>
        <source>Use cookies saved from the in-app browser - helpful for dismissing cookie banners or accessing login-required pages</source>
        <translation>Cookies aus dem integrierten Browser verwenden – hilfreich, um Cookie-Banner zu umgehen oder Seiten mit Anmeldung zu erreichen</translation>
    </message>
    <message>
        <source>Save JavaScript</source>
        <translation>JavaScript speichern</translation>
    </message>
    <message>
        <source>Keep the page&apos;s scripts in the archive. Larger file; features that need the original server won&apos;t work offline. The saved page displays without scripts unless enabled per item.</source>
        <translation>Die Skripte der Seite im Archiv behalten. Größere Datei; Funktionen, die den ursprünglichen Server brauchen, funktionieren offline nicht. Die gespeicherte Seite wird ohne Skripte angezeigt, sofern sie nicht pro Eintrag aktiviert werden.</translation>
    </message>
    <message>
        <source>Open all Reddit comments</source>
        <translation>Alle Reddit-Kommentare</translation>
    </message>
    <message>
        <source>Load all collapsed comment threads before saving</source>
        <translation>Alle eingeklappten Kommentarstränge vor dem Speichern laden</translation>
    </message>
    <message>
        <source>Expands all collapsed comments and loads every &quot;more replies&quot; thread before saving, so the full discussion is archived. Capturing takes longer.</source>
        <translation>Klappt alle eingeklappten Kommentare aus und lädt vor dem Speichern jeden „more replies“-Strang, damit die gesamte Diskussion archiviert wird. Das Erfassen dauert länger.</translation>
    </message>
    <message>
        <source>Remove images</source>
        <translation>Bilder entfernen</translation>
    </message>
    <message>
        <source>Don&apos;t inline images into the saved page. Smaller file size. Use the slider to keep small images and only remove images above a size limit.</source>
        <translation>Bilder nicht in die gespeicherte Seite einbetten. Kleinere Datei. Mit dem Schieberegler behalten Sie kleine Bilder und entfernen nur Bilder über einer Größengrenze.</translation>
    </message>
    <message>
        <source>Save as Markdown only</source>
        <translation>Nur Markdown</translation>
    </message>
    <message>
        <source>Convert the page to Markdown and store only the Markdown version, without the saved HTML page. Combinable with &quot;Remove images&quot;.</source>
        <translation>Die Seite in Markdown umwandeln und nur die Markdown-Fassung speichern, ohne die HTML-Seite. Kombinierbar mit „Bilder entfernen“.</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>Custom Title</source>
        <translation>Eigener Titel</translation>
    </message>
    <message>
        <source>Leave empty to use page title</source>
        <translation>Leer lassen, um den Seitentitel zu verwenden</translation>
    </message>
    <message>
        <source>Separate with commas</source>
        <translation>Durch Kommas trennen</translation>
    </message>
    <message>
        <source>URL length: %1/%2 characters</source>
        <translation>URL-Länge: %1/%2 Zeichen</translation>
    </message>
    <message>
        <source>Paste URL from clipboard (%1)</source>
        <translation>URL aus der Zwischenablage einfügen (%1)</translation>
    </message>
</context>
<context>
    <name>QuickCaptureView</name>
    <message>
        <source>Quick Capture</source>
        <translation>Schnellerfassung</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Erfassen</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Duplicate URL</source>
        <translation>Doppelte URL</translation>
    </message>
    <message>
        <source>This URL has already been saved. Do you want to save it again as a duplicate?</source>
        <translation>Diese URL wurde bereits gespeichert. Möchten Sie sie erneut als Duplikat speichern?</translation>
    </message>
    <message>
        <source>This URL has already been saved as &quot;%1&quot;. Do you want to save it again as a duplicate?</source>
        <translation>Diese URL wurde bereits als „%1“ gespeichert. Möchten Sie sie erneut als Duplikat speichern?</translation>
    </message>
    <message>
        <source>Save Duplicate</source>
        <translation>Duplikat speichern</translation>
    </message>
    <message>
        <source>Don&apos;t ask me again</source>
        <translation>Nicht mehr fragen</translation>
    </message>
    <message>
        <source>Capture Failed</source>
        <translation>Erfassung fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>QuickURLBadge</name>
    <message>
        <source>Quick URL</source>
        <translation>Schnell-URL</translation>
    </message>
</context>
<context>
    <name>ReaderDecompressionError</name>
    <message>
        <source>Timed out while expanding compressed archive HTML</source>
        <translation>Zeitüberschreitung beim Entpacken des komprimierten Archiv-HTML</translation>
    </message>
    <message>
        <source>Invalid response while expanding compressed archive HTML</source>
        <translation>Ungültige Antwort beim Entpacken des komprimierten Archiv-HTML</translation>
    </message>
    <message>
        <source>This compressed page can only be expanded by its own scripts, which are not allowed on this device</source>
        <translation>Diese komprimierte Seite kann nur von ihren eigenen Skripten entpackt werden, die auf diesem Gerät nicht erlaubt sind</translation>
    </message>
</context>
<context>
    <name>ReaderExtractionError</name>
    <message>
        <source>This page doesn&apos;t contain an article that can be shown in Reader mode. Complex or app-like pages often can&apos;t be simplified.</source>
        <translation>Diese Seite enthält keinen Artikel, der in der Leseansicht gezeigt werden kann. Komplexe oder App-artige Seiten lassen sich oft nicht vereinfachen.</translation>
    </message>
    <message>
        <source>Building the reader view took too long. Open the saved page instead.</source>
        <translation>Das Erstellen der Leseansicht hat zu lange gedauert. Öffnen Sie stattdessen die gespeicherte Seite.</translation>
    </message>
    <message>
        <source>Reader script missing from bundle: %1.js</source>
        <translation>Skript der Leseansicht fehlt im Programmpaket: %1.js</translation>
    </message>
    <message>
        <source>Reader extraction navigation failed: %1</source>
        <translation>Laden für die Leseansicht fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Reader extraction result could not be decoded: %1</source>
        <translation>Ergebnis der Leseansicht konnte nicht dekodiert werden: %1</translation>
    </message>
    <message>
        <source>Reader extraction script failed: %1</source>
        <translation>Skript der Leseansicht fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>The reader extraction was cancelled</source>
        <translation>Die Erstellung der Leseansicht wurde abgebrochen</translation>
    </message>
</context>
<context>
    <name>ReaderTypographyControls</name>
    <message>
        <source>Font</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Systemschrift</translation>
    </message>
    <message>
        <source>Serif</source>
        <translation>Serifen</translation>
    </message>
    <message>
        <source>Rounded</source>
        <translation>Gerundet</translation>
    </message>
    <message>
        <source>Text Size</source>
        <translation>Textgröße</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Narrow</source>
        <translation>Schmal</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Wide</source>
        <translation>Breit</translation>
    </message>
    <message>
        <source>Line Spacing</source>
        <translation>Zeilenabstand</translation>
    </message>
    <message>
        <source>Compact</source>
        <translation>Kompakt</translation>
    </message>
    <message>
        <source>Relaxed</source>
        <translation>Luftig</translation>
    </message>
</context>
<context>
    <name>ReaderTypographyToolbarButton</name>
    <message>
        <source>Reader typography</source>
        <translation>Typografie der Leseansicht</translation>
    </message>
</context>
<context>
    <name>ReaderUnavailableView</name>
    <message>
        <source>Reader Mode Unavailable</source>
        <translation>Leseansicht nicht verfügbar</translation>
    </message>
    <message>
        <source>Show Saved Page</source>
        <translation>Gespeicherte Seite zeigen</translation>
    </message>
</context>
<context>
    <name>RelativeDateText</name>
    <message>
        <source>now</source>
        <translation>jetzt</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes ago</source>
        <translation>
            <numerusform>vor %n Minute</numerusform>
            <numerusform>vor %n Minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n minutes</source>
        <translation>
            <numerusform>in %n Minute</numerusform>
            <numerusform>in %n Minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours ago</source>
        <translation>
            <numerusform>vor %n Stunde</numerusform>
            <numerusform>vor %n Stunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n hours</source>
        <translation>
            <numerusform>in %n Stunde</numerusform>
            <numerusform>in %n Stunden</numerusform>
        </translation>
    </message>
    <message>
        <source>yesterday</source>
        <translation>gestern</translation>
    </message>
    <message>
        <source>tomorrow</source>
        <translation>morgen</translation>
    </message>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>vor %n Tag</numerusform>
            <numerusform>vor %n Tagen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n days</source>
        <translation>
            <numerusform>in %n Tag</numerusform>
            <numerusform>in %n Tagen</numerusform>
        </translation>
    </message>
    <message>
        <source>last week</source>
        <translation>letzte Woche</translation>
    </message>
    <message>
        <source>next week</source>
        <translation>nächste Woche</translation>
    </message>
    <message numerus="yes">
        <source>%n weeks ago</source>
        <translation>
            <numerusform>vor %n Woche</numerusform>
            <numerusform>vor %n Wochen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n weeks</source>
        <translation>
            <numerusform>in %n Woche</numerusform>
            <numerusform>in %n Wochen</numerusform>
        </translation>
    </message>
    <message>
        <source>last month</source>
        <translation>letzten Monat</translation>
    </message>
    <message>
        <source>next month</source>
        <translation>nächsten Monat</translation>
    </message>
    <message numerus="yes">
        <source>%n months ago</source>
        <translation>
            <numerusform>vor %n Monat</numerusform>
            <numerusform>vor %n Monaten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n months</source>
        <translation>
            <numerusform>in %n Monat</numerusform>
            <numerusform>in %n Monaten</numerusform>
        </translation>
    </message>
    <message>
        <source>last year</source>
        <translation>letztes Jahr</translation>
    </message>
    <message>
        <source>next year</source>
        <translation>nächstes Jahr</translation>
    </message>
    <message numerus="yes">
        <source>%n years ago</source>
        <translation>
            <numerusform>vor %n Jahr</numerusform>
            <numerusform>vor %n Jahren</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n years</source>
        <translation>
            <numerusform>in %n Jahr</numerusform>
            <numerusform>in %n Jahren</numerusform>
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
        <translation>Alle Bilder werden entfernt</translation>
    </message>
    <message>
        <source>Only images larger than %1 are removed</source>
        <translation>Nur Bilder über %1 werden entfernt</translation>
    </message>
</context>
<context>
    <name>SavedPageStyles</name>
    <message>
        <source>Video not archived</source>
        <translation>Video nicht archiviert</translation>
    </message>
</context>
<context>
    <name>SavedWebView</name>
    <message>
        <source>Failed to Load</source>
        <translation>Laden fehlgeschlagen</translation>
    </message>
    <message>
        <source>Could not find saved content directory - check library initialization</source>
        <translation>Ordner mit dem gespeicherten Inhalt nicht gefunden – prüfen Sie die Initialisierung der Bibliothek</translation>
    </message>
    <message>
        <source>Saved HTML content not found - please try recapturing this item</source>
        <translation>Gespeicherter HTML-Inhalt nicht gefunden – bitte erfassen Sie diesen Eintrag erneut</translation>
    </message>
</context>
<context>
    <name>SearchIndexStatus</name>
    <message>
        <source>Rebuilding the search index: page text is not searched in full yet.</source>
        <translation>Der Suchindex wird neu aufgebaut: Seitentexte werden noch nicht vollständig durchsucht.</translation>
    </message>
    <message numerus="yes">
        <source>Rebuilding the search index (%1 of %Ln items): page text of the rest is not searched yet.</source>
        <translation>
            <numerusform>Der Suchindex wird neu aufgebaut (%1 von %Ln Eintrag): Die Seitentexte der übrigen werden noch nicht durchsucht.</numerusform>
            <numerusform>Der Suchindex wird neu aufgebaut (%1 von %Ln Einträgen): Die Seitentexte der übrigen werden noch nicht durchsucht.</numerusform>
        </translation>
    </message>
    <message>
        <source>Checking the search index: page text may not be searched in full yet.</source>
        <translation>Der Suchindex wird geprüft: Seitentexte werden möglicherweise noch nicht vollständig durchsucht.</translation>
    </message>
</context>
<context>
    <name>SearchOptionsPanel</name>
    <message>
        <source>Search entire library</source>
        <translation>Gesamte Bibliothek durchsuchen</translation>
    </message>
    <message>
        <source>Search the entire library instead of only the current view</source>
        <translation>Die gesamte Bibliothek statt nur der aktuellen Ansicht durchsuchen</translation>
    </message>
    <message>
        <source>Search page content</source>
        <translation>Seiteninhalt durchsuchen</translation>
    </message>
    <message>
        <source>Also search the archived page content, not just titles, domains, and tags</source>
        <translation>Auch den archivierten Seiteninhalt durchsuchen, nicht nur Titel, Domains und Schlagwörter</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Darstellung</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Erfassung</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Speicher</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Synchronisierung</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Erweitert</translation>
    </message>
</context>
<context>
    <name>SidebarCollectionCreationView</name>
    <message>
        <source>New Folder</source>
        <translation>Neuer Ordner</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Erstellen</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>No library location set. Please configure in Settings.</source>
        <translation>Kein Speicherort für die Bibliothek festgelegt. Bitte in den Einstellungen konfigurieren.</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Speicherort</translation>
    </message>
    <message>
        <source>Folders will be created in:</source>
        <translation>Ordner werden erstellt in:</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Fehler: %1</translation>
    </message>
    <message>
        <source>Failed to create folder: %1</source>
        <translation>Ordner konnte nicht erstellt werden: %1</translation>
    </message>
</context>
<context>
    <name>SidebarFilter</name>
    <message>
        <source>Inbox</source>
        <translation>Eingang</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Zuletzt</translation>
    </message>
    <message>
        <source>All Items</source>
        <translation>Alle Einträge</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoriten</translation>
    </message>
    <message>
        <source>Unread</source>
        <translation>Ungelesen</translation>
    </message>
</context>
<context>
    <name>SidebarSelection</name>
    <message>
        <source>Collection: %1</source>
        <translation>Sammlung: %1</translation>
    </message>
</context>
<context>
    <name>SingleFileError</name>
    <message>
        <source>Failed to load page: %1</source>
        <translation>Seite konnte nicht geladen werden: %1</translation>
    </message>
    <message>
        <source>JavaScript execution failed: %1</source>
        <translation>JavaScript-Ausführung fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Archive processing stalled (no progress for %1s)</source>
        <translation>Archivverarbeitung stockt (seit %1 s kein Fortschritt)</translation>
    </message>
    <message>
        <source>Unsupported result type from JavaScript: %1</source>
        <translation>Nicht unterstützter Ergebnistyp von JavaScript: %1</translation>
    </message>
    <message>
        <source>File system error: %1</source>
        <translation>Dateisystemfehler: %1</translation>
    </message>
    <message>
        <source>Invalid URL provided</source>
        <translation>Ungültige URL angegeben</translation>
    </message>
    <message>
        <source>loader.html not found in the installation</source>
        <translation>loader.html wurde in der Installation nicht gefunden</translation>
    </message>
    <message>
        <source>JavaScript resources not found in the installation</source>
        <translation>JavaScript-Ressourcen wurden in der Installation nicht gefunden</translation>
    </message>
    <message>
        <source>Operation timed out</source>
        <translation>Zeitüberschreitung des Vorgangs</translation>
    </message>
    <message>
        <source>No content returned from archive processing</source>
        <translation>Die Archivverarbeitung lieferte keinen Inhalt</translation>
    </message>
    <message>
        <source>Archive engine libraries not properly loaded</source>
        <translation>Bibliotheken der Archiv-Engine nicht richtig geladen</translation>
    </message>
    <message>
        <source>Consent wall detected - accept cookies in the browser, then retry.</source>
        <translation>Einwilligungsbanner erkannt – akzeptieren Sie die Cookies im Browser und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Server answered %1</source>
        <translation>Der Server antwortete mit %1</translation>
    </message>
    <message>
        <source>The browser did not start within %1 s (%2)</source>
        <translation>Der Browser ist nicht innerhalb von %1 s gestartet (%2)</translation>
    </message>
    <message>
        <source>The browser could not be started: %1</source>
        <translation>Der Browser konnte nicht gestartet werden: %1</translation>
    </message>
</context>
<context>
    <name>SingleFileRunError</name>
    <message>
        <source>The capture was cancelled.</source>
        <translation>Die Erfassung wurde abgebrochen.</translation>
    </message>
</context>
<context>
    <name>SmartCollectionCreationView</name>
    <message>
        <source>Create</source>
        <translation>Erstellen</translation>
    </message>
    <message>
        <source>Collection Name</source>
        <translation>Name der Sammlung</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>New Sub-Collection</source>
        <translation>Neue Untersammlung</translation>
    </message>
    <message>
        <source>New Collection</source>
        <translation>Neue Sammlung</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Fehler: %1</translation>
    </message>
</context>
<context>
    <name>SmartCollectionRow</name>
    <message numerus="yes">
        <source>%n explicit items</source>
        <translation>
            <numerusform>%n direkt zugeordneter Eintrag</numerusform>
            <numerusform>%n direkt zugeordnete Einträge</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SnapshotCompressionError</name>
    <message>
        <source>JavaScript execution failed: %1</source>
        <translation>JavaScript-Ausführung fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>File system error: %1</source>
        <translation>Dateisystemfehler: %1</translation>
    </message>
    <message>
        <source>No content returned from archive processing</source>
        <translation>Die Archivverarbeitung lieferte keinen Inhalt</translation>
    </message>
    <message>
        <source>Capture cancelled</source>
        <translation>Erfassung abgebrochen</translation>
    </message>
    <message>
        <source>Compression timed out after %1 s</source>
        <translation>Zeitüberschreitung der Komprimierung nach %1 s</translation>
    </message>
</context>
<context>
    <name>StorageSettingsModel</name>
    <message>
        <source>Calculating...</source>
        <translation>Wird berechnet …</translation>
    </message>
    <message>
        <source>Could not copy %1: %2</source>
        <translation>%1 konnte nicht kopiert werden: %2</translation>
    </message>
    <message>
        <source>Library replaced from backup. The previous content is in the internal trash.</source>
        <translation>Bibliothek aus der Sicherung ersetzt. Der bisherige Inhalt liegt im internen Papierkorb.</translation>
    </message>
    <message>
        <source>Creating database...</source>
        <translation>Datenbank wird erstellt …</translation>
    </message>
    <message>
        <source>Failed to create database: %1</source>
        <translation>Datenbank konnte nicht erstellt werden: %1</translation>
    </message>
    <message>
        <source>Could not create the folder %1</source>
        <translation>Der Ordner %1 konnte nicht erstellt werden</translation>
    </message>
    <message>
        <source>The library&apos;s database could not be opened.</source>
        <translation>Die Datenbank der Bibliothek konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Database created successfully. Ready to use.</source>
        <translation>Datenbank erfolgreich erstellt. Einsatzbereit.</translation>
    </message>
    <message>
        <source>Error: No library location set</source>
        <translation>Fehler: Kein Speicherort für die Bibliothek festgelegt</translation>
    </message>
    <message>
        <source>Database missing. Please confirm creation.</source>
        <translation>Datenbank fehlt. Bitte bestätigen Sie das Erstellen.</translation>
    </message>
    <message>
        <source>Partial library found. Completing initialization...</source>
        <translation>Unvollständige Bibliothek gefunden. Initialisierung wird abgeschlossen …</translation>
    </message>
    <message>
        <source>Library structure completed. Ready to use.</source>
        <translation>Bibliotheksstruktur vervollständigt. Einsatzbereit.</translation>
    </message>
    <message>
        <source>Creating new library...</source>
        <translation>Neue Bibliothek wird erstellt …</translation>
    </message>
    <message>
        <source>New library created successfully.</source>
        <translation>Neue Bibliothek erfolgreich erstellt.</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Fehler: %1</translation>
    </message>
    <message numerus="yes">
        <source>The backup contains %n items. Merge keeps everything and imports what is missing or newer. Replace re-initializes the library from the backup.</source>
        <translation>
            <numerusform>Die Sicherung enthält %n Eintrag. „Zusammenführen“ behält alles und importiert, was fehlt oder neuer ist. „Ersetzen“ initialisiert die Bibliothek neu aus der Sicherung.</numerusform>
            <numerusform>Die Sicherung enthält %n Einträge. „Zusammenführen“ behält alles und importiert, was fehlt oder neuer ist. „Ersetzen“ initialisiert die Bibliothek neu aus der Sicherung.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Imported %n items.</source>
        <translation>
            <numerusform>%n Eintrag importiert.</numerusform>
            <numerusform>%n Einträge importiert.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n local items were newer and kept.</source>
        <translation>
            <numerusform>%n lokaler Eintrag war neuer und wurde behalten.</numerusform>
            <numerusform>%n lokale Einträge waren neuer und wurden behalten.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed.</source>
        <translation>
            <numerusform>%n fehlgeschlagen.</numerusform>
            <numerusform>%n fehlgeschlagen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Importing %1 of %n items…</source>
        <translation>
            <numerusform>Eintrag %1 von %n wird importiert …</numerusform>
            <numerusform>Eintrag %1 von %n wird importiert …</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Indexed %n items.</source>
        <translation>
            <numerusform>%n Eintrag indexiert.</numerusform>
            <numerusform>%n Einträge indexiert.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Found existing library with %n items. Loading...</source>
        <translation>
            <numerusform>Vorhandene Bibliothek mit %n Eintrag gefunden. Wird geladen …</numerusform>
            <numerusform>Vorhandene Bibliothek mit %n Einträgen gefunden. Wird geladen …</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Library loaded successfully with %n existing items.</source>
        <translation>
            <numerusform>Bibliothek mit %n vorhandenem Eintrag erfolgreich geladen.</numerusform>
            <numerusform>Bibliothek mit %n vorhandenen Einträgen erfolgreich geladen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n items were already the same.</source>
        <translation>
            <numerusform>%n Eintrag war bereits gleich.</numerusform>
            <numerusform>%n Einträge waren bereits gleich.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StorageSettingsView</name>
    <message>
        <source>Library Size</source>
        <translation>Bibliotheksgröße</translation>
    </message>
    <message>
        <source>Storage Usage</source>
        <translation>Speichernutzung</translation>
    </message>
    <message>
        <source>Rebuild Index</source>
        <translation>Index neu aufbauen</translation>
    </message>
    <message>
        <source>Items indexed</source>
        <translation>Indexierte Einträge</translation>
    </message>
    <message>
        <source>Rebuilding search index...</source>
        <translation>Suchindex wird neu aufgebaut …</translation>
    </message>
    <message>
        <source>Search Index</source>
        <translation>Suchindex</translation>
    </message>
    <message>
        <source>Import Backup…</source>
        <translation>Sicherung importieren …</translation>
    </message>
    <message>
        <source>Merges a backup into the library or replaces it.</source>
        <translation>Führt eine Sicherung mit der Bibliothek zusammen oder ersetzt sie.</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Sicherung</translation>
    </message>
    <message>
        <source>The backup is a plain .zip of your archive - the saved pages inside stay readable in any file manager. Importing offers to merge (nothing is lost, newer versions win) or to replace the library.</source>
        <translation>Die Sicherung ist ein einfaches .zip Ihres Archivs – die gespeicherten Seiten darin bleiben in jeder Dateiverwaltung lesbar. Beim Import können Sie zusammenführen (nichts geht verloren, neuere Fassungen gewinnen) oder die Bibliothek ersetzen.</translation>
    </message>
    <message>
        <source>Library Location</source>
        <translation>Speicherort der Bibliothek</translation>
    </message>
    <message>
        <source>Initialize/Restore Library</source>
        <translation>Bibliothek initialisieren/wiederherstellen</translation>
    </message>
    <message>
        <source>Initialize or restore library from backup</source>
        <translation>Bibliothek initialisieren oder aus einer Sicherung wiederherstellen</translation>
    </message>
    <message>
        <source>Initializing...</source>
        <translation>Wird initialisiert …</translation>
    </message>
    <message>
        <source>Detects existing backups automatically</source>
        <translation>Erkennt vorhandene Sicherungen automatisch</translation>
    </message>
    <message>
        <source>Preserves existing items if found</source>
        <translation>Behält vorhandene Einträge bei</translation>
    </message>
    <message>
        <source>Creates new library if folder is empty</source>
        <translation>Erstellt eine neue Bibliothek, wenn der Ordner leer ist</translation>
    </message>
    <message>
        <source>Library Management</source>
        <translation>Bibliotheksverwaltung</translation>
    </message>
    <message>
        <source>Open in File Manager</source>
        <translation>In Dateiverwaltung öffnen</translation>
    </message>
    <message>
        <source>Change Location</source>
        <translation>Speicherort ändern</translation>
    </message>
    <message>
        <source>No library location set</source>
        <translation>Kein Speicherort für die Bibliothek festgelegt</translation>
    </message>
    <message>
        <source>Choose where to store your archived websites:</source>
        <translation>Wählen Sie, wo Ihre archivierten Websites gespeichert werden:</translation>
    </message>
    <message>
        <source>Use Default Location</source>
        <translation>Standardort verwenden</translation>
    </message>
    <message>
        <source>Default: %1 (local)</source>
        <translation>Standard: %1 (lokal)</translation>
    </message>
    <message>
        <source>Choose Custom Location</source>
        <translation>Eigenen Speicherort wählen</translation>
    </message>
    <message>
        <source>Index not yet built</source>
        <translation>Index noch nicht erstellt</translation>
    </message>
    <message>
        <source>Database Missing</source>
        <translation>Datenbank fehlt</translation>
    </message>
    <message>
        <source>The selected library location doesn&apos;t have a database. Would you like to create a new database? This will allow you to store archives and collections.</source>
        <translation>Am gewählten Speicherort der Bibliothek gibt es keine Datenbank. Möchten Sie eine neue Datenbank erstellen? Damit können Sie Archive und Sammlungen speichern.</translation>
    </message>
    <message>
        <source>Create New Database</source>
        <translation>Neue Datenbank erstellen</translation>
    </message>
    <message>
        <source>Import Backup</source>
        <translation>Sicherung importieren</translation>
    </message>
    <message>
        <source>Merge into Library</source>
        <translation>Zusammenführen</translation>
    </message>
    <message>
        <source>Replace Library…</source>
        <translation>Bibliothek ersetzen …</translation>
    </message>
    <message>
        <source>Replace Library?</source>
        <translation>Bibliothek ersetzen?</translation>
    </message>
    <message>
        <source>Your current library is moved to the internal trash (recoverable) and replaced by the backup. If sync is active, the restored state is distributed to your other devices.</source>
        <translation>Ihre aktuelle Bibliothek wird in den internen Papierkorb verschoben (wiederherstellbar) und durch die Sicherung ersetzt. Ist die Synchronisierung aktiv, wird der wiederhergestellte Stand an Ihre anderen Geräte verteilt.</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Choose Library Location</source>
        <translation>Speicherort der Bibliothek wählen</translation>
    </message>
    <message>
        <source>ZIP archives (*.zip)</source>
        <translation>ZIP-Archive (*.zip)</translation>
    </message>
</context>
<context>
    <name>SyncFolder</name>
    <message>
        <source>The sync folder is not available. Check that it exists and is mounted. (%1)</source>
        <translation>Der Synchronisierungsordner ist nicht verfügbar. Prüfen Sie, ob er existiert und eingehängt ist. (%1)</translation>
    </message>
    <message>
        <source>Choose a sync folder to sync this library.</source>
        <translation>Wählen Sie einen Synchronisierungsordner, um diese Bibliothek zu synchronisieren.</translation>
    </message>
    <message>
        <source>The sync folder must not be inside the library or hold it. Choose another folder. (%1)</source>
        <translation>Der Synchronisierungsordner darf weder in der Bibliothek liegen noch sie enthalten. Wählen Sie einen anderen Ordner. (%1)</translation>
    </message>
</context>
<context>
    <name>SyncFolderChoice</name>
    <message>
        <source>The folder “%1” does not exist.</source>
        <translation>Der Ordner „%1“ existiert nicht.</translation>
    </message>
    <message>
        <source>The folder “%1” cannot be written to.</source>
        <translation>In den Ordner „%1“ kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>The sync folder cannot lie inside the library. Choose a folder outside it.</source>
        <translation>Der Synchronisierungsordner darf nicht in der Bibliothek liegen. Wählen Sie einen Ordner außerhalb.</translation>
    </message>
    <message>
        <source>The sync folder cannot hold the library. Choose a folder outside it.</source>
        <translation>Der Synchronisierungsordner darf die Bibliothek nicht enthalten. Wählen Sie einen Ordner außerhalb der Bibliothek.</translation>
    </message>
    <message>
        <source>“%1” in that folder is not a folder of its own.</source>
        <translation>„%1“ in diesem Ordner ist kein eigener Ordner.</translation>
    </message>
</context>
<context>
    <name>SyncManager</name>
    <message>
        <source>Uploading %1 of %2…</source>
        <translation>%1 von %2 wird hochgeladen …</translation>
    </message>
    <message>
        <source>Receiving %1 of %2…</source>
        <translation>%1 von %2 wird empfangen …</translation>
    </message>
    <message>
        <source>Sync is paused - the device identity is not available yet (device locked?). It resumes automatically.</source>
        <translation>Die Synchronisierung ist pausiert – die Geräteidentität ist noch nicht verfügbar (Gerät gesperrt?). Sie wird automatisch fortgesetzt.</translation>
    </message>
    <message>
        <source>Sync cannot apply changes to this library.</source>
        <translation>Die Synchronisierung kann keine Änderungen an dieser Bibliothek vornehmen.</translation>
    </message>
    <message>
        <source>Not enough space on %1 to bring in the changes of other devices. Sync goes on by itself once space is freed there.</source>
        <translation>Nicht genug Speicherplatz auf %1, um die Änderungen anderer Geräte zu übernehmen. Die Synchronisierung geht von selbst weiter, sobald dort Platz frei wird.</translation>
    </message>
</context>
<context>
    <name>SyncSettingsView</name>
    <message>
        <source>Choose Sync Folder</source>
        <translation>Synchronisierungsordner wählen</translation>
    </message>
    <message>
        <source>Sync is off</source>
        <translation>Synchronisierung ist aus</translation>
    </message>
    <message>
        <source>Preparing the sync folder…</source>
        <translation>Synchronisierungsordner wird vorbereitet …</translation>
    </message>
    <message>
        <source>Receiving library…</source>
        <translation>Bibliothek wird empfangen …</translation>
    </message>
    <message>
        <source>Syncing…</source>
        <translation>Wird synchronisiert …</translation>
    </message>
    <message>
        <source>Active via %1</source>
        <translation>Aktiv über %1</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>The backup in the sync folder has no manifest yet - restoring will use whatever the backup area contains.</source>
        <translation>Noch kein Manifest der Sicherung im Synchronisierungsordner gefunden – die Wiederherstellung verwendet, was der Sicherungsbereich enthält.</translation>
    </message>
    <message>
        <source>Restore from Backup in the Sync Folder?</source>
        <translation>Aus der Sicherung im Synchronisierungsordner wiederherstellen?</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Restore is not available right now.</source>
        <translation>Wiederherstellen ist derzeit nicht möglich.</translation>
    </message>
    <message>
        <source>Delete Backup in the Sync Folder?</source>
        <translation>Sicherung im Synchronisierungsordner löschen?</translation>
    </message>
    <message>
        <source>Removes the full library copy from the sync folder. Your devices keep their local libraries; sync keeps working in transfer mode.</source>
        <translation>Entfernt die vollständige Kopie der Bibliothek aus dem Synchronisierungsordner. Ihre Geräte behalten ihre lokalen Bibliotheken; die Synchronisierung läuft im Übertragungsmodus weiter.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>The backup in the sync folder was deleted.</source>
        <translation>Sicherung im Synchronisierungsordner gelöscht.</translation>
    </message>
    <message>
        <source>Erase Sync Data?</source>
        <translation>Synchronisierungsdaten löschen?</translation>
    </message>
    <message>
        <source>Removes ALL sync data from the sync folder - the sync journal, the device registry and any backup in the sync folder. Other devices pause syncing until you reconnect them there. The library on this device is kept and becomes the new baseline.</source>
        <translation>Entfernt ALLE Synchronisierungsdaten aus dem Synchronisierungsordner – das Synchronisierungsjournal, das Geräteverzeichnis und eine etwaige Sicherung im Synchronisierungsordner. Andere Geräte pausieren die Synchronisierung, bis Sie sie dort neu verbinden. Die Bibliothek auf diesem Gerät bleibt erhalten und wird zur neuen Ausgangsbasis.</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Remove Device?</source>
        <translation>Gerät entfernen?</translation>
    </message>
    <message>
        <source>Removes “%1” from the sync registry. Only do this for a device that no longer exists - a device that is still syncing re-registers automatically.</source>
        <translation>Entfernt „%1“ aus dem Geräteverzeichnis. Tun Sie dies nur bei einem Gerät, das nicht mehr existiert – ein Gerät, das noch synchronisiert, meldet sich automatisch wieder an.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Sync through a shared folder</source>
        <translation>Über einen gemeinsamen Ordner synchronisieren</translation>
    </message>
    <message>
        <source>Keeps your library in sync across computers through a folder that your own sync tool keeps in step.</source>
        <translation>Hält Ihre Bibliothek auf mehreren Computern synchron – über einen Ordner, den Ihr eigenes Synchronisierungsprogramm abgleicht.</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Wählen …</translation>
    </message>
    <message>
        <source>Sync Folder</source>
        <translation>Synchronisierungsordner</translation>
    </message>
    <message>
        <source>No folder chosen</source>
        <translation>Kein Ordner gewählt</translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translation>Synchronisierung</translation>
    </message>
    <message>
        <source>Reconnect</source>
        <translation>Neu verbinden</translation>
    </message>
    <message>
        <source>Sync data was erased in the sync folder</source>
        <translation>Die Synchronisierungsdaten im Synchronisierungsordner wurden gelöscht</translation>
    </message>
    <message>
        <source>Another device erased the sync data. Syncing is paused on this device.</source>
        <translation>Ein anderes Gerät hat die Synchronisierungsdaten gelöscht. Die Synchronisierung ist auf diesem Gerät pausiert.</translation>
    </message>
    <message>
        <source>Reconnecting merges this device&apos;s library with the new sync data. To start this device empty instead, reset or clean up its library first.</source>
        <translation>Beim Neuverbinden wird die Bibliothek dieses Geräts mit den neuen Synchronisierungsdaten zusammengeführt. Soll dieses Gerät stattdessen leer beginnen, setzen Sie seine Bibliothek zuerst zurück oder räumen Sie sie auf.</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Übertragung</translation>
    </message>
    <message>
        <source>Full Backup</source>
        <translation>Vollständige Sicherung</translation>
    </message>
    <message>
        <source>Mode: %1</source>
        <translation>Modus: %1</translation>
    </message>
    <message>
        <source>Sync Mode</source>
        <translation>Synchronisierungsmodus</translation>
    </message>
    <message>
        <source>Backup up to date</source>
        <translation>Sicherung ist aktuell</translation>
    </message>
    <message>
        <source>Backup is maintained by another device</source>
        <translation>Die Sicherung wird von einem anderen Gerät gepflegt</translation>
    </message>
    <message>
        <source>Use This Device for Backups</source>
        <translation>Dieses Gerät für Sicherungen verwenden</translation>
    </message>
    <message>
        <source>The other device pauses; this device re-uploads the full backup</source>
        <translation>Das andere Gerät pausiert; dieses Gerät lädt die vollständige Sicherung erneut hoch</translation>
    </message>
    <message>
        <source>Restore from Backup in the Sync Folder…</source>
        <translation>Aus der Sicherung im Synchronisierungsordner wiederherstellen …</translation>
    </message>
    <message>
        <source>Missing items are restored; newer local versions are kept</source>
        <translation>Fehlende Einträge werden wiederhergestellt; neuere lokale Fassungen bleiben erhalten</translation>
    </message>
    <message>
        <source>Delete Backup in the Sync Folder…</source>
        <translation>Sicherung im Synchronisierungsordner löschen …</translation>
    </message>
    <message>
        <source>Removes the full library copy from the sync folder</source>
        <translation>Entfernt die vollständige Kopie der Bibliothek aus dem Synchronisierungsordner</translation>
    </message>
    <message>
        <source>The sync folder additionally keeps a complete copy of your library, so a new device can restore everything on its own. Uses storage in the sync folder permanently. Exactly one device maintains the backup.</source>
        <translation>Der Synchronisierungsordner enthält zusätzlich eine vollständige Kopie Ihrer Bibliothek, sodass ein neues Gerät alles selbstständig wiederherstellen kann. Belegt dauerhaft Speicher im Synchronisierungsordner. Genau ein Gerät pflegt die Sicherung.</translation>
    </message>
    <message>
        <source>The sync folder holds only temporary transfer data that clears itself once every device has synced. An existing backup in the sync folder stays until you delete it.</source>
        <translation>Der Synchronisierungsordner enthält nur temporäre Übertragungsdaten, die sich selbst entfernen, sobald alle Geräte synchronisiert haben. Eine vorhandene Sicherung im Synchronisierungsordner bleibt, bis Sie sie löschen.</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>Last sync %1</source>
        <translation>Letzte Synchronisierung %1</translation>
    </message>
    <message>
        <source>Sync Now</source>
        <translation>Jetzt synchronisieren</translation>
    </message>
    <message>
        <source>The sync folder is being prepared on this device — the first sync starts automatically.</source>
        <translation>Der Synchronisierungsordner wird auf diesem Gerät vorbereitet – die erste Synchronisierung startet automatisch.</translation>
    </message>
    <message>
        <source>“%1” hasn&apos;t synced in a while</source>
        <translation>„%1“ hat seit einiger Zeit nicht synchronisiert</translation>
    </message>
    <message>
        <source>Changes can&apos;t reach it until the app runs there — and journal cleanup stays paused.</source>
        <translation>Änderungen erreichen es erst, wenn die App dort läuft – und die Bereinigung des Journals bleibt pausiert.</translation>
    </message>
    <message>
        <source>Sync keeps failing</source>
        <translation>Synchronisierung schlägt wiederholt fehl</translation>
    </message>
    <message>
        <source>If the error persists, erasing the sync data usually resolves it. Other devices then ask once to reconnect.</source>
        <translation>Wenn der Fehler bestehen bleibt, hilft meist das Löschen der Synchronisierungsdaten. Andere Geräte fragen dann einmal nach, ob sie sich neu verbinden sollen.</translation>
    </message>
    <message>
        <source>Pending Changes</source>
        <translation>Ausstehende Änderungen</translation>
    </message>
    <message>
        <source>Upload Existing Items</source>
        <translation>Vorhandene Einträge hochladen</translation>
    </message>
    <message>
        <source>Re-offers the whole library - normally automatic when a new device joins</source>
        <translation>Bietet die gesamte Bibliothek erneut an – geschieht normalerweise automatisch, wenn ein neues Gerät hinzukommt</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Zustand</translation>
    </message>
    <message>
        <source>Exporting the library to a backup file is not available in this version.</source>
        <translation>Das Exportieren der Bibliothek in eine Sicherungsdatei ist in dieser Version nicht verfügbar.</translation>
    </message>
    <message>
        <source>Local Backup</source>
        <translation>Lokale Sicherung</translation>
    </message>
    <message>
        <source>Could not be applied yet</source>
        <translation>Konnte noch nicht übernommen werden</translation>
    </message>
    <message>
        <source>Retried automatically - other changes are never blocked</source>
        <translation>Wird automatisch wiederholt – andere Änderungen werden nie blockiert</translation>
    </message>
    <message>
        <source>…and %1 more - most are payloads still in transit and resolve on the next sync.</source>
        <translation>… und %1 weitere – meist Daten, die noch unterwegs sind und sich bei der nächsten Synchronisierung erledigen.</translation>
    </message>
    <message>
        <source>Sync Problems</source>
        <translation>Synchronisierungsprobleme</translation>
    </message>
    <message>
        <source>Not available (device locked?)</source>
        <translation>Nicht verfügbar (Gerät gesperrt?)</translation>
    </message>
    <message>
        <source>This Device</source>
        <translation>Dieses Gerät</translation>
    </message>
    <message>
        <source>Last seen %1</source>
        <translation>Zuletzt gesehen %1</translation>
    </message>
    <message>
        <source>This device is holding back sync cleanup - every change since its last sync stays in the sync folder until it syncs again or is removed.</source>
        <translation>Dieses Gerät hält die Bereinigung auf – jede Änderung seit seiner letzten Synchronisierung bleibt im Synchronisierungsordner, bis es wieder synchronisiert oder entfernt wird.</translation>
    </message>
    <message>
        <source>Not synced recently - journal cleanup is paused until this device syncs or is removed.</source>
        <translation>Kürzlich nicht synchronisiert – die Bereinigung des Journals pausiert, bis dieses Gerät synchronisiert oder entfernt wird.</translation>
    </message>
    <message>
        <source>Remove this device from the sync registry</source>
        <translation>Dieses Gerät aus dem Geräteverzeichnis entfernen</translation>
    </message>
    <message>
        <source>Remove only devices that no longer exist - a device that is still syncing re-registers automatically.</source>
        <translation>Entfernen Sie nur Geräte, die nicht mehr existieren – ein Gerät, das noch synchronisiert, meldet sich automatisch wieder an.</translation>
    </message>
    <message>
        <source>Each device syncs under its own identity. The device list appears once sync is active.</source>
        <translation>Jedes Gerät synchronisiert unter seiner eigenen Identität. Die Geräteliste erscheint, sobald die Synchronisierung aktiv ist.</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Geräte</translation>
    </message>
    <message>
        <source>Erase Sync Data…</source>
        <translation>Synchronisierungsdaten löschen …</translation>
    </message>
    <message>
        <source>Deletes the sync journal, device registry and backup in the sync folder</source>
        <translation>Löscht das Synchronisierungsjournal, das Geräteverzeichnis und die Sicherung im Synchronisierungsordner</translation>
    </message>
    <message>
        <source>Erasing sync data…</source>
        <translation>Synchronisierungsdaten werden gelöscht …</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Wartung</translation>
    </message>
    <message>
        <source>The clean restart: removes everything the app stored in the sync folder for syncing. Your devices keep their local libraries; this device continues syncing and re-offers its library as the new baseline.</source>
        <translation>Der saubere Neustart: Entfernt alles, was die App zum Synchronisieren im Synchronisierungsordner abgelegt hat. Ihre Geräte behalten ihre lokalen Bibliotheken; dieses Gerät synchronisiert weiter und bietet seine Bibliothek als neue Ausgangsbasis an.</translation>
    </message>
    <message>
        <source>Erase &amp;&amp; Restart…</source>
        <translation>Löschen und neu starten …</translation>
    </message>
    <message numerus="yes">
        <source>The backup in the sync folder offers %n items. Missing items are restored; newer local versions are kept.</source>
        <translation>
            <numerusform>Die Sicherung im Synchronisierungsordner enthält %n Eintrag. Fehlende Einträge werden wiederhergestellt; neuere lokale Fassungen bleiben erhalten.</numerusform>
            <numerusform>Die Sicherung im Synchronisierungsordner enthält %n Einträge. Fehlende Einträge werden wiederhergestellt; neuere lokale Fassungen bleiben erhalten.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n devices haven&apos;t synced in a while</source>
        <translation>
            <numerusform>%n Gerät hat seit einiger Zeit nicht synchronisiert</numerusform>
            <numerusform>%n Geräte haben seit einiger Zeit nicht synchronisiert</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Restored %n items; %1 already current, %2 failed.</source>
        <translation>
            <numerusform>%n Eintrag wiederhergestellt; %1 bereits aktuell, %2 fehlgeschlagen.</numerusform>
            <numerusform>%n Einträge wiederhergestellt; %1 bereits aktuell, %2 fehlgeschlagen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Restored %n items; %1 already current.</source>
        <translation>
            <numerusform>%n Eintrag wiederhergestellt; %1 bereits aktuell.</numerusform>
            <numerusform>%n Einträge wiederhergestellt; %1 bereits aktuell.</numerusform>
        </translation>
    </message>
    <message>
        <source>Offering this library to the sync folder…</source>
        <translation>Diese Bibliothek wird für den Synchronisierungsordner bereitgestellt …</translation>
    </message>
    <message numerus="yes">
        <source>Checking that no other device has a journal here: %n s left…</source>
        <translation>
            <numerusform>Es wird geprüft, dass kein anderes Gerät hier ein Journal hat: noch %n s …</numerusform>
            <numerusform>Es wird geprüft, dass kein anderes Gerät hier ein Journal hat: noch %n s …</numerusform>
        </translation>
    </message>
    <message>
        <source>Keep a Full Backup in the Sync Folder?</source>
        <translation>Eine vollständige Sicherung im Sync-Ordner führen?</translation>
    </message>
    <message>
        <source>Full Backup writes a complete copy of this library - every item with its saved pages - into the sync folder “%1” and keeps it there, using that much storage permanently. This device becomes the one that maintains the copy.</source>
        <translation>Die vollständige Sicherung schreibt eine komplette Kopie dieser Bibliothek – jeden Eintrag mit seinen gespeicherten Seiten – in den Sync-Ordner „%1“ und behält sie dort; sie belegt dauerhaft so viel Speicher. Dieses Gerät wird zu dem, das die Kopie pflegt.</translation>
    </message>
    <message>
        <source>Start Full Backup</source>
        <translation>Vollständige Sicherung starten</translation>
    </message>
    <message>
        <source>Waiting for space on %1</source>
        <translation>Warte auf freien Speicherplatz auf %1</translation>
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
        <translation>Noch keine Schlagwörter</translation>
    </message>
</context>
<context>
    <name>TagEditorView</name>
    <message>
        <source>Edit Tags</source>
        <translation>Schlagwörter bearbeiten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Add Tag</source>
        <translation>Schlagwort hinzufügen</translation>
    </message>
    <message>
        <source>Type a tag and press Enter</source>
        <translation>Schlagwort eingeben und Eingabetaste drücken</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Tip: Press Enter to quickly add a tag</source>
        <translation>Tipp: Mit der Eingabetaste fügen Sie schnell ein Schlagwort hinzu</translation>
    </message>
    <message>
        <source>Current Tags</source>
        <translation>Aktuelle Schlagwörter</translation>
    </message>
    <message>
        <source>No tags yet. Add your first tag above!</source>
        <translation>Noch keine Schlagwörter. Fügen Sie oben Ihr erstes hinzu!</translation>
    </message>
    <message>
        <source>Suggested Tags</source>
        <translation>Vorgeschlagene Schlagwörter</translation>
    </message>
    <message numerus="yes">
        <source>%n tags</source>
        <translation>
            <numerusform>%n Schlagwort</numerusform>
            <numerusform>%n Schlagwörter</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TagSuggestionField</name>
    <message>
        <source>Search or add tags...</source>
        <translation>Schlagwörter suchen oder hinzufügen …</translation>
    </message>
</context>
<context>
    <name>UndoRedoCommands</name>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Rückgängig: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Wiederholen: %1</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
</context>
<context>
    <name>UndoableAction</name>
    <message>
        <source>Delete &quot;%1&quot;</source>
        <translation>„%1“ löschen</translation>
    </message>
    <message numerus="yes">
        <source>Delete %Ln items</source>
        <translation>
            <numerusform>%Ln Eintrag löschen</numerusform>
            <numerusform>%Ln Einträge löschen</numerusform>
        </translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>Move from %1 to %2</source>
        <translation>Von %1 nach %2 verschieben</translation>
    </message>
    <message numerus="yes">
        <source>Move %Ln items to %1</source>
        <translation>
            <numerusform>%Ln Eintrag nach %1 verschieben</numerusform>
            <numerusform>%Ln Einträge nach %1 verschieben</numerusform>
        </translation>
    </message>
    <message>
        <source>Add to %1</source>
        <translation>Zu %1 hinzufügen</translation>
    </message>
    <message>
        <source>Rename item</source>
        <translation>Eintrag umbenennen</translation>
    </message>
    <message>
        <source>Edit item</source>
        <translation>Eintrag bearbeiten</translation>
    </message>
    <message>
        <source>Convert &quot;%1&quot; to Markdown</source>
        <translation>„%1“ in Markdown umwandeln</translation>
    </message>
</context>
<context>
    <name>ViewerMode</name>
    <message>
        <source>Saved</source>
        <translation>Gespeichert</translation>
    </message>
    <message>
        <source>Saved Reader</source>
        <translation>Gespeicherte Leseansicht</translation>
    </message>
    <message>
        <source>Reader</source>
        <translation>Leseansicht</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Online</translation>
    </message>
</context>
<context>
    <name>ViewerModeSwitcher</name>
    <message>
        <source>Viewer</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>Hide Reader</source>
        <translation>Leseansicht ausblenden</translation>
    </message>
    <message>
        <source>Show Reader</source>
        <translation>Leseansicht zeigen</translation>
    </message>
</context>
<context>
    <name>WebViewShownPage</name>
    <message>
        <source>The page&apos;s content could not be read</source>
        <translation>Der Inhalt der Seite konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>The page is no longer shown</source>
        <translation>Die Seite wird nicht mehr angezeigt</translation>
    </message>
    <message>
        <source>The page could not be drawn</source>
        <translation>Die Seite konnte nicht dargestellt werden</translation>
    </message>
</context>
</TS>
