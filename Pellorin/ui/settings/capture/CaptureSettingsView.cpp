// SPDX-License-Identifier: AGPL-3.0-or-later
#include "CaptureSettingsView.h"

#include "Pellorin/app/CaptureSettings.h"
#include "Pellorin/ui/loginbrowser/LoginBrowserView.h"
#include "Pellorin/ui/settings/cookies/CookieManagerView.h"
#include "Pellorin/ui/settings/rows/CaptureOptionButtonRow.h"
#include "Pellorin/ui/settings/rows/CaptureOptionControlRow.h"
#include "Pellorin/ui/settings/rows/CaptureOptionRow.h"
#include "Pellorin/ui/settings/rows/CaptureOptionStepperRow.h"
#include "Pellorin/ui/settings/rows/CaptureOptionsCard.h"
#include "Pellorin/ui/settings/rows/RemoveImagesSliderRow.h"
#include "Pellorin/ui/settings/rows/BoundedIntField.h"

#include "platform/core/Settings.h"

#include <QComboBox>
#include <QGraphicsOpacityEffect>
#include <QPainter>
#include <QPainterPath>
#include <QPropertyAnimation>

#include <cmath>

namespace {

// Builds the settings pane for saving pages and keeps it in step with the settings store. The
// constructor fills five cards with rows; the toggle and stepper helpers tie a row to a key and
// register it under that key's name. User edits go straight into the store, and the store's change
// signal leads back to refresh or to the matching stepper, so a write from elsewhere appears here
// too. Since refresh touches the pickers, their rows and the slider, it must not run before the
// constructor has created them. The login browser and cookie manager open as separate dialogs, one
// instance of each at a time.
const QColor teal(0x30, 0xb0, 0xc7);
const QColor mint(0x00, 0xc7, 0xbe);
const QColor yellow(0xff, 0xcc, 0x00);
const QColor pink(0xff, 0x2d, 0x55);
const QColor purple(0xaf, 0x52, 0xde);
const QColor blue(0x0a, 0x84, 0xff);
const QColor indigo(0x58, 0x56, 0xd6);
const QColor orange(0xff, 0x95, 0x00);
const QColor gray(0x8e, 0x8e, 0x93);
const QColor brown(0xa2, 0x84, 0x5e);
const QColor green(0x34, 0xc7, 0x59);
const QColor red(0xff, 0x3b, 0x30);
const QColor cyan(0x32, 0xad, 0xe6);

// This text is stored in the settings as well as held by the picker entry, and refresh compares
// against it to choose the subtitle. Changing it would leave values already stored without a
// matching entry.
const QString saveImmediately = QStringLiteral("save_immediately");

// Fills a combo box with a visible text and a hidden value per entry. Handlers store the hidden
// value, so texts can be translated without touching what is saved. The title becomes the
// accessible name because the box carries no label of its own.
QComboBox *picker(const QString &title, const QList<std::pair<QString, QVariant>> &entries, QWidget *parent)
{
    auto *box = new QComboBox(parent);
    box->setAccessibleName(title);
    box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    for (const auto &[text, value] : entries)
        box->addItem(text, value);
    return box;
}

} // namespace

// The size is fixed because paintEvent draws at absolute coordinates for a 15 by 15 area; a
// different size would leave the mark off centre. The accessible name stands in for the drawing,
// which has no text.
QuickURLBadge::QuickURLBadge(QWidget *parent) : QWidget(parent)
{
    setFixedSize(15, 15);
    setAccessibleName(tr("Quick URL"));
}

void QuickURLBadge::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The colour is read from the palette on each paint, so the mark follows a change of theme
    // without extra handling.
    const QColor primary = palette().color(QPalette::WindowText);
    painter.setPen(QPen(primary, 0.8));
    painter.setBrush(Qt::NoBrush);
    // The outline runs from 1 to 14. With a pen 0.8 wide it reaches from 0.6 to 14.4, so the
    // antialiased edge is not clipped by the widget's border.
    painter.drawRoundedRect(QRectF(1, 1, 13, 13), 3, 3);
    QPen plus(primary, 1.2);
    plus.setCapStyle(Qt::RoundCap);
    painter.setPen(plus);
    // Both strokes cross at 7.5, the middle of the 15 pixel square, and extend 3 to either side.
    // The round caps add 0.6, so an arm ends at 3.9 or 11.1, clear of the outline.
    painter.drawLine(QPointF(7.5, 4.5), QPointF(7.5, 10.5));
    painter.drawLine(QPointF(4.5, 7.5), QPointF(10.5, 7.5));
}

