// SPDX-License-Identifier: AGPL-3.0-or-later
#include "AppearanceSettingsView.h"

#include "Pellorin/ui/settings/rows/CaptureOptionIconTile.h"
#include "Pellorin/ui/settings/rows/CaptureOptionsCard.h"
#include "Pellorin/ui/settings/rows/CaptureSectionHeader.h"
#include "Pellorin/ui/settings/rows/RowFonts.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Builds the appearance tab, whose controls and previews all follow the settings store. A click
// only writes a setting; the store's change signal then runs refresh(), which copies the stored
// values back into buttons, samples and the sidebar warning. Changes made elsewhere take the same
// path, so the tab keeps up with them too. The reading methods at the end report what the preview
// widgets show, not what the settings say.
const QColor red(0xff, 0x3b, 0x30);
const QColor blue(0x0a, 0x84, 0xff);
const QColor gray(0x8e, 0x8e, 0x93);
const QColor orange(0xff, 0x95, 0x00);

QColor accent(const QWidget *widget)
{
    return widget->palette().color(QPalette::Highlight);
}

// The symbol's name becomes the label's object name, which toolbarPreview() reads back, so it must
// not be renamed afterwards. The pixmap is drawn for the parent's pixel ratio to stay sharp on
// dense screens.
QLabel *symbolLabel(const QString &symbol, const QColor &color, int size, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(symbol);
    label->setPixmap(CaptureOptionIconTile::tintedSymbol(symbol, color, size, parent->devicePixelRatioF()));
    // One width for all symbol sizes keeps the symbols centred in equal columns.
    label->setFixedWidth(20);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// The sample box of a preview: a soft fill inside a thin outline.
class PreviewBox : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // Insetting by half a pixel keeps the outline crisp and inside the widget. At a width of
        // 100 the box runs from 0.5 to 99.5, so the pen, 1 wide, covers 0 to 1 on the left and 99
        // to 100 on the right.
        const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        QColor fill = palette().color(QPalette::Text);
        // A faint share of the text colour stands out a little from the background in light and
        // dark palettes alike.
        fill.setAlphaF(0.05);
        QColor border = palette().color(QPalette::Mid);
        border.setAlphaF(0.5);
        painter.setBrush(fill);
        painter.setPen(QPen(border, 1));
        painter.drawRoundedRect(box, 6, 6);
    }
};

// "Preview:" over a sample box; the sample goes into the returned box.
QWidget *preview(QWidget *card, QLayout *into)
{
    // The holder keeps caption and box together as one item of the section's layout. The returned
    // box has no layout yet; the caller must install one.
    auto *holder = new QWidget(card);
    auto *layout = new QVBoxLayout(holder);
    layout->setContentsMargins(0, 4, 0, 0);
    layout->setSpacing(6);
    auto *caption = new QLabel(AppearanceSettingsView::tr("Preview:"), holder);
    RowFonts::makeCaption(caption);
    layout->addWidget(caption);
    auto *box = new PreviewBox(holder);
    layout->addWidget(box);
    into->addWidget(holder);
    return box;
}

// A section's card: a caption over the content, inside the shared card.
CaptureOptionsCard *appearanceCard(const QString &caption, QVBoxLayout **content)
{
    auto *card = new CaptureOptionsCard;
    auto *inner = new QWidget(card);
    auto *layout = new QVBoxLayout(inner);
    layout->setContentsMargins(12, 10, 12, 10);
    layout->setSpacing(8);
    auto *captionLabel = new QLabel(caption, inner);
    RowFonts::makeCaption(captionLabel);
    layout->addWidget(captionLabel);
    // The whole section goes in as a single row, so the card sees one row however many toggles are
    // added to the layout later. That layout is handed back through content, which must not be
    // null.
    card->addRow(inner);
    *content = layout;
    return card;
}

} // namespace

