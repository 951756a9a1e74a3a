// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/ui/sidebar/CollectionEditView.h"

#include "Pellorin/library/collections/CollectionManager.h"
#include "Pellorin/ui/folders/SheetFonts.h"
#include "Pellorin/ui/sidebar/SidebarIcons.h"
#include "Pellorin/ui/sidebar/SidebarSheetFrame.h"
#include "platform/core/Settings.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Builds and runs the modal sheet that edits a collection's name and icon. Input handlers change
// the field text, the chosen icon or the stored open state of the grid, then updateState redraws
// the widgets from those values. Save compares the trimmed name and the icon with the values the
// sheet was opened with, relocates the collection first and writes the icon second, because the
// icon needs the path that the relocation returns. Success closes the sheet; an error is kept in
// m_renameError and shown.
QString trimmedName(const QString &name)
{
    return name.trimmed();
}

// Cuts at the last slash: "/lib/Trips" has it at 4 and gives "/lib". A slash at 0 ("/Trips") and
// no slash at all (-1) both give "/". The path must not end in a slash, or the result is the
// folder itself.
QString parentOf(const QString &path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    return slash <= 0 ? QStringLiteral("/") : path.left(slash);
}

} // namespace

// The list is built on the first call and lives until the program ends, so the returned reference
// stays valid. A name here is also the key by which updateState and iconCell match a grid cell.
const QStringList &CollectionEditView::availableIcons()
{
    static const QStringList icons{
        QStringLiteral("folder"), QStringLiteral("folder.fill"), QStringLiteral("folder.badge.gearshape"),
        QStringLiteral("star"), QStringLiteral("heart"), QStringLiteral("bookmark"), QStringLiteral("tag"),
        QStringLiteral("doc.text"), QStringLiteral("photo"), QStringLiteral("video"), QStringLiteral("music.note"),
        QStringLiteral("calendar"), QStringLiteral("book"), QStringLiteral("camera"), QStringLiteral("gamecontroller"),
        QStringLiteral("headphones"), QStringLiteral("globe"), QStringLiteral("house"), QStringLiteral("car"),
        QStringLiteral("airplane"), QStringLiteral("bicycle"), QStringLiteral("tram.fill"),
        QStringLiteral("paintbrush"), QStringLiteral("wrench"), QStringLiteral("hammer"), QStringLiteral("scissors"),
        QStringLiteral("eyedropper"), QStringLiteral("lightbulb"), QStringLiteral("flame"),
        QStringLiteral("snowflake"), QStringLiteral("sun.max"), QStringLiteral("moon"), QStringLiteral("gift"),
        QStringLiteral("trophy"), QStringLiteral("crown"), QStringLiteral("diamond"), QStringLiteral("shield"),
        QStringLiteral("briefcase"), QStringLiteral("graduationcap"), QStringLiteral("stethoscope"),
        QStringLiteral("leaf"), QStringLiteral("tree"), QStringLiteral("mountain.2"), QStringLiteral("umbrella"),
        QStringLiteral("cloud"), QStringLiteral("bolt"), QStringLiteral("drop"), QStringLiteral("wifi"),
        QStringLiteral("antenna.radiowaves.left.and.right"), QStringLiteral("phone"), QStringLiteral("mail"),
        QStringLiteral("message"), QStringLiteral("bell"), QStringLiteral("clock"), QStringLiteral("timer"),
        QStringLiteral("alarm"), QStringLiteral("stopwatch"), QStringLiteral("plus"), QStringLiteral("minus"),
        QStringLiteral("multiply"), QStringLiteral("divide"), QStringLiteral("equal"), QStringLiteral("chart.bar"),
        QStringLiteral("chart.pie"), QStringLiteral("chart.line.uptrend.xyaxis"), QStringLiteral("waveform"),
        QStringLiteral("scope"), QStringLiteral("archivebox"), QStringLiteral("tray.full"),
        QStringLiteral("folder.fill.badge.plus"), QStringLiteral("doc.badge.gearshape"),
        QStringLiteral("rectangle.stack"), QStringLiteral("square.grid.3x3"), QStringLiteral("list.bullet"),
        QStringLiteral("magnifyingglass"), QStringLiteral("link"), QStringLiteral("paperclip"), QStringLiteral("pin"),
        QStringLiteral("flag"), QStringLiteral("checkmark.circle"), QStringLiteral("exclamationmark.triangle"),
        QStringLiteral("questionmark.circle"), QStringLiteral("info.circle"), QStringLiteral("gear"),
        QStringLiteral("slider.horizontal.3"),
    };
    return icons;
}

