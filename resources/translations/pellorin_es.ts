<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AdvancedSettingsView</name>
    <message>
        <source>Restart Required</source>
        <translation>Reinicio necesario</translation>
    </message>
    <message>
        <source>The app needs to restart to fully apply the language change.</source>
        <translation>La aplicación debe reiniciarse para aplicar por completo el cambio de idioma.</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Reiniciar ahora</translation>
    </message>
    <message>
        <source>Send Logs to Developer</source>
        <translation>Enviar registros al desarrollador</translation>
    </message>
    <message>
        <source>No log files yet - enable Debug Logging first.</source>
        <translation>Aún no hay archivos de registro: activa primero el registro de depuración.</translation>
    </message>
    <message>
        <source>Show Browser Extension</source>
        <translation>Mostrar extensión del navegador</translation>
    </message>
    <message>
        <source>Browser Extension</source>
        <translation>Extensión del navegador</translation>
    </message>
    <message>
        <source>Shows the extension&apos;s folder, to load it in your browser&apos;s extension settings</source>
        <translation>Muestra la carpeta de la extensión para cargarla en la configuración de extensiones de tu navegador</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Debug Logging</source>
        <translation>Registro de depuración</translation>
    </message>
    <message>
        <source>Enable detailed logging for troubleshooting</source>
        <translation>Activa un registro detallado para solucionar problemas</translation>
    </message>
    <message>
        <source>Open Logs Folder</source>
        <translation>Abrir carpeta de registros</translation>
    </message>
    <message>
        <source>Packs all logs into a ZIP and attaches it to an email</source>
        <translation>Empaqueta todos los registros en un ZIP y lo adjunta a un correo</translation>
    </message>
    <message>
        <source>Development</source>
        <translation>Desarrollo</translation>
    </message>
    <message>
        <source>Feedback / Report Issue</source>
        <translation>Comentarios / Informar de un problema</translation>
    </message>
    <message>
        <source>Opens an email with app and system info prefilled</source>
        <translation>Abre un correo con la información de la aplicación y del sistema ya rellenada</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Comentarios</translation>
    </message>
    <message>
        <source>Set up the extension in your browser&apos;s extension settings</source>
        <translation>Configura la extensión en la configuración de extensiones de tu navegador</translation>
    </message>
    <message>
        <source>Extension is set up for your browser</source>
        <translation>La extensión está configurada en tu navegador</translation>
    </message>
    <message>
        <source>Extension is not set up - load it in your browser&apos;s extension settings</source>
        <translation>La extensión no está configurada: cárgala en la configuración de extensiones de tu navegador</translation>
    </message>
</context>
<context>
    <name>AppLanguage</name>
    <message>
        <source>System Default</source>
        <translation>Predeterminado del sistema</translation>
    </message>
</context>
<context>
    <name>AppLifecycleManager</name>
    <message>
        <source>The replacement of your library from a backup was interrupted. It has been undone: your library is as it was before.</source>
        <translation>Se interrumpió el reemplazo de la biblioteca con una copia de seguridad. Se ha deshecho: la biblioteca está como antes.</translation>
    </message>
    <message>
        <source>The replacement of your library from a backup was interrupted. It has now been completed; your previous library is in the library&apos;s trash.</source>
        <translation>Se interrumpió el reemplazo de la biblioteca con una copia de seguridad. Ya se ha completado; la biblioteca anterior está en la papelera de la biblioteca.</translation>
    </message>
    <message>
        <source>The restore of a backup into your library was interrupted. It has now been completed.</source>
        <translation>Se interrumpió la restauración de una copia de seguridad en la biblioteca. Ya se ha completado.</translation>
    </message>
    <message>
        <source>A restore of your library was interrupted and cannot be brought to an end (%2). Nothing more was changed; nothing will be cleaned up while its record %1 remains.</source>
        <translation>Se interrumpió una restauración de la biblioteca y no se puede llevar a término (%2). No se ha cambiado nada más; no se limpiará nada mientras exista su registro %1.</translation>
    </message>
    <message numerus="yes">
        <source>The restore of a backup into your library was interrupted after %1 of %n items. Every item of your library is still there; restore the backup again to bring in the rest.</source>
        <translation>
            <numerusform>La restauración de una copia de seguridad en tu biblioteca se interrumpió tras %1 de %n elemento. Todos los elementos de tu biblioteca siguen ahí; restaura la copia de nuevo para traer el resto.</numerusform>
            <numerusform>La restauración de una copia de seguridad en tu biblioteca se interrumpió tras %1 de %n elementos. Todos los elementos de tu biblioteca siguen ahí; restaura la copia de nuevo para traer el resto.</numerusform>
        </translation>
    </message>
    <message>
        <source>The restore of a backup into your library was interrupted before any item was brought in. Every item of your library is still there; restore the backup again to bring its items in.</source>
        <translation>La restauración de una copia de seguridad en tu biblioteca se interrumpió antes de traer ningún elemento. Todos los elementos de tu biblioteca siguen ahí; restaura la copia de nuevo para traer sus elementos.</translation>
    </message>
</context>
<context>
    <name>AppearanceSettingsView</name>
    <message>
        <source>Preview:</source>
        <translation>Vista previa:</translation>
    </message>
    <message>
        <source>Choose how toolbar buttons are displayed:</source>
        <translation>Elige cómo se muestran los botones de la barra de herramientas:</translation>
    </message>
    <message>
        <source>Icon Only</source>
        <translation>Solo icono</translation>
    </message>
    <message>
        <source>Text Only</source>
        <translation>Solo texto</translation>
    </message>
    <message>
        <source>Icon and Text</source>
        <translation>Icono y texto</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>Favorito</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Leído</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Toolbar Display</source>
        <translation>Aspecto de la barra de herramientas</translation>
    </message>
    <message>
        <source>Choose which buttons appear in the toolbar:</source>
        <translation>Elige qué botones aparecen en la barra de herramientas:</translation>
    </message>
    <message>
        <source>Delete Button</source>
        <translation>Botón Eliminar</translation>
    </message>
    <message>
        <source>Show/hide the delete button in the toolbar</source>
        <translation>Muestra u oculta el botón Eliminar en la barra de herramientas</translation>
    </message>
    <message>
        <source>Crawler Button</source>
        <translation>Botón Rastreador</translation>
    </message>
    <message>
        <source>Show/hide the Crawler button in the main window toolbar</source>
        <translation>Muestra u oculta el botón Rastreador en la barra de herramientas de la ventana principal</translation>
    </message>
    <message>
        <source>Favorite Button</source>
        <translation>Botón Favorito</translation>
    </message>
    <message>
        <source>Show/hide the favorite button in the toolbar</source>
        <translation>Muestra u oculta el botón Favorito en la barra de herramientas</translation>
    </message>
    <message>
        <source>Mark Read Button</source>
        <translation>Botón Marcar como leído</translation>
    </message>
    <message>
        <source>Show/hide the mark as read/unread button in the toolbar</source>
        <translation>Muestra u oculta el botón para marcar como leído o no leído en la barra de herramientas</translation>
    </message>
    <message>
        <source>Options Menu</source>
        <translation>Menú Opciones</translation>
    </message>
    <message>
        <source>Show/hide the options menu button in the toolbar. Its export commands are also available under File → Export.</source>
        <translation>Muestra u oculta el botón del menú Opciones en la barra de herramientas. Sus comandos de exportación también están en Archivo → Exportar.</translation>
    </message>
    <message>
        <source>Toolbar Button Visibility</source>
        <translation>Botones visibles en la barra de herramientas</translation>
    </message>
    <message>
        <source>Choose which icons appear in the list view:</source>
        <translation>Elige qué iconos aparecen en la lista:</translation>
    </message>
    <message>
        <source>Show Favorite Icons</source>
        <translation>Mostrar iconos de favorito</translation>
    </message>
    <message>
        <source>Show/hide favorite heart icons in the item list</source>
        <translation>Muestra u oculta los corazones de favorito en la lista de elementos</translation>
    </message>
    <message>
        <source>Show Read/Unread Indicators</source>
        <translation>Mostrar indicadores de leído/no leído</translation>
    </message>
    <message>
        <source>Show/hide read status indicators in the item list</source>
        <translation>Muestra u oculta los indicadores de lectura en la lista de elementos</translation>
    </message>
    <message>
        <source>Show Favicons in List</source>
        <translation>Mostrar favicons en la lista</translation>
    </message>
    <message>
        <source>Show/hide website favicons in the item list</source>
        <translation>Muestra u oculta los favicons de los sitios web en la lista de elementos</translation>
    </message>
    <message>
        <source>Show Tags in List</source>
        <translation>Mostrar etiquetas en la lista</translation>
    </message>
    <message>
        <source>Show/hide tags in the item list</source>
        <translation>Muestra u oculta las etiquetas en la lista de elementos</translation>
    </message>
    <message>
        <source>Show File Sizes in List</source>
        <translation>Mostrar tamaños de archivo en la lista</translation>
    </message>
    <message>
        <source>Show/hide file sizes in the item list view</source>
        <translation>Muestra u oculta los tamaños de archivo en la lista de elementos</translation>
    </message>
    <message>
        <source>Show File Sizes in Header</source>
        <translation>Mostrar tamaños de archivo en el encabezado</translation>
    </message>
    <message>
        <source>Show/hide file sizes in the item detail header</source>
        <translation>Muestra u oculta los tamaños de archivo en el encabezado de los detalles del elemento</translation>
    </message>
    <message>
        <source>Example Item Title</source>
        <translation>Título de un elemento de ejemplo</translation>
    </message>
    <message>
        <source>List View Display</source>
        <translation>Aspecto de la lista</translation>
    </message>
    <message>
        <source>Choose which sections appear in the sidebar:</source>
        <translation>Elige qué secciones aparecen en la barra lateral:</translation>
    </message>
    <message>
        <source>Library Section</source>
        <translation>Sección Biblioteca</translation>
    </message>
    <message>
        <source>Show/hide the Library section (Inbox, Recent, All Items, etc.)</source>
        <translation>Muestra u oculta la sección Biblioteca (Recibidos, Recientes, Todos los elementos, etc.)</translation>
    </message>
    <message>
        <source>Collections Section</source>
        <translation>Sección Colecciones</translation>
    </message>
    <message>
        <source>Show/hide the Collections section</source>
        <translation>Muestra u oculta la sección Colecciones</translation>
    </message>
    <message>
        <source>Tags Section</source>
        <translation>Sección Etiquetas</translation>
    </message>
    <message>
        <source>Show/hide the Tags section</source>
        <translation>Muestra u oculta la sección Etiquetas</translation>
    </message>
    <message>
        <source>At least one section should be visible</source>
        <translation>Al menos una sección debe estar visible</translation>
    </message>
    <message>
        <source>Sidebar Visibility</source>
        <translation>Secciones visibles en la barra lateral</translation>
    </message>
    <message>
        <source>Archive Section</source>
        <translation>Sección Archivo</translation>
    </message>
    <message>
        <source>Show/hide the Archive folders section</source>
        <translation>Muestra u oculta la sección de carpetas de Archivo</translation>
    </message>
</context>
<context>
    <name>ArchivFolderError</name>
    <message>
        <source>The new name is the same as the current name</source>
        <translation>El nuevo nombre es igual al actual</translation>
    </message>
    <message>
        <source>A folder with this name already exists</source>
        <translation>Ya existe una carpeta con este nombre</translation>
    </message>
    <message>
        <source>Invalid folder name provided</source>
        <translation>El nombre de carpeta no es válido</translation>
    </message>
    <message>
        <source>The Inbox folder cannot be renamed or moved</source>
        <translation>La carpeta Recibidos no se puede renombrar ni mover</translation>
    </message>
    <message>
        <source>The Inbox folder cannot be deleted</source>
        <translation>La carpeta Recibidos no se puede eliminar</translation>
    </message>
    <message>
        <source>A folder cannot be moved into itself or one of its subfolders</source>
        <translation>Una carpeta no se puede mover dentro de sí misma ni de una de sus subcarpetas</translation>
    </message>
    <message>
        <source>The folder is already in this location</source>
        <translation>La carpeta ya está en esta ubicación</translation>
    </message>
    <message>
        <source>No library is currently loaded</source>
        <translation>No hay ninguna biblioteca cargada</translation>
    </message>
    <message>
        <source>Not a folder of the library&apos;s Archiv: %1</source>
        <translation>No es una carpeta del Archiv de la biblioteca: %1</translation>
    </message>
    <message>
        <source>The items in %1 could not be deleted; the folder was kept</source>
        <translation>No se pudieron eliminar los elementos de %1; se conservó la carpeta</translation>
    </message>
</context>
<context>
    <name>ArchivFolderRenameSheet</name>
    <message>
        <source>Rename Folder</source>
        <translation>Renombrar carpeta</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Renaming folder...</source>
        <translation>Renombrando carpeta…</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Se produjo un error: %1</translation>
    </message>
</context>
<context>
    <name>ArticleReaderView</name>
    <message>
        <source>Preparing Reader View…</source>
        <translation>Preparando el modo lector…</translation>
    </message>
    <message>
        <source>The saved content for this page could not be found.</source>
        <translation>No se encontró el contenido guardado de esta página.</translation>
    </message>
    <message>
        <source>There is no saved content to build the reader view from.</source>
        <translation>No hay contenido guardado a partir del cual crear el modo lector.</translation>
    </message>
    <message>
        <source>This page is an overview rather than an article, so Reader mode can&apos;t simplify it.</source>
        <translation>Esta página es una vista general y no un artículo, así que el modo lector no puede simplificarla.</translation>
    </message>
</context>
<context>
    <name>BackForwardControls</name>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Adelante</translation>
    </message>
</context>
<context>
    <name>BackupError</name>
    <message>
        <source>too many entries: %1</source>
        <translation>demasiadas entradas: %1</translation>
    </message>
    <message>
        <source>not enough free space for %1</source>
        <translation>no hay espacio libre suficiente para %1</translation>
    </message>
    <message>
        <source>entry larger than it declares: %1</source>
        <translation>la entrada es más grande de lo que declara: %1</translation>
    </message>
    <message>
        <source>unsafe entry path: %1</source>
        <translation>ruta de entrada no segura: %1</translation>
    </message>
    <message>
        <source>no Archiv folder inside</source>
        <translation>no contiene ninguna carpeta Archiv</translation>
    </message>
    <message>
        <source>This file is not a valid library backup: %1</source>
        <translation>Este archivo no es una copia de seguridad válida de la biblioteca: %1</translation>
    </message>
    <message>
        <source>The library is not available.</source>
        <translation>La biblioteca no está disponible.</translation>
    </message>
    <message>
        <source>unpacks to far more than the archive&apos;s size at %1</source>
        <translation>se descomprime a mucho más que el tamaño del archivo en %1</translation>
    </message>
</context>
<context>
    <name>BackupExportControls</name>
    <message>
        <source>Export Library…</source>
        <translation>Exportar biblioteca…</translation>
    </message>
    <message>
        <source>Exports all archived pages and collections as a .zip file.</source>
        <translation>Exporta todas las páginas archivadas y las colecciones como un archivo .zip.</translation>
    </message>
    <message>
        <source>Export Library</source>
        <translation>Exportar biblioteca</translation>
    </message>
    <message>
        <source>ZIP archives (*.zip)</source>
        <translation>Archivos ZIP (*.zip)</translation>
    </message>
    <message>
        <source>Backup saved to %1.</source>
        <translation>Copia de seguridad guardada en %1.</translation>
    </message>
    <message numerus="yes">
        <source>Archiving %1 of %n files…</source>
        <translation>
            <numerusform>Archivando %1 de %n archivo…</numerusform>
            <numerusform>Archivando %1 de %n archivos…</numerusform>
        </translation>
    </message>
    <message>
        <source>Could not save the backup to %1: %2. The earlier backup there is unchanged; the new one is kept at %3.</source>
        <translation>No se pudo guardar la copia de seguridad en %1: %2. La copia anterior sigue intacta; la nueva se conserva en %3.</translation>
    </message>
    <message>
        <source>Could not save the backup to %1: %2. The new backup is kept at %3.</source>
        <translation>No se pudo guardar la copia de seguridad en %1: %2. La nueva copia se conserva en %3.</translation>
    </message>
</context>
<context>
    <name>CaptureCoordinator</name>
    <message>
        <source>The library is not open.</source>
        <translation>La biblioteca no está abierta.</translation>
    </message>
</context>
<context>
    <name>CaptureError</name>
    <message>
        <source>Capture timed out</source>
        <translation>Se agotó el tiempo de captura</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>URL no válida</translation>
    </message>
    <message>
        <source>Queue is full - please wait until a capture finishes.</source>
        <translation>La cola está llena: espera a que termine una captura.</translation>
    </message>
    <message>
        <source>The page to replace no longer exists in the library.</source>
        <translation>La página que se iba a reemplazar ya no existe en la biblioteca.</translation>
    </message>
    <message>
        <source>URL already archived: %1</source>
        <translation>URL ya archivada: %1</translation>
    </message>
    <message>
        <source>Network error: %1</source>
        <translation>Error de red: %1</translation>
    </message>
    <message>
        <source>File system error: %1</source>
        <translation>Error del sistema de archivos: %1</translation>
    </message>
    <message>
        <source>Indexing error: %1</source>
        <translation>Error de indexación: %1</translation>
    </message>
</context>
<context>
    <name>CaptureErrorView</name>
    <message>
        <source>Capture Failed</source>
        <translation>Error de captura</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
</context>
<context>
    <name>CaptureNotices</name>
    <message>
        <source>This page is already in your library.</source>
        <translation>Esta página ya está en tu biblioteca.</translation>
    </message>
    <message>
        <source>“%1” is already in your library.</source>
        <translation>«%1» ya está en tu biblioteca.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Already in Your Library</source>
        <translation>Ya está en tu biblioteca</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>y %n más</numerusform>
            <numerusform>y %n más</numerusform>
        </translation>
    </message>
    <message>
        <source>The capture queue was full, so these pages were not saved:</source>
        <translation>La cola de capturas estaba llena, así que estas páginas no se guardaron:</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Capture Queue Full</source>
        <translation>Cola de capturas llena</translation>
    </message>
</context>
<context>
    <name>CaptureOutput</name>
    <message>
        <source>The Markdown conversion is not available</source>
        <translation>La conversión a Markdown no está disponible</translation>
    </message>
    <message>
        <source>The library store is closed</source>
        <translation>El almacén de la biblioteca está cerrado</translation>
    </message>
</context>
<context>
    <name>CaptureProgressView</name>
    <message>
        <source>Capturing...</source>
        <translation>Capturando…</translation>
    </message>
</context>
<context>
    <name>CaptureQueueRow</name>
    <message>
        <source>Completed</source>
        <translation>Completada</translation>
    </message>
    <message>
        <source>Waiting…</source>
        <translation>En espera…</translation>
    </message>
    <message>
        <source>Already archived</source>
        <translation>Ya archivada</translation>
    </message>
    <message>
        <source>Consent wall detected - &quot;Fix&quot; uses saved cookies, &quot;Open Browser&quot; lets you accept them.</source>
        <translation>Muro de consentimiento detectado: «Corregir» usa las cookies guardadas y «Abrir navegador» te permite aceptarlas.</translation>
    </message>
    <message>
        <source>Save Duplicate</source>
        <translation>Guardar duplicado</translation>
    </message>
    <message>
        <source>Fix</source>
        <translation>Corregir</translation>
    </message>
    <message>
        <source>Retry using saved cookies</source>
        <translation>Reintentar con las cookies guardadas</translation>
    </message>
    <message>
        <source>Open Browser</source>
        <translation>Abrir navegador</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Cancel capture</source>
        <translation>Cancelar captura</translation>
    </message>
    <message>
        <source>Remove from queue</source>
        <translation>Quitar de la cola</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
</context>
<context>
    <name>CaptureRun</name>
    <message>
        <source>The library store was closed during the capture</source>
        <translation>El almacén de la biblioteca se cerró durante la captura</translation>
    </message>
    <message>
        <source>No capture engine is available</source>
        <translation>No hay ningún motor de captura disponible</translation>
    </message>
</context>
<context>
    <name>CaptureRunError</name>
    <message>
        <source>Capture cancelled</source>
        <translation>Captura cancelada</translation>
    </message>
