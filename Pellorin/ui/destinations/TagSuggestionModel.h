// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include "Pellorin/ui/destinations/ComboBoxModel.h"

#include <QStringList>

// The tag field: its text is the tags separated by commas, the last piece
// being the tag the user is typing; the list offers the library's known tags
// that match it.
class TagSuggestionModel : public ComboBoxModel
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
public:
    explicit TagSuggestionModel(QObject *parent = nullptr);

    QString text() const { return fieldText(); }
    void setText(const QString &text) { setFieldText(text); }

    // The last piece between commas, without its surrounding spaces and tabs.
    QString currentToken() const;
    // Every piece but the last, trimmed, empty ones left out.
    QStringList enteredTags() const;
    // The known tags, in their order, that are not entered yet (by lower case)
    // and contain the current token; all of them for an empty token.
    QStringList matchingTags(const QStringList &knownTags) const;

    // Focus arriving: a known last tag gets ", " after it so the next one can follow.
    void openList(const QStringList &knownTags);
    void moveHighlight(int delta, const QStringList &suggestions) { ComboBoxModel::moveHighlight(delta, suggestions); }
    void commitHighlight(const QStringList &suggestions);
    // The current token replaced by `tag`; the entered tags tidied; the list closed.
    void applySuggestion(const QString &tag);
    // Return on a typed tag: `tag` replaces the current token as applySuggestion
    // does, and ", " follows it so the next tag is typed straight after.
    void takeTag(const QString &tag);

signals:
    void textChanged(const QString &text);
};
