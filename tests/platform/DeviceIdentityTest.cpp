// SPDX-License-Identifier: AGPL-3.0-or-later
#include "platform/identity/DeviceIdentity.h"
#include "platform/identity/FileIdentityBackend.h"
#include "platform/identity/SecretServiceIdentityBackend.h"

#include "TestHelpers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

// In these tests oldID is an identifier that some store already holds, and winnerID is one that
// another creator stored first. Both have the lower-case form that isLowerCaseUUID accepts, and
// they differ, so a result shows where it came from.
const QString oldID = QStringLiteral("11111111-2222-4333-8444-555555555555");
const QString winnerID = QStringLiteral("99999999-8888-4777-8666-555555555555");
// The binding that stands for the current machine. Cases about another machine store "bb" instead.
const QString thisMachine = QStringLiteral("aa");

// What one store holds: the identifier and the machine it was made on. An empty binding stands for
// an item that was stored without one.
struct Item {
    QString identifier;
    QString binding;
};

// A store whose answers a test sets: an item or none, and statuses that
// stand in for a locked store, a missing service or a racing creator.
struct FakeStore {
    std::optional<Item> item;
    std::optional<KeychainReadResult> readAnswer; // replaces reading the item
    std::optional<int> addStatus; // replaces adding
    std::optional<Item> raceWinner; // an add finds this item created meanwhile
    int removeStatus = KeychainStatus::success;
    // Counted even when the answer is replaced, so a test can prove that a store was not asked
    // again.
    int reads = 0;
    int adds = 0;
};

// Keeps only a reference to its FakeStore. DeviceIdentity takes ownership of the backend, yet the
// test can still change the answers and look at the item through the store, which therefore has to
// outlive the backend.
class FakeBackend : public IdentityBackend {
public:
    explicit FakeBackend(FakeStore &store) : m_store(store) {}
    KeychainReadResult read() override
    {
        ++m_store.reads;
        if (m_store.readAnswer)
            return *m_store.readAnswer;
        if (!m_store.item)
            return KeychainReadResult::notFound();
        return KeychainReadResult::found(m_store.item->identifier, m_store.item->binding);
    }
    int addExclusive(const QString &identifier, const QString &binding) override
    {
        ++m_store.adds;
        // A set status comes before everything else and leaves the item as it was. That is how a
        // test gets duplicateItem from a store that is still empty.
        if (m_store.addStatus)
            return *m_store.addStatus;
        // The winner is put in place before the check for an existing item. With an empty store
        // and winnerID as the winner, the add therefore answers duplicateItem, and the next read
        // returns winnerID.
        if (m_store.raceWinner)
            m_store.item = m_store.raceWinner;
        if (m_store.item)
            return KeychainStatus::duplicateItem;
        m_store.item = Item{ identifier, binding };
        return KeychainStatus::success;
    }
    int remove() override
    {
        // A removal that fails leaves the item in place, as a locked store would.
        if (m_store.removeStatus == KeychainStatus::success)
            m_store.item.reset();
        return m_store.removeStatus;
    }

private:
    FakeStore &m_store;
};

// Joins two fake stores and a DeviceIdentity built on them. The stores are declared before the
// identity, so they are destroyed after it and the backends' references hold. The binding function
// captures this, so the object must stay where it is once make() has run.
struct Identity {
    FakeStore primary;
    FakeStore legacy;
    QString binding = thisMachine;
    std::unique_ptr<DeviceIdentity> identity;

    DeviceIdentity &make()
    {
        // The first backend plays the secret service and the second the file. The lambda reads
        // binding when it is called, so a value changed by the test is seen.
        identity = std::make_unique<DeviceIdentity>(std::make_unique<FakeBackend>(primary),
            std::make_unique<FakeBackend>(legacy), [this] { return binding; });
        return *identity;
    }
};

// Answers like a machine without a secret service, which sends DeviceIdentity to its file. It has
// no state, so each thread can be given its own.
class NoSecretService : public IdentityBackend {
public:
    KeychainReadResult read() override { return KeychainReadResult::missingEntitlement(); }
    int addExclusive(const QString &, const QString &) override { return KeychainStatus::missingEntitlement; }
    int remove() override { return KeychainStatus::missingEntitlement; }
};

