<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AdvancedSettingsView</name>
    <message>
        <source>Restart Required</source>
        <translation>Redémarrage nécessaire</translation>
    </message>
    <message>
        <source>The app needs to restart to fully apply the language change.</source>
        <translation>L’application doit redémarrer pour appliquer entièrement le changement de langue.</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Redémarrer</translation>
    </message>
    <message>
        <source>Send Logs to Developer</source>
        <translation>Envoyer les journaux au développeur</translation>
    </message>
    <message>
        <source>No log files yet - enable Debug Logging first.</source>
        <translation>Aucun fichier journal pour l’instant – activez d’abord la journalisation de débogage.</translation>
    </message>
    <message>
        <source>Show Browser Extension</source>
        <translation>Afficher l’extension de navigateur</translation>
    </message>
    <message>
        <source>Browser Extension</source>
        <translation>Extension de navigateur</translation>
    </message>
    <message>
        <source>Shows the extension&apos;s folder, to load it in your browser&apos;s extension settings</source>
        <translation>Affiche le dossier de l’extension, pour la charger dans les paramètres d’extensions de votre navigateur</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Debug Logging</source>
        <translation>Journalisation de débogage</translation>
    </message>
    <message>
        <source>Enable detailed logging for troubleshooting</source>
        <translation>Activer une journalisation détaillée pour le dépannage</translation>
    </message>
    <message>
        <source>Open Logs Folder</source>
        <translation>Ouvrir le dossier des journaux</translation>
    </message>
    <message>
        <source>Packs all logs into a ZIP and attaches it to an email</source>
        <translation>Regroupe tous les journaux dans un ZIP et le joint à un e-mail</translation>
    </message>
    <message>
        <source>Development</source>
        <translation>Développement</translation>
    </message>
    <message>
        <source>Feedback / Report Issue</source>
        <translation>Commentaires / Signaler un problème</translation>
    </message>
    <message>
        <source>Opens an email with app and system info prefilled</source>
        <translation>Ouvre un e-mail prérempli avec les informations sur l’application et le système</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Commentaires</translation>
    </message>
    <message>
        <source>Set up the extension in your browser&apos;s extension settings</source>
        <translation>Configurez l’extension dans les paramètres d’extensions de votre navigateur</translation>
    </message>
    <message>
        <source>Extension is set up for your browser</source>
        <translation>L’extension est configurée pour votre navigateur</translation>
    </message>
    <message>
        <source>Extension is not set up - load it in your browser&apos;s extension settings</source>
        <translation>L’extension n’est pas configurée – chargez-la dans les paramètres d’extensions de votre navigateur</translation>
    </message>
</context>
<context>
    <name>AppLanguage</name>
    <message>
        <source>System Default</source>
        <translation>Langue du système</translation>
    </message>
</context>
<context>
    <name>AppLifecycleManager</name>
    <message>
        <source>The replacement of your library from a backup was interrupted. It has been undone: your library is as it was before.</source>
        <translation>Le remplacement de votre bibliothèque par une sauvegarde a été interrompu. Il a été annulé&#xa0;: votre bibliothèque est telle qu’avant.</translation>
    </message>
    <message>
        <source>The replacement of your library from a backup was interrupted. It has now been completed; your previous library is in the library&apos;s trash.</source>
        <translation>Le remplacement de votre bibliothèque par une sauvegarde a été interrompu. Il est maintenant terminé&#xa0;; votre bibliothèque précédente se trouve dans la corbeille de la bibliothèque.</translation>
    </message>
    <message>
        <source>The restore of a backup into your library was interrupted. It has now been completed.</source>
        <translation>La restauration d’une sauvegarde dans votre bibliothèque a été interrompue. Elle est maintenant terminée.</translation>
    </message>
    <message>
        <source>A restore of your library was interrupted and cannot be brought to an end (%2). Nothing more was changed; nothing will be cleaned up while its record %1 remains.</source>
        <translation>Une restauration de votre bibliothèque a été interrompue et ne peut pas être menée à terme (%2). Rien d’autre n’a été modifié&#xa0;; rien ne sera nettoyé tant que son journal %1 existe.</translation>
    </message>
    <message numerus="yes">
        <source>The restore of a backup into your library was interrupted after %1 of %n items. Every item of your library is still there; restore the backup again to bring in the rest.</source>
        <translation>
            <numerusform>La restauration d’une sauvegarde dans votre bibliothèque a été interrompue après %1 élément sur %n. Chaque élément de votre bibliothèque est toujours là ; restaurez de nouveau la sauvegarde pour importer le reste.</numerusform>
            <numerusform>La restauration d’une sauvegarde dans votre bibliothèque a été interrompue après %1 éléments sur %n. Chaque élément de votre bibliothèque est toujours là ; restaurez de nouveau la sauvegarde pour importer le reste.</numerusform>
        </translation>
    </message>
    <message>
        <source>The restore of a backup into your library was interrupted before any item was brought in. Every item of your library is still there; restore the backup again to bring its items in.</source>
        <translation>La restauration d’une sauvegarde dans votre bibliothèque a été interrompue avant qu’aucun élément ne soit importé. Chaque élément de votre bibliothèque est toujours là ; restaurez de nouveau la sauvegarde pour importer ses éléments.</translation>
    </message>
</context>
<context>
    <name>AppearanceSettingsView</name>
    <message>
        <source>Preview:</source>
        <translation>Aperçu&#xa0;:</translation>
    </message>
    <message>
        <source>Choose how toolbar buttons are displayed:</source>
        <translation>Choisissez l’affichage des boutons de la barre d’outils&#xa0;:</translation>
    </message>
    <message>
        <source>Icon Only</source>
        <translation>Icône seule</translation>
    </message>
    <message>
        <source>Text Only</source>
        <translation>Texte seul</translation>
    </message>
    <message>
        <source>Icon and Text</source>
        <translation>Icône et texte</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>Favori</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lu</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Actions</translation>
    </message>
    <message>
        <source>Toolbar Display</source>
        <translation>Affichage de la barre d’outils</translation>
    </message>
    <message>
        <source>Choose which buttons appear in the toolbar:</source>
        <translation>Choisissez les boutons affichés dans la barre d’outils&#xa0;:</translation>
    </message>
    <message>
        <source>Delete Button</source>
        <translation>Bouton Supprimer</translation>
    </message>
    <message>
        <source>Show/hide the delete button in the toolbar</source>
        <translation>Afficher/masquer le bouton Supprimer dans la barre d’outils</translation>
    </message>
    <message>
        <source>Crawler Button</source>
        <translation>Bouton Exploration</translation>
    </message>
    <message>
        <source>Show/hide the Crawler button in the main window toolbar</source>
        <translation>Afficher/masquer le bouton Exploration dans la barre d’outils de la fenêtre principale</translation>
    </message>
    <message>
        <source>Favorite Button</source>
        <translation>Bouton Favori</translation>
    </message>
    <message>
        <source>Show/hide the favorite button in the toolbar</source>
        <translation>Afficher/masquer le bouton Favori dans la barre d’outils</translation>
    </message>
    <message>
        <source>Mark Read Button</source>
        <translation>Bouton Marquer comme lu</translation>
    </message>
    <message>
        <source>Show/hide the mark as read/unread button in the toolbar</source>
        <translation>Afficher/masquer le bouton Marquer comme lu/non lu dans la barre d’outils</translation>
    </message>
    <message>
        <source>Options Menu</source>
        <translation>Menu Actions</translation>
    </message>
    <message>
        <source>Show/hide the options menu button in the toolbar. Its export commands are also available under File → Export.</source>
        <translation>Afficher/masquer le bouton du menu Actions dans la barre d’outils. Ses commandes d’exportation sont aussi disponibles dans Fichier → Exporter.</translation>
    </message>
    <message>
        <source>Toolbar Button Visibility</source>
        <translation>Visibilité des boutons de la barre d’outils</translation>
    </message>
    <message>
        <source>Choose which icons appear in the list view:</source>
        <translation>Choisissez les icônes affichées dans la liste&#xa0;:</translation>
    </message>
    <message>
        <source>Show Favorite Icons</source>
        <translation>Afficher les icônes de favori</translation>
    </message>
    <message>
        <source>Show/hide favorite heart icons in the item list</source>
        <translation>Afficher/masquer les cœurs des favoris dans la liste des éléments</translation>
    </message>
    <message>
        <source>Show Read/Unread Indicators</source>
        <translation>Afficher les indicateurs lu/non lu</translation>
    </message>
    <message>
        <source>Show/hide read status indicators in the item list</source>
        <translation>Afficher/masquer l’état de lecture dans la liste des éléments</translation>
    </message>
    <message>
        <source>Show Favicons in List</source>
        <translation>Afficher les favicons dans la liste</translation>
    </message>
    <message>
        <source>Show/hide website favicons in the item list</source>
        <translation>Afficher/masquer les favicons des sites dans la liste des éléments</translation>
    </message>
    <message>
        <source>Show Tags in List</source>
        <translation>Afficher les étiquettes dans la liste</translation>
    </message>
    <message>
        <source>Show/hide tags in the item list</source>
        <translation>Afficher/masquer les étiquettes dans la liste des éléments</translation>
    </message>
    <message>
        <source>Show File Sizes in List</source>
        <translation>Afficher la taille des fichiers dans la liste</translation>
    </message>
    <message>
        <source>Show/hide file sizes in the item list view</source>
        <translation>Afficher/masquer la taille des fichiers dans la liste des éléments</translation>
    </message>
    <message>
        <source>Show File Sizes in Header</source>
        <translation>Afficher la taille des fichiers dans l’en-tête</translation>
    </message>
    <message>
        <source>Show/hide file sizes in the item detail header</source>
        <translation>Afficher/masquer la taille des fichiers dans l’en-tête du détail de l’élément</translation>
    </message>
    <message>
        <source>Example Item Title</source>
        <translation>Exemple de titre d’élément</translation>
    </message>
    <message>
        <source>List View Display</source>
        <translation>Affichage de la liste</translation>
    </message>
    <message>
        <source>Choose which sections appear in the sidebar:</source>
        <translation>Choisissez les sections affichées dans la barre latérale&#xa0;:</translation>
    </message>
    <message>
        <source>Library Section</source>
        <translation>Section Bibliothèque</translation>
    </message>
    <message>
        <source>Show/hide the Library section (Inbox, Recent, All Items, etc.)</source>
        <translation>Afficher/masquer la section Bibliothèque (Réception, Récents, Tous les éléments, etc.)</translation>
    </message>
    <message>
        <source>Collections Section</source>
        <translation>Section Collections</translation>
    </message>
    <message>
        <source>Show/hide the Collections section</source>
        <translation>Afficher/masquer la section Collections</translation>
    </message>
    <message>
        <source>Tags Section</source>
        <translation>Section Étiquettes</translation>
    </message>
    <message>
        <source>Show/hide the Tags section</source>
        <translation>Afficher/masquer la section Étiquettes</translation>
    </message>
    <message>
        <source>At least one section should be visible</source>
        <translation>Au moins une section doit rester visible</translation>
    </message>
    <message>
        <source>Sidebar Visibility</source>
        <translation>Visibilité de la barre latérale</translation>
    </message>
    <message>
        <source>Archive Section</source>
        <translation>Section Archives</translation>
    </message>
    <message>
        <source>Show/hide the Archive folders section</source>
        <translation>Afficher/masquer la section des dossiers Archives</translation>
    </message>
</context>
<context>
    <name>ArchivFolderError</name>
    <message>
        <source>The new name is the same as the current name</source>
        <translation>Le nouveau nom est identique au nom actuel</translation>
    </message>
    <message>
        <source>A folder with this name already exists</source>
        <translation>Un dossier portant ce nom existe déjà</translation>
    </message>
    <message>
        <source>Invalid folder name provided</source>
        <translation>Nom de dossier non valide</translation>
    </message>
    <message>
        <source>The Inbox folder cannot be renamed or moved</source>
        <translation>Le dossier Réception ne peut être ni renommé ni déplacé</translation>
    </message>
    <message>
        <source>The Inbox folder cannot be deleted</source>
        <translation>Le dossier Réception ne peut pas être supprimé</translation>
    </message>
    <message>
        <source>A folder cannot be moved into itself or one of its subfolders</source>
        <translation>Un dossier ne peut pas être déplacé dans lui-même ni dans l’un de ses sous-dossiers</translation>
    </message>
    <message>
        <source>The folder is already in this location</source>
        <translation>Le dossier se trouve déjà à cet emplacement</translation>
    </message>
    <message>
        <source>No library is currently loaded</source>
        <translation>Aucune bibliothèque n’est chargée</translation>
    </message>
    <message>
        <source>Not a folder of the library&apos;s Archiv: %1</source>
        <translation>Ce n’est pas un dossier de l’Archiv de la bibliothèque&#xa0;: %1</translation>
    </message>
    <message>
        <source>The items in %1 could not be deleted; the folder was kept</source>
        <translation>Les éléments de %1 n’ont pas pu être supprimés&#xa0;; le dossier a été conservé</translation>
    </message>
</context>
<context>
    <name>ArchivFolderRenameSheet</name>
    <message>
        <source>Rename Folder</source>
        <translation>Renommer le dossier</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Renaming folder...</source>
        <translation>Renommage du dossier…</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Erreur&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>ArticleReaderView</name>
    <message>
        <source>Preparing Reader View…</source>
        <translation>Préparation du mode Lecture…</translation>
    </message>
    <message>
        <source>The saved content for this page could not be found.</source>
        <translation>Le contenu enregistré de cette page est introuvable.</translation>
    </message>
    <message>
        <source>There is no saved content to build the reader view from.</source>
        <translation>Aucun contenu enregistré à partir duquel créer le mode Lecture.</translation>
    </message>
    <message>
        <source>This page is an overview rather than an article, so Reader mode can&apos;t simplify it.</source>
        <translation>Cette page est une vue d’ensemble plutôt qu’un article&#xa0;: le mode Lecture ne peut pas la simplifier.</translation>
    </message>
</context>
<context>
    <name>BackForwardControls</name>
    <message>
        <source>Back</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Suivant</translation>
    </message>
</context>
<context>
    <name>BackupError</name>
    <message>
        <source>too many entries: %1</source>
        <translation>trop d’entrées&#xa0;: %1</translation>
    </message>
    <message>
        <source>not enough free space for %1</source>
        <translation>espace libre insuffisant pour %1</translation>
    </message>
    <message>
        <source>entry larger than it declares: %1</source>
        <translation>entrée plus grande que sa taille déclarée&#xa0;: %1</translation>
    </message>
    <message>
        <source>unsafe entry path: %1</source>
        <translation>chemin d’entrée non sûr&#xa0;: %1</translation>
    </message>
    <message>
        <source>no Archiv folder inside</source>
        <translation>aucun dossier Archiv à l’intérieur</translation>
    </message>
    <message>
        <source>This file is not a valid library backup: %1</source>
        <translation>Ce fichier n’est pas une sauvegarde de bibliothèque valide&#xa0;: %1</translation>
    </message>
    <message>
        <source>The library is not available.</source>
        <translation>La bibliothèque n’est pas disponible.</translation>
    </message>
    <message>
        <source>unpacks to far more than the archive&apos;s size at %1</source>
        <translation>se décompresse bien au-delà de la taille de l’archive à %1</translation>
    </message>
</context>
<context>
    <name>BackupExportControls</name>
    <message>
        <source>Export Library…</source>
        <translation>Exporter la bibliothèque…</translation>
    </message>
    <message>
        <source>Exports all archived pages and collections as a .zip file.</source>
        <translation>Exporte toutes les pages archivées et les collections dans un fichier .zip.</translation>
    </message>
    <message>
        <source>Export Library</source>
        <translation>Exporter la bibliothèque</translation>
    </message>
    <message>
        <source>ZIP archives (*.zip)</source>
        <translation>Archives ZIP (*.zip)</translation>
    </message>
    <message>
        <source>Backup saved to %1.</source>
        <translation>Sauvegarde enregistrée dans %1.</translation>
    </message>
    <message numerus="yes">
        <source>Archiving %1 of %n files…</source>
        <translation>
            <numerusform>Archivage du fichier %1 sur %n…</numerusform>
            <numerusform>Archivage du fichier %1 sur %n…</numerusform>
        </translation>
    </message>
    <message>
        <source>Could not save the backup to %1: %2. The earlier backup there is unchanged; the new one is kept at %3.</source>
        <translation>Impossible d’enregistrer la sauvegarde dans %1 : %2. La sauvegarde précédente y est intacte ; la nouvelle est conservée dans %3.</translation>
    </message>
    <message>
        <source>Could not save the backup to %1: %2. The new backup is kept at %3.</source>
        <translation>Impossible d’enregistrer la sauvegarde dans %1 : %2. La nouvelle sauvegarde est conservée dans %3.</translation>
    </message>
</context>
<context>
    <name>CaptureCoordinator</name>
    <message>
        <source>The library is not open.</source>
        <translation>La bibliothèque n’est pas ouverte.</translation>
    </message>
</context>
<context>
    <name>CaptureError</name>
    <message>
        <source>Capture timed out</source>
        <translation>Délai de capture dépassé</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>URL non valide</translation>
    </message>
    <message>
        <source>Queue is full - please wait until a capture finishes.</source>
        <translation>La file d’attente est pleine – patientez jusqu’à la fin d’une capture.</translation>
    </message>
    <message>
        <source>The page to replace no longer exists in the library.</source>
        <translation>La page à remplacer n’existe plus dans la bibliothèque.</translation>
    </message>
    <message>
        <source>URL already archived: %1</source>
        <translation>URL déjà archivée&#xa0;: %1</translation>
    </message>
    <message>
        <source>Network error: %1</source>
        <translation>Erreur réseau&#xa0;: %1</translation>
    </message>
    <message>
        <source>File system error: %1</source>
        <translation>Erreur du système de fichiers&#xa0;: %1</translation>
    </message>
    <message>
        <source>Indexing error: %1</source>
        <translation>Erreur d’indexation&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>CaptureErrorView</name>
    <message>
        <source>Capture Failed</source>
        <translation>Échec de la capture</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
</context>
<context>
    <name>CaptureNotices</name>
    <message>
        <source>This page is already in your library.</source>
        <translation>Cette page est déjà dans votre bibliothèque.</translation>
    </message>
    <message>
        <source>“%1” is already in your library.</source>
        <translation>«&#xa0;%1&#xa0;» est déjà dans votre bibliothèque.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Already in Your Library</source>
        <translation>Déjà dans votre bibliothèque</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>et %n autre</numerusform>
            <numerusform>et %n autres</numerusform>
        </translation>
    </message>
    <message>
        <source>The capture queue was full, so these pages were not saved:</source>
        <translation>La file d’attente des captures était pleine : ces pages n’ont pas été enregistrées :</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Capture Queue Full</source>
        <translation>File d’attente des captures pleine</translation>
    </message>
</context>
<context>
    <name>CaptureOutput</name>
    <message>
        <source>The Markdown conversion is not available</source>
        <translation>La conversion en Markdown n’est pas disponible</translation>
    </message>
    <message>
        <source>The library store is closed</source>
        <translation>Le magasin de données de la bibliothèque est fermé</translation>
    </message>
</context>
<context>
    <name>CaptureProgressView</name>
    <message>
        <source>Capturing...</source>
        <translation>Capture en cours…</translation>
    </message>
</context>
<context>
    <name>CaptureQueueRow</name>
    <message>
        <source>Completed</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Waiting…</source>
        <translation>En attente…</translation>
    </message>
    <message>
        <source>Already archived</source>
        <translation>Déjà archivé</translation>
    </message>
    <message>
        <source>Consent wall detected - &quot;Fix&quot; uses saved cookies, &quot;Open Browser&quot; lets you accept them.</source>
        <translation>Mur de consentement détecté – «&#xa0;Corriger&#xa0;» utilise les cookies enregistrés, «&#xa0;Ouvrir le navigateur&#xa0;» permet de les accepter.</translation>
    </message>
    <message>
        <source>Save Duplicate</source>
        <translation>Enregistrer le doublon</translation>
    </message>
    <message>
        <source>Fix</source>
        <translation>Corriger</translation>
    </message>
    <message>
        <source>Retry using saved cookies</source>
        <translation>Réessayer avec les cookies enregistrés</translation>
    </message>
    <message>
        <source>Open Browser</source>
        <translation>Ouvrir le navigateur</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Cancel capture</source>
        <translation>Annuler la capture</translation>
    </message>
    <message>
        <source>Remove from queue</source>
        <translation>Retirer de la file d’attente</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
</context>
<context>
    <name>CaptureRun</name>
    <message>
        <source>The library store was closed during the capture</source>
        <translation>Le magasin de données de la bibliothèque a été fermé pendant la capture</translation>
    </message>
    <message>
        <source>No capture engine is available</source>
        <translation>Aucun moteur de capture n’est disponible</translation>
    </message>
</context>
<context>
    <name>CaptureRunError</name>
    <message>
        <source>Capture cancelled</source>
        <translation>Capture annulée</translation>
    </message>
