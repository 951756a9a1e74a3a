// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/viewer/views/ReaderTypographyControls.h"

#include <QLocale>

#include "Pellorin/viewer/reader/ReaderPage.h"
#include "Pellorin/viewer/views/ReaderNavigationState.h"
#include "platform/core/Settings.h"
#include "platform/web/view/WebView.h"

#include <QButtonGroup>
#include <QEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Builds the typography popover and ties its controls to four stored settings. A click only writes
// a setting; the handler on Settings::changed then calls refresh, which reads all four again, and
// applyTypography, which restyles the open page. A change made elsewhere takes the same path, so
// the controls need no second way to stay in step. The toolbar button builds a new popover with
// new controls at each opening, and closing it deletes both.
QString key(const char *name)
{
    return QString::fromLatin1(name);
}

QWidget *section(const QString &title, QWidget *control, QWidget *parent)
{
    auto *box = new QWidget(parent);
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    auto *label = new QLabel(title, box);
    QFont font = label->font();
    font.setPointSizeF(font.pointSizeF() * 0.85);
    label->setFont(font);
    label->setForegroundRole(QPalette::PlaceholderText);
    layout->addWidget(label);
    // Adding the control to the layout makes `box` its parent, whatever parent it was created
    // with, so the section owns it from here on.
    layout->addWidget(control);
    return box;
}

// A segmented picker: one checked button at most (none for an unknown stored value).
QWidget *segments(QButtonGroup *group, const QList<QPair<QString, QString>> &choices, QWidget *parent)
{
    auto *row = new QWidget(parent);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // An exclusive group would not let its last checked button be unchecked, and check() must be
    // able to clear them all for an unknown value. Unchecking the other buttons is therefore left
    // to check().
    group->setExclusive(false);
    for (const auto &[label, value] : choices) {
        auto *button = new QPushButton(label, row);
        button->setCheckable(true);
        // The setting's value travels with the button, apart from the translated label. The click
        // handler, check() and buttonFor() all read it from this property.
        button->setProperty("settingValue", value);
        group->addButton(button);
        layout->addWidget(button, 1);
    }
    return row;
}

// Sets every button, so a value that matches none leaves the whole group unchecked. setChecked()
// does not emit a click, so showing a setting never writes it back.
void check(QButtonGroup *group, const QString &value)
{
    for (QAbstractButton *button : group->buttons())
        button->setChecked(button->property("settingValue").toString() == value);
}

// Null when no button in the group carries the value.
QAbstractButton *buttonFor(QButtonGroup *group, const QString &value)
{
    for (QAbstractButton *button : group->buttons())
        if (button->property("settingValue").toString() == value)
            return button;
    return nullptr;
}

} // namespace

