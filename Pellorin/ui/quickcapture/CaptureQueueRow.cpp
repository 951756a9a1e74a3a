// SPDX-License-Identifier: AGPL-3.0-or-later
#include "CaptureQueueRow.h"

#include "Pellorin/app/AppIcons.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

namespace {

// Takes the font by value, so the caller's own font keeps its size.
QFont smaller(QFont font, double factor)
{
    font.setPointSizeF(font.pointSizeF() * factor);
    return font;
}

} // namespace

// Fixed steps that rise with the phases of a capture, not measured progress. The two end states
// have no fraction; a caller has to choose a value for them.
std::optional<double> CaptureQueueRow::fraction(CaptureStatus::Kind status)
{
    switch (status) {
    case CaptureStatus::starting: return 0.05;
    case CaptureStatus::checkingDuplicates: return 0.10;
    case CaptureStatus::capturingContent: return 0.15;
    case CaptureStatus::loadingPage: return 0.20;
    case CaptureStatus::processingPage: return 0.35;
    case CaptureStatus::postProcessing: return 0.50;
    case CaptureStatus::compressing: return 0.55;
    case CaptureStatus::savingFiles: return 0.65;
    case CaptureStatus::organizingContent: return 0.80;
    case CaptureStatus::indexingContent: return 0.90;
    case CaptureStatus::completed:
    case CaptureStatus::failed: return std::nullopt;
    }
    // Reached only by a value outside the enum. With no default case above, a compiler can warn
    // when a new status is left out.
    return std::nullopt;
}

// Goes from the most to the least specific name. A finished entry returns its state's title at
// once, even ahead of a custom one; a custom title of blanks alone counts as none.
QString CaptureQueueRow::titleFor(const CaptureQueueEntry &entry)
{
    if (entry.state.kind == CaptureQueueEntryState::finished)
        return entry.state.title;
    // A title the user gave wins; the page's own, once loaded, over what was known before.
    if (entry.request.customTitle && !entry.request.customTitle->trimmed().isEmpty())
        return entry.request.customTitle->trimmed();
    if (!entry.pageTitle.isEmpty())
        return entry.pageTitle;
    if (entry.request.displayTitle && !entry.request.displayTitle->isEmpty())
        return *entry.request.displayTitle;
    // The page, not only its site: two failures on one host are told apart
    // by their paths. The query stays out (it can hold what is no one's business).
    const QUrl &url = entry.request.url;
    // Host "h" with path "/a%20b" reads "h/a b", while an empty path or "/" leaves just "h".
    if (!url.host().isEmpty()) {
        const QString path = url.path(QUrl::FullyDecoded);
        return path.isEmpty() || path == QLatin1String("/") ? url.host() : url.host() + path;
    }
    // Reached by addresses without a host, such as file URLs.
    return url.toString(QUrl::FullyEncoded);
}