</context>
<context>
    <name>CaptureSettingsView</name>
    <message>
        <source>Image Storage</source>
        <translation>Stockage des images</translation>
    </message>
    <message>
        <source>Separate Files</source>
        <translation>Fichiers séparés</translation>
    </message>
    <message>
        <source>One HTML File</source>
        <translation>Un seul fichier HTML</translation>
    </message>
    <message>
        <source>Saves snapshot.html as a self-extracting archive, about half the size</source>
        <translation>Enregistre snapshot.html sous forme d’archive auto-extractible, environ deux fois plus petite</translation>
    </message>
    <message>
        <source>The saved page is stored as a self-extracting archive (gzip). It opens normally in the app and in browsers, but the file is not readable as plain HTML in a text editor. Turn this off or use File → Export as HTML for a plain file.</source>
        <translation>La page enregistrée est stockée sous forme d’archive auto-extractible (gzip). Elle s’ouvre normalement dans l’application et dans les navigateurs, mais le fichier n’est pas lisible en HTML brut dans un éditeur de texte. Désactivez cette option ou utilisez Fichier → Exporter en HTML pour obtenir un fichier simple.</translation>
    </message>
    <message>
        <source>Archive Format</source>
        <translation>Format d’archive</translation>
    </message>
    <message>
        <source>Save duplicates without asking</source>
        <translation>Enregistrer les doublons sans demander</translation>
    </message>
    <message>
        <source>Skip the warning when a page is already in your library</source>
        <translation>Pas d’avertissement quand une page est déjà dans votre bibliothèque</translation>
    </message>
    <message>
        <source>When you save a page that is already in your library, it is saved again as a duplicate right away instead of showing a warning.</source>
        <translation>Lorsque vous enregistrez une page déjà présente dans votre bibliothèque, elle est aussitôt enregistrée en double au lieu d’afficher un avertissement.</translation>
    </message>
    <message>
        <source>Collapse empty ad slots</source>
        <translation>Masquer les emplacements publicitaires vides</translation>
    </message>
    <message>
        <source>Blank ad boxes are hidden in the saved page</source>
        <translation>Les encarts publicitaires vides sont masqués dans la page enregistrée</translation>
    </message>
    <message>
        <source>Hides advertising containers that stay empty in the saved page (they otherwise appear as blank boxes).</source>
        <translation>Masque les conteneurs publicitaires qui restent vides dans la page enregistrée (ils apparaîtraient sinon comme des cadres vides).</translation>
    </message>
    <message>
        <source>Skip hidden page elements</source>
        <translation>Ignorer les éléments masqués de la page</translation>
    </message>
    <message>
        <source>Smaller archives: hidden variants and their images are left out</source>
        <translation>Archives plus petites&#xa0;: les variantes masquées et leurs images sont omises</translation>
    </message>
    <message>
        <source>Leaves out elements the page hides (display:none) together with their images, as the SingleFile browser extension does by default. Pages archived with scripts keep everything, because their scripts may reveal hidden content offline.</source>
        <translation>Omet les éléments que la page masque (display:none) ainsi que leurs images, comme le fait par défaut l’extension de navigateur SingleFile. Les pages archivées avec leurs scripts conservent tout, car ces scripts peuvent révéler du contenu masqué hors ligne.</translation>
    </message>
    <message>
        <source>URL from Clipboard (Ctrl+Shift+V)</source>
        <translation>URL du presse-papiers (Ctrl+Shift+V)</translation>
    </message>
    <message>
        <source>Show Quick Capture with URL pre-filled</source>
        <translation>Ouvrir la Capture rapide avec l’URL</translation>
    </message>
    <message>
        <source>Save immediately to Inbox</source>
        <translation>Enregistrer directement dans Réception</translation>
    </message>
    <message>
        <source>Choose what happens when you press Ctrl+Shift+V with a URL in the clipboard.</source>
        <translation>Choisissez ce qui se passe lorsque vous appuyez sur Ctrl+Shift+V avec une URL dans le presse-papiers.</translation>
    </message>
    <message>
        <source>Capture Behavior</source>
        <translation>Comportement de capture</translation>
    </message>
    <message>
        <source>Always use saved cookies</source>
        <translation>Toujours utiliser les cookies enregistrés</translation>
    </message>
    <message>
        <source>When capturing directly into inbox via Ctrl+Shift+V. Note: some sites like Reddit may produce archives up to 3× larger with cookies enabled.</source>
        <translation>Lors d’une capture directe dans Réception via Ctrl+Shift+V. Remarque&#xa0;: certains sites comme Reddit peuvent produire des archives jusqu’à 3× plus grandes avec les cookies.</translation>
    </message>
    <message>
        <source>JavaScript &amp; compatibility improvements for animations</source>
        <translation>JavaScript et meilleure compatibilité avec les animations</translation>
    </message>
    <message>
        <source>Keeps scripts and reveals scroll-animated content</source>
        <translation>Conserve les scripts et révèle le contenu animé au défilement</translation>
    </message>
    <message>
        <source>For Quick URL captures into the inbox: keeps the page&apos;s scripts in the archive and reveals scroll-animated content while capturing, so animation-heavy pages are saved completely. Archives get larger; features that need the original server won&apos;t work offline. Saved pages still display without scripts unless enabled per item.</source>
        <translation>Pour les captures par URL rapide dans Réception&#xa0;: conserve les scripts de la page dans l’archive et révèle le contenu animé au défilement pendant la capture, afin que les pages riches en animations soient enregistrées entièrement. Les archives sont plus volumineuses&#xa0;; les fonctions qui ont besoin du serveur d’origine ne marchent pas hors ligne. Les pages enregistrées s’affichent toujours sans scripts, sauf activation par élément.</translation>
    </message>
    <message>
        <source>Open all Reddit comments</source>
        <translation>Ouvrir tous les commentaires Reddit</translation>
    </message>
    <message>
        <source>Load all collapsed comment threads before saving</source>
        <translation>Charger toutes les discussions repliées avant l’enregistrement</translation>
    </message>
    <message>
        <source>For Reddit links saved directly to the Inbox: expands all collapsed comments and loads every &quot;more replies&quot; thread before saving, so the full discussion is archived. Also sets the default for the checkbox in the Quick Capture window. Capturing takes longer.</source>
        <translation>Pour les liens Reddit enregistrés directement dans Réception&#xa0;: déplie tous les commentaires repliés et charge chaque fil «&#xa0;more replies&#xa0;» avant l’enregistrement, afin d’archiver toute la discussion. Définit aussi la valeur par défaut de la case dans la fenêtre Capture rapide. La capture prend plus de temps.</translation>
    </message>
    <message>
        <source>Remove images</source>
        <translation>Supprimer les images</translation>
    </message>
    <message>
        <source>Removes all images from pages captured directly into the Inbox. Use the size limit to keep small images such as icons.</source>
        <translation>Supprime toutes les images des pages capturées directement dans Réception. Utilisez la limite de taille pour conserver les petites images comme les icônes.</translation>
    </message>
    <message>
        <source>Save as Markdown only</source>
        <translation>Enregistrer en Markdown uniquement</translation>
    </message>
    <message>
        <source>Stores only a Markdown version of the article text and its images; the saved HTML page is not kept. Saved pages can be converted later from their context menu. Combinable with &quot;Remove images&quot;.</source>
        <translation>Stocke uniquement une version Markdown du texte de l’article et de ses images&#xa0;; la page HTML enregistrée n’est pas conservée. Les pages enregistrées peuvent être converties plus tard depuis leur menu contextuel. Combinable avec «&#xa0;Supprimer les images&#xa0;».</translation>
    </message>
    <message>
        <source>Quick URL Captures</source>
        <translation>Captures par URL rapide</translation>
    </message>
    <message>
        <source>Applies to pages captured straight to the Inbox via Ctrl+Shift+V. The Quick Capture window offers the same options per page.</source>
        <translation>S’applique aux pages capturées directement dans Réception via Ctrl+Shift+V. La fenêtre Capture rapide propose les mêmes options page par page.</translation>
    </message>
    <message>
        <source>Open Browser</source>
        <translation>Ouvrir le navigateur</translation>
    </message>
    <message>
        <source>Sign in to websites and store their cookies</source>
        <translation>Se connecter aux sites web et enregistrer leurs cookies</translation>
    </message>
    <message>
        <source>Cookie Manager</source>
        <translation>Gestionnaire de cookies</translation>
    </message>
    <message>
        <source>Review and delete saved cookies</source>
        <translation>Consulter et supprimer les cookies enregistrés</translation>
    </message>
    <message>
        <source>Website Login</source>
        <translation>Connexion aux sites web</translation>
    </message>
    <message>
        <source>Log into websites so their cookies are available for captures with &quot;Use saved cookies&quot; enabled.</source>
        <translation>Connectez-vous aux sites web pour que leurs cookies soient disponibles lors des captures avec «&#xa0;Utiliser les cookies enregistrés&#xa0;» activé.</translation>
    </message>
    <message>
        <source>Allow crawling external domains</source>
        <translation>Autoriser l’exploration de domaines externes</translation>
    </message>
    <message>
        <source>Unlocks a per-crawl option to follow external links</source>
        <translation>Débloque une option par exploration pour suivre les liens externes</translation>
    </message>
    <message>
        <source>By default the crawler stays on the start page&apos;s domain. Unlock this to make an &quot;allow external domains&quot; option available per crawl. Use with care - following external links can make crawls very large.</source>
        <translation>Par défaut, le robot d’exploration reste sur le domaine de la page de départ. Débloquez ceci pour proposer l’option «&#xa0;Domaines externes&#xa0;» à chaque exploration. À utiliser avec prudence – suivre les liens externes peut rendre les explorations très volumineuses.</translation>
    </message>
    <message>
        <source>Hide crawl folders in sidebar</source>
        <translation>Masquer les dossiers d’exploration dans la barre latérale</translation>
    </message>
    <message>
        <source>The crawl still appears as a single row in the item list</source>
        <translation>L’exploration apparaît toujours sur une seule ligne dans la liste des éléments</translation>
    </message>
    <message>
        <source>Each crawl stores its pages in its own subfolder. Hide these folders to keep the sidebar tidy - the crawl still appears as a single row in the item list.</source>
        <translation>Chaque exploration stocke ses pages dans son propre sous-dossier. Masquez ces dossiers pour garder la barre latérale ordonnée – l’exploration apparaît toujours sur une seule ligne dans la liste des éléments.</translation>
    </message>
    <message>
        <source>Respect robots.txt</source>
        <translation>Respecter robots.txt</translation>
    </message>
    <message>
        <source>Skips pages that a site&apos;s robots.txt asks crawlers not to fetch.</source>
        <translation>Ignore les pages que le fichier robots.txt d’un site demande aux robots de ne pas récupérer.</translation>
    </message>
    <message>
        <source>Applies to the static download engine. The browser engine always captures one page at a time.</source>
        <translation>S’applique au moteur de téléchargement statique. Le moteur navigateur capture toujours une page à la fois.</translation>
    </message>
    <message>
        <source>Prefills for new crawls; both can be changed in the Crawler window.</source>
        <translation>Valeurs préremplies pour les nouvelles explorations&#xa0;; les deux sont modifiables dans la fenêtre Robot d’exploration.</translation>
    </message>
    <message>
        <source>Delay between requests</source>
        <translation>Délai entre les requêtes</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Parallel downloads</source>
        <translation>Téléchargements parallèles</translation>
    </message>
    <message>
        <source>Default link depth</source>
        <translation>Profondeur de liens par défaut</translation>
    </message>
    <message>
        <source>Default page limit</source>
        <translation>Limite de pages par défaut</translation>
    </message>
    <message>
        <source>Crawler</source>
        <translation>Robot d’exploration</translation>
    </message>
    <message>
        <source>Delay and parallel downloads apply to the static download engine - the browser engine always captures one page at a time. Link depth and page limit are prefills for new crawls and can be changed in the Crawler window.</source>
        <translation>Le délai et les téléchargements parallèles s’appliquent au moteur de téléchargement statique – le moteur navigateur capture toujours une page à la fois. La profondeur de liens et la limite de pages sont des valeurs préremplies pour les nouvelles explorations, modifiables dans la fenêtre Robot d’exploration.</translation>
    </message>
    <message>
        <source>Images are kept as separate files in their original format</source>
        <translation>Les images sont conservées dans des fichiers séparés, au format d’origine</translation>
    </message>
    <message>
        <source>Images are embedded as Base64 in a single HTML file</source>
        <translation>Les images sont intégrées en Base64 dans un seul fichier HTML</translation>
    </message>
    <message>
        <source>Images are saved in a separate folder in their original format (JPEG, PNG, WebP, …). Smaller HTML file, original image quality.</source>
        <translation>Les images sont enregistrées dans un dossier séparé, au format d’origine (JPEG, PNG, WebP, …). Fichier HTML plus petit, qualité d’image d’origine.</translation>
    </message>
    <message>
        <source>Images are embedded as Base64 directly in the HTML. Single self-contained file, but larger and no original image files.</source>
        <translation>Les images sont intégrées en Base64 directement dans le HTML. Un seul fichier autonome, mais plus volumineux et sans les fichiers image d’origine.</translation>
    </message>
    <message>
        <source>URLs will be saved immediately to the Inbox collection</source>
        <translation>Les URL seront enregistrées directement dans Réception</translation>
    </message>
    <message>
        <source>Compress Saved Pages</source>
        <translation>Compresser les pages enregistrées</translation>
    </message>
</context>
<context>
    <name>CaptureStatus</name>
    <message>
        <source>Starting...</source>
        <translation>Démarrage…</translation>
    </message>
    <message>
        <source>Checking for duplicates</source>
        <translation>Recherche de doublons</translation>
    </message>
    <message>
        <source>Capturing content</source>
        <translation>Capture du contenu</translation>
    </message>
    <message>
        <source>Loading page...</source>
        <translation>Chargement de la page…</translation>
    </message>
    <message>
        <source>Processing page...</source>
        <translation>Traitement de la page…</translation>
    </message>
    <message>
        <source>Post-processing...</source>
        <translation>Post-traitement…</translation>
    </message>
    <message>
        <source>Compressing...</source>
        <translation>Compression…</translation>
    </message>
    <message>
        <source>Saving files</source>
        <translation>Enregistrement des fichiers</translation>
    </message>
    <message>
        <source>Organizing</source>
        <translation>Classement</translation>
    </message>
    <message>
        <source>Indexing</source>
        <translation>Indexation</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Échec</translation>
    </message>
</context>
<context>
    <name>CaptureSuccessView</name>
    <message>
        <source>Captured Successfully!</source>
        <translation>Capture réussie&#xa0;!</translation>
    </message>
</context>
<context>
    <name>CloudLibraryFolderPrompts</name>
    <message>
        <source>This folder is synced by %1. Your archives will leave this computer, and the database inside a synced folder can get corrupted or evicted.</source>
        <translation>Ce dossier est synchronisé par %1. Vos archives quitteront cet ordinateur, et la base de données d’un dossier synchronisé peut être corrompue ou évincée.</translation>
    </message>
    <message>
        <source>Folder Not Usable</source>
        <translation>Dossier inutilisable</translation>
    </message>
    <message>
        <source>This folder is Pellorin&apos;s own sync folder and cannot be used as the library.</source>
        <translation>Ce dossier est le dossier de synchronisation de Pellorin et ne peut pas servir de bibliothèque.</translation>
    </message>
    <message>
        <source>Use a cloud-synced folder?</source>
        <translation>Utiliser un dossier synchronisé avec le cloud&#xa0;?</translation>
    </message>
    <message>
        <source>Use This Folder</source>
        <translation>Utiliser ce dossier</translation>
    </message>
    <message>
        <source>Choose Another Folder…</source>
        <translation>Choisir un autre dossier…</translation>
    </message>
</context>
<context>
    <name>CloudSyncedLibraryRow</name>
    <message>
        <source>Synced by %1</source>
        <translation>Synchronisé par %1</translation>
    </message>
    <message>
        <source>Archives leave this computer; the database may get corrupted.</source>
        <translation>Les archives quittent cet ordinateur&#xa0;; la base de données peut être corrompue.</translation>
    </message>
</context>
<context>
    <name>CollectionDestinationField</name>
    <message>
        <source>No matching collections</source>
        <translation>Aucune collection correspondante</translation>
    </message>
    <message>
        <source>Search collections...</source>
        <translation>Rechercher des collections…</translation>
    </message>
    <message>
        <source>No Collection</source>
        <translation>Aucune collection</translation>
    </message>
</context>
<context>
    <name>CollectionDestinationModel</name>
    <message>
        <source>No Collection</source>
        <translation>Aucune collection</translation>
    </message>
</context>
<context>
    <name>CollectionEditView</name>
    <message>
        <source>Edit Collection</source>
        <translation>Modifier la collection</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Collection Name</source>
        <translation>Nom de la collection</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Icône</translation>
    </message>
    <message>
        <source>Renaming collection...</source>
        <translation>Renommage de la collection…</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Erreur&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>CollectionError</name>
    <message numerus="yes">
        <source>Collection contains %Ln items and cannot be deleted</source>
        <translation>
            <numerusform>La collection contient %Ln élément et ne peut pas être supprimée</numerusform>
            <numerusform>La collection contient %Ln éléments et ne peut pas être supprimée</numerusform>
        </translation>
    </message>
    <message>
        <source>No library is currently loaded</source>
        <translation>Aucune bibliothèque n’est chargée</translation>
    </message>
    <message>
        <source>Collection not found</source>
        <translation>Collection introuvable</translation>
    </message>
    <message>
        <source>A collection with that name already exists</source>
        <translation>Une collection portant ce nom existe déjà</translation>
    </message>
    <message>
        <source>Collection has subfolders and cannot be deleted</source>
        <translation>La collection contient des sous-dossiers et ne peut pas être supprimée</translation>
    </message>
    <message>
        <source>Invalid collection name (empty, too long, or contains forbidden characters)</source>
        <translation>Nom de collection non valide (vide, trop long ou contenant des caractères interdits)</translation>
    </message>
    <message>
        <source>Invalid collection path</source>
        <translation>Chemin de collection non valide</translation>
    </message>
    <message>
        <source>Item is already in this collection</source>
        <translation>L’élément se trouve déjà dans cette collection</translation>
    </message>
    <message>
        <source>Item is not in this collection</source>
        <translation>L’élément ne se trouve pas dans cette collection</translation>
    </message>
</context>
<context>
    <name>CollectionRow</name>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>%n élément</numerusform>
            <numerusform>%n éléments</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CollectionSelectionView</name>
    <message>
        <source>Select Collections</source>
        <translation>Sélectionner des collections</translation>
    </message>
    <message>
        <source>Search collections...</source>
        <translation>Rechercher des collections…</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Collections</source>
        <translation>Collections</translation>
    </message>
    <message>
        <source>Smart Collections</source>
        <translation>Collections intelligentes</translation>
    </message>
    <message>
        <source>No Collections Found</source>
        <translation>Aucune collection trouvée</translation>
    </message>
    <message>
        <source>Try adjusting your search terms or create new collections.</source>
        <translation>Modifiez vos termes de recherche ou créez de nouvelles collections.</translation>
    </message>
</context>
<context>
    <name>CompactQuickCaptureWindow</name>
    <message>
        <source>Compact Quick Capture</source>
        <translation>Capture rapide compacte</translation>
    </message>
</context>
<context>
    <name>ConfirmDuplicateCapture</name>
    <message>
        <source>Duplicate URL</source>
        <translation>URL en double</translation>
    </message>
    <message>
        <source>This URL has already been saved as &quot;%1&quot;. Do you want to save it again as a duplicate?</source>
        <translation>Cette URL a déjà été enregistrée sous le nom «&#xa0;%1&#xa0;». Voulez-vous l’enregistrer à nouveau en double&#xa0;?</translation>
    </message>
    <message>
        <source>This URL has already been saved. Do you want to save it again as a duplicate?</source>
        <translation>Cette URL a déjà été enregistrée. Voulez-vous l’enregistrer à nouveau en double&#xa0;?</translation>
    </message>
    <message>
        <source>Save Duplicate</source>
        <translation>Enregistrer le doublon</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Don&apos;t ask me again</source>
        <translation>Ne plus me demander</translation>
    </message>
</context>
<context>
    <name>ContentView</name>
    <message>
        <source>Toggle sidebar visibility</source>
        <translation>Afficher/masquer la barre latérale</translation>
    </message>
    <message>
        <source>Toggle item list visibility</source>
        <translation>Afficher/masquer la liste des éléments</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Graphe</translation>
    </message>
    <message>
        <source>Show link graph of this crawl</source>
        <translation>Afficher le graphe des liens de cette exploration</translation>
    </message>
    <message>
        <source>Quick URL</source>
        <translation>URL rapide</translation>
    </message>
    <message>
        <source>Quick Capture URL (Direct to Inbox)</source>
        <translation>Capture rapide d’URL (directement dans Réception)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Delete selected item (%1)</source>
        <translation>Supprimer l’élément sélectionné (%1)</translation>
    </message>
    <message>
        <source>Pellorin could not open the library&apos;s database and is working with a temporary one. Changes made now will not be saved when Pellorin quits.</source>
        <translation>Pellorin n’a pas pu ouvrir la base de données de la bibliothèque et utilise une base temporaire. Les modifications effectuées maintenant seront perdues à la fermeture de Pellorin.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &quot;%1&quot;? This action can be undone with %2.</source>
        <translation>Voulez-vous vraiment supprimer «&#xa0;%1&#xa0;»&#xa0;? Cette action peut être annulée avec %2.</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>Supprimer l’élément</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>The folder is not inside the library&apos;s Archiv folder.</source>
        <translation>Le dossier ne se trouve pas dans le dossier Archiv de la bibliothèque.</translation>
    </message>
    <message>
        <source>Action Failed</source>
        <translation>Échec de l’action</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Search %1</source>
        <translation>Rechercher dans %1</translation>
    </message>
    <message>
        <source>&amp;Sidebar</source>
        <translation>&amp;Barre latérale</translation>
    </message>
    <message>
        <source>&amp;List</source>
        <translation>&amp;Liste</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Renommer</translation>
    </message>
    <message>
        <source>Edit &amp;Tags</source>
        <translation>Modifier les é&amp;tiquettes</translation>
    </message>
    <message>
        <source>Remove &amp;Images</source>
        <translation>Supprimer les &amp;images</translation>
    </message>
    <message>
        <source>&amp;Save Markdown Version</source>
        <translation>Enregistrer une version &amp;Markdown</translation>
    </message>
    <message>
        <source>Con&amp;vert to Markdown Only</source>
        <translation>&amp;Convertir en Markdown uniquement</translation>
    </message>
    <message>
        <source>E&amp;xport</source>
        <translation>E&amp;xporter</translation>
    </message>
    <message>
        <source>Export Whole &amp;Crawl</source>
        <translation>Exporter toute l’&amp;exploration</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>&amp;Show All Pages</source>
        <translation>Afficher &amp;toutes les pages</translation>
    </message>
    <message>
        <source>&amp;Rename Folder</source>
        <translation>&amp;Renommer le dossier</translation>
    </message>
    <message>
        <source>&amp;Move To</source>
        <translation>&amp;Déplacer vers</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to delete %n items? This action can be undone with %2.</source>
        <translation>
            <numerusform>Voulez-vous vraiment supprimer %n élément&#xa0;? Cette action peut être annulée avec %2.</numerusform>
            <numerusform>Voulez-vous vraiment supprimer %n éléments&#xa0;? Cette action peut être annulée avec %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to delete this item? This action can be undone with %1.</source>
        <translation>Voulez-vous vraiment supprimer cet élément&#xa0;? Cette action peut être annulée avec %1.</translation>
    </message>
    <message>
        <source>Search Options</source>
        <translation>Options de recherche</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>This page is already in your library.</source>
        <translation>Cette page est déjà dans votre bibliothèque.</translation>
    </message>
    <message>
        <source>“%1” is already in your library.</source>
        <translation>«&#xa0;%1&#xa0;» est déjà dans votre bibliothèque.</translation>
    </message>