ReaderTypographyControls::ReaderTypographyControls(ReaderNavigationState *navState, SnapshotType tab, QWidget *parent)
    : QWidget(parent), m_navState(navState), m_tab(tab)
{
    setFixedWidth(280);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(16);

    m_font = new QButtonGroup(this);
    layout->addWidget(section(tr("Font"), segments(m_font, {{tr("System"), QStringLiteral("system")},
                                                            {tr("Serif"), QStringLiteral("serif")},
                                                            {tr("Rounded"), QStringLiteral("rounded")}}, this), this));

    auto *sizeRow = new QWidget(this);
    auto *sizeLayout = new QHBoxLayout(sizeRow);
    sizeLayout->setContentsMargins(0, 0, 0, 0);
    sizeLayout->setSpacing(12);
    m_smaller = new QPushButton(QStringLiteral("A"), sizeRow);
    QFont small = m_smaller->font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    m_smaller->setFont(small);
    m_size = new QLabel(sizeRow);
    // A fixed width keeps the two buttons beside the label from shifting as the digits change.
    m_size->setFixedWidth(30);
    m_size->setAlignment(Qt::AlignCenter);
    QFont digits = m_size->font();
    digits.setStyleHint(QFont::Monospace);
    digits.setFamilies({QStringLiteral("monospace")});
    m_size->setFont(digits);
    m_larger = new QPushButton(QStringLiteral("A"), sizeRow);
    QFont large = m_larger->font();
    large.setPointSizeF(large.pointSizeF() * 1.4);
    m_larger->setFont(large);
    sizeLayout->addWidget(m_smaller, 1);
    sizeLayout->addWidget(m_size);
    sizeLayout->addWidget(m_larger, 1);
    layout->addWidget(section(tr("Text Size"), sizeRow, this));

    m_width = new QButtonGroup(this);
    layout->addWidget(section(tr("Width"), segments(m_width, {{tr("Narrow"), QStringLiteral("narrow")},
                                                              {tr("Normal"), QStringLiteral("normal")},
                                                              {tr("Wide"), QStringLiteral("wide")}}, this), this));
    m_spacing = new QButtonGroup(this);
    layout->addWidget(section(tr("Line Spacing"), segments(m_spacing, {{tr("Compact"), QStringLiteral("compact")},
                                                                       {tr("Normal"), QStringLiteral("normal")},
                                                                       {tr("Relaxed"), QStringLiteral("relaxed")}}, this), this));

    // The lambda keeps only the pointer to the name, so the name must outlive the connection.
    // buttonClicked comes from clicks and not from check(), which keeps refresh() from setting off
    // another write.
    auto store = [](QButtonGroup *group, const char *name) {
        connect(group, &QButtonGroup::buttonClicked, group, [name](QAbstractButton *button) {
            Settings::shared().setValue(key(name), button->property("settingValue").toString());
        });
    };
    store(m_font, ReaderSettings::fontFamily);
    store(m_width, ReaderSettings::textWidth);
    store(m_spacing, ReaderSettings::lineSpacing);
    connect(m_smaller, &QPushButton::clicked, this, [this] { stepSize(-1); });
    connect(m_larger, &QPushButton::clicked, this, [this] { stepSize(1); });

    // With `this` as context the connection ends when the popover's controls are deleted, while
    // the shared settings live on. Changes of other settings are passed over, so they do not run
    // the script in the page.
    connect(&Settings::shared(), &Settings::changed, this, [this](const QString &changed) {
        for (const char *name : {ReaderSettings::fontFamily, ReaderSettings::fontSize, ReaderSettings::textWidth, ReaderSettings::lineSpacing}) {
            if (changed == key(name)) {
                refresh();
                applyTypography();
                return;
            }
        }
    });
    // Needs all the groups, the size label and both size buttons to exist. The page is not
    // restyled here, since opening the popover changes no setting.
    refresh();
}

QAbstractButton *ReaderTypographyControls::fontButton(const QString &value) const
{
    return buttonFor(m_font, value);
}

QAbstractButton *ReaderTypographyControls::widthButton(const QString &value) const
{
    return buttonFor(m_width, value);
}

QAbstractButton *ReaderTypographyControls::spacingButton(const QString &value) const
{
    return buttonFor(m_spacing, value);
}

// Brings all the controls in line with the settings, whichever of them changed. A setting never
// stored shows its default, whereas a stored value unknown to the buttons checks none of them.
void ReaderTypographyControls::refresh()
{
    const Settings &settings = Settings::shared();
    check(m_font, settings.hasStoredValue(key(ReaderSettings::fontFamily)) ? settings.stringValue(key(ReaderSettings::fontFamily))
                                                                           : QStringLiteral("system"));
    check(m_width, settings.hasStoredValue(key(ReaderSettings::textWidth)) ? settings.stringValue(key(ReaderSettings::textWidth))
                                                                           : QStringLiteral("normal"));
    check(m_spacing, settings.hasStoredValue(key(ReaderSettings::lineSpacing)) ? settings.stringValue(key(ReaderSettings::lineSpacing))
                                                                               : QStringLiteral("normal"));
    // A stored size outside the range shows as stored; a step brings it in.
    int size = ReaderSettings::defaultFontSize;
    if (settings.hasStoredValue(key(ReaderSettings::fontSize)))
        size = settings.value(key(ReaderSettings::fontSize)).toInt();
    m_size->setText(QLocale().toString(size));
    // A stored size above the maximum leaves this button on and the larger one off; one below the
    // minimum does the reverse. So the way back into the range stays open.
    m_smaller->setEnabled(size >= ReaderSettings::minimumFontSize + 1);
    m_larger->setEnabled(size < ReaderSettings::maximumFontSize);
}