// Checks the shape only: five groups of lower-case hex digits with 8, 4, 4, 4 and 12 places.
// Capital letters do not match.
bool isLowerCaseUUID(const QString &text)
{
    static const QRegularExpression pattern(
        QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$"));
    return pattern.match(text).hasMatch();
}

// newID stands for a fresh identifier whose value cannot be known beforehand, so it is checked by
// its form.
enum class Expect { newID, oldID, winnerID, none };

// One row of the table below. Fields left out at the end of a row are empty or false, and an empty
// optional means that the row makes no claim about that store.
struct Case {
    const char *name;
    std::function<void(Identity &)> arrange;
    Expect result;
    std::vector<std::string> lines; // each must appear in the log, in order
    std::optional<bool> primaryHoldsResult; // the primary store's item is the result
    std::optional<bool> legacyKept; // the legacy item survives
    bool usesLegacy = false;
};

} // namespace

// Runs each way through identity() on fake stores. A row sets up the stores, then names the
// identifier expected, the log lines, where the item ends up and whether the file has become the
// place of the identity.
TEST(DeviceIdentity, EveryPathOfLoadingOrCreating)
{
    // Puts an item made on this machine into the file store, the starting point of the migration
    // cases.
    const auto legacyHolds = [](Identity &s) { s.legacy.item = Item{ oldID, thisMachine }; };
    const std::vector<Case> cases = {
        { "first run", [](Identity &) {}, Expect::newID, {}, true, std::nullopt },
        { "found in the secret service", [](Identity &s) { s.primary.item = Item{ oldID, thisMachine }; },
            Expect::oldID, {}, true, std::nullopt },
        { "migration from the file", legacyHolds, Expect::oldID,
            { "DeviceIdentity: moved the identity from its file into the secret service" }, true, false },
        { "migration whose removal fails",
            [&](Identity &s) {
                legacyHolds(s);
                // The status is passed on to the log, where the row expects it as "(13)". The
                // identity is usable all the same, since the secret service already holds it, and
                // the file's copy stays.
                s.legacy.removeStatus = 13;
            },
            Expect::oldID, { "⚠️ DeviceIdentity: identity moved into the secret service but its file not deleted (13)", "moved the identity" },
            true, true },
        { "migration meets another identifier",
            [&](Identity &s) {
                legacyHolds(s);
                // The secret service turns out to hold another identifier when the file's is to be
                // moved there. The one in the service is returned, and the file keeps oldID
                // because that value was not moved.
                s.primary.raceWinner = Item{ winnerID, thisMachine };
            },
            Expect::winnerID, {}, true, true },
        { "migration without a secret service",
            [&](Identity &s) {
                legacyHolds(s);
                // The service cannot store items at all, so the identity stays in its file and
                // usesLegacyKeychain() turns true.
                s.primary.addStatus = KeychainStatus::missingEntitlement;
            },
            Expect::oldID, { "⚠️ DeviceIdentity: the secret service cannot store the identity — keeping it in its file" },
            std::nullopt, true, true },
        { "migration whose store fails",
            [&](Identity &s) {
                legacyHolds(s);
                // Any other failure to store is treated differently from a missing service: no
                // identity is returned although the file holds one, the file is kept, and there is
                // no switch to it.
                s.primary.addStatus = -5;
            },
            Expect::none, { "⚠️ DeviceIdentity: storing the identity failed (-5) — sync stays paused" }, std::nullopt,
            true },
        { "no secret service: the file",
            [](Identity &s) { s.primary.readAnswer = KeychainReadResult::missingEntitlement(); }, Expect::newID,
            { "⚠️ DeviceIdentity: the secret service cannot store the identity — using the identity file" }, std::nullopt,
            std::nullopt, true },
        { "no secret service when storing: the file",
            [](Identity &s) { s.primary.addStatus = KeychainStatus::missingEntitlement; }, Expect::newID,
            { "using the identity file" }, std::nullopt, std::nullopt, true },
        { "secret service locked",
            [](Identity &s) { s.primary.readAnswer = KeychainReadResult::failed(KeychainStatus::locked); },
            Expect::none, { "⚠️ DeviceIdentity: secret service unavailable (-25308) — sync stays paused" } },
        { "empty value", [](Identity &s) { s.primary.item = Item{ QString(), thisMachine }; }, Expect::none,
            { "secret service unavailable (-26275)" } },
        { "two creators: the first one's identifier wins",
            [](Identity &s) { s.primary.raceWinner = Item{ winnerID, thisMachine }; }, Expect::winnerID, {}, true },
        { "two creators, and the winner cannot be read",
            [](Identity &s) {
                // The add claims that an item exists while the store is empty, so reading the
                // winner finds nothing and the call ends without an identity.
                s.primary.addStatus = KeychainStatus::duplicateItem;
            },
            Expect::none, { "⚠️ DeviceIdentity: storing the identity raced and re-reading it failed — sync stays paused" } },
        { "file present but unreadable",
            [](Identity &s) { s.legacy.readAnswer = KeychainReadResult::failed(13); }, Expect::none,
            { "⚠️ DeviceIdentity: identity file present but not readable (13) — sync stays paused until access is "
              "granted" } },
        { "file refused",
            [](Identity &s) { s.legacy.readAnswer = KeychainReadResult::missingEntitlement(); }, Expect::none,
            { "⚠️ DeviceIdentity: identity file refused (-34018) — sync stays paused" } },
        { "file only, and the file cannot be created",
            [](Identity &s) {
                // Here both stores refuse. The log first reports the change to the file and then
                // the failure to store there, and usesLegacyKeychain() is true even without an
                // identity.
                s.primary.readAnswer = KeychainReadResult::missingEntitlement();
                s.legacy.addStatus = KeychainStatus::missingEntitlement;
            },
            Expect::none, { "using the identity file", "⚠️ DeviceIdentity: storing the identity failed (-34018)" },
            std::nullopt, std::nullopt, true },
        { "made on another machine",
            [](Identity &s) { s.primary.item = Item{ oldID, QStringLiteral("bb") }; }, Expect::newID,
            { "⚠️ DeviceIdentity: stored identity was made on another machine" }, true },
        { "made on another machine, and it cannot be removed",
            [](Identity &s) {
                // The item carries "bb" while this machine is "aa", so it must be removed before a
                // new one is made. The removal fails, and the result is no identity at all, not
                // the one of the other machine.
                s.primary.item = Item{ oldID, QStringLiteral("bb") };
                s.primary.removeStatus = KeychainStatus::locked;
            },
            Expect::none, { "made on another machine", "secret service unavailable (-25308)" } },
        { "stored without a binding", [](Identity &s) { s.primary.item = Item{ oldID, QString() }; },
            Expect::oldID, {} },
        { "this machine has no machine-id",
            [](Identity &s) {
                // With an empty binding for this machine there is nothing to compare "bb" with, so
                // the stored identifier is kept.
                s.binding.clear();
                s.primary.item = Item{ oldID, QStringLiteral("bb") };
            },
            Expect::oldID, {} },
    };

    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each row starts with new stores and a new DeviceIdentity, so no cached identity passes
        // from one row to the next.
        Identity s;
        c.arrange(s);
        DeviceIdentity &identity = s.make();
        // Only the call itself is captured, so failure messages of the checks below still reach
        // the output. Each capture has to be ended before the next one starts.
        testing::internal::CaptureStdout();
        const std::optional<QString> got = identity.identity();
        const std::string log = testing::internal::GetCapturedStdout();

        switch (c.result) {
        case Expect::none:
            EXPECT_FALSE(got.has_value());
            // A failed attempt must not leave anything in the cache either.
            EXPECT_FALSE(identity.cachedIdentity().has_value());
            break;
        case Expect::oldID:
            EXPECT_EQ(got, oldID);
            break;
        case Expect::winnerID:
            EXPECT_EQ(got, winnerID);
            break;
        case Expect::newID:
            ASSERT_TRUE(got.has_value());
            EXPECT_TRUE(isLowerCaseUUID(*got)) << got->toStdString();
            // This matters for the item made on another machine: the result has to be a new
            // identifier and not the stored one.
            EXPECT_NE(*got, oldID);
            break;
        }
        size_t at = 0;
        for (const std::string &line : c.lines) {
            // The search goes on from the start of the line found before, which enforces the order
            // of the lines in the log.
            const size_t found = log.find(line, at);
            EXPECT_NE(found, std::string::npos) << "missing: " << line << "\nin: " << log;
            // After a missing line the position stays where it was, so the remaining lines are
            // still looked for.
            at = found == std::string::npos ? at : found;
        }
        // A row without lines asks for a log free of warnings. An ordinary message would not fail
        // it.
        if (c.lines.empty())
            EXPECT_EQ(log.find("⚠️"), std::string::npos) << log;
        if (c.primaryHoldsResult && got) {
            ASSERT_TRUE(s.primary.item.has_value());
            EXPECT_EQ(s.primary.item->identifier, *got);
            // After an item from another machine was replaced, the stored binding has to be "aa"
            // and no longer "bb".
            EXPECT_EQ(s.primary.item->binding, s.binding);
        }
        if (c.legacyKept)
            EXPECT_EQ(s.legacy.item.has_value(), *c.legacyKept);
        // Checked in each row, also where no identity was obtained, because the switch to the file
        // can happen before the failure.
        EXPECT_EQ(identity.usesLegacyKeychain(), c.usesLegacy);
        if (c.usesLegacy && got) {
            // Once the file is in use, the identity must be in one place only: the file holds it
            // and the secret service holds nothing.
            EXPECT_FALSE(s.primary.item.has_value());
            ASSERT_TRUE(s.legacy.item.has_value());
            EXPECT_EQ(s.legacy.item->identifier, *got);
        }
    }
}

