// SPDX-License-Identifier: AGPL-3.0-or-later
#include "TagSuggestionField.h"

#include "TagSuggestionModel.h"

TagSuggestionField::TagSuggestionField(TagSuggestionModel &model, QWidget *parent) : QLineEdit(parent), m_model(model)
{
    setObjectName(QStringLiteral("tagSuggestionField"));
    setPlaceholderText(tr("Tags"));
    setText(m_model.text());
    connect(this, &QLineEdit::textEdited, this, [this](const QString &text) {
        m_model.setText(text);
        emit dropdownRequested();
    });
    connect(&m_model, &TagSuggestionModel::textChanged, this, [this](const QString &text) {
        if (text != this->text())
            setText(text);
    });
}