// Creates every section first and connects to the settings last, since refresh() uses widgets from
// all of them. The settings are kept by reference and must outlive the view.
AppearanceSettingsView::AppearanceSettingsView(Settings &settings, QWidget *parent)
    : SettingsPane(parent), m_settings(settings)
{
    setObjectName(QStringLiteral("appearance"));

    // 1. Toolbar Display
    QVBoxLayout *toolbar = nullptr;
    auto *toolbarCard = appearanceCard(tr("Choose how toolbar buttons are displayed:"), &toolbar);
    auto *picker = new QWidget(toolbarCard);
    auto *pickerLayout = new QHBoxLayout(picker);
    pickerLayout->setContentsMargins(0, 0, 0, 0);
    pickerLayout->setSpacing(0);
    m_modes = new QButtonGroup(this);
    m_modes->setExclusive(true);
    const QHash<ToolbarDisplayMode, QString> labels = {{ToolbarDisplayMode::iconOnly, tr("Icon Only")},
                                                       {ToolbarDisplayMode::textOnly, tr("Text Only")},
                                                       {ToolbarDisplayMode::iconAndText, tr("Icon and Text")}};
    for (ToolbarDisplayMode mode : allToolbarDisplayModes()) {
        auto *segment = new QPushButton(labels.value(mode), picker);
        segment->setCheckable(true);
        segment->setObjectName(rawValue(mode));
        // The mode's number serves as the button's id, which lets the click handler turn an id
        // back into a mode and lets refresh() and modeButton() find the button. No mode may have
        // the value -1, because the group would then pick an id of its own.
        m_modes->addButton(segment, int(mode));
        pickerLayout->addWidget(segment, 1);
    }
    // idClicked is not emitted when refresh() checks a button from code, so showing a stored mode
    // does not write it again.
    connect(m_modes, &QButtonGroup::idClicked, this, [this](int id) {
        AppearanceSettings::setToolbarDisplayMode(m_settings, ToolbarDisplayMode(id));
    });
    toolbar->addWidget(picker);
    m_toolbarPreview = preview(toolbarCard, toolbar);
    auto *toolbarSample = new QHBoxLayout(m_toolbarPreview);
    toolbarSample->setContentsMargins(8, 8, 8, 8);
    toolbarSample->setSpacing(12);
    // This stretch and the one after the loop share the spare width and so centre the samples.
    toolbarSample->addStretch();
    const QList<std::tuple<QString, QColor, QString>> samples = {
        {QStringLiteral("heart"), red, tr("Favorite")},
        {QStringLiteral("circle.fill"), blue, tr("Read")},
        {QStringLiteral("ellipsis.circle"), gray, tr("Options")}};
    for (const auto &[symbol, color, text] : samples) {
        auto *button = new QWidget(m_toolbarPreview);
        auto *buttonLayout = new QHBoxLayout(button);
        buttonLayout->setContentsMargins(0, 0, 0, 0);
        buttonLayout->setSpacing(4);
        auto *symbolView = symbolLabel(symbol, color, 14, button);
        auto *textView = new QLabel(text, button);
        buttonLayout->addWidget(symbolView);
        buttonLayout->addWidget(textView);
        // Both lists grow together: the symbol and the text at the same index belong to one
        // sample, and toolbarPreview() relies on that.
        m_toolbarSymbols.append(symbolView);
        m_toolbarTexts.append(textView);
        toolbarSample->addWidget(button);
    }
    toolbarSample->addStretch();
    addSection(tr("Toolbar Display"), toolbarCard);

    // 2. Toolbar Button Visibility
    QVBoxLayout *buttons = nullptr;
    auto *buttonsCard = appearanceCard(tr("Choose which buttons appear in the toolbar:"), &buttons);
    // Each toggle is tied to its setting by the key alone; addToggle() does the wiring, and
    // refresh() sets the check mark.
    addToggle(buttons, tr("Delete Button"), QStringLiteral("trash"), red,
              tr("Show/hide the delete button in the toolbar"), AppearanceSettings::showDeleteButton);
    addToggle(buttons, tr("Crawler Button"), QStringLiteral("crawler"), gray,
              tr("Show/hide the Crawler button in the main window toolbar"), AppearanceSettings::showCrawlerButton);
    addToggle(buttons, tr("Favorite Button"), QStringLiteral("heart"), red,
              tr("Show/hide the favorite button in the toolbar"), AppearanceSettings::showFavoriteButton);
    addToggle(buttons, tr("Mark Read Button"), QStringLiteral("circle.fill"), blue,
              tr("Show/hide the mark as read/unread button in the toolbar"), AppearanceSettings::showMarkReadButton);
    addToggle(buttons, tr("Options Menu"), QStringLiteral("ellipsis.circle"), gray,
              tr("Show/hide the options menu button in the toolbar. Its export commands are also available under "
                 "File → Export."),
              AppearanceSettings::showOptionsButton);
    addSection(tr("Toolbar Button Visibility"), buttonsCard);

    // 3. List View Display
    QVBoxLayout *list = nullptr;
    auto *listCard = appearanceCard(tr("Choose which icons appear in the list view:"), &list);
    addToggle(list, tr("Show Favorite Icons"), QStringLiteral("heart.fill"), red,
              tr("Show/hide favorite heart icons in the item list"), AppearanceSettings::showFavoriteIconInList);
    addToggle(list, tr("Show Read/Unread Indicators"), QStringLiteral("circle.fill"), blue,
              tr("Show/hide read status indicators in the item list"), AppearanceSettings::showReadIndicatorInList);
    addToggle(list, tr("Show Favicons in List"), QStringLiteral("globe"), accent(this),
              tr("Show/hide website favicons in the item list"), AppearanceSettings::showFaviconsInList);
    addToggle(list, tr("Show Tags in List"), QStringLiteral("tag"), accent(this),
              tr("Show/hide tags in the item list"), AppearanceSettings::showTagsInList);
    addToggle(list, tr("Show File Sizes in List"), QStringLiteral("externaldrive"), gray,
              tr("Show/hide file sizes in the item list view"), AppearanceSettings::showFileSizesInList);
    addToggle(list, tr("Show File Sizes in Header"), QStringLiteral("externaldrive"), gray,
              tr("Show/hide file sizes in the item detail header"), AppearanceSettings::showFileSizesInHeader);
    QWidget *listPreview = preview(listCard, list);
    auto *row = new QHBoxLayout(listPreview);
    row->setContentsMargins(8, 8, 8, 8);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto *title = new QLabel(tr("Example Item Title"), listPreview);
    QFont headline = title->font();
    headline.setBold(true);
    title->setFont(headline);
    texts->addWidget(title);
    auto *domainLine = new QHBoxLayout;
    domainLine->setSpacing(5);
    auto *favicon = symbolLabel(QStringLiteral("globe"), RowFonts::secondary(this), 11, listPreview);
    auto *domain = new QLabel(QStringLiteral("example.com"), listPreview);
    RowFonts::makeCaption(domain);
    domainLine->addWidget(favicon);
    domainLine->addWidget(domain);
    domainLine->addStretch();
    texts->addLayout(domainLine);
    m_dateLine = new QLabel(listPreview);
    m_dateLine->setObjectName(QStringLiteral("dateLine"));
    RowFonts::makeCaption(m_dateLine);
    // Set after makeCaption() so that this smaller font is the one that stays.
    m_dateLine->setFont(RowFonts::caption2(this));
    texts->addWidget(m_dateLine);
    row->addLayout(texts);
    row->addStretch();
    auto *marks = new QVBoxLayout;
    marks->setSpacing(4);
    auto *heart = symbolLabel(QStringLiteral("heart.fill"), red, 12, listPreview);
    auto *readDot = symbolLabel(QStringLiteral("circle.fill"), blue, 12, listPreview);
    marks->addWidget(heart);
    marks->addWidget(readDot);
    row->addLayout(marks);
    // refresh() and listPreviewElements() look up these exact names and use the result without a
    // check. A renamed or missing entry would give them a null pointer.
    m_listElements = {{QStringLiteral("favicon"), favicon},
                      {QStringLiteral("favorite"), heart},
                      {QStringLiteral("read"), readDot}};
    addSection(tr("List View Display"), listCard);

    // 4. Sidebar Visibility
    QVBoxLayout *sidebar = nullptr;
    auto *sidebarCard = appearanceCard(tr("Choose which sections appear in the sidebar:"), &sidebar);
    addToggle(sidebar, tr("Library Section"), QStringLiteral("books.vertical"), accent(this),
              tr("Show/hide the Library section (Inbox, Recent, All Items, etc.)"), AppearanceSettings::showSidebarLibrary);
    addToggle(sidebar, tr("Archive Section"), QStringLiteral("folder"), accent(this),
              tr("Show/hide the Archive folders section"), AppearanceSettings::showSidebarArchiv);
    addToggle(sidebar, tr("Collections Section"), QStringLiteral("square.stack.3d.up"), accent(this),
              tr("Show/hide the Collections section"), AppearanceSettings::showSidebarCollections);
    addToggle(sidebar, tr("Tags Section"), QStringLiteral("tag"), accent(this), tr("Show/hide the Tags section"),
              AppearanceSettings::showSidebarTags);
    // Created once and then only shown or hidden by refresh(). The warning does not stop the user
    // from switching off the last section.
    m_sidebarWarning = new QWidget(sidebarCard);
    m_sidebarWarning->setObjectName(QStringLiteral("sidebarWarning"));
    auto *warning = new QHBoxLayout(m_sidebarWarning);
    warning->setContentsMargins(0, 8, 0, 0);
    warning->addWidget(symbolLabel(QStringLiteral("dialog-warning"), orange, 12, m_sidebarWarning));
    auto *warningText = new QLabel(tr("At least one section should be visible"), m_sidebarWarning);
    RowFonts::makeCaption(warningText);
    warning->addWidget(warningText, 1);
    sidebar->addWidget(m_sidebarWarning);
    addSection(tr("Sidebar Visibility"), sidebarCard);

    // The key is ignored and everything is refreshed, because one setting can affect both a toggle
    // and a preview.
    connect(&m_settings, &Settings::changed, this, [this](const QString &) { refresh(); });
    // The first run gives the controls their stored state; until now all toggles are unchecked and
    // no mode is selected.
    refresh();
}

