// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QStringList>

#include <memory>
#include <optional>

class CollectionManager;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QToolButton;
class Settings;
struct SidebarSheetFrame;

// "New Collection" (or "New Sub-Collection" inside a parent collection): a
// name and an icon from a grid; the collection store checks the name and
// makes the folder. The grid's open or closed state is one setting shared by
// every such sheet.
class SmartCollectionCreationView : public QDialog
{
    Q_OBJECT
public:
    SmartCollectionCreationView(std::optional<QString> parentPath, CollectionManager &collections,
                                Settings *settings = nullptr, QWidget *parent = nullptr);
    ~SmartCollectionCreationView() override;

    // The 84 symbol names of the grid, in grid order.
    static const QStringList &availableIcons();
    static QWidget *folderNameHeader(QWidget *parent);
    static QWidget *errorLabel(const QString &message, QWidget *parent);

    QString selectedIcon() const { return m_selectedIcon; }
    void selectIcon(const QString &symbolName);
    bool isIconSelectorExpanded() const;
    void setIconSelectorExpanded(bool expanded);
    std::optional<QString> creationError() const { return m_creationError; }
    bool isCreating() const { return m_isCreating; }
    void createCollection();

    QLineEdit *nameField() const { return m_field; }
    QPushButton *createButton() const;
    QPushButton *cancelButton() const;
    QPushButton *iconDisclosure() const { return m_iconDisclosure; }
    QToolButton *iconCell(const QString &symbolName) const;
    QString title() const;

    static constexpr const char *iconSelectorExpandedKey = "iconSelectorExpanded";

private:
    void updateState();
    Settings &settings() const;

    std::optional<QString> m_parentPath;
    CollectionManager &m_collections;
    Settings *m_settings;
    std::unique_ptr<SidebarSheetFrame> m_frame;
    QLineEdit *m_field;
    QPushButton *m_iconDisclosure;
    QScrollArea *m_grid;
    QList<QToolButton *> m_cells;
    QWidget *m_errorRow;
    QLabel *m_errorText;
    QString m_selectedIcon = QStringLiteral("folder.badge.gearshape");
    bool m_isCreating = false;
    std::optional<QString> m_creationError;
};
