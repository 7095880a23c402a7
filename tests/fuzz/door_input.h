// The input of the door fuzz target: a project file and a sequence of
// operations on it, in one byte string.
//
//     file bytes | kDoorSeparator | layout byte | operation bytes ...
//
// The file part ends at the first separator (an input without one is all
// file and runs no operation), so mutations inside the file never move the
// operations, and mutations of the operations never touch the file. The
// layout byte chooses the design area (bit 0: MDI) and the grid (bit 1:
// snapping off, bits 2-3: grid 5, 10, 15 or 20).
//
// Each operation is one byte naming it (modulo the number of operations),
// then the bytes its arguments take, read in the order the comments of
// DoorOp list them. Argument bytes past the end read as zero; the sequence
// ends when no byte is left for the next operation's name, or after
// kMaxDoorOperations. Every byte string is thus a valid input: the fuzzer
// never wastes a run on one the decoder refuses.
//
// The argument readers, as DoorReader decodes them and DoorTail writes them:
//   object   one byte: the n-th object line of the project (modulo their
//            number), in list order, among those the operation can act on
//   window   one byte: the n-th design window (modulo their number)
//   point    one byte of mode; mode % 4 == 0: two 16-bit values, the point
//            itself; otherwise an object and two bytes, a point inside or
//            near that object's rectangle
//   text     one byte of mode: 0 empty; 1 raw bytes (one byte of length,
//            at most 16, then the bytes); 2 an object's name; 3 an object's
//            name and one raw byte; 4 a word of a fixed list (one byte);
//            5 an object's caption
//   small    one byte, taken as a signed step (-128..127)
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace fw::fuzz {

inline constexpr std::string_view kDoorSeparator{"\0DOOR\0", 6};
inline constexpr int kMaxDoorOperations = 48;

enum class DoorOp : uint8_t {
    Select,             // object, alone (byte & 1)
    Deselect,           // object
    DeselectAll,
    SelectAll,
    Gesture,            // press point, release point, flags (bit 0 Ctrl, bit 1 rubber band), kind
    Nudge,              // flags (bit 0 snap, bit 1 resize), dx small, dy small
    Draw,               // kind, point, width byte, height byte
    AddTab,             // object (Panels), text
    AddColumn,          // object (ListIcons), text, width byte
    AddItem,            // object made current first
    SetCaption,         // object, text
    Typing,             // object, count (1..4), each a raw byte: a caption typed key by key
    SetGeometry,        // object, dx small, dy small, dw small, dh small
    SetFlags,           // object, row byte (the flag list item ticked or unticked)
    SetWindowFlags,     // window, row byte
    SetLock,            // object, locked (byte & 1)
    ObjectProperties,   // object, fields byte, then per bit set: name text, useAny toggle (no
                        // bytes), text, dx dy dw dh small, minimum small, maximum small
    WindowProperties,   // window, fields byte, then per bit set: name text, title text, dx dy dw dh small
    SetWindowGeometry,  // window, dx dy dw dh small
    Delete,
    LockSelection,      // locked (byte & 1)
    Copy,
    Cut,
    Paste,              // source byte (0 the private form, 1 the source lines, 2 lines of the opened
                        // file: first line byte, count byte), with offset (byte & 1)
    Undo,
    Redo,
    AddWindow,          // text (after the window word and number, as the Text field takes it),
                        // width byte, height byte
    SetCurrentWindow,   // window
    ShowPanelPage,      // object (Panels), tab byte
    RevealObject,       // object
    SetOptions,         // option bits byte
    ApplyFont,          // font: name byte, size byte, style byte
    SetFont,            // object, font
    SetImage,           // object (picture kinds), file byte
    Count
};

// The words text mode 4 picks from: names and captions that the reader and
// the writer treat specially.
inline constexpr std::string_view kDoorWords[] = {
    "Ok",          "Ok Button",  "2nd Button!", "#Button_0", "Button_0",   "#Window_0", "Window_0",
    "a\"b",        "line\r\nbreak", "tab\there", "Tab 1",    "Column1",    "; comment", "x:y",
    "#",           "#KX_Any",    "\xC4nderung", "a.png",    "Font_1",     "Image_0",   "#Panel_0",
};

// The picture files the fuzz toolkit can load; any other name fails to load.
inline constexpr std::string_view kDoorPictures[] = {"a.png", "b.bmp", "missing.jpg", ""};

// Writes operations in the decoder's format, for seeds and regression
// inputs that say what they do.
class DoorTail {
public:
    explicit DoorTail(uint8_t layout = 0) { m_bytes.push_back(char(layout)); }

    DoorTail& op(DoorOp op) { return byte(uint8_t(op)); }
    DoorTail& byte(uint8_t b) {
        m_bytes.push_back(char(b));
        return *this;
    }
    DoorTail& word16(int16_t v) { return byte(uint8_t(uint16_t(v) & 0xFF)).byte(uint8_t(uint16_t(v) >> 8)); }
    DoorTail& small(int v) { return byte(uint8_t(int8_t(v))); }
    DoorTail& object(int n) { return byte(uint8_t(n)); }
    DoorTail& window(int n) { return byte(uint8_t(n)); }
    // A point at (dx, dy) from the top left corner of the n-th object.
    DoorTail& pointIn(int object, int dx, int dy) { return byte(1).byte(uint8_t(object)).byte(uint8_t(dx)).byte(uint8_t(dy)); }
    DoorTail& pointAt(int16_t x, int16_t y) { return byte(0).word16(x).word16(y); }
    // At most 16 bytes of it: the decoder reads the length modulo 17.
    DoorTail& rawText(std::string_view text) {
        text = text.substr(0, 16);
        byte(1).byte(uint8_t(text.size()));
        for (char c : text) byte(uint8_t(c));
        return *this;
    }
    DoorTail& word(int n) { return byte(4).byte(uint8_t(n)); }
    DoorTail& nameOf(int object) { return byte(2).byte(uint8_t(object)); }

    const std::string& bytes() const { return m_bytes; }

private:
    std::string m_bytes;
};

// The input that opens the file and runs the operations.
inline std::string doorInput(std::string_view file, const DoorTail& tail) {
    std::string out(file);
    out += kDoorSeparator;
    out += tail.bytes();
    return out;
}

}  // namespace fw::fuzz
