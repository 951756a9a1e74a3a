// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/ui/export/CrawlExportSheets.h"

#include "Pellorin/ui/export/CrawlExportProgressPanel.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <qcoro/qcorosignal.h>

namespace {

// Puts the export's questions, progress and errors on screen as windows attached to the active
// window, or standing alone when there is none. The two questions are coroutines that suspend
// until the user answers, while the progress window and the failure alert are shown and left open.
// One progress window is tracked at a time: showing another closes the previous one first.
QWidget *sheetParent()
{
    if (QWidget *active = QApplication::activeWindow())
        return active->window();
    return nullptr;
}

// The export, not the window, decides when it ends: Escape and the window
// manager's close do nothing here, the view's buttons do.
class ProgressWindow : public QDialog
{
public:
    using QDialog::QDialog;
    void reject() override {}
};

} // namespace

CrawlExportSheets::CrawlExportSheets(std::shared_ptr<DestinationChooser> savePanel) : m_savePanel(std::move(savePanel))
{
}

QCoro::Task<bool> CrawlExportSheets::confirmLargePDFExport(QString informativeText)
{
    QWidget *parent = sheetParent();
    // A QPointer, because the parent window may be destroyed during the wait and take the alert
    // with it.
    QPointer<QMessageBox> alert = new QMessageBox(QMessageBox::Warning, QObject::tr("Export Combined PDF"),
                                                  QObject::tr("Export Combined PDF"), QMessageBox::NoButton, parent);
    alert->setObjectName(QStringLiteral("largePDFConfirmation"));
    alert->setInformativeText(informativeText);
    QPushButton *go = alert->addButton(QObject::tr("Export Anyway"), QMessageBox::AcceptRole);
    alert->addButton(QObject::tr("Cancel"), QMessageBox::RejectRole);
    alert->setDefaultButton(go);
    alert->setWindowModality(parent ? Qt::WindowModal : Qt::ApplicationModal);
    // The alert has to outlive its closing, since the clicked button is read afterwards; it is
    // deleted by hand below.
    alert->setAttribute(Qt::WA_DeleteOnClose, false);
    // open() returns at once, so the event loop keeps running while the coroutine waits. The
    // timeout of -1 means it waits without limit.
    alert->open();
    // Named before it is awaited: g++ 12 destroys temporaries of a co_await expression twice.
    QCoro::Task<std::optional<int>> finishing = qCoro(alert.data(), &QDialog::finished, std::chrono::milliseconds(-1));
    co_await std::move(finishing);
    // An alert that is gone gave no answer, which counts as a refusal.
    if (!alert)
        co_return false;
    const bool accepted = alert->clickedButton() == go;
    alert->deleteLater();
    co_return accepted;
}

QCoro::Task<std::optional<QString>> CrawlExportSheets::chooseDestination(SavePanelRequest request)
{
    // Without a save panel the result is the empty optional, so no destination is chosen.
    if (!m_savePanel)
        co_return std::nullopt;
    QCoro::Task<std::optional<QString>> choosing = m_savePanel->chooseDestination(std::move(request));
    co_return co_await std::move(choosing);
}

void CrawlExportSheets::showProgress(CrawlExportService &service, CrawlExportFormat format,
                                     std::function<void()> onDismiss)
{
    // Must come before the new window is stored, or the pointer to the old one would be lost and
    // closeProgress() could no longer reach it.
    closeProgress();
    QWidget *parent = sheetParent();
    // A title bar only: the export ends through the view's own buttons.
    auto *window = new ProgressWindow(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    window->setObjectName(QStringLiteral("crawlExportProgressWindow"));
    window->setWindowTitle(format == CrawlExportFormat::pdf ? QObject::tr("Export Combined PDF")
                                                            : QObject::tr("Export Combined WARC"));
    window->setAttribute(Qt::WA_DeleteOnClose);
    auto *layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new CrawlExportProgressPanel(service, format, std::move(onDismiss), window));
    window->setWindowModality(parent ? Qt::WindowModal : Qt::NonModal);
    window->adjustSize();
    if (!parent) {
        // Centres by aligning midpoints: a 1920x1040 area at the origin has its centre at (959,
        // 519), a 400x300 window at (199, 149), so the window moves to (760, 370).
        if (QScreen *screen = QGuiApplication::primaryScreen())
            window->move(screen->availableGeometry().center() - window->rect().center());
    }
    window->show();
    window->raise();
    window->activateWindow();
    m_progress = window;
}

void CrawlExportSheets::closeProgress()
{
    if (m_progress) {
        // Hidden and deleted directly, because close() on a QDialog goes through reject(), which
        // ProgressWindow overrides to do nothing. deleteLater() lets a call from one of the
        // window's own buttons finish first.
        m_progress->hide();
        m_progress->deleteLater();
    }
    m_progress = nullptr;
}

void CrawlExportSheets::showExportFailed(QString message)
{
    QWidget *parent = sheetParent();
    auto *alert = new QMessageBox(QMessageBox::Warning, QObject::tr("Export Failed"), QObject::tr("Export Failed"),
                                  QMessageBox::Ok, parent);
    alert->setObjectName(QStringLiteral("crawlExportFailed"));
    alert->setInformativeText(message);
    alert->setAttribute(Qt::WA_DeleteOnClose);
    alert->setWindowModality(parent ? Qt::WindowModal : Qt::ApplicationModal);
    alert->open();
}