// Static because the header uses it as the initial value of m_loginBrowserURL, which is set before
// the constructor body runs.
QString CaptureSettingsView::defaultLoginStartPage()
{
    return QStringLiteral("https://duckduckgo.com/");
}

// Creates the cards in display order, then subscribes to the store and calls refresh once. The
// store is kept by reference and must outlive the pane. The widget pointers have no initial value
// in the header, so code that reads them has to come after the card that creates them.
CaptureSettingsView::CaptureSettingsView(Settings &settings, QWidget *parent) : SettingsPane(parent), m_settings(settings)
{
    setObjectName(QStringLiteral("capture"));
    using namespace CaptureSettings;

    // Archive Format
    auto *format = new CaptureOptionsCard;
    // The order of these entries matters: refresh selects by position, index 0 for separate files
    // and index 1 for one HTML file. The handler below reads the Boolean attached to the entry, so
    // position and value must be changed together.
    m_imageStorage = picker(tr("Image Storage"), {{tr("Separate Files"), true}, {tr("One HTML File"), false}}, format);
    m_imageStorageRow = new CaptureOptionControlRow(
        {QStringLiteral("photo.on.rectangle.angled"), teal, tr("Image Storage"), {}, {}}, m_imageStorage, format);
    format->addRow(m_imageStorageRow);
    // The activated signal comes from a choice by the user and not from setCurrentIndex. That lets
    // refresh move the selection without writing the setting again.
    connect(m_imageStorage, &QComboBox::activated, this, [this](int index) {
        m_settings.set(useSeparateFiles, m_imageStorage->itemData(index).toBool());
    });
    format->addRow(toggle(QStringLiteral("arrow.down.circle.fill"), mint, tr("Compress Saved Pages"),
                          tr("Saves snapshot.html as a self-extracting archive, about half the size"),
                          tr("The saved page is stored as a self-extracting archive (gzip). It opens normally in "
                             "the app and in browsers, but the file is not readable as plain HTML in a text editor. Turn "
                             "this off or use File → Export as HTML for a plain file."),
                          useFflateCompression.name, useFflateCompression.defaultValue));
    addSection(tr("Archive Format"), format);

    // Capture Behavior
    auto *behavior = new CaptureOptionsCard;
    behavior->addRow(toggle(QStringLiteral("doc.on.doc.fill"), yellow, tr("Save duplicates without asking"),
                            tr("Skip the warning when a page is already in your library"),
                            tr("When you save a page that is already in your library, it is saved again as a duplicate "
                               "right away instead of showing a warning."),
                            saveDuplicatesWithoutAsking.name, saveDuplicatesWithoutAsking.defaultValue));
    behavior->addRow(toggle(QStringLiteral("rectangle.dashed"), pink, tr("Collapse empty ad slots"),
                            tr("Blank ad boxes are hidden in the saved page"),
                            tr("Hides advertising containers that stay empty in the saved page (they otherwise appear "
                               "as blank boxes)."),
                            collapseEmptyAdSlots.name, collapseEmptyAdSlots.defaultValue));
    behavior->addRow(toggle(QStringLiteral("eye.slash"), purple, tr("Skip hidden page elements"),
                            tr("Smaller archives: hidden variants and their images are left out"),
                            tr("Leaves out elements the page hides (display:none) together with their images, as the "
                               "SingleFile browser extension does by default. Pages archived with scripts keep "
                               "everything, because their scripts may reveal hidden content offline."),
                            removeHiddenElements.name, removeHiddenElements.defaultValue));
    // Unlike the image storage picker, this one is matched by its stored text through findData, so
    // the entries may be reordered without touching refresh.
    m_quickPaste = picker(tr("URL from Clipboard (Ctrl+Shift+V)"),
                          {{tr("Show Quick Capture with URL pre-filled"), QStringLiteral("show_capture")},
                           {tr("Save immediately to Inbox"), saveImmediately}},
                          behavior);
    m_quickPasteRow = new CaptureOptionControlRow(
        {QStringLiteral("command"), purple, tr("URL from Clipboard (Ctrl+Shift+V)"), {},
         tr("Choose what happens when you press Ctrl+Shift+V with a URL in the clipboard.")},
        m_quickPaste, behavior);
    behavior->addRow(m_quickPasteRow);
    // The mode is written as plain text under the key's name, the same form in which refresh reads
    // it back with stringValue.
    connect(m_quickPaste, &QComboBox::activated, this, [this](int index) {
        m_settings.setValue(QString::fromLatin1(quickPasteMode.name), m_quickPaste->itemData(index).toString());
    });
    addSection(tr("Capture Behavior"), behavior);

    // Quick URL Captures
    auto *quick = new CaptureOptionsCard;
    quick->addRow(toggle(QStringLiteral("key.fill"), blue, tr("Always use saved cookies"), {},
                         tr("When capturing directly into inbox via Ctrl+Shift+V. Note: some sites like Reddit may "
                            "produce archives up to 3× larger with cookies enabled."),
                         quickCaptureUseSavedCookies.name, quickCaptureUseSavedCookies.defaultValue));
    quick->addRow(toggle(QStringLiteral("curlybraces"), indigo, tr("JavaScript & compatibility improvements for animations"),
                         tr("Keeps scripts and reveals scroll-animated content"),
                         tr("For Quick URL captures into the inbox: keeps the page's scripts in the archive and reveals "
                            "scroll-animated content while capturing, so animation-heavy pages are saved completely. "
                            "Archives get larger; features that need the original server won't work offline. Saved "
                            "pages still display without scripts unless enabled per item."),
                         quickURLPreserveScripts.name, quickURLPreserveScripts.defaultValue));
    quick->addRow(toggle(QStringLiteral("bubble.left.and.bubble.right.fill"), orange, tr("Open all Reddit comments"),
                         tr("Load all collapsed comment threads before saving"),
                         tr("For Reddit links saved directly to the Inbox: expands all collapsed comments and loads every "
                            "\"more replies\" thread before saving, so the full discussion is archived. Also sets the "
                            "default for the checkbox in the Quick Capture window. Capturing takes longer."),
                         quickURLExpandRedditComments.name, quickURLExpandRedditComments.defaultValue));
    quick->addRow(toggle(QStringLiteral("photo.fill"), teal, tr("Remove images"), {},
                         tr("Removes all images from pages captured directly into the Inbox. Use the size limit to keep "
                            "small images such as icons."),
                         quickURLRemoveImages.name, quickURLRemoveImages.defaultValue));
    m_slider = new RemoveImagesSliderRow(double(m_settings.get(removeImagesMinSizeKB)), quick);
    // The slider belongs to the "Remove images" switch above it. Its visibility is not set here
    // but in refresh, which follows quickURLRemoveImages.
    quick->addAttached(m_slider);
    // The setting holds whole kilobytes, so the fraction is cut off, not rounded: a slider value
    // of 49.9 is stored as 49. When the change signal for this key arrives, refresh puts the
    // slider on the stored number.
    connect(m_slider, &RemoveImagesSliderRow::sizeKBChanged, this, [this](double sizeKB) {
        m_settings.set(removeImagesMinSizeKB, int(std::trunc(sizeKB)));
    });
    quick->addRow(toggle(QStringLiteral("doc.plaintext.fill"), gray, tr("Save as Markdown only"), {},
                         tr("Stores only a Markdown version of the article text and its images; the saved HTML page is "
                            "not kept. Saved pages can be converted later from their context menu. Combinable with "
                            "\"Remove images\"."),
                         quickURLMarkdownOnly.name, quickURLMarkdownOnly.defaultValue));
    addSection(tr("Quick URL Captures"), quick,
               tr("Applies to pages captured straight to the Inbox via Ctrl+Shift+V. The Quick Capture window offers "
                  "the same options per page."),
               new QuickURLBadge);

    // Website Login
    auto *login = new CaptureOptionsCard;
    auto *browser = new CaptureOptionButtonRow(
        {QStringLiteral("globe"), blue, tr("Open Browser"), tr("Sign in to websites and store their cookies"), {}}, login);
    // Connected to the public method, so the row and a direct call share the check for a browser
    // that is already open.
    connect(browser, &CaptureOptionButtonRow::activated, this, &CaptureSettingsView::openLoginBrowser);
    login->addRow(browser);
    auto *manager = new CaptureOptionButtonRow(
        {QStringLiteral("list.bullet.rectangle.fill"), gray, tr("Cookie Manager"), tr("Review and delete saved cookies"), {}},
        login);
    connect(manager, &CaptureOptionButtonRow::activated, this, &CaptureSettingsView::openCookieManager);
    login->addRow(manager);
    addSection(tr("Website Login"), login,
               tr("Log into websites so their cookies are available for captures with \"Use saved cookies\" enabled."));

    // Crawler
    auto *crawler = new CaptureOptionsCard;
    crawler->addRow(toggle(QStringLiteral("arrow.up.right"), orange, tr("Allow crawling external domains"),
                           tr("Unlocks a per-crawl option to follow external links"),
                           tr("By default the crawler stays on the start page's domain. Unlock this to make an \"allow "
                              "external domains\" option available per crawl. Use with care - following external links "
                              "can make crawls very large."),
                           crawlerAllowExternalDomains.name, crawlerAllowExternalDomains.defaultValue));
    crawler->addRow(toggle(QStringLiteral("folder.fill.badge.minus"), brown, tr("Hide crawl folders in sidebar"),
                           tr("The crawl still appears as a single row in the item list"),
                           tr("Each crawl stores its pages in its own subfolder. Hide these folders to keep the sidebar "
                              "tidy - the crawl still appears as a single row in the item list."),
                           crawlerHideCrawlFoldersInSidebar.name, crawlerHideCrawlFoldersInSidebar.defaultValue));
    crawler->addRow(toggle(QStringLiteral("checkmark.shield.fill"), green, tr("Respect robots.txt"),
                           tr("Skips pages that a site's robots.txt asks crawlers not to fetch."), {},
                           crawlerRespectRobotsTxt.name, crawlerRespectRobotsTxt.defaultValue));
    const QString staticHelp =
        tr("Applies to the static download engine. The browser engine always captures one page at a time.");
    const QString prefillHelp = tr("Prefills for new crawls; both can be changed in the Crawler window.");
    // The last three arguments are minimum, maximum and step. Here they allow 0 to 5000 ms in
    // steps of 100, with 0 meaning no added delay.
    crawler->addRow(stepper(QStringLiteral("timer"), red, tr("Delay between requests"), tr("ms"), staticHelp,
                            crawlerPolitenessDelayMs.name, crawlerPolitenessDelayMs.defaultValue, 0, 5000, 100));
    // The minimum is 1, not 0, since a crawl needs at least one download at a time.
    crawler->addRow(stepper(QStringLiteral("square.stack.3d.down.right.fill"), cyan, tr("Parallel downloads"), {},
                            staticHelp, crawlerMaxParallelDownloads.name, crawlerMaxParallelDownloads.defaultValue, 1, 8,
                            1));
    crawler->addRow(stepper(QStringLiteral("arrow.turn.down.right"), purple, tr("Default link depth"), {}, prefillHelp,
                            crawlerDefaultDepth.name, crawlerDefaultDepth.defaultValue, 0, 5, 1));
    crawler->addRow(stepper(QStringLiteral("doc.on.doc.fill"), teal, tr("Default page limit"), {}, prefillHelp,
                            crawlerDefaultMaxPages.name, crawlerDefaultMaxPages.defaultValue, 10, 5000, 10));
    addSection(tr("Crawler"), crawler,
               tr("Delay and parallel downloads apply to the static download engine - the browser engine always "
                  "captures one page at a time. Link depth and page limit are prefills for new crawls and can be "
                  "changed in the Crawler window."));

    // Four keys lead to refresh because their controls have state that is set there: two pickers,
    // a subtitle each, and the slider's value and visibility. A new control that is updated in
    // refresh needs its key added to this condition, or it will not follow changes made elsewhere.
    connect(&m_settings, &Settings::changed, this, [this](const QString &key) {
        if (key == QLatin1String(useSeparateFiles.name) || key == QLatin1String(quickPasteMode.name)
            || key == QLatin1String(quickURLRemoveImages.name) || key == QLatin1String(removeImagesMinSizeKB.name))
            refresh();
        // A key without a stepper gives a null pointer and is skipped. The value is read again
        // through storedInt, so a key that was removed or holds no number shows its default.
        if (auto *row = m_steppers.value(key))
            row->field()->setValue(storedInt(key));
    });
    // Brings the pickers, subtitles and slider to the stored state. The pane is not visible yet,
    // so the slider takes its place without a fade.
    refresh();
}

