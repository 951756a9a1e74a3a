<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AdvancedSettingsView</name>
    <message>
        <source>Restart Required</source>
        <translation>需要重新启动</translation>
    </message>
    <message>
        <source>The app needs to restart to fully apply the language change.</source>
        <translation>需要重新启动应用才能完全应用语言更改。</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>立即重新启动</translation>
    </message>
    <message>
        <source>Send Logs to Developer</source>
        <translation>将日志发送给开发者</translation>
    </message>
    <message>
        <source>No log files yet - enable Debug Logging first.</source>
        <translation>尚无日志文件。请先启用调试日志。</translation>
    </message>
    <message>
        <source>Show Browser Extension</source>
        <translation>显示浏览器扩展</translation>
    </message>
    <message>
        <source>Browser Extension</source>
        <translation>浏览器扩展</translation>
    </message>
    <message>
        <source>Shows the extension&apos;s folder, to load it in your browser&apos;s extension settings</source>
        <translation>显示扩展所在的文件夹，以便在浏览器的扩展设置中加载它</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Debug Logging</source>
        <translation>调试日志</translation>
    </message>
    <message>
        <source>Enable detailed logging for troubleshooting</source>
        <translation>启用详细日志以便排查问题</translation>
    </message>
    <message>
        <source>Open Logs Folder</source>
        <translation>打开日志文件夹</translation>
    </message>
    <message>
        <source>Packs all logs into a ZIP and attaches it to an email</source>
        <translation>将所有日志打包为 ZIP 并附加到电子邮件中</translation>
    </message>
    <message>
        <source>Development</source>
        <translation>开发</translation>
    </message>
    <message>
        <source>Feedback / Report Issue</source>
        <translation>反馈 / 报告问题</translation>
    </message>
    <message>
        <source>Opens an email with app and system info prefilled</source>
        <translation>打开一封已预先填写应用和系统信息的电子邮件</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>反馈</translation>
    </message>
    <message>
        <source>Set up the extension in your browser&apos;s extension settings</source>
        <translation>请在浏览器的扩展设置中设置此扩展</translation>
    </message>
    <message>
        <source>Extension is set up for your browser</source>
        <translation>已为您的浏览器设置好扩展</translation>
    </message>
    <message>
        <source>Extension is not set up - load it in your browser&apos;s extension settings</source>
        <translation>尚未设置扩展。请在浏览器的扩展设置中加载它</translation>
    </message>
</context>
<context>
    <name>AppLanguage</name>
    <message>
        <source>System Default</source>
        <translation>系统默认</translation>
    </message>
</context>
<context>
    <name>AppLifecycleManager</name>
    <message>
        <source>The replacement of your library from a backup was interrupted. It has been undone: your library is as it was before.</source>
        <translation>从备份替换资料库的操作被中断。已撤销该操作：资料库与之前相同。</translation>
    </message>
    <message>
        <source>The replacement of your library from a backup was interrupted. It has now been completed; your previous library is in the library&apos;s trash.</source>
        <translation>从备份替换资料库的操作被中断。现已完成；之前的资料库位于资料库的废纸篓中。</translation>
    </message>
    <message>
        <source>The restore of a backup into your library was interrupted. It has now been completed.</source>
        <translation>将备份恢复到资料库的操作被中断。现已完成。</translation>
    </message>
    <message>
        <source>A restore of your library was interrupted and cannot be brought to an end (%2). Nothing more was changed; nothing will be cleaned up while its record %1 remains.</source>
        <translation>资料库的恢复操作被中断，且无法完成（%2）。未做其他更改；只要其记录 %1 仍存在，就不会进行任何清理。</translation>
    </message>
    <message numerus="yes">
        <source>The restore of a backup into your library was interrupted after %1 of %n items. Every item of your library is still there; restore the backup again to bring in the rest.</source>
        <translation>
            <numerusform>将备份恢复到资料库的过程在 %n 个条目中的 %1 个之后中断。资料库中的每个条目都还在；再次恢复该备份即可导入其余条目。</numerusform>
        </translation>
    </message>
    <message>
        <source>The restore of a backup into your library was interrupted before any item was brought in. Every item of your library is still there; restore the backup again to bring its items in.</source>
        <translation>将备份恢复到资料库的过程在导入任何条目之前中断。资料库中的每个条目都还在；再次恢复该备份即可导入其中的条目。</translation>
    </message>
</context>
<context>
    <name>AppearanceSettingsView</name>
    <message>
        <source>Preview:</source>
        <translation>预览：</translation>
    </message>
    <message>
        <source>Choose how toolbar buttons are displayed:</source>
        <translation>选择工具栏按钮的显示方式：</translation>
    </message>
    <message>
        <source>Icon Only</source>
        <translation>仅图标</translation>
    </message>
    <message>
        <source>Text Only</source>
        <translation>仅文字</translation>
    </message>
    <message>
        <source>Icon and Text</source>
        <translation>图标和文字</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>收藏</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>已读</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>Toolbar Display</source>
        <translation>工具栏显示</translation>
    </message>
    <message>
        <source>Choose which buttons appear in the toolbar:</source>
        <translation>选择在工具栏中显示哪些按钮：</translation>
    </message>
    <message>
        <source>Delete Button</source>
        <translation>删除按钮</translation>
    </message>
    <message>
        <source>Show/hide the delete button in the toolbar</source>
        <translation>在工具栏中显示或隐藏删除按钮</translation>
    </message>
    <message>
        <source>Crawler Button</source>
        <translation>爬虫按钮</translation>
    </message>
    <message>
        <source>Show/hide the Crawler button in the main window toolbar</source>
        <translation>在主窗口工具栏中显示或隐藏爬虫按钮</translation>
    </message>
    <message>
        <source>Favorite Button</source>
        <translation>收藏按钮</translation>
    </message>
    <message>
        <source>Show/hide the favorite button in the toolbar</source>
        <translation>在工具栏中显示或隐藏收藏按钮</translation>
    </message>
    <message>
        <source>Mark Read Button</source>
        <translation>标为已读按钮</translation>
    </message>
    <message>
        <source>Show/hide the mark as read/unread button in the toolbar</source>
        <translation>在工具栏中显示或隐藏“标为已读/未读”按钮</translation>
    </message>
    <message>
        <source>Options Menu</source>
        <translation>选项菜单</translation>
    </message>
    <message>
        <source>Show/hide the options menu button in the toolbar. Its export commands are also available under File → Export.</source>
        <translation>在工具栏中显示或隐藏选项菜单按钮。其中的导出命令也可以在“文件 → 导出”中找到。</translation>
    </message>
    <message>
        <source>Toolbar Button Visibility</source>
        <translation>工具栏按钮可见性</translation>
    </message>
    <message>
        <source>Choose which icons appear in the list view:</source>
        <translation>选择在列表视图中显示哪些图标：</translation>
    </message>
    <message>
        <source>Show Favorite Icons</source>
        <translation>显示收藏图标</translation>
    </message>
    <message>
        <source>Show/hide favorite heart icons in the item list</source>
        <translation>在条目列表中显示或隐藏收藏的心形图标</translation>
    </message>
    <message>
        <source>Show Read/Unread Indicators</source>
        <translation>显示已读/未读标记</translation>
    </message>
    <message>
        <source>Show/hide read status indicators in the item list</source>
        <translation>在条目列表中显示或隐藏阅读状态标记</translation>
    </message>
    <message>
        <source>Show Favicons in List</source>
        <translation>在列表中显示网站图标</translation>
    </message>
    <message>
        <source>Show/hide website favicons in the item list</source>
        <translation>在条目列表中显示或隐藏网站图标</translation>
    </message>
    <message>
        <source>Show Tags in List</source>
        <translation>在列表中显示标签</translation>
    </message>
    <message>
        <source>Show/hide tags in the item list</source>
        <translation>在条目列表中显示或隐藏标签</translation>
    </message>
    <message>
        <source>Show File Sizes in List</source>
        <translation>在列表中显示文件大小</translation>
    </message>
    <message>
        <source>Show/hide file sizes in the item list view</source>
        <translation>在条目列表视图中显示或隐藏文件大小</translation>
    </message>
    <message>
        <source>Show File Sizes in Header</source>
        <translation>在标题栏中显示文件大小</translation>
    </message>
    <message>
        <source>Show/hide file sizes in the item detail header</source>
        <translation>在条目详情的标题栏中显示或隐藏文件大小</translation>
    </message>
    <message>
        <source>Example Item Title</source>
        <translation>示例条目标题</translation>
    </message>
    <message>
        <source>List View Display</source>
        <translation>列表视图显示</translation>
    </message>
    <message>
        <source>Choose which sections appear in the sidebar:</source>
        <translation>选择在边栏中显示哪些部分：</translation>
    </message>
    <message>
        <source>Library Section</source>
        <translation>“资料库”部分</translation>
    </message>
    <message>
        <source>Show/hide the Library section (Inbox, Recent, All Items, etc.)</source>
        <translation>显示或隐藏“资料库”部分（收件箱、最近、全部条目等）</translation>
    </message>
    <message>
        <source>Collections Section</source>
        <translation>“合集”部分</translation>
    </message>
    <message>
        <source>Show/hide the Collections section</source>
        <translation>显示或隐藏“合集”部分</translation>
    </message>
    <message>
        <source>Tags Section</source>
        <translation>“标签”部分</translation>
    </message>
    <message>
        <source>Show/hide the Tags section</source>
        <translation>显示或隐藏“标签”部分</translation>
    </message>
    <message>
        <source>At least one section should be visible</source>
        <translation>至少应显示一个部分</translation>
    </message>
    <message>
        <source>Sidebar Visibility</source>
        <translation>边栏可见性</translation>
    </message>
    <message>
        <source>Archive Section</source>
        <translation>“归档”部分</translation>
    </message>
    <message>
        <source>Show/hide the Archive folders section</source>
        <translation>显示或隐藏“归档”文件夹部分</translation>
    </message>
</context>
<context>
    <name>ArchivFolderError</name>
    <message>
        <source>The new name is the same as the current name</source>
        <translation>新名称与当前名称相同</translation>
    </message>
    <message>
        <source>A folder with this name already exists</source>
        <translation>已存在同名文件夹</translation>
    </message>
    <message>
        <source>Invalid folder name provided</source>
        <translation>文件夹名称无效</translation>
    </message>
    <message>
        <source>The Inbox folder cannot be renamed or moved</source>
        <translation>无法重命名或移动“收件箱”文件夹</translation>
    </message>
    <message>
        <source>The Inbox folder cannot be deleted</source>
        <translation>无法删除“收件箱”文件夹</translation>
    </message>
    <message>
        <source>A folder cannot be moved into itself or one of its subfolders</source>
        <translation>不能将文件夹移动到其自身或其子文件夹中</translation>
    </message>
    <message>
        <source>The folder is already in this location</source>
        <translation>文件夹已在此位置</translation>
    </message>
    <message>
        <source>No library is currently loaded</source>
        <translation>当前未加载资料库</translation>
    </message>
    <message>
        <source>Not a folder of the library&apos;s Archiv: %1</source>
        <translation>不是资料库 Archiv 中的文件夹：%1</translation>
    </message>
    <message>
        <source>The items in %1 could not be deleted; the folder was kept</source>
        <translation>无法删除 %1 中的条目，已保留该文件夹</translation>
    </message>
</context>
<context>
    <name>ArchivFolderRenameSheet</name>
    <message>
        <source>Rename Folder</source>
        <translation>重命名文件夹</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Renaming folder...</source>
        <translation>正在重命名文件夹…</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>错误：%1</translation>
    </message>
</context>
<context>
    <name>ArticleReaderView</name>
    <message>
        <source>Preparing Reader View…</source>
        <translation>正在准备阅读视图…</translation>
    </message>
    <message>
        <source>The saved content for this page could not be found.</source>
        <translation>找不到此页面的已保存内容。</translation>
    </message>
    <message>
        <source>There is no saved content to build the reader view from.</source>
        <translation>没有可用于生成阅读视图的已保存内容。</translation>
    </message>
    <message>
        <source>This page is an overview rather than an article, so Reader mode can&apos;t simplify it.</source>
        <translation>此页面是概览页而非文章，无法在阅读视图中简化显示。</translation>
    </message>
</context>
<context>
    <name>BackForwardControls</name>
    <message>
        <source>Back</source>
        <translation>后退</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>前进</translation>
    </message>
</context>
<context>
    <name>BackupError</name>
    <message>
        <source>too many entries: %1</source>
        <translation>条目过多：%1</translation>
    </message>
    <message>
        <source>not enough free space for %1</source>
        <translation>空间不足，无法容纳 %1</translation>
    </message>
    <message>
        <source>entry larger than it declares: %1</source>
        <translation>条目大小超出其声明的大小：%1</translation>
    </message>
    <message>
        <source>unsafe entry path: %1</source>
        <translation>不安全的条目路径：%1</translation>
    </message>
    <message>
        <source>no Archiv folder inside</source>
        <translation>其中没有 Archiv 文件夹</translation>
    </message>
    <message>
        <source>This file is not a valid library backup: %1</source>
        <translation>此文件不是有效的资料库备份：%1</translation>
    </message>
    <message>
        <source>The library is not available.</source>
        <translation>资料库不可用。</translation>
    </message>
    <message>
        <source>unpacks to far more than the archive&apos;s size at %1</source>
        <translation>解压后远大于归档本身的大小：%1</translation>
    </message>
</context>
<context>
    <name>BackupExportControls</name>
    <message>
        <source>Export Library…</source>
        <translation>导出资料库…</translation>
    </message>
    <message>
        <source>Exports all archived pages and collections as a .zip file.</source>
        <translation>将所有已存档的页面和合集导出为 .zip 文件。</translation>
    </message>
    <message>
        <source>Export Library</source>
        <translation>导出资料库</translation>
    </message>
    <message>
        <source>ZIP archives (*.zip)</source>
        <translation>ZIP 压缩包 (*.zip)</translation>
    </message>
    <message>
        <source>Backup saved to %1.</source>
        <translation>备份已保存到 %1。</translation>
    </message>
    <message numerus="yes">
        <source>Archiving %1 of %n files…</source>
        <translation>
            <numerusform>正在打包第 %1 个文件，共 %n 个…</numerusform>
        </translation>
    </message>
    <message>
        <source>Could not save the backup to %1: %2. The earlier backup there is unchanged; the new one is kept at %3.</source>
        <translation>无法将备份保存到 %1：%2。那里的旧备份未被更改；新备份保留在 %3。</translation>
    </message>
    <message>
        <source>Could not save the backup to %1: %2. The new backup is kept at %3.</source>
        <translation>无法将备份保存到 %1：%2。新备份保留在 %3。</translation>
    </message>
</context>
<context>
    <name>CaptureCoordinator</name>
    <message>
        <source>The library is not open.</source>
        <translation>资料库未打开。</translation>
    </message>
</context>
<context>
    <name>CaptureError</name>
    <message>
        <source>Capture timed out</source>
        <translation>捕获超时</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>无效的网址</translation>
    </message>
    <message>
        <source>Queue is full - please wait until a capture finishes.</source>
        <translation>队列已满，请等待当前捕获完成。</translation>
    </message>
    <message>
        <source>The page to replace no longer exists in the library.</source>
        <translation>要替换的页面已不在资料库中。</translation>
    </message>
    <message>
        <source>URL already archived: %1</source>
        <translation>网址已存档：%1</translation>
    </message>
    <message>
        <source>Network error: %1</source>
        <translation>网络错误：%1</translation>
    </message>
    <message>
        <source>File system error: %1</source>
        <translation>文件系统错误：%1</translation>
    </message>
    <message>
        <source>Indexing error: %1</source>
        <translation>索引错误：%1</translation>
    </message>
</context>
<context>
    <name>CaptureErrorView</name>
    <message>
        <source>Capture Failed</source>
        <translation>捕获失败</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重试</translation>
    </message>
</context>
<context>
    <name>CaptureNotices</name>
    <message>
        <source>This page is already in your library.</source>
        <translation>此页面已在您的资料库中。</translation>
    </message>
    <message>
        <source>“%1” is already in your library.</source>
        <translation>“%1”已在您的资料库中。</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Already in Your Library</source>
        <translation>已在您的资料库中</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>以及另外 %n 个</numerusform>
        </translation>
    </message>
    <message>
        <source>The capture queue was full, so these pages were not saved:</source>
        <translation>捕获队列已满，以下页面未保存：</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Capture Queue Full</source>
        <translation>捕获队列已满</translation>
    </message>
</context>
<context>
    <name>CaptureOutput</name>
    <message>
        <source>The Markdown conversion is not available</source>
        <translation>Markdown 转换不可用</translation>
    </message>
    <message>
        <source>The library store is closed</source>
        <translation>资料库的数据存储已关闭</translation>
    </message>
</context>
<context>
    <name>CaptureProgressView</name>
    <message>
        <source>Capturing...</source>
        <translation>正在捕获…</translation>
    </message>
</context>
<context>
    <name>CaptureQueueRow</name>
    <message>
        <source>Completed</source>
        <translation>已完成</translation>
    </message>
    <message>
        <source>Waiting…</source>
        <translation>等待中…</translation>
    </message>
    <message>
        <source>Already archived</source>
        <translation>已存档</translation>
    </message>
    <message>
        <source>Consent wall detected - &quot;Fix&quot; uses saved cookies, &quot;Open Browser&quot; lets you accept them.</source>
        <translation>检测到 Cookie 同意页面。“修复”将使用已保存的 Cookie，“打开浏览器”可让您接受 Cookie。</translation>
    </message>
    <message>
        <source>Save Duplicate</source>
        <translation>保存副本</translation>
    </message>
    <message>
        <source>Fix</source>
        <translation>修复</translation>
    </message>
    <message>
        <source>Retry using saved cookies</source>
        <translation>使用已保存的 Cookie 重试</translation>
    </message>
    <message>
        <source>Open Browser</source>
        <translation>打开浏览器</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Cancel capture</source>
        <translation>取消捕获</translation>
    </message>
    <message>
        <source>Remove from queue</source>
        <translation>从队列中移除</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
</context>
<context>
    <name>CaptureRun</name>
    <message>
        <source>The library store was closed during the capture</source>
        <translation>资料库的数据存储在捕获过程中被关闭</translation>
    </message>
    <message>
        <source>No capture engine is available</source>
        <translation>没有可用的捕获引擎</translation>
    </message>
</context>
<context>
    <name>CaptureRunError</name>
    <message>
        <source>Capture cancelled</source>
        <translation>捕获已取消</translation>
    </message>