// m_selectedIcon is copied from m_initialIcon, not from the parameter, which has been moved from
// by then. This relies on m_initialIcon being declared before m_selectedIcon in the class, since
// members are initialised in declaration order.
CollectionEditView::CollectionEditView(QString path, QString currentName, QString initialIcon,
                                       CollectionManager &collections, ModelContext *context, Settings *settings,
                                       QWidget *parent)
    : QDialog(parent)
    , m_path(std::move(path))
    , m_currentName(std::move(currentName))
    , m_initialIcon(std::move(initialIcon))
    , m_collections(collections)
    , m_context(context)
    , m_settings(settings)
    , m_selectedIcon(m_initialIcon)
{
    setObjectName(QStringLiteral("collectionEditSheet"));
    m_frame = std::make_unique<SidebarSheetFrame>(SidebarSheetFrame::build(*this, tr("Edit Collection"), tr("Save")));
    setWindowTitle(tr("Edit Collection"));
    setModal(true);
    QVBoxLayout *form = m_frame->form;

    auto *nameColumn = new QVBoxLayout;
    nameColumn->setSpacing(6);
    auto *nameHeader = new QWidget(this);
    auto *nameHeaderLayout = new QHBoxLayout(nameHeader);
    nameHeaderLayout->setContentsMargins(0, 0, 0, 0);
    nameHeaderLayout->addSpacing(12);
    auto *nameLabel = new QLabel(tr("Collection Name"), nameHeader);
    nameLabel->setFont(SheetFonts::headline(*this));
    nameHeaderLayout->addWidget(nameLabel);
    nameHeaderLayout->addStretch();
    nameColumn->addWidget(nameHeader);
    m_field = new QLineEdit(m_currentName, this);
    m_field->setObjectName(QStringLiteral("collectionName"));
    nameColumn->addWidget(m_field);
    form->addLayout(nameColumn);

    m_iconDisclosure = SidebarSheetParts::disclosureRow(tr("Icon"), this);
    m_iconDisclosure->setObjectName(QStringLiteral("iconDisclosure"));
    form->addWidget(m_iconDisclosure);
    m_grid = SidebarSheetParts::iconGrid(availableIcons(), this, [this](const QString &name) { selectIcon(name); },
                                         m_cells);
    form->addWidget(m_grid);

    m_errorRow = SidebarSheetParts::errorLabel(QString(), this);
    // Looked up by object name, so the name must match the one errorLabel gives its text label.
    // findChild returns null on a mismatch, and updateState would then write through null at the
    // first error.
    m_errorText = m_errorRow->findChild<QLabel *>(QStringLiteral("errorText"));
    form->addWidget(m_errorRow);

    m_progressRow = new QWidget(this);
    m_progressRow->setObjectName(QStringLiteral("renameProgress"));
    auto *progressLayout = new QHBoxLayout(m_progressRow);
    progressLayout->setContentsMargins(0, 0, 0, 0);
    progressLayout->addSpacing(12);
    auto *spinner = new QProgressBar(m_progressRow);
    spinner->setRange(0, 0);
    spinner->setFixedSize(64, 10);
    spinner->setTextVisible(false);
    progressLayout->addWidget(spinner);
    auto *progressText = new QLabel(tr("Renaming collection..."), m_progressRow);
    progressText->setFont(SheetFonts::scaled(*progressText, 0.85));
    progressText->setForegroundRole(QPalette::PlaceholderText);
    progressLayout->addWidget(progressText);
    progressLayout->addStretch();
    form->addWidget(m_progressRow);
    form->addStretch();
    form->addSpacing(20);

    // The handlers below reach updateState, which touches the grid, the error row and the progress
    // row, so they are connected after the last of these is built.
    connect(m_iconDisclosure, &QPushButton::clicked, this, [this] { setIconSelectorExpanded(!isIconSelectorExpanded()); });
    connect(m_field, &QLineEdit::textChanged, this, &CollectionEditView::updateState);
    connect(m_field, &QLineEdit::returnPressed, this, &CollectionEditView::submitName);
    connect(m_frame->action, &QPushButton::clicked, this, &CollectionEditView::save);
    // Return belongs to the name field's own rule, not to a default button.
    m_frame->action->setAutoDefault(false);
    m_frame->action->setDefault(false);
    // QDialog picks an auto-default button as its default when none is set; Cancel would then take
    // Return and close the sheet.
    m_frame->cancel->setAutoDefault(false);
    updateState();
}