</context>
<context>
    <name>CookieManagerView</name>
    <message>
        <source>Cookie Manager</source>
        <translation>Gestionnaire de cookies</translation>
    </message>
    <message>
        <source>Search by domain or cookie name…</source>
        <translation>Rechercher par domaine ou nom de cookie…</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Loading cookies…</source>
        <translation>Chargement des cookies…</translation>
    </message>
    <message>
        <source>Delete All Cookies</source>
        <translation>Supprimer tous les cookies</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>This will remove all cookies from the in-app browser. You will be logged out of all websites.</source>
        <translation>Tous les cookies du navigateur intégré seront supprimés. Vous serez déconnecté de tous les sites web.</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Tout supprimer</translation>
    </message>
    <message>
        <source>No cookies matching &quot;%1&quot;</source>
        <translation>Aucun cookie correspondant à «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>No cookies stored</source>
        <translation>Aucun cookie enregistré</translation>
    </message>
    <message>
        <source>Delete all cookies for %1</source>
        <translation>Supprimer tous les cookies de %1</translation>
    </message>
    <message>
        <source>&amp;Delete All for %1</source>
        <translation>&amp;Tout supprimer pour %1</translation>
    </message>
    <message numerus="yes">
        <source>Delete all %n cookies?</source>
        <translation>
            <numerusform>Supprimer %n cookie&#xa0;?</numerusform>
            <numerusform>Supprimer les %n cookies&#xa0;?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cookies</source>
        <translation>
            <numerusform>%n cookie</numerusform>
            <numerusform>%n cookies</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CookieRowView</name>
    <message>
        <source>Secure</source>
        <translation>Sécurisé</translation>
    </message>
    <message>
        <source>HTTP</source>
        <translation>HTTP</translation>
    </message>
    <message>
        <source>Delete this cookie</source>
        <translation>Supprimer ce cookie</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Fin de session</translation>
    </message>
    <message>
        <source>&amp;Delete Cookie</source>
        <translation>&amp;Supprimer le cookie</translation>
    </message>
</context>
<context>
    <name>CrawlCapture</name>
    <message>
        <source>The library&apos;s store is closed.</source>
        <translation>Le magasin de données de la bibliothèque est fermé.</translation>
    </message>
    <message>
        <source>The capture ended without a result.</source>
        <translation>La capture s’est terminée sans résultat.</translation>
    </message>
    <message numerus="yes">
        <source>The page did not finish loading within %n seconds, so it was not saved.</source>
        <translation>
            <numerusform>La page n’a pas fini de se charger en %n seconde, elle n’a donc pas été enregistrée.</numerusform>
            <numerusform>La page n’a pas fini de se charger en %n secondes, elle n’a donc pas été enregistrée.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CrawlError</name>
    <message>
        <source>Server responded with status %1.</source>
        <translation>Le serveur a répondu avec le statut %1.</translation>
    </message>
    <message>
        <source>Not an HTML page (%1).</source>
        <translation>Ce n’est pas une page HTML (%1).</translation>
    </message>
    <message>
        <source>The start URL is not valid.</source>
        <translation>L’URL de départ n’est pas valide.</translation>
    </message>
    <message>
        <source>No library folder is available.</source>
        <translation>Aucun dossier de bibliothèque n’est disponible.</translation>
    </message>
    <message>
        <source>A crawl is already running.</source>
        <translation>Une exploration est déjà en cours.</translation>
    </message>
    <message>
        <source>The crawl&apos;s manifest (crawl.json) could not be read.</source>
        <translation>Le manifeste de l’exploration (crawl.json) n’a pas pu être lu.</translation>
    </message>
    <message>
        <source>This page is already saved in this crawl.</source>
        <translation>Cette page est déjà enregistrée dans cette exploration.</translation>
    </message>
    <message>
        <source>The page content could not be decoded.</source>
        <translation>Le contenu de la page n’a pas pu être décodé.</translation>
    </message>
    <message>
        <source>The request timed out.</source>
        <translation>Le délai de la requête a expiré.</translation>
    </message>
    <message>
        <source>The network connection was lost.</source>
        <translation>La connexion réseau a été perdue.</translation>
    </message>
    <message>
        <source>The server&apos;s response could not be read.</source>
        <translation>La réponse du serveur n’a pas pu être lue.</translation>
    </message>
    <message>
        <source>The response is larger than %1 bytes.</source>
        <translation>La réponse dépasse %1 octets.</translation>
    </message>
    <message>
        <source>The request failed.</source>
        <translation>La requête a échoué.</translation>
    </message>
    <message>
        <source>The page could not be written to the library.</source>
        <translation>La page n’a pas pu être écrite dans la bibliothèque.</translation>
    </message>
    <message>
        <source>The library was replaced from a backup while the crawl ran; the page was not saved.</source>
        <translation>La bibliothèque a été remplacée par une sauvegarde pendant l’exploration ; la page n’a pas été enregistrée.</translation>
    </message>
</context>
<context>
    <name>CrawlExportCoordinator</name>
    <message>
        <source>Another export is already in progress. Please wait.</source>
        <translation>Une autre exportation est déjà en cours. Veuillez patienter.</translation>
    </message>
    <message>
        <source>Export Combined PDF</source>
        <translation>Exporter un PDF combiné</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>Documents PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Export Combined WARC</source>
        <translation>Exporter un WARC combiné</translation>
    </message>
    <message>
        <source>WARC files (*.warc)</source>
        <translation>Fichiers WARC (*.warc)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>CrawlExportProgressPanel</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Cancelling after the current page…</source>
        <translation>Annulation après la page en cours…</translation>
    </message>
    <message>
        <source>Exporting Combined PDF…</source>
        <translation>Exportation du PDF combiné…</translation>
    </message>
    <message>
        <source>Exporting Combined WARC…</source>
        <translation>Exportation du WARC combiné…</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
    <message>
        <source>About %1 remaining</source>
        <translation>Environ %1 restantes</translation>
    </message>
    <message>
        <source>Cancelled - %1 of %2 pages exported</source>
        <translation>Annulé – %1 pages exportées sur %2</translation>
    </message>
    <message>
        <source>Done - %1 of %2 pages exported</source>
        <translation>Terminé – %1 pages exportées sur %2</translation>
    </message>
    <message numerus="yes">
        <source>%n pages could not be exported:</source>
        <translation>
            <numerusform>%n page n’a pas pu être exportée&#xa0;:</numerusform>
            <numerusform>%n pages n’ont pas pu être exportées&#xa0;:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CrawlExportService</name>
    <message>
        <source>None of the crawl&apos;s pages could be exported.</source>
        <translation>Aucune page de l’exploration n’a pu être exportée.</translation>
    </message>
    <message>
        <source>Failed to write the combined PDF file.</source>
        <translation>Impossible d’écrire le fichier PDF combiné.</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Enregistré dans %1</translation>
    </message>
    <message>
        <source>Crawl Export Successful</source>
        <translation>Exportation de l’exploration réussie</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>No saved content found for &quot;%1&quot;.</source>
        <translation>Aucun contenu enregistré pour «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>The page &quot;%1&quot; has an invalid URL.</source>
        <translation>La page «&#xa0;%1&#xa0;» a une URL non valide.</translation>
    </message>
    <message>
        <source>Failed to render &quot;%1&quot; as PDF.</source>
        <translation>Impossible de générer «&#xa0;%1&#xa0;» en PDF.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln hours</source>
        <translation>
            <numerusform>%Ln heure</numerusform>
            <numerusform>%Ln heures</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln minutes</source>
        <translation>
            <numerusform>%Ln minute</numerusform>
            <numerusform>%Ln minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This crawl has %Ln pages. Rendering a combined PDF could take about %1. The estimate will be refined live once the export starts.</source>
        <translation>
            <numerusform>Cette exploration compte %Ln page. Le rendu d’un PDF combiné pourrait prendre environ %1. L’estimation sera affinée en direct dès le début de l’exportation.</numerusform>
            <numerusform>Cette exploration compte %Ln pages. Le rendu d’un PDF combiné pourrait prendre environ %1. L’estimation sera affinée en direct dès le début de l’exportation.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CrawlFolderLock</name>
    <message>
        <source>The crawl in &quot;%1&quot; is in use by a running crawl.</source>
        <translation>L’exploration dans &quot;%1&quot; est utilisée par une exploration en cours.</translation>
    </message>
</context>
<context>
    <name>CrawlFolderRenameSheet</name>
    <message>
        <source>Rename Folder</source>
        <translation>Renommer le dossier</translation>
    </message>
    <message>
        <source>Folder Name</source>
        <translation>Nom du dossier</translation>
    </message>
    <message>
        <source>Action Failed</source>
        <translation>Échec de l’action</translation>
    </message>
</context>
<context>
    <name>CrawlGraphCanvas</name>
    <message>
        <source>Zoom In</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Fit Graph</source>
        <translation>Ajuster le graphe</translation>
    </message>
    <message>
        <source>Toggle Labels</source>
        <translation>Afficher/masquer les libellés</translation>
    </message>
    <message>
        <source>Graph Settings</source>
        <translation>Paramètres du graphe</translation>
    </message>
</context>
<context>
    <name>CrawlGraphSettingsPanel</name>
    <message>
        <source>Node Size</source>
        <translation>Taille des nœuds</translation>
    </message>
    <message>
        <source>Node Color</source>
        <translation>Couleur des nœuds</translation>
    </message>
    <message>
        <source>Link Thickness</source>
        <translation>Épaisseur des liens</translation>
    </message>
    <message>
        <source>Link Distance</source>
        <translation>Distance des liens</translation>
    </message>
    <message>
        <source>Repel Force</source>
        <translation>Force de répulsion</translation>
    </message>
    <message>
        <source>Full Titles</source>
        <translation>Titres complets</translation>
    </message>
    <message>
        <source>Show Link Direction</source>
        <translation>Afficher le sens des liens</translation>
    </message>
    <message>
        <source>Arrow Size</source>
        <translation>Taille des flèches</translation>
    </message>
    <message>
        <source>Arrows Only on Hover</source>
        <translation>Flèches au survol uniquement</translation>
    </message>
    <message>
        <source>Hide Navigation Links</source>
        <translation>Masquer les liens de navigation</translation>
    </message>
</context>
<context>
    <name>CrawlGraphView</name>
    <message>
        <source>Graph Unavailable</source>
        <translation>Graphe indisponible</translation>
    </message>
    <message>
        <source>The crawl manifest could not be read.</source>
        <translation>Le manifeste de l’exploration n’a pas pu être lu.</translation>
    </message>
    <message>
        <source>No Pages Found</source>
        <translation>Aucune page trouvée</translation>
    </message>
    <message>
        <source>This crawl folder has no pages to show.</source>
        <translation>Ce dossier d’exploration ne contient aucune page à afficher.</translation>
    </message>
    <message>
        <source>Crawl running — links may be incomplete</source>
        <translation>Exploration en cours — les liens peuvent être incomplets</translation>
    </message>
    <message>
        <source>Close Graph</source>
        <translation>Fermer le graphe</translation>
    </message>
    <message>
        <source>Analyzing pages… %1/%2</source>
        <translation>Analyse des pages… %1/%2</translation>
    </message>
    <message>
        <source>Analyzing pages…</source>
        <translation>Analyse des pages…</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln pages</source>
        <translation>
            <numerusform>%Ln page</numerusform>
            <numerusform>%Ln pages</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln links</source>
        <translation>
            <numerusform>%Ln lien</numerusform>
            <numerusform>%Ln liens</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CrawlItemWriter</name>
    <message>
        <source>The crawl folder &quot;%1&quot; is not allowed: %2</source>
        <translation>Le dossier d’exploration «&#xa0;%1&#xa0;» n’est pas autorisé&#xa0;: %2</translation>
    </message>
    <message>
        <source>No free name for the crawl folder &quot;%1&quot;</source>
        <translation>Aucun nom libre pour le dossier d’exploration «&#xa0;%1&#xa0;»</translation>
    </message>
</context>
<context>
    <name>CrawlProgressView</name>
    <message>
        <source>Crawler</source>
        <translation>Robot d’exploration</translation>
    </message>
    <message>
        <source>Scanning for links…</source>
        <translation>Recherche des liens…</translation>
    </message>
    <message>
        <source>Review pages</source>
        <translation>Vérifier les pages</translation>
    </message>
    <message>
        <source>Downloading pages…</source>
        <translation>Téléchargement des pages…</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source>Linking pages for offline use…</source>
        <translation>Liaison des pages pour une utilisation hors ligne…</translation>
    </message>
    <message>
        <source>Reloading pages with the browser engine…</source>
        <translation>Rechargement des pages avec le moteur navigateur…</translation>
    </message>
    <message>
        <source>Crawl finished</source>
        <translation>Exploration terminée</translation>
    </message>
    <message>
        <source>Crawl cancelled</source>
        <translation>Exploration annulée</translation>
    </message>
    <message>
        <source>Crawl failed</source>
        <translation>Échec de l’exploration</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Suspendre</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>New Crawl</source>
        <translation>Nouvelle exploration</translation>
    </message>
    <message>
        <source>Found</source>
        <translation>Trouvées</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Enregistrées</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Échecs</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Ignorées</translation>
    </message>
    <message>
        <source>Reload with Browser Engine</source>
        <translation>Recharger avec le moteur navigateur</translation>
    </message>
    <message>
        <source>Reloading replaces their static snapshots with browser captures for better compatibility.</source>
        <translation>Le rechargement remplace leurs instantanés statiques par des captures du navigateur, pour une meilleure compatibilité.</translation>
    </message>
    <message>
        <source>Show pages</source>
        <translation>Afficher les pages</translation>
    </message>
    <message>
        <source>Retry Failed</source>
        <translation>Réessayer les échecs</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Stop &amp;&amp; Review</source>
        <translation>Arrêter et vérifier</translation>
    </message>
    <message numerus="yes">
        <source>%n failed pages</source>
        <translation>
            <numerusform>%n page en échec</numerusform>
            <numerusform>%n pages en échec</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pages use JavaScript-driven layouts</source>
        <translation>
            <numerusform>%n page utilise une mise en page pilotée par JavaScript</numerusform>
            <numerusform>%n pages utilisent une mise en page pilotée par JavaScript</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pages saved as far as they had loaded</source>
        <translation>
            <numerusform>%n page enregistrée telle qu’elle était chargée</numerusform>
            <numerusform>%n pages enregistrées telles qu’elles étaient chargées</numerusform>
        </translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message numerus="yes">
        <source>%n pages still link to the web</source>
        <translation>
            <numerusform>%n page renvoie encore vers le Web</numerusform>
            <numerusform>%n pages renvoient encore vers le Web</numerusform>
        </translation>
    </message>
    <message>
        <source>The library cannot be written to: %1. Pages saved so far are kept.</source>
        <translation>Impossible d’écrire dans la bibliothèque : %1. Les pages enregistrées jusqu’ici sont conservées.</translation>
    </message>
</context>
<context>
    <name>CrawlReviewView</name>
    <message>
        <source>Filter pages</source>
        <translation>Filtrer les pages</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Tout désélectionner</translation>
    </message>
    <message>
        <source>No pages match</source>
        <translation>Aucune page correspondante</translation>
    </message>
    <message>
        <source>Download All (%1)</source>
        <translation>Tout télécharger (%1)</translation>
    </message>
    <message numerus="yes">
        <source>%n pages found</source>
        <translation>
            <numerusform>%n page trouvée</numerusform>
            <numerusform>%n pages trouvées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pages could not be scanned - they are listed, but their links were not followed.</source>
        <translation>
            <numerusform>%n page n’a pas pu être analysée – elle est listée, mais ses liens n’ont pas été suivis.</numerusform>
            <numerusform>%n pages n’ont pas pu être analysées – elles sont listées, mais leurs liens n’ont pas été suivis.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n selected</source>
        <translation>
            <numerusform>%1 sur %n sélectionnée</numerusform>
            <numerusform>%1 sur %n sélectionnées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n matches</source>
        <translation>
            <numerusform>%n résultat</numerusform>
            <numerusform>%n résultats</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>Download Selected (%1)</source>
        <translation>Télécharger la sélection (%1)</translation>
    </message>
</context>
<context>
    <name>CrawlSession</name>
    <message>
        <source>Too many redirects.</source>
        <translation>Trop de redirections.</translation>
    </message>
    <message>
        <source>The crawl&apos;s session has ended.</source>
        <translation>La session d’exploration est terminée.</translation>
    </message>
</context>
<context>
    <name>CrawlSessionController</name>
    <message>
        <source>No pages found - check the URL and the scope settings.</source>
        <translation>Aucune page trouvée – vérifiez l’URL et les paramètres de portée.</translation>
    </message>
    <message numerus="yes">
        <source>Saved as far as it had loaded when its time ran out after %n seconds.</source>
        <translation>
            <numerusform>Le temps était écoulé après %n seconde ; la page a été enregistrée telle qu’elle était chargée.</numerusform>
            <numerusform>Le temps était écoulé après %n secondes ; la page a été enregistrée telle qu’elle était chargée.</numerusform>
        </translation>
    </message>
    <message>
        <source>It did not answer in time during the scan; retry it to ask again.</source>
        <translation>Elle n&apos;a pas répondu à temps pendant l&apos;analyse ; réessayez pour la redemander.</translation>
    </message>
    <message>
        <source>Another crawl is running; resume this one when it is done.</source>
        <translation>Une autre exploration est en cours ; reprenez celle-ci quand elle sera terminée.</translation>
    </message>
    <message>
        <source>The crawl in &quot;%1&quot; keeps no record of the pages chosen for it.</source>
        <translation>L’exploration dans « %1 » ne garde aucune trace des pages choisies pour elle.</translation>
    </message>
    <message numerus="yes">
        <source>%n pages still link to the web</source>
        <translation>
            <numerusform>%n page renvoie encore vers le Web</numerusform>
            <numerusform>%n pages renvoient encore vers le Web</numerusform>
        </translation>
    </message>
    <message>
        <source>The crawl could not be marked as finished: %1</source>
        <translation>Impossible de marquer l’exploration comme terminée : %1</translation>
    </message>