</context>
<context>
    <name>CaptureSettingsView</name>
    <message>
        <source>Image Storage</source>
        <translation>图片存储</translation>
    </message>
    <message>
        <source>Separate Files</source>
        <translation>单独文件</translation>
    </message>
    <message>
        <source>One HTML File</source>
        <translation>单个 HTML 文件</translation>
    </message>
    <message>
        <source>Saves snapshot.html as a self-extracting archive, about half the size</source>
        <translation>将 snapshot.html 保存为自解压存档，大小约减半</translation>
    </message>
    <message>
        <source>The saved page is stored as a self-extracting archive (gzip). It opens normally in the app and in browsers, but the file is not readable as plain HTML in a text editor. Turn this off or use File → Export as HTML for a plain file.</source>
        <translation>保存的页面以自解压存档（gzip）的形式存储。它可以在本应用和浏览器中正常打开，但无法在文本编辑器中作为纯 HTML 阅读。如需纯文件，请关闭此选项，或使用“文件 → 导出为 HTML”。</translation>
    </message>
    <message>
        <source>Archive Format</source>
        <translation>存档格式</translation>
    </message>
    <message>
        <source>Save duplicates without asking</source>
        <translation>保存重复项时不询问</translation>
    </message>
    <message>
        <source>Skip the warning when a page is already in your library</source>
        <translation>页面已在资料库中时不显示警告</translation>
    </message>
    <message>
        <source>When you save a page that is already in your library, it is saved again as a duplicate right away instead of showing a warning.</source>
        <translation>保存已在资料库中的页面时，会立即再次保存为副本，而不显示警告。</translation>
    </message>
    <message>
        <source>Collapse empty ad slots</source>
        <translation>折叠空白广告位</translation>
    </message>
    <message>
        <source>Blank ad boxes are hidden in the saved page</source>
        <translation>在保存的页面中隐藏空白广告框</translation>
    </message>
    <message>
        <source>Hides advertising containers that stay empty in the saved page (they otherwise appear as blank boxes).</source>
        <translation>在保存的页面中隐藏保持空白的广告容器（否则它们会显示为空白框）。</translation>
    </message>
    <message>
        <source>Skip hidden page elements</source>
        <translation>跳过隐藏的页面元素</translation>
    </message>
    <message>
        <source>Smaller archives: hidden variants and their images are left out</source>
        <translation>存档更小：不保存隐藏的变体及其图片</translation>
    </message>
    <message>
        <source>Leaves out elements the page hides (display:none) together with their images, as the SingleFile browser extension does by default. Pages archived with scripts keep everything, because their scripts may reveal hidden content offline.</source>
        <translation>不保存页面隐藏的元素（display:none）及其图片，与 SingleFile 浏览器扩展的默认行为相同。连同脚本一起存档的页面会保留全部内容，因为其脚本可能会在离线时显示隐藏的内容。</translation>
    </message>
    <message>
        <source>URL from Clipboard (Ctrl+Shift+V)</source>
        <translation>剪贴板中的网址（Ctrl+Shift+V）</translation>
    </message>
    <message>
        <source>Show Quick Capture with URL pre-filled</source>
        <translation>打开快速捕获并预填网址</translation>
    </message>
    <message>
        <source>Save immediately to Inbox</source>
        <translation>立即保存到收件箱</translation>
    </message>
    <message>
        <source>Choose what happens when you press Ctrl+Shift+V with a URL in the clipboard.</source>
        <translation>选择在剪贴板中有网址时按 Ctrl+Shift+V 的操作。</translation>
    </message>
    <message>
        <source>Capture Behavior</source>
        <translation>捕获行为</translation>
    </message>
    <message>
        <source>Always use saved cookies</source>
        <translation>始终使用已保存的 Cookie</translation>
    </message>
    <message>
        <source>When capturing directly into inbox via Ctrl+Shift+V. Note: some sites like Reddit may produce archives up to 3× larger with cookies enabled.</source>
        <translation>适用于通过 Ctrl+Shift+V 直接捕获到收件箱。注意：对于 Reddit 等网站，启用 Cookie 后存档可能会增大至 3 倍。</translation>
    </message>
    <message>
        <source>JavaScript &amp; compatibility improvements for animations</source>
        <translation>JavaScript 和动画兼容性改进</translation>
    </message>
    <message>
        <source>Keeps scripts and reveals scroll-animated content</source>
        <translation>保留脚本并显示滚动动画内容</translation>
    </message>
    <message>
        <source>For Quick URL captures into the inbox: keeps the page&apos;s scripts in the archive and reveals scroll-animated content while capturing, so animation-heavy pages are saved completely. Archives get larger; features that need the original server won&apos;t work offline. Saved pages still display without scripts unless enabled per item.</source>
        <translation>适用于捕获到收件箱的快速网址：在存档中保留页面的脚本，并在捕获时显示滚动动画内容，使动画较多的页面能被完整保存。存档会变大；需要原始服务器的功能在离线时无法使用。除非为单个条目启用脚本，否则保存的页面仍会在不运行脚本的情况下显示。</translation>
    </message>
    <message>
        <source>Open all Reddit comments</source>
        <translation>展开所有 Reddit 评论</translation>
    </message>
    <message>
        <source>Load all collapsed comment threads before saving</source>
        <translation>保存前加载所有折叠的评论串</translation>
    </message>
    <message>
        <source>For Reddit links saved directly to the Inbox: expands all collapsed comments and loads every &quot;more replies&quot; thread before saving, so the full discussion is archived. Also sets the default for the checkbox in the Quick Capture window. Capturing takes longer.</source>
        <translation>适用于直接保存到收件箱的 Reddit 链接：保存前展开所有折叠的评论并加载每个“more replies”评论串，从而存档完整的讨论。同时设置快速捕获窗口中此复选框的默认值。捕获耗时会更长。</translation>
    </message>
    <message>
        <source>Remove images</source>
        <translation>移除图片</translation>
    </message>
    <message>
        <source>Removes all images from pages captured directly into the Inbox. Use the size limit to keep small images such as icons.</source>
        <translation>从直接捕获到收件箱的页面中移除所有图片。可使用大小限制保留图标等小图片。</translation>
    </message>
    <message>
        <source>Save as Markdown only</source>
        <translation>仅保存为 Markdown</translation>
    </message>
    <message>
        <source>Stores only a Markdown version of the article text and its images; the saved HTML page is not kept. Saved pages can be converted later from their context menu. Combinable with &quot;Remove images&quot;.</source>
        <translation>仅存储文章正文及其图片的 Markdown 版本，不保留已保存的 HTML 页面。已保存的页面也可以稍后通过其上下文菜单转换。可与“移除图片”同时使用。</translation>
    </message>
    <message>
        <source>Quick URL Captures</source>
        <translation>快速网址捕获</translation>
    </message>
    <message>
        <source>Applies to pages captured straight to the Inbox via Ctrl+Shift+V. The Quick Capture window offers the same options per page.</source>
        <translation>适用于通过 Ctrl+Shift+V 直接捕获到收件箱的页面。快速捕获窗口中可为每个页面设置相同的选项。</translation>
    </message>
    <message>
        <source>Open Browser</source>
        <translation>打开浏览器</translation>
    </message>
    <message>
        <source>Sign in to websites and store their cookies</source>
        <translation>登录网站并存储其 Cookie</translation>
    </message>
    <message>
        <source>Cookie Manager</source>
        <translation>Cookie 管理器</translation>
    </message>
    <message>
        <source>Review and delete saved cookies</source>
        <translation>查看和删除已保存的 Cookie</translation>
    </message>
    <message>
        <source>Website Login</source>
        <translation>网站登录</translation>
    </message>
    <message>
        <source>Log into websites so their cookies are available for captures with &quot;Use saved cookies&quot; enabled.</source>
        <translation>登录网站，以便在启用“使用已保存的 Cookie”时，捕获可以使用这些网站的 Cookie。</translation>
    </message>
    <message>
        <source>Allow crawling external domains</source>
        <translation>允许爬取外部域名</translation>
    </message>
    <message>
        <source>Unlocks a per-crawl option to follow external links</source>
        <translation>解锁每次爬取均可设置的“跟随外部链接”选项</translation>
    </message>
    <message>
        <source>By default the crawler stays on the start page&apos;s domain. Unlock this to make an &quot;allow external domains&quot; option available per crawl. Use with care - following external links can make crawls very large.</source>
        <translation>默认情况下，爬虫只在起始页面的域名内爬取。解锁后，每次爬取都可以使用“允许外部域名”选项。请谨慎使用：跟随外部链接可能会使爬取规模变得非常大。</translation>
    </message>
    <message>
        <source>Hide crawl folders in sidebar</source>
        <translation>在边栏中隐藏爬取文件夹</translation>
    </message>
    <message>
        <source>The crawl still appears as a single row in the item list</source>
        <translation>爬取仍会在条目列表中显示为一行</translation>
    </message>
    <message>
        <source>Each crawl stores its pages in its own subfolder. Hide these folders to keep the sidebar tidy - the crawl still appears as a single row in the item list.</source>
        <translation>每次爬取都会将其页面存储在单独的子文件夹中。隐藏这些文件夹可使边栏保持整洁，爬取仍会在条目列表中显示为一行。</translation>
    </message>
    <message>
        <source>Respect robots.txt</source>
        <translation>遵守 robots.txt</translation>
    </message>
    <message>
        <source>Skips pages that a site&apos;s robots.txt asks crawlers not to fetch.</source>
        <translation>跳过网站的 robots.txt 要求爬虫不要抓取的页面。</translation>
    </message>
    <message>
        <source>Applies to the static download engine. The browser engine always captures one page at a time.</source>
        <translation>适用于静态下载引擎。浏览器引擎始终一次捕获一个页面。</translation>
    </message>
    <message>
        <source>Prefills for new crawls; both can be changed in the Crawler window.</source>
        <translation>新爬取的预设值；两者均可在爬虫窗口中更改。</translation>
    </message>
    <message>
        <source>Delay between requests</source>
        <translation>请求间隔</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>毫秒</translation>
    </message>
    <message>
        <source>Parallel downloads</source>
        <translation>并行下载数</translation>
    </message>
    <message>
        <source>Default link depth</source>
        <translation>默认链接深度</translation>
    </message>
    <message>
        <source>Default page limit</source>
        <translation>默认页面上限</translation>
    </message>
    <message>
        <source>Crawler</source>
        <translation>爬虫</translation>
    </message>
    <message>
        <source>Delay and parallel downloads apply to the static download engine - the browser engine always captures one page at a time. Link depth and page limit are prefills for new crawls and can be changed in the Crawler window.</source>
        <translation>请求间隔和并行下载数适用于静态下载引擎，浏览器引擎始终一次捕获一个页面。链接深度和页面上限是新爬取的预设值，可在爬虫窗口中更改。</translation>
    </message>
    <message>
        <source>Images are kept as separate files in their original format</source>
        <translation>图片以原始格式保存为单独的文件</translation>
    </message>
    <message>
        <source>Images are embedded as Base64 in a single HTML file</source>
        <translation>图片以 Base64 形式嵌入单个 HTML 文件</translation>
    </message>
    <message>
        <source>Images are saved in a separate folder in their original format (JPEG, PNG, WebP, …). Smaller HTML file, original image quality.</source>
        <translation>图片以原始格式（JPEG、PNG、WebP 等）保存在单独的文件夹中。HTML 文件更小，图片保持原始质量。</translation>
    </message>
    <message>
        <source>Images are embedded as Base64 directly in the HTML. Single self-contained file, but larger and no original image files.</source>
        <translation>图片以 Base64 形式直接嵌入 HTML。单个独立文件，但体积更大，且没有原始图片文件。</translation>
    </message>
    <message>
        <source>URLs will be saved immediately to the Inbox collection</source>
        <translation>网址将立即保存到收件箱</translation>
    </message>
    <message>
        <source>Compress Saved Pages</source>
        <translation>压缩已保存的页面</translation>
    </message>
</context>
<context>
    <name>CaptureStatus</name>
    <message>
        <source>Starting...</source>
        <translation>正在开始…</translation>
    </message>
    <message>
        <source>Checking for duplicates</source>
        <translation>正在检查重复项</translation>
    </message>
    <message>
        <source>Capturing content</source>
        <translation>正在捕获内容</translation>
    </message>
    <message>
        <source>Loading page...</source>
        <translation>正在加载页面…</translation>
    </message>
    <message>
        <source>Processing page...</source>
        <translation>正在处理页面…</translation>
    </message>
    <message>
        <source>Post-processing...</source>
        <translation>正在进行后期处理…</translation>
    </message>
    <message>
        <source>Compressing...</source>
        <translation>正在压缩…</translation>
    </message>
    <message>
        <source>Saving files</source>
        <translation>正在保存文件</translation>
    </message>
    <message>
        <source>Organizing</source>
        <translation>正在整理</translation>
    </message>
    <message>
        <source>Indexing</source>
        <translation>正在建立索引</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>已完成</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失败</translation>
    </message>
</context>
<context>
    <name>CaptureSuccessView</name>
    <message>
        <source>Captured Successfully!</source>
        <translation>捕获成功！</translation>
    </message>
</context>
<context>
    <name>CloudLibraryFolderPrompts</name>
    <message>
        <source>This folder is synced by %1. Your archives will leave this computer, and the database inside a synced folder can get corrupted or evicted.</source>
        <translation>此文件夹由 %1 同步。您的存档将离开这台计算机，并且同步文件夹中的数据库可能会损坏或被移出本地。</translation>
    </message>
    <message>
        <source>Folder Not Usable</source>
        <translation>无法使用此文件夹</translation>
    </message>
    <message>
        <source>This folder is Pellorin&apos;s own sync folder and cannot be used as the library.</source>
        <translation>此文件夹是 Pellorin 自己的同步文件夹，不能用作资料库。</translation>
    </message>
    <message>
        <source>Use a cloud-synced folder?</source>
        <translation>要使用云同步文件夹吗？</translation>
    </message>
    <message>
        <source>Use This Folder</source>
        <translation>使用此文件夹</translation>
    </message>
    <message>
        <source>Choose Another Folder…</source>
        <translation>选择其他文件夹…</translation>
    </message>
</context>
<context>
    <name>CloudSyncedLibraryRow</name>
    <message>
        <source>Synced by %1</source>
        <translation>由 %1 同步</translation>
    </message>
    <message>
        <source>Archives leave this computer; the database may get corrupted.</source>
        <translation>存档将离开这台计算机；数据库可能会损坏。</translation>
    </message>
</context>
<context>
    <name>CollectionDestinationField</name>
    <message>
        <source>No matching collections</source>
        <translation>没有匹配的合集</translation>
    </message>
    <message>
        <source>Search collections...</source>
        <translation>搜索合集…</translation>
    </message>
    <message>
        <source>No Collection</source>
        <translation>无合集</translation>
    </message>
</context>
<context>
    <name>CollectionDestinationModel</name>
    <message>
        <source>No Collection</source>
        <translation>无合集</translation>
    </message>
</context>
<context>
    <name>CollectionEditView</name>
    <message>
        <source>Edit Collection</source>
        <translation>编辑合集</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Collection Name</source>
        <translation>合集名称</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>图标</translation>
    </message>
    <message>
        <source>Renaming collection...</source>
        <translation>正在重命名合集…</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>错误：%1</translation>
    </message>
</context>
<context>
    <name>CollectionError</name>
    <message numerus="yes">
        <source>Collection contains %Ln items and cannot be deleted</source>
        <translation>
            <numerusform>合集包含 %Ln 个条目，无法删除</numerusform>
        </translation>
    </message>
    <message>
        <source>No library is currently loaded</source>
        <translation>当前未加载资料库</translation>
    </message>
    <message>
        <source>Collection not found</source>
        <translation>未找到合集</translation>
    </message>
    <message>
        <source>A collection with that name already exists</source>
        <translation>已存在同名合集</translation>
    </message>
    <message>
        <source>Collection has subfolders and cannot be deleted</source>
        <translation>合集包含子文件夹，无法删除</translation>
    </message>
    <message>
        <source>Invalid collection name (empty, too long, or contains forbidden characters)</source>
        <translation>合集名称无效（为空、过长或包含不允许的字符）</translation>
    </message>
    <message>
        <source>Invalid collection path</source>
        <translation>无效的合集路径</translation>
    </message>
    <message>
        <source>Item is already in this collection</source>
        <translation>该条目已在此合集中</translation>
    </message>
    <message>
        <source>Item is not in this collection</source>
        <translation>该条目不在此合集中</translation>
    </message>
</context>
<context>
    <name>CollectionRow</name>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>%n 个条目</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CollectionSelectionView</name>
    <message>
        <source>Select Collections</source>
        <translation>选择合集</translation>
    </message>
    <message>
        <source>Search collections...</source>
        <translation>搜索合集…</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Collections</source>
        <translation>合集</translation>
    </message>
    <message>
        <source>Smart Collections</source>
        <translation>智能合集</translation>
    </message>
    <message>
        <source>No Collections Found</source>
        <translation>未找到合集</translation>
    </message>
    <message>
        <source>Try adjusting your search terms or create new collections.</source>
        <translation>请尝试调整搜索词，或创建新合集。</translation>
    </message>
</context>
<context>
    <name>CompactQuickCaptureWindow</name>
    <message>
        <source>Compact Quick Capture</source>
        <translation>精简快速捕获</translation>
    </message>
</context>
<context>
    <name>ConfirmDuplicateCapture</name>
    <message>
        <source>Duplicate URL</source>
        <translation>重复的网址</translation>
    </message>
    <message>
        <source>This URL has already been saved as &quot;%1&quot;. Do you want to save it again as a duplicate?</source>
        <translation>此网址已保存为“%1”。要再次保存为副本吗？</translation>
    </message>
    <message>
        <source>This URL has already been saved. Do you want to save it again as a duplicate?</source>
        <translation>此网址已保存过。要再次保存为副本吗？</translation>
    </message>
    <message>
        <source>Save Duplicate</source>
        <translation>保存副本</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Don&apos;t ask me again</source>
        <translation>不再询问</translation>
    </message>
