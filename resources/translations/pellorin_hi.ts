<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi_IN">
<context>
    <name>AdvancedSettingsView</name>
    <message>
        <source>Restart Required</source>
        <translation>पुनः आरंभ आवश्यक</translation>
    </message>
    <message>
        <source>The app needs to restart to fully apply the language change.</source>
        <translation>भाषा परिवर्तन पूरी तरह लागू करने के लिए ऐप को पुनः आरंभ करना होगा।</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>अभी पुनः आरंभ करें</translation>
    </message>
    <message>
        <source>Send Logs to Developer</source>
        <translation>डेवलपर को लॉग भेजें</translation>
    </message>
    <message>
        <source>No log files yet - enable Debug Logging first.</source>
        <translation>अभी कोई लॉग फ़ाइल नहीं है - पहले डीबग लॉगिंग चालू करें।</translation>
    </message>
    <message>
        <source>Show Browser Extension</source>
        <translation>ब्राउज़र एक्सटेंशन दिखाएँ</translation>
    </message>
    <message>
        <source>Browser Extension</source>
        <translation>ब्राउज़र एक्सटेंशन</translation>
    </message>
    <message>
        <source>Shows the extension&apos;s folder, to load it in your browser&apos;s extension settings</source>
        <translation>एक्सटेंशन का फ़ोल्डर दिखाता है, ताकि आप उसे अपने ब्राउज़र की एक्सटेंशन सेटिंग्स में लोड कर सकें</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>भाषा</translation>
    </message>
    <message>
        <source>Debug Logging</source>
        <translation>डीबग लॉगिंग</translation>
    </message>
    <message>
        <source>Enable detailed logging for troubleshooting</source>
        <translation>समस्या निवारण के लिए विस्तृत लॉगिंग चालू करें</translation>
    </message>
    <message>
        <source>Open Logs Folder</source>
        <translation>लॉग फ़ोल्डर खोलें</translation>
    </message>
    <message>
        <source>Packs all logs into a ZIP and attaches it to an email</source>
        <translation>सभी लॉग को एक ZIP में पैक करके ईमेल से संलग्न करता है</translation>
    </message>
    <message>
        <source>Development</source>
        <translation>डेवलपमेंट</translation>
    </message>
    <message>
        <source>Feedback / Report Issue</source>
        <translation>प्रतिक्रिया / समस्या रिपोर्ट करें</translation>
    </message>
    <message>
        <source>Opens an email with app and system info prefilled</source>
        <translation>ऐप और सिस्टम की जानकारी पहले से भरा हुआ ईमेल खोलता है</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>प्रतिक्रिया</translation>
    </message>
    <message>
        <source>Set up the extension in your browser&apos;s extension settings</source>
        <translation>अपने ब्राउज़र की एक्सटेंशन सेटिंग्स में एक्सटेंशन सेट अप करें</translation>
    </message>
    <message>
        <source>Extension is set up for your browser</source>
        <translation>आपके ब्राउज़र के लिए एक्सटेंशन सेट अप है</translation>
    </message>
    <message>
        <source>Extension is not set up - load it in your browser&apos;s extension settings</source>
        <translation>एक्सटेंशन सेट अप नहीं है - इसे अपने ब्राउज़र की एक्सटेंशन सेटिंग्स में लोड करें</translation>
    </message>
</context>
<context>
    <name>AppLanguage</name>
    <message>
        <source>System Default</source>
        <translation>सिस्टम डिफ़ॉल्ट</translation>
    </message>
</context>
<context>
    <name>AppLifecycleManager</name>
    <message>
        <source>The replacement of your library from a backup was interrupted. It has been undone: your library is as it was before.</source>
        <translation>बैकअप से आपकी लाइब्रेरी बदलने का काम बीच में रुक गया था। उसे पूर्ववत कर दिया गया है: आपकी लाइब्रेरी पहले जैसी है।</translation>
    </message>
    <message>
        <source>The replacement of your library from a backup was interrupted. It has now been completed; your previous library is in the library&apos;s trash.</source>
        <translation>बैकअप से आपकी लाइब्रेरी बदलने का काम बीच में रुक गया था। अब वह पूरा हो गया है; आपकी पिछली लाइब्रेरी लाइब्रेरी के कचरे में है।</translation>
    </message>
    <message>
        <source>The restore of a backup into your library was interrupted. It has now been completed.</source>
        <translation>आपकी लाइब्रेरी में बैकअप पुनर्स्थापित करने का काम बीच में रुक गया था। अब वह पूरा हो गया है।</translation>
    </message>
    <message>
        <source>A restore of your library was interrupted and cannot be brought to an end (%2). Nothing more was changed; nothing will be cleaned up while its record %1 remains.</source>
        <translation>आपकी लाइब्रेरी की पुनर्स्थापना बीच में रुक गई थी और उसे पूरा नहीं किया जा सकता (%2)। और कुछ नहीं बदला गया; जब तक उसका रिकॉर्ड %1 मौजूद है, कुछ भी साफ़ नहीं किया जाएगा।</translation>
    </message>
    <message numerus="yes">
        <source>The restore of a backup into your library was interrupted after %1 of %n items. Every item of your library is still there; restore the backup again to bring in the rest.</source>
        <translation>
            <numerusform>आपकी लाइब्रेरी में बैकअप की पुनर्स्थापना %n आइटम में से %1 के बाद बाधित हो गई। आपकी लाइब्रेरी का हर आइटम अभी भी मौजूद है; बाकी लाने के लिए बैकअप फिर से पुनर्स्थापित करें।</numerusform>
            <numerusform>आपकी लाइब्रेरी में बैकअप की पुनर्स्थापना %n आइटम में से %1 के बाद बाधित हो गई। आपकी लाइब्रेरी का हर आइटम अभी भी मौजूद है; बाकी लाने के लिए बैकअप फिर से पुनर्स्थापित करें।</numerusform>
        </translation>
    </message>
    <message>
        <source>The restore of a backup into your library was interrupted before any item was brought in. Every item of your library is still there; restore the backup again to bring its items in.</source>
        <translation>आपकी लाइब्रेरी में बैकअप की पुनर्स्थापना कोई भी आइटम लाए जाने से पहले बाधित हो गई। आपकी लाइब्रेरी का हर आइटम अभी भी मौजूद है; इसके आइटम लाने के लिए बैकअप फिर से पुनर्स्थापित करें।</translation>
    </message>
</context>
<context>
    <name>AppearanceSettingsView</name>
    <message>
        <source>Preview:</source>
        <translation>पूर्वावलोकन:</translation>
    </message>
    <message>
        <source>Choose how toolbar buttons are displayed:</source>
        <translation>चुनें कि टूलबार बटन कैसे दिखें:</translation>
    </message>
    <message>
        <source>Icon Only</source>
        <translation>केवल आइकन</translation>
    </message>
    <message>
        <source>Text Only</source>
        <translation>केवल टेक्स्ट</translation>
    </message>
    <message>
        <source>Icon and Text</source>
        <translation>आइकन और टेक्स्ट</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>पसंदीदा</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>पढ़ा गया</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>विकल्प</translation>
    </message>
    <message>
        <source>Toolbar Display</source>
        <translation>टूलबार प्रदर्शन</translation>
    </message>
    <message>
        <source>Choose which buttons appear in the toolbar:</source>
        <translation>चुनें कि टूलबार में कौन से बटन दिखें:</translation>
    </message>
    <message>
        <source>Delete Button</source>
        <translation>हटाएँ बटन</translation>
    </message>
    <message>
        <source>Show/hide the delete button in the toolbar</source>
        <translation>टूलबार में हटाएँ बटन दिखाएँ/छिपाएँ</translation>
    </message>
    <message>
        <source>Crawler Button</source>
        <translation>क्रॉलर बटन</translation>
    </message>
    <message>
        <source>Show/hide the Crawler button in the main window toolbar</source>
        <translation>मुख्य विंडो के टूलबार में क्रॉलर बटन दिखाएँ/छिपाएँ</translation>
    </message>
    <message>
        <source>Favorite Button</source>
        <translation>पसंदीदा बटन</translation>
    </message>
    <message>
        <source>Show/hide the favorite button in the toolbar</source>
        <translation>टूलबार में पसंदीदा बटन दिखाएँ/छिपाएँ</translation>
    </message>
    <message>
        <source>Mark Read Button</source>
        <translation>पढ़ा गया बटन</translation>
    </message>
    <message>
        <source>Show/hide the mark as read/unread button in the toolbar</source>
        <translation>टूलबार में पढ़ा/अपठित चिह्नित करने का बटन दिखाएँ/छिपाएँ</translation>
    </message>
    <message>
        <source>Options Menu</source>
        <translation>विकल्प मेनू</translation>
    </message>
    <message>
        <source>Show/hide the options menu button in the toolbar. Its export commands are also available under File → Export.</source>
        <translation>टूलबार में विकल्प मेनू बटन दिखाएँ/छिपाएँ। इसके निर्यात कमांड फ़ाइल → निर्यात में भी उपलब्ध हैं।</translation>
    </message>
    <message>
        <source>Toolbar Button Visibility</source>
        <translation>टूलबार बटन की दृश्यता</translation>
    </message>
    <message>
        <source>Choose which icons appear in the list view:</source>
        <translation>चुनें कि सूची दृश्य में कौन से आइकन दिखें:</translation>
    </message>
    <message>
        <source>Show Favorite Icons</source>
        <translation>पसंदीदा आइकन दिखाएँ</translation>
    </message>
    <message>
        <source>Show/hide favorite heart icons in the item list</source>
        <translation>आइटम सूची में पसंदीदा के दिल वाले आइकन दिखाएँ/छिपाएँ</translation>
    </message>
    <message>
        <source>Show Read/Unread Indicators</source>
        <translation>पढ़ा/अपठित संकेतक दिखाएँ</translation>
    </message>
    <message>
        <source>Show/hide read status indicators in the item list</source>
        <translation>आइटम सूची में पढ़ने की स्थिति के संकेतक दिखाएँ/छिपाएँ</translation>
    </message>
    <message>
        <source>Show Favicons in List</source>
        <translation>सूची में फ़ेविकॉन दिखाएँ</translation>
    </message>
    <message>
        <source>Show/hide website favicons in the item list</source>
        <translation>आइटम सूची में वेबसाइट के फ़ेविकॉन दिखाएँ/छिपाएँ</translation>
    </message>
    <message>
        <source>Show Tags in List</source>
        <translation>सूची में टैग दिखाएँ</translation>
    </message>
    <message>
        <source>Show/hide tags in the item list</source>
        <translation>आइटम सूची में टैग दिखाएँ/छिपाएँ</translation>
    </message>
    <message>
        <source>Show File Sizes in List</source>
        <translation>सूची में फ़ाइल आकार दिखाएँ</translation>
    </message>
    <message>
        <source>Show/hide file sizes in the item list view</source>
        <translation>आइटम सूची दृश्य में फ़ाइल आकार दिखाएँ/छिपाएँ</translation>
    </message>
    <message>
        <source>Show File Sizes in Header</source>
        <translation>हेडर में फ़ाइल आकार दिखाएँ</translation>
    </message>
    <message>
        <source>Show/hide file sizes in the item detail header</source>
        <translation>आइटम विवरण के हेडर में फ़ाइल आकार दिखाएँ/छिपाएँ</translation>
    </message>
    <message>
        <source>Example Item Title</source>
        <translation>उदाहरण आइटम शीर्षक</translation>
    </message>
    <message>
        <source>List View Display</source>
        <translation>सूची दृश्य प्रदर्शन</translation>
    </message>
    <message>
        <source>Choose which sections appear in the sidebar:</source>
        <translation>चुनें कि साइडबार में कौन से अनुभाग दिखें:</translation>
    </message>
    <message>
        <source>Library Section</source>
        <translation>लाइब्रेरी अनुभाग</translation>
    </message>
    <message>
        <source>Show/hide the Library section (Inbox, Recent, All Items, etc.)</source>
        <translation>लाइब्रेरी अनुभाग दिखाएँ/छिपाएँ (इनबॉक्स, हाल के, सभी आइटम आदि)</translation>
    </message>
    <message>
        <source>Collections Section</source>
        <translation>संग्रह अनुभाग</translation>
    </message>
    <message>
        <source>Show/hide the Collections section</source>
        <translation>संग्रह अनुभाग दिखाएँ/छिपाएँ</translation>
    </message>
    <message>
        <source>Tags Section</source>
        <translation>टैग अनुभाग</translation>
    </message>
    <message>
        <source>Show/hide the Tags section</source>
        <translation>टैग अनुभाग दिखाएँ/छिपाएँ</translation>
    </message>
    <message>
        <source>At least one section should be visible</source>
        <translation>कम से कम एक अनुभाग दिखना चाहिए</translation>
    </message>
    <message>
        <source>Sidebar Visibility</source>
        <translation>साइडबार की दृश्यता</translation>
    </message>
    <message>
        <source>Archive Section</source>
        <translation>संग्रह अनुभाग</translation>
    </message>
    <message>
        <source>Show/hide the Archive folders section</source>
        <translation>संग्रह फ़ोल्डर अनुभाग दिखाएँ/छिपाएँ</translation>
    </message>
</context>
<context>
    <name>ArchivFolderError</name>
    <message>
        <source>The new name is the same as the current name</source>
        <translation>नया नाम मौजूदा नाम जैसा ही है</translation>
    </message>
    <message>
        <source>A folder with this name already exists</source>
        <translation>इस नाम का फ़ोल्डर पहले से मौजूद है</translation>
    </message>
    <message>
        <source>Invalid folder name provided</source>
        <translation>फ़ोल्डर का नाम अमान्य है</translation>
    </message>
    <message>
        <source>The Inbox folder cannot be renamed or moved</source>
        <translation>इनबॉक्स फ़ोल्डर का नाम बदला या उसे स्थानांतरित नहीं किया जा सकता</translation>
    </message>
    <message>
        <source>The Inbox folder cannot be deleted</source>
        <translation>इनबॉक्स फ़ोल्डर हटाया नहीं जा सकता</translation>
    </message>
    <message>
        <source>A folder cannot be moved into itself or one of its subfolders</source>
        <translation>किसी फ़ोल्डर को उसी में या उसके किसी उप-फ़ोल्डर में नहीं ले जाया जा सकता</translation>
    </message>
    <message>
        <source>The folder is already in this location</source>
        <translation>फ़ोल्डर पहले से इसी स्थान पर है</translation>
    </message>
    <message>
        <source>No library is currently loaded</source>
        <translation>इस समय कोई लाइब्रेरी लोड नहीं है</translation>
    </message>
    <message>
        <source>Not a folder of the library&apos;s Archiv: %1</source>
        <translation>लाइब्रेरी के Archiv का फ़ोल्डर नहीं है: %1</translation>
    </message>
    <message>
        <source>The items in %1 could not be deleted; the folder was kept</source>
        <translation>%1 के आइटम हटाए नहीं जा सके; फ़ोल्डर रखा गया</translation>
    </message>
</context>
<context>
    <name>ArchivFolderRenameSheet</name>
    <message>
        <source>Rename Folder</source>
        <translation>फ़ोल्डर का नाम बदलें</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>सहेजें</translation>
    </message>
    <message>
        <source>Renaming folder...</source>
        <translation>फ़ोल्डर का नाम बदला जा रहा है...</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>त्रुटि: %1</translation>
    </message>
</context>
<context>
    <name>ArticleReaderView</name>
    <message>
        <source>Preparing Reader View…</source>
        <translation>रीडर व्यू तैयार हो रहा है…</translation>
    </message>
    <message>
        <source>The saved content for this page could not be found.</source>
        <translation>इस पेज की सहेजी गई सामग्री नहीं मिली।</translation>
    </message>
    <message>
        <source>There is no saved content to build the reader view from.</source>
        <translation>रीडर व्यू बनाने के लिए कोई सहेजी गई सामग्री नहीं है।</translation>
    </message>
    <message>
        <source>This page is an overview rather than an article, so Reader mode can&apos;t simplify it.</source>
        <translation>यह पेज लेख नहीं बल्कि एक अवलोकन पेज है, इसलिए रीडर इसे सरल नहीं कर सकता।</translation>
    </message>
</context>
<context>
    <name>BackForwardControls</name>
    <message>
        <source>Back</source>
        <translation>पीछे</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>आगे</translation>
    </message>
</context>
<context>
    <name>BackupError</name>
    <message>
        <source>too many entries: %1</source>
        <translation>बहुत अधिक प्रविष्टियाँ: %1</translation>
    </message>
    <message>
        <source>not enough free space for %1</source>
        <translation>%1 के लिए पर्याप्त खाली जगह नहीं है</translation>
    </message>
    <message>
        <source>entry larger than it declares: %1</source>
        <translation>प्रविष्टि घोषित आकार से बड़ी है: %1</translation>
    </message>
    <message>
        <source>unsafe entry path: %1</source>
        <translation>असुरक्षित प्रविष्टि पथ: %1</translation>
    </message>
    <message>
        <source>no Archiv folder inside</source>
        <translation>अंदर कोई Archiv फ़ोल्डर नहीं है</translation>
    </message>
    <message>
        <source>This file is not a valid library backup: %1</source>
        <translation>यह फ़ाइल मान्य लाइब्रेरी बैकअप नहीं है: %1</translation>
    </message>
    <message>
        <source>The library is not available.</source>
        <translation>लाइब्रेरी उपलब्ध नहीं है।</translation>
    </message>
    <message>
        <source>unpacks to far more than the archive&apos;s size at %1</source>
        <translation>%1 पर संग्रह के आकार से कहीं अधिक खुलता है</translation>
    </message>
</context>
<context>
    <name>BackupExportControls</name>
    <message>
        <source>Export Library…</source>
        <translation>लाइब्रेरी निर्यात करें…</translation>
    </message>
    <message>
        <source>Exports all archived pages and collections as a .zip file.</source>
        <translation>सभी आर्काइव किए गए पेज और संग्रह एक .zip फ़ाइल के रूप में निर्यात करता है।</translation>
    </message>
    <message>
        <source>Export Library</source>
        <translation>लाइब्रेरी निर्यात करें</translation>
    </message>
    <message>
        <source>ZIP archives (*.zip)</source>
        <translation>ZIP आर्काइव (*.zip)</translation>
    </message>
    <message>
        <source>Backup saved to %1.</source>
        <translation>बैकअप %1 में सहेजा गया।</translation>
    </message>
    <message numerus="yes">
        <source>Archiving %1 of %n files…</source>
        <translation>
            <numerusform>फ़ाइलें आर्काइव की जा रही हैं: %n में से %1…</numerusform>
            <numerusform>फ़ाइलें आर्काइव की जा रही हैं: %n में से %1…</numerusform>
        </translation>
    </message>
    <message>
        <source>Could not save the backup to %1: %2. The earlier backup there is unchanged; the new one is kept at %3.</source>
        <translation>बैकअप %1 में सहेजा नहीं जा सका: %2। वहाँ का पिछला बैकअप अपरिवर्तित है; नया बैकअप %3 पर रखा गया है।</translation>
    </message>
    <message>
        <source>Could not save the backup to %1: %2. The new backup is kept at %3.</source>
        <translation>बैकअप %1 में सहेजा नहीं जा सका: %2। नया बैकअप %3 पर रखा गया है।</translation>
    </message>
</context>
<context>
    <name>CaptureCoordinator</name>
    <message>
        <source>The library is not open.</source>
        <translation>लाइब्रेरी खुली नहीं है।</translation>
    </message>
</context>
<context>
    <name>CaptureError</name>
    <message>
        <source>Capture timed out</source>
        <translation>कैप्चर का समय समाप्त हो गया</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>अमान्य URL</translation>
    </message>
    <message>
        <source>Queue is full - please wait until a capture finishes.</source>
        <translation>कतार भरी हुई है - किसी कैप्चर के पूरा होने तक प्रतीक्षा करें।</translation>
    </message>
    <message>
        <source>The page to replace no longer exists in the library.</source>
        <translation>जिस पेज को बदलना था, वह अब लाइब्रेरी में नहीं है।</translation>
    </message>
    <message>
        <source>URL already archived: %1</source>
        <translation>URL पहले से आर्काइव है: %1</translation>
    </message>
    <message>
        <source>Network error: %1</source>
        <translation>नेटवर्क त्रुटि: %1</translation>
    </message>
    <message>
        <source>File system error: %1</source>
        <translation>फ़ाइल सिस्टम त्रुटि: %1</translation>
    </message>
    <message>
        <source>Indexing error: %1</source>
        <translation>इंडेक्सिंग त्रुटि: %1</translation>
    </message>
</context>
<context>
    <name>CaptureErrorView</name>
    <message>
        <source>Capture Failed</source>
        <translation>कैप्चर विफल</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>पुनः प्रयास करें</translation>
    </message>
</context>
<context>
    <name>CaptureNotices</name>
    <message>
        <source>This page is already in your library.</source>
        <translation>यह पेज पहले से आपकी लाइब्रेरी में है।</translation>
    </message>
    <message>
        <source>“%1” is already in your library.</source>
        <translation>“%1” पहले से आपकी लाइब्रेरी में है।</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>खोलें</translation>
    </message>
    <message>
        <source>Already in Your Library</source>
        <translation>पहले से आपकी लाइब्रेरी में है</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>और %n अन्य</numerusform>
            <numerusform>और %n अन्य</numerusform>
        </translation>
    </message>
    <message>
        <source>The capture queue was full, so these pages were not saved:</source>
        <translation>कैप्चर कतार भरी हुई थी, इसलिए ये पेज सहेजे नहीं गए:</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>पुनः प्रयास करें</translation>
    </message>
    <message>
        <source>Capture Queue Full</source>
        <translation>कैप्चर कतार भरी हुई है</translation>
    </message>
</context>
<context>
    <name>CaptureOutput</name>
    <message>
        <source>The Markdown conversion is not available</source>
        <translation>Markdown रूपांतरण उपलब्ध नहीं है</translation>
    </message>
    <message>
        <source>The library store is closed</source>
        <translation>लाइब्रेरी का स्टोर बंद है</translation>
    </message>
</context>
<context>
    <name>CaptureProgressView</name>
    <message>
        <source>Capturing...</source>
        <translation>कैप्चर हो रहा है...</translation>
    </message>
</context>
<context>
    <name>CaptureQueueRow</name>
    <message>
        <source>Completed</source>
        <translation>पूर्ण</translation>
    </message>
    <message>
        <source>Waiting…</source>
        <translation>प्रतीक्षा में…</translation>
    </message>
    <message>
        <source>Already archived</source>
        <translation>पहले से आर्काइव है</translation>
    </message>
    <message>
        <source>Consent wall detected - &quot;Fix&quot; uses saved cookies, &quot;Open Browser&quot; lets you accept them.</source>
        <translation>कुकी सहमति स्क्रीन मिली - &quot;ठीक करें&quot; सहेजी गई कुकीज़ का उपयोग करता है, &quot;ब्राउज़र खोलें&quot; से आप उन्हें स्वीकार कर सकते हैं।</translation>
    </message>
    <message>
        <source>Save Duplicate</source>
        <translation>डुप्लिकेट सहेजें</translation>
    </message>
    <message>
        <source>Fix</source>
        <translation>ठीक करें</translation>
    </message>
    <message>
        <source>Retry using saved cookies</source>
        <translation>सहेजी गई कुकीज़ के साथ पुनः प्रयास करें</translation>
    </message>
    <message>
        <source>Open Browser</source>
        <translation>ब्राउज़र खोलें</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>पुनः प्रयास करें</translation>
    </message>
    <message>
        <source>Cancel capture</source>
        <translation>कैप्चर रद्द करें</translation>
    </message>
    <message>
        <source>Remove from queue</source>
        <translation>कतार से हटाएँ</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>खोलें</translation>
    </message>
</context>
<context>
    <name>CaptureRun</name>
    <message>
        <source>The library store was closed during the capture</source>
        <translation>कैप्चर के दौरान लाइब्रेरी का स्टोर बंद हो गया</translation>
    </message>
    <message>
        <source>No capture engine is available</source>
        <translation>कोई कैप्चर इंजन उपलब्ध नहीं है</translation>
    </message>
</context>
<context>
    <name>CaptureRunError</name>
    <message>
        <source>Capture cancelled</source>
        <translation>कैप्चर रद्द किया गया</translation>
    </message>
