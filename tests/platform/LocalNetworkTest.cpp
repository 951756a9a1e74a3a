// SPDX-License-Identifier: AGPL-3.0-or-later
#include "platform/core/LocalNetwork.h"

#include <gtest/gtest.h>

// The ranges the link question and the capture's fetches once judged apart,
// and their edges: both now ask this one rule.
TEST(LocalNetwork, HostsOnThisComputerOrTheLocalNetwork)
{
    const struct {
        const char *host;
        bool local;
    } cases[] = {
        {"127.0.0.1", true}, {"127.1", true}, {"0x7f.0.0.1", true}, {"0.0.0.0", true}, {"10.0.0.1", true},
        {"172.16.0.1", true}, {"192.168.0.1", true}, {"169.254.169.254", true},
        // Shared address space 100.64/10, and its edges.
        {"100.64.0.1", true}, {"100.127.255.255", true}, {"100.63.255.255", false}, {"100.128.0.0", false},
        // Multicast and broadcast.
        {"224.0.0.1", true}, {"239.255.255.250", true}, {"223.255.255.255", false}, {"255.255.255.255", true},
        {"[ff02::1]", true}, {"ff05::2", true},
        // IPv6: loopback, unspecified, unique local, link-local and site-local, mapped IPv4.
        {"[::1]", true}, {"::", true}, {"[fd00::1]", true}, {"[fe80::1]", true}, {"fe80::1%eth0", true},
        {"[fec0::1]", true}, {"[::ffff:10.0.0.1]", true}, {"[::ffff:100.64.0.1]", true}, {"::ffff:7f00:1", true},
        {"[::ffff:8.8.8.8]", false}, {"[2001:db8::1]", false}, {"[fbff::1]", false}, {"[ff::1]", false},
        // Names by their text alone.
        {"localhost", true}, {"LocalHost.", true}, {"a.localhost", true}, {"printer.local", true},
        {"local.example.com", false}, {"example.com", false}, {"", false},
        {"8.8.8.8", false}, {"172.32.0.1", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(LocalNetwork::isLocalHost(QString::fromLatin1(c.host)), c.local) << c.host;
}

TEST(LocalNetwork, AddressesWrittenOutAreToldFromNames)
{
    for (const char *literal : {"127.0.0.1", "2130706433", "0x7f.1", "[::1]", "fe80::1", "8.8.8.8."})
        EXPECT_TRUE(LocalNetwork::isAddressLiteral(QString::fromLatin1(literal))) << literal;
    for (const char *name : {"example.com", "localhost", "1.2.3.4.5", "0x100000000", "", "[not-an-address]"})
        EXPECT_FALSE(LocalNetwork::isAddressLiteral(QString::fromLatin1(name))) << name;
}
