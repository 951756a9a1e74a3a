<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>AdvancedSettingsView</name>
    <message>
        <source>Restart Required</source>
        <translation>再起動が必要です</translation>
    </message>
    <message>
        <source>The app needs to restart to fully apply the language change.</source>
        <translation>言語の変更を完全に適用するには、アプリを再起動する必要があります。</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>今すぐ再起動</translation>
    </message>
    <message>
        <source>Send Logs to Developer</source>
        <translation>ログを開発者に送信</translation>
    </message>
    <message>
        <source>No log files yet - enable Debug Logging first.</source>
        <translation>ログファイルがまだありません。先にデバッグログを有効にしてください。</translation>
    </message>
    <message>
        <source>Show Browser Extension</source>
        <translation>ブラウザー拡張機能を表示</translation>
    </message>
    <message>
        <source>Browser Extension</source>
        <translation>ブラウザー拡張機能</translation>
    </message>
    <message>
        <source>Shows the extension&apos;s folder, to load it in your browser&apos;s extension settings</source>
        <translation>拡張機能のフォルダーを表示します。ブラウザーの拡張機能設定から読み込んでください</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Debug Logging</source>
        <translation>デバッグログ</translation>
    </message>
    <message>
        <source>Enable detailed logging for troubleshooting</source>
        <translation>トラブルシューティング用に詳細なログを記録します</translation>
    </message>
    <message>
        <source>Open Logs Folder</source>
        <translation>ログフォルダーを開く</translation>
    </message>
    <message>
        <source>Packs all logs into a ZIP and attaches it to an email</source>
        <translation>すべてのログを ZIP にまとめてメールに添付します</translation>
    </message>
    <message>
        <source>Development</source>
        <translation>開発</translation>
    </message>
    <message>
        <source>Feedback / Report Issue</source>
        <translation>フィードバック / 問題を報告</translation>
    </message>
    <message>
        <source>Opens an email with app and system info prefilled</source>
        <translation>アプリとシステムの情報を記入済みのメールを作成します</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>フィードバック</translation>
    </message>
    <message>
        <source>Set up the extension in your browser&apos;s extension settings</source>
        <translation>ブラウザーの拡張機能設定で拡張機能を設定してください</translation>
    </message>
    <message>
        <source>Extension is set up for your browser</source>
        <translation>ブラウザーに拡張機能が設定されています</translation>
    </message>
    <message>
        <source>Extension is not set up - load it in your browser&apos;s extension settings</source>
        <translation>拡張機能が設定されていません。ブラウザーの拡張機能設定から読み込んでください</translation>
    </message>
</context>
<context>
    <name>AppLanguage</name>
    <message>
        <source>System Default</source>
        <translation>システムのデフォルト</translation>
    </message>
</context>
<context>
    <name>AppLifecycleManager</name>
    <message>
        <source>The replacement of your library from a backup was interrupted. It has been undone: your library is as it was before.</source>
        <translation>バックアップからのライブラリの置き換えが中断されました。置き換えは取り消され、ライブラリは以前のままです。</translation>
    </message>
    <message>
        <source>The replacement of your library from a backup was interrupted. It has now been completed; your previous library is in the library&apos;s trash.</source>
        <translation>バックアップからのライブラリの置き換えが中断されました。置き換えは完了しました。以前のライブラリはライブラリのゴミ箱にあります。</translation>
    </message>
    <message>
        <source>The restore of a backup into your library was interrupted. It has now been completed.</source>
        <translation>ライブラリへのバックアップの復元が中断されました。復元は完了しました。</translation>
    </message>
    <message>
        <source>A restore of your library was interrupted and cannot be brought to an end (%2). Nothing more was changed; nothing will be cleaned up while its record %1 remains.</source>
        <translation>ライブラリの復元が中断され、最後まで進めることができません（%2）。ほかには何も変更されていません。記録 %1 が残っている間は、何も片付けられません。</translation>
    </message>
    <message numerus="yes">
        <source>The restore of a backup into your library was interrupted after %1 of %n items. Every item of your library is still there; restore the backup again to bring in the rest.</source>
        <translation>
            <numerusform>ライブラリへのバックアップの復元は、%n 個の項目のうち %1 個の後で中断されました。ライブラリの項目はすべて残っています。残りを取り込むには、バックアップをもう一度復元してください。</numerusform>
        </translation>
    </message>
    <message>
        <source>The restore of a backup into your library was interrupted before any item was brought in. Every item of your library is still there; restore the backup again to bring its items in.</source>
        <translation>ライブラリへのバックアップの復元は、項目を取り込む前に中断されました。ライブラリの項目はすべて残っています。項目を取り込むには、バックアップをもう一度復元してください。</translation>
    </message>
</context>
<context>
    <name>AppearanceSettingsView</name>
    <message>
        <source>Preview:</source>
        <translation>プレビュー：</translation>
    </message>
    <message>
        <source>Choose how toolbar buttons are displayed:</source>
        <translation>ツールバーボタンの表示方法を選択：</translation>
    </message>
    <message>
        <source>Icon Only</source>
        <translation>アイコンのみ</translation>
    </message>
    <message>
        <source>Text Only</source>
        <translation>テキストのみ</translation>
    </message>
    <message>
        <source>Icon and Text</source>
        <translation>アイコンとテキスト</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>お気に入り</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>既読</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>Toolbar Display</source>
        <translation>ツールバーの表示</translation>
    </message>
    <message>
        <source>Choose which buttons appear in the toolbar:</source>
        <translation>ツールバーに表示するボタンを選択：</translation>
    </message>
    <message>
        <source>Delete Button</source>
        <translation>削除ボタン</translation>
    </message>
    <message>
        <source>Show/hide the delete button in the toolbar</source>
        <translation>ツールバーの削除ボタンを表示/非表示にします</translation>
    </message>
    <message>
        <source>Crawler Button</source>
        <translation>クローラーボタン</translation>
    </message>
    <message>
        <source>Show/hide the Crawler button in the main window toolbar</source>
        <translation>メインウィンドウのツールバーのクローラーボタンを表示/非表示にします</translation>
    </message>
    <message>
        <source>Favorite Button</source>
        <translation>お気に入りボタン</translation>
    </message>
    <message>
        <source>Show/hide the favorite button in the toolbar</source>
        <translation>ツールバーのお気に入りボタンを表示/非表示にします</translation>
    </message>
    <message>
        <source>Mark Read Button</source>
        <translation>既読にするボタン</translation>
    </message>
    <message>
        <source>Show/hide the mark as read/unread button in the toolbar</source>
        <translation>ツールバーの既読/未読ボタンを表示/非表示にします</translation>
    </message>
    <message>
        <source>Options Menu</source>
        <translation>オプションメニュー</translation>
    </message>
    <message>
        <source>Show/hide the options menu button in the toolbar. Its export commands are also available under File → Export.</source>
        <translation>ツールバーのオプションメニューボタンを表示/非表示にします。メニュー内のエクスポートコマンドは「ファイル → エクスポート」からも使用できます。</translation>
    </message>
    <message>
        <source>Toolbar Button Visibility</source>
        <translation>ツールバーボタンの表示</translation>
    </message>
    <message>
        <source>Choose which icons appear in the list view:</source>
        <translation>リスト表示に表示するアイコンを選択：</translation>
    </message>
    <message>
        <source>Show Favorite Icons</source>
        <translation>お気に入りアイコンを表示</translation>
    </message>
    <message>
        <source>Show/hide favorite heart icons in the item list</source>
        <translation>項目リストのお気に入り（ハート）アイコンを表示/非表示にします</translation>
    </message>
    <message>
        <source>Show Read/Unread Indicators</source>
        <translation>既読/未読マークを表示</translation>
    </message>
    <message>
        <source>Show/hide read status indicators in the item list</source>
        <translation>項目リストの既読状態マークを表示/非表示にします</translation>
    </message>
    <message>
        <source>Show Favicons in List</source>
        <translation>リストにファビコンを表示</translation>
    </message>
    <message>
        <source>Show/hide website favicons in the item list</source>
        <translation>項目リストの Web サイトのファビコンを表示/非表示にします</translation>
    </message>
    <message>
        <source>Show Tags in List</source>
        <translation>リストにタグを表示</translation>
    </message>
    <message>
        <source>Show/hide tags in the item list</source>
        <translation>項目リストのタグを表示/非表示にします</translation>
    </message>
    <message>
        <source>Show File Sizes in List</source>
        <translation>リストにファイルサイズを表示</translation>
    </message>
    <message>
        <source>Show/hide file sizes in the item list view</source>
        <translation>項目リストのファイルサイズを表示/非表示にします</translation>
    </message>
    <message>
        <source>Show File Sizes in Header</source>
        <translation>ヘッダーにファイルサイズを表示</translation>
    </message>
    <message>
        <source>Show/hide file sizes in the item detail header</source>
        <translation>項目の詳細ヘッダーのファイルサイズを表示/非表示にします</translation>
    </message>
    <message>
        <source>Example Item Title</source>
        <translation>項目タイトルの例</translation>
    </message>
    <message>
        <source>List View Display</source>
        <translation>リスト表示</translation>
    </message>
    <message>
        <source>Choose which sections appear in the sidebar:</source>
        <translation>サイドバーに表示するセクションを選択：</translation>
    </message>
    <message>
        <source>Library Section</source>
        <translation>「ライブラリ」セクション</translation>
    </message>
    <message>
        <source>Show/hide the Library section (Inbox, Recent, All Items, etc.)</source>
        <translation>「ライブラリ」セクション（受信トレイ、最近、すべての項目など）を表示/非表示にします</translation>
    </message>
    <message>
        <source>Collections Section</source>
        <translation>「コレクション」セクション</translation>
    </message>
    <message>
        <source>Show/hide the Collections section</source>
        <translation>「コレクション」セクションを表示/非表示にします</translation>
    </message>
    <message>
        <source>Tags Section</source>
        <translation>「タグ」セクション</translation>
    </message>
    <message>
        <source>Show/hide the Tags section</source>
        <translation>「タグ」セクションを表示/非表示にします</translation>
    </message>
    <message>
        <source>At least one section should be visible</source>
        <translation>少なくとも 1 つのセクションを表示してください</translation>
    </message>
    <message>
        <source>Sidebar Visibility</source>
        <translation>サイドバーの表示</translation>
    </message>
    <message>
        <source>Archive Section</source>
        <translation>「アーカイブ」セクション</translation>
    </message>
    <message>
        <source>Show/hide the Archive folders section</source>
        <translation>「アーカイブ」フォルダーのセクションを表示/非表示にします</translation>
    </message>
</context>
<context>
    <name>ArchivFolderError</name>
    <message>
        <source>The new name is the same as the current name</source>
        <translation>新しい名前が現在の名前と同じです</translation>
    </message>
    <message>
        <source>A folder with this name already exists</source>
        <translation>この名前のフォルダーはすでに存在します</translation>
    </message>
    <message>
        <source>Invalid folder name provided</source>
        <translation>フォルダー名が無効です</translation>
    </message>
    <message>
        <source>The Inbox folder cannot be renamed or moved</source>
        <translation>「受信トレイ」フォルダーは名前の変更や移動ができません</translation>
    </message>
    <message>
        <source>The Inbox folder cannot be deleted</source>
        <translation>「受信トレイ」フォルダーは削除できません</translation>
    </message>
    <message>
        <source>A folder cannot be moved into itself or one of its subfolders</source>
        <translation>フォルダーをそれ自身やそのサブフォルダーの中に移動することはできません</translation>
    </message>
    <message>
        <source>The folder is already in this location</source>
        <translation>フォルダーはすでにこの場所にあります</translation>
    </message>
    <message>
        <source>No library is currently loaded</source>
        <translation>ライブラリが読み込まれていません</translation>
    </message>
    <message>
        <source>Not a folder of the library&apos;s Archiv: %1</source>
        <translation>ライブラリの Archiv 内のフォルダーではありません：%1</translation>
    </message>
    <message>
        <source>The items in %1 could not be deleted; the folder was kept</source>
        <translation>%1 内の項目を削除できなかったため、フォルダーは残されました</translation>
    </message>
</context>
<context>
    <name>ArchivFolderRenameSheet</name>
    <message>
        <source>Rename Folder</source>
        <translation>フォルダー名を変更</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Renaming folder...</source>
        <translation>フォルダー名を変更しています…</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>エラー：%1</translation>
    </message>
</context>
<context>
    <name>ArticleReaderView</name>
    <message>
        <source>Preparing Reader View…</source>
        <translation>リーダー表示を準備しています…</translation>
    </message>
    <message>
        <source>The saved content for this page could not be found.</source>
        <translation>このページの保存済みコンテンツが見つかりません。</translation>
    </message>
    <message>
        <source>There is no saved content to build the reader view from.</source>
        <translation>リーダー表示を作成するための保存済みコンテンツがありません。</translation>
    </message>
    <message>
        <source>This page is an overview rather than an article, so Reader mode can&apos;t simplify it.</source>
        <translation>このページは記事ではなく概要ページのため、リーダー表示で簡略化できません。</translation>
    </message>
</context>
<context>
    <name>BackForwardControls</name>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>進む</translation>
    </message>
</context>
<context>
    <name>BackupError</name>
    <message>
        <source>too many entries: %1</source>
        <translation>エントリが多すぎます：%1</translation>
    </message>
    <message>
        <source>not enough free space for %1</source>
        <translation>%1 に必要な空き容量が不足しています</translation>
    </message>
    <message>
        <source>entry larger than it declares: %1</source>
        <translation>エントリが宣言されたサイズを超えています：%1</translation>
    </message>
    <message>
        <source>unsafe entry path: %1</source>
        <translation>安全でないエントリのパス：%1</translation>
    </message>
    <message>
        <source>no Archiv folder inside</source>
        <translation>Archiv フォルダーが含まれていません</translation>
    </message>
    <message>
        <source>This file is not a valid library backup: %1</source>
        <translation>このファイルは有効なライブラリのバックアップではありません：%1</translation>
    </message>
    <message>
        <source>The library is not available.</source>
        <translation>ライブラリを利用できません。</translation>
    </message>
    <message>
        <source>unpacks to far more than the archive&apos;s size at %1</source>
        <translation>展開するとアーカイブのサイズをはるかに超えます：%1</translation>
    </message>
</context>
<context>
    <name>BackupExportControls</name>
    <message>
        <source>Export Library…</source>
        <translation>ライブラリをエクスポート…</translation>
    </message>
    <message>
        <source>Exports all archived pages and collections as a .zip file.</source>
        <translation>アーカイブしたすべてのページとコレクションを .zip ファイルとしてエクスポートします。</translation>
    </message>
    <message>
        <source>Export Library</source>
        <translation>ライブラリをエクスポート</translation>
    </message>
    <message>
        <source>ZIP archives (*.zip)</source>
        <translation>ZIP アーカイブ (*.zip)</translation>
    </message>
    <message>
        <source>Backup saved to %1.</source>
        <translation>バックアップを %1 に保存しました。</translation>
    </message>
    <message numerus="yes">
        <source>Archiving %1 of %n files…</source>
        <translation>
            <numerusform>ファイルをアーカイブしています（%1/%n）…</numerusform>
        </translation>
    </message>
    <message>
        <source>Could not save the backup to %1: %2. The earlier backup there is unchanged; the new one is kept at %3.</source>
        <translation>バックアップを %1 に保存できませんでした：%2。以前のバックアップはそのまま残っています。新しいバックアップは %3 にあります。</translation>
    </message>
    <message>
        <source>Could not save the backup to %1: %2. The new backup is kept at %3.</source>
        <translation>バックアップを %1 に保存できませんでした：%2。新しいバックアップは %3 にあります。</translation>
    </message>
</context>
<context>
    <name>CaptureCoordinator</name>
    <message>
        <source>The library is not open.</source>
        <translation>ライブラリが開かれていません。</translation>
    </message>
</context>
<context>
    <name>CaptureError</name>
    <message>
        <source>Capture timed out</source>
        <translation>キャプチャがタイムアウトしました</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>無効な URL</translation>
    </message>
    <message>
        <source>Queue is full - please wait until a capture finishes.</source>
        <translation>キューがいっぱいです。キャプチャが完了するまでお待ちください。</translation>
    </message>
    <message>
        <source>The page to replace no longer exists in the library.</source>
        <translation>置き換える対象のページはライブラリにもうありません。</translation>
    </message>
    <message>
        <source>URL already archived: %1</source>
        <translation>URL はアーカイブ済みです：%1</translation>
    </message>
    <message>
        <source>Network error: %1</source>
        <translation>ネットワークエラー：%1</translation>
    </message>
    <message>
        <source>File system error: %1</source>
        <translation>ファイルシステムエラー：%1</translation>
    </message>
    <message>
        <source>Indexing error: %1</source>
        <translation>インデックスエラー：%1</translation>
    </message>
</context>
<context>
    <name>CaptureErrorView</name>
    <message>
        <source>Capture Failed</source>
        <translation>キャプチャに失敗しました</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>再試行</translation>
    </message>
</context>
<context>
    <name>CaptureNotices</name>
    <message>
        <source>This page is already in your library.</source>
        <translation>このページはすでにライブラリにあります。</translation>
    </message>
    <message>
        <source>“%1” is already in your library.</source>
        <translation>「%1」はすでにライブラリにあります。</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Already in Your Library</source>
        <translation>すでにライブラリにあります</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>ほか %n 件</numerusform>
        </translation>
    </message>
    <message>
        <source>The capture queue was full, so these pages were not saved:</source>
        <translation>キャプチャキューがいっぱいだったため、次のページは保存されませんでした:</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Capture Queue Full</source>
        <translation>キャプチャキューがいっぱいです</translation>
    </message>
</context>
<context>
    <name>CaptureOutput</name>
    <message>
        <source>The Markdown conversion is not available</source>
        <translation>Markdown への変換は利用できません</translation>
    </message>
    <message>
        <source>The library store is closed</source>
        <translation>ライブラリのデータストアは閉じられています</translation>
    </message>
</context>
<context>
    <name>CaptureProgressView</name>
    <message>
        <source>Capturing...</source>
        <translation>キャプチャしています…</translation>
    </message>
</context>
<context>
    <name>CaptureQueueRow</name>
    <message>
        <source>Completed</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Waiting…</source>
        <translation>待機中…</translation>
    </message>
    <message>
        <source>Already archived</source>
        <translation>アーカイブ済み</translation>
    </message>
    <message>
        <source>Consent wall detected - &quot;Fix&quot; uses saved cookies, &quot;Open Browser&quot; lets you accept them.</source>
        <translation>Cookie 同意画面が検出されました。「修正」は保存済みの Cookie を使用し、「ブラウザーを開く」では Cookie を承認できます。</translation>
    </message>
    <message>
        <source>Save Duplicate</source>
        <translation>重複して保存</translation>
    </message>
    <message>
        <source>Fix</source>
        <translation>修正</translation>
    </message>
    <message>
        <source>Retry using saved cookies</source>
        <translation>保存済みの Cookie を使って再試行</translation>
    </message>
    <message>
        <source>Open Browser</source>
        <translation>ブラウザーを開く</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Cancel capture</source>
        <translation>キャプチャをキャンセル</translation>
    </message>
    <message>
        <source>Remove from queue</source>
        <translation>キューから削除</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
</context>
<context>
    <name>CaptureRun</name>
    <message>
        <source>The library store was closed during the capture</source>
        <translation>キャプチャ中にライブラリのデータストアが閉じられました</translation>
    </message>
    <message>
        <source>No capture engine is available</source>
        <translation>利用できるキャプチャエンジンがありません</translation>
    </message>
</context>
<context>
    <name>CaptureRunError</name>
    <message>
        <source>Capture cancelled</source>
        <translation>キャプチャはキャンセルされました</translation>
    </message>