</context>
<context>
    <name>CaptureSettingsView</name>
    <message>
        <source>Image Storage</source>
        <translation>Almacenamiento de imágenes</translation>
    </message>
    <message>
        <source>Separate Files</source>
        <translation>Archivos separados</translation>
    </message>
    <message>
        <source>One HTML File</source>
        <translation>Un solo archivo HTML</translation>
    </message>
    <message>
        <source>Saves snapshot.html as a self-extracting archive, about half the size</source>
        <translation>Guarda snapshot.html como un archivo autoextraíble que ocupa aproximadamente la mitad</translation>
    </message>
    <message>
        <source>The saved page is stored as a self-extracting archive (gzip). It opens normally in the app and in browsers, but the file is not readable as plain HTML in a text editor. Turn this off or use File → Export as HTML for a plain file.</source>
        <translation>La página guardada se almacena como un archivo autoextraíble (gzip). Se abre con normalidad en la aplicación y en los navegadores, pero el archivo no se puede leer como HTML sin formato en un editor de texto. Desactiva esta opción o usa Archivo → Exportar como HTML para obtener un archivo sin comprimir.</translation>
    </message>
    <message>
        <source>Archive Format</source>
        <translation>Formato de archivado</translation>
    </message>
    <message>
        <source>Save duplicates without asking</source>
        <translation>Guardar duplicados sin preguntar</translation>
    </message>
    <message>
        <source>Skip the warning when a page is already in your library</source>
        <translation>Omite el aviso cuando una página ya está en tu biblioteca</translation>
    </message>
    <message>
        <source>When you save a page that is already in your library, it is saved again as a duplicate right away instead of showing a warning.</source>
        <translation>Cuando guardas una página que ya está en tu biblioteca, se guarda de nuevo como duplicado al instante en lugar de mostrar un aviso.</translation>
    </message>
    <message>
        <source>Collapse empty ad slots</source>
        <translation>Contraer espacios publicitarios vacíos</translation>
    </message>
    <message>
        <source>Blank ad boxes are hidden in the saved page</source>
        <translation>Los recuadros de anuncios vacíos se ocultan en la página guardada</translation>
    </message>
    <message>
        <source>Hides advertising containers that stay empty in the saved page (they otherwise appear as blank boxes).</source>
        <translation>Oculta los contenedores publicitarios que quedan vacíos en la página guardada (de lo contrario aparecen como recuadros en blanco).</translation>
    </message>
    <message>
        <source>Skip hidden page elements</source>
        <translation>Omitir elementos ocultos de la página</translation>
    </message>
    <message>
        <source>Smaller archives: hidden variants and their images are left out</source>
        <translation>Archivos más pequeños: se omiten las variantes ocultas y sus imágenes</translation>
    </message>
    <message>
        <source>Leaves out elements the page hides (display:none) together with their images, as the SingleFile browser extension does by default. Pages archived with scripts keep everything, because their scripts may reveal hidden content offline.</source>
        <translation>Omite los elementos que la página oculta (display:none) junto con sus imágenes, como hace por defecto la extensión de navegador SingleFile. Las páginas archivadas con scripts lo conservan todo, porque sus scripts pueden mostrar contenido oculto sin conexión.</translation>
    </message>
    <message>
        <source>URL from Clipboard (Ctrl+Shift+V)</source>
        <translation>URL del portapapeles (Ctrl+Shift+V)</translation>
    </message>
    <message>
        <source>Show Quick Capture with URL pre-filled</source>
        <translation>Abrir Captura rápida con la URL</translation>
    </message>
    <message>
        <source>Save immediately to Inbox</source>
        <translation>Guardar directamente en Recibidos</translation>
    </message>
    <message>
        <source>Choose what happens when you press Ctrl+Shift+V with a URL in the clipboard.</source>
        <translation>Elige qué ocurre al pulsar Ctrl+Shift+V con una URL en el portapapeles.</translation>
    </message>
    <message>
        <source>Capture Behavior</source>
        <translation>Comportamiento de captura</translation>
    </message>
    <message>
        <source>Always use saved cookies</source>
        <translation>Usar siempre las cookies guardadas</translation>
    </message>
    <message>
        <source>When capturing directly into inbox via Ctrl+Shift+V. Note: some sites like Reddit may produce archives up to 3× larger with cookies enabled.</source>
        <translation>Al capturar directamente en Recibidos con Ctrl+Shift+V. Nota: algunos sitios como Reddit pueden generar archivos hasta 3× más grandes con las cookies activadas.</translation>
    </message>
    <message>
        <source>JavaScript &amp; compatibility improvements for animations</source>
        <translation>Mejoras de JavaScript y de compatibilidad con animaciones</translation>
    </message>
    <message>
        <source>Keeps scripts and reveals scroll-animated content</source>
        <translation>Conserva los scripts y muestra el contenido animado al desplazarse</translation>
    </message>
    <message>
        <source>For Quick URL captures into the inbox: keeps the page&apos;s scripts in the archive and reveals scroll-animated content while capturing, so animation-heavy pages are saved completely. Archives get larger; features that need the original server won&apos;t work offline. Saved pages still display without scripts unless enabled per item.</source>
        <translation>Para las capturas con URL rápida en Recibidos: conserva los scripts de la página en el archivo y muestra el contenido animado al desplazarse durante la captura, para que las páginas con muchas animaciones se guarden completas. Los archivos ocupan más, y las funciones que necesitan el servidor original no funcionarán sin conexión. Las páginas guardadas se siguen mostrando sin scripts, salvo que se activen para cada elemento.</translation>
    </message>
    <message>
        <source>Open all Reddit comments</source>
        <translation>Abrir todos los comentarios de Reddit</translation>
    </message>
    <message>
        <source>Load all collapsed comment threads before saving</source>
        <translation>Cargar todos los hilos de comentarios contraídos antes de guardar</translation>
    </message>
    <message>
        <source>For Reddit links saved directly to the Inbox: expands all collapsed comments and loads every &quot;more replies&quot; thread before saving, so the full discussion is archived. Also sets the default for the checkbox in the Quick Capture window. Capturing takes longer.</source>
        <translation>Para los enlaces de Reddit guardados directamente en Recibidos: expande todos los comentarios contraídos y carga cada hilo de «more replies» antes de guardar, para archivar la conversación completa. También define el valor predeterminado de la casilla en la ventana Captura rápida. La captura tarda más.</translation>
    </message>
    <message>
        <source>Remove images</source>
        <translation>Quitar imágenes</translation>
    </message>
    <message>
        <source>Removes all images from pages captured directly into the Inbox. Use the size limit to keep small images such as icons.</source>
        <translation>Quita todas las imágenes de las páginas capturadas directamente en Recibidos. Usa el límite de tamaño para conservar imágenes pequeñas, como los iconos.</translation>
    </message>
    <message>
        <source>Save as Markdown only</source>
        <translation>Guardar solo como Markdown</translation>
    </message>
    <message>
        <source>Stores only a Markdown version of the article text and its images; the saved HTML page is not kept. Saved pages can be converted later from their context menu. Combinable with &quot;Remove images&quot;.</source>
        <translation>Almacena solo una versión en Markdown del texto del artículo y sus imágenes; la página HTML guardada no se conserva. Las páginas guardadas se pueden convertir más tarde desde su menú contextual. Se puede combinar con «Quitar imágenes».</translation>
    </message>
    <message>
        <source>Quick URL Captures</source>
        <translation>Capturas con URL rápida</translation>
    </message>
    <message>
        <source>Applies to pages captured straight to the Inbox via Ctrl+Shift+V. The Quick Capture window offers the same options per page.</source>
        <translation>Se aplica a las páginas capturadas directamente en Recibidos con Ctrl+Shift+V. La ventana Captura rápida ofrece las mismas opciones para cada página.</translation>
    </message>
    <message>
        <source>Open Browser</source>
        <translation>Abrir navegador</translation>
    </message>
    <message>
        <source>Sign in to websites and store their cookies</source>
        <translation>Inicia sesión en sitios web y guarda sus cookies</translation>
    </message>
    <message>
        <source>Cookie Manager</source>
        <translation>Gestor de cookies</translation>
    </message>
    <message>
        <source>Review and delete saved cookies</source>
        <translation>Revisa y elimina las cookies guardadas</translation>
    </message>
    <message>
        <source>Website Login</source>
        <translation>Inicio de sesión en sitios web</translation>
    </message>
    <message>
        <source>Log into websites so their cookies are available for captures with &quot;Use saved cookies&quot; enabled.</source>
        <translation>Inicia sesión en sitios web para que sus cookies estén disponibles en las capturas con «Cookies guardadas» activado.</translation>
    </message>
    <message>
        <source>Allow crawling external domains</source>
        <translation>Permitir rastrear dominios externos</translation>
    </message>
    <message>
        <source>Unlocks a per-crawl option to follow external links</source>
        <translation>Habilita una opción por rastreo para seguir enlaces externos</translation>
    </message>
    <message>
        <source>By default the crawler stays on the start page&apos;s domain. Unlock this to make an &quot;allow external domains&quot; option available per crawl. Use with care - following external links can make crawls very large.</source>
        <translation>De forma predeterminada, el rastreador se mantiene en el dominio de la página inicial. Habilita esta opción para que «Permitir dominios externos» esté disponible en cada rastreo. Úsala con cuidado: seguir enlaces externos puede hacer que los rastreos sean muy grandes.</translation>
    </message>
    <message>
        <source>Hide crawl folders in sidebar</source>
        <translation>Ocultar carpetas de rastreo en la barra lateral</translation>
    </message>
    <message>
        <source>The crawl still appears as a single row in the item list</source>
        <translation>El rastreo sigue apareciendo como una sola fila en la lista de elementos</translation>
    </message>
    <message>
        <source>Each crawl stores its pages in its own subfolder. Hide these folders to keep the sidebar tidy - the crawl still appears as a single row in the item list.</source>
        <translation>Cada rastreo guarda sus páginas en su propia subcarpeta. Oculta estas carpetas para mantener ordenada la barra lateral: el rastreo sigue apareciendo como una sola fila en la lista de elementos.</translation>
    </message>
    <message>
        <source>Respect robots.txt</source>
        <translation>Respetar robots.txt</translation>
    </message>
    <message>
        <source>Skips pages that a site&apos;s robots.txt asks crawlers not to fetch.</source>
        <translation>Omite las páginas que el robots.txt de un sitio pide a los rastreadores no descargar.</translation>
    </message>
    <message>
        <source>Applies to the static download engine. The browser engine always captures one page at a time.</source>
        <translation>Se aplica al motor de descarga estática. El motor de navegador siempre captura una página cada vez.</translation>
    </message>
    <message>
        <source>Prefills for new crawls; both can be changed in the Crawler window.</source>
        <translation>Valores iniciales de los rastreos nuevos; ambos se pueden cambiar en la ventana Rastreador.</translation>
    </message>
    <message>
        <source>Delay between requests</source>
        <translation>Retraso entre solicitudes</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Parallel downloads</source>
        <translation>Descargas en paralelo</translation>
    </message>
    <message>
        <source>Default link depth</source>
        <translation>Profundidad de enlaces predeterminada</translation>
    </message>
    <message>
        <source>Default page limit</source>
        <translation>Límite de páginas predeterminado</translation>
    </message>
    <message>
        <source>Crawler</source>
        <translation>Rastreador</translation>
    </message>
    <message>
        <source>Delay and parallel downloads apply to the static download engine - the browser engine always captures one page at a time. Link depth and page limit are prefills for new crawls and can be changed in the Crawler window.</source>
        <translation>El retraso y las descargas en paralelo se aplican al motor de descarga estática; el motor de navegador siempre captura una página cada vez. La profundidad de enlaces y el límite de páginas son valores iniciales de los rastreos nuevos y se pueden cambiar en la ventana Rastreador.</translation>
    </message>
    <message>
        <source>Images are kept as separate files in their original format</source>
        <translation>Las imágenes se conservan como archivos separados en su formato original</translation>
    </message>
    <message>
        <source>Images are embedded as Base64 in a single HTML file</source>
        <translation>Las imágenes se incrustan en Base64 en un solo archivo HTML</translation>
    </message>
    <message>
        <source>Images are saved in a separate folder in their original format (JPEG, PNG, WebP, …). Smaller HTML file, original image quality.</source>
        <translation>Las imágenes se guardan en una carpeta aparte en su formato original (JPEG, PNG, WebP, …). Archivo HTML más pequeño y calidad de imagen original.</translation>
    </message>
    <message>
        <source>Images are embedded as Base64 directly in the HTML. Single self-contained file, but larger and no original image files.</source>
        <translation>Las imágenes se incrustan en Base64 directamente en el HTML. Un único archivo autónomo, pero más grande y sin los archivos de imagen originales.</translation>
    </message>
    <message>
        <source>URLs will be saved immediately to the Inbox collection</source>
        <translation>Las URL se guardarán directamente en la colección Recibidos</translation>
    </message>
    <message>
        <source>Compress Saved Pages</source>
        <translation>Comprimir páginas guardadas</translation>
    </message>
</context>
<context>
    <name>CaptureStatus</name>
    <message>
        <source>Starting...</source>
        <translation>Iniciando…</translation>
    </message>
    <message>
        <source>Checking for duplicates</source>
        <translation>Buscando duplicados</translation>
    </message>
    <message>
        <source>Capturing content</source>
        <translation>Capturando contenido</translation>
    </message>
    <message>
        <source>Loading page...</source>
        <translation>Cargando la página…</translation>
    </message>
    <message>
        <source>Processing page...</source>
        <translation>Procesando la página…</translation>
    </message>
    <message>
        <source>Post-processing...</source>
        <translation>Posprocesando…</translation>
    </message>
    <message>
        <source>Compressing...</source>
        <translation>Comprimiendo…</translation>
    </message>
    <message>
        <source>Saving files</source>
        <translation>Guardando archivos</translation>
    </message>
    <message>
        <source>Organizing</source>
        <translation>Organizando</translation>
    </message>
    <message>
        <source>Indexing</source>
        <translation>Indexando</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Completada</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fallida</translation>
    </message>
</context>
<context>
    <name>CaptureSuccessView</name>
    <message>
        <source>Captured Successfully!</source>
        <translation>¡Captura completada!</translation>
    </message>
</context>
<context>
    <name>CloudLibraryFolderPrompts</name>
    <message>
        <source>This folder is synced by %1. Your archives will leave this computer, and the database inside a synced folder can get corrupted or evicted.</source>
        <translation>%1 sincroniza esta carpeta. Tus archivos saldrán de este equipo, y la base de datos de una carpeta sincronizada puede dañarse o quedar solo en la nube.</translation>
    </message>
    <message>
        <source>Folder Not Usable</source>
        <translation>Carpeta no utilizable</translation>
    </message>
    <message>
        <source>This folder is Pellorin&apos;s own sync folder and cannot be used as the library.</source>
        <translation>Esta carpeta es la carpeta de sincronización de Pellorin y no se puede usar como biblioteca.</translation>
    </message>
    <message>
        <source>Use a cloud-synced folder?</source>
        <translation>¿Usar una carpeta sincronizada en la nube?</translation>
    </message>
    <message>
        <source>Use This Folder</source>
        <translation>Usar esta carpeta</translation>
    </message>
    <message>
        <source>Choose Another Folder…</source>
        <translation>Elegir otra carpeta…</translation>
    </message>
</context>
<context>
    <name>CloudSyncedLibraryRow</name>
    <message>
        <source>Synced by %1</source>
        <translation>Sincronizada por %1</translation>
    </message>
    <message>
        <source>Archives leave this computer; the database may get corrupted.</source>
        <translation>Los archivos salen de este equipo; la base de datos puede dañarse.</translation>
    </message>
</context>
<context>
    <name>CollectionDestinationField</name>
    <message>
        <source>No matching collections</source>
        <translation>No hay colecciones que coincidan</translation>
    </message>
    <message>
        <source>Search collections...</source>
        <translation>Buscar colecciones…</translation>
    </message>
    <message>
        <source>No Collection</source>
        <translation>Sin colección</translation>
    </message>
</context>
<context>
    <name>CollectionDestinationModel</name>
    <message>
        <source>No Collection</source>
        <translation>Sin colección</translation>
    </message>
</context>
<context>
    <name>CollectionEditView</name>
    <message>
        <source>Edit Collection</source>
        <translation>Editar colección</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Collection Name</source>
        <translation>Nombre de la colección</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Icono</translation>
    </message>
    <message>
        <source>Renaming collection...</source>
        <translation>Renombrando colección…</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Se produjo un error: %1</translation>
    </message>
</context>
<context>
    <name>CollectionError</name>
    <message numerus="yes">
        <source>Collection contains %Ln items and cannot be deleted</source>
        <translation>
            <numerusform>La colección contiene %Ln elemento y no se puede eliminar</numerusform>
            <numerusform>La colección contiene %Ln elementos y no se puede eliminar</numerusform>
        </translation>
    </message>
    <message>
        <source>No library is currently loaded</source>
        <translation>No hay ninguna biblioteca cargada</translation>
    </message>
    <message>
        <source>Collection not found</source>
        <translation>No se encontró la colección</translation>
    </message>
    <message>
        <source>A collection with that name already exists</source>
        <translation>Ya existe una colección con ese nombre</translation>
    </message>
    <message>
        <source>Collection has subfolders and cannot be deleted</source>
        <translation>La colección tiene subcarpetas y no se puede eliminar</translation>
    </message>
    <message>
        <source>Invalid collection name (empty, too long, or contains forbidden characters)</source>
        <translation>El nombre de la colección no es válido (está vacío, es demasiado largo o contiene caracteres no permitidos)</translation>
    </message>
    <message>
        <source>Invalid collection path</source>
        <translation>Ruta de colección no válida</translation>
    </message>
    <message>
        <source>Item is already in this collection</source>
        <translation>El elemento ya está en esta colección</translation>
    </message>
    <message>
        <source>Item is not in this collection</source>
        <translation>El elemento no está en esta colección</translation>
    </message>
</context>
<context>
    <name>CollectionRow</name>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>%n elemento</numerusform>
            <numerusform>%n elementos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CollectionSelectionView</name>
    <message>
        <source>Select Collections</source>
        <translation>Seleccionar colecciones</translation>
    </message>
    <message>
        <source>Search collections...</source>
        <translation>Buscar colecciones…</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Collections</source>
        <translation>Colecciones</translation>
    </message>
    <message>
        <source>Smart Collections</source>
        <translation>Colecciones inteligentes</translation>
    </message>
    <message>
        <source>No Collections Found</source>
        <translation>No se encontraron colecciones</translation>
    </message>
    <message>
        <source>Try adjusting your search terms or create new collections.</source>
        <translation>Prueba a ajustar los términos de búsqueda o crea colecciones nuevas.</translation>
    </message>
</context>
<context>
    <name>CompactQuickCaptureWindow</name>
    <message>
        <source>Compact Quick Capture</source>
        <translation>Captura rápida compacta</translation>
    </message>
</context>
<context>
    <name>ConfirmDuplicateCapture</name>
    <message>
        <source>Duplicate URL</source>
        <translation>URL duplicada</translation>
    </message>
    <message>
        <source>This URL has already been saved as &quot;%1&quot;. Do you want to save it again as a duplicate?</source>
        <translation>Esta URL ya se guardó como «%1». ¿Quieres guardarla de nuevo como duplicado?</translation>
    </message>
    <message>
        <source>This URL has already been saved. Do you want to save it again as a duplicate?</source>
        <translation>Esta URL ya se guardó. ¿Quieres guardarla de nuevo como duplicado?</translation>
    </message>
    <message>
        <source>Save Duplicate</source>
        <translation>Guardar duplicado</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Don&apos;t ask me again</source>
        <translation>No volver a preguntar</translation>
    </message>
</context>
<context>
    <name>ContentView</name>
    <message>
        <source>Toggle sidebar visibility</source>
        <translation>Mostrar u ocultar la barra lateral</translation>
    </message>
    <message>
        <source>Toggle item list visibility</source>
        <translation>Mostrar u ocultar la lista de elementos</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Grafo</translation>
    </message>
    <message>
        <source>Show link graph of this crawl</source>
        <translation>Mostrar el grafo de enlaces de este rastreo</translation>
    </message>
    <message>
        <source>Quick URL</source>
        <translation>URL rápida</translation>
    </message>
    <message>
        <source>Quick Capture URL (Direct to Inbox)</source>
        <translation>Captura rápida de URL (directo a Recibidos)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Delete selected item (%1)</source>
        <translation>Eliminar el elemento seleccionado (%1)</translation>
    </message>
    <message>
        <source>Pellorin could not open the library&apos;s database and is working with a temporary one. Changes made now will not be saved when Pellorin quits.</source>
        <translation>Pellorin no pudo abrir la base de datos de la biblioteca y está usando una temporal. Los cambios que hagas ahora no se guardarán al salir de Pellorin.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &quot;%1&quot;? This action can be undone with %2.</source>
        <translation>¿Seguro que quieres eliminar «%1»? Esta acción se puede deshacer con %2.</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>Eliminar elemento</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>The folder is not inside the library&apos;s Archiv folder.</source>
        <translation>La carpeta no está dentro de la carpeta Archiv de la biblioteca.</translation>
    </message>
    <message>
        <source>Action Failed</source>
        <translation>No se pudo completar la acción</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Search %1</source>
        <translation>Buscar en %1</translation>
    </message>
    <message>
        <source>&amp;Sidebar</source>
        <translation>&amp;Barra lateral</translation>
    </message>
    <message>
        <source>&amp;List</source>
        <translation>&amp;Lista</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Renombrar</translation>
    </message>
    <message>
        <source>Edit &amp;Tags</source>
        <translation>Editar e&amp;tiquetas</translation>
    </message>
    <message>
        <source>Remove &amp;Images</source>
        <translation>&amp;Quitar imágenes</translation>
    </message>
    <message>
        <source>&amp;Save Markdown Version</source>
        <translation>&amp;Guardar versión Markdown</translation>
    </message>
    <message>
        <source>Con&amp;vert to Markdown Only</source>
        <translation>&amp;Convertir solo a Markdown</translation>
    </message>
    <message>
        <source>E&amp;xport</source>
        <translation>E&amp;xportar</translation>
    </message>
    <message>
        <source>Export Whole &amp;Crawl</source>
        <translation>Exportar rastreo &amp;completo</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>&amp;Show All Pages</source>
        <translation>Mostrar &amp;todas las páginas</translation>
    </message>
    <message>
        <source>&amp;Rename Folder</source>
        <translation>&amp;Renombrar carpeta</translation>
    </message>
    <message>
        <source>&amp;Move To</source>
        <translation>&amp;Mover a</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to delete %n items? This action can be undone with %2.</source>
        <translation>
            <numerusform>¿Seguro que quieres eliminar %n elemento? Esta acción se puede deshacer con %2.</numerusform>
            <numerusform>¿Seguro que quieres eliminar %n elementos? Esta acción se puede deshacer con %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to delete this item? This action can be undone with %1.</source>
        <translation>¿Seguro que quieres eliminar este elemento? Esta acción se puede deshacer con %1.</translation>
    </message>
    <message>
        <source>Search Options</source>
        <translation>Opciones de búsqueda</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>This page is already in your library.</source>
        <translation>Esta página ya está en tu biblioteca.</translation>
    </message>
    <message>
        <source>“%1” is already in your library.</source>
        <translation>«%1» ya está en tu biblioteca.</translation>
    </message>
