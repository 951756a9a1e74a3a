// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QString>

class ModelContext;

// The record of one conversion of a saved page to Markdown. The conversion
// lives above the library, so it hands the undo stack this interface: the
// stack names the action by `title()` and calls back to take the conversion
// back or apply it again.
class MarkdownConversionUndoRecord
{
public:
    virtual ~MarkdownConversionUndoRecord() = default;

    virtual QString uuid() const = 0;
    virtual QString title() const = 0;
    virtual bool undo(ModelContext &context) = 0;
    virtual bool redo(ModelContext &context) = 0;
};