// A failure may pass, as when a locked store is opened, so it is not remembered. An identifier
// that was obtained is remembered and spares further reads.
TEST(DeviceIdentity, CachesOnlyWhatItObtained)
{
    Identity s;
    s.primary.readAnswer = KeychainReadResult::failed(KeychainStatus::locked);
    DeviceIdentity &identity = s.make();
    testing::internal::CaptureStdout();
    EXPECT_FALSE(identity.identity().has_value());
    testing::internal::GetCapturedStdout();

    // Unlocked: the next call asks again and then keeps the answer.
    s.primary.readAnswer.reset();
    // The store is readable now and still empty, so this call creates the identifier.
    const std::optional<QString> first = identity.identity();
    ASSERT_TRUE(first.has_value());
    // The count is taken after the successful call. The two calls below must be answered without
    // raising it.
    const int reads = s.primary.reads;
    EXPECT_EQ(identity.identity(), first);
    EXPECT_EQ(identity.cachedIdentity(), first);
    EXPECT_EQ(s.primary.reads, reads);
}

// The change to the file lasts for the life of the object, even when the first attempt at the file
// fails. Otherwise a later call could start over with the secret service.
TEST(DeviceIdentity, OnceOnTheFileItNeverAsksTheSecretServiceAgain)
{
    Identity s;
    s.primary.readAnswer = KeychainReadResult::missingEntitlement();
    s.legacy.readAnswer = KeychainReadResult::failed(KeychainStatus::locked);
    DeviceIdentity &identity = s.make();
    testing::internal::CaptureStdout();
    EXPECT_FALSE(identity.identity().has_value());
    testing::internal::GetCapturedStdout();
    // No identity was obtained, but the decision for the file has been made.
    EXPECT_TRUE(identity.usesLegacyKeychain());

    // The file becomes readable and holds oldID. The answer set on the primary store stays as it
    // was, so the unchanged read count is what shows that it was not asked.
    s.legacy.readAnswer.reset();
    s.legacy.item = Item{ oldID, thisMachine };
    const int primaryReads = s.primary.reads;
    EXPECT_EQ(identity.identity(), oldID);
    EXPECT_EQ(s.primary.reads, primaryReads);
}

