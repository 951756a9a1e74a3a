// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

// A machine loaded on purpose: threads that keep every core busy from their
// start until this object goes, which joins them.

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

class BusyMachine
{
public:
    // Twice the cores, as the benches' loaded runs ask.
    static unsigned twiceTheCores() { return 2 * std::max(1u, std::thread::hardware_concurrency()); }

    explicit BusyMachine(unsigned threads = twiceTheCores())
    {
        for (unsigned i = 0; i < threads; ++i) {
            m_threads.emplace_back([this] {
                volatile unsigned long long spin = 0;
                while (!m_stop.load(std::memory_order_relaxed))
                    spin = spin + 1;
            });
        }
    }
    ~BusyMachine()
    {
        m_stop = true;
        for (auto &thread : m_threads)
            thread.join();
    }
    BusyMachine(const BusyMachine &) = delete;
    BusyMachine &operator=(const BusyMachine &) = delete;

private:
    std::atomic<bool> m_stop{false};
    std::vector<std::thread> m_threads;
};
