<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_EG">
<context>
    <name>AdvancedSettingsView</name>
    <message>
        <source>Restart Required</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The app needs to restart to fully apply the language change.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send Logs to Developer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No log files yet - enable Debug Logging first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Browser Extension</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browser Extension</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows the extension&apos;s folder, to load it in your browser&apos;s extension settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debug Logging</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable detailed logging for troubleshooting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Logs Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Packs all logs into a ZIP and attaches it to an email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Development</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feedback / Report Issue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opens an email with app and system info prefilled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set up the extension in your browser&apos;s extension settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extension is set up for your browser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extension is not set up - load it in your browser&apos;s extension settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AppLanguage</name>
    <message>
        <source>System Default</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AppearanceSettingsView</name>
    <message>
        <source>Preview:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose how toolbar buttons are displayed:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Icon Only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text Only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Icon and Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toolbar Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose which buttons appear in the toolbar:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show/hide the delete button in the toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crawler Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show/hide the Crawler button in the main window toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Favorite Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show/hide the favorite button in the toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark Read Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show/hide the mark as read/unread button in the toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show/hide the options menu button in the toolbar. Its export commands are also available under File → Export.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toolbar Button Visibility</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose which icons appear in the list view:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Favorite Icons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show/hide favorite heart icons in the item list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Read/Unread Indicators</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show/hide read status indicators in the item list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Favicons in List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show/hide website favicons in the item list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Tags in List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show/hide tags in the item list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show File Sizes in List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show/hide file sizes in the item list view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show File Sizes in Header</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show/hide file sizes in the item detail header</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Example Item Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List View Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose which sections appear in the sidebar:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Library Section</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show/hide the Library section (Inbox, Recent, All Items, etc.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archiv Section</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show/hide the Archiv folders section</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collections Section</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show/hide the Collections section</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tags Section</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show/hide the Tags section</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At least one section should be visible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sidebar Visibility</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jan 15, 2024 • 2.4 MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jan 15, 2024</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ArchivFolderError</name>
    <message>
        <source>The new name is the same as the current name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A folder with this name already exists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid folder name provided</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Inbox folder cannot be renamed or moved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Inbox folder cannot be deleted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A folder cannot be moved into itself or one of its subfolders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder is already in this location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No library is currently loaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a folder of the library&apos;s Archiv: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The items in %1 could not be deleted; the folder was kept</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ArchivFolderRenameSheet</name>
    <message>
        <source>Rename Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Renaming folder...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ArticleReaderView</name>
    <message>
        <source>Preparing Reader View…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The saved content for this page could not be found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no saved content to build the reader view from.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This page is an overview rather than an article, so Reader mode can&apos;t simplify it.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BackForwardControls</name>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forward</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BackupError</name>
    <message>
        <source>too many entries: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not enough free space for %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>entry larger than it declares: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unsafe entry path: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no Archiv folder inside</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This file is not a valid library backup: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The library is not available.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BackupExportControls</name>
    <message>
        <source>Export Library…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exports all archived pages and collections as a .zip file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archiving %1 of %2 files…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZIP archives (*.zip)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup saved to %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not save the backup to %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CaptureCoordinator</name>
    <message>
        <source>The library is not open.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CaptureError</name>
    <message>
        <source>URL already archived: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network error: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File system error: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Indexing error: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capture timed out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Queue is full - please wait until a capture finishes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The page to replace no longer exists in the library.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CaptureErrorView</name>
    <message>
        <source>Capture Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retry</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CaptureProgressView</name>
    <message>
        <source>Capturing...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CaptureQueueRow</name>
    <message>
        <source>Completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Already archived</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Consent wall detected - &quot;Fix&quot; uses saved cookies, &quot;Open Browser&quot; lets you accept them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Duplicate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retry using saved cookies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Browser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel capture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove from queue</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CaptureSettingsView</name>
    <message>
        <source>Image Storage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Separate Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One HTML File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fflate Compression</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saves snapshot.html as a self-extracting archive, about half the size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The saved page is stored as a self-extracting archive (gzip + fflate). It opens normally in the app and in browsers, but the file is not readable as plain HTML in a text editor. Turn this off or use File → Export as HTML for a plain file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archive Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save duplicates without asking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip the warning when a page is already in your library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When you save a page that is already in your library, it is saved again as a duplicate right away instead of showing a warning.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collapse empty ad slots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blank ad boxes are hidden in the saved page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hides advertising containers that stay empty in the saved page (they otherwise appear as blank boxes).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip hidden page elements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smaller archives: hidden variants and their images are left out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leaves out elements the page hides (display:none) together with their images, as the SingleFile browser extension does by default. Pages archived with scripts keep everything, because their scripts may reveal hidden content offline.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>URL from Clipboard (Ctrl+Shift+V)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Quick Capture with URL pre-filled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save immediately to Inbox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose what happens when you press Ctrl+Shift+V with a URL in the clipboard.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capture Behavior</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Always use saved cookies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When capturing directly into inbox via Ctrl+Shift+V. Note: some sites like Reddit may produce archives up to 3× larger with cookies enabled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JavaScript &amp; compatibility improvements for animations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keeps scripts and reveals scroll-animated content</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For Quick URL captures into the inbox: keeps the page&apos;s scripts in the archive and reveals scroll-animated content while capturing, so animation-heavy pages are saved completely. Archives get larger; features that need the original server won&apos;t work offline. Saved pages still display without scripts unless enabled per item.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open all Reddit comments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load all collapsed comment threads before saving</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For Reddit links saved directly to the Inbox: expands all collapsed comments and loads every &quot;more replies&quot; thread before saving, so the full discussion is archived. Also sets the default for the checkbox in the Quick Capture window. Capturing takes longer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Removes all images from pages captured directly into the Inbox. Use the size limit to keep small images such as icons.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as Markdown only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stores only a Markdown version of the article text and its images; the saved HTML page is not kept. Saved pages can be converted later from their context menu. Combinable with &quot;Remove images&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick URL Captures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Applies to pages captured straight to the Inbox via Ctrl+Shift+V. The Quick Capture window offers the same options per page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Browser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign in to websites and store their cookies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cookie Manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Review and delete saved cookies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Website Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log into websites so their cookies are available for captures with &quot;Use saved cookies&quot; enabled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow crawling external domains</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlocks a per-crawl option to follow external links</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By default the crawler stays on the start page&apos;s domain. Unlock this to make an &quot;allow external domains&quot; option available per crawl. Use with care - following external links can make crawls very large.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide crawl folders in sidebar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The crawl still appears as a single row in the item list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each crawl stores its pages in its own subfolder. Hide these folders to keep the sidebar tidy - the crawl still appears as a single row in the item list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Respect robots.txt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skips pages that a site&apos;s robots.txt asks crawlers not to fetch.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Applies to the static download engine. The browser engine always captures one page at a time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prefills for new crawls; both can be changed in the Crawler window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delay between requests</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parallel downloads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default link depth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default page limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crawler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delay and parallel downloads apply to the static download engine - the browser engine always captures one page at a time. Link depth and page limit are prefills for new crawls and can be changed in the Crawler window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Images are kept as separate files in their original format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Images are embedded as Base64 in a single HTML file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Images are saved in a separate folder in their original format (JPEG, PNG, WebP, …). Smaller HTML file, original image quality.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Images are embedded as Base64 directly in the HTML. Single self-contained file, but larger and no original image files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>URLs will be saved immediately to the Inbox collection</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CaptureSuccessView</name>
    <message>
        <source>Captured Successfully!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CloudLibraryFolderPrompts</name>
    <message>
        <source>This folder is synced by %1. Your archives will leave this computer, and the database inside a synced folder can get corrupted or evicted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder Not Usable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This folder is Pellorin&apos;s own sync folder and cannot be used as the library.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use a cloud-synced folder?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use This Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Another Folder…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CloudSyncedLibraryRow</name>
    <message>
        <source>Synced by %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archives leave this computer; the database may get corrupted.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CollectionDestinationField</name>
    <message>
        <source>No matching collections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search collections...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Collection</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CollectionDestinationModel</name>
    <message>
        <source>No Collection</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CollectionEditView</name>
    <message>
        <source>Edit Collection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collection Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Icon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Renaming collection...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CollectionRow</name>
    <message>
        <source>%1 items</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CollectionSelectionView</name>
    <message>
        <source>Select Collections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search collections...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smart Collections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Collections Found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try adjusting your search terms or create new collections.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CompactQuickCaptureWindow</name>
    <message>
        <source>Compact Quick Capture</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConfirmDuplicateCapture</name>
    <message>
        <source>Duplicate URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This URL has already been saved as &quot;%1&quot;. Do you want to save it again as a duplicate?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This URL has already been saved. Do you want to save it again as a duplicate?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Duplicate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t ask me again</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ContentView</name>
    <message>
        <source>Sidebar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle sidebar visibility</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle item list visibility</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show link graph of this crawl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick Capture URL (Direct to Inbox)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete selected item (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pellorin could not open the library&apos;s database and is working with a temporary one. Changes made now will not be saved when Pellorin quits.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete %1 items? This action can be undone with %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>this item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete &quot;%1&quot;? This action can be undone with %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Tags</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Markdown Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert to Markdown Only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Whole Crawl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show All Pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move To</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder is not inside the library&apos;s Archiv folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Action Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CookieManagerView</name>
    <message>
        <source>Cookie Manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search by domain or cookie name…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading cookies…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete All Cookies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete all %1 cookies?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This will remove all cookies from the in-app browser. You will be logged out of all websites.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cookies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No cookies matching &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No cookies stored</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete all cookies for %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete All for %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CookieRowView</name>
    <message>
        <source>Secure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTTP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete this cookie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Cookie</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CrawlExportCoordinator</name>
    <message>
        <source>Another export is already in progress. Please wait.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Combined PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Combined WARC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WARC files (*.warc)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CrawlExportProgressPanel</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelling after the current page…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Combined PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Combined WARC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exporting %1…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>less than a minute left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>about %1 left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No file was written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Export Finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All %1 pages were exported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 pages could not be exported:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CrawlExportService</name>
    <message>
        <source>None of the crawl&apos;s pages could be exported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to write the combined PDF file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crawl Export Successful</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This crawl has %1 pages. Rendering a combined PDF could take about %2. The estimate will be refined live once the export starts.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CrawlFolderRenameSheet</name>
    <message>
        <source>Rename Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Action Failed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CrawlGraphCanvas</name>
    <message>
        <source>Zoom In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit Graph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle Labels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graph Settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CrawlGraphSettingsPanel</name>
    <message>
        <source>Node Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Node Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link Thickness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link Distance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repel Force</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full Titles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Link Direction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrow Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrows Only on Hover</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide Navigation Links</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CrawlGraphView</name>
    <message>
        <source>Graph Unavailable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The crawl manifest could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Pages Found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This crawl folder has no pages to show.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crawl running — links may be incomplete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Graph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 pages · %2 links</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analyzing pages… %1/%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analyzing pages…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CrawlProgressView</name>
    <message>
        <source>Crawler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scanning for links…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Review pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading pages…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linking pages for offline use…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reloading pages with the browser engine…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crawl finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crawl cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crawl failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop &amp; Review</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Crawl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reload with Browser Engine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reloading replaces their static snapshots with browser captures for better compatibility.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retry Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> failed pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> pages use JavaScript-driven layouts</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CrawlReviewView</name>
    <message>
        <source>Filter pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No pages match</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 pages found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download All (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 pages could not be scanned - they are listed, but their links were not followed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 matches</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CrawlSession</name>
    <message>
        <source>Too many redirects.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The crawl&apos;s session has ended.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CrawlSessionController</name>
    <message>
        <source>No pages found - check the URL and the scope settings.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CrawlerWindowView</name>
    <message>
        <source>Crawler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Crawl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Website</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste from Clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste URL from clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Crawl first scans the site for links within the chosen depth. You then pick which pages to download.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scope</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How many link hops away from the start page the crawler follows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link depth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop the crawl after this many pages have been saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Include subdomains</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Also follow links to subdomains of the start domain, e.g. docs.example.org</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow external domains</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Follow links to other websites beyond the start domain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Engine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Static Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use saved cookies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use cookies saved from the in-app browser - helpful for dismissing cookie banners or accessing login-required pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save JavaScript</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep the page&apos;s scripts in the archive. Larger file; features that need the original server won&apos;t work offline.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t inline images into the saved page. Smaller file size. Keep small images by setting a size limit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as Markdown only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert the page to Markdown and store only the Markdown version, without the saved HTML page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only images above </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> KB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Markdown-only pages have no saved HTML, so links between crawled pages won&apos;t work offline.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Destination</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leave empty to use page title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crawl subfolder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Separate with commas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subfolder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tags</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Renders each page in the hidden browser like a normal capture. Works on JavaScript-heavy sites, but saves one page at a time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast parallel downloads without a browser - best for static sites and self-hosted wikis. JavaScript is not executed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The crawler stays on the start page&apos;s domain. Unlock external domains in Settings → Capture → Crawler.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Caution: following external links can make crawls very large.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DatabaseError</name>
    <message>
        <source>Database initialization failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Database migration failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Using in-memory database due to initialization issues</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Database integrity check failed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DisabledDetailToolbarMirror</name>
    <message>
        <source>Favorite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark Read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No item selected</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExportService</name>
    <message>
        <source>Cannot read “%1”: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write “%1”: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export as WARC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WARC archives (*.warc)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WARC Export Successful</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WARC saved to </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export as Web Archive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Web archives (*.webarchive)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Web Archive Export Successful</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved to </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export as MHTML</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MHTML archives (*.mhtml)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MHTML Export Successful</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export as HTML</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTML files (*.html *.htm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTML Export Successful</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export as Markdown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Markdown files (*.md *.markdown)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Markdown Export Successful</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No saved HTML content found. Please ensure the item has been captured.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This item is saved as Markdown only and has no HTML version to export.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The saved page is stored in a compressed format that cannot be unpacked for export.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another export is already in progress. Please wait.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No saved content found to export. Please ensure the item has been captured.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Converting a saved page to Markdown is not available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to encode the MHTML document.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to render PDF: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No saved HTML content found. Please ensure the item has been captured with HTML format.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Library location not initialized. Please check your storage settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another export is already in progress. Please wait for it to complete.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The saved page did not finish loading.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A part of the page could not be rendered.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The page could not be assembled into a PDF.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The item&apos;s URL is invalid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot list “%1”: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to render the web archive: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileStructureError</name>
    <message>
        <source>File system error: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid collection path: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Library root URL not set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Item directory not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid or corrupted metadata</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collection manager has not been initialized. Call initializeLibrary() first.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FolderDestinationField</name>
    <message>
        <source>Search folders...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No matching folders</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FolderDestinationModel</name>
    <message>
        <source>Inbox</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FolderSearchField</name>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FolderTargetPickerSheet</name>
    <message>
        <source>Move Contents To…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search folders...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inbox</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HtmlError</name>
    <message>
        <source>The HTML could not be parsed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selector &quot;%1&quot; is not valid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The HTML document could not be changed: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InitializationErrorView</name>
    <message>
        <source>Initialization Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retry</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InitializationView</name>
    <message>
        <source>Initializing Pellorin...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading the library folder...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading the library folder... %1 items</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ItemDetailPlaceholder</name>
    <message>
        <source>Select an item to view details</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ItemDetailView</name>
    <message>
        <source>Export as PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export as WARC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export as .webarchive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export as MHTML</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export as HTML</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export as Markdown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Item Removed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This item was deleted on another device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JavaScript</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable JavaScript for this saved page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run the saved page&apos;s JavaScript offline - features that need the original server won&apos;t work</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unfavorite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove from favorites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to favorites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark Unread</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark Read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark as unread</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark as read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export, Copy URL, Show in File Manager, Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Whole Crawl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export as Combined PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export as Combined WARC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete &quot;%1&quot;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF Export Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ItemExportKind</name>
    <message>
        <source>Export as PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export as WARC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export as WebArchive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export as MHTML</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export as HTML</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export as Markdown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Combined PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Combined WARC</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ItemHeaderView</name>
    <message>
        <source>Open in browser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link copied!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit tags</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ItemInfoView</name>
    <message>
        <source>Removed at capture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None on the page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be downloaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Item Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Domain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unread</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Captured</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Storage &amp; Technical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UUID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Self-extracting archive (compressed)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plain HTML</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTML</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Markdown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tags</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Located In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ItemListModel</name>
    <message>
        <source>Start Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show More (%1 remaining)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ItemListView</name>
    <message>
        <source>%1 items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Tag Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tag: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group Crawls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back to </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Images?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert to Markdown Only?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert &amp; Delete HTML</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Crawl (%1 pages)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ItemMoveError</name>
    <message>
        <source>File system error: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source file or directory not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Library root directory not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target location already contains an item with this name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insufficient permissions to move files</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ItemPostProcessing</name>
    <message>
        <source>Convert “%1” to Markdown and delete its saved HTML?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert %1 items to Markdown and delete their saved HTML?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only the article text and its images are kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some of these pages belong to a crawl: other pages of the crawl will no longer link to them offline, and images outside the article text are removed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The saved HTML is moved to the library trash and can be restored with Undo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This removes all images from the saved page and deletes the extracted image files. This action cannot be undone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove images from %1 items? This removes all images from the saved pages and deletes the extracted image files. This action cannot be undone.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ItemPostProcessingError</name>
    <message>
        <source>No saved content found for this item.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The compressed snapshot could not be unpacked.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ItemRenameSheet</name>
    <message>
        <source>Rename Item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ItemRowDelegate</name>
    <message>
        <source>%1 Pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show all pages of this crawl</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LibrarySidebar</name>
    <message>
        <source>Tags</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Hidden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show All Hidden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create Sub-Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide Crawl Folders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create Sub-Collection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Collection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Collection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Action Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What should happen to the items inside?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete 1 Item &amp; Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete %1 Items &amp; Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Contents to Another Folder…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete the collection &apos;%1&apos;? This action cannot be undone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archiv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No collections yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create new folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create new collection</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LiveWebView</name>
    <message>
        <source>Loading live content...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to Load Live Content</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The request timed out.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LoginBrowserView</name>
    <message>
        <source>Browser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter URL...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Pellorin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit Pellorin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toolbar Settings…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MarkdownConversionError</name>
    <message>
        <source>turndown.js could not be loaded from the app bundle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No saved HTML content found to convert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to convert HTML to Markdown: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MarkdownReaderView</name>
    <message>
        <source>Loading Markdown...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to Load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not find saved content directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No saved Markdown content found</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MirrorMaintainer</name>
    <message>
        <source>Restoring %1 of %2…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backing up item %1 of %2…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NameEntrySheet</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NewSubfolderSheet</name>
    <message>
        <source>New Subfolder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create New Subfolder in &apos;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ObjectStoreError</name>
    <message>
        <source>The store cannot be opened</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The store file is not a readable database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The store file does not match the expected schema</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The store was written by a newer version of Pellorin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fetching from the store failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving to the store failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid store request</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Store context used on the wrong thread</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OnboardingView</name>
    <message>
        <source>Welcome to Pellorin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archive web pages for offline reading with powerful search and organization features.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offline First</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read archived pages without internet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Website Crawler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archive entire websites automatically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full-Text Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find content across all your archives</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reader</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distraction-free reading for archived pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export as PDF, WARC, WebArchive or HTML from File → Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep your library in sync across your devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Library Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select where to store your archived websites. This folder will contain all your archives and be accessible from other apps.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Custom Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Default Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can change this later in Settings → Storage.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync &amp; Backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pellorin can keep your library in sync across your computers via a sync folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Extensions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable the Pellorin extension in your browser to save pages with one click.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browser Extension</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One-click archiving from your browser&apos;s toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Browser Extension Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected Location:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default location:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synced by %1: archives leave this computer and the database may get corrupted.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OpenLoginBrowserRow</name>
    <message>
        <source>Open Browser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open a browser to log in and save cookies - useful for sites that require a login or show cookie banners</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log into the site first so its cookies are available when &quot;Use saved cookies&quot; is enabled.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OverflowIndicatorView</name>
    <message>
        <source>... (+%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to edit tags</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PageStatusIndicator</name>
    <message>
        <source>Viewing live web page - not saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Already archived: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved as a static snapshot - click to fix rendering issues</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Viewing the saved copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Page…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save into Crawl &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Return to Saved Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t Save Page into Crawl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This page was saved as a static snapshot in crawl &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This page was saved with the browser engine in crawl &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If the page looks broken or elements are missing, reload it with the browser engine for better compatibility.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reload as Browser Version</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PellorinApp</name>
    <message>
        <source>© %1 The Pellorin developers. Free software under the GNU AGPL, version 3 or later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saves web pages and whole websites into your own offline library.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Pellorin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pellorin is updated by your distribution&apos;s package manager.

To get a newer version, update the system&apos;s packages with its software updater (for example &quot;sudo apt update &amp;&amp; sudo apt upgrade&quot;).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PellorinCommands</name>
    <message>
        <source>Restart Required</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The app needs to restart to fully apply the language change.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Whole Crawl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Tags</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle Favorite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle Read Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Markdown Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert to Markdown Only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick Capture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compact Quick Capture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick Paste URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crawler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Collection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expand All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collapse All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graph View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send Feedback…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Pellorin is already running</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two instances working on the same library can corrupt data and crash. Please quit one of them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit This Instance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue Anyway</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Combined PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Anyway</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Combined WARC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Action Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capture Again in Browser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Page to Crawl…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Page to Crawl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address of the page to add:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QuickCaptureCoreView</name>
    <message>
        <source>Quick Capture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter URL...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste from clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a valid URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom title (optional)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tags (comma-separated)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Handle Cookie Consent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow Duplicate URLs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collections: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smart Collections: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate URL Found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This URL was already captured as &apos;%1&apos;. Would you like to capture it again?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This URL has already been captured. Would you like to capture it again?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capture Anyway</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View Existing</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QuickCaptureError</name>
    <message>
        <source>The page has no address to capture.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QuickCaptureForm</name>
    <message>
        <source>URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter website URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste from Clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste URL from clipboard (⌘V)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use saved cookies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use cookies saved from the in-app browser - helpful for dismissing cookie banners or accessing login-required pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save JavaScript</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep the page&apos;s scripts in the archive. Larger file; features that need the original server won&apos;t work offline. The saved page displays without scripts unless enabled per item.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open all Reddit comments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load all collapsed comment threads before saving</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expands all collapsed comments and loads every &quot;more replies&quot; thread before saving, so the full discussion is archived. Capturing takes longer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t inline images into the saved page. Smaller file size. Use the slider to keep small images and only remove images above a size limit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as Markdown only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert the page to Markdown and store only the Markdown version, without the saved HTML page. Combinable with &quot;Remove images&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Destination</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leave empty to use page title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Separate with commas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>URL length: %1/2000 characters</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QuickCaptureView</name>
    <message>
        <source>Quick Capture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This URL has already been saved. Do you want to save it again as a duplicate?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This URL has already been saved as &quot;%1&quot;. Do you want to save it again as a duplicate?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Duplicate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t ask me again</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QuickURLBadge</name>
    <message>
        <source>Quick URL</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReaderDecompressionError</name>
    <message>
        <source>Timed out while expanding compressed archive HTML</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid response while expanding compressed archive HTML</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReaderExtractionError</name>
    <message>
        <source>This page doesn&apos;t contain an article that can be shown in Reader mode. Complex or app-like pages often can&apos;t be simplified.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Building the reader view took too long. Open the saved page instead.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReaderTypographyControls</name>
    <message>
        <source>Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serif</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rounded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Narrow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line Spacing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compact</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relaxed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReaderTypographyToolbarButton</name>
    <message>
        <source>Reader typography</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReaderUnavailableView</name>
    <message>
        <source>Reader Mode Unavailable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Saved Page</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RelativeDateText</name>
    <message>
        <source>now</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s) ago</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n minute(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s) ago</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n hour(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>yesterday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tomorrow</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) ago</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n day(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>last week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>next week</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n week(s) ago</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n week(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>last month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>next month</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n month(s) ago</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n month(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>last year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>next year</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n year(s) ago</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n year(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RemoveImagesSliderRow</name>
    <message>
        <source>0 KB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5 MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All images are removed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only images larger than %1 are removed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SavedPageStyles</name>
    <message>
        <source>Video not archived</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SavedWebView</name>
    <message>
        <source>Failed to Load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not find saved content directory - check library initialization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved HTML content not found - please try recapturing this item</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SearchIndexStatus</name>
    <message>
        <source>Rebuilding the search index: page text is not searched in full yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rebuilding the search index (%1 of %2 items): page text of the rest is not searched yet.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SearchOptionsPanel</name>
    <message>
        <source>Search entire library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search the entire library instead of only the current view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search page content</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Also search the archived page content, not just titles, domains, and tags</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Storage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SidebarCollectionCreationView</name>
    <message>
        <source>New Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No library location set. Please configure in Settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folders will be created in:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to create folder: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SidebarFilter</name>
    <message>
        <source>Inbox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unread</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SidebarSelection</name>
    <message>
        <source>Collection: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SingleFileError</name>
    <message>
        <source>Failed to load page: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JavaScript execution failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archive processing stalled (no progress for %1s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsupported result type from JavaScript: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File system error: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid URL provided</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>loader.html not found in the installation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JavaScript resources not found in the installation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operation timed out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No content returned from archive processing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archive engine libraries not properly loaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Consent wall detected - accept cookies in the browser, then retry.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SingleFileRunError</name>
    <message>
        <source>The capture was cancelled.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SmartCollectionCreationView</name>
    <message>
        <source>Create</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collection Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Icon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Sub-Collection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Collection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SmartCollectionRow</name>
    <message>
        <source>%1 explicit items</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StorageSettingsModel</name>
    <message>
        <source>Calculating...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The backup contains %1 items. Merge keeps everything and imports what is missing or newer. Replace re-initializes the library from the backup.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imported %1 item(s); %2 local item(s) were newer and kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importing %1 of %2 items…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Indexed %1 items.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not copy %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Library replaced from backup. The previous content is in the internal trash.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creating database...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to create database: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not create the folder %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The library&apos;s database could not be opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Database created successfully. Ready to use.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: No library location set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Found existing library with %1 items. Loading...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Library loaded successfully with %1 existing items.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Database missing. Please confirm creation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Partial library found. Completing initialization...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Library structure completed. Ready to use.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creating new library...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New library created successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StorageSettingsView</name>
    <message>
        <source>Library Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Storage Usage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rebuild Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Items indexed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rebuilding search index...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Backup…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merges a backup into the library or replaces it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The backup is a plain .zip of your archive - the saved pages inside stay readable in any file manager. Importing offers to merge (nothing is lost, newer versions win) or to replace the library.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Library Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initialize/Restore Library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initialize or restore library from backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initializing...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detects existing backups automatically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preserves existing items if found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creates new library if folder is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Library Management</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open in File Manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No library location set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose where to store your archived websites:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Default Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default: %1 (local)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Custom Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index not yet built</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Database Missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selected library location doesn&apos;t have a database. Would you like to create a new database? This will allow you to store archives and collections.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create New Database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merge into Library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace Library…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace Library?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your current library is moved to the internal trash (recoverable) and replaced by the backup. If sync is active, the restored state is distributed to your other devices.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Library Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZIP archives (*.zip)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SyncFolderChoice</name>
    <message>
        <source>The folder “%1” does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder “%1” cannot be written to.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sync folder cannot lie inside the library. Choose a folder outside it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sync folder cannot hold the library. Choose a folder outside it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” in that folder is not a folder of its own.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SyncManager</name>
    <message>
        <source>Uploading %1 of %2…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receiving %1 of %2…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SyncSettingsView</name>
    <message>
        <source>Restored %1 item(s); %2 already current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, %1 failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Sync Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync is off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preparing the sync folder…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receiving library…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Syncing…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active via %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The cloud backup offers %1 item(s). Missing items are restored; newer local versions are kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No cloud backup manifest was found yet - restoring will use whatever the backup area contains.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore from Cloud Backup?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore is not available right now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Cloud Backup?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Removes the full library copy from the sync folder. Your devices keep their local libraries; sync keeps working in transfer mode.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cloud backup deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erase Sync Data?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Removes ALL sync data from the sync folder - the sync journal, the device registry and any cloud backup. Other devices pause syncing until you reconnect them there. The library on this device is kept and becomes the new baseline.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Device?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Removes “%1” from the sync registry. Only do this for a device that no longer exists - a device that is still syncing re-registers automatically.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync through a shared folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keeps your library in sync across computers through a folder that your own sync tool keeps in step.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No folder chosen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reconnect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync data was erased in the sync folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another device erased the sync data. Syncing is paused on this device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reconnecting merges this device&apos;s library with the new sync data. To start this device empty instead, reset or clean up its library first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full Backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup up to date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup is maintained by another device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use This Device for Backups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The other device pauses; this device re-uploads the full backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore from Cloud Backup…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missing items are restored; newer local versions are kept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Cloud Backup…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Removes the full library copy from the sync folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sync folder additionally keeps a complete copy of your library, so a new device can restore everything on its own. Uses storage in the sync folder permanently. Exactly one device maintains the backup.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sync folder holds only temporary transfer data that clears itself once every device has synced. An existing cloud backup stays until you delete it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last sync %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sync folder is being prepared on this device — the first sync starts automatically.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” hasn&apos;t synced in a while</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 devices haven&apos;t synced in a while</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changes can&apos;t reach it until the app runs there — and journal cleanup stays paused.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erase &amp; Restart…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync keeps failing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If the error persists, erasing the sync data usually resolves it. Other devices then ask once to reconnect.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pending Changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload Existing Items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re-offers the whole library - normally automatic when a new device joins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exporting the library to a backup file is not available in this version.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not be applied yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retried automatically - other changes are never blocked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>…and %1 more - most are payloads still in transit and resolve on the next sync.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync Problems</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not available (device locked?)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last seen %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This device is holding back sync cleanup - every change since its last sync stays in the sync folder until it syncs again or is removed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not synced recently - journal cleanup is paused until this device syncs or is removed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove this device from the sync registry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove only devices that no longer exist - a device that is still syncing re-registers automatically.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each device syncs under its own identity. The device list appears once sync is active.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erase Sync Data…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deletes the sync journal, device registry and cloud backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erasing sync data…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The clean restart: removes everything the app stored in the sync folder for syncing. Your devices keep their local libraries; this device continues syncing and re-offers its library as the new baseline.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TagChipDelegate</name>
    <message>
        <source>(%1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TagCloudView</name>
    <message>
        <source>No tags yet</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TagEditorView</name>
    <message>
        <source>Edit Tags</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type a tag and press Enter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tip: Press Enter to quickly add a tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Tags</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No tags yet. Add your first tag above!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suggested Tags</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n tag</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tags</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TagSuggestionField</name>
    <message>
        <source>Search or add tags...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UndoRedoCommands</name>
    <message>
        <source>Undo %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ViewerMode</name>
    <message>
        <source>Saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved Reader</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reader</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Live</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ViewerModeSwitcher</name>
    <message>
        <source>Viewer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide Reader</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Reader</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
