// SPDX-License-Identifier: AGPL-3.0-or-later
#include "OnboardingView.h"

#include "Pellorin/ui/settings/storage/CloudLibraryFolderPrompts.h"

#include "Pellorin/app/AppIcons.h"
#include "Pellorin/library/disk/LibraryManager.h"
#include "Pellorin/ui/settings/advanced/BrowserExtension.h"
#include "Pellorin/ui/settings/rows/CaptureOptionIconTile.h"
#include "Pellorin/ui/settings/rows/RowFonts.h"
#include "platform/core/NotificationCenter.h"

#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QFileInfo>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QVariantAnimation>
#include <QVBoxLayout>

namespace {

// Builds the welcome sheet: a stack of four pages, a row of dots above it and a button bar below.
// moveStep() changes the step number, refresh() brings the widgets in line with it, and a cover
// slides pictures of the old and new page past each other while the dots follow progressWidths().
// A folder picked on the library page goes through the cloud detector and perhaps a question
// before it becomes the selection. The selection is only held in the sheet until
// completeOnboarding() hands it to the library switch; skipping drops it.
const QColor blue(0x0a, 0x84, 0xff);
const QColor teal(0x30, 0xb0, 0xc7);
const QColor orange(0xff, 0x95, 0x00);
const QColor indigo(0x58, 0x56, 0xd6);
const QColor purple(0xaf, 0x52, 0xde);
const QColor cyan(0x32, 0xad, 0xe6);
const QColor warningOrange(0xff, 0x95, 0x00);

// The step's dots: the current one wide in the accent colour. The wide one
// moves to the new step as a spring settles that does not overshoot.
class ProgressCapsules : public QWidget
{
public:
    explicit ProgressCapsules(const OnboardingView *sheet, QWidget *parent) : QWidget(parent), m_sheet(sheet)
    {
        // Room for one wide dot of 20, the others at 6, and gaps of 6 between them: with four
        // steps 20 + 18 + 18 = 56. The total holds during a change too, as one dot grows by what
        // the other loses.
        setFixedSize(20 + (OnboardingView::totalSteps - 1) * 6 + (OnboardingView::totalSteps - 1) * 6, 6);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        const QColor accent = palette().color(QPalette::Highlight);
        QColor rest = RowFonts::secondary(this);
        rest.setAlphaF(0.3);
        qreal x = 0;
        for (const qreal width : m_sheet->progressWidths()) {
            // Between its two looks while it grows or shrinks.
            const qreal wide = std::clamp((width - 6) / 14, 0.0, 1.0);
            // `wide` is 0 for a dot of 6, 1 for one of 20 and 0.5 at 13. Alpha is blended along
            // with the colour, so with an opaque accent the dot at 13 has alpha 0.65, halfway
            // between 0.3 and 1.
            const QColor fill = QColor::fromRgbF(rest.redF() + (accent.redF() - rest.redF()) * wide,
                                                 rest.greenF() + (accent.greenF() - rest.greenF()) * wide,
                                                 rest.blueF() + (accent.blueF() - rest.blueF()) * wide,
                                                 rest.alphaF() + (accent.alphaF() - rest.alphaF()) * wide);
            painter.setBrush(fill);
            // The first step sits at the leading edge, on the right in a right-to-left language.
            const qreal left = isRightToLeft() ? this->width() - x - width : x;
            // `x` counts from the leading edge in both directions of writing. In a row 56 wide, a
            // first dot of 20 is drawn at 0, or at 56 - 0 - 20 = 36 from right to left.
            painter.drawRoundedRect(QRectF(left, 0, width, 6), 3, 3);
            x += width + 6;
        }
    }

private:
    const OnboardingView *m_sheet;
};

} // namespace

