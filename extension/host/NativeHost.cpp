// SPDX-License-Identifier: AGPL-3.0-or-later
#include "NativeHost.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QUrl>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <syslog.h>
#include <unistd.h>

// Answers a browser's native messages and turns an archive request into a capture link that is
// opened through xdg-open. serve reads frames of a 4-byte length and a JSON body, handleMessage
// checks the request and builds the link, and the given opener launches it. Refused requests are
// answered with ok set to false and a short error, and the loop goes on; a bad length, a cut-off
// body or a failed write ends it. Standard output belongs to the frames, so log lines go to syslog
// and standard error.
extern char **environ;

namespace NativeHost {

namespace {

QJsonObject failure(const char *error)
{
    return QJsonObject{{QStringLiteral("ok"), false}, {QStringLiteral("error"), QString::fromLatin1(error)}};
}

// What a log line may say of a message: its action, never its address or content.
QString describe(const QJsonValue &message)
{
    if (!message.isObject())
        return message.isUndefined() ? QStringLiteral("no message") : QStringLiteral("not an object");
    const QJsonValue action = message.toObject().value(QStringLiteral("action"));
    if (!action.isString())
        return QStringLiteral("no action");
    // The action is the sender's text, so at most 40 characters of it reach the log.
    return QStringLiteral("action \"%1\"").arg(action.toString().left(40));
}

// The scheme exactly as written: a parsed URL folds it to lower case.
bool hasWebScheme(const QString &text)
{
    // The comparison is case-sensitive, so HTTPS: is refused.
    return text.startsWith(QLatin1String("http:")) || text.startsWith(QLatin1String("https:"));
}

} // namespace

// The line is passed as an argument to %s and never as the format, so a percent sign in it stays
// plain text.
void logError(const QString &line)
{
    const QByteArray text = QByteArray(hostName) + ": " + line.toUtf8();
    ::syslog(LOG_ERR, "%s", text.constData());
    std::fprintf(stderr, "%s\n", text.constData());
    std::fflush(stderr);
}

// Both values are percent-encoded whole, so an & or ? in the address cannot end the url parameter
// early: ?a=1&b=2 becomes %3Fa%3D1%26b%3D2.
QString captureLink(const QString &address, const QString &mode)
{
    return QStringLiteral("pellorin://capture?url=") + QString::fromLatin1(QUrl::toPercentEncoding(address))
         + QStringLiteral("&mode=") + QString::fromLatin1(QUrl::toPercentEncoding(mode));
}

QJsonObject handleMessage(const QJsonValue &message, const Opener &open)
{
    const QJsonObject request = message.toObject();
    // toObject gives an empty object for anything else, so the type is tested as well as the
    // action.
    if (!message.isObject() || request.value(QStringLiteral("action")) != QJsonValue(QStringLiteral("archive"))) {
        logError(QStringLiteral("unsupported message: ") + describe(message));
        return failure("unsupported message");
    }

    const QJsonValue urlValue = request.value(QStringLiteral("url"));
    const QString text = urlValue.toString();
    const QUrl address(text, QUrl::StrictMode);
    // A scheme alone is not enough: https:page passes the scheme test but has no host and is
    // refused.
    if (!urlValue.isString() || !hasWebScheme(text) || !address.isValid() || address.host().isEmpty()) {
        logError(QStringLiteral("invalid url in archive message"));
        return failure("invalid url");
    }

    // Only quickurl is taken over; a missing or unknown mode becomes quickcapture, so the sender's
    // text never gets into the link as a mode.
    const QString mode = request.value(QStringLiteral("mode")) == QJsonValue(QStringLiteral("quickurl"))
                             ? QStringLiteral("quickurl")
                             : QStringLiteral("quickcapture");
    // The address is encoded here and once more in captureLink, so %20 travels as %2520 and is %20
    // again after the receiver decodes the parameter once.
    const QString link = captureLink(address.toString(QUrl::FullyEncoded), mode);
    if (!QUrl(link, QUrl::StrictMode).isValid())
        return failure("could not build scheme URL");

    if (open(link) != OpenResult::opened) {
        logError(QStringLiteral("xdg-open could not open the capture link for host ") + address.host());
        return failure("app not reachable");
    }
    return QJsonObject{{QStringLiteral("ok"), true}};
}

// Argument 0 is the program. Chromium browsers pass the extension's origin as the first argument,
// while Firefox passes the manifest's path first and the extension's id second. The sizes are
// tested before at(), which must not be called out of range.
bool isOurCaller(const QStringList &arguments)
{
    if (arguments.size() >= 2 && arguments.at(1) == QLatin1String(chromiumOrigin))
        return true;
    return arguments.size() >= 3 && arguments.at(2) == QLatin1String(geckoID);
}

OpenResult openWithDesktop(const QString &link, int patienceMilliseconds)
{
    // Our standard output carries frames only, and our input is the browser's:
    // the handler gets neither.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    // argv points into these bytes, so they have to live until the spawn has returned.
    const QByteArray linkBytes = link.toUtf8();
    char program[] = "xdg-open";
    char *argv[] = {program, const_cast<char *>(linkBytes.constData()), nullptr};
    pid_t child = 0;
    // The program is looked up in PATH and started without a shell, so characters in the link have
    // no special meaning. The result is an error number, not -1 with errno.
    const int spawned = ::posix_spawnp(&child, program, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return OpenResult::unreachable;

    // Waits on the child's pidfd, so its end wakes us at once and the patience
    // is a real deadline rather than a polling loop.
    const int pidfd = static_cast<int>(::syscall(SYS_pidfd_open, child, 0));
    // Without a pidfd this part is skipped, and waitpid below waits until the child ends.
    if (pidfd >= 0) {
        pollfd watched{pidfd, POLLIN, 0};
        int ready;
        do
            ready = ::poll(&watched, 1, patienceMilliseconds);
        while (ready < 0 && errno == EINTR);
        ::close(pidfd);
        if (ready == 0)
            return OpenResult::opened; // still running: left to finish on its own
    }
    int status = 0;
    pid_t waited;
    do
        waited = ::waitpid(child, &status, 0);
    while (waited < 0 && errno == EINTR);
    if (waited != child)
        return OpenResult::unreachable;
    // The exit code means something only after a normal exit, so that is tested first. A handler
    // killed by a signal or ending with a code other than 0 counts as unreachable.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? OpenResult::opened : OpenResult::unreachable;
}

namespace {

bool readExactly(std::FILE *input, char *buffer, size_t size)
{
    return std::fread(buffer, 1, size, input) == size;
}

// Writes the length of the body in bytes and then the body: {"ok":true} is preceded by 11.
bool writeFrame(std::FILE *output, const QJsonObject &reply)
{
    const QByteArray body = QJsonDocument(reply).toJson(QJsonDocument::Compact);
    const quint32 length = static_cast<quint32>(body.size());
    if (std::fwrite(&length, sizeof length, 1, output) != 1
        || std::fwrite(body.constData(), 1, body.size(), output) != static_cast<size_t>(body.size()))
        return false;
    // The browser waits for the reply while this process goes on to read, so the frame must not
    // stay in the buffer.
    return std::fflush(output) == 0;
}

} // namespace

int serve(std::FILE *input, std::FILE *output, bool trustedCaller, const Opener &open)
{
    for (;;) {
        quint32 length = 0; // native byte order, as the browsers write it
        if (!readExactly(input, reinterpret_cast<char *>(&length), sizeof length))
            return 0; // the browser closed our input: done
        // Tested before the body is allocated, since a 32-bit length could ask for almost 4 GiB.
        if (length == 0 || length > maxMessageBytes) {
            // Nothing after a bad length can be framed again: answer and end.
            logError(QStringLiteral("unsupported message: a length of %1 bytes").arg(length));
            writeFrame(output, failure("unsupported message"));
            return 1;
        }
        QByteArray body(static_cast<qsizetype>(length), Qt::Uninitialized);
        if (!readExactly(input, body.data(), length))
            return 1;

        QJsonObject reply;
        // The body has been read by now, so the input stands at the next frame and a further
        // message can be answered in the same way.
        if (!trustedCaller) {
            logError(QStringLiteral("unsupported message: an unknown caller"));
            reply = failure("unsupported message");
        } else {
            QJsonParseError error{};
            const QJsonDocument document = QJsonDocument::fromJson(body, &error);
            if (error.error != QJsonParseError::NoError) {
                logError(QStringLiteral("unsupported message: not JSON"));
                reply = failure("unsupported message");
            } else {
                // An array is valid JSON too; it is passed on and refused there as not being an
                // object.
                reply = handleMessage(document.isObject() ? QJsonValue(document.object()) : QJsonValue(document.array()),
                                      open);
            }
        }
        if (!writeFrame(output, reply))
            return 1;
    }
}

} // namespace NativeHost
