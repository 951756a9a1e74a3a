// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QString>
#include <QUrl>

#include <atomic>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

// A listener on 127.0.0.1 that counts the TCP connections it accepts, not
// the requests: a preconnect, a speculative connection or a client that
// sends nothing counts just the same. Each connection gets an empty 200
// answer and is closed, or, as `holdSilent`, is kept open unanswered until
// the listener goes: a host that is there but hangs, unlike a refused port
// or a name that does not resolve.
class AcceptCounter
{
public:
    enum class Answer { emptyOk, holdSilent };

    explicit AcceptCounter(Answer answer = Answer::emptyOk)
        : m_answer(answer)
    {
        m_socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (m_socket < 0 || ::bind(m_socket, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0
            || ::listen(m_socket, 64) != 0
            || ::getsockname(m_socket, reinterpret_cast<sockaddr *>(&address), &length) != 0)
            return;
        m_port = ntohs(address.sin_port);
        m_thread = std::thread([this] { run(); });
    }
    ~AcceptCounter()
    {
        m_stopping = true;
        if (m_thread.joinable())
            m_thread.join();
        for (const int client : m_held)
            ::close(client);
        if (m_socket >= 0)
            ::close(m_socket);
    }
    AcceptCounter(const AcceptCounter &) = delete;
    AcceptCounter &operator=(const AcceptCounter &) = delete;

    int port() const { return m_port; }
    // "http://127.0.0.1:<port><path>", or another host name on the same port.
    QString url(const QString &path, const QString &host = QStringLiteral("127.0.0.1")) const
    {
        return QStringLiteral("http://%1:%2%3").arg(host).arg(m_port).arg(path);
    }
    int accepted() const { return m_accepted; }

private:
    void run()
    {
        while (!m_stopping) {
            pollfd waiting{m_socket, POLLIN, 0};
            if (::poll(&waiting, 1, 20) <= 0)
                continue;
            const int client = ::accept4(m_socket, nullptr, nullptr, SOCK_CLOEXEC);
            if (client < 0)
                continue;
            ++m_accepted;
            if (m_answer == Answer::holdSilent) {
                m_held.push_back(client);
                continue;
            }
            pollfd reading{client, POLLIN, 0};
            char buffer[4096];
            if (::poll(&reading, 1, 200) > 0)
                (void)::recv(client, buffer, sizeof buffer, MSG_DONTWAIT);
            static const char answer[] = "HTTP/1.1 200 OK\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
            (void)::send(client, answer, sizeof answer - 1, MSG_NOSIGNAL);
            ::close(client);
        }
    }

    const Answer m_answer;
    int m_socket = -1;
    int m_port = 0;
    std::vector<int> m_held; // the listening thread's own until it is joined
    std::atomic<int> m_accepted{0};
    std::atomic<bool> m_stopping{false};
    std::thread m_thread;
};