// A tile filled with the tint's gradient and the symbol in white.
class GradientTile : public QWidget
{
public:
    GradientTile(const QString &icon, const QColor &tint, int side, int radius, int symbolSize, QWidget *parent)
        : QWidget(parent), m_icon(icon), m_tint(tint), m_radius(radius), m_symbolSize(symbolSize)
    {
        setFixedSize(side, side);
    }
    qreal symbolScale() const { return m_symbolScale; }
    // The hero's bounce calls this for each new value; only the symbol changes size, the tile
    // keeps its own.
    void setSymbolScale(qreal scale)
    {
        m_symbolScale = scale;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QLinearGradient gradient(0, 0, 0, height());
        gradient.setColorAt(0, m_tint.lighter(115));
        gradient.setColorAt(1, m_tint);
        painter.setPen(Qt::NoPen);
        painter.setBrush(gradient);
        painter.drawRoundedRect(rect(), m_radius, m_radius);
        const QPixmap symbol = CaptureOptionIconTile::tintedSymbol(m_icon, Qt::white, m_symbolSize, devicePixelRatioF());
        // Without a symbol the tile is still drawn, just empty.
        if (!symbol.isNull()) {
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            // The size is in logical pixels and the source rectangle below in the pixmap's own,
            // which keeps the symbol sharp on a high-density screen. Scaling happens about the
            // centre: a symbol 30 wide at 1.22 becomes 36.6 and leaves 13.7 on either side of a
            // tile of 64.
            const QSizeF size = symbol.deviceIndependentSize() * m_symbolScale;
            painter.drawPixmap(QRectF(QPointF((width() - size.width()) / 2, (height() - size.height()) / 2), size),
                               symbol, QRectF(symbol.rect()));
        }
    }

private:
    QString m_icon;
    QColor m_tint;
    int m_radius;
    int m_symbolSize;
    qreal m_symbolScale = 1;
};

// The two steps of a step change, drawn as they were laid out at its start,
// so that nothing in either moves but the steps themselves.
class StepTransitionCover : public QWidget
{
public:
    using QWidget::QWidget;
    // Both pictures are set by startStepTransition() and released when the animation finishes.
    QPixmap leaving;
    QPixmap arriving;
    // Left edges of the two pictures in this widget's coordinates, written by placeSteps() for
    // each frame.
    int leavingX = 0;
    int arrivingX = 0;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        // The stack underneath already shows the arriving page, so the cover has to fill its whole
        // area or that page would shine through.
        painter.fillRect(rect(), palette().window());
        painter.drawPixmap(leavingX, 0, leaving);
        painter.drawPixmap(arrivingX, 0, arriving);
    }
};

namespace {

QLabel *wrapped(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    // Without this, QLabel would guess the format and could read a text with tags in it as rich
    // text.
    label->setTextFormat(Qt::PlainText);
    return label;
}

QString tildePath(const QString &path)
{
    const QString home = QDir::homePath();
    // Cleaning drops a trailing slash, so the home folder is recognised with or without one.
    const QString clean = QDir::cleanPath(path);
    if (clean == home)
        return QStringLiteral("~");
    // The slash belongs to the test: with the home folder "/home/user", "/home/user/Web" becomes
    // "~/Web", while "/home/user2/Web" stays whole.
    if (clean.startsWith(home + u'/'))
        return u'~' + clean.mid(home.size());
    return clean;
}

// Hands back the page and, through `layout`, the column to fill, which the page owns. The step
// builders pass `m_steps` as the parent, so the stack has to exist before they run.
QWidget *stepPage(QWidget *parent, QVBoxLayout **layout, int spacing)
{
    auto *page = new QWidget(parent);
    *layout = new QVBoxLayout(page);
    (*layout)->setContentsMargins(28, 28, 28, 28);
    (*layout)->setSpacing(spacing);
    (*layout)->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    return page;
}

} // namespace

