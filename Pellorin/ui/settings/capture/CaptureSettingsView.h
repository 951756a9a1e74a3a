// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/ui/loginbrowser/LoginBrowserView.h"
#include "Pellorin/ui/settings/SettingsPane.h"
#include "Pellorin/ui/settings/cookies/CookieManagerView.h"

#include <QHash>
#include <QPointer>

class CaptureOptionControlRow;
class CaptureOptionRow;
class CaptureOptionStepperRow;
class QComboBox;
class RemoveImagesSliderRow;
class Settings;

// The mark beside "Quick URL Captures": a rounded square around a plus.
class QuickURLBadge : public QWidget
{
    Q_OBJECT
public:
    explicit QuickURLBadge(QWidget *parent = nullptr);
    QSize sizeHint() const override { return {15, 15}; }

protected:
    void paintEvent(QPaintEvent *event) override;
};

// The "Capture" tab: how pages are stored, what Ctrl+Shift+V does, the
// options of pages captured straight into the Inbox and the crawler's
// defaults. Every control writes its setting as it changes; the login
// browser and the cookie manager open from here as sheets.
class CaptureSettingsView : public SettingsPane
{
    Q_OBJECT
public:
    // The login browser's start page until the user browses elsewhere.
    static QString defaultLoginStartPage();

    explicit CaptureSettingsView(Settings &settings, QWidget *parent = nullptr);

    // The switch row bound to a Boolean key, the stepper bound to an integer key.
    CaptureOptionRow *toggleRow(const QString &key) const { return m_toggles.value(key); }
    CaptureOptionStepperRow *stepperRow(const QString &key) const { return m_steppers.value(key); }
    CaptureOptionControlRow *imageStorageRow() const { return m_imageStorageRow; }
    QComboBox *imageStoragePicker() const { return m_imageStorage; }
    CaptureOptionControlRow *quickPasteRow() const { return m_quickPasteRow; }
    QComboBox *quickPastePicker() const { return m_quickPaste; }
    RemoveImagesSliderRow *removeImagesSlider() const { return m_slider; }
    bool removeImagesSliderShown() const;

    QString loginBrowserURL() const { return m_loginBrowserURL; }
    // The sheets while they are open.
    LoginBrowserView *loginBrowser() const { return m_loginBrowser; }
    CookieManagerView *cookieManager() const { return m_cookieManager; }
    void openLoginBrowser();
    void openCookieManager();

private:
    CaptureOptionRow *toggle(const QString &icon, const QColor &tint, const QString &title, const QString &subtitle,
                             const QString &help, const char *key, bool defaultValue);
    CaptureOptionStepperRow *stepper(const QString &icon, const QColor &tint, const QString &title, const QString &unit,
                                     const QString &help, const char *key, int defaultValue, int minimum, int maximum,
                                     int step);
    void refresh();
    // An integer key as stored, else the default its stepper declares.
    int storedInt(const QString &key) const;

    Settings &m_settings;
    QHash<QString, int> m_stepperDefaults;
    QHash<QString, CaptureOptionRow *> m_toggles;
    QHash<QString, CaptureOptionStepperRow *> m_steppers;
    CaptureOptionControlRow *m_imageStorageRow;
    QComboBox *m_imageStorage;
    CaptureOptionControlRow *m_quickPasteRow;
    QComboBox *m_quickPaste;
    RemoveImagesSliderRow *m_slider;
    QString m_loginBrowserURL = defaultLoginStartPage();
    QPointer<LoginBrowserView> m_loginBrowser;
    QPointer<CookieManagerView> m_cookieManager;
};