// Creates a switch row, binds it to the key and registers it for toggleRow. The row has no parent
// at this point, so the caller must hand it to a card. A second row for the same key would replace
// the first in the lookup.
CaptureOptionRow *CaptureSettingsView::toggle(const QString &icon, const QColor &tint, const QString &title,
                                              const QString &subtitle, const QString &help, const char *key,
                                              bool defaultValue)
{
    auto *row = new CaptureOptionRow({icon, tint, title, subtitle, help});
    row->bindSetting(m_settings, QString::fromLatin1(key), defaultValue);
    m_toggles.insert(QString::fromLatin1(key), row);
    return row;
}

// Creates a number row that starts at the stored value and writes each change back under its key.
// As with toggle, the caller has to add the returned row to a card. Registering it in m_steppers
// is what lets the change handler in the constructor find it.
CaptureOptionStepperRow *CaptureSettingsView::stepper(const QString &icon, const QColor &tint, const QString &title,
                                                      const QString &unit, const QString &help, const char *key,
                                                      int defaultValue, int minimum, int maximum, int step)
{
    const QString name = QString::fromLatin1(key);
    // The default has to be recorded before storedInt is called in the next statement. Otherwise a
    // key that was never stored would find no default and start at 0.
    m_stepperDefaults.insert(name, defaultValue);
    auto *row = new CaptureOptionStepperRow({icon, tint, title, {}, help}, unit, storedInt(name), {minimum, maximum, step});
    connect(row, &CaptureOptionStepperRow::valueChanged, this, [this, name](int value) { m_settings.setValue(name, value); });
    m_steppers.insert(name, row);
    return row;
}

