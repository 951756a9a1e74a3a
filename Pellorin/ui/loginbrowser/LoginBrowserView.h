// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QDialog>

// Stand-in for the in-application login browser until it lands: a sheet that
// names the address it would open. Closing it, however, is what its callers
// act on (`finished`).
class LoginBrowserView : public QDialog
{
    Q_OBJECT
public:
    LoginBrowserView(const QString &initialURL, QWidget *parent = nullptr);
    QString initialURL() const { return m_initialURL; }

private:
    QString m_initialURL;
};
