// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/ui/destinations/DestinationOverlay.h"

#include <functional>

class TagSuggestionModel;

// Known tags that start like the tag being typed, those already given left out.
class TagSuggestionOverlay : public DestinationOverlay
{
    Q_OBJECT
public:
    using Tags = std::function<QStringList()>;
    TagSuggestionOverlay(TagSuggestionModel &model, Tags tags, QWidget *host);

    // The suggestions for a tag text, in the order of the known tags.
    static QStringList suggestions(const QString &text, const QStringList &known);

protected:
    void fill() override;
    void choose(QListWidgetItem *item) override;

private:
    TagSuggestionModel &m_model;
    Tags m_tags;
};
