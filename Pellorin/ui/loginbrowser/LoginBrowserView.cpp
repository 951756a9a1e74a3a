// SPDX-License-Identifier: AGPL-3.0-or-later
#include "LoginBrowserView.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

LoginBrowserView::LoginBrowserView(const QString &initialURL, QWidget *parent)
    : QDialog(parent), m_initialURL(initialURL)
{
    setObjectName(QStringLiteral("loginBrowser"));
    setWindowTitle(tr("Browser"));
    setWindowModality(Qt::WindowModal);
    auto *layout = new QVBoxLayout(this);
    auto *address = new QLabel(initialURL, this);
    // The address comes from outside (a typed or pasted text, a queue entry).
    address->setTextFormat(Qt::PlainText);
    address->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(address);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}
