// SPDX-License-Identifier: AGPL-3.0-or-later
// The program's save panel on the offscreen platform: what it opens with and
// what it answers.
#include "ExportTestSupport.h"

#include "Pellorin/ui/ExportSavePanel.h"

#include <QApplication>
#include <QFileDialog>

#include <gtest/gtest.h>

namespace {

// Drives the save panel through two rounds, one accepted and one cancelled, acting as the user on
// the real dialog. The panel's task runs in the event loop, so the test starts it, finds the
// visible dialog among the top-level windows, and then waits for the answer that a small coroutine
// stores. Both rounds share one panel, because the second checks the folder remembered from the
// first. When no dialog shows up in time the search gives null, so its result is asserted before
// use.
QFileDialog *openPanel()
{
    QFileDialog *found = nullptr;
    waitUntil([&] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (auto *dialog = qobject_cast<QFileDialog *>(widget); dialog && dialog->isVisible())
                found = dialog;
        }
        return found != nullptr;
    });
    return found;
}

TEST(ExportSavePanel, OpensWithTheRequestAndAnswersTheChosenFile)
{
    TempFolder folder;
    ExportSavePanel panel;
    const SavePanelRequest request{QStringLiteral("Export as WARC"), QStringLiteral("Save as:"),
                                   QStringLiteral("My page.warc"),
                                   {QStringLiteral("WARC archives (*.warc)"), QStringLiteral("All files (*)")},
                                   QStringLiteral("warc")};

    // The outer optional says whether the task has ended, the inner one whether a file was chosen;
    // a cancelled panel gives a filled outer around an empty inner.
    std::optional<std::optional<QString>> answer;
    auto ask = [&] {
        answer.reset();
        // The lambda captures nothing and takes parameters, because the coroutine outlives this
        // statement and a closure would be gone by the time it resumes.
        [](ExportSavePanel &panel, SavePanelRequest request, std::optional<std::optional<QString>> &answer) -> QCoro::Task<> {
            // Named before it is awaited: g++ 12 destroys temporaries of a co_await expression twice.
            QCoro::Task<std::optional<QString>> asking = panel.chooseDestination(request);
            std::optional<QString> chosen = co_await std::move(asking);
            answer.emplace(std::move(chosen));
        }(panel, request, answer);
    };

    ask();
    QFileDialog *dialog = openPanel();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Export as WARC"));
    EXPECT_EQ(dialog->labelText(QFileDialog::FileName), QStringLiteral("Save as:"));
    EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
    EXPECT_EQ(dialog->nameFilters(), request.nameFilters);
    EXPECT_EQ(dialog->selectedNameFilter(), QStringLiteral("WARC archives (*.warc)"));
    EXPECT_EQ(dialog->defaultSuffix(), QStringLiteral("warc"));
    ASSERT_FALSE(dialog->selectedFiles().isEmpty());
    EXPECT_TRUE(dialog->selectedFiles().first().endsWith(QStringLiteral("/My page.warc")));
    EXPECT_FALSE(answer);

    dialog->setDirectory(folder.path());
    dialog->selectFile(QStringLiteral("chosen"));
    // QFileDialog's own accept() is protected; the call through QDialog still reaches it
    // virtually, and the default suffix turns "chosen" into "chosen.warc".
    static_cast<QDialog *>(dialog)->accept();
    ASSERT_TRUE(waitUntil([&] { return answer.has_value(); }));
    EXPECT_EQ(*answer, folder.filePath(QStringLiteral("chosen.warc")));

    // The next panel opens where the last one saved; cancelling answers nothing.
    ask();
    dialog = openPanel();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->directory().absolutePath(), QDir(folder.path()).absolutePath());
    dialog->reject();
    ASSERT_TRUE(waitUntil([&] { return answer.has_value(); }));
    EXPECT_FALSE(answer->has_value());
}

} // namespace
