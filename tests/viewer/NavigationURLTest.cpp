// SPDX-License-Identifier: AGPL-3.0-or-later
#include "Pellorin/viewer/NavigationURL.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

// Pairs of addresses decide when a navigation still counts as being on the root page. Path
// detours, user names, ports and the choice between http and https are ignored; host, path, query
// and fragment have to agree, and a file never equals a web page.
TEST(NavigationURL, Equivalence)
{
    struct Case {
        const char *current;
        const char *root;
        bool equivalent;
    };
    const std::vector<Case> cases{
        {"file:///lib/Archiv/a/../a/.preview_temp.html", "file:///lib/Archiv/a/.preview_temp.html", true},
        {"http://e.com/p?q=1#f", "https://e.com:8443/p?q=1#f", true},
        {"https://user@e.com/p", "https://e.com/p", true},
        {"https://e.com/p?q=1", "https://e.com/p", false},
        {"https://e.com/p?q=1", "https://e.com/p?q=2", false},
        {"https://e.com/p#a", "https://e.com/p", false},
        {"https://e.com/p", "https://f.com/p", false},
        {"https://e.com/p", "https://e.com/q", false},
        {"file:///lib/p.html", "https://e.com/lib/p.html", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(isEquivalentNavigationURL(QUrl(QString::fromLatin1(c.current)), QUrl(QString::fromLatin1(c.root))),
                  c.equivalent)
            << c.current << " vs " << c.root;
    // With no current address there is nothing to differ, so it counts as equivalent.
    EXPECT_TRUE(isEquivalentNavigationURL(std::nullopt, QUrl(QStringLiteral("https://e.com/"))));
}
