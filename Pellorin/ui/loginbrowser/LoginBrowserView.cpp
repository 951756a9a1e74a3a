// SPDX-License-Identifier: AGPL-3.0-or-later
#include "LoginBrowserView.h"

#include "SignInPage.h"

#include "platform/web/view/WebProfiles.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWebEngineHistory>
#include <QWebEngineView>

namespace {

// Shows a small browser dialog: a toolbar with an address field over a web view on the persistent
// profile. Typed text is normalized to a URL before it is loaded, and text that gives none is
// ignored. Each load start arms a timer that stops the load at the limit, and each finish disarms
// it. A successful load then writes the page's address back into the field and announces it. The
// capture button stays hidden until a presenter offers an action for it.
QToolButton *toolButton(const QString &themeIcon, const QString &fallback, const QString &help, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setIcon(QIcon::fromTheme(themeIcon));
    if (button->icon().isNull())
        button->setText(fallback);
    button->setAutoRaise(true);
    button->setToolTip(help);
    button->setAccessibleName(help);
    return button;
}

// Strips spaces and tabs only, so a line break at either end stays. Both loops stop where start
// meets end, so text made only of blanks gives an empty string.
QString trimmedHorizontally(const QString &text)
{
    qsizetype start = 0, end = text.size();
    auto blank = [](QChar c) { return c == u' ' || c == u'\t'; };
    while (start < end && blank(text.at(start)))
        ++start;
    while (end > start && blank(text.at(end - 1)))
        --end;
    return text.mid(start, end - start);
}

} // namespace

LoginBrowserView::LoginBrowserView(const QString &initialURL, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("loginBrowser"));
    setWindowTitle(tr("Browser"));
    setWindowModality(Qt::WindowModal);
    setMinimumSize(minimumWidth, minimumHeight);
    setSizeGripEnabled(true);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto *toolbar = new QWidget(this);
    toolbar->setAutoFillBackground(true);
    auto *row = new QHBoxLayout(toolbar);
    row->setContentsMargins(12, 8, 12, 8);
    row->setSpacing(8);
    auto *back = toolButton(QStringLiteral("go-previous"), QStringLiteral("‹"), tr("Go back"), toolbar);
    auto *forward = toolButton(QStringLiteral("go-next"), QStringLiteral("›"), tr("Go forward"), toolbar);
    m_address = new QLineEdit(initialURL, toolbar);
    m_address->setPlaceholderText(tr("Enter URL..."));
    auto *reloadButton = toolButton(QStringLiteral("view-refresh"), QStringLiteral("⟳"), tr("Reload"), toolbar);
    m_capture = new QPushButton(tr("Capture Page"), toolbar);
    m_capture->setObjectName(QStringLiteral("loginBrowserCapture"));
    // In a dialog, Enter in a line edit also presses an auto-default button. With this off here
    // and on Done, Enter in the address field loads the page without capturing it or closing the
    // dialog.
    m_capture->setAutoDefault(false);
    m_capture->hide();
    auto *done = new QPushButton(tr("Done"), toolbar);
    done->setDefault(false);
    done->setAutoDefault(false);
    row->addWidget(back);
    row->addWidget(forward);
    row->addWidget(m_address, 1);
    row->addWidget(reloadButton);
    row->addWidget(m_capture);
    row->addWidget(done);
    layout->addWidget(toolbar);

    auto *divider = new QFrame(this);
    divider->setFrameShape(QFrame::HLine);
    divider->setFrameShadow(QFrame::Sunken);
    layout->addWidget(divider);

    m_view = new QWebEngineView(this);
    // The profile is shared with other users of the persistent one, so the cookies outlast this
    // dialog; the page itself belongs to the view.
    m_page = new SignInPage(WebProfiles::persistent(), m_view);
    m_view->setPage(m_page);
    layout->addWidget(m_view, 1);

    // Each browser answers only its own toolbar: two open at once (over the
    // settings and over the quick capture) never drive each other.
    connect(back, &QToolButton::clicked, this, &LoginBrowserView::goBack);
    connect(forward, &QToolButton::clicked, this, &LoginBrowserView::goForward);
    connect(reloadButton, &QToolButton::clicked, this, &LoginBrowserView::reload);
    connect(m_address, &QLineEdit::returnPressed, this, [this] { navigate(m_address->text()); });
    connect(done, &QPushButton::clicked, this, &QDialog::accept);

    m_loadLimit.setSingleShot(true);
    m_loadLimit.setInterval(loadLimitMs);
    connect(&m_loadLimit, &QTimer::timeout, m_view, &QWebEngineView::stop);
    // Starting a running timer restarts it, so each new load gets the full limit.
    connect(m_page, &QWebEnginePage::loadStarted, this, [this] { m_loadLimit.start(); });
    connect(m_page, &QWebEnginePage::loadFinished, this, &LoginBrowserView::loadFinished);

    // Comes last, when the signals are connected, so the first load is timed and reported too. If
    // the text gives no URL, it stays in the field and nothing loads.
    if (const auto url = normalizedAddress(initialURL))
        load(*url);
}

QString LoginBrowserView::address() const
{
    return m_address->text();
}

std::optional<QUrl> LoginBrowserView::normalizedAddress(const QString &text)
{
    QString address = trimmedHorizontally(text);
    if (address.isEmpty())
        return std::nullopt;
    const QString lower = address.toLower();
    if (!lower.startsWith(u"http://") && !lower.startsWith(u"https://"))
        address.prepend(u"https://");
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return std::nullopt;
    return url;
}

void LoginBrowserView::navigate(const QString &text)
{
    if (const auto url = normalizedAddress(text))
        load(*url);
}

void LoginBrowserView::load(const QUrl &url)
{
    m_view->load(url);
}

void LoginBrowserView::offerCapture(std::function<void()> capture)
{
    // Drops the action of an earlier offer; otherwise one click would run both.
    disconnect(m_capture, &QPushButton::clicked, this, nullptr);
    connect(m_capture, &QPushButton::clicked, this, std::move(capture));
    m_capture->show();
}

void LoginBrowserView::goBack()
{
    if (m_view->history()->canGoBack())
        m_view->back();
}

void LoginBrowserView::goForward()
{
    if (m_view->history()->canGoForward())
        m_view->forward();
}

void LoginBrowserView::reload()
{
    m_view->reload();
}

void LoginBrowserView::loadFinished(bool ok)
{
    // Stopped for failed loads as well, before the early returns, so a leftover timeout can't cut
    // into later work in the view.
    m_loadLimit.stop();
    // A failed load leaves the typed address for the user to correct.
    if (!ok)
        return;
    const QUrl current = m_view->url();
    if (current.isEmpty())
        return;
    // The encoded form keeps escapes such as %20, so the strict parsing in normalizedAddress
    // accepts the text when the user presses Enter on it again.
    const QString text = current.toString(QUrl::FullyEncoded);
    // Queued, so the field changes and the signal goes out only after the engine's own signal has
    // returned. If the dialog is destroyed first, the call is dropped.
    QMetaObject::invokeMethod(
        this,
        [this, text] {
            m_address->setText(text);
            emit addressChanged(text);
        },
        Qt::QueuedConnection);
}