</context>
<context>
    <name>CookieManagerView</name>
    <message>
        <source>Cookie Manager</source>
        <translation>Gestor de cookies</translation>
    </message>
    <message>
        <source>Search by domain or cookie name…</source>
        <translation>Buscar por dominio o nombre de cookie…</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Loading cookies…</source>
        <translation>Cargando cookies…</translation>
    </message>
    <message>
        <source>Delete All Cookies</source>
        <translation>Eliminar todas las cookies</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>This will remove all cookies from the in-app browser. You will be logged out of all websites.</source>
        <translation>Se eliminarán todas las cookies del navegador integrado. Se cerrará tu sesión en todos los sitios web.</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Eliminar todas</translation>
    </message>
    <message>
        <source>No cookies matching &quot;%1&quot;</source>
        <translation>No hay cookies que coincidan con «%1»</translation>
    </message>
    <message>
        <source>No cookies stored</source>
        <translation>No hay cookies guardadas</translation>
    </message>
    <message>
        <source>Delete all cookies for %1</source>
        <translation>Eliminar todas las cookies de %1</translation>
    </message>
    <message>
        <source>&amp;Delete All for %1</source>
        <translation>&amp;Eliminar todas de %1</translation>
    </message>
    <message numerus="yes">
        <source>Delete all %n cookies?</source>
        <translation>
            <numerusform>¿Eliminar %n cookie?</numerusform>
            <numerusform>¿Eliminar las %n cookies?</numerusform>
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
        <translation>Segura</translation>
    </message>
    <message>
        <source>HTTP</source>
        <translation>HTTP</translation>
    </message>
    <message>
        <source>Delete this cookie</source>
        <translation>Eliminar esta cookie</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Sesión</translation>
    </message>
    <message>
        <source>&amp;Delete Cookie</source>
        <translation>&amp;Eliminar cookie</translation>
    </message>
</context>
<context>
    <name>CrawlCapture</name>
    <message>
        <source>The library&apos;s store is closed.</source>
        <translation>El almacén de la biblioteca está cerrado.</translation>
    </message>
    <message>
        <source>The capture ended without a result.</source>
        <translation>La captura terminó sin resultado.</translation>
    </message>
    <message numerus="yes">
        <source>The page did not finish loading within %n seconds, so it was not saved.</source>
        <translation>
            <numerusform>La página no terminó de cargarse en %n segundo, así que no se guardó.</numerusform>
            <numerusform>La página no terminó de cargarse en %n segundos, así que no se guardó.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CrawlError</name>
    <message>
        <source>Server responded with status %1.</source>
        <translation>El servidor respondió con el estado %1.</translation>
    </message>
    <message>
        <source>Not an HTML page (%1).</source>
        <translation>No es una página HTML (%1).</translation>
    </message>
    <message>
        <source>The start URL is not valid.</source>
        <translation>La URL inicial no es válida.</translation>
    </message>
    <message>
        <source>No library folder is available.</source>
        <translation>No hay ninguna carpeta de biblioteca disponible.</translation>
    </message>
    <message>
        <source>A crawl is already running.</source>
        <translation>Ya hay un rastreo en curso.</translation>
    </message>
    <message>
        <source>The crawl&apos;s manifest (crawl.json) could not be read.</source>
        <translation>No se pudo leer el manifiesto del rastreo (crawl.json).</translation>
    </message>
    <message>
        <source>This page is already saved in this crawl.</source>
        <translation>Esta página ya está guardada en este rastreo.</translation>
    </message>
    <message>
        <source>The page content could not be decoded.</source>
        <translation>No se pudo decodificar el contenido de la página.</translation>
    </message>
    <message>
        <source>The request timed out.</source>
        <translation>Se agotó el tiempo de espera de la solicitud.</translation>
    </message>
    <message>
        <source>The network connection was lost.</source>
        <translation>Se perdió la conexión de red.</translation>
    </message>
    <message>
        <source>The server&apos;s response could not be read.</source>
        <translation>No se pudo leer la respuesta del servidor.</translation>
    </message>
    <message>
        <source>The response is larger than %1 bytes.</source>
        <translation>La respuesta supera los %1 bytes.</translation>
    </message>
    <message>
        <source>The request failed.</source>
        <translation>La solicitud falló.</translation>
    </message>
    <message>
        <source>The page could not be written to the library.</source>
        <translation>No se pudo escribir la página en la biblioteca.</translation>
    </message>
    <message>
        <source>The library was replaced from a backup while the crawl ran; the page was not saved.</source>
        <translation>La biblioteca se reemplazó desde una copia de seguridad durante el rastreo; la página no se guardó.</translation>
    </message>
</context>
<context>
    <name>CrawlExportCoordinator</name>
    <message>
        <source>Another export is already in progress. Please wait.</source>
        <translation>Ya hay otra exportación en curso. Espera, por favor.</translation>
    </message>
    <message>
        <source>Export Combined PDF</source>
        <translation>Exportar PDF combinado</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>Documentos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Export Combined WARC</source>
        <translation>Exportar WARC combinado</translation>
    </message>
    <message>
        <source>WARC files (*.warc)</source>
        <translation>Archivos WARC (*.warc)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
</context>
<context>
    <name>CrawlExportProgressPanel</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Cancelling after the current page…</source>
        <translation>Cancelando después de la página actual…</translation>
    </message>
    <message>
        <source>Exporting Combined PDF…</source>
        <translation>Exportando PDF combinado…</translation>
    </message>
    <message>
        <source>Exporting Combined WARC…</source>
        <translation>Exportando WARC combinado…</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <source>About %1 remaining</source>
        <translation>Quedan unos %1</translation>
    </message>
    <message>
        <source>Cancelled - %1 of %2 pages exported</source>
        <translation>Cancelado: %1 de %2 páginas exportadas</translation>
    </message>
    <message>
        <source>Done - %1 of %2 pages exported</source>
        <translation>Listo: %1 de %2 páginas exportadas</translation>
    </message>
    <message numerus="yes">
        <source>%n pages could not be exported:</source>
        <translation>
            <numerusform>No se pudo exportar %n página:</numerusform>
            <numerusform>No se pudieron exportar %n páginas:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CrawlExportService</name>
    <message>
        <source>None of the crawl&apos;s pages could be exported.</source>
        <translation>No se pudo exportar ninguna página del rastreo.</translation>
    </message>
    <message>
        <source>Failed to write the combined PDF file.</source>
        <translation>No se pudo escribir el archivo PDF combinado.</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Guardado en %1</translation>
    </message>
    <message>
        <source>Crawl Export Successful</source>
        <translation>Rastreo exportado correctamente</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>No saved content found for &quot;%1&quot;.</source>
        <translation>No se encontró contenido guardado de «%1».</translation>
    </message>
    <message>
        <source>The page &quot;%1&quot; has an invalid URL.</source>
        <translation>La página «%1» tiene una URL no válida.</translation>
    </message>
    <message>
        <source>Failed to render &quot;%1&quot; as PDF.</source>
        <translation>No se pudo generar el PDF de «%1».</translation>
    </message>
    <message numerus="yes">
        <source>%Ln hours</source>
        <translation>
            <numerusform>%Ln hora</numerusform>
            <numerusform>%Ln horas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln minutes</source>
        <translation>
            <numerusform>%Ln minuto</numerusform>
            <numerusform>%Ln minutos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This crawl has %Ln pages. Rendering a combined PDF could take about %1. The estimate will be refined live once the export starts.</source>
        <translation>
            <numerusform>Este rastreo tiene %Ln página. Generar un PDF combinado podría tardar unos %1. La estimación se ajustará en directo cuando empiece la exportación.</numerusform>
            <numerusform>Este rastreo tiene %Ln páginas. Generar un PDF combinado podría tardar unos %1. La estimación se ajustará en directo cuando empiece la exportación.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CrawlFolderLock</name>
    <message>
        <source>The crawl in &quot;%1&quot; is in use by a running crawl.</source>
        <translation>El rastreo en &quot;%1&quot; está en uso por un rastreo en curso.</translation>
    </message>
</context>
<context>
    <name>CrawlFolderRenameSheet</name>
    <message>
        <source>Rename Folder</source>
        <translation>Renombrar carpeta</translation>
    </message>
    <message>
        <source>Folder Name</source>
        <translation>Nombre de la carpeta</translation>
    </message>
    <message>
        <source>Action Failed</source>
        <translation>No se pudo completar la acción</translation>
    </message>
</context>
<context>
    <name>CrawlGraphCanvas</name>
    <message>
        <source>Zoom In</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>Fit Graph</source>
        <translation>Ajustar grafo</translation>
    </message>
    <message>
        <source>Toggle Labels</source>
        <translation>Mostrar u ocultar rótulos</translation>
    </message>
    <message>
        <source>Graph Settings</source>
        <translation>Ajustes del grafo</translation>
    </message>
</context>
<context>
    <name>CrawlGraphSettingsPanel</name>
    <message>
        <source>Node Size</source>
        <translation>Tamaño de nodo</translation>
    </message>
    <message>
        <source>Node Color</source>
        <translation>Color de nodo</translation>
    </message>
    <message>
        <source>Link Thickness</source>
        <translation>Grosor de enlace</translation>
    </message>
    <message>
        <source>Link Distance</source>
        <translation>Distancia de enlace</translation>
    </message>
    <message>
        <source>Repel Force</source>
        <translation>Fuerza de repulsión</translation>
    </message>
    <message>
        <source>Full Titles</source>
        <translation>Títulos completos</translation>
    </message>
    <message>
        <source>Show Link Direction</source>
        <translation>Mostrar dirección de enlaces</translation>
    </message>
    <message>
        <source>Arrow Size</source>
        <translation>Tamaño de flecha</translation>
    </message>
    <message>
        <source>Arrows Only on Hover</source>
        <translation>Flechas solo al pasar el cursor</translation>
    </message>
    <message>
        <source>Hide Navigation Links</source>
        <translation>Ocultar enlaces de navegación</translation>
    </message>
</context>
<context>
    <name>CrawlGraphView</name>
    <message>
        <source>Graph Unavailable</source>
        <translation>Grafo no disponible</translation>
    </message>
    <message>
        <source>The crawl manifest could not be read.</source>
        <translation>No se pudo leer el manifiesto del rastreo.</translation>
    </message>
    <message>
        <source>No Pages Found</source>
        <translation>No se encontraron páginas</translation>
    </message>
    <message>
        <source>This crawl folder has no pages to show.</source>
        <translation>Esta carpeta de rastreo no tiene páginas que mostrar.</translation>
    </message>
    <message>
        <source>Crawl running — links may be incomplete</source>
        <translation>Rastreo en curso: puede que falten enlaces</translation>
    </message>
    <message>
        <source>Close Graph</source>
        <translation>Cerrar grafo</translation>
    </message>
    <message>
        <source>Analyzing pages… %1/%2</source>
        <translation>Analizando páginas… %1/%2</translation>
    </message>
    <message>
        <source>Analyzing pages…</source>
        <translation>Analizando páginas…</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln pages</source>
        <translation>
            <numerusform>%Ln página</numerusform>
            <numerusform>%Ln páginas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln links</source>
        <translation>
            <numerusform>%Ln enlace</numerusform>
            <numerusform>%Ln enlaces</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CrawlItemWriter</name>
    <message>
        <source>The crawl folder &quot;%1&quot; is not allowed: %2</source>
        <translation>La carpeta de rastreo «%1» no está permitida: %2</translation>
    </message>
    <message>
        <source>No free name for the crawl folder &quot;%1&quot;</source>
        <translation>No hay ningún nombre libre para la carpeta de rastreo «%1»</translation>
    </message>
</context>
<context>
    <name>CrawlProgressView</name>
    <message>
        <source>Crawler</source>
        <translation>Rastreador</translation>
    </message>
    <message>
        <source>Scanning for links…</source>
        <translation>Buscando enlaces…</translation>
    </message>
    <message>
        <source>Review pages</source>
        <translation>Revisar páginas</translation>
    </message>
    <message>
        <source>Downloading pages…</source>
        <translation>Descargando páginas…</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>Linking pages for offline use…</source>
        <translation>Enlazando páginas para uso sin conexión…</translation>
    </message>
    <message>
        <source>Reloading pages with the browser engine…</source>
        <translation>Recargando páginas con el motor de navegador…</translation>
    </message>
    <message>
        <source>Crawl finished</source>
        <translation>Rastreo finalizado</translation>
    </message>
    <message>
        <source>Crawl cancelled</source>
        <translation>Rastreo cancelado</translation>
    </message>
    <message>
        <source>Crawl failed</source>
        <translation>Error en el rastreo</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reanudar</translation>
    </message>
    <message>
        <source>New Crawl</source>
        <translation>Nuevo rastreo</translation>
    </message>
    <message>
        <source>Found</source>
        <translation>Encontradas</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Guardadas</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fallidas</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Omitidas</translation>
    </message>
    <message>
        <source>Reload with Browser Engine</source>
        <translation>Recargar con motor de navegador</translation>
    </message>
    <message>
        <source>Reloading replaces their static snapshots with browser captures for better compatibility.</source>
        <translation>Al recargarlas, sus instantáneas estáticas se sustituyen por capturas del navegador para una mejor compatibilidad.</translation>
    </message>
    <message>
        <source>Show pages</source>
        <translation>Mostrar páginas</translation>
    </message>
    <message>
        <source>Retry Failed</source>
        <translation>Reintentar fallidas</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Stop &amp;&amp; Review</source>
        <translation>Detener y revisar</translation>
    </message>
    <message numerus="yes">
        <source>%n failed pages</source>
        <translation>
            <numerusform>%n página fallida</numerusform>
            <numerusform>%n páginas fallidas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pages use JavaScript-driven layouts</source>
        <translation>
            <numerusform>%n página usa un diseño basado en JavaScript</numerusform>
            <numerusform>%n páginas usan diseños basados en JavaScript</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pages saved as far as they had loaded</source>
        <translation>
            <numerusform>%n página guardada hasta donde se había cargado</numerusform>
            <numerusform>%n páginas guardadas hasta donde se habían cargado</numerusform>
        </translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message numerus="yes">
        <source>%n pages still link to the web</source>
        <translation>
            <numerusform>%n página aún enlaza a la web</numerusform>
            <numerusform>%n páginas aún enlazan a la web</numerusform>
        </translation>
    </message>
    <message>
        <source>The library cannot be written to: %1. Pages saved so far are kept.</source>
        <translation>No se puede escribir en la biblioteca: %1. Las páginas guardadas hasta ahora se conservan.</translation>
    </message>
</context>
<context>
    <name>CrawlReviewView</name>
    <message>
        <source>Filter pages</source>
        <translation>Filtrar páginas</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todas</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Deseleccionar todas</translation>
    </message>
    <message>
        <source>No pages match</source>
        <translation>Ninguna página coincide</translation>
    </message>
    <message>
        <source>Download All (%1)</source>
        <translation>Descargar todas (%1)</translation>
    </message>
    <message numerus="yes">
        <source>%n pages found</source>
        <translation>
            <numerusform>%n página encontrada</numerusform>
            <numerusform>%n páginas encontradas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pages could not be scanned - they are listed, but their links were not followed.</source>
        <translation>
            <numerusform>No se pudo analizar %n página: aparece en la lista, pero no se siguieron sus enlaces.</numerusform>
            <numerusform>No se pudieron analizar %n páginas: aparecen en la lista, pero no se siguieron sus enlaces.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n selected</source>
        <translation>
            <numerusform>%1 de %n seleccionada</numerusform>
            <numerusform>%1 de %n seleccionadas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n matches</source>
        <translation>
            <numerusform>%n coincidencia</numerusform>
            <numerusform>%n coincidencias</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>Download Selected (%1)</source>
        <translation>Descargar selección (%1)</translation>
    </message>
</context>
<context>
    <name>CrawlSession</name>
    <message>
        <source>Too many redirects.</source>
        <translation>Demasiadas redirecciones.</translation>
    </message>
    <message>
        <source>The crawl&apos;s session has ended.</source>
        <translation>La sesión del rastreo ha terminado.</translation>
    </message>
</context>
<context>
    <name>CrawlSessionController</name>
    <message>
        <source>No pages found - check the URL and the scope settings.</source>
        <translation>No se encontraron páginas: revisa la URL y los ajustes de alcance.</translation>
    </message>
    <message numerus="yes">
        <source>Saved as far as it had loaded when its time ran out after %n seconds.</source>
        <translation>
            <numerusform>Se agotó el tiempo tras %n segundo; se guardó hasta donde se había cargado.</numerusform>
            <numerusform>Se agotó el tiempo tras %n segundos; se guardó hasta donde se había cargado.</numerusform>
        </translation>
    </message>
    <message>
        <source>It did not answer in time during the scan; retry it to ask again.</source>
        <translation>No respondió a tiempo durante el análisis; reinténtela para volver a pedirla.</translation>
    </message>
    <message>
        <source>Another crawl is running; resume this one when it is done.</source>
        <translation>Hay otro rastreo en curso; reanude este cuando termine.</translation>
    </message>
    <message>
        <source>The crawl in &quot;%1&quot; keeps no record of the pages chosen for it.</source>
        <translation>El rastreo en «%1» no guarda constancia de las páginas elegidas para él.</translation>
    </message>
    <message numerus="yes">
        <source>%n pages still link to the web</source>
        <translation>
            <numerusform>%n página aún enlaza a la web</numerusform>
            <numerusform>%n páginas aún enlazan a la web</numerusform>
        </translation>
    </message>
    <message>
        <source>The crawl could not be marked as finished: %1</source>
        <translation>No se pudo marcar el rastreo como terminado: %1</translation>
    </message>