</context>
<context>
    <name>ContentView</name>
    <message>
        <source>Toggle sidebar visibility</source>
        <translation>显示或隐藏边栏</translation>
    </message>
    <message>
        <source>Toggle item list visibility</source>
        <translation>显示或隐藏条目列表</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>关系图</translation>
    </message>
    <message>
        <source>Show link graph of this crawl</source>
        <translation>显示此次爬取的链接关系图</translation>
    </message>
    <message>
        <source>Quick URL</source>
        <translation>快速网址</translation>
    </message>
    <message>
        <source>Quick Capture URL (Direct to Inbox)</source>
        <translation>快速捕获网址（直接存入收件箱）</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Delete selected item (%1)</source>
        <translation>删除所选条目（%1）</translation>
    </message>
    <message>
        <source>Pellorin could not open the library&apos;s database and is working with a temporary one. Changes made now will not be saved when Pellorin quits.</source>
        <translation>Pellorin 无法打开资料库的数据库，当前正在使用临时数据库。现在所做的更改将不会在退出 Pellorin 时保存。</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &quot;%1&quot;? This action can be undone with %2.</source>
        <translation>确定要删除“%1”吗？此操作可以使用 %2 撤销。</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>删除条目</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>The folder is not inside the library&apos;s Archiv folder.</source>
        <translation>该文件夹不在资料库的 Archiv 文件夹中。</translation>
    </message>
    <message>
        <source>Action Failed</source>
        <translation>操作失败</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Search %1</source>
        <translation>搜索“%1”</translation>
    </message>
    <message>
        <source>&amp;Sidebar</source>
        <translation>边栏(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;List</source>
        <translation>列表(&amp;L)</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to delete %n items? This action can be undone with %2.</source>
        <translation>
            <numerusform>确定要删除 %n 个条目吗？此操作可以使用 %2 撤销。</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>重命名(&amp;R)</translation>
    </message>
    <message>
        <source>Edit &amp;Tags</source>
        <translation>编辑标签(&amp;T)</translation>
    </message>
    <message>
        <source>Remove &amp;Images</source>
        <translation>移除图片(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Save Markdown Version</source>
        <translation>保存 Markdown 版本(&amp;S)</translation>
    </message>
    <message>
        <source>Con&amp;vert to Markdown Only</source>
        <translation>仅转换为 Markdown(&amp;V)</translation>
    </message>
    <message>
        <source>E&amp;xport</source>
        <translation>导出(&amp;X)</translation>
    </message>
    <message>
        <source>Export Whole &amp;Crawl</source>
        <translation>导出整个爬取(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>删除(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Show All Pages</source>
        <translation>显示所有页面(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Rename Folder</source>
        <translation>重命名文件夹(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Move To</source>
        <translation>移动到(&amp;M)</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this item? This action can be undone with %1.</source>
        <translation>确定要删除此条目吗？此操作可以使用 %1 撤销。</translation>
    </message>
    <message>
        <source>Search Options</source>
        <translation>搜索选项</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>This page is already in your library.</source>
        <translation>此页面已在您的资料库中。</translation>
    </message>
    <message>
        <source>“%1” is already in your library.</source>
        <translation>“%1”已在您的资料库中。</translation>
    </message>
</context>
<context>
    <name>CookieManagerView</name>
    <message>
        <source>Cookie Manager</source>
        <translation>Cookie 管理器</translation>
    </message>
    <message>
        <source>Search by domain or cookie name…</source>
        <translation>按域名或 Cookie 名称搜索…</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Loading cookies…</source>
        <translation>正在加载 Cookie…</translation>
    </message>
    <message>
        <source>Delete All Cookies</source>
        <translation>删除所有 Cookie</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>This will remove all cookies from the in-app browser. You will be logged out of all websites.</source>
        <translation>这将从应用内浏览器中移除所有 Cookie。您将退出所有网站的登录。</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>全部删除</translation>
    </message>
    <message>
        <source>No cookies matching &quot;%1&quot;</source>
        <translation>没有与“%1”匹配的 Cookie</translation>
    </message>
    <message>
        <source>No cookies stored</source>
        <translation>未存储任何 Cookie</translation>
    </message>
    <message>
        <source>Delete all cookies for %1</source>
        <translation>删除 %1 的所有 Cookie</translation>
    </message>
    <message numerus="yes">
        <source>Delete all %n cookies?</source>
        <translation>
            <numerusform>要删除全部 %n 个 Cookie 吗？</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cookies</source>
        <translation>
            <numerusform>%n 个 Cookie</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Delete All for %1</source>
        <translation>删除 %1 的全部 Cookie(&amp;D)</translation>
    </message>
</context>
<context>
    <name>CookieRowView</name>
    <message>
        <source>Secure</source>
        <translation>安全</translation>
    </message>
    <message>
        <source>HTTP</source>
        <translation>HTTP</translation>
    </message>
    <message>
        <source>Delete this cookie</source>
        <translation>删除此 Cookie</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>会话</translation>
    </message>
    <message>
        <source>&amp;Delete Cookie</source>
        <translation>删除 Cookie(&amp;D)</translation>
    </message>
</context>
<context>
    <name>CrawlCapture</name>
    <message>
        <source>The library&apos;s store is closed.</source>
        <translation>资料库的数据存储已关闭。</translation>
    </message>
    <message>
        <source>The capture ended without a result.</source>
        <translation>捕获已结束，但没有结果。</translation>
    </message>
    <message numerus="yes">
        <source>The page did not finish loading within %n seconds, so it was not saved.</source>
        <translation>
            <numerusform>页面未能在 %n 秒内完成加载，因此未保存。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CrawlError</name>
    <message>
        <source>Server responded with status %1.</source>
        <translation>服务器返回了状态码 %1。</translation>
    </message>
    <message>
        <source>Not an HTML page (%1).</source>
        <translation>不是 HTML 页面（%1）。</translation>
    </message>
    <message>
        <source>The start URL is not valid.</source>
        <translation>起始网址无效。</translation>
    </message>
    <message>
        <source>No library folder is available.</source>
        <translation>没有可用的资料库文件夹。</translation>
    </message>
    <message>
        <source>A crawl is already running.</source>
        <translation>已有爬取正在运行。</translation>
    </message>
    <message>
        <source>The crawl&apos;s manifest (crawl.json) could not be read.</source>
        <translation>无法读取爬取清单（crawl.json）。</translation>
    </message>
    <message>
        <source>This page is already saved in this crawl.</source>
        <translation>此页面已保存在此次爬取中。</translation>
    </message>
    <message>
        <source>The page content could not be decoded.</source>
        <translation>无法解码页面内容。</translation>
    </message>
    <message>
        <source>The request timed out.</source>
        <translation>请求超时。</translation>
    </message>
    <message>
        <source>The network connection was lost.</source>
        <translation>网络连接已断开。</translation>
    </message>
    <message>
        <source>The server&apos;s response could not be read.</source>
        <translation>无法读取服务器的响应。</translation>
    </message>
    <message>
        <source>The response is larger than %1 bytes.</source>
        <translation>响应大于 %1 字节。</translation>
    </message>
    <message>
        <source>The request failed.</source>
        <translation>请求失败。</translation>
    </message>
    <message>
        <source>The page could not be written to the library.</source>
        <translation>无法将页面写入资料库。</translation>
    </message>
    <message>
        <source>The library was replaced from a backup while the crawl ran; the page was not saved.</source>
        <translation>爬取期间资料库已被备份替换；该页面未保存。</translation>
    </message>
</context>
<context>
    <name>CrawlExportCoordinator</name>
    <message>
        <source>Another export is already in progress. Please wait.</source>
        <translation>另一项导出正在进行中，请稍候。</translation>
    </message>
    <message>
        <source>Export Combined PDF</source>
        <translation>导出合并的 PDF</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>PDF 文档 (*.pdf)</translation>
    </message>
    <message>
        <source>Export Combined WARC</source>
        <translation>导出合并的 WARC</translation>
    </message>
    <message>
        <source>WARC files (*.warc)</source>
        <translation>WARC 文件 (*.warc)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
</context>
<context>
    <name>CrawlExportProgressPanel</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Cancelling after the current page…</source>
        <translation>将在当前页面完成后取消…</translation>
    </message>
    <message>
        <source>Exporting Combined PDF…</source>
        <translation>正在导出合并的 PDF…</translation>
    </message>
    <message>
        <source>Exporting Combined WARC…</source>
        <translation>正在导出合并的 WARC…</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>第 %1 页，共 %2 页</translation>
    </message>
    <message>
        <source>About %1 remaining</source>
        <translation>大约还剩 %1</translation>
    </message>
    <message>
        <source>Cancelled - %1 of %2 pages exported</source>
        <translation>已取消 - 已导出 %1/%2 个页面</translation>
    </message>
    <message>
        <source>Done - %1 of %2 pages exported</source>
        <translation>完成 - 已导出 %1/%2 个页面</translation>
    </message>
    <message numerus="yes">
        <source>%n pages could not be exported:</source>
        <translation>
            <numerusform>%n 个页面无法导出：</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CrawlExportService</name>
    <message>
        <source>None of the crawl&apos;s pages could be exported.</source>
        <translation>此次爬取的所有页面均无法导出。</translation>
    </message>
    <message>
        <source>Failed to write the combined PDF file.</source>
        <translation>无法写入合并的 PDF 文件。</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>已保存到 %1</translation>
    </message>
    <message>
        <source>Crawl Export Successful</source>
        <translation>爬取导出成功</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>No saved content found for &quot;%1&quot;.</source>
        <translation>未找到“%1”的已保存内容。</translation>
    </message>
    <message>
        <source>The page &quot;%1&quot; has an invalid URL.</source>
        <translation>页面“%1”的网址无效。</translation>
    </message>
    <message>
        <source>Failed to render &quot;%1&quot; as PDF.</source>
        <translation>无法将“%1”渲染为 PDF。</translation>
    </message>
    <message numerus="yes">
        <source>%Ln hours</source>
        <translation>
            <numerusform>%Ln 小时</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln minutes</source>
        <translation>
            <numerusform>%Ln 分钟</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This crawl has %Ln pages. Rendering a combined PDF could take about %1. The estimate will be refined live once the export starts.</source>
        <translation>
            <numerusform>此次爬取共有 %Ln 个页面。渲染合并的 PDF 可能需要约 %1。导出开始后，预计时间会实时更新。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CrawlFolderLock</name>
    <message>
        <source>The crawl in &quot;%1&quot; is in use by a running crawl.</source>
        <translation>&quot;%1&quot; 中的爬取正被一个进行中的爬取使用。</translation>
    </message>
</context>
<context>
    <name>CrawlFolderRenameSheet</name>
    <message>
        <source>Rename Folder</source>
        <translation>重命名文件夹</translation>
    </message>
    <message>
        <source>Folder Name</source>
        <translation>文件夹名称</translation>
    </message>
    <message>
        <source>Action Failed</source>
        <translation>操作失败</translation>
    </message>
</context>
<context>
    <name>CrawlGraphCanvas</name>
    <message>
        <source>Zoom In</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>Fit Graph</source>
        <translation>适应窗口</translation>
    </message>
    <message>
        <source>Toggle Labels</source>
        <translation>显示或隐藏标签文字</translation>
    </message>
    <message>
        <source>Graph Settings</source>
        <translation>关系图设置</translation>
    </message>
</context>
<context>
    <name>CrawlGraphSettingsPanel</name>
    <message>
        <source>Node Size</source>
        <translation>节点大小</translation>
    </message>
    <message>
        <source>Node Color</source>
        <translation>节点颜色</translation>
    </message>
    <message>
        <source>Link Thickness</source>
        <translation>连线粗细</translation>
    </message>
    <message>
        <source>Link Distance</source>
        <translation>连线距离</translation>
    </message>
    <message>
        <source>Repel Force</source>
        <translation>排斥力</translation>
    </message>
    <message>
        <source>Full Titles</source>
        <translation>完整标题</translation>
    </message>
    <message>
        <source>Show Link Direction</source>
        <translation>显示链接方向</translation>
    </message>
    <message>
        <source>Arrow Size</source>
        <translation>箭头大小</translation>
    </message>
    <message>
        <source>Arrows Only on Hover</source>
        <translation>仅在悬停时显示箭头</translation>
    </message>
    <message>
        <source>Hide Navigation Links</source>
        <translation>隐藏导航链接</translation>
    </message>
</context>
<context>
    <name>CrawlGraphView</name>
    <message>
        <source>Graph Unavailable</source>
        <translation>关系图不可用</translation>
    </message>
    <message>
        <source>The crawl manifest could not be read.</source>
        <translation>无法读取爬取清单。</translation>
    </message>
    <message>
        <source>No Pages Found</source>
        <translation>未找到页面</translation>
    </message>
    <message>
        <source>This crawl folder has no pages to show.</source>
        <translation>此爬取文件夹中没有可显示的页面。</translation>
    </message>
    <message>
        <source>Crawl running — links may be incomplete</source>
        <translation>爬取正在进行，链接可能不完整</translation>
    </message>
    <message>
        <source>Close Graph</source>
        <translation>关闭关系图</translation>
    </message>
    <message>
        <source>Analyzing pages… %1/%2</source>
        <translation>正在分析页面… %1/%2</translation>
    </message>
    <message>
        <source>Analyzing pages…</source>
        <translation>正在分析页面…</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln pages</source>
        <translation>
            <numerusform>%Ln 个页面</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln links</source>
        <translation>
            <numerusform>%Ln 个链接</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CrawlItemWriter</name>
    <message>
        <source>The crawl folder &quot;%1&quot; is not allowed: %2</source>
        <translation>不允许使用爬取文件夹“%1”：%2</translation>
    </message>
    <message>
        <source>No free name for the crawl folder &quot;%1&quot;</source>
        <translation>无法为爬取文件夹“%1”找到可用的名称</translation>
    </message>
</context>
<context>
    <name>CrawlProgressView</name>
    <message>
        <source>Crawler</source>
        <translation>爬虫</translation>
    </message>
    <message>
        <source>Scanning for links…</source>
        <translation>正在扫描链接…</translation>
    </message>
    <message>
        <source>Review pages</source>
        <translation>检查页面</translation>
    </message>
    <message>
        <source>Downloading pages…</source>
        <translation>正在下载页面…</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>已暂停</translation>
    </message>
    <message>
        <source>Linking pages for offline use…</source>
        <translation>正在链接页面以供离线使用…</translation>
    </message>
    <message>
        <source>Reloading pages with the browser engine…</source>
        <translation>正在使用浏览器引擎重新加载页面…</translation>
    </message>
    <message>
        <source>Crawl finished</source>
        <translation>爬取已完成</translation>
    </message>
    <message>
        <source>Crawl cancelled</source>
        <translation>爬取已取消</translation>
    </message>
    <message>
        <source>Crawl failed</source>
        <translation>爬取失败</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>New Crawl</source>
        <translation>新建爬取</translation>
    </message>
    <message>
        <source>Found</source>
        <translation>已发现</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>已保存</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>已跳过</translation>
    </message>
    <message>
        <source>Reload with Browser Engine</source>
        <translation>使用浏览器引擎重新加载</translation>
    </message>
    <message>
        <source>Reloading replaces their static snapshots with browser captures for better compatibility.</source>
        <translation>重新加载会用浏览器捕获替换其静态快照，以获得更好的兼容性。</translation>
    </message>
    <message>
        <source>Show pages</source>
        <translation>显示页面</translation>
    </message>
    <message>
        <source>Retry Failed</source>
        <translation>重试失败项</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Stop &amp;&amp; Review</source>
        <translation>停止并检查</translation>
    </message>
    <message numerus="yes">
        <source>%n failed pages</source>
        <translation>
            <numerusform>%n 个页面失败</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pages use JavaScript-driven layouts</source>
        <translation>
            <numerusform>%n 个页面使用 JavaScript 驱动的布局</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pages saved as far as they had loaded</source>
        <translation>
            <numerusform>%n 个页面按已加载的部分保存</numerusform>
        </translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重试</translation>
    </message>
    <message numerus="yes">
        <source>%n pages still link to the web</source>
        <translation>
            <numerusform>%n 个页面仍链接到网络</numerusform>
        </translation>
    </message>
    <message>
        <source>The library cannot be written to: %1. Pages saved so far are kept.</source>
        <translation>无法写入资料库：%1。已保存的页面会保留。</translation>
    </message>
</context>
<context>
    <name>CrawlReviewView</name>
    <message>
        <source>Filter pages</source>
        <translation>筛选页面</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>取消全选</translation>
    </message>
    <message>
        <source>No pages match</source>
        <translation>没有匹配的页面</translation>
    </message>
    <message>
        <source>Download All (%1)</source>
        <translation>全部下载（%1）</translation>
    </message>
    <message numerus="yes">
        <source>%n pages found</source>
        <translation>
            <numerusform>已找到 %n 个页面</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pages could not be scanned - they are listed, but their links were not followed.</source>
        <translation>
            <numerusform>%n 个页面无法扫描。它们已列出，但未跟随其中的链接。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n selected</source>
        <translation>
            <numerusform>已选择 %1 个，共 %n 个</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n matches</source>
        <translation>
            <numerusform>%n 个匹配项</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>Download Selected (%1)</source>
        <translation>下载所选（%1）</translation>
    </message>
</context>
<context>
    <name>CrawlSession</name>
    <message>
        <source>Too many redirects.</source>
        <translation>重定向次数过多。</translation>
    </message>
    <message>
        <source>The crawl&apos;s session has ended.</source>
        <translation>爬取会话已结束。</translation>
    </message>
</context>
<context>
    <name>CrawlSessionController</name>
    <message>
        <source>No pages found - check the URL and the scope settings.</source>
        <translation>未找到页面。请检查网址和范围设置。</translation>
    </message>
    <message numerus="yes">
        <source>Saved as far as it had loaded when its time ran out after %n seconds.</source>
        <translation>
            <numerusform>%n 秒后时间已到，页面按已加载的部分保存。</numerusform>
        </translation>
    </message>
    <message>
        <source>It did not answer in time during the scan; retry it to ask again.</source>
        <translation>扫描时未能及时响应；重试即可再次请求。</translation>
    </message>
    <message>
        <source>Another crawl is running; resume this one when it is done.</source>
        <translation>另一个爬取正在进行；请在它完成后继续此爬取。</translation>
    </message>
    <message>
        <source>The crawl in &quot;%1&quot; keeps no record of the pages chosen for it.</source>
        <translation>“%1”中的爬取没有记录为其选择的页面。</translation>
    </message>
    <message numerus="yes">
        <source>%n pages still link to the web</source>
        <translation>
            <numerusform>%n 个页面仍链接到网络</numerusform>
        </translation>
    </message>
    <message>
        <source>The crawl could not be marked as finished: %1</source>
        <translation>无法将爬取标记为已完成：%1</translation>
    </message>
</context>
<context>
    <name>CrawlerWindowView</name>
    <message>
        <source>Crawler</source>
        <translation>爬虫</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Start Crawl</source>
        <translation>开始爬取</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>网站</translation>
    </message>
    <message>
        <source>Paste from Clipboard</source>
        <translation>从剪贴板粘贴</translation>
    </message>
    <message>
        <source>Paste URL from clipboard</source>
        <translation>从剪贴板粘贴网址</translation>
    </message>
    <message>
        <source>Start Crawl first scans the site for links within the chosen depth. You then pick which pages to download.</source>
        <translation>“开始爬取”会先在所选深度内扫描网站中的链接，然后由您选择要下载的页面。</translation>
    </message>
    <message>
        <source>Scope</source>
        <translation>范围</translation>
    </message>
    <message>
        <source>How many link hops away from the start page the crawler follows</source>
        <translation>爬虫从起始页面开始最多跟随多少层链接</translation>
    </message>
    <message>
        <source>Link depth</source>
        <translation>链接深度</translation>
    </message>
    <message>
        <source>Stop the crawl after this many pages have been saved</source>
        <translation>保存此数量的页面后停止爬取</translation>
    </message>
    <message>
        <source>Page limit</source>
        <translation>页面上限</translation>
    </message>
    <message>
        <source>Include subdomains</source>
        <translation>包括子域名</translation>
    </message>
    <message>
        <source>Also follow links to subdomains of the start domain, e.g. docs.example.org</source>
        <translation>同时跟随指向起始域名的子域名的链接，例如 docs.example.org</translation>
    </message>
    <message>
        <source>Allow external domains</source>
        <translation>允许外部域名</translation>
    </message>
    <message>
        <source>Follow links to other websites beyond the start domain</source>
        <translation>跟随指向起始域名以外其他网站的链接</translation>
    </message>
    <message>
        <source>Engine</source>
        <translation>引擎</translation>
    </message>
    <message>
        <source>Static Download</source>
        <translation>静态下载</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>浏览器</translation>
    </message>
    <message>
        <source>Use saved cookies</source>
        <translation>使用已保存的 Cookie</translation>
    </message>
    <message>
        <source>Use cookies saved from the in-app browser - helpful for dismissing cookie banners or accessing login-required pages</source>
        <translation>使用应用内浏览器中保存的 Cookie，有助于关闭 Cookie 横幅或访问需要登录的页面</translation>
    </message>
    <message>
        <source>Save JavaScript</source>
        <translation>保存 JavaScript</translation>
    </message>
    <message>
        <source>Keep the page&apos;s scripts in the archive. Larger file; features that need the original server won&apos;t work offline.</source>
        <translation>在存档中保留页面的脚本。文件会更大；需要原始服务器的功能在离线时无法使用。</translation>
    </message>
    <message>
        <source>Remove images</source>
        <translation>移除图片</translation>
    </message>
    <message>
        <source>Don&apos;t inline images into the saved page. Smaller file size. Keep small images by setting a size limit.</source>
        <translation>不将图片内嵌到保存的页面中，文件更小。可设置大小限制来保留小图片。</translation>
    </message>
    <message>
        <source>Save as Markdown only</source>
        <translation>仅保存为 Markdown</translation>
    </message>
    <message>
        <source>Convert the page to Markdown and store only the Markdown version, without the saved HTML page.</source>
        <translation>将页面转换为 Markdown，并且只存储 Markdown 版本，不保留已保存的 HTML 页面。</translation>
    </message>
    <message>
        <source>Only images above </source>
        <translation>仅移除大于 </translation>
    </message>
    <message>
        <source> KB</source>
        <translation> KB 的图片</translation>
    </message>
    <message>
        <source>Markdown-only pages have no saved HTML, so links between crawled pages won&apos;t work offline.</source>
        <translation>仅 Markdown 的页面没有已保存的 HTML，因此爬取页面之间的链接在离线时无法使用。</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>目标位置</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>Leave empty to use page title</source>
        <translation>留空则使用页面标题</translation>
    </message>
    <message>
        <source>Crawl subfolder</source>
        <translation>爬取子文件夹</translation>
    </message>
    <message>
        <source>Collection</source>
        <translation>合集</translation>
    </message>
    <message>
        <source>Separate with commas</source>
        <translation>以逗号分隔</translation>
    </message>
    <message>
        <source>Subfolder</source>
        <translation>子文件夹</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>标签</translation>
    </message>
    <message>
        <source>Renders each page in the hidden browser like a normal capture. Works on JavaScript-heavy sites, but saves one page at a time.</source>
        <translation>像普通捕获一样，在隐藏的浏览器中渲染每个页面。适用于大量使用 JavaScript 的网站，但一次只能保存一个页面。</translation>
    </message>
    <message>
        <source>Fast parallel downloads without a browser - best for static sites and self-hosted wikis. JavaScript is not executed.</source>
        <translation>无需浏览器即可快速并行下载，最适合静态网站和自托管的 Wiki。不会执行 JavaScript。</translation>
    </message>
    <message>
        <source>The crawler stays on the start page&apos;s domain. Unlock external domains in Settings → Capture → Crawler.</source>
        <translation>爬虫只在起始页面的域名内爬取。可在“设置 → 捕获 → 爬虫”中解锁外部域名。</translation>
    </message>
    <message>
        <source>Caution: following external links can make crawls very large.</source>
        <translation>注意：跟随外部链接可能会使爬取规模变得非常大。</translation>
    </message>
</context>
<context>
    <name>DatabaseError</name>
    <message>
        <source>Database initialization failed: %1</source>
        <translation>数据库初始化失败：%1</translation>
    </message>
    <message>
        <source>Database migration failed: %1</source>
        <translation>数据库迁移失败：%1</translation>
    </message>
    <message>
        <source>Using in-memory database due to initialization issues</source>
        <translation>由于初始化出现问题，正在使用内存数据库</translation>
    </message>
    <message>
        <source>Database integrity check failed</source>
        <translation>数据库完整性检查失败</translation>
    </message>
</context>
<context>
    <name>ExportProgressModel</name>
    <message>
        <source>Exporting “%1”…</source>
        <translation>正在导出“%1”…</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>已保存到 %1</translation>
    </message>
    <message>
        <source>“%1” could not be exported: %2</source>
        <translation>无法导出“%1”：%2</translation>
    </message>
</context>
<context>
    <name>ExportService</name>
    <message>
        <source>Cannot read “%1”: %2</source>
        <translation>无法读取“%1”：%2</translation>
    </message>
    <message>
        <source>Cannot write “%1”: %2</source>
        <translation>无法写入“%1”：%2</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
    <message>
        <source>Save as:</source>
        <translation>保存为：</translation>
    </message>
    <message>
        <source>Export as WARC</source>
        <translation>导出为 WARC</translation>
    </message>
    <message>
        <source>WARC archives (*.warc)</source>
        <translation>WARC 存档 (*.warc)</translation>
    </message>
    <message>
        <source>WARC Export Successful</source>
        <translation>WARC 导出成功</translation>
    </message>
    <message>
        <source>Export as Web Archive</source>
        <translation>导出为 Web 存档</translation>
    </message>
    <message>
        <source>Web archives (*.webarchive)</source>
        <translation>Web 存档 (*.webarchive)</translation>
    </message>
    <message>
        <source>Web Archive Export Successful</source>
        <translation>Web 存档导出成功</translation>
    </message>
    <message>
        <source>Export as MHTML</source>
        <translation>导出为 MHTML</translation>
    </message>
    <message>
        <source>MHTML archives (*.mhtml)</source>
        <translation>MHTML 存档 (*.mhtml)</translation>
    </message>
    <message>
        <source>MHTML Export Successful</source>
        <translation>MHTML 导出成功</translation>
    </message>
    <message>
        <source>Export as HTML</source>
        <translation>导出为 HTML</translation>
    </message>
    <message>
        <source>HTML files (*.html *.htm)</source>
        <translation>HTML 文件 (*.html *.htm)</translation>
    </message>
    <message>
        <source>HTML Export Successful</source>
        <translation>HTML 导出成功</translation>
    </message>
    <message>
        <source>Export as Markdown</source>
        <translation>导出为 Markdown</translation>
    </message>
    <message>
        <source>Markdown files (*.md *.markdown)</source>
        <translation>Markdown 文件 (*.md *.markdown)</translation>
    </message>
    <message>
        <source>Markdown Export Successful</source>
        <translation>Markdown 导出成功</translation>
    </message>
    <message>
        <source>No saved HTML content found. Please ensure the item has been captured.</source>
        <translation>未找到已保存的 HTML 内容。请确认该条目已被捕获。</translation>
    </message>
    <message>
        <source>This item is saved as Markdown only and has no HTML version to export.</source>
        <translation>此条目仅保存为 Markdown，没有可导出的 HTML 版本。</translation>
    </message>
    <message>
        <source>The saved page is stored in a compressed format that cannot be unpacked for export.</source>
        <translation>保存的页面以压缩格式存储，无法解压以进行导出。</translation>
    </message>
    <message>
        <source>Another export is already in progress. Please wait.</source>
        <translation>另一项导出正在进行中，请稍候。</translation>
    </message>
    <message>
        <source>No saved content found to export. Please ensure the item has been captured.</source>
        <translation>未找到可导出的已保存内容。请确认该条目已被捕获。</translation>
    </message>
    <message>
        <source>Converting a saved page to Markdown is not available.</source>
        <translation>无法将已保存的页面转换为 Markdown。</translation>
    </message>
    <message>
        <source>Failed to encode the MHTML document.</source>
        <translation>无法编码 MHTML 文档。</translation>
    </message>
    <message>
        <source>Failed to render PDF: %1</source>
        <translation>无法渲染 PDF：%1</translation>
    </message>
    <message>
        <source>No saved HTML content found. Please ensure the item has been captured with HTML format.</source>
        <translation>未找到已保存的 HTML 内容。请确认该条目已以 HTML 格式捕获。</translation>
    </message>
    <message>
        <source>Library location not initialized. Please check your storage settings.</source>
        <translation>资料库位置尚未初始化。请检查您的存储设置。</translation>
    </message>
    <message>
        <source>Another export is already in progress. Please wait for it to complete.</source>
        <translation>另一项导出正在进行中，请等待其完成。</translation>
    </message>
    <message>
        <source>The saved page did not finish loading.</source>
        <translation>保存的页面未能完成加载。</translation>
    </message>
    <message>
        <source>A part of the page could not be rendered.</source>
        <translation>页面的某一部分无法渲染。</translation>
    </message>
    <message>
        <source>The page could not be assembled into a PDF.</source>
        <translation>无法将页面合成为 PDF。</translation>
    </message>
    <message>
        <source>The item&apos;s URL is invalid.</source>
        <translation>该条目的网址无效。</translation>
    </message>
    <message>
        <source>Cannot list “%1”: %2</source>
        <translation>无法列出“%1”的内容：%2</translation>
    </message>
    <message>
        <source>Failed to render the web archive: %1</source>
        <translation>无法渲染 Web 存档：%1</translation>
    </message>
    <message>
        <source>Export to PDF</source>
        <translation>导出为 PDF</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>PDF 文档 (*.pdf)</translation>
    </message>
    <message>
        <source>PDF Export Successful</source>
        <translation>PDF 导出成功</translation>
    </message>
    <message>
        <source>PDF saved to %1</source>
        <translation>PDF 已保存到 %1</translation>
    </message>
    <message>
        <source>WARC saved to %1</source>
        <translation>WARC 已保存到 %1</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>已保存到 %1</translation>
    </message>
</context>
<context>
    <name>ExportStatusBar</name>
    <message>
        <source>Show in Folder</source>
        <translation>在文件夹中显示</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>FileStructureError</name>
    <message>
        <source>File system error: %1</source>
        <translation>文件系统错误：%1</translation>
    </message>
    <message>
        <source>Invalid collection path: %1</source>
        <translation>无效的合集路径：%1</translation>
    </message>
    <message>
        <source>Library root URL not set</source>
        <translation>未设置资料库根位置</translation>
    </message>
    <message>
        <source>Item directory not found</source>
        <translation>未找到条目目录</translation>
    </message>
    <message>
        <source>Invalid or corrupted metadata</source>
        <translation>元数据无效或已损坏</translation>
    </message>
    <message>
        <source>The library is not open yet.</source>
        <translation>资料库尚未打开。</translation>
    </message>
</context>
<context>
    <name>FolderDestinationField</name>
    <message>
        <source>Search folders...</source>
        <translation>搜索文件夹…</translation>
    </message>
    <message>
        <source>No matching folders</source>
        <translation>没有匹配的文件夹</translation>
    </message>
</context>
<context>
    <name>FolderDestinationModel</name>
    <message>
        <source>Inbox</source>
        <translation>收件箱</translation>
    </message>
</context>
<context>
    <name>FolderSearchField</name>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
</context>
<context>
    <name>FolderTargetPickerSheet</name>
    <message>
        <source>Move Contents To…</source>
        <translation>将内容移动到…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Search folders...</source>
        <translation>搜索文件夹…</translation>
    </message>
    <message>
        <source>Inbox</source>
        <translation>收件箱</translation>
    </message>
</context>
<context>
    <name>HTMLExportService</name>
    <message>
        <source>The page has no UTF-8 form.</source>
        <translation>该页面无法以 UTF-8 表示。</translation>
    </message>
</context>
<context>
    <name>HtmlError</name>
    <message>
        <source>The HTML could not be parsed: %1</source>
        <translation>无法解析 HTML：%1</translation>
    </message>
    <message>
        <source>The selector &quot;%1&quot; is not valid.</source>
        <translation>选择器“%1”无效。</translation>
    </message>
    <message>
        <source>The HTML document could not be changed: %1</source>
        <translation>无法修改 HTML 文档：%1</translation>
    </message>
</context>
<context>
    <name>InitializationErrorView</name>
    <message>
        <source>Initialization Failed</source>
        <translation>初始化失败</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重试</translation>
    </message>
</context>
<context>
    <name>InitializationView</name>
    <message>
        <source>Initializing Pellorin...</source>
        <translation>正在初始化 Pellorin…</translation>
    </message>
    <message>
        <source>Reading the library folder...</source>
        <translation>正在读取资料库文件夹…</translation>
    </message>
    <message numerus="yes">
        <source>Reading the library folder... %n items</source>
        <translation>
            <numerusform>正在读取资料库文件夹… %n 个条目</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>InterruptedCrawlsView</name>
    <message>
        <source>Interrupted Crawls</source>
        <translation>中断的爬取</translation>
    </message>
    <message>
        <source>These crawls were cut short before their download ended. Resume downloads the pages chosen and not saved; Finish keeps the crawl as it is.</source>
        <translation>这些爬取在下载完成前被中断。“继续”会下载已选择但未保存的页面；“完成”则按现状保留爬取。</translation>
    </message>
    <message>
        <source>%1 • Interrupted</source>
        <translation>%1 • 已中断</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Download the pages chosen for this crawl that were not saved, then link its pages</source>
        <translation>下载为此爬取选择但未保存的页面，然后链接其页面</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Keep the crawl with the pages it has</source>
        <translation>保留爬取及其现有页面</translation>
    </message>
    <message>
        <source>The library is not open.</source>
        <translation>资料库未打开。</translation>
    </message>
    <message>
        <source>The crawl could not be resumed: %1</source>
        <translation>无法继续爬取：%1</translation>
    </message>
    <message>
        <source>The crawl could not be finished: %1</source>
        <translation>无法完成爬取：%1</translation>
    </message>
</context>
<context>
    <name>ItemDetailPlaceholder</name>
    <message>
        <source>Select an item to view details</source>
        <translation>选择一个条目以查看详情</translation>
    </message>
</context>
<context>
    <name>ItemDetailView</name>
    <message>
        <source>Item Removed</source>
        <translation>条目已删除</translation>
    </message>
    <message>
        <source>This item was deleted on another device.</source>
        <translation>此条目已在另一台设备上被删除。</translation>
    </message>
    <message>
        <source>JavaScript</source>
        <translation>JavaScript</translation>
    </message>
    <message>
        <source>Disable JavaScript for this saved page</source>
        <translation>为此已保存页面停用 JavaScript</translation>
    </message>
    <message>
        <source>Run the saved page&apos;s JavaScript offline - features that need the original server won&apos;t work</source>
        <translation>离线运行已保存页面的 JavaScript；需要原始服务器的功能将无法使用</translation>
    </message>
    <message>
        <source>Unfavorite</source>
        <translation>取消收藏</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>收藏</translation>
    </message>
    <message>
        <source>Remove from favorites</source>
        <translation>从收藏中移除</translation>
    </message>
    <message>
        <source>Add to favorites</source>
        <translation>添加到收藏</translation>
    </message>
    <message>
        <source>Mark Unread</source>
        <translation>标为未读</translation>
    </message>
    <message>
        <source>Mark Read</source>
        <translation>标为已读</translation>
    </message>
    <message>
        <source>Mark as unread</source>
        <translation>标记为未读</translation>
    </message>
    <message>
        <source>Mark as read</source>
        <translation>标记为已读</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>Export, Copy URL, Show in File Manager, Delete</source>
        <translation>导出、复制网址、在文件管理器中显示、删除</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &quot;%1&quot;?</source>
        <translation>确定要删除“%1”吗？</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>删除条目</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>PDF Export Error</source>
        <translation>PDF 导出错误</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Export as &amp;PDF</source>
        <translation>导出为 PDF(&amp;P)</translation>
    </message>
    <message>
        <source>Export as &amp;WARC</source>
        <translation>导出为 WARC(&amp;W)</translation>
    </message>
    <message>
        <source>Export as .web&amp;archive</source>
        <translation>导出为 .webarchive(&amp;A)</translation>
    </message>
    <message>
        <source>Export as &amp;MHTML</source>
        <translation>导出为 MHTML(&amp;M)</translation>
    </message>
    <message>
        <source>Export as &amp;HTML</source>
        <translation>导出为 HTML(&amp;H)</translation>
    </message>
    <message>
        <source>Export as Mar&amp;kdown</source>
        <translation>导出为 Markdown(&amp;K)</translation>
    </message>
    <message>
        <source>Copy &amp;URL</source>
        <translation>复制网址(&amp;U)</translation>
    </message>
    <message>
        <source>Export Whole &amp;Crawl</source>
        <translation>导出整个爬取(&amp;C)</translation>
    </message>
    <message>
        <source>Export as Combined &amp;PDF</source>
        <translation>导出为合并的 PDF(&amp;P)</translation>
    </message>
    <message>
        <source>Export as Combined &amp;WARC</source>
        <translation>导出为合并的 WARC(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Show in File Manager</source>
        <translation>在文件管理器中显示(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>删除(&amp;D)</translation>
    </message>
    <message>
        <source>Run Saved JavaScript?</source>
        <translation>运行已保存的 JavaScript？</translation>
    </message>
    <message>
        <source>The saved page &quot;%1&quot; will run its own scripts on this computer. They stay offline and see only this page&apos;s files. Allow them?</source>
        <translation>已保存的页面“%1”将在这台电脑上运行它自己的脚本。脚本保持离线，只能看到此页面的文件。要允许吗？</translation>
    </message>
    <message>
        <source>Don&apos;t Allow</source>
        <translation>不允许</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>允许</translation>
    </message>
</context>
<context>
    <name>ItemExportKind</name>
    <message>
        <source>Export as &amp;PDF</source>
        <translation>导出为 PDF(&amp;P)</translation>
    </message>
    <message>
        <source>Export as &amp;WARC</source>
        <translation>导出为 WARC(&amp;W)</translation>
    </message>
    <message>
        <source>Export as Web&amp;Archive</source>
        <translation>导出为 WebArchive(&amp;A)</translation>
    </message>
    <message>
        <source>Export as &amp;MHTML</source>
        <translation>导出为 MHTML(&amp;M)</translation>
    </message>
    <message>
        <source>Export as &amp;HTML</source>
        <translation>导出为 HTML(&amp;H)</translation>
    </message>
    <message>
        <source>Export as Mar&amp;kdown</source>
        <translation>导出为 Markdown(&amp;K)</translation>
    </message>
    <message>
        <source>Combined &amp;PDF</source>
        <translation>合并的 PDF(&amp;P)</translation>
    </message>
    <message>
        <source>Combined &amp;WARC</source>
        <translation>合并的 WARC(&amp;W)</translation>
    </message>
</context>
<context>
    <name>ItemHeaderView</name>
    <message>
        <source>Open in browser</source>
        <translation>在浏览器中打开</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>复制链接</translation>
    </message>
    <message>
        <source>Link copied!</source>
        <translation>链接已复制！</translation>
    </message>
    <message>
        <source>Edit tags</source>
        <translation>编辑标签</translation>
    </message>
</context>
<context>
    <name>ItemInfoView</name>
    <message>
        <source>Removed at capture</source>
        <translation>捕获时已移除</translation>
    </message>
    <message>
        <source>None on the page</source>
        <translation>页面中没有图片</translation>
    </message>
    <message>
        <source>%1 of %2 saved</source>
        <translation>已保存 %1 个，共 %2 个</translation>
    </message>
    <message>
        <source>Item Information</source>
        <translation>条目信息</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>概览</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>标题</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>网址</translation>
    </message>
    <message>
        <source>Copy URL</source>
        <translation>复制网址</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>域名</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>已读</translation>
    </message>
    <message>
        <source>Unread</source>
        <translation>未读</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>时间线</translation>
    </message>
    <message>
        <source>Captured</source>
        <translation>捕获时间</translation>
    </message>
    <message>
        <source>Storage &amp; Technical</source>
        <translation>存储与技术信息</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>文件大小</translation>
    </message>
    <message>
        <source>UUID</source>
        <translation>UUID</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>快照</translation>
    </message>
    <message>
        <source>Self-extracting archive (compressed)</source>
        <translation>自解压存档（已压缩）</translation>
    </message>
    <message>
        <source>Plain HTML</source>
        <translation>纯 HTML</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>图片</translation>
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
        <translation>标签</translation>
    </message>
    <message>
        <source>Located In</source>
        <translation>所在位置</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>统计信息</translation>
    </message>
    <message>
        <source>Total Size</source>
        <translation>总大小</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>文件</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 saved · %n could not be downloaded</source>
        <translation>
            <numerusform>已保存 %1 个，共 %2 个 · %n 个无法下载</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ItemListModel</name>
    <message>
        <source>Start Page</source>
        <translation>起始页面</translation>
    </message>
    <message numerus="yes">
        <source>%n Pages</source>
        <translation>
            <numerusform>%n 个页面</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Show More (%n remaining)</source>
        <translation>
            <numerusform>显示更多（还有 %n 个）</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ItemListView</name>
    <message>
        <source>Clear Tag Filter</source>
        <translation>清除标签筛选</translation>
    </message>
    <message>
        <source>Remove Images?</source>
        <translation>要移除图片吗？</translation>
    </message>
    <message>
        <source>Remove Images</source>
        <translation>移除图片</translation>
    </message>
    <message>
        <source>Convert to Markdown Only?</source>
        <translation>要仅转换为 Markdown 吗？</translation>
    </message>
    <message>
        <source>Date (&amp;Newest)</source>
        <translation>日期（从新到旧）(&amp;N)</translation>
    </message>
    <message>
        <source>Date (&amp;Oldest)</source>
        <translation>日期（从旧到新）(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Title (A-Z)</source>
        <translation>标题（A-Z）(&amp;T)</translation>
    </message>
    <message>
        <source>T&amp;itle (Z-A)</source>
        <translation>标题（Z-A）(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Domain (A-Z)</source>
        <translation>域名（A-Z）(&amp;D)</translation>
    </message>
    <message>
        <source>Do&amp;main (Z-A)</source>
        <translation>域名（Z-A）(&amp;M)</translation>
    </message>
    <message>
        <source>Size (&amp;Largest)</source>
        <translation>大小（从大到小）(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Size (Smallest)</source>
        <translation>大小（从小到大）(&amp;S)</translation>
    </message>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>%n 个条目</numerusform>
        </translation>
    </message>
    <message>
        <source>Tag: %1</source>
        <translation>标签：%1</translation>
    </message>
    <message>
        <source>&amp;Group Crawls</source>
        <translation>分组显示爬取(&amp;G)</translation>
    </message>
    <message>
        <source>Back to %1</source>
        <translation>返回“%1”</translation>
    </message>
    <message>
        <source>Convert &amp;&amp; Delete HTML</source>
        <translation>转换并删除 HTML</translation>
    </message>
    <message numerus="yes">
        <source>&amp;Delete Crawl (%n pages)</source>
        <translation>
            <numerusform>删除爬取(&amp;D)（%n 个页面）</numerusform>
        </translation>
    </message>
    <message>
        <source>No results for “%1”.</source>
        <translation>没有找到“%1”的结果。</translation>
    </message>
    <message>
        <source>To look inside the saved pages too, turn on “Search page content” in the search options.</source>
        <translation>若要同时在已保存的页面中查找，请在搜索选项中打开“搜索页面内容”。</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n items</source>
        <translation>
            <numerusform>%1/%n 个条目</numerusform>
        </translation>
    </message>
    <message>
        <source>Converting to Markdown</source>
        <translation>正在转换为 Markdown</translation>
    </message>
    <message>
        <source>Saving Markdown Versions</source>
        <translation>正在保存 Markdown 版本</translation>
    </message>
    <message>
        <source>Nothing saved yet. Press %1 to capture a page, open a pellorin: link, or use the browser extension&apos;s button.</source>
        <translation>尚未保存任何内容。按 %1 捕获页面，打开 pellorin: 链接，或使用浏览器扩展的按钮。</translation>
    </message>
</context>
<context>
    <name>ItemMoveError</name>
    <message>
        <source>File system error: %1</source>
        <translation>文件系统错误：%1</translation>
    </message>
    <message>
        <source>Source file or directory not found</source>
        <translation>未找到源文件或目录</translation>
    </message>
    <message>
        <source>Library root directory not found</source>
        <translation>未找到资料库根目录</translation>
    </message>
    <message>
        <source>Target location already contains an item with this name</source>
        <translation>目标位置已包含同名条目</translation>
    </message>
    <message>
        <source>Insufficient permissions to move files</source>
        <translation>没有足够的权限移动文件</translation>
    </message>
</context>
<context>
    <name>ItemPostProcessing</name>
    <message>
        <source>Convert “%1” to Markdown and delete its saved HTML?</source>
        <translation>要将“%1”转换为 Markdown 并删除其已保存的 HTML 吗？</translation>
    </message>
    <message>
        <source>Only the article text and its images are kept.</source>
        <translation>只保留文章正文及其图片。</translation>
    </message>
    <message>
        <source>Some of these pages belong to a crawl: other pages of the crawl will no longer link to them offline, and images outside the article text are removed.</source>
        <translation>其中一些页面属于某次爬取：离线时，该爬取的其他页面将不再链接到这些页面，且文章正文以外的图片将被移除。</translation>
    </message>
    <message>
        <source>The saved HTML is moved to the library trash and can be restored with Undo.</source>
        <translation>已保存的 HTML 将被移到资料库的废纸篓，可通过“撤销”恢复。</translation>
    </message>
    <message>
        <source>This removes all images from the saved page and deletes the extracted image files. This action cannot be undone.</source>
        <translation>这将从保存的页面中移除所有图片，并删除提取出的图片文件。此操作无法撤销。</translation>
    </message>
    <message>
        <source>Could not create the folder %1</source>
        <translation>无法创建文件夹 %1</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <source>Not an item identifier: %1</source>
        <translation>不是条目标识符：%1</translation>
    </message>
    <message>
        <source>Could not create the trash folder %1</source>
        <translation>无法创建废纸篓文件夹 %1</translation>
    </message>
    <message>
        <source>Could not move %1 to the trash</source>
        <translation>无法将 %1 移到废纸篓</translation>
    </message>
    <message>
        <source>The trash folder %1 cannot be listed</source>
        <translation>无法列出废纸篓文件夹 %1 的内容</translation>
    </message>
    <message>
        <source>Could not move %1 back</source>
        <translation>无法将 %1 移回原处</translation>
    </message>
    <message numerus="yes">
        <source>Convert %Ln items to Markdown and delete their saved HTML?</source>
        <translation>
            <numerusform>要将 %Ln 个条目转换为 Markdown 并删除其已保存的 HTML 吗？</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Remove images from %Ln items? This removes all images from the saved pages and deletes the extracted image files. This action cannot be undone.</source>
        <translation>
            <numerusform>要移除 %Ln 个条目中的图片吗？这将从保存的页面中移除所有图片，并删除提取出的图片文件。此操作无法撤销。</numerusform>
        </translation>
    </message>
    <message>
        <source>The library is being restored from a backup. Try again once the restore has finished.</source>
        <translation>正在从备份恢复资料库。请在恢复完成后重试。</translation>
    </message>
    <message>
        <source>“%1” is no longer in the library: it was replaced from a backup.</source>
        <translation>“%1”已不在资料库中：资料库已被备份替换。</translation>
    </message>
</context>
<context>
    <name>ItemPostProcessingError</name>
    <message>
        <source>No saved content found for this item.</source>
        <translation>未找到此条目的已保存内容。</translation>
    </message>
    <message>
        <source>The compressed snapshot could not be unpacked.</source>
        <translation>无法解压压缩的快照。</translation>
    </message>
</context>
<context>
    <name>ItemRenameSheet</name>
    <message>
        <source>Rename Item</source>
        <translation>重命名条目</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>标题</translation>
    </message>
</context>
<context>
    <name>ItemRowDelegate</name>
    <message>
        <source>Show all pages of this crawl</source>
        <translation>显示此次爬取的所有页面</translation>
    </message>
    <message numerus="yes">
        <source>%n Pages</source>
        <translation>
            <numerusform>%n 个页面</numerusform>
        </translation>
    </message>
    <message>
        <source>Interrupted</source>
        <translation>已中断</translation>
    </message>
</context>
<context>
    <name>LibrarySidebar</name>
    <message>
        <source>Tags</source>
        <translation>标签</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Show &apos;%1&apos;</source>
        <translation>显示“%1”</translation>
    </message>
    <message>
        <source>Delete Folder</source>
        <translation>删除文件夹</translation>
    </message>
    <message>
        <source>Delete Collection</source>
        <translation>删除合集</translation>
    </message>
    <message>
        <source>Action Failed</source>
        <translation>操作失败</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;?</source>
        <translation>要删除“%1”吗？</translation>
    </message>
    <message>
        <source>The folder is empty.</source>
        <translation>该文件夹为空。</translation>
    </message>
    <message>
        <source>What should happen to the items inside?</source>
        <translation>要如何处理其中的条目？</translation>
    </message>
    <message>
        <source>Move Contents to Another Folder…</source>
        <translation>将内容移到其他文件夹…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the collection &apos;%1&apos;? This action cannot be undone.</source>
        <translation>确定要删除合集“%1”吗？此操作无法撤销。</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>资料库</translation>
    </message>
    <message>
        <source>Collections</source>
        <translation>合集</translation>
    </message>
    <message>
        <source>No collections yet</source>
        <translation>尚无合集</translation>
    </message>
    <message>
        <source>Create new folder</source>
        <translation>新建文件夹</translation>
    </message>
    <message>
        <source>Create new collection</source>
        <translation>新建合集</translation>
    </message>
    <message>
        <source>&amp;Hide &apos;%1&apos;</source>
        <translation>隐藏“%1”(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Show Hidden</source>
        <translation>显示已隐藏项(&amp;S)</translation>
    </message>
    <message>
        <source>Show &amp;All Hidden</source>
        <translation>显示所有已隐藏项(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Create Sub-Folder</source>
        <translation>新建子文件夹(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>重命名(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Delete Folder</source>
        <translation>删除文件夹(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Hide Crawl Folders</source>
        <translation>隐藏爬取文件夹(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Create Sub-Collection</source>
        <translation>新建子合集(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Edit Collection</source>
        <translation>编辑合集(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Delete Collection</source>
        <translation>删除合集(&amp;D)</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n Items &amp;&amp; Folder</source>
        <translation>
            <numerusform>删除 %n 个条目及文件夹</numerusform>
        </translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>归档</translation>
    </message>
</context>
<context>
    <name>LiveWebView</name>
    <message>
        <source>Loading live content...</source>
        <translation>正在加载在线内容…</translation>
    </message>
    <message>
        <source>Failed to Load Live Content</source>
        <translation>无法加载在线内容</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>无效的网址</translation>
    </message>
    <message>
        <source>The request timed out.</source>
        <translation>请求超时。</translation>
    </message>
    <message>
        <source>the server answered with status %1</source>
        <translation>服务器返回了状态 %1</translation>
    </message>
    <message>
        <source>the server refused the connection</source>
        <translation>服务器拒绝了连接</translation>
    </message>
    <message>
        <source>the server&apos;s name could not be found</source>
        <translation>找不到服务器的名称</translation>
    </message>
    <message>
        <source>the server did not answer in time</source>
        <translation>服务器未及时响应</translation>
    </message>
    <message>
        <source>this computer is not connected to a network</source>
        <translation>这台电脑未连接到任何网络</translation>
    </message>
    <message>
        <source>the server answered with an error</source>
        <translation>服务器返回了错误</translation>
    </message>
    <message>
        <source>the server&apos;s certificate is not valid</source>
        <translation>服务器的证书无效</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>错误 %1</translation>
    </message>
    <message>
        <source>The page at %1 could not be loaded: %2.</source>
        <translation>无法加载页面 %1：%2。</translation>
    </message>
</context>
<context>
    <name>LoginBrowserView</name>
    <message>
        <source>Browser</source>
        <translation>浏览器</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>后退</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>前进</translation>
    </message>
    <message>
        <source>Enter URL...</source>
        <translation>输入网址…</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>重新加载</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Capture Page</source>
        <translation>捕获页面</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Toolbar</source>
        <translation>工具栏</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>排序</translation>
    </message>
    <message>
        <source>Toolbar Settings…</source>
        <translation>工具栏设置…</translation>
    </message>
    <message>
        <source>Check for &amp;Updates…</source>
        <translation>检查更新(&amp;U)…</translation>
    </message>
    <message>
        <source>&amp;Settings…</source>
        <translation>设置(&amp;S)…</translation>
    </message>
    <message>
        <source>&amp;Quit Pellorin</source>
        <translation>退出 Pellorin(&amp;Q)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Close Window</source>
        <translation>关闭窗口(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>导出(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>查看(&amp;V)</translation>
    </message>
    <message>
        <source>Show &amp;Toolbar</source>
        <translation>显示工具栏(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>窗口(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;New Window</source>
        <translation>新建窗口(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Minimize</source>
        <translation>最小化(&amp;M)</translation>
    </message>
    <message>
        <source>Crawl Website (save linked pages for offline)</source>
        <translation>爬取网站（保存链接的页面以供离线阅读）</translation>
    </message>
    <message>
        <source>&amp;About %1</source>
        <translation>关于 %1(&amp;A)</translation>
    </message>
</context>
<context>
    <name>MarkdownConversionError</name>
    <message>
        <source>No saved HTML content found to convert.</source>
        <translation>未找到可转换的已保存 HTML 内容。</translation>
    </message>
    <message>
        <source>Failed to convert HTML to Markdown: %1</source>
        <translation>无法将 HTML 转换为 Markdown：%1</translation>
    </message>
    <message>
        <source>turndown.js could not be loaded from the program&apos;s files.</source>
        <translation>无法从程序文件中加载 turndown.js。</translation>
    </message>
</context>
<context>
    <name>MarkdownExportService</name>
    <message>
        <source>The Markdown text has no UTF-8 form.</source>
        <translation>该 Markdown 文本无法以 UTF-8 表示。</translation>
    </message>
</context>
<context>
    <name>MarkdownReaderView</name>
    <message>
        <source>Loading Markdown...</source>
        <translation>正在加载 Markdown…</translation>
    </message>
    <message>
        <source>Failed to Load</source>
        <translation>加载失败</translation>
    </message>
    <message>
        <source>Could not find saved content directory</source>
        <translation>找不到已保存内容的目录</translation>
    </message>
    <message>
        <source>No saved Markdown content found</source>
        <translation>未找到已保存的 Markdown 内容</translation>
    </message>
</context>
<context>
    <name>MirrorMaintainer</name>
    <message>
        <source>Restoring %1 of %2…</source>
        <translation>正在恢复第 %1 个，共 %2 个…</translation>
    </message>
    <message>
        <source>Backing up item %1 of %2…</source>
        <translation>正在备份第 %1 个条目，共 %2 个…</translation>
    </message>
</context>
<context>
    <name>NameEntrySheet</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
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
        <translation>新建子文件夹</translation>
    </message>
    <message>
        <source>Folder name</source>
        <translation>文件夹名称</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>创建</translation>
    </message>
    <message>
        <source>Create New Subfolder in &apos;%1&apos;</source>
        <translation>在“%1”中新建子文件夹</translation>
    </message>
</context>
<context>
    <name>ObjectStoreError</name>
    <message>
        <source>The store cannot be opened</source>
        <translation>无法打开数据存储</translation>
    </message>
    <message>
        <source>The store file is not a readable database</source>
        <translation>数据存储文件不是可读取的数据库</translation>
    </message>
    <message>
        <source>The store file does not match the expected schema</source>
        <translation>数据存储文件与预期的结构不符</translation>
    </message>
    <message>
        <source>The store was written by a newer version of Pellorin</source>
        <translation>数据存储由更新版本的 Pellorin 写入</translation>
    </message>
    <message>
        <source>Fetching from the store failed</source>
        <translation>从数据存储中读取失败</translation>
    </message>
    <message>
        <source>Saving to the store failed</source>
        <translation>保存到数据存储失败</translation>
    </message>
    <message>
        <source>Invalid store request</source>
        <translation>无效的数据存储请求</translation>
    </message>
    <message>
        <source>Store context used on the wrong thread</source>
        <translation>在错误的线程上使用了数据存储上下文</translation>
    </message>
</context>
<context>
    <name>OnboardingView</name>
    <message>
        <source>Welcome to Pellorin</source>
        <translation>欢迎使用 Pellorin</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>跳过</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Get Started</source>
        <translation>开始使用</translation>
    </message>
    <message>
        <source>Archive web pages for offline reading with powerful search and organization features.</source>
        <translation>存档网页以便离线阅读，并提供强大的搜索和整理功能。</translation>
    </message>
    <message>
        <source>Offline First</source>
        <translation>离线优先</translation>
    </message>
    <message>
        <source>Read archived pages without internet</source>
        <translation>无需联网即可阅读已存档的页面</translation>
    </message>
    <message>
        <source>Website Crawler</source>
        <translation>网站爬虫</translation>
    </message>
    <message>
        <source>Archive entire websites automatically</source>
        <translation>自动存档整个网站</translation>
    </message>
    <message>
        <source>Full-Text Search</source>
        <translation>全文搜索</translation>
    </message>
    <message>
        <source>Find content across all your archives</source>
        <translation>在所有存档中查找内容</translation>
    </message>
    <message>
        <source>Reader</source>
        <translation>阅读视图</translation>
    </message>
    <message>
        <source>Distraction-free reading for archived pages</source>
        <translation>无干扰地阅读已存档的页面</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Export as PDF, WARC, WebArchive or HTML from File → Export</source>
        <translation>通过“文件 → 导出”导出为 PDF、WARC、WebArchive 或 HTML</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>同步</translation>
    </message>
    <message>
        <source>Keep your library in sync across your devices</source>
        <translation>在您的各台设备之间同步资料库</translation>
    </message>
    <message>
        <source>Choose Library Location</source>
        <translation>选择资料库位置</translation>
    </message>
    <message>
        <source>Select where to store your archived websites. This folder will contain all your archives and be accessible from other apps.</source>
        <translation>选择存储已存档网站的位置。此文件夹将包含您的所有存档，其他应用也可以访问。</translation>
    </message>
    <message>
        <source>Choose Custom Location</source>
        <translation>选择自定义位置</translation>
    </message>
    <message>
        <source>Use Default Location</source>
        <translation>使用默认位置</translation>
    </message>
    <message>
        <source>You can change this later in Settings → Storage.</source>
        <translation>您可以稍后在“设置 → 存储”中更改。</translation>
    </message>
    <message>
        <source>Sync &amp; Backup</source>
        <translation>同步与备份</translation>
    </message>
    <message>
        <source>Pellorin can keep your library in sync across your computers via a sync folder.</source>
        <translation>Pellorin 可以通过同步文件夹在您的多台计算机之间同步资料库。</translation>
    </message>
    <message>
        <source>Enable Extensions</source>
        <translation>启用扩展</translation>
    </message>
    <message>
        <source>Enable the Pellorin extension in your browser to save pages with one click.</source>
        <translation>在浏览器中启用 Pellorin 扩展，即可一键保存页面。</translation>
    </message>
    <message>
        <source>Browser Extension</source>
        <translation>浏览器扩展</translation>
    </message>
    <message>
        <source>One-click archiving from your browser&apos;s toolbar</source>
        <translation>从浏览器工具栏一键存档</translation>
    </message>
    <message>
        <source>Open Browser Extension Settings</source>
        <translation>打开浏览器扩展设置</translation>
    </message>
    <message>
        <source>Selected Location:</source>
        <translation>所选位置：</translation>
    </message>
    <message>
        <source>Default location:</source>
        <translation>默认位置：</translation>
    </message>
    <message>
        <source>Synced by %1: archives leave this computer and the database may get corrupted.</source>
        <translation>由 %1 同步：存档将离开这台计算机，数据库可能会损坏。</translation>
    </message>
    <message>
        <source>The extension&apos;s folder could not be opened. Load the folder extension/browser of Pellorin&apos;s sources in your browser&apos;s extensions page.</source>
        <translation>无法打开扩展的文件夹。请在浏览器的扩展程序页面中加载 Pellorin 源代码中的 extension/browser 文件夹。</translation>
    </message>
    <message>
        <source>Open Sync Settings</source>
        <translation>打开同步设置</translation>
    </message>
    <message>
        <source>The extension&apos;s folder “%1” is open in your file manager. In Chromium or Chrome, open chrome://extensions, turn on Developer mode and choose Load unpacked with this folder; in Firefox, open about:debugging and load its manifest.json.</source>
        <translation>扩展的文件夹“%1”已在文件管理器中打开。在 Chromium 或 Chrome 中打开 chrome://extensions，开启开发者模式，然后用此文件夹选择“加载已解压的扩展程序”；在 Firefox 中打开 about:debugging 并加载其中的 manifest.json。</translation>
    </message>
</context>
<context>
    <name>OpenLoginBrowserRow</name>
    <message>
        <source>Open Browser</source>
        <translation>打开浏览器</translation>
    </message>
    <message>
        <source>Open a browser to log in and save cookies - useful for sites that require a login or show cookie banners</source>
        <translation>打开浏览器以登录并保存 Cookie，适用于需要登录或显示 Cookie 横幅的网站</translation>
    </message>
    <message>
        <source>Log into the site first so its cookies are available when &quot;Use saved cookies&quot; is enabled.</source>
        <translation>请先登录该网站，以便在启用“使用已保存的 Cookie”时可以使用其 Cookie。</translation>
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
        <translation>点击以编辑标签</translation>
    </message>
</context>
<context>
    <name>PDFExportError</name>
    <message>
        <source>Check that the saved HTML content is valid and not corrupted.</source>
        <translation>请检查已保存的 HTML 内容是否有效且未损坏。</translation>
    </message>
    <message>
        <source>Try recapturing the item with HTML format enabled.</source>
        <translation>请尝试在启用 HTML 格式的情况下重新捕获该条目。</translation>
    </message>
    <message>
        <source>Go to Settings &gt; Storage and verify your library location.</source>
        <translation>请前往“设置 → 存储”，确认资料库位置。</translation>
    </message>
    <message>
        <source>Wait a moment and try again.</source>
        <translation>请稍候再试。</translation>
    </message>
</context>
<context>
    <name>PageStatusIndicator</name>
    <message>
        <source>Viewing live web page - not saved</source>
        <translation>正在查看在线网页（未保存）</translation>
    </message>
    <message>
        <source>Already archived: %1</source>
        <translation>已存档：%1</translation>
    </message>
    <message>
        <source>Saved as a static snapshot - click to fix rendering issues</source>
        <translation>已保存为静态快照，点击以修复显示问题</translation>
    </message>
    <message>
        <source>Viewing the saved copy</source>
        <translation>正在查看已保存的副本</translation>
    </message>
    <message>
        <source>Couldn&apos;t Save Page into Crawl</source>
        <translation>无法将页面保存到爬取</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>This page was saved as a static snapshot in crawl &quot;%1&quot;.</source>
        <translation>此页面已在爬取“%1”中保存为静态快照。</translation>
    </message>
    <message>
        <source>This page was saved with the browser engine in crawl &quot;%1&quot;.</source>
        <translation>此页面已在爬取“%1”中使用浏览器引擎保存。</translation>
    </message>
    <message>
        <source>If the page looks broken or elements are missing, reload it with the browser engine for better compatibility.</source>
        <translation>如果页面显示异常或缺少元素，请使用浏览器引擎重新加载，以获得更好的兼容性。</translation>
    </message>
    <message>
        <source>Reload as Browser Version</source>
        <translation>以浏览器版本重新加载</translation>
    </message>
    <message>
        <source>&amp;Save Page…</source>
        <translation>保存页面(&amp;S)…</translation>
    </message>
    <message>
        <source>Save into &amp;Crawl &quot;%1&quot;</source>
        <translation>保存到爬取“%1”(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Return to Saved Copy</source>
        <translation>返回已保存的副本(&amp;R)</translation>
    </message>
    <message>
        <source>The live page could not be loaded</source>
        <translation>无法加载实时页面</translation>
    </message>
</context>
<context>
    <name>PellorinApp</name>
    <message>
        <source>© %1 The Pellorin developers. Free software under the GNU AGPL, version 3 or later.</source>
        <translation>© %1 Pellorin 开发者。本软件为自由软件，依据 GNU AGPL 第 3 版或更高版本授权。</translation>
    </message>
    <message>
        <source>Saves web pages and whole websites into your own offline library.</source>
        <translation>将网页和整个网站保存到您自己的离线资料库中。</translation>
    </message>
    <message>
        <source>About Pellorin</source>
        <translation>关于 Pellorin</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>版本 %1</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>检查更新…</translation>
    </message>
    <message>
        <source>Pellorin is updated by your distribution&apos;s package manager.

To get a newer version, update the system&apos;s packages with its software updater (for example &quot;sudo apt update &amp;&amp; sudo apt upgrade&quot;).</source>
        <translation>Pellorin 由您的发行版的软件包管理器更新。

要获取新版本，请使用系统的软件更新程序更新软件包（例如“sudo apt update &amp;&amp; sudo apt upgrade”）。</translation>
    </message>
    <message>
        <source>Library Restore</source>
        <translation>资料库恢复</translation>
    </message>
    <message>
        <source>Capture a Local Address?</source>
        <translation>捕获本地地址？</translation>
    </message>
    <message>
        <source>A link from another program asks Pellorin to capture %1. This address is on this computer or your local network, where a page can reach devices and services that are not on the internet.

Capture this page?</source>
        <translation>来自另一个程序的链接请求 Pellorin 捕获 %1。此地址位于这台电脑或您的局域网中，网页可以从那里访问不在互联网上的设备和服务。

要捕获此页面吗？</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>捕获</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>PellorinCommands</name>
    <message>
        <source>Restart Required</source>
        <translation>需要重新启动</translation>
    </message>
    <message>
        <source>The app needs to restart to fully apply the language change.</source>
        <translation>需要重新启动应用才能完全应用语言更改。</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>立即重新启动</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Export Whole &amp;Crawl</source>
        <translation>导出整个爬取(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Item</source>
        <translation>条目(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>重命名(&amp;R)</translation>
    </message>
    <message>
        <source>Edit &amp;Tags</source>
        <translation>编辑标签(&amp;T)</translation>
    </message>
    <message>
        <source>Toggle &amp;Favorite</source>
        <translation>切换收藏状态(&amp;F)</translation>
    </message>
    <message>
        <source>Toggle R&amp;ead Status</source>
        <translation>切换已读状态(&amp;E)</translation>
    </message>
    <message>
        <source>Remove &amp;Images</source>
        <translation>移除图片(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Save Markdown Version</source>
        <translation>保存 Markdown 版本(&amp;S)</translation>
    </message>
    <message>
        <source>Con&amp;vert to Markdown Only</source>
        <translation>仅转换为 Markdown(&amp;V)</translation>
    </message>
    <message>
        <source>E&amp;xport</source>
        <translation>导出(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>删除(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Capture</source>
        <translation>捕获(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Quick Capture</source>
        <translation>快速捕获(&amp;Q)</translation>
    </message>
    <message>
        <source>C&amp;ompact Quick Capture</source>
        <translation>精简快速捕获(&amp;O)</translation>
    </message>
    <message>
        <source>Quick &amp;Paste URL</source>
        <translation>快速粘贴网址(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Crawler</source>
        <translation>爬虫(&amp;C)</translation>
    </message>
    <message>
        <source>C&amp;ollection</source>
        <translation>合集(&amp;O)</translation>
    </message>
    <message>
        <source>New &amp;Folder</source>
        <translation>新建文件夹(&amp;F)</translation>
    </message>
    <message>
        <source>New &amp;Collection</source>
        <translation>新建合集(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Expand All</source>
        <translation>全部展开(&amp;E)</translation>
    </message>
    <message>
        <source>Co&amp;llapse All</source>
        <translation>全部折叠(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Graph View</source>
        <translation>关系图视图(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>Change &amp;Language</source>
        <translation>更改语言(&amp;L)</translation>
    </message>
    <message>
        <source>Send &amp;Feedback…</source>
        <translation>发送反馈(&amp;F)…</translation>
    </message>
</context>
<context>
    <name>PreviewPreparation</name>
    <message>
        <source>The page file is not UTF-8 text: %1</source>
        <translation>页面文件不是 UTF-8 文本：%1</translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Folder Name</source>
        <translation>文件夹名称</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>错误：%1</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Pellorin is already running</source>
        <translation>Pellorin 已在运行</translation>
    </message>
    <message>
        <source>Two instances working on the same library can corrupt data and crash. Please quit one of them.</source>
        <translation>两个实例同时操作同一个资料库可能会损坏数据并导致崩溃。请退出其中一个。</translation>
    </message>
    <message>
        <source>Quit This Instance</source>
        <translation>退出此实例</translation>
    </message>
    <message>
        <source>Continue Anyway</source>
        <translation>仍然继续</translation>
    </message>
    <message>
        <source>Export Combined PDF</source>
        <translation>导出合并的 PDF</translation>
    </message>
    <message>
        <source>Export Anyway</source>
        <translation>仍然导出</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Export Combined WARC</source>
        <translation>导出合并的 WARC</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>导出失败</translation>
    </message>
    <message>
        <source>Action Failed</source>
        <translation>操作失败</translation>
    </message>
    <message>
        <source>Add Page to Crawl</source>
        <translation>将页面添加到爬取</translation>
    </message>
    <message>
        <source>Address of the page to add:</source>
        <translation>要添加的页面地址：</translation>
    </message>
    <message>
        <source>&amp;Capture Again in Browser</source>
        <translation>在浏览器中重新捕获(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Add Page to Crawl…</source>
        <translation>将页面添加到爬取(&amp;A)…</translation>
    </message>
    <message>
        <source>Library Not Found</source>
        <translation>找不到资料库</translation>
    </message>
    <message>
        <source>The library folder “%1” cannot be found.</source>
        <translation>找不到资料库文件夹“%1”。</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>选择…</translation>
    </message>
    <message>
        <source>Use Default</source>
        <translation>使用默认</translation>
    </message>
    <message>
        <source>Choose Library Location</source>
        <translation>选择资料库位置</translation>
    </message>
    <message>
        <source>Library Cannot Be Written</source>
        <translation>无法写入资料库</translation>
    </message>
    <message>
        <source>The library folder “%1” cannot be written to: %2.</source>
        <translation>无法写入资料库文件夹“%1”：%2。</translation>
    </message>
    <message>
        <source>If its drive was mounted read-only, make it writable and choose Retry.</source>
        <translation>如果其驱动器以只读方式挂载，请将其设为可写后选择“重试”。</translation>
    </message>
    <message>
        <source>The library folder “%1” holds no library: the drive or share it is on may not be mounted.</source>
        <translation>资料库文件夹“%1”中没有资料库：它所在的驱动器或共享可能未挂载。</translation>
    </message>
    <message>
        <source>Mount it and choose Retry.</source>
        <translation>请挂载后选择“重试”。</translation>
    </message>
    <message>
        <source>If it is on a drive or network share, connect it and choose Retry.</source>
        <translation>如果它位于驱动器或网络共享上，请连接后选择“重试”。</translation>
    </message>
    <message>
        <source>Choose… opens another folder as the library; Quit ends Pellorin.</source>
        <translation>“选择…”将另一个文件夹作为资料库打开；“退出”将结束 Pellorin。</translation>
    </message>
    <message>
        <source>Use Default opens the default library for this launch only; you will be asked again next time.</source>
        <translation>“使用默认”仅在本次启动时打开默认资料库；下次启动时会再次询问。</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>QuickCaptureCoreView</name>
    <message>
        <source>Quick Capture</source>
        <translation>快速捕获</translation>
    </message>
    <message>
        <source>Enter URL...</source>
        <translation>输入网址…</translation>
    </message>
    <message>
        <source>Paste from clipboard</source>
        <translation>从剪贴板粘贴</translation>
    </message>
    <message>
        <source>Please enter a valid URL</source>
        <translation>请输入有效的网址</translation>
    </message>
    <message>
        <source>Custom title (optional)</source>
        <translation>自定义标题（可选）</translation>
    </message>
    <message>
        <source>Tags (comma-separated)</source>
        <translation>标签（以逗号分隔）</translation>
    </message>
    <message>
        <source>Collections</source>
        <translation>合集</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>Handle Cookie Consent</source>
        <translation>处理 Cookie 同意提示</translation>
    </message>
    <message>
        <source>Allow Duplicate URLs</source>
        <translation>允许重复网址</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>捕获</translation>
    </message>
    <message>
        <source>Collections: %1</source>
        <translation>合集：%1</translation>
    </message>
    <message>
        <source>Smart Collections: %1</source>
        <translation>智能合集：%1</translation>
    </message>
    <message>
        <source>Duplicate URL Found</source>
        <translation>发现重复的网址</translation>
    </message>
    <message>
        <source>This URL was already captured as &apos;%1&apos;. Would you like to capture it again?</source>
        <translation>此网址已捕获为“%1”。要再次捕获吗？</translation>
    </message>
    <message>
        <source>This URL has already been captured. Would you like to capture it again?</source>
        <translation>此网址已捕获过。要再次捕获吗？</translation>
    </message>
    <message>
        <source>Capture Anyway</source>
        <translation>仍然捕获</translation>
    </message>
    <message>
        <source>View Existing</source>
        <translation>查看现有条目</translation>
    </message>
</context>
<context>
    <name>QuickCaptureError</name>
    <message>
        <source>The page has no address to capture.</source>
        <translation>该页面没有可捕获的地址。</translation>
    </message>
</context>
<context>
    <name>QuickCaptureForm</name>
    <message>
        <source>URL</source>
        <translation>网址</translation>
    </message>
    <message>
        <source>Enter website URL</source>
        <translation>输入网站网址</translation>
    </message>
    <message>
        <source>Paste from Clipboard</source>
        <translation>从剪贴板粘贴</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>无效的网址</translation>
    </message>
    <message>
        <source>Use saved cookies</source>
        <translation>使用已保存的 Cookie</translation>
    </message>
    <message>
        <source>Use cookies saved from the in-app browser - helpful for dismissing cookie banners or accessing login-required pages</source>
        <translation>使用应用内浏览器中保存的 Cookie，有助于关闭 Cookie 横幅或访问需要登录的页面</translation>
    </message>
    <message>
        <source>Save JavaScript</source>
        <translation>保存 JavaScript</translation>
    </message>
    <message>
        <source>Keep the page&apos;s scripts in the archive. Larger file; features that need the original server won&apos;t work offline. The saved page displays without scripts unless enabled per item.</source>
        <translation>在存档中保留页面的脚本。文件会更大；需要原始服务器的功能在离线时无法使用。除非为单个条目启用脚本，否则保存的页面会在不运行脚本的情况下显示。</translation>
    </message>
    <message>
        <source>Open all Reddit comments</source>
        <translation>展开所有 Reddit 评论</translation>
    </message>
    <message>
        <source>Load all collapsed comment threads before saving</source>
        <translation>保存前加载所有折叠的评论串</translation>
    </message>
    <message>
        <source>Expands all collapsed comments and loads every &quot;more replies&quot; thread before saving, so the full discussion is archived. Capturing takes longer.</source>
        <translation>保存前展开所有折叠的评论并加载每个“more replies”评论串，从而存档完整的讨论。捕获耗时会更长。</translation>
    </message>
    <message>
        <source>Remove images</source>
        <translation>移除图片</translation>
    </message>
    <message>
        <source>Don&apos;t inline images into the saved page. Smaller file size. Use the slider to keep small images and only remove images above a size limit.</source>
        <translation>不将图片内嵌到保存的页面中，文件更小。可使用滑块保留小图片，只移除超过大小限制的图片。</translation>
    </message>
    <message>
        <source>Save as Markdown only</source>
        <translation>仅保存为 Markdown</translation>
    </message>
    <message>
        <source>Convert the page to Markdown and store only the Markdown version, without the saved HTML page. Combinable with &quot;Remove images&quot;.</source>
        <translation>将页面转换为 Markdown，并且只存储 Markdown 版本，不保留已保存的 HTML 页面。可与“移除图片”同时使用。</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>目标位置</translation>
    </message>
    <message>
        <source>Custom Title</source>
        <translation>自定义标题</translation>
    </message>
    <message>
        <source>Leave empty to use page title</source>
        <translation>留空则使用页面标题</translation>
    </message>
    <message>
        <source>Separate with commas</source>
        <translation>以逗号分隔</translation>
    </message>
    <message>
        <source>URL length: %1/%2 characters</source>
        <translation>网址长度：%1/%2 个字符</translation>
    </message>
    <message>
        <source>Paste URL from clipboard (%1)</source>
        <translation>从剪贴板粘贴网址（%1）</translation>
    </message>
</context>
<context>
    <name>QuickCaptureView</name>
    <message>
        <source>Quick Capture</source>
        <translation>快速捕获</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>捕获</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Duplicate URL</source>
        <translation>重复的网址</translation>
    </message>
    <message>
        <source>This URL has already been saved. Do you want to save it again as a duplicate?</source>
        <translation>此网址已保存过。要再次保存为副本吗？</translation>
    </message>
    <message>
        <source>This URL has already been saved as &quot;%1&quot;. Do you want to save it again as a duplicate?</source>
        <translation>此网址已保存为“%1”。要再次保存为副本吗？</translation>
    </message>
    <message>
        <source>Save Duplicate</source>
        <translation>保存副本</translation>
    </message>
    <message>
        <source>Don&apos;t ask me again</source>
        <translation>不再询问</translation>
    </message>
    <message>
        <source>Capture Failed</source>
        <translation>捕获失败</translation>
    </message>
</context>
<context>
    <name>QuickURLBadge</name>
    <message>
        <source>Quick URL</source>
        <translation>快速网址</translation>
    </message>
</context>
<context>
    <name>ReaderDecompressionError</name>
    <message>
        <source>Timed out while expanding compressed archive HTML</source>
        <translation>解压存档 HTML 时超时</translation>
    </message>
    <message>
        <source>Invalid response while expanding compressed archive HTML</source>
        <translation>解压存档 HTML 时收到无效的响应</translation>
    </message>
    <message>
        <source>This compressed page can only be expanded by its own scripts, which are not allowed on this device</source>
        <translation>此压缩页面只能由其自身的脚本展开，而这些脚本在此设备上未被允许</translation>
    </message>
</context>
<context>
    <name>ReaderExtractionError</name>
    <message>
        <source>This page doesn&apos;t contain an article that can be shown in Reader mode. Complex or app-like pages often can&apos;t be simplified.</source>
        <translation>此页面不包含可在阅读视图中显示的文章。结构复杂或类似应用的页面通常无法简化。</translation>
    </message>
    <message>
        <source>Building the reader view took too long. Open the saved page instead.</source>
        <translation>生成阅读视图耗时过长。请改为打开已保存的页面。</translation>
    </message>
    <message>
        <source>Reader script missing from bundle: %1.js</source>
        <translation>程序中缺少阅读视图脚本：%1.js</translation>
    </message>
    <message>
        <source>Reader extraction navigation failed: %1</source>
        <translation>阅读视图提取时页面加载失败：%1</translation>
    </message>
    <message>
        <source>Reader extraction result could not be decoded: %1</source>
        <translation>无法解码阅读视图提取结果：%1</translation>
    </message>
    <message>
        <source>Reader extraction script failed: %1</source>
        <translation>阅读视图提取脚本失败：%1</translation>
    </message>
    <message>
        <source>The reader extraction was cancelled</source>
        <translation>阅读视图提取已取消</translation>
    </message>
</context>
<context>
    <name>ReaderTypographyControls</name>
    <message>
        <source>Font</source>
        <translation>字体</translation>
    </message>
    <message>
        <source>System</source>
        <translation>系统</translation>
    </message>
    <message>
        <source>Serif</source>
        <translation>衬线</translation>
    </message>
    <message>
        <source>Rounded</source>
        <translation>圆体</translation>
    </message>
    <message>
        <source>Text Size</source>
        <translation>文字大小</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>宽度</translation>
    </message>
    <message>
        <source>Narrow</source>
        <translation>窄</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>标准</translation>
    </message>
    <message>
        <source>Wide</source>
        <translation>宽</translation>
    </message>
    <message>
        <source>Line Spacing</source>
        <translation>行距</translation>
    </message>
    <message>
        <source>Compact</source>
        <translation>紧凑</translation>
    </message>
    <message>
        <source>Relaxed</source>
        <translation>宽松</translation>
    </message>
</context>
<context>
    <name>ReaderTypographyToolbarButton</name>
    <message>
        <source>Reader typography</source>
        <translation>阅读视图排版</translation>
    </message>
</context>
<context>
    <name>ReaderUnavailableView</name>
    <message>
        <source>Reader Mode Unavailable</source>
        <translation>阅读视图不可用</translation>
    </message>
    <message>
        <source>Show Saved Page</source>
        <translation>显示已保存的页面</translation>
    </message>
</context>
<context>
    <name>RelativeDateText</name>
    <message>
        <source>now</source>
        <translation>刚刚</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes ago</source>
        <translation>
            <numerusform>%n 分钟前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n minutes</source>
        <translation>
            <numerusform>%n 分钟后</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours ago</source>
        <translation>
            <numerusform>%n 小时前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n hours</source>
        <translation>
            <numerusform>%n 小时后</numerusform>
        </translation>
    </message>
    <message>
        <source>yesterday</source>
        <translation>昨天</translation>
    </message>
    <message>
        <source>tomorrow</source>
        <translation>明天</translation>
    </message>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>%n 天前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n days</source>
        <translation>
            <numerusform>%n 天后</numerusform>
        </translation>
    </message>
    <message>
        <source>last week</source>
        <translation>上周</translation>
    </message>
    <message>
        <source>next week</source>
        <translation>下周</translation>
    </message>
    <message numerus="yes">
        <source>%n weeks ago</source>
        <translation>
            <numerusform>%n 周前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n weeks</source>
        <translation>
            <numerusform>%n 周后</numerusform>
        </translation>
    </message>
    <message>
        <source>last month</source>
        <translation>上个月</translation>
    </message>
    <message>
        <source>next month</source>
        <translation>下个月</translation>
    </message>
    <message numerus="yes">
        <source>%n months ago</source>
        <translation>
            <numerusform>%n 个月前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n months</source>
        <translation>
            <numerusform>%n 个月后</numerusform>
        </translation>
    </message>
    <message>
        <source>last year</source>
        <translation>去年</translation>
    </message>
    <message>
        <source>next year</source>
        <translation>明年</translation>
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
            <numerusform>%n 年后</numerusform>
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
        <translation>将移除所有图片</translation>
    </message>
    <message>
        <source>Only images larger than %1 are removed</source>
        <translation>仅移除大于 %1 的图片</translation>
    </message>
</context>
<context>
    <name>SavedPageStyles</name>
    <message>
        <source>Video not archived</source>
        <translation>视频未存档</translation>
    </message>
</context>
<context>
    <name>SavedWebView</name>
    <message>
        <source>Failed to Load</source>
        <translation>加载失败</translation>
    </message>
    <message>
        <source>Could not find saved content directory - check library initialization</source>
        <translation>找不到已保存内容的目录，请检查资料库是否已初始化</translation>
    </message>
    <message>
        <source>Saved HTML content not found - please try recapturing this item</source>
        <translation>未找到已保存的 HTML 内容，请尝试重新捕获此条目</translation>
    </message>
</context>
<context>
    <name>SearchIndexStatus</name>
    <message>
        <source>Rebuilding the search index: page text is not searched in full yet.</source>
        <translation>正在重建搜索索引：暂时无法完整搜索页面文本。</translation>
    </message>
    <message numerus="yes">
        <source>Rebuilding the search index (%1 of %Ln items): page text of the rest is not searched yet.</source>
        <translation>
            <numerusform>正在重建搜索索引（第 %1 个条目，共 %Ln 个）：暂时无法搜索其余条目的页面文本。</numerusform>
        </translation>
    </message>
    <message>
        <source>Checking the search index: page text may not be searched in full yet.</source>
        <translation>正在检查搜索索引：页面文本可能尚未被完整搜索。</translation>
    </message>
</context>
<context>
    <name>SearchOptionsPanel</name>
    <message>
        <source>Search entire library</source>
        <translation>搜索整个资料库</translation>
    </message>
    <message>
        <source>Search the entire library instead of only the current view</source>
        <translation>搜索整个资料库，而不仅是当前视图</translation>
    </message>
    <message>
        <source>Search page content</source>
        <translation>搜索页面内容</translation>
    </message>
    <message>
        <source>Also search the archived page content, not just titles, domains, and tags</source>
        <translation>同时搜索已存档页面的内容，而不仅是标题、域名和标签</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>外观</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>捕获</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>存储</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>同步</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>高级</translation>
    </message>
</context>
<context>
    <name>SidebarCollectionCreationView</name>
    <message>
        <source>New Folder</source>
        <translation>新建文件夹</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>创建</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>No library location set. Please configure in Settings.</source>
        <translation>未设置资料库位置。请在设置中进行配置。</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Folders will be created in:</source>
        <translation>文件夹将创建在：</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>错误：%1</translation>
    </message>
    <message>
        <source>Failed to create folder: %1</source>
        <translation>无法创建文件夹：%1</translation>
    </message>
</context>
<context>
    <name>SidebarFilter</name>
    <message>
        <source>Inbox</source>
        <translation>收件箱</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>最近</translation>
    </message>
    <message>
        <source>All Items</source>
        <translation>全部条目</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>收藏</translation>
    </message>
    <message>
        <source>Unread</source>
        <translation>未读</translation>
    </message>
</context>
<context>
    <name>SidebarSelection</name>
    <message>
        <source>Collection: %1</source>
        <translation>合集：%1</translation>
    </message>
</context>
<context>
    <name>SingleFileError</name>
    <message>
        <source>Failed to load page: %1</source>
        <translation>无法加载页面：%1</translation>
    </message>
    <message>
        <source>JavaScript execution failed: %1</source>
        <translation>JavaScript 执行失败：%1</translation>
    </message>
    <message>
        <source>Archive processing stalled (no progress for %1s)</source>
        <translation>存档处理停滞（%1 秒无进展）</translation>
    </message>
    <message>
        <source>Unsupported result type from JavaScript: %1</source>
        <translation>JavaScript 返回了不受支持的结果类型：%1</translation>
    </message>
    <message>
        <source>File system error: %1</source>
        <translation>文件系统错误：%1</translation>
    </message>
    <message>
        <source>Invalid URL provided</source>
        <translation>提供的网址无效</translation>
    </message>
    <message>
        <source>loader.html not found in the installation</source>
        <translation>安装中未找到 loader.html</translation>
    </message>
    <message>
        <source>JavaScript resources not found in the installation</source>
        <translation>安装中未找到 JavaScript 资源</translation>
    </message>
    <message>
        <source>Operation timed out</source>
        <translation>操作超时</translation>
    </message>
    <message>
        <source>No content returned from archive processing</source>
        <translation>存档处理未返回任何内容</translation>
    </message>
    <message>
        <source>Archive engine libraries not properly loaded</source>
        <translation>存档引擎库未正确加载</translation>
    </message>
    <message>
        <source>Consent wall detected - accept cookies in the browser, then retry.</source>
        <translation>检测到 Cookie 同意页面。请在浏览器中接受 Cookie，然后重试。</translation>
    </message>
    <message>
        <source>Server answered %1</source>
        <translation>服务器返回 %1</translation>
    </message>
    <message>
        <source>The browser did not start within %1 s (%2)</source>
        <translation>浏览器未在 %1 秒内启动（%2）</translation>
    </message>
    <message>
        <source>The browser could not be started: %1</source>
        <translation>无法启动浏览器：%1</translation>
    </message>
</context>
<context>
    <name>SingleFileRunError</name>
    <message>
        <source>The capture was cancelled.</source>
        <translation>捕获已取消。</translation>
    </message>
</context>
<context>
    <name>SmartCollectionCreationView</name>
    <message>
        <source>Create</source>
        <translation>创建</translation>
    </message>
    <message>
        <source>Collection Name</source>
        <translation>合集名称</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>图标</translation>
    </message>
    <message>
        <source>New Sub-Collection</source>
        <translation>新建子合集</translation>
    </message>
    <message>
        <source>New Collection</source>
        <translation>新建合集</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>错误：%1</translation>
    </message>
</context>
<context>
    <name>SmartCollectionRow</name>
    <message numerus="yes">
        <source>%n explicit items</source>
        <translation>
            <numerusform>%n 个手动添加的条目</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SnapshotCompressionError</name>
    <message>
        <source>JavaScript execution failed: %1</source>
        <translation>JavaScript 执行失败：%1</translation>
    </message>
    <message>
        <source>File system error: %1</source>
        <translation>文件系统错误：%1</translation>
    </message>
    <message>
        <source>No content returned from archive processing</source>
        <translation>存档处理未返回任何内容</translation>
    </message>
    <message>
        <source>Capture cancelled</source>
        <translation>捕获已取消</translation>
    </message>
    <message>
        <source>Compression timed out after %1 s</source>
        <translation>压缩在 %1 秒后超时</translation>
    </message>
</context>
<context>
    <name>StorageSettingsModel</name>
    <message>
        <source>Calculating...</source>
        <translation>正在计算…</translation>
    </message>
    <message>
        <source>Could not copy %1: %2</source>
        <translation>无法复制 %1：%2</translation>
    </message>
    <message>
        <source>Library replaced from backup. The previous content is in the internal trash.</source>
        <translation>已用备份替换资料库。之前的内容位于内部废纸篓中。</translation>
    </message>
    <message>
        <source>Creating database...</source>
        <translation>正在创建数据库…</translation>
    </message>
    <message>
        <source>Failed to create database: %1</source>
        <translation>无法创建数据库：%1</translation>
    </message>
    <message>
        <source>Could not create the folder %1</source>
        <translation>无法创建文件夹 %1</translation>
    </message>
    <message>
        <source>The library&apos;s database could not be opened.</source>
        <translation>无法打开资料库的数据库。</translation>
    </message>
    <message>
        <source>Database created successfully. Ready to use.</source>
        <translation>数据库已成功创建，可以使用了。</translation>
    </message>
    <message>
        <source>Error: No library location set</source>
        <translation>错误：未设置资料库位置</translation>
    </message>
    <message>
        <source>Database missing. Please confirm creation.</source>
        <translation>缺少数据库。请确认创建。</translation>
    </message>
    <message>
        <source>Partial library found. Completing initialization...</source>
        <translation>发现不完整的资料库。正在完成初始化…</translation>
    </message>
    <message>
        <source>Library structure completed. Ready to use.</source>
        <translation>资料库结构已补全，可以使用了。</translation>
    </message>
    <message>
        <source>Creating new library...</source>
        <translation>正在创建新资料库…</translation>
    </message>
    <message>
        <source>New library created successfully.</source>
        <translation>已成功创建新资料库。</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>错误：%1</translation>
    </message>
    <message numerus="yes">
        <source>The backup contains %n items. Merge keeps everything and imports what is missing or newer. Replace re-initializes the library from the backup.</source>
        <translation>
            <numerusform>此备份包含 %n 个条目。“合并”会保留所有内容，并导入缺少的或更新的条目。“替换”会用此备份重新初始化资料库。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Imported %n items.</source>
        <translation>
            <numerusform>已导入 %n 个条目。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n local items were newer and kept.</source>
        <translation>
            <numerusform>%n 个本地条目较新，已保留。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed.</source>
        <translation>
            <numerusform>%n 个失败。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Importing %1 of %n items…</source>
        <translation>
            <numerusform>正在导入第 %1 个条目，共 %n 个…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Indexed %n items.</source>
        <translation>
            <numerusform>已为 %n 个条目建立索引。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Found existing library with %n items. Loading...</source>
        <translation>
            <numerusform>发现包含 %n 个条目的现有资料库。正在加载…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Library loaded successfully with %n existing items.</source>
        <translation>
            <numerusform>资料库已成功加载，包含 %n 个现有条目。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n items were already the same.</source>
        <translation>
            <numerusform>%n 个条目已经相同。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StorageSettingsView</name>
    <message>
        <source>Library Size</source>
        <translation>资料库大小</translation>
    </message>
    <message>
        <source>Storage Usage</source>
        <translation>存储空间使用情况</translation>
    </message>
    <message>
        <source>Rebuild Index</source>
        <translation>重建索引</translation>
    </message>
    <message>
        <source>Items indexed</source>
        <translation>已索引的条目</translation>
    </message>
    <message>
        <source>Rebuilding search index...</source>
        <translation>正在重建搜索索引…</translation>
    </message>
    <message>
        <source>Search Index</source>
        <translation>搜索索引</translation>
    </message>
    <message>
        <source>Import Backup…</source>
        <translation>导入备份…</translation>
    </message>
    <message>
        <source>Merges a backup into the library or replaces it.</source>
        <translation>将备份合并到资料库，或用备份替换资料库。</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>备份</translation>
    </message>
    <message>
        <source>The backup is a plain .zip of your archive - the saved pages inside stay readable in any file manager. Importing offers to merge (nothing is lost, newer versions win) or to replace the library.</source>
        <translation>备份是您的存档的普通 .zip 文件，其中保存的页面可以在任何文件管理器中阅读。导入时可以选择合并（不会丢失任何内容，以较新版本为准）或替换资料库。</translation>
    </message>
    <message>
        <source>Library Location</source>
        <translation>资料库位置</translation>
    </message>
    <message>
        <source>Initialize/Restore Library</source>
        <translation>初始化/恢复资料库</translation>
    </message>
    <message>
        <source>Initialize or restore library from backup</source>
        <translation>初始化资料库或从备份恢复</translation>
    </message>
    <message>
        <source>Initializing...</source>
        <translation>正在初始化…</translation>
    </message>
    <message>
        <source>Detects existing backups automatically</source>
        <translation>自动检测现有备份</translation>
    </message>
    <message>
        <source>Preserves existing items if found</source>
        <translation>保留找到的现有条目</translation>
    </message>
    <message>
        <source>Creates new library if folder is empty</source>
        <translation>文件夹为空时创建新资料库</translation>
    </message>
    <message>
        <source>Library Management</source>
        <translation>资料库管理</translation>
    </message>
    <message>
        <source>Open in File Manager</source>
        <translation>在文件管理器中打开</translation>
    </message>
    <message>
        <source>Change Location</source>
        <translation>更改位置</translation>
    </message>
    <message>
        <source>No library location set</source>
        <translation>未设置资料库位置</translation>
    </message>
    <message>
        <source>Choose where to store your archived websites:</source>
        <translation>选择存储已存档网站的位置：</translation>
    </message>
    <message>
        <source>Use Default Location</source>
        <translation>使用默认位置</translation>
    </message>
    <message>
        <source>Default: %1 (local)</source>
        <translation>默认：%1（本地）</translation>
    </message>
    <message>
        <source>Choose Custom Location</source>
        <translation>选择自定义位置</translation>
    </message>
    <message>
        <source>Index not yet built</source>
        <translation>尚未建立索引</translation>
    </message>
    <message>
        <source>Database Missing</source>
        <translation>缺少数据库</translation>
    </message>
    <message>
        <source>The selected library location doesn&apos;t have a database. Would you like to create a new database? This will allow you to store archives and collections.</source>
        <translation>所选的资料库位置没有数据库。要创建新数据库吗？创建后即可存储存档和合集。</translation>
    </message>
    <message>
        <source>Create New Database</source>
        <translation>创建新数据库</translation>
    </message>
    <message>
        <source>Import Backup</source>
        <translation>导入备份</translation>
    </message>
    <message>
        <source>Merge into Library</source>
        <translation>合并到资料库</translation>
    </message>
    <message>
        <source>Replace Library…</source>
        <translation>替换资料库…</translation>
    </message>
    <message>
        <source>Replace Library?</source>
        <translation>要替换资料库吗？</translation>
    </message>
    <message>
        <source>Your current library is moved to the internal trash (recoverable) and replaced by the backup. If sync is active, the restored state is distributed to your other devices.</source>
        <translation>您当前的资料库将被移到内部废纸篓（可恢复），并由此备份替换。如果同步已启用，恢复后的状态将分发到您的其他设备。</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>替换</translation>
    </message>
    <message>
        <source>Choose Library Location</source>
        <translation>选择资料库位置</translation>
    </message>
    <message>
        <source>ZIP archives (*.zip)</source>
        <translation>ZIP 压缩包 (*.zip)</translation>
    </message>
</context>
<context>
    <name>SyncFolder</name>
    <message>
        <source>The sync folder is not available. Check that it exists and is mounted. (%1)</source>
        <translation>同步文件夹不可用。请检查它是否存在且已挂载。（%1）</translation>
    </message>
    <message>
        <source>Choose a sync folder to sync this library.</source>
        <translation>请选择一个同步文件夹来同步此资料库。</translation>
    </message>
    <message>
        <source>The sync folder must not be inside the library or hold it. Choose another folder. (%1)</source>
        <translation>同步文件夹不能位于资料库内，也不能包含资料库。请选择其他文件夹。（%1）</translation>
    </message>
</context>
<context>
    <name>SyncFolderChoice</name>
    <message>
        <source>The folder “%1” does not exist.</source>
        <translation>文件夹“%1”不存在。</translation>
    </message>
    <message>
        <source>The folder “%1” cannot be written to.</source>
        <translation>无法写入文件夹“%1”。</translation>
    </message>
    <message>
        <source>The sync folder cannot lie inside the library. Choose a folder outside it.</source>
        <translation>同步文件夹不能位于资料库内。请选择资料库以外的文件夹。</translation>
    </message>
    <message>
        <source>The sync folder cannot hold the library. Choose a folder outside it.</source>
        <translation>同步文件夹不能包含资料库。请选择资料库以外的文件夹。</translation>
    </message>
    <message>
        <source>“%1” in that folder is not a folder of its own.</source>
        <translation>该文件夹中的“%1”不是一个文件夹。</translation>
    </message>
</context>
<context>
    <name>SyncManager</name>
    <message>
        <source>Uploading %1 of %2…</source>
        <translation>正在上传第 %1 个，共 %2 个…</translation>
    </message>
    <message>
        <source>Receiving %1 of %2…</source>
        <translation>正在接收第 %1 个，共 %2 个…</translation>
    </message>
    <message>
        <source>Sync is paused - the device identity is not available yet (device locked?). It resumes automatically.</source>
        <translation>同步已暂停：设备身份尚不可用（设备已锁定？）。同步将自动恢复。</translation>
    </message>
    <message>
        <source>Sync cannot apply changes to this library.</source>
        <translation>同步无法将更改应用到此资料库。</translation>
    </message>
    <message>
        <source>Not enough space on %1 to bring in the changes of other devices. Sync goes on by itself once space is freed there.</source>
        <translation>%1 上的空间不足，无法接收其他设备的更改。一旦那里腾出空间，同步会自动继续。</translation>
    </message>
</context>
<context>
    <name>SyncSettingsView</name>
    <message>
        <source>Choose Sync Folder</source>
        <translation>选择同步文件夹</translation>
    </message>
    <message>
        <source>Sync is off</source>
        <translation>同步已关闭</translation>
    </message>
    <message>
        <source>Preparing the sync folder…</source>
        <translation>正在准备同步文件夹…</translation>
    </message>
    <message>
        <source>Receiving library…</source>
        <translation>正在接收资料库…</translation>
    </message>
    <message>
        <source>Syncing…</source>
        <translation>正在同步…</translation>
    </message>
    <message>
        <source>Active via %1</source>
        <translation>已启用（通过 %1）</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>已启用</translation>
    </message>
    <message>
        <source>The backup in the sync folder has no manifest yet - restoring will use whatever the backup area contains.</source>
        <translation>尚未找到同步文件夹中的备份清单，恢复时将使用备份区域中现有的所有内容。</translation>
    </message>
    <message>
        <source>Restore from Backup in the Sync Folder?</source>
        <translation>要从同步文件夹中的备份恢复吗？</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>恢复</translation>
    </message>
    <message>
        <source>Restore is not available right now.</source>
        <translation>当前无法恢复。</translation>
    </message>
    <message>
        <source>Delete Backup in the Sync Folder?</source>
        <translation>要删除同步文件夹中的备份吗？</translation>
    </message>
    <message>
        <source>Removes the full library copy from the sync folder. Your devices keep their local libraries; sync keeps working in transfer mode.</source>
        <translation>从同步文件夹中移除资料库的完整副本。您的设备会保留各自的本地资料库；同步将继续以“传输”模式运行。</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>The backup in the sync folder was deleted.</source>
        <translation>同步文件夹中的备份已删除。</translation>
    </message>
    <message>
        <source>Erase Sync Data?</source>
        <translation>要清除同步数据吗？</translation>
    </message>
    <message>
        <source>Removes ALL sync data from the sync folder - the sync journal, the device registry and any backup in the sync folder. Other devices pause syncing until you reconnect them there. The library on this device is kept and becomes the new baseline.</source>
        <translation>将从同步文件夹中移除所有同步数据，包括同步日志、设备登记表和任何同步文件夹中的备份。其他设备会暂停同步，直到您在这些设备上重新连接。此设备上的资料库将被保留，并成为新的基准。</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Remove Device?</source>
        <translation>要移除设备吗？</translation>
    </message>
    <message>
        <source>Removes “%1” from the sync registry. Only do this for a device that no longer exists - a device that is still syncing re-registers automatically.</source>
        <translation>将“%1”从同步登记表中移除。请仅对已不存在的设备执行此操作；仍在同步的设备会自动重新登记。</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Sync through a shared folder</source>
        <translation>通过共享文件夹同步</translation>
    </message>
    <message>
        <source>Keeps your library in sync across computers through a folder that your own sync tool keeps in step.</source>
        <translation>通过由您自己的同步工具保持一致的文件夹，在多台计算机之间同步资料库。</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>选择…</translation>
    </message>
    <message>
        <source>Sync Folder</source>
        <translation>同步文件夹</translation>
    </message>
    <message>
        <source>No folder chosen</source>
        <translation>未选择文件夹</translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translation>同步</translation>
    </message>
    <message>
        <source>Reconnect</source>
        <translation>重新连接</translation>
    </message>
    <message>
        <source>Sync data was erased in the sync folder</source>
        <translation>同步文件夹中的同步数据已被清除</translation>
    </message>
    <message>
        <source>Another device erased the sync data. Syncing is paused on this device.</source>
        <translation>另一台设备清除了同步数据。此设备上的同步已暂停。</translation>
    </message>
    <message>
        <source>Reconnecting merges this device&apos;s library with the new sync data. To start this device empty instead, reset or clean up its library first.</source>
        <translation>重新连接会将此设备的资料库与新的同步数据合并。如果想让此设备从空白开始，请先重置或清理其资料库。</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>传输</translation>
    </message>
    <message>
        <source>Full Backup</source>
        <translation>完整备份</translation>
    </message>
    <message>
        <source>Mode: %1</source>
        <translation>模式：%1</translation>
    </message>
    <message>
        <source>Sync Mode</source>
        <translation>同步模式</translation>
    </message>
    <message>
        <source>Backup up to date</source>
        <translation>备份已是最新</translation>
    </message>
    <message>
        <source>Backup is maintained by another device</source>
        <translation>备份由另一台设备维护</translation>
    </message>
    <message>
        <source>Use This Device for Backups</source>
        <translation>使用此设备进行备份</translation>
    </message>
    <message>
        <source>The other device pauses; this device re-uploads the full backup</source>
        <translation>另一台设备将暂停；此设备会重新上传完整备份</translation>
    </message>
    <message>
        <source>Restore from Backup in the Sync Folder…</source>
        <translation>从同步文件夹中的备份恢复…</translation>
    </message>
    <message>
        <source>Missing items are restored; newer local versions are kept</source>
        <translation>将恢复缺少的条目；较新的本地版本会被保留</translation>
    </message>
    <message>
        <source>Delete Backup in the Sync Folder…</source>
        <translation>删除同步文件夹中的备份…</translation>
    </message>
    <message>
        <source>Removes the full library copy from the sync folder</source>
        <translation>从同步文件夹中移除资料库的完整副本</translation>
    </message>
    <message>
        <source>The sync folder additionally keeps a complete copy of your library, so a new device can restore everything on its own. Uses storage in the sync folder permanently. Exactly one device maintains the backup.</source>
        <translation>同步文件夹还会额外保存资料库的完整副本，使新设备可以自行恢复所有内容。这会长期占用同步文件夹中的存储空间。备份始终仅由一台设备维护。</translation>
    </message>
    <message>
        <source>The sync folder holds only temporary transfer data that clears itself once every device has synced. An existing backup in the sync folder stays until you delete it.</source>
        <translation>同步文件夹仅保存临时传输数据，所有设备同步后这些数据会自动清除。现有的同步文件夹中的备份会一直保留，直到您将其删除。</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>Last sync %1</source>
        <translation>上次同步：%1</translation>
    </message>
    <message>
        <source>Sync Now</source>
        <translation>立即同步</translation>
    </message>
    <message>
        <source>The sync folder is being prepared on this device — the first sync starts automatically.</source>
        <translation>正在此设备上准备同步文件夹，首次同步将自动开始。</translation>
    </message>
    <message>
        <source>“%1” hasn&apos;t synced in a while</source>
        <translation>“%1”已有一段时间未同步</translation>
    </message>
    <message>
        <source>Changes can&apos;t reach it until the app runs there — and journal cleanup stays paused.</source>
        <translation>在该设备上运行本应用之前，更改无法同步到该设备，且日志清理会保持暂停。</translation>
    </message>
    <message>
        <source>Sync keeps failing</source>
        <translation>同步持续失败</translation>
    </message>
    <message>
        <source>If the error persists, erasing the sync data usually resolves it. Other devices then ask once to reconnect.</source>
        <translation>如果错误仍然存在，清除同步数据通常可以解决问题。之后其他设备会提示一次重新连接。</translation>
    </message>
    <message>
        <source>Pending Changes</source>
        <translation>待处理的更改</translation>
    </message>
    <message>
        <source>Upload Existing Items</source>
        <translation>上传现有条目</translation>
    </message>
    <message>
        <source>Re-offers the whole library - normally automatic when a new device joins</source>
        <translation>重新提供整个资料库；通常在有新设备加入时自动进行</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Exporting the library to a backup file is not available in this version.</source>
        <translation>此版本不支持将资料库导出为备份文件。</translation>
    </message>
    <message>
        <source>Local Backup</source>
        <translation>本地备份</translation>
    </message>
    <message>
        <source>Could not be applied yet</source>
        <translation>尚无法应用</translation>
    </message>
    <message>
        <source>Retried automatically - other changes are never blocked</source>
        <translation>会自动重试，不会阻塞其他更改</translation>
    </message>
    <message>
        <source>…and %1 more - most are payloads still in transit and resolve on the next sync.</source>
        <translation>……以及另外 %1 项。其中大多数是仍在传输中的数据，会在下次同步时解决。</translation>
    </message>
    <message>
        <source>Sync Problems</source>
        <translation>同步问题</translation>
    </message>
    <message>
        <source>Not available (device locked?)</source>
        <translation>不可用（设备已锁定？）</translation>
    </message>
    <message>
        <source>This Device</source>
        <translation>此设备</translation>
    </message>
    <message>
        <source>Last seen %1</source>
        <translation>上次在线：%1</translation>
    </message>
    <message>
        <source>This device is holding back sync cleanup - every change since its last sync stays in the sync folder until it syncs again or is removed.</source>
        <translation>此设备正在阻止同步清理：自其上次同步以来的每项更改都会保留在同步文件夹中，直到它再次同步或被移除。</translation>
    </message>
    <message>
        <source>Not synced recently - journal cleanup is paused until this device syncs or is removed.</source>
        <translation>最近未同步：在此设备同步或被移除之前，日志清理已暂停。</translation>
    </message>
    <message>
        <source>Remove this device from the sync registry</source>
        <translation>将此设备从同步登记表中移除</translation>
    </message>
    <message>
        <source>Remove only devices that no longer exist - a device that is still syncing re-registers automatically.</source>
        <translation>请仅移除已不存在的设备；仍在同步的设备会自动重新登记。</translation>
    </message>
    <message>
        <source>Each device syncs under its own identity. The device list appears once sync is active.</source>
        <translation>每台设备都以各自的身份同步。同步启用后将显示设备列表。</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>Erase Sync Data…</source>
        <translation>清除同步数据…</translation>
    </message>
    <message>
        <source>Deletes the sync journal, device registry and backup in the sync folder</source>
        <translation>删除同步日志、设备登记表和同步文件夹中的备份</translation>
    </message>
    <message>
        <source>Erasing sync data…</source>
        <translation>正在清除同步数据…</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>维护</translation>
    </message>
    <message>
        <source>The clean restart: removes everything the app stored in the sync folder for syncing. Your devices keep their local libraries; this device continues syncing and re-offers its library as the new baseline.</source>
        <translation>彻底重新开始：移除本应用为同步而存储在同步文件夹中的所有内容。您的设备会保留各自的本地资料库；此设备将继续同步，并重新提供其资料库作为新的基准。</translation>
    </message>
    <message numerus="yes">
        <source>The backup in the sync folder offers %n items. Missing items are restored; newer local versions are kept.</source>
        <translation>
            <numerusform>同步文件夹中的备份中有 %n 个条目。将恢复缺少的条目；较新的本地版本会被保留。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n devices haven&apos;t synced in a while</source>
        <translation>
            <numerusform>%n 台设备已有一段时间未同步</numerusform>
        </translation>
    </message>
    <message>
        <source>Erase &amp;&amp; Restart…</source>
        <translation>清除并重新开始…</translation>
    </message>
    <message numerus="yes">
        <source>Restored %n items; %1 already current, %2 failed.</source>
        <translation>
            <numerusform>已恢复 %n 个条目；%1 个已是最新，%2 个失败。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Restored %n items; %1 already current.</source>
        <translation>
            <numerusform>已恢复 %n 个条目；%1 个已是最新。</numerusform>
        </translation>
    </message>
    <message>
        <source>Offering this library to the sync folder…</source>
        <translation>正在将此资料库提供给同步文件夹…</translation>
    </message>
    <message numerus="yes">
        <source>Checking that no other device has a journal here: %n s left…</source>
        <translation>
            <numerusform>正在确认此处没有其他设备的日志：还剩 %n 秒…</numerusform>
        </translation>
    </message>
    <message>
        <source>Keep a Full Backup in the Sync Folder?</source>
        <translation>在同步文件夹中保留完整备份？</translation>
    </message>
    <message>
        <source>Full Backup writes a complete copy of this library - every item with its saved pages - into the sync folder “%1” and keeps it there, using that much storage permanently. This device becomes the one that maintains the copy.</source>
        <translation>完整备份会把此资料库的完整副本（每个条目及其保存的页面）写入同步文件夹“%1”并一直保留，长期占用相应的存储空间。此设备将成为维护该副本的设备。</translation>
    </message>
    <message>
        <source>Start Full Backup</source>
        <translation>开始完整备份</translation>
    </message>
    <message>
        <source>Waiting for space on %1</source>
        <translation>正在等待 %1 上的可用空间</translation>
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
        <translation>尚无标签</translation>
    </message>
</context>
<context>
    <name>TagEditorView</name>
    <message>
        <source>Edit Tags</source>
        <translation>编辑标签</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Add Tag</source>
        <translation>添加标签</translation>
    </message>
    <message>
        <source>Type a tag and press Enter</source>
        <translation>输入标签并按 Enter 键</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Tip: Press Enter to quickly add a tag</source>
        <translation>提示：按 Enter 键可快速添加标签</translation>
    </message>
    <message>
        <source>Current Tags</source>
        <translation>当前标签</translation>
    </message>
    <message>
        <source>No tags yet. Add your first tag above!</source>
        <translation>尚无标签。在上方添加第一个标签吧！</translation>
    </message>
    <message>
        <source>Suggested Tags</source>
        <translation>建议的标签</translation>
    </message>
    <message numerus="yes">
        <source>%n tags</source>
        <translation>
            <numerusform>%n 个标签</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TagSuggestionField</name>
    <message>
        <source>Search or add tags...</source>
        <translation>搜索或添加标签…</translation>
    </message>
</context>
<context>
    <name>UndoRedoCommands</name>
    <message>
        <source>&amp;Undo %1</source>
        <translation>撤销(&amp;U) %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>重做(&amp;R) %1</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>撤销(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>重做(&amp;R)</translation>
    </message>
</context>
<context>
    <name>UndoableAction</name>
    <message>
        <source>Delete &quot;%1&quot;</source>
        <translation>删除“%1”</translation>
    </message>
    <message numerus="yes">
        <source>Delete %Ln items</source>
        <translation>
            <numerusform>删除 %Ln 个条目</numerusform>
        </translation>
    </message>
    <message>
        <source>Move</source>
        <translation>移动</translation>
    </message>
    <message>
        <source>Move from %1 to %2</source>
        <translation>从“%1”移动到“%2”</translation>
    </message>
    <message numerus="yes">
        <source>Move %Ln items to %1</source>
        <translation>
            <numerusform>将 %Ln 个条目移动到“%1”</numerusform>
        </translation>
    </message>
    <message>
        <source>Add to %1</source>
        <translation>添加到“%1”</translation>
    </message>
    <message>
        <source>Rename item</source>
        <translation>重命名条目</translation>
    </message>
    <message>
        <source>Edit item</source>
        <translation>编辑条目</translation>
    </message>
    <message>
        <source>Convert &quot;%1&quot; to Markdown</source>
        <translation>将“%1”转换为 Markdown</translation>
    </message>
</context>
<context>
    <name>ViewerMode</name>
    <message>
        <source>Saved</source>
        <translation>已保存</translation>
    </message>
    <message>
        <source>Saved Reader</source>
        <translation>已保存阅读视图</translation>
    </message>
    <message>
        <source>Reader</source>
        <translation>阅读视图</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>在线</translation>
    </message>
</context>
<context>
    <name>ViewerModeSwitcher</name>
    <message>
        <source>Viewer</source>
        <translation>查看器</translation>
    </message>
    <message>
        <source>Hide Reader</source>
        <translation>隐藏阅读视图</translation>
    </message>
    <message>
        <source>Show Reader</source>
        <translation>显示阅读视图</translation>
    </message>
</context>
<context>
    <name>WebViewShownPage</name>
    <message>
        <source>The page&apos;s content could not be read</source>
        <translation>无法读取页面内容</translation>
    </message>
    <message>
        <source>The page is no longer shown</source>
        <translation>该页面已不再显示</translation>
    </message>
    <message>
        <source>The page could not be drawn</source>
        <translation>无法绘制该页面</translation>
    </message>
</context>
</TS>
