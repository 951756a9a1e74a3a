// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

// Keeps settings in an INI file, with the registered defaults held apart in memory. Reads look in
// the file first and then in the defaults; typed reads pass both through convertStrictly, so a
// value that does not read as the type falls through to the next source. One mutex guards values
// and defaults, and writers release it before they emit changed.
Settings::Settings(const QString &filePath, QObject *parent)
    : QObject(parent)
    , m_settings(std::make_unique<QSettings>(filePath, QSettings::IniFormat))
{
}

Settings::~Settings() = default;

Settings &Settings::shared()
{
    // A function-local static is initialized once even when several threads arrive together.
    static Settings *instance = [] {
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
            + QStringLiteral("/Pellorin");
        QDir().mkpath(folder);
        return new Settings(folder + QStringLiteral("/Pellorin.conf"));
    }();
    return *instance;
}

void Settings::registerDefaults(const QVariantMap &defaults)
{
    QMutexLocker lock(&m_mutex);
    // insert replaces, so a key registered twice keeps the later default, while defaults under
    // other keys stay.
    for (auto it = defaults.begin(); it != defaults.end(); ++it)
        m_defaults.insert(it.key(), it.value());
}

QVariant Settings::valueOrNull(const QString &key) const
{
    QMutexLocker lock(&m_mutex);
    if (m_settings->contains(key))
        return m_settings->value(key);
    return m_defaults.value(key);
}

namespace {

// Texts in the settings file convert leniently (any text is "true" to a
// bool, "abc" is 0 to an int): only a value that really reads as the type counts.
bool convertStrictly(const QVariant &value, QMetaType type, QVariant &out)
{
    if (!value.isValid())
        return false;
    if (value.metaType() == type) {
        out = value;
        return true;
    }
    // Four spellings count, after trimming and lower-casing: " TRUE " gives true, while a stored
    // "yes" is refused and typedValue turns to the default.
    if (type == QMetaType::fromType<bool>() && value.metaType() == QMetaType::fromType<QString>()) {
        const QString text = value.toString().trimmed().toLower();
        if (text == QLatin1String("true") || text == QLatin1String("1")) {
            out = true;
            return true;
        }
        if (text == QLatin1String("false") || text == QLatin1String("0")) {
            out = false;
            return true;
        }
        return false;
    }
    // convert changes its variant in place, even when it fails, so it works on a copy and out is
    // written only on success.
    QVariant converted = value;
    if (!converted.convert(type))
        return false;
    out = converted;
    return true;
}

} // namespace

QVariant Settings::typedValue(const QString &key, QMetaType type) const
{
    QMutexLocker lock(&m_mutex);
    QVariant out;
    if (m_settings->contains(key) && convertStrictly(m_settings->value(key), type, out))
        return out;
    // A key without a default yields an invalid QVariant, which convertStrictly refuses. The
    // invalid result then makes get() use the key's own default, and intValue return 0.
    if (convertStrictly(m_defaults.value(key), type, out))
        return out;
    return {};
}

QVariant Settings::value(const QString &key) const
{
    return valueOrNull(key);
}

bool Settings::hasStoredValue(const QString &key) const
{
    QMutexLocker lock(&m_mutex);
    return m_settings->contains(key);
}

void Settings::setValue(const QString &key, const QVariant &value)
{
    {
        QMutexLocker lock(&m_mutex);
        m_settings->setValue(key, value);
    }
    // Emitted after the inner block has released the lock: the mutex is not recursive, so a
    // directly connected slot that reads a setting would otherwise deadlock.
    emit changed(key);
}

void Settings::remove(const QString &key)
{
    {
        QMutexLocker lock(&m_mutex);
        m_settings->remove(key);
    }
    // Emitted also when the key had no stored value; reads now give the registered default again.
    emit changed(key);
}

void Settings::sync()
{
    QMutexLocker lock(&m_mutex);
    m_settings->sync();
}

QString Settings::fileName() const
{
    return m_settings->fileName();
}