StepHero::StepHero(const QString &icon, const QColor &tint, const QString &title, const QString &subtitle, QWidget *parent)
    : QWidget(parent), m_bounce(new QVariantAnimation(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(16);
    auto *tile = m_tile = new GradientTile(icon, tint, 64, 16, 30, this);
    // One bounce: up, a little below rest, and back.
    m_bounce->setDuration(500);
    // The key positions lie on the eased curve, not on the clock: with this easing the peak of
    // 1.22 comes about 200 ms into the 500, not at 175, and the dip to 0.94 at about 315 instead
    // of 350. Start and end are both 1, so the symbol rests at its normal size.
    m_bounce->setStartValue(1.0);
    m_bounce->setKeyValueAt(0.35, 1.22);
    m_bounce->setKeyValueAt(0.7, 0.94);
    m_bounce->setEndValue(1.0);
    m_bounce->setEasingCurve(QEasingCurve::InOutSine);
    // The tile is the context object, so the connection ends with it and the lambda cannot reach a
    // deleted tile.
    connect(m_bounce, &QVariantAnimation::valueChanged, tile,
            [tile](const QVariant &value) { tile->setSymbolScale(value.toReal()); });
    auto *shadow = new QGraphicsDropShadowEffect(tile);
    QColor glow = tint;
    glow.setAlphaF(0.35);
    shadow->setColor(glow);
    shadow->setBlurRadius(20);
    shadow->setOffset(0, 4);
    // The tile takes ownership of the effect, and a widget holds one effect at a time.
    tile->setGraphicsEffect(shadow);
    layout->addWidget(tile, 0, Qt::AlignHCenter);
    auto *heading = wrapped(title, this);
    QFont bold = heading->font();
    // Relative to the font in use, so the heading follows the user's text size: 10 points become
    // 16.
    bold.setPointSizeF(bold.pointSizeF() * 1.6);
    bold.setBold(true);
    heading->setFont(bold);
    layout->addWidget(heading);
    auto *line = wrapped(subtitle, this);
    line->setForegroundRole(QPalette::PlaceholderText);
    layout->addWidget(line);
}

void StepHero::arrive()
{
    // The flag is set by the first call, so coming back to a step does not play its bounce again.
    if (std::exchange(m_hasAppeared, true))
        return;
    m_bounce->start();
}

qreal StepHero::symbolScale() const
{
    return m_tile->symbolScale();
}

FeatureTile::FeatureTile(const QString &icon, const QColor &tint, const QString &title, const QString &description,
                         QWidget *parent)
    : QWidget(parent), m_title(title)
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    row->addWidget(new GradientTile(icon, tint, 36, 8, 16, this), 0, Qt::AlignVCenter);
    auto *text = new QVBoxLayout;
    text->setSpacing(2);
    auto *heading = new QLabel(title, this);
    heading->setTextFormat(Qt::PlainText);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    text->addWidget(heading);
    auto *caption = new QLabel(description, this);
    caption->setTextFormat(Qt::PlainText);
    caption->setWordWrap(true);
    RowFonts::makeCaption(caption);
    text->addWidget(caption);
    // The stretch gives the text all the width the tile leaves, which the caption needs to wrap
    // sensibly.
    row->addLayout(text, 1);
}

