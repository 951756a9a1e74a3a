// SPDX-License-Identifier: AGPL-3.0-or-later
// The cookie manager over a store held in memory: grouping and search,
// deletion with its check, and what the window shows of it.
#include "TestHelpers.h"

#include "Pellorin/ui/settings/cookies/CookieManagerView.h"
#include "Pellorin/ui/settings/cookies/CookieManagerViewModel.h"
#include "platform/web/view/CookieStore.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// Runs CookieManagerViewModel, CookieRowView and CookieManagerView against a store held in memory.
// Fixture joins that store, a counted warm-up and a list of log lines to one model, and its run()
// makes a call that answers through a callback look like a blocking step. Store and warm-up both
// answer from zero timers, so a test has to turn the event loop before it checks a result. The
// model lists nothing until a load has finished, which is why the model tests load first. The
// window test keeps the warm-up callback to itself, so that it can look at the loading state for
// as long as it needs.
QNetworkCookie cookie(const QString &domain, const QString &name, const QString &value = QStringLiteral("v"),
                      const QString &path = QStringLiteral("/"))
{
    QNetworkCookie made(name.toUtf8(), value.toUtf8());
    made.setDomain(domain);
    made.setPath(path);
    return made;
}

// A store in memory that answers on a later turn of the event loop, as the
// engine does. A cookie named in `sticky` survives every deletion.
class MemoryCookieStore : public CookieStore
{
public:
    // Tests read this directly to tell a cookie really deleted from one the model has merely
    // stopped listing.
    QList<QNetworkCookie> held;
    // Matched by name alone, so a name listed here is kept on whatever domain or path it occurs.
    QStringList sticky;
    // Counts calls of readAll() only; snapshot() leaves it alone.
    int reads = 0;

    void readAll(std::function<void(QList<QNetworkCookie>)> done) override
    {
        ++reads;
        // The list is taken when the timer fires, not when the read was asked for, so a deletion
        // made in between shows in the answer. The store has to outlive the pending timer.
        QTimer::singleShot(0, [this, done] { done(held); });
    }
    void deleteCookie(const QNetworkCookie &gone, std::function<void()> done) override
    {
        // A sticky cookie stays without any error: the answer is the same as for a real deletion,
        // so a caller learns of the survivor only by reading the store again.
        if (!sticky.contains(QString::fromUtf8(gone.name())))
            held.removeIf([&](const QNetworkCookie &c) {
                // Name, domain and path identify a cookie and the value is not compared. ".a.com"
                // and "a.com" count as different domains here, so clearing a site means one
                // deletion for each form.
                return c.name() == gone.name() && c.domain() == gone.domain() && c.path() == gone.path();
            });
        QTimer::singleShot(0, done);
    }
    void deleteAll(std::function<void()> done) override
    {
        // The cookies go before this returns; only the answer is put off to a later turn.
        held.removeIf([&](const QNetworkCookie &c) { return !sticky.contains(QString::fromUtf8(c.name())); });
        QTimer::singleShot(0, done);
    }
    QList<QNetworkCookie> snapshot() const override { return held; }
};

// The model is declared last so that it is destroyed first, while the store, the counter and the
// log its callbacks reach still exist. The callbacks capture this, so a Fixture must stay where it
// was built.
struct Fixture {
    MemoryCookieStore store;
    int warmUps = 0;
    QStringList logged;
    std::unique_ptr<CookieManagerViewModel> model;

    explicit Fixture(QList<QNetworkCookie> cookies)
    {
        store.held = std::move(cookies);
        model = std::make_unique<CookieManagerViewModel>(
            store,
            [this](QObject *, std::function<void()> done) {
                // Counted when the warm-up is asked for, not when it ends, so a load that starts a
                // second one is noticed at once.
                ++warmUps;
                QTimer::singleShot(0, done);
            },
            [this](const QString &line) { logged.append(line); });
    }
    // Hands the operation a callback and turns the event loop until it has been called. A timeout
    // fails the test, but the assertion leaves only this function, so the test body carries on.
    void run(const std::function<void(std::function<void()>)> &operation)
    {
        bool done = false;
        operation([&] { done = true; });
        ASSERT_TRUE(waitUntil([&] { return done; }));
    }
    void load()
    {
        run([this](auto done) { model->loadCookies(done); });
    }
};