</context>
<context>
    <name>CrawlerWindowView</name>
    <message>
        <source>Crawler</source>
        <translation>Robot d’exploration</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Start Crawl</source>
        <translation>Lancer l’exploration</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Site web</translation>
    </message>
    <message>
        <source>Paste from Clipboard</source>
        <translation>Coller depuis le presse-papiers</translation>
    </message>
    <message>
        <source>Paste URL from clipboard</source>
        <translation>Coller l’URL depuis le presse-papiers</translation>
    </message>
    <message>
        <source>Start Crawl first scans the site for links within the chosen depth. You then pick which pages to download.</source>
        <translation>«&#xa0;Lancer l’exploration&#xa0;» recherche d’abord les liens du site jusqu’à la profondeur choisie. Vous choisissez ensuite les pages à télécharger.</translation>
    </message>
    <message>
        <source>Scope</source>
        <translation>Portée</translation>
    </message>
    <message>
        <source>How many link hops away from the start page the crawler follows</source>
        <translation>Nombre de liens successifs que le robot d’exploration suit depuis la page de départ</translation>
    </message>
    <message>
        <source>Link depth</source>
        <translation>Profondeur de liens</translation>
    </message>
    <message>
        <source>Stop the crawl after this many pages have been saved</source>
        <translation>Arrêter l’exploration une fois ce nombre de pages enregistrées</translation>
    </message>
    <message>
        <source>Page limit</source>
        <translation>Limite de pages</translation>
    </message>
    <message>
        <source>Include subdomains</source>
        <translation>Inclure les sous-domaines</translation>
    </message>
    <message>
        <source>Also follow links to subdomains of the start domain, e.g. docs.example.org</source>
        <translation>Suivre aussi les liens vers les sous-domaines du domaine de départ, par ex. docs.example.org</translation>
    </message>
    <message>
        <source>Allow external domains</source>
        <translation>Domaines externes</translation>
    </message>
    <message>
        <source>Follow links to other websites beyond the start domain</source>
        <translation>Suivre les liens vers d’autres sites au-delà du domaine de départ</translation>
    </message>
    <message>
        <source>Engine</source>
        <translation>Moteur</translation>
    </message>
    <message>
        <source>Static Download</source>
        <translation>Téléchargement statique</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Navigateur</translation>
    </message>
    <message>
        <source>Use saved cookies</source>
        <translation>Utiliser les cookies enregistrés</translation>
    </message>
    <message>
        <source>Use cookies saved from the in-app browser - helpful for dismissing cookie banners or accessing login-required pages</source>
        <translation>Utiliser les cookies enregistrés depuis le navigateur intégré – utile pour passer les bannières de cookies ou accéder aux pages nécessitant une connexion</translation>
    </message>
    <message>
        <source>Save JavaScript</source>
        <translation>Enregistrer le JavaScript</translation>
    </message>
    <message>
        <source>Keep the page&apos;s scripts in the archive. Larger file; features that need the original server won&apos;t work offline.</source>
        <translation>Conserver les scripts de la page dans l’archive. Fichier plus volumineux&#xa0;; les fonctions qui ont besoin du serveur d’origine ne marchent pas hors ligne.</translation>
    </message>
    <message>
        <source>Remove images</source>
        <translation>Supprimer les images</translation>
    </message>
    <message>
        <source>Don&apos;t inline images into the saved page. Smaller file size. Keep small images by setting a size limit.</source>
        <translation>Ne pas intégrer les images dans la page enregistrée. Fichier plus petit. Fixez une limite de taille pour conserver les petites images.</translation>
    </message>
    <message>
        <source>Save as Markdown only</source>
        <translation>Enregistrer en Markdown uniquement</translation>
    </message>
    <message>
        <source>Convert the page to Markdown and store only the Markdown version, without the saved HTML page.</source>
        <translation>Convertir la page en Markdown et ne stocker que la version Markdown, sans la page HTML enregistrée.</translation>
    </message>
    <message>
        <source>Only images above </source>
        <translation>Seulement les images de plus de </translation>
    </message>
    <message>
        <source> KB</source>
        <translation> Ko</translation>
    </message>
    <message>
        <source>Markdown-only pages have no saved HTML, so links between crawled pages won&apos;t work offline.</source>
        <translation>Les pages en Markdown seul n’ont pas de HTML enregistré&#xa0;: les liens entre les pages explorées ne marcheront pas hors ligne.</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Enregistrer dans</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>Leave empty to use page title</source>
        <translation>Laisser vide pour utiliser le titre de la page</translation>
    </message>
    <message>
        <source>Crawl subfolder</source>
        <translation>Sous-dossier d’exploration</translation>
    </message>
    <message>
        <source>Collection</source>
        <translation>Collection</translation>
    </message>
    <message>
        <source>Separate with commas</source>
        <translation>Séparer par des virgules</translation>
    </message>
    <message>
        <source>Subfolder</source>
        <translation>Sous-dossier</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Étiquettes</translation>
    </message>
    <message>
        <source>Renders each page in the hidden browser like a normal capture. Works on JavaScript-heavy sites, but saves one page at a time.</source>
        <translation>Affiche chaque page dans le navigateur masqué, comme une capture normale. Fonctionne sur les sites riches en JavaScript, mais enregistre une page à la fois.</translation>
    </message>
    <message>
        <source>Fast parallel downloads without a browser - best for static sites and self-hosted wikis. JavaScript is not executed.</source>
        <translation>Téléchargements parallèles rapides sans navigateur – idéal pour les sites statiques et les wikis auto-hébergés. Le JavaScript n’est pas exécuté.</translation>
    </message>
    <message>
        <source>The crawler stays on the start page&apos;s domain. Unlock external domains in Settings → Capture → Crawler.</source>
        <translation>Le robot d’exploration reste sur le domaine de la page de départ. Débloquez les domaines externes dans Paramètres → Captures → Robot d’exploration.</translation>
    </message>
    <message>
        <source>Caution: following external links can make crawls very large.</source>
        <translation>Attention&#xa0;: suivre les liens externes peut rendre les explorations très volumineuses.</translation>
    </message>
</context>
<context>
    <name>DatabaseError</name>
    <message>
        <source>Database initialization failed: %1</source>
        <translation>Échec de l’initialisation de la base de données&#xa0;: %1</translation>
    </message>
    <message>
        <source>Database migration failed: %1</source>
        <translation>Échec de la migration de la base de données&#xa0;: %1</translation>
    </message>
    <message>
        <source>Using in-memory database due to initialization issues</source>
        <translation>Base de données en mémoire utilisée en raison de problèmes d’initialisation</translation>
    </message>
    <message>
        <source>Database integrity check failed</source>
        <translation>Échec de la vérification d’intégrité de la base de données</translation>
    </message>
</context>
<context>
    <name>ExportProgressModel</name>
    <message>
        <source>Exporting “%1”…</source>
        <translation>Exportation de « %1 »…</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Enregistré dans %1</translation>
    </message>
    <message>
        <source>“%1” could not be exported: %2</source>
        <translation>« %1 » n’a pas pu être exporté : %2</translation>
    </message>
</context>
<context>
    <name>ExportService</name>
    <message>
        <source>Cannot read “%1”: %2</source>
        <translation>Impossible de lire «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot write “%1”: %2</source>
        <translation>Impossible d’écrire «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Save as:</source>
        <translation>Enregistrer sous&#xa0;:</translation>
    </message>
    <message>
        <source>Export as WARC</source>
        <translation>Exporter en WARC</translation>
    </message>
    <message>
        <source>WARC archives (*.warc)</source>
        <translation>Archives WARC (*.warc)</translation>
    </message>
    <message>
        <source>WARC Export Successful</source>
        <translation>Exportation WARC réussie</translation>
    </message>
    <message>
        <source>Export as Web Archive</source>
        <translation>Exporter en archive web</translation>
    </message>
    <message>
        <source>Web archives (*.webarchive)</source>
        <translation>Archives web (*.webarchive)</translation>
    </message>
    <message>
        <source>Web Archive Export Successful</source>
        <translation>Exportation de l’archive web réussie</translation>
    </message>
    <message>
        <source>Export as MHTML</source>
        <translation>Exporter en MHTML</translation>
    </message>
    <message>
        <source>MHTML archives (*.mhtml)</source>
        <translation>Archives MHTML (*.mhtml)</translation>
    </message>
    <message>
        <source>MHTML Export Successful</source>
        <translation>Exportation MHTML réussie</translation>
    </message>
    <message>
        <source>Export as HTML</source>
        <translation>Exporter en HTML</translation>
    </message>
    <message>
        <source>HTML files (*.html *.htm)</source>
        <translation>Fichiers HTML (*.html *.htm)</translation>
    </message>
    <message>
        <source>HTML Export Successful</source>
        <translation>Exportation HTML réussie</translation>
    </message>
    <message>
        <source>Export as Markdown</source>
        <translation>Exporter en Markdown</translation>
    </message>
    <message>
        <source>Markdown files (*.md *.markdown)</source>
        <translation>Fichiers Markdown (*.md *.markdown)</translation>
    </message>
    <message>
        <source>Markdown Export Successful</source>
        <translation>Exportation Markdown réussie</translation>
    </message>
    <message>
        <source>No saved HTML content found. Please ensure the item has been captured.</source>
        <translation>Aucun contenu HTML enregistré. Vérifiez que l’élément a bien été capturé.</translation>
    </message>
    <message>
        <source>This item is saved as Markdown only and has no HTML version to export.</source>
        <translation>Cet élément est enregistré en Markdown uniquement et n’a pas de version HTML à exporter.</translation>
    </message>
    <message>
        <source>The saved page is stored in a compressed format that cannot be unpacked for export.</source>
        <translation>La page enregistrée est stockée dans un format compressé qui ne peut pas être décompressé pour l’exportation.</translation>
    </message>
    <message>
        <source>Another export is already in progress. Please wait.</source>
        <translation>Une autre exportation est déjà en cours. Veuillez patienter.</translation>
    </message>
    <message>
        <source>No saved content found to export. Please ensure the item has been captured.</source>
        <translation>Aucun contenu enregistré à exporter. Vérifiez que l’élément a bien été capturé.</translation>
    </message>
    <message>
        <source>Converting a saved page to Markdown is not available.</source>
        <translation>La conversion d’une page enregistrée en Markdown n’est pas disponible.</translation>
    </message>
    <message>
        <source>Failed to encode the MHTML document.</source>
        <translation>Impossible d’encoder le document MHTML.</translation>
    </message>
    <message>
        <source>Failed to render PDF: %1</source>
        <translation>Impossible de générer le PDF&#xa0;: %1</translation>
    </message>
    <message>
        <source>No saved HTML content found. Please ensure the item has been captured with HTML format.</source>
        <translation>Aucun contenu HTML enregistré. Vérifiez que l’élément a bien été capturé au format HTML.</translation>
    </message>
    <message>
        <source>Library location not initialized. Please check your storage settings.</source>
        <translation>Emplacement de la bibliothèque non initialisé. Vérifiez vos paramètres de stockage.</translation>
    </message>
    <message>
        <source>Another export is already in progress. Please wait for it to complete.</source>
        <translation>Une autre exportation est déjà en cours. Veuillez attendre qu’elle se termine.</translation>
    </message>
    <message>
        <source>The saved page did not finish loading.</source>
        <translation>Le chargement de la page enregistrée ne s’est pas terminé.</translation>
    </message>
    <message>
        <source>A part of the page could not be rendered.</source>
        <translation>Une partie de la page n’a pas pu être rendue.</translation>
    </message>
    <message>
        <source>The page could not be assembled into a PDF.</source>
        <translation>La page n’a pas pu être assemblée en PDF.</translation>
    </message>
    <message>
        <source>The item&apos;s URL is invalid.</source>
        <translation>L’URL de l’élément n’est pas valide.</translation>
    </message>
    <message>
        <source>Cannot list “%1”: %2</source>
        <translation>Impossible de lister «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Failed to render the web archive: %1</source>
        <translation>Impossible de générer l’archive web&#xa0;: %1</translation>
    </message>
    <message>
        <source>Export to PDF</source>
        <translation>Exporter en PDF</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>Documents PDF (*.pdf)</translation>
    </message>
    <message>
        <source>PDF Export Successful</source>
        <translation>Exportation PDF réussie</translation>
    </message>
    <message>
        <source>PDF saved to %1</source>
        <translation>PDF enregistré dans %1</translation>
    </message>
    <message>
        <source>WARC saved to %1</source>
        <translation>WARC enregistré dans %1</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Enregistré dans %1</translation>
    </message>
</context>
<context>
    <name>ExportStatusBar</name>
    <message>
        <source>Show in Folder</source>
        <translation>Afficher dans le dossier</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>FileStructureError</name>
    <message>
        <source>File system error: %1</source>
        <translation>Erreur du système de fichiers&#xa0;: %1</translation>
    </message>
    <message>
        <source>Invalid collection path: %1</source>
        <translation>Chemin de collection non valide&#xa0;: %1</translation>
    </message>
    <message>
        <source>Library root URL not set</source>
        <translation>Racine de la bibliothèque non définie</translation>
    </message>
    <message>
        <source>Item directory not found</source>
        <translation>Dossier de l’élément introuvable</translation>
    </message>
    <message>
        <source>Invalid or corrupted metadata</source>
        <translation>Métadonnées non valides ou corrompues</translation>
    </message>
    <message>
        <source>The library is not open yet.</source>
        <translation>La bibliothèque n’est pas encore ouverte.</translation>
    </message>
</context>
<context>
    <name>FolderDestinationField</name>
    <message>
        <source>Search folders...</source>
        <translation>Rechercher des dossiers…</translation>
    </message>
    <message>
        <source>No matching folders</source>
        <translation>Aucun dossier correspondant</translation>
    </message>
</context>
<context>
    <name>FolderDestinationModel</name>
    <message>
        <source>Inbox</source>
        <translation>Réception</translation>
    </message>
</context>
<context>
    <name>FolderSearchField</name>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
</context>
<context>
    <name>FolderTargetPickerSheet</name>
    <message>
        <source>Move Contents To…</source>
        <translation>Déplacer le contenu vers…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Search folders...</source>
        <translation>Rechercher des dossiers…</translation>
    </message>
    <message>
        <source>Inbox</source>
        <translation>Réception</translation>
    </message>
</context>
<context>
    <name>HTMLExportService</name>
    <message>
        <source>The page has no UTF-8 form.</source>
        <translation>La page n’a pas de forme UTF-8.</translation>
    </message>
</context>
<context>
    <name>HtmlError</name>
    <message>
        <source>The HTML could not be parsed: %1</source>
        <translation>Le HTML n’a pas pu être analysé&#xa0;: %1</translation>
    </message>
    <message>
        <source>The selector &quot;%1&quot; is not valid.</source>
        <translation>Le sélecteur «&#xa0;%1&#xa0;» n’est pas valide.</translation>
    </message>
    <message>
        <source>The HTML document could not be changed: %1</source>
        <translation>Le document HTML n’a pas pu être modifié&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>InitializationErrorView</name>
    <message>
        <source>Initialization Failed</source>
        <translation>Échec de l’initialisation</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
</context>
<context>
    <name>InitializationView</name>
    <message>
        <source>Initializing Pellorin...</source>
        <translation>Initialisation de Pellorin…</translation>
    </message>
    <message>
        <source>Reading the library folder...</source>
        <translation>Lecture du dossier de la bibliothèque…</translation>
    </message>
    <message numerus="yes">
        <source>Reading the library folder... %n items</source>
        <translation>
            <numerusform>Lecture du dossier de la bibliothèque… %n élément</numerusform>
            <numerusform>Lecture du dossier de la bibliothèque… %n éléments</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>InterruptedCrawlsView</name>
    <message>
        <source>Interrupted Crawls</source>
        <translation>Explorations interrompues</translation>
    </message>
    <message>
        <source>These crawls were cut short before their download ended. Resume downloads the pages chosen and not saved; Finish keeps the crawl as it is.</source>
        <translation>Ces explorations ont été interrompues avant la fin de leur téléchargement. Reprendre télécharge les pages choisies non enregistrées ; Terminer garde l’exploration telle quelle.</translation>
    </message>
    <message>
        <source>%1 • Interrupted</source>
        <translation>%1 • Interrompue</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Download the pages chosen for this crawl that were not saved, then link its pages</source>
        <translation>Télécharger les pages choisies pour cette exploration qui n’ont pas été enregistrées, puis relier ses pages</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Terminer</translation>
    </message>
    <message>
        <source>Keep the crawl with the pages it has</source>
        <translation>Garder l’exploration avec les pages qu’elle contient</translation>
    </message>
    <message>
        <source>The library is not open.</source>
        <translation>La bibliothèque n’est pas ouverte.</translation>
    </message>
    <message>
        <source>The crawl could not be resumed: %1</source>
        <translation>Impossible de reprendre l’exploration : %1</translation>
    </message>
    <message>
        <source>The crawl could not be finished: %1</source>
        <translation>Impossible de terminer l’exploration : %1</translation>
    </message>
</context>
<context>
    <name>ItemDetailPlaceholder</name>
    <message>
        <source>Select an item to view details</source>
        <translation>Sélectionnez un élément pour afficher ses détails</translation>
    </message>
</context>
<context>
    <name>ItemDetailView</name>
    <message>
        <source>Item Removed</source>
        <translation>Élément supprimé</translation>
    </message>
    <message>
        <source>This item was deleted on another device.</source>
        <translation>Cet élément a été supprimé sur un autre appareil.</translation>
    </message>
    <message>
        <source>JavaScript</source>
        <translation>JavaScript</translation>
    </message>
    <message>
        <source>Disable JavaScript for this saved page</source>
        <translation>Désactiver le JavaScript pour cette page enregistrée</translation>
    </message>
    <message>
        <source>Run the saved page&apos;s JavaScript offline - features that need the original server won&apos;t work</source>
        <translation>Exécuter le JavaScript de la page enregistrée hors ligne – les fonctions qui ont besoin du serveur d’origine ne marcheront pas</translation>
    </message>
    <message>
        <source>Unfavorite</source>
        <translation>Retirer des favoris</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>Favori</translation>
    </message>
    <message>
        <source>Remove from favorites</source>
        <translation>Retirer des favoris</translation>
    </message>
    <message>
        <source>Add to favorites</source>
        <translation>Ajouter aux favoris</translation>
    </message>
    <message>
        <source>Mark Unread</source>
        <translation>Marquer non lu</translation>
    </message>
    <message>
        <source>Mark Read</source>
        <translation>Marquer lu</translation>
    </message>
    <message>
        <source>Mark as unread</source>
        <translation>Marquer comme non lu</translation>
    </message>
    <message>
        <source>Mark as read</source>
        <translation>Marquer comme lu</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Actions</translation>
    </message>
    <message>
        <source>Export, Copy URL, Show in File Manager, Delete</source>
        <translation>Exporter, Copier l’URL, Afficher dans le gestionnaire de fichiers, Supprimer</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &quot;%1&quot;?</source>
        <translation>Voulez-vous vraiment supprimer «&#xa0;%1&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>Supprimer l’élément</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>PDF Export Error</source>
        <translation>Erreur d’exportation PDF</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Export as &amp;PDF</source>
        <translation>Exporter en &amp;PDF</translation>
    </message>
    <message>
        <source>Export as &amp;WARC</source>
        <translation>Exporter en &amp;WARC</translation>
    </message>
    <message>
        <source>Export as .web&amp;archive</source>
        <translation>Exporter en .web&amp;archive</translation>
    </message>
    <message>
        <source>Export as &amp;MHTML</source>
        <translation>Exporter en &amp;MHTML</translation>
    </message>
    <message>
        <source>Export as &amp;HTML</source>
        <translation>Exporter en &amp;HTML</translation>
    </message>
    <message>
        <source>Export as Mar&amp;kdown</source>
        <translation>Exporter en Mar&amp;kdown</translation>
    </message>
    <message>
        <source>Copy &amp;URL</source>
        <translation>Copier l’&amp;URL</translation>
    </message>
    <message>
        <source>Export Whole &amp;Crawl</source>
        <translation>Exporter toute l’&amp;exploration</translation>
    </message>
    <message>
        <source>Export as Combined &amp;PDF</source>
        <translation>Exporter en &amp;PDF combiné</translation>
    </message>
    <message>
        <source>Export as Combined &amp;WARC</source>
        <translation>Exporter en &amp;WARC combiné</translation>
    </message>
    <message>
        <source>&amp;Show in File Manager</source>
        <translation>Afficher dans le &amp;gestionnaire de fichiers</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Run Saved JavaScript?</source>
        <translation>Exécuter le JavaScript enregistré ?</translation>
    </message>
    <message>
        <source>The saved page &quot;%1&quot; will run its own scripts on this computer. They stay offline and see only this page&apos;s files. Allow them?</source>
        <translation>La page enregistrée « %1 » exécutera ses propres scripts sur cet ordinateur. Ils restent hors ligne et ne voient que les fichiers de cette page. Les autoriser ?</translation>
    </message>
    <message>
        <source>Don&apos;t Allow</source>
        <translation>Ne pas autoriser</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Autoriser</translation>
    </message>
</context>
<context>
    <name>ItemExportKind</name>
    <message>
        <source>Export as &amp;PDF</source>
        <translation>Exporter en &amp;PDF</translation>
    </message>
    <message>
        <source>Export as &amp;WARC</source>
        <translation>Exporter en &amp;WARC</translation>
    </message>
    <message>
        <source>Export as Web&amp;Archive</source>
        <translation>Exporter en Web&amp;Archive</translation>
    </message>
    <message>
        <source>Export as &amp;MHTML</source>
        <translation>Exporter en &amp;MHTML</translation>
    </message>
    <message>
        <source>Export as &amp;HTML</source>
        <translation>Exporter en &amp;HTML</translation>
    </message>
    <message>
        <source>Export as Mar&amp;kdown</source>
        <translation>Exporter en Mar&amp;kdown</translation>
    </message>
    <message>
        <source>Combined &amp;PDF</source>
        <translation>&amp;PDF combiné</translation>
    </message>
    <message>
        <source>Combined &amp;WARC</source>
        <translation>&amp;WARC combiné</translation>
    </message>
</context>
<context>
    <name>ItemHeaderView</name>
    <message>
        <source>Open in browser</source>
        <translation>Ouvrir dans le navigateur</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Copier le lien</translation>
    </message>
    <message>
        <source>Link copied!</source>
        <translation>Lien copié&#xa0;!</translation>
    </message>
    <message>
        <source>Edit tags</source>
        <translation>Modifier les étiquettes</translation>
    </message>