OnboardingView::OnboardingView(Services services, QWidget *parent)
    : QDialog(parent), m_services(std::move(services)), m_prompts(new CloudLibraryFolderPrompts(this))
{
    setObjectName(QStringLiteral("onboarding"));
    setWindowTitle(tr("Welcome to Pellorin"));
    setWindowModality(Qt::WindowModal);
    setFixedSize(fixedWidth, fixedHeight);
    // Filled in here so that the extension page can use it without a check.
    if (!m_services.extension)
        m_services.extension = BrowserExtension::program();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 16, 0, 0);
    layout->setSpacing(0);
    m_progressTransition = new QVariantAnimation(this);
    m_progressTransition->setDuration(progressTransitionMs);
    m_progressTransition->setStartValue(0.0);
    m_progressTransition->setEndValue(1.0);
    // A critically damped spring: straight to rest, slowing down, no overshoot.
    m_progressTransition->setEasingCurve(QEasingCurve::OutCubic);
    m_progress = new ProgressCapsules(this, this);
    // update() has several overloads, and the connection needs the one without arguments.
    connect(m_progressTransition, &QVariantAnimation::valueChanged, m_progress, qOverload<>(&QWidget::update));
    layout->addWidget(m_progress, 0, Qt::AlignHCenter);

    m_steps = new QStackedWidget(this);
    // The order of these calls is the order of the steps: refresh() uses `m_currentStep` directly
    // as the index in the stack. A page added here has to be matched by `totalSteps`, which bounds
    // moveStep() and sets the number of dots.
    m_steps->addWidget(m_welcome = welcomeStep());
    m_steps->addWidget(libraryStep());
    m_steps->addWidget(syncStep());
    m_steps->addWidget(extensionsStep());
    layout->addWidget(m_steps, 1);
    // Kept out of the layout, since it has to lie over the stack; startStepTransition() places it
    // by hand.
    m_cover = new StepTransitionCover(this);
    m_cover->hide();
    m_stepTransition = new QVariantAnimation(this);
    m_stepTransition->setDuration(stepTransitionMs);
    m_stepTransition->setStartValue(0.0);
    m_stepTransition->setEndValue(1.0);
    m_stepTransition->setEasingCurve(QEasingCurve::InOutQuad);
    connect(m_stepTransition, &QVariantAnimation::valueChanged, this,
            [this](const QVariant &value) { placeSteps(value.toReal()); });
    // Also reached when moveStep() pushes a running change to its end, so the cover is hidden and
    // the arriving step gets its bounce on that path too. The pictures are dropped because they
    // are page-sized and of no use until the next change.
    connect(m_stepTransition, &QVariantAnimation::finished, this, [this] {
        m_cover->hide();
        m_cover->leaving = QPixmap();
        m_cover->arriving = QPixmap();
        stepArrived();
    });

    auto *bar = new QHBoxLayout;
    bar->setContentsMargins(24, 8, 24, 20);
    bar->setSpacing(12);
    m_skip = new QPushButton(tr("Skip"), this);
    m_skip->setFlat(true);
    // Push buttons in a dialog are auto-default, so one with the focus would take over the Enter
    // key. Switching that off here and on the other side buttons leaves Enter to Next or Get
    // Started.
    m_skip->setAutoDefault(false);
    m_back = new QPushButton(tr("Back"), this);
    m_back->setAutoDefault(false);
    m_next = new QPushButton(tr("Next"), this);
    m_getStarted = new QPushButton(tr("Get Started"), this);
    bar->addWidget(m_skip);
    bar->addStretch();
    bar->addWidget(m_back);
    bar->addWidget(m_next);
    bar->addWidget(m_getStarted);
    layout->addLayout(bar);

    connect(m_skip, &QPushButton::clicked, this, &OnboardingView::skip);
    connect(m_back, &QPushButton::clicked, this, [this] { moveStep(-1); });
    connect(m_next, &QPushButton::clicked, this, [this] { moveStep(+1); });
    connect(m_getStarted, &QPushButton::clicked, this, &OnboardingView::completeOnboarding);
    // Comes last: refresh() touches the dots, the bar's buttons and the labels made by
    // libraryStep(), and all of them must exist by now.
    refresh();
}

QWidget *OnboardingView::welcomeStep()
{
    QVBoxLayout *layout = nullptr;
    QWidget *page = stepPage(m_steps, &layout, 28);
    auto *header = new QVBoxLayout;
    header->setSpacing(14);
    auto *icon = new QLabel(page);
    // Asked for at the screen's pixel ratio, so the icon is not scaled up from 84 plain pixels.
    icon->setPixmap(AppIcons::applicationIcon().pixmap(QSize(84, 84), devicePixelRatioF()));
    auto *shadow = new QGraphicsDropShadowEffect(icon);
    shadow->setColor(QColor(0, 0, 0, 51));
    shadow->setBlurRadius(16);
    shadow->setOffset(0, 4);
    icon->setGraphicsEffect(shadow);
    header->addWidget(icon, 0, Qt::AlignHCenter);
    auto *title = wrapped(tr("Welcome to Pellorin"), page);
    QFont large = title->font();
    large.setPointSizeF(large.pointSizeF() * 2.2);
    large.setBold(true);
    title->setFont(large);
    header->addWidget(title);
    auto *lead = wrapped(tr("Archive web pages for offline reading with powerful search and organization features."), page);
    lead->setForegroundRole(QPalette::PlaceholderText);
    header->addWidget(lead);
    layout->addLayout(header);

    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(20);
    grid->setVerticalSpacing(18);
    const QList<std::tuple<QString, QColor, QString, QString>> tiles = {
        {QStringLiteral("wifi.slash"), blue, tr("Offline First"), tr("Read archived pages without internet")},
        {QStringLiteral("point.3.filled.connected.trianglepath.dotted"), teal, tr("Website Crawler"),
         tr("Archive entire websites automatically")},
        {QStringLiteral("magnifyingglass"), orange, tr("Full-Text Search"), tr("Find content across all your archives")},
        {QStringLiteral("doc.plaintext.fill"), indigo, tr("Reader"), tr("Distraction-free reading for archived pages")},
        {QStringLiteral("square.and.arrow.up.on.square.fill"), purple, tr("Export"),
         tr("Export as PDF, WARC, WebArchive or HTML from File → Export")},
        {QStringLiteral("icloud.fill"), cyan, tr("Sync"), tr("Keep your library in sync across your devices")},
    };
    int index = 0;
    for (const auto &[symbol, tint, title, description] : tiles) {
        // Fills the grid row by row with two tiles each: index 3, the fourth tile, lands in row 1,
        // column 1.
        grid->addWidget(new FeatureTile(symbol, tint, title, description, page), index / 2, index % 2);
        ++index;
    }
    // Equal stretch keeps the two columns the same width even when one has the longer texts.
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    layout->addLayout(grid);
    layout->addStretch();
    return page;
}

