// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QList>
#include <QMetaType>
#include <QString>

#include <optional>

// The interface languages the user can choose, the system's own first. The
// raw value is stored under "appLanguage" and doubles as the locale name.
enum class AppLanguage { system, en, de, es, fr, ru, zhHans, hi, ar, pt, ja, tr };

QString rawValue(AppLanguage language);
std::optional<AppLanguage> appLanguageFromRawValue(QStringView raw);
// Every choice, in the order every language list shows them.
const QList<AppLanguage> &allAppLanguages();
// The language's name in its own language; "System Default" in the interface language.
QString displayName(AppLanguage language);

Q_DECLARE_METATYPE(AppLanguage)