// "domain: name name | domain: name" for the grouped view.
QString layout(const QList<CookieManagerViewModel::DomainGroup> &groups)
{
    // Flattens groups and their cookies in the order given, so one string comparison checks
    // grouping, sorting and filtering together. No groups at all give an empty string.
    QStringList parts;
    for (const auto &group : groups) {
        QStringList names;
        for (const auto &c : group.cookies)
            names.append(QString::fromUtf8(c.name()));
        parts.append(group.domain + QStringLiteral(": ") + names.join(u' '));
    }
    return parts.join(QStringLiteral(" | "));
}

TEST(CookieManagerModel, GroupsByDomainInPlainCharacterOrder)
{
    // The leading dot is dropped for grouping, so ".a.com" and "a.com" share one group, while
    // "A.com" stays apart because case counts. A domain of just "." leaves an empty group name,
    // which sorts first. Within b.com the character codes decide: Z is 0x5A, _ is 0x5F and a is
    // 0x61.
    Fixture f({cookie(QStringLiteral(".a.com"), QStringLiteral("b")), cookie(QStringLiteral("a.com"), QStringLiteral("a")),
               cookie(QStringLiteral("b.com"), QStringLiteral("a")), cookie(QStringLiteral("b.com"), QStringLiteral("_x")),
               cookie(QStringLiteral("b.com"), QStringLiteral("Z")), cookie(QStringLiteral("A.com"), QStringLiteral("k")),
               cookie(QStringLiteral("."), QStringLiteral("dot")),
               // Same name on two paths keeps the store's order.
               cookie(QStringLiteral("c.com"), QStringLiteral("s"), QStringLiteral("1"), QStringLiteral("/one")),
               cookie(QStringLiteral("c.com"), QStringLiteral("s"), QStringLiteral("2"), QStringLiteral("/two"))});
    // A new model counts as loading before anyone has asked for a load, so a window opened on it
    // does not claim to be empty.
    EXPECT_TRUE(f.model->isLoading());
    EXPECT_TRUE(f.model->groupedCookies().isEmpty());
    f.load();
    EXPECT_FALSE(f.model->isLoading());
    EXPECT_EQ(layout(f.model->groupedCookies()), QStringLiteral(": dot | A.com: k | a.com: a b | b.com: Z _x a | c.com: s s"));
    const auto groups = f.model->groupedCookies();
    // The layout string shows "s s" whichever of the two comes first, so the path is needed to
    // tell them apart.
    EXPECT_EQ(groups.last().cookies.first().path(), QStringLiteral("/one"));
}

TEST(CookieManagerModel, SearchMatchesDomainOrNameLowerCased)
{
    Fixture f({cookie(QStringLiteral(".shop.example"), QStringLiteral("cart")),
               cookie(QStringLiteral("news.example"), QStringLiteral("SessionID")),
               cookie(QStringLiteral("odd domain"), QStringLiteral("x"))});
    f.load();
    // "SHOP" finds "shop" and "sessionid" finds "SessionID", so both sides are lower-cased. The
    // single blank is not trimmed away: it matches only the domain that contains a blank, where a
    // trimmed search would list everything.
    const QList<std::pair<QString, QString>> cases = {
        {QString(), QStringLiteral("news.example: SessionID | odd domain: x | shop.example: cart")},
        {QStringLiteral("SHOP"), QStringLiteral("shop.example: cart")},
        {QStringLiteral("sessionid"), QStringLiteral("news.example: SessionID")},
        // The stored domain is searched, its leading "." included.
        {QStringLiteral(".shop"), QStringLiteral("shop.example: cart")},
        {QStringLiteral(" "), QStringLiteral("odd domain: x")},
        {QStringLiteral("nothing"), QString()},
    };
    for (const auto &[search, expected] : cases) {
        f.model->setSearchText(search);
        EXPECT_EQ(layout(f.model->groupedCookies()), expected) << search.toStdString();
    }
}