</context>
<context>
    <name>CrawlerWindowView</name>
    <message>
        <source>Crawler</source>
        <translation>Rastreador</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Start Crawl</source>
        <translation>Iniciar rastreo</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Sitio web</translation>
    </message>
    <message>
        <source>Paste from Clipboard</source>
        <translation>Pegar del portapapeles</translation>
    </message>
    <message>
        <source>Paste URL from clipboard</source>
        <translation>Pegar la URL del portapapeles</translation>
    </message>
    <message>
        <source>Start Crawl first scans the site for links within the chosen depth. You then pick which pages to download.</source>
        <translation>«Iniciar rastreo» primero busca enlaces en el sitio dentro de la profundidad elegida. Después eliges qué páginas descargar.</translation>
    </message>
    <message>
        <source>Scope</source>
        <translation>Alcance</translation>
    </message>
    <message>
        <source>How many link hops away from the start page the crawler follows</source>
        <translation>Cuántos saltos de enlace desde la página inicial sigue el rastreador</translation>
    </message>
    <message>
        <source>Link depth</source>
        <translation>Profundidad de enlaces</translation>
    </message>
    <message>
        <source>Stop the crawl after this many pages have been saved</source>
        <translation>Detiene el rastreo tras guardar este número de páginas</translation>
    </message>
    <message>
        <source>Page limit</source>
        <translation>Límite de páginas</translation>
    </message>
    <message>
        <source>Include subdomains</source>
        <translation>Incluir subdominios</translation>
    </message>
    <message>
        <source>Also follow links to subdomains of the start domain, e.g. docs.example.org</source>
        <translation>Sigue también los enlaces a subdominios del dominio inicial, p. ej., docs.example.org</translation>
    </message>
    <message>
        <source>Allow external domains</source>
        <translation>Permitir dominios externos</translation>
    </message>
    <message>
        <source>Follow links to other websites beyond the start domain</source>
        <translation>Sigue enlaces a otros sitios web fuera del dominio inicial</translation>
    </message>
    <message>
        <source>Engine</source>
        <translation>Motor</translation>
    </message>
    <message>
        <source>Static Download</source>
        <translation>Descarga estática</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Navegador</translation>
    </message>
    <message>
        <source>Use saved cookies</source>
        <translation>Cookies guardadas</translation>
    </message>
    <message>
        <source>Use cookies saved from the in-app browser - helpful for dismissing cookie banners or accessing login-required pages</source>
        <translation>Usa las cookies guardadas desde el navegador integrado: útil para cerrar avisos de cookies o acceder a páginas que requieren iniciar sesión</translation>
    </message>
    <message>
        <source>Save JavaScript</source>
        <translation>Guardar JavaScript</translation>
    </message>
    <message>
        <source>Keep the page&apos;s scripts in the archive. Larger file; features that need the original server won&apos;t work offline.</source>
        <translation>Conserva los scripts de la página en el archivo. El archivo es más grande y las funciones que necesitan el servidor original no funcionarán sin conexión.</translation>
    </message>
    <message>
        <source>Remove images</source>
        <translation>Quitar imágenes</translation>
    </message>
    <message>
        <source>Don&apos;t inline images into the saved page. Smaller file size. Keep small images by setting a size limit.</source>
        <translation>No incrusta las imágenes en la página guardada. El archivo ocupa menos. Conserva las imágenes pequeñas fijando un límite de tamaño.</translation>
    </message>
    <message>
        <source>Save as Markdown only</source>
        <translation>Solo Markdown</translation>
    </message>
    <message>
        <source>Convert the page to Markdown and store only the Markdown version, without the saved HTML page.</source>
        <translation>Convierte la página a Markdown y almacena solo la versión Markdown, sin la página HTML guardada.</translation>
    </message>
    <message>
        <source>Only images above </source>
        <translation>Solo imágenes de más de </translation>
    </message>
    <message>
        <source> KB</source>
        <translation> KB</translation>
    </message>
    <message>
        <source>Markdown-only pages have no saved HTML, so links between crawled pages won&apos;t work offline.</source>
        <translation>Las páginas solo en Markdown no tienen HTML guardado, así que los enlaces entre páginas rastreadas no funcionarán sin conexión.</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Destino</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>Leave empty to use page title</source>
        <translation>Déjalo vacío para usar el título de la página</translation>
    </message>
    <message>
        <source>Crawl subfolder</source>
        <translation>Subcarpeta del rastreo</translation>
    </message>
    <message>
        <source>Collection</source>
        <translation>Colección</translation>
    </message>
    <message>
        <source>Separate with commas</source>
        <translation>Separadas por comas</translation>
    </message>
    <message>
        <source>Subfolder</source>
        <translation>Subcarpeta</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Etiquetas</translation>
    </message>
    <message>
        <source>Renders each page in the hidden browser like a normal capture. Works on JavaScript-heavy sites, but saves one page at a time.</source>
        <translation>Representa cada página en el navegador oculto como una captura normal. Funciona en sitios con mucho JavaScript, pero guarda una página cada vez.</translation>
    </message>
    <message>
        <source>Fast parallel downloads without a browser - best for static sites and self-hosted wikis. JavaScript is not executed.</source>
        <translation>Descargas rápidas en paralelo sin navegador: ideal para sitios estáticos y wikis autoalojadas. No se ejecuta JavaScript.</translation>
    </message>
    <message>
        <source>The crawler stays on the start page&apos;s domain. Unlock external domains in Settings → Capture → Crawler.</source>
        <translation>El rastreador se mantiene en el dominio de la página inicial. Habilita los dominios externos en Ajustes → Captura → Rastreador.</translation>
    </message>
    <message>
        <source>Caution: following external links can make crawls very large.</source>
        <translation>Atención: seguir enlaces externos puede hacer que los rastreos sean muy grandes.</translation>
    </message>
</context>
<context>
    <name>DatabaseError</name>
    <message>
        <source>Database initialization failed: %1</source>
        <translation>Error al inicializar la base de datos: %1</translation>
    </message>
    <message>
        <source>Database migration failed: %1</source>
        <translation>Error al migrar la base de datos: %1</translation>
    </message>
    <message>
        <source>Using in-memory database due to initialization issues</source>
        <translation>Se usa una base de datos en memoria por problemas de inicialización</translation>
    </message>
    <message>
        <source>Database integrity check failed</source>
        <translation>Error en la comprobación de integridad de la base de datos</translation>
    </message>
</context>
<context>
    <name>ExportProgressModel</name>
    <message>
        <source>Exporting “%1”…</source>
        <translation>Exportando «%1»…</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Guardado en %1</translation>
    </message>
    <message>
        <source>“%1” could not be exported: %2</source>
        <translation>No se pudo exportar «%1»: %2</translation>
    </message>
</context>
<context>
    <name>ExportService</name>
    <message>
        <source>Cannot read “%1”: %2</source>
        <translation>No se puede leer «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot write “%1”: %2</source>
        <translation>No se puede escribir «%1»: %2</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Save as:</source>
        <translation>Guardar como:</translation>
    </message>
    <message>
        <source>Export as WARC</source>
        <translation>Exportar como WARC</translation>
    </message>
    <message>
        <source>WARC archives (*.warc)</source>
        <translation>Archivos WARC (*.warc)</translation>
    </message>
    <message>
        <source>WARC Export Successful</source>
        <translation>WARC exportado correctamente</translation>
    </message>
    <message>
        <source>Export as Web Archive</source>
        <translation>Exportar como Web Archive</translation>
    </message>
    <message>
        <source>Web archives (*.webarchive)</source>
        <translation>Archivos Web Archive (*.webarchive)</translation>
    </message>
    <message>
        <source>Web Archive Export Successful</source>
        <translation>Web Archive exportado correctamente</translation>
    </message>
    <message>
        <source>Export as MHTML</source>
        <translation>Exportar como MHTML</translation>
    </message>
    <message>
        <source>MHTML archives (*.mhtml)</source>
        <translation>Archivos MHTML (*.mhtml)</translation>
    </message>
    <message>
        <source>MHTML Export Successful</source>
        <translation>MHTML exportado correctamente</translation>
    </message>
    <message>
        <source>Export as HTML</source>
        <translation>Exportar como HTML</translation>
    </message>
    <message>
        <source>HTML files (*.html *.htm)</source>
        <translation>Archivos HTML (*.html *.htm)</translation>
    </message>
    <message>
        <source>HTML Export Successful</source>
        <translation>HTML exportado correctamente</translation>
    </message>
    <message>
        <source>Export as Markdown</source>
        <translation>Exportar como Markdown</translation>
    </message>
    <message>
        <source>Markdown files (*.md *.markdown)</source>
        <translation>Archivos Markdown (*.md *.markdown)</translation>
    </message>
    <message>
        <source>Markdown Export Successful</source>
        <translation>Markdown exportado correctamente</translation>
    </message>
    <message>
        <source>No saved HTML content found. Please ensure the item has been captured.</source>
        <translation>No se encontró contenido HTML guardado. Asegúrate de que el elemento se haya capturado.</translation>
    </message>
    <message>
        <source>This item is saved as Markdown only and has no HTML version to export.</source>
        <translation>Este elemento está guardado solo como Markdown y no tiene versión HTML que exportar.</translation>
    </message>
    <message>
        <source>The saved page is stored in a compressed format that cannot be unpacked for export.</source>
        <translation>La página guardada está almacenada en un formato comprimido que no se puede descomprimir para exportarla.</translation>
    </message>
    <message>
        <source>Another export is already in progress. Please wait.</source>
        <translation>Ya hay otra exportación en curso. Espera, por favor.</translation>
    </message>
    <message>
        <source>No saved content found to export. Please ensure the item has been captured.</source>
        <translation>No se encontró contenido guardado que exportar. Asegúrate de que el elemento se haya capturado.</translation>
    </message>
    <message>
        <source>Converting a saved page to Markdown is not available.</source>
        <translation>La conversión de páginas guardadas a Markdown no está disponible.</translation>
    </message>
    <message>
        <source>Failed to encode the MHTML document.</source>
        <translation>No se pudo codificar el documento MHTML.</translation>
    </message>
    <message>
        <source>Failed to render PDF: %1</source>
        <translation>No se pudo generar el PDF: %1</translation>
    </message>
    <message>
        <source>No saved HTML content found. Please ensure the item has been captured with HTML format.</source>
        <translation>No se encontró contenido HTML guardado. Asegúrate de que el elemento se haya capturado en formato HTML.</translation>
    </message>
    <message>
        <source>Library location not initialized. Please check your storage settings.</source>
        <translation>La ubicación de la biblioteca no está inicializada. Revisa los ajustes de almacenamiento.</translation>
    </message>
    <message>
        <source>Another export is already in progress. Please wait for it to complete.</source>
        <translation>Ya hay otra exportación en curso. Espera a que termine.</translation>
    </message>
    <message>
        <source>The saved page did not finish loading.</source>
        <translation>La página guardada no terminó de cargarse.</translation>
    </message>
    <message>
        <source>A part of the page could not be rendered.</source>
        <translation>No se pudo representar una parte de la página.</translation>
    </message>
    <message>
        <source>The page could not be assembled into a PDF.</source>
        <translation>No se pudo componer la página en un PDF.</translation>
    </message>
    <message>
        <source>The item&apos;s URL is invalid.</source>
        <translation>La URL del elemento no es válida.</translation>
    </message>
    <message>
        <source>Cannot list “%1”: %2</source>
        <translation>No se puede listar «%1»: %2</translation>
    </message>
    <message>
        <source>Failed to render the web archive: %1</source>
        <translation>No se pudo generar el Web Archive: %1</translation>
    </message>
    <message>
        <source>Export to PDF</source>
        <translation>Exportar a PDF</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>Documentos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>PDF Export Successful</source>
        <translation>PDF exportado correctamente</translation>
    </message>
    <message>
        <source>PDF saved to %1</source>
        <translation>PDF guardado en %1</translation>
    </message>
    <message>
        <source>WARC saved to %1</source>
        <translation>WARC guardado en %1</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Guardado en %1</translation>
    </message>
</context>
<context>
    <name>ExportStatusBar</name>
    <message>
        <source>Show in Folder</source>
        <translation>Mostrar en la carpeta</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>FileStructureError</name>
    <message>
        <source>File system error: %1</source>
        <translation>Error del sistema de archivos: %1</translation>
    </message>
    <message>
        <source>Invalid collection path: %1</source>
        <translation>Ruta de colección no válida: %1</translation>
    </message>
    <message>
        <source>Library root URL not set</source>
        <translation>No se ha definido la ubicación raíz de la biblioteca</translation>
    </message>
    <message>
        <source>Item directory not found</source>
        <translation>No se encontró la carpeta del elemento</translation>
    </message>
    <message>
        <source>Invalid or corrupted metadata</source>
        <translation>Metadatos no válidos o dañados</translation>
    </message>
    <message>
        <source>The library is not open yet.</source>
        <translation>La biblioteca aún no está abierta.</translation>
    </message>
</context>
<context>
    <name>FolderDestinationField</name>
    <message>
        <source>Search folders...</source>
        <translation>Buscar carpetas…</translation>
    </message>
    <message>
        <source>No matching folders</source>
        <translation>No hay carpetas que coincidan</translation>
    </message>
</context>
<context>
    <name>FolderDestinationModel</name>
    <message>
        <source>Inbox</source>
        <translation>Recibidos</translation>
    </message>
</context>
<context>
    <name>FolderSearchField</name>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
</context>
<context>
    <name>FolderTargetPickerSheet</name>
    <message>
        <source>Move Contents To…</source>
        <translation>Mover contenido a…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Search folders...</source>
        <translation>Buscar carpetas…</translation>
    </message>
    <message>
        <source>Inbox</source>
        <translation>Recibidos</translation>
    </message>
</context>
<context>
    <name>HTMLExportService</name>
    <message>
        <source>The page has no UTF-8 form.</source>
        <translation>La página no se puede representar en UTF-8.</translation>
    </message>
</context>
<context>
    <name>HtmlError</name>
    <message>
        <source>The HTML could not be parsed: %1</source>
        <translation>No se pudo analizar el HTML: %1</translation>
    </message>
    <message>
        <source>The selector &quot;%1&quot; is not valid.</source>
        <translation>El selector «%1» no es válido.</translation>
    </message>
    <message>
        <source>The HTML document could not be changed: %1</source>
        <translation>No se pudo modificar el documento HTML: %1</translation>
    </message>
</context>
<context>
    <name>InitializationErrorView</name>
    <message>
        <source>Initialization Failed</source>
        <translation>Error de inicialización</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
</context>
<context>
    <name>InitializationView</name>
    <message>
        <source>Initializing Pellorin...</source>
        <translation>Iniciando Pellorin…</translation>
    </message>
    <message>
        <source>Reading the library folder...</source>
        <translation>Leyendo la carpeta de la biblioteca…</translation>
    </message>
    <message numerus="yes">
        <source>Reading the library folder... %n items</source>
        <translation>
            <numerusform>Leyendo la carpeta de la biblioteca… %n elemento</numerusform>
            <numerusform>Leyendo la carpeta de la biblioteca… %n elementos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>InterruptedCrawlsView</name>
    <message>
        <source>Interrupted Crawls</source>
        <translation>Rastreos interrumpidos</translation>
    </message>
    <message>
        <source>These crawls were cut short before their download ended. Resume downloads the pages chosen and not saved; Finish keeps the crawl as it is.</source>
        <translation>Estos rastreos se cortaron antes de terminar su descarga. Reanudar descarga las páginas elegidas y no guardadas; Finalizar conserva el rastreo tal como está.</translation>
    </message>
    <message>
        <source>%1 • Interrupted</source>
        <translation>%1 • Interrumpido</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reanudar</translation>
    </message>
    <message>
        <source>Download the pages chosen for this crawl that were not saved, then link its pages</source>
        <translation>Descargar las páginas elegidas para este rastreo que no se guardaron y luego enlazar sus páginas</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Finalizar</translation>
    </message>
    <message>
        <source>Keep the crawl with the pages it has</source>
        <translation>Conservar el rastreo con las páginas que tiene</translation>
    </message>
    <message>
        <source>The library is not open.</source>
        <translation>La biblioteca no está abierta.</translation>
    </message>
    <message>
        <source>The crawl could not be resumed: %1</source>
        <translation>No se pudo reanudar el rastreo: %1</translation>
    </message>
    <message>
        <source>The crawl could not be finished: %1</source>
        <translation>No se pudo finalizar el rastreo: %1</translation>
    </message>
</context>
<context>
    <name>ItemDetailPlaceholder</name>
    <message>
        <source>Select an item to view details</source>
        <translation>Selecciona un elemento para ver sus detalles</translation>
    </message>
</context>
<context>
    <name>ItemDetailView</name>
    <message>
        <source>Item Removed</source>
        <translation>Elemento eliminado</translation>
    </message>
    <message>
        <source>This item was deleted on another device.</source>
        <translation>Este elemento se eliminó en otro dispositivo.</translation>
    </message>
    <message>
        <source>JavaScript</source>
        <translation>JavaScript</translation>
    </message>
    <message>
        <source>Disable JavaScript for this saved page</source>
        <translation>Desactivar JavaScript en esta página guardada</translation>
    </message>
    <message>
        <source>Run the saved page&apos;s JavaScript offline - features that need the original server won&apos;t work</source>
        <translation>Ejecutar el JavaScript de la página guardada sin conexión: las funciones que necesitan el servidor original no funcionarán</translation>
    </message>
    <message>
        <source>Unfavorite</source>
        <translation>Quitar favorito</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>Favorito</translation>
    </message>
    <message>
        <source>Remove from favorites</source>
        <translation>Quitar de favoritos</translation>
    </message>
    <message>
        <source>Add to favorites</source>
        <translation>Añadir a favoritos</translation>
    </message>
    <message>
        <source>Mark Unread</source>
        <translation>Marcar como no leído</translation>
    </message>
    <message>
        <source>Mark Read</source>
        <translation>Marcar como leído</translation>
    </message>
    <message>
        <source>Mark as unread</source>
        <translation>Marcar como no leído</translation>
    </message>
    <message>
        <source>Mark as read</source>
        <translation>Marcar como leído</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Export, Copy URL, Show in File Manager, Delete</source>
        <translation>Exportar, copiar URL, mostrar en el gestor de archivos, eliminar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &quot;%1&quot;?</source>
        <translation>¿Seguro que quieres eliminar «%1»?</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>Eliminar elemento</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>PDF Export Error</source>
        <translation>Error al exportar el PDF</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Export as &amp;PDF</source>
        <translation>Exportar como &amp;PDF</translation>
    </message>
    <message>
        <source>Export as &amp;WARC</source>
        <translation>Exportar como &amp;WARC</translation>
    </message>
    <message>
        <source>Export as .web&amp;archive</source>
        <translation>Exportar como .web&amp;archive</translation>
    </message>
    <message>
        <source>Export as &amp;MHTML</source>
        <translation>Exportar como &amp;MHTML</translation>
    </message>
    <message>
        <source>Export as &amp;HTML</source>
        <translation>Exportar como &amp;HTML</translation>
    </message>
    <message>
        <source>Export as Mar&amp;kdown</source>
        <translation>Exportar como Mar&amp;kdown</translation>
    </message>
    <message>
        <source>Copy &amp;URL</source>
        <translation>Copiar &amp;URL</translation>
    </message>
    <message>
        <source>Export Whole &amp;Crawl</source>
        <translation>Exportar rastreo &amp;completo</translation>
    </message>
    <message>
        <source>Export as Combined &amp;PDF</source>
        <translation>Exportar como &amp;PDF combinado</translation>
    </message>
    <message>
        <source>Export as Combined &amp;WARC</source>
        <translation>Exportar como &amp;WARC combinado</translation>
    </message>
    <message>
        <source>&amp;Show in File Manager</source>
        <translation>Mostrar en el &amp;gestor de archivos</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>Run Saved JavaScript?</source>
        <translation>¿Ejecutar el JavaScript guardado?</translation>
    </message>
    <message>
        <source>The saved page &quot;%1&quot; will run its own scripts on this computer. They stay offline and see only this page&apos;s files. Allow them?</source>
        <translation>La página guardada «%1» ejecutará sus propios scripts en este ordenador. Se mantienen sin conexión y solo ven los archivos de esta página. ¿Permitirlos?</translation>
    </message>
    <message>
        <source>Don&apos;t Allow</source>
        <translation>No permitir</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Permitir</translation>
    </message>
</context>
<context>
    <name>ItemExportKind</name>
    <message>
        <source>Export as &amp;PDF</source>
        <translation>Exportar como &amp;PDF</translation>
    </message>
    <message>
        <source>Export as &amp;WARC</source>
        <translation>Exportar como &amp;WARC</translation>
    </message>
    <message>
        <source>Export as Web&amp;Archive</source>
        <translation>Exportar como Web&amp;Archive</translation>
    </message>
    <message>
        <source>Export as &amp;MHTML</source>
        <translation>Exportar como &amp;MHTML</translation>
    </message>
    <message>
        <source>Export as &amp;HTML</source>
        <translation>Exportar como &amp;HTML</translation>
    </message>
    <message>
        <source>Export as Mar&amp;kdown</source>
        <translation>Exportar como Mar&amp;kdown</translation>
    </message>
    <message>
        <source>Combined &amp;PDF</source>
        <translation>&amp;PDF combinado</translation>
    </message>
    <message>
        <source>Combined &amp;WARC</source>
        <translation>&amp;WARC combinado</translation>
    </message>
</context>
<context>
    <name>ItemHeaderView</name>
    <message>
        <source>Open in browser</source>
        <translation>Abrir en el navegador</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Copiar enlace</translation>
    </message>
    <message>
        <source>Link copied!</source>
        <translation>¡Enlace copiado!</translation>
    </message>
    <message>
        <source>Edit tags</source>
        <translation>Editar etiquetas</translation>
    </message>