// Defined here because the header only forward-declares SidebarSheetFrame, and the unique_ptr
// needs the complete type to delete it.
CollectionEditView::~CollectionEditView() = default;

Settings &CollectionEditView::settings() const
{
    return m_settings ? *m_settings : Settings::shared();
}

QString CollectionEditView::newName() const
{
    return m_field->text();
}

QPushButton *CollectionEditView::saveButton() const
{
    return m_frame->action;
}

QPushButton *CollectionEditView::cancelButton() const
{
    return m_frame->cancel;
}

QToolButton *CollectionEditView::iconCell(const QString &symbolName) const
{
    for (QToolButton *cell : m_cells) {
        if (cell->objectName() == symbolName)
            return cell;
    }
    return nullptr;
}

bool CollectionEditView::isIconSelectorExpanded() const
{
    return settings().boolValue(QString::fromLatin1(iconSelectorExpandedKey));
}

void CollectionEditView::setIconSelectorExpanded(bool expanded)
{
    settings().setValue(QString::fromLatin1(iconSelectorExpandedKey), expanded);
    updateState();
}

// The name is not checked against availableIcons. One outside the list is kept and would be saved,
// but no cell is shown as chosen for it.
void CollectionEditView::selectIcon(const QString &symbolName)
{
    m_selectedIcon = symbolName;
    updateState();
}

// An icon change alone enables Save, but a blank name blocks it even then: with "Trips" and "star"
// at the start, "Trips" and "heart" can be saved, "  " and "heart" cannot.
bool CollectionEditView::canSave() const
{
    // A name changed only by white space still enables Save; saving it then just closes.
    return !m_isRenaming && !trimmedName(newName()).isEmpty()
           && (newName() != m_currentName || m_selectedIcon != m_initialIcon);
}

// Stricter than the Save button: with the name untouched, Return does nothing even if another icon
// is chosen.
void CollectionEditView::submitName()
{
    if (!trimmedName(newName()).isEmpty() && newName() != m_currentName)
        save();
}

void CollectionEditView::save()
{
    const QString name = trimmedName(newName());
    if (name.isEmpty())
        return;
    const bool nameChanged = name != m_currentName;
    const bool iconChanged = m_selectedIcon != m_initialIcon;
    if (!nameChanged && !iconChanged) {
        accept();
        return;
    }
    // Set before the work so that updateState disables both buttons; fail clears it again. After a
    // success it stays set, as accept closes the sheet.
    m_isRenaming = true;
    m_renameError.reset();
    updateState();
    QString current = m_path;
    // updateState comes last here because it reads both the message and the flag; without the
    // reset Save and Cancel would stay disabled.
    const auto fail = [this](const QString &message) {
        m_renameError = message;
        m_isRenaming = false;
        updateState();
    };
    if (nameChanged) {
        // The present parent is passed on, so the folder changes its name and not its place:
        // "/lib/Trips" with the name "Travel" goes to "Travel" in "/lib". The call hands back the
        // new path or an error, and an error returns before the icon is touched.
        const auto moved = m_collections.relocateCollection(m_path, parentOf(m_path), name, m_context);
        if (!moved) {
            fail(moved.error().message());
            return;
        }
        current = *moved;
    }
    if (iconChanged) {
        const auto stored = m_collections.setIconName(current, m_selectedIcon);
        if (!stored) {
            fail(stored.error().message());
            return;
        }
    }
    accept();
}

void CollectionEditView::updateState()
{
    m_frame->action->setEnabled(canSave());
    m_frame->cancel->setEnabled(!m_isRenaming);
    const bool expanded = isIconSelectorExpanded();
    m_iconDisclosure->setIcon(SidebarIcons::icon(expanded ? QStringLiteral("chevron.down") : QStringLiteral("chevron.right")));
    m_grid->setVisible(expanded);
    for (QToolButton *cell : m_cells)
        SidebarSheetParts::showIconCell(cell, cell->objectName() == m_selectedIcon);
    m_errorRow->setVisible(m_renameError.has_value());
    if (m_renameError)
        m_errorText->setText(tr("Error: %1").arg(*m_renameError));
    m_progressRow->setVisible(m_isRenaming);
    // The height follows the grid: 320 with it open, 200 with it closed. Being fixed, it also
    // keeps the user from resizing the sheet.
    setFixedSize(600, expanded ? 320 : 200);
}