// The caption, path and warning are created empty here; refresh() fills them from the selection,
// so their texts are decided in one place.
QWidget *OnboardingView::libraryStep()
{
    QVBoxLayout *layout = nullptr;
    QWidget *page = stepPage(m_steps, &layout, 24);
    layout->addWidget(new StepHero(QStringLiteral("folder.fill"), blue, tr("Choose Library Location"),
                                   tr("Select where to store your archived websites. This folder will contain all your "
                                      "archives and be accessible from other apps."),
                                   page));
    auto *box = new QVBoxLayout;
    box->setSpacing(8);
    m_locationCaption = new QLabel(page);
    RowFonts::makeCaption(m_locationCaption);
    box->addWidget(m_locationCaption, 0, Qt::AlignHCenter);
    m_path = new QLabel(page);
    // A folder may have any name, and one that looks like markup must still be shown letter for
    // letter.
    m_path->setTextFormat(Qt::PlainText);
    // The style sheet below selects the label by this name, so the two have to change together.
    m_path->setObjectName(QStringLiteral("libraryPath"));
    m_path->setStyleSheet(QStringLiteral("QLabel#libraryPath { padding: 10px 14px; border-radius: 8px;"
                                         " background: rgba(128,128,128,0.10); border: 1px solid rgba(128,128,128,0.25); }"));
    box->addWidget(m_path, 0, Qt::AlignHCenter);
    m_warning = wrapped(QString(), page);
    RowFonts::makeCaption(m_warning);
    m_warning->setStyleSheet(QStringLiteral("color: #ff9500;"));
    box->addWidget(m_warning);
    layout->addLayout(box);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    auto *choose = new QPushButton(tr("Choose Custom Location"), page);
    choose->setAutoDefault(false);
    m_useDefault = new QPushButton(tr("Use Default Location"), page);
    m_useDefault->setAutoDefault(false);
    buttons->addWidget(choose);
    buttons->addWidget(m_useDefault);
    buttons->addStretch();
    layout->addLayout(buttons);
    connect(choose, &QPushButton::clicked, this, &OnboardingView::openFolderPicker);
    connect(m_useDefault, &QPushButton::clicked, this, &OnboardingView::useDefaultLocation);

    auto *note = wrapped(tr("You can change this later in Settings → Storage."), page);
    RowFonts::makeCaption(note);
    layout->addWidget(note);
    layout->addStretch();
    return page;
}

QWidget *OnboardingView::syncStep()
{
    QVBoxLayout *layout = nullptr;
    QWidget *page = stepPage(m_steps, &layout, 24);
    layout->addWidget(new StepHero(QStringLiteral("icloud.fill"), cyan, tr("Sync & Backup"),
                                   tr("Pellorin can keep your library in sync across your computers via a sync folder."),
                                   page));
    // The step leads somewhere: the settings pane where sync is switched on.
    auto *open = new QPushButton(tr("Open Sync Settings"), page);
    open->setObjectName(QStringLiteral("openSyncSettings"));
    open->setAutoDefault(false);
    // Only posts the request, naming the pane in "object"; the sheet stays open and on this step.
    connect(open, &QPushButton::clicked, this, [] {
        NotificationCenter::shared().post(QStringLiteral("OpenSettingsTab"),
                                          {{QStringLiteral("object"), QStringLiteral("sync")}});
    });
    layout->addWidget(open, 0, Qt::AlignHCenter);
    layout->addStretch();
    return page;
}