// Adds a checkbox for one boolean setting and files it in m_toggles under the setting's name,
// where refresh() finds it. Two toggles for the same key would collide: the later one would
// replace the earlier in the map, and the earlier would no longer be refreshed.
void AppearanceSettingsView::addToggle(QVBoxLayout *content, const QString &title, const QString &symbol,
                                       const QColor &tint, const QString &help, const SettingKey<bool> &key)
{
    // The layout must already be installed on a widget, since that widget becomes the checkbox's
    // parent.
    auto *toggle = new QCheckBox(title, content->parentWidget());
    toggle->setObjectName(QString::fromLatin1(key.name));
    toggle->setIcon(QIcon(CaptureOptionIconTile::tintedSymbol(symbol, tint, 16, devicePixelRatioF())));
    toggle->setToolTip(help);
    content->addWidget(toggle);
    const QString name = QString::fromLatin1(key.name);
    // The click handler runs long after this call has returned, so it holds its own key instead of
    // the reference.
    const SettingKey<bool> copy = key;
    // Listens to clicked, not toggled: setChecked() in refresh() emits toggled, which would write
    // the value straight back to the settings.
    connect(toggle, &QCheckBox::clicked, this, [this, copy](bool on) { m_settings.set(copy, on); });
    m_toggles.insert(name, toggle);
}