</context>
<context>
    <name>ItemInfoView</name>
    <message>
        <source>Removed at capture</source>
        <translation>Quitadas al capturar</translation>
    </message>
    <message>
        <source>None on the page</source>
        <translation>Ninguna en la página</translation>
    </message>
    <message>
        <source>%1 of %2 saved</source>
        <translation>%1 de %2 guardadas</translation>
    </message>
    <message>
        <source>Item Information</source>
        <translation>Información del elemento</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Resumen</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Copy URL</source>
        <translation>Copiar URL</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Dominio</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Leído</translation>
    </message>
    <message>
        <source>Unread</source>
        <translation>No leído</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Cronología</translation>
    </message>
    <message>
        <source>Captured</source>
        <translation>Capturado</translation>
    </message>
    <message>
        <source>Storage &amp; Technical</source>
        <translation>Almacenamiento y datos técnicos</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Tamaño del archivo</translation>
    </message>
    <message>
        <source>UUID</source>
        <translation>UUID</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Instantánea</translation>
    </message>
    <message>
        <source>Self-extracting archive (compressed)</source>
        <translation>Archivo autoextraíble (comprimido)</translation>
    </message>
    <message>
        <source>Plain HTML</source>
        <translation>HTML simple</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Imágenes</translation>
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
        <translation>Etiquetas</translation>
    </message>
    <message>
        <source>Located In</source>
        <translation>Ubicado en</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Total Size</source>
        <translation>Tamaño total</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Archivos</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 saved · %n could not be downloaded</source>
        <translation>
            <numerusform>%1 de %2 guardadas · %n sin descargar</numerusform>
            <numerusform>%1 de %2 guardadas · %n sin descargar</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ItemListModel</name>
    <message>
        <source>Start Page</source>
        <translation>Página inicial</translation>
    </message>
    <message numerus="yes">
        <source>%n Pages</source>
        <translation>
            <numerusform>%n página</numerusform>
            <numerusform>%n páginas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Show More (%n remaining)</source>
        <translation>
            <numerusform>Mostrar más (queda %n)</numerusform>
            <numerusform>Mostrar más (quedan %n)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ItemListView</name>
    <message>
        <source>Clear Tag Filter</source>
        <translation>Quitar filtro de etiqueta</translation>
    </message>
    <message>
        <source>Remove Images?</source>
        <translation>¿Quitar imágenes?</translation>
    </message>
    <message>
        <source>Remove Images</source>
        <translation>Quitar imágenes</translation>
    </message>
    <message>
        <source>Convert to Markdown Only?</source>
        <translation>¿Convertir solo a Markdown?</translation>
    </message>
    <message>
        <source>Date (&amp;Newest)</source>
        <translation>Fecha (más &amp;reciente)</translation>
    </message>
    <message>
        <source>Date (&amp;Oldest)</source>
        <translation>Fecha (más a&amp;ntigua)</translation>
    </message>
    <message>
        <source>&amp;Title (A-Z)</source>
        <translation>&amp;Título (A-Z)</translation>
    </message>
    <message>
        <source>T&amp;itle (Z-A)</source>
        <translation>Tít&amp;ulo (Z-A)</translation>
    </message>
    <message>
        <source>&amp;Domain (A-Z)</source>
        <translation>&amp;Dominio (A-Z)</translation>
    </message>
    <message>
        <source>Do&amp;main (Z-A)</source>
        <translation>Dom&amp;inio (Z-A)</translation>
    </message>
    <message>
        <source>Size (&amp;Largest)</source>
        <translation>Tamaño (&amp;mayor)</translation>
    </message>
    <message>
        <source>&amp;Size (Smallest)</source>
        <translation>Tamaño (m&amp;enor)</translation>
    </message>
    <message>
        <source>&amp;Group Crawls</source>
        <translation>&amp;Agrupar rastreos</translation>
    </message>
    <message>
        <source>Convert &amp;&amp; Delete HTML</source>
        <translation>Convertir y eliminar HTML</translation>
    </message>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>%n elemento</numerusform>
            <numerusform>%n elementos</numerusform>
        </translation>
    </message>
    <message>
        <source>Tag: %1</source>
        <translation>Etiqueta: %1</translation>
    </message>
    <message>
        <source>Back to %1</source>
        <translation>Volver a %1</translation>
    </message>
    <message numerus="yes">
        <source>&amp;Delete Crawl (%n pages)</source>
        <translation>
            <numerusform>&amp;Eliminar rastreo (%n página)</numerusform>
            <numerusform>&amp;Eliminar rastreo (%n páginas)</numerusform>
        </translation>
    </message>
    <message>
        <source>No results for “%1”.</source>
        <translation>No hay resultados para «%1».</translation>
    </message>
    <message>
        <source>To look inside the saved pages too, turn on “Search page content” in the search options.</source>
        <translation>Para buscar también dentro de las páginas guardadas, activa «Buscar en el contenido de las páginas» en las opciones de búsqueda.</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n items</source>
        <translation>
            <numerusform>%1 de %n elemento</numerusform>
            <numerusform>%1 de %n elementos</numerusform>
        </translation>
    </message>
    <message>
        <source>Converting to Markdown</source>
        <translation>Convirtiendo a Markdown</translation>
    </message>
    <message>
        <source>Saving Markdown Versions</source>
        <translation>Guardando versiones en Markdown</translation>
    </message>
    <message>
        <source>Nothing saved yet. Press %1 to capture a page, open a pellorin: link, or use the browser extension&apos;s button.</source>
        <translation>Aún no hay nada guardado. Pulsa %1 para capturar una página, abre un enlace pellorin: o usa el botón de la extensión del navegador.</translation>
    </message>
</context>
<context>
    <name>ItemMoveError</name>
    <message>
        <source>File system error: %1</source>
        <translation>Error del sistema de archivos: %1</translation>
    </message>
    <message>
        <source>Source file or directory not found</source>
        <translation>No se encontró el archivo o la carpeta de origen</translation>
    </message>
    <message>
        <source>Library root directory not found</source>
        <translation>No se encontró la carpeta raíz de la biblioteca</translation>
    </message>
    <message>
        <source>Target location already contains an item with this name</source>
        <translation>El destino ya contiene un elemento con este nombre</translation>
    </message>
    <message>
        <source>Insufficient permissions to move files</source>
        <translation>No tienes permisos suficientes para mover archivos</translation>
    </message>
</context>
<context>
    <name>ItemPostProcessing</name>
    <message>
        <source>Convert “%1” to Markdown and delete its saved HTML?</source>
        <translation>¿Convertir «%1» a Markdown y eliminar su HTML guardado?</translation>
    </message>
    <message>
        <source>Only the article text and its images are kept.</source>
        <translation>Solo se conservan el texto del artículo y sus imágenes.</translation>
    </message>
    <message>
        <source>Some of these pages belong to a crawl: other pages of the crawl will no longer link to them offline, and images outside the article text are removed.</source>
        <translation>Algunas de estas páginas pertenecen a un rastreo: las demás páginas del rastreo dejarán de enlazarlas sin conexión y se quitarán las imágenes que no formen parte del texto del artículo.</translation>
    </message>
    <message>
        <source>The saved HTML is moved to the library trash and can be restored with Undo.</source>
        <translation>El HTML guardado se mueve a la papelera de la biblioteca y se puede restaurar con Deshacer.</translation>
    </message>
    <message>
        <source>This removes all images from the saved page and deletes the extracted image files. This action cannot be undone.</source>
        <translation>Se quitarán todas las imágenes de la página guardada y se eliminarán los archivos de imagen extraídos. Esta acción no se puede deshacer.</translation>
    </message>
    <message>
        <source>Could not create the folder %1</source>
        <translation>No se pudo crear la carpeta %1</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>No se pudo escribir %1: %2</translation>
    </message>
    <message>
        <source>Not an item identifier: %1</source>
        <translation>No es un identificador de elemento: %1</translation>
    </message>
    <message>
        <source>Could not create the trash folder %1</source>
        <translation>No se pudo crear la carpeta de la papelera %1</translation>
    </message>
    <message>
        <source>Could not move %1 to the trash</source>
        <translation>No se pudo mover %1 a la papelera</translation>
    </message>
    <message>
        <source>The trash folder %1 cannot be listed</source>
        <translation>No se puede listar la carpeta de la papelera %1</translation>
    </message>
    <message>
        <source>Could not move %1 back</source>
        <translation>No se pudo devolver %1 a su sitio</translation>
    </message>
    <message numerus="yes">
        <source>Convert %Ln items to Markdown and delete their saved HTML?</source>
        <translation>
            <numerusform>¿Convertir %Ln elemento a Markdown y eliminar su HTML guardado?</numerusform>
            <numerusform>¿Convertir %Ln elementos a Markdown y eliminar su HTML guardado?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Remove images from %Ln items? This removes all images from the saved pages and deletes the extracted image files. This action cannot be undone.</source>
        <translation>
            <numerusform>¿Quitar las imágenes de %Ln elemento? Se quitarán todas las imágenes de la página guardada y se eliminarán los archivos de imagen extraídos. Esta acción no se puede deshacer.</numerusform>
            <numerusform>¿Quitar las imágenes de %Ln elementos? Se quitarán todas las imágenes de las páginas guardadas y se eliminarán los archivos de imagen extraídos. Esta acción no se puede deshacer.</numerusform>
        </translation>
    </message>
    <message>
        <source>The library is being restored from a backup. Try again once the restore has finished.</source>
        <translation>La biblioteca se está restaurando desde una copia de seguridad. Vuelva a intentarlo cuando termine la restauración.</translation>
    </message>
    <message>
        <source>“%1” is no longer in the library: it was replaced from a backup.</source>
        <translation>«%1» ya no está en la biblioteca: se reemplazó desde una copia de seguridad.</translation>
    </message>
</context>
<context>
    <name>ItemPostProcessingError</name>
    <message>
        <source>No saved content found for this item.</source>
        <translation>No se encontró contenido guardado de este elemento.</translation>
    </message>
    <message>
        <source>The compressed snapshot could not be unpacked.</source>
        <translation>No se pudo descomprimir la instantánea comprimida.</translation>
    </message>
</context>
<context>
    <name>ItemRenameSheet</name>
    <message>
        <source>Rename Item</source>
        <translation>Renombrar elemento</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
</context>
<context>
    <name>ItemRowDelegate</name>
    <message>
        <source>Show all pages of this crawl</source>
        <translation>Mostrar todas las páginas de este rastreo</translation>
    </message>
    <message numerus="yes">
        <source>%n Pages</source>
        <translation>
            <numerusform>%n página</numerusform>
            <numerusform>%n páginas</numerusform>
        </translation>
    </message>
    <message>
        <source>Interrupted</source>
        <translation>Interrumpido</translation>
    </message>
</context>
<context>
    <name>LibrarySidebar</name>
    <message>
        <source>Tags</source>
        <translation>Etiquetas</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Show &apos;%1&apos;</source>
        <translation>Mostrar «%1»</translation>
    </message>
    <message>
        <source>Delete Folder</source>
        <translation>Eliminar carpeta</translation>
    </message>
    <message>
        <source>Delete Collection</source>
        <translation>Eliminar colección</translation>
    </message>
    <message>
        <source>Action Failed</source>
        <translation>No se pudo completar la acción</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Se produjo un error</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;?</source>
        <translation>¿Eliminar «%1»?</translation>
    </message>
    <message>
        <source>The folder is empty.</source>
        <translation>La carpeta está vacía.</translation>
    </message>
    <message>
        <source>What should happen to the items inside?</source>
        <translation>¿Qué quieres hacer con los elementos que contiene?</translation>
    </message>
    <message>
        <source>Move Contents to Another Folder…</source>
        <translation>Mover contenido a otra carpeta…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the collection &apos;%1&apos;? This action cannot be undone.</source>
        <translation>¿Seguro que quieres eliminar la colección «%1»? Esta acción no se puede deshacer.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Biblioteca</translation>
    </message>
    <message>
        <source>Collections</source>
        <translation>Colecciones</translation>
    </message>
    <message>
        <source>No collections yet</source>
        <translation>Aún no hay colecciones</translation>
    </message>
    <message>
        <source>Create new folder</source>
        <translation>Crear carpeta nueva</translation>
    </message>
    <message>
        <source>Create new collection</source>
        <translation>Crear colección nueva</translation>
    </message>
    <message>
        <source>&amp;Hide &apos;%1&apos;</source>
        <translation>&amp;Ocultar «%1»</translation>
    </message>
    <message>
        <source>&amp;Show Hidden</source>
        <translation>&amp;Mostrar ocultos</translation>
    </message>
    <message>
        <source>Show &amp;All Hidden</source>
        <translation>Mostrar &amp;todos los ocultos</translation>
    </message>
    <message>
        <source>&amp;Create Sub-Folder</source>
        <translation>&amp;Crear subcarpeta</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Renombrar</translation>
    </message>
    <message>
        <source>&amp;Delete Folder</source>
        <translation>&amp;Eliminar carpeta</translation>
    </message>
    <message>
        <source>&amp;Hide Crawl Folders</source>
        <translation>&amp;Ocultar carpetas de rastreo</translation>
    </message>
    <message>
        <source>&amp;Create Sub-Collection</source>
        <translation>&amp;Crear subcolección</translation>
    </message>
    <message>
        <source>&amp;Edit Collection</source>
        <translation>E&amp;ditar colección</translation>
    </message>
    <message>
        <source>&amp;Delete Collection</source>
        <translation>&amp;Eliminar colección</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n Items &amp;&amp; Folder</source>
        <translation>
            <numerusform>Eliminar %n elemento y la carpeta</numerusform>
            <numerusform>Eliminar %n elementos y la carpeta</numerusform>
        </translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archivo</translation>
    </message>
</context>
<context>
    <name>LiveWebView</name>
    <message>
        <source>Loading live content...</source>
        <translation>Cargando contenido en línea…</translation>
    </message>
    <message>
        <source>Failed to Load Live Content</source>
        <translation>No se pudo cargar el contenido en línea</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>URL no válida</translation>
    </message>
    <message>
        <source>The request timed out.</source>
        <translation>Se agotó el tiempo de espera de la solicitud.</translation>
    </message>
    <message>
        <source>the server answered with status %1</source>
        <translation>el servidor respondió con el estado %1</translation>
    </message>
    <message>
        <source>the server refused the connection</source>
        <translation>el servidor rechazó la conexión</translation>
    </message>
    <message>
        <source>the server&apos;s name could not be found</source>
        <translation>no se encontró el nombre del servidor</translation>
    </message>
    <message>
        <source>the server did not answer in time</source>
        <translation>el servidor no respondió a tiempo</translation>
    </message>
    <message>
        <source>this computer is not connected to a network</source>
        <translation>este ordenador no está conectado a ninguna red</translation>
    </message>
    <message>
        <source>the server answered with an error</source>
        <translation>el servidor respondió con un error</translation>
    </message>
    <message>
        <source>the server&apos;s certificate is not valid</source>
        <translation>el certificado del servidor no es válido</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>error %1</translation>
    </message>
    <message>
        <source>The page at %1 could not be loaded: %2.</source>
        <translation>No se pudo cargar la página %1: %2.</translation>
    </message>
</context>
<context>
    <name>LoginBrowserView</name>
    <message>
        <source>Browser</source>
        <translation>Navegador</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>Adelante</translation>
    </message>
    <message>
        <source>Enter URL...</source>
        <translation>Introduce una URL…</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Recargar</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Capture Page</source>
        <translation>Capturar página</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Toolbar</source>
        <translation>Barra de herramientas</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Ordenar</translation>
    </message>
    <message>
        <source>Toolbar Settings…</source>
        <translation>Ajustes de la barra de herramientas…</translation>
    </message>
    <message>
        <source>Check for &amp;Updates…</source>
        <translation>&amp;Buscar actualizaciones…</translation>
    </message>
    <message>
        <source>&amp;Settings…</source>
        <translation>A&amp;justes…</translation>
    </message>
    <message>
        <source>&amp;Quit Pellorin</source>
        <translation>&amp;Salir de Pellorin</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Close Window</source>
        <translation>&amp;Cerrar ventana</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exportar</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edición</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>Show &amp;Toolbar</source>
        <translation>Mostrar barra de &amp;herramientas</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>Ve&amp;ntana</translation>
    </message>
    <message>
        <source>&amp;New Window</source>
        <translation>&amp;Nueva ventana</translation>
    </message>
    <message>
        <source>&amp;Minimize</source>
        <translation>&amp;Minimizar</translation>
    </message>
    <message>
        <source>Crawl Website (save linked pages for offline)</source>
        <translation>Rastrear sitio web (guardar las páginas enlazadas para leerlas sin conexión)</translation>
    </message>
    <message>
        <source>&amp;About %1</source>
        <translation>&amp;Acerca de %1</translation>
    </message>
</context>
<context>
    <name>MarkdownConversionError</name>
    <message>
        <source>No saved HTML content found to convert.</source>
        <translation>No se encontró contenido HTML guardado que convertir.</translation>
    </message>
    <message>
        <source>Failed to convert HTML to Markdown: %1</source>
        <translation>No se pudo convertir el HTML a Markdown: %1</translation>
    </message>
    <message>
        <source>turndown.js could not be loaded from the program&apos;s files.</source>
        <translation>No se pudo cargar turndown.js desde los archivos del programa.</translation>
    </message>
</context>
<context>
    <name>MarkdownExportService</name>
    <message>
        <source>The Markdown text has no UTF-8 form.</source>
        <translation>El texto Markdown no se puede representar en UTF-8.</translation>
    </message>
</context>
<context>
    <name>MarkdownReaderView</name>
    <message>
        <source>Loading Markdown...</source>
        <translation>Cargando Markdown…</translation>
    </message>
    <message>
        <source>Failed to Load</source>
        <translation>No se pudo cargar</translation>
    </message>
    <message>
        <source>Could not find saved content directory</source>
        <translation>No se encontró la carpeta del contenido guardado</translation>
    </message>
    <message>
        <source>No saved Markdown content found</source>
        <translation>No se encontró contenido Markdown guardado</translation>
    </message>
</context>
<context>
    <name>MirrorMaintainer</name>
    <message>
        <source>Restoring %1 of %2…</source>
        <translation>Restaurando %1 de %2…</translation>
    </message>
    <message>
        <source>Backing up item %1 of %2…</source>
        <translation>Guardando la copia de seguridad del elemento %1 de %2…</translation>
    </message>
</context>
<context>
    <name>NameEntrySheet</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
</context>
<context>
    <name>NewSubfolderSheet</name>
    <message>
        <source>New Subfolder</source>
        <translation>Nueva subcarpeta</translation>
    </message>
    <message>
        <source>Folder name</source>
        <translation>Nombre de la carpeta</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crear</translation>
    </message>
    <message>
        <source>Create New Subfolder in &apos;%1&apos;</source>
        <translation>Crear una subcarpeta nueva en «%1»</translation>
    </message>
</context>
<context>
    <name>ObjectStoreError</name>
    <message>
        <source>The store cannot be opened</source>
        <translation>No se puede abrir el almacén</translation>
    </message>
    <message>
        <source>The store file is not a readable database</source>
        <translation>El archivo del almacén no es una base de datos legible</translation>
    </message>
    <message>
        <source>The store file does not match the expected schema</source>
        <translation>El archivo del almacén no coincide con el esquema esperado</translation>
    </message>
    <message>
        <source>The store was written by a newer version of Pellorin</source>
        <translation>El almacén lo escribió una versión más reciente de Pellorin</translation>
    </message>
    <message>
        <source>Fetching from the store failed</source>
        <translation>No se pudo leer del almacén</translation>
    </message>
    <message>
        <source>Saving to the store failed</source>
        <translation>No se pudo guardar en el almacén</translation>
    </message>
    <message>
        <source>Invalid store request</source>
        <translation>Solicitud al almacén no válida</translation>
    </message>
    <message>
        <source>Store context used on the wrong thread</source>
        <translation>Contexto del almacén usado en un hilo incorrecto</translation>
    </message>
</context>
<context>
    <name>OnboardingView</name>
    <message>
        <source>Welcome to Pellorin</source>
        <translation>Te damos la bienvenida a Pellorin</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Omitir</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Get Started</source>
        <translation>Empezar</translation>
    </message>
    <message>
        <source>Archive web pages for offline reading with powerful search and organization features.</source>
        <translation>Archiva páginas web para leerlas sin conexión, con potentes funciones de búsqueda y organización.</translation>
    </message>
    <message>
        <source>Offline First</source>
        <translation>Pensado para usar sin conexión</translation>
    </message>
    <message>
        <source>Read archived pages without internet</source>
        <translation>Lee las páginas archivadas sin internet</translation>
    </message>
    <message>
        <source>Website Crawler</source>
        <translation>Rastreador de sitios web</translation>
    </message>
    <message>
        <source>Archive entire websites automatically</source>
        <translation>Archiva sitios web completos automáticamente</translation>
    </message>
    <message>
        <source>Full-Text Search</source>
        <translation>Búsqueda de texto completo</translation>
    </message>
    <message>
        <source>Find content across all your archives</source>
        <translation>Encuentra contenido en todas tus páginas archivadas</translation>
    </message>
    <message>
        <source>Reader</source>
        <translation>Lector</translation>
    </message>
    <message>
        <source>Distraction-free reading for archived pages</source>
        <translation>Lectura sin distracciones de las páginas archivadas</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportación</translation>
    </message>
    <message>
        <source>Export as PDF, WARC, WebArchive or HTML from File → Export</source>
        <translation>Exporta como PDF, WARC, WebArchive o HTML desde Archivo → Exportar</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Sincronización</translation>
    </message>
    <message>
        <source>Keep your library in sync across your devices</source>
        <translation>Mantén tu biblioteca sincronizada entre tus dispositivos</translation>
    </message>
    <message>
        <source>Choose Library Location</source>
        <translation>Elegir ubicación de la biblioteca</translation>
    </message>
    <message>
        <source>Select where to store your archived websites. This folder will contain all your archives and be accessible from other apps.</source>
        <translation>Selecciona dónde guardar tus sitios web archivados. Esta carpeta contendrá todas tus páginas archivadas y será accesible desde otras aplicaciones.</translation>
    </message>
    <message>
        <source>Choose Custom Location</source>
        <translation>Elegir otra ubicación</translation>
    </message>
    <message>
        <source>Use Default Location</source>
        <translation>Usar ubicación predeterminada</translation>
    </message>
    <message>
        <source>You can change this later in Settings → Storage.</source>
        <translation>Puedes cambiarlo más tarde en Ajustes → Almacenamiento.</translation>
    </message>
    <message>
        <source>Sync &amp; Backup</source>
        <translation>Sincronización y copia de seguridad</translation>
    </message>
    <message>
        <source>Pellorin can keep your library in sync across your computers via a sync folder.</source>
        <translation>Pellorin puede mantener tu biblioteca sincronizada entre tus equipos mediante una carpeta de sincronización.</translation>
    </message>
    <message>
        <source>Enable Extensions</source>
        <translation>Activar extensiones</translation>
    </message>
    <message>
        <source>Enable the Pellorin extension in your browser to save pages with one click.</source>
        <translation>Activa la extensión de Pellorin en tu navegador para guardar páginas con un clic.</translation>
    </message>
    <message>
        <source>Browser Extension</source>
        <translation>Extensión del navegador</translation>
    </message>
    <message>
        <source>One-click archiving from your browser&apos;s toolbar</source>
        <translation>Archiva con un clic desde la barra de herramientas del navegador</translation>
    </message>
    <message>
        <source>Open Browser Extension Settings</source>
        <translation>Abrir ajustes de extensiones del navegador</translation>
    </message>
    <message>
        <source>Selected Location:</source>
        <translation>Ubicación seleccionada:</translation>
    </message>
    <message>
        <source>Default location:</source>
        <translation>Ubicación predeterminada:</translation>
    </message>
    <message>
        <source>Synced by %1: archives leave this computer and the database may get corrupted.</source>
        <translation>Sincronizada por %1: los archivos salen de este equipo y la base de datos puede dañarse.</translation>
    </message>
    <message>
        <source>The extension&apos;s folder could not be opened. Load the folder extension/browser of Pellorin&apos;s sources in your browser&apos;s extensions page.</source>
        <translation>No se pudo abrir la carpeta de la extensión. Carga la carpeta extension/browser de las fuentes de Pellorin en la página de extensiones de tu navegador.</translation>
    </message>
    <message>
        <source>Open Sync Settings</source>
        <translation>Abrir ajustes de sincronización</translation>
    </message>
    <message>
        <source>The extension&apos;s folder “%1” is open in your file manager. In Chromium or Chrome, open chrome://extensions, turn on Developer mode and choose Load unpacked with this folder; in Firefox, open about:debugging and load its manifest.json.</source>
        <translation>La carpeta «%1» de la extensión está abierta en tu gestor de archivos. En Chromium o Chrome, abre chrome://extensions, activa el modo de desarrollador y elige «Cargar descomprimida» con esta carpeta; en Firefox, abre about:debugging y carga su manifest.json.</translation>
    </message>
