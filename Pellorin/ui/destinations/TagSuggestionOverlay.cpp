// SPDX-License-Identifier: AGPL-3.0-or-later
#include "TagSuggestionOverlay.h"

#include "TagSuggestionModel.h"

#include <QListWidget>

// Offers known tags by prefix for the last comma-separated piece of the model's text, and on a
// pick replaces that piece. A separator follows the picked tag, so the next piece starts empty.
TagSuggestionOverlay::TagSuggestionOverlay(TagSuggestionModel &model, Tags tags, QWidget *host)
    : DestinationOverlay(host), m_model(model), m_tags(std::move(tags))
{
    setObjectName(QStringLiteral("tagSuggestionOverlay"));
}

QStringList TagSuggestionOverlay::suggestions(const QString &text, const QStringList &known)
{
    const QStringList pieces = text.split(QLatin1Char(','));
    // split() returns one empty piece for empty text, so last() is valid; an empty prefix then
    // matches every known tag.
    const QString typed = pieces.last().trimmed();
    QStringList given;
    for (qsizetype i = 0; i + 1 < pieces.size(); ++i)
        given.append(pieces[i].trimmed().toLower());
    QStringList result;
    for (const QString &tag : known) {
        if (given.contains(tag.toLower()) || !tag.startsWith(typed, Qt::CaseInsensitive) || tag == typed)
            continue;
        result.append(tag);
    }
    return result;
}

void TagSuggestionOverlay::fill()
{
    list()->clear();
    list()->addItems(suggestions(m_model.text(), m_tags()));
}

void TagSuggestionOverlay::choose(QListWidgetItem *item)
{
    QStringList pieces = m_model.text().split(QLatin1Char(','));
    pieces.removeLast();
    for (QString &piece : pieces)
        piece = piece.trimmed();
    // With "red , bl" in the field, picking "blue" gives "red, blue, ".
    pieces.append(item->text());
    m_model.setText(pieces.join(QStringLiteral(", ")) + QStringLiteral(", "));
}