// Steps from the stored size, not from the label's text, and leaves the label to the handler on
// Settings::changed.
void ReaderTypographyControls::stepSize(int delta)
{
    Settings &settings = Settings::shared();
    int size = ReaderSettings::defaultFontSize;
    if (settings.hasStoredValue(key(ReaderSettings::fontSize)))
        size = settings.value(key(ReaderSettings::fontSize)).toInt();
    // The limits apply after the step: a stored size 10 above the maximum, stepped down by 1, is
    // still 9 above it and so becomes the maximum itself.
    const int next = std::min(std::max(size + delta, ReaderSettings::minimumFontSize), ReaderSettings::maximumFontSize);
    settings.setValue(key(ReaderSettings::fontSize), next);
}

void ReaderTypographyControls::applyTypography()
{
    const Settings &settings = Settings::shared();
    // The size goes to the script as stored, without the limits stepSize applies, so the page and
    // the label agree on it.
    int size = ReaderSettings::defaultFontSize;
    if (settings.hasStoredValue(key(ReaderSettings::fontSize)))
        size = settings.value(key(ReaderSettings::fontSize)).toInt();
    const QString script = readerTypographyScript(readerFontFamilyFromName(settings.stringValue(key(ReaderSettings::fontFamily))), size,
                                                  readerTextWidthFromName(settings.stringValue(key(ReaderSettings::textWidth))),
                                                  readerLineSpacingFromName(settings.stringValue(key(ReaderSettings::lineSpacing))));
    // The navigation state may be gone before the controls, and the tab may have no live view; in
    // either case the script is dropped and the settings stay as written.
    WebView *view = m_navState ? m_navState->webView(m_tab) : nullptr;
    if (view)
        view->page()->runJavaScript(script);
}

ReaderTypographyToolbarButton::ReaderTypographyToolbarButton(ReaderNavigationState *navState, SnapshotType tab, QWidget *parent)
    : QToolButton(parent), m_navState(navState), m_tab(tab)
{
    setIcon(QIcon::fromTheme(QStringLiteral("format-text-bold"), QIcon::fromTheme(QStringLiteral("preferences-desktop-font"))));
    if (icon().isNull())
        setText(QStringLiteral("Aa"));
    // Runs after both theme icons were tried: the text "Aa" is shown only when neither exists.
    setToolButtonStyle(icon().isNull() ? Qt::ToolButtonTextOnly : Qt::ToolButtonIconOnly);
    setToolTip(tr("Reader typography"));
    setAutoRaise(true);
    connect(this, &QToolButton::clicked, this, [this] { setShowControls(true); });
}

void ReaderTypographyToolbarButton::setShowControls(bool show)
{
    // Keeps a second popover from being built over a visible one. It also means that m_popover is
    // not null in the closing branch below.
    if (show == showControls())
        return;
    if (!show) {
        // WA_DeleteOnClose turns this into a deletion, after which the QPointers m_popover and
        // m_controls clear themselves.
        m_popover->close();
        return;
    }
    auto *popover = new QFrame(this, Qt::Popup);
    popover->setAttribute(Qt::WA_DeleteOnClose);
    popover->setFrameShape(QFrame::StyledPanel);
    auto *layout = new QVBoxLayout(popover);
    layout->setContentsMargins(0, 0, 0, 0);
    m_controls = new ReaderTypographyControls(m_navState, m_tab, popover);
    layout->addWidget(m_controls);
    m_popover = popover;
    // The size must be settled before the move, because centring uses the popover's width. With
    // the button's centre at x = 500 and a popover 300 wide, the left edge lands at 350.
    popover->adjustSize();
    // Hangs below the button, centred on it.
    const QPoint below = mapToGlobal(QPoint(width() / 2, height()));
    popover->move(below.x() - popover->width() / 2, below.y());
    popover->show();
}