</context>
<context>
    <name>CaptureSettingsView</name>
    <message>
        <source>Image Storage</source>
        <translation>画像の保存方法</translation>
    </message>
    <message>
        <source>Separate Files</source>
        <translation>個別ファイル</translation>
    </message>
    <message>
        <source>One HTML File</source>
        <translation>1 つの HTML ファイル</translation>
    </message>
    <message>
        <source>Saves snapshot.html as a self-extracting archive, about half the size</source>
        <translation>snapshot.html を自己展開アーカイブとして保存します（サイズは約半分）</translation>
    </message>
    <message>
        <source>The saved page is stored as a self-extracting archive (gzip). It opens normally in the app and in browsers, but the file is not readable as plain HTML in a text editor. Turn this off or use File → Export as HTML for a plain file.</source>
        <translation>保存したページは自己展開アーカイブ（gzip）として格納されます。アプリやブラウザーでは通常どおり開けますが、テキストエディターではプレーンな HTML として読めません。プレーンなファイルが必要な場合は、この設定をオフにするか、「ファイル → HTML としてエクスポート」を使用してください。</translation>
    </message>
    <message>
        <source>Archive Format</source>
        <translation>アーカイブ形式</translation>
    </message>
    <message>
        <source>Save duplicates without asking</source>
        <translation>確認せずに重複を保存</translation>
    </message>
    <message>
        <source>Skip the warning when a page is already in your library</source>
        <translation>ページがすでにライブラリにある場合に警告を表示しません</translation>
    </message>
    <message>
        <source>When you save a page that is already in your library, it is saved again as a duplicate right away instead of showing a warning.</source>
        <translation>すでにライブラリにあるページを保存すると、警告を表示せずにすぐ重複として保存されます。</translation>
    </message>
    <message>
        <source>Collapse empty ad slots</source>
        <translation>空の広告枠を折りたたむ</translation>
    </message>
    <message>
        <source>Blank ad boxes are hidden in the saved page</source>
        <translation>保存したページで空の広告枠を非表示にします</translation>
    </message>
    <message>
        <source>Hides advertising containers that stay empty in the saved page (they otherwise appear as blank boxes).</source>
        <translation>保存したページで空のままの広告コンテナーを非表示にします（非表示にしない場合は空白の枠として表示されます）。</translation>
    </message>
    <message>
        <source>Skip hidden page elements</source>
        <translation>非表示のページ要素を除外</translation>
    </message>
    <message>
        <source>Smaller archives: hidden variants and their images are left out</source>
        <translation>アーカイブが小さくなります：非表示の要素とその画像は保存されません</translation>
    </message>
    <message>
        <source>Leaves out elements the page hides (display:none) together with their images, as the SingleFile browser extension does by default. Pages archived with scripts keep everything, because their scripts may reveal hidden content offline.</source>
        <translation>ページが非表示にしている要素（display:none）とその画像を除外します。SingleFile ブラウザー拡張機能のデフォルトと同じ動作です。スクリプトごとアーカイブしたページはすべてを保持します。スクリプトがオフラインで非表示のコンテンツを表示する場合があるためです。</translation>
    </message>
    <message>
        <source>URL from Clipboard (Ctrl+Shift+V)</source>
        <translation>クリップボードの URL（Ctrl+Shift+V）</translation>
    </message>
    <message>
        <source>Show Quick Capture with URL pre-filled</source>
        <translation>URL を入力済みのクイックキャプチャを表示</translation>
    </message>
    <message>
        <source>Save immediately to Inbox</source>
        <translation>受信トレイにすぐ保存</translation>
    </message>
    <message>
        <source>Choose what happens when you press Ctrl+Shift+V with a URL in the clipboard.</source>
        <translation>クリップボードに URL がある状態で Ctrl+Shift+V を押したときの動作を選択します。</translation>
    </message>
    <message>
        <source>Capture Behavior</source>
        <translation>キャプチャの動作</translation>
    </message>
    <message>
        <source>Always use saved cookies</source>
        <translation>常に保存済みの Cookie を使用</translation>
    </message>
    <message>
        <source>When capturing directly into inbox via Ctrl+Shift+V. Note: some sites like Reddit may produce archives up to 3× larger with cookies enabled.</source>
        <translation>Ctrl+Shift+V で受信トレイに直接キャプチャする場合に適用されます。注意：Reddit などの一部のサイトでは、Cookie を有効にするとアーカイブが最大 3 倍の大きさになることがあります。</translation>
    </message>
    <message>
        <source>JavaScript &amp; compatibility improvements for animations</source>
        <translation>JavaScript とアニメーションの互換性向上</translation>
    </message>
    <message>
        <source>Keeps scripts and reveals scroll-animated content</source>
        <translation>スクリプトを保持し、スクロールアニメーションのコンテンツを表示します</translation>
    </message>
    <message>
        <source>For Quick URL captures into the inbox: keeps the page&apos;s scripts in the archive and reveals scroll-animated content while capturing, so animation-heavy pages are saved completely. Archives get larger; features that need the original server won&apos;t work offline. Saved pages still display without scripts unless enabled per item.</source>
        <translation>受信トレイへのクイック URL キャプチャに適用されます。ページのスクリプトをアーカイブに保持し、キャプチャ中にスクロールアニメーションのコンテンツを表示するため、アニメーションの多いページも完全に保存されます。アーカイブは大きくなり、元のサーバーを必要とする機能はオフラインでは動作しません。項目ごとに有効にしない限り、保存したページはスクリプトなしで表示されます。</translation>
    </message>
    <message>
        <source>Open all Reddit comments</source>
        <translation>Reddit のコメントをすべて開く</translation>
    </message>
    <message>
        <source>Load all collapsed comment threads before saving</source>
        <translation>保存する前に折りたたまれたコメントスレッドをすべて読み込みます</translation>
    </message>
    <message>
        <source>For Reddit links saved directly to the Inbox: expands all collapsed comments and loads every &quot;more replies&quot; thread before saving, so the full discussion is archived. Also sets the default for the checkbox in the Quick Capture window. Capturing takes longer.</source>
        <translation>受信トレイに直接保存する Reddit のリンクに適用されます。保存する前に折りたたまれたコメントをすべて展開し、「more replies」のスレッドをすべて読み込むため、議論全体がアーカイブされます。クイックキャプチャウィンドウのチェックボックスのデフォルトも設定します。キャプチャに時間がかかります。</translation>
    </message>
    <message>
        <source>Remove images</source>
        <translation>画像を削除</translation>
    </message>
    <message>
        <source>Removes all images from pages captured directly into the Inbox. Use the size limit to keep small images such as icons.</source>
        <translation>受信トレイに直接キャプチャしたページからすべての画像を削除します。アイコンなどの小さな画像を残すには、サイズの制限を使用してください。</translation>
    </message>
    <message>
        <source>Save as Markdown only</source>
        <translation>Markdown のみで保存</translation>
    </message>
    <message>
        <source>Stores only a Markdown version of the article text and its images; the saved HTML page is not kept. Saved pages can be converted later from their context menu. Combinable with &quot;Remove images&quot;.</source>
        <translation>記事本文とその画像の Markdown 版のみを保存し、保存した HTML ページは残しません。保存済みのページは後からコンテキストメニューで変換することもできます。「画像を削除」と併用できます。</translation>
    </message>
    <message>
        <source>Quick URL Captures</source>
        <translation>クイック URL キャプチャ</translation>
    </message>
    <message>
        <source>Applies to pages captured straight to the Inbox via Ctrl+Shift+V. The Quick Capture window offers the same options per page.</source>
        <translation>Ctrl+Shift+V で受信トレイに直接キャプチャするページに適用されます。クイックキャプチャウィンドウでは、ページごとに同じオプションを指定できます。</translation>
    </message>
    <message>
        <source>Open Browser</source>
        <translation>ブラウザーを開く</translation>
    </message>
    <message>
        <source>Sign in to websites and store their cookies</source>
        <translation>Web サイトにログインして Cookie を保存します</translation>
    </message>
    <message>
        <source>Cookie Manager</source>
        <translation>Cookie マネージャー</translation>
    </message>
    <message>
        <source>Review and delete saved cookies</source>
        <translation>保存済みの Cookie を確認・削除します</translation>
    </message>
    <message>
        <source>Website Login</source>
        <translation>Web サイトへのログイン</translation>
    </message>
    <message>
        <source>Log into websites so their cookies are available for captures with &quot;Use saved cookies&quot; enabled.</source>
        <translation>Web サイトにログインすると、「保存済みの Cookie を使用」を有効にしたキャプチャでその Cookie を使用できます。</translation>
    </message>
    <message>
        <source>Allow crawling external domains</source>
        <translation>外部ドメインのクロールを許可</translation>
    </message>
    <message>
        <source>Unlocks a per-crawl option to follow external links</source>
        <translation>クロールごとに外部リンクをたどるオプションを使用できるようにします</translation>
    </message>
    <message>
        <source>By default the crawler stays on the start page&apos;s domain. Unlock this to make an &quot;allow external domains&quot; option available per crawl. Use with care - following external links can make crawls very large.</source>
        <translation>デフォルトでは、クローラーは開始ページのドメイン内にとどまります。これを有効にすると、クロールごとに「外部ドメインを許可」オプションを使用できます。外部リンクをたどるとクロールが非常に大きくなる場合があるため、注意して使用してください。</translation>
    </message>
    <message>
        <source>Hide crawl folders in sidebar</source>
        <translation>サイドバーでクロールフォルダーを非表示</translation>
    </message>
    <message>
        <source>The crawl still appears as a single row in the item list</source>
        <translation>クロールは引き続き項目リストに 1 行で表示されます</translation>
    </message>
    <message>
        <source>Each crawl stores its pages in its own subfolder. Hide these folders to keep the sidebar tidy - the crawl still appears as a single row in the item list.</source>
        <translation>クロールはそれぞれ専用のサブフォルダーにページを保存します。これらのフォルダーを非表示にするとサイドバーがすっきりします。クロールは引き続き項目リストに 1 行で表示されます。</translation>
    </message>
    <message>
        <source>Respect robots.txt</source>
        <translation>robots.txt に従う</translation>
    </message>
    <message>
        <source>Skips pages that a site&apos;s robots.txt asks crawlers not to fetch.</source>
        <translation>サイトの robots.txt がクローラーに取得しないよう求めているページをスキップします。</translation>
    </message>
    <message>
        <source>Applies to the static download engine. The browser engine always captures one page at a time.</source>
        <translation>静的ダウンロードエンジンに適用されます。ブラウザーエンジンは常に 1 ページずつキャプチャします。</translation>
    </message>
    <message>
        <source>Prefills for new crawls; both can be changed in the Crawler window.</source>
        <translation>新しいクロールの初期値です。どちらもクローラーウィンドウで変更できます。</translation>
    </message>
    <message>
        <source>Delay between requests</source>
        <translation>リクエストの間隔</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ミリ秒</translation>
    </message>
    <message>
        <source>Parallel downloads</source>
        <translation>並列ダウンロード数</translation>
    </message>
    <message>
        <source>Default link depth</source>
        <translation>デフォルトのリンクの深さ</translation>
    </message>
    <message>
        <source>Default page limit</source>
        <translation>デフォルトのページ数上限</translation>
    </message>
    <message>
        <source>Crawler</source>
        <translation>クローラー</translation>
    </message>
    <message>
        <source>Delay and parallel downloads apply to the static download engine - the browser engine always captures one page at a time. Link depth and page limit are prefills for new crawls and can be changed in the Crawler window.</source>
        <translation>リクエストの間隔と並列ダウンロード数は静的ダウンロードエンジンに適用されます。ブラウザーエンジンは常に 1 ページずつキャプチャします。リンクの深さとページ数上限は新しいクロールの初期値で、クローラーウィンドウで変更できます。</translation>
    </message>
    <message>
        <source>Images are kept as separate files in their original format</source>
        <translation>画像は元の形式のまま個別のファイルとして保存されます</translation>
    </message>
    <message>
        <source>Images are embedded as Base64 in a single HTML file</source>
        <translation>画像は Base64 として 1 つの HTML ファイルに埋め込まれます</translation>
    </message>
    <message>
        <source>Images are saved in a separate folder in their original format (JPEG, PNG, WebP, …). Smaller HTML file, original image quality.</source>
        <translation>画像は元の形式（JPEG、PNG、WebP など）のまま別のフォルダーに保存されます。HTML ファイルが小さくなり、画質も元のままです。</translation>
    </message>
    <message>
        <source>Images are embedded as Base64 directly in the HTML. Single self-contained file, but larger and no original image files.</source>
        <translation>画像は Base64 として HTML に直接埋め込まれます。単体で完結した 1 つのファイルになりますが、サイズが大きくなり、元の画像ファイルは残りません。</translation>
    </message>
    <message>
        <source>URLs will be saved immediately to the Inbox collection</source>
        <translation>URL はすぐに受信トレイに保存されます</translation>
    </message>
    <message>
        <source>Compress Saved Pages</source>
        <translation>保存したページを圧縮</translation>
    </message>
</context>
<context>
    <name>CaptureStatus</name>
    <message>
        <source>Starting...</source>
        <translation>開始しています…</translation>
    </message>
    <message>
        <source>Checking for duplicates</source>
        <translation>重複を確認しています</translation>
    </message>
    <message>
        <source>Capturing content</source>
        <translation>コンテンツをキャプチャしています</translation>
    </message>
    <message>
        <source>Loading page...</source>
        <translation>ページを読み込んでいます…</translation>
    </message>
    <message>
        <source>Processing page...</source>
        <translation>ページを処理しています…</translation>
    </message>
    <message>
        <source>Post-processing...</source>
        <translation>後処理をしています…</translation>
    </message>
    <message>
        <source>Compressing...</source>
        <translation>圧縮しています…</translation>
    </message>
    <message>
        <source>Saving files</source>
        <translation>ファイルを保存しています</translation>
    </message>
    <message>
        <source>Organizing</source>
        <translation>整理しています</translation>
    </message>
    <message>
        <source>Indexing</source>
        <translation>インデックスを作成しています</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
</context>
<context>
    <name>CaptureSuccessView</name>
    <message>
        <source>Captured Successfully!</source>
        <translation>キャプチャしました！</translation>
    </message>
</context>
<context>
    <name>CloudLibraryFolderPrompts</name>
    <message>
        <source>This folder is synced by %1. Your archives will leave this computer, and the database inside a synced folder can get corrupted or evicted.</source>
        <translation>このフォルダーは %1 で同期されています。アーカイブがこのコンピューターの外に送られ、同期フォルダー内のデータベースが破損したりローカルから削除されたりする可能性があります。</translation>
    </message>
    <message>
        <source>Folder Not Usable</source>
        <translation>このフォルダーは使用できません</translation>
    </message>
    <message>
        <source>This folder is Pellorin&apos;s own sync folder and cannot be used as the library.</source>
        <translation>このフォルダーは Pellorin の同期フォルダーのため、ライブラリとして使用できません。</translation>
    </message>
    <message>
        <source>Use a cloud-synced folder?</source>
        <translation>クラウド同期フォルダーを使用しますか？</translation>
    </message>
    <message>
        <source>Use This Folder</source>
        <translation>このフォルダーを使用</translation>
    </message>
    <message>
        <source>Choose Another Folder…</source>
        <translation>別のフォルダーを選択…</translation>
    </message>
</context>
<context>
    <name>CloudSyncedLibraryRow</name>
    <message>
        <source>Synced by %1</source>
        <translation>%1 で同期</translation>
    </message>
    <message>
        <source>Archives leave this computer; the database may get corrupted.</source>
        <translation>アーカイブがこのコンピューターの外に送られ、データベースが破損する可能性があります。</translation>
    </message>
</context>
<context>
    <name>CollectionDestinationField</name>
    <message>
        <source>No matching collections</source>
        <translation>一致するコレクションはありません</translation>
    </message>
    <message>
        <source>Search collections...</source>
        <translation>コレクションを検索…</translation>
    </message>
    <message>
        <source>No Collection</source>
        <translation>コレクションなし</translation>
    </message>
</context>
<context>
    <name>CollectionDestinationModel</name>
    <message>
        <source>No Collection</source>
        <translation>コレクションなし</translation>
    </message>
</context>
<context>
    <name>CollectionEditView</name>
    <message>
        <source>Edit Collection</source>
        <translation>コレクションを編集</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Collection Name</source>
        <translation>コレクション名</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>アイコン</translation>
    </message>
    <message>
        <source>Renaming collection...</source>
        <translation>コレクション名を変更しています…</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>エラー：%1</translation>
    </message>
</context>
<context>
    <name>CollectionError</name>
    <message numerus="yes">
        <source>Collection contains %Ln items and cannot be deleted</source>
        <translation>
            <numerusform>コレクションには %Ln 個の項目があるため削除できません</numerusform>
        </translation>
    </message>
    <message>
        <source>No library is currently loaded</source>
        <translation>ライブラリが読み込まれていません</translation>
    </message>
    <message>
        <source>Collection not found</source>
        <translation>コレクションが見つかりません</translation>
    </message>
    <message>
        <source>A collection with that name already exists</source>
        <translation>その名前のコレクションはすでに存在します</translation>
    </message>
    <message>
        <source>Collection has subfolders and cannot be deleted</source>
        <translation>コレクションにはサブフォルダーがあるため削除できません</translation>
    </message>
    <message>
        <source>Invalid collection name (empty, too long, or contains forbidden characters)</source>
        <translation>コレクション名が無効です（空、長すぎる、または使用できない文字を含んでいます）</translation>
    </message>
    <message>
        <source>Invalid collection path</source>
        <translation>無効なコレクションのパス</translation>
    </message>
    <message>
        <source>Item is already in this collection</source>
        <translation>項目はすでにこのコレクションにあります</translation>
    </message>
    <message>
        <source>Item is not in this collection</source>
        <translation>項目はこのコレクションにありません</translation>
    </message>
</context>
<context>
    <name>CollectionRow</name>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>%n 個の項目</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CollectionSelectionView</name>
    <message>
        <source>Select Collections</source>
        <translation>コレクションを選択</translation>
    </message>
    <message>
        <source>Search collections...</source>
        <translation>コレクションを検索…</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>消去</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Collections</source>
        <translation>コレクション</translation>
    </message>
    <message>
        <source>Smart Collections</source>
        <translation>スマートコレクション</translation>
    </message>
    <message>
        <source>No Collections Found</source>
        <translation>コレクションが見つかりません</translation>
    </message>
    <message>
        <source>Try adjusting your search terms or create new collections.</source>
        <translation>検索語を変えるか、新しいコレクションを作成してください。</translation>
    </message>
</context>
<context>
    <name>CompactQuickCaptureWindow</name>
    <message>
        <source>Compact Quick Capture</source>
        <translation>コンパクトクイックキャプチャ</translation>
    </message>
</context>
<context>
    <name>ConfirmDuplicateCapture</name>
    <message>
        <source>Duplicate URL</source>
        <translation>重複した URL</translation>
    </message>
    <message>
        <source>This URL has already been saved as &quot;%1&quot;. Do you want to save it again as a duplicate?</source>
        <translation>この URL はすでに「%1」として保存されています。重複としてもう一度保存しますか？</translation>
    </message>
    <message>
        <source>This URL has already been saved. Do you want to save it again as a duplicate?</source>
        <translation>この URL はすでに保存されています。重複としてもう一度保存しますか？</translation>
    </message>
    <message>
        <source>Save Duplicate</source>
        <translation>重複して保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Don&apos;t ask me again</source>
        <translation>今後確認しない</translation>
    </message>