// Lets two threads create the identity at the same path and checks that both return the same
// identifier, that the file holds it, that only the owner has access and that nothing else is left
// in the folder.
TEST(DeviceIdentityFile, TwoCreatorsAtOnceAgreeOnOneIdentifier)
{
    TempFolder temp;
    // Which thread comes first depends on timing, so the race is repeated. Each round has its own
    // path and starts without a file.
    for (int round = 0; round < 20; ++round) {
        const QString path = temp.filePath(QStringLiteral("round%1/Pellorin/device-id").arg(round));
        // The vector has its two places before the threads start and each thread writes only its
        // own, so no lock is needed.
        std::vector<std::optional<QString>> got(2);
        std::vector<std::thread> threads;
        // Standard output belongs to the whole process, so the capture starts before the threads
        // and is read only after both have ended.
        testing::internal::CaptureStdout();
        for (int i = 0; i < 2; ++i) {
            // The index is copied because the loop changes it while the thread may still be
            // starting. The path may be captured by reference, since the threads are joined within
            // the round.
            threads.emplace_back([&, i] {
                // Two installations of one user on one machine: each has its
                // own lock and cache, only the file is shared.
                DeviceIdentity identity(std::make_unique<NoSecretService>(),
                    std::make_unique<FileIdentityBackend>(path), [] { return thisMachine; });
                got[size_t(i)] = identity.identity();
            });
        }
        for (auto &t : threads)
            t.join();
        testing::internal::GetCapturedStdout();
        ASSERT_TRUE(got[0].has_value());
        EXPECT_EQ(got[0], got[1]);
        const QString &stored = path;
        // Read through a new backend, so the value comes from the file and not from a cache of the
        // two creators.
        EXPECT_EQ(FileIdentityBackend(path).read().identifier, *got[0]);
        struct stat info{};
        ASSERT_EQ(::stat(QFile::encodeName(stored).constData(), &info), 0);
        // The mask drops the file type and leaves the permission bits. 0600 lets only the owner
        // read and write.
        EXPECT_EQ(info.st_mode & 0777, 0600u);
        ASSERT_EQ(::stat(QFile::encodeName(QFileInfo(stored).absolutePath()).constData(), &info), 0);
        // The folder also needs the execute bit to be entered, hence 0700.
        EXPECT_EQ(info.st_mode & 0777, 0700u);
        // Hidden files are counted too, since a temporary file may have a name that starts with a
        // dot. The one file allowed is device-id.
        EXPECT_EQ(QDir(QFileInfo(stored).absolutePath()).entryList(QDir::Files | QDir::Hidden).size(), 1)
            << "no temporary file left behind";
    }
}