</context>
<context>
    <name>ItemInfoView</name>
    <message>
        <source>Removed at capture</source>
        <translation>Supprimées à la capture</translation>
    </message>
    <message>
        <source>None on the page</source>
        <translation>Aucune sur la page</translation>
    </message>
    <message>
        <source>%1 of %2 saved</source>
        <translation>%1 sur %2 enregistrées</translation>
    </message>
    <message>
        <source>Item Information</source>
        <translation>Informations sur l’élément</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Vue d’ensemble</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Copy URL</source>
        <translation>Copier l’URL</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Domaine</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Statut</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lu</translation>
    </message>
    <message>
        <source>Unread</source>
        <translation>Non lu</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Chronologie</translation>
    </message>
    <message>
        <source>Captured</source>
        <translation>Capturé le</translation>
    </message>
    <message>
        <source>Storage &amp; Technical</source>
        <translation>Stockage et technique</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Taille du fichier</translation>
    </message>
    <message>
        <source>UUID</source>
        <translation>UUID</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Emplacement</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Instantané</translation>
    </message>
    <message>
        <source>Self-extracting archive (compressed)</source>
        <translation>Archive auto-extractible (compressée)</translation>
    </message>
    <message>
        <source>Plain HTML</source>
        <translation>HTML brut</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Images</translation>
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
        <translation>Étiquettes</translation>
    </message>
    <message>
        <source>Located In</source>
        <translation>Situé dans</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Total Size</source>
        <translation>Taille totale</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Fichiers</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 saved · %n could not be downloaded</source>
        <translation>
            <numerusform>%1 sur %2 enregistrées · %n n’a pas pu être téléchargée</numerusform>
            <numerusform>%1 sur %2 enregistrées · %n n’ont pas pu être téléchargées</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ItemListModel</name>
    <message>
        <source>Start Page</source>
        <translation>Page de départ</translation>
    </message>
    <message numerus="yes">
        <source>%n Pages</source>
        <translation>
            <numerusform>%n page</numerusform>
            <numerusform>%n pages</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Show More (%n remaining)</source>
        <translation>
            <numerusform>Afficher plus (%n de plus)</numerusform>
            <numerusform>Afficher plus (%n de plus)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ItemListView</name>
    <message>
        <source>Clear Tag Filter</source>
        <translation>Effacer le filtre d’étiquette</translation>
    </message>
    <message>
        <source>Remove Images?</source>
        <translation>Supprimer les images&#xa0;?</translation>
    </message>
    <message>
        <source>Remove Images</source>
        <translation>Supprimer les images</translation>
    </message>
    <message>
        <source>Convert to Markdown Only?</source>
        <translation>Convertir en Markdown uniquement&#xa0;?</translation>
    </message>
    <message>
        <source>Date (&amp;Newest)</source>
        <translation>Date (plus &amp;récents)</translation>
    </message>
    <message>
        <source>Date (&amp;Oldest)</source>
        <translation>Date (plus &amp;anciens)</translation>
    </message>
    <message>
        <source>&amp;Title (A-Z)</source>
        <translation>&amp;Titre (A-Z)</translation>
    </message>
    <message>
        <source>T&amp;itle (Z-A)</source>
        <translation>T&amp;itre (Z-A)</translation>
    </message>
    <message>
        <source>&amp;Domain (A-Z)</source>
        <translation>&amp;Domaine (A-Z)</translation>
    </message>
    <message>
        <source>Do&amp;main (Z-A)</source>
        <translation>Do&amp;maine (Z-A)</translation>
    </message>
    <message>
        <source>Size (&amp;Largest)</source>
        <translation>Taille (plus &amp;grands)</translation>
    </message>
    <message>
        <source>&amp;Size (Smallest)</source>
        <translation>Taille (plus &amp;petits)</translation>
    </message>
    <message>
        <source>&amp;Group Crawls</source>
        <translation>Regrouper les &amp;explorations</translation>
    </message>
    <message>
        <source>Convert &amp;&amp; Delete HTML</source>
        <translation>Convertir et supprimer le HTML</translation>
    </message>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>%n élément</numerusform>
            <numerusform>%n éléments</numerusform>
        </translation>
    </message>
    <message>
        <source>Tag: %1</source>
        <translation>Étiquette&#xa0;: %1</translation>
    </message>
    <message>
        <source>Back to %1</source>
        <translation>Retour à %1</translation>
    </message>
    <message numerus="yes">
        <source>&amp;Delete Crawl (%n pages)</source>
        <translation>
            <numerusform>&amp;Supprimer l’exploration (%n page)</numerusform>
            <numerusform>&amp;Supprimer l’exploration (%n pages)</numerusform>
        </translation>
    </message>
    <message>
        <source>No results for “%1”.</source>
        <translation>Aucun résultat pour « %1 ».</translation>
    </message>
    <message>
        <source>To look inside the saved pages too, turn on “Search page content” in the search options.</source>
        <translation>Pour chercher aussi dans les pages enregistrées, activez « Rechercher dans le contenu des pages » dans les options de recherche.</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n items</source>
        <translation>
            <numerusform>%1 élément sur %n</numerusform>
            <numerusform>%1 éléments sur %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Converting to Markdown</source>
        <translation>Conversion en Markdown</translation>
    </message>
    <message>
        <source>Saving Markdown Versions</source>
        <translation>Enregistrement des versions Markdown</translation>
    </message>
    <message>
        <source>Nothing saved yet. Press %1 to capture a page, open a pellorin: link, or use the browser extension&apos;s button.</source>
        <translation>Rien d’enregistré pour l’instant. Appuyez sur %1 pour capturer une page, ouvrez un lien pellorin: ou utilisez le bouton de l’extension du navigateur.</translation>
    </message>
</context>
<context>
    <name>ItemMoveError</name>
    <message>
        <source>File system error: %1</source>
        <translation>Erreur du système de fichiers&#xa0;: %1</translation>
    </message>
    <message>
        <source>Source file or directory not found</source>
        <translation>Fichier ou dossier source introuvable</translation>
    </message>
    <message>
        <source>Library root directory not found</source>
        <translation>Dossier racine de la bibliothèque introuvable</translation>
    </message>
    <message>
        <source>Target location already contains an item with this name</source>
        <translation>L’emplacement cible contient déjà un élément portant ce nom</translation>
    </message>
    <message>
        <source>Insufficient permissions to move files</source>
        <translation>Autorisations insuffisantes pour déplacer les fichiers</translation>
    </message>
</context>
<context>
    <name>ItemPostProcessing</name>
    <message>
        <source>Convert “%1” to Markdown and delete its saved HTML?</source>
        <translation>Convertir «&#xa0;%1&#xa0;» en Markdown et supprimer son HTML enregistré&#xa0;?</translation>
    </message>
    <message>
        <source>Only the article text and its images are kept.</source>
        <translation>Seuls le texte de l’article et ses images sont conservés.</translation>
    </message>
    <message>
        <source>Some of these pages belong to a crawl: other pages of the crawl will no longer link to them offline, and images outside the article text are removed.</source>
        <translation>Certaines de ces pages font partie d’une exploration&#xa0;: les autres pages de l’exploration ne pointeront plus vers elles hors ligne, et les images hors du texte de l’article seront supprimées.</translation>
    </message>
    <message>
        <source>The saved HTML is moved to the library trash and can be restored with Undo.</source>
        <translation>Le HTML enregistré est placé dans la corbeille de la bibliothèque et peut être restauré avec Annuler.</translation>
    </message>
    <message>
        <source>This removes all images from the saved page and deletes the extracted image files. This action cannot be undone.</source>
        <translation>Toutes les images seront retirées de la page enregistrée et les fichiers image extraits supprimés. Cette action est irréversible.</translation>
    </message>
    <message>
        <source>Could not create the folder %1</source>
        <translation>Impossible de créer le dossier %1</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>Impossible d’écrire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Not an item identifier: %1</source>
        <translation>Ce n’est pas un identifiant d’élément&#xa0;: %1</translation>
    </message>
    <message>
        <source>Could not create the trash folder %1</source>
        <translation>Impossible de créer le dossier de corbeille %1</translation>
    </message>
    <message>
        <source>Could not move %1 to the trash</source>
        <translation>Impossible de placer %1 dans la corbeille</translation>
    </message>
    <message>
        <source>The trash folder %1 cannot be listed</source>
        <translation>Le dossier de corbeille %1 ne peut pas être listé</translation>
    </message>
    <message>
        <source>Could not move %1 back</source>
        <translation>Impossible de remettre %1 en place</translation>
    </message>
    <message numerus="yes">
        <source>Convert %Ln items to Markdown and delete their saved HTML?</source>
        <translation>
            <numerusform>Convertir %Ln élément en Markdown et supprimer son HTML enregistré&#xa0;?</numerusform>
            <numerusform>Convertir %Ln éléments en Markdown et supprimer leur HTML enregistré&#xa0;?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Remove images from %Ln items? This removes all images from the saved pages and deletes the extracted image files. This action cannot be undone.</source>
        <translation>
            <numerusform>Supprimer les images de %Ln élément&#xa0;? Toutes les images seront retirées de la page enregistrée et les fichiers image extraits supprimés. Cette action est irréversible.</numerusform>
            <numerusform>Supprimer les images de %Ln éléments&#xa0;? Toutes les images seront retirées des pages enregistrées et les fichiers image extraits supprimés. Cette action est irréversible.</numerusform>
        </translation>
    </message>
    <message>
        <source>The library is being restored from a backup. Try again once the restore has finished.</source>
        <translation>La bibliothèque est en cours de restauration à partir d’une sauvegarde. Réessayez une fois la restauration terminée.</translation>
    </message>
    <message>
        <source>“%1” is no longer in the library: it was replaced from a backup.</source>
        <translation>« %1 » n’est plus dans la bibliothèque : elle a été remplacée par une sauvegarde.</translation>
    </message>
</context>
<context>
    <name>ItemPostProcessingError</name>
    <message>
        <source>No saved content found for this item.</source>
        <translation>Aucun contenu enregistré pour cet élément.</translation>
    </message>
    <message>
        <source>The compressed snapshot could not be unpacked.</source>
        <translation>L’instantané compressé n’a pas pu être décompressé.</translation>
    </message>
</context>
<context>
    <name>ItemRenameSheet</name>
    <message>
        <source>Rename Item</source>
        <translation>Renommer l’élément</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
</context>
<context>
    <name>ItemRowDelegate</name>
    <message>
        <source>Show all pages of this crawl</source>
        <translation>Afficher toutes les pages de cette exploration</translation>
    </message>
    <message numerus="yes">
        <source>%n Pages</source>
        <translation>
            <numerusform>%n page</numerusform>
            <numerusform>%n pages</numerusform>
        </translation>
    </message>
    <message>
        <source>Interrupted</source>
        <translation>Interrompu</translation>
    </message>
</context>
<context>
    <name>LibrarySidebar</name>
    <message>
        <source>Tags</source>
        <translation>Étiquettes</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Show &apos;%1&apos;</source>
        <translation>Afficher «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Delete Folder</source>
        <translation>Supprimer le dossier</translation>
    </message>
    <message>
        <source>Delete Collection</source>
        <translation>Supprimer la collection</translation>
    </message>
    <message>
        <source>Action Failed</source>
        <translation>Échec de l’action</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;?</source>
        <translation>Supprimer «&#xa0;%1&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <source>The folder is empty.</source>
        <translation>Le dossier est vide.</translation>
    </message>
    <message>
        <source>What should happen to the items inside?</source>
        <translation>Que faire des éléments qu’il contient&#xa0;?</translation>
    </message>
    <message>
        <source>Move Contents to Another Folder…</source>
        <translation>Déplacer le contenu vers un autre dossier…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the collection &apos;%1&apos;? This action cannot be undone.</source>
        <translation>Voulez-vous vraiment supprimer la collection «&#xa0;%1&#xa0;»&#xa0;? Cette action est irréversible.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Bibliothèque</translation>
    </message>
    <message>
        <source>Collections</source>
        <translation>Collections</translation>
    </message>
    <message>
        <source>No collections yet</source>
        <translation>Aucune collection pour l’instant</translation>
    </message>
    <message>
        <source>Create new folder</source>
        <translation>Créer un dossier</translation>
    </message>
    <message>
        <source>Create new collection</source>
        <translation>Créer une collection</translation>
    </message>
    <message>
        <source>&amp;Hide &apos;%1&apos;</source>
        <translation>&amp;Masquer «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>&amp;Show Hidden</source>
        <translation>&amp;Afficher les masqués</translation>
    </message>
    <message>
        <source>Show &amp;All Hidden</source>
        <translation>Afficher &amp;tous les masqués</translation>
    </message>
    <message>
        <source>&amp;Create Sub-Folder</source>
        <translation>&amp;Créer un sous-dossier</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Renommer</translation>
    </message>
    <message>
        <source>&amp;Delete Folder</source>
        <translation>&amp;Supprimer le dossier</translation>
    </message>
    <message>
        <source>&amp;Hide Crawl Folders</source>
        <translation>&amp;Masquer les dossiers d’exploration</translation>
    </message>
    <message>
        <source>&amp;Create Sub-Collection</source>
        <translation>&amp;Créer une sous-collection</translation>
    </message>
    <message>
        <source>&amp;Edit Collection</source>
        <translation>&amp;Modifier la collection</translation>
    </message>
    <message>
        <source>&amp;Delete Collection</source>
        <translation>&amp;Supprimer la collection</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n Items &amp;&amp; Folder</source>
        <translation>
            <numerusform>Supprimer %n élément et le dossier</numerusform>
            <numerusform>Supprimer %n éléments et le dossier</numerusform>
        </translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archives</translation>
    </message>
</context>
<context>
    <name>LiveWebView</name>
    <message>
        <source>Loading live content...</source>
        <translation>Chargement du contenu en ligne…</translation>
    </message>
    <message>
        <source>Failed to Load Live Content</source>
        <translation>Impossible de charger le contenu en ligne</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>URL non valide</translation>
    </message>
    <message>
        <source>The request timed out.</source>
        <translation>Le délai de la requête a expiré.</translation>
    </message>
    <message>
        <source>the server answered with status %1</source>
        <translation>le serveur a répondu avec le statut %1</translation>
    </message>
    <message>
        <source>the server refused the connection</source>
        <translation>le serveur a refusé la connexion</translation>
    </message>
    <message>
        <source>the server&apos;s name could not be found</source>
        <translation>le nom du serveur est introuvable</translation>
    </message>
    <message>
        <source>the server did not answer in time</source>
        <translation>le serveur n’a pas répondu à temps</translation>
    </message>
    <message>
        <source>this computer is not connected to a network</source>
        <translation>cet ordinateur n’est connecté à aucun réseau</translation>
    </message>
    <message>
        <source>the server answered with an error</source>
        <translation>le serveur a répondu par une erreur</translation>
    </message>
    <message>
        <source>the server&apos;s certificate is not valid</source>
        <translation>le certificat du serveur n’est pas valide</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>erreur %1</translation>
    </message>
    <message>
        <source>The page at %1 could not be loaded: %2.</source>
        <translation>Impossible de charger la page %1 : %2.</translation>
    </message>
</context>
<context>
    <name>LoginBrowserView</name>
    <message>
        <source>Browser</source>
        <translation>Navigateur</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Page précédente</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>Page suivante</translation>
    </message>
    <message>
        <source>Enter URL...</source>
        <translation>Saisir une URL…</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Capture Page</source>
        <translation>Capturer la page</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Toolbar</source>
        <translation>Barre d’outils</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Trier</translation>
    </message>
    <message>
        <source>Toolbar Settings…</source>
        <translation>Personnaliser la barre d’outils…</translation>
    </message>
    <message>
        <source>Check for &amp;Updates…</source>
        <translation>Rechercher des mises à &amp;jour…</translation>
    </message>
    <message>
        <source>&amp;Settings…</source>
        <translation>&amp;Paramètres…</translation>
    </message>
    <message>
        <source>&amp;Quit Pellorin</source>
        <translation>&amp;Quitter Pellorin</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Close Window</source>
        <translation>&amp;Fermer la fenêtre</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exporter</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>Show &amp;Toolbar</source>
        <translation>Afficher la barre d’&amp;outils</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>Fe&amp;nêtre</translation>
    </message>
    <message>
        <source>&amp;New Window</source>
        <translation>&amp;Nouvelle fenêtre</translation>
    </message>
    <message>
        <source>&amp;Minimize</source>
        <translation>&amp;Réduire</translation>
    </message>
    <message>
        <source>Crawl Website (save linked pages for offline)</source>
        <translation>Explorer un site web (enregistrer les pages liées pour les lire hors ligne)</translation>
    </message>
    <message>
        <source>&amp;About %1</source>
        <translation>À pr&amp;opos de %1</translation>
    </message>
</context>
<context>
    <name>MarkdownConversionError</name>
    <message>
        <source>No saved HTML content found to convert.</source>
        <translation>Aucun contenu HTML enregistré à convertir.</translation>
    </message>
    <message>
        <source>Failed to convert HTML to Markdown: %1</source>
        <translation>Impossible de convertir le HTML en Markdown&#xa0;: %1</translation>
    </message>
    <message>
        <source>turndown.js could not be loaded from the program&apos;s files.</source>
        <translation>turndown.js n’a pas pu être chargé depuis les fichiers du programme.</translation>
    </message>
</context>
<context>
    <name>MarkdownExportService</name>
    <message>
        <source>The Markdown text has no UTF-8 form.</source>
        <translation>Le texte Markdown n’a pas de forme UTF-8.</translation>
    </message>
</context>
<context>
    <name>MarkdownReaderView</name>
    <message>
        <source>Loading Markdown...</source>
        <translation>Chargement du Markdown…</translation>
    </message>
    <message>
        <source>Failed to Load</source>
        <translation>Échec du chargement</translation>
    </message>
    <message>
        <source>Could not find saved content directory</source>
        <translation>Dossier du contenu enregistré introuvable</translation>
    </message>
    <message>
        <source>No saved Markdown content found</source>
        <translation>Aucun contenu Markdown enregistré</translation>
    </message>
</context>
<context>
    <name>MirrorMaintainer</name>
    <message>
        <source>Restoring %1 of %2…</source>
        <translation>Restauration de %1 sur %2…</translation>
    </message>
    <message>
        <source>Backing up item %1 of %2…</source>
        <translation>Sauvegarde de l’élément %1 sur %2…</translation>
    </message>
</context>
<context>
    <name>NameEntrySheet</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>NewSubfolderSheet</name>
    <message>
        <source>New Subfolder</source>
        <translation>Nouveau sous-dossier</translation>
    </message>
    <message>
        <source>Folder name</source>
        <translation>Nom du dossier</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Créer</translation>
    </message>
    <message>
        <source>Create New Subfolder in &apos;%1&apos;</source>
        <translation>Créer un sous-dossier dans «&#xa0;%1&#xa0;»</translation>
    </message>
</context>
<context>
    <name>ObjectStoreError</name>
    <message>
        <source>The store cannot be opened</source>
        <translation>Le magasin de données ne peut pas être ouvert</translation>
    </message>
    <message>
        <source>The store file is not a readable database</source>
        <translation>Le fichier du magasin n’est pas une base de données lisible</translation>
    </message>
    <message>
        <source>The store file does not match the expected schema</source>
        <translation>Le fichier du magasin ne correspond pas au schéma attendu</translation>
    </message>
    <message>
        <source>The store was written by a newer version of Pellorin</source>
        <translation>Le magasin a été écrit par une version plus récente de Pellorin</translation>
    </message>
    <message>
        <source>Fetching from the store failed</source>
        <translation>Échec de la lecture depuis le magasin</translation>
    </message>
    <message>
        <source>Saving to the store failed</source>
        <translation>Échec de l’enregistrement dans le magasin</translation>
    </message>
    <message>
        <source>Invalid store request</source>
        <translation>Requête au magasin non valide</translation>
    </message>
    <message>
        <source>Store context used on the wrong thread</source>
        <translation>Contexte du magasin utilisé dans le mauvais thread</translation>
    </message>
</context>
<context>
    <name>OnboardingView</name>
    <message>
        <source>Welcome to Pellorin</source>
        <translation>Bienvenue dans Pellorin</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Passer</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Get Started</source>
        <translation>Commencer</translation>
    </message>
    <message>
        <source>Archive web pages for offline reading with powerful search and organization features.</source>
        <translation>Archivez des pages web pour les lire hors ligne, avec des fonctions puissantes de recherche et d’organisation.</translation>
    </message>
    <message>
        <source>Offline First</source>
        <translation>Priorité au hors-ligne</translation>
    </message>
    <message>
        <source>Read archived pages without internet</source>
        <translation>Lisez les pages archivées sans Internet</translation>
    </message>
    <message>
        <source>Website Crawler</source>
        <translation>Robot d’exploration de sites</translation>
    </message>
    <message>
        <source>Archive entire websites automatically</source>
        <translation>Archivez automatiquement des sites entiers</translation>
    </message>
    <message>
        <source>Full-Text Search</source>
        <translation>Recherche en texte intégral</translation>
    </message>
    <message>
        <source>Find content across all your archives</source>
        <translation>Trouvez du contenu dans toutes vos archives</translation>
    </message>
    <message>
        <source>Reader</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Distraction-free reading for archived pages</source>
        <translation>Lecture sans distraction des pages archivées</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportation</translation>
    </message>
    <message>
        <source>Export as PDF, WARC, WebArchive or HTML from File → Export</source>
        <translation>Exportez en PDF, WARC, WebArchive ou HTML depuis Fichier → Exporter</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Synchronisation</translation>
    </message>
    <message>
        <source>Keep your library in sync across your devices</source>
        <translation>Gardez votre bibliothèque synchronisée sur tous vos appareils</translation>
    </message>
    <message>
        <source>Choose Library Location</source>
        <translation>Choisir l’emplacement de la bibliothèque</translation>
    </message>
    <message>
        <source>Select where to store your archived websites. This folder will contain all your archives and be accessible from other apps.</source>
        <translation>Choisissez où stocker vos sites archivés. Ce dossier contiendra toutes vos archives et sera accessible depuis d’autres applications.</translation>
    </message>
    <message>
        <source>Choose Custom Location</source>
        <translation>Choisir un autre emplacement</translation>
    </message>
    <message>
        <source>Use Default Location</source>
        <translation>Utiliser l’emplacement par défaut</translation>
    </message>
    <message>
        <source>You can change this later in Settings → Storage.</source>
        <translation>Vous pourrez le modifier plus tard dans Paramètres → Stockage.</translation>
    </message>
    <message>
        <source>Sync &amp; Backup</source>
        <translation>Synchronisation et sauvegarde</translation>
    </message>
    <message>
        <source>Pellorin can keep your library in sync across your computers via a sync folder.</source>
        <translation>Pellorin peut garder votre bibliothèque synchronisée entre vos ordinateurs grâce à un dossier de synchronisation.</translation>
    </message>
    <message>
        <source>Enable Extensions</source>
        <translation>Activer les extensions</translation>
    </message>
    <message>
        <source>Enable the Pellorin extension in your browser to save pages with one click.</source>
        <translation>Activez l’extension Pellorin dans votre navigateur pour enregistrer des pages en un clic.</translation>
    </message>
    <message>
        <source>Browser Extension</source>
        <translation>Extension de navigateur</translation>
    </message>
    <message>
        <source>One-click archiving from your browser&apos;s toolbar</source>
        <translation>Archivage en un clic depuis la barre d’outils de votre navigateur</translation>
    </message>
    <message>
        <source>Open Browser Extension Settings</source>
        <translation>Ouvrir les paramètres d’extensions du navigateur</translation>
    </message>
    <message>
        <source>Selected Location:</source>
        <translation>Emplacement choisi&#xa0;:</translation>
    </message>
    <message>
        <source>Default location:</source>
        <translation>Emplacement par défaut&#xa0;:</translation>
    </message>
    <message>
        <source>Synced by %1: archives leave this computer and the database may get corrupted.</source>
        <translation>Synchronisé par %1&#xa0;: les archives quittent cet ordinateur et la base de données peut être corrompue.</translation>
    </message>
    <message>
        <source>The extension&apos;s folder could not be opened. Load the folder extension/browser of Pellorin&apos;s sources in your browser&apos;s extensions page.</source>
        <translation>Le dossier de l’extension n’a pas pu être ouvert. Chargez le dossier extension/browser des sources de Pellorin dans la page des extensions de votre navigateur.</translation>
    </message>
    <message>
        <source>Open Sync Settings</source>
        <translation>Ouvrir les réglages de synchronisation</translation>
    </message>
    <message>
        <source>The extension&apos;s folder “%1” is open in your file manager. In Chromium or Chrome, open chrome://extensions, turn on Developer mode and choose Load unpacked with this folder; in Firefox, open about:debugging and load its manifest.json.</source>
        <translation>Le dossier « %1 » de l’extension est ouvert dans votre gestionnaire de fichiers. Dans Chromium ou Chrome, ouvrez chrome://extensions, activez le mode développeur et choisissez « Charger l’extension non empaquetée » avec ce dossier ; dans Firefox, ouvrez about:debugging et chargez son manifest.json.</translation>
    </message>