</context>
<context>
    <name>OpenLoginBrowserRow</name>
    <message>
        <source>Open Browser</source>
        <translation>Abrir navegador</translation>
    </message>
    <message>
        <source>Open a browser to log in and save cookies - useful for sites that require a login or show cookie banners</source>
        <translation>Abre un navegador para iniciar sesión y guardar cookies: útil en sitios que requieren iniciar sesión o muestran avisos de cookies</translation>
    </message>
    <message>
        <source>Log into the site first so its cookies are available when &quot;Use saved cookies&quot; is enabled.</source>
        <translation>Inicia sesión primero en el sitio para que sus cookies estén disponibles cuando «Cookies guardadas» esté activado.</translation>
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
        <translation>Haz clic para editar las etiquetas</translation>
    </message>
</context>
<context>
    <name>PDFExportError</name>
    <message>
        <source>Check that the saved HTML content is valid and not corrupted.</source>
        <translation>Comprueba que el contenido HTML guardado sea válido y no esté dañado.</translation>
    </message>
    <message>
        <source>Try recapturing the item with HTML format enabled.</source>
        <translation>Intenta capturar de nuevo el elemento con el formato HTML activado.</translation>
    </message>
    <message>
        <source>Go to Settings &gt; Storage and verify your library location.</source>
        <translation>Ve a Ajustes &gt; Almacenamiento y comprueba la ubicación de la biblioteca.</translation>
    </message>
    <message>
        <source>Wait a moment and try again.</source>
        <translation>Espera un momento y vuelve a intentarlo.</translation>
    </message>
</context>
<context>
    <name>PageStatusIndicator</name>
    <message>
        <source>Viewing live web page - not saved</source>
        <translation>Viendo la página web en línea: no está guardada</translation>
    </message>
    <message>
        <source>Already archived: %1</source>
        <translation>Ya archivada: %1</translation>
    </message>
    <message>
        <source>Saved as a static snapshot - click to fix rendering issues</source>
        <translation>Guardada como instantánea estática: haz clic para corregir problemas de visualización</translation>
    </message>
    <message>
        <source>Viewing the saved copy</source>
        <translation>Viendo la copia guardada</translation>
    </message>
    <message>
        <source>Couldn&apos;t Save Page into Crawl</source>
        <translation>No se pudo guardar la página en el rastreo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>This page was saved as a static snapshot in crawl &quot;%1&quot;.</source>
        <translation>Esta página se guardó como instantánea estática en el rastreo «%1».</translation>
    </message>
    <message>
        <source>This page was saved with the browser engine in crawl &quot;%1&quot;.</source>
        <translation>Esta página se guardó con el motor de navegador en el rastreo «%1».</translation>
    </message>
    <message>
        <source>If the page looks broken or elements are missing, reload it with the browser engine for better compatibility.</source>
        <translation>Si la página se ve rota o faltan elementos, recárgala con el motor de navegador para una mejor compatibilidad.</translation>
    </message>
    <message>
        <source>Reload as Browser Version</source>
        <translation>Recargar con el navegador</translation>
    </message>
    <message>
        <source>&amp;Save Page…</source>
        <translation>&amp;Guardar página…</translation>
    </message>
    <message>
        <source>Save into &amp;Crawl &quot;%1&quot;</source>
        <translation>Guardar en el &amp;rastreo «%1»</translation>
    </message>
    <message>
        <source>&amp;Return to Saved Copy</source>
        <translation>&amp;Volver a la copia guardada</translation>
    </message>
    <message>
        <source>The live page could not be loaded</source>
        <translation>No se pudo cargar la página en vivo</translation>
    </message>
</context>
<context>
    <name>PellorinApp</name>
    <message>
        <source>© %1 The Pellorin developers. Free software under the GNU AGPL, version 3 or later.</source>
        <translation>© %1 Los desarrolladores de Pellorin. Software libre bajo la GNU AGPL, versión 3 o posterior.</translation>
    </message>
    <message>
        <source>Saves web pages and whole websites into your own offline library.</source>
        <translation>Guarda páginas web y sitios web completos en tu propia biblioteca sin conexión.</translation>
    </message>
    <message>
        <source>About Pellorin</source>
        <translation>Acerca de Pellorin</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Buscar actualizaciones…</translation>
    </message>
    <message>
        <source>Pellorin is updated by your distribution&apos;s package manager.

To get a newer version, update the system&apos;s packages with its software updater (for example &quot;sudo apt update &amp;&amp; sudo apt upgrade&quot;).</source>
        <translation>Pellorin se actualiza mediante el gestor de paquetes de tu distribución.

Para obtener una versión más reciente, actualiza los paquetes del sistema con su actualizador de software (por ejemplo, «sudo apt update &amp;&amp; sudo apt upgrade»).</translation>
    </message>
    <message>
        <source>Library Restore</source>
        <translation>Restauración de la biblioteca</translation>
    </message>
    <message>
        <source>Capture a Local Address?</source>
        <translation>¿Capturar una dirección local?</translation>
    </message>
    <message>
        <source>A link from another program asks Pellorin to capture %1. This address is on this computer or your local network, where a page can reach devices and services that are not on the internet.

Capture this page?</source>
        <translation>Un enlace de otro programa pide a Pellorin que capture %1. Esta dirección está en este ordenador o en tu red local, donde una página puede llegar a dispositivos y servicios que no están en internet.

¿Capturar esta página?</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Capturar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>PellorinCommands</name>
    <message>
        <source>Restart Required</source>
        <translation>Reinicio necesario</translation>
    </message>
    <message>
        <source>The app needs to restart to fully apply the language change.</source>
        <translation>La aplicación debe reiniciarse para aplicar por completo el cambio de idioma.</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Reiniciar ahora</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Export Whole &amp;Crawl</source>
        <translation>Exportar rastreo &amp;completo</translation>
    </message>
    <message>
        <source>&amp;Item</source>
        <translation>E&amp;lemento</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Renombrar</translation>
    </message>
    <message>
        <source>Edit &amp;Tags</source>
        <translation>Editar e&amp;tiquetas</translation>
    </message>
    <message>
        <source>Toggle &amp;Favorite</source>
        <translation>Alternar &amp;favorito</translation>
    </message>
    <message>
        <source>Toggle R&amp;ead Status</source>
        <translation>Alternar &amp;leído/no leído</translation>
    </message>
    <message>
        <source>Remove &amp;Images</source>
        <translation>&amp;Quitar imágenes</translation>
    </message>
    <message>
        <source>&amp;Save Markdown Version</source>
        <translation>&amp;Guardar versión Markdown</translation>
    </message>
    <message>
        <source>Con&amp;vert to Markdown Only</source>
        <translation>&amp;Convertir solo a Markdown</translation>
    </message>
    <message>
        <source>E&amp;xport</source>
        <translation>E&amp;xportar</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>&amp;Capture</source>
        <translation>&amp;Captura</translation>
    </message>
    <message>
        <source>&amp;Quick Capture</source>
        <translation>Captura &amp;rápida</translation>
    </message>
    <message>
        <source>C&amp;ompact Quick Capture</source>
        <translation>Captura rápida &amp;compacta</translation>
    </message>
    <message>
        <source>Quick &amp;Paste URL</source>
        <translation>&amp;Pegado rápido de URL</translation>
    </message>
    <message>
        <source>&amp;Crawler</source>
        <translation>R&amp;astreador</translation>
    </message>
    <message>
        <source>C&amp;ollection</source>
        <translation>C&amp;olección</translation>
    </message>
    <message>
        <source>New &amp;Folder</source>
        <translation>Nueva &amp;carpeta</translation>
    </message>
    <message>
        <source>New &amp;Collection</source>
        <translation>Nueva c&amp;olección</translation>
    </message>
    <message>
        <source>&amp;Expand All</source>
        <translation>&amp;Expandir todo</translation>
    </message>
    <message>
        <source>Co&amp;llapse All</source>
        <translation>Con&amp;traer todo</translation>
    </message>
    <message>
        <source>&amp;Graph View</source>
        <translation>Vista de &amp;grafo</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Change &amp;Language</source>
        <translation>Cambiar &amp;idioma</translation>
    </message>
    <message>
        <source>Send &amp;Feedback…</source>
        <translation>Enviar &amp;comentarios…</translation>
    </message>
</context>
<context>
    <name>PreviewPreparation</name>
    <message>
        <source>The page file is not UTF-8 text: %1</source>
        <translation>El archivo de la página no es texto UTF-8: %1</translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Folder Name</source>
        <translation>Nombre de la carpeta</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Se produjo un error: %1</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Pellorin is already running</source>
        <translation>Pellorin ya se está ejecutando</translation>
    </message>
    <message>
        <source>Two instances working on the same library can corrupt data and crash. Please quit one of them.</source>
        <translation>Dos instancias que trabajan con la misma biblioteca pueden dañar los datos y bloquearse. Cierra una de ellas.</translation>
    </message>
    <message>
        <source>Quit This Instance</source>
        <translation>Cerrar esta instancia</translation>
    </message>
    <message>
        <source>Continue Anyway</source>
        <translation>Continuar de todos modos</translation>
    </message>
    <message>
        <source>Export Combined PDF</source>
        <translation>Exportar PDF combinado</translation>
    </message>
    <message>
        <source>Export Anyway</source>
        <translation>Exportar de todos modos</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Export Combined WARC</source>
        <translation>Exportar WARC combinado</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>Error al exportar</translation>
    </message>
    <message>
        <source>Action Failed</source>
        <translation>No se pudo completar la acción</translation>
    </message>
    <message>
        <source>Add Page to Crawl</source>
        <translation>Añadir página al rastreo</translation>
    </message>
    <message>
        <source>Address of the page to add:</source>
        <translation>Dirección de la página que se añadirá:</translation>
    </message>
    <message>
        <source>&amp;Capture Again in Browser</source>
        <translation>&amp;Volver a capturar en el navegador</translation>
    </message>
    <message>
        <source>&amp;Add Page to Crawl…</source>
        <translation>&amp;Añadir página al rastreo…</translation>
    </message>
    <message>
        <source>Library Not Found</source>
        <translation>Biblioteca no encontrada</translation>
    </message>
    <message>
        <source>The library folder “%1” cannot be found.</source>
        <translation>No se encuentra la carpeta de la biblioteca «%1».</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Elegir…</translation>
    </message>
    <message>
        <source>Use Default</source>
        <translation>Usar predeterminada</translation>
    </message>
    <message>
        <source>Choose Library Location</source>
        <translation>Elegir ubicación de la biblioteca</translation>
    </message>
    <message>
        <source>Library Cannot Be Written</source>
        <translation>No se puede escribir en la biblioteca</translation>
    </message>
    <message>
        <source>The library folder “%1” cannot be written to: %2.</source>
        <translation>No se puede escribir en la carpeta de la biblioteca «%1»: %2.</translation>
    </message>
    <message>
        <source>If its drive was mounted read-only, make it writable and choose Retry.</source>
        <translation>Si su unidad se montó como de solo lectura, hágala escribible y elija «Reintentar».</translation>
    </message>
    <message>
        <source>The library folder “%1” holds no library: the drive or share it is on may not be mounted.</source>
        <translation>La carpeta de la biblioteca «%1» no contiene ninguna biblioteca: puede que la unidad o el recurso compartido en que está no esté montado.</translation>
    </message>
    <message>
        <source>Mount it and choose Retry.</source>
        <translation>Móntelo y elija «Reintentar».</translation>
    </message>
    <message>
        <source>If it is on a drive or network share, connect it and choose Retry.</source>
        <translation>Si está en una unidad o un recurso compartido de red, conéctelo y elija «Reintentar».</translation>
    </message>
    <message>
        <source>Choose… opens another folder as the library; Quit ends Pellorin.</source>
        <translation>«Elegir…» abre otra carpeta como biblioteca; «Salir» cierra Pellorin.</translation>
    </message>
    <message>
        <source>Use Default opens the default library for this launch only; you will be asked again next time.</source>
        <translation>«Usar predeterminada» abre la biblioteca predeterminada solo en este inicio; la próxima vez se le volverá a preguntar.</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>QuickCaptureCoreView</name>
    <message>
        <source>Quick Capture</source>
        <translation>Captura rápida</translation>
    </message>
    <message>
        <source>Enter URL...</source>
        <translation>Introduce una URL…</translation>
    </message>
    <message>
        <source>Paste from clipboard</source>
        <translation>Pegar del portapapeles</translation>
    </message>
    <message>
        <source>Please enter a valid URL</source>
        <translation>Introduce una URL válida</translation>
    </message>
    <message>
        <source>Custom title (optional)</source>
        <translation>Título personalizado (opcional)</translation>
    </message>
    <message>
        <source>Tags (comma-separated)</source>
        <translation>Etiquetas (separadas por comas)</translation>
    </message>
    <message>
        <source>Collections</source>
        <translation>Colecciones</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Handle Cookie Consent</source>
        <translation>Gestionar el consentimiento de cookies</translation>
    </message>
    <message>
        <source>Allow Duplicate URLs</source>
        <translation>Permitir URL duplicadas</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Capturar</translation>
    </message>
    <message>
        <source>Collections: %1</source>
        <translation>Colecciones: %1</translation>
    </message>
    <message>
        <source>Smart Collections: %1</source>
        <translation>Colecciones inteligentes: %1</translation>
    </message>
    <message>
        <source>Duplicate URL Found</source>
        <translation>URL duplicada encontrada</translation>
    </message>
    <message>
        <source>This URL was already captured as &apos;%1&apos;. Would you like to capture it again?</source>
        <translation>Esta URL ya se capturó como «%1». ¿Quieres capturarla de nuevo?</translation>
    </message>
    <message>
        <source>This URL has already been captured. Would you like to capture it again?</source>
        <translation>Esta URL ya se capturó. ¿Quieres capturarla de nuevo?</translation>
    </message>
    <message>
        <source>Capture Anyway</source>
        <translation>Capturar de todos modos</translation>
    </message>
    <message>
        <source>View Existing</source>
        <translation>Ver existente</translation>
    </message>
</context>
<context>
    <name>QuickCaptureError</name>
    <message>
        <source>The page has no address to capture.</source>
        <translation>La página no tiene una dirección que capturar.</translation>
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
        <translation>Introduce la URL del sitio web</translation>
    </message>
    <message>
        <source>Paste from Clipboard</source>
        <translation>Pegar del portapapeles</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>URL no válida</translation>
    </message>
    <message>
        <source>Use saved cookies</source>
        <translation>Cookies guardadas</translation>
    </message>
    <message>
        <source>Use cookies saved from the in-app browser - helpful for dismissing cookie banners or accessing login-required pages</source>
        <translation>Usa las cookies guardadas desde el navegador integrado: útil para cerrar avisos de cookies o acceder a páginas que requieren iniciar sesión</translation>
    </message>
    <message>
        <source>Save JavaScript</source>
        <translation>Guardar JavaScript</translation>
    </message>
    <message>
        <source>Keep the page&apos;s scripts in the archive. Larger file; features that need the original server won&apos;t work offline. The saved page displays without scripts unless enabled per item.</source>
        <translation>Conserva los scripts de la página en el archivo. El archivo es más grande y las funciones que necesitan el servidor original no funcionarán sin conexión. La página guardada se muestra sin scripts salvo que se activen para cada elemento.</translation>
    </message>
    <message>
        <source>Open all Reddit comments</source>
        <translation>Abrir todos los comentarios de Reddit</translation>
    </message>
    <message>
        <source>Load all collapsed comment threads before saving</source>
        <translation>Cargar todos los hilos de comentarios contraídos antes de guardar</translation>
    </message>
    <message>
        <source>Expands all collapsed comments and loads every &quot;more replies&quot; thread before saving, so the full discussion is archived. Capturing takes longer.</source>
        <translation>Expande todos los comentarios contraídos y carga cada hilo de «more replies» antes de guardar, para archivar la conversación completa. La captura tarda más.</translation>
    </message>
    <message>
        <source>Remove images</source>
        <translation>Quitar imágenes</translation>
    </message>
    <message>
        <source>Don&apos;t inline images into the saved page. Smaller file size. Use the slider to keep small images and only remove images above a size limit.</source>
        <translation>No incrusta las imágenes en la página guardada. El archivo ocupa menos. Usa el control deslizante para conservar las imágenes pequeñas y quitar solo las que superen un límite de tamaño.</translation>
    </message>
    <message>
        <source>Save as Markdown only</source>
        <translation>Solo Markdown</translation>
    </message>
    <message>
        <source>Convert the page to Markdown and store only the Markdown version, without the saved HTML page. Combinable with &quot;Remove images&quot;.</source>
        <translation>Convierte la página a Markdown y almacena solo la versión Markdown, sin la página HTML guardada. Se puede combinar con «Quitar imágenes».</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Destino</translation>
    </message>
    <message>
        <source>Custom Title</source>
        <translation>Título personalizado</translation>
    </message>
    <message>
        <source>Leave empty to use page title</source>
        <translation>Déjalo vacío para usar el título de la página</translation>
    </message>
    <message>
        <source>Separate with commas</source>
        <translation>Separadas por comas</translation>
    </message>
    <message>
        <source>URL length: %1/%2 characters</source>
        <translation>Longitud de la URL: %1/%2 caracteres</translation>
    </message>
    <message>
        <source>Paste URL from clipboard (%1)</source>
        <translation>Pegar la URL del portapapeles (%1)</translation>
    </message>
</context>
<context>
    <name>QuickCaptureView</name>
    <message>
        <source>Quick Capture</source>
        <translation>Captura rápida</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Capturar</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Duplicate URL</source>
        <translation>URL duplicada</translation>
    </message>
    <message>
        <source>This URL has already been saved. Do you want to save it again as a duplicate?</source>
        <translation>Esta URL ya se guardó. ¿Quieres guardarla de nuevo como duplicado?</translation>
    </message>
    <message>
        <source>This URL has already been saved as &quot;%1&quot;. Do you want to save it again as a duplicate?</source>
        <translation>Esta URL ya se guardó como «%1». ¿Quieres guardarla de nuevo como duplicado?</translation>
    </message>
    <message>
        <source>Save Duplicate</source>
        <translation>Guardar duplicado</translation>
    </message>
    <message>
        <source>Don&apos;t ask me again</source>
        <translation>No volver a preguntar</translation>
    </message>
    <message>
        <source>Capture Failed</source>
        <translation>Error de captura</translation>
    </message>
</context>
<context>
    <name>QuickURLBadge</name>
    <message>
        <source>Quick URL</source>
        <translation>URL rápida</translation>
    </message>
</context>
<context>
    <name>ReaderDecompressionError</name>
    <message>
        <source>Timed out while expanding compressed archive HTML</source>
        <translation>Se agotó el tiempo al descomprimir el HTML del archivo comprimido</translation>
    </message>
    <message>
        <source>Invalid response while expanding compressed archive HTML</source>
        <translation>Respuesta no válida al descomprimir el HTML del archivo comprimido</translation>
    </message>
    <message>
        <source>This compressed page can only be expanded by its own scripts, which are not allowed on this device</source>
        <translation>Esta página comprimida solo puede expandirse con sus propios scripts, que no están permitidos en este dispositivo</translation>
    </message>