QWidget *OnboardingView::extensionsStep()
{
    QVBoxLayout *layout = nullptr;
    QWidget *page = stepPage(m_steps, &layout, 24);
    layout->addWidget(new StepHero(QStringLiteral("puzzlepiece.extension.fill"), purple, tr("Enable Extensions"),
                                   tr("Enable the Pellorin extension in your browser to save pages with one click."),
                                   page));
    auto *tile = new FeatureTile(QStringLiteral("globe"), blue, tr("Browser Extension"),
                                 tr("One-click archiving from your browser's toolbar"), page);
    tile->setContentsMargins(40, 0, 40, 0);
    layout->addWidget(tile);
    m_extensionButton = new QPushButton(tr("Open Browser Extension Settings"), page);
    m_extensionButton->setAutoDefault(false);
    layout->addWidget(m_extensionButton, 0, Qt::AlignHCenter);
    m_extensionNote = wrapped(QString(), page);
    m_extensionNote->setObjectName(QStringLiteral("extensionNote"));
    // Lets the user copy the browser addresses out of the note instead of typing them.
    m_extensionNote->setTextInteractionFlags(Qt::TextSelectableByMouse);
    RowFonts::makeCaption(m_extensionNote);
    // Hidden until the file manager has answered, because the text depends on whether the folder
    // opened.
    m_extensionNote->hide();
    layout->addWidget(m_extensionNote);
    // A browser loads the extension from its folder, which the user has to
    // point it at: the note says which folder and where in the browser.
    connect(m_extensionButton, &QPushButton::clicked, this, [this] {
        // The folder's own name only: the whole path is of no use to read
        // and says more about this computer than the note needs to.
        const QString folder = QFileInfo(m_services.extension->folder()).fileName();
        // The file manager answers later; the sheet may be closed by then.
        m_services.extension->revealExtension([view = QPointer<OnboardingView>(this), folder](bool opened) {
            if (!view)
                return;
            if (opened) {
                view->m_extensionNote->setText(
                    tr("The extension's folder “%1” is open in your file manager. In Chromium or Chrome, open "
                       "chrome://extensions, turn on Developer mode and choose Load unpacked with this folder; in "
                       "Firefox, open about:debugging and load its manifest.json.")
                        .arg(folder));
            } else {
                view->m_extensionNote->setText(tr("The extension's folder could not be opened. Load the folder "
                                                  "extension/browser of Pellorin's sources in your browser's "
                                                  "extensions page."));
            }
            // Shown after success and failure alike: either way the user has to load the folder in
            // the browser by hand.
            view->m_extensionNote->show();
        });
    });
    layout->addStretch();
    return page;
}

QList<FeatureTile *> OnboardingView::welcomeTiles() const
{
    // Searches the welcome page only; the extension page has a tile of the same type that must not
    // be counted here.
    return m_welcome->findChildren<FeatureTile *>();
}

void OnboardingView::moveStep(int delta)
{
    // A step before the first or past the last is ignored, with a change under way left untouched.
    const int next = m_currentStep + delta;
    if (next < 0 || next >= totalSteps)
        return;
    // A change still under way ends where it was going before the next one starts.
    if (isChangingStep())
        m_stepTransition->setCurrentTime(m_stepTransition->duration());
    // On a sheet not yet shown the step changes at once, with no pictures or animation.
    const bool animated = isVisible();
    // The old page has to be grabbed before refresh() switches the stack, after which
    // currentWidget() is already the new one.
    QPixmap leaving;
    if (animated)
        leaving = m_steps->currentWidget()->grab();
    // Remembered for progressWidths(), which shrinks the dot of this step while the new one grows.
    m_previousStep = m_currentStep;
    m_backwards = delta < 0;
    m_currentStep = next;
    refresh();
    if (!animated) {
        stepArrived();
        return;
    }
    // start() does nothing on an animation that is running, so it is stopped first to begin again
    // from 0.
    m_progressTransition->stop();
    m_progressTransition->start();
    startStepTransition(leaving);
}