TEST(CookieManagerModel, DomainDeletionTakesHiddenAndDottedCookies)
{
    Fixture f({cookie(QStringLiteral(".a.com"), QStringLiteral("tracker")), cookie(QStringLiteral("a.com"), QStringLiteral("sid")),
               cookie(QStringLiteral("b.com"), QStringLiteral("keep"))});
    f.load();
    // The search leaves only "sid" in view. Deleting a.com must still take "tracker", which is
    // hidden by the search and stored under the dotted form of the domain.
    f.model->setSearchText(QStringLiteral("sid"));
    f.run([&](auto done) { f.model->deleteCookies(QStringLiteral("a.com"), done); });
    // Asserted and not merely expected, because first() on the next line needs a list that is not
    // empty.
    ASSERT_EQ(f.model->cookies().size(), 1);
    EXPECT_EQ(f.model->cookies().first().name(), "keep");
    ASSERT_EQ(f.store.held.size(), 1);
    EXPECT_EQ(f.store.held.first().name(), "keep");
    EXPECT_TRUE(f.logged.isEmpty());
}

TEST(CookieManagerModel, ACookieTheStoreKeepsIsRetriedOnceThenLoggedByNameAndListedAgain)
{
    Fixture f({cookie(QStringLiteral("a.com"), QStringLiteral("stuck"), QStringLiteral("secret-value")),
               cookie(QStringLiteral("a.com"), QStringLiteral("gone"))});
    f.store.sticky = {QStringLiteral("stuck")};
    f.load();
    // The sticky cookie comes first in the model's list before the deletion, which matters for the
    // place it returns to.
    const QNetworkCookie stuck = f.model->cookies().first();
    bool done = false;
    // Called without run(), so that the model can be looked at between the call and the store's
    // answer.
    f.model->deleteCookie(stuck, [&] { done = true; });
    // The row goes at once, before the store has answered.
    EXPECT_EQ(f.model->cookies().size(), 1);
    ASSERT_TRUE(waitUntil([&] { return done; }));
    // The whole line is compared, so the log can hold the cookie's name but not its value,
    // "secret-value".
    EXPECT_EQ(f.logged, QStringList{QStringLiteral("⚠️ CookieManager: the web engine still holds 1 of the deleted cookies: stuck")});
    ASSERT_EQ(f.model->cookies().size(), 2);
    // The survivor is put back at the end of the list, not in its former first place.
    EXPECT_EQ(f.model->cookies().last(), stuck);
    // One read after the deletion and one after its retry, besides the load.
    EXPECT_EQ(f.store.reads, 3);
}

TEST(CookieManagerModel, DeleteAllEmptiesAtOnceAndLogsOnlySurvivors)
{
    Fixture clean({cookie(QStringLiteral("a.com"), QStringLiteral("x")), cookie(QStringLiteral("b.com"), QStringLiteral("y"))});
    clean.load();
    clean.run([&](auto done) {
        clean.model->deleteAllCookies(done);
        // Checked inside the operation, before run() turns the event loop, so the list must be
        // emptied by the call itself and not by the store's answer.
        EXPECT_TRUE(clean.model->cookies().isEmpty());
    });
    EXPECT_TRUE(clean.store.held.isEmpty());
    EXPECT_TRUE(clean.logged.isEmpty());

    Fixture stuck({cookie(QStringLiteral("a.com"), QStringLiteral("x")), cookie(QStringLiteral("b.com"), QStringLiteral("pin"))});
    stuck.store.sticky = {QStringLiteral("pin")};
    stuck.load();
    stuck.run([&](auto done) { stuck.model->deleteAllCookies(done); });
    // The cookie that did go, "x", is neither counted nor named.
    EXPECT_EQ(stuck.logged, QStringList{QStringLiteral("⚠️ CookieManager: the web engine still holds 1 of the deleted cookies: pin")});
    ASSERT_EQ(stuck.model->cookies().size(), 1);
    EXPECT_EQ(stuck.model->cookies().first().name(), "pin");
}

