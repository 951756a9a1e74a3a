// SPDX-License-Identifier: AGPL-3.0-or-later
#include "PostProcessingSheets.h"

#include "ItemListView.h"

#include "Pellorin/viewer/postprocessing/ItemPostProcessing.h"

#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

#include <qcoro/qcorotask.h>

namespace PostProcessingSheets {

namespace {

// The window shows the list's failure in its "Action Failed" alert.
void report(ItemListView *list, const std::optional<QString> &failure)
{
    if (!list)
        return;
    list->refresh();
    if (failure)
        list->setPostProcessingError(*failure);
}

QMessageBox *confirm(ItemListView *list, const QString &name, const QString &title, const QString &text,
                     const QString &action, std::function<void()> onConfirm)
{
    auto *alert = new QMessageBox(QMessageBox::Warning, title, text, QMessageBox::NoButton, list->window());
    alert->setObjectName(name);
    alert->setAttribute(Qt::WA_DeleteOnClose);
    alert->addButton(QMessageBox::Cancel);
    QPushButton *go = alert->addButton(action, QMessageBox::DestructiveRole);
    go->setObjectName(QStringLiteral("confirm"));
    QPointer<ItemListView> guarded = list;
    QObject::connect(alert, &QMessageBox::buttonClicked, alert, [guarded, go, onConfirm = std::move(onConfirm)](QAbstractButton *button) {
        if (guarded)
            guarded->clearPostProcessingCandidates();
        if (button == go)
            onConfirm();
    });
    alert->open();
    return alert;
}

QCoro::Task<> convert(QPointer<ItemListView> list, Items candidates, UndoRedoStack *stack)
{
    QCoro::Task<std::optional<QString>> converting = ItemPostProcessing::convertItemsToMarkdownOnly(candidates, stack);
    const std::optional<QString> failure = co_await std::move(converting);
    report(list, failure);
}

QCoro::Task<> saveVersions(QPointer<ItemListView> list, Items candidates)
{
    QCoro::Task<std::optional<QString>> saving = ItemPostProcessing::saveMarkdownVersionForItems(candidates);
    const std::optional<QString> failure = co_await std::move(saving);
    report(list, failure);
}

} // namespace

QMessageBox *presentRemoveImages(ItemListView *list, const Items &candidates)
{
    QPointer<ItemListView> guarded = list;
    return confirm(list, QStringLiteral("removeImagesAlert"), ItemListView::tr("Remove Images?"),
                   ItemPostProcessing::removeImagesConfirmation(candidates), ItemListView::tr("Remove Images"),
                   [guarded, candidates] { report(guarded, ItemPostProcessing::removeImagesFromItems(candidates)); });
}

QMessageBox *presentConvertToMarkdownOnly(ItemListView *list, const Items &candidates, UndoRedoStack *stack)
{
    QPointer<ItemListView> guarded = list;
    return confirm(list, QStringLiteral("convertToMarkdownAlert"), ItemListView::tr("Convert to Markdown Only?"),
                   ItemPostProcessing::markdownConversionConfirmation(candidates), ItemListView::tr("Convert && Delete HTML"),
                   [guarded, candidates, stack] { convert(guarded, candidates, stack); });
}

void install(ItemListView *list, UndoRedoStack *stack)
{
    QObject::connect(list, &ItemListView::removeImagesRequested, list, [list](const Items &items) { presentRemoveImages(list, items); });
    QObject::connect(list, &ItemListView::convertToMarkdownRequested, list,
                     [list, stack](const Items &items) { presentConvertToMarkdownOnly(list, items, stack); });
    QPointer<ItemListView> guarded = list;
    list->setSaveMarkdownVersions([guarded](const Items &items) { saveVersions(guarded, items); });
}

} // namespace PostProcessingSheets
