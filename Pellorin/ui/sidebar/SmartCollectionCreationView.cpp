// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/ui/sidebar/SmartCollectionCreationView.h"

#include "Pellorin/library/collections/CollectionManager.h"
#include "Pellorin/ui/folders/SheetFonts.h"
#include "Pellorin/ui/sidebar/SidebarIcons.h"
#include "Pellorin/ui/sidebar/SidebarSheetFrame.h"
#include "platform/core/Settings.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

// Runs a modal sheet that takes a name and an icon and asks the collection store to create a
// collection. The constructor builds the widgets on a shared sheet frame and connects them; later
// changes to the name, the icon, the grid or the progress of a creation go through updateState,
// which sets buttons, grid, error row and window size from the current state. createCollection
// either accepts the dialog or leaves it open with the error. Whether the grid is open is not a
// member: it is read from the settings each time.
const QStringList &SmartCollectionCreationView::availableIcons()
{
    // Built once, on the first call, so the returned reference stays valid. m_selectedIcon starts
    // as the first name here; if that name left the list, a new sheet would open with no cell
    // marked.
    static const QStringList icons{
        QStringLiteral("folder.badge.gearshape"), QStringLiteral("folder"), QStringLiteral("star"),
        QStringLiteral("heart"), QStringLiteral("bookmark"), QStringLiteral("tag"), QStringLiteral("doc.text"),
        QStringLiteral("photo"), QStringLiteral("video"), QStringLiteral("music.note"), QStringLiteral("calendar"),
        QStringLiteral("book"), QStringLiteral("camera"), QStringLiteral("gamecontroller"),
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

QWidget *SmartCollectionCreationView::folderNameHeader(QWidget *parent)
{
    return SidebarSheetParts::folderNameHeader(parent);
}

QWidget *SmartCollectionCreationView::errorLabel(const QString &message, QWidget *parent)
{
    return SidebarSheetParts::errorLabel(message, parent);
}

SmartCollectionCreationView::SmartCollectionCreationView(std::optional<QString> parentPath,
                                                         CollectionManager &collections, Settings *settings,
                                                         QWidget *parent)
    : QDialog(parent), m_parentPath(std::move(parentPath)), m_collections(collections), m_settings(settings)
{
    // The frame comes first because the form layout and both buttons are taken from it. title()
    // can be called already, since the initialiser list has set m_parentPath.
    m_frame = std::make_unique<SidebarSheetFrame>(SidebarSheetFrame::build(*this, title(), tr("Create")));
    setWindowTitle(title());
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
    m_field = new QLineEdit(this);
    m_field->setObjectName(QStringLiteral("collectionName"));
    nameColumn->addWidget(m_field);
    form->addLayout(nameColumn);

    m_iconDisclosure = SidebarSheetParts::disclosureRow(tr("Icon"), this);
    m_iconDisclosure->setObjectName(QStringLiteral("iconDisclosure"));
    form->addWidget(m_iconDisclosure);
    // m_cells is handed over to receive the grid's buttons; iconCell and updateState later find a
    // cell by comparing its object name with the symbol name.
    m_grid = SidebarSheetParts::iconGrid(availableIcons(), this, [this](const QString &name) { selectIcon(name); },
                                         m_cells);
    form->addWidget(m_grid);

    m_errorRow = SidebarSheetParts::errorLabel(QString(), this);
    // The label is looked up by object name, and updateState writes to it without a null check, so
    // the name must match the one errorLabel gives it.
    m_errorText = m_errorRow->findChild<QLabel *>(QStringLiteral("errorText"));
    form->addWidget(m_errorRow);
    form->addStretch();

    connect(m_iconDisclosure, &QPushButton::clicked, this, [this] { setIconSelectorExpanded(!isIconSelectorExpanded()); });
    connect(m_field, &QLineEdit::textChanged, this, &SmartCollectionCreationView::updateState);
    // Return creates the collection only if something is left after trimming, the same test that
    // enables the Create button.
    connect(m_field, &QLineEdit::returnPressed, this, [this] {
        if (!m_field->text().trimmed().isEmpty())
            createCollection();
    });
    connect(m_frame->action, &QPushButton::clicked, this, &SmartCollectionCreationView::createCollection);
    // Has to come last: updateState uses the field, the grid, the cells and the error row, whose
    // pointers have no value until they are assigned above.
    updateState();
}

// Defined here and not in the header, because the unique_ptr needs the full SidebarSheetFrame type
// to delete it and the header only declares it.
SmartCollectionCreationView::~SmartCollectionCreationView() = default;

Settings &SmartCollectionCreationView::settings() const
{
    // Settings passed to the constructor win over the shared ones. The dialog does not own them,
    // so they must outlive it, as must the collection manager.
    return m_settings ? *m_settings : Settings::shared();
}

QString SmartCollectionCreationView::title() const
{
    // Only the presence of a path counts: an empty string still gives the sub-collection title.
    return m_parentPath ? tr("New Sub-Collection") : tr("New Collection");
}

QPushButton *SmartCollectionCreationView::createButton() const
{
    return m_frame->action;
}

QPushButton *SmartCollectionCreationView::cancelButton() const
{
    return m_frame->cancel;
}

// Returns null for a name that has no cell.
QToolButton *SmartCollectionCreationView::iconCell(const QString &symbolName) const
{
    for (QToolButton *cell : m_cells) {
        if (cell->objectName() == symbolName)
            return cell;
    }
    return nullptr;
}

bool SmartCollectionCreationView::isIconSelectorExpanded() const
{
    const QString key = QString::fromLatin1(iconSelectorExpandedKey);
    // A setting that was never stored counts as open, so the first sheet shows its icons.
    return settings().hasStoredValue(key) ? settings().boolValue(key) : true;
}

void SmartCollectionCreationView::setIconSelectorExpanded(bool expanded)
{
    // Stored before the refresh, because updateState reads the state back from the settings.
    settings().setValue(QString::fromLatin1(iconSelectorExpandedKey), expanded);
    updateState();
}

void SmartCollectionCreationView::selectIcon(const QString &symbolName)
{
    // The name is not checked against the grid: an unknown one marks no cell, yet is still what
    // createCollection passes on.
    m_selectedIcon = symbolName;
    updateState();
}

// Can be called at any time after construction and as often as needed: it changes widgets only,
// not the name, icon, error or progress.
void SmartCollectionCreationView::updateState()
{
    // A name of blanks alone trims to nothing and leaves Create disabled. While a creation runs,
    // both buttons are off.
    m_frame->action->setEnabled(!m_isCreating && !m_field->text().trimmed().isEmpty());
    m_frame->cancel->setEnabled(!m_isCreating);
    const bool expanded = isIconSelectorExpanded();
    m_iconDisclosure->setIcon(SidebarIcons::icon(expanded ? QStringLiteral("chevron.down") : QStringLiteral("chevron.right")));
    m_grid->setVisible(expanded);
    for (QToolButton *cell : m_cells)
        SidebarSheetParts::showIconCell(cell, cell->objectName() == m_selectedIcon);
    m_errorRow->setVisible(m_creationError.has_value());
    // Without an error the label keeps its old text, which does not show because the row is
    // hidden.
    if (m_creationError)
        m_errorText->setText(tr("Error: %1").arg(*m_creationError));
    // The size is fixed, so the user cannot resize the sheet; it is 280 high with the grid open
    // and 160 with it closed.
    setFixedSize(600, expanded ? 280 : 160);
}

void SmartCollectionCreationView::createCollection()
{
    const QString name = m_field->text().trimmed();
    // Checked again here because this method is public and can be called without the button or the
    // Return key.
    if (name.isEmpty())
        return;
    // The flag is set and an earlier error dropped before the store is called, so a retry starts
    // with a clean row and disabled buttons.
    m_isCreating = true;
    m_creationError.reset();
    updateState();
    const auto created = m_collections.createCollection(name, m_parentPath, m_selectedIcon);
    if (!created) {
        // The error and the flag both change before the single refresh, which shows the message
        // and enables the buttons again. The typed name stays for another try.
        m_creationError = created.error().message();
        m_isCreating = false;
        updateState();
        return;
    }
    // On success m_isCreating stays true, so the buttons remain disabled while the dialog closes.
    accept();
}