TEST(CookieManagerModel, ASecondLoadJoinsTheFirst)
{
    Fixture f({cookie(QStringLiteral("a.com"), QStringLiteral("x"))});
    int finished = 0;
    f.model->loadCookies([&] { ++finished; });
    // The event loop has not turned since the first call, so the first load is still waiting for
    // its warm-up. Both callbacks must run, yet one warm-up and one read serve them.
    f.model->loadCookies([&] { ++finished; });
    ASSERT_TRUE(waitUntil([&] { return finished == 2; }));
    EXPECT_EQ(f.warmUps, 1);
    EXPECT_EQ(f.store.reads, 1);
    // A later load warms up again and reads afresh.
    f.store.held.append(cookie(QStringLiteral("b.com"), QStringLiteral("y")));
    f.load();
    EXPECT_EQ(f.warmUps, 2);
    EXPECT_EQ(f.model->cookies().size(), 2);
}

TEST(CookieRow, ValuesAreCutAtEightyCharactersAsTheUserSeesThem)
{
    const QString flag = QStringLiteral("🇩🇪"); // one character, four code units
    const QString ascii80(80, u'a');
    // The flag makes the difference between characters and code units visible: 79 letters and a
    // flag are 80 characters but 83 units, and must stay whole. One more letter makes 81
    // characters, so the text is cut after the flag. The ellipsis comes on top of the eighty.
    const QList<std::pair<QString, QString>> cases = {
        {ascii80, ascii80},
        {ascii80 + u'b', ascii80 + QChar(0x2026)},
        {QString(79, u'a') + flag, QString(79, u'a') + flag},
        {QString(79, u'a') + flag + u'z', QString(79, u'a') + flag + QChar(0x2026)},
        {QString(), QString()},
    };
    for (const auto &[value, shown] : cases)
        EXPECT_EQ(CookieRowView::shortenedValue(value), shown) << value.size();
}

TEST(CookieRow, ExpiryAndSiteChosenTextsAreShownAsTheyAre)
{
    // The present moment is passed in, so the result does not depend on the clock of the machine.
    const QDateTime now(QDate(2026, 6, 1), QTime(12, 0), Qt::UTC);
    // No expiry date is set, which makes this a session cookie. Name and value carry markup
    // because a site chooses them: a label left to detect its format would render the tags instead
    // of showing them.
    QNetworkCookie session = cookie(QStringLiteral("a.com"), QStringLiteral("<b>x</b>"), QStringLiteral("<i>v</i>"));
    CookieRowView sessionRow(session, now);
    EXPECT_EQ(sessionRow.expiryLabel()->text(), QStringLiteral("Session"));
    EXPECT_EQ(sessionRow.nameLabel()->textFormat(), Qt::PlainText);
    EXPECT_EQ(sessionRow.nameLabel()->text(), QStringLiteral("<b>x</b>"));
    EXPECT_EQ(sessionRow.valueLabel()->textFormat(), Qt::PlainText);

    QNetworkCookie expired = cookie(QStringLiteral("a.com"), QStringLiteral("old"));
    expired.setExpirationDate(now.addSecs(-60));
    // Starts false and is used for both calls: the expired cookie must set it and the later one
    // must clear it again, so expiryText() has to write it either way.
    bool isExpired = false;
    CookieRowView::expiryText(expired, now, &isExpired);
    EXPECT_TRUE(isExpired);
    EXPECT_TRUE(CookieRowView(expired, now).expiryLabel()->styleSheet().contains(QStringLiteral("#ff3b30")));

    QNetworkCookie later = cookie(QStringLiteral("a.com"), QStringLiteral("new"));
    later.setExpirationDate(now.addDays(30));
    CookieRowView::expiryText(later, now, &isExpired);
    EXPECT_FALSE(isExpired);
}