// A missing file is an ordinary state, while an empty, badly encoded or otherwise unusable one is
// a failure. The difference matters because only a missing file may lead to a new identifier.
TEST(DeviceIdentityFile, WhatIsNotAReadableIdentifierIsAFailure)
{
    TempFolder temp;
    struct FileCase {
        const char *name;
        std::function<void(const QString &)> arrange;
        KeychainReadResult::Kind kind;
        int status;
    };
    const std::vector<FileCase> cases = {
        { "missing", [](const QString &) {}, KeychainReadResult::Kind::notFound, KeychainStatus::itemNotFound },
        { "empty", [](const QString &p) { writeTestFile(p, QByteArray()); }, KeychainReadResult::Kind::failed,
            KeychainStatus::decodeFailure },
        { "not UTF-8", [](const QString &p) { writeTestFile(p, QByteArray("\xff\xfe\n")); },
            KeychainReadResult::Kind::failed, KeychainStatus::decodeFailure },
        { "a folder", [](const QString &p) { QDir().mkpath(p); }, KeychainReadResult::Kind::failed, EISDIR },
        { "a link",
            [&](const QString &p) {
                // The target holds a valid identifier, so the failure can come only from the link
                // itself, which the backend must not follow.
                writeTestFile(temp.filePath(QStringLiteral("elsewhere")), oldID.toUtf8());
                // The link cannot be made until the folder it goes into exists.
                QDir().mkpath(QFileInfo(p).absolutePath());
                QFile::link(temp.filePath(QStringLiteral("elsewhere")), p);
            },
            KeychainReadResult::Kind::failed, ELOOP },
    };
    int n = 0;
    for (const FileCase &c : cases) {
        SCOPED_TRACE(c.name);
        // A folder for each case, case0, case1 and so on, keeps what one case wrote away from the
        // next.
        const QString path = temp.filePath(QStringLiteral("case%1/device-id").arg(n++));
        c.arrange(path);
        FileIdentityBackend backend(path);
        const KeychainReadResult read = backend.read();
        EXPECT_EQ(read.kind, c.kind);
        EXPECT_EQ(read.status, c.status);

        // The missing file is left out, because there a new identifier would be right.
        if (c.kind == KeychainReadResult::Kind::failed) {
            // An unreadable file never gives way to a new identifier.
            DeviceIdentity identity(
                std::make_unique<FileIdentityBackend>(path + QStringLiteral("-absent")),
                std::make_unique<FileIdentityBackend>(path), [] { return QString(); });
            testing::internal::CaptureStdout();
            EXPECT_FALSE(identity.identity().has_value());
            testing::internal::GetCapturedStdout();
            // The absent path plays the secret service: it could take a new item, but the file
            // that cannot be read must prevent one from being created there.
            EXPECT_FALSE(QFileInfo::exists(path + QStringLiteral("-absent")));
        }
    }
}

