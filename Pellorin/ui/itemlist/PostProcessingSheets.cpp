// SPDX-License-Identifier: AGPL-3.0-or-later
#include "PostProcessingSheets.h"

#include "ItemListView.h"

#include "Pellorin/viewer/postprocessing/ItemPostProcessing.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLocale>
#include <QMessageBox>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>

#include <qcoro/qcorotask.h>

#include <algorithm>

namespace PostProcessingSheets {

namespace {

// The window shows the list's failure in its "Action Failed" alert.
void report(ItemListView *list, const std::optional<QString> &failure)
{
    if (!list)
        return;
    // Runs after success and failure alike, since a batch that failed may already have changed
    // some items.
    list->refresh();
    if (failure)
        list->setPostProcessingError(*failure);
}

// Opens the alert without blocking and returns it at once; the choice arrives later through
// buttonClicked. The alert deletes itself on closing, so callers must not keep the pointer beyond
// that.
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
    // The candidates are cleared for either button and before the operation starts. The list is
    // guarded because it may go while the alert is open.
    QObject::connect(alert, &QMessageBox::buttonClicked, alert, [guarded, go, onConfirm = std::move(onConfirm)](QAbstractButton *button) {
        if (guarded)
            guarded->clearPostProcessingCandidates();
        if (button == go)
            onConfirm();
    });
    alert->open();
    return alert;
}

// A page's Markdown takes seconds: the window says what runs and how far it
// got, from the first item on, and goes when the batch ends.
QPointer<QProgressDialog> showBatchProgress(ItemListView *list, const QString &title, int count)
{
    // A null result is fine for the callers, as advance and finish both skip a missing dialog.
    if (!list)
        return {};
    auto *dialog = new QProgressDialog(list->window());
    dialog->setObjectName(QStringLiteral("postProcessingProgress"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(title);
    dialog->setCancelButton(nullptr);
    // By default the dialog resets and hides itself when its value reaches the maximum. With both
    // switched off it stays after the last item until finish closes it.
    dialog->setAutoClose(false);
    dialog->setAutoReset(false);
    dialog->setWindowModality(Qt::WindowModal);
    dialog->setMinimumDuration(400);
    dialog->setRange(0, count);
    dialog->setLabelText(ItemListView::tr("%1 of %n items", nullptr, count).arg(QLocale().toString(0)));
    dialog->setValue(0);
    // Wide enough for its title in the frame's bar, with room for the
    // frame's buttons: a progress window's own size fits its short label only.
    const int titleRoom = QFontMetrics(QApplication::font("QMdiSubWindowTitleBar")).horizontalAdvance(title);
    // A title 250 pixels wide gives 410; one of 220 or less gives the minimum of 380.
    dialog->setMinimumWidth(std::max(380, titleRoom + 160));
    return dialog;
}

void advance(const QPointer<QProgressDialog> &dialog, int done)
{
    if (!dialog)
        return;
    // The maximum doubles as the batch size, so 3 done of 12 reads "3 of 12 items". The label is
    // set first because setValue on a modal progress dialog can process events, during which the
    // dialog may close.
    dialog->setLabelText(ItemListView::tr("%1 of %n items", nullptr, dialog->maximum()).arg(QLocale().toString(done)));
    dialog->setValue(done);
}

void finish(const QPointer<QProgressDialog> &dialog)
{
    if (dialog)
        dialog->close();
}

// The parameters are taken by value because the coroutine runs on after its caller has returned.
// The stack is a plain pointer and must outlive the conversion.
QCoro::Task<> convert(QPointer<ItemListView> list, Items candidates, UndoRedoStack *stack)
{
    // Opened before the conversion is called, so that its callback has a dialog to report to from
    // the start.
    const QPointer<QProgressDialog> progress
        = showBatchProgress(list, ItemListView::tr("Converting to Markdown"), int(candidates.size()));
    QCoro::Task<std::optional<QString>> converting = ItemPostProcessing::convertItemsToMarkdownOnly(
        candidates, stack, [progress](int done) { advance(progress, done); });
    const std::optional<QString> failure = co_await std::move(converting);
    // The progress window closes before the list refreshes and any error is set. The list may have
    // gone during the wait; report then does nothing.
    finish(progress);
    report(list, failure);
}

// Runs like convert, but takes no undo stack and is started without a confirmation.
QCoro::Task<> saveVersions(QPointer<ItemListView> list, Items candidates)
{
    const QPointer<QProgressDialog> progress
        = showBatchProgress(list, ItemListView::tr("Saving Markdown Versions"), int(candidates.size()));
    QCoro::Task<std::optional<QString>> saving = ItemPostProcessing::saveMarkdownVersionForItems(
        candidates, [progress](int done) { advance(progress, done); });
    const std::optional<QString> failure = co_await std::move(saving);
    finish(progress);
    report(list, failure);
}

} // namespace

QMessageBox *presentRemoveImages(ItemListView *list, const Items &candidates)
{
    QPointer<ItemListView> guarded = list;
    // Unlike the Markdown operations, the removal runs to its end inside the button handler, so
    // there is no progress window. The captured copy of the candidates keeps the operation on the
    // items the alert described, even if the selection changes meanwhile.
    return confirm(list, QStringLiteral("removeImagesAlert"), ItemListView::tr("Remove Images?"),
                   ItemPostProcessing::removeImagesConfirmation(candidates), ItemListView::tr("Remove Images"),
                   [guarded, candidates] { report(guarded, ItemPostProcessing::removeImagesFromItems(candidates)); });
}

QMessageBox *presentConvertToMarkdownOnly(ItemListView *list, const Items &candidates, UndoRedoStack *stack)
{
    QPointer<ItemListView> guarded = list;
    // The doubled ampersand shows as a single one; alone it would mark a keyboard shortcut. The
    // task returned by convert is dropped, which in QCoro leaves the coroutine running to its end.
    return confirm(list, QStringLiteral("convertToMarkdownAlert"), ItemListView::tr("Convert to Markdown Only?"),
                   ItemPostProcessing::markdownConversionConfirmation(candidates), ItemListView::tr("Convert && Delete HTML"),
                   [guarded, candidates, stack] { convert(guarded, candidates, stack); });
}

void install(ItemListView *list, UndoRedoStack *stack)
{
    QObject::connect(list, &ItemListView::removeImagesRequested, list, [list](const Items &items) { presentRemoveImages(list, items); });
    QObject::connect(list, &ItemListView::convertToMarkdownRequested, list,
                     [list, stack](const Items &items) { presentConvertToMarkdownOnly(list, items, stack); });
    // The two connections above end with the list, but this function is stored, so it holds a
    // guarded pointer.
    QPointer<ItemListView> guarded = list;
    list->setSaveMarkdownVersions([guarded](const Items &items) { saveVersions(guarded, items); });
}

} // namespace PostProcessingSheets
