/*
 * Builds and owns the element records of one window, and reads numbers from captions. The tree
 * keeps every element in a deque, so references returned by add stay valid as later elements are
 * added. add gives each element its kind's default colours, links it under its parent and
 * registers singles by name; addArray calls add for each index lo..hi and then registers the array
 * itself. The parsing helpers layer: parseInt, then a range check, then narrowing to int.
 */
#include "ui/element.h"

#include <cctype>
#include <limits>
#include <stdexcept>

namespace lumidaro {

void ElementArray::outOfRange(int i) const {
    throw std::out_of_range(name_ + "(" + std::to_string(i) + ") does not exist");
}

// The root is the first pool entry; 15360 x 11520 twips is 1024 x 768 pixels at 15 twips per
// pixel.
ElementTree::ElementTree(const std::string& windowName) {
    pool_.emplace_back();
    root_ = &pool_.back();
    root_->name = windowName;
    root_->kind = Kind::Window;
    root_->width = 15360;
    root_->height = 11520;
}

Element& ElementTree::add(Kind kind, const std::string& name, Element& parent, int index) {
    pool_.emplace_back();
    Element& e = pool_.back();
    e.name = name;
    e.index = index;
    e.kind = kind;
    e.parent = &parent;
    parent.children.push_back(&e);
    switch (kind) {
        case Kind::Label:
            e.backColor = ColourButtonFace;
            e.foreColor = SysButtonText;
            break;
        case Kind::Frame:
            e.backColor = ColourButtonFace;
            break;
        case Kind::TextBox:
            e.backColor = SysWindowBackground;
            e.foreColor = SysWindowText;
            e.borderStyle = 1;
            break;
        default:
            break;
    }
    // Only elements without an index are registered as singles; a later single with the same name
    // replaces the earlier one in the lookup, though both stay in the pool.
    if (index < 0) singles_[name] = &e;
    return e;
}

void ElementTree::addArray(ElementArray& array, Kind kind, const std::string& name, int lo, int hi,
                           Element& parent) {
    array.name_ = name;
    array.lo_ = lo;
    array.hi_ = hi;
    // Calling this again on the same array rebuilds its list; the earlier elements stay in the
    // pool and under their parent.
    array.items_.clear();
    for (int i = lo; i <= hi; ++i) array.items_.push_back(&add(kind, name, parent, i));
    arrays_[name] = &array;
}

void ElementTree::reparent(Element& e, Element& newParent) {
    if (e.parent) {
        auto& siblings = e.parent->children;
        for (auto it = siblings.begin(); it != siblings.end(); ++it)
            if (*it == &e) {
                siblings.erase(it);
                break;
            }
    }
    e.parent = &newParent;
    newParent.children.push_back(&e);
}

const ElementArray* ElementTree::array(const std::string& name) const {
    auto it = arrays_.find(name);
    return it == arrays_.end() ? nullptr : it->second;
}

Element* ElementTree::single(const std::string& name) const {
    auto it = singles_.find(name);
    return it == singles_.end() ? nullptr : it->second;
}

void StyleKey(Element& e, const std::string& caption, Colour backColor) {
    e.caption = caption;
    e.backColor = backColor;
    e.foreColor = 0x000000;
    e.borderStyle = 1;
    e.alignment = Align::Centre;
}

void absolutePosition(const Element& e, float& x, float& y) {
    x = 0;
    y = 0;
    // The window's own offset is never added, because the loop stops at the window.
    for (const Element* p = &e; p && p->kind != Kind::Window; p = p->parent) {
        x += p->left;
        y += p->top;
    }
}

bool effectivelyVisible(const Element& e) {
    for (const Element* p = &e; p; p = p->parent)
        if (!p->visible) return false;
    return true;
}

bool parseInt(const std::string& text, long long& out) {
    std::size_t i = 0, n = text.size();
    while (i < n && text[i] == ' ') ++i;
    while (n > i && text[n - 1] == ' ') --n;
    bool negative = false;
    if (i < n && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    // Empty or blank text, or a lone sign, is no number.
    if (i == n) return false;
    long long value = 0;
    for (; i < n; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
        value = value * 10 + (text[i] - '0');
        // Stopping at this cap keeps value * 10 from overflowing long long; "5000000000000" fails.
        if (value > 4'000'000'000'000LL) return false;
    }
    out = negative ? -value : value;
    return true;
}

bool parseIntInRange(const std::string& text, long long lo, long long hi, long long& out) {
    long long v;
    if (!parseInt(text, v) || v < lo || v > hi) return false;
    out = v;
    return true;
}

bool CaptionNumber(const std::string& text, int lo, int hi, int& out) {
    long long v;
    if (!parseIntInRange(text, lo, hi, v)) return false;
    out = static_cast<int>(v);
    return true;
}

bool IntervalFromCaption(const std::string& caption, int& ms) {
    // "200" gives 200 ms; "-5" and "1e3" are no interval.
    return CaptionNumber(caption, 0, std::numeric_limits<int>::max(), ms);
}

}  // namespace lumidaro
