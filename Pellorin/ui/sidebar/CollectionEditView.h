// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QStringList>

#include <memory>
#include <optional>

class CollectionManager;
class ModelContext;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QToolButton;
class Settings;
struct SidebarSheetFrame;

// "Edit Collection": a new name and icon for one collection. A rename moves
// the folder within the folder that holds it, then the icon is written on
// the collection's new path; a failure keeps the sheet open with the input.
// The icon grid's open or closed state is one setting shared by every such
// sheet, apart from the creation sheets' own.
class CollectionEditView : public QDialog
{
    Q_OBJECT
public:
    // `context`: the store's context, so that the items follow a rename (may be null).
    CollectionEditView(QString path, QString currentName, QString initialIcon, CollectionManager &collections,
                       ModelContext *context, Settings *settings = nullptr, QWidget *parent = nullptr);
    ~CollectionEditView() override;

    // The 85 symbol names of the grid, in grid order.
    static const QStringList &availableIcons();

    QString newName() const;
    QString selectedIcon() const { return m_selectedIcon; }
    void selectIcon(const QString &symbolName);
    bool isIconSelectorExpanded() const;
    void setIconSelectorExpanded(bool expanded);
    std::optional<QString> renameError() const { return m_renameError; }
    bool isRenaming() const { return m_isRenaming; }
    bool canSave() const;
    void save();
    // Return in the name field: saves only a changed, non-empty name.
    void submitName();

    QLineEdit *nameField() const { return m_field; }
    QPushButton *saveButton() const;
    QPushButton *cancelButton() const;
    QPushButton *iconDisclosure() const { return m_iconDisclosure; }
    QToolButton *iconCell(const QString &symbolName) const;

    static constexpr const char *iconSelectorExpandedKey = "iconSelectorExpandedEdit";

private:
    void updateState();
    Settings &settings() const;

    QString m_path;
    QString m_currentName;
    QString m_initialIcon;
    CollectionManager &m_collections;
    ModelContext *m_context;
    Settings *m_settings;
    std::unique_ptr<SidebarSheetFrame> m_frame;
    QLineEdit *m_field;
    QPushButton *m_iconDisclosure;
    QScrollArea *m_grid;
    QList<QToolButton *> m_cells;
    QWidget *m_errorRow;
    QLabel *m_errorText;
    QWidget *m_progressRow;
    QString m_selectedIcon;
    bool m_isRenaming = false;
    std::optional<QString> m_renameError;
};