// Brings the widgets in line with the settings and writes no setting itself, so running it from
// the change signal cannot start a loop.
void AppearanceSettingsView::refresh()
{
    for (auto it = m_toggles.cbegin(); it != m_toggles.cend(); ++it) {
        // The bytes need a named variable because the key built on the next line points into them.
        const QByteArray name = it.key().toLatin1();
        // The map holds names only, so the key is rebuilt with true as its fallback: a setting
        // that was never stored shows as on. A new toggle with a different default would need that
        // default kept as well.
        const bool on = m_settings.get(SettingKey<bool>{name.constData(), true});
        if (it.value()->isChecked() != on)
            it.value()->setChecked(on);
    }
    const ToolbarDisplayMode mode = AppearanceSettings::toolbarDisplayMode(m_settings);
    // The group returns null for a mode that has no button; the selection then stays as it was.
    if (QAbstractButton *button = m_modes->button(int(mode)))
        button->setChecked(true);
    // Symbols are hidden only for text only, and texts only for icon only, so icon and text shows
    // both.
    for (QLabel *symbol : std::as_const(m_toolbarSymbols))
        symbol->setVisible(mode != ToolbarDisplayMode::textOnly);
    for (QLabel *text : std::as_const(m_toolbarTexts))
        text->setVisible(mode != ToolbarDisplayMode::iconOnly);

    m_listElements.value(QStringLiteral("favicon"))
        ->setVisible(m_settings.get(AppearanceSettings::showFaviconsInList));
    m_listElements.value(QStringLiteral("favorite"))
        ->setVisible(m_settings.get(AppearanceSettings::showFavoriteIconInList));
    m_listElements.value(QStringLiteral("read"))
        ->setVisible(m_settings.get(AppearanceSettings::showReadIndicatorInList));
    // The sample row is written the way the item rows write theirs, so it follows the interface language.
    QString sample = QLocale().toString(QDate(2024, 1, 15), QLocale::ShortFormat);
    // 2,400,000 bytes in SI units with one decimal read "2.4 MB" in English, so a US locale shows
    // "1/15/24 • 2.4 MB". The text starts from the date on every run, so the size is not added
    // twice.
    if (m_settings.get(AppearanceSettings::showFileSizesInList))
        sample += QStringLiteral(" • ") + QLocale().formattedDataSize(2'400'000, 1, QLocale::DataSizeSIFormat);
    m_dateLine->setText(sample);
    // One visible section is enough: with only Tags on, this is true and the warning stays hidden.
    // It appears when all four are off.
    const bool anySection = m_settings.get(AppearanceSettings::showSidebarLibrary)
        || m_settings.get(AppearanceSettings::showSidebarArchiv)
        || m_settings.get(AppearanceSettings::showSidebarCollections)
        || m_settings.get(AppearanceSettings::showSidebarTags);
    m_sidebarWarning->setVisible(!anySection);
}

