// SPDX-License-Identifier: AGPL-3.0-or-later
#pragma once

#include <memory>

class AppState;
class Item;
class QMenu;
class QWidget;

// The context-menu commands on a saved crawl page: capture it again in the
// browser, or save a further page into its crawl. Failures are shown in an
// "Action Failed" alert.
namespace CrawlPageActions {

void addTo(QMenu &menu, const std::shared_ptr<Item> &item, AppState &appState, QWidget *parent);

} // namespace CrawlPageActions
