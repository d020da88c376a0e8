// The window's elements as plain records.
//
// Every label, frame, shape, button, text box and picture of the two windows
// is an Element. Geometry is in twips (1/1440 inch, 15 twips per pixel at the
// design resolution) relative to the element's container; colours are raw
// 32-bit values: 0x00BBGGRR for a plain colour, 0x80000000 + n for system
// colour n. Colours are compared raw and only turned into RGB when painting.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace lumidaro {

using Colour = std::uint32_t;

// The fixed colours by which panel elements show their state.
inline constexpr Colour ColourNormal = 0xFFFFFF;
inline constexpr Colour ColourSelected = 0xC0C0FF;
inline constexpr Colour ColourPressed = 0xC0FFC0;
inline constexpr Colour ColourRunning = 0x8080FF;
inline constexpr Colour ColourButtonFace = 0x8000000F;
inline constexpr Colour ColourInSequence = 0xFFFFC0;
inline constexpr Colour ColourStored = 0xC0E0FF;
inline constexpr Colour ColourBreakActive = 0x0000FF;
inline constexpr Colour ColourEmptyTally = 0xE3FEFF;

// System colours that the design uses.
inline constexpr Colour SysWindowBackground = 0x80000005;
inline constexpr Colour SysWindowText = 0x80000008;
inline constexpr Colour SysButtonText = 0x80000012;

inline constexpr float TwipsPerPixel = 15.0f;

enum class Kind { Window, Frame, Label, Shape, Button, TextBox, Picture };

enum class Align { Left = 0, Right = 1, Centre = 2 };

struct MouseArgs {
    int button = 1;  // 1 left, 2 right, 4 middle
    int shift = 0;   // 1 shift, 2 ctrl, 4 alt
    float x = 0;     // twips, relative to the element
    float y = 0;
};

struct alignas(64) Element {
    // Everything painting reads comes first, within two cache lines (the
    // element is aligned to one): the repaint comparison after each event
    // and a sweep of an animation over the board read little else.
    std::string caption;
    Colour backColor = ColourButtonFace;
    Colour foreColor = SysButtonText;
    int borderStyle = 0;  // 1 single border, 0 none

    float left = 0, top = 0, width = 0, height = 0;  // twips, in the container
    float fontSize = 8.25f;

    // Shapes: the outline.
    Colour borderColor = 0x000000;
    int borderWidth = 1;

    Kind kind = Kind::Label;
    Align alignment = Align::Left;
    bool visible = true;
    bool enabled = true;
    bool transparent = false;  // a label without background
    bool fontBold = false;

    std::string fontName = "Arial";

    Element* parent = nullptr;        // the container (window or frame)
    std::vector<Element*> children;   // in z-order, bottom first

    std::string name;  // the array or element name, e.g. "lblLum"
    int index = -1;    // the index within its array, -1 for a single element
    std::string toolTip;

    // Handlers the window calls. Empty ones are simply not called.
    std::function<void(const MouseArgs&)> onClick;
    std::function<void(const MouseArgs&)> onMouseDown;
    std::function<void(const MouseArgs&)> onMouseUp;
    std::function<void(const MouseArgs&)> onMouseMove;
    std::function<void(int keyAscii)> onKeyPress;

    bool isContainer() const { return kind == Kind::Window || kind == Kind::Frame; }

    // Sets Left, Top, Width and Height at once (twips).
    Element& place(float l, float t, float w, float h) {
        left = l;
        top = t;
        width = w;
        height = h;
        return *this;
    }
};

// A row or grid of elements sharing one name, indexed lo..hi.
class ElementArray {
public:
    ElementArray() = default;

    const std::string& name() const { return name_; }
    int lo() const { return lo_; }
    int hi() const { return hi_; }
    bool contains(int i) const { return !items_.empty() && i >= lo_ && i <= hi_; }

    // The elements lo..hi in order, for sweeps that want no per-access check.
    Element* const* begin() const { return items_.data(); }
    Element* const* end() const { return items_.data() + items_.size(); }

    // Checked access: an index outside the array is a programming error, never
    // a value read from a file (those are checked where they are read).
    Element& operator()(int i) const {
        if (i < lo_ || i > hi_ || items_.empty()) outOfRange(i);
        return *items_[static_cast<std::size_t>(i - lo_)];
    }

private:
    friend class ElementTree;
    [[noreturn]] void outOfRange(int i) const;
    std::string name_;
    int lo_ = 0, hi_ = -1;
    std::vector<Element*> items_;
};

// Owns every element of one window and knows them by name.
class ElementTree {
public:
    explicit ElementTree(const std::string& windowName);
    ElementTree(const ElementTree&) = delete;
    ElementTree& operator=(const ElementTree&) = delete;

    Element& window() { return *root_; }
    const Element& window() const { return *root_; }

    // Creates one element inside `parent` (on top of its earlier children).
    Element& add(Kind kind, const std::string& name, Element& parent, int index = -1);

    // Creates the elements lo..hi of an array inside `parent` and registers it.
    void addArray(ElementArray& array, Kind kind, const std::string& name, int lo, int hi,
                  Element& parent);

    // Moves an element to another container, on top of its children there.
    void reparent(Element& e, Element& newParent);

    // Lookup by name, for the tables that list elements by name
    // (screen fitting, settings files). Null when the name does not exist.
    const ElementArray* array(const std::string& name) const;
    Element* single(const std::string& name) const;

    // Every element, in creation order.
    const std::deque<Element>& all() const { return pool_; }

private:
    std::deque<Element> pool_;
    Element* root_;
    std::map<std::string, ElementArray*> arrays_;
    std::map<std::string, Element*> singles_;
};

// The look of a panel key or display: the caption centred in black on the
// given colour, with a single border.
void StyleKey(Element& e, const std::string& caption, Colour backColor);

// A key on ColourNormal at the given place in its container.
inline void PlaceKey(Element& e, const std::string& caption, float left, float top, float width,
                     float height) {
    StyleKey(e, caption, ColourNormal);
    e.place(left, top, width, height);
}

// Absolute position of an element's top-left corner in twips, measured from
// the window's client area.
void absolutePosition(const Element& e, float& x, float& y);

// True when the element and every container above it are visible.
bool effectivelyVisible(const Element& e);

// Decimal text helpers: captions hold numbers as text. parseInt accepts
// optional surrounding blanks and a sign, like a plain integer conversion,
// and fails on anything else or on overflow of the given range.
bool parseInt(const std::string& text, long long& out);
bool parseIntInRange(const std::string& text, long long lo, long long hi, long long& out);

// The number in a caption when it is one in lo..hi. Registers hold numbers
// the program wrote itself, but a damaged settings or memory file can bring
// any text; a step that would use such a caption does nothing.
bool CaptionNumber(const std::string& text, int lo, int hi, int& out);
inline bool CaptionNumber(const Element& e, int lo, int hi, int& out) {
    return CaptionNumber(e.caption, lo, hi, out);
}

// A timer interval held in a caption: a whole number of milliseconds, 0 up.
bool IntervalFromCaption(const std::string& caption, int& ms);

}  // namespace lumidaro