// Null when no button was made for the mode.
QAbstractButton *AppearanceSettingsView::modeButton(ToolbarDisplayMode mode) const
{
    return m_modes->button(int(mode));
}

// Describes each sample as symbol, bar, text, with a hidden part left empty. In English the first
// reads "heart|Favorite" for icon and text, "heart|" for icon only and "|Favorite" for text only.
QStringList AppearanceSettingsView::toolbarPreview() const
{
    QStringList out;
    for (qsizetype i = 0; i < m_toolbarSymbols.size(); ++i) {
        const QLabel *symbol = m_toolbarSymbols.at(i);
        const QLabel *text = m_toolbarTexts.at(i);
        // Asks whether the label would show if the preview did. isVisible() would be false for
        // every label while the tab or window is not on screen.
        out.append((symbol->isVisibleTo(m_toolbarPreview) ? symbol->objectName() : QString()) + QLatin1Char('|')
                   + (text->isVisibleTo(m_toolbarPreview) ? text->text() : QString()));
    }
    return out;
}

QStringList AppearanceSettingsView::listPreviewElements() const
{
    QStringList out;
    // The names are listed here to give a fixed order, whatever order m_listElements keeps.
    for (const QString &name : {QStringLiteral("favicon"), QStringLiteral("favorite"), QStringLiteral("read")}) {
        // isHidden() reflects the label's own state as set by refresh(), so the answer also holds
        // while the tab is not on screen.
        if (!m_listElements.value(name)->isHidden())
            out.append(name);
    }
    return out;
}

// Gives the text that the last refresh() wrote, date first and then the size if it is switched on.
QString AppearanceSettingsView::listPreviewDateLine() const
{
    return m_dateLine->text();
}

bool AppearanceSettingsView::sidebarWarningShown() const
{
    // Tests the widget's own hidden state, so a warning on a tab that is not in front still counts
    // as shown.
    return !m_sidebarWarning->isHidden();
}
