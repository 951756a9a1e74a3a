// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/ui/destinations/ComboBoxField.h"

#include <QStringList>

#include <functional>

class TagSuggestionModel;

// The tag field: tags typed as a comma-separated list, with the library's
// known tags that match the one being typed offered under it. Return on a
// tag being typed takes it (the highlighted suggestion while something is
// offered) and leaves the field ready for the next; Return with no tag being
// typed ends editing.
class TagSuggestionField : public ComboBoxField
{
    Q_OBJECT
public:
    using Tags = std::function<QStringList()>;
    TagSuggestionField(TagSuggestionModel &model, QWidget *parent = nullptr);

    // The known tags; asked each time the suggestions are built.
    void setKnownTags(Tags tags) { m_tags = std::move(tags); }
    TagSuggestionModel &model() const { return m_model; }

    QList<ComboBoxRow> rows() const override;
    QString noMatchCaption() const override { return {}; }
    int listFloor() const override;
    bool hidesWhenEmpty() const override { return true; }
    bool scrollsWhenShown() const override { return false; }
    void chooseRow(int row) override;
    void dismiss() override;

protected:
    void focusGained() override;
    void focusLost() override;
    bool arrowsTaken() const override;
    void moveHighlight(int delta) override;
    void submit() override;

private:
    QStringList knownTags() const;
    TagSuggestionModel &m_model;
    Tags m_tags;
};