void OnboardingView::startStepTransition(const QPixmap &leaving)
{
    // The arriving step laid out in its place before it is drawn.
    QWidget *page = m_steps->currentWidget();
    // The page may never have been shown and so have no proper size yet; it gets the one it will
    // have in the stack.
    const QRect place = m_steps->contentsRect();
    page->setGeometry(place);
    // Applies the layout now instead of on a later event, or the picture could catch widgets that
    // are not in place.
    if (page->layout())
        page->layout()->activate();
    m_cover->leaving = leaving;
    m_cover->arriving = page->grab();
    // The cover is a child of the sheet, not of the stack, so the position is translated into the
    // sheet's coordinates.
    m_cover->setGeometry(QRect(m_steps->mapTo(this, place.topLeft()), place.size()));
    // Needs the geometry set just above, as it reads the cover's width, and has to run before
    // show(), so that the first frame has the old step in place and the new one outside.
    placeSteps(0);
    m_cover->raise();
    m_cover->show();
    m_stepTransition->stop();
    m_stepTransition->start();
}

void OnboardingView::placeSteps(qreal done)
{
    // Forward, the new step comes from the trailing edge: the right, or the
    // left in a right-to-left language; going back, the other way.
    const int direction = (m_backwards ? -1 : 1) * (layoutDirection() == Qt::RightToLeft ? -1 : 1);
    const int width = m_cover->width();
    // With a width of 500, going forward from left to right, a quarter of the way gives -125 for
    // the leaving step and 375 for the arriving one; from right to left it is 125 and -375. Only
    // the first is rounded and the second derived from it, so rounding cannot open a gap.
    m_cover->leavingX = qRound(-direction * width * done);
    // Edge to edge, never a seam between them.
    m_cover->arrivingX = m_cover->leavingX + direction * width;
    m_cover->update();
}

void OnboardingView::stepArrived()
{
    // The welcome page has no hero, so nothing happens there. On a hidden sheet the bounce is held
    // back, as it plays once and nobody would see it.
    if (auto *hero = m_steps->currentWidget()->findChild<StepHero *>(); hero && isVisible())
        hero->arrive();
}

bool OnboardingView::isChangingStep() const
{
    return m_stepTransition->state() == QAbstractAnimation::Running;
}

int OnboardingView::leavingOffset() const
{
    // The cover keeps its last positions after a change, so they count only while one is running.
    return isChangingStep() ? m_cover->leavingX : 0;
}

int OnboardingView::arrivingOffset() const
{
    return isChangingStep() ? m_cover->arrivingX : 0;
}

QList<qreal> OnboardingView::progressWidths() const
{
    // At rest the value is 1, which gives the current step the full 20 and every other step 6.
    const qreal done = m_progressTransition->state() == QAbstractAnimation::Running
                           ? m_progressTransition->currentValue().toReal()
                           : 1.0;
    QList<qreal> widths;
    for (int i = 0; i < totalSteps; ++i) {
        qreal width = 6;
        // A quarter of the way from the first step to the second, the widths are 16.5 and 9.5 and
        // the rest stay at 6. The current step is tested first, so it is wide even when the
        // previous step is the same one.
        if (i == m_currentStep)
            width += 14 * done;
        else if (i == m_previousStep)
            width += 14 * (1 - done);
        widths.append(width);
    }
    return widths;
}

void OnboardingView::skip()
{
    // Closes with the rejected result; a folder already chosen is not passed to the library
    // switch.
    reject();
}

void OnboardingView::completeOnboarding()
{
    // With no folder chosen the switch is not called at all. The call comes before accept(), so it
    // has been made by the time the sheet reports that it is accepted.
    if (m_selectedFolder && m_services.switchLibrary)
        m_services.switchLibrary(*m_selectedFolder);
    accept();
}

void OnboardingView::openFolderPicker()
{
    std::optional<QString> folder;
    // A picker given in the services takes the place of the system dialog; in both cases an empty
    // optional means that nothing was chosen.
    if (m_services.pickFolder) {
        folder = m_services.pickFolder(this);
    } else {
        const QString chosen = QFileDialog::getExistingDirectory(this, tr("Choose Library Location"), QDir::homePath());
        if (!chosen.isEmpty())
            folder = chosen;
    }
    handleFolderImport(folder);
}

