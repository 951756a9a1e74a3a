// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QTimer>
#include <QUrl>

#include <functional>
#include <optional>

class QLineEdit;
class QToolButton;
class QPushButton;
class QWebEngineView;
class SignInPage;

// The in-application browser in which the user signs in to sites, so that
// captures with saved cookies are made as the signed-in user. A window-modal
// sheet over its presenter; its cookies stay in the saved-cookies profile
// after it closes. "Done" closes it (`finished`).
class LoginBrowserView : public QDialog
{
    Q_OBJECT
public:
    static constexpr int minimumWidth = 900;
    static constexpr int minimumHeight = 600;
    // How long a load may run before it is stopped.
    static constexpr int loadLimitMs = 60'000;

    LoginBrowserView(const QString &initialURL, QWidget *parent = nullptr);

    // The address as typed, or as the last finished load left it.
    QString initialURL() const { return address(); }
    QString address() const;

    // The address a typed text loads: blanks and tabs trimmed, "https://" in
    // front unless it names http or https (in any case); none when no URL.
    static std::optional<QUrl> normalizedAddress(const QString &text);

    // Loads `text` by the rule above; anything that is not an address is ignored.
    void navigate(const QString &text);
    void goBack();
    void goForward();
    void reload();

    // A "Capture Page" button before "Done", for a presenter that saves the
    // page the user sees once signed in; without an offer there is none.
    void offerCapture(std::function<void()> capture);
    QPushButton *captureButton() const { return m_capture; }

    QLineEdit *addressField() const { return m_address; }
    QWebEngineView *webView() const { return m_view; }
    SignInPage *page() const { return m_page; }

signals:
    // A finished load wrote its address into the field, redirects followed.
    void addressChanged(const QString &address);

private:
    void load(const QUrl &url);
    void loadFinished(bool ok);

    QLineEdit *m_address;
    QPushButton *m_capture;
    QWebEngineView *m_view;
    SignInPage *m_page;
    QTimer m_loadLimit;
};