// Falls back to the default when the value is missing or cannot be read as an integer: a stored
// "250" gives 250, while "abc" gives the default. A key with neither a number nor a recorded
// default gives 0. The stepper's range is not applied here.
int CaptureSettingsView::storedInt(const QString &key) const
{
    bool ok = false;
    const int stored = m_settings.value(key).toInt(&ok);
    return ok ? stored : m_stepperDefaults.value(key);
}

// Asks isHidden, not isVisible, so the answer is right even while the pane itself is off screen.
// During a fade-out it stays true until the animation has finished.
bool CaptureSettingsView::removeImagesSliderShown() const
{
    return !m_slider->isHidden();
}

// Copies the stored values into the pickers, their texts and the slider, and writes no setting
// itself. It can be called any number of times; the slider fades only when its visibility has to
// change while the pane is on screen.
void CaptureSettingsView::refresh()
{
    using namespace CaptureSettings;
    const bool separate = m_settings.get(useSeparateFiles);
    m_imageStorage->setCurrentIndex(separate ? 0 : 1);
    m_imageStorageRow->setSubtitle(separate ? tr("Images are kept as separate files in their original format")
                                            : tr("Images are embedded as Base64 in a single HTML file"));
    m_imageStorageRow->setToolTip(
        separate ? tr("Images are saved in a separate folder in their original format (JPEG, PNG, WebP, …). Smaller HTML "
                      "file, original image quality.")
                 : tr("Images are embedded as Base64 directly in the HTML. Single self-contained file, but larger and no "
                      "original image files."));

    const QString mode = m_settings.stringValue(QString::fromLatin1(quickPasteMode.name));
    // An empty mode selects the default entry. A text that matches no entry makes findData return
    // -1, which leaves the picker without a selection.
    const int modeIndex = m_quickPaste->findData(mode.isEmpty() ? quickPasteMode.defaultValue : mode);
    m_quickPaste->setCurrentIndex(modeIndex);
    m_quickPasteRow->setSubtitle(mode == saveImmediately ? tr("URLs will be saved immediately to the Inbox collection")
                                                         : QString());

    // A size written elsewhere, off the slider's grid, is shown as stored.
    m_slider->setSizeKB(double(m_settings.get(removeImagesMinSizeKB)));
    const bool removing = m_settings.get(quickURLRemoveImages);
    // With the pane off screen nobody would see a fade, so the slider is switched at once. On
    // screen a fade starts only if the wanted state differs from the present one: with the switch
    // on and the slider already shown, a mere change of size does not animate.
    if (!isVisible()) {
        m_slider->setVisible(removing);
    } else if (removing != !m_slider->isHidden()) {
        // The widget takes ownership of the effect and deletes the one it had before, so an effect
        // left by an earlier fade does not pile up.
        auto *fade = new QGraphicsOpacityEffect(m_slider);
        m_slider->setGraphicsEffect(fade);
        auto *animation = new QPropertyAnimation(fade, "opacity", m_slider);
        animation->setDuration(200);
        animation->setEasingCurve(QEasingCurve::InOutQuad);
        animation->setStartValue(removing ? 0.0 : 1.0);
        animation->setEndValue(removing ? 1.0 : 0.0);
        // For a fade-in the slider must be shown first, or there would be nothing to see. For a
        // fade-out hiding has to wait for the end of the animation.
        if (removing) {
            m_slider->show();
        } else {
            // The setting is read again because it may have changed during the 200 ms. If the
            // switch goes off and then on at 100 ms, the slider is not yet hidden, so refresh
            // starts no new fade; this check then keeps the slider from being hidden.
            connect(animation, &QPropertyAnimation::finished, m_slider, [this] {
                if (!m_settings.get(CaptureSettings::quickURLRemoveImages))
                    m_slider->hide();
            });
        }
        // Removing the effect restores full opacity. After a fade-out it stands at 0, and a later
        // setVisible(true) while the pane is off screen would otherwise bring back a slider that
        // cannot be seen.
        connect(animation, &QPropertyAnimation::finished, m_slider, [this] { m_slider->setGraphicsEffect(nullptr); });
        // The animation deletes itself when it stops, so no member has to keep track of it.
        animation->start(QAbstractAnimation::DeleteWhenStopped);
    }
}

