// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <memory>
#include <optional>

// The companion browser extension as the settings see it: whether it is set
// up for the user's browser, and a way to show where it lives so the user
// can load it there.
class BrowserExtension
{
public:
    virtual ~BrowserExtension() = default;
    // Set up or not; nothing when that cannot be told.
    virtual std::optional<bool> isEnabled() const { return std::nullopt; }
    // Shows the extension's folder; false when there is none to show.
    virtual bool revealExtension() { return false; }

    // Until the extension ships with the program, its state is unknown and
    // there is nothing to show.
    static std::shared_ptr<BrowserExtension> unknown() { return std::make_shared<BrowserExtension>(); }
};
