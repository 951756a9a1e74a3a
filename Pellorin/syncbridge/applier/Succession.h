// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QByteArray>

#include <functional>

// Records made within one second tie on their dates. Between two devices the
// canonical tie-break settles that the same way everywhere; but two changes
// one device made within a second are no conflict: its later one must win, as
// it did on that device. A handler asks `supersedes` with the bytes of the
// local record when a tie comes up, and reports the bytes it took over with
// `taken`.
struct Succession {
    std::function<bool(const QByteArray &localForm)> supersedes;
    std::function<void(const QByteArray &form)> taken;

    bool wins(const QByteArray &localForm) const { return supersedes && supersedes(localForm); }
    void take(const QByteArray &form) const
    {
        if (taken)
            taken(form);
    }
};