void OnboardingView::handleFolderImport(const std::optional<QString> &folder)
{
    // Cancelling the picker keeps the earlier selection and its warning as they are.
    if (!folder || folder->isEmpty())
        return;
    // Without a detector every folder counts as an ordinary one.
    const std::optional<CloudLocation> location =
        m_services.cloudDetector ? m_services.cloudDetector(*folder) : std::nullopt;
    // Three outcomes: a folder in an app's sync container is refused, one with no cloud location
    // is taken at once, and any other cloud folder waits for the user's answer. In the first and
    // last case the earlier selection stands for now.
    if (location && location->kind == CloudLocation::Kind::appSyncContainer) {
        m_showingContainerRefusal = true;
    } else if (!location) {
        m_selectedFolder = *folder;
        // Clears the warning that belonged to a cloud folder chosen before.
        m_cloudLocation.reset();
    } else {
        m_pendingPrompt = CloudLibraryPrompt{*folder, *location};
    }
    refresh();
    presentAlerts();
}

void OnboardingView::useCloudFolder(const CloudLibraryPrompt &prompt)
{
    // Reached when the user confirms a cloud folder. The location is stored with the folder, since
    // cloudWarning() is built from it.
    m_selectedFolder = prompt.folder;
    m_cloudLocation = prompt.location;
    refresh();
}

void OnboardingView::useDefaultLocation()
{
    // An empty selection stands for the default: displayPath() then shows the default path, and
    // completeOnboarding() does not switch the library.
    m_selectedFolder.reset();
    // Back at the default, no warning of the folder left behind remains.
    m_cloudLocation.reset();
    refresh();
}

QString OnboardingView::displayPath() const
{
    return tildePath(m_selectedFolder.value_or(LibraryManager::defaultLibraryPath()));
}

QString OnboardingView::locationCaption() const
{
    return m_selectedFolder ? tr("Selected Location:") : tr("Default location:");
}

QString OnboardingView::cloudWarning() const
{
    if (!m_cloudLocation)
        return {};
    return tr("Synced by %1: archives leave this computer and the database may get corrupted.")
        .arg(m_cloudLocation->displayName());
}

void OnboardingView::presentAlerts()
{
    // One alert at a time: while one is set, a further call opens nothing.
    if (m_alert)
        return;
    if (m_showingContainerRefusal) {
        // The flag is cleared in the alert's callback, so that a later call does not show the same
        // refusal again.
        m_alert = m_prompts->showRefusal([this] { m_showingContainerRefusal = false; });
    } else if (m_pendingPrompt) {
        CloudLibraryFolderPrompts::Answers answers;
        answers.onClosed = [this] { m_pendingPrompt.reset(); };
        answers.onUse = [this](const CloudLibraryPrompt &prompt) { useCloudFolder(prompt); };
        // Opens the picker again, and the new folder goes through the same checks from the start,
        // so it can lead to another question or a refusal.
        answers.onChooseAnother = [this] { openFolderPicker(); };
        m_alert = m_prompts->showConfirmation(*m_pendingPrompt, std::move(answers));
    }
}

void OnboardingView::refresh()
{
    // Derives everything shown from the step number and the selection and changes neither, so it
    // can be called after any change. Code that sets those fields has to call it, or the sheet
    // keeps showing the old state.
    m_steps->setCurrentIndex(m_currentStep);
    m_progress->update();
    m_back->setVisible(m_currentStep >= 1);
    m_next->setVisible(m_currentStep < totalSteps - 1);
    // Next and Get Started share the last place in the bar: exactly one of them is visible, and
    // that one becomes the default for the Enter key.
    m_getStarted->setVisible(m_currentStep == totalSteps - 1);
    (m_currentStep == totalSteps - 1 ? m_getStarted : m_next)->setDefault(true);

    m_locationCaption->setText(locationCaption());
    m_path->setText(displayPath());
    m_warning->setText(cloudWarning());
    m_warning->setVisible(m_cloudLocation.has_value());
    // Offered only when a folder has been chosen, since otherwise the default is already in force.
    m_useDefault->setVisible(m_selectedFolder.has_value());
}
