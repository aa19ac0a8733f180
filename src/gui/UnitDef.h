#pragma once

#include "gui/UnitKind.h"

#include <vector>

namespace gui {

// A window definition is plain data: the runtime builds the widgets from it.
// Texts are UTF-8 literals. Colours are Windows colour values 0x00BBGGRR, -1
// meaning "the kind's default".

struct FontDef {
    const char* face = "";   // "" = the window's default face
    int pointSize = 0;       // 0 = the default size
    bool bold = false;
};

struct ColumnDef {
    const char* title = "";
    int width = 0;
};

// Behaviour flags of a unit; only the kinds named in a comment read them.
enum UnitFlag : unsigned {
    NoFlags = 0,
    GridLines = 1u << 0,      // list view
    CheckBoxes = 1u << 1,     // list view
    TreeButtons = 1u << 2,    // tree view: plus/minus buttons
    TabsHidden = 1u << 3,     // tab control: pages switched by code only
    Password = 1u << 4,       // edit box
    ReadOnly = 1u << 5,       // edit box, rich edit
    AlignCentre = 1u << 6,    // labels
    AlignRight = 1u << 7,     // labels
    WordWrap = 1u << 8,       // labels
    Editable = 1u << 9,       // combo box: the user may type a text of their own
    SeparatorBar = 1u << 10,  // transparent label drawn as a thin line
    DigitsOnly = 1u << 11,    // edit box: the user can enter the digits 0-9 only
    HandCursor = 1u << 12,    // any widget unit: the pointing-hand cursor over it
};

struct UnitDef {
    const char* name = "";        // unit name; "" for menu items (known by caption)
    UnitKind kind = UnitKind::TransparentLabel;
    const char* parent = "";      // "" = the window; else a tab control, group box or
                                  // picture box name; for menu items the pop-up's caption
    int page = -1;                // page index when the parent is a tab control
    int x = 0, y = 0, w = 0, h = 0;
    const char* caption = "";     // caption or initial text; "-" is a menu separator
    std::vector<const char*> items = {};    // combo items, tab page titles, status bar sections
    std::vector<ColumnDef> columns = {};    // list view columns
    const char* target = "";      // hyperlink address, HTML viewer start page
    bool visible = true;
    bool enabled = true;
    bool checked = false;         // check box, radio button
    int selected = -1;            // combo box: initial item (-1: none)
    int period = 0;               // timer, ms; 0 = stopped
    const char* picture = "";     // resource name under :/pictures/ (without .png)
    const char* pictureHot = "";
    const char* picturePressed = "";
    FontDef font = {};
    int textColour = -1;
    int backColour = -1;
    unsigned flags = NoFlags;
    std::vector<int> events = {}; // the event numbers bound to a handler
};

struct WindowDef {
    const char* name = "";        // the window's unit name ("窗口_启动窗口")
    const char* title = "";
    int x = 50, y = 50;
    int outerWidth = 0, outerHeight = 0;
    FontDef font = {};
    std::vector<int> events = {};
    std::vector<UnitDef> units = {};
};

} // namespace gui