</context>
<context>
    <name>OpenLoginBrowserRow</name>
    <message>
        <source>Open Browser</source>
        <translation>Ouvrir le navigateur</translation>
    </message>
    <message>
        <source>Open a browser to log in and save cookies - useful for sites that require a login or show cookie banners</source>
        <translation>Ouvrir un navigateur pour se connecter et enregistrer les cookies – utile pour les sites qui exigent une connexion ou affichent des bannières de cookies</translation>
    </message>
    <message>
        <source>Log into the site first so its cookies are available when &quot;Use saved cookies&quot; is enabled.</source>
        <translation>Connectez-vous d’abord au site pour que ses cookies soient disponibles quand «&#xa0;Utiliser les cookies enregistrés&#xa0;» est activé.</translation>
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
        <translation>Cliquer pour modifier les étiquettes</translation>
    </message>
</context>
<context>
    <name>PDFExportError</name>
    <message>
        <source>Check that the saved HTML content is valid and not corrupted.</source>
        <translation>Vérifiez que le contenu HTML enregistré est valide et non corrompu.</translation>
    </message>
    <message>
        <source>Try recapturing the item with HTML format enabled.</source>
        <translation>Essayez de capturer à nouveau l’élément avec le format HTML activé.</translation>
    </message>
    <message>
        <source>Go to Settings &gt; Storage and verify your library location.</source>
        <translation>Ouvrez Paramètres &gt; Stockage et vérifiez l’emplacement de votre bibliothèque.</translation>
    </message>
    <message>
        <source>Wait a moment and try again.</source>
        <translation>Patientez un instant et réessayez.</translation>
    </message>
</context>
<context>
    <name>PageStatusIndicator</name>
    <message>
        <source>Viewing live web page - not saved</source>
        <translation>Page web en ligne – non enregistrée</translation>
    </message>
    <message>
        <source>Already archived: %1</source>
        <translation>Déjà archivée&#xa0;: %1</translation>
    </message>
    <message>
        <source>Saved as a static snapshot - click to fix rendering issues</source>
        <translation>Enregistrée comme instantané statique – cliquez pour corriger les problèmes d’affichage</translation>
    </message>
    <message>
        <source>Viewing the saved copy</source>
        <translation>Affichage de la copie enregistrée</translation>
    </message>
    <message>
        <source>Couldn&apos;t Save Page into Crawl</source>
        <translation>Impossible d’enregistrer la page dans l’exploration</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>This page was saved as a static snapshot in crawl &quot;%1&quot;.</source>
        <translation>Cette page a été enregistrée comme instantané statique dans l’exploration «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>This page was saved with the browser engine in crawl &quot;%1&quot;.</source>
        <translation>Cette page a été enregistrée avec le moteur navigateur dans l’exploration «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>If the page looks broken or elements are missing, reload it with the browser engine for better compatibility.</source>
        <translation>Si la page semble cassée ou que des éléments manquent, rechargez-la avec le moteur navigateur pour une meilleure compatibilité.</translation>
    </message>
    <message>
        <source>Reload as Browser Version</source>
        <translation>Recharger en version navigateur</translation>
    </message>
    <message>
        <source>&amp;Save Page…</source>
        <translation>&amp;Enregistrer la page…</translation>
    </message>
    <message>
        <source>Save into &amp;Crawl &quot;%1&quot;</source>
        <translation>Enregistrer dans l’e&amp;xploration «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>&amp;Return to Saved Copy</source>
        <translation>&amp;Revenir à la copie enregistrée</translation>
    </message>
    <message>
        <source>The live page could not be loaded</source>
        <translation>La page en direct n’a pas pu être chargée</translation>
    </message>
</context>
<context>
    <name>PellorinApp</name>
    <message>
        <source>© %1 The Pellorin developers. Free software under the GNU AGPL, version 3 or later.</source>
        <translation>© %1 Les développeurs de Pellorin. Logiciel libre sous licence GNU AGPL, version 3 ou ultérieure.</translation>
    </message>
    <message>
        <source>Saves web pages and whole websites into your own offline library.</source>
        <translation>Enregistre des pages web et des sites entiers dans votre propre bibliothèque hors ligne.</translation>
    </message>
    <message>
        <source>About Pellorin</source>
        <translation>À propos de Pellorin</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Rechercher des mises à jour…</translation>
    </message>
    <message>
        <source>Pellorin is updated by your distribution&apos;s package manager.

To get a newer version, update the system&apos;s packages with its software updater (for example &quot;sudo apt update &amp;&amp; sudo apt upgrade&quot;).</source>
        <translation>Pellorin est mis à jour par le gestionnaire de paquets de votre distribution.

