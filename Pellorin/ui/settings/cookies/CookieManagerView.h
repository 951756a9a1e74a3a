// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "CookieManagerViewModel.h"

#include <QDateTime>
#include <QDialog>

class CookieStore;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QToolButton;
class QTreeWidget;

// One saved cookie: name with its secure and HTTP-only marks, its value cut
// short, its expiry and path. Every text of the cookie is shown as plain
// text: a site chooses it.
class CookieRowView : public QWidget
{
    Q_OBJECT
public:
    CookieRowView(const QNetworkCookie &cookie, const QDateTime &now, QWidget *parent = nullptr);
    QNetworkCookie cookie() const { return m_cookie; }
    QLabel *nameLabel() const { return m_name; }
    QLabel *valueLabel() const { return m_value; }
    QLabel *expiryLabel() const { return m_expiry; }
    QToolButton *deleteButton() const { return m_delete; }

    // At most 80 user-perceived characters, then "…".
    static QString shortenedValue(const QString &value);
    // "Session", or the expiry date; `expired` tells whether it lies before `now`.
    static QString expiryText(const QNetworkCookie &cookie, const QDateTime &now, bool *expired = nullptr);

signals:
    void deleteRequested();

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    QNetworkCookie m_cookie;
    QLabel *m_name;
    QLabel *m_value;
    QLabel *m_expiry;
    QToolButton *m_delete;
};

// The cookie manager sheet: the saved cookies by domain, a search, and
// deletion of one cookie, a domain's or all. Each sheet loads afresh.
class CookieManagerView : public QDialog
{
    Q_OBJECT
public:
    static constexpr int fixedWidth = 520;
    static constexpr int fixedHeight = 450;
    enum class Content { loading, empty, list };

    // `model` is for tests; by default the sheet makes its own over the saved cookies.
    explicit CookieManagerView(QWidget *parent = nullptr, CookieManagerViewModel *model = nullptr);

    CookieManagerViewModel *model() const { return m_model; }
    Content content() const;
    QString countBadgeText() const;
    bool countBadgeShown() const;
    QString emptyMessage() const;
    QString emptyIconName() const { return m_emptyIconName; }
    QLineEdit *searchField() const { return m_search; }
    QPushButton *deleteAllButton() const { return m_deleteAll; }
    QTreeWidget *list() const { return m_list; }
    // Every row view of the list, in order.
    QList<CookieRowView *> rows() const;
    void setClock(std::function<QDateTime()> clock) { m_clock = std::move(clock); }

    // The delete-all confirmation's title for the loaded cookies.
    QString deleteAllTitle() const;
    // Asks, then deletes every cookie; `confirm` answers the question in tests.
    void requestDeleteAll(std::function<bool(const QString &title, const QString &message)> confirm = {});

protected:
    void showEvent(QShowEvent *event) override;

private:
    void refresh();

    CookieManagerViewModel *m_model;
    QLabel *m_badge;
    QLineEdit *m_search;
    QToolButton *m_clear;
    QStackedWidget *m_stack;
    QLabel *m_emptyIcon;
    QLabel *m_emptyText;
    QString m_emptyIconName;
    QTreeWidget *m_list;
    QPushButton *m_deleteAll;
    std::function<QDateTime()> m_clock = [] { return QDateTime::currentDateTime(); };
    bool m_loadStarted = false;
};
