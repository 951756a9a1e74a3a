// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/ui/ExportSavePanel.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPointer>
#include <QStandardPaths>

#include <qcoro/qcorosignal.h>

// Asks for a destination without blocking: the dialog is opened, the coroutine suspends until it
// finishes, and the result is a path or nullopt. Only an accepted choice updates m_lastFolder,
// which the next call starts from.
QCoro::Task<std::optional<QString>> ExportSavePanel::chooseDestination(SavePanelRequest request)
{
    QString folder = m_lastFolder;
    // The remembered folder may have been removed since the last export, so it is checked on each
    // call.
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);

    QPointer<QFileDialog> dialog = new QFileDialog(QApplication::activeWindow(), request.title, folder);
    dialog->setObjectName(QStringLiteral("ExportSavePanel"));
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setLabelText(QFileDialog::FileName, request.nameLabel);
    dialog->setNameFilters(request.nameFilters);
    if (!request.nameFilters.isEmpty())
        dialog->selectNameFilter(request.nameFilters.first());
    dialog->setDefaultSuffix(request.defaultSuffix);
    dialog->selectFile(request.defaultName);
    dialog->open();

    // Named before it is awaited: g++ 12 destroys temporaries of a co_await expression twice.
    QCoro::Task<std::optional<int>> finishing = qCoro(dialog.data(), &QDialog::finished, std::chrono::milliseconds(-1));
    const std::optional<int> result = co_await std::move(finishing);
    // The parent window can destroy the dialog during the wait. The QPointer is then null and must
    // not be used.
    if (!dialog || !result)
        co_return std::nullopt;
    const QStringList chosen = dialog->selectedFiles();
    // The selection is copied first; deletion waits for the event loop.
    dialog->deleteLater();
    if (*result != QDialog::Accepted || chosen.isEmpty() || chosen.first().isEmpty())
        co_return std::nullopt;
    m_lastFolder = QFileInfo(chosen.first()).absolutePath();
    co_return chosen.first();
}