</context>
<context>
    <name>CaptureSettingsView</name>
    <message>
        <source>Image Storage</source>
        <translation>इमेज स्टोरेज</translation>
    </message>
    <message>
        <source>Separate Files</source>
        <translation>अलग फ़ाइलें</translation>
    </message>
    <message>
        <source>One HTML File</source>
        <translation>एक HTML फ़ाइल</translation>
    </message>
    <message>
        <source>Saves snapshot.html as a self-extracting archive, about half the size</source>
        <translation>snapshot.html को स्वतः-खुलने वाले आर्काइव के रूप में सहेजता है, लगभग आधे आकार में</translation>
    </message>
    <message>
        <source>The saved page is stored as a self-extracting archive (gzip). It opens normally in the app and in browsers, but the file is not readable as plain HTML in a text editor. Turn this off or use File → Export as HTML for a plain file.</source>
        <translation>सहेजा गया पेज स्वतः-खुलने वाले आर्काइव (gzip) के रूप में संग्रहीत होता है। यह ऐप और ब्राउज़र में सामान्य रूप से खुलता है, पर टेक्स्ट एडिटर में फ़ाइल सादे HTML के रूप में पढ़ी नहीं जा सकती। सादी फ़ाइल के लिए इसे बंद करें या फ़ाइल → HTML के रूप में निर्यात करें का उपयोग करें।</translation>
    </message>
    <message>
        <source>Archive Format</source>
        <translation>आर्काइव फ़ॉर्मेट</translation>
    </message>
    <message>
        <source>Save duplicates without asking</source>
        <translation>बिना पूछे डुप्लिकेट सहेजें</translation>
    </message>
    <message>
        <source>Skip the warning when a page is already in your library</source>
        <translation>जब पेज पहले से आपकी लाइब्रेरी में हो तो चेतावनी न दिखाएँ</translation>
    </message>
    <message>
        <source>When you save a page that is already in your library, it is saved again as a duplicate right away instead of showing a warning.</source>
        <translation>जब आप ऐसा पेज सहेजते हैं जो पहले से आपकी लाइब्रेरी में है, तो चेतावनी दिखाने के बजाय वह तुरंत डुप्लिकेट के रूप में फिर से सहेजा जाता है।</translation>
    </message>
    <message>
        <source>Collapse empty ad slots</source>
        <translation>खाली विज्ञापन स्थान छोटे करें</translation>
    </message>
    <message>
        <source>Blank ad boxes are hidden in the saved page</source>
        <translation>सहेजे गए पेज में खाली विज्ञापन बॉक्स छिपाए जाते हैं</translation>
    </message>
    <message>
        <source>Hides advertising containers that stay empty in the saved page (they otherwise appear as blank boxes).</source>
        <translation>सहेजे गए पेज में खाली रहने वाले विज्ञापन कंटेनर छिपाता है (अन्यथा वे खाली बॉक्स के रूप में दिखते हैं)।</translation>
    </message>
    <message>
        <source>Skip hidden page elements</source>
        <translation>छिपे हुए पेज तत्व छोड़ें</translation>
    </message>
    <message>
        <source>Smaller archives: hidden variants and their images are left out</source>
        <translation>छोटे आर्काइव: छिपे हुए वैरिएंट और उनकी इमेज छोड़ दी जाती हैं</translation>
    </message>
    <message>
        <source>Leaves out elements the page hides (display:none) together with their images, as the SingleFile browser extension does by default. Pages archived with scripts keep everything, because their scripts may reveal hidden content offline.</source>
        <translation>पेज द्वारा छिपाए गए तत्वों (display:none) को उनकी इमेज सहित छोड़ देता है, जैसा SingleFile ब्राउज़र एक्सटेंशन डिफ़ॉल्ट रूप से करता है। स्क्रिप्ट के साथ आर्काइव किए गए पेज सब कुछ रखते हैं, क्योंकि उनकी स्क्रिप्ट ऑफ़लाइन छिपी सामग्री दिखा सकती हैं।</translation>
    </message>
    <message>
        <source>URL from Clipboard (Ctrl+Shift+V)</source>
        <translation>क्लिपबोर्ड से URL (Ctrl+Shift+V)</translation>
    </message>
    <message>
        <source>Show Quick Capture with URL pre-filled</source>
        <translation>URL पहले से भरकर क्विक कैप्चर दिखाएँ</translation>
    </message>
    <message>
        <source>Save immediately to Inbox</source>
        <translation>तुरंत इनबॉक्स में सहेजें</translation>
    </message>
    <message>
        <source>Choose what happens when you press Ctrl+Shift+V with a URL in the clipboard.</source>
        <translation>चुनें कि क्लिपबोर्ड में URL होने पर Ctrl+Shift+V दबाने से क्या हो।</translation>
    </message>
    <message>
        <source>Capture Behavior</source>
        <translation>कैप्चर व्यवहार</translation>
    </message>
    <message>
        <source>Always use saved cookies</source>
        <translation>हमेशा सहेजी गई कुकीज़ का उपयोग करें</translation>
    </message>
    <message>
        <source>When capturing directly into inbox via Ctrl+Shift+V. Note: some sites like Reddit may produce archives up to 3× larger with cookies enabled.</source>
        <translation>Ctrl+Shift+V से सीधे इनबॉक्स में कैप्चर करते समय। ध्यान दें: Reddit जैसी कुछ साइटों पर कुकीज़ चालू होने से आर्काइव 3× तक बड़े हो सकते हैं।</translation>
    </message>
    <message>
        <source>JavaScript &amp; compatibility improvements for animations</source>
        <translation>JavaScript और एनिमेशन के लिए संगतता सुधार</translation>
    </message>
    <message>
        <source>Keeps scripts and reveals scroll-animated content</source>
        <translation>स्क्रिप्ट रखता है और स्क्रॉल-एनिमेशन वाली सामग्री दिखाता है</translation>
    </message>
    <message>
        <source>For Quick URL captures into the inbox: keeps the page&apos;s scripts in the archive and reveals scroll-animated content while capturing, so animation-heavy pages are saved completely. Archives get larger; features that need the original server won&apos;t work offline. Saved pages still display without scripts unless enabled per item.</source>
        <translation>इनबॉक्स में क्विक URL कैप्चर के लिए: पेज की स्क्रिप्ट आर्काइव में रखता है और कैप्चर के दौरान स्क्रॉल-एनिमेशन वाली सामग्री दिखाता है, ताकि एनिमेशन से भरे पेज पूरी तरह सहेजे जाएँ। आर्काइव बड़े होते हैं; मूल सर्वर पर निर्भर सुविधाएँ ऑफ़लाइन काम नहीं करेंगी। सहेजे गए पेज तब तक बिना स्क्रिप्ट के दिखते हैं जब तक प्रति आइटम चालू न किया जाए।</translation>
    </message>
    <message>
        <source>Open all Reddit comments</source>
        <translation>Reddit की सभी टिप्पणियाँ खोलें</translation>
    </message>
    <message>
        <source>Load all collapsed comment threads before saving</source>
        <translation>सहेजने से पहले सभी संक्षिप्त टिप्पणी थ्रेड लोड करें</translation>
    </message>
    <message>
        <source>For Reddit links saved directly to the Inbox: expands all collapsed comments and loads every &quot;more replies&quot; thread before saving, so the full discussion is archived. Also sets the default for the checkbox in the Quick Capture window. Capturing takes longer.</source>
        <translation>सीधे इनबॉक्स में सहेजे गए Reddit लिंक के लिए: सहेजने से पहले सभी संक्षिप्त टिप्पणियाँ खोलता है और हर &quot;more replies&quot; थ्रेड लोड करता है, ताकि पूरी चर्चा आर्काइव हो। क्विक कैप्चर विंडो के चेकबॉक्स का डिफ़ॉल्ट भी यही तय करता है। कैप्चर में अधिक समय लगता है।</translation>
    </message>
    <message>
        <source>Remove images</source>
        <translation>इमेज हटाएँ</translation>
    </message>
    <message>
        <source>Removes all images from pages captured directly into the Inbox. Use the size limit to keep small images such as icons.</source>
        <translation>सीधे इनबॉक्स में कैप्चर किए गए पेजों से सभी इमेज हटाता है। आइकन जैसी छोटी इमेज रखने के लिए आकार सीमा का उपयोग करें।</translation>
    </message>
    <message>
        <source>Save as Markdown only</source>
        <translation>केवल Markdown के रूप में सहेजें</translation>
    </message>
    <message>
        <source>Stores only a Markdown version of the article text and its images; the saved HTML page is not kept. Saved pages can be converted later from their context menu. Combinable with &quot;Remove images&quot;.</source>
        <translation>लेख के टेक्स्ट और उसकी इमेज का केवल Markdown संस्करण संग्रहीत करता है; सहेजा गया HTML पेज नहीं रखा जाता। सहेजे गए पेज बाद में उनके संदर्भ मेनू से बदले जा सकते हैं। &quot;इमेज हटाएँ&quot; के साथ जोड़ा जा सकता है।</translation>
    </message>
    <message>
        <source>Quick URL Captures</source>
        <translation>क्विक URL कैप्चर</translation>
    </message>
    <message>
        <source>Applies to pages captured straight to the Inbox via Ctrl+Shift+V. The Quick Capture window offers the same options per page.</source>
        <translation>Ctrl+Shift+V से सीधे इनबॉक्स में कैप्चर किए गए पेजों पर लागू होता है। क्विक कैप्चर विंडो हर पेज के लिए यही विकल्प देती है।</translation>
    </message>
    <message>
        <source>Open Browser</source>
        <translation>ब्राउज़र खोलें</translation>
    </message>
    <message>
        <source>Sign in to websites and store their cookies</source>
        <translation>वेबसाइटों में साइन इन करें और उनकी कुकीज़ सहेजें</translation>
    </message>
    <message>
        <source>Cookie Manager</source>
        <translation>कुकी प्रबंधक</translation>
    </message>
    <message>
        <source>Review and delete saved cookies</source>
        <translation>सहेजी गई कुकीज़ देखें और हटाएँ</translation>
    </message>
    <message>
        <source>Website Login</source>
        <translation>वेबसाइट लॉगिन</translation>
    </message>
    <message>
        <source>Log into websites so their cookies are available for captures with &quot;Use saved cookies&quot; enabled.</source>
        <translation>वेबसाइटों में लॉग इन करें ताकि &quot;सहेजी गई कुकीज़ का उपयोग करें&quot; चालू होने पर उनकी कुकीज़ कैप्चर के लिए उपलब्ध हों।</translation>
    </message>
    <message>
        <source>Allow crawling external domains</source>
        <translation>बाहरी डोमेन क्रॉल करने दें</translation>
    </message>
    <message>
        <source>Unlocks a per-crawl option to follow external links</source>
        <translation>बाहरी लिंक का अनुसरण करने का विकल्प हर क्रॉल के लिए उपलब्ध कराता है</translation>
    </message>
    <message>
        <source>By default the crawler stays on the start page&apos;s domain. Unlock this to make an &quot;allow external domains&quot; option available per crawl. Use with care - following external links can make crawls very large.</source>
        <translation>डिफ़ॉल्ट रूप से क्रॉलर प्रारंभ पेज के डोमेन पर ही रहता है। हर क्रॉल के लिए &quot;बाहरी डोमेन की अनुमति दें&quot; विकल्प उपलब्ध कराने के लिए इसे चालू करें। सावधानी से उपयोग करें - बाहरी लिंक का अनुसरण करने से क्रॉल बहुत बड़े हो सकते हैं।</translation>
    </message>
    <message>
        <source>Hide crawl folders in sidebar</source>
        <translation>साइडबार में क्रॉल फ़ोल्डर छिपाएँ</translation>
    </message>
    <message>
        <source>The crawl still appears as a single row in the item list</source>
        <translation>क्रॉल आइटम सूची में फिर भी एक पंक्ति के रूप में दिखता है</translation>
    </message>
    <message>
        <source>Each crawl stores its pages in its own subfolder. Hide these folders to keep the sidebar tidy - the crawl still appears as a single row in the item list.</source>
        <translation>हर क्रॉल अपने पेज अपने उप-फ़ोल्डर में रखता है। साइडबार साफ़-सुथरा रखने के लिए इन फ़ोल्डरों को छिपाएँ - क्रॉल आइटम सूची में फिर भी एक पंक्ति के रूप में दिखता है।</translation>
    </message>
    <message>
        <source>Respect robots.txt</source>
        <translation>robots.txt का पालन करें</translation>
    </message>
    <message>
        <source>Skips pages that a site&apos;s robots.txt asks crawlers not to fetch.</source>
        <translation>उन पेजों को छोड़ देता है जिन्हें साइट की robots.txt क्रॉलर को न लाने के लिए कहती है।</translation>
    </message>
    <message>
        <source>Applies to the static download engine. The browser engine always captures one page at a time.</source>
        <translation>स्टैटिक डाउनलोड इंजन पर लागू होता है। ब्राउज़र इंजन हमेशा एक बार में एक पेज कैप्चर करता है।</translation>
    </message>
    <message>
        <source>Prefills for new crawls; both can be changed in the Crawler window.</source>
        <translation>नए क्रॉल के लिए पहले से भरे मान; दोनों क्रॉलर विंडो में बदले जा सकते हैं।</translation>
    </message>
    <message>
        <source>Delay between requests</source>
        <translation>अनुरोधों के बीच विलंब</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>मि.से.</translation>
    </message>
    <message>
        <source>Parallel downloads</source>
        <translation>समानांतर डाउनलोड</translation>
    </message>
    <message>
        <source>Default link depth</source>
        <translation>डिफ़ॉल्ट लिंक गहराई</translation>
    </message>
    <message>
        <source>Default page limit</source>
        <translation>डिफ़ॉल्ट पेज सीमा</translation>
    </message>
    <message>
        <source>Crawler</source>
        <translation>क्रॉलर</translation>
    </message>
    <message>
        <source>Delay and parallel downloads apply to the static download engine - the browser engine always captures one page at a time. Link depth and page limit are prefills for new crawls and can be changed in the Crawler window.</source>
        <translation>विलंब और समानांतर डाउनलोड स्टैटिक डाउनलोड इंजन पर लागू होते हैं - ब्राउज़र इंजन हमेशा एक बार में एक पेज कैप्चर करता है। लिंक गहराई और पेज सीमा नए क्रॉल के लिए पहले से भरे मान हैं और क्रॉलर विंडो में बदले जा सकते हैं।</translation>
    </message>
    <message>
        <source>Images are kept as separate files in their original format</source>
        <translation>इमेज अपने मूल फ़ॉर्मेट में अलग फ़ाइलों के रूप में रखी जाती हैं</translation>
    </message>
    <message>
        <source>Images are embedded as Base64 in a single HTML file</source>
        <translation>इमेज एक ही HTML फ़ाइल में Base64 के रूप में जोड़ी जाती हैं</translation>
    </message>
    <message>
        <source>Images are saved in a separate folder in their original format (JPEG, PNG, WebP, …). Smaller HTML file, original image quality.</source>
        <translation>इमेज अपने मूल फ़ॉर्मेट (JPEG, PNG, WebP, …) में एक अलग फ़ोल्डर में सहेजी जाती हैं। छोटी HTML फ़ाइल, मूल इमेज गुणवत्ता।</translation>
    </message>
    <message>
        <source>Images are embedded as Base64 directly in the HTML. Single self-contained file, but larger and no original image files.</source>
        <translation>इमेज सीधे HTML में Base64 के रूप में जोड़ी जाती हैं। एक ही स्व-निहित फ़ाइल, पर बड़ी और मूल इमेज फ़ाइलों के बिना।</translation>
    </message>
    <message>
        <source>URLs will be saved immediately to the Inbox collection</source>
        <translation>URL तुरंत इनबॉक्स में सहेजे जाएँगे</translation>
    </message>
    <message>
        <source>Compress Saved Pages</source>
        <translation>सहेजे गए पेज संपीड़ित करें</translation>
    </message>
</context>
<context>
    <name>CaptureStatus</name>
    <message>
        <source>Starting...</source>
        <translation>शुरू हो रहा है...</translation>
    </message>
    <message>
        <source>Checking for duplicates</source>
        <translation>डुप्लिकेट जाँचे जा रहे हैं</translation>
    </message>
    <message>
        <source>Capturing content</source>
        <translation>सामग्री कैप्चर हो रही है</translation>
    </message>
    <message>
        <source>Loading page...</source>
        <translation>पेज लोड हो रहा है...</translation>
    </message>
    <message>
        <source>Processing page...</source>
        <translation>पेज संसाधित हो रहा है...</translation>
    </message>
    <message>
        <source>Post-processing...</source>
        <translation>अंतिम प्रसंस्करण हो रहा है...</translation>
    </message>
    <message>
        <source>Compressing...</source>
        <translation>संपीड़ित हो रहा है...</translation>
    </message>
    <message>
        <source>Saving files</source>
        <translation>फ़ाइलें सहेजी जा रही हैं</translation>
    </message>
    <message>
        <source>Organizing</source>
        <translation>व्यवस्थित किया जा रहा है</translation>
    </message>
    <message>
        <source>Indexing</source>
        <translation>इंडेक्स किया जा रहा है</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>पूर्ण</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>विफल</translation>
    </message>
</context>
<context>
    <name>CaptureSuccessView</name>
    <message>
        <source>Captured Successfully!</source>
        <translation>सफलतापूर्वक कैप्चर किया गया!</translation>
    </message>
</context>
<context>
    <name>CloudLibraryFolderPrompts</name>
    <message>
        <source>This folder is synced by %1. Your archives will leave this computer, and the database inside a synced folder can get corrupted or evicted.</source>
        <translation>यह फ़ोल्डर %1 द्वारा सिंक किया जाता है। आपके आर्काइव इस कंप्यूटर से बाहर जाएँगे, और सिंक किए गए फ़ोल्डर के अंदर का डेटाबेस दूषित हो सकता है या हटाया जा सकता है।</translation>
    </message>
    <message>
        <source>Folder Not Usable</source>
        <translation>फ़ोल्डर उपयोग योग्य नहीं</translation>
    </message>
    <message>
        <source>This folder is Pellorin&apos;s own sync folder and cannot be used as the library.</source>
        <translation>यह फ़ोल्डर Pellorin का अपना सिंक फ़ोल्डर है और इसे लाइब्रेरी के रूप में उपयोग नहीं किया जा सकता।</translation>
    </message>
    <message>
        <source>Use a cloud-synced folder?</source>
        <translation>क्लाउड-सिंक फ़ोल्डर का उपयोग करें?</translation>
    </message>
    <message>
        <source>Use This Folder</source>
        <translation>यही फ़ोल्डर उपयोग करें</translation>
    </message>
    <message>
        <source>Choose Another Folder…</source>
        <translation>दूसरा फ़ोल्डर चुनें…</translation>
    </message>
</context>
<context>
    <name>CloudSyncedLibraryRow</name>
    <message>
        <source>Synced by %1</source>
        <translation>%1 द्वारा सिंक</translation>
    </message>
    <message>
        <source>Archives leave this computer; the database may get corrupted.</source>
        <translation>आर्काइव इस कंप्यूटर से बाहर जाते हैं; डेटाबेस दूषित हो सकता है।</translation>
    </message>
</context>
<context>
    <name>CollectionDestinationField</name>
    <message>
        <source>No matching collections</source>
        <translation>कोई मिलता-जुलता संग्रह नहीं</translation>
    </message>
    <message>
        <source>Search collections...</source>
        <translation>संग्रह खोजें...</translation>
    </message>
    <message>
        <source>No Collection</source>
        <translation>कोई संग्रह नहीं</translation>
    </message>
</context>
<context>
    <name>CollectionDestinationModel</name>
    <message>
        <source>No Collection</source>
        <translation>कोई संग्रह नहीं</translation>
    </message>
</context>
<context>
    <name>CollectionEditView</name>
    <message>
        <source>Edit Collection</source>
        <translation>संग्रह संपादित करें</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>सहेजें</translation>
    </message>
    <message>
        <source>Collection Name</source>
        <translation>संग्रह का नाम</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>आइकन</translation>
    </message>
    <message>
        <source>Renaming collection...</source>
        <translation>संग्रह का नाम बदला जा रहा है...</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>त्रुटि: %1</translation>
    </message>
</context>
<context>
    <name>CollectionError</name>
    <message numerus="yes">
        <source>Collection contains %Ln items and cannot be deleted</source>
        <translation>
            <numerusform>संग्रह में %Ln आइटम है और इसे हटाया नहीं जा सकता</numerusform>
            <numerusform>संग्रह में %Ln आइटम हैं और इसे हटाया नहीं जा सकता</numerusform>
        </translation>
    </message>
    <message>
        <source>No library is currently loaded</source>
        <translation>इस समय कोई लाइब्रेरी लोड नहीं है</translation>
    </message>
    <message>
        <source>Collection not found</source>
        <translation>संग्रह नहीं मिला</translation>
    </message>
    <message>
        <source>A collection with that name already exists</source>
        <translation>इस नाम का संग्रह पहले से मौजूद है</translation>
    </message>
    <message>
        <source>Collection has subfolders and cannot be deleted</source>
        <translation>संग्रह में उप-फ़ोल्डर हैं और इसे हटाया नहीं जा सकता</translation>
    </message>
    <message>
        <source>Invalid collection name (empty, too long, or contains forbidden characters)</source>
        <translation>अमान्य संग्रह नाम (खाली, बहुत लंबा, या इसमें निषिद्ध वर्ण हैं)</translation>
    </message>
    <message>
        <source>Invalid collection path</source>
        <translation>अमान्य संग्रह पथ</translation>
    </message>
    <message>
        <source>Item is already in this collection</source>
        <translation>आइटम पहले से इस संग्रह में है</translation>
    </message>
    <message>
        <source>Item is not in this collection</source>
        <translation>आइटम इस संग्रह में नहीं है</translation>
    </message>
</context>
<context>
    <name>CollectionRow</name>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>%n आइटम</numerusform>
            <numerusform>%n आइटम</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CollectionSelectionView</name>
    <message>
        <source>Select Collections</source>
        <translation>संग्रह चुनें</translation>
    </message>
    <message>
        <source>Search collections...</source>
        <translation>संग्रह खोजें...</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>साफ़ करें</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>हो गया</translation>
    </message>
    <message>
        <source>Collections</source>
        <translation>संग्रह</translation>
    </message>
    <message>
        <source>Smart Collections</source>
        <translation>स्मार्ट संग्रह</translation>
    </message>
    <message>
        <source>No Collections Found</source>
        <translation>कोई संग्रह नहीं मिला</translation>
    </message>
    <message>
        <source>Try adjusting your search terms or create new collections.</source>
        <translation>अपने खोज शब्द बदलकर देखें या नए संग्रह बनाएँ।</translation>
    </message>
</context>
<context>
    <name>CompactQuickCaptureWindow</name>
    <message>
        <source>Compact Quick Capture</source>
        <translation>कॉम्पैक्ट क्विक कैप्चर</translation>
    </message>
</context>
<context>
    <name>ConfirmDuplicateCapture</name>
    <message>
        <source>Duplicate URL</source>
        <translation>डुप्लिकेट URL</translation>
    </message>
    <message>
        <source>This URL has already been saved as &quot;%1&quot;. Do you want to save it again as a duplicate?</source>
        <translation>यह URL पहले ही &quot;%1&quot; के रूप में सहेजा जा चुका है। क्या आप इसे डुप्लिकेट के रूप में फिर से सहेजना चाहते हैं?</translation>
    </message>
    <message>
        <source>This URL has already been saved. Do you want to save it again as a duplicate?</source>
        <translation>यह URL पहले ही सहेजा जा चुका है। क्या आप इसे डुप्लिकेट के रूप में फिर से सहेजना चाहते हैं?</translation>
    </message>
    <message>
        <source>Save Duplicate</source>
        <translation>डुप्लिकेट सहेजें</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Don&apos;t ask me again</source>
        <translation>मुझसे फिर न पूछें</translation>
    </message>
