// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

// The session log that copies the program's output into a file while the
// user asks for it ("debugLogging"). The launch only needs to know whether a
// session runs and to start one.
class DebugLogControl
{
public:
    virtual ~DebugLogControl() = default;

    virtual bool isActive() const { return m_active; }
    virtual void start() { m_active = true; }

private:
    bool m_active = false;
};
