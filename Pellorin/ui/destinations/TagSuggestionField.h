// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QLineEdit>

class TagSuggestionModel;

// The tag text, kept in step with its model; typing asks for suggestions.
class TagSuggestionField : public QLineEdit
{
    Q_OBJECT
public:
    TagSuggestionField(TagSuggestionModel &model, QWidget *parent = nullptr);

signals:
    void dropdownRequested();

private:
    TagSuggestionModel &m_model;
};
