// SPDX-License-Identifier: AGPL-3.0-or-later
#include "platform/html/HtmlError.h"

#include <QCoreApplication>

// Turns an error code into a translated sentence whose %1 is filled with the detail. A code
// outside the three cases falls through and yields the bare detail, untranslated.
QString HtmlError::message() const
{
    switch (code) {
    case Code::parseFailed:
        return QCoreApplication::translate("HtmlError", "The HTML could not be parsed: %1").arg(detail);
    case Code::invalidSelector:
        return QCoreApplication::translate("HtmlError", "The selector \"%1\" is not valid.").arg(detail);
    case Code::invalidOperation:
        return QCoreApplication::translate("HtmlError", "The HTML document could not be changed: %1").arg(detail);
    }
    return detail;
}
