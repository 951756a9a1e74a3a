// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <QFrame>

#include <optional>

class QCheckBox;

// Where the window's search field sits: its width, the gap from its right
// edge to the window's, and where its text begins.
struct SearchFieldMetrics {
    double width = 0;
    double trailingGap = 0;
    double textLeadingInset = 0;
    bool operator==(const SearchFieldMetrics &) const = default;
};

// The two search switches, dropped down under the search field when the user
// asks for them with the field's options button: the whole library instead of
// the current view (offered only when the view is narrower), and the saved
// page text. Never shown by focus or typing alone, so it covers nothing unasked.
class SearchOptionsPanel : public QFrame
{
    Q_OBJECT
public:
    static constexpr SearchFieldMetrics defaultMetrics{280, 10, 26};
    static constexpr int minimumWidth = 220;

    explicit SearchOptionsPanel(QWidget *parent = nullptr);

    // The state the window hands over; the panel shows and places itself from it.
    void present(bool showsScopeToggle, bool requested, const std::optional<SearchFieldMetrics> &metrics);
    bool showsScopeToggle() const;
    // The panel's frame inside its parent of `parentWidth`, for the given height.
    static QRect frameFor(const std::optional<SearchFieldMetrics> &metrics, int parentWidth, int height);

    QCheckBox *scopeToggle() const { return m_scope; }
    QCheckBox *fullTextToggle() const { return m_fullText; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QCheckBox *m_scope;
    QCheckBox *m_fullText;
    std::optional<SearchFieldMetrics> m_metrics;
};
