// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QHostAddress>
#include <QNetworkDatagram>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUdpSocket>

// Counts every connection and datagram that reaches 127.0.0.1 on its ports.
struct LoopbackListeners {
    QTcpServer tcp;
    QUdpSocket udp;
    int connections = 0;
    int datagrams = 0;
    QStringList firstBytes;

    LoopbackListeners()
    {
        tcp.listen(QHostAddress::LocalHost);
        // One signal can stand for several connections, so the loop drains the queue. The counts
        // move only while an event loop runs.
        QObject::connect(&tcp, &QTcpServer::newConnection, [this] {
            while (QTcpSocket *socket = tcp.nextPendingConnection()) {
                ++connections;
                // Only the first read of a socket is kept, cut to 60 bytes, and then the socket
                // closes. A connection that sends nothing is counted but leaves no entry in
                // firstBytes.
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    firstBytes.append(QString::fromLatin1(socket->readAll().left(60)));
                    socket->close();
                });
            }
        });
        udp.bind(QHostAddress::LocalHost, 0);
        QObject::connect(&udp, &QUdpSocket::readyRead, [this] {
            while (udp.hasPendingDatagrams()) {
                // The content is dropped, but the read is needed: an unread datagram would keep
                // this loop going forever.
                udp.receiveDatagram();
                ++datagrams;
            }
        });
    }
    QString http() const { return QStringLiteral("http://127.0.0.1:") + QString::number(tcp.serverPort()); }
    QString udpPort() const { return QString::number(udp.localPort()); }
};
