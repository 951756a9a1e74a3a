// SPDX-License-Identifier: AGPL-3.0-or-later
#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Pellorin"));
    QApplication::setApplicationName(QStringLiteral("Pellorin"));
    QApplication::setApplicationVersion(QStringLiteral(PELLORIN_VERSION));

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Pellorin"));
    window.resize(1200, 800);
    auto *label = new QLabel(QStringLiteral("Pellorin"), &window);
    label->setAlignment(Qt::AlignCenter);
    window.setCentralWidget(label);
    window.show();
    return app.exec();
}
