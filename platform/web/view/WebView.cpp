// SPDX-License-Identifier: AGPL-3.0-or-later
#include "platform/web/view/WebView.h"

#include "platform/web/view/WebLoadAdapter.h"
#include "platform/web/view/WebPage.h"
#include "platform/web/view/WebProfiles.h"

#include <QChildEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWebEngineProfile>

// Ties a profile, a page on it and the page's load adapter to one view, and remembers when the
// user last gave real input. The initializers depend on each other in member order: profile, page,
// adapter. Events reach noteInput() from the view itself and, through an event filter, from its
// child widgets; takeUserActivation() later spends the time noted there.
WebView::WebView(QWidget *parent, QWebEngineProfile *profile)
    : QWebEngineView(parent),
      m_profile(profile ? profile : WebProfiles::makeOffTheRecord(nullptr)),
      m_ownsProfile(!profile),
      m_page(new WebPage(m_profile, nullptr)),
      m_adapter(new WebLoadAdapter(m_page))
{
    setPage(m_page);
}

WebView::~WebView()
{
    // The engine wants a profile's pages gone before the profile.
    delete m_page;
    // A profile passed in belongs to the caller and is left alone.
    if (m_ownsProfile)
        delete m_profile;
}

bool WebView::takeUserActivation()
{
    // With input 1500 ms ago the first call returns true and the second false, because the timer
    // is invalidated; after 2100 ms even the first returns false.
    const bool recent = m_lastInput.isValid() && m_lastInput.elapsed() <= userActivationMilliseconds;
    m_lastInput.invalidate();
    return recent;
}

bool WebView::event(QEvent *event)
{
    // The engine draws and takes input in a child widget made along the way.
    if (event->type() == QEvent::ChildAdded) {
        if (QObject *child = static_cast<QChildEvent *>(event)->child(); child && child->isWidgetType())
            child->installEventFilter(this);
    }
    noteInput(event);
    return QWebEngineView::event(event);
}

bool WebView::eventFilter(QObject *watched, QEvent *event)
{
    // Only observes: the event goes on to the child unless the base class filters it.
    noteInput(event);
    return QWebEngineView::eventFilter(watched, event);
}

void WebView::noteInput(QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonRelease: {
        const auto button = static_cast<QMouseEvent *>(event)->button();
        // Other buttons, such as the right one, neither start nor clear the timer.
        if (button == Qt::LeftButton || button == Qt::MiddleButton)
            m_lastInput.start();
        break;
    }
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space)
            m_lastInput.start();
        break;
    }
    default:
        break;
    }
}
