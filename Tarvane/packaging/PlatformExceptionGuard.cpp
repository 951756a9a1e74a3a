// SPDX-License-Identifier: AGPL-3.0-or-later
#include "PlatformExceptionGuard.h"

#include "platform/core/Log.h"

#include <cstdlib>
#include <memory>

namespace PlatformExceptionGuard {

// Puts caught exceptions into the log for catchingPlatformException, which gets a readable type
// name from typeName and hands it to report.
void report(const QString &label, const QString &name, const QString &reason)
{
    Log::warning(QStringLiteral("ObjC exception caught in %1: %2 \u2014 %3")
                     .arg(label, name, reason.isEmpty() ? QStringLiteral("no reason") : reason));
}

QString typeName(const std::type_info &type)
{
    int status = 0;
    // The demangler allocates its result with malloc, so std::free must release it; on failure the
    // raw name is used.
    std::unique_ptr<char, void (*)(void *)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return QString::fromUtf8(status == 0 && demangled ? demangled.get() : type.name());
}

} // namespace PlatformExceptionGuard
