// SPDX-License-Identifier: AGPL-3.0-or-later
#include "platform/web/view/WebView.h"

#include "platform/web/view/WebLoadAdapter.h"
#include "platform/web/view/WebPage.h"
#include "platform/web/view/WebProfiles.h"

#include <QWebEngineProfile>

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
    if (m_ownsProfile)
        delete m_profile;
}