</context>
<context>
    <name>ContentView</name>
    <message>
        <source>Toggle sidebar visibility</source>
        <translation>サイドバーの表示/非表示を切り替え</translation>
    </message>
    <message>
        <source>Toggle item list visibility</source>
        <translation>項目リストの表示/非表示を切り替え</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>グラフ</translation>
    </message>
    <message>
        <source>Show link graph of this crawl</source>
        <translation>このクロールのリンクグラフを表示</translation>
    </message>
    <message>
        <source>Quick URL</source>
        <translation>クイック URL</translation>
    </message>
    <message>
        <source>Quick Capture URL (Direct to Inbox)</source>
        <translation>URL をクイックキャプチャ（受信トレイに直接保存）</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Delete selected item (%1)</source>
        <translation>選択した項目を削除（%1）</translation>
    </message>
    <message>
        <source>Pellorin could not open the library&apos;s database and is working with a temporary one. Changes made now will not be saved when Pellorin quits.</source>
        <translation>Pellorin はライブラリのデータベースを開けなかったため、一時的なデータベースを使用しています。現在行った変更は、Pellorin を終了すると保存されません。</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &quot;%1&quot;? This action can be undone with %2.</source>
        <translation>「%1」を削除してもよろしいですか？この操作は %2 で取り消せます。</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>項目を削除</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>The folder is not inside the library&apos;s Archiv folder.</source>
        <translation>このフォルダーはライブラリの Archiv フォルダー内にありません。</translation>
    </message>
    <message>
        <source>Action Failed</source>
        <translation>操作に失敗しました</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Search %1</source>
        <translation>「%1」を検索</translation>
    </message>
    <message>
        <source>&amp;Sidebar</source>
        <translation>サイドバー(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;List</source>
        <translation>リスト(&amp;L)</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to delete %n items? This action can be undone with %2.</source>
        <translation>
            <numerusform>%n 個の項目を削除してもよろしいですか？この操作は %2 で取り消せます。</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>名前を変更(&amp;R)</translation>
    </message>
    <message>
        <source>Edit &amp;Tags</source>
        <translation>タグを編集(&amp;T)</translation>
    </message>
    <message>
        <source>Remove &amp;Images</source>
        <translation>画像を削除(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Save Markdown Version</source>
        <translation>Markdown 版を保存(&amp;S)</translation>
    </message>
    <message>
        <source>Con&amp;vert to Markdown Only</source>
        <translation>Markdown のみに変換(&amp;V)</translation>
    </message>
    <message>
        <source>E&amp;xport</source>
        <translation>エクスポート(&amp;X)</translation>
    </message>
    <message>
        <source>Export Whole &amp;Crawl</source>
        <translation>クロール全体をエクスポート(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>削除(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Show All Pages</source>
        <translation>すべてのページを表示(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Rename Folder</source>
        <translation>フォルダー名を変更(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Move To</source>
        <translation>移動先(&amp;M)</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this item? This action can be undone with %1.</source>
        <translation>この項目を削除してもよろしいですか？この操作は %1 で取り消せます。</translation>
    </message>
    <message>
        <source>Search Options</source>
        <translation>検索オプション</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>This page is already in your library.</source>
        <translation>このページはすでにライブラリにあります。</translation>
    </message>
    <message>
        <source>“%1” is already in your library.</source>
        <translation>「%1」はすでにライブラリにあります。</translation>
    </message>
</context>
<context>
    <name>CookieManagerView</name>
    <message>
        <source>Cookie Manager</source>
        <translation>Cookie マネージャー</translation>
    </message>
    <message>
        <source>Search by domain or cookie name…</source>
        <translation>ドメインまたは Cookie 名で検索…</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>消去</translation>
    </message>
    <message>
        <source>Loading cookies…</source>
        <translation>Cookie を読み込んでいます…</translation>
    </message>
    <message>
        <source>Delete All Cookies</source>
        <translation>すべての Cookie を削除</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>This will remove all cookies from the in-app browser. You will be logged out of all websites.</source>
        <translation>アプリ内ブラウザーからすべての Cookie が削除されます。すべての Web サイトからログアウトされます。</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>すべて削除</translation>
    </message>
    <message>
        <source>No cookies matching &quot;%1&quot;</source>
        <translation>「%1」に一致する Cookie はありません</translation>
    </message>
    <message>
        <source>No cookies stored</source>
        <translation>保存されている Cookie はありません</translation>
    </message>
    <message>
        <source>Delete all cookies for %1</source>
        <translation>%1 のすべての Cookie を削除</translation>
    </message>
    <message numerus="yes">
        <source>Delete all %n cookies?</source>
        <translation>
            <numerusform>%n 個の Cookie をすべて削除しますか？</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cookies</source>
        <translation>
            <numerusform>%n 個の Cookie</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Delete All for %1</source>
        <translation>%1 の Cookie をすべて削除(&amp;D)</translation>
    </message>
</context>
<context>
    <name>CookieRowView</name>
    <message>
        <source>Secure</source>
        <translation>セキュア</translation>
    </message>
    <message>
        <source>HTTP</source>
        <translation>HTTP</translation>
    </message>
    <message>
        <source>Delete this cookie</source>
        <translation>この Cookie を削除</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>セッション</translation>
    </message>
    <message>
        <source>&amp;Delete Cookie</source>
        <translation>Cookie を削除(&amp;D)</translation>
    </message>
</context>
<context>
    <name>CrawlCapture</name>
    <message>
        <source>The library&apos;s store is closed.</source>
        <translation>ライブラリのデータストアは閉じられています。</translation>
    </message>
    <message>
        <source>The capture ended without a result.</source>
        <translation>キャプチャは結果なしで終了しました。</translation>
    </message>
    <message numerus="yes">
        <source>The page did not finish loading within %n seconds, so it was not saved.</source>
        <translation>
            <numerusform>ページの読み込みが %n 秒以内に終わらなかったため、保存されませんでした。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CrawlError</name>
    <message>
        <source>Server responded with status %1.</source>
        <translation>サーバーがステータス %1 を返しました。</translation>
    </message>
    <message>
        <source>Not an HTML page (%1).</source>
        <translation>HTML ページではありません（%1）。</translation>
    </message>
    <message>
        <source>The start URL is not valid.</source>
        <translation>開始 URL が無効です。</translation>
    </message>
    <message>
        <source>No library folder is available.</source>
        <translation>利用できるライブラリフォルダーがありません。</translation>
    </message>
    <message>
        <source>A crawl is already running.</source>
        <translation>クロールはすでに実行中です。</translation>
    </message>
    <message>
        <source>The crawl&apos;s manifest (crawl.json) could not be read.</source>
        <translation>クロールのマニフェスト（crawl.json）を読み込めませんでした。</translation>
    </message>
    <message>
        <source>This page is already saved in this crawl.</source>
        <translation>このページはすでにこのクロールに保存されています。</translation>
    </message>
    <message>
        <source>The page content could not be decoded.</source>
        <translation>ページの内容をデコードできませんでした。</translation>
    </message>
    <message>
        <source>The request timed out.</source>
        <translation>リクエストがタイムアウトしました。</translation>
    </message>
    <message>
        <source>The network connection was lost.</source>
        <translation>ネットワーク接続が切断されました。</translation>
    </message>
    <message>
        <source>The server&apos;s response could not be read.</source>
        <translation>サーバーの応答を読み取れませんでした。</translation>
    </message>
    <message>
        <source>The response is larger than %1 bytes.</source>
        <translation>応答が %1 バイトを超えています。</translation>
    </message>
    <message>
        <source>The request failed.</source>
        <translation>リクエストに失敗しました。</translation>
    </message>
    <message>
        <source>The page could not be written to the library.</source>
        <translation>ページをライブラリに書き込めませんでした。</translation>
    </message>
    <message>
        <source>The library was replaced from a backup while the crawl ran; the page was not saved.</source>
        <translation>クロール中にライブラリがバックアップから置き換えられたため、ページは保存されませんでした。</translation>
    </message>
</context>
<context>
    <name>CrawlExportCoordinator</name>
    <message>
        <source>Another export is already in progress. Please wait.</source>
        <translation>別のエクスポートが進行中です。しばらくお待ちください。</translation>
    </message>
    <message>
        <source>Export Combined PDF</source>
        <translation>結合 PDF をエクスポート</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>PDF 書類 (*.pdf)</translation>
    </message>
    <message>
        <source>Export Combined WARC</source>
        <translation>結合 WARC をエクスポート</translation>
    </message>
    <message>
        <source>WARC files (*.warc)</source>
        <translation>WARC ファイル (*.warc)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>すべてのファイル (*)</translation>
    </message>
</context>
<context>
    <name>CrawlExportProgressPanel</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Cancelling after the current page…</source>
        <translation>現在のページの処理後にキャンセルします…</translation>
    </message>
    <message>
        <source>Exporting Combined PDF…</source>
        <translation>結合 PDF をエクスポートしています…</translation>
    </message>
    <message>
        <source>Exporting Combined WARC…</source>
        <translation>結合 WARC をエクスポートしています…</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>%2 ページ中 %1 ページ</translation>
    </message>
    <message>
        <source>About %1 remaining</source>
        <translation>残り約 %1</translation>
    </message>
    <message>
        <source>Cancelled - %1 of %2 pages exported</source>
        <translation>キャンセルしました - %2 ページ中 %1 ページをエクスポート</translation>
    </message>
    <message>
        <source>Done - %1 of %2 pages exported</source>
        <translation>完了 - %2 ページ中 %1 ページをエクスポート</translation>
    </message>
    <message numerus="yes">
        <source>%n pages could not be exported:</source>
        <translation>
            <numerusform>%n ページをエクスポートできませんでした:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CrawlExportService</name>
    <message>
        <source>None of the crawl&apos;s pages could be exported.</source>
        <translation>クロールのページを 1 つもエクスポートできませんでした。</translation>
    </message>
    <message>
        <source>Failed to write the combined PDF file.</source>
        <translation>結合 PDF ファイルを書き込めませんでした。</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>%1 に保存しました</translation>
    </message>
    <message>
        <source>Crawl Export Successful</source>
        <translation>クロールのエクスポートが完了しました</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>No saved content found for &quot;%1&quot;.</source>
        <translation>「%1」の保存済みコンテンツが見つかりません。</translation>
    </message>
    <message>
        <source>The page &quot;%1&quot; has an invalid URL.</source>
        <translation>ページ「%1」の URL が無効です。</translation>
    </message>
    <message>
        <source>Failed to render &quot;%1&quot; as PDF.</source>
        <translation>「%1」を PDF としてレンダリングできませんでした。</translation>
    </message>
    <message numerus="yes">
        <source>%Ln hours</source>
        <translation>
            <numerusform>%Ln 時間</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln minutes</source>
        <translation>
            <numerusform>%Ln 分</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This crawl has %Ln pages. Rendering a combined PDF could take about %1. The estimate will be refined live once the export starts.</source>
        <translation>
            <numerusform>このクロールには %Ln ページあります。結合 PDF のレンダリングには約 %1 かかる見込みです。エクスポートが始まると、見積もりはリアルタイムで更新されます。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CrawlFolderLock</name>
    <message>
        <source>The crawl in &quot;%1&quot; is in use by a running crawl.</source>
        <translation>&quot;%1&quot; のクロールは実行中のクロールが使用しています。</translation>
    </message>
</context>
<context>
    <name>CrawlFolderRenameSheet</name>
    <message>
        <source>Rename Folder</source>
        <translation>フォルダー名を変更</translation>
    </message>
    <message>
        <source>Folder Name</source>
        <translation>フォルダー名</translation>
    </message>
    <message>
        <source>Action Failed</source>
        <translation>操作に失敗しました</translation>
    </message>
</context>
<context>
    <name>CrawlGraphCanvas</name>
    <message>
        <source>Zoom In</source>
        <translation>拡大</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>Fit Graph</source>
        <translation>グラフ全体を表示</translation>
    </message>
    <message>
        <source>Toggle Labels</source>
        <translation>ラベルの表示を切り替え</translation>
    </message>
    <message>
        <source>Graph Settings</source>
        <translation>グラフの設定</translation>
    </message>
</context>
<context>
    <name>CrawlGraphSettingsPanel</name>
    <message>
        <source>Node Size</source>
        <translation>ノードのサイズ</translation>
    </message>
    <message>
        <source>Node Color</source>
        <translation>ノードの色</translation>
    </message>
    <message>
        <source>Link Thickness</source>
        <translation>リンクの太さ</translation>
    </message>
    <message>
        <source>Link Distance</source>
        <translation>リンクの距離</translation>
    </message>
    <message>
        <source>Repel Force</source>
        <translation>反発力</translation>
    </message>
    <message>
        <source>Full Titles</source>
        <translation>タイトル全体</translation>
    </message>
    <message>
        <source>Show Link Direction</source>
        <translation>リンクの方向を表示</translation>
    </message>
    <message>
        <source>Arrow Size</source>
        <translation>矢印のサイズ</translation>
    </message>
    <message>
        <source>Arrows Only on Hover</source>
        <translation>ホバー時のみ矢印を表示</translation>
    </message>
    <message>
        <source>Hide Navigation Links</source>
        <translation>ナビゲーションリンクを非表示</translation>
    </message>
</context>
<context>
    <name>CrawlGraphView</name>
    <message>
        <source>Graph Unavailable</source>
        <translation>グラフを表示できません</translation>
    </message>
    <message>
        <source>The crawl manifest could not be read.</source>
        <translation>クロールのマニフェストを読み込めませんでした。</translation>
    </message>
    <message>
        <source>No Pages Found</source>
        <translation>ページが見つかりません</translation>
    </message>
    <message>
        <source>This crawl folder has no pages to show.</source>
        <translation>このクロールフォルダーには表示できるページがありません。</translation>
    </message>
    <message>
        <source>Crawl running — links may be incomplete</source>
        <translation>クロール実行中のため、リンクが不完全な場合があります</translation>
    </message>
    <message>
        <source>Close Graph</source>
        <translation>グラフを閉じる</translation>
    </message>
    <message>
        <source>Analyzing pages… %1/%2</source>
        <translation>ページを分析しています… %1/%2</translation>
    </message>
    <message>
        <source>Analyzing pages…</source>
        <translation>ページを分析しています…</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1・%2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln pages</source>
        <translation>
            <numerusform>%Ln ページ</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln links</source>
        <translation>
            <numerusform>%Ln リンク</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CrawlItemWriter</name>
    <message>
        <source>The crawl folder &quot;%1&quot; is not allowed: %2</source>
        <translation>クロールフォルダー「%1」は使用できません：%2</translation>
    </message>
    <message>
        <source>No free name for the crawl folder &quot;%1&quot;</source>
        <translation>クロールフォルダー「%1」に使える名前がありません</translation>
    </message>
</context>
<context>
    <name>CrawlProgressView</name>
    <message>
        <source>Crawler</source>
        <translation>クローラー</translation>
    </message>
    <message>
        <source>Scanning for links…</source>
        <translation>リンクをスキャンしています…</translation>
    </message>
    <message>
        <source>Review pages</source>
        <translation>ページを確認</translation>
    </message>
    <message>
        <source>Downloading pages…</source>
        <translation>ページをダウンロードしています…</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>一時停止中</translation>
    </message>
    <message>
        <source>Linking pages for offline use…</source>
        <translation>オフライン用にページをリンクしています…</translation>
    </message>
    <message>
        <source>Reloading pages with the browser engine…</source>
        <translation>ブラウザーエンジンでページを再読み込みしています…</translation>
    </message>
    <message>
        <source>Crawl finished</source>
        <translation>クロールが完了しました</translation>
    </message>
    <message>
        <source>Crawl cancelled</source>
        <translation>クロールをキャンセルしました</translation>
    </message>
    <message>
        <source>Crawl failed</source>
        <translation>クロールに失敗しました</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>再開</translation>
    </message>
    <message>
        <source>New Crawl</source>
        <translation>新規クロール</translation>
    </message>
    <message>
        <source>Found</source>
        <translation>検出</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>保存済み</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>スキップ</translation>
    </message>
    <message>
        <source>Reload with Browser Engine</source>
        <translation>ブラウザーエンジンで再読み込み</translation>
    </message>
    <message>
        <source>Reloading replaces their static snapshots with browser captures for better compatibility.</source>
        <translation>再読み込みすると、静的スナップショットがブラウザーでのキャプチャに置き換わり、互換性が向上します。</translation>
    </message>
    <message>
        <source>Show pages</source>
        <translation>ページを表示</translation>
    </message>
    <message>
        <source>Retry Failed</source>
        <translation>失敗したページを再試行</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Stop &amp;&amp; Review</source>
        <translation>停止して確認</translation>
    </message>
    <message numerus="yes">
        <source>%n failed pages</source>
        <translation>
            <numerusform>%n ページが失敗</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pages use JavaScript-driven layouts</source>
        <translation>
            <numerusform>%n ページが JavaScript によるレイアウトを使用</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pages saved as far as they had loaded</source>
        <translation>
            <numerusform>%n ページを読み込めた範囲で保存</numerusform>
        </translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>再試行</translation>
    </message>
    <message numerus="yes">
        <source>%n pages still link to the web</source>
        <translation>
            <numerusform>%n ページがまだウェブにリンクしています</numerusform>
        </translation>
    </message>
    <message>
        <source>The library cannot be written to: %1. Pages saved so far are kept.</source>
        <translation>ライブラリに書き込めません: %1。ここまでに保存したページは残ります。</translation>
    </message>
</context>
<context>
    <name>CrawlReviewView</name>
    <message>
        <source>Filter pages</source>
        <translation>ページを絞り込む</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>消去</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>すべて選択</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>すべて選択解除</translation>
    </message>
    <message>
        <source>No pages match</source>
        <translation>一致するページはありません</translation>
    </message>
    <message>
        <source>Download All (%1)</source>
        <translation>すべてダウンロード（%1）</translation>
    </message>
    <message numerus="yes">
        <source>%n pages found</source>
        <translation>
            <numerusform>%n ページが見つかりました</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pages could not be scanned - they are listed, but their links were not followed.</source>
        <translation>
            <numerusform>%n ページをスキャンできませんでした。一覧には表示されますが、そのリンクはたどっていません。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n selected</source>
        <translation>
            <numerusform>%n 件中 %1 件を選択</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n matches</source>
        <translation>
            <numerusform>%n 件一致</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>Download Selected (%1)</source>
        <translation>選択した項目をダウンロード（%1）</translation>
    </message>
</context>
<context>
    <name>CrawlSession</name>
    <message>
        <source>Too many redirects.</source>
        <translation>リダイレクトが多すぎます。</translation>
    </message>
    <message>
        <source>The crawl&apos;s session has ended.</source>
        <translation>クロールのセッションは終了しました。</translation>
    </message>
</context>
<context>
    <name>CrawlSessionController</name>
    <message>
        <source>No pages found - check the URL and the scope settings.</source>
        <translation>ページが見つかりません。URL と範囲の設定を確認してください。</translation>
    </message>
    <message numerus="yes">
        <source>Saved as far as it had loaded when its time ran out after %n seconds.</source>
        <translation>
            <numerusform>%n 秒で時間切れになったため、読み込めた範囲で保存しました。</numerusform>
        </translation>
    </message>
    <message>
        <source>It did not answer in time during the scan; retry it to ask again.</source>
        <translation>スキャン中に時間内に応答しませんでした。再試行すると再度要求します。</translation>
    </message>
    <message>
        <source>Another crawl is running; resume this one when it is done.</source>
        <translation>別のクロールが実行中です。完了してからこのクロールを再開してください。</translation>
    </message>
    <message>
        <source>The crawl in &quot;%1&quot; keeps no record of the pages chosen for it.</source>
        <translation>「%1」のクロールには、選択されたページの記録がありません。</translation>
    </message>
    <message numerus="yes">
        <source>%n pages still link to the web</source>
        <translation>
            <numerusform>%n ページがまだウェブにリンクしています</numerusform>
        </translation>
    </message>
    <message>
        <source>The crawl could not be marked as finished: %1</source>
        <translation>クロールを完了済みとして記録できませんでした: %1</translation>
    </message>
</context>
<context>
    <name>CrawlerWindowView</name>
    <message>
        <source>Crawler</source>
        <translation>クローラー</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Start Crawl</source>
        <translation>クロールを開始</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Web サイト</translation>
    </message>
    <message>
        <source>Paste from Clipboard</source>
        <translation>クリップボードから貼り付け</translation>
    </message>
    <message>
        <source>Paste URL from clipboard</source>
        <translation>クリップボードから URL を貼り付け</translation>
    </message>
    <message>
        <source>Start Crawl first scans the site for links within the chosen depth. You then pick which pages to download.</source>
        <translation>「クロールを開始」を押すと、まず指定した深さまでサイト内のリンクをスキャンします。その後、ダウンロードするページを選択できます。</translation>
    </message>
    <message>
        <source>Scope</source>
        <translation>範囲</translation>
    </message>
    <message>
        <source>How many link hops away from the start page the crawler follows</source>
        <translation>クローラーが開始ページから何段階先のリンクまでたどるか</translation>
    </message>
    <message>
        <source>Link depth</source>
        <translation>リンクの深さ</translation>
    </message>
    <message>
        <source>Stop the crawl after this many pages have been saved</source>
        <translation>この数のページを保存したらクロールを停止します</translation>
    </message>
    <message>
        <source>Page limit</source>
        <translation>ページ数上限</translation>
    </message>
    <message>
        <source>Include subdomains</source>
        <translation>サブドメインを含める</translation>
    </message>
    <message>
        <source>Also follow links to subdomains of the start domain, e.g. docs.example.org</source>
        <translation>開始ドメインのサブドメイン（例：docs.example.org）へのリンクもたどります</translation>
    </message>
    <message>
        <source>Allow external domains</source>
        <translation>外部ドメインを許可</translation>
    </message>
    <message>
        <source>Follow links to other websites beyond the start domain</source>
        <translation>開始ドメイン以外の Web サイトへのリンクもたどります</translation>
    </message>
    <message>
        <source>Engine</source>
        <translation>エンジン</translation>
    </message>
    <message>
        <source>Static Download</source>
        <translation>静的ダウンロード</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>ブラウザー</translation>
    </message>
    <message>
        <source>Use saved cookies</source>
        <translation>保存済みの Cookie を使用</translation>
    </message>
    <message>
        <source>Use cookies saved from the in-app browser - helpful for dismissing cookie banners or accessing login-required pages</source>
        <translation>アプリ内ブラウザーで保存した Cookie を使用します。Cookie バナーを閉じたり、ログインが必要なページにアクセスしたりするのに役立ちます</translation>
    </message>
    <message>
        <source>Save JavaScript</source>
        <translation>JavaScript を保存</translation>
    </message>
    <message>
        <source>Keep the page&apos;s scripts in the archive. Larger file; features that need the original server won&apos;t work offline.</source>
        <translation>ページのスクリプトをアーカイブに保持します。ファイルが大きくなり、元のサーバーを必要とする機能はオフラインでは動作しません。</translation>
    </message>
    <message>
        <source>Remove images</source>
        <translation>画像を削除</translation>
    </message>
    <message>
        <source>Don&apos;t inline images into the saved page. Smaller file size. Keep small images by setting a size limit.</source>
        <translation>保存するページに画像を埋め込みません。ファイルサイズが小さくなります。サイズの制限を設定すると小さな画像は残せます。</translation>
    </message>
    <message>
        <source>Save as Markdown only</source>
        <translation>Markdown のみで保存</translation>
    </message>
    <message>
        <source>Convert the page to Markdown and store only the Markdown version, without the saved HTML page.</source>
        <translation>ページを Markdown に変換し、Markdown 版のみを保存します。HTML ページは保存しません。</translation>
    </message>
    <message>
        <source>Only images above </source>
        <translation>削除対象：</translation>
    </message>
    <message>
        <source> KB</source>
        <translation> KB を超える画像のみ</translation>
    </message>
    <message>
        <source>Markdown-only pages have no saved HTML, so links between crawled pages won&apos;t work offline.</source>
        <translation>Markdown のみのページには保存済みの HTML がないため、クロールしたページ間のリンクはオフラインでは機能しません。</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>保存先</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>Leave empty to use page title</source>
        <translation>空欄の場合はページのタイトルを使用</translation>
    </message>
    <message>
        <source>Crawl subfolder</source>
        <translation>クロールのサブフォルダー</translation>
    </message>
    <message>
        <source>Collection</source>
        <translation>コレクション</translation>
    </message>
    <message>
        <source>Separate with commas</source>
        <translation>カンマで区切る</translation>
    </message>
    <message>
        <source>Subfolder</source>
        <translation>サブフォルダー</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>タグ</translation>
    </message>
    <message>
        <source>Renders each page in the hidden browser like a normal capture. Works on JavaScript-heavy sites, but saves one page at a time.</source>
        <translation>通常のキャプチャと同様に、非表示のブラウザーで各ページをレンダリングします。JavaScript を多用するサイトにも対応しますが、1 ページずつ保存します。</translation>
    </message>
    <message>
        <source>Fast parallel downloads without a browser - best for static sites and self-hosted wikis. JavaScript is not executed.</source>
        <translation>ブラウザーを使わずに高速に並列ダウンロードします。静的なサイトや自前でホストしている Wiki に最適です。JavaScript は実行されません。</translation>
    </message>
    <message>
        <source>The crawler stays on the start page&apos;s domain. Unlock external domains in Settings → Capture → Crawler.</source>
        <translation>クローラーは開始ページのドメイン内にとどまります。外部ドメインは「設定 → キャプチャ → クローラー」で有効にできます。</translation>
    </message>
    <message>
        <source>Caution: following external links can make crawls very large.</source>
        <translation>注意：外部リンクをたどるとクロールが非常に大きくなる場合があります。</translation>
    </message>
</context>
<context>
    <name>DatabaseError</name>
    <message>
        <source>Database initialization failed: %1</source>
        <translation>データベースの初期化に失敗しました：%1</translation>
    </message>
    <message>
        <source>Database migration failed: %1</source>
        <translation>データベースの移行に失敗しました：%1</translation>
    </message>
    <message>
        <source>Using in-memory database due to initialization issues</source>
        <translation>初期化の問題により、メモリ内のデータベースを使用しています</translation>
    </message>
    <message>
        <source>Database integrity check failed</source>
        <translation>データベースの整合性チェックに失敗しました</translation>
    </message>
</context>
<context>
    <name>ExportProgressModel</name>
    <message>
        <source>Exporting “%1”…</source>
        <translation>「%1」を書き出しています…</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>%1 に保存しました</translation>
    </message>
    <message>
        <source>“%1” could not be exported: %2</source>
        <translation>「%1」を書き出せませんでした: %2</translation>
    </message>
</context>
<context>
    <name>ExportService</name>
    <message>
        <source>Cannot read “%1”: %2</source>
        <translation>「%1」を読み込めません：%2</translation>
    </message>
    <message>
        <source>Cannot write “%1”: %2</source>
        <translation>「%1」に書き込めません：%2</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Save as:</source>
        <translation>名前を付けて保存：</translation>
    </message>
    <message>
        <source>Export as WARC</source>
        <translation>WARC としてエクスポート</translation>
    </message>
    <message>
        <source>WARC archives (*.warc)</source>
        <translation>WARC アーカイブ (*.warc)</translation>
    </message>
    <message>
        <source>WARC Export Successful</source>
        <translation>WARC のエクスポートが完了しました</translation>
    </message>
    <message>
        <source>Export as Web Archive</source>
        <translation>Web アーカイブとしてエクスポート</translation>
    </message>
    <message>
        <source>Web archives (*.webarchive)</source>
        <translation>Web アーカイブ (*.webarchive)</translation>
    </message>
    <message>
        <source>Web Archive Export Successful</source>
        <translation>Web アーカイブのエクスポートが完了しました</translation>
    </message>
    <message>
        <source>Export as MHTML</source>
        <translation>MHTML としてエクスポート</translation>
    </message>
    <message>
        <source>MHTML archives (*.mhtml)</source>
        <translation>MHTML アーカイブ (*.mhtml)</translation>
    </message>
    <message>
        <source>MHTML Export Successful</source>
        <translation>MHTML のエクスポートが完了しました</translation>
    </message>
    <message>
        <source>Export as HTML</source>
        <translation>HTML としてエクスポート</translation>
    </message>
    <message>
        <source>HTML files (*.html *.htm)</source>
        <translation>HTML ファイル (*.html *.htm)</translation>
    </message>
    <message>
        <source>HTML Export Successful</source>
        <translation>HTML のエクスポートが完了しました</translation>
    </message>
    <message>
        <source>Export as Markdown</source>
        <translation>Markdown としてエクスポート</translation>
    </message>
    <message>
        <source>Markdown files (*.md *.markdown)</source>
        <translation>Markdown ファイル (*.md *.markdown)</translation>
    </message>
    <message>
        <source>Markdown Export Successful</source>
        <translation>Markdown のエクスポートが完了しました</translation>
    </message>
    <message>
        <source>No saved HTML content found. Please ensure the item has been captured.</source>
        <translation>保存済みの HTML コンテンツが見つかりません。項目がキャプチャされていることを確認してください。</translation>
    </message>
    <message>
        <source>This item is saved as Markdown only and has no HTML version to export.</source>
        <translation>この項目は Markdown のみで保存されているため、エクスポートできる HTML 版がありません。</translation>
    </message>
    <message>
        <source>The saved page is stored in a compressed format that cannot be unpacked for export.</source>
        <translation>保存したページは圧縮形式で格納されており、エクスポートのために展開できません。</translation>
    </message>
    <message>
        <source>Another export is already in progress. Please wait.</source>
        <translation>別のエクスポートが進行中です。しばらくお待ちください。</translation>
    </message>
    <message>
        <source>No saved content found to export. Please ensure the item has been captured.</source>
        <translation>エクスポートする保存済みコンテンツが見つかりません。項目がキャプチャされていることを確認してください。</translation>
    </message>
    <message>
        <source>Converting a saved page to Markdown is not available.</source>
        <translation>保存したページを Markdown に変換する機能は利用できません。</translation>
    </message>
    <message>
        <source>Failed to encode the MHTML document.</source>
        <translation>MHTML ドキュメントをエンコードできませんでした。</translation>
    </message>
    <message>
        <source>Failed to render PDF: %1</source>
        <translation>PDF をレンダリングできませんでした：%1</translation>
    </message>
    <message>
        <source>No saved HTML content found. Please ensure the item has been captured with HTML format.</source>
        <translation>保存済みの HTML コンテンツが見つかりません。項目が HTML 形式でキャプチャされていることを確認してください。</translation>
    </message>
    <message>
        <source>Library location not initialized. Please check your storage settings.</source>
        <translation>ライブラリの場所が初期化されていません。ストレージの設定を確認してください。</translation>
    </message>
    <message>
        <source>Another export is already in progress. Please wait for it to complete.</source>
        <translation>別のエクスポートが進行中です。完了するまでお待ちください。</translation>
    </message>
    <message>
        <source>The saved page did not finish loading.</source>
        <translation>保存したページの読み込みが完了しませんでした。</translation>
    </message>
    <message>
        <source>A part of the page could not be rendered.</source>
        <translation>ページの一部をレンダリングできませんでした。</translation>
    </message>
    <message>
        <source>The page could not be assembled into a PDF.</source>
        <translation>ページを PDF にまとめられませんでした。</translation>
    </message>
    <message>
        <source>The item&apos;s URL is invalid.</source>
        <translation>項目の URL が無効です。</translation>
    </message>
    <message>
        <source>Cannot list “%1”: %2</source>
        <translation>「%1」の内容を一覧表示できません：%2</translation>
    </message>
    <message>
        <source>Failed to render the web archive: %1</source>
        <translation>Web アーカイブをレンダリングできませんでした：%1</translation>
    </message>
    <message>
        <source>Export to PDF</source>
        <translation>PDF にエクスポート</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>PDF 書類 (*.pdf)</translation>
    </message>
    <message>
        <source>PDF Export Successful</source>
        <translation>PDF のエクスポートが完了しました</translation>
    </message>
    <message>
        <source>PDF saved to %1</source>
        <translation>PDF を %1 に保存しました</translation>
    </message>
    <message>
        <source>WARC saved to %1</source>
        <translation>WARC を %1 に保存しました</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>%1 に保存しました</translation>
    </message>
</context>
<context>
    <name>ExportStatusBar</name>
    <message>
        <source>Show in Folder</source>
        <translation>フォルダーに表示</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>FileStructureError</name>
    <message>
        <source>File system error: %1</source>
        <translation>ファイルシステムエラー：%1</translation>
    </message>
    <message>
        <source>Invalid collection path: %1</source>
        <translation>無効なコレクションのパス：%1</translation>
    </message>
    <message>
        <source>Library root URL not set</source>
        <translation>ライブラリのルートの場所が設定されていません</translation>
    </message>
    <message>
        <source>Item directory not found</source>
        <translation>項目のディレクトリが見つかりません</translation>
    </message>
    <message>
        <source>Invalid or corrupted metadata</source>
        <translation>メタデータが無効か破損しています</translation>
    </message>
    <message>
        <source>The library is not open yet.</source>
        <translation>ライブラリがまだ開かれていません。</translation>
    </message>
</context>
<context>
    <name>FolderDestinationField</name>
    <message>
        <source>Search folders...</source>
        <translation>フォルダーを検索…</translation>
    </message>
    <message>
        <source>No matching folders</source>
        <translation>一致するフォルダーはありません</translation>
    </message>
</context>
<context>
    <name>FolderDestinationModel</name>
    <message>
        <source>Inbox</source>
        <translation>受信トレイ</translation>
    </message>
</context>
<context>
    <name>FolderSearchField</name>
    <message>
        <source>Clear</source>
        <translation>消去</translation>
    </message>
</context>
<context>
    <name>FolderTargetPickerSheet</name>
    <message>
        <source>Move Contents To…</source>
        <translation>内容の移動先…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Search folders...</source>
        <translation>フォルダーを検索…</translation>
    </message>
    <message>
        <source>Inbox</source>
        <translation>受信トレイ</translation>
    </message>
</context>
<context>
    <name>HTMLExportService</name>
    <message>
        <source>The page has no UTF-8 form.</source>
        <translation>このページは UTF-8 で表現できません。</translation>
    </message>
</context>
<context>
    <name>HtmlError</name>
    <message>
        <source>The HTML could not be parsed: %1</source>
        <translation>HTML を解析できませんでした：%1</translation>
    </message>
    <message>
        <source>The selector &quot;%1&quot; is not valid.</source>
        <translation>セレクター「%1」は無効です。</translation>
    </message>
    <message>
        <source>The HTML document could not be changed: %1</source>
        <translation>HTML ドキュメントを変更できませんでした：%1</translation>
    </message>
</context>
<context>
    <name>InitializationErrorView</name>
    <message>
        <source>Initialization Failed</source>
        <translation>初期化に失敗しました</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>再試行</translation>
    </message>
</context>
<context>
    <name>InitializationView</name>
    <message>
        <source>Initializing Pellorin...</source>
        <translation>Pellorin を初期化しています…</translation>
    </message>
    <message>
        <source>Reading the library folder...</source>
        <translation>ライブラリフォルダーを読み込んでいます…</translation>
    </message>
    <message numerus="yes">
        <source>Reading the library folder... %n items</source>
        <translation>
            <numerusform>ライブラリフォルダーを読み込んでいます… %n 個の項目</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>InterruptedCrawlsView</name>
    <message>
        <source>Interrupted Crawls</source>
        <translation>中断されたクロール</translation>
    </message>
    <message>
        <source>These crawls were cut short before their download ended. Resume downloads the pages chosen and not saved; Finish keeps the crawl as it is.</source>
        <translation>これらのクロールはダウンロードの完了前に中断されました。「再開」は選択済みで未保存のページをダウンロードし、「完了」はクロールを現状のまま残します。</translation>
    </message>
    <message>
        <source>%1 • Interrupted</source>
        <translation>%1 • 中断</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>再開</translation>
    </message>
    <message>
        <source>Download the pages chosen for this crawl that were not saved, then link its pages</source>
        <translation>このクロールで選択され未保存のページをダウンロードし、ページ同士をリンクします</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Keep the crawl with the pages it has</source>
        <translation>クロールを現在のページのまま残します</translation>
    </message>
    <message>
        <source>The library is not open.</source>
        <translation>ライブラリが開かれていません。</translation>
    </message>
    <message>
        <source>The crawl could not be resumed: %1</source>
        <translation>クロールを再開できませんでした: %1</translation>
    </message>
    <message>
        <source>The crawl could not be finished: %1</source>
        <translation>クロールを完了できませんでした: %1</translation>
    </message>
</context>
<context>
    <name>ItemDetailPlaceholder</name>
    <message>
        <source>Select an item to view details</source>
        <translation>項目を選択すると詳細が表示されます</translation>
    </message>
</context>
<context>
    <name>ItemDetailView</name>
    <message>
        <source>Item Removed</source>
        <translation>項目が削除されました</translation>
    </message>
    <message>
        <source>This item was deleted on another device.</source>
        <translation>この項目は別のデバイスで削除されました。</translation>
    </message>
    <message>
        <source>JavaScript</source>
        <translation>JavaScript</translation>
    </message>
    <message>
        <source>Disable JavaScript for this saved page</source>
        <translation>この保存済みページの JavaScript を無効にする</translation>
    </message>
    <message>
        <source>Run the saved page&apos;s JavaScript offline - features that need the original server won&apos;t work</source>
        <translation>保存済みページの JavaScript をオフラインで実行します。元のサーバーを必要とする機能は動作しません</translation>
    </message>
    <message>
        <source>Unfavorite</source>
        <translation>お気に入り解除</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>お気に入り</translation>
    </message>
    <message>
        <source>Remove from favorites</source>
        <translation>お気に入りから削除</translation>
    </message>
    <message>
        <source>Add to favorites</source>
        <translation>お気に入りに追加</translation>
    </message>
    <message>
        <source>Mark Unread</source>
        <translation>未読にする</translation>
    </message>
    <message>
        <source>Mark Read</source>
        <translation>既読にする</translation>
    </message>
    <message>
        <source>Mark as unread</source>
        <translation>未読としてマーク</translation>
    </message>
    <message>
        <source>Mark as read</source>
        <translation>既読としてマーク</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>Export, Copy URL, Show in File Manager, Delete</source>
        <translation>エクスポート、URL をコピー、ファイルマネージャーで表示、削除</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &quot;%1&quot;?</source>
        <translation>「%1」を削除してもよろしいですか？</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>項目を削除</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>PDF Export Error</source>
        <translation>PDF エクスポートエラー</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Export as &amp;PDF</source>
        <translation>PDF としてエクスポート(&amp;P)</translation>
    </message>
    <message>
        <source>Export as &amp;WARC</source>
        <translation>WARC としてエクスポート(&amp;W)</translation>
    </message>
    <message>
        <source>Export as .web&amp;archive</source>
        <translation>.webarchive としてエクスポート(&amp;A)</translation>
    </message>
    <message>
        <source>Export as &amp;MHTML</source>
        <translation>MHTML としてエクスポート(&amp;M)</translation>
    </message>
    <message>
        <source>Export as &amp;HTML</source>
        <translation>HTML としてエクスポート(&amp;H)</translation>
    </message>
    <message>
        <source>Export as Mar&amp;kdown</source>
        <translation>Markdown としてエクスポート(&amp;K)</translation>
    </message>
    <message>
        <source>Copy &amp;URL</source>
        <translation>URL をコピー(&amp;U)</translation>
    </message>
    <message>
        <source>Export Whole &amp;Crawl</source>
        <translation>クロール全体をエクスポート(&amp;C)</translation>
    </message>
    <message>
        <source>Export as Combined &amp;PDF</source>
        <translation>結合 PDF としてエクスポート(&amp;P)</translation>
    </message>
    <message>
        <source>Export as Combined &amp;WARC</source>
        <translation>結合 WARC としてエクスポート(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Show in File Manager</source>
        <translation>ファイルマネージャーで表示(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>削除(&amp;D)</translation>
    </message>
    <message>
        <source>Run Saved JavaScript?</source>
        <translation>保存済みの JavaScript を実行しますか？</translation>
    </message>
    <message>
        <source>The saved page &quot;%1&quot; will run its own scripts on this computer. They stay offline and see only this page&apos;s files. Allow them?</source>
        <translation>保存済みページ「%1」はこのコンピュータで独自のスクリプトを実行します。スクリプトはオフラインのままで、このページのファイルだけを参照します。許可しますか？</translation>
    </message>
    <message>
        <source>Don&apos;t Allow</source>
        <translation>許可しない</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>許可</translation>
    </message>
</context>
<context>
    <name>ItemExportKind</name>
    <message>
        <source>Export as &amp;PDF</source>
        <translation>PDF としてエクスポート(&amp;P)</translation>
    </message>
    <message>
        <source>Export as &amp;WARC</source>
        <translation>WARC としてエクスポート(&amp;W)</translation>
    </message>
    <message>
        <source>Export as Web&amp;Archive</source>
        <translation>WebArchive としてエクスポート(&amp;A)</translation>
    </message>
    <message>
        <source>Export as &amp;MHTML</source>
        <translation>MHTML としてエクスポート(&amp;M)</translation>
    </message>
    <message>
        <source>Export as &amp;HTML</source>
        <translation>HTML としてエクスポート(&amp;H)</translation>
    </message>
    <message>
        <source>Export as Mar&amp;kdown</source>
        <translation>Markdown としてエクスポート(&amp;K)</translation>
    </message>
    <message>
        <source>Combined &amp;PDF</source>
        <translation>結合 PDF(&amp;P)</translation>
    </message>
    <message>
        <source>Combined &amp;WARC</source>
        <translation>結合 WARC(&amp;W)</translation>
    </message>
</context>
<context>
    <name>ItemHeaderView</name>
    <message>
        <source>Open in browser</source>
        <translation>ブラウザーで開く</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>リンクをコピー</translation>
    </message>
    <message>
        <source>Link copied!</source>
        <translation>リンクをコピーしました！</translation>
    </message>
    <message>
        <source>Edit tags</source>
        <translation>タグを編集</translation>
    </message>
</context>
<context>
    <name>ItemInfoView</name>
    <message>
        <source>Removed at capture</source>
        <translation>キャプチャ時に削除</translation>
    </message>
    <message>
        <source>None on the page</source>
        <translation>ページに画像なし</translation>
    </message>
    <message>
        <source>%1 of %2 saved</source>
        <translation>%2 個中 %1 個を保存</translation>
    </message>
    <message>
        <source>Item Information</source>
        <translation>項目の情報</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>概要</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>タイトル</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Copy URL</source>
        <translation>URL をコピー</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>ドメイン</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>既読</translation>
    </message>
    <message>
        <source>Unread</source>
        <translation>未読</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>タイムライン</translation>
    </message>
    <message>
        <source>Captured</source>
        <translation>キャプチャ日時</translation>
    </message>
    <message>
        <source>Storage &amp; Technical</source>
        <translation>ストレージと技術情報</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>ファイルサイズ</translation>
    </message>
    <message>
        <source>UUID</source>
        <translation>UUID</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>場所</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>スナップショット</translation>
    </message>
    <message>
        <source>Self-extracting archive (compressed)</source>
        <translation>自己展開アーカイブ（圧縮）</translation>
    </message>
    <message>
        <source>Plain HTML</source>
        <translation>プレーン HTML</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>画像</translation>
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
        <translation>タグ</translation>
    </message>
    <message>
        <source>Located In</source>
        <translation>保存場所</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>統計</translation>
    </message>
    <message>
        <source>Total Size</source>
        <translation>合計サイズ</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>ファイル</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 saved · %n could not be downloaded</source>
        <translation>
            <numerusform>%2 個中 %1 個を保存・%n 個をダウンロードできませんでした</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ItemListModel</name>
    <message>
        <source>Start Page</source>
        <translation>開始ページ</translation>
    </message>
    <message numerus="yes">
        <source>%n Pages</source>
        <translation>
            <numerusform>%n ページ</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Show More (%n remaining)</source>
        <translation>
            <numerusform>さらに表示（残り %n 件）</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ItemListView</name>
    <message>
        <source>Clear Tag Filter</source>
        <translation>タグの絞り込みを解除</translation>
    </message>
    <message>
        <source>Remove Images?</source>
        <translation>画像を削除しますか？</translation>
    </message>
    <message>
        <source>Remove Images</source>
        <translation>画像を削除</translation>
    </message>
    <message>
        <source>Convert to Markdown Only?</source>
        <translation>Markdown のみに変換しますか？</translation>
    </message>
    <message>
        <source>Date (&amp;Newest)</source>
        <translation>日付（新しい順）(&amp;N)</translation>
    </message>
    <message>
        <source>Date (&amp;Oldest)</source>
        <translation>日付（古い順）(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Title (A-Z)</source>
        <translation>タイトル（A-Z）(&amp;T)</translation>
    </message>
    <message>
        <source>T&amp;itle (Z-A)</source>
        <translation>タイトル（Z-A）(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Domain (A-Z)</source>
        <translation>ドメイン（A-Z）(&amp;D)</translation>
    </message>
    <message>
        <source>Do&amp;main (Z-A)</source>
        <translation>ドメイン（Z-A）(&amp;M)</translation>
    </message>
    <message>
        <source>Size (&amp;Largest)</source>
        <translation>サイズ（大きい順）(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Size (Smallest)</source>
        <translation>サイズ（小さい順）(&amp;S)</translation>
    </message>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>%n 個の項目</numerusform>
        </translation>
    </message>
    <message>
        <source>Tag: %1</source>
        <translation>タグ：%1</translation>
    </message>
    <message>
        <source>&amp;Group Crawls</source>
        <translation>クロールをグループ化(&amp;G)</translation>
    </message>
    <message>
        <source>Back to %1</source>
        <translation>「%1」に戻る</translation>
    </message>
    <message>
        <source>Convert &amp;&amp; Delete HTML</source>
        <translation>変換して HTML を削除</translation>
    </message>
    <message numerus="yes">
        <source>&amp;Delete Crawl (%n pages)</source>
        <translation>
            <numerusform>クロールを削除(&amp;D)（%n ページ）</numerusform>
        </translation>
    </message>
    <message>
        <source>No results for “%1”.</source>
        <translation>「%1」に一致する結果はありません。</translation>
    </message>
    <message>
        <source>To look inside the saved pages too, turn on “Search page content” in the search options.</source>
        <translation>保存したページの中も探すには、検索オプションで「ページの内容を検索」をオンにしてください。</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n items</source>
        <translation>
            <numerusform>%n 個の項目中 %1 個</numerusform>
        </translation>
    </message>
    <message>
        <source>Converting to Markdown</source>
        <translation>Markdown に変換しています</translation>
    </message>
    <message>
        <source>Saving Markdown Versions</source>
        <translation>Markdown 版を保存しています</translation>
    </message>
    <message>
        <source>Nothing saved yet. Press %1 to capture a page, open a pellorin: link, or use the browser extension&apos;s button.</source>
        <translation>まだ何も保存されていません。%1 でページを取り込むか、pellorin: リンクを開くか、ブラウザー拡張機能のボタンを使います。</translation>
    </message>
</context>
<context>
    <name>ItemMoveError</name>
    <message>
        <source>File system error: %1</source>
        <translation>ファイルシステムエラー：%1</translation>
    </message>
    <message>
        <source>Source file or directory not found</source>
        <translation>移動元のファイルまたはディレクトリが見つかりません</translation>
    </message>
    <message>
        <source>Library root directory not found</source>
        <translation>ライブラリのルートディレクトリが見つかりません</translation>
    </message>
    <message>
        <source>Target location already contains an item with this name</source>
        <translation>移動先にはすでに同じ名前の項目があります</translation>
    </message>
    <message>
        <source>Insufficient permissions to move files</source>
        <translation>ファイルを移動する権限がありません</translation>
    </message>
</context>
<context>
    <name>ItemPostProcessing</name>
    <message>
        <source>Convert “%1” to Markdown and delete its saved HTML?</source>
        <translation>「%1」を Markdown に変換し、保存済みの HTML を削除しますか？</translation>
    </message>
    <message>
        <source>Only the article text and its images are kept.</source>
        <translation>記事本文とその画像のみが残ります。</translation>
    </message>
    <message>
        <source>Some of these pages belong to a crawl: other pages of the crawl will no longer link to them offline, and images outside the article text are removed.</source>
        <translation>これらのページの一部はクロールに属しています。オフラインではクロールの他のページからこれらのページへのリンクが機能しなくなり、記事本文以外の画像は削除されます。</translation>
    </message>
    <message>
        <source>The saved HTML is moved to the library trash and can be restored with Undo.</source>
        <translation>保存済みの HTML はライブラリのゴミ箱に移動され、「取り消す」で復元できます。</translation>
    </message>
    <message>
        <source>This removes all images from the saved page and deletes the extracted image files. This action cannot be undone.</source>
        <translation>保存したページからすべての画像を削除し、抽出された画像ファイルも削除します。この操作は取り消せません。</translation>
    </message>
    <message>
        <source>Could not create the folder %1</source>
        <translation>フォルダー %1 を作成できませんでした</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>%1 に書き込めませんでした：%2</translation>
    </message>
    <message>
        <source>Not an item identifier: %1</source>
        <translation>項目の識別子ではありません：%1</translation>
    </message>
    <message>
        <source>Could not create the trash folder %1</source>
        <translation>ゴミ箱フォルダー %1 を作成できませんでした</translation>
    </message>
    <message>
        <source>Could not move %1 to the trash</source>
        <translation>%1 をゴミ箱に移動できませんでした</translation>
    </message>
    <message>
        <source>The trash folder %1 cannot be listed</source>
        <translation>ゴミ箱フォルダー %1 の内容を一覧表示できません</translation>
    </message>
    <message>
        <source>Could not move %1 back</source>
        <translation>%1 を元に戻せませんでした</translation>
    </message>
    <message numerus="yes">
        <source>Convert %Ln items to Markdown and delete their saved HTML?</source>
        <translation>
            <numerusform>%Ln 個の項目を Markdown に変換し、保存済みの HTML を削除しますか？</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Remove images from %Ln items? This removes all images from the saved pages and deletes the extracted image files. This action cannot be undone.</source>
        <translation>
            <numerusform>%Ln 個の項目から画像を削除しますか？保存したページからすべての画像を削除し、抽出された画像ファイルも削除します。この操作は取り消せません。</numerusform>
        </translation>
    </message>
    <message>
        <source>The library is being restored from a backup. Try again once the restore has finished.</source>
        <translation>ライブラリをバックアップから復元しています。復元が終わってから再試行してください。</translation>
    </message>
    <message>
        <source>“%1” is no longer in the library: it was replaced from a backup.</source>
        <translation>「%1」はライブラリにもうありません。ライブラリがバックアップから置き換えられました。</translation>
    </message>
</context>
<context>
    <name>ItemPostProcessingError</name>
    <message>
        <source>No saved content found for this item.</source>
        <translation>この項目の保存済みコンテンツが見つかりません。</translation>
    </message>
    <message>
        <source>The compressed snapshot could not be unpacked.</source>
        <translation>圧縮されたスナップショットを展開できませんでした。</translation>
    </message>
</context>
<context>
    <name>ItemRenameSheet</name>
    <message>
        <source>Rename Item</source>
        <translation>項目名を変更</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>タイトル</translation>
    </message>
</context>
<context>
    <name>ItemRowDelegate</name>
    <message>
        <source>Show all pages of this crawl</source>
        <translation>このクロールのすべてのページを表示</translation>
    </message>
    <message numerus="yes">
        <source>%n Pages</source>
        <translation>
            <numerusform>%n ページ</numerusform>
        </translation>
    </message>
    <message>
        <source>Interrupted</source>
        <translation>中断</translation>
    </message>
</context>
<context>
    <name>LibrarySidebar</name>
    <message>
        <source>Tags</source>
        <translation>タグ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Show &apos;%1&apos;</source>
        <translation>「%1」を表示</translation>
    </message>
    <message>
        <source>Delete Folder</source>
        <translation>フォルダーを削除</translation>
    </message>
    <message>
        <source>Delete Collection</source>
        <translation>コレクションを削除</translation>
    </message>
    <message>
        <source>Action Failed</source>
        <translation>操作に失敗しました</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;?</source>
        <translation>「%1」を削除しますか？</translation>
    </message>
    <message>
        <source>The folder is empty.</source>
        <translation>このフォルダーは空です。</translation>
    </message>
    <message>
        <source>What should happen to the items inside?</source>
        <translation>中の項目をどうしますか？</translation>
    </message>
    <message>
        <source>Move Contents to Another Folder…</source>
        <translation>内容を別のフォルダーに移動…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the collection &apos;%1&apos;? This action cannot be undone.</source>
        <translation>コレクション「%1」を削除してもよろしいですか？この操作は取り消せません。</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>ライブラリ</translation>
    </message>
    <message>
        <source>Collections</source>
        <translation>コレクション</translation>
    </message>
    <message>
        <source>No collections yet</source>
        <translation>コレクションはまだありません</translation>
    </message>
    <message>
        <source>Create new folder</source>
        <translation>新規フォルダーを作成</translation>
    </message>
    <message>
        <source>Create new collection</source>
        <translation>新規コレクションを作成</translation>
    </message>
    <message>
        <source>&amp;Hide &apos;%1&apos;</source>
        <translation>「%1」を非表示(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Show Hidden</source>
        <translation>非表示の項目を表示(&amp;S)</translation>
    </message>
    <message>
        <source>Show &amp;All Hidden</source>
        <translation>非表示の項目をすべて表示(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Create Sub-Folder</source>
        <translation>サブフォルダーを作成(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>名前を変更(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Delete Folder</source>
        <translation>フォルダーを削除(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Hide Crawl Folders</source>
        <translation>クロールフォルダーを非表示(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Create Sub-Collection</source>
        <translation>サブコレクションを作成(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Edit Collection</source>
        <translation>コレクションを編集(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Delete Collection</source>
        <translation>コレクションを削除(&amp;D)</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n Items &amp;&amp; Folder</source>
        <translation>
            <numerusform>%n 個の項目とフォルダーを削除</numerusform>
        </translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>アーカイブ</translation>
    </message>
</context>
<context>
    <name>LiveWebView</name>
    <message>
        <source>Loading live content...</source>
        <translation>ライブコンテンツを読み込んでいます…</translation>
    </message>
    <message>
        <source>Failed to Load Live Content</source>
        <translation>ライブコンテンツを読み込めませんでした</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>無効な URL</translation>
    </message>
    <message>
        <source>The request timed out.</source>
        <translation>リクエストがタイムアウトしました。</translation>
    </message>
    <message>
        <source>the server answered with status %1</source>
        <translation>サーバーがステータス %1 を返しました</translation>
    </message>
    <message>
        <source>the server refused the connection</source>
        <translation>サーバーが接続を拒否しました</translation>
    </message>
    <message>
        <source>the server&apos;s name could not be found</source>
        <translation>サーバー名が見つかりませんでした</translation>
    </message>
    <message>
        <source>the server did not answer in time</source>
        <translation>サーバーが時間内に応答しませんでした</translation>
    </message>
    <message>
        <source>this computer is not connected to a network</source>
        <translation>このコンピュータはどのネットワークにも接続されていません</translation>
    </message>
    <message>
        <source>the server answered with an error</source>
        <translation>サーバーがエラーを返しました</translation>
    </message>
    <message>
        <source>the server&apos;s certificate is not valid</source>
        <translation>サーバーの証明書が無効です</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>エラー %1</translation>
    </message>
    <message>
        <source>The page at %1 could not be loaded: %2.</source>
        <translation>ページ %1 を読み込めませんでした: %2。</translation>
    </message>
</context>
<context>
    <name>LoginBrowserView</name>
    <message>
        <source>Browser</source>
        <translation>ブラウザー</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>進む</translation>
    </message>
    <message>
        <source>Enter URL...</source>
        <translation>URL を入力…</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>再読み込み</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Capture Page</source>
        <translation>ページをキャプチャ</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Toolbar</source>
        <translation>ツールバー</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>並べ替え</translation>
    </message>
    <message>
        <source>Toolbar Settings…</source>
        <translation>ツールバーの設定…</translation>
    </message>
    <message>
        <source>Check for &amp;Updates…</source>
        <translation>アップデートを確認(&amp;U)…</translation>
    </message>
    <message>
        <source>&amp;Settings…</source>
        <translation>設定(&amp;S)…</translation>
    </message>
    <message>
        <source>&amp;Quit Pellorin</source>
        <translation>Pellorin を終了(&amp;Q)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Close Window</source>
        <translation>ウィンドウを閉じる(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>エクスポート(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>表示(&amp;V)</translation>
    </message>
    <message>
        <source>Show &amp;Toolbar</source>
        <translation>ツールバーを表示(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>ウィンドウ(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;New Window</source>
        <translation>新規ウィンドウ(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Minimize</source>
        <translation>最小化(&amp;M)</translation>
    </message>
    <message>
        <source>Crawl Website (save linked pages for offline)</source>
        <translation>ウェブサイトをクロール（リンク先のページをオフライン用に保存）</translation>
    </message>
    <message>
        <source>&amp;About %1</source>
        <translation>%1 について(&amp;A)</translation>
    </message>
</context>
<context>
    <name>MarkdownConversionError</name>
    <message>
        <source>No saved HTML content found to convert.</source>
        <translation>変換する保存済みの HTML コンテンツが見つかりません。</translation>
    </message>
    <message>
        <source>Failed to convert HTML to Markdown: %1</source>
        <translation>HTML を Markdown に変換できませんでした：%1</translation>
    </message>
    <message>
        <source>turndown.js could not be loaded from the program&apos;s files.</source>
        <translation>プログラムのファイルから turndown.js を読み込めませんでした。</translation>
    </message>
</context>
<context>
    <name>MarkdownExportService</name>
    <message>
        <source>The Markdown text has no UTF-8 form.</source>
        <translation>この Markdown テキストは UTF-8 で表現できません。</translation>
    </message>
</context>
<context>
    <name>MarkdownReaderView</name>
    <message>
        <source>Loading Markdown...</source>
        <translation>Markdown を読み込んでいます…</translation>
    </message>
    <message>
        <source>Failed to Load</source>
        <translation>読み込みに失敗しました</translation>
    </message>
    <message>
        <source>Could not find saved content directory</source>
        <translation>保存済みコンテンツのディレクトリが見つかりません</translation>
    </message>
    <message>
        <source>No saved Markdown content found</source>
        <translation>保存済みの Markdown コンテンツが見つかりません</translation>
    </message>
</context>
<context>
    <name>MirrorMaintainer</name>
    <message>
        <source>Restoring %1 of %2…</source>
        <translation>復元しています（%1/%2）…</translation>
    </message>
    <message>
        <source>Backing up item %1 of %2…</source>
        <translation>項目をバックアップしています（%1/%2）…</translation>
    </message>
</context>
<context>
    <name>NameEntrySheet</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
</context>
<context>
    <name>NewSubfolderSheet</name>
    <message>
        <source>New Subfolder</source>
        <translation>新規サブフォルダー</translation>
    </message>
    <message>
        <source>Folder name</source>
        <translation>フォルダー名</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>作成</translation>
    </message>
    <message>
        <source>Create New Subfolder in &apos;%1&apos;</source>
        <translation>「%1」に新規サブフォルダーを作成</translation>
    </message>
</context>
<context>
    <name>ObjectStoreError</name>
    <message>
        <source>The store cannot be opened</source>
        <translation>データストアを開けません</translation>
    </message>
    <message>
        <source>The store file is not a readable database</source>
        <translation>データストアのファイルは読み取り可能なデータベースではありません</translation>
    </message>
    <message>
        <source>The store file does not match the expected schema</source>
        <translation>データストアのファイルが想定されたスキーマと一致しません</translation>
    </message>
    <message>
        <source>The store was written by a newer version of Pellorin</source>
        <translation>データストアは新しいバージョンの Pellorin で書き込まれています</translation>
    </message>
    <message>
        <source>Fetching from the store failed</source>
        <translation>データストアからの読み込みに失敗しました</translation>
    </message>
    <message>
        <source>Saving to the store failed</source>
        <translation>データストアへの保存に失敗しました</translation>
    </message>
    <message>
        <source>Invalid store request</source>
        <translation>無効なデータストア要求</translation>
    </message>
    <message>
        <source>Store context used on the wrong thread</source>
        <translation>データストアのコンテキストが誤ったスレッドで使用されました</translation>
    </message>
</context>
<context>
    <name>OnboardingView</name>
    <message>
        <source>Welcome to Pellorin</source>
        <translation>Pellorin へようこそ</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>スキップ</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Get Started</source>
        <translation>はじめる</translation>
    </message>
    <message>
        <source>Archive web pages for offline reading with powerful search and organization features.</source>
        <translation>Web ページをアーカイブしてオフラインで読めます。強力な検索・整理機能も備えています。</translation>
    </message>
    <message>
        <source>Offline First</source>
        <translation>オフラインファースト</translation>
    </message>
    <message>
        <source>Read archived pages without internet</source>
        <translation>インターネットなしでアーカイブしたページを読めます</translation>
    </message>
    <message>
        <source>Website Crawler</source>
        <translation>Web サイトクローラー</translation>
    </message>
    <message>
        <source>Archive entire websites automatically</source>
        <translation>Web サイト全体を自動でアーカイブ</translation>
    </message>
    <message>
        <source>Full-Text Search</source>
        <translation>全文検索</translation>
    </message>
    <message>
        <source>Find content across all your archives</source>
        <translation>すべてのアーカイブからコンテンツを検索</translation>
    </message>
    <message>
        <source>Reader</source>
        <translation>リーダー</translation>
    </message>
    <message>
        <source>Distraction-free reading for archived pages</source>
        <translation>アーカイブしたページを集中して読めます</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>Export as PDF, WARC, WebArchive or HTML from File → Export</source>
        <translation>「ファイル → エクスポート」から PDF、WARC、WebArchive、HTML としてエクスポート</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>同期</translation>
    </message>
    <message>
        <source>Keep your library in sync across your devices</source>
        <translation>デバイス間でライブラリを同期</translation>
    </message>
    <message>
        <source>Choose Library Location</source>
        <translation>ライブラリの場所を選択</translation>
    </message>
    <message>
        <source>Select where to store your archived websites. This folder will contain all your archives and be accessible from other apps.</source>
        <translation>アーカイブした Web サイトの保存場所を選択してください。このフォルダーにすべてのアーカイブが保存され、他のアプリからもアクセスできます。</translation>
    </message>
    <message>
        <source>Choose Custom Location</source>
        <translation>場所を指定</translation>
    </message>
    <message>
        <source>Use Default Location</source>
        <translation>デフォルトの場所を使用</translation>
    </message>
    <message>
        <source>You can change this later in Settings → Storage.</source>
        <translation>あとで「設定 → ストレージ」で変更できます。</translation>
    </message>
    <message>
        <source>Sync &amp; Backup</source>
        <translation>同期とバックアップ</translation>
    </message>
    <message>
        <source>Pellorin can keep your library in sync across your computers via a sync folder.</source>
        <translation>Pellorin は同期フォルダーを介して、複数のコンピューター間でライブラリを同期できます。</translation>
    </message>
    <message>
        <source>Enable Extensions</source>
        <translation>拡張機能を有効にする</translation>
    </message>
    <message>
        <source>Enable the Pellorin extension in your browser to save pages with one click.</source>
        <translation>ブラウザーで Pellorin 拡張機能を有効にすると、ワンクリックでページを保存できます。</translation>
    </message>
    <message>
        <source>Browser Extension</source>
        <translation>ブラウザー拡張機能</translation>
    </message>
    <message>
        <source>One-click archiving from your browser&apos;s toolbar</source>
        <translation>ブラウザーのツールバーからワンクリックでアーカイブ</translation>
    </message>
    <message>
        <source>Open Browser Extension Settings</source>
        <translation>ブラウザーの拡張機能設定を開く</translation>
    </message>
    <message>
        <source>Selected Location:</source>
        <translation>選択した場所：</translation>
    </message>
    <message>
        <source>Default location:</source>
        <translation>デフォルトの場所：</translation>
    </message>
    <message>
        <source>Synced by %1: archives leave this computer and the database may get corrupted.</source>
        <translation>%1 で同期されています：アーカイブがこのコンピューターの外に送られ、データベースが破損する可能性があります。</translation>
    </message>
    <message>
        <source>The extension&apos;s folder could not be opened. Load the folder extension/browser of Pellorin&apos;s sources in your browser&apos;s extensions page.</source>
        <translation>拡張機能のフォルダーを開けませんでした。Pellorin のソースにある extension/browser フォルダーを、ブラウザーの拡張機能ページで読み込んでください。</translation>
    </message>
    <message>
        <source>Open Sync Settings</source>
        <translation>同期設定を開く</translation>
    </message>
    <message>
        <source>The extension&apos;s folder “%1” is open in your file manager. In Chromium or Chrome, open chrome://extensions, turn on Developer mode and choose Load unpacked with this folder; in Firefox, open about:debugging and load its manifest.json.</source>
        <translation>拡張機能のフォルダー「%1」をファイル マネージャーで開きました。Chromium または Chrome では chrome://extensions を開き、デベロッパー モードをオンにして、このフォルダーで「パッケージ化されていない拡張機能を読み込む」を選びます。Firefox では about:debugging を開き、その manifest.json を読み込みます。</translation>
    </message>
</context>
<context>
    <name>OpenLoginBrowserRow</name>
    <message>
        <source>Open Browser</source>
        <translation>ブラウザーを開く</translation>
    </message>
    <message>
        <source>Open a browser to log in and save cookies - useful for sites that require a login or show cookie banners</source>
        <translation>ブラウザーを開いてログインし、Cookie を保存します。ログインが必要なサイトや Cookie バナーを表示するサイトで役立ちます</translation>
    </message>
    <message>
        <source>Log into the site first so its cookies are available when &quot;Use saved cookies&quot; is enabled.</source>
        <translation>先にサイトにログインしておくと、「保存済みの Cookie を使用」が有効なときにその Cookie を使用できます。</translation>
    </message>
</context>
<context>
    <name>OverflowIndicatorView</name>
    <message>
        <source>... (+%1)</source>
        <translation>…（+%1）</translation>
    </message>
    <message>
        <source>Click to edit tags</source>
        <translation>クリックしてタグを編集</translation>
    </message>
</context>
<context>
    <name>PDFExportError</name>
    <message>
        <source>Check that the saved HTML content is valid and not corrupted.</source>
        <translation>保存済みの HTML コンテンツが有効で、破損していないことを確認してください。</translation>
    </message>
    <message>
        <source>Try recapturing the item with HTML format enabled.</source>
        <translation>HTML 形式を有効にして、項目をもう一度キャプチャしてください。</translation>
    </message>
    <message>
        <source>Go to Settings &gt; Storage and verify your library location.</source>
        <translation>「設定 → ストレージ」でライブラリの場所を確認してください。</translation>
    </message>
    <message>
        <source>Wait a moment and try again.</source>
        <translation>しばらく待ってから、もう一度お試しください。</translation>
    </message>
</context>
<context>
    <name>PageStatusIndicator</name>
    <message>
        <source>Viewing live web page - not saved</source>
        <translation>ライブの Web ページを表示中（未保存）</translation>
    </message>
    <message>
        <source>Already archived: %1</source>
        <translation>アーカイブ済み：%1</translation>
    </message>
    <message>
        <source>Saved as a static snapshot - click to fix rendering issues</source>
        <translation>静的スナップショットとして保存済み。クリックすると表示の問題を修正できます</translation>
    </message>
    <message>
        <source>Viewing the saved copy</source>
        <translation>保存済みのコピーを表示中</translation>
    </message>
    <message>
        <source>Couldn&apos;t Save Page into Crawl</source>
        <translation>ページをクロールに保存できませんでした</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>This page was saved as a static snapshot in crawl &quot;%1&quot;.</source>
        <translation>このページはクロール「%1」で静的スナップショットとして保存されました。</translation>
    </message>
    <message>
        <source>This page was saved with the browser engine in crawl &quot;%1&quot;.</source>
        <translation>このページはクロール「%1」でブラウザーエンジンを使って保存されました。</translation>
    </message>
    <message>
        <source>If the page looks broken or elements are missing, reload it with the browser engine for better compatibility.</source>
        <translation>ページの表示が崩れていたり要素が欠けていたりする場合は、ブラウザーエンジンで再読み込みすると互換性が向上します。</translation>
    </message>
    <message>
        <source>Reload as Browser Version</source>
        <translation>ブラウザー版として再読み込み</translation>
    </message>
    <message>
        <source>&amp;Save Page…</source>
        <translation>ページを保存(&amp;S)…</translation>
    </message>
    <message>
        <source>Save into &amp;Crawl &quot;%1&quot;</source>
        <translation>クロール「%1」に保存(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Return to Saved Copy</source>
        <translation>保存済みのコピーに戻る(&amp;R)</translation>
    </message>
    <message>
        <source>The live page could not be loaded</source>
        <translation>ライブページを読み込めませんでした</translation>
    </message>
</context>
<context>
    <name>PellorinApp</name>
    <message>
        <source>© %1 The Pellorin developers. Free software under the GNU AGPL, version 3 or later.</source>
        <translation>© %1 Pellorin の開発者。GNU AGPL バージョン 3 以降のもとで提供されるフリーソフトウェアです。</translation>
    </message>
    <message>
        <source>Saves web pages and whole websites into your own offline library.</source>
        <translation>Web ページや Web サイト全体を自分専用のオフラインライブラリに保存します。</translation>
    </message>
    <message>
        <source>About Pellorin</source>
        <translation>Pellorin について</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>バージョン %1</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>アップデートを確認…</translation>
    </message>
    <message>
        <source>Pellorin is updated by your distribution&apos;s package manager.

To get a newer version, update the system&apos;s packages with its software updater (for example &quot;sudo apt update &amp;&amp; sudo apt upgrade&quot;).</source>
        <translation>Pellorin はディストリビューションのパッケージマネージャーによって更新されます。

新しいバージョンを入手するには、システムのソフトウェア更新ツールでパッケージを更新してください（例：「sudo apt update &amp;&amp; sudo apt upgrade」）。</translation>
    </message>
    <message>
        <source>Library Restore</source>
        <translation>ライブラリの復元</translation>
    </message>
    <message>
        <source>Capture a Local Address?</source>
        <translation>ローカルアドレスをキャプチャしますか？</translation>
    </message>
    <message>
        <source>A link from another program asks Pellorin to capture %1. This address is on this computer or your local network, where a page can reach devices and services that are not on the internet.

Capture this page?</source>
        <translation>別のプログラムからのリンクが、Pellorin に %1 のキャプチャを求めています。このアドレスはこのコンピュータまたはローカルネットワーク上にあり、ページがインターネット上にない機器やサービスにアクセスできる場所です。

このページをキャプチャしますか？</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>キャプチャ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>PellorinCommands</name>
    <message>
        <source>Restart Required</source>
        <translation>再起動が必要です</translation>
    </message>
    <message>
        <source>The app needs to restart to fully apply the language change.</source>
        <translation>言語の変更を完全に適用するには、アプリを再起動する必要があります。</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>今すぐ再起動</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Export Whole &amp;Crawl</source>
        <translation>クロール全体をエクスポート(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Item</source>
        <translation>項目(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>名前を変更(&amp;R)</translation>
    </message>
    <message>
        <source>Edit &amp;Tags</source>
        <translation>タグを編集(&amp;T)</translation>
    </message>
    <message>
        <source>Toggle &amp;Favorite</source>
        <translation>お気に入りを切り替え(&amp;F)</translation>
    </message>
    <message>
        <source>Toggle R&amp;ead Status</source>
        <translation>既読/未読を切り替え(&amp;E)</translation>
    </message>
    <message>
        <source>Remove &amp;Images</source>
        <translation>画像を削除(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Save Markdown Version</source>
        <translation>Markdown 版を保存(&amp;S)</translation>
    </message>
    <message>
        <source>Con&amp;vert to Markdown Only</source>
        <translation>Markdown のみに変換(&amp;V)</translation>
    </message>
    <message>
        <source>E&amp;xport</source>
        <translation>エクスポート(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>削除(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Capture</source>
        <translation>キャプチャ(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Quick Capture</source>
        <translation>クイックキャプチャ(&amp;Q)</translation>
    </message>
    <message>
        <source>C&amp;ompact Quick Capture</source>
        <translation>コンパクトクイックキャプチャ(&amp;O)</translation>
    </message>
    <message>
        <source>Quick &amp;Paste URL</source>
        <translation>URL をクイックペースト(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Crawler</source>
        <translation>クローラー(&amp;C)</translation>
    </message>
    <message>
        <source>C&amp;ollection</source>
        <translation>コレクション(&amp;O)</translation>
    </message>
    <message>
        <source>New &amp;Folder</source>
        <translation>新規フォルダー(&amp;F)</translation>
    </message>
    <message>
        <source>New &amp;Collection</source>
        <translation>新規コレクション(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Expand All</source>
        <translation>すべて展開(&amp;E)</translation>
    </message>
    <message>
        <source>Co&amp;llapse All</source>
        <translation>すべて折りたたむ(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Graph View</source>
        <translation>グラフ表示(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>Change &amp;Language</source>
        <translation>言語を変更(&amp;L)</translation>
    </message>
    <message>
        <source>Send &amp;Feedback…</source>
        <translation>フィードバックを送信(&amp;F)…</translation>
    </message>
</context>
<context>
    <name>PreviewPreparation</name>
    <message>
        <source>The page file is not UTF-8 text: %1</source>
        <translation>ページのファイルは UTF-8 テキストではありません：%1</translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Folder Name</source>
        <translation>フォルダー名</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>エラー：%1</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Pellorin is already running</source>
        <translation>Pellorin はすでに実行中です</translation>
    </message>
    <message>
        <source>Two instances working on the same library can corrupt data and crash. Please quit one of them.</source>
        <translation>2 つのインスタンスが同じライブラリを操作すると、データが破損したりクラッシュしたりする可能性があります。どちらか一方を終了してください。</translation>
    </message>
    <message>
        <source>Quit This Instance</source>
        <translation>このインスタンスを終了</translation>
    </message>
    <message>
        <source>Continue Anyway</source>
        <translation>このまま続行</translation>
    </message>
    <message>
        <source>Export Combined PDF</source>
        <translation>結合 PDF をエクスポート</translation>
    </message>
    <message>
        <source>Export Anyway</source>
        <translation>このままエクスポート</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Export Combined WARC</source>
        <translation>結合 WARC をエクスポート</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>エクスポートに失敗しました</translation>
    </message>
    <message>
        <source>Action Failed</source>
        <translation>操作に失敗しました</translation>
    </message>
    <message>
        <source>Add Page to Crawl</source>
        <translation>ページをクロールに追加</translation>
    </message>
    <message>
        <source>Address of the page to add:</source>
        <translation>追加するページのアドレス：</translation>
    </message>
    <message>
        <source>&amp;Capture Again in Browser</source>
        <translation>ブラウザーで再キャプチャ(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Add Page to Crawl…</source>
        <translation>ページをクロールに追加(&amp;A)…</translation>
    </message>
    <message>
        <source>Library Not Found</source>
        <translation>ライブラリが見つかりません</translation>
    </message>
    <message>
        <source>The library folder “%1” cannot be found.</source>
        <translation>ライブラリフォルダー「%1」が見つかりません。</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>選択…</translation>
    </message>
    <message>
        <source>Use Default</source>
        <translation>デフォルトを使用</translation>
    </message>
    <message>
        <source>Choose Library Location</source>
        <translation>ライブラリの場所を選択</translation>
    </message>
    <message>
        <source>Library Cannot Be Written</source>
        <translation>ライブラリに書き込めません</translation>
    </message>
    <message>
        <source>The library folder “%1” cannot be written to: %2.</source>
        <translation>ライブラリフォルダ「%1」に書き込めません：%2。</translation>
    </message>
    <message>
        <source>If its drive was mounted read-only, make it writable and choose Retry.</source>
        <translation>ドライブが読み取り専用でマウントされている場合は、書き込み可能にしてから「再試行」を選んでください。</translation>
    </message>
    <message>
        <source>The library folder “%1” holds no library: the drive or share it is on may not be mounted.</source>
        <translation>ライブラリフォルダ「%1」にライブラリがありません。フォルダのあるドライブや共有がマウントされていない可能性があります。</translation>
    </message>
    <message>
        <source>Mount it and choose Retry.</source>
        <translation>マウントしてから「再試行」を選んでください。</translation>
    </message>
    <message>
        <source>If it is on a drive or network share, connect it and choose Retry.</source>
        <translation>ドライブやネットワーク共有にある場合は、接続してから「再試行」を選んでください。</translation>
    </message>
    <message>
        <source>Choose… opens another folder as the library; Quit ends Pellorin.</source>
        <translation>「選択…」で別のフォルダをライブラリとして開きます。「終了」で Pellorin を終了します。</translation>
    </message>
    <message>
        <source>Use Default opens the default library for this launch only; you will be asked again next time.</source>
        <translation>「デフォルトを使用」はこの起動に限りデフォルトのライブラリを開きます。次回また確認します。</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>終了</translation>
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
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>QuickCaptureCoreView</name>
    <message>
        <source>Quick Capture</source>
        <translation>クイックキャプチャ</translation>
    </message>
    <message>
        <source>Enter URL...</source>
        <translation>URL を入力…</translation>
    </message>
    <message>
        <source>Paste from clipboard</source>
        <translation>クリップボードから貼り付け</translation>
    </message>
    <message>
        <source>Please enter a valid URL</source>
        <translation>有効な URL を入力してください</translation>
    </message>
    <message>
        <source>Custom title (optional)</source>
        <translation>カスタムタイトル（省略可）</translation>
    </message>
    <message>
        <source>Tags (comma-separated)</source>
        <translation>タグ（カンマ区切り）</translation>
    </message>
    <message>
        <source>Collections</source>
        <translation>コレクション</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>Handle Cookie Consent</source>
        <translation>Cookie の同意画面を処理</translation>
    </message>
    <message>
        <source>Allow Duplicate URLs</source>
        <translation>重複した URL を許可</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>キャプチャ</translation>
    </message>
    <message>
        <source>Collections: %1</source>
        <translation>コレクション：%1</translation>
    </message>
    <message>
        <source>Smart Collections: %1</source>
        <translation>スマートコレクション：%1</translation>
    </message>
    <message>
        <source>Duplicate URL Found</source>
        <translation>重複した URL が見つかりました</translation>
    </message>
    <message>
        <source>This URL was already captured as &apos;%1&apos;. Would you like to capture it again?</source>
        <translation>この URL はすでに「%1」としてキャプチャされています。もう一度キャプチャしますか？</translation>
    </message>
    <message>
        <source>This URL has already been captured. Would you like to capture it again?</source>
        <translation>この URL はすでにキャプチャされています。もう一度キャプチャしますか？</translation>
    </message>
    <message>
        <source>Capture Anyway</source>
        <translation>このままキャプチャ</translation>
    </message>
    <message>
        <source>View Existing</source>
        <translation>既存の項目を表示</translation>
    </message>
</context>
<context>
    <name>QuickCaptureError</name>
    <message>
        <source>The page has no address to capture.</source>
        <translation>このページにはキャプチャするアドレスがありません。</translation>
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
        <translation>Web サイトの URL を入力</translation>
    </message>
    <message>
        <source>Paste from Clipboard</source>
        <translation>クリップボードから貼り付け</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>無効な URL</translation>
    </message>
    <message>
        <source>Use saved cookies</source>
        <translation>保存済みの Cookie を使用</translation>
    </message>
    <message>
        <source>Use cookies saved from the in-app browser - helpful for dismissing cookie banners or accessing login-required pages</source>
        <translation>アプリ内ブラウザーで保存した Cookie を使用します。Cookie バナーを閉じたり、ログインが必要なページにアクセスしたりするのに役立ちます</translation>
    </message>
    <message>
        <source>Save JavaScript</source>
        <translation>JavaScript を保存</translation>
    </message>
    <message>
        <source>Keep the page&apos;s scripts in the archive. Larger file; features that need the original server won&apos;t work offline. The saved page displays without scripts unless enabled per item.</source>
        <translation>ページのスクリプトをアーカイブに保持します。ファイルが大きくなり、元のサーバーを必要とする機能はオフラインでは動作しません。項目ごとに有効にしない限り、保存したページはスクリプトなしで表示されます。</translation>
    </message>
    <message>
        <source>Open all Reddit comments</source>
        <translation>Reddit のコメントをすべて開く</translation>
    </message>
    <message>
        <source>Load all collapsed comment threads before saving</source>
        <translation>保存する前に折りたたまれたコメントスレッドをすべて読み込みます</translation>
    </message>
    <message>
        <source>Expands all collapsed comments and loads every &quot;more replies&quot; thread before saving, so the full discussion is archived. Capturing takes longer.</source>
        <translation>保存する前に折りたたまれたコメントをすべて展開し、「more replies」のスレッドをすべて読み込むため、議論全体がアーカイブされます。キャプチャに時間がかかります。</translation>
    </message>
    <message>
        <source>Remove images</source>
        <translation>画像を削除</translation>
    </message>
    <message>
        <source>Don&apos;t inline images into the saved page. Smaller file size. Use the slider to keep small images and only remove images above a size limit.</source>
        <translation>保存するページに画像を埋め込みません。ファイルサイズが小さくなります。スライダーを使うと、小さな画像は残してサイズの上限を超える画像だけを削除できます。</translation>
    </message>
    <message>
        <source>Save as Markdown only</source>
        <translation>Markdown のみで保存</translation>
    </message>
    <message>
        <source>Convert the page to Markdown and store only the Markdown version, without the saved HTML page. Combinable with &quot;Remove images&quot;.</source>
        <translation>ページを Markdown に変換し、Markdown 版のみを保存します。HTML ページは保存しません。「画像を削除」と併用できます。</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>保存先</translation>
    </message>
    <message>
        <source>Custom Title</source>
        <translation>カスタムタイトル</translation>
    </message>
    <message>
        <source>Leave empty to use page title</source>
        <translation>空欄の場合はページのタイトルを使用</translation>
    </message>
    <message>
        <source>Separate with commas</source>
        <translation>カンマで区切る</translation>
    </message>
    <message>
        <source>URL length: %1/%2 characters</source>
        <translation>URL の長さ：%1/%2 文字</translation>
    </message>
    <message>
        <source>Paste URL from clipboard (%1)</source>
        <translation>クリップボードから URL を貼り付け（%1）</translation>
    </message>
</context>
<context>
    <name>QuickCaptureView</name>
    <message>
        <source>Quick Capture</source>
        <translation>クイックキャプチャ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>キャプチャ</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Duplicate URL</source>
        <translation>重複した URL</translation>
    </message>
    <message>
        <source>This URL has already been saved. Do you want to save it again as a duplicate?</source>
        <translation>この URL はすでに保存されています。重複としてもう一度保存しますか？</translation>
    </message>
    <message>
        <source>This URL has already been saved as &quot;%1&quot;. Do you want to save it again as a duplicate?</source>
        <translation>この URL はすでに「%1」として保存されています。重複としてもう一度保存しますか？</translation>
    </message>
    <message>
        <source>Save Duplicate</source>
        <translation>重複して保存</translation>
    </message>
    <message>
        <source>Don&apos;t ask me again</source>
        <translation>今後確認しない</translation>
    </message>
    <message>
        <source>Capture Failed</source>
        <translation>キャプチャに失敗しました</translation>
    </message>
</context>
<context>
    <name>QuickURLBadge</name>
    <message>
        <source>Quick URL</source>
        <translation>クイック URL</translation>
    </message>
</context>
<context>
    <name>ReaderDecompressionError</name>
    <message>
        <source>Timed out while expanding compressed archive HTML</source>
        <translation>圧縮されたアーカイブ HTML の展開中にタイムアウトしました</translation>
    </message>
    <message>
        <source>Invalid response while expanding compressed archive HTML</source>
        <translation>圧縮されたアーカイブ HTML の展開中に無効な応答を受け取りました</translation>
    </message>
    <message>
        <source>This compressed page can only be expanded by its own scripts, which are not allowed on this device</source>
        <translation>この圧縮ページは自身のスクリプトでしか展開できませんが、このデバイスではスクリプトが許可されていません</translation>
    </message>
</context>
<context>
    <name>ReaderExtractionError</name>
    <message>
        <source>This page doesn&apos;t contain an article that can be shown in Reader mode. Complex or app-like pages often can&apos;t be simplified.</source>
        <translation>このページにはリーダー表示で表示できる記事が含まれていません。複雑なページやアプリのようなページは簡略化できないことがよくあります。</translation>
    </message>
    <message>
        <source>Building the reader view took too long. Open the saved page instead.</source>
        <translation>リーダー表示の作成に時間がかかりすぎました。代わりに保存済みのページを開いてください。</translation>
    </message>
    <message>
        <source>Reader script missing from bundle: %1.js</source>
        <translation>リーダー表示のスクリプトがアプリにありません：%1.js</translation>
    </message>
    <message>
        <source>Reader extraction navigation failed: %1</source>
        <translation>リーダー表示の抽出でページの読み込みに失敗しました：%1</translation>
    </message>
    <message>
        <source>Reader extraction result could not be decoded: %1</source>
        <translation>リーダー表示の抽出結果をデコードできませんでした：%1</translation>
    </message>
    <message>
        <source>Reader extraction script failed: %1</source>
        <translation>リーダー表示の抽出スクリプトが失敗しました：%1</translation>
    </message>
    <message>
        <source>The reader extraction was cancelled</source>
        <translation>リーダー表示の抽出はキャンセルされました</translation>
    </message>
</context>
<context>
    <name>ReaderTypographyControls</name>
    <message>
        <source>Font</source>
        <translation>フォント</translation>
    </message>
    <message>
        <source>System</source>
        <translation>システム</translation>
    </message>
    <message>
        <source>Serif</source>
        <translation>明朝体</translation>
    </message>
    <message>
        <source>Rounded</source>
        <translation>丸ゴシック</translation>
    </message>
    <message>
        <source>Text Size</source>
        <translation>文字サイズ</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>幅</translation>
    </message>
    <message>
        <source>Narrow</source>
        <translation>狭い</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>Wide</source>
        <translation>広い</translation>
    </message>
    <message>
        <source>Line Spacing</source>
        <translation>行間</translation>
    </message>
    <message>
        <source>Compact</source>
        <translation>狭め</translation>
    </message>
    <message>
        <source>Relaxed</source>
        <translation>広め</translation>
    </message>
</context>
<context>
    <name>ReaderTypographyToolbarButton</name>
    <message>
        <source>Reader typography</source>
        <translation>リーダー表示の書式</translation>
    </message>
</context>
<context>
    <name>ReaderUnavailableView</name>
    <message>
        <source>Reader Mode Unavailable</source>
        <translation>リーダー表示を利用できません</translation>
    </message>
    <message>
        <source>Show Saved Page</source>
        <translation>保存済みのページを表示</translation>
    </message>
</context>
<context>
    <name>RelativeDateText</name>
    <message>
        <source>now</source>
        <translation>たった今</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes ago</source>
        <translation>
            <numerusform>%n 分前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n minutes</source>
        <translation>
            <numerusform>%n 分後</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours ago</source>
        <translation>
            <numerusform>%n 時間前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n hours</source>
        <translation>
            <numerusform>%n 時間後</numerusform>
        </translation>
    </message>
    <message>
        <source>yesterday</source>
        <translation>昨日</translation>
    </message>
    <message>
        <source>tomorrow</source>
        <translation>明日</translation>
    </message>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>%n 日前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n days</source>
        <translation>
            <numerusform>%n 日後</numerusform>
        </translation>
    </message>
    <message>
        <source>last week</source>
        <translation>先週</translation>
    </message>
    <message>
        <source>next week</source>
        <translation>来週</translation>
    </message>
    <message numerus="yes">
        <source>%n weeks ago</source>
        <translation>
            <numerusform>%n 週間前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n weeks</source>
        <translation>
            <numerusform>%n 週間後</numerusform>
        </translation>
    </message>
    <message>
        <source>last month</source>
        <translation>先月</translation>
    </message>
    <message>
        <source>next month</source>
        <translation>来月</translation>
    </message>
    <message numerus="yes">
        <source>%n months ago</source>
        <translation>
            <numerusform>%n か月前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n months</source>
        <translation>
            <numerusform>%n か月後</numerusform>
        </translation>
    </message>
    <message>
        <source>last year</source>
        <translation>昨年</translation>
    </message>
    <message>
        <source>next year</source>
        <translation>来年</translation>
    </message>
    <message numerus="yes">
        <source>%n years ago</source>
        <translation>
            <numerusform>%n 年前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n years</source>
        <translation>
            <numerusform>%n 年後</numerusform>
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
        <translation>すべての画像を削除します</translation>
    </message>
    <message>
        <source>Only images larger than %1 are removed</source>
        <translation>%1 を超える画像のみを削除します</translation>
    </message>
</context>
<context>
    <name>SavedPageStyles</name>
    <message>
        <source>Video not archived</source>
        <translation>動画はアーカイブされていません</translation>
    </message>
</context>
<context>
    <name>SavedWebView</name>
    <message>
        <source>Failed to Load</source>
        <translation>読み込みに失敗しました</translation>
    </message>
    <message>
        <source>Could not find saved content directory - check library initialization</source>
        <translation>保存済みコンテンツのディレクトリが見つかりません。ライブラリの初期化を確認してください</translation>
    </message>
    <message>
        <source>Saved HTML content not found - please try recapturing this item</source>
        <translation>保存済みの HTML コンテンツが見つかりません。この項目をもう一度キャプチャしてください</translation>
    </message>
</context>
<context>
    <name>SearchIndexStatus</name>
    <message>
        <source>Rebuilding the search index: page text is not searched in full yet.</source>
        <translation>検索インデックスを再構築しています。ページ本文はまだ完全には検索されません。</translation>
    </message>
    <message numerus="yes">
        <source>Rebuilding the search index (%1 of %Ln items): page text of the rest is not searched yet.</source>
        <translation>
            <numerusform>検索インデックスを再構築しています（%Ln 個中 %1 個の項目）。残りの項目のページ本文はまだ検索されません。</numerusform>
        </translation>
    </message>
    <message>
        <source>Checking the search index: page text may not be searched in full yet.</source>
        <translation>検索インデックスを確認しています：ページのテキストはまだすべて検索されていない可能性があります。</translation>
    </message>
</context>
<context>
    <name>SearchOptionsPanel</name>
    <message>
        <source>Search entire library</source>
        <translation>ライブラリ全体を検索</translation>
    </message>
    <message>
        <source>Search the entire library instead of only the current view</source>
        <translation>現在の表示だけでなくライブラリ全体を検索します</translation>
    </message>
    <message>
        <source>Search page content</source>
        <translation>ページの内容を検索</translation>
    </message>
    <message>
        <source>Also search the archived page content, not just titles, domains, and tags</source>
        <translation>タイトル、ドメイン、タグだけでなく、アーカイブしたページの内容も検索します</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>外観</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>キャプチャ</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>ストレージ</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>同期</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>詳細</translation>
    </message>
</context>
<context>
    <name>SidebarCollectionCreationView</name>
    <message>
        <source>New Folder</source>
        <translation>新規フォルダー</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>作成</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>No library location set. Please configure in Settings.</source>
        <translation>ライブラリの場所が設定されていません。設定で指定してください。</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>場所</translation>
    </message>
    <message>
        <source>Folders will be created in:</source>
        <translation>フォルダーの作成先：</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>エラー：%1</translation>
    </message>
    <message>
        <source>Failed to create folder: %1</source>
        <translation>フォルダーを作成できませんでした：%1</translation>
    </message>
</context>
<context>
    <name>SidebarFilter</name>
    <message>
        <source>Inbox</source>
        <translation>受信トレイ</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>最近</translation>
    </message>
    <message>
        <source>All Items</source>
        <translation>すべての項目</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>お気に入り</translation>
    </message>
    <message>
        <source>Unread</source>
        <translation>未読</translation>
    </message>
</context>
<context>
    <name>SidebarSelection</name>
    <message>
        <source>Collection: %1</source>
        <translation>コレクション：%1</translation>
    </message>
</context>
<context>
    <name>SingleFileError</name>
    <message>
        <source>Failed to load page: %1</source>
        <translation>ページを読み込めませんでした：%1</translation>
    </message>
    <message>
        <source>JavaScript execution failed: %1</source>
        <translation>JavaScript の実行に失敗しました：%1</translation>
    </message>
    <message>
        <source>Archive processing stalled (no progress for %1s)</source>
        <translation>アーカイブ処理が停止しました（%1 秒間進行なし）</translation>
    </message>
    <message>
        <source>Unsupported result type from JavaScript: %1</source>
        <translation>JavaScript から未対応の結果の型が返されました：%1</translation>
    </message>
    <message>
        <source>File system error: %1</source>
        <translation>ファイルシステムエラー：%1</translation>
    </message>
    <message>
        <source>Invalid URL provided</source>
        <translation>指定された URL は無効です</translation>
    </message>
    <message>
        <source>loader.html not found in the installation</source>
        <translation>インストール先に loader.html が見つかりません</translation>
    </message>
    <message>
        <source>JavaScript resources not found in the installation</source>
        <translation>インストール先に JavaScript リソースが見つかりません</translation>
    </message>
    <message>
        <source>Operation timed out</source>
        <translation>操作がタイムアウトしました</translation>
    </message>
    <message>
        <source>No content returned from archive processing</source>
        <translation>アーカイブ処理からコンテンツが返されませんでした</translation>
    </message>
    <message>
        <source>Archive engine libraries not properly loaded</source>
        <translation>アーカイブエンジンのライブラリが正しく読み込まれていません</translation>
    </message>
    <message>
        <source>Consent wall detected - accept cookies in the browser, then retry.</source>
        <translation>Cookie 同意画面が検出されました。ブラウザーで Cookie を承認してから再試行してください。</translation>
    </message>
    <message>
        <source>Server answered %1</source>
        <translation>サーバーの応答：%1</translation>
    </message>
    <message>
        <source>The browser did not start within %1 s (%2)</source>
        <translation>ブラウザーが %1 秒以内に起動しませんでした（%2）</translation>
    </message>
    <message>
        <source>The browser could not be started: %1</source>
        <translation>ブラウザーを起動できませんでした：%1</translation>
    </message>
</context>
<context>
    <name>SingleFileRunError</name>
    <message>
        <source>The capture was cancelled.</source>
        <translation>キャプチャはキャンセルされました。</translation>
    </message>
</context>
<context>
    <name>SmartCollectionCreationView</name>
    <message>
        <source>Create</source>
        <translation>作成</translation>
    </message>
    <message>
        <source>Collection Name</source>
        <translation>コレクション名</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>アイコン</translation>
    </message>
    <message>
        <source>New Sub-Collection</source>
        <translation>新規サブコレクション</translation>
    </message>
    <message>
        <source>New Collection</source>
        <translation>新規コレクション</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>エラー：%1</translation>
    </message>
</context>
<context>
    <name>SmartCollectionRow</name>
    <message numerus="yes">
        <source>%n explicit items</source>
        <translation>
            <numerusform>手動で追加した項目 %n 個</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SnapshotCompressionError</name>
    <message>
        <source>JavaScript execution failed: %1</source>
        <translation>JavaScript の実行に失敗しました：%1</translation>
    </message>
    <message>
        <source>File system error: %1</source>
        <translation>ファイルシステムエラー：%1</translation>
    </message>
    <message>
        <source>No content returned from archive processing</source>
        <translation>アーカイブ処理からコンテンツが返されませんでした</translation>
    </message>
    <message>
        <source>Capture cancelled</source>
        <translation>キャプチャはキャンセルされました</translation>
    </message>
    <message>
        <source>Compression timed out after %1 s</source>
        <translation>圧縮が %1 秒後にタイムアウトしました</translation>
    </message>
</context>
<context>
    <name>StorageSettingsModel</name>
    <message>
        <source>Calculating...</source>
        <translation>計算しています…</translation>
    </message>
    <message>
        <source>Could not copy %1: %2</source>
        <translation>%1 をコピーできませんでした：%2</translation>
    </message>
    <message>
        <source>Library replaced from backup. The previous content is in the internal trash.</source>
        <translation>ライブラリをバックアップで置き換えました。以前の内容は内部のゴミ箱にあります。</translation>
    </message>
    <message>
        <source>Creating database...</source>
        <translation>データベースを作成しています…</translation>
    </message>
    <message>
        <source>Failed to create database: %1</source>
        <translation>データベースを作成できませんでした：%1</translation>
    </message>
    <message>
        <source>Could not create the folder %1</source>
        <translation>フォルダー %1 を作成できませんでした</translation>
    </message>
    <message>
        <source>The library&apos;s database could not be opened.</source>
        <translation>ライブラリのデータベースを開けませんでした。</translation>
    </message>
    <message>
        <source>Database created successfully. Ready to use.</source>
        <translation>データベースを作成しました。使用できます。</translation>
    </message>
    <message>
        <source>Error: No library location set</source>
        <translation>エラー：ライブラリの場所が設定されていません</translation>
    </message>
    <message>
        <source>Database missing. Please confirm creation.</source>
        <translation>データベースがありません。作成を確認してください。</translation>
    </message>
    <message>
        <source>Partial library found. Completing initialization...</source>
        <translation>不完全なライブラリが見つかりました。初期化を完了しています…</translation>
    </message>
    <message>
        <source>Library structure completed. Ready to use.</source>
        <translation>ライブラリの構成を完了しました。使用できます。</translation>
    </message>
    <message>
        <source>Creating new library...</source>
        <translation>新しいライブラリを作成しています…</translation>
    </message>
    <message>
        <source>New library created successfully.</source>
        <translation>新しいライブラリを作成しました。</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>エラー：%1</translation>
    </message>
    <message numerus="yes">
        <source>The backup contains %n items. Merge keeps everything and imports what is missing or newer. Replace re-initializes the library from the backup.</source>
        <translation>
            <numerusform>このバックアップには %n 個の項目が含まれています。「結合」ではすべてを残したまま、足りない項目や新しい項目をインポートします。「置き換え」ではバックアップからライブラリを初期化し直します。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Imported %n items.</source>
        <translation>
            <numerusform>%n 個の項目をインポートしました。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n local items were newer and kept.</source>
        <translation>
            <numerusform>%n 個のローカルの項目はより新しいため、そのまま残しました。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed.</source>
        <translation>
            <numerusform>%n 個は失敗しました。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Importing %1 of %n items…</source>
        <translation>
            <numerusform>項目をインポートしています（%1/%n）…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Indexed %n items.</source>
        <translation>
            <numerusform>%n 個の項目をインデックスに登録しました。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Found existing library with %n items. Loading...</source>
        <translation>
            <numerusform>%n 個の項目がある既存のライブラリが見つかりました。読み込んでいます…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Library loaded successfully with %n existing items.</source>
        <translation>
            <numerusform>ライブラリを読み込みました（既存の項目 %n 個）。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n items were already the same.</source>
        <translation>
            <numerusform>%n 個の項目はすでに同じでした。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StorageSettingsView</name>
    <message>
        <source>Library Size</source>
        <translation>ライブラリのサイズ</translation>
    </message>
    <message>
        <source>Storage Usage</source>
        <translation>ストレージ使用量</translation>
    </message>
    <message>
        <source>Rebuild Index</source>
        <translation>インデックスを再構築</translation>
    </message>
    <message>
        <source>Items indexed</source>
        <translation>インデックス済みの項目</translation>
    </message>
    <message>
        <source>Rebuilding search index...</source>
        <translation>検索インデックスを再構築しています…</translation>
    </message>
    <message>
        <source>Search Index</source>
        <translation>検索インデックス</translation>
    </message>
    <message>
        <source>Import Backup…</source>
        <translation>バックアップをインポート…</translation>
    </message>
    <message>
        <source>Merges a backup into the library or replaces it.</source>
        <translation>バックアップをライブラリに結合するか、ライブラリを置き換えます。</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>バックアップ</translation>
    </message>
    <message>
        <source>The backup is a plain .zip of your archive - the saved pages inside stay readable in any file manager. Importing offers to merge (nothing is lost, newer versions win) or to replace the library.</source>
        <translation>バックアップはアーカイブをそのまま .zip にしたもので、中の保存済みページはどのファイルマネージャーでも読めます。インポート時には、結合（何も失われず、新しいバージョンが優先）またはライブラリの置き換えを選べます。</translation>
    </message>
    <message>
        <source>Library Location</source>
        <translation>ライブラリの場所</translation>
    </message>
    <message>
        <source>Initialize/Restore Library</source>
        <translation>ライブラリを初期化/復元</translation>
    </message>
    <message>
        <source>Initialize or restore library from backup</source>
        <translation>ライブラリを初期化するか、バックアップから復元します</translation>
    </message>
    <message>
        <source>Initializing...</source>
        <translation>初期化しています…</translation>
    </message>
    <message>
        <source>Detects existing backups automatically</source>
        <translation>既存のバックアップを自動で検出</translation>
    </message>
    <message>
        <source>Preserves existing items if found</source>
        <translation>既存の項目があれば保持</translation>
    </message>
    <message>
        <source>Creates new library if folder is empty</source>
        <translation>フォルダーが空なら新しいライブラリを作成</translation>
    </message>
    <message>
        <source>Library Management</source>
        <translation>ライブラリの管理</translation>
    </message>
    <message>
        <source>Open in File Manager</source>
        <translation>ファイルマネージャーで開く</translation>
    </message>
    <message>
        <source>Change Location</source>
        <translation>場所を変更</translation>
    </message>
    <message>
        <source>No library location set</source>
        <translation>ライブラリの場所が設定されていません</translation>
    </message>
    <message>
        <source>Choose where to store your archived websites:</source>
        <translation>アーカイブした Web サイトの保存場所を選択：</translation>
    </message>
    <message>
        <source>Use Default Location</source>
        <translation>デフォルトの場所を使用</translation>
    </message>
    <message>
        <source>Default: %1 (local)</source>
        <translation>デフォルト：%1（ローカル）</translation>
    </message>
    <message>
        <source>Choose Custom Location</source>
        <translation>場所を指定</translation>
    </message>
    <message>
        <source>Index not yet built</source>
        <translation>インデックスはまだ作成されていません</translation>
    </message>
    <message>
        <source>Database Missing</source>
        <translation>データベースがありません</translation>
    </message>
    <message>
        <source>The selected library location doesn&apos;t have a database. Would you like to create a new database? This will allow you to store archives and collections.</source>
        <translation>選択したライブラリの場所にはデータベースがありません。新しいデータベースを作成しますか？作成すると、アーカイブやコレクションを保存できるようになります。</translation>
    </message>
    <message>
        <source>Create New Database</source>
        <translation>新しいデータベースを作成</translation>
    </message>
    <message>
        <source>Import Backup</source>
        <translation>バックアップをインポート</translation>
    </message>
    <message>
        <source>Merge into Library</source>
        <translation>ライブラリに結合</translation>
    </message>
    <message>
        <source>Replace Library…</source>
        <translation>ライブラリを置き換え…</translation>
    </message>
    <message>
        <source>Replace Library?</source>
        <translation>ライブラリを置き換えますか？</translation>
    </message>
    <message>
        <source>Your current library is moved to the internal trash (recoverable) and replaced by the backup. If sync is active, the restored state is distributed to your other devices.</source>
        <translation>現在のライブラリは内部のゴミ箱に移動され（復元可能）、バックアップで置き換えられます。同期が有効な場合、復元した状態は他のデバイスにも反映されます。</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>置き換え</translation>
    </message>
    <message>
        <source>Choose Library Location</source>
        <translation>ライブラリの場所を選択</translation>
    </message>
    <message>
        <source>ZIP archives (*.zip)</source>
        <translation>ZIP アーカイブ (*.zip)</translation>
    </message>
</context>
<context>
    <name>SyncFolder</name>
    <message>
        <source>The sync folder is not available. Check that it exists and is mounted. (%1)</source>
        <translation>同期フォルダーを利用できません。フォルダーが存在し、マウントされていることを確認してください。（%1）</translation>
    </message>
    <message>
        <source>Choose a sync folder to sync this library.</source>
        <translation>このライブラリを同期するには、同期フォルダーを選択してください。</translation>
    </message>
    <message>
        <source>The sync folder must not be inside the library or hold it. Choose another folder. (%1)</source>
        <translation>同期フォルダーはライブラリの中に置くことも、ライブラリを含むこともできません。別のフォルダーを選択してください。（%1）</translation>
    </message>
</context>
<context>
    <name>SyncFolderChoice</name>
    <message>
        <source>The folder “%1” does not exist.</source>
        <translation>フォルダー「%1」は存在しません。</translation>
    </message>
    <message>
        <source>The folder “%1” cannot be written to.</source>
        <translation>フォルダー「%1」に書き込めません。</translation>
    </message>
    <message>
        <source>The sync folder cannot lie inside the library. Choose a folder outside it.</source>
        <translation>同期フォルダーをライブラリ内に置くことはできません。ライブラリ外のフォルダーを選択してください。</translation>
    </message>
    <message>
        <source>The sync folder cannot hold the library. Choose a folder outside it.</source>
        <translation>同期フォルダーにライブラリを含めることはできません。ライブラリ外のフォルダーを選択してください。</translation>
    </message>
    <message>
        <source>“%1” in that folder is not a folder of its own.</source>
        <translation>そのフォルダー内の「%1」はフォルダーではありません。</translation>
    </message>
</context>
<context>
    <name>SyncManager</name>
    <message>
        <source>Uploading %1 of %2…</source>
        <translation>アップロードしています（%1/%2）…</translation>
    </message>
    <message>
        <source>Receiving %1 of %2…</source>
        <translation>受信しています（%1/%2）…</translation>
    </message>
    <message>
        <source>Sync is paused - the device identity is not available yet (device locked?). It resumes automatically.</source>
        <translation>同期は一時停止中です。デバイスの ID がまだ利用できません（デバイスがロック中？）。自動的に再開します。</translation>
    </message>
    <message>
        <source>Sync cannot apply changes to this library.</source>
        <translation>同期の変更をこのライブラリに適用できません。</translation>
    </message>
    <message>
        <source>Not enough space on %1 to bring in the changes of other devices. Sync goes on by itself once space is freed there.</source>
        <translation>%1 の空き容量が足りないため、他のデバイスの変更を取り込めません。空き容量ができると同期は自動的に再開します。</translation>
    </message>
</context>
<context>
    <name>SyncSettingsView</name>
    <message>
        <source>Choose Sync Folder</source>
        <translation>同期フォルダーを選択</translation>
    </message>
    <message>
        <source>Sync is off</source>
        <translation>同期はオフです</translation>
    </message>
    <message>
        <source>Preparing the sync folder…</source>
        <translation>同期フォルダーを準備しています…</translation>
    </message>
    <message>
        <source>Receiving library…</source>
        <translation>ライブラリを受信しています…</translation>
    </message>
    <message>
        <source>Syncing…</source>
        <translation>同期しています…</translation>
    </message>
    <message>
        <source>Active via %1</source>
        <translation>有効（%1 経由）</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>有効</translation>
    </message>
    <message>
        <source>The backup in the sync folder has no manifest yet - restoring will use whatever the backup area contains.</source>
        <translation>同期フォルダー内のバックアップのマニフェストがまだ見つかりません。復元にはバックアップ領域にある内容がそのまま使用されます。</translation>
    </message>
    <message>
        <source>Restore from Backup in the Sync Folder?</source>
        <translation>同期フォルダー内のバックアップから復元しますか？</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>復元</translation>
    </message>
    <message>
        <source>Restore is not available right now.</source>
        <translation>現在は復元できません。</translation>
    </message>
    <message>
        <source>Delete Backup in the Sync Folder?</source>
        <translation>同期フォルダー内のバックアップを削除しますか？</translation>
    </message>
    <message>
        <source>Removes the full library copy from the sync folder. Your devices keep their local libraries; sync keeps working in transfer mode.</source>
        <translation>同期フォルダーからライブラリの完全なコピーを削除します。各デバイスのローカルのライブラリはそのまま残り、同期は「転送」モードで引き続き動作します。</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>The backup in the sync folder was deleted.</source>
        <translation>同期フォルダー内のバックアップを削除しました。</translation>
    </message>
    <message>
        <source>Erase Sync Data?</source>
        <translation>同期データを消去しますか？</translation>
    </message>
    <message>
        <source>Removes ALL sync data from the sync folder - the sync journal, the device registry and any backup in the sync folder. Other devices pause syncing until you reconnect them there. The library on this device is kept and becomes the new baseline.</source>
        <translation>同期フォルダーから同期ジャーナル、デバイスの登録情報、同期フォルダー内のバックアップなど、すべての同期データを削除します。他のデバイスは、そのデバイスで再接続するまで同期を一時停止します。このデバイスのライブラリは残り、新しい基準になります。</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>消去</translation>
    </message>
    <message>
        <source>Remove Device?</source>
        <translation>デバイスを削除しますか？</translation>
    </message>
    <message>
        <source>Removes “%1” from the sync registry. Only do this for a device that no longer exists - a device that is still syncing re-registers automatically.</source>
        <translation>同期の登録情報から「%1」を削除します。この操作は、もう存在しないデバイスに対してのみ行ってください。同期を続けているデバイスは自動的に再登録されます。</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Sync through a shared folder</source>
        <translation>共有フォルダーで同期</translation>
    </message>
    <message>
        <source>Keeps your library in sync across computers through a folder that your own sync tool keeps in step.</source>
        <translation>お使いの同期ツールで同期されているフォルダーを介して、複数のコンピューター間でライブラリを同期します。</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>選択…</translation>
    </message>
    <message>
        <source>Sync Folder</source>
        <translation>同期フォルダー</translation>
    </message>
    <message>
        <source>No folder chosen</source>
        <translation>フォルダーが選択されていません</translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translation>同期</translation>
    </message>
    <message>
        <source>Reconnect</source>
        <translation>再接続</translation>
    </message>
    <message>
        <source>Sync data was erased in the sync folder</source>
        <translation>同期フォルダーの同期データが消去されました</translation>
    </message>
    <message>
        <source>Another device erased the sync data. Syncing is paused on this device.</source>
        <translation>別のデバイスが同期データを消去しました。このデバイスでの同期は一時停止しています。</translation>
    </message>
    <message>
        <source>Reconnecting merges this device&apos;s library with the new sync data. To start this device empty instead, reset or clean up its library first.</source>
        <translation>再接続すると、このデバイスのライブラリが新しい同期データと結合されます。このデバイスを空の状態から始める場合は、先にライブラリをリセットまたは整理してください。</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>転送</translation>
    </message>
    <message>
        <source>Full Backup</source>
        <translation>フルバックアップ</translation>
    </message>
    <message>
        <source>Mode: %1</source>
        <translation>モード：%1</translation>
    </message>
    <message>
        <source>Sync Mode</source>
        <translation>同期モード</translation>
    </message>
    <message>
        <source>Backup up to date</source>
        <translation>バックアップは最新です</translation>
    </message>
    <message>
        <source>Backup is maintained by another device</source>
        <translation>バックアップは別のデバイスが管理しています</translation>
    </message>
    <message>
        <source>Use This Device for Backups</source>
        <translation>このデバイスでバックアップ</translation>
    </message>
    <message>
        <source>The other device pauses; this device re-uploads the full backup</source>
        <translation>もう一方のデバイスは一時停止し、このデバイスがフルバックアップを再アップロードします</translation>
    </message>
    <message>
        <source>Restore from Backup in the Sync Folder…</source>
        <translation>同期フォルダー内のバックアップから復元…</translation>
    </message>
    <message>
        <source>Missing items are restored; newer local versions are kept</source>
        <translation>足りない項目を復元し、より新しいローカルのバージョンは保持します</translation>
    </message>
    <message>
        <source>Delete Backup in the Sync Folder…</source>
        <translation>同期フォルダー内のバックアップを削除…</translation>
    </message>
    <message>
        <source>Removes the full library copy from the sync folder</source>
        <translation>同期フォルダーからライブラリの完全なコピーを削除します</translation>
    </message>
    <message>
        <source>The sync folder additionally keeps a complete copy of your library, so a new device can restore everything on its own. Uses storage in the sync folder permanently. Exactly one device maintains the backup.</source>
        <translation>同期フォルダーにライブラリの完全なコピーも保存するため、新しいデバイスは単独ですべてを復元できます。同期フォルダーのストレージを常に使用します。バックアップを管理するデバイスは 1 台だけです。</translation>
    </message>
    <message>
        <source>The sync folder holds only temporary transfer data that clears itself once every device has synced. An existing backup in the sync folder stays until you delete it.</source>
        <translation>同期フォルダーには一時的な転送データのみが保存され、すべてのデバイスが同期すると自動的に消去されます。既存の同期フォルダー内のバックアップは、削除するまで残ります。</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>モード</translation>
    </message>
    <message>
        <source>Last sync %1</source>
        <translation>最終同期：%1</translation>
    </message>
    <message>
        <source>Sync Now</source>
        <translation>今すぐ同期</translation>
    </message>
    <message>
        <source>The sync folder is being prepared on this device — the first sync starts automatically.</source>
        <translation>このデバイスで同期フォルダーを準備しています。最初の同期は自動的に始まります。</translation>
    </message>
    <message>
        <source>“%1” hasn&apos;t synced in a while</source>
        <translation>「%1」はしばらく同期していません</translation>
    </message>
    <message>
        <source>Changes can&apos;t reach it until the app runs there — and journal cleanup stays paused.</source>
        <translation>そのデバイスでアプリを起動するまで変更は届かず、ジャーナルの整理も一時停止したままになります。</translation>
    </message>
    <message>
        <source>Sync keeps failing</source>
        <translation>同期の失敗が続いています</translation>
    </message>
    <message>
        <source>If the error persists, erasing the sync data usually resolves it. Other devices then ask once to reconnect.</source>
        <translation>エラーが解消しない場合は、同期データを消去すると通常は解決します。その後、他のデバイスで再接続を 1 回求められます。</translation>
    </message>
    <message>
        <source>Pending Changes</source>
        <translation>保留中の変更</translation>
    </message>
    <message>
        <source>Upload Existing Items</source>
        <translation>既存の項目をアップロード</translation>
    </message>
    <message>
        <source>Re-offers the whole library - normally automatic when a new device joins</source>
        <translation>ライブラリ全体をもう一度提供します。通常は新しいデバイスが加わったときに自動で行われます</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Exporting the library to a backup file is not available in this version.</source>
        <translation>このバージョンでは、ライブラリをバックアップファイルにエクスポートする機能は利用できません。</translation>
    </message>
    <message>
        <source>Local Backup</source>
        <translation>ローカルバックアップ</translation>
    </message>
    <message>
        <source>Could not be applied yet</source>
        <translation>まだ適用できません</translation>
    </message>
    <message>
        <source>Retried automatically - other changes are never blocked</source>
        <translation>自動的に再試行されます。他の変更が妨げられることはありません</translation>
    </message>
    <message>
        <source>…and %1 more - most are payloads still in transit and resolve on the next sync.</source>
        <translation>…ほか %1 件。ほとんどは転送中のデータで、次回の同期で解決します。</translation>
    </message>
    <message>
        <source>Sync Problems</source>
        <translation>同期の問題</translation>
    </message>
    <message>
        <source>Not available (device locked?)</source>
        <translation>利用不可（デバイスがロック中？）</translation>
    </message>
    <message>
        <source>This Device</source>
        <translation>このデバイス</translation>
    </message>
    <message>
        <source>Last seen %1</source>
        <translation>最終確認：%1</translation>
    </message>
    <message>
        <source>This device is holding back sync cleanup - every change since its last sync stays in the sync folder until it syncs again or is removed.</source>
        <translation>このデバイスが同期の整理を妨げています。前回の同期以降のすべての変更は、このデバイスが再び同期するか削除されるまで同期フォルダーに残ります。</translation>
    </message>
    <message>
        <source>Not synced recently - journal cleanup is paused until this device syncs or is removed.</source>
        <translation>最近同期されていません。このデバイスが同期するか削除されるまで、ジャーナルの整理は一時停止します。</translation>
    </message>
    <message>
        <source>Remove this device from the sync registry</source>
        <translation>このデバイスを同期の登録情報から削除</translation>
    </message>
    <message>
        <source>Remove only devices that no longer exist - a device that is still syncing re-registers automatically.</source>
        <translation>もう存在しないデバイスのみを削除してください。同期を続けているデバイスは自動的に再登録されます。</translation>
    </message>
    <message>
        <source>Each device syncs under its own identity. The device list appears once sync is active.</source>
        <translation>各デバイスはそれぞれ固有の ID で同期します。同期が有効になるとデバイスの一覧が表示されます。</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>デバイス</translation>
    </message>
    <message>
        <source>Erase Sync Data…</source>
        <translation>同期データを消去…</translation>
    </message>
    <message>
        <source>Deletes the sync journal, device registry and backup in the sync folder</source>
        <translation>同期ジャーナル、デバイスの登録情報、同期フォルダー内のバックアップを削除します</translation>
    </message>
    <message>
        <source>Erasing sync data…</source>
        <translation>同期データを消去しています…</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>メンテナンス</translation>
    </message>
    <message>
        <source>The clean restart: removes everything the app stored in the sync folder for syncing. Your devices keep their local libraries; this device continues syncing and re-offers its library as the new baseline.</source>
        <translation>クリーンな再スタート：アプリが同期のために同期フォルダーに保存したものをすべて削除します。各デバイスのローカルのライブラリはそのまま残り、このデバイスは同期を続け、自身のライブラリを新しい基準としてもう一度提供します。</translation>
    </message>
    <message numerus="yes">
        <source>The backup in the sync folder offers %n items. Missing items are restored; newer local versions are kept.</source>
        <translation>
            <numerusform>同期フォルダー内のバックアップには %n 個の項目があります。足りない項目は復元され、より新しいローカルのバージョンは保持されます。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n devices haven&apos;t synced in a while</source>
        <translation>
            <numerusform>%n 台のデバイスがしばらく同期していません</numerusform>
        </translation>
    </message>
    <message>
        <source>Erase &amp;&amp; Restart…</source>
        <translation>消去してやり直す…</translation>
    </message>
    <message numerus="yes">
        <source>Restored %n items; %1 already current, %2 failed.</source>
        <translation>
            <numerusform>%n 個の項目を復元しました。%1 個はすでに最新、%2 個は失敗しました。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Restored %n items; %1 already current.</source>
        <translation>
            <numerusform>%n 個の項目を復元しました。%1 個はすでに最新です。</numerusform>
        </translation>
    </message>
    <message>
        <source>Offering this library to the sync folder…</source>
        <translation>このライブラリを同期フォルダーに提供しています…</translation>
    </message>
    <message numerus="yes">
        <source>Checking that no other device has a journal here: %n s left…</source>
        <translation>
            <numerusform>ここに他のデバイスのジャーナルがないことを確認しています: 残り %n 秒…</numerusform>
        </translation>
    </message>
    <message>
        <source>Keep a Full Backup in the Sync Folder?</source>
        <translation>同期フォルダーにフルバックアップを保持しますか？</translation>
    </message>
    <message>
        <source>Full Backup writes a complete copy of this library - every item with its saved pages - into the sync folder “%1” and keeps it there, using that much storage permanently. This device becomes the one that maintains the copy.</source>
        <translation>フルバックアップは、このライブラリの完全なコピー（すべての項目と保存したページ）を同期フォルダー「%1」に書き込み、そこに保持します。その分の容量を常に使います。このデバイスがコピーを管理するデバイスになります。</translation>
    </message>
    <message>
        <source>Start Full Backup</source>
        <translation>フルバックアップを開始</translation>
    </message>
    <message>
        <source>Waiting for space on %1</source>
        <translation>%1 の空き容量を待っています</translation>
    </message>
</context>
<context>
    <name>TagChipDelegate</name>
    <message>
        <source>(%1)</source>
        <translation>（%1）</translation>
    </message>
</context>
<context>
    <name>TagCloudView</name>
    <message>
        <source>No tags yet</source>
        <translation>タグはまだありません</translation>
    </message>
</context>
<context>
    <name>TagEditorView</name>
    <message>
        <source>Edit Tags</source>
        <translation>タグを編集</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Add Tag</source>
        <translation>タグを追加</translation>
    </message>
    <message>
        <source>Type a tag and press Enter</source>
        <translation>タグを入力して Enter キーを押します</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Tip: Press Enter to quickly add a tag</source>
        <translation>ヒント：Enter キーを押すとすばやくタグを追加できます</translation>
    </message>
    <message>
        <source>Current Tags</source>
        <translation>現在のタグ</translation>
    </message>
    <message>
        <source>No tags yet. Add your first tag above!</source>
        <translation>タグはまだありません。上で最初のタグを追加しましょう！</translation>
    </message>
    <message>
        <source>Suggested Tags</source>
        <translation>おすすめのタグ</translation>
    </message>
    <message numerus="yes">
        <source>%n tags</source>
        <translation>
            <numerusform>%n 個のタグ</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TagSuggestionField</name>
    <message>
        <source>Search or add tags...</source>
        <translation>タグを検索または追加…</translation>
    </message>
</context>
<context>
    <name>UndoRedoCommands</name>
    <message>
        <source>&amp;Undo %1</source>
        <translation>取り消す(&amp;U) %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>やり直す(&amp;R) %1</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>取り消す(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>やり直す(&amp;R)</translation>
    </message>
</context>
<context>
    <name>UndoableAction</name>
    <message>
        <source>Delete &quot;%1&quot;</source>
        <translation>「%1」を削除</translation>
    </message>
    <message numerus="yes">
        <source>Delete %Ln items</source>
        <translation>
            <numerusform>%Ln 個の項目を削除</numerusform>
        </translation>
    </message>
    <message>
        <source>Move</source>
        <translation>移動</translation>
    </message>
    <message>
        <source>Move from %1 to %2</source>
        <translation>「%1」から「%2」に移動</translation>
    </message>
    <message numerus="yes">
        <source>Move %Ln items to %1</source>
        <translation>
            <numerusform>%Ln 個の項目を「%1」に移動</numerusform>
        </translation>
    </message>
    <message>
        <source>Add to %1</source>
        <translation>「%1」に追加</translation>
    </message>
    <message>
        <source>Rename item</source>
        <translation>項目名を変更</translation>
    </message>
    <message>
        <source>Edit item</source>
        <translation>項目を編集</translation>
    </message>
    <message>
        <source>Convert &quot;%1&quot; to Markdown</source>
        <translation>「%1」を Markdown に変換</translation>
    </message>
</context>
<context>
    <name>ViewerMode</name>
    <message>
        <source>Saved</source>
        <translation>保存済み</translation>
    </message>
    <message>
        <source>Saved Reader</source>
        <translation>保存済みリーダー</translation>
    </message>
    <message>
        <source>Reader</source>
        <translation>リーダー</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>ライブ</translation>
    </message>
</context>
<context>
    <name>ViewerModeSwitcher</name>
    <message>
        <source>Viewer</source>
        <translation>ビューアー</translation>
    </message>
    <message>
        <source>Hide Reader</source>
        <translation>リーダーを隠す</translation>
    </message>
    <message>
        <source>Show Reader</source>
        <translation>リーダーを表示</translation>
    </message>
</context>
<context>
    <name>WebViewShownPage</name>
    <message>
        <source>The page&apos;s content could not be read</source>
        <translation>ページの内容を読み取れませんでした</translation>
    </message>
    <message>
        <source>The page is no longer shown</source>
        <translation>このページはもう表示されていません</translation>
    </message>
    <message>
        <source>The page could not be drawn</source>
        <translation>ページを描画できませんでした</translation>
    </message>
</context>
</TS>
