// SPDX-License-Identifier: AGPL-3.0-or-later
#include "platform/core/Fnv1a.h"

#include <gtest/gtest.h>

// Pins the 32-bit FNV-1a hash to known values; the empty string gives the starting value
// 0x811c9dc5 unchanged, since no byte is mixed in by XOR and multiply.
TEST(Fnv1a, StandardVectorsOverUtf8Bytes)
{
    EXPECT_EQ(fnv1a32(u""_qs), 0x811c9dc5u);
    EXPECT_EQ(fnv1a32(u"a"_qs), 0xe40c292cu);
    EXPECT_EQ(fnv1a32(u"foobar"_qs), 0xbf9cf968u);
    EXPECT_EQ(fnv1a32Hex(u""_qs), u"811c9dc5");
    // UTF-8 bytes, not UTF-16 units.
    EXPECT_EQ(fnv1a32(u"é"_qs), [] {
        quint32 h = 0x811c9dc5u;
        for (unsigned char byte : { 0xC3, 0xA9 }) {
            h ^= byte;
            h *= 16777619u;
        }
        return h;
    }());
}