Pour obtenir une version plus récente, mettez à jour les paquets du système avec son outil de mise à jour (par exemple «&#xa0;sudo apt update &amp;&amp; sudo apt upgrade&#xa0;»).</translation>
    </message>
    <message>
        <source>Library Restore</source>
        <translation>Restauration de la bibliothèque</translation>
    </message>
    <message>
        <source>Capture a Local Address?</source>
        <translation>Capturer une adresse locale ?</translation>
    </message>
    <message>
        <source>A link from another program asks Pellorin to capture %1. This address is on this computer or your local network, where a page can reach devices and services that are not on the internet.

Capture this page?</source>
        <translation>Un lien venant d’un autre programme demande à Pellorin de capturer %1. Cette adresse se trouve sur cet ordinateur ou sur votre réseau local, où une page peut atteindre des appareils et des services qui ne sont pas sur Internet.

Capturer cette page ?</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Capturer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>PellorinCommands</name>
    <message>
        <source>Restart Required</source>
        <translation>Redémarrage nécessaire</translation>
    </message>
    <message>
        <source>The app needs to restart to fully apply the language change.</source>
        <translation>L’application doit redémarrer pour appliquer entièrement le changement de langue.</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Redémarrer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Export Whole &amp;Crawl</source>
        <translation>Exporter toute l’&amp;exploration</translation>
    </message>
    <message>
        <source>&amp;Item</source>
        <translation>É&amp;lément</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Renommer</translation>
    </message>
    <message>
        <source>Edit &amp;Tags</source>
        <translation>Modifier les é&amp;tiquettes</translation>
    </message>
    <message>
        <source>Toggle &amp;Favorite</source>
        <translation>Ajouter/retirer des &amp;favoris</translation>
    </message>
    <message>
        <source>Toggle R&amp;ead Status</source>
        <translation>Marquer comme &amp;lu/non lu</translation>
    </message>
    <message>
        <source>Remove &amp;Images</source>
        <translation>Supprimer les &amp;images</translation>
    </message>
    <message>
        <source>&amp;Save Markdown Version</source>
        <translation>Enregistrer une version &amp;Markdown</translation>
    </message>
    <message>
        <source>Con&amp;vert to Markdown Only</source>
        <translation>&amp;Convertir en Markdown uniquement</translation>
    </message>
    <message>
        <source>E&amp;xport</source>
        <translation>E&amp;xporter</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>&amp;Capture</source>
        <translation>&amp;Capturer</translation>
    </message>
    <message>
        <source>&amp;Quick Capture</source>
        <translation>Capture &amp;rapide</translation>
    </message>
    <message>
        <source>C&amp;ompact Quick Capture</source>
        <translation>Capture rapide &amp;compacte</translation>
    </message>
    <message>
        <source>Quick &amp;Paste URL</source>
        <translation>Collage rapide d’&amp;URL</translation>
    </message>
    <message>
        <source>&amp;Crawler</source>
        <translation>&amp;Exploration</translation>
    </message>
    <message>
        <source>C&amp;ollection</source>
        <translation>C&amp;ollection</translation>
    </message>
    <message>
        <source>New &amp;Folder</source>
        <translation>Nouveau &amp;dossier</translation>
    </message>
    <message>
        <source>New &amp;Collection</source>
        <translation>Nouvelle &amp;collection</translation>
    </message>
    <message>
        <source>&amp;Expand All</source>
        <translation>Tout dé&amp;plier</translation>
    </message>
    <message>
        <source>Co&amp;llapse All</source>
        <translation>Tout &amp;replier</translation>
    </message>
    <message>
        <source>&amp;Graph View</source>
        <translation>Vue en &amp;graphe</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aid&amp;e</translation>
    </message>
    <message>
        <source>Change &amp;Language</source>
        <translation>Changer de &amp;langue</translation>
    </message>
    <message>
        <source>Send &amp;Feedback…</source>
        <translation>Envoyer des &amp;commentaires…</translation>
    </message>
</context>
<context>
    <name>PreviewPreparation</name>
    <message>
        <source>The page file is not UTF-8 text: %1</source>
        <translation>Le fichier de la page n’est pas du texte UTF-8&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Folder Name</source>
        <translation>Nom du dossier</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Erreur&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Pellorin is already running</source>
        <translation>Pellorin est déjà en cours d’exécution</translation>
    </message>
    <message>
        <source>Two instances working on the same library can corrupt data and crash. Please quit one of them.</source>
        <translation>Deux instances travaillant sur la même bibliothèque peuvent corrompre les données et planter. Veuillez en quitter une.</translation>
    </message>
    <message>
        <source>Quit This Instance</source>
        <translation>Quitter cette instance</translation>
    </message>
    <message>
        <source>Continue Anyway</source>
        <translation>Continuer quand même</translation>
    </message>
    <message>
        <source>Export Combined PDF</source>
        <translation>Exporter un PDF combiné</translation>
    </message>
    <message>
        <source>Export Anyway</source>
        <translation>Exporter quand même</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Export Combined WARC</source>
        <translation>Exporter un WARC combiné</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>Échec de l’exportation</translation>
    </message>
    <message>
        <source>Action Failed</source>
        <translation>Échec de l’action</translation>
    </message>
    <message>
        <source>Add Page to Crawl</source>
        <translation>Ajouter une page à l’exploration</translation>
    </message>
    <message>
        <source>Address of the page to add:</source>
        <translation>Adresse de la page à ajouter&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Capture Again in Browser</source>
        <translation>Recapturer dans le &amp;navigateur</translation>
    </message>
    <message>
        <source>&amp;Add Page to Crawl…</source>
        <translation>&amp;Ajouter une page à l’exploration…</translation>
    </message>
    <message>
        <source>Library Not Found</source>
        <translation>Bibliothèque introuvable</translation>
    </message>
    <message>
        <source>The library folder “%1” cannot be found.</source>
        <translation>Le dossier de bibliothèque « %1 » est introuvable.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Choisir…</translation>
    </message>
    <message>
        <source>Use Default</source>
        <translation>Utiliser la bibliothèque par défaut</translation>
    </message>
    <message>
        <source>Choose Library Location</source>
        <translation>Choisir l’emplacement de la bibliothèque</translation>
    </message>
    <message>
        <source>Library Cannot Be Written</source>
        <translation>Impossible d’écrire dans la bibliothèque</translation>
    </message>
    <message>
        <source>The library folder “%1” cannot be written to: %2.</source>
        <translation>Impossible d’écrire dans le dossier de la bibliothèque « %1 » : %2.</translation>
    </message>
    <message>
        <source>If its drive was mounted read-only, make it writable and choose Retry.</source>
        <translation>Si son disque a été monté en lecture seule, rendez-le accessible en écriture et choisissez « Réessayer ».</translation>
    </message>
    <message>
        <source>The library folder “%1” holds no library: the drive or share it is on may not be mounted.</source>
        <translation>Le dossier de la bibliothèque « %1 » ne contient aucune bibliothèque : le disque ou le partage où il se trouve n’est peut-être pas monté.</translation>
    </message>
    <message>
        <source>Mount it and choose Retry.</source>
        <translation>Montez-le et choisissez « Réessayer ».</translation>
    </message>
    <message>
        <source>If it is on a drive or network share, connect it and choose Retry.</source>
        <translation>S’il se trouve sur un disque ou un partage réseau, connectez-le et choisissez « Réessayer ».</translation>
    </message>
    <message>
        <source>Choose… opens another folder as the library; Quit ends Pellorin.</source>
        <translation>« Choisir… » ouvre un autre dossier comme bibliothèque ; « Quitter » ferme Pellorin.</translation>
    </message>
    <message>
        <source>Use Default opens the default library for this launch only; you will be asked again next time.</source>
        <translation>« Utiliser la bibliothèque par défaut » ouvre la bibliothèque par défaut pour ce lancement seulement ; la question sera reposée la prochaine fois.</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>QuickCaptureCoreView</name>
    <message>
        <source>Quick Capture</source>
        <translation>Capture rapide</translation>
    </message>
    <message>
        <source>Enter URL...</source>
        <translation>Saisir une URL…</translation>
    </message>
    <message>
        <source>Paste from clipboard</source>
        <translation>Coller depuis le presse-papiers</translation>
    </message>
    <message>
        <source>Please enter a valid URL</source>
        <translation>Veuillez saisir une URL valide</translation>
    </message>
    <message>
        <source>Custom title (optional)</source>
        <translation>Titre personnalisé (facultatif)</translation>
    </message>
    <message>
        <source>Tags (comma-separated)</source>
        <translation>Étiquettes (séparées par des virgules)</translation>
    </message>
    <message>
        <source>Collections</source>
        <translation>Collections</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Sélectionner</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options de capture</translation>
    </message>
    <message>
        <source>Handle Cookie Consent</source>
        <translation>Gérer le consentement aux cookies</translation>
    </message>
    <message>
        <source>Allow Duplicate URLs</source>
        <translation>Autoriser les URL en double</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Capturer</translation>
    </message>
    <message>
        <source>Collections: %1</source>
        <translation>Collections&#xa0;: %1</translation>
    </message>
    <message>
        <source>Smart Collections: %1</source>
        <translation>Collections intelligentes&#xa0;: %1</translation>
    </message>
    <message>
        <source>Duplicate URL Found</source>
        <translation>URL en double détectée</translation>
    </message>
    <message>
        <source>This URL was already captured as &apos;%1&apos;. Would you like to capture it again?</source>
        <translation>Cette URL a déjà été capturée sous le nom «&#xa0;%1&#xa0;». Voulez-vous la capturer à nouveau&#xa0;?</translation>
    </message>
    <message>
        <source>This URL has already been captured. Would you like to capture it again?</source>
        <translation>Cette URL a déjà été capturée. Voulez-vous la capturer à nouveau&#xa0;?</translation>
    </message>
    <message>
        <source>Capture Anyway</source>
        <translation>Capturer quand même</translation>
    </message>
    <message>
        <source>View Existing</source>
        <translation>Voir l’existante</translation>
    </message>
</context>
<context>
    <name>QuickCaptureError</name>
    <message>
        <source>The page has no address to capture.</source>
        <translation>La page n’a pas d’adresse à capturer.</translation>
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
        <translation>Saisir l’URL du site web</translation>
    </message>
    <message>
        <source>Paste from Clipboard</source>
        <translation>Coller depuis le presse-papiers</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>URL non valide</translation>
    </message>
    <message>
        <source>Use saved cookies</source>
        <translation>Avec les cookies</translation>
    </message>
    <message>
        <source>Use cookies saved from the in-app browser - helpful for dismissing cookie banners or accessing login-required pages</source>
        <translation>Utiliser les cookies enregistrés depuis le navigateur intégré – utile pour passer les bannières de cookies ou accéder aux pages nécessitant une connexion</translation>
    </message>
    <message>
        <source>Save JavaScript</source>
        <translation>Avec JavaScript</translation>
    </message>
    <message>
        <source>Keep the page&apos;s scripts in the archive. Larger file; features that need the original server won&apos;t work offline. The saved page displays without scripts unless enabled per item.</source>
        <translation>Conserver les scripts de la page dans l’archive. Fichier plus volumineux&#xa0;; les fonctions qui ont besoin du serveur d’origine ne marchent pas hors ligne. La page enregistrée s’affiche sans scripts, sauf activation par élément.</translation>
    </message>
    <message>
        <source>Open all Reddit comments</source>
        <translation>Tous les commentaires</translation>
    </message>
    <message>
        <source>Load all collapsed comment threads before saving</source>
        <translation>Charger toutes les discussions repliées avant l’enregistrement</translation>
    </message>
    <message>
        <source>Expands all collapsed comments and loads every &quot;more replies&quot; thread before saving, so the full discussion is archived. Capturing takes longer.</source>
        <translation>Déplie tous les commentaires repliés et charge chaque fil «&#xa0;more replies&#xa0;» avant l’enregistrement, afin d’archiver toute la discussion. La capture prend plus de temps.</translation>
    </message>
    <message>
        <source>Remove images</source>
        <translation>Sans images</translation>
    </message>
    <message>
        <source>Don&apos;t inline images into the saved page. Smaller file size. Use the slider to keep small images and only remove images above a size limit.</source>
        <translation>Ne pas intégrer les images dans la page enregistrée. Fichier plus petit. Utilisez le curseur pour conserver les petites images et ne supprimer que celles au-delà d’une limite de taille.</translation>
    </message>
    <message>
        <source>Save as Markdown only</source>
        <translation>Markdown seul</translation>
    </message>
    <message>
        <source>Convert the page to Markdown and store only the Markdown version, without the saved HTML page. Combinable with &quot;Remove images&quot;.</source>
        <translation>Convertir la page en Markdown et ne stocker que la version Markdown, sans la page HTML enregistrée. Combinable avec «&#xa0;Sans images&#xa0;».</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Enregistrer dans</translation>
    </message>
    <message>
        <source>Custom Title</source>
        <translation>Titre personnalisé</translation>
    </message>
    <message>
        <source>Leave empty to use page title</source>
        <translation>Laisser vide pour utiliser le titre de la page</translation>
    </message>
    <message>
        <source>Separate with commas</source>
        <translation>Séparer par des virgules</translation>
    </message>
    <message>
        <source>URL length: %1/%2 characters</source>
        <translation>Longueur de l’URL&#xa0;: %1/%2 caractères</translation>
    </message>
    <message>
        <source>Paste URL from clipboard (%1)</source>
        <translation>Coller l’URL depuis le presse-papiers (%1)</translation>
    </message>
</context>
<context>
    <name>QuickCaptureView</name>
    <message>
        <source>Quick Capture</source>
        <translation>Capture rapide</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Capturer</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Duplicate URL</source>
        <translation>URL en double</translation>
    </message>
    <message>
        <source>This URL has already been saved. Do you want to save it again as a duplicate?</source>
        <translation>Cette URL a déjà été enregistrée. Voulez-vous l’enregistrer à nouveau en double&#xa0;?</translation>
    </message>
    <message>
        <source>This URL has already been saved as &quot;%1&quot;. Do you want to save it again as a duplicate?</source>
        <translation>Cette URL a déjà été enregistrée sous le nom «&#xa0;%1&#xa0;». Voulez-vous l’enregistrer à nouveau en double&#xa0;?</translation>
    </message>
    <message>
        <source>Save Duplicate</source>
        <translation>Enregistrer le doublon</translation>
    </message>
    <message>
        <source>Don&apos;t ask me again</source>
        <translation>Ne plus me demander</translation>
    </message>
    <message>
        <source>Capture Failed</source>
        <translation>Échec de la capture</translation>
    </message>
</context>
<context>
    <name>QuickURLBadge</name>
    <message>
        <source>Quick URL</source>
        <translation>URL rapide</translation>
    </message>
</context>
<context>
    <name>ReaderDecompressionError</name>
    <message>
        <source>Timed out while expanding compressed archive HTML</source>
        <translation>Délai dépassé lors de la décompression du HTML de l’archive compressée</translation>
    </message>
    <message>
        <source>Invalid response while expanding compressed archive HTML</source>
        <translation>Réponse non valide lors de la décompression du HTML de l’archive compressée</translation>
    </message>
    <message>
        <source>This compressed page can only be expanded by its own scripts, which are not allowed on this device</source>
        <translation>Cette page compressée ne peut être décompressée que par ses propres scripts, qui ne sont pas autorisés sur cet appareil</translation>
    </message>
</context>
<context>
    <name>ReaderExtractionError</name>
    <message>
        <source>This page doesn&apos;t contain an article that can be shown in Reader mode. Complex or app-like pages often can&apos;t be simplified.</source>
        <translation>Cette page ne contient pas d’article pouvant être affiché en mode Lecture. Les pages complexes ou de type application ne peuvent souvent pas être simplifiées.</translation>
    </message>
    <message>
        <source>Building the reader view took too long. Open the saved page instead.</source>
        <translation>La création du mode Lecture a pris trop de temps. Ouvrez plutôt la page enregistrée.</translation>
    </message>
    <message>
        <source>Reader script missing from bundle: %1.js</source>
        <translation>Script du mode Lecture absent du paquet&#xa0;: %1.js</translation>
    </message>
    <message>
        <source>Reader extraction navigation failed: %1</source>
        <translation>Échec du chargement pour le mode Lecture&#xa0;: %1</translation>
    </message>
    <message>
        <source>Reader extraction result could not be decoded: %1</source>
        <translation>Le résultat du mode Lecture n’a pas pu être décodé&#xa0;: %1</translation>
    </message>
    <message>
        <source>Reader extraction script failed: %1</source>
        <translation>Échec du script du mode Lecture&#xa0;: %1</translation>
    </message>
    <message>
        <source>The reader extraction was cancelled</source>
        <translation>La création du mode Lecture a été annulée</translation>
    </message>
</context>
<context>
    <name>ReaderTypographyControls</name>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>Serif</source>
        <translation>Empattements</translation>
    </message>
    <message>
        <source>Rounded</source>
        <translation>Arrondie</translation>
    </message>
    <message>
        <source>Text Size</source>
        <translation>Taille du texte</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Narrow</source>
        <translation>Étroite</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Wide</source>
        <translation>Large</translation>
    </message>
    <message>
        <source>Line Spacing</source>
        <translation>Interligne</translation>
    </message>
    <message>
        <source>Compact</source>
        <translation>Serré</translation>
    </message>
    <message>
        <source>Relaxed</source>
        <translation>Aéré</translation>
    </message>
</context>
<context>
    <name>ReaderTypographyToolbarButton</name>
    <message>
        <source>Reader typography</source>
        <translation>Typographie du mode Lecture</translation>
    </message>
</context>
<context>
    <name>ReaderUnavailableView</name>
    <message>
        <source>Reader Mode Unavailable</source>
        <translation>Mode Lecture indisponible</translation>
    </message>
    <message>
        <source>Show Saved Page</source>
        <translation>Afficher la page enregistrée</translation>
    </message>
</context>
<context>
    <name>RelativeDateText</name>
    <message>
        <source>now</source>
        <translation>maintenant</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes ago</source>
        <translation>
            <numerusform>il y a %n minute</numerusform>
            <numerusform>il y a %n minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n minutes</source>
        <translation>
            <numerusform>dans %n minute</numerusform>
            <numerusform>dans %n minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours ago</source>
        <translation>
            <numerusform>il y a %n heure</numerusform>
            <numerusform>il y a %n heures</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n hours</source>
        <translation>
            <numerusform>dans %n heure</numerusform>
            <numerusform>dans %n heures</numerusform>
        </translation>
    </message>
    <message>
        <source>yesterday</source>
        <translation>hier</translation>
    </message>
    <message>
        <source>tomorrow</source>
        <translation>demain</translation>
    </message>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>il y a %n jour</numerusform>
            <numerusform>il y a %n jours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n days</source>
        <translation>
            <numerusform>dans %n jour</numerusform>
            <numerusform>dans %n jours</numerusform>
        </translation>
    </message>
    <message>
        <source>last week</source>
        <translation>la semaine dernière</translation>
    </message>
    <message>
        <source>next week</source>
        <translation>la semaine prochaine</translation>
    </message>
    <message numerus="yes">
        <source>%n weeks ago</source>
        <translation>
            <numerusform>il y a %n semaine</numerusform>
            <numerusform>il y a %n semaines</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n weeks</source>
        <translation>
            <numerusform>dans %n semaine</numerusform>
            <numerusform>dans %n semaines</numerusform>
        </translation>
    </message>
    <message>
        <source>last month</source>
        <translation>le mois dernier</translation>
    </message>
    <message>
        <source>next month</source>
        <translation>le mois prochain</translation>
    </message>
    <message numerus="yes">
        <source>%n months ago</source>
        <translation>
            <numerusform>il y a %n mois</numerusform>
            <numerusform>il y a %n mois</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n months</source>
        <translation>
            <numerusform>dans %n mois</numerusform>
            <numerusform>dans %n mois</numerusform>
        </translation>
    </message>
    <message>
        <source>last year</source>
        <translation>l’an dernier</translation>
    </message>
    <message>
        <source>next year</source>
        <translation>l’an prochain</translation>
    </message>
    <message numerus="yes">
        <source>%n years ago</source>
        <translation>
            <numerusform>il y a %n an</numerusform>
            <numerusform>il y a %n ans</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n years</source>
        <translation>
            <numerusform>dans %n an</numerusform>
            <numerusform>dans %n ans</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RemoveImagesSliderRow</name>
    <message>
        <source>0 KB</source>
        <translation>0 Ko</translation>
    </message>
    <message>
        <source>5 MB</source>
        <translation>5 Mo</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 Ko</translation>
    </message>
    <message>
        <source>All images are removed</source>
        <translation>Toutes les images sont supprimées</translation>
    </message>
    <message>
        <source>Only images larger than %1 are removed</source>
        <translation>Seules les images de plus de %1 sont supprimées</translation>
    </message>
</context>
<context>
    <name>SavedPageStyles</name>
    <message>
        <source>Video not archived</source>
        <translation>Vidéo non archivée</translation>
    </message>
</context>
<context>
    <name>SavedWebView</name>
    <message>
        <source>Failed to Load</source>
        <translation>Échec du chargement</translation>
    </message>
    <message>
        <source>Could not find saved content directory - check library initialization</source>
        <translation>Dossier du contenu enregistré introuvable – vérifiez l’initialisation de la bibliothèque</translation>
    </message>
    <message>
        <source>Saved HTML content not found - please try recapturing this item</source>
        <translation>Contenu HTML enregistré introuvable – essayez de capturer à nouveau cet élément</translation>
    </message>
</context>
<context>
    <name>SearchIndexStatus</name>
    <message>
        <source>Rebuilding the search index: page text is not searched in full yet.</source>
        <translation>Reconstruction de l’index de recherche&#xa0;: le texte des pages n’est pas encore entièrement consultable.</translation>
    </message>
    <message numerus="yes">
        <source>Rebuilding the search index (%1 of %Ln items): page text of the rest is not searched yet.</source>
        <translation>
            <numerusform>Reconstruction de l’index de recherche (%1 élément sur %Ln)&#xa0;: le texte des autres pages n’est pas encore consultable.</numerusform>
            <numerusform>Reconstruction de l’index de recherche (%1 éléments sur %Ln)&#xa0;: le texte des autres pages n’est pas encore consultable.</numerusform>
        </translation>
    </message>
    <message>
        <source>Checking the search index: page text may not be searched in full yet.</source>
        <translation>Vérification de l’index de recherche&#xa0;: le texte des pages n’est peut-être pas encore entièrement consultable.</translation>
    </message>
</context>
<context>
    <name>SearchOptionsPanel</name>
    <message>
        <source>Search entire library</source>
        <translation>Rechercher dans toute la bibliothèque</translation>
    </message>
    <message>
        <source>Search the entire library instead of only the current view</source>
        <translation>Rechercher dans toute la bibliothèque plutôt que dans la vue actuelle</translation>
    </message>
    <message>
        <source>Search page content</source>
        <translation>Rechercher dans le contenu des pages</translation>
    </message>
    <message>
        <source>Also search the archived page content, not just titles, domains, and tags</source>
        <translation>Rechercher aussi dans le contenu archivé des pages, pas seulement dans les titres, domaines et étiquettes</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Apparence</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Captures</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Stockage</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Synchronisation</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avancé</translation>
    </message>
</context>
<context>
    <name>SidebarCollectionCreationView</name>
    <message>
        <source>New Folder</source>
        <translation>Nouveau dossier</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Créer</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>No library location set. Please configure in Settings.</source>
        <translation>Aucun emplacement de bibliothèque défini. Configurez-le dans les Paramètres.</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Emplacement</translation>
    </message>
    <message>
        <source>Folders will be created in:</source>
        <translation>Les dossiers seront créés dans&#xa0;:</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Erreur&#xa0;: %1</translation>
    </message>
    <message>
        <source>Failed to create folder: %1</source>
        <translation>Impossible de créer le dossier&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>SidebarFilter</name>
    <message>
        <source>Inbox</source>
        <translation>Réception</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Récents</translation>
    </message>
    <message>
        <source>All Items</source>
        <translation>Tous les éléments</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoris</translation>
    </message>
    <message>
        <source>Unread</source>
        <translation>Non lus</translation>
    </message>
</context>
<context>
    <name>SidebarSelection</name>
    <message>
        <source>Collection: %1</source>
        <translation>Collection&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>SingleFileError</name>
    <message>
        <source>Failed to load page: %1</source>
        <translation>Impossible de charger la page&#xa0;: %1</translation>
    </message>
    <message>
        <source>JavaScript execution failed: %1</source>
        <translation>Échec de l’exécution du JavaScript&#xa0;: %1</translation>
    </message>
    <message>
        <source>Archive processing stalled (no progress for %1s)</source>
        <translation>Le traitement de l’archive est bloqué (aucune progression depuis %1 s)</translation>
    </message>
    <message>
        <source>Unsupported result type from JavaScript: %1</source>
        <translation>Type de résultat JavaScript non pris en charge&#xa0;: %1</translation>
    </message>
    <message>
        <source>File system error: %1</source>
        <translation>Erreur du système de fichiers&#xa0;: %1</translation>
    </message>
    <message>
        <source>Invalid URL provided</source>
        <translation>URL fournie non valide</translation>
    </message>
    <message>
        <source>loader.html not found in the installation</source>
        <translation>loader.html introuvable dans l’installation</translation>
    </message>
    <message>
        <source>JavaScript resources not found in the installation</source>
        <translation>Ressources JavaScript introuvables dans l’installation</translation>
    </message>
    <message>
        <source>Operation timed out</source>
        <translation>Délai de l’opération dépassé</translation>
    </message>
    <message>
        <source>No content returned from archive processing</source>
        <translation>Le traitement de l’archive n’a renvoyé aucun contenu</translation>
    </message>
    <message>
        <source>Archive engine libraries not properly loaded</source>
        <translation>Les bibliothèques du moteur d’archivage ne sont pas chargées correctement</translation>
    </message>
    <message>
        <source>Consent wall detected - accept cookies in the browser, then retry.</source>
        <translation>Mur de consentement détecté – acceptez les cookies dans le navigateur, puis réessayez.</translation>
    </message>
    <message>
        <source>Server answered %1</source>
        <translation>Le serveur a répondu %1</translation>
    </message>
    <message>
        <source>The browser did not start within %1 s (%2)</source>
        <translation>Le navigateur n’a pas démarré en %1 s (%2)</translation>
    </message>
    <message>
        <source>The browser could not be started: %1</source>
        <translation>Impossible de démarrer le navigateur : %1</translation>
    </message>
</context>
<context>
    <name>SingleFileRunError</name>
    <message>
        <source>The capture was cancelled.</source>
        <translation>La capture a été annulée.</translation>
    </message>
</context>
<context>
    <name>SmartCollectionCreationView</name>
    <message>
        <source>Create</source>
        <translation>Créer</translation>
    </message>
    <message>
        <source>Collection Name</source>
        <translation>Nom de la collection</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Icône</translation>
    </message>
    <message>
        <source>New Sub-Collection</source>
        <translation>Nouvelle sous-collection</translation>
    </message>
    <message>
        <source>New Collection</source>
        <translation>Nouvelle collection</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Erreur&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>SmartCollectionRow</name>
    <message numerus="yes">
        <source>%n explicit items</source>
        <translation>
            <numerusform>%n élément ajouté explicitement</numerusform>
            <numerusform>%n éléments ajoutés explicitement</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SnapshotCompressionError</name>
    <message>
        <source>JavaScript execution failed: %1</source>
        <translation>Échec de l’exécution du JavaScript&#xa0;: %1</translation>
    </message>
    <message>
        <source>File system error: %1</source>
        <translation>Erreur du système de fichiers&#xa0;: %1</translation>
    </message>
    <message>
        <source>No content returned from archive processing</source>
        <translation>Le traitement de l’archive n’a renvoyé aucun contenu</translation>
    </message>
    <message>
        <source>Capture cancelled</source>
        <translation>Capture annulée</translation>
    </message>
    <message>
        <source>Compression timed out after %1 s</source>
        <translation>Délai de compression dépassé après %1 s</translation>
    </message>
</context>
<context>
    <name>StorageSettingsModel</name>
    <message>
        <source>Calculating...</source>
        <translation>Calcul en cours…</translation>
    </message>
    <message>
        <source>Could not copy %1: %2</source>
        <translation>Impossible de copier %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Library replaced from backup. The previous content is in the internal trash.</source>
        <translation>Bibliothèque remplacée par la sauvegarde. L’ancien contenu se trouve dans la corbeille interne.</translation>
    </message>
    <message>
        <source>Creating database...</source>
        <translation>Création de la base de données…</translation>
    </message>
    <message>
        <source>Failed to create database: %1</source>
        <translation>Impossible de créer la base de données&#xa0;: %1</translation>
    </message>
    <message>
        <source>Could not create the folder %1</source>
        <translation>Impossible de créer le dossier %1</translation>
    </message>
    <message>
        <source>The library&apos;s database could not be opened.</source>
        <translation>La base de données de la bibliothèque n’a pas pu être ouverte.</translation>
    </message>
    <message>
        <source>Database created successfully. Ready to use.</source>
        <translation>Base de données créée. Prête à l’emploi.</translation>
    </message>
    <message>
        <source>Error: No library location set</source>
        <translation>Erreur&#xa0;: aucun emplacement de bibliothèque défini</translation>
    </message>
    <message>
        <source>Database missing. Please confirm creation.</source>
        <translation>Base de données manquante. Veuillez confirmer sa création.</translation>
    </message>
    <message>
        <source>Partial library found. Completing initialization...</source>
        <translation>Bibliothèque incomplète trouvée. Finalisation de l’initialisation…</translation>
    </message>
    <message>
        <source>Library structure completed. Ready to use.</source>
        <translation>Structure de la bibliothèque complétée. Prête à l’emploi.</translation>
    </message>
    <message>
        <source>Creating new library...</source>
        <translation>Création d’une nouvelle bibliothèque…</translation>
    </message>
    <message>
        <source>New library created successfully.</source>
        <translation>Nouvelle bibliothèque créée.</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Erreur&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <source>The backup contains %n items. Merge keeps everything and imports what is missing or newer. Replace re-initializes the library from the backup.</source>
        <translation>
            <numerusform>La sauvegarde contient %n élément. Fusionner conserve tout et importe ce qui manque ou est plus récent. Remplacer réinitialise la bibliothèque à partir de la sauvegarde.</numerusform>
            <numerusform>La sauvegarde contient %n éléments. Fusionner conserve tout et importe ce qui manque ou est plus récent. Remplacer réinitialise la bibliothèque à partir de la sauvegarde.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Imported %n items.</source>
        <translation>
            <numerusform>%n élément importé.</numerusform>
            <numerusform>%n éléments importés.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n local items were newer and kept.</source>
        <translation>
            <numerusform>%n élément local plus récent a été conservé.</numerusform>
            <numerusform>%n éléments locaux plus récents ont été conservés.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed.</source>
        <translation>
            <numerusform>%n en échec.</numerusform>
            <numerusform>%n en échec.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Importing %1 of %n items…</source>
        <translation>
            <numerusform>Importation de l’élément %1 sur %n…</numerusform>
            <numerusform>Importation de l’élément %1 sur %n…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Indexed %n items.</source>
        <translation>
            <numerusform>%n élément indexé.</numerusform>
            <numerusform>%n éléments indexés.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Found existing library with %n items. Loading...</source>
        <translation>
            <numerusform>Bibliothèque existante de %n élément trouvée. Chargement…</numerusform>
            <numerusform>Bibliothèque existante de %n éléments trouvée. Chargement…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Library loaded successfully with %n existing items.</source>
        <translation>
            <numerusform>Bibliothèque chargée avec %n élément existant.</numerusform>
            <numerusform>Bibliothèque chargée avec %n éléments existants.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n items were already the same.</source>
        <translation>
            <numerusform>%n élément était déjà identique.</numerusform>
            <numerusform>%n éléments étaient déjà identiques.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StorageSettingsView</name>
    <message>
        <source>Library Size</source>
        <translation>Taille de la bibliothèque</translation>
    </message>
    <message>
        <source>Storage Usage</source>
        <translation>Espace utilisé</translation>
    </message>
    <message>
        <source>Rebuild Index</source>
        <translation>Reconstruire l’index</translation>
    </message>
    <message>
        <source>Items indexed</source>
        <translation>Éléments indexés</translation>
    </message>
    <message>
        <source>Rebuilding search index...</source>
        <translation>Reconstruction de l’index de recherche…</translation>
    </message>
    <message>
        <source>Search Index</source>
        <translation>Index de recherche</translation>
    </message>
    <message>
        <source>Import Backup…</source>
        <translation>Importer une sauvegarde…</translation>
    </message>
    <message>
        <source>Merges a backup into the library or replaces it.</source>
        <translation>Fusionne une sauvegarde avec la bibliothèque ou la remplace.</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Sauvegarde</translation>
    </message>
    <message>
        <source>The backup is a plain .zip of your archive - the saved pages inside stay readable in any file manager. Importing offers to merge (nothing is lost, newer versions win) or to replace the library.</source>
        <translation>La sauvegarde est un simple .zip de votre archive – les pages enregistrées qu’il contient restent lisibles dans n’importe quel gestionnaire de fichiers. L’importation propose de fusionner (rien n’est perdu, les versions les plus récentes l’emportent) ou de remplacer la bibliothèque.</translation>
    </message>
    <message>
        <source>Library Location</source>
        <translation>Emplacement de la bibliothèque</translation>
    </message>
    <message>
        <source>Initialize/Restore Library</source>
        <translation>Initialiser/restaurer la bibliothèque</translation>
    </message>
    <message>
        <source>Initialize or restore library from backup</source>
        <translation>Initialiser la bibliothèque ou la restaurer depuis une sauvegarde</translation>
    </message>
    <message>
        <source>Initializing...</source>
        <translation>Initialisation…</translation>
    </message>
    <message>
        <source>Detects existing backups automatically</source>
        <translation>Détecte automatiquement les sauvegardes existantes</translation>
    </message>
    <message>
        <source>Preserves existing items if found</source>
        <translation>Conserve les éléments existants le cas échéant</translation>
    </message>
    <message>
        <source>Creates new library if folder is empty</source>
        <translation>Crée une nouvelle bibliothèque si le dossier est vide</translation>
    </message>
    <message>
        <source>Library Management</source>
        <translation>Gestion de la bibliothèque</translation>
    </message>
    <message>
        <source>Open in File Manager</source>
        <translation>Ouvrir dans le gestionnaire de fichiers</translation>
    </message>
    <message>
        <source>Change Location</source>
        <translation>Changer d’emplacement</translation>
    </message>
    <message>
        <source>No library location set</source>
        <translation>Aucun emplacement de bibliothèque défini</translation>
    </message>
    <message>
        <source>Choose where to store your archived websites:</source>
        <translation>Choisissez où stocker vos sites archivés&#xa0;:</translation>
    </message>
    <message>
        <source>Use Default Location</source>
        <translation>Utiliser l’emplacement par défaut</translation>
    </message>
    <message>
        <source>Default: %1 (local)</source>
        <translation>Par défaut&#xa0;: %1 (local)</translation>
    </message>
    <message>
        <source>Choose Custom Location</source>
        <translation>Choisir un autre emplacement</translation>
    </message>
    <message>
        <source>Index not yet built</source>
        <translation>Index pas encore créé</translation>
    </message>
    <message>
        <source>Database Missing</source>
        <translation>Base de données manquante</translation>
    </message>
    <message>
        <source>The selected library location doesn&apos;t have a database. Would you like to create a new database? This will allow you to store archives and collections.</source>
        <translation>L’emplacement de bibliothèque choisi ne contient pas de base de données. Voulez-vous en créer une&#xa0;? Vous pourrez ainsi stocker des archives et des collections.</translation>
    </message>
    <message>
        <source>Create New Database</source>
        <translation>Créer une base de données</translation>
    </message>
    <message>
        <source>Import Backup</source>
        <translation>Importer une sauvegarde</translation>
    </message>
    <message>
        <source>Merge into Library</source>
        <translation>Fusionner</translation>
    </message>
    <message>
        <source>Replace Library…</source>
        <translation>Remplacer la bibliothèque…</translation>
    </message>
    <message>
        <source>Replace Library?</source>
        <translation>Remplacer la bibliothèque&#xa0;?</translation>
    </message>
    <message>
        <source>Your current library is moved to the internal trash (recoverable) and replaced by the backup. If sync is active, the restored state is distributed to your other devices.</source>
        <translation>Votre bibliothèque actuelle est placée dans la corbeille interne (récupérable) et remplacée par la sauvegarde. Si la synchronisation est active, l’état restauré est transmis à vos autres appareils.</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>Choose Library Location</source>
        <translation>Choisir l’emplacement de la bibliothèque</translation>
    </message>
    <message>
        <source>ZIP archives (*.zip)</source>
        <translation>Archives ZIP (*.zip)</translation>
    </message>
</context>
<context>
    <name>SyncFolder</name>
    <message>
        <source>The sync folder is not available. Check that it exists and is mounted. (%1)</source>
        <translation>Le dossier de synchronisation n’est pas disponible. Vérifiez qu’il existe et qu’il est monté. (%1)</translation>
    </message>
    <message>
        <source>Choose a sync folder to sync this library.</source>
        <translation>Choisissez un dossier de synchronisation pour synchroniser cette bibliothèque.</translation>
    </message>
    <message>
        <source>The sync folder must not be inside the library or hold it. Choose another folder. (%1)</source>
        <translation>Le dossier de synchronisation ne doit ni se trouver dans la bibliothèque ni la contenir. Choisissez un autre dossier. (%1)</translation>
    </message>
</context>
<context>
    <name>SyncFolderChoice</name>
    <message>
        <source>The folder “%1” does not exist.</source>
        <translation>Le dossier «&#xa0;%1&#xa0;» n’existe pas.</translation>
    </message>
    <message>
        <source>The folder “%1” cannot be written to.</source>
        <translation>Impossible d’écrire dans le dossier «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>The sync folder cannot lie inside the library. Choose a folder outside it.</source>
        <translation>Le dossier de synchronisation ne peut pas se trouver dans la bibliothèque. Choisissez un dossier en dehors de celle-ci.</translation>
    </message>
    <message>
        <source>The sync folder cannot hold the library. Choose a folder outside it.</source>
        <translation>Le dossier de synchronisation ne peut pas contenir la bibliothèque. Choisissez un dossier en dehors de celle-ci.</translation>
    </message>
    <message>
        <source>“%1” in that folder is not a folder of its own.</source>
        <translation>«&#xa0;%1&#xa0;» dans ce dossier n’est pas lui-même un dossier.</translation>
    </message>
</context>
<context>
    <name>SyncManager</name>
    <message>
        <source>Uploading %1 of %2…</source>
        <translation>Envoi de %1 sur %2…</translation>
    </message>
    <message>
        <source>Receiving %1 of %2…</source>
        <translation>Réception de %1 sur %2…</translation>
    </message>
    <message>
        <source>Sync is paused - the device identity is not available yet (device locked?). It resumes automatically.</source>
        <translation>La synchronisation est suspendue – l’identité de l’appareil n’est pas encore disponible (appareil verrouillé&#xa0;?). Elle reprendra automatiquement.</translation>
    </message>
    <message>
        <source>Sync cannot apply changes to this library.</source>
        <translation>La synchronisation ne peut pas appliquer de modifications à cette bibliothèque.</translation>
    </message>
    <message>
        <source>Not enough space on %1 to bring in the changes of other devices. Sync goes on by itself once space is freed there.</source>
        <translation>Pas assez d’espace sur %1 pour recevoir les modifications des autres appareils. La synchronisation reprend d’elle-même dès que de l’espace y est libéré.</translation>
    </message>
</context>
<context>
    <name>SyncSettingsView</name>
    <message>
        <source>Choose Sync Folder</source>
        <translation>Choisir le dossier de synchronisation</translation>
    </message>
    <message>
        <source>Sync is off</source>
        <translation>La synchronisation est désactivée</translation>
    </message>
    <message>
        <source>Preparing the sync folder…</source>
        <translation>Préparation du dossier de synchronisation…</translation>
    </message>
    <message>
        <source>Receiving library…</source>
        <translation>Réception de la bibliothèque…</translation>
    </message>
    <message>
        <source>Syncing…</source>
        <translation>Synchronisation…</translation>
    </message>
    <message>
        <source>Active via %1</source>
        <translation>Activée via %1</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Activée</translation>
    </message>
    <message>
        <source>The backup in the sync folder has no manifest yet - restoring will use whatever the backup area contains.</source>
        <translation>Aucun manifeste de sauvegarde du dossier de synchronisation trouvé pour l’instant – la restauration utilisera le contenu actuel de l’espace de sauvegarde.</translation>
    </message>
    <message>
        <source>Restore from Backup in the Sync Folder?</source>
        <translation>Restaurer depuis la sauvegarde du dossier de synchronisation&#xa0;?</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Restore is not available right now.</source>
        <translation>La restauration n’est pas disponible pour le moment.</translation>
    </message>
    <message>
        <source>Delete Backup in the Sync Folder?</source>
        <translation>Supprimer la sauvegarde du dossier de synchronisation&#xa0;?</translation>
    </message>
    <message>
        <source>Removes the full library copy from the sync folder. Your devices keep their local libraries; sync keeps working in transfer mode.</source>
        <translation>Supprime la copie complète de la bibliothèque du dossier de synchronisation. Vos appareils conservent leurs bibliothèques locales&#xa0;; la synchronisation continue en mode transfert.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>The backup in the sync folder was deleted.</source>
        <translation>Sauvegarde du dossier de synchronisation supprimée.</translation>
    </message>
    <message>
        <source>Erase Sync Data?</source>
        <translation>Effacer les données de synchronisation&#xa0;?</translation>
    </message>
    <message>
        <source>Removes ALL sync data from the sync folder - the sync journal, the device registry and any backup in the sync folder. Other devices pause syncing until you reconnect them there. The library on this device is kept and becomes the new baseline.</source>
        <translation>Supprime TOUTES les données de synchronisation du dossier de synchronisation – le journal de synchronisation, le registre des appareils et toute sauvegarde du dossier de synchronisation. Les autres appareils suspendent la synchronisation jusqu’à ce que vous les y reconnectiez. La bibliothèque de cet appareil est conservée et devient la nouvelle référence.</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Remove Device?</source>
        <translation>Retirer l’appareil&#xa0;?</translation>
    </message>
    <message>
        <source>Removes “%1” from the sync registry. Only do this for a device that no longer exists - a device that is still syncing re-registers automatically.</source>
        <translation>Retire «&#xa0;%1&#xa0;» du registre de synchronisation. Ne le faites que pour un appareil qui n’existe plus – un appareil qui se synchronise encore se réinscrit automatiquement.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Sync through a shared folder</source>
        <translation>Synchroniser via un dossier partagé</translation>
    </message>
    <message>
        <source>Keeps your library in sync across computers through a folder that your own sync tool keeps in step.</source>
        <translation>Garde votre bibliothèque synchronisée entre vos ordinateurs grâce à un dossier que votre propre outil de synchronisation maintient à jour.</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Choisir…</translation>
    </message>
    <message>
        <source>Sync Folder</source>
        <translation>Dossier de synchronisation</translation>
    </message>
    <message>
        <source>No folder chosen</source>
        <translation>Aucun dossier choisi</translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translation>Synchronisation</translation>
    </message>
    <message>
        <source>Reconnect</source>
        <translation>Reconnecter</translation>
    </message>
    <message>
        <source>Sync data was erased in the sync folder</source>
        <translation>Les données de synchronisation ont été effacées dans le dossier de synchronisation</translation>
    </message>
    <message>
        <source>Another device erased the sync data. Syncing is paused on this device.</source>
        <translation>Un autre appareil a effacé les données de synchronisation. La synchronisation est suspendue sur cet appareil.</translation>
    </message>
    <message>
        <source>Reconnecting merges this device&apos;s library with the new sync data. To start this device empty instead, reset or clean up its library first.</source>
        <translation>La reconnexion fusionne la bibliothèque de cet appareil avec les nouvelles données de synchronisation. Pour repartir de zéro sur cet appareil, réinitialisez ou videz d’abord sa bibliothèque.</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Transfert</translation>
    </message>
    <message>
        <source>Full Backup</source>
        <translation>Sauvegarde complète</translation>
    </message>
    <message>
        <source>Mode: %1</source>
        <translation>Mode&#xa0;: %1</translation>
    </message>
    <message>
        <source>Sync Mode</source>
        <translation>Mode de synchronisation</translation>
    </message>
    <message>
        <source>Backup up to date</source>
        <translation>Sauvegarde à jour</translation>
    </message>
    <message>
        <source>Backup is maintained by another device</source>
        <translation>La sauvegarde est gérée par un autre appareil</translation>
    </message>
    <message>
        <source>Use This Device for Backups</source>
        <translation>Utiliser cet appareil pour les sauvegardes</translation>
    </message>
    <message>
        <source>The other device pauses; this device re-uploads the full backup</source>
        <translation>L’autre appareil se met en pause&#xa0;; cet appareil renvoie la sauvegarde complète</translation>
    </message>
    <message>
        <source>Restore from Backup in the Sync Folder…</source>
        <translation>Restaurer depuis la sauvegarde du dossier de synchronisation…</translation>
    </message>
    <message>
        <source>Missing items are restored; newer local versions are kept</source>
        <translation>Les éléments manquants sont restaurés&#xa0;; les versions locales plus récentes sont conservées</translation>
    </message>
    <message>
        <source>Delete Backup in the Sync Folder…</source>
        <translation>Supprimer la sauvegarde du dossier de synchronisation…</translation>
    </message>
    <message>
        <source>Removes the full library copy from the sync folder</source>
        <translation>Supprime la copie complète de la bibliothèque du dossier de synchronisation</translation>
    </message>
    <message>
        <source>The sync folder additionally keeps a complete copy of your library, so a new device can restore everything on its own. Uses storage in the sync folder permanently. Exactly one device maintains the backup.</source>
        <translation>Le dossier de synchronisation conserve en plus une copie complète de votre bibliothèque, pour qu’un nouvel appareil puisse tout restaurer par lui-même. Occupe durablement de l’espace dans le dossier de synchronisation. Un seul appareil gère la sauvegarde.</translation>
    </message>
    <message>
        <source>The sync folder holds only temporary transfer data that clears itself once every device has synced. An existing backup in the sync folder stays until you delete it.</source>
        <translation>Le dossier de synchronisation ne contient que des données de transfert temporaires, effacées automatiquement une fois que tous les appareils se sont synchronisés. Une sauvegarde du dossier de synchronisation existante reste en place jusqu’à ce que vous la supprimiez.</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Fonctionnement</translation>
    </message>
    <message>
        <source>Last sync %1</source>
        <translation>Dernière synchronisation %1</translation>
    </message>
    <message>
        <source>Sync Now</source>
        <translation>Synchroniser</translation>
    </message>
    <message>
        <source>The sync folder is being prepared on this device — the first sync starts automatically.</source>
        <translation>Le dossier de synchronisation est en cours de préparation sur cet appareil — la première synchronisation démarrera automatiquement.</translation>
    </message>
    <message>
        <source>“%1” hasn&apos;t synced in a while</source>
        <translation>«&#xa0;%1&#xa0;» ne s’est pas synchronisé depuis un moment</translation>
    </message>
    <message>
        <source>Changes can&apos;t reach it until the app runs there — and journal cleanup stays paused.</source>
        <translation>Les modifications ne peuvent pas l’atteindre tant que l’application n’y est pas lancée — et le nettoyage du journal reste suspendu.</translation>
    </message>
    <message>
        <source>Sync keeps failing</source>
        <translation>La synchronisation échoue sans cesse</translation>
    </message>
    <message>
        <source>If the error persists, erasing the sync data usually resolves it. Other devices then ask once to reconnect.</source>
        <translation>Si l’erreur persiste, effacer les données de synchronisation la résout généralement. Les autres appareils demanderont alors une fois à se reconnecter.</translation>
    </message>
    <message>
        <source>Pending Changes</source>
        <translation>Modifications en attente</translation>
    </message>
    <message>
        <source>Upload Existing Items</source>
        <translation>Envoyer les éléments existants</translation>
    </message>
    <message>
        <source>Re-offers the whole library - normally automatic when a new device joins</source>
        <translation>Propose à nouveau toute la bibliothèque – normalement automatique lorsqu’un nouvel appareil rejoint la synchronisation</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Statut</translation>
    </message>
    <message>
        <source>Exporting the library to a backup file is not available in this version.</source>
        <translation>L’exportation de la bibliothèque vers un fichier de sauvegarde n’est pas disponible dans cette version.</translation>
    </message>
    <message>
        <source>Local Backup</source>
        <translation>Sauvegarde locale</translation>
    </message>
    <message>
        <source>Could not be applied yet</source>
        <translation>N’a pas encore pu être appliqué</translation>
    </message>
    <message>
        <source>Retried automatically - other changes are never blocked</source>
        <translation>Nouvel essai automatique – les autres modifications ne sont jamais bloquées</translation>
    </message>
    <message>
        <source>…and %1 more - most are payloads still in transit and resolve on the next sync.</source>
        <translation>… et %1 de plus – pour la plupart des données encore en transit, qui se résoudront à la prochaine synchronisation.</translation>
    </message>
    <message>
        <source>Sync Problems</source>
        <translation>Problèmes de synchronisation</translation>
    </message>
    <message>
        <source>Not available (device locked?)</source>
        <translation>Indisponible (appareil verrouillé&#xa0;?)</translation>
    </message>
    <message>
        <source>This Device</source>
        <translation>Cet appareil</translation>
    </message>
    <message>
        <source>Last seen %1</source>
        <translation>Vu pour la dernière fois %1</translation>
    </message>
    <message>
        <source>This device is holding back sync cleanup - every change since its last sync stays in the sync folder until it syncs again or is removed.</source>
        <translation>Cet appareil retient le nettoyage de la synchronisation – chaque modification depuis sa dernière synchronisation reste dans le dossier de synchronisation jusqu’à ce qu’il se synchronise à nouveau ou soit retiré.</translation>
    </message>
    <message>
        <source>Not synced recently - journal cleanup is paused until this device syncs or is removed.</source>
        <translation>Pas synchronisé récemment – le nettoyage du journal est suspendu jusqu’à ce que cet appareil se synchronise ou soit retiré.</translation>
    </message>
    <message>
        <source>Remove this device from the sync registry</source>
        <translation>Retirer cet appareil du registre de synchronisation</translation>
    </message>
    <message>
        <source>Remove only devices that no longer exist - a device that is still syncing re-registers automatically.</source>
        <translation>Ne retirez que les appareils qui n’existent plus – un appareil qui se synchronise encore se réinscrit automatiquement.</translation>
    </message>
    <message>
        <source>Each device syncs under its own identity. The device list appears once sync is active.</source>
        <translation>Chaque appareil se synchronise sous sa propre identité. La liste des appareils apparaît dès que la synchronisation est active.</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Appareils</translation>
    </message>
    <message>
        <source>Erase Sync Data…</source>
        <translation>Effacer les données de synchronisation…</translation>
    </message>
    <message>
        <source>Deletes the sync journal, device registry and backup in the sync folder</source>
        <translation>Supprime le journal de synchronisation, le registre des appareils et la sauvegarde du dossier de synchronisation</translation>
    </message>
    <message>
        <source>Erasing sync data…</source>
        <translation>Effacement des données de synchronisation…</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Entretien</translation>
    </message>
    <message>
        <source>The clean restart: removes everything the app stored in the sync folder for syncing. Your devices keep their local libraries; this device continues syncing and re-offers its library as the new baseline.</source>
        <translation>Le redémarrage propre&#xa0;: supprime tout ce que l’application a stocké dans le dossier de synchronisation pour la synchronisation. Vos appareils conservent leurs bibliothèques locales&#xa0;; cet appareil continue de se synchroniser et propose à nouveau sa bibliothèque comme nouvelle référence.</translation>
    </message>
    <message>
        <source>Erase &amp;&amp; Restart…</source>
        <translation>Effacer et redémarrer…</translation>
    </message>
    <message numerus="yes">
        <source>The backup in the sync folder offers %n items. Missing items are restored; newer local versions are kept.</source>
        <translation>
            <numerusform>La sauvegarde du dossier de synchronisation propose %n élément. Les éléments manquants sont restaurés&#xa0;; les versions locales plus récentes sont conservées.</numerusform>
            <numerusform>La sauvegarde du dossier de synchronisation propose %n éléments. Les éléments manquants sont restaurés&#xa0;; les versions locales plus récentes sont conservées.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n devices haven&apos;t synced in a while</source>
        <translation>
            <numerusform>%n appareil ne s’est pas synchronisé depuis un moment</numerusform>
            <numerusform>%n appareils ne se sont pas synchronisés depuis un moment</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Restored %n items; %1 already current, %2 failed.</source>
        <translation>
            <numerusform>%n élément restauré&#xa0;; %1 déjà à jour, %2 en échec.</numerusform>
            <numerusform>%n éléments restaurés&#xa0;; %1 déjà à jour, %2 en échec.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Restored %n items; %1 already current.</source>
        <translation>
            <numerusform>%n élément restauré&#xa0;; %1 déjà à jour.</numerusform>
            <numerusform>%n éléments restaurés&#xa0;; %1 déjà à jour.</numerusform>
        </translation>
    </message>
    <message>
        <source>Offering this library to the sync folder…</source>
        <translation>Proposition de cette bibliothèque au dossier de synchronisation…</translation>
    </message>
    <message numerus="yes">
        <source>Checking that no other device has a journal here: %n s left…</source>
        <translation>
            <numerusform>Vérification qu’aucun autre appareil n’a de journal ici : encore %n s…</numerusform>
            <numerusform>Vérification qu’aucun autre appareil n’a de journal ici : encore %n s…</numerusform>
        </translation>
    </message>
    <message>
        <source>Keep a Full Backup in the Sync Folder?</source>
        <translation>Conserver une sauvegarde complète dans le dossier de synchronisation ?</translation>
    </message>
    <message>
        <source>Full Backup writes a complete copy of this library - every item with its saved pages - into the sync folder “%1” and keeps it there, using that much storage permanently. This device becomes the one that maintains the copy.</source>
        <translation>La sauvegarde complète écrit une copie entière de cette bibliothèque (chaque élément avec ses pages enregistrées) dans le dossier de synchronisation « %1 » et l’y conserve, en occupant cet espace de façon permanente. Cet appareil devient celui qui maintient la copie.</translation>
    </message>
    <message>
        <source>Start Full Backup</source>
        <translation>Lancer la sauvegarde complète</translation>
    </message>
    <message>
        <source>Waiting for space on %1</source>
        <translation>En attente d’espace libre sur %1</translation>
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
        <translation>Aucune étiquette pour l’instant</translation>
    </message>
</context>
<context>
    <name>TagEditorView</name>
    <message>
        <source>Edit Tags</source>
        <translation>Modifier les étiquettes</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Add Tag</source>
        <translation>Ajouter une étiquette</translation>
    </message>
    <message>
        <source>Type a tag and press Enter</source>
        <translation>Saisissez une étiquette et appuyez sur Entrée</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Tip: Press Enter to quickly add a tag</source>
        <translation>Astuce&#xa0;: appuyez sur Entrée pour ajouter rapidement une étiquette</translation>
    </message>
    <message>
        <source>Current Tags</source>
        <translation>Étiquettes actuelles</translation>
    </message>
    <message>
        <source>No tags yet. Add your first tag above!</source>
        <translation>Aucune étiquette pour l’instant. Ajoutez votre première étiquette ci-dessus&#xa0;!</translation>
    </message>
    <message>
        <source>Suggested Tags</source>
        <translation>Étiquettes suggérées</translation>
    </message>
    <message numerus="yes">
        <source>%n tags</source>
        <translation>
            <numerusform>%n étiquette</numerusform>
            <numerusform>%n étiquettes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TagSuggestionField</name>
    <message>
        <source>Search or add tags...</source>
        <translation>Rechercher ou ajouter des étiquettes…</translation>
    </message>
</context>
<context>
    <name>UndoRedoCommands</name>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Annuler&#xa0;: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Rétablir&#xa0;: %1</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
</context>
<context>
    <name>UndoableAction</name>
    <message>
        <source>Delete &quot;%1&quot;</source>
        <translation>Supprimer «&#xa0;%1&#xa0;»</translation>
    </message>
    <message numerus="yes">
        <source>Delete %Ln items</source>
        <translation>
            <numerusform>Supprimer %Ln élément</numerusform>
            <numerusform>Supprimer %Ln éléments</numerusform>
        </translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Déplacer</translation>
    </message>
    <message>
        <source>Move from %1 to %2</source>
        <translation>Déplacer de %1 vers %2</translation>
    </message>
    <message numerus="yes">
        <source>Move %Ln items to %1</source>
        <translation>
            <numerusform>Déplacer %Ln élément vers %1</numerusform>
            <numerusform>Déplacer %Ln éléments vers %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Add to %1</source>
        <translation>Ajouter à %1</translation>
    </message>
    <message>
        <source>Rename item</source>
        <translation>Renommer l’élément</translation>
    </message>
    <message>
        <source>Edit item</source>
        <translation>Modifier l’élément</translation>
    </message>
    <message>
        <source>Convert &quot;%1&quot; to Markdown</source>
        <translation>Convertir «&#xa0;%1&#xa0;» en Markdown</translation>
    </message>
</context>
<context>
    <name>ViewerMode</name>
    <message>
        <source>Saved</source>
        <translation>Enregistrée</translation>
    </message>
    <message>
        <source>Saved Reader</source>
        <translation>Lecture enregistrée</translation>
    </message>
    <message>
        <source>Reader</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>En ligne</translation>
    </message>
</context>
<context>
    <name>ViewerModeSwitcher</name>
    <message>
        <source>Viewer</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Hide Reader</source>
        <translation>Masquer le mode Lecture</translation>
    </message>
    <message>
        <source>Show Reader</source>
        <translation>Afficher le mode Lecture</translation>
    </message>
</context>
<context>
    <name>WebViewShownPage</name>
    <message>
        <source>The page&apos;s content could not be read</source>
        <translation>Le contenu de la page n’a pas pu être lu</translation>
    </message>
    <message>
        <source>The page is no longer shown</source>
        <translation>La page n’est plus affichée</translation>
    </message>
    <message>
        <source>The page could not be drawn</source>
        <translation>La page n’a pas pu être affichée</translation>
    </message>
</context>
</TS>
