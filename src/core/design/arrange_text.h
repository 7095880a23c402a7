// The texts of the Arrange menu and toolbar, which the language catalogs have
// no key for: kept by the program for each language that ships a catalog, as
// the edit commands' own texts are (see edit_text.h), and in the same code
// page as the catalog's texts.
#pragma once

#include <string>
#include <string_view>

#include "core/design/arrange.h"

namespace fw {

enum class ArrangeText {
    Menu,       // the menu's title
    ToolBar,    // the toolbar's title, and the menu item that shows it
    SmartGuides,  // the menu item that turns the guides of a drag on and off
    TabOrder,     // the menu item of the tab-order mode
    TabOrderAcrossCode,  // why a click in that mode changed nothing
    TabOrderNotMovable,
    LivePreview,  // the menu item that shows the current window working
    // Then one text per arrangement, in the order of Arrange.
    First,
};

// The title texts.
const std::string& arrangeText(ArrangeText id, std::string_view language);
// The text of an arrangement's item.
const std::string& arrangeText(Arrange op, std::string_view language);

}  // namespace fw
