<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>AppLifecycleManager</name>
    <message numerus="yes">
        <source>The restore of a backup into your library was interrupted after %1 of %n items. Every item of your library is still there; restore the backup again to bring in the rest.</source>
        <translation>
            <numerusform>The restore of a backup into your library was interrupted after %1 of %n item. Every item of your library is still there; restore the backup again to bring in the rest.</numerusform>
            <numerusform>The restore of a backup into your library was interrupted after %1 of %n items. Every item of your library is still there; restore the backup again to bring in the rest.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BackupExportControls</name>
    <message numerus="yes">
        <source>Archiving %1 of %n files…</source>
        <translation>
            <numerusform>Archiving %1 of %n file…</numerusform>
            <numerusform>Archiving %1 of %n files…</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CaptureNotices</name>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>and %n more</numerusform>
            <numerusform>and %n more</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CollectionError</name>
    <message numerus="yes">
        <source>Collection contains %Ln items and cannot be deleted</source>
        <translation>
            <numerusform>Collection contains %Ln item and cannot be deleted</numerusform>
            <numerusform>Collection contains %Ln items and cannot be deleted</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CollectionRow</name>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>%n item</numerusform>
            <numerusform>%n items</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ContentView</name>
    <message numerus="yes">
        <source>Are you sure you want to delete %n items? This action can be undone with %2.</source>
        <translation>
            <numerusform>Are you sure you want to delete %n item? This action can be undone with %2.</numerusform>
            <numerusform>Are you sure you want to delete %n items? This action can be undone with %2.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CookieManagerView</name>
    <message numerus="yes">
        <source>Delete all %n cookies?</source>
        <translation>
            <numerusform>Delete %n cookie?</numerusform>
            <numerusform>Delete all %n cookies?</numerusform>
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
    <name>CrawlCapture</name>
    <message numerus="yes">
        <source>The page did not finish loading within %n seconds, so it was not saved.</source>
        <translation>
            <numerusform>The page did not finish loading within %n second, so it was not saved.</numerusform>
            <numerusform>The page did not finish loading within %n seconds, so it was not saved.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CrawlExportProgressPanel</name>
    <message numerus="yes">
        <source>%n pages could not be exported:</source>
        <translation>
            <numerusform>%n page could not be exported:</numerusform>
            <numerusform>%n pages could not be exported:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CrawlExportService</name>
    <message numerus="yes">
        <source>%Ln hours</source>
        <translation>
            <numerusform>%Ln hour</numerusform>
            <numerusform>%Ln hours</numerusform>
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
            <numerusform>This crawl has %Ln page. Rendering a combined PDF could take about %1. The estimate will be refined live once the export starts.</numerusform>
            <numerusform>This crawl has %Ln pages. Rendering a combined PDF could take about %1. The estimate will be refined live once the export starts.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CrawlGraphView</name>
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
            <numerusform>%Ln link</numerusform>
            <numerusform>%Ln links</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CrawlProgressView</name>
    <message numerus="yes">
        <source>%n failed pages</source>
        <translation>
            <numerusform>%n failed page</numerusform>
            <numerusform>%n failed pages</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pages use JavaScript-driven layouts</source>
        <translation>
            <numerusform>%n page uses a JavaScript-driven layout</numerusform>
            <numerusform>%n pages use JavaScript-driven layouts</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pages saved as far as they had loaded</source>
        <translation>
            <numerusform>%n page saved as far as it had loaded</numerusform>
            <numerusform>%n pages saved as far as they had loaded</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pages still link to the web</source>
        <translation>
            <numerusform>%n page still links to the web</numerusform>
            <numerusform>%n pages still link to the web</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CrawlReviewView</name>
    <message numerus="yes">
        <source>%n pages found</source>
        <translation>
            <numerusform>%n page found</numerusform>
            <numerusform>%n pages found</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pages could not be scanned - they are listed, but their links were not followed.</source>
        <translation>
            <numerusform>%n page could not be scanned - it is listed, but its links were not followed.</numerusform>
            <numerusform>%n pages could not be scanned - they are listed, but their links were not followed.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n selected</source>
        <translation>
            <numerusform>%1 of %n selected</numerusform>
            <numerusform>%1 of %n selected</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n matches</source>
        <translation>
            <numerusform>%n match</numerusform>
            <numerusform>%n matches</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CrawlSessionController</name>
    <message numerus="yes">
        <source>Saved as far as it had loaded when its time ran out after %n seconds.</source>
        <translation>
            <numerusform>Saved as far as it had loaded when its time ran out after %n second.</numerusform>
            <numerusform>Saved as far as it had loaded when its time ran out after %n seconds.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pages still link to the web</source>
        <translation>
            <numerusform>%n page still links to the web</numerusform>
            <numerusform>%n pages still link to the web</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>InitializationView</name>
    <message numerus="yes">
        <source>Reading the library folder... %n items</source>
        <translation>
            <numerusform>Reading the library folder... %n item</numerusform>
            <numerusform>Reading the library folder... %n items</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ItemInfoView</name>
    <message numerus="yes">
        <source>%1 of %2 saved · %n could not be downloaded</source>
        <translation>
            <numerusform>%1 of %2 saved · %n could not be downloaded</numerusform>
            <numerusform>%1 of %2 saved · %n could not be downloaded</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ItemListModel</name>
    <message numerus="yes">
        <source>%n Pages</source>
        <translation>
            <numerusform>%n Page</numerusform>
            <numerusform>%n Pages</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Show More (%n remaining)</source>
        <translation>
            <numerusform>Show More (%n remaining)</numerusform>
            <numerusform>Show More (%n remaining)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ItemListView</name>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>%n item</numerusform>
            <numerusform>%n items</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&amp;Delete Crawl (%n pages)</source>
        <translation>
            <numerusform>&amp;Delete Crawl (%n page)</numerusform>
            <numerusform>&amp;Delete Crawl (%n pages)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n items</source>
        <translation>
            <numerusform>%1 of %n item</numerusform>
            <numerusform>%1 of %n items</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ItemPostProcessing</name>
    <message numerus="yes">
        <source>Convert %Ln items to Markdown and delete their saved HTML?</source>
        <translation>
            <numerusform>Convert %Ln item to Markdown and delete its saved HTML?</numerusform>
            <numerusform>Convert %Ln items to Markdown and delete their saved HTML?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Remove images from %Ln items? This removes all images from the saved pages and deletes the extracted image files. This action cannot be undone.</source>
        <translation>
            <numerusform>Remove images from %Ln item? This removes all images from the saved pages and deletes the extracted image files. This action cannot be undone.</numerusform>
            <numerusform>Remove images from %Ln items? This removes all images from the saved pages and deletes the extracted image files. This action cannot be undone.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ItemRowDelegate</name>
    <message numerus="yes">
        <source>%n Pages</source>
        <translation>
            <numerusform>%n Page</numerusform>
            <numerusform>%n Pages</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LibrarySidebar</name>
    <message numerus="yes">
        <source>Delete %n Items &amp;&amp; Folder</source>
        <translation>
            <numerusform>Delete %n Item &amp;&amp; Folder</numerusform>
            <numerusform>Delete %n Items &amp;&amp; Folder</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RelativeDateText</name>
    <message numerus="yes">
        <source>%n minutes ago</source>
        <translation>
            <numerusform>%n minute ago</numerusform>
            <numerusform>%n minutes ago</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n minutes</source>
        <translation>
            <numerusform>in %n minute</numerusform>
            <numerusform>in %n minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours ago</source>
        <translation>
            <numerusform>%n hour ago</numerusform>
            <numerusform>%n hours ago</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n hours</source>
        <translation>
            <numerusform>in %n hour</numerusform>
            <numerusform>in %n hours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>%n day ago</numerusform>
            <numerusform>%n days ago</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n days</source>
        <translation>
            <numerusform>in %n day</numerusform>
            <numerusform>in %n days</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n weeks ago</source>
        <translation>
            <numerusform>%n week ago</numerusform>
            <numerusform>%n weeks ago</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n weeks</source>
        <translation>
            <numerusform>in %n week</numerusform>
            <numerusform>in %n weeks</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n months ago</source>
        <translation>
            <numerusform>%n month ago</numerusform>
            <numerusform>%n months ago</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n months</source>
        <translation>
            <numerusform>in %n month</numerusform>
            <numerusform>in %n months</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n years ago</source>
        <translation>
            <numerusform>%n year ago</numerusform>
            <numerusform>%n years ago</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n years</source>
        <translation>
            <numerusform>in %n year</numerusform>
            <numerusform>in %n years</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SearchIndexStatus</name>
    <message numerus="yes">
        <source>Rebuilding the search index (%1 of %Ln items): page text of the rest is not searched yet.</source>
        <translation>
            <numerusform>Rebuilding the search index (%1 of %Ln item): page text of the rest is not searched yet.</numerusform>
            <numerusform>Rebuilding the search index (%1 of %Ln items): page text of the rest is not searched yet.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SmartCollectionRow</name>
    <message numerus="yes">
        <source>%n explicit items</source>
        <translation>
            <numerusform>%n explicit item</numerusform>
            <numerusform>%n explicit items</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StorageSettingsModel</name>
    <message numerus="yes">
        <source>The backup contains %n items. Merge keeps everything and imports what is missing or newer. Replace re-initializes the library from the backup.</source>
        <translation>
            <numerusform>The backup contains %n item. Merge keeps everything and imports what is missing or newer. Replace re-initializes the library from the backup.</numerusform>
            <numerusform>The backup contains %n items. Merge keeps everything and imports what is missing or newer. Replace re-initializes the library from the backup.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Imported %n items.</source>
        <translation>
            <numerusform>Imported %n item.</numerusform>
            <numerusform>Imported %n items.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n local items were newer and kept.</source>
        <translation>
            <numerusform>%n local item was newer and kept.</numerusform>
            <numerusform>%n local items were newer and kept.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed.</source>
        <translation>
            <numerusform>%n failed.</numerusform>
            <numerusform>%n failed.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Importing %1 of %n items…</source>
        <translation>
            <numerusform>Importing %1 of %n item…</numerusform>
            <numerusform>Importing %1 of %n items…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Indexed %n items.</source>
        <translation>
            <numerusform>Indexed %n item.</numerusform>
            <numerusform>Indexed %n items.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Found existing library with %n items. Loading...</source>
        <translation>
            <numerusform>Found existing library with %n item. Loading...</numerusform>
            <numerusform>Found existing library with %n items. Loading...</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Library loaded successfully with %n existing items.</source>
        <translation>
            <numerusform>Library loaded successfully with %n existing item.</numerusform>
            <numerusform>Library loaded successfully with %n existing items.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n items were already the same.</source>
        <translation>
            <numerusform>%n item was already the same.</numerusform>
            <numerusform>%n items were already the same.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SyncSettingsView</name>
    <message numerus="yes">
        <source>The backup in the sync folder offers %n items. Missing items are restored; newer local versions are kept.</source>
        <translation>
            <numerusform>The backup in the sync folder offers %n item. Missing items are restored; newer local versions are kept.</numerusform>
            <numerusform>The backup in the sync folder offers %n items. Missing items are restored; newer local versions are kept.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n devices haven&apos;t synced in a while</source>
        <translation>
            <numerusform>%n device hasn&apos;t synced in a while</numerusform>
            <numerusform>%n devices haven&apos;t synced in a while</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Restored %n items; %1 already current, %2 failed.</source>
        <translation>
            <numerusform>Restored %n item; %1 already current, %2 failed.</numerusform>
            <numerusform>Restored %n items; %1 already current, %2 failed.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Restored %n items; %1 already current.</source>
        <translation>
            <numerusform>Restored %n item; %1 already current.</numerusform>
            <numerusform>Restored %n items; %1 already current.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Checking that no other device has a journal here: %n s left…</source>
        <translation>
            <numerusform>Checking that no other device has a journal here: %n s left…</numerusform>
            <numerusform>Checking that no other device has a journal here: %n s left…</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TagEditorView</name>
    <message numerus="yes">
        <source>%n tags</source>
        <translation>
            <numerusform>%n tag</numerusform>
            <numerusform>%n tags</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UndoableAction</name>
    <message numerus="yes">
        <source>Delete %Ln items</source>
        <translation>
            <numerusform>Delete %Ln item</numerusform>
            <numerusform>Delete %Ln items</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Move %Ln items to %1</source>
        <translation>
            <numerusform>Move %Ln item to %1</numerusform>
            <numerusform>Move %Ln items to %1</numerusform>
        </translation>
    </message>
</context>
</TS>