</context>
<context>
    <name>ReaderExtractionError</name>
    <message>
        <source>This page doesn&apos;t contain an article that can be shown in Reader mode. Complex or app-like pages often can&apos;t be simplified.</source>
        <translation>Esta página no contiene un artículo que se pueda mostrar en el modo lector. Las páginas complejas o que funcionan como aplicaciones a menudo no se pueden simplificar.</translation>
    </message>
    <message>
        <source>Building the reader view took too long. Open the saved page instead.</source>
        <translation>El modo lector tardó demasiado en prepararse. Abre la página guardada en su lugar.</translation>
    </message>
    <message>
        <source>Reader script missing from bundle: %1.js</source>
        <translation>Falta el script del modo lector en la instalación: %1.js</translation>
    </message>
    <message>
        <source>Reader extraction navigation failed: %1</source>
        <translation>Error al navegar para extraer el modo lector: %1</translation>
    </message>
    <message>
        <source>Reader extraction result could not be decoded: %1</source>
        <translation>No se pudo decodificar el resultado de la extracción del modo lector: %1</translation>
    </message>
    <message>
        <source>Reader extraction script failed: %1</source>
        <translation>Error en el script de extracción del modo lector: %1</translation>
    </message>
    <message>
        <source>The reader extraction was cancelled</source>
        <translation>Se canceló la extracción del modo lector</translation>
    </message>
</context>
<context>
    <name>ReaderTypographyControls</name>
    <message>
        <source>Font</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Serif</source>
        <translation>Serifa</translation>
    </message>
    <message>
        <source>Rounded</source>
        <translation>Redondeada</translation>
    </message>
    <message>
        <source>Text Size</source>
        <translation>Tamaño del texto</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Anchura</translation>
    </message>
    <message>
        <source>Narrow</source>
        <translation>Estrecha</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Estándar</translation>
    </message>
    <message>
        <source>Wide</source>
        <translation>Ancha</translation>
    </message>
    <message>
        <source>Line Spacing</source>
        <translation>Interlineado</translation>
    </message>
    <message>
        <source>Compact</source>
        <translation>Compacto</translation>
    </message>
    <message>
        <source>Relaxed</source>
        <translation>Amplio</translation>
    </message>
</context>
<context>
    <name>ReaderTypographyToolbarButton</name>
    <message>
        <source>Reader typography</source>
        <translation>Tipografía del lector</translation>
    </message>
</context>
<context>
    <name>ReaderUnavailableView</name>
    <message>
        <source>Reader Mode Unavailable</source>
        <translation>Modo lector no disponible</translation>
    </message>
    <message>
        <source>Show Saved Page</source>
        <translation>Mostrar página guardada</translation>
    </message>
</context>
<context>
    <name>RelativeDateText</name>
    <message>
        <source>now</source>
        <translation>ahora</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes ago</source>
        <translation>
            <numerusform>hace %n minuto</numerusform>
            <numerusform>hace %n minutos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n minutes</source>
        <translation>
            <numerusform>dentro de %n minuto</numerusform>
            <numerusform>dentro de %n minutos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours ago</source>
        <translation>
            <numerusform>hace %n hora</numerusform>
            <numerusform>hace %n horas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n hours</source>
        <translation>
            <numerusform>dentro de %n hora</numerusform>
            <numerusform>dentro de %n horas</numerusform>
        </translation>
    </message>
    <message>
        <source>yesterday</source>
        <translation>ayer</translation>
    </message>
    <message>
        <source>tomorrow</source>
        <translation>mañana</translation>
    </message>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>hace %n día</numerusform>
            <numerusform>hace %n días</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n days</source>
        <translation>
            <numerusform>dentro de %n día</numerusform>
            <numerusform>dentro de %n días</numerusform>
        </translation>
    </message>
    <message>
        <source>last week</source>
        <translation>la semana pasada</translation>
    </message>
    <message>
        <source>next week</source>
        <translation>la próxima semana</translation>
    </message>
    <message numerus="yes">
        <source>%n weeks ago</source>
        <translation>
            <numerusform>hace %n semana</numerusform>
            <numerusform>hace %n semanas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n weeks</source>
        <translation>
            <numerusform>dentro de %n semana</numerusform>
            <numerusform>dentro de %n semanas</numerusform>
        </translation>
    </message>
    <message>
        <source>last month</source>
        <translation>el mes pasado</translation>
    </message>
    <message>
        <source>next month</source>
        <translation>el próximo mes</translation>
    </message>
    <message numerus="yes">
        <source>%n months ago</source>
        <translation>
            <numerusform>hace %n mes</numerusform>
            <numerusform>hace %n meses</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n months</source>
        <translation>
            <numerusform>dentro de %n mes</numerusform>
            <numerusform>dentro de %n meses</numerusform>
        </translation>
    </message>
    <message>
        <source>last year</source>
        <translation>el año pasado</translation>
    </message>
    <message>
        <source>next year</source>
        <translation>el próximo año</translation>
    </message>
    <message numerus="yes">
        <source>%n years ago</source>
        <translation>
            <numerusform>hace %n año</numerusform>
            <numerusform>hace %n años</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n years</source>
        <translation>
            <numerusform>dentro de %n año</numerusform>
            <numerusform>dentro de %n años</numerusform>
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
        <translation>Se quitan todas las imágenes</translation>
    </message>
    <message>
        <source>Only images larger than %1 are removed</source>
        <translation>Solo se quitan las imágenes de más de %1</translation>
    </message>
</context>
<context>
    <name>SavedPageStyles</name>
    <message>
        <source>Video not archived</source>
        <translation>Vídeo no archivado</translation>
    </message>
</context>
<context>
    <name>SavedWebView</name>
    <message>
        <source>Failed to Load</source>
        <translation>No se pudo cargar</translation>
    </message>
    <message>
        <source>Could not find saved content directory - check library initialization</source>
        <translation>No se encontró la carpeta del contenido guardado: revisa la inicialización de la biblioteca</translation>
    </message>
    <message>
        <source>Saved HTML content not found - please try recapturing this item</source>
        <translation>No se encontró el contenido HTML guardado: intenta capturar de nuevo este elemento</translation>
    </message>
</context>
<context>
    <name>SearchIndexStatus</name>
    <message>
        <source>Rebuilding the search index: page text is not searched in full yet.</source>
        <translation>Reconstruyendo el índice de búsqueda: todavía no se busca en todo el texto de las páginas.</translation>
    </message>
    <message numerus="yes">
        <source>Rebuilding the search index (%1 of %Ln items): page text of the rest is not searched yet.</source>
        <translation>
            <numerusform>Reconstruyendo el índice de búsqueda (%1 de %Ln elemento): todavía no se busca en el texto de las páginas restantes.</numerusform>
            <numerusform>Reconstruyendo el índice de búsqueda (%1 de %Ln elementos): todavía no se busca en el texto de las páginas restantes.</numerusform>
        </translation>
    </message>
    <message>
        <source>Checking the search index: page text may not be searched in full yet.</source>
        <translation>Comprobando el índice de búsqueda: puede que todavía no se busque en todo el texto de las páginas.</translation>
    </message>
</context>
<context>
    <name>SearchOptionsPanel</name>
    <message>
        <source>Search entire library</source>
        <translation>Buscar en toda la biblioteca</translation>
    </message>
    <message>
        <source>Search the entire library instead of only the current view</source>
        <translation>Busca en toda la biblioteca y no solo en la vista actual</translation>
    </message>
    <message>
        <source>Search page content</source>
        <translation>Buscar en el contenido de las páginas</translation>
    </message>
    <message>
        <source>Also search the archived page content, not just titles, domains, and tags</source>
        <translation>Busca también en el contenido de las páginas archivadas, no solo en títulos, dominios y etiquetas</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Apariencia</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Captura</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Almacenamiento</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Sincronización</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avanzado</translation>
    </message>
</context>
<context>
    <name>SidebarCollectionCreationView</name>
    <message>
        <source>New Folder</source>
        <translation>Nueva carpeta</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crear</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Se produjo un error</translation>
    </message>
    <message>
        <source>No library location set. Please configure in Settings.</source>
        <translation>No se ha definido la ubicación de la biblioteca. Configúrala en Ajustes.</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <source>Folders will be created in:</source>
        <translation>Las carpetas se crearán en:</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Se produjo un error: %1</translation>
    </message>
    <message>
        <source>Failed to create folder: %1</source>
        <translation>No se pudo crear la carpeta: %1</translation>
    </message>
</context>
<context>
    <name>SidebarFilter</name>
    <message>
        <source>Inbox</source>
        <translation>Recibidos</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Recientes</translation>
    </message>
    <message>
        <source>All Items</source>
        <translation>Todos los elementos</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoritos</translation>
    </message>
    <message>
        <source>Unread</source>
        <translation>No leídos</translation>
    </message>
</context>
<context>
    <name>SidebarSelection</name>
    <message>
        <source>Collection: %1</source>
        <translation>Colección: %1</translation>
    </message>
</context>
<context>
    <name>SingleFileError</name>
    <message>
        <source>Failed to load page: %1</source>
        <translation>No se pudo cargar la página: %1</translation>
    </message>
    <message>
        <source>JavaScript execution failed: %1</source>
        <translation>Error al ejecutar JavaScript: %1</translation>
    </message>
    <message>
        <source>Archive processing stalled (no progress for %1s)</source>
        <translation>El procesamiento del archivo se detuvo (sin avances durante %1 s)</translation>
    </message>
    <message>
        <source>Unsupported result type from JavaScript: %1</source>
        <translation>Tipo de resultado de JavaScript no admitido: %1</translation>
    </message>
    <message>
        <source>File system error: %1</source>
        <translation>Error del sistema de archivos: %1</translation>
    </message>
    <message>
        <source>Invalid URL provided</source>
        <translation>La URL no es válida</translation>
    </message>
    <message>
        <source>loader.html not found in the installation</source>
        <translation>No se encontró loader.html en la instalación</translation>
    </message>
    <message>
        <source>JavaScript resources not found in the installation</source>
        <translation>No se encontraron los recursos JavaScript en la instalación</translation>
    </message>
    <message>
        <source>Operation timed out</source>
        <translation>Se agotó el tiempo de la operación</translation>
    </message>
    <message>
        <source>No content returned from archive processing</source>
        <translation>El procesamiento del archivo no devolvió contenido</translation>
    </message>
    <message>
        <source>Archive engine libraries not properly loaded</source>
        <translation>Los componentes del motor de archivado no se cargaron correctamente</translation>
    </message>
    <message>
        <source>Consent wall detected - accept cookies in the browser, then retry.</source>
        <translation>Muro de consentimiento detectado: acepta las cookies en el navegador y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Server answered %1</source>
        <translation>El servidor respondió %1</translation>
    </message>
    <message>
        <source>The browser did not start within %1 s (%2)</source>
        <translation>El navegador no se inició en %1 s (%2)</translation>
    </message>
    <message>
        <source>The browser could not be started: %1</source>
        <translation>No se pudo iniciar el navegador: %1</translation>
    </message>
</context>
<context>
    <name>SingleFileRunError</name>
    <message>
        <source>The capture was cancelled.</source>
        <translation>Se canceló la captura.</translation>
    </message>
</context>
<context>
    <name>SmartCollectionCreationView</name>
    <message>
        <source>Create</source>
        <translation>Crear</translation>
    </message>
    <message>
        <source>Collection Name</source>
        <translation>Nombre de la colección</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Icono</translation>
    </message>
    <message>
        <source>New Sub-Collection</source>
        <translation>Nueva subcolección</translation>
    </message>
    <message>
        <source>New Collection</source>
        <translation>Nueva colección</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Se produjo un error: %1</translation>
    </message>
</context>
<context>
    <name>SmartCollectionRow</name>
    <message numerus="yes">
        <source>%n explicit items</source>
        <translation>
            <numerusform>%n elemento añadido a mano</numerusform>
            <numerusform>%n elementos añadidos a mano</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SnapshotCompressionError</name>
    <message>
        <source>JavaScript execution failed: %1</source>
        <translation>Error al ejecutar JavaScript: %1</translation>
    </message>
    <message>
        <source>File system error: %1</source>
        <translation>Error del sistema de archivos: %1</translation>
    </message>
    <message>
        <source>No content returned from archive processing</source>
        <translation>El procesamiento del archivo no devolvió contenido</translation>
    </message>
    <message>
        <source>Capture cancelled</source>
        <translation>Captura cancelada</translation>
    </message>
    <message>
        <source>Compression timed out after %1 s</source>
        <translation>La compresión superó el tiempo límite de %1 s</translation>
    </message>
</context>
<context>
    <name>StorageSettingsModel</name>
    <message>
        <source>Calculating...</source>
        <translation>Calculando…</translation>
    </message>
    <message>
        <source>Could not copy %1: %2</source>
        <translation>No se pudo copiar %1: %2</translation>
    </message>
    <message>
        <source>Library replaced from backup. The previous content is in the internal trash.</source>
        <translation>Biblioteca reemplazada con la copia de seguridad. El contenido anterior está en la papelera interna.</translation>
    </message>
    <message>
        <source>Creating database...</source>
        <translation>Creando la base de datos…</translation>
    </message>
    <message>
        <source>Failed to create database: %1</source>
        <translation>No se pudo crear la base de datos: %1</translation>
    </message>
    <message>
        <source>Could not create the folder %1</source>
        <translation>No se pudo crear la carpeta %1</translation>
    </message>
    <message>
        <source>The library&apos;s database could not be opened.</source>
        <translation>No se pudo abrir la base de datos de la biblioteca.</translation>
    </message>
    <message>
        <source>Database created successfully. Ready to use.</source>
        <translation>Base de datos creada correctamente. Lista para usar.</translation>
    </message>
    <message>
        <source>Error: No library location set</source>
        <translation>Error: no se ha definido la ubicación de la biblioteca</translation>
    </message>
    <message>
        <source>Database missing. Please confirm creation.</source>
        <translation>Falta la base de datos. Confirma su creación.</translation>
    </message>
    <message>
        <source>Partial library found. Completing initialization...</source>
        <translation>Se encontró una biblioteca incompleta. Completando la inicialización…</translation>
    </message>
    <message>
        <source>Library structure completed. Ready to use.</source>
        <translation>Estructura de la biblioteca completada. Lista para usar.</translation>
    </message>
    <message>
        <source>Creating new library...</source>
        <translation>Creando una biblioteca nueva…</translation>
    </message>
    <message>
        <source>New library created successfully.</source>
        <translation>Biblioteca nueva creada correctamente.</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Se produjo un error: %1</translation>
    </message>
    <message numerus="yes">
        <source>The backup contains %n items. Merge keeps everything and imports what is missing or newer. Replace re-initializes the library from the backup.</source>
        <translation>
            <numerusform>La copia de seguridad contiene %n elemento. «Combinar» lo conserva todo e importa lo que falta o es más reciente. «Reemplazar» vuelve a inicializar la biblioteca a partir de la copia.</numerusform>
            <numerusform>La copia de seguridad contiene %n elementos. «Combinar» lo conserva todo e importa lo que falta o es más reciente. «Reemplazar» vuelve a inicializar la biblioteca a partir de la copia.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Imported %n items.</source>
        <translation>
            <numerusform>Se importó %n elemento.</numerusform>
            <numerusform>Se importaron %n elementos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n local items were newer and kept.</source>
        <translation>
            <numerusform>Se conservó %n elemento local más reciente.</numerusform>
            <numerusform>Se conservaron %n elementos locales más recientes.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed.</source>
        <translation>
            <numerusform>%n con errores.</numerusform>
            <numerusform>%n con errores.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Importing %1 of %n items…</source>
        <translation>
            <numerusform>Importando %1 de %n elemento…</numerusform>
            <numerusform>Importando %1 de %n elementos…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Indexed %n items.</source>
        <translation>
            <numerusform>Se indexó %n elemento.</numerusform>
            <numerusform>Se indexaron %n elementos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Found existing library with %n items. Loading...</source>
        <translation>
            <numerusform>Se encontró una biblioteca existente con %n elemento. Cargando…</numerusform>
            <numerusform>Se encontró una biblioteca existente con %n elementos. Cargando…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Library loaded successfully with %n existing items.</source>
        <translation>
            <numerusform>Biblioteca cargada correctamente con %n elemento existente.</numerusform>
            <numerusform>Biblioteca cargada correctamente con %n elementos existentes.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n items were already the same.</source>
        <translation>
            <numerusform>%n elemento ya era idéntico.</numerusform>
            <numerusform>%n elementos ya eran idénticos.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StorageSettingsView</name>
    <message>
        <source>Library Size</source>
        <translation>Tamaño de la biblioteca</translation>
    </message>
    <message>
        <source>Storage Usage</source>
        <translation>Uso del almacenamiento</translation>
    </message>
    <message>
        <source>Rebuild Index</source>
        <translation>Reconstruir índice</translation>
    </message>
    <message>
        <source>Items indexed</source>
        <translation>Elementos indexados</translation>
    </message>
    <message>
        <source>Rebuilding search index...</source>
        <translation>Reconstruyendo el índice de búsqueda…</translation>
    </message>
    <message>
        <source>Search Index</source>
        <translation>Índice de búsqueda</translation>
    </message>
    <message>
        <source>Import Backup…</source>
        <translation>Importar copia de seguridad…</translation>
    </message>
    <message>
        <source>Merges a backup into the library or replaces it.</source>
        <translation>Combina una copia de seguridad con la biblioteca o la reemplaza.</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Copia de seguridad</translation>
    </message>
    <message>
        <source>The backup is a plain .zip of your archive - the saved pages inside stay readable in any file manager. Importing offers to merge (nothing is lost, newer versions win) or to replace the library.</source>
        <translation>La copia de seguridad es un simple .zip de lo que has archivado: las páginas guardadas que contiene siguen siendo legibles en cualquier gestor de archivos. Al importarla puedes combinarla (no se pierde nada y prevalecen las versiones más recientes) o reemplazar la biblioteca.</translation>
    </message>
    <message>
        <source>Library Location</source>
        <translation>Ubicación de la biblioteca</translation>
    </message>
    <message>
        <source>Initialize/Restore Library</source>
        <translation>Inicializar o restaurar biblioteca</translation>
    </message>
    <message>
        <source>Initialize or restore library from backup</source>
        <translation>Inicializa o restaura la biblioteca desde una copia de seguridad</translation>
    </message>
    <message>
        <source>Initializing...</source>
        <translation>Inicializando…</translation>
    </message>
    <message>
        <source>Detects existing backups automatically</source>
        <translation>Detecta automáticamente las copias de seguridad existentes</translation>
    </message>
    <message>
        <source>Preserves existing items if found</source>
        <translation>Conserva los elementos existentes si los encuentra</translation>
    </message>
    <message>
        <source>Creates new library if folder is empty</source>
        <translation>Crea una biblioteca nueva si la carpeta está vacía</translation>
    </message>
    <message>
        <source>Library Management</source>
        <translation>Gestión de la biblioteca</translation>
    </message>
    <message>
        <source>Open in File Manager</source>
        <translation>Abrir en el gestor de archivos</translation>
    </message>
    <message>
        <source>Change Location</source>
        <translation>Cambiar ubicación</translation>
    </message>
    <message>
        <source>No library location set</source>
        <translation>No se ha definido la ubicación de la biblioteca</translation>
    </message>
    <message>
        <source>Choose where to store your archived websites:</source>
        <translation>Elige dónde guardar tus sitios web archivados:</translation>
    </message>
    <message>
        <source>Use Default Location</source>
        <translation>Usar ubicación predeterminada</translation>
    </message>
    <message>
        <source>Default: %1 (local)</source>
        <translation>Predeterminada: %1 (local)</translation>
    </message>
    <message>
        <source>Choose Custom Location</source>
        <translation>Elegir otra ubicación</translation>
    </message>
    <message>
        <source>Index not yet built</source>
        <translation>El índice aún no se ha creado</translation>
    </message>
    <message>
        <source>Database Missing</source>
        <translation>Falta la base de datos</translation>
    </message>
    <message>
        <source>The selected library location doesn&apos;t have a database. Would you like to create a new database? This will allow you to store archives and collections.</source>
        <translation>La ubicación de biblioteca seleccionada no tiene base de datos. ¿Quieres crear una base de datos nueva? Así podrás guardar páginas archivadas y colecciones.</translation>
    </message>
    <message>
        <source>Create New Database</source>
        <translation>Crear base de datos</translation>
    </message>
    <message>
        <source>Import Backup</source>
        <translation>Importar copia de seguridad</translation>
    </message>
    <message>
        <source>Merge into Library</source>
        <translation>Combinar con la biblioteca</translation>
    </message>
    <message>
        <source>Replace Library…</source>
        <translation>Reemplazar biblioteca…</translation>
    </message>
    <message>
        <source>Replace Library?</source>
        <translation>¿Reemplazar la biblioteca?</translation>
    </message>
    <message>
        <source>Your current library is moved to the internal trash (recoverable) and replaced by the backup. If sync is active, the restored state is distributed to your other devices.</source>
        <translation>Tu biblioteca actual se moverá a la papelera interna (recuperable) y se reemplazará por la copia de seguridad. Si la sincronización está activa, el estado restaurado se distribuirá a tus otros dispositivos.</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Reemplazar</translation>
    </message>
    <message>
        <source>Choose Library Location</source>
        <translation>Elegir ubicación de la biblioteca</translation>
    </message>
    <message>
        <source>ZIP archives (*.zip)</source>
        <translation>Archivos ZIP (*.zip)</translation>
    </message>
