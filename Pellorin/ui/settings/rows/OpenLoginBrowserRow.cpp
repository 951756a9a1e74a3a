// SPDX-License-Identifier: AGPL-3.0-or-later
#include "OpenLoginBrowserRow.h"

#include "Pellorin/app/AppIcons.h"
#include "CaptureOptionDivider.h"
#include "CaptureOptionIconTile.h"
#include "RowFonts.h"

#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// Places a button above an explanatory note, both indented to the divider's inset, and passes the
// button's click on as activated(). Nothing is opened here; the receiver of the signal does that.
OpenLoginBrowserRow::OpenLoginBrowserRow(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(CaptureOptionDivider::inset, 0, 12, 10);
    layout->setSpacing(6);
    m_button = new QPushButton(AppIcons::icon(QStringLiteral("globe")), tr("Open Browser"), this);
    m_button->setToolTip(tr("Open a browser to log in and save cookies - useful for sites that require a login or "
                            "show cookie banners"));
    // Left alignment keeps the button at its natural width instead of stretching it across the
    // row.
    layout->addWidget(m_button, 0, Qt::AlignLeft);
    auto *note = new QLabel(
        tr("Log into the site first so its cookies are available when \"Use saved cookies\" is enabled."), this);
    note->setWordWrap(true);
    note->setTextFormat(Qt::PlainText);
    RowFonts::makeCaption(note);
    layout->addWidget(note);
    connect(m_button, &QPushButton::clicked, this, &OpenLoginBrowserRow::activated);
}

// Hides QWidget::setDisabled(), which is not virtual: a call through a QWidget pointer, or
// setEnabled(false), disables the whole row, note included.
void OpenLoginBrowserRow::setDisabled(bool disabled)
{
    // Only the button: its help and the note stay readable.
    m_button->setDisabled(disabled);
}
