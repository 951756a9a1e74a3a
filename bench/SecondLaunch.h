// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

// A second launch of the built program that brings a link while an instance
// runs: the time from starting the process to its end, the link handed over.
// The running instance is a listener of the bench's own in a runtime folder
// of its own, so only the second launch is measured. PELLORIN_BINARY names
// the program.

#include "Pellorin/app/SingleInstance.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>
#include <optional>

class SecondLaunch
{
public:
    SecondLaunch()
    {
        QFile::setPermissions(m_runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        m_instance = std::make_unique<SingleInstance>(m_runtime.path());
        m_listening = m_instance->tryLock() && m_instance->listen();
        QObject::connect(m_instance.get(), &SingleInstance::urlReceived, m_instance.get(), [this](const QString &) { ++m_received; });
        m_environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
        m_environment.insert(QStringLiteral("HOME"), m_home.path());
        m_environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    }

    bool isListening() const { return m_listening; }
    int linksReceived()
    {
        QCoreApplication::processEvents();
        return m_received;
    }

    // Milliseconds until the launch ended having handed its link over; none
    // when it did not end within 20 s or failed.
    std::optional<double> handOver()
    {
        QProcess launch;
        launch.setProcessEnvironment(m_environment);
        launch.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QEventLoop loop;
        QObject::connect(&launch, &QProcess::finished, &loop, &QEventLoop::quit);
        QObject::connect(&launch, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
        // A launch that did not hand over would start the whole program.
        QTimer::singleShot(20000, &loop, &QEventLoop::quit);
        QElapsedTimer timer;
        timer.start();
        launch.start(QStringLiteral(PELLORIN_BINARY), {QStringLiteral("https://example.org/handed-over-%1").arg(++m_sent)});
        loop.exec();
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        if (launch.state() != QProcess::NotRunning) {
            launch.kill();
            launch.waitForFinished();
            return std::nullopt;
        }
        if (launch.exitStatus() != QProcess::NormalExit || launch.exitCode() != 0)
            return std::nullopt;
        return ms;
    }
    int linksSent() const { return m_sent; }

private:
    QTemporaryDir m_home;
    QTemporaryDir m_runtime;
    std::unique_ptr<SingleInstance> m_instance;
    bool m_listening = false;
    int m_received = 0;
    int m_sent = 0;
    QProcessEnvironment m_environment = QProcessEnvironment::systemEnvironment();
};