</context>
<context>
    <name>SyncFolder</name>
    <message>
        <source>The sync folder is not available. Check that it exists and is mounted. (%1)</source>
        <translation>La carpeta de sincronización no está disponible. Comprueba que exista y esté montada. (%1)</translation>
    </message>
    <message>
        <source>Choose a sync folder to sync this library.</source>
        <translation>Elige una carpeta de sincronización para sincronizar esta biblioteca.</translation>
    </message>
    <message>
        <source>The sync folder must not be inside the library or hold it. Choose another folder. (%1)</source>
        <translation>La carpeta de sincronización no puede estar dentro de la biblioteca ni contenerla. Elige otra carpeta. (%1)</translation>
    </message>
</context>
<context>
    <name>SyncFolderChoice</name>
    <message>
        <source>The folder “%1” does not exist.</source>
        <translation>La carpeta «%1» no existe.</translation>
    </message>
    <message>
        <source>The folder “%1” cannot be written to.</source>
        <translation>No se puede escribir en la carpeta «%1».</translation>
    </message>
    <message>
        <source>The sync folder cannot lie inside the library. Choose a folder outside it.</source>
        <translation>La carpeta de sincronización no puede estar dentro de la biblioteca. Elige una carpeta fuera de ella.</translation>
    </message>
    <message>
        <source>The sync folder cannot hold the library. Choose a folder outside it.</source>
        <translation>La carpeta de sincronización no puede contener la biblioteca. Elige una carpeta fuera de ella.</translation>
    </message>
    <message>
        <source>“%1” in that folder is not a folder of its own.</source>
        <translation>En esa carpeta, «%1» no es una carpeta.</translation>
    </message>
</context>
<context>
    <name>SyncManager</name>
    <message>
        <source>Uploading %1 of %2…</source>
        <translation>Subiendo %1 de %2…</translation>
    </message>
    <message>
        <source>Receiving %1 of %2…</source>
        <translation>Recibiendo %1 de %2…</translation>
    </message>
    <message>
        <source>Sync is paused - the device identity is not available yet (device locked?). It resumes automatically.</source>
        <translation>La sincronización está en pausa: la identidad del dispositivo aún no está disponible (¿dispositivo bloqueado?). Se reanudará automáticamente.</translation>
    </message>
    <message>
        <source>Sync cannot apply changes to this library.</source>
        <translation>La sincronización no puede aplicar cambios a esta biblioteca.</translation>
    </message>
    <message>
        <source>Not enough space on %1 to bring in the changes of other devices. Sync goes on by itself once space is freed there.</source>
        <translation>No hay espacio suficiente en %1 para traer los cambios de otros dispositivos. La sincronización continúa sola en cuanto se libere espacio allí.</translation>
    </message>
</context>
<context>
    <name>SyncSettingsView</name>
    <message>
        <source>Choose Sync Folder</source>
        <translation>Elegir carpeta de sincronización</translation>
    </message>
    <message>
        <source>Sync is off</source>
        <translation>La sincronización está desactivada</translation>
    </message>
    <message>
        <source>Preparing the sync folder…</source>
        <translation>Preparando la carpeta de sincronización…</translation>
    </message>
    <message>
        <source>Receiving library…</source>
        <translation>Recibiendo la biblioteca…</translation>
    </message>
    <message>
        <source>Syncing…</source>
        <translation>Sincronizando…</translation>
    </message>
    <message>
        <source>Active via %1</source>
        <translation>Activa mediante %1</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Activa</translation>
    </message>
    <message>
        <source>The backup in the sync folder has no manifest yet - restoring will use whatever the backup area contains.</source>
        <translation>Aún no se encontró el manifiesto de la copia de seguridad de la carpeta de sincronización: la restauración usará lo que contenga el área de copias de seguridad.</translation>
    </message>
    <message>
        <source>Restore from Backup in the Sync Folder?</source>
        <translation>¿Restaurar desde la copia de seguridad de la carpeta de sincronización?</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Restore is not available right now.</source>
        <translation>La restauración no está disponible en este momento.</translation>
    </message>
    <message>
        <source>Delete Backup in the Sync Folder?</source>
        <translation>¿Eliminar la copia de seguridad de la carpeta de sincronización?</translation>
    </message>
    <message>
        <source>Removes the full library copy from the sync folder. Your devices keep their local libraries; sync keeps working in transfer mode.</source>
        <translation>Quita la copia completa de la biblioteca de la carpeta de sincronización. Tus dispositivos conservan sus bibliotecas locales y la sincronización sigue funcionando en modo Transferencia.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>The backup in the sync folder was deleted.</source>
        <translation>Copia de seguridad de la carpeta de sincronización eliminada.</translation>
    </message>
    <message>
        <source>Erase Sync Data?</source>
        <translation>¿Borrar los datos de sincronización?</translation>
    </message>
    <message>
        <source>Removes ALL sync data from the sync folder - the sync journal, the device registry and any backup in the sync folder. Other devices pause syncing until you reconnect them there. The library on this device is kept and becomes the new baseline.</source>
        <translation>Quita TODOS los datos de sincronización de la carpeta de sincronización: el diario de sincronización, el registro de dispositivos y cualquier copia de seguridad de la carpeta de sincronización. Los demás dispositivos pausan la sincronización hasta que los vuelvas a conectar allí. La biblioteca de este dispositivo se conserva y pasa a ser la nueva base.</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Remove Device?</source>
        <translation>¿Quitar el dispositivo?</translation>
    </message>
    <message>
        <source>Removes “%1” from the sync registry. Only do this for a device that no longer exists - a device that is still syncing re-registers automatically.</source>
        <translation>Quita «%1» del registro de sincronización. Hazlo solo con un dispositivo que ya no exista: un dispositivo que sigue sincronizando se vuelve a registrar automáticamente.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Sync through a shared folder</source>
        <translation>Sincronizar mediante una carpeta compartida</translation>
    </message>
    <message>
        <source>Keeps your library in sync across computers through a folder that your own sync tool keeps in step.</source>
        <translation>Mantiene tu biblioteca sincronizada entre equipos mediante una carpeta que tu propia herramienta de sincronización mantiene al día.</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Elegir…</translation>
    </message>
    <message>
        <source>Sync Folder</source>
        <translation>Carpeta de sincronización</translation>
    </message>
    <message>
        <source>No folder chosen</source>
        <translation>No se ha elegido ninguna carpeta</translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translation>Sincronización</translation>
    </message>
    <message>
        <source>Reconnect</source>
        <translation>Volver a conectar</translation>
    </message>
    <message>
        <source>Sync data was erased in the sync folder</source>
        <translation>Se borraron los datos de sincronización de la carpeta de sincronización</translation>
    </message>
    <message>
        <source>Another device erased the sync data. Syncing is paused on this device.</source>
        <translation>Otro dispositivo borró los datos de sincronización. La sincronización está en pausa en este dispositivo.</translation>
    </message>
    <message>
        <source>Reconnecting merges this device&apos;s library with the new sync data. To start this device empty instead, reset or clean up its library first.</source>
        <translation>Al volver a conectar, la biblioteca de este dispositivo se combina con los nuevos datos de sincronización. Para empezar con este dispositivo vacío, restablece o vacía primero su biblioteca.</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Transferencia</translation>
    </message>
    <message>
        <source>Full Backup</source>
        <translation>Copia completa</translation>
    </message>
    <message>
        <source>Mode: %1</source>
        <translation>Modo: %1</translation>
    </message>
    <message>
        <source>Sync Mode</source>
        <translation>Modo de sincronización</translation>
    </message>
    <message>
        <source>Backup up to date</source>
        <translation>Copia de seguridad al día</translation>
    </message>
    <message>
        <source>Backup is maintained by another device</source>
        <translation>Otro dispositivo mantiene la copia de seguridad</translation>
    </message>
    <message>
        <source>Use This Device for Backups</source>
        <translation>Usar este dispositivo para copias de seguridad</translation>
    </message>
    <message>
        <source>The other device pauses; this device re-uploads the full backup</source>
        <translation>El otro dispositivo se pausa y este vuelve a subir la copia de seguridad completa</translation>
    </message>
    <message>
        <source>Restore from Backup in the Sync Folder…</source>
        <translation>Restaurar copia de seguridad de la nube…</translation>
    </message>
    <message>
        <source>Missing items are restored; newer local versions are kept</source>
        <translation>Se restauran los elementos que faltan y se conservan las versiones locales más recientes</translation>
    </message>
    <message>
        <source>Delete Backup in the Sync Folder…</source>
        <translation>Eliminar copia de seguridad de la nube…</translation>
    </message>
    <message>
        <source>Removes the full library copy from the sync folder</source>
        <translation>Quita la copia completa de la biblioteca de la carpeta de sincronización</translation>
    </message>
    <message>
        <source>The sync folder additionally keeps a complete copy of your library, so a new device can restore everything on its own. Uses storage in the sync folder permanently. Exactly one device maintains the backup.</source>
        <translation>La carpeta de sincronización guarda además una copia completa de tu biblioteca, para que un dispositivo nuevo pueda restaurarlo todo por sí solo. Ocupa espacio de forma permanente en la carpeta de sincronización. Un único dispositivo mantiene la copia de seguridad.</translation>
    </message>
    <message>
        <source>The sync folder holds only temporary transfer data that clears itself once every device has synced. An existing backup in the sync folder stays until you delete it.</source>
        <translation>La carpeta de sincronización solo contiene datos de transferencia temporales que se borran solos cuando todos los dispositivos se han sincronizado. Una copia de seguridad de la carpeta de sincronización existente se conserva hasta que la elimines.</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Last sync %1</source>
        <translation>Última sincronización: %1</translation>
    </message>
    <message>
        <source>Sync Now</source>
        <translation>Sincronizar ahora</translation>
    </message>
    <message>
        <source>The sync folder is being prepared on this device — the first sync starts automatically.</source>
        <translation>Se está preparando la carpeta de sincronización en este dispositivo; la primera sincronización empezará automáticamente.</translation>
    </message>
    <message>
        <source>“%1” hasn&apos;t synced in a while</source>
        <translation>«%1» lleva tiempo sin sincronizar</translation>
    </message>
    <message>
        <source>Changes can&apos;t reach it until the app runs there — and journal cleanup stays paused.</source>
        <translation>Los cambios no le llegarán hasta que la aplicación se ejecute allí, y la limpieza del diario seguirá en pausa.</translation>
    </message>
    <message>
        <source>Sync keeps failing</source>
        <translation>La sincronización sigue fallando</translation>
    </message>
    <message>
        <source>If the error persists, erasing the sync data usually resolves it. Other devices then ask once to reconnect.</source>
        <translation>Si el error persiste, borrar los datos de sincronización suele resolverlo. Después, los demás dispositivos pedirán una vez volver a conectarse.</translation>
    </message>
    <message>
        <source>Pending Changes</source>
        <translation>Cambios pendientes</translation>
    </message>
    <message>
        <source>Upload Existing Items</source>
        <translation>Subir elementos existentes</translation>
    </message>
    <message>
        <source>Re-offers the whole library - normally automatic when a new device joins</source>
        <translation>Vuelve a ofrecer toda la biblioteca; normalmente es automático cuando se une un dispositivo nuevo</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Exporting the library to a backup file is not available in this version.</source>
        <translation>Exportar la biblioteca a un archivo de copia de seguridad no está disponible en esta versión.</translation>
    </message>
    <message>
        <source>Local Backup</source>
        <translation>Copia de seguridad local</translation>
    </message>
    <message>
        <source>Could not be applied yet</source>
        <translation>Aún no se pudieron aplicar</translation>
    </message>
    <message>
        <source>Retried automatically - other changes are never blocked</source>
        <translation>Se reintentan automáticamente; los demás cambios nunca se bloquean</translation>
    </message>
    <message>
        <source>…and %1 more - most are payloads still in transit and resolve on the next sync.</source>
        <translation>…y %1 más; la mayoría son datos aún en tránsito que se resolverán en la próxima sincronización.</translation>
    </message>
    <message>
        <source>Sync Problems</source>
        <translation>Problemas de sincronización</translation>
    </message>
    <message>
        <source>Not available (device locked?)</source>
        <translation>No disponible (¿dispositivo bloqueado?)</translation>
    </message>
    <message>
        <source>This Device</source>
        <translation>Este dispositivo</translation>
    </message>
    <message>
        <source>Last seen %1</source>
        <translation>Visto por última vez %1</translation>
    </message>
    <message>
        <source>This device is holding back sync cleanup - every change since its last sync stays in the sync folder until it syncs again or is removed.</source>
        <translation>Este dispositivo está retrasando la limpieza de la sincronización: todos los cambios desde su última sincronización permanecen en la carpeta de sincronización hasta que vuelva a sincronizar o se quite.</translation>
    </message>
    <message>
        <source>Not synced recently - journal cleanup is paused until this device syncs or is removed.</source>
        <translation>Sin sincronizar recientemente: la limpieza del diario está en pausa hasta que este dispositivo sincronice o se quite.</translation>
    </message>
    <message>
        <source>Remove this device from the sync registry</source>
        <translation>Quitar este dispositivo del registro de sincronización</translation>
    </message>
    <message>
        <source>Remove only devices that no longer exist - a device that is still syncing re-registers automatically.</source>
        <translation>Quita solo dispositivos que ya no existan: un dispositivo que sigue sincronizando se vuelve a registrar automáticamente.</translation>
    </message>
    <message>
        <source>Each device syncs under its own identity. The device list appears once sync is active.</source>
        <translation>Cada dispositivo se sincroniza con su propia identidad. La lista de dispositivos aparece cuando la sincronización está activa.</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Dispositivos</translation>
    </message>
    <message>
        <source>Erase Sync Data…</source>
        <translation>Borrar datos de sincronización…</translation>
    </message>
    <message>
        <source>Deletes the sync journal, device registry and backup in the sync folder</source>
        <translation>Elimina el diario de sincronización, el registro de dispositivos y la copia de seguridad de la carpeta de sincronización</translation>
    </message>
    <message>
        <source>Erasing sync data…</source>
        <translation>Borrando datos de sincronización…</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Mantenimiento</translation>
    </message>
    <message>
        <source>The clean restart: removes everything the app stored in the sync folder for syncing. Your devices keep their local libraries; this device continues syncing and re-offers its library as the new baseline.</source>
        <translation>El reinicio limpio: quita todo lo que la aplicación guardó en la carpeta de sincronización para sincronizar. Tus dispositivos conservan sus bibliotecas locales; este dispositivo sigue sincronizando y vuelve a ofrecer su biblioteca como nueva base.</translation>
    </message>
    <message>
        <source>Erase &amp;&amp; Restart…</source>
        <translation>Borrar y reiniciar…</translation>
    </message>
    <message numerus="yes">
        <source>The backup in the sync folder offers %n items. Missing items are restored; newer local versions are kept.</source>
        <translation>
            <numerusform>La copia de seguridad de la carpeta de sincronización contiene %n elemento. Se restauran los que faltan y se conservan las versiones locales más recientes.</numerusform>
            <numerusform>La copia de seguridad de la carpeta de sincronización contiene %n elementos. Se restauran los que faltan y se conservan las versiones locales más recientes.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n devices haven&apos;t synced in a while</source>
        <translation>
            <numerusform>%n dispositivo lleva tiempo sin sincronizar</numerusform>
            <numerusform>%n dispositivos llevan tiempo sin sincronizar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Restored %n items; %1 already current, %2 failed.</source>
        <translation>
            <numerusform>Elementos restaurados: %n; ya actualizados: %1; con errores: %2.</numerusform>
            <numerusform>Elementos restaurados: %n; ya actualizados: %1; con errores: %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Restored %n items; %1 already current.</source>
        <translation>
            <numerusform>Elementos restaurados: %n; ya actualizados: %1.</numerusform>
            <numerusform>Elementos restaurados: %n; ya actualizados: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Offering this library to the sync folder…</source>
        <translation>Ofreciendo esta biblioteca a la carpeta de sincronización…</translation>
    </message>
    <message numerus="yes">
        <source>Checking that no other device has a journal here: %n s left…</source>
        <translation>
            <numerusform>Comprobando que ningún otro dispositivo tenga aquí un diario: quedan %n s…</numerusform>
            <numerusform>Comprobando que ningún otro dispositivo tenga aquí un diario: quedan %n s…</numerusform>
        </translation>
    </message>
    <message>
        <source>Keep a Full Backup in the Sync Folder?</source>
        <translation>¿Mantener una copia completa en la carpeta de sincronización?</translation>
    </message>
    <message>
        <source>Full Backup writes a complete copy of this library - every item with its saved pages - into the sync folder “%1” and keeps it there, using that much storage permanently. This device becomes the one that maintains the copy.</source>
        <translation>La copia completa escribe una copia entera de esta biblioteca (cada elemento con sus páginas guardadas) en la carpeta de sincronización «%1» y la mantiene allí, ocupando ese espacio de forma permanente. Este dispositivo pasa a ser el que mantiene la copia.</translation>
    </message>
    <message>
        <source>Start Full Backup</source>
        <translation>Iniciar copia completa</translation>
    </message>
    <message>
        <source>Waiting for space on %1</source>
        <translation>Esperando espacio libre en %1</translation>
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
        <translation>Aún no hay etiquetas</translation>
    </message>
</context>
<context>
    <name>TagEditorView</name>
    <message>
        <source>Edit Tags</source>
        <translation>Editar etiquetas</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Add Tag</source>
        <translation>Añadir etiqueta</translation>
    </message>
    <message>
        <source>Type a tag and press Enter</source>
        <translation>Escribe una etiqueta y pulsa Intro</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Tip: Press Enter to quickly add a tag</source>
        <translation>Consejo: pulsa Intro para añadir rápidamente una etiqueta</translation>
    </message>
    <message>
        <source>Current Tags</source>
        <translation>Etiquetas actuales</translation>
    </message>
    <message>
        <source>No tags yet. Add your first tag above!</source>
        <translation>Aún no hay etiquetas. ¡Añade tu primera etiqueta arriba!</translation>
    </message>
    <message>
        <source>Suggested Tags</source>
        <translation>Etiquetas sugeridas</translation>
    </message>
    <message numerus="yes">
        <source>%n tags</source>
        <translation>
            <numerusform>%n etiqueta</numerusform>
            <numerusform>%n etiquetas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TagSuggestionField</name>
    <message>
        <source>Search or add tags...</source>
        <translation>Buscar o añadir etiquetas…</translation>
    </message>
</context>
<context>
    <name>UndoRedoCommands</name>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Deshacer %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Rehacer %1</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
</context>
<context>
    <name>UndoableAction</name>
    <message>
        <source>Delete &quot;%1&quot;</source>
        <translation>Eliminar «%1»</translation>
    </message>
    <message numerus="yes">
        <source>Delete %Ln items</source>
        <translation>
            <numerusform>Eliminar %Ln elemento</numerusform>
            <numerusform>Eliminar %Ln elementos</numerusform>
        </translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Mover</translation>
    </message>
    <message>
        <source>Move from %1 to %2</source>
        <translation>Mover de %1 a %2</translation>
    </message>
    <message numerus="yes">
        <source>Move %Ln items to %1</source>
        <translation>
            <numerusform>Mover %Ln elemento a %1</numerusform>
            <numerusform>Mover %Ln elementos a %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Add to %1</source>
        <translation>Añadir a %1</translation>
    </message>
    <message>
        <source>Rename item</source>
        <translation>Renombrar elemento</translation>
    </message>
    <message>
        <source>Edit item</source>
        <translation>Editar elemento</translation>
    </message>
    <message>
        <source>Convert &quot;%1&quot; to Markdown</source>
        <translation>Convertir «%1» a Markdown</translation>
    </message>
</context>
<context>
    <name>ViewerMode</name>
    <message>
        <source>Saved</source>
        <translation>Guardada</translation>
    </message>
    <message>
        <source>Saved Reader</source>
        <translation>Lector guardado</translation>
    </message>
    <message>
        <source>Reader</source>
        <translation>Lector</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>En línea</translation>
    </message>
</context>
<context>
    <name>ViewerModeSwitcher</name>
    <message>
        <source>Viewer</source>
        <translation>Visor</translation>
    </message>
    <message>
        <source>Hide Reader</source>
        <translation>Ocultar lector</translation>
    </message>
    <message>
        <source>Show Reader</source>
        <translation>Mostrar lector</translation>
    </message>
</context>
<context>
    <name>WebViewShownPage</name>
    <message>
        <source>The page&apos;s content could not be read</source>
        <translation>No se pudo leer el contenido de la página</translation>
    </message>
    <message>
        <source>The page is no longer shown</source>
        <translation>La página ya no se muestra</translation>
    </message>
    <message>
        <source>The page could not be drawn</source>
        <translation>No se pudo dibujar la página</translation>
    </message>
</context>
</TS>
