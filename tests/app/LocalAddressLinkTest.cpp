// SPDX-License-Identifier: AGPL-3.0-or-later
// Links handed to the real program that lead to this computer, in every
// spelling of their mode, through a redirect and through a name: the
// program asks first, and nothing there is reached before the answer.
#include "FixtureServer.h"
#include "ProgramProcess.h"
#include "TestHelpers.h"

#include <QCoreApplication>
#include <QHostInfo>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

// Counts the connections made to it, whatever they ask for.
class Listener
{
public:
    // Listens on loopback with a port chosen by the system, so parallel runs do not collide. The
    // result of listen() is not kept; a failure shows as port 0, which the test checks first.
    Listener()
    {
        m_server.listen(QHostAddress::LocalHost);
        QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] {
            // Empties the queue, so that a connection counted here is not seen as pending by
            // connections() too. The sockets are dropped without an answer.
            while (QTcpSocket *socket = m_server.nextPendingConnection()) {
                ++m_connections;
                socket->deleteLater();
            }
        });
    }
    int port() const { return m_server.serverPort(); }
    // The test runs no event loop of its own, so waiting newConnection signals are delivered here.
    // The extra one stands for a connection that has arrived but not been taken yet; the result is
    // exact for zero, which is what the test asks about.
    int connections()
    {
        QCoreApplication::processEvents();
        return m_connections + (m_server.hasPendingConnections() ? 1 : 0);
    }

private:
    QTcpServer m_server;
    int m_connections = 0;
};

// The address is percent-encoded whole, so that its own ":", "/" or "&" cannot be read as part of
// the outer link. `modeItem` is appended untouched, which lets a row carry a spelling such as
// "%20".
QString captureLink(const QString &address, const QString &modeItem)
{
    return QStringLiteral("pellorin://capture?url=") + QString::fromUtf8(QUrl::toPercentEncoding(address)) + modeItem;
}

} // namespace

TEST(LocalAddressLinks, TheProgramAsksFirstAndReachesNothingBeforeTheAnswer)
{
    Listener listener;
    ASSERT_GT(listener.port(), 0);
    FixtureServer hop;
    const QString target = QStringLiteral("http://127.0.0.1:%1/page").arg(listener.port());
    // The redirect leads to the listener. The request count of `hop` then shows whether the
    // program fetched the link just to learn where it goes.
    hop.redirect("/hop", target.toStdString(), 302);
    // The machine's own name leads to loopback through /etc/hosts.
    const QString ownName = QHostInfo::localHostName();
    const QHostInfo own = QHostInfo::fromName(ownName);
    // The test for an empty list is needed because all_of is true for no elements. A single
    // address outside loopback rules the name out.
    const bool nameIsLocal = own.error() == QHostInfo::NoError && !own.addresses().isEmpty()
        && std::all_of(own.addresses().cbegin(), own.addresses().cend(),
                       [](const QHostAddress &address) { return address.isLoopback(); });

    // `mode` is raw query text including its "&". `answer` is both the word sent to the program
    // and the choice of the checks that follow.
    struct Row {
        QString address;
        QString mode;
        const char *answer;
    };
    QList<Row> rows;
    // Beside the plain modes come other letter case, a trailing space, an unknown mode, an empty
    // value and no mode at all.
    for (const QString &mode : {QStringLiteral("&mode=quickurl"), QStringLiteral("&mode=quickcapture"),
                                QStringLiteral("&mode=QuickURL"), QStringLiteral("&mode=quickurl%20"),
                                QStringLiteral("&mode=crawl"), QStringLiteral("&mode="), QString()})
        rows.append({target, mode, "Cancel"});
    rows.append({hop.url(QStringLiteral("/hop")).toString(), QStringLiteral("&mode=quickurl"), "Cancel"});
    rows.append({target, QStringLiteral("&mode=quickurl"), "Capture"});
    if (nameIsLocal) {
        const QString named = QStringLiteral("http://%1:%2/named").arg(ownName).arg(listener.port());
        rows.append({named, QStringLiteral("&mode=quickurl"), "Cancel"});
        rows.append({named, QStringLiteral("&mode=quickcapture"), "Cancel"});
    } else {
        // Recorded as a failure without ending the test, so the rows that do not need the name
        // still run.
        ADD_FAILURE() << "this machine's name " << ownName.toStdString() << " does not lead to loopback";
    }

    // Each row gets its own home folder and its own process, so no answer or setting carries over
    // to the next.
    for (const Row &row : rows) {
        const QString link = captureLink(row.address, row.mode);
        SCOPED_TRACE(link.toStdString() + " " + row.answer);
        TempFolder home;
        QProcessEnvironment environment = programEnvironment(home.path());
        // The question on screen, pressed through the program's command input.
        environment.remove(QStringLiteral("PELLORIN_LOCAL_ADDRESS_ANSWER"));
        environment.insert(QStringLiteral("PELLORIN_COMMANDS_FROM_STDIN"), QStringLiteral("1"));
        ProgramProcess program(environment);
        ASSERT_TRUE(program.start({link}));
        ASSERT_TRUE(program.waitForOutput("PellorinApp: asking before capturing a local-network address: "))
            << program.output().constData();
        // The question is on screen at this point, and neither server may have been contacted.
        EXPECT_EQ(listener.connections(), 0);
        EXPECT_EQ(hop.requests().size(), 0u);

        program.send(QByteArray("answer\t") + row.answer);
        // Every row starts a new process, so the answer is its first command.
        ASSERT_TRUE(program.waitForOutput("command 1 done")) << program.output().constData();
        if (QByteArray(row.answer) == "Cancel") {
            ASSERT_TRUE(program.waitForOutput("PellorinApp: capture of a local-network address cancelled: "))
                << program.output().constData();
            // Asked again once the cancellation is reported, since a request could also slip out
            // after the answer.
            EXPECT_EQ(listener.connections(), 0);
            EXPECT_EQ(hop.requests().size(), 0u);
        } else {
            // Only now does the request go on to the capture.
            EXPECT_TRUE(program.waitForOutput("ContentView.quickCaptureURL: " + target.toUtf8()))
                << program.output().constData();
        }
        program.terminate();
    }
}
