// SPDX-License-Identifier: AGPL-3.0-or-later
#include "QuickCaptureForm.h"

#include "Pellorin/capture/quick/QuickCaptureRequestBuilder.h"

#include "Pellorin/app/AppIcons.h"
#include "Pellorin/ui/destinations/CollectionDestinationField.h"
#include "Pellorin/ui/destinations/FolderDestinationField.h"
#include "Pellorin/ui/destinations/FolderDestinationModel.h"
#include "Pellorin/ui/destinations/TagSuggestionField.h"
#include "Pellorin/ui/settings/rows/CaptureOptionDivider.h"
#include "Pellorin/ui/settings/rows/CaptureOptionRow.h"
#include "Pellorin/ui/settings/rows/CaptureOptionsCard.h"
#include "Pellorin/ui/settings/rows/OpenLoginBrowserRow.h"
#include "Pellorin/ui/settings/rows/RemoveImagesSliderRow.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Builds the whole quick-capture form in its constructor and afterwards shows, hides or recolours
// parts of it on request. The owner judges the address and passes the verdict to showAddressState
// and showOptionRows, which read the text and the switches themselves. Nothing here calls these
// two, so the owner has to do it once at the start and after each change. Pasting is handled
// inside, while the login browser row's click is passed on as a signal.
QLabel *heading(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

// A 16 pixel icon in a fixed 18 pixel box, so the fields beside the icons start at the same place
// in each row.
QLabel *symbol(const QString &name, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setPixmap(AppIcons::icon(name).pixmap(16, 16));
    label->setFixedSize(18, 18);
    return label;
}

// Puts two widgets side by side with equal stretch and makes the new row their parent, which gives
// an owner to option rows created without one. Meant for widgets not yet shown, since setParent
// hides them.
QWidget *pair(QWidget *left, QWidget *right, QWidget *parent)
{
    auto *row = new QWidget(parent);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    left->setParent(row);
    right->setParent(row);
    layout->addWidget(left, 1);
    layout->addWidget(right, 1);
    return row;
}

} // namespace

