// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QMutex>
#include <QObject>
#include <QSettings>
#include <QVariant>

#include <memory>

// A typed settings key declared where it is used, with its default.
template<typename T>
struct SettingKey {
    const char *name;
    T defaultValue;
};

// The user's settings. A registered default is what a read returns until a
// value is stored; registering never writes to the file.
class Settings : public QObject
{
    Q_OBJECT
public:
    // Settings in the given file (INI format); the shared instance uses the
    // user's configuration folder.
    explicit Settings(const QString &filePath, QObject *parent = nullptr);
    ~Settings() override;

    static Settings &shared();

    void registerDefaults(const QVariantMap &defaults);
    template<typename T>
    void registerDefault(const SettingKey<T> &key)
    {
        registerDefaults({{QString::fromLatin1(key.name), QVariant::fromValue(key.defaultValue)}});
    }

    QVariant value(const QString &key) const;
    bool hasStoredValue(const QString &key) const;
    void setValue(const QString &key, const QVariant &value);
    void remove(const QString &key);

    // Typed reads: a stored value that does not read as the type ("abc" for a
    // number) gives the registered default, as if nothing were stored.
    bool boolValue(const QString &key) const { return typedValue(key, QMetaType::fromType<bool>()).toBool(); }
    int intValue(const QString &key) const { return typedValue(key, QMetaType::fromType<int>()).toInt(); }
    double doubleValue(const QString &key) const { return typedValue(key, QMetaType::fromType<double>()).toDouble(); }
    QString stringValue(const QString &key) const { return value(key).toString(); }

    // A typed key: the stored value, else the registered default, else the key's own default.
    template<typename T>
    T get(const SettingKey<T> &key) const
    {
        const QVariant v = typedValue(QString::fromLatin1(key.name), QMetaType::fromType<T>());
        return v.isValid() ? v.value<T>() : key.defaultValue;
    }
    template<typename T>
    void set(const SettingKey<T> &key, const T &v)
    {
        setValue(QString::fromLatin1(key.name), QVariant::fromValue(v));
    }

    void sync();
    QString fileName() const;

signals:
    void changed(const QString &key);

private:
    QVariant valueOrNull(const QString &key) const;
    // The stored value converted to `type`, else the registered default converted, else invalid.
    QVariant typedValue(const QString &key, QMetaType type) const;

    mutable QMutex m_mutex;
    std::unique_ptr<QSettings> m_settings;
    QVariantMap m_defaults;
};