// Opens the browser at the last address seen, or raises the one already open. The dialog deletes
// itself on closing, and the QPointer then turns null, which is how the next call knows to create
// a new one.
void CaptureSettingsView::openLoginBrowser()
{
    if (m_loginBrowser) {
        m_loginBrowser->raise();
        return;
    }
    m_loginBrowser = new LoginBrowserView(m_loginBrowserURL, window());
    m_loginBrowser->setAttribute(Qt::WA_DeleteOnClose);
    // The address text belongs to this pane: a later opening starts where the last one ended.
    connect(m_loginBrowser, &LoginBrowserView::addressChanged, this, [this](const QString &address) { m_loginBrowserURL = address; });
    // The address is taken once more at closing, so the final one is kept even without a last
    // addressChanged. The lambda holds its own QPointer, which does not depend on what
    // m_loginBrowser points to by then and turns null if the dialog is gone.
    connect(m_loginBrowser, &QDialog::finished, this, [this, browser = m_loginBrowser] {
        if (browser)
            m_loginBrowserURL = browser->address();
    });
    // open returns at once instead of waiting for the dialog, so the address comes back through
    // the two connections above, which must be in place first.
    m_loginBrowser->open();
}

// Works like openLoginBrowser, with one instance that is raised if present and deletes itself on
// closing. Nothing is carried from one opening to the next.
void CaptureSettingsView::openCookieManager()
{
    if (m_cookieManager) {
        m_cookieManager->raise();
        return;
    }
    m_cookieManager = new CookieManagerView(window());
    m_cookieManager->setAttribute(Qt::WA_DeleteOnClose);
    m_cookieManager->open();
}
