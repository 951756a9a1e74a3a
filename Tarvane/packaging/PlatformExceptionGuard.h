// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QString>

#include <cxxabi.h>
#include <exception>
#include <optional>
#include <type_traits>
#include <typeinfo>
#include <variant>

namespace PlatformExceptionGuard {
// Writes the guard's warning line for a caught exception.
void report(const QString &label, const QString &name, const QString &reason);
QString typeName(const std::type_info &type);
} // namespace PlatformExceptionGuard

// Runs `body` at once on the calling thread. When it throws (a library under
// it reporting a failure by exception rather than by result), the exception is
// logged under `label` and the result is absent: a failed background fetch
// costs only its result. A body without a result yields a present
// std::monostate when it returns normally.
template <typename Body> auto catchingPlatformException(const QString &label, Body &&body)
{
    using Result = std::invoke_result_t<Body>;
    using Value = std::conditional_t<std::is_void_v<Result>, std::monostate, Result>;
    try {
        if constexpr (std::is_void_v<Result>) {
            body();
            return std::optional<Value>(std::monostate {});
        } else {
            return std::optional<Value>(body());
        }
    } catch (abi::__forced_unwind &) {
        throw; // thread cancellation must go on unwinding
    } catch (const std::exception &error) {
        PlatformExceptionGuard::report(
            label, PlatformExceptionGuard::typeName(typeid(error)), QString::fromUtf8(error.what()));
    } catch (...) {
        const std::type_info *type = abi::__cxa_current_exception_type();
        PlatformExceptionGuard::report(
            label, type ? PlatformExceptionGuard::typeName(*type) : QStringLiteral("unknown"), QString());
    }
    return std::optional<Value>();
}