// Lays the sections out from top to bottom. Rows that depend on a switch or on the address are
// created here too, but whether they show is left to showOptionRows.
QuickCaptureForm::QuickCaptureForm(FolderDestinationModel &destination,
                                   CollectionDestinationModel &collectionDestination, TagSuggestionModel &tagsModel,
                                   QWidget *parent)
    : QWidget(parent), m_destination(destination)
{
    auto *form = new QVBoxLayout(this);
    form->setContentsMargins(0, 0, 0, 0);
    form->setSpacing(20);

    // The address.
    auto *urlSection = new QWidget(this);
    urlSection->setObjectName(QStringLiteral("URLInputSection"));
    auto *urlLayout = new QVBoxLayout(urlSection);
    urlLayout->setContentsMargins(0, 0, 0, 0);
    urlLayout->setSpacing(12);
    urlLayout->addWidget(heading(tr("URL"), urlSection));
    m_urlField = new QLineEdit(urlSection);
    m_urlField->setObjectName(QStringLiteral("urlField"));
    m_urlField->setPlaceholderText(tr("Enter website URL"));
    urlLayout->addWidget(m_urlField);
    m_lengthNote = new QLabel(urlSection);
    m_lengthNote->setObjectName(QStringLiteral("lengthNote"));
    // Stays hidden until showAddressState counts more than 1500 characters.
    m_lengthNote->hide();
    urlLayout->addWidget(m_lengthNote);
    auto *pasteRow = new QHBoxLayout();
    m_pasteButton = new QPushButton(AppIcons::icon(QStringLiteral("quick-paste")), tr("Paste from Clipboard"),
                                    urlSection);
    // NativeText writes the shortcut the way the platform does, for example Ctrl+V on Windows. The
    // tooltip just names it; no shortcut is set on the button here.
    m_pasteButton->setToolTip(tr("Paste URL from clipboard (%1)")
                                  .arg(QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText)));
    pasteRow->addWidget(m_pasteButton);
    m_invalidLabel = new QLabel(tr("Invalid URL"), urlSection);
    m_invalidLabel->setObjectName(QStringLiteral("invalidURL"));
    m_invalidLabel->setStyleSheet(QStringLiteral("color: #d70015;"));
    m_invalidLabel->hide();
    pasteRow->addWidget(m_invalidLabel);
    pasteRow->addStretch();
    urlLayout->addLayout(pasteRow);
    form->addWidget(urlSection);
    connect(m_pasteButton, &QPushButton::clicked, this, &QuickCaptureForm::pasteURLFromClipboard);

    // The options.
    auto *card = new CaptureOptionsCard(this);
    card->setObjectName(QStringLiteral("CaptureOptionsSection"));
    // Created without a parent; pair() below takes it over together with its neighbour.
    m_useSavedCookies = new CaptureOptionRow(
        {QStringLiteral("key.fill"), QColor(0x00, 0x7a, 0xff), tr("Use saved cookies"), QString(),
         tr("Use cookies saved from the in-app browser - helpful for dismissing cookie banners or accessing "
            "login-required pages")});
    m_saveJavaScript = new CaptureOptionRow(
        {QStringLiteral("curlybraces"), QColor(0x58, 0x56, 0xd6), tr("Save JavaScript"), QString(),
         tr("Keep the page's scripts in the archive. Larger file; features that need the original server won't "
            "work offline. The saved page displays without scripts unless enabled per item.")});
    card->addRow(pair(m_useSavedCookies, m_saveJavaScript, card));
    // Depends on the saved-cookies switch above it: showOptionRows shows it while that switch is
    // on.
    m_loginBrowser = new OpenLoginBrowserRow(card);
    card->addAttached(m_loginBrowser);
    connect(m_loginBrowser, &OpenLoginBrowserRow::activated, this, &QuickCaptureForm::openLoginBrowserRequested);
    // Holds the divider and the switch together, so that hiding the group leaves no stray line in
    // the card.
    m_discussionGroup = new QWidget(card);
    auto *discussionLayout = new QVBoxLayout(m_discussionGroup);
    discussionLayout->setContentsMargins(0, 0, 0, 0);
    discussionLayout->setSpacing(0);
    discussionLayout->addWidget(new CaptureOptionDivider(m_discussionGroup));
    m_expandComments = new CaptureOptionRow(
        {QStringLiteral("bubble.left.and.bubble.right.fill"), QColor(0xff, 0x95, 0x00), tr("Open all Reddit comments"),
         tr("Load all collapsed comment threads before saving"),
         tr("Expands all collapsed comments and loads every \"more replies\" thread before saving, so the full "
            "discussion is archived. Capturing takes longer.")},
        m_discussionGroup);
    discussionLayout->addWidget(m_expandComments);
    card->addAttached(m_discussionGroup);
    m_removeImages = new CaptureOptionRow(
        {QStringLiteral("photo.fill"), QColor(0x30, 0xb0, 0xc7), tr("Remove images"), QString(),
         tr("Don't inline images into the saved page. Smaller file size. Use the slider to keep small images and "
            "only remove images above a size limit.")});
    m_markdownOnly = new CaptureOptionRow(
        {QStringLiteral("doc.plaintext.fill"), QColor(0x8e, 0x8e, 0x93), tr("Save as Markdown only"), QString(),
         tr("Convert the page to Markdown and store only the Markdown version, without the saved HTML page. "
            "Combinable with \"Remove images\".")});
    card->addRow(pair(m_removeImages, m_markdownOnly, card));
    // The 0 is just a starting value: the window sets the stored size each time it is shown.
    m_imageSize = new RemoveImagesSliderRow(0, card);
    card->addAttached(m_imageSize);
    form->addWidget(card);

    // Destination, then title and tags.
    auto *lower = new QVBoxLayout();
    // Tighter than the 20 between the form's other sections, so destination, title and tags read
    // as one block.
    lower->setSpacing(12);
    auto *destinationSection = new QWidget(this);
    destinationSection->setObjectName(QStringLiteral("DestinationSection"));
    auto *destinationLayout = new QVBoxLayout(destinationSection);
    destinationLayout->setContentsMargins(0, 0, 0, 0);
    destinationLayout->setSpacing(12);
    destinationLayout->addWidget(heading(tr("Destination"), destinationSection));
    auto *folderRow = new QHBoxLayout();
    folderRow->setSpacing(8);
    // Starts as the inbox symbol and changes when the destination model reports another folder.
    m_folderSymbol = symbol(QStringLiteral("inbox"), destinationSection);
    folderRow->addWidget(m_folderSymbol);
    m_folderField = new FolderDestinationField(destination, destinationSection);
    folderRow->addWidget(m_folderField, 1);
    destinationLayout->addLayout(folderRow);
    auto *collectionRow = new QHBoxLayout();
    collectionRow->setSpacing(8);
    collectionRow->addWidget(symbol(QStringLiteral("collection"), destinationSection));
    m_collectionField = new CollectionDestinationField(collectionDestination, destinationSection);
    collectionRow->addWidget(m_collectionField, 1);
    destinationLayout->addLayout(collectionRow);
    lower->addWidget(destinationSection);

    auto *optionalSection = new QWidget(this);
    optionalSection->setObjectName(QStringLiteral("OptionalFieldsSection"));
    auto *optionalLayout = new QVBoxLayout(optionalSection);
    optionalLayout->setContentsMargins(0, 0, 0, 0);
    optionalLayout->setSpacing(12);
    auto *titleRow = new QWidget(optionalSection);
    // Set on the row and not on the field, so that it also appears over the icon: a child without
    // a tooltip passes the request to its parent.
    titleRow->setToolTip(tr("Custom Title"));
    auto *titleLayout = new QHBoxLayout(titleRow);
    titleLayout->setContentsMargins(0, 0, 0, 0);
    titleLayout->setSpacing(8);
    titleLayout->addWidget(symbol(QStringLiteral("title"), titleRow));
    m_titleField = new QLineEdit(titleRow);
    m_titleField->setObjectName(QStringLiteral("titleField"));
    m_titleField->setPlaceholderText(tr("Leave empty to use page title"));
    titleLayout->addWidget(m_titleField, 1);
    optionalLayout->addWidget(titleRow);
    auto *tagRow = new QWidget(optionalSection);
    tagRow->setToolTip(tr("Separate with commas"));
    auto *tagLayout = new QHBoxLayout(tagRow);
    tagLayout->setContentsMargins(0, 0, 0, 0);
    tagLayout->setSpacing(8);
    tagLayout->addWidget(symbol(QStringLiteral("tag"), tagRow));
    m_tagField = new TagSuggestionField(tagsModel, tagRow);
    tagLayout->addWidget(m_tagField, 1);
    optionalLayout->addWidget(tagRow);
    lower->addWidget(optionalSection);
    form->addLayout(lower);

    // Changes the icon and the label's object name together. The name tells which symbol is
    // showing, which a pixmap cannot: "tray" for the inbox, "folder" for any other destination.
    connect(&destination, &FolderDestinationModel::selectedFolderChanged, this, [this](const QString &folder) {
        m_folderSymbol->setPixmap(
            AppIcons::icon(folder == FolderDestinationModel::inbox() ? QStringLiteral("inbox") : QStringLiteral("folder"))
                .pixmap(16, 16));
        m_folderSymbol->setObjectName(folder == FolderDestinationModel::inbox() ? QStringLiteral("tray")
                                                                                : QStringLiteral("folder"));
    });
    // The signal has not fired yet, so the name that goes with the first icon is set by hand. This
    // expects the model to start at the inbox.
    m_folderSymbol->setObjectName(QStringLiteral("tray"));
}