</context>
<context>
    <name>ContentView</name>
    <message>
        <source>Toggle sidebar visibility</source>
        <translation>साइडबार दिखाएँ/छिपाएँ</translation>
    </message>
    <message>
        <source>Toggle item list visibility</source>
        <translation>आइटम सूची दिखाएँ/छिपाएँ</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>ग्राफ़</translation>
    </message>
    <message>
        <source>Show link graph of this crawl</source>
        <translation>इस क्रॉल का लिंक ग्राफ़ दिखाएँ</translation>
    </message>
    <message>
        <source>Quick URL</source>
        <translation>क्विक URL</translation>
    </message>
    <message>
        <source>Quick Capture URL (Direct to Inbox)</source>
        <translation>क्विक कैप्चर URL (सीधे इनबॉक्स में)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>हटाएँ</translation>
    </message>
    <message>
        <source>Delete selected item (%1)</source>
        <translation>चयनित आइटम हटाएँ (%1)</translation>
    </message>
    <message>
        <source>Pellorin could not open the library&apos;s database and is working with a temporary one. Changes made now will not be saved when Pellorin quits.</source>
        <translation>Pellorin लाइब्रेरी का डेटाबेस नहीं खोल सका और एक अस्थायी डेटाबेस के साथ काम कर रहा है। अभी किए गए बदलाव Pellorin बंद होने पर सहेजे नहीं जाएँगे।</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &quot;%1&quot;? This action can be undone with %2.</source>
        <translation>क्या आप वाकई &quot;%1&quot; हटाना चाहते हैं? इस क्रिया को %2 से पूर्ववत किया जा सकता है।</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>आइटम हटाएँ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>The folder is not inside the library&apos;s Archiv folder.</source>
        <translation>फ़ोल्डर लाइब्रेरी के Archiv फ़ोल्डर के अंदर नहीं है।</translation>
    </message>
    <message>
        <source>Action Failed</source>
        <translation>क्रिया विफल</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ठीक है</translation>
    </message>
    <message>
        <source>Search %1</source>
        <translation>%1 में खोजें</translation>
    </message>
    <message>
        <source>&amp;Sidebar</source>
        <translation>साइडबार (&amp;S)</translation>
    </message>
    <message>
        <source>&amp;List</source>
        <translation>सूची (&amp;L)</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to delete %n items? This action can be undone with %2.</source>
        <translation>
            <numerusform>क्या आप वाकई %n आइटम हटाना चाहते हैं? इस क्रिया को %2 से पूर्ववत किया जा सकता है।</numerusform>
            <numerusform>क्या आप वाकई %n आइटम हटाना चाहते हैं? इस क्रिया को %2 से पूर्ववत किया जा सकता है।</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>नाम बदलें (&amp;R)</translation>
    </message>
    <message>
        <source>Edit &amp;Tags</source>
        <translation>टैग संपादित करें (&amp;T)</translation>
    </message>
    <message>
        <source>Remove &amp;Images</source>
        <translation>इमेज हटाएँ (&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Save Markdown Version</source>
        <translation>Markdown संस्करण सहेजें (&amp;S)</translation>
    </message>
    <message>
        <source>Con&amp;vert to Markdown Only</source>
        <translation>केवल Markdown में बदलें (&amp;V)</translation>
    </message>
    <message>
        <source>E&amp;xport</source>
        <translation>निर्यात (&amp;X)</translation>
    </message>
    <message>
        <source>Export Whole &amp;Crawl</source>
        <translation>पूरा क्रॉल निर्यात करें (&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>हटाएँ (&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Show All Pages</source>
        <translation>सभी पेज दिखाएँ (&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Rename Folder</source>
        <translation>फ़ोल्डर का नाम बदलें (&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Move To</source>
        <translation>इसमें ले जाएँ (&amp;M)</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this item? This action can be undone with %1.</source>
        <translation>क्या आप वाकई यह आइटम हटाना चाहते हैं? इस क्रिया को %1 से पूर्ववत किया जा सकता है।</translation>
    </message>
    <message>
        <source>Search Options</source>
        <translation>खोज विकल्प</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>खोलें</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
    <message>
        <source>This page is already in your library.</source>
        <translation>यह पेज पहले से आपकी लाइब्रेरी में है।</translation>
    </message>
    <message>
        <source>“%1” is already in your library.</source>
        <translation>“%1” पहले से आपकी लाइब्रेरी में है।</translation>
    </message>
</context>
<context>
    <name>CookieManagerView</name>
    <message>
        <source>Cookie Manager</source>
        <translation>कुकी प्रबंधक</translation>
    </message>
    <message>
        <source>Search by domain or cookie name…</source>
        <translation>डोमेन या कुकी नाम से खोजें…</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>साफ़ करें</translation>
    </message>
    <message>
        <source>Loading cookies…</source>
        <translation>कुकीज़ लोड हो रही हैं…</translation>
    </message>
    <message>
        <source>Delete All Cookies</source>
        <translation>सभी कुकीज़ हटाएँ</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>हो गया</translation>
    </message>
    <message>
        <source>This will remove all cookies from the in-app browser. You will be logged out of all websites.</source>
        <translation>यह इन-ऐप ब्राउज़र से सभी कुकीज़ हटा देगा। आप सभी वेबसाइटों से लॉग आउट हो जाएँगे।</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>सभी हटाएँ</translation>
    </message>
    <message>
        <source>No cookies matching &quot;%1&quot;</source>
        <translation>&quot;%1&quot; से मेल खाती कोई कुकी नहीं</translation>
    </message>
    <message>
        <source>No cookies stored</source>
        <translation>कोई कुकी संग्रहीत नहीं</translation>
    </message>
    <message>
        <source>Delete all cookies for %1</source>
        <translation>%1 की सभी कुकीज़ हटाएँ</translation>
    </message>
    <message numerus="yes">
        <source>Delete all %n cookies?</source>
        <translation>
            <numerusform>%n कुकी हटाएँ?</numerusform>
            <numerusform>सभी %n कुकीज़ हटाएँ?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cookies</source>
        <translation>
            <numerusform>%n कुकी</numerusform>
            <numerusform>%n कुकीज़</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Delete All for %1</source>
        <translation>%1 की सभी हटाएँ (&amp;D)</translation>
    </message>
</context>
<context>
    <name>CookieRowView</name>
    <message>
        <source>Secure</source>
        <translation>सुरक्षित</translation>
    </message>
    <message>
        <source>HTTP</source>
        <translation>HTTP</translation>
    </message>
    <message>
        <source>Delete this cookie</source>
        <translation>यह कुकी हटाएँ</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>सत्र</translation>
    </message>
    <message>
        <source>&amp;Delete Cookie</source>
        <translation>कुकी हटाएँ (&amp;D)</translation>
    </message>
</context>
<context>
    <name>CrawlCapture</name>
    <message>
        <source>The library&apos;s store is closed.</source>
        <translation>लाइब्रेरी का स्टोर बंद है।</translation>
    </message>
    <message>
        <source>The capture ended without a result.</source>
        <translation>कैप्चर बिना परिणाम के समाप्त हुआ।</translation>
    </message>
    <message numerus="yes">
        <source>The page did not finish loading within %n seconds, so it was not saved.</source>
        <translation>
            <numerusform>पृष्ठ %n सेकंड के भीतर लोड नहीं हो पाया, इसलिए इसे सहेजा नहीं गया।</numerusform>
            <numerusform>पृष्ठ %n सेकंड के भीतर लोड नहीं हो पाया, इसलिए इसे सहेजा नहीं गया।</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CrawlError</name>
    <message>
        <source>Server responded with status %1.</source>
        <translation>सर्वर ने स्थिति %1 के साथ उत्तर दिया।</translation>
    </message>
    <message>
        <source>Not an HTML page (%1).</source>
        <translation>HTML पेज नहीं है (%1)।</translation>
    </message>
    <message>
        <source>The start URL is not valid.</source>
        <translation>प्रारंभ URL मान्य नहीं है।</translation>
    </message>
    <message>
        <source>No library folder is available.</source>
        <translation>कोई लाइब्रेरी फ़ोल्डर उपलब्ध नहीं है।</translation>
    </message>
    <message>
        <source>A crawl is already running.</source>
        <translation>एक क्रॉल पहले से चल रहा है।</translation>
    </message>
    <message>
        <source>The crawl&apos;s manifest (crawl.json) could not be read.</source>
        <translation>क्रॉल का मैनिफ़ेस्ट (crawl.json) पढ़ा नहीं जा सका।</translation>
    </message>
    <message>
        <source>This page is already saved in this crawl.</source>
        <translation>यह पेज पहले से इस क्रॉल में सहेजा गया है।</translation>
    </message>
    <message>
        <source>The page content could not be decoded.</source>
        <translation>पेज की सामग्री डिकोड नहीं की जा सकी।</translation>
    </message>
    <message>
        <source>The request timed out.</source>
        <translation>अनुरोध का समय समाप्त हो गया।</translation>
    </message>
    <message>
        <source>The network connection was lost.</source>
        <translation>नेटवर्क कनेक्शन टूट गया।</translation>
    </message>
    <message>
        <source>The server&apos;s response could not be read.</source>
        <translation>सर्वर का उत्तर पढ़ा नहीं जा सका।</translation>
    </message>
    <message>
        <source>The response is larger than %1 bytes.</source>
        <translation>उत्तर %1 बाइट से बड़ा है।</translation>
    </message>
    <message>
        <source>The request failed.</source>
        <translation>अनुरोध विफल रहा।</translation>
    </message>
    <message>
        <source>The page could not be written to the library.</source>
        <translation>पेज लाइब्रेरी में लिखा नहीं जा सका।</translation>
    </message>
    <message>
        <source>The library was replaced from a backup while the crawl ran; the page was not saved.</source>
        <translation>क्रॉल के दौरान लाइब्रेरी को बैकअप से बदल दिया गया; पेज सहेजा नहीं गया।</translation>
    </message>
</context>
<context>
    <name>CrawlExportCoordinator</name>
    <message>
        <source>Another export is already in progress. Please wait.</source>
        <translation>एक अन्य निर्यात पहले से चल रहा है। कृपया प्रतीक्षा करें।</translation>
    </message>
    <message>
        <source>Export Combined PDF</source>
        <translation>संयुक्त PDF निर्यात करें</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>PDF दस्तावेज़ (*.pdf)</translation>
    </message>
    <message>
        <source>Export Combined WARC</source>
        <translation>संयुक्त WARC निर्यात करें</translation>
    </message>
    <message>
        <source>WARC files (*.warc)</source>
        <translation>WARC फ़ाइलें (*.warc)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>सभी फ़ाइलें (*)</translation>
    </message>
</context>
<context>
    <name>CrawlExportProgressPanel</name>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>हो गया</translation>
    </message>
    <message>
        <source>Cancelling after the current page…</source>
        <translation>वर्तमान पेज के बाद रद्द किया जा रहा है…</translation>
    </message>
    <message>
        <source>Exporting Combined PDF…</source>
        <translation>संयुक्त PDF निर्यात हो रहा है…</translation>
    </message>
    <message>
        <source>Exporting Combined WARC…</source>
        <translation>संयुक्त WARC निर्यात हो रहा है…</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>पेज %1 / %2</translation>
    </message>
    <message>
        <source>About %1 remaining</source>
        <translation>लगभग %1 शेष</translation>
    </message>
    <message>
        <source>Cancelled - %1 of %2 pages exported</source>
        <translation>रद्द किया गया - %2 में से %1 पेज निर्यात हुए</translation>
    </message>
    <message>
        <source>Done - %1 of %2 pages exported</source>
        <translation>पूरा हुआ - %2 में से %1 पेज निर्यात हुए</translation>
    </message>
    <message numerus="yes">
        <source>%n pages could not be exported:</source>
        <translation>
            <numerusform>%n पेज निर्यात नहीं हो सका:</numerusform>
            <numerusform>%n पेज निर्यात नहीं हो सके:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CrawlExportService</name>
    <message>
        <source>None of the crawl&apos;s pages could be exported.</source>
        <translation>क्रॉल का कोई भी पेज निर्यात नहीं किया जा सका।</translation>
    </message>
    <message>
        <source>Failed to write the combined PDF file.</source>
        <translation>संयुक्त PDF फ़ाइल लिखने में विफल।</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>%1 में सहेजा गया</translation>
    </message>
    <message>
        <source>Crawl Export Successful</source>
        <translation>क्रॉल निर्यात सफल</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>No saved content found for &quot;%1&quot;.</source>
        <translation>&quot;%1&quot; के लिए कोई सहेजी गई सामग्री नहीं मिली।</translation>
    </message>
    <message>
        <source>The page &quot;%1&quot; has an invalid URL.</source>
        <translation>पेज &quot;%1&quot; का URL अमान्य है।</translation>
    </message>
    <message>
        <source>Failed to render &quot;%1&quot; as PDF.</source>
        <translation>&quot;%1&quot; को PDF के रूप में रेंडर करने में विफल।</translation>
    </message>
    <message numerus="yes">
        <source>%Ln hours</source>
        <translation>
            <numerusform>%Ln घंटा</numerusform>
            <numerusform>%Ln घंटे</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln minutes</source>
        <translation>
            <numerusform>%Ln मिनट</numerusform>
            <numerusform>%Ln मिनट</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This crawl has %Ln pages. Rendering a combined PDF could take about %1. The estimate will be refined live once the export starts.</source>
        <translation>
            <numerusform>इस क्रॉल में %Ln पेज है। संयुक्त PDF रेंडर करने में लगभग %1 लग सकते हैं। निर्यात शुरू होने पर अनुमान लगातार सटीक होता जाएगा।</numerusform>
            <numerusform>इस क्रॉल में %Ln पेज हैं। संयुक्त PDF रेंडर करने में लगभग %1 लग सकते हैं। निर्यात शुरू होने पर अनुमान लगातार सटीक होता जाएगा।</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CrawlFolderLock</name>
    <message>
        <source>The crawl in &quot;%1&quot; is in use by a running crawl.</source>
        <translation>&quot;%1&quot; में क्रॉल एक चल रहे क्रॉल द्वारा उपयोग में है।</translation>
    </message>
</context>
<context>
    <name>CrawlFolderRenameSheet</name>
    <message>
        <source>Rename Folder</source>
        <translation>फ़ोल्डर का नाम बदलें</translation>
    </message>
    <message>
        <source>Folder Name</source>
        <translation>फ़ोल्डर का नाम</translation>
    </message>
    <message>
        <source>Action Failed</source>
        <translation>क्रिया विफल</translation>
    </message>
</context>
<context>
    <name>CrawlGraphCanvas</name>
    <message>
        <source>Zoom In</source>
        <translation>ज़ूम इन</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>ज़ूम आउट</translation>
    </message>
    <message>
        <source>Fit Graph</source>
        <translation>ग्राफ़ फ़िट करें</translation>
    </message>
    <message>
        <source>Toggle Labels</source>
        <translation>लेबल दिखाएँ/छिपाएँ</translation>
    </message>
    <message>
        <source>Graph Settings</source>
        <translation>ग्राफ़ सेटिंग्स</translation>
    </message>
</context>
<context>
    <name>CrawlGraphSettingsPanel</name>
    <message>
        <source>Node Size</source>
        <translation>नोड का आकार</translation>
    </message>
    <message>
        <source>Node Color</source>
        <translation>नोड का रंग</translation>
    </message>
    <message>
        <source>Link Thickness</source>
        <translation>लिंक की मोटाई</translation>
    </message>
    <message>
        <source>Link Distance</source>
        <translation>लिंक की दूरी</translation>
    </message>
    <message>
        <source>Repel Force</source>
        <translation>प्रतिकर्षण बल</translation>
    </message>
    <message>
        <source>Full Titles</source>
        <translation>पूरे शीर्षक</translation>
    </message>
    <message>
        <source>Show Link Direction</source>
        <translation>लिंक की दिशा दिखाएँ</translation>
    </message>
    <message>
        <source>Arrow Size</source>
        <translation>तीर का आकार</translation>
    </message>
    <message>
        <source>Arrows Only on Hover</source>
        <translation>तीर केवल होवर पर</translation>
    </message>
    <message>
        <source>Hide Navigation Links</source>
        <translation>नेविगेशन लिंक छिपाएँ</translation>
    </message>
</context>
<context>
    <name>CrawlGraphView</name>
    <message>
        <source>Graph Unavailable</source>
        <translation>ग्राफ़ उपलब्ध नहीं</translation>
    </message>
    <message>
        <source>The crawl manifest could not be read.</source>
        <translation>क्रॉल मैनिफ़ेस्ट पढ़ा नहीं जा सका।</translation>
    </message>
    <message>
        <source>No Pages Found</source>
        <translation>कोई पेज नहीं मिला</translation>
    </message>
    <message>
        <source>This crawl folder has no pages to show.</source>
        <translation>इस क्रॉल फ़ोल्डर में दिखाने के लिए कोई पेज नहीं है।</translation>
    </message>
    <message>
        <source>Crawl running — links may be incomplete</source>
        <translation>क्रॉल चल रहा है — लिंक अधूरे हो सकते हैं</translation>
    </message>
    <message>
        <source>Close Graph</source>
        <translation>ग्राफ़ बंद करें</translation>
    </message>
    <message>
        <source>Analyzing pages… %1/%2</source>
        <translation>पेजों का विश्लेषण हो रहा है… %1/%2</translation>
    </message>
    <message>
        <source>Analyzing pages…</source>
        <translation>पेजों का विश्लेषण हो रहा है…</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln pages</source>
        <translation>
            <numerusform>%Ln पेज</numerusform>
            <numerusform>%Ln पेज</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln links</source>
        <translation>
            <numerusform>%Ln लिंक</numerusform>
            <numerusform>%Ln लिंक</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CrawlItemWriter</name>
    <message>
        <source>The crawl folder &quot;%1&quot; is not allowed: %2</source>
        <translation>क्रॉल फ़ोल्डर &quot;%1&quot; की अनुमति नहीं है: %2</translation>
    </message>
    <message>
        <source>No free name for the crawl folder &quot;%1&quot;</source>
        <translation>क्रॉल फ़ोल्डर &quot;%1&quot; के लिए कोई खाली नाम नहीं है</translation>
    </message>
</context>
<context>
    <name>CrawlProgressView</name>
    <message>
        <source>Crawler</source>
        <translation>क्रॉलर</translation>
    </message>
    <message>
        <source>Scanning for links…</source>
        <translation>लिंक खोजे जा रहे हैं…</translation>
    </message>
    <message>
        <source>Review pages</source>
        <translation>पेजों की समीक्षा करें</translation>
    </message>
    <message>
        <source>Downloading pages…</source>
        <translation>पेज डाउनलोड हो रहे हैं…</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>रुका हुआ</translation>
    </message>
    <message>
        <source>Linking pages for offline use…</source>
        <translation>ऑफ़लाइन उपयोग के लिए पेजों को आपस में लिंक किया जा रहा है…</translation>
    </message>
    <message>
        <source>Reloading pages with the browser engine…</source>
        <translation>ब्राउज़र इंजन से पेज फिर से लोड हो रहे हैं…</translation>
    </message>
    <message>
        <source>Crawl finished</source>
        <translation>क्रॉल पूरा हुआ</translation>
    </message>
    <message>
        <source>Crawl cancelled</source>
        <translation>क्रॉल रद्द किया गया</translation>
    </message>
    <message>
        <source>Crawl failed</source>
        <translation>क्रॉल विफल</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>रोकें</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>विराम दें</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>जारी रखें</translation>
    </message>
    <message>
        <source>New Crawl</source>
        <translation>नया क्रॉल</translation>
    </message>
    <message>
        <source>Found</source>
        <translation>मिले</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>सहेजे गए</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>विफल</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>छोड़े गए</translation>
    </message>
    <message>
        <source>Reload with Browser Engine</source>
        <translation>ब्राउज़र इंजन से फिर लोड करें</translation>
    </message>
    <message>
        <source>Reloading replaces their static snapshots with browser captures for better compatibility.</source>
        <translation>फिर से लोड करने पर उनके स्टैटिक स्नैपशॉट बेहतर संगतता के लिए ब्राउज़र कैप्चर से बदल दिए जाते हैं।</translation>
    </message>
    <message>
        <source>Show pages</source>
        <translation>पेज दिखाएँ</translation>
    </message>
    <message>
        <source>Retry Failed</source>
        <translation>विफल पेजों का पुनः प्रयास करें</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Stop &amp;&amp; Review</source>
        <translation>रोकें और समीक्षा करें</translation>
    </message>
    <message numerus="yes">
        <source>%n failed pages</source>
        <translation>
            <numerusform>%n विफल पेज</numerusform>
            <numerusform>%n विफल पेज</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pages use JavaScript-driven layouts</source>
        <translation>
            <numerusform>%n पेज JavaScript-आधारित लेआउट उपयोग करता है</numerusform>
            <numerusform>%n पेज JavaScript-आधारित लेआउट उपयोग करते हैं</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pages saved as far as they had loaded</source>
        <translation>
            <numerusform>%n पेज जितना लोड हुआ था उतना सहेजा गया</numerusform>
            <numerusform>%n पेज जितने लोड हुए थे उतने सहेजे गए</numerusform>
        </translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>फिर से प्रयास करें</translation>
    </message>
    <message numerus="yes">
        <source>%n pages still link to the web</source>
        <translation>
            <numerusform>%n पृष्ठ अब भी वेब से जुड़ा है</numerusform>
            <numerusform>%n पृष्ठ अब भी वेब से जुड़े हैं</numerusform>
        </translation>
    </message>
    <message>
        <source>The library cannot be written to: %1. Pages saved so far are kept.</source>
        <translation>लाइब्रेरी में लिखा नहीं जा सकता: %1. अब तक सहेजे गए पेज बने रहेंगे।</translation>
    </message>
</context>
<context>
    <name>CrawlReviewView</name>
    <message>
        <source>Filter pages</source>
        <translation>पेज फ़िल्टर करें</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>साफ़ करें</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>सभी चुनें</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>सभी अचयनित करें</translation>
    </message>
    <message>
        <source>No pages match</source>
        <translation>कोई पेज मेल नहीं खाता</translation>
    </message>
    <message>
        <source>Download All (%1)</source>
        <translation>सभी डाउनलोड करें (%1)</translation>
    </message>
    <message numerus="yes">
        <source>%n pages found</source>
        <translation>
            <numerusform>%n पेज मिला</numerusform>
            <numerusform>%n पेज मिले</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pages could not be scanned - they are listed, but their links were not followed.</source>
        <translation>
            <numerusform>%n पेज स्कैन नहीं किया जा सका - वह सूची में है, पर उसके लिंक का अनुसरण नहीं किया गया।</numerusform>
            <numerusform>%n पेज स्कैन नहीं किए जा सके - वे सूची में हैं, पर उनके लिंक का अनुसरण नहीं किया गया।</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n selected</source>
        <translation>
            <numerusform>%n में से %1 चयनित</numerusform>
            <numerusform>%n में से %1 चयनित</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n matches</source>
        <translation>
            <numerusform>%n मिलान</numerusform>
            <numerusform>%n मिलान</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>Download Selected (%1)</source>
        <translation>चुने हुए डाउनलोड करें (%1)</translation>
    </message>
</context>
<context>
    <name>CrawlSession</name>
    <message>
        <source>Too many redirects.</source>
        <translation>बहुत अधिक रीडायरेक्ट।</translation>
    </message>
    <message>
        <source>The crawl&apos;s session has ended.</source>
        <translation>क्रॉल का सत्र समाप्त हो गया है।</translation>
    </message>
</context>
<context>
    <name>CrawlSessionController</name>
    <message>
        <source>No pages found - check the URL and the scope settings.</source>
        <translation>कोई पेज नहीं मिला - URL और दायरा सेटिंग्स जाँचें।</translation>
    </message>
    <message numerus="yes">
        <source>Saved as far as it had loaded when its time ran out after %n seconds.</source>
        <translation>
            <numerusform>%n सेकंड के बाद समय समाप्त हो गया; पृष्ठ जितना लोड हुआ था उतना सहेजा गया।</numerusform>
            <numerusform>%n सेकंड के बाद समय समाप्त हो गया; पृष्ठ जितना लोड हुआ था उतना सहेजा गया।</numerusform>
        </translation>
    </message>
    <message>
        <source>It did not answer in time during the scan; retry it to ask again.</source>
        <translation>स्कैन के दौरान इसने समय पर उत्तर नहीं दिया; फिर से माँगने के लिए पुनः प्रयास करें।</translation>
    </message>
    <message>
        <source>Another crawl is running; resume this one when it is done.</source>
        <translation>एक अन्य क्रॉल चल रहा है; उसके पूरा होने पर इसे फिर से शुरू करें।</translation>
    </message>
    <message>
        <source>The crawl in &quot;%1&quot; keeps no record of the pages chosen for it.</source>
        <translation>&quot;%1&quot; में क्रॉल के लिए चुने गए पृष्ठों का कोई रिकॉर्ड नहीं है।</translation>
    </message>
    <message numerus="yes">
        <source>%n pages still link to the web</source>
        <translation>
            <numerusform>%n पृष्ठ अब भी वेब से जुड़ा है</numerusform>
            <numerusform>%n पृष्ठ अब भी वेब से जुड़े हैं</numerusform>
        </translation>
    </message>
    <message>
        <source>The crawl could not be marked as finished: %1</source>
        <translation>क्रॉल को समाप्त के रूप में दर्ज नहीं किया जा सका: %1</translation>
    </message>
</context>
<context>
    <name>CrawlerWindowView</name>
    <message>
        <source>Crawler</source>
        <translation>क्रॉलर</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Start Crawl</source>
        <translation>क्रॉल शुरू करें</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>पीछे</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>हो गया</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>वेबसाइट</translation>
    </message>
    <message>
        <source>Paste from Clipboard</source>
        <translation>क्लिपबोर्ड से पेस्ट करें</translation>
    </message>
    <message>
        <source>Paste URL from clipboard</source>
        <translation>क्लिपबोर्ड से URL पेस्ट करें</translation>
    </message>
    <message>
        <source>Start Crawl first scans the site for links within the chosen depth. You then pick which pages to download.</source>
        <translation>&quot;क्रॉल शुरू करें&quot; पहले चुनी गई गहराई तक साइट में लिंक खोजता है। फिर आप चुनते हैं कि कौन से पेज डाउनलोड करने हैं।</translation>
    </message>
    <message>
        <source>Scope</source>
        <translation>दायरा</translation>
    </message>
    <message>
        <source>How many link hops away from the start page the crawler follows</source>
        <translation>क्रॉलर प्रारंभ पेज से कितने लिंक-कदम दूर तक जाता है</translation>
    </message>
    <message>
        <source>Link depth</source>
        <translation>लिंक गहराई</translation>
    </message>
    <message>
        <source>Stop the crawl after this many pages have been saved</source>
        <translation>इतने पेज सहेजे जाने के बाद क्रॉल रोकें</translation>
    </message>
    <message>
        <source>Page limit</source>
        <translation>पेज सीमा</translation>
    </message>
    <message>
        <source>Include subdomains</source>
        <translation>सबडोमेन शामिल करें</translation>
    </message>
    <message>
        <source>Also follow links to subdomains of the start domain, e.g. docs.example.org</source>
        <translation>प्रारंभ डोमेन के सबडोमेन के लिंक का भी अनुसरण करें, जैसे docs.example.org</translation>
    </message>
    <message>
        <source>Allow external domains</source>
        <translation>बाहरी डोमेन की अनुमति दें</translation>
    </message>
    <message>
        <source>Follow links to other websites beyond the start domain</source>
        <translation>प्रारंभ डोमेन से आगे अन्य वेबसाइटों के लिंक का अनुसरण करें</translation>
    </message>
    <message>
        <source>Engine</source>
        <translation>इंजन</translation>
    </message>
    <message>
        <source>Static Download</source>
        <translation>स्टैटिक डाउनलोड</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>ब्राउज़र</translation>
    </message>
    <message>
        <source>Use saved cookies</source>
        <translation>सहेजी गई कुकीज़ का उपयोग करें</translation>
    </message>
    <message>
        <source>Use cookies saved from the in-app browser - helpful for dismissing cookie banners or accessing login-required pages</source>
        <translation>इन-ऐप ब्राउज़र में सहेजी गई कुकीज़ का उपयोग करें - कुकी बैनर हटाने या लॉगिन वाले पेजों तक पहुँचने में सहायक</translation>
    </message>
    <message>
        <source>Save JavaScript</source>
        <translation>JavaScript सहेजें</translation>
    </message>
    <message>
        <source>Keep the page&apos;s scripts in the archive. Larger file; features that need the original server won&apos;t work offline.</source>
        <translation>पेज की स्क्रिप्ट आर्काइव में रखें। बड़ी फ़ाइल; मूल सर्वर पर निर्भर सुविधाएँ ऑफ़लाइन काम नहीं करेंगी।</translation>
    </message>
    <message>
        <source>Remove images</source>
        <translation>इमेज हटाएँ</translation>
    </message>
    <message>
        <source>Don&apos;t inline images into the saved page. Smaller file size. Keep small images by setting a size limit.</source>
        <translation>सहेजे गए पेज में इमेज न जोड़ें। फ़ाइल का आकार छोटा। आकार सीमा तय करके छोटी इमेज रखें।</translation>
    </message>
    <message>
        <source>Save as Markdown only</source>
        <translation>केवल Markdown के रूप में सहेजें</translation>
    </message>
    <message>
        <source>Convert the page to Markdown and store only the Markdown version, without the saved HTML page.</source>
        <translation>पेज को Markdown में बदलें और सहेजे गए HTML पेज के बिना केवल Markdown संस्करण संग्रहीत करें।</translation>
    </message>
    <message>
        <source>Only images above </source>
        <translation>केवल </translation>
    </message>
    <message>
        <source> KB</source>
        <translation> KB से बड़ी इमेज</translation>
    </message>
    <message>
        <source>Markdown-only pages have no saved HTML, so links between crawled pages won&apos;t work offline.</source>
        <translation>केवल-Markdown पेजों में सहेजा गया HTML नहीं होता, इसलिए क्रॉल किए गए पेजों के बीच के लिंक ऑफ़लाइन काम नहीं करेंगे।</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>गंतव्य</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>फ़ोल्डर</translation>
    </message>
    <message>
        <source>Leave empty to use page title</source>
        <translation>पेज शीर्षक उपयोग करने के लिए खाली छोड़ें</translation>
    </message>
    <message>
        <source>Crawl subfolder</source>
        <translation>क्रॉल उप-फ़ोल्डर</translation>
    </message>
    <message>
        <source>Collection</source>
        <translation>संग्रह</translation>
    </message>
    <message>
        <source>Separate with commas</source>
        <translation>अल्पविराम से अलग करें</translation>
    </message>
    <message>
        <source>Subfolder</source>
        <translation>उप-फ़ोल्डर</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>टैग</translation>
    </message>
    <message>
        <source>Renders each page in the hidden browser like a normal capture. Works on JavaScript-heavy sites, but saves one page at a time.</source>
        <translation>हर पेज को सामान्य कैप्चर की तरह छिपे ब्राउज़र में रेंडर करता है। JavaScript-प्रधान साइटों पर काम करता है, पर एक बार में एक पेज सहेजता है।</translation>
    </message>
    <message>
        <source>Fast parallel downloads without a browser - best for static sites and self-hosted wikis. JavaScript is not executed.</source>
        <translation>ब्राउज़र के बिना तेज़ समानांतर डाउनलोड - स्टैटिक साइटों और स्वयं-होस्ट किए गए विकी के लिए सर्वोत्तम। JavaScript नहीं चलाया जाता।</translation>
    </message>
    <message>
        <source>The crawler stays on the start page&apos;s domain. Unlock external domains in Settings → Capture → Crawler.</source>
        <translation>क्रॉलर प्रारंभ पेज के डोमेन पर ही रहता है। बाहरी डोमेन सेटिंग्स → कैप्चर → क्रॉलर में खोलें।</translation>
    </message>
    <message>
        <source>Caution: following external links can make crawls very large.</source>
        <translation>सावधानी: बाहरी लिंक का अनुसरण करने से क्रॉल बहुत बड़े हो सकते हैं।</translation>
    </message>
</context>
<context>
    <name>DatabaseError</name>
    <message>
        <source>Database initialization failed: %1</source>
        <translation>डेटाबेस प्रारंभ करना विफल: %1</translation>
    </message>
    <message>
        <source>Database migration failed: %1</source>
        <translation>डेटाबेस माइग्रेशन विफल: %1</translation>
    </message>
    <message>
        <source>Using in-memory database due to initialization issues</source>
        <translation>प्रारंभ में समस्याओं के कारण इन-मेमोरी डेटाबेस का उपयोग हो रहा है</translation>
    </message>
    <message>
        <source>Database integrity check failed</source>
        <translation>डेटाबेस अखंडता जाँच विफल</translation>
    </message>
</context>
<context>
    <name>ExportProgressModel</name>
    <message>
        <source>Exporting “%1”…</source>
        <translation>“%1” निर्यात हो रहा है…</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>%1 में सहेजा गया</translation>
    </message>
    <message>
        <source>“%1” could not be exported: %2</source>
        <translation>“%1” निर्यात नहीं हो सका: %2</translation>
    </message>
</context>
<context>
    <name>ExportService</name>
    <message>
        <source>Cannot read “%1”: %2</source>
        <translation>“%1” पढ़ा नहीं जा सकता: %2</translation>
    </message>
    <message>
        <source>Cannot write “%1”: %2</source>
        <translation>“%1” लिखा नहीं जा सकता: %2</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>सभी फ़ाइलें (*)</translation>
    </message>
    <message>
        <source>Save as:</source>
        <translation>इस रूप में सहेजें:</translation>
    </message>
    <message>
        <source>Export as WARC</source>
        <translation>WARC के रूप में निर्यात करें</translation>
    </message>
    <message>
        <source>WARC archives (*.warc)</source>
        <translation>WARC आर्काइव (*.warc)</translation>
    </message>
    <message>
        <source>WARC Export Successful</source>
        <translation>WARC निर्यात सफल</translation>
    </message>
    <message>
        <source>Export as Web Archive</source>
        <translation>वेब आर्काइव के रूप में निर्यात करें</translation>
    </message>
    <message>
        <source>Web archives (*.webarchive)</source>
        <translation>वेब आर्काइव (*.webarchive)</translation>
    </message>
    <message>
        <source>Web Archive Export Successful</source>
        <translation>वेब आर्काइव निर्यात सफल</translation>
    </message>
    <message>
        <source>Export as MHTML</source>
        <translation>MHTML के रूप में निर्यात करें</translation>
    </message>
    <message>
        <source>MHTML archives (*.mhtml)</source>
        <translation>MHTML आर्काइव (*.mhtml)</translation>
    </message>
    <message>
        <source>MHTML Export Successful</source>
        <translation>MHTML निर्यात सफल</translation>
    </message>
    <message>
        <source>Export as HTML</source>
        <translation>HTML के रूप में निर्यात करें</translation>
    </message>
    <message>
        <source>HTML files (*.html *.htm)</source>
        <translation>HTML फ़ाइलें (*.html *.htm)</translation>
    </message>
    <message>
        <source>HTML Export Successful</source>
        <translation>HTML निर्यात सफल</translation>
    </message>
    <message>
        <source>Export as Markdown</source>
        <translation>Markdown के रूप में निर्यात करें</translation>
    </message>
    <message>
        <source>Markdown files (*.md *.markdown)</source>
        <translation>Markdown फ़ाइलें (*.md *.markdown)</translation>
    </message>
    <message>
        <source>Markdown Export Successful</source>
        <translation>Markdown निर्यात सफल</translation>
    </message>
    <message>
        <source>No saved HTML content found. Please ensure the item has been captured.</source>
        <translation>कोई सहेजी गई HTML सामग्री नहीं मिली। कृपया सुनिश्चित करें कि आइटम कैप्चर किया गया है।</translation>
    </message>
    <message>
        <source>This item is saved as Markdown only and has no HTML version to export.</source>
        <translation>यह आइटम केवल Markdown के रूप में सहेजा गया है और इसका निर्यात करने के लिए कोई HTML संस्करण नहीं है।</translation>
    </message>
    <message>
        <source>The saved page is stored in a compressed format that cannot be unpacked for export.</source>
        <translation>सहेजा गया पेज ऐसे संपीड़ित फ़ॉर्मेट में संग्रहीत है जिसे निर्यात के लिए खोला नहीं जा सकता।</translation>
    </message>
    <message>
        <source>Another export is already in progress. Please wait.</source>
        <translation>एक अन्य निर्यात पहले से चल रहा है। कृपया प्रतीक्षा करें।</translation>
    </message>
    <message>
        <source>No saved content found to export. Please ensure the item has been captured.</source>
        <translation>निर्यात के लिए कोई सहेजी गई सामग्री नहीं मिली। कृपया सुनिश्चित करें कि आइटम कैप्चर किया गया है।</translation>
    </message>
    <message>
        <source>Converting a saved page to Markdown is not available.</source>
        <translation>सहेजे गए पेज को Markdown में बदलना उपलब्ध नहीं है।</translation>
    </message>
    <message>
        <source>Failed to encode the MHTML document.</source>
        <translation>MHTML दस्तावेज़ एन्कोड करने में विफल।</translation>
    </message>
    <message>
        <source>Failed to render PDF: %1</source>
        <translation>PDF रेंडर करने में विफल: %1</translation>
    </message>
    <message>
        <source>No saved HTML content found. Please ensure the item has been captured with HTML format.</source>
        <translation>कोई सहेजी गई HTML सामग्री नहीं मिली। कृपया सुनिश्चित करें कि आइटम HTML फ़ॉर्मेट में कैप्चर किया गया है।</translation>
    </message>
    <message>
        <source>Library location not initialized. Please check your storage settings.</source>
        <translation>लाइब्रेरी का स्थान प्रारंभ नहीं हुआ। कृपया अपनी स्टोरेज सेटिंग्स जाँचें।</translation>
    </message>
    <message>
        <source>Another export is already in progress. Please wait for it to complete.</source>
        <translation>एक अन्य निर्यात पहले से चल रहा है। कृपया उसके पूरा होने की प्रतीक्षा करें।</translation>
    </message>
    <message>
        <source>The saved page did not finish loading.</source>
        <translation>सहेजा गया पेज पूरी तरह लोड नहीं हुआ।</translation>
    </message>
    <message>
        <source>A part of the page could not be rendered.</source>
        <translation>पेज का एक भाग रेंडर नहीं किया जा सका।</translation>
    </message>
    <message>
        <source>The page could not be assembled into a PDF.</source>
        <translation>पेज को PDF में संयोजित नहीं किया जा सका।</translation>
    </message>
    <message>
        <source>The item&apos;s URL is invalid.</source>
        <translation>आइटम का URL अमान्य है।</translation>
    </message>
    <message>
        <source>Cannot list “%1”: %2</source>
        <translation>“%1” की सूची नहीं बनाई जा सकती: %2</translation>
    </message>
    <message>
        <source>Failed to render the web archive: %1</source>
        <translation>वेब आर्काइव रेंडर करने में विफल: %1</translation>
    </message>
    <message>
        <source>Export to PDF</source>
        <translation>PDF में निर्यात करें</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>PDF दस्तावेज़ (*.pdf)</translation>
    </message>
    <message>
        <source>PDF Export Successful</source>
        <translation>PDF निर्यात सफल</translation>
    </message>
    <message>
        <source>PDF saved to %1</source>
        <translation>PDF %1 में सहेजा गया</translation>
    </message>
    <message>
        <source>WARC saved to %1</source>
        <translation>WARC %1 में सहेजा गया</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>%1 में सहेजा गया</translation>
    </message>
</context>
<context>
    <name>ExportStatusBar</name>
    <message>
        <source>Show in Folder</source>
        <translation>फ़ोल्डर में दिखाएँ</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
</context>
<context>
    <name>FileStructureError</name>
    <message>
        <source>File system error: %1</source>
        <translation>फ़ाइल सिस्टम त्रुटि: %1</translation>
    </message>
    <message>
        <source>Invalid collection path: %1</source>
        <translation>अमान्य संग्रह पथ: %1</translation>
    </message>
    <message>
        <source>Library root URL not set</source>
        <translation>लाइब्रेरी का मूल URL सेट नहीं है</translation>
    </message>
    <message>
        <source>Item directory not found</source>
        <translation>आइटम निर्देशिका नहीं मिली</translation>
    </message>
    <message>
        <source>Invalid or corrupted metadata</source>
        <translation>अमान्य या दूषित मेटाडेटा</translation>
    </message>
    <message>
        <source>The library is not open yet.</source>
        <translation>लाइब्रेरी अभी खुली नहीं है।</translation>
    </message>
</context>
<context>
    <name>FolderDestinationField</name>
    <message>
        <source>Search folders...</source>
        <translation>फ़ोल्डर खोजें...</translation>
    </message>
    <message>
        <source>No matching folders</source>
        <translation>कोई मिलता-जुलता फ़ोल्डर नहीं</translation>
    </message>
</context>
<context>
    <name>FolderDestinationModel</name>
    <message>
        <source>Inbox</source>
        <translation>इनबॉक्स</translation>
    </message>
</context>
<context>
    <name>FolderSearchField</name>
    <message>
        <source>Clear</source>
        <translation>साफ़ करें</translation>
    </message>
</context>
<context>
    <name>FolderTargetPickerSheet</name>
    <message>
        <source>Move Contents To…</source>
        <translation>सामग्री इसमें ले जाएँ…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
    <message>
        <source>Search folders...</source>
        <translation>फ़ोल्डर खोजें...</translation>
    </message>
    <message>
        <source>Inbox</source>
        <translation>इनबॉक्स</translation>
    </message>
</context>
<context>
    <name>HTMLExportService</name>
    <message>
        <source>The page has no UTF-8 form.</source>
        <translation>पेज का कोई UTF-8 रूप नहीं है।</translation>
    </message>
</context>
<context>
    <name>HtmlError</name>
    <message>
        <source>The HTML could not be parsed: %1</source>
        <translation>HTML पार्स नहीं किया जा सका: %1</translation>
    </message>
    <message>
        <source>The selector &quot;%1&quot; is not valid.</source>
        <translation>सेलेक्टर &quot;%1&quot; मान्य नहीं है।</translation>
    </message>
    <message>
        <source>The HTML document could not be changed: %1</source>
        <translation>HTML दस्तावेज़ बदला नहीं जा सका: %1</translation>
    </message>
</context>
<context>
    <name>InitializationErrorView</name>
    <message>
        <source>Initialization Failed</source>
        <translation>प्रारंभ विफल</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>पुनः प्रयास करें</translation>
    </message>
</context>
<context>
    <name>InitializationView</name>
    <message>
        <source>Initializing Pellorin...</source>
        <translation>Pellorin प्रारंभ हो रहा है...</translation>
    </message>
    <message>
        <source>Reading the library folder...</source>
        <translation>लाइब्रेरी फ़ोल्डर पढ़ा जा रहा है...</translation>
    </message>
    <message numerus="yes">
        <source>Reading the library folder... %n items</source>
        <translation>
            <numerusform>लाइब्रेरी फ़ोल्डर पढ़ा जा रहा है... %n आइटम</numerusform>
            <numerusform>लाइब्रेरी फ़ोल्डर पढ़ा जा रहा है... %n आइटम</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>InterruptedCrawlsView</name>
    <message>
        <source>Interrupted Crawls</source>
        <translation>बाधित क्रॉल</translation>
    </message>
    <message>
        <source>These crawls were cut short before their download ended. Resume downloads the pages chosen and not saved; Finish keeps the crawl as it is.</source>
        <translation>ये क्रॉल अपना डाउनलोड पूरा होने से पहले रुक गए। फिर से शुरू करें चुने गए और न सहेजे गए पृष्ठ डाउनलोड करता है; समाप्त करें क्रॉल को जैसा है वैसा रखता है।</translation>
    </message>
    <message>
        <source>%1 • Interrupted</source>
        <translation>%1 • बाधित</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>फिर से शुरू करें</translation>
    </message>
    <message>
        <source>Download the pages chosen for this crawl that were not saved, then link its pages</source>
        <translation>इस क्रॉल के लिए चुने गए जो पृष्ठ सहेजे नहीं गए उन्हें डाउनलोड करें, फिर इसके पृष्ठों को जोड़ें</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>समाप्त करें</translation>
    </message>
    <message>
        <source>Keep the crawl with the pages it has</source>
        <translation>क्रॉल को उसके मौजूदा पृष्ठों के साथ रखें</translation>
    </message>
    <message>
        <source>The library is not open.</source>
        <translation>लाइब्रेरी खुली नहीं है।</translation>
    </message>
    <message>
        <source>The crawl could not be resumed: %1</source>
        <translation>क्रॉल फिर से शुरू नहीं हो सका: %1</translation>
    </message>
    <message>
        <source>The crawl could not be finished: %1</source>
        <translation>क्रॉल समाप्त नहीं हो सका: %1</translation>
    </message>
</context>
<context>
    <name>ItemDetailPlaceholder</name>
    <message>
        <source>Select an item to view details</source>
        <translation>विवरण देखने के लिए एक आइटम चुनें</translation>
    </message>
</context>
<context>
    <name>ItemDetailView</name>
    <message>
        <source>Item Removed</source>
        <translation>आइटम हटाया गया</translation>
    </message>
    <message>
        <source>This item was deleted on another device.</source>
        <translation>यह आइटम किसी अन्य डिवाइस पर हटाया गया था।</translation>
    </message>
    <message>
        <source>JavaScript</source>
        <translation>JavaScript</translation>
    </message>
    <message>
        <source>Disable JavaScript for this saved page</source>
        <translation>इस सहेजे गए पेज के लिए JavaScript बंद करें</translation>
    </message>
    <message>
        <source>Run the saved page&apos;s JavaScript offline - features that need the original server won&apos;t work</source>
        <translation>सहेजे गए पेज का JavaScript ऑफ़लाइन चलाएँ - मूल सर्वर पर निर्भर सुविधाएँ काम नहीं करेंगी</translation>
    </message>
    <message>
        <source>Unfavorite</source>
        <translation>पसंदीदा से हटाएँ</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>पसंदीदा</translation>
    </message>
    <message>
        <source>Remove from favorites</source>
        <translation>पसंदीदा से हटाएँ</translation>
    </message>
    <message>
        <source>Add to favorites</source>
        <translation>पसंदीदा में जोड़ें</translation>
    </message>
    <message>
        <source>Mark Unread</source>
        <translation>अपठित चिह्नित करें</translation>
    </message>
    <message>
        <source>Mark Read</source>
        <translation>पढ़ा चिह्नित करें</translation>
    </message>
    <message>
        <source>Mark as unread</source>
        <translation>अपठित चिह्नित करें</translation>
    </message>
    <message>
        <source>Mark as read</source>
        <translation>पढ़ा हुआ चिह्नित करें</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>विकल्प</translation>
    </message>
    <message>
        <source>Export, Copy URL, Show in File Manager, Delete</source>
        <translation>निर्यात, URL कॉपी करें, फ़ाइल प्रबंधक में दिखाएँ, हटाएँ</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>हटाएँ</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &quot;%1&quot;?</source>
        <translation>क्या आप वाकई &quot;%1&quot; हटाना चाहते हैं?</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>आइटम हटाएँ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>PDF Export Error</source>
        <translation>PDF निर्यात त्रुटि</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ठीक है</translation>
    </message>
    <message>
        <source>Export as &amp;PDF</source>
        <translation>PDF के रूप में निर्यात करें (&amp;P)</translation>
    </message>
    <message>
        <source>Export as &amp;WARC</source>
        <translation>WARC के रूप में निर्यात करें (&amp;W)</translation>
    </message>
    <message>
        <source>Export as .web&amp;archive</source>
        <translation>.webarchive के रूप में निर्यात करें (&amp;A)</translation>
    </message>
    <message>
        <source>Export as &amp;MHTML</source>
        <translation>MHTML के रूप में निर्यात करें (&amp;M)</translation>
    </message>
    <message>
        <source>Export as &amp;HTML</source>
        <translation>HTML के रूप में निर्यात करें (&amp;H)</translation>
    </message>
    <message>
        <source>Export as Mar&amp;kdown</source>
        <translation>Markdown के रूप में निर्यात करें (&amp;K)</translation>
    </message>
    <message>
        <source>Copy &amp;URL</source>
        <translation>URL कॉपी करें (&amp;U)</translation>
    </message>
    <message>
        <source>Export Whole &amp;Crawl</source>
        <translation>पूरा क्रॉल निर्यात करें (&amp;C)</translation>
    </message>
    <message>
        <source>Export as Combined &amp;PDF</source>
        <translation>संयुक्त PDF के रूप में निर्यात करें (&amp;P)</translation>
    </message>
    <message>
        <source>Export as Combined &amp;WARC</source>
        <translation>संयुक्त WARC के रूप में निर्यात करें (&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Show in File Manager</source>
        <translation>फ़ाइल प्रबंधक में दिखाएँ (&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>हटाएँ (&amp;D)</translation>
    </message>
    <message>
        <source>Run Saved JavaScript?</source>
        <translation>सहेजा गया JavaScript चलाएँ?</translation>
    </message>
    <message>
        <source>The saved page &quot;%1&quot; will run its own scripts on this computer. They stay offline and see only this page&apos;s files. Allow them?</source>
        <translation>सहेजा गया पेज &quot;%1&quot; इस कंप्यूटर पर अपनी स्क्रिप्ट चलाएगा। वे ऑफ़लाइन रहती हैं और केवल इसी पेज की फ़ाइलें देखती हैं। अनुमति दें?</translation>
    </message>
    <message>
        <source>Don&apos;t Allow</source>
        <translation>अनुमति न दें</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>अनुमति दें</translation>
    </message>
</context>
<context>
    <name>ItemExportKind</name>
    <message>
        <source>Export as &amp;PDF</source>
        <translation>PDF के रूप में निर्यात करें (&amp;P)</translation>
    </message>
    <message>
        <source>Export as &amp;WARC</source>
        <translation>WARC के रूप में निर्यात करें (&amp;W)</translation>
    </message>
    <message>
        <source>Export as Web&amp;Archive</source>
        <translation>WebArchive के रूप में निर्यात करें (&amp;A)</translation>
    </message>
    <message>
        <source>Export as &amp;MHTML</source>
        <translation>MHTML के रूप में निर्यात करें (&amp;M)</translation>
    </message>
    <message>
        <source>Export as &amp;HTML</source>
        <translation>HTML के रूप में निर्यात करें (&amp;H)</translation>
    </message>
    <message>
        <source>Export as Mar&amp;kdown</source>
        <translation>Markdown के रूप में निर्यात करें (&amp;K)</translation>
    </message>
    <message>
        <source>Combined &amp;PDF</source>
        <translation>संयुक्त PDF (&amp;P)</translation>
    </message>
    <message>
        <source>Combined &amp;WARC</source>
        <translation>संयुक्त WARC (&amp;W)</translation>
    </message>
</context>
<context>
    <name>ItemHeaderView</name>
    <message>
        <source>Open in browser</source>
        <translation>ब्राउज़र में खोलें</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>लिंक कॉपी करें</translation>
    </message>
    <message>
        <source>Link copied!</source>
        <translation>लिंक कॉपी हो गया!</translation>
    </message>
    <message>
        <source>Edit tags</source>
        <translation>टैग संपादित करें</translation>
    </message>
</context>
<context>
    <name>ItemInfoView</name>
    <message>
        <source>Removed at capture</source>
        <translation>कैप्चर के समय हटाई गईं</translation>
    </message>
    <message>
        <source>None on the page</source>
        <translation>पेज पर कोई नहीं</translation>
    </message>
    <message>
        <source>%1 of %2 saved</source>
        <translation>%2 में से %1 सहेजी गईं</translation>
    </message>
    <message>
        <source>Item Information</source>
        <translation>आइटम जानकारी</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>हो गया</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>अवलोकन</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>शीर्षक</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Copy URL</source>
        <translation>URL कॉपी करें</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>डोमेन</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>स्थिति</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>पढ़ा गया</translation>
    </message>
    <message>
        <source>Unread</source>
        <translation>अपठित</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>समयरेखा</translation>
    </message>
    <message>
        <source>Captured</source>
        <translation>कैप्चर किया गया</translation>
    </message>
    <message>
        <source>Storage &amp; Technical</source>
        <translation>स्टोरेज और तकनीकी</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>फ़ाइल आकार</translation>
    </message>
    <message>
        <source>UUID</source>
        <translation>UUID</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>स्थान</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>स्नैपशॉट</translation>
    </message>
    <message>
        <source>Self-extracting archive (compressed)</source>
        <translation>स्वतः-खुलने वाला आर्काइव (संपीड़ित)</translation>
    </message>
    <message>
        <source>Plain HTML</source>
        <translation>सादा HTML</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>इमेज</translation>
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
        <translation>टैग</translation>
    </message>
    <message>
        <source>Located In</source>
        <translation>इसमें स्थित</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>आँकड़े</translation>
    </message>
    <message>
        <source>Total Size</source>
        <translation>कुल आकार</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>फ़ाइलें</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 saved · %n could not be downloaded</source>
        <translation>
            <numerusform>%2 में से %1 सहेजी गईं · %n डाउनलोड नहीं की जा सकी</numerusform>
            <numerusform>%2 में से %1 सहेजी गईं · %n डाउनलोड नहीं की जा सकीं</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ItemListModel</name>
    <message>
        <source>Start Page</source>
        <translation>प्रारंभ पेज</translation>
    </message>
    <message numerus="yes">
        <source>%n Pages</source>
        <translation>
            <numerusform>%n पेज</numerusform>
            <numerusform>%n पेज</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Show More (%n remaining)</source>
        <translation>
            <numerusform>और दिखाएँ (%n शेष)</numerusform>
            <numerusform>और दिखाएँ (%n शेष)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ItemListView</name>
    <message>
        <source>Clear Tag Filter</source>
        <translation>टैग फ़िल्टर हटाएँ</translation>
    </message>
    <message>
        <source>Remove Images?</source>
        <translation>इमेज हटाएँ?</translation>
    </message>
    <message>
        <source>Remove Images</source>
        <translation>इमेज हटाएँ</translation>
    </message>
    <message>
        <source>Convert to Markdown Only?</source>
        <translation>केवल Markdown में बदलें?</translation>
    </message>
    <message>
        <source>Date (&amp;Newest)</source>
        <translation>दिनांक (सबसे नया) (&amp;N)</translation>
    </message>
    <message>
        <source>Date (&amp;Oldest)</source>
        <translation>दिनांक (सबसे पुराना) (&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Title (A-Z)</source>
        <translation>शीर्षक (A-Z) (&amp;T)</translation>
    </message>
    <message>
        <source>T&amp;itle (Z-A)</source>
        <translation>शीर्षक (Z-A) (&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Domain (A-Z)</source>
        <translation>डोमेन (A-Z) (&amp;D)</translation>
    </message>
    <message>
        <source>Do&amp;main (Z-A)</source>
        <translation>डोमेन (Z-A) (&amp;M)</translation>
    </message>
    <message>
        <source>Size (&amp;Largest)</source>
        <translation>आकार (सबसे बड़ा) (&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Size (Smallest)</source>
        <translation>आकार (सबसे छोटा) (&amp;S)</translation>
    </message>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>%n आइटम</numerusform>
            <numerusform>%n आइटम</numerusform>
        </translation>
    </message>
    <message>
        <source>Tag: %1</source>
        <translation>टैग: %1</translation>
    </message>
    <message>
        <source>&amp;Group Crawls</source>
        <translation>क्रॉल समूहित करें (&amp;G)</translation>
    </message>
    <message>
        <source>Back to %1</source>
        <translation>%1 पर वापस जाएँ</translation>
    </message>
    <message>
        <source>Convert &amp;&amp; Delete HTML</source>
        <translation>बदलें और HTML हटाएँ</translation>
    </message>
    <message numerus="yes">
        <source>&amp;Delete Crawl (%n pages)</source>
        <translation>
            <numerusform>क्रॉल हटाएँ (%n पेज) (&amp;D)</numerusform>
            <numerusform>क्रॉल हटाएँ (%n पेज) (&amp;D)</numerusform>
        </translation>
    </message>
    <message>
        <source>No results for “%1”.</source>
        <translation>“%1” के लिए कोई परिणाम नहीं।</translation>
    </message>
    <message>
        <source>To look inside the saved pages too, turn on “Search page content” in the search options.</source>
        <translation>सहेजे गए पेजों के अंदर भी खोजने के लिए, खोज विकल्पों में “पेज की सामग्री में खोजें” चालू करें।</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n items</source>
        <translation>
            <numerusform>%n में से %1 आइटम</numerusform>
            <numerusform>%n में से %1 आइटम</numerusform>
        </translation>
    </message>
    <message>
        <source>Converting to Markdown</source>
        <translation>Markdown में बदला जा रहा है</translation>
    </message>
    <message>
        <source>Saving Markdown Versions</source>
        <translation>Markdown संस्करण सहेजे जा रहे हैं</translation>
    </message>
    <message>
        <source>Nothing saved yet. Press %1 to capture a page, open a pellorin: link, or use the browser extension&apos;s button.</source>
        <translation>अभी तक कुछ सहेजा नहीं गया। पृष्ठ कैप्चर करने के लिए %1 दबाएँ, pellorin: लिंक खोलें, या ब्राउज़र एक्सटेंशन का बटन उपयोग करें।</translation>
    </message>
</context>
<context>
    <name>ItemMoveError</name>
    <message>
        <source>File system error: %1</source>
        <translation>फ़ाइल सिस्टम त्रुटि: %1</translation>
    </message>
    <message>
        <source>Source file or directory not found</source>
        <translation>स्रोत फ़ाइल या निर्देशिका नहीं मिली</translation>
    </message>
    <message>
        <source>Library root directory not found</source>
        <translation>लाइब्रेरी की मूल निर्देशिका नहीं मिली</translation>
    </message>
    <message>
        <source>Target location already contains an item with this name</source>
        <translation>लक्ष्य स्थान में इस नाम का आइटम पहले से है</translation>
    </message>
    <message>
        <source>Insufficient permissions to move files</source>
        <translation>फ़ाइलें स्थानांतरित करने की पर्याप्त अनुमति नहीं</translation>
    </message>
</context>
<context>
    <name>ItemPostProcessing</name>
    <message>
        <source>Convert “%1” to Markdown and delete its saved HTML?</source>
        <translation>“%1” को Markdown में बदलें और उसका सहेजा गया HTML हटाएँ?</translation>
    </message>
    <message>
        <source>Only the article text and its images are kept.</source>
        <translation>केवल लेख का टेक्स्ट और उसकी इमेज रखी जाती हैं।</translation>
    </message>
    <message>
        <source>Some of these pages belong to a crawl: other pages of the crawl will no longer link to them offline, and images outside the article text are removed.</source>
        <translation>इनमें से कुछ पेज किसी क्रॉल के हैं: क्रॉल के अन्य पेज ऑफ़लाइन उनसे लिंक नहीं करेंगे, और लेख के टेक्स्ट से बाहर की इमेज हटा दी जाती हैं।</translation>
    </message>
    <message>
        <source>The saved HTML is moved to the library trash and can be restored with Undo.</source>
        <translation>सहेजा गया HTML लाइब्रेरी के कचरे में ले जाया जाता है और पूर्ववत करें से पुनर्स्थापित किया जा सकता है।</translation>
    </message>
    <message>
        <source>This removes all images from the saved page and deletes the extracted image files. This action cannot be undone.</source>
        <translation>यह सहेजे गए पेज से सभी इमेज हटाता है और निकाली गई इमेज फ़ाइलें मिटा देता है। यह क्रिया पूर्ववत नहीं की जा सकती।</translation>
    </message>
    <message>
        <source>Could not create the folder %1</source>
        <translation>फ़ोल्डर %1 नहीं बनाया जा सका</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>%1 लिखा नहीं जा सका: %2</translation>
    </message>
    <message>
        <source>Not an item identifier: %1</source>
        <translation>आइटम पहचानकर्ता नहीं है: %1</translation>
    </message>
    <message>
        <source>Could not create the trash folder %1</source>
        <translation>कचरा फ़ोल्डर %1 नहीं बनाया जा सका</translation>
    </message>
    <message>
        <source>Could not move %1 to the trash</source>
        <translation>%1 को कचरे में नहीं ले जाया जा सका</translation>
    </message>
    <message>
        <source>The trash folder %1 cannot be listed</source>
        <translation>कचरा फ़ोल्डर %1 की सूची नहीं बनाई जा सकती</translation>
    </message>
    <message>
        <source>Could not move %1 back</source>
        <translation>%1 को वापस नहीं ले जाया जा सका</translation>
    </message>
    <message numerus="yes">
        <source>Convert %Ln items to Markdown and delete their saved HTML?</source>
        <translation>
            <numerusform>%Ln आइटम को Markdown में बदलें और उसका सहेजा गया HTML हटाएँ?</numerusform>
            <numerusform>%Ln आइटम को Markdown में बदलें और उनका सहेजा गया HTML हटाएँ?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Remove images from %Ln items? This removes all images from the saved pages and deletes the extracted image files. This action cannot be undone.</source>
        <translation>
            <numerusform>%Ln आइटम से इमेज हटाएँ? यह सहेजे गए पेज से सभी इमेज हटाता है और निकाली गई इमेज फ़ाइलें मिटा देता है। यह क्रिया पूर्ववत नहीं की जा सकती।</numerusform>
            <numerusform>%Ln आइटम से इमेज हटाएँ? यह सहेजे गए पेजों से सभी इमेज हटाता है और निकाली गई इमेज फ़ाइलें मिटा देता है। यह क्रिया पूर्ववत नहीं की जा सकती।</numerusform>
        </translation>
    </message>
    <message>
        <source>The library is being restored from a backup. Try again once the restore has finished.</source>
        <translation>लाइब्रेरी को बैकअप से पुनर्स्थापित किया जा रहा है। पुनर्स्थापना पूरी होने के बाद फिर से प्रयास करें।</translation>
    </message>
    <message>
        <source>“%1” is no longer in the library: it was replaced from a backup.</source>
        <translation>“%1” अब लाइब्रेरी में नहीं है: लाइब्रेरी को बैकअप से बदल दिया गया।</translation>
    </message>
</context>
<context>
    <name>ItemPostProcessingError</name>
    <message>
        <source>No saved content found for this item.</source>
        <translation>इस आइटम के लिए कोई सहेजी गई सामग्री नहीं मिली।</translation>
    </message>
    <message>
        <source>The compressed snapshot could not be unpacked.</source>
        <translation>संपीड़ित स्नैपशॉट खोला नहीं जा सका।</translation>
    </message>
</context>
<context>
    <name>ItemRenameSheet</name>
    <message>
        <source>Rename Item</source>
        <translation>आइटम का नाम बदलें</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>शीर्षक</translation>
    </message>
</context>
<context>
    <name>ItemRowDelegate</name>
    <message>
        <source>Show all pages of this crawl</source>
        <translation>इस क्रॉल के सभी पेज दिखाएँ</translation>
    </message>
    <message numerus="yes">
        <source>%n Pages</source>
        <translation>
            <numerusform>%n पेज</numerusform>
            <numerusform>%n पेज</numerusform>
        </translation>
    </message>
    <message>
        <source>Interrupted</source>
        <translation>बाधित</translation>
    </message>
</context>
<context>
    <name>LibrarySidebar</name>
    <message>
        <source>Tags</source>
        <translation>टैग</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ठीक है</translation>
    </message>
    <message>
        <source>Show &apos;%1&apos;</source>
        <translation>&apos;%1&apos; दिखाएँ</translation>
    </message>
    <message>
        <source>Delete Folder</source>
        <translation>फ़ोल्डर हटाएँ</translation>
    </message>
    <message>
        <source>Delete Collection</source>
        <translation>संग्रह हटाएँ</translation>
    </message>
    <message>
        <source>Action Failed</source>
        <translation>क्रिया विफल</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>त्रुटि</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;?</source>
        <translation>&quot;%1&quot; हटाएँ?</translation>
    </message>
    <message>
        <source>The folder is empty.</source>
        <translation>फ़ोल्डर खाली है।</translation>
    </message>
    <message>
        <source>What should happen to the items inside?</source>
        <translation>अंदर के आइटम का क्या किया जाए?</translation>
    </message>
    <message>
        <source>Move Contents to Another Folder…</source>
        <translation>सामग्री दूसरे फ़ोल्डर में ले जाएँ…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the collection &apos;%1&apos;? This action cannot be undone.</source>
        <translation>क्या आप वाकई संग्रह &apos;%1&apos; हटाना चाहते हैं? यह क्रिया पूर्ववत नहीं की जा सकती।</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>हटाएँ</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>लाइब्रेरी</translation>
    </message>
    <message>
        <source>Collections</source>
        <translation>संग्रह</translation>
    </message>
    <message>
        <source>No collections yet</source>
        <translation>अभी कोई संग्रह नहीं</translation>
    </message>
    <message>
        <source>Create new folder</source>
        <translation>नया फ़ोल्डर बनाएँ</translation>
    </message>
    <message>
        <source>Create new collection</source>
        <translation>नया संग्रह बनाएँ</translation>
    </message>
    <message>
        <source>&amp;Hide &apos;%1&apos;</source>
        <translation>&apos;%1&apos; छिपाएँ (&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Show Hidden</source>
        <translation>छिपे हुए दिखाएँ (&amp;S)</translation>
    </message>
    <message>
        <source>Show &amp;All Hidden</source>
        <translation>सभी छिपे हुए दिखाएँ (&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Create Sub-Folder</source>
        <translation>उप-फ़ोल्डर बनाएँ (&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>नाम बदलें (&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Delete Folder</source>
        <translation>फ़ोल्डर हटाएँ (&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Hide Crawl Folders</source>
        <translation>क्रॉल फ़ोल्डर छिपाएँ (&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Create Sub-Collection</source>
        <translation>उप-संग्रह बनाएँ (&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Edit Collection</source>
        <translation>संग्रह संपादित करें (&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Delete Collection</source>
        <translation>संग्रह हटाएँ (&amp;D)</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n Items &amp;&amp; Folder</source>
        <translation>
            <numerusform>%n आइटम और फ़ोल्डर हटाएँ</numerusform>
            <numerusform>%n आइटम और फ़ोल्डर हटाएँ</numerusform>
        </translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>संग्रह</translation>
    </message>
</context>
<context>
    <name>LiveWebView</name>
    <message>
        <source>Loading live content...</source>
        <translation>लाइव सामग्री लोड हो रही है...</translation>
    </message>
    <message>
        <source>Failed to Load Live Content</source>
        <translation>लाइव सामग्री लोड नहीं हो सकी</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>अमान्य URL</translation>
    </message>
    <message>
        <source>The request timed out.</source>
        <translation>अनुरोध का समय समाप्त हो गया।</translation>
    </message>
    <message>
        <source>the server answered with status %1</source>
        <translation>सर्वर ने स्थिति %1 के साथ उत्तर दिया</translation>
    </message>
    <message>
        <source>the server refused the connection</source>
        <translation>सर्वर ने कनेक्शन अस्वीकार कर दिया</translation>
    </message>
    <message>
        <source>the server&apos;s name could not be found</source>
        <translation>सर्वर का नाम नहीं मिला</translation>
    </message>
    <message>
        <source>the server did not answer in time</source>
        <translation>सर्वर ने समय पर उत्तर नहीं दिया</translation>
    </message>
    <message>
        <source>this computer is not connected to a network</source>
        <translation>यह कंप्यूटर किसी नेटवर्क से जुड़ा नहीं है</translation>
    </message>
    <message>
        <source>the server answered with an error</source>
        <translation>सर्वर ने त्रुटि के साथ उत्तर दिया</translation>
    </message>
    <message>
        <source>the server&apos;s certificate is not valid</source>
        <translation>सर्वर का प्रमाणपत्र मान्य नहीं है</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>त्रुटि %1</translation>
    </message>
    <message>
        <source>The page at %1 could not be loaded: %2.</source>
        <translation>पेज %1 लोड नहीं हो सका: %2।</translation>
    </message>
</context>
<context>
    <name>LoginBrowserView</name>
    <message>
        <source>Browser</source>
        <translation>ब्राउज़र</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>पीछे जाएँ</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>आगे जाएँ</translation>
    </message>
    <message>
        <source>Enter URL...</source>
        <translation>URL दर्ज करें...</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>फिर से लोड करें</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>हो गया</translation>
    </message>
    <message>
        <source>Capture Page</source>
        <translation>पेज कैप्चर करें</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Toolbar</source>
        <translation>टूलबार</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>क्रमबद्ध करें</translation>
    </message>
    <message>
        <source>Toolbar Settings…</source>
        <translation>टूलबार सेटिंग्स…</translation>
    </message>
    <message>
        <source>Check for &amp;Updates…</source>
        <translation>अपडेट जाँचें (&amp;U)…</translation>
    </message>
    <message>
        <source>&amp;Settings…</source>
        <translation>सेटिंग्स (&amp;S)…</translation>
    </message>
    <message>
        <source>&amp;Quit Pellorin</source>
        <translation>Pellorin बंद करें (&amp;Q)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>फ़ाइल (&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Close Window</source>
        <translation>विंडो बंद करें (&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>निर्यात (&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>संपादन (&amp;E)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>दृश्य (&amp;V)</translation>
    </message>
    <message>
        <source>Show &amp;Toolbar</source>
        <translation>टूलबार दिखाएँ (&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>विंडो (&amp;W)</translation>
    </message>
    <message>
        <source>&amp;New Window</source>
        <translation>नई विंडो (&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Minimize</source>
        <translation>छोटा करें (&amp;M)</translation>
    </message>
    <message>
        <source>Crawl Website (save linked pages for offline)</source>
        <translation>वेबसाइट क्रॉल करें (लिंक किए गए पेज ऑफ़लाइन पढ़ने के लिए सहेजें)</translation>
    </message>
    <message>
        <source>&amp;About %1</source>
        <translation>%1 के बारे में (&amp;A)</translation>
    </message>
</context>
<context>
    <name>MarkdownConversionError</name>
    <message>
        <source>No saved HTML content found to convert.</source>
        <translation>बदलने के लिए कोई सहेजी गई HTML सामग्री नहीं मिली।</translation>
    </message>
    <message>
        <source>Failed to convert HTML to Markdown: %1</source>
        <translation>HTML को Markdown में बदलने में विफल: %1</translation>
    </message>
    <message>
        <source>turndown.js could not be loaded from the program&apos;s files.</source>
        <translation>turndown.js प्रोग्राम की फ़ाइलों से लोड नहीं हो सका।</translation>
    </message>
</context>
<context>
    <name>MarkdownExportService</name>
    <message>
        <source>The Markdown text has no UTF-8 form.</source>
        <translation>Markdown टेक्स्ट का कोई UTF-8 रूप नहीं है।</translation>
    </message>
</context>
<context>
    <name>MarkdownReaderView</name>
    <message>
        <source>Loading Markdown...</source>
        <translation>Markdown लोड हो रहा है...</translation>
    </message>
    <message>
        <source>Failed to Load</source>
        <translation>लोड करने में विफल</translation>
    </message>
    <message>
        <source>Could not find saved content directory</source>
        <translation>सहेजी गई सामग्री की निर्देशिका नहीं मिली</translation>
    </message>
    <message>
        <source>No saved Markdown content found</source>
        <translation>कोई सहेजी गई Markdown सामग्री नहीं मिली</translation>
    </message>
</context>
<context>
    <name>MirrorMaintainer</name>
    <message>
        <source>Restoring %1 of %2…</source>
        <translation>%2 में से %1 पुनर्स्थापित किया जा रहा है…</translation>
    </message>
    <message>
        <source>Backing up item %1 of %2…</source>
        <translation>%2 में से आइटम %1 का बैकअप लिया जा रहा है…</translation>
    </message>
</context>
<context>
    <name>NameEntrySheet</name>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>सहेजें</translation>
    </message>
</context>
<context>
    <name>NewSubfolderSheet</name>
    <message>
        <source>New Subfolder</source>
        <translation>नया उप-फ़ोल्डर</translation>
    </message>
    <message>
        <source>Folder name</source>
        <translation>फ़ोल्डर का नाम</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>बनाएँ</translation>
    </message>
    <message>
        <source>Create New Subfolder in &apos;%1&apos;</source>
        <translation>&apos;%1&apos; में नया उप-फ़ोल्डर बनाएँ</translation>
    </message>
</context>
<context>
    <name>ObjectStoreError</name>
    <message>
        <source>The store cannot be opened</source>
        <translation>स्टोर खोला नहीं जा सकता</translation>
    </message>
    <message>
        <source>The store file is not a readable database</source>
        <translation>स्टोर फ़ाइल पढ़ने योग्य डेटाबेस नहीं है</translation>
    </message>
    <message>
        <source>The store file does not match the expected schema</source>
        <translation>स्टोर फ़ाइल अपेक्षित स्कीमा से मेल नहीं खाती</translation>
    </message>
    <message>
        <source>The store was written by a newer version of Pellorin</source>
        <translation>स्टोर Pellorin के नए संस्करण द्वारा लिखा गया था</translation>
    </message>
    <message>
        <source>Fetching from the store failed</source>
        <translation>स्टोर से प्राप्त करना विफल</translation>
    </message>
    <message>
        <source>Saving to the store failed</source>
        <translation>स्टोर में सहेजना विफल</translation>
    </message>
    <message>
        <source>Invalid store request</source>
        <translation>अमान्य स्टोर अनुरोध</translation>
    </message>
    <message>
        <source>Store context used on the wrong thread</source>
        <translation>स्टोर संदर्भ का गलत थ्रेड पर उपयोग हुआ</translation>
    </message>
</context>
<context>
    <name>OnboardingView</name>
    <message>
        <source>Welcome to Pellorin</source>
        <translation>Pellorin में आपका स्वागत है</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>छोड़ें</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>पीछे</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>आगे</translation>
    </message>
    <message>
        <source>Get Started</source>
        <translation>शुरू करें</translation>
    </message>
    <message>
        <source>Archive web pages for offline reading with powerful search and organization features.</source>
        <translation>शक्तिशाली खोज और व्यवस्थित करने की सुविधाओं के साथ ऑफ़लाइन पढ़ने के लिए वेब पेज आर्काइव करें।</translation>
    </message>
    <message>
        <source>Offline First</source>
        <translation>ऑफ़लाइन सबसे पहले</translation>
    </message>
    <message>
        <source>Read archived pages without internet</source>
        <translation>बिना इंटरनेट के आर्काइव किए गए पेज पढ़ें</translation>
    </message>
    <message>
        <source>Website Crawler</source>
        <translation>वेबसाइट क्रॉलर</translation>
    </message>
    <message>
        <source>Archive entire websites automatically</source>
        <translation>पूरी वेबसाइटें स्वचालित रूप से आर्काइव करें</translation>
    </message>
    <message>
        <source>Full-Text Search</source>
        <translation>पूर्ण-टेक्स्ट खोज</translation>
    </message>
    <message>
        <source>Find content across all your archives</source>
        <translation>अपने सभी आर्काइव में सामग्री खोजें</translation>
    </message>
    <message>
        <source>Reader</source>
        <translation>रीडर</translation>
    </message>
    <message>
        <source>Distraction-free reading for archived pages</source>
        <translation>आर्काइव किए गए पेजों को बिना व्यवधान के पढ़ें</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>निर्यात</translation>
    </message>
    <message>
        <source>Export as PDF, WARC, WebArchive or HTML from File → Export</source>
        <translation>फ़ाइल → निर्यात से PDF, WARC, WebArchive या HTML के रूप में निर्यात करें</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>सिंक</translation>
    </message>
    <message>
        <source>Keep your library in sync across your devices</source>
        <translation>अपनी लाइब्रेरी को अपने सभी डिवाइस पर सिंक रखें</translation>
    </message>
    <message>
        <source>Choose Library Location</source>
        <translation>लाइब्रेरी का स्थान चुनें</translation>
    </message>
    <message>
        <source>Select where to store your archived websites. This folder will contain all your archives and be accessible from other apps.</source>
        <translation>चुनें कि आपकी आर्काइव की गई वेबसाइटें कहाँ संग्रहीत हों। इस फ़ोल्डर में आपके सभी आर्काइव होंगे और यह अन्य ऐप से भी उपलब्ध होगा।</translation>
    </message>
    <message>
        <source>Choose Custom Location</source>
        <translation>अपना स्थान चुनें</translation>
    </message>
    <message>
        <source>Use Default Location</source>
        <translation>डिफ़ॉल्ट स्थान उपयोग करें</translation>
    </message>
    <message>
        <source>You can change this later in Settings → Storage.</source>
        <translation>आप इसे बाद में सेटिंग्स → स्टोरेज में बदल सकते हैं।</translation>
    </message>
    <message>
        <source>Sync &amp; Backup</source>
        <translation>सिंक और बैकअप</translation>
    </message>
    <message>
        <source>Pellorin can keep your library in sync across your computers via a sync folder.</source>
        <translation>Pellorin एक सिंक फ़ोल्डर के माध्यम से आपकी लाइब्रेरी को आपके सभी कंप्यूटरों पर सिंक रख सकता है।</translation>
    </message>
    <message>
        <source>Enable Extensions</source>
        <translation>एक्सटेंशन चालू करें</translation>
    </message>
    <message>
        <source>Enable the Pellorin extension in your browser to save pages with one click.</source>
        <translation>एक क्लिक में पेज सहेजने के लिए अपने ब्राउज़र में Pellorin एक्सटेंशन चालू करें।</translation>
    </message>
    <message>
        <source>Browser Extension</source>
        <translation>ब्राउज़र एक्सटेंशन</translation>
    </message>
    <message>
        <source>One-click archiving from your browser&apos;s toolbar</source>
        <translation>अपने ब्राउज़र के टूलबार से एक क्लिक में आर्काइव करें</translation>
    </message>
    <message>
        <source>Open Browser Extension Settings</source>
        <translation>ब्राउज़र एक्सटेंशन सेटिंग्स खोलें</translation>
    </message>
    <message>
        <source>Selected Location:</source>
        <translation>चयनित स्थान:</translation>
    </message>
    <message>
        <source>Default location:</source>
        <translation>डिफ़ॉल्ट स्थान:</translation>
    </message>
    <message>
        <source>Synced by %1: archives leave this computer and the database may get corrupted.</source>
        <translation>%1 द्वारा सिंक: आर्काइव इस कंप्यूटर से बाहर जाते हैं और डेटाबेस दूषित हो सकता है।</translation>
    </message>
    <message>
        <source>The extension&apos;s folder could not be opened. Load the folder extension/browser of Pellorin&apos;s sources in your browser&apos;s extensions page.</source>
        <translation>एक्सटेंशन का फ़ोल्डर नहीं खोला जा सका। अपने ब्राउज़र के एक्सटेंशन पेज में Pellorin के स्रोत का extension/browser फ़ोल्डर लोड करें।</translation>
    </message>
    <message>
        <source>Open Sync Settings</source>
        <translation>सिंक सेटिंग्स खोलें</translation>
    </message>
    <message>
        <source>The extension&apos;s folder “%1” is open in your file manager. In Chromium or Chrome, open chrome://extensions, turn on Developer mode and choose Load unpacked with this folder; in Firefox, open about:debugging and load its manifest.json.</source>
        <translation>एक्सटेंशन का फ़ोल्डर “%1” आपके फ़ाइल मैनेजर में खुल गया है। Chromium या Chrome में chrome://extensions खोलें, डेवलपर मोड चालू करें और इस फ़ोल्डर के साथ “Load unpacked” चुनें; Firefox में about:debugging खोलें और इसकी manifest.json लोड करें।</translation>
    </message>
</context>
<context>
    <name>OpenLoginBrowserRow</name>
    <message>
        <source>Open Browser</source>
        <translation>ब्राउज़र खोलें</translation>
    </message>
    <message>
        <source>Open a browser to log in and save cookies - useful for sites that require a login or show cookie banners</source>
        <translation>लॉग इन करने और कुकीज़ सहेजने के लिए ब्राउज़र खोलें - लॉगिन माँगने वाली या कुकी बैनर दिखाने वाली साइटों के लिए उपयोगी</translation>
    </message>
    <message>
        <source>Log into the site first so its cookies are available when &quot;Use saved cookies&quot; is enabled.</source>
        <translation>पहले साइट में लॉग इन करें ताकि &quot;सहेजी गई कुकीज़ का उपयोग करें&quot; चालू होने पर उसकी कुकीज़ उपलब्ध हों।</translation>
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
        <translation>टैग संपादित करने के लिए क्लिक करें</translation>
    </message>
</context>
<context>
    <name>PDFExportError</name>
    <message>
        <source>Check that the saved HTML content is valid and not corrupted.</source>
        <translation>जाँचें कि सहेजी गई HTML सामग्री मान्य है और दूषित नहीं है।</translation>
    </message>
    <message>
        <source>Try recapturing the item with HTML format enabled.</source>
        <translation>HTML फ़ॉर्मेट चालू करके आइटम को फिर से कैप्चर करें।</translation>
    </message>
    <message>
        <source>Go to Settings &gt; Storage and verify your library location.</source>
        <translation>सेटिंग्स &gt; स्टोरेज में जाकर अपनी लाइब्रेरी का स्थान जाँचें।</translation>
    </message>
    <message>
        <source>Wait a moment and try again.</source>
        <translation>कुछ देर प्रतीक्षा करें और फिर से प्रयास करें।</translation>
    </message>
</context>
<context>
    <name>PageStatusIndicator</name>
    <message>
        <source>Viewing live web page - not saved</source>
        <translation>लाइव वेब पेज देख रहे हैं - सहेजा नहीं गया</translation>
    </message>
    <message>
        <source>Already archived: %1</source>
        <translation>पहले से आर्काइव है: %1</translation>
    </message>
    <message>
        <source>Saved as a static snapshot - click to fix rendering issues</source>
        <translation>स्टैटिक स्नैपशॉट के रूप में सहेजा गया - रेंडरिंग समस्याएँ ठीक करने के लिए क्लिक करें</translation>
    </message>
    <message>
        <source>Viewing the saved copy</source>
        <translation>सहेजी गई प्रति देख रहे हैं</translation>
    </message>
    <message>
        <source>Couldn&apos;t Save Page into Crawl</source>
        <translation>पेज क्रॉल में सहेजा नहीं जा सका</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ठीक है</translation>
    </message>
    <message>
        <source>This page was saved as a static snapshot in crawl &quot;%1&quot;.</source>
        <translation>यह पेज क्रॉल &quot;%1&quot; में स्टैटिक स्नैपशॉट के रूप में सहेजा गया था।</translation>
    </message>
    <message>
        <source>This page was saved with the browser engine in crawl &quot;%1&quot;.</source>
        <translation>यह पेज क्रॉल &quot;%1&quot; में ब्राउज़र इंजन से सहेजा गया था।</translation>
    </message>
    <message>
        <source>If the page looks broken or elements are missing, reload it with the browser engine for better compatibility.</source>
        <translation>यदि पेज टूटा हुआ दिखे या तत्व गायब हों, तो बेहतर संगतता के लिए उसे ब्राउज़र इंजन से फिर से लोड करें।</translation>
    </message>
    <message>
        <source>Reload as Browser Version</source>
        <translation>ब्राउज़र संस्करण के रूप में फिर लोड करें</translation>
    </message>
    <message>
        <source>&amp;Save Page…</source>
        <translation>पेज सहेजें (&amp;S)…</translation>
    </message>
    <message>
        <source>Save into &amp;Crawl &quot;%1&quot;</source>
        <translation>क्रॉल &quot;%1&quot; में सहेजें (&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Return to Saved Copy</source>
        <translation>सहेजी गई प्रति पर लौटें (&amp;R)</translation>
    </message>
    <message>
        <source>The live page could not be loaded</source>
        <translation>लाइव पृष्ठ लोड नहीं हो सका</translation>
    </message>
</context>
<context>
    <name>PellorinApp</name>
    <message>
        <source>© %1 The Pellorin developers. Free software under the GNU AGPL, version 3 or later.</source>
        <translation>© %1 Pellorin डेवलपर। GNU AGPL, संस्करण 3 या बाद के अंतर्गत मुक्त सॉफ़्टवेयर।</translation>
    </message>
    <message>
        <source>Saves web pages and whole websites into your own offline library.</source>
        <translation>वेब पेज और पूरी वेबसाइटें आपकी अपनी ऑफ़लाइन लाइब्रेरी में सहेजता है।</translation>
    </message>
    <message>
        <source>About Pellorin</source>
        <translation>Pellorin के बारे में</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>संस्करण %1</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>अपडेट जाँचें…</translation>
    </message>
    <message>
        <source>Pellorin is updated by your distribution&apos;s package manager.

To get a newer version, update the system&apos;s packages with its software updater (for example &quot;sudo apt update &amp;&amp; sudo apt upgrade&quot;).</source>
        <translation>Pellorin आपके वितरण के पैकेज प्रबंधक द्वारा अपडेट किया जाता है।

नया संस्करण पाने के लिए, सिस्टम के सॉफ़्टवेयर अपडेटर से सिस्टम के पैकेज अपडेट करें (उदाहरण के लिए &quot;sudo apt update &amp;&amp; sudo apt upgrade&quot;)।</translation>
    </message>
    <message>
        <source>Library Restore</source>
        <translation>लाइब्रेरी पुनर्स्थापना</translation>
    </message>
    <message>
        <source>Capture a Local Address?</source>
        <translation>स्थानीय पता कैप्चर करें?</translation>
    </message>
    <message>
        <source>A link from another program asks Pellorin to capture %1. This address is on this computer or your local network, where a page can reach devices and services that are not on the internet.

Capture this page?</source>
        <translation>किसी दूसरे प्रोग्राम का लिंक Pellorin से %1 कैप्चर करने को कह रहा है। यह पता इसी कंप्यूटर या आपके स्थानीय नेटवर्क पर है, जहाँ कोई पेज उन डिवाइसों और सेवाओं तक पहुँच सकता है जो इंटरनेट पर नहीं हैं।

क्या यह पेज कैप्चर करें?</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>कैप्चर करें</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
</context>
<context>
    <name>PellorinCommands</name>
    <message>
        <source>Restart Required</source>
        <translation>पुनः आरंभ आवश्यक</translation>
    </message>
    <message>
        <source>The app needs to restart to fully apply the language change.</source>
        <translation>भाषा परिवर्तन पूरी तरह लागू करने के लिए ऐप को पुनः आरंभ करना होगा।</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>अभी पुनः आरंभ करें</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Export Whole &amp;Crawl</source>
        <translation>पूरा क्रॉल निर्यात करें (&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Item</source>
        <translation>आइटम (&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>नाम बदलें (&amp;R)</translation>
    </message>
    <message>
        <source>Edit &amp;Tags</source>
        <translation>टैग संपादित करें (&amp;T)</translation>
    </message>
    <message>
        <source>Toggle &amp;Favorite</source>
        <translation>पसंदीदा टॉगल करें (&amp;F)</translation>
    </message>
    <message>
        <source>Toggle R&amp;ead Status</source>
        <translation>पढ़ने की स्थिति टॉगल करें (&amp;E)</translation>
    </message>
    <message>
        <source>Remove &amp;Images</source>
        <translation>इमेज हटाएँ (&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Save Markdown Version</source>
        <translation>Markdown संस्करण सहेजें (&amp;S)</translation>
    </message>
    <message>
        <source>Con&amp;vert to Markdown Only</source>
        <translation>केवल Markdown में बदलें (&amp;V)</translation>
    </message>
    <message>
        <source>E&amp;xport</source>
        <translation>निर्यात (&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>हटाएँ (&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Capture</source>
        <translation>कैप्चर (&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Quick Capture</source>
        <translation>क्विक कैप्चर (&amp;Q)</translation>
    </message>
    <message>
        <source>C&amp;ompact Quick Capture</source>
        <translation>कॉम्पैक्ट क्विक कैप्चर (&amp;O)</translation>
    </message>
    <message>
        <source>Quick &amp;Paste URL</source>
        <translation>क्विक पेस्ट URL (&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Crawler</source>
        <translation>क्रॉलर (&amp;C)</translation>
    </message>
    <message>
        <source>C&amp;ollection</source>
        <translation>संग्रह (&amp;O)</translation>
    </message>
    <message>
        <source>New &amp;Folder</source>
        <translation>नया फ़ोल्डर (&amp;F)</translation>
    </message>
    <message>
        <source>New &amp;Collection</source>
        <translation>नया संग्रह (&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Expand All</source>
        <translation>सभी विस्तृत करें (&amp;E)</translation>
    </message>
    <message>
        <source>Co&amp;llapse All</source>
        <translation>सभी संक्षिप्त करें (&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Graph View</source>
        <translation>ग्राफ़ दृश्य (&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>सहायता (&amp;H)</translation>
    </message>
    <message>
        <source>Change &amp;Language</source>
        <translation>भाषा बदलें (&amp;L)</translation>
    </message>
    <message>
        <source>Send &amp;Feedback…</source>
        <translation>प्रतिक्रिया भेजें (&amp;F)…</translation>
    </message>
</context>
<context>
    <name>PreviewPreparation</name>
    <message>
        <source>The page file is not UTF-8 text: %1</source>
        <translation>पेज फ़ाइल UTF-8 टेक्स्ट नहीं है: %1</translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Folder Name</source>
        <translation>फ़ोल्डर का नाम</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>त्रुटि: %1</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Pellorin is already running</source>
        <translation>Pellorin पहले से चल रहा है</translation>
    </message>
    <message>
        <source>Two instances working on the same library can corrupt data and crash. Please quit one of them.</source>
        <translation>एक ही लाइब्रेरी पर काम करने वाले दो इंस्टेंस डेटा दूषित कर सकते हैं और क्रैश हो सकते हैं। कृपया उनमें से एक बंद करें।</translation>
    </message>
    <message>
        <source>Quit This Instance</source>
        <translation>यह इंस्टेंस बंद करें</translation>
    </message>
    <message>
        <source>Continue Anyway</source>
        <translation>फिर भी जारी रखें</translation>
    </message>
    <message>
        <source>Export Combined PDF</source>
        <translation>संयुक्त PDF निर्यात करें</translation>
    </message>
    <message>
        <source>Export Anyway</source>
        <translation>फिर भी निर्यात करें</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Export Combined WARC</source>
        <translation>संयुक्त WARC निर्यात करें</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>निर्यात विफल</translation>
    </message>
    <message>
        <source>Action Failed</source>
        <translation>क्रिया विफल</translation>
    </message>
    <message>
        <source>Add Page to Crawl</source>
        <translation>पेज को क्रॉल में जोड़ें</translation>
    </message>
    <message>
        <source>Address of the page to add:</source>
        <translation>जोड़े जाने वाले पेज का पता:</translation>
    </message>
    <message>
        <source>&amp;Capture Again in Browser</source>
        <translation>ब्राउज़र में फिर से कैप्चर करें (&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Add Page to Crawl…</source>
        <translation>पेज को क्रॉल में जोड़ें (&amp;A)…</translation>
    </message>
    <message>
        <source>Library Not Found</source>
        <translation>लाइब्रेरी नहीं मिली</translation>
    </message>
    <message>
        <source>The library folder “%1” cannot be found.</source>
        <translation>लाइब्रेरी फ़ोल्डर “%1” नहीं मिल रहा है।</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>पुनः प्रयास करें</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>चुनें…</translation>
    </message>
    <message>
        <source>Use Default</source>
        <translation>डिफ़ॉल्ट उपयोग करें</translation>
    </message>
    <message>
        <source>Choose Library Location</source>
        <translation>लाइब्रेरी का स्थान चुनें</translation>
    </message>
    <message>
        <source>Library Cannot Be Written</source>
        <translation>लाइब्रेरी में लिखा नहीं जा सकता</translation>
    </message>
    <message>
        <source>The library folder “%1” cannot be written to: %2.</source>
        <translation>लाइब्रेरी फ़ोल्डर “%1” में लिखा नहीं जा सकता: %2।</translation>
    </message>
    <message>
        <source>If its drive was mounted read-only, make it writable and choose Retry.</source>
        <translation>यदि इसकी ड्राइव केवल-पठन के रूप में माउंट की गई है, तो उसे लिखने योग्य बनाएँ और “पुनः प्रयास करें” चुनें।</translation>
    </message>
    <message>
        <source>The library folder “%1” holds no library: the drive or share it is on may not be mounted.</source>
        <translation>लाइब्रेरी फ़ोल्डर “%1” में कोई लाइब्रेरी नहीं है: जिस ड्राइव या शेयर पर यह है, वह शायद माउंट नहीं है।</translation>
    </message>
    <message>
        <source>Mount it and choose Retry.</source>
        <translation>इसे माउंट करें और “पुनः प्रयास करें” चुनें।</translation>
    </message>
    <message>
        <source>If it is on a drive or network share, connect it and choose Retry.</source>
        <translation>यदि यह किसी ड्राइव या नेटवर्क शेयर पर है, तो उसे कनेक्ट करें और “पुनः प्रयास करें” चुनें।</translation>
    </message>
    <message>
        <source>Choose… opens another folder as the library; Quit ends Pellorin.</source>
        <translation>“चुनें…” किसी अन्य फ़ोल्डर को लाइब्रेरी के रूप में खोलता है; “बाहर निकलें” Pellorin बंद करता है।</translation>
    </message>
    <message>
        <source>Use Default opens the default library for this launch only; you will be asked again next time.</source>
        <translation>“डिफ़ॉल्ट उपयोग करें” केवल इस बार डिफ़ॉल्ट लाइब्रेरी खोलता है; अगली बार फिर पूछा जाएगा।</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>बाहर निकलें</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>ठीक है</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
</context>
<context>
    <name>QuickCaptureCoreView</name>
    <message>
        <source>Quick Capture</source>
        <translation>क्विक कैप्चर</translation>
    </message>
    <message>
        <source>Enter URL...</source>
        <translation>URL दर्ज करें...</translation>
    </message>
    <message>
        <source>Paste from clipboard</source>
        <translation>क्लिपबोर्ड से पेस्ट करें</translation>
    </message>
    <message>
        <source>Please enter a valid URL</source>
        <translation>कृपया मान्य URL दर्ज करें</translation>
    </message>
    <message>
        <source>Custom title (optional)</source>
        <translation>कस्टम शीर्षक (वैकल्पिक)</translation>
    </message>
    <message>
        <source>Tags (comma-separated)</source>
        <translation>टैग (अल्पविराम से अलग)</translation>
    </message>
    <message>
        <source>Collections</source>
        <translation>संग्रह</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>चुनें</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>विकल्प</translation>
    </message>
    <message>
        <source>Handle Cookie Consent</source>
        <translation>कुकी सहमति संभालें</translation>
    </message>
    <message>
        <source>Allow Duplicate URLs</source>
        <translation>डुप्लिकेट URL की अनुमति दें</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>कैप्चर करें</translation>
    </message>
    <message>
        <source>Collections: %1</source>
        <translation>संग्रह: %1</translation>
    </message>
    <message>
        <source>Smart Collections: %1</source>
        <translation>स्मार्ट संग्रह: %1</translation>
    </message>
    <message>
        <source>Duplicate URL Found</source>
        <translation>डुप्लिकेट URL मिला</translation>
    </message>
    <message>
        <source>This URL was already captured as &apos;%1&apos;. Would you like to capture it again?</source>
        <translation>यह URL पहले ही &apos;%1&apos; के रूप में कैप्चर किया जा चुका है। क्या आप इसे फिर से कैप्चर करना चाहेंगे?</translation>
    </message>
    <message>
        <source>This URL has already been captured. Would you like to capture it again?</source>
        <translation>यह URL पहले ही कैप्चर किया जा चुका है। क्या आप इसे फिर से कैप्चर करना चाहेंगे?</translation>
    </message>
    <message>
        <source>Capture Anyway</source>
        <translation>फिर भी कैप्चर करें</translation>
    </message>
    <message>
        <source>View Existing</source>
        <translation>मौजूदा देखें</translation>
    </message>
</context>
<context>
    <name>QuickCaptureError</name>
    <message>
        <source>The page has no address to capture.</source>
        <translation>पेज का कोई पता नहीं है जिसे कैप्चर किया जा सके।</translation>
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
        <translation>वेबसाइट का URL दर्ज करें</translation>
    </message>
    <message>
        <source>Paste from Clipboard</source>
        <translation>क्लिपबोर्ड से पेस्ट करें</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>अमान्य URL</translation>
    </message>
    <message>
        <source>Use saved cookies</source>
        <translation>सहेजी गई कुकीज़ का उपयोग करें</translation>
    </message>
    <message>
        <source>Use cookies saved from the in-app browser - helpful for dismissing cookie banners or accessing login-required pages</source>
        <translation>इन-ऐप ब्राउज़र में सहेजी गई कुकीज़ का उपयोग करें - कुकी बैनर हटाने या लॉगिन वाले पेजों तक पहुँचने में सहायक</translation>
    </message>
    <message>
        <source>Save JavaScript</source>
        <translation>JavaScript सहेजें</translation>
    </message>
    <message>
        <source>Keep the page&apos;s scripts in the archive. Larger file; features that need the original server won&apos;t work offline. The saved page displays without scripts unless enabled per item.</source>
        <translation>पेज की स्क्रिप्ट आर्काइव में रखें। बड़ी फ़ाइल; मूल सर्वर पर निर्भर सुविधाएँ ऑफ़लाइन काम नहीं करेंगी। सहेजा गया पेज तब तक बिना स्क्रिप्ट के दिखता है जब तक प्रति आइटम चालू न किया जाए।</translation>
    </message>
    <message>
        <source>Open all Reddit comments</source>
        <translation>Reddit की सभी टिप्पणियाँ खोलें</translation>
    </message>
    <message>
        <source>Load all collapsed comment threads before saving</source>
        <translation>सहेजने से पहले सभी संक्षिप्त टिप्पणी थ्रेड लोड करें</translation>
    </message>
    <message>
        <source>Expands all collapsed comments and loads every &quot;more replies&quot; thread before saving, so the full discussion is archived. Capturing takes longer.</source>
        <translation>सहेजने से पहले सभी संक्षिप्त टिप्पणियाँ खोलता है और हर &quot;more replies&quot; थ्रेड लोड करता है, ताकि पूरी चर्चा आर्काइव हो। कैप्चर में अधिक समय लगता है।</translation>
    </message>
    <message>
        <source>Remove images</source>
        <translation>इमेज हटाएँ</translation>
    </message>
    <message>
        <source>Don&apos;t inline images into the saved page. Smaller file size. Use the slider to keep small images and only remove images above a size limit.</source>
        <translation>सहेजे गए पेज में इमेज न जोड़ें। फ़ाइल का आकार छोटा। छोटी इमेज रखने और केवल आकार सीमा से बड़ी इमेज हटाने के लिए स्लाइडर का उपयोग करें।</translation>
    </message>
    <message>
        <source>Save as Markdown only</source>
        <translation>केवल Markdown के रूप में सहेजें</translation>
    </message>
    <message>
        <source>Convert the page to Markdown and store only the Markdown version, without the saved HTML page. Combinable with &quot;Remove images&quot;.</source>
        <translation>पेज को Markdown में बदलें और सहेजे गए HTML पेज के बिना केवल Markdown संस्करण संग्रहीत करें। &quot;इमेज हटाएँ&quot; के साथ जोड़ा जा सकता है।</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>गंतव्य</translation>
    </message>
    <message>
        <source>Custom Title</source>
        <translation>कस्टम शीर्षक</translation>
    </message>
    <message>
        <source>Leave empty to use page title</source>
        <translation>पेज शीर्षक उपयोग करने के लिए खाली छोड़ें</translation>
    </message>
    <message>
        <source>Separate with commas</source>
        <translation>अल्पविराम से अलग करें</translation>
    </message>
    <message>
        <source>URL length: %1/%2 characters</source>
        <translation>URL की लंबाई: %1/%2 वर्ण</translation>
    </message>
    <message>
        <source>Paste URL from clipboard (%1)</source>
        <translation>क्लिपबोर्ड से URL पेस्ट करें (%1)</translation>
    </message>
</context>
<context>
    <name>QuickCaptureView</name>
    <message>
        <source>Quick Capture</source>
        <translation>क्विक कैप्चर</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>कैप्चर करें</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>पुनः प्रयास करें</translation>
    </message>
    <message>
        <source>Duplicate URL</source>
        <translation>डुप्लिकेट URL</translation>
    </message>
    <message>
        <source>This URL has already been saved. Do you want to save it again as a duplicate?</source>
        <translation>यह URL पहले ही सहेजा जा चुका है। क्या आप इसे डुप्लिकेट के रूप में फिर से सहेजना चाहते हैं?</translation>
    </message>
    <message>
        <source>This URL has already been saved as &quot;%1&quot;. Do you want to save it again as a duplicate?</source>
        <translation>यह URL पहले ही &quot;%1&quot; के रूप में सहेजा जा चुका है। क्या आप इसे डुप्लिकेट के रूप में फिर से सहेजना चाहते हैं?</translation>
    </message>
    <message>
        <source>Save Duplicate</source>
        <translation>डुप्लिकेट सहेजें</translation>
    </message>
    <message>
        <source>Don&apos;t ask me again</source>
        <translation>मुझसे फिर न पूछें</translation>
    </message>
    <message>
        <source>Capture Failed</source>
        <translation>कैप्चर विफल</translation>
    </message>
</context>
<context>
    <name>QuickURLBadge</name>
    <message>
        <source>Quick URL</source>
        <translation>क्विक URL</translation>
    </message>
</context>
<context>
    <name>ReaderDecompressionError</name>
    <message>
        <source>Timed out while expanding compressed archive HTML</source>
        <translation>संपीड़ित आर्काइव HTML खोलते समय समय सीमा समाप्त हो गई</translation>
    </message>
    <message>
        <source>Invalid response while expanding compressed archive HTML</source>
        <translation>संपीड़ित आर्काइव HTML खोलते समय अमान्य प्रतिक्रिया</translation>
    </message>
    <message>
        <source>This compressed page can only be expanded by its own scripts, which are not allowed on this device</source>
        <translation>यह संपीड़ित पेज केवल अपनी स्क्रिप्ट से ही खोला जा सकता है, जिनकी इस डिवाइस पर अनुमति नहीं है</translation>
    </message>
</context>
<context>
    <name>ReaderExtractionError</name>
    <message>
        <source>This page doesn&apos;t contain an article that can be shown in Reader mode. Complex or app-like pages often can&apos;t be simplified.</source>
        <translation>इस पेज में ऐसा लेख नहीं है जिसे रीडर में दिखाया जा सके। जटिल या ऐप जैसे पेज अक्सर सरल नहीं किए जा सकते।</translation>
    </message>
    <message>
        <source>Building the reader view took too long. Open the saved page instead.</source>
        <translation>रीडर व्यू बनाने में बहुत समय लगा। इसके बजाय सहेजा गया पेज खोलें।</translation>
    </message>
    <message>
        <source>Reader script missing from bundle: %1.js</source>
        <translation>रीडर स्क्रिप्ट पैकेज में नहीं है: %1.js</translation>
    </message>
    <message>
        <source>Reader extraction navigation failed: %1</source>
        <translation>रीडर निष्कर्षण के लिए पेज खोलना विफल: %1</translation>
    </message>
    <message>
        <source>Reader extraction result could not be decoded: %1</source>
        <translation>रीडर निष्कर्षण का परिणाम डिकोड नहीं हो सका: %1</translation>
    </message>
    <message>
        <source>Reader extraction script failed: %1</source>
        <translation>रीडर निष्कर्षण स्क्रिप्ट विफल: %1</translation>
    </message>
    <message>
        <source>The reader extraction was cancelled</source>
        <translation>रीडर निष्कर्षण रद्द किया गया</translation>
    </message>
</context>
<context>
    <name>ReaderTypographyControls</name>
    <message>
        <source>Font</source>
        <translation>फ़ॉन्ट</translation>
    </message>
    <message>
        <source>System</source>
        <translation>सिस्टम</translation>
    </message>
    <message>
        <source>Serif</source>
        <translation>सेरिफ़</translation>
    </message>
    <message>
        <source>Rounded</source>
        <translation>गोलाकार</translation>
    </message>
    <message>
        <source>Text Size</source>
        <translation>टेक्स्ट आकार</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>चौड़ाई</translation>
    </message>
    <message>
        <source>Narrow</source>
        <translation>संकरा</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>सामान्य</translation>
    </message>
    <message>
        <source>Wide</source>
        <translation>चौड़ा</translation>
    </message>
    <message>
        <source>Line Spacing</source>
        <translation>पंक्ति अंतराल</translation>
    </message>
    <message>
        <source>Compact</source>
        <translation>सघन</translation>
    </message>
    <message>
        <source>Relaxed</source>
        <translation>खुला</translation>
    </message>
</context>
<context>
    <name>ReaderTypographyToolbarButton</name>
    <message>
        <source>Reader typography</source>
        <translation>रीडर टाइपोग्राफ़ी</translation>
    </message>
</context>
<context>
    <name>ReaderUnavailableView</name>
    <message>
        <source>Reader Mode Unavailable</source>
        <translation>रीडर उपलब्ध नहीं</translation>
    </message>
    <message>
        <source>Show Saved Page</source>
        <translation>सहेजा गया पेज दिखाएँ</translation>
    </message>
</context>
<context>
    <name>RelativeDateText</name>
    <message>
        <source>now</source>
        <translation>अभी</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes ago</source>
        <translation>
            <numerusform>%n मिनट पहले</numerusform>
            <numerusform>%n मिनट पहले</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n minutes</source>
        <translation>
            <numerusform>%n मिनट में</numerusform>
            <numerusform>%n मिनट में</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours ago</source>
        <translation>
            <numerusform>%n घंटा पहले</numerusform>
            <numerusform>%n घंटे पहले</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n hours</source>
        <translation>
            <numerusform>%n घंटे में</numerusform>
            <numerusform>%n घंटे में</numerusform>
        </translation>
    </message>
    <message>
        <source>yesterday</source>
        <translation>कल</translation>
    </message>
    <message>
        <source>tomorrow</source>
        <translation>कल</translation>
    </message>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>%n दिन पहले</numerusform>
            <numerusform>%n दिन पहले</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n days</source>
        <translation>
            <numerusform>%n दिन में</numerusform>
            <numerusform>%n दिन में</numerusform>
        </translation>
    </message>
    <message>
        <source>last week</source>
        <translation>पिछले सप्ताह</translation>
    </message>
    <message>
        <source>next week</source>
        <translation>अगले सप्ताह</translation>
    </message>
    <message numerus="yes">
        <source>%n weeks ago</source>
        <translation>
            <numerusform>%n सप्ताह पहले</numerusform>
            <numerusform>%n सप्ताह पहले</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n weeks</source>
        <translation>
            <numerusform>%n सप्ताह में</numerusform>
            <numerusform>%n सप्ताह में</numerusform>
        </translation>
    </message>
    <message>
        <source>last month</source>
        <translation>पिछले महीने</translation>
    </message>
    <message>
        <source>next month</source>
        <translation>अगले महीने</translation>
    </message>
    <message numerus="yes">
        <source>%n months ago</source>
        <translation>
            <numerusform>%n महीना पहले</numerusform>
            <numerusform>%n महीने पहले</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n months</source>
        <translation>
            <numerusform>%n महीने में</numerusform>
            <numerusform>%n महीने में</numerusform>
        </translation>
    </message>
    <message>
        <source>last year</source>
        <translation>पिछले वर्ष</translation>
    </message>
    <message>
        <source>next year</source>
        <translation>अगले वर्ष</translation>
    </message>
    <message numerus="yes">
        <source>%n years ago</source>
        <translation>
            <numerusform>%n वर्ष पहले</numerusform>
            <numerusform>%n वर्ष पहले</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n years</source>
        <translation>
            <numerusform>%n वर्ष में</numerusform>
            <numerusform>%n वर्ष में</numerusform>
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
        <translation>सभी इमेज हटा दी जाती हैं</translation>
    </message>
    <message>
        <source>Only images larger than %1 are removed</source>
        <translation>केवल %1 से बड़ी इमेज हटाई जाती हैं</translation>
    </message>
</context>
<context>
    <name>SavedPageStyles</name>
    <message>
        <source>Video not archived</source>
        <translation>वीडियो आर्काइव नहीं किया गया</translation>
    </message>
</context>
<context>
    <name>SavedWebView</name>
    <message>
        <source>Failed to Load</source>
        <translation>लोड करने में विफल</translation>
    </message>
    <message>
        <source>Could not find saved content directory - check library initialization</source>
        <translation>सहेजी गई सामग्री की निर्देशिका नहीं मिली - लाइब्रेरी का प्रारंभ जाँचें</translation>
    </message>
    <message>
        <source>Saved HTML content not found - please try recapturing this item</source>
        <translation>सहेजी गई HTML सामग्री नहीं मिली - कृपया इस आइटम को फिर से कैप्चर करें</translation>
    </message>
</context>
<context>
    <name>SearchIndexStatus</name>
    <message>
        <source>Rebuilding the search index: page text is not searched in full yet.</source>
        <translation>खोज इंडेक्स फिर से बनाया जा रहा है: पेज का टेक्स्ट अभी पूरी तरह खोजा नहीं जाता।</translation>
    </message>
    <message numerus="yes">
        <source>Rebuilding the search index (%1 of %Ln items): page text of the rest is not searched yet.</source>
        <translation>
            <numerusform>खोज इंडेक्स फिर से बनाया जा रहा है (%Ln में से %1 आइटम): बाकी आइटम का पेज टेक्स्ट अभी खोजा नहीं जाता।</numerusform>
            <numerusform>खोज इंडेक्स फिर से बनाया जा रहा है (%Ln में से %1 आइटम): बाकी आइटम का पेज टेक्स्ट अभी खोजा नहीं जाता।</numerusform>
        </translation>
    </message>
    <message>
        <source>Checking the search index: page text may not be searched in full yet.</source>
        <translation>खोज अनुक्रमणिका की जाँच हो रही है: हो सकता है कि पृष्ठ का पाठ अभी पूरा न खोजा जाए।</translation>
    </message>
</context>
<context>
    <name>SearchOptionsPanel</name>
    <message>
        <source>Search entire library</source>
        <translation>पूरी लाइब्रेरी में खोजें</translation>
    </message>
    <message>
        <source>Search the entire library instead of only the current view</source>
        <translation>केवल वर्तमान दृश्य के बजाय पूरी लाइब्रेरी में खोजें</translation>
    </message>
    <message>
        <source>Search page content</source>
        <translation>पेज की सामग्री में खोजें</translation>
    </message>
    <message>
        <source>Also search the archived page content, not just titles, domains, and tags</source>
        <translation>केवल शीर्षक, डोमेन और टैग ही नहीं, आर्काइव की गई पेज सामग्री में भी खोजें</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Settings</source>
        <translation>सेटिंग्स</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>रूप-रंग</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>कैप्चर</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>स्टोरेज</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>सिंक</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>उन्नत</translation>
    </message>
</context>
<context>
    <name>SidebarCollectionCreationView</name>
    <message>
        <source>New Folder</source>
        <translation>नया फ़ोल्डर</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>बनाएँ</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>त्रुटि</translation>
    </message>
    <message>
        <source>No library location set. Please configure in Settings.</source>
        <translation>लाइब्रेरी का कोई स्थान सेट नहीं है। कृपया सेटिंग्स में कॉन्फ़िगर करें।</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>स्थान</translation>
    </message>
    <message>
        <source>Folders will be created in:</source>
        <translation>फ़ोल्डर यहाँ बनाए जाएँगे:</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>त्रुटि: %1</translation>
    </message>
    <message>
        <source>Failed to create folder: %1</source>
        <translation>फ़ोल्डर बनाने में विफल: %1</translation>
    </message>
</context>
<context>
    <name>SidebarFilter</name>
    <message>
        <source>Inbox</source>
        <translation>इनबॉक्स</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>हाल के</translation>
    </message>
    <message>
        <source>All Items</source>
        <translation>सभी आइटम</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>पसंदीदा</translation>
    </message>
    <message>
        <source>Unread</source>
        <translation>अपठित</translation>
    </message>
</context>
<context>
    <name>SidebarSelection</name>
    <message>
        <source>Collection: %1</source>
        <translation>संग्रह: %1</translation>
    </message>
</context>
<context>
    <name>SingleFileError</name>
    <message>
        <source>Failed to load page: %1</source>
        <translation>पेज लोड करने में विफल: %1</translation>
    </message>
    <message>
        <source>JavaScript execution failed: %1</source>
        <translation>JavaScript चलाना विफल: %1</translation>
    </message>
    <message>
        <source>Archive processing stalled (no progress for %1s)</source>
        <translation>आर्काइव प्रसंस्करण रुक गया (%1 सेकंड से कोई प्रगति नहीं)</translation>
    </message>
    <message>
        <source>Unsupported result type from JavaScript: %1</source>
        <translation>JavaScript से असमर्थित परिणाम प्रकार: %1</translation>
    </message>
    <message>
        <source>File system error: %1</source>
        <translation>फ़ाइल सिस्टम त्रुटि: %1</translation>
    </message>
    <message>
        <source>Invalid URL provided</source>
        <translation>अमान्य URL दिया गया</translation>
    </message>
    <message>
        <source>loader.html not found in the installation</source>
        <translation>इंस्टॉलेशन में loader.html नहीं मिला</translation>
    </message>
    <message>
        <source>JavaScript resources not found in the installation</source>
        <translation>इंस्टॉलेशन में JavaScript संसाधन नहीं मिले</translation>
    </message>
    <message>
        <source>Operation timed out</source>
        <translation>कार्रवाई का समय समाप्त हो गया</translation>
    </message>
    <message>
        <source>No content returned from archive processing</source>
        <translation>आर्काइव प्रसंस्करण से कोई सामग्री नहीं मिली</translation>
    </message>
    <message>
        <source>Archive engine libraries not properly loaded</source>
        <translation>आर्काइव इंजन की लाइब्रेरी ठीक से लोड नहीं हुईं</translation>
    </message>
    <message>
        <source>Consent wall detected - accept cookies in the browser, then retry.</source>
        <translation>कुकी सहमति स्क्रीन मिली - ब्राउज़र में कुकीज़ स्वीकार करें, फिर पुनः प्रयास करें।</translation>
    </message>
    <message>
        <source>Server answered %1</source>
        <translation>सर्वर ने उत्तर दिया: %1</translation>
    </message>
    <message>
        <source>The browser did not start within %1 s (%2)</source>
        <translation>ब्राउज़र %1 सेकंड में शुरू नहीं हुआ (%2)</translation>
    </message>
    <message>
        <source>The browser could not be started: %1</source>
        <translation>ब्राउज़र शुरू नहीं हो सका: %1</translation>
    </message>
</context>
<context>
    <name>SingleFileRunError</name>
    <message>
        <source>The capture was cancelled.</source>
        <translation>कैप्चर रद्द कर दिया गया।</translation>
    </message>
</context>
<context>
    <name>SmartCollectionCreationView</name>
    <message>
        <source>Create</source>
        <translation>बनाएँ</translation>
    </message>
    <message>
        <source>Collection Name</source>
        <translation>संग्रह का नाम</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>आइकन</translation>
    </message>
    <message>
        <source>New Sub-Collection</source>
        <translation>नया उप-संग्रह</translation>
    </message>
    <message>
        <source>New Collection</source>
        <translation>नया संग्रह</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>त्रुटि: %1</translation>
    </message>
</context>
<context>
    <name>SmartCollectionRow</name>
    <message numerus="yes">
        <source>%n explicit items</source>
        <translation>
            <numerusform>%n सीधे जोड़ा गया आइटम</numerusform>
            <numerusform>%n सीधे जोड़े गए आइटम</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SnapshotCompressionError</name>
    <message>
        <source>JavaScript execution failed: %1</source>
        <translation>JavaScript चलाना विफल: %1</translation>
    </message>
    <message>
        <source>File system error: %1</source>
        <translation>फ़ाइल सिस्टम त्रुटि: %1</translation>
    </message>
    <message>
        <source>No content returned from archive processing</source>
        <translation>आर्काइव प्रसंस्करण से कोई सामग्री नहीं मिली</translation>
    </message>
    <message>
        <source>Capture cancelled</source>
        <translation>कैप्चर रद्द किया गया</translation>
    </message>
    <message>
        <source>Compression timed out after %1 s</source>
        <translation>%1 सेकंड के बाद संपीड़न का समय समाप्त हो गया</translation>
    </message>
</context>
<context>
    <name>StorageSettingsModel</name>
    <message>
        <source>Calculating...</source>
        <translation>गणना हो रही है...</translation>
    </message>
    <message>
        <source>Could not copy %1: %2</source>
        <translation>%1 कॉपी नहीं किया जा सका: %2</translation>
    </message>
    <message>
        <source>Library replaced from backup. The previous content is in the internal trash.</source>
        <translation>लाइब्रेरी बैकअप से बदल दी गई। पिछली सामग्री आंतरिक कचरे में है।</translation>
    </message>
    <message>
        <source>Creating database...</source>
        <translation>डेटाबेस बनाया जा रहा है...</translation>
    </message>
    <message>
        <source>Failed to create database: %1</source>
        <translation>डेटाबेस बनाने में विफल: %1</translation>
    </message>
    <message>
        <source>Could not create the folder %1</source>
        <translation>फ़ोल्डर %1 नहीं बनाया जा सका</translation>
    </message>
    <message>
        <source>The library&apos;s database could not be opened.</source>
        <translation>लाइब्रेरी का डेटाबेस खोला नहीं जा सका।</translation>
    </message>
    <message>
        <source>Database created successfully. Ready to use.</source>
        <translation>डेटाबेस सफलतापूर्वक बनाया गया। उपयोग के लिए तैयार।</translation>
    </message>
    <message>
        <source>Error: No library location set</source>
        <translation>त्रुटि: लाइब्रेरी का कोई स्थान सेट नहीं है</translation>
    </message>
    <message>
        <source>Database missing. Please confirm creation.</source>
        <translation>डेटाबेस मौजूद नहीं है। कृपया बनाने की पुष्टि करें।</translation>
    </message>
    <message>
        <source>Partial library found. Completing initialization...</source>
        <translation>आंशिक लाइब्रेरी मिली। प्रारंभ पूरा किया जा रहा है...</translation>
    </message>
    <message>
        <source>Library structure completed. Ready to use.</source>
        <translation>लाइब्रेरी की संरचना पूरी हुई। उपयोग के लिए तैयार।</translation>
    </message>
    <message>
        <source>Creating new library...</source>
        <translation>नई लाइब्रेरी बनाई जा रही है...</translation>
    </message>
    <message>
        <source>New library created successfully.</source>
        <translation>नई लाइब्रेरी सफलतापूर्वक बनाई गई।</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>त्रुटि: %1</translation>
    </message>
    <message numerus="yes">
        <source>The backup contains %n items. Merge keeps everything and imports what is missing or newer. Replace re-initializes the library from the backup.</source>
        <translation>
            <numerusform>बैकअप में %n आइटम है। विलय सब कुछ रखता है और जो गायब या नया है उसे आयात करता है। बदलें बैकअप से लाइब्रेरी को फिर से प्रारंभ करता है।</numerusform>
            <numerusform>बैकअप में %n आइटम हैं। विलय सब कुछ रखता है और जो गायब या नया है उसे आयात करता है। बदलें बैकअप से लाइब्रेरी को फिर से प्रारंभ करता है।</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Imported %n items.</source>
        <translation>
            <numerusform>%n आइटम आयात किया गया।</numerusform>
            <numerusform>%n आइटम आयात किए गए।</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n local items were newer and kept.</source>
        <translation>
            <numerusform>%n स्थानीय आइटम नया था और रखा गया।</numerusform>
            <numerusform>%n स्थानीय आइटम नए थे और रखे गए।</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed.</source>
        <translation>
            <numerusform>%n विफल रहा।</numerusform>
            <numerusform>%n विफल रहे।</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Importing %1 of %n items…</source>
        <translation>
            <numerusform>आइटम आयात किए जा रहे हैं: %n में से %1…</numerusform>
            <numerusform>आइटम आयात किए जा रहे हैं: %n में से %1…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Indexed %n items.</source>
        <translation>
            <numerusform>%n आइटम इंडेक्स किया गया।</numerusform>
            <numerusform>%n आइटम इंडेक्स किए गए।</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Found existing library with %n items. Loading...</source>
        <translation>
            <numerusform>%n आइटम वाली मौजूदा लाइब्रेरी मिली। लोड हो रही है...</numerusform>
            <numerusform>%n आइटम वाली मौजूदा लाइब्रेरी मिली। लोड हो रही है...</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Library loaded successfully with %n existing items.</source>
        <translation>
            <numerusform>लाइब्रेरी %n मौजूदा आइटम के साथ सफलतापूर्वक लोड हुई।</numerusform>
            <numerusform>लाइब्रेरी %n मौजूदा आइटम के साथ सफलतापूर्वक लोड हुई।</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n items were already the same.</source>
        <translation>
            <numerusform>%n आइटम पहले से समान था।</numerusform>
            <numerusform>%n आइटम पहले से समान थे।</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StorageSettingsView</name>
    <message>
        <source>Library Size</source>
        <translation>लाइब्रेरी का आकार</translation>
    </message>
    <message>
        <source>Storage Usage</source>
        <translation>स्टोरेज उपयोग</translation>
    </message>
    <message>
        <source>Rebuild Index</source>
        <translation>इंडेक्स फिर से बनाएँ</translation>
    </message>
    <message>
        <source>Items indexed</source>
        <translation>इंडेक्स किए गए आइटम</translation>
    </message>
    <message>
        <source>Rebuilding search index...</source>
        <translation>खोज इंडेक्स फिर से बनाया जा रहा है...</translation>
    </message>
    <message>
        <source>Search Index</source>
        <translation>खोज इंडेक्स</translation>
    </message>
    <message>
        <source>Import Backup…</source>
        <translation>बैकअप आयात करें…</translation>
    </message>
    <message>
        <source>Merges a backup into the library or replaces it.</source>
        <translation>बैकअप को लाइब्रेरी में मिलाता है या लाइब्रेरी को उससे बदलता है।</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>बैकअप</translation>
    </message>
    <message>
        <source>The backup is a plain .zip of your archive - the saved pages inside stay readable in any file manager. Importing offers to merge (nothing is lost, newer versions win) or to replace the library.</source>
        <translation>बैकअप आपके आर्काइव की एक सादी .zip है - इसके अंदर के सहेजे गए पेज किसी भी फ़ाइल प्रबंधक में पढ़े जा सकते हैं। आयात करते समय विलय (कुछ नहीं खोता, नए संस्करण जीतते हैं) या लाइब्रेरी बदलने का विकल्प मिलता है।</translation>
    </message>
    <message>
        <source>Library Location</source>
        <translation>लाइब्रेरी का स्थान</translation>
    </message>
    <message>
        <source>Initialize/Restore Library</source>
        <translation>लाइब्रेरी प्रारंभ/पुनर्स्थापित करें</translation>
    </message>
    <message>
        <source>Initialize or restore library from backup</source>
        <translation>बैकअप से लाइब्रेरी प्रारंभ या पुनर्स्थापित करें</translation>
    </message>
    <message>
        <source>Initializing...</source>
        <translation>प्रारंभ हो रहा है...</translation>
    </message>
    <message>
        <source>Detects existing backups automatically</source>
        <translation>मौजूदा बैकअप अपने आप पहचानता है</translation>
    </message>
    <message>
        <source>Preserves existing items if found</source>
        <translation>मिलने पर मौजूदा आइटम सुरक्षित रखता है</translation>
    </message>
    <message>
        <source>Creates new library if folder is empty</source>
        <translation>फ़ोल्डर खाली होने पर नई लाइब्रेरी बनाता है</translation>
    </message>
    <message>
        <source>Library Management</source>
        <translation>लाइब्रेरी प्रबंधन</translation>
    </message>
    <message>
        <source>Open in File Manager</source>
        <translation>फ़ाइल प्रबंधक में खोलें</translation>
    </message>
    <message>
        <source>Change Location</source>
        <translation>स्थान बदलें</translation>
    </message>
    <message>
        <source>No library location set</source>
        <translation>लाइब्रेरी का कोई स्थान सेट नहीं है</translation>
    </message>
    <message>
        <source>Choose where to store your archived websites:</source>
        <translation>चुनें कि आपकी आर्काइव की गई वेबसाइटें कहाँ संग्रहीत हों:</translation>
    </message>
    <message>
        <source>Use Default Location</source>
        <translation>डिफ़ॉल्ट स्थान उपयोग करें</translation>
    </message>
    <message>
        <source>Default: %1 (local)</source>
        <translation>डिफ़ॉल्ट: %1 (स्थानीय)</translation>
    </message>
    <message>
        <source>Choose Custom Location</source>
        <translation>अपना स्थान चुनें</translation>
    </message>
    <message>
        <source>Index not yet built</source>
        <translation>इंडेक्स अभी नहीं बना</translation>
    </message>
    <message>
        <source>Database Missing</source>
        <translation>डेटाबेस मौजूद नहीं</translation>
    </message>
    <message>
        <source>The selected library location doesn&apos;t have a database. Would you like to create a new database? This will allow you to store archives and collections.</source>
        <translation>चुने गए लाइब्रेरी स्थान में डेटाबेस नहीं है। क्या आप नया डेटाबेस बनाना चाहेंगे? इससे आप आर्काइव और संग्रह सहेज सकेंगे।</translation>
    </message>
    <message>
        <source>Create New Database</source>
        <translation>नया डेटाबेस बनाएँ</translation>
    </message>
    <message>
        <source>Import Backup</source>
        <translation>बैकअप आयात करें</translation>
    </message>
    <message>
        <source>Merge into Library</source>
        <translation>लाइब्रेरी में विलय करें</translation>
    </message>
    <message>
        <source>Replace Library…</source>
        <translation>लाइब्रेरी बदलें…</translation>
    </message>
    <message>
        <source>Replace Library?</source>
        <translation>लाइब्रेरी बदलें?</translation>
    </message>
    <message>
        <source>Your current library is moved to the internal trash (recoverable) and replaced by the backup. If sync is active, the restored state is distributed to your other devices.</source>
        <translation>आपकी वर्तमान लाइब्रेरी आंतरिक कचरे में ले जाई जाती है (पुनर्प्राप्त करने योग्य) और बैकअप से बदल दी जाती है। यदि सिंक सक्रिय है, तो पुनर्स्थापित स्थिति आपके अन्य डिवाइस पर भेजी जाती है।</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>बदलें</translation>
    </message>
    <message>
        <source>Choose Library Location</source>
        <translation>लाइब्रेरी का स्थान चुनें</translation>
    </message>
    <message>
        <source>ZIP archives (*.zip)</source>
        <translation>ZIP आर्काइव (*.zip)</translation>
    </message>
</context>
<context>
    <name>SyncFolder</name>
    <message>
        <source>The sync folder is not available. Check that it exists and is mounted. (%1)</source>
        <translation>सिंक फ़ोल्डर उपलब्ध नहीं है। जाँचें कि यह मौजूद है और माउंट है। (%1)</translation>
    </message>
    <message>
        <source>Choose a sync folder to sync this library.</source>
        <translation>इस लाइब्रेरी को सिंक करने के लिए एक सिंक फ़ोल्डर चुनें।</translation>
    </message>
    <message>
        <source>The sync folder must not be inside the library or hold it. Choose another folder. (%1)</source>
        <translation>सिंक फ़ोल्डर लाइब्रेरी के अंदर नहीं होना चाहिए, और न ही उसमें लाइब्रेरी होनी चाहिए। कोई दूसरा फ़ोल्डर चुनें। (%1)</translation>
    </message>
</context>
<context>
    <name>SyncFolderChoice</name>
    <message>
        <source>The folder “%1” does not exist.</source>
        <translation>फ़ोल्डर “%1” मौजूद नहीं है।</translation>
    </message>
    <message>
        <source>The folder “%1” cannot be written to.</source>
        <translation>फ़ोल्डर “%1” में लिखा नहीं जा सकता।</translation>
    </message>
    <message>
        <source>The sync folder cannot lie inside the library. Choose a folder outside it.</source>
        <translation>सिंक फ़ोल्डर लाइब्रेरी के अंदर नहीं हो सकता। उसके बाहर का कोई फ़ोल्डर चुनें।</translation>
    </message>
    <message>
        <source>The sync folder cannot hold the library. Choose a folder outside it.</source>
        <translation>सिंक फ़ोल्डर में लाइब्रेरी नहीं हो सकती। उसके बाहर का कोई फ़ोल्डर चुनें।</translation>
    </message>
    <message>
        <source>“%1” in that folder is not a folder of its own.</source>
        <translation>उस फ़ोल्डर में “%1” अपने आप में एक फ़ोल्डर नहीं है।</translation>
    </message>
</context>
<context>
    <name>SyncManager</name>
    <message>
        <source>Uploading %1 of %2…</source>
        <translation>%2 में से %1 अपलोड हो रहा है…</translation>
    </message>
    <message>
        <source>Receiving %1 of %2…</source>
        <translation>%2 में से %1 प्राप्त हो रहा है…</translation>
    </message>
    <message>
        <source>Sync is paused - the device identity is not available yet (device locked?). It resumes automatically.</source>
        <translation>सिंक रुका हुआ है - डिवाइस की पहचान अभी उपलब्ध नहीं है (डिवाइस लॉक है?)। यह अपने आप फिर शुरू हो जाएगा।</translation>
    </message>
    <message>
        <source>Sync cannot apply changes to this library.</source>
        <translation>सिंक इस लाइब्रेरी पर बदलाव लागू नहीं कर सकता।</translation>
    </message>
    <message>
        <source>Not enough space on %1 to bring in the changes of other devices. Sync goes on by itself once space is freed there.</source>
        <translation>अन्य डिवाइसों के बदलाव लाने के लिए %1 पर पर्याप्त जगह नहीं है। वहाँ जगह खाली होते ही सिंक अपने आप जारी रहेगा।</translation>
    </message>
</context>
<context>
    <name>SyncSettingsView</name>
    <message>
        <source>Choose Sync Folder</source>
        <translation>सिंक फ़ोल्डर चुनें</translation>
    </message>
    <message>
        <source>Sync is off</source>
        <translation>सिंक बंद है</translation>
    </message>
    <message>
        <source>Preparing the sync folder…</source>
        <translation>सिंक फ़ोल्डर तैयार किया जा रहा है…</translation>
    </message>
    <message>
        <source>Receiving library…</source>
        <translation>लाइब्रेरी प्राप्त हो रही है…</translation>
    </message>
    <message>
        <source>Syncing…</source>
        <translation>सिंक हो रहा है…</translation>
    </message>
    <message>
        <source>Active via %1</source>
        <translation>%1 के माध्यम से सक्रिय</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>सक्रिय</translation>
    </message>
    <message>
        <source>The backup in the sync folder has no manifest yet - restoring will use whatever the backup area contains.</source>
        <translation>अभी तक कोई सिंक फ़ोल्डर का बैकअप मैनिफ़ेस्ट नहीं मिला - पुनर्स्थापना में बैकअप क्षेत्र में जो भी है उसका उपयोग होगा।</translation>
    </message>
    <message>
        <source>Restore from Backup in the Sync Folder?</source>
        <translation>सिंक फ़ोल्डर का बैकअप से पुनर्स्थापित करें?</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>पुनर्स्थापित करें</translation>
    </message>
    <message>
        <source>Restore is not available right now.</source>
        <translation>पुनर्स्थापना अभी उपलब्ध नहीं है।</translation>
    </message>
    <message>
        <source>Delete Backup in the Sync Folder?</source>
        <translation>सिंक फ़ोल्डर का बैकअप हटाएँ?</translation>
    </message>
    <message>
        <source>Removes the full library copy from the sync folder. Your devices keep their local libraries; sync keeps working in transfer mode.</source>
        <translation>सिंक फ़ोल्डर से लाइब्रेरी की पूरी प्रति हटाता है। आपके डिवाइस अपनी स्थानीय लाइब्रेरी रखते हैं; सिंक ट्रांसफ़र मोड में काम करता रहता है।</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>हटाएँ</translation>
    </message>
    <message>
        <source>The backup in the sync folder was deleted.</source>
        <translation>सिंक फ़ोल्डर का बैकअप हटा दिया गया।</translation>
    </message>
    <message>
        <source>Erase Sync Data?</source>
        <translation>सिंक डेटा मिटाएँ?</translation>
    </message>
    <message>
        <source>Removes ALL sync data from the sync folder - the sync journal, the device registry and any backup in the sync folder. Other devices pause syncing until you reconnect them there. The library on this device is kept and becomes the new baseline.</source>
        <translation>सिंक फ़ोल्डर से सारा सिंक डेटा हटाता है - सिंक जर्नल, डिवाइस रजिस्ट्री और कोई भी सिंक फ़ोल्डर का बैकअप। अन्य डिवाइस तब तक सिंक रोक देते हैं जब तक आप उन्हें वहाँ फिर से नहीं जोड़ते। इस डिवाइस की लाइब्रेरी रखी जाती है और नया आधार बनती है।</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>मिटाएँ</translation>
    </message>
    <message>
        <source>Remove Device?</source>
        <translation>डिवाइस हटाएँ?</translation>
    </message>
    <message>
        <source>Removes “%1” from the sync registry. Only do this for a device that no longer exists - a device that is still syncing re-registers automatically.</source>
        <translation>सिंक रजिस्ट्री से “%1” हटाता है। ऐसा केवल उस डिवाइस के लिए करें जो अब मौजूद नहीं है - जो डिवाइस अभी भी सिंक कर रहा है वह अपने आप फिर से पंजीकृत हो जाता है।</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>हटाएँ</translation>
    </message>
    <message>
        <source>Sync through a shared folder</source>
        <translation>साझा फ़ोल्डर के माध्यम से सिंक करें</translation>
    </message>
    <message>
        <source>Keeps your library in sync across computers through a folder that your own sync tool keeps in step.</source>
        <translation>एक ऐसे फ़ोल्डर के माध्यम से आपकी लाइब्रेरी को कंप्यूटरों के बीच सिंक रखता है जिसे आपका अपना सिंक टूल अद्यतन रखता है।</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>चुनें…</translation>
    </message>
    <message>
        <source>Sync Folder</source>
        <translation>सिंक फ़ोल्डर</translation>
    </message>
    <message>
        <source>No folder chosen</source>
        <translation>कोई फ़ोल्डर नहीं चुना गया</translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translation>सिंक्रनाइज़ेशन</translation>
    </message>
    <message>
        <source>Reconnect</source>
        <translation>फिर से जोड़ें</translation>
    </message>
    <message>
        <source>Sync data was erased in the sync folder</source>
        <translation>सिंक फ़ोल्डर में सिंक डेटा मिटा दिया गया</translation>
    </message>
    <message>
        <source>Another device erased the sync data. Syncing is paused on this device.</source>
        <translation>किसी अन्य डिवाइस ने सिंक डेटा मिटा दिया। इस डिवाइस पर सिंक रोका गया है।</translation>
    </message>
    <message>
        <source>Reconnecting merges this device&apos;s library with the new sync data. To start this device empty instead, reset or clean up its library first.</source>
        <translation>फिर से जोड़ने पर इस डिवाइस की लाइब्रेरी नए सिंक डेटा के साथ विलय हो जाती है। इसके बजाय इस डिवाइस को खाली शुरू करने के लिए, पहले इसकी लाइब्रेरी रीसेट या साफ़ करें।</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>ट्रांसफ़र</translation>
    </message>
    <message>
        <source>Full Backup</source>
        <translation>पूर्ण बैकअप</translation>
    </message>
    <message>
        <source>Mode: %1</source>
        <translation>मोड: %1</translation>
    </message>
    <message>
        <source>Sync Mode</source>
        <translation>सिंक मोड</translation>
    </message>
    <message>
        <source>Backup up to date</source>
        <translation>बैकअप अद्यतन है</translation>
    </message>
    <message>
        <source>Backup is maintained by another device</source>
        <translation>बैकअप किसी अन्य डिवाइस द्वारा बनाए रखा जाता है</translation>
    </message>
    <message>
        <source>Use This Device for Backups</source>
        <translation>बैकअप के लिए यह डिवाइस उपयोग करें</translation>
    </message>
    <message>
        <source>The other device pauses; this device re-uploads the full backup</source>
        <translation>दूसरा डिवाइस रुक जाता है; यह डिवाइस पूरा बैकअप फिर से अपलोड करता है</translation>
    </message>
    <message>
        <source>Restore from Backup in the Sync Folder…</source>
        <translation>सिंक फ़ोल्डर का बैकअप से पुनर्स्थापित करें…</translation>
    </message>
    <message>
        <source>Missing items are restored; newer local versions are kept</source>
        <translation>गायब आइटम पुनर्स्थापित किए जाते हैं; नए स्थानीय संस्करण रखे जाते हैं</translation>
    </message>
    <message>
        <source>Delete Backup in the Sync Folder…</source>
        <translation>सिंक फ़ोल्डर का बैकअप हटाएँ…</translation>
    </message>
    <message>
        <source>Removes the full library copy from the sync folder</source>
        <translation>सिंक फ़ोल्डर से लाइब्रेरी की पूरी प्रति हटाता है</translation>
    </message>
    <message>
        <source>The sync folder additionally keeps a complete copy of your library, so a new device can restore everything on its own. Uses storage in the sync folder permanently. Exactly one device maintains the backup.</source>
        <translation>सिंक फ़ोल्डर में अतिरिक्त रूप से आपकी लाइब्रेरी की पूरी प्रति रहती है, ताकि नया डिवाइस अपने आप सब कुछ पुनर्स्थापित कर सके। सिंक फ़ोल्डर में स्थायी रूप से जगह लेता है। ठीक एक डिवाइस बैकअप बनाए रखता है।</translation>
    </message>
    <message>
        <source>The sync folder holds only temporary transfer data that clears itself once every device has synced. An existing backup in the sync folder stays until you delete it.</source>
        <translation>सिंक फ़ोल्डर में केवल अस्थायी ट्रांसफ़र डेटा रहता है, जो हर डिवाइस के सिंक होने के बाद अपने आप साफ़ हो जाता है। मौजूदा सिंक फ़ोल्डर का बैकअप तब तक रहता है जब तक आप उसे हटा न दें।</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>मोड</translation>
    </message>
    <message>
        <source>Last sync %1</source>
        <translation>अंतिम सिंक %1</translation>
    </message>
    <message>
        <source>Sync Now</source>
        <translation>अभी सिंक करें</translation>
    </message>
    <message>
        <source>The sync folder is being prepared on this device — the first sync starts automatically.</source>
        <translation>इस डिवाइस पर सिंक फ़ोल्डर तैयार किया जा रहा है — पहला सिंक अपने आप शुरू होगा।</translation>
    </message>
    <message>
        <source>“%1” hasn&apos;t synced in a while</source>
        <translation>“%1” ने कुछ समय से सिंक नहीं किया है</translation>
    </message>
    <message>
        <source>Changes can&apos;t reach it until the app runs there — and journal cleanup stays paused.</source>
        <translation>जब तक वहाँ ऐप नहीं चलता, बदलाव उस तक नहीं पहुँच सकते — और जर्नल की सफ़ाई रुकी रहती है।</translation>
    </message>
    <message>
        <source>Sync keeps failing</source>
        <translation>सिंक बार-बार विफल हो रहा है</translation>
    </message>
    <message>
        <source>If the error persists, erasing the sync data usually resolves it. Other devices then ask once to reconnect.</source>
        <translation>यदि त्रुटि बनी रहती है, तो सिंक डेटा मिटाने से आमतौर पर समस्या हल हो जाती है। अन्य डिवाइस तब एक बार फिर से जुड़ने के लिए पूछते हैं।</translation>
    </message>
    <message>
        <source>Pending Changes</source>
        <translation>लंबित बदलाव</translation>
    </message>
    <message>
        <source>Upload Existing Items</source>
        <translation>मौजूदा आइटम अपलोड करें</translation>
    </message>
    <message>
        <source>Re-offers the whole library - normally automatic when a new device joins</source>
        <translation>पूरी लाइब्रेरी फिर से प्रस्तुत करता है - नया डिवाइस जुड़ने पर सामान्यतः अपने आप होता है</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>स्थिति</translation>
    </message>
    <message>
        <source>Exporting the library to a backup file is not available in this version.</source>
        <translation>इस संस्करण में लाइब्रेरी को बैकअप फ़ाइल में निर्यात करना उपलब्ध नहीं है।</translation>
    </message>
    <message>
        <source>Local Backup</source>
        <translation>स्थानीय बैकअप</translation>
    </message>
    <message>
        <source>Could not be applied yet</source>
        <translation>अभी लागू नहीं किया जा सका</translation>
    </message>
    <message>
        <source>Retried automatically - other changes are never blocked</source>
        <translation>अपने आप पुनः प्रयास होता है - अन्य बदलाव कभी अवरुद्ध नहीं होते</translation>
    </message>
    <message>
        <source>…and %1 more - most are payloads still in transit and resolve on the next sync.</source>
        <translation>…और %1 अन्य - अधिकांश ऐसे डेटा हैं जो अभी रास्ते में हैं और अगले सिंक पर हल हो जाते हैं।</translation>
    </message>
    <message>
        <source>Sync Problems</source>
        <translation>सिंक समस्याएँ</translation>
    </message>
    <message>
        <source>Not available (device locked?)</source>
        <translation>उपलब्ध नहीं (डिवाइस लॉक है?)</translation>
    </message>
    <message>
        <source>This Device</source>
        <translation>यह डिवाइस</translation>
    </message>
    <message>
        <source>Last seen %1</source>
        <translation>अंतिम बार देखा गया %1</translation>
    </message>
    <message>
        <source>This device is holding back sync cleanup - every change since its last sync stays in the sync folder until it syncs again or is removed.</source>
        <translation>यह डिवाइस सिंक की सफ़ाई रोक रहा है - इसके अंतिम सिंक के बाद का हर बदलाव सिंक फ़ोल्डर में तब तक रहता है जब तक यह फिर से सिंक न करे या हटाया न जाए।</translation>
    </message>
    <message>
        <source>Not synced recently - journal cleanup is paused until this device syncs or is removed.</source>
        <translation>हाल में सिंक नहीं हुआ - जब तक यह डिवाइस सिंक न करे या हटाया न जाए, जर्नल की सफ़ाई रुकी है।</translation>
    </message>
    <message>
        <source>Remove this device from the sync registry</source>
        <translation>इस डिवाइस को सिंक रजिस्ट्री से हटाएँ</translation>
    </message>
    <message>
        <source>Remove only devices that no longer exist - a device that is still syncing re-registers automatically.</source>
        <translation>केवल वे डिवाइस हटाएँ जो अब मौजूद नहीं हैं - जो डिवाइस अभी भी सिंक कर रहा है वह अपने आप फिर से पंजीकृत हो जाता है।</translation>
    </message>
    <message>
        <source>Each device syncs under its own identity. The device list appears once sync is active.</source>
        <translation>हर डिवाइस अपनी पहचान से सिंक करता है। सिंक सक्रिय होने पर डिवाइस सूची दिखाई देती है।</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>डिवाइस</translation>
    </message>
    <message>
        <source>Erase Sync Data…</source>
        <translation>सिंक डेटा मिटाएँ…</translation>
    </message>
    <message>
        <source>Deletes the sync journal, device registry and backup in the sync folder</source>
        <translation>सिंक जर्नल, डिवाइस रजिस्ट्री और सिंक फ़ोल्डर का बैकअप हटाता है</translation>
    </message>
    <message>
        <source>Erasing sync data…</source>
        <translation>सिंक डेटा मिटाया जा रहा है…</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>रखरखाव</translation>
    </message>
    <message>
        <source>The clean restart: removes everything the app stored in the sync folder for syncing. Your devices keep their local libraries; this device continues syncing and re-offers its library as the new baseline.</source>
        <translation>साफ़ पुनः आरंभ: ऐप ने सिंक के लिए सिंक फ़ोल्डर में जो कुछ भी संग्रहीत किया है, उसे हटाता है। आपके डिवाइस अपनी स्थानीय लाइब्रेरी रखते हैं; यह डिवाइस सिंक जारी रखता है और अपनी लाइब्रेरी को नए आधार के रूप में प्रस्तुत करता है।</translation>
    </message>
    <message numerus="yes">
        <source>The backup in the sync folder offers %n items. Missing items are restored; newer local versions are kept.</source>
        <translation>
            <numerusform>सिंक फ़ोल्डर का बैकअप में %n आइटम उपलब्ध है। गायब आइटम पुनर्स्थापित किए जाते हैं; नए स्थानीय संस्करण रखे जाते हैं।</numerusform>
            <numerusform>सिंक फ़ोल्डर का बैकअप में %n आइटम उपलब्ध हैं। गायब आइटम पुनर्स्थापित किए जाते हैं; नए स्थानीय संस्करण रखे जाते हैं।</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n devices haven&apos;t synced in a while</source>
        <translation>
            <numerusform>%n डिवाइस ने कुछ समय से सिंक नहीं किया है</numerusform>
            <numerusform>%n डिवाइसों ने कुछ समय से सिंक नहीं किया है</numerusform>
        </translation>
    </message>
    <message>
        <source>Erase &amp;&amp; Restart…</source>
        <translation>मिटाएँ और फिर शुरू करें…</translation>
    </message>
    <message numerus="yes">
        <source>Restored %n items; %1 already current, %2 failed.</source>
        <translation>
            <numerusform>%n आइटम पुनर्स्थापित किया गया; %1 पहले से अद्यतन, %2 विफल।</numerusform>
            <numerusform>%n आइटम पुनर्स्थापित किए गए; %1 पहले से अद्यतन, %2 विफल।</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Restored %n items; %1 already current.</source>
        <translation>
            <numerusform>%n आइटम पुनर्स्थापित किया गया; %1 पहले से अद्यतन।</numerusform>
            <numerusform>%n आइटम पुनर्स्थापित किए गए; %1 पहले से अद्यतन।</numerusform>
        </translation>
    </message>
    <message>
        <source>Offering this library to the sync folder…</source>
        <translation>यह लाइब्रेरी सिंक फ़ोल्डर को दी जा रही है…</translation>
    </message>
    <message numerus="yes">
        <source>Checking that no other device has a journal here: %n s left…</source>
        <translation>
            <numerusform>जाँच की जा रही है कि यहाँ किसी अन्य डिवाइस का जर्नल नहीं है: %n सेकंड शेष…</numerusform>
            <numerusform>जाँच की जा रही है कि यहाँ किसी अन्य डिवाइस का जर्नल नहीं है: %n सेकंड शेष…</numerusform>
        </translation>
    </message>
    <message>
        <source>Keep a Full Backup in the Sync Folder?</source>
        <translation>सिंक फ़ोल्डर में पूर्ण बैकअप रखें?</translation>
    </message>
    <message>
        <source>Full Backup writes a complete copy of this library - every item with its saved pages - into the sync folder “%1” and keeps it there, using that much storage permanently. This device becomes the one that maintains the copy.</source>
        <translation>पूर्ण बैकअप इस लाइब्रेरी की पूरी प्रति — हर आइटम उसके सहेजे गए पृष्ठों के साथ — सिंक फ़ोल्डर “%1” में लिखता है और उसे वहीं रखता है, जिससे उतना स्टोरेज स्थायी रूप से लगता है। यह डिवाइस प्रति को बनाए रखने वाला डिवाइस बन जाता है।</translation>
    </message>
    <message>
        <source>Start Full Backup</source>
        <translation>पूर्ण बैकअप शुरू करें</translation>
    </message>
    <message>
        <source>Waiting for space on %1</source>
        <translation>%1 पर जगह खाली होने की प्रतीक्षा</translation>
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
        <translation>अभी कोई टैग नहीं</translation>
    </message>
</context>
<context>
    <name>TagEditorView</name>
    <message>
        <source>Edit Tags</source>
        <translation>टैग संपादित करें</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>सहेजें</translation>
    </message>
    <message>
        <source>Add Tag</source>
        <translation>टैग जोड़ें</translation>
    </message>
    <message>
        <source>Type a tag and press Enter</source>
        <translation>टैग लिखें और Enter दबाएँ</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>जोड़ें</translation>
    </message>
    <message>
        <source>Tip: Press Enter to quickly add a tag</source>
        <translation>सुझाव: टैग जल्दी जोड़ने के लिए Enter दबाएँ</translation>
    </message>
    <message>
        <source>Current Tags</source>
        <translation>मौजूदा टैग</translation>
    </message>
    <message>
        <source>No tags yet. Add your first tag above!</source>
        <translation>अभी कोई टैग नहीं। ऊपर अपना पहला टैग जोड़ें!</translation>
    </message>
    <message>
        <source>Suggested Tags</source>
        <translation>सुझाए गए टैग</translation>
    </message>
    <message numerus="yes">
        <source>%n tags</source>
        <translation>
            <numerusform>%n टैग</numerusform>
            <numerusform>%n टैग</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TagSuggestionField</name>
    <message>
        <source>Search or add tags...</source>
        <translation>टैग खोजें या जोड़ें...</translation>
    </message>
</context>
<context>
    <name>UndoRedoCommands</name>
    <message>
        <source>&amp;Undo %1</source>
        <translation>%1 पूर्ववत करें (&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>%1 फिर से करें (&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>पूर्ववत करें (&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>फिर से करें (&amp;R)</translation>
    </message>
</context>
<context>
    <name>UndoableAction</name>
    <message>
        <source>Delete &quot;%1&quot;</source>
        <translation>&quot;%1&quot; हटाना</translation>
    </message>
    <message numerus="yes">
        <source>Delete %Ln items</source>
        <translation>
            <numerusform>%Ln आइटम हटाना</numerusform>
            <numerusform>%Ln आइटम हटाना</numerusform>
        </translation>
    </message>
    <message>
        <source>Move</source>
        <translation>ले जाना</translation>
    </message>
    <message>
        <source>Move from %1 to %2</source>
        <translation>%1 से %2 में ले जाना</translation>
    </message>
    <message numerus="yes">
        <source>Move %Ln items to %1</source>
        <translation>
            <numerusform>%Ln आइटम %1 में ले जाना</numerusform>
            <numerusform>%Ln आइटम %1 में ले जाना</numerusform>
        </translation>
    </message>
    <message>
        <source>Add to %1</source>
        <translation>%1 में जोड़ना</translation>
    </message>
    <message>
        <source>Rename item</source>
        <translation>आइटम का नाम बदलना</translation>
    </message>
    <message>
        <source>Edit item</source>
        <translation>आइटम संपादित करना</translation>
    </message>
    <message>
        <source>Convert &quot;%1&quot; to Markdown</source>
        <translation>&quot;%1&quot; को Markdown में बदलना</translation>
    </message>
</context>
<context>
    <name>ViewerMode</name>
    <message>
        <source>Saved</source>
        <translation>सहेजा गया</translation>
    </message>
    <message>
        <source>Saved Reader</source>
        <translation>सहेजा गया रीडर</translation>
    </message>
    <message>
        <source>Reader</source>
        <translation>रीडर</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>लाइव</translation>
    </message>
</context>
<context>
    <name>ViewerModeSwitcher</name>
    <message>
        <source>Viewer</source>
        <translation>व्यूअर</translation>
    </message>
    <message>
        <source>Hide Reader</source>
        <translation>रीडर छिपाएँ</translation>
    </message>
    <message>
        <source>Show Reader</source>
        <translation>रीडर दिखाएँ</translation>
    </message>
</context>
<context>
    <name>WebViewShownPage</name>
    <message>
        <source>The page&apos;s content could not be read</source>
        <translation>पेज की सामग्री पढ़ी नहीं जा सकी</translation>
    </message>
    <message>
        <source>The page is no longer shown</source>
        <translation>पेज अब दिखाया नहीं जा रहा है</translation>
    </message>
    <message>
        <source>The page could not be drawn</source>
        <translation>पेज रेंडर नहीं किया जा सका</translation>
    </message>
</context>
</TS>