TEST(CookieManagerWindow, ShowsLoadingThenEmptyThenTheList)
{
    MemoryCookieStore store;
    std::function<void()> finishWarmUp;
    // This warm-up does nothing but keep its callback, which holds the load open until the test
    // calls it.
    auto *model = new CookieManagerViewModel(store, [&](QObject *, std::function<void()> done) {
        finishWarmUp = std::move(done);
    });
    CookieManagerView window(nullptr, model);
    EXPECT_EQ(window.size(), QSize(520, 450));
    window.show();
    // The test has not called loadCookies() yet, so a callback arriving here shows that the window
    // starts the first load itself.
    ASSERT_TRUE(waitUntil([&] { return bool(finishWarmUp); }));
    EXPECT_EQ(window.content(), CookieManagerView::Content::loading);
    EXPECT_FALSE(window.countBadgeShown());
    EXPECT_FALSE(window.deleteAllButton()->isEnabled());
    // Emptied before it is called, so that the later wait for a callback can only be met by a new
    // load and not by this old one.
    std::exchange(finishWarmUp, nullptr)();
    ASSERT_TRUE(waitUntil([&] { return !model->isLoading(); }));
    EXPECT_EQ(window.content(), CookieManagerView::Content::empty);
    EXPECT_EQ(window.emptyIconName(), QStringLiteral("tray"));
    EXPECT_EQ(window.emptyMessage(), QStringLiteral("No cookies stored"));
    EXPECT_EQ(window.countBadgeText(), QStringLiteral("0 cookies"));
    EXPECT_FALSE(window.deleteAllButton()->isEnabled());

    window.searchField()->setText(QStringLiteral("zz"));
    EXPECT_EQ(window.emptyIconName(), QStringLiteral("magnifyingglass"));
    EXPECT_EQ(window.emptyMessage(), QStringLiteral("No cookies matching \"zz\""));
    // Neither "a" nor "b" nor their domain contains "zz", so the search would hide the cookies the
    // reload is about to find.
    window.searchField()->clear();

    // A reload finds two cookies of one site; rows are listed by the model's order.
    store.held = {cookie(QStringLiteral(".a.com"), QStringLiteral("b")), cookie(QStringLiteral("a.com"), QStringLiteral("a"))};
    model->loadCookies();
    ASSERT_TRUE(waitUntil([&] { return bool(finishWarmUp); }));
    std::exchange(finishWarmUp, nullptr)();
    ASSERT_TRUE(waitUntil([&] { return window.content() == CookieManagerView::Content::list; }));
    EXPECT_EQ(window.countBadgeText(), QStringLiteral("2 cookies"));
    EXPECT_EQ(window.deleteAllTitle(), QStringLiteral("Delete all 2 cookies?"));
    EXPECT_TRUE(window.deleteAllButton()->isEnabled());
    const auto rows = window.rows();
    ASSERT_EQ(rows.size(), 2);
    // The store holds "b" first; the row order comes from the grouped and sorted view.
    EXPECT_EQ(rows[0]->cookie().name(), "a");

    // A row's delete button removes it; the last row gone leaves the empty state.
    rows[0]->deleteButton()->click();
    // The rows are fetched again after the deletion, since the list taken earlier still has the
    // removed row in it.
    ASSERT_TRUE(waitUntil([&] { return window.rows().size() == 1; }));
    bool asked = false;
    // The callback takes the place of the confirmation dialog and is called before
    // requestDeleteAll() returns, as the check without a wait needs. Answering false deletes
    // nothing. The title also covers the singular form.
    window.requestDeleteAll([&](const QString &title, const QString &) {
        asked = true;
        EXPECT_EQ(title, QStringLiteral("Delete 1 cookie?"));
        return false;
    });
    EXPECT_TRUE(asked);
    EXPECT_EQ(window.rows().size(), 1);
    window.requestDeleteAll([](const QString &, const QString &) { return true; });
    ASSERT_TRUE(waitUntil([&] { return window.content() == CookieManagerView::Content::empty; }));
    EXPECT_TRUE(store.held.isEmpty());
}

} // namespace