// Works in steps on the character count. At 1500 the note is hidden, from 1501 it is orange, from
// 1801 red; pasting works up to 1900 and is off from 1901. The caller decides validity, as the
// form judges just the length.
void QuickCaptureForm::showAddressState(bool isValidURL)
{
    const QString text = m_urlField->text();
    const int count = QuickCaptureRequestBuilder::characterCount(text);
    m_lengthNote->setVisible(count > 1500);
    // QLocale adds the user's digit grouping, so 1501 reads "1,501" in English. Giving both values
    // to one arg call fills the two places in a single pass.
    m_lengthNote->setText(tr("URL length: %1/%2 characters").arg(QLocale().toString(count), QLocale().toString(2000)));
    // Carries the same choice as the colour below in a form that can be read back; the two
    // conditions have to stay equal.
    m_lengthNote->setProperty("severity", count > 1800 ? QStringLiteral("red") : QStringLiteral("orange"));
    m_lengthNote->setStyleSheet(count > 1800 ? QStringLiteral("color: #d70015;") : QStringLiteral("color: #c76b00;"));
    m_pasteButton->setEnabled(count <= 1900);
    // An empty field is not called invalid, so a freshly opened form shows no error.
    m_invalidLabel->setVisible(!text.isEmpty() && !isValidURL);
}

// Hiding a row changes no value: the slider and the comments switch keep theirs, and the window
// still reads them when it builds a request.
void QuickCaptureForm::showOptionRows(bool isDiscussionSite, bool canOpenBrowser)
{
    m_loginBrowser->setVisible(m_useSavedCookies->isOn());
    // Visible but inert while the address cannot be opened, so the user sees that the browser
    // exists.
    m_loginBrowser->setDisabled(!canOpenBrowser);
    m_discussionGroup->setVisible(isDiscussionSite);
    m_imageSize->setVisible(m_removeImages->isOn());
}

// Replaces the whole address and does not insert at the cursor. setText emits textChanged, so a
// pasted address passes the same limit and checks as a typed one. A clipboard without text empties
// the field.
void QuickCaptureForm::pasteURLFromClipboard()
{
    const QClipboard *clipboard = QApplication::clipboard();
    m_urlField->setText(clipboard ? clipboard->text() : QString());
}