// Builds the row once from the entry's state, left to right: icon, title, progress bar, status,
// action buttons, remove button. The buttons only emit the row's signals, leaving the work to
// whoever is connected.
CaptureQueueRow::CaptureQueueRow(const CaptureQueueEntry &entry, QWidget *parent) : QWidget(parent), m_entry(entry)
{
    setFixedHeight(22);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    const QFont caption = smaller(font(), 0.9);
    const QFont caption2 = smaller(font(), 0.8);
    const auto kind = entry.state.kind;

    auto *icon = new QLabel(this);
    icon->setFixedSize(16, 16);
    switch (kind) {
    case CaptureQueueEntryState::running: m_iconName = QStringLiteral("spinner"); break;
    case CaptureQueueEntryState::finished: m_iconName = QStringLiteral("checkmark.circle.fill"); break;
    case CaptureQueueEntryState::duplicate: m_iconName = QStringLiteral("doc.on.doc"); break;
    case CaptureQueueEntryState::failed: m_iconName = QStringLiteral("exclamationmark.triangle.fill"); break;
    case CaptureQueueEntryState::queued: m_iconName = QStringLiteral("clock"); break;
    }
    if (kind == CaptureQueueEntryState::running) {
        // A small busy bar stands for the spinner.
        auto *busy = new QProgressBar(icon);
        // An equal minimum and maximum puts the bar in its busy mode, without a value. It sits in
        // the icon label without a layout, so it is placed by hand: 4 high at y = 6 is centred in
        // 16.
        busy->setRange(0, 0);
        busy->setTextVisible(false);
        busy->setGeometry(0, 6, 16, 4);
    } else {
        // Translates the icon names set above into the names AppIcons is asked for. "spinner" is
        // absent because a running row takes the other branch; any other new name needs an entry
        // here, or the lookup yields an empty string.
        static const QHash<QString, QString> roles{{QStringLiteral("checkmark.circle.fill"), QStringLiteral("done")},
                                                   {QStringLiteral("doc.on.doc"), QStringLiteral("duplicate")},
                                                   {QStringLiteral("exclamationmark.triangle.fill"), QStringLiteral("warning")},
                                                   {QStringLiteral("clock"), QStringLiteral("queued")}};
        icon->setPixmap(AppIcons::icon(roles.value(m_iconName)).pixmap(14, 14));
    }
    layout->addWidget(icon);

    m_title = new QLabel(titleFor(entry), this);
    // Titles and addresses come from the pages themselves.
    m_title->setTextFormat(Qt::PlainText);
    m_title->setFont(caption);
    // Ignoring the size hint keeps a long title from widening the row; the label takes what the
    // stretch gives it instead.
    m_title->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    layout->addWidget(m_title, 1);
    layout->addSpacing(8);

    // A failed row has no bar, which leaves its width to the error message.
    if (kind != CaptureQueueEntryState::failed) {
        m_progress = new QProgressBar(this);
        m_progress->setFixedWidth(140);
        m_progress->setFixedHeight(6);
        m_progress->setTextVisible(false);
        // QProgressBar counts in whole numbers, so the fraction is scaled to thousandths.
        m_progress->setRange(0, 1000);
        // A queued row matches no branch below and keeps these: an empty bar in the muted tint.
        double value = 0;
        QString tint = QStringLiteral("palette(mid)");
        if (kind == CaptureQueueEntryState::running) {
            value = fraction(entry.state.status.kind).value_or(0);
            tint = QStringLiteral("palette(highlight)");
        } else if (kind == CaptureQueueEntryState::finished) {
            value = 1;
            tint = QStringLiteral("#34c759");
        } else if (kind == CaptureQueueEntryState::duplicate) {
            value = 1;
            tint = QStringLiteral("#ff9500");
        }
        // Adding 0.5 rounds to the nearest step where the cast alone would cut off: 0.35 becomes
        // 350.5 and then 350, even if the product falls a hair short of 350.
        m_progress->setValue(int(value * 1000 + 0.5));
        // Keeps the tint readable from the widget without parsing its style sheet.
        m_progress->setProperty("tint", tint);
        m_progress->setStyleSheet(QStringLiteral("QProgressBar { border: none; background: palette(midlight);"
                                                 " border-radius: 3px; } QProgressBar::chunk { background: %1;"
                                                 " border-radius: 3px; }").arg(tint));
        layout->addWidget(m_progress);
    }

    m_status = new QLabel(this);
    m_status->setTextFormat(Qt::PlainText);
    m_status->setFont(caption2);
    m_status->setForegroundRole(QPalette::PlaceholderText);
    switch (kind) {
    case CaptureQueueEntryState::running: m_status->setText(entry.state.status.displayName()); break;
    case CaptureQueueEntryState::finished: m_status->setText(tr("Completed")); break;
    case CaptureQueueEntryState::queued: m_status->setText(tr("Waiting…")); break;
    case CaptureQueueEntryState::duplicate: m_status->setText(tr("Already archived")); break;
    case CaptureQueueEntryState::failed:
        m_status->setText(entry.state.isConsentWall
                              ? tr("Consent wall detected - \"Fix\" uses saved cookies, \"Open Browser\" lets you "
                                   "accept them.")
                              : entry.state.message);
        // The label may be narrower than the message, so the tooltip carries the full text.
        m_status->setToolTip(m_status->text());
        m_status->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        break;
    }
    // A common minimum width and right alignment help the status texts line up from row to row.
    if (kind != CaptureQueueEntryState::failed) {
        m_status->setMinimumWidth(90);
        m_status->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    // In a failed row the message gets two shares of the spare width to the title's one; otherwise
    // the status takes no stretch.
    layout->addWidget(m_status, kind == CaptureQueueEntryState::failed ? 2 : 0);
    if (kind == CaptureQueueEntryState::duplicate) {
        // Opening needs the existing item's uuid, so without one only saving a duplicate is
        // offered.
        if (!entry.state.existingUUID.isEmpty())
            addButton(tr("Open"), &CaptureQueueRow::openExistingRequested);
        addButton(tr("Save Duplicate"), &CaptureQueueRow::saveDuplicateRequested);
    }
    if (kind == CaptureQueueEntryState::failed) {
        // A consent wall gets its two ways past the page in place of the plain Retry.
        if (entry.state.isConsentWall) {
            addButton(tr("Fix"), &CaptureQueueRow::fixWithCookiesRequested)->setToolTip(tr("Retry using saved cookies"));
            addButton(tr("Open Browser"), &CaptureQueueRow::openBrowserRequested);
        } else {
            addButton(tr("Retry"), &CaptureQueueRow::retryRequested);
        }
    }
    // addButton() only creates and collects the buttons. Adding them here puts them after the
    // status in the order they were made.
    for (QPushButton *button : std::as_const(m_buttons))
        layout->addWidget(button);

    // Kept out of m_buttons, so button() does not find it.
    m_remove = new QPushButton(AppIcons::icon(QStringLiteral("close")), QString(), this);
    m_remove->setObjectName(QStringLiteral("removeButton"));
    m_remove->setFlat(true);
    m_remove->setFixedSize(18, 18);
    // The wording depends on the state, but both cases emit the same removeRequested().
    m_remove->setToolTip(kind == CaptureQueueEntryState::running ? tr("Cancel capture") : tr("Remove from queue"));
    connect(m_remove, &QPushButton::clicked, this, &CaptureQueueRow::removeRequested);
    layout->addWidget(m_remove);
}

// Takes the signal as a member pointer, so each button is wired to one of the row's signals in a
// single call. The button is returned for extras such as a tooltip.
QPushButton *CaptureQueueRow::addButton(const QString &text, void (CaptureQueueRow::*signal)())
{
    auto *button = new QPushButton(text, this);
    button->setFont(smaller(font(), 0.8));
    button->setStyleSheet(QStringLiteral("padding: 0px 6px;"));
    connect(button, &QPushButton::clicked, this, signal);
    m_buttons.append(button);
    return button;
}

// Compares with the text as shown, which is translated, so the caller must pass the translated
// word. Gives null when this state has no such button.
QPushButton *CaptureQueueRow::button(const QString &text) const
{
    for (QPushButton *button : m_buttons)
        if (button->text() == text)
            return button;
    return nullptr;
}