// Takes one backend through its whole cycle: add, refused second add, read, remove, and a second
// remove on a file that is gone.
TEST(DeviceIdentityFile, KeepsTheMachineBindingBesideTheIdentifier)
{
    TempFolder temp;
    const QString path = temp.filePath(QStringLiteral("device-id"));
    FileIdentityBackend backend(path);
    ASSERT_EQ(backend.addExclusive(oldID, thisMachine), KeychainStatus::success);
    // The add is exclusive. The second identifier is refused, and the read below still finds the
    // first one with its binding.
    EXPECT_EQ(backend.addExclusive(winnerID, thisMachine), KeychainStatus::duplicateItem);
    const KeychainReadResult read = backend.read();
    EXPECT_EQ(read.identifier, oldID);
    EXPECT_EQ(read.machineBinding, thisMachine);
    EXPECT_EQ(backend.remove(), KeychainStatus::success);
    // Removing what is no longer there counts as success, so a caller need not check beforehand.
    EXPECT_EQ(backend.remove(), KeychainStatus::success);
    EXPECT_EQ(backend.read().kind, KeychainReadResult::Kind::notFound);
}

TEST(DeviceIdentity, MachineBindingIsAHashOfTheMachineId)
{
    TempFolder temp;
    writeTestFile(temp.filePath(QStringLiteral("machine-id")), "0123456789abcdef0123456789abcdef\n");
    writeTestFile(temp.filePath(QStringLiteral("empty")), "\n");
    const QString binding = DeviceIdentity::machineBindingOf(temp.filePath(QStringLiteral("machine-id")));
    EXPECT_EQ(binding.size(), 64);
    // The id in the file is these 16 characters twice. The check makes sure that it does not
    // appear in the binding as readable text.
    EXPECT_FALSE(binding.contains(QStringLiteral("0123456789abcdef")));
    // A file with only a line break gives no binding, just as an absent file does. An empty
    // binding is the value with which a stored identifier cannot be compared.
    EXPECT_TRUE(DeviceIdentity::machineBindingOf(temp.filePath(QStringLiteral("empty"))).isEmpty());
    EXPECT_TRUE(DeviceIdentity::machineBindingOf(temp.filePath(QStringLiteral("absent"))).isEmpty());
}

// Uses the real secret service backend with no session bus to reach, and expects the identity to
// be created and kept in the file.
TEST(DeviceIdentity, WithoutASessionBusTheFileKeepsTheIdentity)
{
    TempFolder temp;
    // The environment belongs to the whole process, so both values are saved before they are
    // changed.
    const QByteArray savedBus = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    const QByteArray savedRuntime = qgetenv("XDG_RUNTIME_DIR");
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    // Clearing the address is not enough, because a bus can also be found through its socket in
    // the runtime folder. The temporary folder has none.
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(temp.path()));

    SecretServiceIdentityBackend secrets;
    EXPECT_EQ(secrets.read().kind, KeychainReadResult::Kind::missingEntitlement);
    // A write must give the same answer as a read, since DeviceIdentity may learn from either that
    // there is no service.
    EXPECT_EQ(secrets.addExclusive(oldID, {}), KeychainStatus::missingEntitlement);

    const QString file = temp.filePath(QStringLiteral("data/Pellorin/device-id"));
    DeviceIdentity identity(std::make_unique<SecretServiceIdentityBackend>(),
        std::make_unique<FileIdentityBackend>(file), [] { return thisMachine; });
    testing::internal::CaptureStdout();
    const std::optional<QString> got = identity.identity();
    const std::string log = testing::internal::GetCapturedStdout();
    ASSERT_TRUE(got.has_value());
    EXPECT_NE(log.find("using the identity file"), std::string::npos) << log;
    // The stored value is read back through a separate backend, so the cache of the identity
    // object plays no part.
    EXPECT_EQ(FileIdentityBackend(file).read().identifier, *got);

    qputenv("DBUS_SESSION_BUS_ADDRESS", savedBus);
    qputenv("XDG_RUNTIME_DIR", savedRuntime);
    // qgetenv gives an empty value for a variable that was not set, and the line above would leave
    // it set but empty. Removing it restores the unset state.
    if (savedBus.isEmpty())
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
}
