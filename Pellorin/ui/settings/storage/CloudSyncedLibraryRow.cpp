// SPDX-License-Identifier: AGPL-3.0-or-later
#include "CloudSyncedLibraryRow.h"

#include "Pellorin/ui/settings/rows/CaptureOptionIconTile.h"
#include "Pellorin/ui/settings/rows/RowFonts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

// Lays out an icon tile beside a title naming the provider and a caption with the warning. The
// texts are made once from the location given here, so a changed location needs a new row.
CloudSyncedLibraryRow::CloudSyncedLibraryRow(const CloudLocation &location, QWidget *parent)
    : QWidget(parent), m_location(location)
{
    setObjectName(QStringLiteral("cloudSyncedLibrary"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(12, 10, 12, 10);
    layout->setSpacing(12);
    layout->addWidget(new CaptureOptionIconTile(QStringLiteral("icloud"), QColor(0xff, 0x95, 0x00), this),
                      0, Qt::AlignVCenter);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(1);
    auto *title = new QLabel(tr("Synced by %1").arg(location.displayName()), this);
    title->setObjectName(QStringLiteral("title"));
    // The name can come from a share's folder name, so any markup in it has to show as plain
    // characters.
    title->setTextFormat(Qt::PlainText);
    title->setFont(RowFonts::subheadline(this, true));
    auto *line = new QLabel(tr("Archives leave this computer; the database may get corrupted."), this);
    line->setWordWrap(true);
    RowFonts::makeCaption(line);
    texts->addWidget(title);
    texts->addWidget(line);
    // The stretch gives the texts all the width the icon leaves, which the wrapped line needs.
    layout->addLayout(texts, 1);
}
